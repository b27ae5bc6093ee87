#pragma once

#include "platform/db/storage/TableLayout.h"

#include <QList>

// Layouts of the tables of suppliers, payments, cheques, banks and accounting ("Proveedo.DB",
// shared with the claims program, is declared in common/).
db::TableLayout TablaMovimientos();
db::TableLayout TablaAccounts();
db::TableLayout TablaRubros();
db::TableLayout TablaCuentas();
db::TableLayout TablaDivisas();
db::TableLayout TablaCaja();
db::TableLayout TablaCaja_ed();
db::TableLayout TablaResumen();
db::TableLayout TablaPeriodos();
db::TableLayout TablaDiferidos();
db::TableLayout TablaOPago();
db::TableLayout TablaOPagoD();
db::TableLayout TablaOPagoD2();
db::TableLayout TablaCtaProveedores();
db::TableLayout TablaBancos();
db::TableLayout TablaRegistroDePagos();

// Every layout above, once each.
QList<db::TableLayout> TablasContabilidad();
