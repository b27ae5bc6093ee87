#pragma once

#include "platform/report/model/Report.h"

class QWidget;
class TDM1;

// The three reports of the chart of accounts, previewed with printing and export.

// "Reporte de Rubros": every rubro, in two columns.
void PrevisualizarRubros(TDM1 &dm, QWidget *padre);
// The accounts in the order `Accounts` has, grouped by building: "LISTADO DE CODIGOS QUOR".
void PrevisualizarCodigos(TDM1 &dm, QWidget *padre);
// "Plan de cuentas": the frequent descriptions grouped under their rubro; a description whose
// rubro no longer exists prints without a heading.
void PrevisualizarPlanDeCuentas(TDM1 &dm, QWidget *padre);
