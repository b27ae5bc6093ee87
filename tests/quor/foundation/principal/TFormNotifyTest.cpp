/*
 * Tests the reminder dialog by filling it from a reminder, acting on its fields and pressing a
 * button. The helper queues those steps before opening the dialog, because Editar returns only
 * once it has been answered. The checks then compare the reminder with what was entered or, after
 * a cancel, with its earlier values.
 */
#include "quor/foundation/principal/TFormNotify.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs `pasos` on the dialog once it is shown, then `boton` answers it.
bool Editar(TFormNotify &dialogo, DatosRecordatorio &datos, const std::function<void()> &pasos, QPushButton *boton)
{
    // The zero timer fires once the dialog's own event loop is running. Capturing by reference is
    // sound because this function is still waiting in Editar at that moment.
    QTimer::singleShot(0, &dialogo, [&] {
        pasos();
        boton->click();
    });
    return dialogo.Editar(datos);
}

TEST(TFormNotifyTest, ShowsTheReminderOnItsHalfHourAndWritesBackOnlyWhenAccepted)
{
    TFormNotify dialogo;
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Notificación"));
    // Two entries for each of 24 hours, so entry 47 is 23:30.
    ASSERT_EQ(dialogo.CBHora->count(), 48);
    EXPECT_EQ(dialogo.CBHora->itemText(0), QStringLiteral("00:00"));
    EXPECT_EQ(dialogo.CBHora->itemText(47), QStringLiteral("23:30"));
    EXPECT_EQ(dialogo.CBRecordar->itemText(8), QStringLiteral("Una vez al año"));

    DatosRecordatorio datos{QDate(2026, 3, 10), QTime(10, 30), 0, QStringLiteral("Asamblea"), {}};
    QString horaMostrada;
    EXPECT_TRUE(Editar(dialogo, datos, [&] {
        horaMostrada = dialogo.CBHora->currentText();
        dialogo.CBRecordar->setCurrentIndex(3);
        dialogo.DateFecha->setDate(QDate(2026, 3, 12));
        dialogo.CBHora->setCurrentText(QStringLiteral("18:00"));
    }, dialogo.BtnAceptar));
    EXPECT_EQ(horaMostrada, QStringLiteral("10:30"));
    EXPECT_EQ(datos.tipo, 3);
    EXPECT_EQ(datos.fecha, QDate(2026, 3, 12));
    EXPECT_EQ(datos.hora, QTime(18, 0));
    EXPECT_EQ(datos.titulo, QStringLiteral("Asamblea"));

    // A time that is no listed half hour selects nothing and is kept; cancelling changes nothing.
    datos.hora = QTime(10, 47);
    // Starts at 0, a valid row, so the -1 expected below can only have come from the dialog.
    int indice = 0;
    EXPECT_TRUE(Editar(dialogo, datos, [&] { indice = dialogo.CBHora->currentIndex(); }, dialogo.BtnAceptar));
    EXPECT_EQ(indice, -1);
    EXPECT_EQ(datos.hora, QTime(10, 47));
    EXPECT_FALSE(Editar(dialogo, datos, [&] { dialogo.EditTitulo->setText(QStringLiteral("Otro")); }, dialogo.BtnCancelar));
    EXPECT_EQ(datos.titulo, QStringLiteral("Asamblea"));
}

} // namespace
