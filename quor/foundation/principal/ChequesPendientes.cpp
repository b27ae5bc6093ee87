/*
 * Reads the pending cheques of two tables into plain lists and words them for display. Each
 * reading function opens its own filtered cursor, copies the rows into structs and gives back
 * either the complete list or an empty one. The tip and note functions work on those structs
 * alone, so they need no open table.
 */
#include "quor/foundation/principal/ChequesPendientes.h"

#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesImportes.h"

namespace {

QString Texto(db::Table &t, const char *campo)
{
    return t.fieldByName(QString::fromLatin1(campo))->asString();
}

QDate Fecha(db::Table &t, const char *campo)
{
    return t.fieldByName(QString::fromLatin1(campo))->asDate();
}

double Numero(db::Table &t, const char *campo)
{
    return t.fieldByName(QString::fromLatin1(campo))->asFloat();
}

// How far the collection day of a cheque lies from today.
QString CuandoCobrar(int dias)
{
    // `dias` is negative once the collection day has passed: -3 gives "hace 3 días" and 3 gives
    // "dentro de 3 días". Today, yesterday and tomorrow have wordings of their own, so the plural
    // forms never meet a 0 or a 1.
    switch (dias) {
    case 0: return QStringLiteral("(se debe cobrar hoy)");
    case -1: return QStringLiteral("(se debió haber cobrado ayer)");
    case 1: return QStringLiteral("(se debe cobrar mañana)");
    default:
        return dias < 0 ? QStringLiteral("(se debió haber cobrado hace %1 días)").arg(-dias)
                        : QStringLiteral("(se debe cobrar dentro de %1 días)").arg(dias);
    }
}

} // namespace

QList<TMyChequeData> ChequesEnCartera(const std::shared_ptr<db::Database> &base, const QDate &hasta)
{
    QList<TMyChequeData> lista;
    // The bound is inclusive, so a cheque dated on `hasta` itself is listed. Overdue ones come
    // too, since there is no lower bound.
    CursorPropio caja(base, QStringLiteral("Caja.DB"),
                      QStringLiteral("(Cheque = True) and (Fecha_ch <= '") + FechaCorta(hasta) + QStringLiteral("') and not Cobrado"),
                      QStringLiteral("byFecha"));
    const bool leidos = RecorrerFilasOAvisar(caja, QStringLiteral("los cheques en cartera"), [&](db::Table &t) {
        // The values are matched to the fields by position, so they must follow the order of the
        // struct. Swapping two of the texts would still compile.
        lista << TMyChequeData{Fecha(t, "FECHA_CH"), Texto(t, "NUMERO"), Texto(t, "BANCO"), Numero(t, "MONTO_IN"),
                               Fecha(t, "FECHA_CH"), Texto(t, "NOMBRE"),
                               t.fieldByName(QStringLiteral("COBRADO"))->asBoolean()};
    });
    // Rows gathered before a failure are dropped, so a partial list is never taken for the whole
    // one.
    return leidos ? lista : QList<TMyChequeData>();
}

QList<TMyChequeDData> ChequesDiferidosImpagos(const std::shared_ptr<db::Database> &base)
{
    QList<TMyChequeDData> lista;
    // No date limit here, unlike ChequesEnCartera(): cheques due far ahead are included.
    CursorPropio diferidos(base, QStringLiteral("Diferidos.DB"), QStringLiteral("Pagado = False"), QStringLiteral("byFecha"));
    const bool leidos = RecorrerFilasOAvisar(diferidos, QStringLiteral("los cheques diferidos"), [&](db::Table &t) {
        lista << TMyChequeDData{Fecha(t, "Fecha"), Texto(t, "Numero"), Texto(t, "Banco"), Numero(t, "Importe"),
                                Fecha(t, "Fecha_Ch"), int(t.fieldByName(QStringLiteral("Edificio"))->asInteger())};
    });
    return leidos ? lista : QList<TMyChequeDData>();
}

QString TipCheque(const TMyChequeData &cheque, const QDate &hoy)
{
    return QStringLiteral("Fecha de emisión:  ") + FechaCorta(cheque.FechaCheque) + QStringLiteral("\r")
        + QStringLiteral("Origen del cheque: ") + cheque.Nombre + QStringLiteral("\r")
        + QStringLiteral("Banco:  ") + cheque.Banco + QStringLiteral("\r")
        + QStringLiteral("Cuenta:") + cheque.Numero + QStringLiteral("\r")
        + CuandoCobrar(int(hoy.daysTo(cheque.FechaCobro)));
}

QString TipDiferido(const TMyChequeDData &cheque)
{
    // Lines are parted by a bare "\r", as in TipCheque(), so whatever shows the tip has to break
    // on that character.
    return QStringLiteral("Fecha:  ") + FechaCorta(cheque.Fecha) + QStringLiteral("\r")
        + QStringLiteral("Número: ") + cheque.Numero + QStringLiteral("\r")
        + QStringLiteral("Banco:") + cheque.Banco + QStringLiteral("\r")
        + QStringLiteral("Importe:  ") + ImporteMoneda(cheque.Importe, 8) + QStringLiteral("\r")
        + QStringLiteral("Fecha de pago: ") + FechaCorta(cheque.FechaCheque);
}

QStringList LineasNotaCheque(const TMyChequeData &cheque)
{
    // A tab parts each label from its value, so the values can line up under a common tab stop.
    return {QStringLiteral("Fecha:\t") + FechaCorta(cheque.FechaCheque), QStringLiteral("Número:\t") + cheque.Numero,
            QStringLiteral("Banco:\t") + cheque.Banco, QStringLiteral("Importe:\t") + ImporteMoneda(cheque.Monto, 10),
            QStringLiteral("Fecha de cobro: \t") + FechaCorta(cheque.FechaCobro), QStringLiteral("Titular:\t") + cheque.Nombre};
}

QStringList LineasNotaDiferido(const TMyChequeDData &cheque)
{
    return {QStringLiteral("Fecha:\t") + FechaCorta(cheque.Fecha), QStringLiteral("Número:\t") + cheque.Numero,
            QStringLiteral("Banco:\t") + cheque.Banco, QStringLiteral("Importe:\t") + ImporteMoneda(cheque.Importe, 10),
            QStringLiteral("Fecha de pago: \t") + FechaCorta(cheque.FechaCheque)};
}
