/*
 * Tests the reminders of the agenda: the proposed time, the moving forward of recurring ones, the
 * purge of old ones, and adding, marking and deleting by code. The time and date rules are checked
 * as plain functions over tables of cases. The other tests work on the Agenda table of a test
 * folder, with rows inserted by SQL and read back through the table. Today's date is passed in as
 * an argument, so the results do not depend on the day of the run.
 */
#include "quor/foundation/principal/AgendaRecordatorios.h"

#include "platform/db/sql/Query.h"
#include "platform/db/Table.h"
#include "tests/support/CarpetaDePrueba.h"

#include <gtest/gtest.h>

namespace {

// The values are bound by position and must follow the column order of the statement. Time and
// title are fixed, as the tests that use these rows do not look at them.
void AgregarFila(TDM1 &dm, int codigo, const QDate &fecha, int tipo, bool cumplido = false)
{
    db::Query q(dm.Database1);
    q.setSql(QStringLiteral("INSERT INTO Agenda (Codigo, Fecha, Hora, Titulo, Tipo, Cumplido) VALUES (?, ?, ?, ?, ?, ?)"));
    for (const QVariant &v : QVariantList{codigo, fecha, QTime(9, 0), QStringLiteral("Recordatorio"), tipo, cumplido})
        q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << q.lastError().message.toStdString();
}

// Refreshes first, because rows inserted through a query do not come from this table object. It
// walks the table as it stands, so a filter left on would hide rows from the result.
QList<int> Codigos(TDM1 &dm)
{
    QList<int> codigos;
    dm.Agenda->refresh();
    for (dm.Agenda->first(); !dm.Agenda->eof(); dm.Agenda->next())
        codigos << int(dm.Agenda->fieldByName(QStringLiteral("Codigo"))->asInteger());
    return codigos;
}

TEST(AgendaRecordatorios, ANewReminderIsProposedOnTheHalfHourBefore)
{
    // Rounds down to the half hour: 10:47 gives 10:30 and 10:15 gives 10:00. A time already in the
    // minute of a half hour keeps it and loses its seconds.
    const QList<std::pair<QTime, QTime>> casos = {{QTime(10, 47), QTime(10, 30)}, {QTime(10, 15), QTime(10, 0)},
                                                   {QTime(10, 30, 59), QTime(10, 30)}, {QTime(23, 59), QTime(23, 30)}};
    for (const auto &[ahora, propuesta] : casos)
        EXPECT_EQ(HoraNuevoRecordatorio(ahora), propuesta) << ahora.toString().toStdString();
}

TEST(AgendaRecordatorios, RecurringRemindersMoveOnePeriodPerStart)
{
    // dia is the day the program starts, and nueva is the date expected afterwards, or nullopt
    // when the reminder stays where it is.
    struct Caso {
        int tipo;
        QDate fecha, dia;
        std::optional<QDate> nueva;
    };
    // One call moves a reminder by a single period even if it is further behind: the weekly one
    // goes from 16 to 23 February, still before 9 March. From 3 to 9 March is six days, so that
    // one is not due. The monthly one of 31 January gets 31 days and lands on 3 March, as February
    // 2026 has 28.
    const QList<Caso> casos = {
        {0, QDate(2026, 3, 1), QDate(2026, 3, 9), std::nullopt},                    // once: never moved
        {1, QDate(2026, 3, 2), QDate(2026, 3, 9), QDate(2026, 3, 9)},               // daily: today
        {2, QDate(2026, 2, 16), QDate(2026, 3, 9), QDate(2026, 2, 23)},             // weekly, three weeks late
        {2, QDate(2026, 3, 3), QDate(2026, 3, 9), std::nullopt},                    // less than a week
        {3, QDate(2026, 1, 31), QDate(2026, 3, 9), QDate(2026, 3, 3)},              // 31 days added
        {3, QDate(2025, 11, 20), QDate(2026, 2, 9), std::nullopt},                  // 11 is not below 2
        {3, QDate(2025, 12, 20), QDate(2026, 1, 25), QDate(2026, 1, 20)},           // across December
        {4, QDate(2025, 11, 10), QDate(2026, 1, 12), QDate(2026, 1, 10)},           // (11, 1)
        {7, QDate(2026, 3, 10), QDate(2026, 9, 12), QDate(2026, 9, 10)},            // six months
        {7, QDate(2025, 8, 31), QDate(2026, 2, 28), QDate(2026, 2, 28)},            // a day February lacks
        {8, QDate(2024, 2, 29), QDate(2025, 3, 1), QDate(2025, 2, 28)},             // yearly from 29 February
        {8, QDate(2027, 5, 4), QDate(2026, 12, 1), std::nullopt},                   // ahead: stays
        {3, QDate(2027, 2, 4), QDate(2026, 12, 1), std::nullopt},                   // ahead: stays
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FechaAvanzada(c.tipo, c.fecha, c.dia), c.nueva)
            << c.tipo << " " << c.fecha.toString(Qt::ISODate).toStdString();
}

TEST(AgendaRecordatorios, StartMaintenanceRollsForwardAndPurgesOnlyOldOneTimeReminders)
{
    CarpetaDePrueba carpeta;
    TDM1 &dm = carpeta.dm();
    const QDate hoy(2026, 3, 10);
    AgregarFila(dm, 1, hoy.addDays(-7), 0, true);  // a week old, done: purged
    AgregarFila(dm, 2, hoy.addDays(-6), 0);        // six days: kept
    AgregarFila(dm, 3, hoy.addDays(-20), 1, true); // daily: today and pending again
    // Hides the two one-time rows, so the test shows that the purge finds row 1 in spite of the
    // user's filter and that the filter is put back afterwards.
    dm.Agenda->setFilter(QStringLiteral("Tipo = 1"));
    dm.Agenda->setFiltered(true);

    db::Error error;
    // Setting 2 removes one-time reminders a week old: row 1 is 7 days back and goes, row 2 is 6
    // days back and stays. Row 3 is older than both, but it recurs and is left alone.
    ASSERT_TRUE(PurgarRecordatorios(*dm.Agenda, hoy, 2, error)) << error.message.toStdString();
    // A daily reminder jumps straight to today, 20 days in one step, and loses its done mark,
    // which the last checks confirm.
    ASSERT_TRUE(AvanzarRecordatorios(*dm.Agenda, hoy, error)) << error.message.toStdString();
    EXPECT_TRUE(PurgarRecordatorios(*dm.Agenda, hoy, 8, error)); // "Nunca"

    EXPECT_TRUE(dm.Agenda->isFiltered());
    EXPECT_EQ(dm.Agenda->filter(), QStringLiteral("Tipo = 1"));
    // Codigos follows the filter, so it has to come off before the remaining rows are listed.
    dm.Agenda->setFiltered(false);
    EXPECT_EQ(Codigos(dm), QList<int>({2, 3}));
    const QList<TAgenda> deHoy = RecordatoriosDelDia(dm.Database1, hoy);
    ASSERT_EQ(deHoy.size(), 1);
    EXPECT_EQ(deHoy[0].Codigo, 3);
    EXPECT_FALSE(deHoy[0].Cumplido);
}

TEST(AgendaRecordatorios, AddMarkAndDeleteWorkOnTheRowOfTheirCode)
{
    CarpetaDePrueba carpeta;
    TDM1 &dm = carpeta.dm();
    AgregarFila(dm, 7, QDate(2026, 3, 1), 0);
    const QDate dia(2026, 3, 10);
    // Starts as true so that the false below must have been written by the call.
    bool agregado = true;
    db::Error error;

    // Cancelled: nothing is written.
    ASSERT_TRUE(AgregarRecordatorio(*dm.Agenda, dia, QTime(10, 47), [](DatosRecordatorio &) { return false; }, agregado, error));
    EXPECT_FALSE(agregado);
    EXPECT_EQ(Codigos(dm), QList<int>({7}));

    DatosRecordatorio propuesto;
    ASSERT_TRUE(AgregarRecordatorio(*dm.Agenda, dia, QTime(10, 47),
                                    [&propuesto](DatosRecordatorio &datos) {
                                        // Copied before the changes below, to check what the
                                        // function proposed: the given day, 10:47 rounded to
                                        // 10:30, and type 0.
                                        propuesto = datos;
                                        datos.titulo = QStringLiteral("Llamar al encargado");
                                        datos.tipo = 2;
                                        return true;
                                    },
                                    agregado, error));
    EXPECT_TRUE(agregado);
    EXPECT_EQ(propuesto.fecha, dia);
    EXPECT_EQ(propuesto.hora, QTime(10, 30));
    EXPECT_EQ(propuesto.tipo, 0);
    const QList<TAgenda> deHoy = RecordatoriosDelDia(dm.Database1, dia);
    ASSERT_EQ(deHoy.size(), 1);
    // The new code is one above the existing 7.
    EXPECT_EQ(deHoy[0].Codigo, 8);
    EXPECT_EQ(TextoRecordatorio(deHoy[0]), QStringLiteral("10:30 Llamar al encargado"));
    // A pending reminder uses its type, here 2, as its image number; once marked as done it gets
    // ImagenCumplido instead.
    EXPECT_EQ(ImagenRecordatorio(deHoy[0]), 2);

    ASSERT_TRUE(MarcarRecordatorio(*dm.Agenda, 8, true, error));
    // The optional separates three cases: done, pending, and nullopt when no row has the code, as
    // after the deletion below.
    EXPECT_EQ(RecordatorioCumplido(*dm.Agenda, 8), std::optional(true));
    // value(0) gives a default reminder if the list is empty, so a failure is reported here rather
    // than crashing.
    EXPECT_EQ(ImagenRecordatorio(RecordatoriosDelDia(dm.Database1, dia).value(0)), ImagenCumplido);
    ASSERT_TRUE(BorrarRecordatorio(*dm.Agenda, 8, error));
    EXPECT_EQ(RecordatorioCumplido(*dm.Agenda, 8), std::nullopt);
    // Another workstation deleted it already: nothing changes and nothing fails.
    EXPECT_TRUE(MarcarRecordatorio(*dm.Agenda, 8, false, error));
    // The row with code 7 has come through the marking and deleting of its neighbour.
    EXPECT_EQ(Codigos(dm), QList<int>({7}));
}

} // namespace
