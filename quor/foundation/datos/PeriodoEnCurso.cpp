#include "quor/foundation/datos/PeriodoEnCurso.h"

#include "common/LecturaFallida.h"
#include "platform/db/Abort.h"
#include "platform/db/Table.h"
#include "platform/db/storage/Database.h"

std::optional<QVariant> PeriodoParaAsentar(db::Database &base, const QVariant &edificio, const QVariant &leido,
                                           db::Error *error)
{
    if (edificio.isNull() || leido.isNull())
        return leido;
    const std::optional<QVariant> actual =
        base.scalar(QStringLiteral("SELECT e.PERIODO FROM Edificio e, Periodos p WHERE e.COD = ? AND p.Edificio = e.COD "
                                   "AND p.Periodo = ? AND p.Cierre IS NOT NULL"),
                    {qint64(edificio.toDouble()), qint64(leido.toDouble())}, error);
    if (!actual)
        return std::nullopt;
    return actual->isNull() ? leido : *actual;
}

QString NoSePudoLeerElPeriodo(const QVariant &edificio, const QString &motivo)
{
    return NoSePudoLeer(QStringLiteral("el período en curso de ") + ElEdificio(edificio), motivo);
}

void PonerPeriodoEnCurso(db::Table &tabla, const QString &campoEdificio, const QString &campoPeriodo)
{
    const db::Field *campo = tabla.fieldByName(campoEdificio);
    db::Field *periodo = tabla.fieldByName(campoPeriodo);
    const auto cambiado = [](const db::Field *f) {
        const QVariant antes = f->oldValue(), ahora = f->value();
        return antes.isNull() != ahora.isNull() || qint64(antes.toDouble()) != qint64(ahora.toDouble());
    };
    // A row edited where it stands keeps its period; one moved to another building or period is
    // booked there as a new row would be.
    const bool movida = tabla.state() == db::Table::State::Edit && (cambiado(campo) || cambiado(periodo));
    if (tabla.state() != db::Table::State::Insert && !movida)
        return;
    const QVariant edificio = campo->value();
    db::Error error;
    const std::optional<QVariant> asentar = PeriodoParaAsentar(*tabla.database(), edificio, periodo->value(), &error);
    if (!asentar)
        throw db::Abort{NoSePudoLeerElPeriodo(edificio, error.message)};
    if (*asentar != periodo->value())
        periodo->setValue(*asentar);
}
