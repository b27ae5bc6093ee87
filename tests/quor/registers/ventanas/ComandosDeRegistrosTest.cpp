#include "quor/foundation/principal/Arranque.h"
#include "quor/foundation/principal/Comandos.h"
#include "quor/registers/ventanas/TFormEdificios.h"
#include "quor/registers/ventanas/TFormPropietarios.h"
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
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);

    EXPECT_EQ(AbrirPorComando(QStringLiteral("TFormEdificios")), FormEdificios);
    EXPECT_EQ(FormEdificios->LabelNombre->text(), QStringLiteral("Consorcio de prueba"));
    EXPECT_EQ(AbrirPorComando(QStringLiteral("TFormPropietarios")), FormPropietarios);
    EXPECT_EQ(FormPropietarios->CBEdificio->currentText(), QStringLiteral("Consorcio de prueba"));
    // Closing the owners window leaves the shared tables unfiltered for the next window.
    EXPECT_FALSE(carpeta.dm().Propietarios->isFiltered());
    EXPECT_FALSE(carpeta.dm().Saldos->isFiltered());
    EXPECT_FALSE(carpeta.dm().FiltroSaldosPropietario);

    delete FormEdificios;
    delete FormPropietarios;
    EXPECT_FALSE(Comandos::instancia().disponible(QStringLiteral("TFormEdificios")));
    EXPECT_FALSE(Comandos::instancia().disponible(QStringLiteral("TFormPropietarios")));
}
