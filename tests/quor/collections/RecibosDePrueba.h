#pragma once

#include "tests/quor/liquidation/PlanillaDePrueba.h"

#include "platform/report/model/Page.h"

#include <QHash>
#include <QStringList>

#include <vector>

// The sheet fixture's building 5 (columns "A" and "B", "Cochera" fixed) charging 3% a month, with
// its sheet 1 of account 0 dated 01/03/2026, due 10/03/2026 and 20/03/2026 and liquidated, where
// owner 5001 owes SALDO_ANTE 200, TOTAL_EXPE 800 (A 500, B 300), INTERESES 50 and GASTOS_EXT 30
// (SUBTOTAL 1080); the periods "Enero 2026" and "Marzo 2026"; the office in "Ramos Mejía"; and the
// sample receipt templates in the program folder's "Reportes".
class RecibosDePrueba : public PlanillaDePrueba
{
protected:
    RecibosDePrueba();

    // The current row of `t` takes `valores`.
    static void Cambiar(db::Table *t, const Valores &valores);
    // A receipt of building 5 posted through the data module; its number.
    qint64 recibo(double propietario, const QDate &fecha, double total, bool cancelado = false);
    void linea(qint64 numero, const QString &concepto, double monto);
    // The owner's liquidation row of sheet 1 takes `valores`; the sheet, `hoja`.
    void cambiarLiquidacion(const Valores &valores);
    void cambiarHoja(const Valores &valores);

    // What each named element shows on the pages, page after page.
    static QHash<QString, QStringList> Textos(const std::vector<report::Page> &paginas);
    QString carpetaReportes() const;
};
