#pragma once

#include "platform/db/storage/TableLayout.h"

#include <QList>

// Layouts of the tables of the expense sheets and the liquidation: sheet headers, sheet lines,
// the fixed rows that new sheets start with, liquidation rows and supplier vouchers, and the
// archives into which old sheets, lines, liquidation rows and vouchers are moved.
db::TableLayout TablaCtaEdificio();
db::TableLayout TablaPlanillas();
db::TableLayout TablaNewplan();
db::TableLayout TablaLiquidacion();
db::TableLayout TablaGastos();
db::TableLayout TablaLiquidacionOld();
db::TableLayout TablaPlanillasOld();
db::TableLayout TablaCtaEdificioOld();
db::TableLayout TablaGastosOld();

// Every layout above, once each, the archives included.
QList<db::TableLayout> TablasLiquidacion();
