#pragma once

#include <QDate>

class QWidget;
class TDM1;

// The daily cash of `fecha` (the main window's calendar day): its movements printed with
// "Reportes/CajaDiaria.QR2" of the program folder when there is one (its table "Movimientos"
// given the day's filter and order), else with the flat ledger report titled ": Caja diaria "
// and the day. A day without movements and a template without that table are told. In every
// case `Movimientos` is left unfiltered, in key order.
void CajaDiaria(TDM1 &dm, const QDate &fecha, QWidget *padre);
