/*
 * Works out the codes in memory: a first pass proposes one per account, and further passes settle
 * clashes until none changes. Results stay parallel to the input by index, which callers rely on
 * to match them with their rows.
 */
#include "quor/accounting/plan/GeneradorDeCodigos.h"

#include <QSet>

QList<CodigoGenerado> GenerarCodigos(const QList<CuentaACodificar> &cuentas)
{
    QList<CodigoGenerado> generados;
    for (const CuentaACodificar &c : cuentas) {
        const QString nuevo = QStringLiteral("0%1%2").arg(c.edificio, 2, 10, QLatin1Char('0')).arg(c.numero);
        if (c.bancaria)
            generados << CodigoGenerado{c.codigo, false};
        else if (nuevo.size() > 4)
            generados << CodigoGenerado{c.codigo, true};
        else
            generados << CodigoGenerado{nuevo, false};
    }
    // A kept code may be the new code of another account, which then keeps its own in turn.
    for (bool cambio = true; cambio;) {
        cambio = false;
        QSet<QString> fijos;
        for (int i = 0; i < cuentas.size(); ++i)
            if (cuentas.at(i).bancaria || generados.at(i).conservado)
                fijos << generados.at(i).codigo;
        for (int i = 0; i < cuentas.size(); ++i)
            if (!cuentas.at(i).bancaria && !generados.at(i).conservado && fijos.contains(generados.at(i).codigo)) {
                // The code kept here is only seen as fixed in the next pass. The loop ends because
                // each further pass needs a newly kept account.
                generados[i] = CodigoGenerado{cuentas.at(i).codigo, true};
                cambio = true;
            }
    }
    return generados;
}
