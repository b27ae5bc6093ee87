/*
 * Reads and writes the rows of the agenda table and works out when recurring reminders move. The
 * single-row commands find the row by its code and change it inside a transaction, and
 * TerminarEscritura turns the outcome into the result and the error. Where an editor is involved,
 * it runs before the transaction begins, so no transaction stays open while the user types. The
 * two maintenance operations, AvanzarRecordatorios and PurgarRecordatorios, instead hand a filter
 * and a row operation to EscribirEnCursorPropio; the dates come from FechaAvanzada and
 * DiasParaBorrar, which touch no table.
 */
#include "quor/foundation/principal/AgendaRecordatorios.h"

#include "platform/db/Table.h"
#include "platform/db/storage/Transaction.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/utiles/UtilesFechas.h"

#include <array>

namespace {

const QString kCodigo = QStringLiteral("Codigo");

db::Field *Campo(db::Table &tabla, const char *nombre)
{
    return tabla.fieldByName(QString::fromLatin1(nombre));
}

void EscribirDatos(db::Table &agenda, const DatosRecordatorio &datos)
{
    Campo(agenda, "Fecha")->setValue(datos.fecha);
    Campo(agenda, "Hora")->setValue(datos.hora);
    Campo(agenda, "Tipo")->setValue(datos.tipo);
    Campo(agenda, "Titulo")->setValue(datos.titulo);
    Campo(agenda, "Mensaje")->setValue(datos.mensaje);
}

bool Buscar(db::Table &agenda, int codigo)
{
    // On success the table stands on the row found, and the callers read, edit or delete that
    // current row.
    return agenda.locate(kCodigo, {codigo});
}

// Month numbers only, as the recurrences compare them: `meses` months apart, the year ignored,
// either within one year (the date's month plus meses - 1 still before the day's) or across
// December (the date's month plus meses gives the day's month of the next year).
bool MesesCumplidos(int meses, const QDate &fecha, const QDate &dia)
{
    // With meses = 1, December against January gives 12 + 1 - 12 = 1, a match; March against April
    // gives 3 + 1 - 1 = 3 < 4, also due.
    return fecha.month() + meses - 12 == dia.month() || fecha.month() + meses - 1 < dia.month();
}

// `fecha` plus the days of `meses` months, counted from the months of fecha, fecha + 30, ...
QDate SumarMeses(const QDate &fecha, int meses)
{
    int dias = 0;
    // From 15 January of a common year, two months add 31 + 28 = 59 days and give 15 March.
    for (int i = 0; i < meses; ++i)
        dias += DiasDelMes(fecha.addDays(30 * i));
    return fecha.addDays(dias);
}

// The same day of another month, or that month's last day when it lacks the day (29 February in a
// common year, 31 in a short month).
QDate MismoDia(int anio, int mes, int dia)
{
    return QDate(anio, mes, qMin(dia, QDate(anio, mes, 1).daysInMonth()));
}

} // namespace

int ImagenRecordatorio(const TAgenda &recordatorio)
{
    return recordatorio.Cumplido ? ImagenCumplido : recordatorio.Tipo;
}

QString TextoRecordatorio(const TAgenda &recordatorio)
{
    return recordatorio.Hora.toString(QStringLiteral("HH:mm")) + QLatin1Char(' ') + recordatorio.Titulo;
}

QList<TAgenda> RecordatoriosDelDia(const std::shared_ptr<db::Database> &base, const QDate &dia)
{
    QList<TAgenda> lista;
    CursorPropio agenda(base, QStringLiteral("Agenda.db"),
                        QStringLiteral("Fecha = '") + FechaCorta(dia) + QLatin1Char('\''));
    const bool leidos = RecorrerFilasOAvisar(agenda, QStringLiteral("los recordatorios del día"), [&](db::Table &t) {
        lista << TAgenda{int(Campo(t, "Codigo")->asInteger()), Campo(t, "Fecha")->asDate(), Campo(t, "Hora")->asTime(),
                         Campo(t, "Titulo")->asString(), int(Campo(t, "Tipo")->asInteger()),
                         Campo(t, "Cumplido")->asBoolean()};
    });
    return leidos ? lista : QList<TAgenda>();
}

QTime HoraNuevoRecordatorio(const QTime &ahora)
{
    return QTime(ahora.hour(), ahora.minute() < 30 ? 0 : 30);
}

bool AgregarRecordatorio(db::Table &agenda, const QDate &fecha, const QTime &ahora,
                         const EditorRecordatorio &editor, bool &agregado, db::Error &error)
{
    agregado = false;
    DatosRecordatorio datos{fecha, HoraNuevoRecordatorio(ahora), 0, {}, {}};
    if (!editor(datos))
        return true;
    db::Transaction alcance(*agenda.database());
    // The highest code is read in the same transaction that posts the row; with 41 as the highest,
    // the new one is 42.
    const int codigo = agenda.maximum(kCodigo).toInt() + 1;
    // The comma expressions fit the setValue calls, whose results are not used, into the && chain:
    // a failed append skips the rest, and post() decides the outcome.
    const bool escrito = agenda.append() && (Campo(agenda, "Codigo")->setValue(codigo), true)
        && (EscribirDatos(agenda, datos), Campo(agenda, "Cumplido")->setValue(false), agenda.post());
    agregado = TerminarEscritura(escrito, agenda, alcance, error);
    return agregado;
}

