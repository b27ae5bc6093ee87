#include "reclamos/Formularios.h"
#include "reclamos/TFormMain.h"

#include "tests/reclamos/CarpetaDeReclamos.h"
#include "tests/support/VentanaActiva.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Every item of `lista` reads whole inside what the list shows, without scrolling sideways.
void ItemsEnteros(const QListWidget &lista)
{
    EXPECT_FALSE(lista.horizontalScrollBar()->isVisible()) << lista.objectName().toStdString();
    for (int i = 0; i < lista.count(); ++i) {
        const QListWidgetItem *item = lista.item(i);
        EXPECT_LE(lista.visualItemRect(item).left() + lista.fontMetrics().horizontalAdvance(item->text()),
                  lista.viewport()->width())
            << item->text().toStdString();
    }
}

} // namespace

// At 1366x768, maximized: the left panel shows the buildings' and the suppliers' names whole.
TEST(TFormMain, TheLeftPanelShowsEveryBuildingAndSupplierWhole)
{
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    carpeta.escribir(q("Edificio.DB"), {{"COD", 1}, {"NOMBRE", q("Consorcio Corrientes 1371")}});
    carpeta.escribir(q("Edificio.DB"), {{"COD", 2}, {"NOMBRE", q("Av. Presidente Figueroa Alcorta 3550")}});
    carpeta.escribir(q("Proveedo.DB"), {{"COD", 1}, {"NOMBRE", q("Instalaciones Sanitarias del Sur")}});
    carpeta.crearTablasPropias();
    CrearFormularios();
    // As the program starts it: maximized, its tables opened when it shows.
    FormMain->showMaximized();
    FormMain->activateWindow();
    ASSERT_TRUE(EsperarVentanaActiva(FormMain));
    QApplication::processEvents();
    ASSERT_EQ(FormMain->ListViewEdificios->count(), 3);
    ItemsEnteros(*FormMain->ListViewEdificios);
    ItemsEnteros(*FormMain->ListViewProve);
    LiberarFormularios();
}
