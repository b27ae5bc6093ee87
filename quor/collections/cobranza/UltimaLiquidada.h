#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class TDM1;

// The last liquidated expense sheet of a building and account, and the owner's row in it.
struct FilaLiquidada {
    bool hoja = false;            // such a sheet exists
    QString descripcion;          // its DESCRIPCIO (the period)
    QDate vence, vence2;          // its first and second due dates
    bool fila = false;            // the owner has a row in it
    double totalExpe = 0, saldoAnte = 0, intereses = 0;
    QList<double> totalCol;       // TOTAL_COL1 to TOTAL_COL10
};

// Reads them through `CtaEdificio` and `Liquidacion`, whose filters it leaves cleared. A read
// that failed is not a sheet or a row that is missing: FallaDePlanilla (NoSePudoLeer) is thrown.
FilaLiquidada UltimaFilaLiquidada(TDM1 &dm, double edificio, double cuenta, double propietario);

// The receipt's lines that break the expenses down as the last liquidation published them, for
// an owner whose balances are now `saldoE` and `saldoI`; `columnas` are the building's long
// column titles (COL_DESC1 to COL_DESC10). Amounts as "#,##0.00" texts.
void LineasDeComposicion(const FilaLiquidada &liquidada, double saldoE, double saldoI, const QStringList &columnas,
                         QStringList &conceptos, QStringList &importes);
