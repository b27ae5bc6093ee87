#pragma once

#include "platform/db/storage/Error.h"

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QTime>

#include <functional>
#include <memory>
#include <optional>

namespace db { class Database; class Table; }

// The reminders of the agenda table ("Agenda.db"): what the main window lists for a day, the
// commands that add, change, delete and mark them, and the maintenance run at start and closing.
// The operations on rows take the table object they work on and find rows by `Codigo`.

// One reminder of the main window's list.
struct TAgenda {
    int Codigo = 0;
    QDate Fecha;
    QTime Hora;
    QString Titulo;
    int Tipo = 0;      // recurrence 0 to 8, also the item's picture
    bool Cumplido = false;
};

// The picture of a reminder in the list: ImagenCumplido when done, else its recurrence.
inline constexpr int ImagenCumplido = 10;
int ImagenRecordatorio(const TAgenda &recordatorio);
// The item's text: the time as "hh:mm", a blank and the title.
QString TextoRecordatorio(const TAgenda &recordatorio);

// The reminders dated `dia`, read through a cursor of their own (no shared table object is
// touched). When they cannot all be read the user is told so, and none is given.
QList<TAgenda> RecordatoriosDelDia(const std::shared_ptr<db::Database> &base, const QDate &dia);

// What the reminder dialog edits.
struct DatosRecordatorio {
    QDate fecha;
    QTime hora;
    int tipo = 0;
    QString titulo;
    QString mensaje;
};
// Shows the reminder dialog on `datos`; true when the user accepted (with `datos` changed).
using EditorRecordatorio = std::function<bool(DatosRecordatorio &datos)>;

// The time proposed for a new reminder: the hour of `ahora` with the minutes rounded down to 0
// or 30 (10:47 -> 10:30, 10:15 -> 10:00).
QTime HoraNuevoRecordatorio(const QTime &ahora);

// A new reminder for `fecha` at HoraNuevoRecordatorio(ahora), once only, edited in `editor`.
// Accepted, it is posted as the last reminder plus one, in one transaction; cancelled, nothing
// is written. Returns false with `error` filled when the write fails (nothing is left written);
// true otherwise, `agregado` telling whether a row was added.
bool AgregarRecordatorio(db::Table &agenda, const QDate &fecha, const QTime &ahora,
                         const EditorRecordatorio &editor, bool &agregado, db::Error &error);
// Edits reminder `codigo` in `editor` and posts the accepted values. A reminder another
// workstation deleted is left alone (true, `modificado` false).
bool ModificarRecordatorio(db::Table &agenda, int codigo, const EditorRecordatorio &editor, bool &modificado,
                           db::Error &error);
// Deletes reminder `codigo`; a reminder already gone is no failure.
bool BorrarRecordatorio(db::Table &agenda, int codigo, db::Error &error);
// Marks reminder `codigo` done or pending.
bool MarcarRecordatorio(db::Table &agenda, int codigo, bool cumplido, db::Error &error);
// Whether reminder `codigo` is done; nothing when its row is not found.
std::optional<bool> RecordatorioCumplido(db::Table &agenda, int codigo);

// The next date of a recurring reminder of kind `tipo` dated `fecha` when the program starts on
// `dia`, or nothing when it stays where it is. A reminder moves by at most one period per start.
std::optional<QDate> FechaAvanzada(int tipo, const QDate &fecha, const QDate &dia);
// Rolls every recurring reminder forward to `dia` (each moved one is pending again), in one
// transaction.
bool AvanzarRecordatorios(db::Table &agenda, const QDate &dia, db::Error &error);

// Days after which a one-time reminder is purged for the setting `AgendaBorrar` (0 "Al día
// siguiente" .. 7 "Al año siguiente"); nothing for "Nunca" or a value out of the list.
std::optional<int> DiasParaBorrar(int agendaBorrar);
// Deletes the one-time reminders, done or not, dated `DiasParaBorrar` days or more before `dia`,
// in one transaction; the table's filter is left as it was.
bool PurgarRecordatorios(db::Table &agenda, const QDate &dia, int agendaBorrar, db::Error &error);

Q_DECLARE_METATYPE(TAgenda)