bool ModificarRecordatorio(db::Table &agenda, int codigo, const EditorRecordatorio &editor, bool &modificado,
                           db::Error &error)
{
    modificado = false;
    if (!Buscar(agenda, codigo))
        return true;
    DatosRecordatorio datos{Campo(agenda, "Fecha")->asDate(), Campo(agenda, "Hora")->asTime(),
                            int(Campo(agenda, "Tipo")->asInteger()), Campo(agenda, "Titulo")->asString(),
                            Campo(agenda, "Mensaje")->asString()};
    if (!editor(datos))
        return true;
    db::Transaction alcance(*agenda.database());
    // Found again inside the transaction: while the editor was open the table may have moved to
    // another row, or the row may have been deleted.
    const bool escrito = Buscar(agenda, codigo) && agenda.edit() && (EscribirDatos(agenda, datos), agenda.post());
    modificado = TerminarEscritura(escrito, agenda, alcance, error);
    return modificado;
}

bool BorrarRecordatorio(db::Table &agenda, int codigo, db::Error &error)
{
    if (!Buscar(agenda, codigo))
        return true;
    db::Transaction alcance(*agenda.database());
    return TerminarEscritura(agenda.deleteRecord(), agenda, alcance, error);
}

bool MarcarRecordatorio(db::Table &agenda, int codigo, bool cumplido, db::Error &error)
{
    // A row that is gone counts as success, since there is nothing left to mark.
    if (!Buscar(agenda, codigo))
        return true;
    db::Transaction alcance(*agenda.database());
    const bool escrito = agenda.edit() && (Campo(agenda, "Cumplido")->setValue(cumplido), agenda.post());
    return TerminarEscritura(escrito, agenda, alcance, error);
}

std::optional<bool> RecordatorioCumplido(db::Table &agenda, int codigo)
{
    if (!Buscar(agenda, codigo))
        return std::nullopt;
    return Campo(agenda, "Cumplido")->asBoolean();
}

std::optional<QDate> FechaAvanzada(int tipo, const QDate &fecha, const QDate &dia)
{
    // Only reminders left behind move: one dated after the day would otherwise be pushed further
    // away at every start (the month rules look at month numbers only).
    if (!fecha.isValid() || fecha >= dia)
        return std::nullopt;
    switch (tipo) {
    case 1:
        // Daily reminders jump straight to the day, however many days were missed.
        return dia;
    case 2:
        // Moves one week only: from 1 March, on 20 March, 19 days have passed and the new date is
        // 8 March.
        return fecha.daysTo(dia) >= 7 ? std::optional(fecha.addDays(7)) : std::nullopt;
    case 3:
    case 4:
    case 5:
    case 6: {
        // Kinds 3 to 6 repeat every 1 to 4 months.
        const int meses = tipo - 2;
        return MesesCumplidos(meses, fecha, dia) ? std::optional(SumarMeses(fecha, meses)) : std::nullopt;
    }
    case 7:
        // Moves only when the month numbers are exactly six apart. 31 August 2023 seen in February
        // 2024 becomes 29 February 2024, the day being cut to the length of the month.
        if (qAbs(fecha.month() - dia.month()) != 6)
            return std::nullopt;
        return fecha.month() <= 6 ? MismoDia(fecha.year(), fecha.month() + 6, fecha.day())
                                  : MismoDia(fecha.year() + 1, fecha.month() - 6, fecha.day());
    case 8:
        // Any day of a later year is enough, and the date moves by one year: 29 February 2024
        // becomes 28 February 2025.
        return fecha.year() != dia.year() ? std::optional(MismoDia(fecha.year() + 1, fecha.month(), fecha.day()))
                                          : std::nullopt;
    default:
        return std::nullopt;
    }
}

bool AvanzarRecordatorios(db::Table &agenda, const QDate &dia, db::Error &error)
{
    // The filter looks at Tipo, which the loop does not change, so a row stays in the filtered set
    // after its date is rewritten.
    return EscribirEnCursorPropio(agenda, QStringLiteral("Tipo > 0"), [&dia](db::Table &t) {
        // A step whose read failed is no end of the reminders: it fails the write, so that none
        // moves rather than only those read before it.
        bool escrito = true;
        while (escrito && !t.eof()) {
            const std::optional<QDate> nueva =
                FechaAvanzada(int(Campo(t, "Tipo")->asInteger()), Campo(t, "Fecha")->asDate(), dia);
            if (nueva)
                escrito = t.edit() && (Campo(t, "Fecha")->setValue(*nueva), Campo(t, "Cumplido")->setValue(false), t.post());
            escrito = escrito && t.next();
        }
        return escrito;
    }, error);
}

std::optional<int> DiasParaBorrar(int agendaBorrar)
{
    static constexpr std::array<int, 8> dias = {1, 3, 7, 30, 60, 90, 180, 365};
    // Checked before indexing, because the setting may hold a negative number or one past the
    // table. A setting of 3 gives 30 days.
    if (agendaBorrar < 0 || agendaBorrar >= int(dias.size()))
        return std::nullopt;
    return dias[agendaBorrar];
}

bool PurgarRecordatorios(db::Table &agenda, const QDate &dia, int agendaBorrar, db::Error &error)
{
    const std::optional<int> dias = DiasParaBorrar(agendaBorrar);
    // With no number of days nothing is deleted, and that is a success.
    if (!dias)
        return true;
    // The limit itself is included: with setting 1 (3 days) on 10 March, reminders dated 7 March
    // or earlier go and those of 8 March stay. Tipo = 0 keeps recurring reminders out of the
    // purge.
    const QString viejos =
        QStringLiteral("(Fecha <= '") + FechaCorta(dia.addDays(-*dias)) + QStringLiteral("') and (Tipo = 0)");
    return EscribirEnCursorPropio(agenda, viejos, BorrarTodas, error);
}
