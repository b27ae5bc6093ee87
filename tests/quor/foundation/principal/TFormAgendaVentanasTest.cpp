/*
 * Runs the two agenda dialogs modally and presses their buttons from inside. The options dialog is
 * checked against the globals AgendaBorrar and AgendaMomento, and the reminders window against the
 * Agenda table of a test folder. Each dialog object is shown twice, so the second showing must
 * reflect what changed in between.
 */
#include "quor/foundation/principal/TFormOpcionesAgenda.h"
#include "quor/foundation/principal/TFormRecordatorios.h"

#include "platform/db/Table.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Shows `dialogo` modally, runs `pasos` inside it, then presses `boton`.
template <typename D> void Usar(D &dialogo, const std::function<void()> &pasos, QPushButton *boton)
{
    // Queued before exec, this runs once the dialog's own event loop has started; the click then
    // closes the dialog and lets exec return.
    QTimer::singleShot(0, &dialogo, [&] {
        pasos();
        boton->click();
    });
    dialogo.exec();
}

TEST(TFormOpcionesAgenda, ShowsTheStoredChoicesClampedAndStoresOnlyOnAccept)
{
    // Kept so that the globals can be put back at the end of the test.
    const int borrar = AgendaBorrar, momento = AgendaMomento;
    TFormOpcionesAgenda dialogo;
    EXPECT_EQ(dialogo.CBBorrar->count(), 9);
    EXPECT_EQ(dialogo.CBBorrar->itemText(2), QStringLiteral("A la semana siguiente"));
    EXPECT_EQ(dialogo.CBMomento->itemText(1), QStringLiteral("Al cerrar la aplicación"));

    // Both values fall outside the lists: 12 is past 8, the last index of the nine entries, and -3
    // is below 0.
    AgendaBorrar = 12;
    AgendaMomento = -3;
    QString mostrado, momentoMostrado;
    Usar(dialogo, [&] {
        mostrado = dialogo.CBBorrar->currentText();
        momentoMostrado = dialogo.CBMomento->currentText();
        dialogo.CBBorrar->setCurrentIndex(8);
    }, dialogo.BtnCancelar);
    EXPECT_EQ(mostrado, QStringLiteral("Al día siguiente"));
    EXPECT_EQ(momentoMostrado, QStringLiteral("Al iniciar la aplicación"));
    // Cancelling stores neither the entry picked, 8, nor a corrected value, so the 12 stays as it
    // was.
    EXPECT_EQ(AgendaBorrar, 12);

    Usar(dialogo, [&] {
        dialogo.CBBorrar->setCurrentIndex(8);
        dialogo.CBMomento->setCurrentIndex(1);
    }, dialogo.BtnAceptar);
    EXPECT_EQ(AgendaBorrar, 8);
    EXPECT_EQ(AgendaMomento, 1);
    AgendaBorrar = borrar;
    AgendaMomento = momento;
}

TEST(TFormRecordatorios, ListsEveryReminderOrTellsThereIsNone)
{
    CarpetaDePrueba carpeta;
    TFormRecordatorios ventana;
    bool avisoVisible = false;
    // Visibility is read while the window is open, because a child of a closed window does not
    // count as visible.
    Usar(ventana, [&] { avisoVisible = ventana.PanelSinRegistros->isVisible(); }, ventana.BtnCerrar);
    EXPECT_TRUE(avisoVisible);

    db::Table &agenda = *carpeta.dm().Agenda;
    ASSERT_TRUE(agenda.append());
    agenda.fieldByName(QStringLiteral("Codigo"))->setValue(7);
    agenda.fieldByName(QStringLiteral("Fecha"))->setValue(QDate(2026, 3, 10));
    agenda.fieldByName(QStringLiteral("Hora"))->setValue(QTime(18, 30));
    agenda.fieldByName(QStringLiteral("Titulo"))->setValue(QStringLiteral("Asamblea"));
    agenda.fieldByName(QStringLiteral("Tipo"))->setValue(0);
    ASSERT_TRUE(agenda.post());
    QStringList fila;
    Usar(ventana, [&] {
        avisoVisible = ventana.PanelSinRegistros->isVisible();
        // The four columns are code, date as day/month/year, time as hours and minutes, and title;
        // Tipo is stored but not compared.
        for (int c = 0; c < 4; ++c)
            fila << ventana.DBGrid1->topLevelItem(0)->text(c);
    }, ventana.BtnCerrar);
    EXPECT_FALSE(avisoVisible);
    EXPECT_EQ(fila, QStringList({"7", "10/03/2026", "18:30", "Asamblea"}));
}

} // namespace
