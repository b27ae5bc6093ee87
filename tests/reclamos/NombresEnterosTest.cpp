/*
 * Follows long names and phones from the tables they are kept in to a new claim, then to the grid,
 * the printed list and the claim's slip. Datos stores the values, the editor copies them when an
 * owner and a supplier are chosen, and the same constants are then looked for in the stored claim.
 * The grid and the preview pages are searched for texts that were cut.
 */
#include "reclamos/TDM2.h"
#include "reclamos/TFormABM.h"
#include "reclamos/TFormMain.h"
#include "reclamos/TFormSelecProp.h"

#include "platform/report/preview/PreviewWindow.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "tests/reclamos/CarpetaDeReclamos.h"
#include "tests/reclamos/ProgramaDeReclamos.h"
#include "tests/reclamos/VistaPreviaLeida.h"
#include "tests/support/AlAbrirse.h"
#include "tests/support/GridTyping.h"
#include "tests/support/ListasCortadas.h"
#include "tests/support/TextosEnteros.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// These constants serve both as the stored data and as the expected values, so a name shortened on
// the way makes the comparison fail.
const QString Edificio = q("Consorcio Avenida Rivadavia 4850 Torre Norte");
const QString Propietario = q("María Fernanda Gutiérrez Pérez de Echeverría");
const QString Telefono = q("(011) 4555-1111 int. 204, de 9 a 13");
const QString Proveedor = q("Gasista Matriculado Roberto Ezequiel Sánchez");
const QString TelefonoProveedor = q("(011) 4222-0000 / 15-5555-6666");

// What Quor keeps, at its own widths: a building, an owner and a supplier with long names.
void Datos(CarpetaDeReclamos &carpeta)
{
    carpeta.crearTablasPropias();
    carpeta.escribir(q("Admin.DB"), {{"NOMBRE", q("Administración Sur")}});
    carpeta.escribir(q("Edificio.DB"), {{"COD", 5}, {"NOMBRE", Edificio}});
    carpeta.escribir(q("Propieta.DB"), {{"COD", 5001}, {"EDIFICIO", 5}, {"NOMBRE", Propietario}, {"UNIDAD", q("1 A")},
                                        {"TELEFONO", Telefono}});
    carpeta.escribir(q("Proveedo.DB"), {{"COD", 1}, {"NOMBRE", Proveedor}, {"TELEFONO", TelefonoProveedor}});
}

} // namespace

// A claim keeps the building's, the owner's and the supplier's names and phones as Quor has them,
// whole; the claims list, its print and the claim's slip show them whole.
TEST(NombresEnteros, UnReclamoGuardaYMuestraEnterosLosNombresQueCopia)
{
    // Fixes the date before the program starts, so the run does not depend on the day it takes
    // place.
    const sys::Clock::Override hoy(QDate(2026, 12, 14));
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    Datos(carpeta);
    ProgramaDeReclamos p;
    AlAbrirse<TFormABM>([](TFormABM &editor) {
        AlAbrirse<TFormSelecProp>([](TFormSelecProp &selector) {
            // Datos stores a single owner, so the first row is the right one.
            grid_typing::clickCell(*selector.DBGrid1, 0, 0);
            QTest::mouseClick(selector.BtnAceptar, Qt::LeftButton);
        });
        QTest::mouseClick(editor.BtnPropietario, Qt::LeftButton);
        editor.DBComboBox3->setCurrentIndex(0);
        // Emitted by hand because setCurrentIndex alone does not count as a user's choice in Qt.
        emit editor.DBComboBox3->activated(0);
        Escribir(editor.findChild<ui::DBEdit *>(q("EditDESCRIPCIO")),
                 q("Perdida de gas en la cocina del departamento, junto a la llave de paso general"));
        QTest::mouseClick(editor.BtnOK, Qt::LeftButton);
    });
    FormMain->NuevoReclamo->trigger();
    // Passing all the values to one arg call replaces the markers in a single pass, so a value
    // containing a percent sign could not be taken for a marker.
    EXPECT_EQ(carpeta.contar(q("Reclamos.DB"), q("EDIFICIO = '%1' and NAMEPROP = '%2' and TELEFONO = '%3' and PROVEEDOR = '%4' "
                                                 "and TELE_PROVE = '%5'")
                                                   .arg(Edificio, Propietario, Telefono, Proveedor, TelefonoProveedor)),
              1);

    // The grid is polled for up to a minute while events run, and on failure the texts still cut
    // are listed.
    EXPECT_TRUE(QTest::qWaitFor([] { return TextosCortadosEnLista(*FormMain->DBGrid2).isEmpty(); }, 60000))
        << TextosCortadosEnLista(*FormMain->DBGrid2).join(u'\n').toStdString();
    std::vector<report::Page> lista, constancia;
    AlAbrirse<report::PreviewWindow>([&lista](report::PreviewWindow &vista) {
        // The pages are copied before the preview is closed, as they are examined only at the end.
        lista = vista.pages();
        vista.close();
    });
    static_cast<QToolButton *>(FormMain->ToolBar1->widgetForAction(FormMain->Imprimir))->click();
    EnElEditor(1, [&constancia](TFormABM &editor) {
        EXPECT_EQ(editor.findChild<QLabel *>(q("LabelEdificio"))->text(), Edificio);
        AlAbrirse<report::PreviewWindow>([&constancia](report::PreviewWindow &vista) {
            constancia = vista.pages();
            vista.close();
        });
        QTest::mouseClick(editor.BtnConstancia, Qt::LeftButton);
    });
    for (const std::vector<report::Page> *paginas : {&lista, &constancia}) {
        // Checked first because a print with no pages has no cut texts and would pass the next
        // check.
        ASSERT_FALSE(paginas->empty());
        EXPECT_EQ(TextosCortadosEnPaginas(*paginas), QStringList());
    }
}
