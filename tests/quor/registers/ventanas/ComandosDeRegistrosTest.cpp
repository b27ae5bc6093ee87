/*
 * Checks that the commands of the main window open the registers windows and dialogs, and that
 * these work on the data module's tables. Each test sets up its windows or installs the commands,
 * creates a test folder with one building, then runs commands by class name and looks at the modal
 * widget that appears. The windows are reached through global pointers and the tables are shared,
 * so the tests also look at what a closed window leaves behind.
 */
#include "quor/foundation/principal/Arranque.h"
#include "quor/foundation/principal/Comandos.h"
#include "quor/registers/ventanas/TFormEdificios.h"
#include "quor/registers/ventanas/TFormPropietarios.h"
#include "quor/registers/ventanas/VentanasDeRegistros.h"
#include "quor/registers/impositiva/TFormRG3369.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs the main window's command `id` and reports the window that it showed modally (closed
// again at once), or null when none was shown.
QWidget *AbrirPorComando(const QString &id)
{
    QWidget *mostrada = nullptr;
    // Queued before the command runs, because a modal window holds the call until it closes; the
    // zero timer fires inside that window's event loop, the only place where it can be inspected
    // and closed.
    QTimer::singleShot(0, [&mostrada] {
        mostrada = QApplication::activeModalWidget();
        if (mostrada)
            mostrada->close();
    });
    EXPECT_TRUE(Comandos::instancia().ejecutar(id));
    return mostrada;
}

} // namespace

TEST(VentanasDeRegistros, MadeBeforeTheDataModuleTheyOpenFromTheMainWindowsCommandsOverItsData)
{
    // Start-up makes both windows before the data module exists.
    VentanaGlobal(FormEdificios, QStringLiteral("TFormEdificios"))();
    VentanaGlobal(FormPropietarios, QStringLiteral("TFormPropietarios"))();
    ASSERT_TRUE(FormEdificios && FormPropietarios);
    // Created after the windows on purpose: they must pick up its tables when a command shows
    // them, not when they are constructed.
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);

    EXPECT_EQ(AbrirPorComando(QStringLiteral("TFormEdificios")), FormEdificios);
    EXPECT_EQ(FormEdificios->LabelNombre->text(), QStringLiteral("Consorcio de prueba"));
    EXPECT_EQ(AbrirPorComando(QStringLiteral("TFormPropietarios")), FormPropietarios);
    EXPECT_EQ(FormPropietarios->CBEdificio->currentText(), QStringLiteral("Consorcio de prueba"));
    // Closing the owners window leaves the shared tables unfiltered for the next window.
    EXPECT_FALSE(carpeta.dm().Propietarios->isFiltered());
    EXPECT_FALSE(carpeta.dm().Saldos->isFiltered());
    EXPECT_FALSE(carpeta.dm().FiltroSaldosPropietario);

    // A command lasts as long as its window: once the window is deleted, it must no longer be
    // reported as available.
    delete FormEdificios;
    delete FormPropietarios;
    EXPECT_FALSE(Comandos::instancia().disponible(QStringLiteral("TFormEdificios")));
    EXPECT_FALSE(Comandos::instancia().disponible(QStringLiteral("TFormPropietarios")));
}

TEST(VentanasDeRegistros, TheOwnersWindowsButtonsOpenTheDialogsOfItsBuilding)
{
    InstalarVentanasDeRegistros();
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    db::Table &edificios = *carpeta.dm().Edificios;
    // Narrows the shared table to building 5, so that first() makes it the current row whose code
    // and name the tax dialog must receive.
    edificios.setFilter(QStringLiteral("COD = 5"));
    edificios.setFiltered(true);
    edificios.first();

    // The dialogs live only while shown: what they were is read before they close.
    const auto mostrado = [](const QString &comando) {
        QString visto;
        QTimer::singleShot(0, [&visto] {
            QWidget *dialogo = QApplication::activeModalWidget();
            if (!dialogo)
                return;
            visto = QString::fromLatin1(dialogo->metaObject()->className());
            // Only this dialog adds its building to the class name, giving "TFormRG3369 5
            // Consorcio de prueba"; the other one yields the bare class name.
            if (auto *periodo = qobject_cast<TFormRG3369 *>(dialogo))
                visto += QLatin1Char(' ') + QString::number(periodo->Edificio) + QLatin1Char(' ') + periodo->NombreEdificio;
            dialogo->close();
        });
        EXPECT_TRUE(Comandos::instancia().ejecutar(comando));
        return visto;
    };
    EXPECT_EQ(mostrado(QStringLiteral("TFormListaCoef")), QStringLiteral("TFormListaCoef"));
    EXPECT_EQ(mostrado(QStringLiteral("TFormRG3369")), QStringLiteral("TFormRG3369 5 Consorcio de prueba"));
    EXPECT_TRUE(Comandos::instancia().disponible(QStringLiteral("TFormOcupantes")));
    edificios.setFiltered(false);
}
