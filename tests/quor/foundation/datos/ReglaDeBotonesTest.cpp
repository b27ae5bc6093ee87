#include "quor/foundation/datos/ReglaDeBotones.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/support/VentanaActiva.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A window that edits suppliers, with its buttons named as the rule expects.
struct Ventana : QWidget {
    Ventana()
    {
        for (const char *nombre : {"BtnAceptar", "BtnCancelar", "BtnEditar"})
            (new QPushButton(this))->setObjectName(QString::fromLatin1(nombre));
    }
    bool habilitado(const char *nombre) const
    {
        return findChild<QPushButton *>(QString::fromLatin1(nombre))->isEnabled();
    }
};

// Two windows that edit suppliers, both shown and attached to the rule; `activa` is the active one.
struct DosVentanas {
    explicit DosVentanas(TDM1 &dm)
    {
        otra.show();
        activa.show();
        activa.activateWindow();
        EXPECT_TRUE(EsperarVentanaActiva(&activa));
        dm.Botones->adjuntar(dm.DSProveedores, &activa);
        dm.Botones->adjuntar(dm.DSProveedores, &otra);
    }
    Ventana activa, otra;
};

} // namespace

TEST(ReglaDeBotones, LaVentanaActivaSigueElEstadoDeSuTabla)
{
    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio}; // a supplier to edit
    TDM1 &dm = carpeta.dm();
    DosVentanas ventanas(dm);
    Ventana &activa = ventanas.activa, &otra = ventanas.otra;
    EXPECT_FALSE(activa.habilitado("BtnAceptar"));
    EXPECT_TRUE(activa.habilitado("BtnEditar"));

    ASSERT_TRUE(dm.Proveedores->append());
    ASSERT_TRUE(dm.Proveedores->fieldByName(QStringLiteral("NOMBRE"))->setValue(QStringLiteral("Gas Sur")));
    EXPECT_TRUE(activa.habilitado("BtnAceptar"));
    EXPECT_TRUE(activa.habilitado("BtnCancelar"));
    EXPECT_FALSE(activa.habilitado("BtnEditar"));
    EXPECT_FALSE(otra.habilitado("BtnAceptar")) << "only the active window follows the table";

    ASSERT_TRUE(dm.Proveedores->post());
    EXPECT_FALSE(activa.habilitado("BtnAceptar"));
    EXPECT_TRUE(activa.habilitado("BtnEditar"));

    dm.Botones->soltar(dm.DSProveedores, &activa);
    ASSERT_TRUE(dm.Proveedores->edit());
    EXPECT_FALSE(activa.habilitado("BtnAceptar"));
    dm.Proveedores->cancel();
}

// While another program has the focus no window of this one is active; the window used last is
// still the one whose click ("Editar") brings the user back, and it follows its table.
TEST(ReglaDeBotones, MientrasOtroProgramaTieneElFocoSigueLaVentanaActivaUltima)
{
    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio}; // a supplier to edit
    TDM1 &dm = carpeta.dm();
    DosVentanas ventanas(dm);
    Ventana &activa = ventanas.activa, &otra = ventanas.otra;
    QApplication::setActiveWindow(nullptr);
    ASSERT_FALSE(activa.isActiveWindow());

    ASSERT_TRUE(dm.Proveedores->append());
    ASSERT_TRUE(dm.Proveedores->fieldByName(QStringLiteral("NOMBRE"))->setValue(QStringLiteral("Gas Sur")));
    EXPECT_TRUE(activa.habilitado("BtnAceptar"));
    EXPECT_FALSE(activa.habilitado("BtnEditar"));
    EXPECT_FALSE(otra.habilitado("BtnAceptar"));
    dm.Proveedores->cancel();
    EXPECT_FALSE(activa.habilitado("BtnAceptar"));
    EXPECT_TRUE(activa.habilitado("BtnEditar"));
}

TEST(ReglaDeBotones, LosResumenesSiguenElEstadoDeLosMovimientos)
{
    CarpetaDePrueba carpeta;
    TDM1 &dm = carpeta.dm();
    Ventana composicion;
    composicion.show();
    composicion.activateWindow();
    ASSERT_TRUE(EsperarVentanaActiva(&composicion));
    dm.Botones->adjuntar(dm.DSResumen, &composicion);

    ASSERT_TRUE(dm.Movimientos->append());
    EXPECT_TRUE(composicion.habilitado("BtnAceptar"));
    EXPECT_FALSE(composicion.habilitado("BtnEditar"));

    // A change of the summaries' own state still reads the movements, which are being edited.
    ASSERT_TRUE(dm.Resumen->append());
    dm.Resumen->cancel();
    EXPECT_TRUE(composicion.habilitado("BtnAceptar"));

    dm.Movimientos->cancel();
    EXPECT_FALSE(composicion.habilitado("BtnAceptar"));
    EXPECT_FALSE(composicion.habilitado("BtnEditar")) << "no movement to edit";
}

// The rule acts when what it depends on changes, not at every row: walking the rows leaves alone
// a button the window set itself for its own reasons (the owners window, as the building changes).
TEST(ReglaDeBotones, RecorrerLasFilasNoDeshaceLoQueLaVentanaHizoConSusBotones)
{
    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio}; // a supplier, and one more below
    TDM1 &dm = carpeta.dm();
    DosVentanas ventanas(dm);
    Ventana &activa = ventanas.activa;
    ASSERT_TRUE(dm.Proveedores->append());
    ASSERT_TRUE(dm.Proveedores->fieldByName(QStringLiteral("NOMBRE"))->setValue(QStringLiteral("Gas Sur")));
    ASSERT_TRUE(dm.Proveedores->post());

    activa.findChild<QPushButton *>(QStringLiteral("BtnEditar"))->setEnabled(false);
    dm.Proveedores->first();
    dm.Proveedores->last();
    dm.Proveedores->first();
    EXPECT_FALSE(activa.habilitado("BtnEditar"));

    ASSERT_TRUE(dm.Proveedores->edit());
    EXPECT_TRUE(activa.habilitado("BtnAceptar"));
    dm.Proveedores->cancel();
    EXPECT_TRUE(activa.habilitado("BtnEditar")) << "a change of state applies the rule again";
}
