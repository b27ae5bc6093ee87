/*
 * Finds the first summary figure that the table's columns would refuse and words the message for
 * it. Grouped debits and credits become rows, each row is split into its figures, and each figure
 * is tested against the check of the column it would go into. An empty string means that it fits,
 * so a non-empty one is handed straight back up and ends the search.
 */
#include "quor/accounting/periodos/CifrasDelResumen.h"

#include "common/Dinero.h"
#include "platform/db/Table.h"
#include "quor/foundation/utiles/UtilesImportes.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

QString CifraFueraDeRango(const QString &cifra, int edificio, int periodo, qint64 importe, const db::ColumnCheck &columna,
                          const QString &noHecho)
{
    // Amounts are summed as whole ten-thousandths, but the column check takes the decimal amount:
    // 15000 is tested as 1.5.
    const double monto = Dinero::DeDiezmilesimos(importe);
    if (columna.admits(monto))
        return QString();
    return q("%1 del edificio %2, período %3: %4. %5: baje o corrija los importes que lo forman.")
        .arg(cifra)
        .arg(edificio)
        .arg(periodo)
        .arg(ImporteQueNoCabe(monto, columna.lowest(), columna.highest()), noHecho);
}

QString FilaFueraDeRango(const db::Table &resumen, const FilaDelResumen &fila, int edificio, int periodo, const QString &noHecho)
{
    using Nivel = FilaDelResumen::Nivel;
    const QString deQue = fila.nivel == Nivel::Rubro    ? q(" del rubro %1 de la cuenta %2").arg(fila.rubro).arg(fila.cuenta)
                          : fila.nivel == Nivel::Cuenta ? q(" de la cuenta %1").arg(fila.cuenta)
                                                        : QString();
    QList<std::tuple<QString, const char *, qint64>> cifras;
    if (fila.nivel == Nivel::Rubro)
        cifras << std::tuple{q("Débitos"), "Debe", fila.debe} << std::tuple{q("Créditos"), "Haber", fila.haber};
    // Account and building rows test this figure alone, because their debits and credits are not
    // kept.
    cifras << std::tuple{fila.nivel == Nivel::Rubro ? q("Subtotal") : q("Total"), "Total", fila.total};
    for (const auto &[cifra, columna, importe] : std::as_const(cifras))
        if (const QString fuera = CifraFueraDeRango(cifra + deQue, edificio, periodo, importe,
                                                    resumen.fieldByName(q(columna))->check(), noHecho);
            !fuera.isEmpty())
            return fuera;
    return QString();
}

QString GruposFueraDeRango(const db::Table &resumen, const GruposDelPeriodo &grupos, int edificio, int periodo,
                           const QString &noHecho)
{
    using Nivel = FilaDelResumen::Nivel;
    qint64 edificioTotal = 0;
    // The map is sorted by account and then rubro, so an account's entries lie together. The inner
    // loop advances the shared iterator, which is why this one has no step.
    for (auto grupo = grupos.cbegin(); grupo != grupos.cend();) {
        const int cuenta = grupo.key().first;
        qint64 cuentaTotal = 0;
        for (; grupo != grupos.cend() && grupo.key().first == cuenta; ++grupo) {
            const auto [debe, haber] = grupo.value();
            const FilaDelResumen rubro{Nivel::Rubro, cuenta, grupo.key().second, debe, haber, haber - debe};
            if (const QString fuera = FilaFueraDeRango(resumen, rubro, edificio, periodo, noHecho); !fuera.isEmpty())
                return fuera;
            // With balances of 50000 and -20000, the account's total is 30000.
            cuentaTotal += rubro.total;
        }
        if (const QString fuera = FilaFueraDeRango(resumen, {Nivel::Cuenta, cuenta, 0, 0, 0, cuentaTotal}, edificio, periodo, noHecho);
            !fuera.isEmpty())
            return fuera;
        edificioTotal += cuentaTotal;
    }
    // With no groups at all, this still tests a building total of 0.
    return FilaFueraDeRango(resumen, {Nivel::Edificio, 0, 0, 0, 0, edificioTotal}, edificio, periodo, noHecho);
}
