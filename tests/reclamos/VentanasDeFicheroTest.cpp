/*
 * Drives the record windows for buildings, owners, suppliers and common areas with simulated
 * clicks and keys, then counts rows in the data folder to see what was really stored. A test
 * creates its CarpetaDeReclamos before the window, so the window is destroyed first. Questions are
 * answered in advance: AlAbrirse schedules what to do in the delete dialog, while ScriptedAnswers
 * gives the replies to message boxes and keeps their texts. Failed saves are forced through a
 * table event or the database's failure hook.
 */
#include "reclamos/TFormABMSector.h"
#include "reclamos/TFormBorrarMensaje.h"
#include "reclamos/TFormEdificios.h"
#include "reclamos/TFormPropietarios.h"
#include "reclamos/TFormProveedores.h"

#include "platform/db/Abort.h"
#include "platform/db/Table.h"
#include "platform/db/storage/Database.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/reclamos/CarpetaDeReclamos.h"
#include "tests/reclamos/OtraEstacion.h"
#include "tests/support/AlAbrirse.h"
#include "tests/support/GridTyping.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// A record window shown and active, as the main window opens it.
template <typename Ventana> struct Abierta {
    Abierta() { Mostrar(ventana); }
    ~Abierta() { ventana.hide(); }

    void escribir(QLineEdit *edit, const QString &texto) { Escribir(edit, texto); }
    void clic(QPushButton *boton) { QTest::mouseClick(boton, Qt::LeftButton); }

    Ventana ventana;
};

// Clicks "Borrar" of `ventana` and answers the delete dialog with `boton`; what the dialog showed:
// its title, its description and whether the icon `icono` was the one shown.
struct Borrado {
    QString titulo, descripcion;
    bool iconoVisible = false;
};
// `icono` is a pointer to a member, so the caller names the label to test before any dialog
// exists. If the dialog never opens, the result keeps its defaults: empty texts and a hidden icon.
Borrado Borrar(QPushButton *borrar, QLabel *TFormBorrarMensaje::*icono, const char *boton)
{
    Borrado visto;
    // Scheduled before the click on `borrar`, because that click does not return while the modal
    // dialog is open. The action runs inside that click, so `visto` is filled by the time it is
    // returned.
    AlAbrirse<TFormBorrarMensaje>([&visto, icono, boton](TFormBorrarMensaje &dialogo) {
        // Read before the button is clicked: the answer closes the dialog, and isVisible() would
        // then be false.
        visto = {dialogo.LabelTitle->text(), dialogo.LabelDescription->text(), (dialogo.*icono)->isVisible()};
        QTest::mouseClick(dialogo.findChild<QPushButton *>(q(boton)), Qt::LeftButton);
    });
    QTest::mouseClick(borrar, Qt::LeftButton);
    return visto;
}

} // namespace

TEST(TFormEdificios, ANamelessBuildingIsNotSavedAndANamedOneGetsItsByLawRow)
{
    CarpetaDeReclamos carpeta;
    // With code 4 taken, the new building must get 4 + 1 = 5. The leading "@" keeps this row out
    // of the window's list.
    carpeta.escribir(q("Edificio.DB"), {{"COD", 4}, {"NOMBRE", q("@Vendido")}});
    Abierta<TFormEdificios> v;
    EXPECT_EQ(v.ventana.windowTitle(), q("Consorcios"));
    EXPECT_FALSE(v.ventana.BtnAceptar->isEnabled());
    v.clic(v.ventana.BtnAgregar);
    EXPECT_TRUE(v.ventana.BtnAceptar->isEnabled());
    EXPECT_TRUE(v.ventana.EditNombre->hasFocus());
    {
        ui::ScriptedAnswers respuestas;
        v.clic(v.ventana.BtnAceptar);
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("Debe ingresar un nombre para este Edificio."));
    }
    EXPECT_EQ(carpeta.contar(q("Edificio.DB")), 1);
    v.escribir(v.ventana.EditNombre, q("Alvear 1400"));
    v.clic(v.ventana.BtnAceptar);
    EXPECT_FALSE(v.ventana.BtnAceptar->isEnabled());
    EXPECT_TRUE(v.ventana.BtnEditar->isEnabled());
    EXPECT_EQ(carpeta.contar(q("Edificio.DB"), q("COD = 5 and NOMBRE = 'Alvear 1400'")), 1);
    EXPECT_EQ(carpeta.contar(q("Referencia.db"), q("EDIFICIO = 5")), 1);

    grid_typing::clickCell(*v.ventana.DBGrid1, 0, 0);
    // Two buildings are stored, 4 and 5, yet the position reads 1/1 because "@Vendido" is not
    // counted.
    EXPECT_EQ(v.ventana.StatusBar1->currentMessage(), q("Edificio: 1/1"));
}

// The by-law row cannot be written: the building's post goes back with it and the building is
// typed again, new or changed; "Aceptar" once the row can be written saves both.
TEST(TFormEdificios, AFailedByLawRowKeepsTheBuildingTyped)
{
    CarpetaDeReclamos carpeta;
    Abierta<TFormEdificios> v;
    const auto bloquear = [] {
        // Throwing db::Abort from beforePost stops the by-law row before it is written, and the
        // text it carries is what the user is shown.
        DM2->Referencia->events.beforePost = [](db::Table &) { throw db::Abort{q("Reglamento bloqueado")}; };
    };
    // Serves a new row and a changed one alike. ASSERT_EQ inside a lambda returns from the lambda
    // alone, so the test goes on after a wrong message count.
    const auto fallido = [&v](const char *nombre, db::Table::State estado) {
        ui::ScriptedAnswers respuestas;
        v.escribir(v.ventana.EditNombre, q(nombre));
        v.clic(v.ventana.BtnAceptar);
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("Reglamento bloqueado"));
        // The table must still be in Insert or Edit, or the next "Aceptar" would have nothing left
        // to post.
        EXPECT_EQ(DM2->Edificios->state(), estado);
        EXPECT_EQ(v.ventana.EditNombre->text(), q(nombre));
        EXPECT_TRUE(v.ventana.BtnAceptar->isEnabled());
    };
    bloquear();
    v.clic(v.ventana.BtnAgregar);
    fallido("Alvear 1400", db::Table::State::Insert);
    EXPECT_EQ(carpeta.contar(q("Edificio.DB")), 0);
    // An empty handler lifts the block; the next click saves the name already in the box, without
    // typing it again.
    DM2->Referencia->events.beforePost = {};
    v.clic(v.ventana.BtnAceptar);
    EXPECT_EQ(carpeta.contar(q("Edificio.DB"), q("COD = 1 and NOMBRE = 'Alvear 1400'")), 1);
    EXPECT_EQ(carpeta.contar(q("Referencia.db"), q("EDIFICIO = 1")), 1);

    // With its by-law row gone, building 1 needs one written again when it is edited, which brings
    // the blocked post into play a second time.
    ASSERT_EQ(OtraEstacion(carpeta.carpetaDatos(), q("DELETE FROM Referencia WHERE EDIFICIO = 1")), q("ok"));
    bloquear();
    v.clic(v.ventana.BtnEditar);
    fallido("Alvear 1450", db::Table::State::Edit);
    EXPECT_EQ(carpeta.contar(q("Edificio.DB"), q("COD = 1 and NOMBRE = 'Alvear 1400'")), 1);
    DM2->Referencia->events.beforePost = {};
    v.clic(v.ventana.BtnAceptar);
    EXPECT_EQ(carpeta.contar(q("Edificio.DB")), 1);
    EXPECT_EQ(carpeta.contar(q("Edificio.DB"), q("COD = 1 and NOMBRE = 'Alvear 1450'")), 1);
    EXPECT_EQ(carpeta.contar(q("Referencia.db"), q("EDIFICIO = 1")), 1);
}

// The disk refuses the by-law row: the building goes back with it, typed again, and the refusal
// is told in the engine's words once the operation is over, so its message holds no lock.
TEST(TFormEdificios, AByLawRowTheDiskRefusesIsToldOnceTheOperationIsOver)
{
    CarpetaDeReclamos carpeta;
    Abierta<TFormEdificios> v;
    v.clic(v.ventana.BtnAgregar);
    v.escribir(v.ventana.EditNombre, q("Alvear 1400"));
    db::Database &base = *DM2->Referencia->database();
    // Refuses just the second post: the building's makes the counter 1 and passes, the by-law
    // row's makes it 2 and fails. The && keeps other failure points from raising the counter, and
    // `mutable` lets it change from call to call.
    base.setFailureHook([posts = 0](db::Database::FailurePoint p) mutable {
        return p == db::Database::FailurePoint::Post && ++posts == 2;
    });
    {
        ui::ScriptedAnswers respuestas;
        v.clic(v.ventana.BtnAceptar);
        base.setFailureHook({});
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("No se pudo grabar el registro en el archivo de datos."));
    }
    EXPECT_EQ(DM2->Edificios->state(), db::Table::State::Insert);
    EXPECT_EQ(v.ventana.EditNombre->text(), q("Alvear 1400"));
    // No rows in either table shows that the building's post, which had passed, was undone.
    EXPECT_EQ(carpeta.contar(q("Edificio.DB")), 0);
    EXPECT_EQ(carpeta.contar(q("Referencia.db")), 0);
}

TEST(TFormEdificios, ADeletedBuildingLeavesItsOwnersAndClaims)
{
    CarpetaDeReclamos carpeta;
    carpeta.escribir(q("Edificio.DB"), {{"COD", 3}, {"NOMBRE", q("Torre Sur")}, {"DIRECCION", q("Sur 10")},
                                        {"LOCALIDAD", q("Quilmes")}, {"CPOSTAL", q("1878")}, {"PROVINCIA", q("Buenos Aires")}});
    carpeta.escribir(q("Propieta.DB"), {{"COD", 3001}, {"EDIFICIO", 3}, {"NOMBRE", q("Dueño")}});
    carpeta.escribir(q("Reclamos.DB"), {{"NUMERO", 1}, {"EDIFICIO_COD", 3}});
    Abierta<TFormEdificios> v;
    const Borrado visto = Borrar(v.ventana.BtnBorrar, &TFormBorrarMensaje::ImageEdificio, "BtnNo");
    EXPECT_EQ(visto.titulo, q("Torre Sur"));
    // DIRECCION comes first, then LOCALIDAD and CPOSTAL on one line, then PROVINCIA and the code.
    EXPECT_EQ(visto.descripcion, q("Sur 10\nQuilmes 1878\nBuenos Aires\nCodigo: 3"));
    EXPECT_TRUE(visto.iconoVisible);
    EXPECT_EQ(carpeta.contar(q("Edificio.DB")), 1);
    Borrar(v.ventana.BtnBorrar, &TFormBorrarMensaje::ImageEdificio, "BtnSi");
    EXPECT_EQ(carpeta.contar(q("Edificio.DB")), 0);
    // The owner and the claim refer to code 3, but deleting the building does not carry over to
    // them.
    EXPECT_EQ(carpeta.contar(q("Propieta.DB")), 1);
    EXPECT_EQ(carpeta.contar(q("Reclamos.DB")), 1);
}

TEST(TFormPropietarios, AnOwnerEditedHereKeepsWhatQuorStoredInWiderFields)
{
    CarpetaDeReclamos carpeta;
    // The deduction of std::pair turns the names into const char *, so the three pairs share one
    // type although the literals differ in length. Code 3 is left free for the nameless building.
    for (auto [cod, nombre] : {std::pair{1, "Alvear"}, std::pair{2, "@Oculto"}, std::pair{4, "Belgrano"}})
        carpeta.escribir(q("Edificio.DB"), {{"COD", cod}, {"NOMBRE", q(nombre)}});
    // A nameless building, as an older folder may keep one (no window stores it now).
    ASSERT_TRUE(db::Database::open(carpeta.carpetaDatos())->execute(q("INSERT INTO \"Edificio\" (COD) VALUES (3)"), {}));
    // 50 + 8 = 58 characters, more than the 50 that HORARIO keeps below.
    const QString mail = QString(50, u'a') + q("@quor.ar");
    carpeta.escribir(q("Propieta.DB"), {{"COD", 4001}, {"EDIFICIO", 4}, {"NOMBRE", q("Dueña")}, {"MAIL", mail}});
    carpeta.escribir(q("Propieta.DB"), {{"COD", 4002}, {"EDIFICIO", 4}, {"NOMBRE", q("Otro")}});
    carpeta.dm().EdificioFiltrado = q("Belgrano");
    {
        Abierta<TFormPropietarios> v;
        QStringList edificios;
        for (int i = 0; i < v.ventana.CBEdificios->count(); ++i)
            edificios << v.ventana.CBEdificios->itemText(i);
        // Two of the four buildings are offered: "@Oculto" and the nameless 3 are left out.
        EXPECT_EQ(edificios, (QStringList{q("Alvear"), q("Belgrano")}));
        EXPECT_EQ(v.ventana.CBEdificios->currentText(), q("Belgrano"));
        EXPECT_EQ(v.ventana.LabelCodEdificio->text(), q("4"));
        EXPECT_EQ(v.ventana.StatusBar1->currentMessage(), q("Propietario: 1/2"));

        v.clic(v.ventana.BtnEditar);
        v.escribir(v.ventana.findChild<ui::DBEdit *>(q("EditTELEFONO")), q("4555-0000"));
        v.escribir(v.ventana.findChild<ui::DBEdit *>(q("EditHORARIO")), QString(60, u'h'));
        v.clic(v.ventana.BtnAceptar);
        // HORARIO was typed with 60 characters and keeps 50, while MAIL, not touched in this edit,
        // keeps its 58: saving must not cut a field the clerk left alone.
        EXPECT_EQ(carpeta.contar(q("Propieta.DB"), q("COD = 4001 and TELEFONO = '4555-0000' and MAIL = '%1' and HORARIO = '%2'")
                                                       .arg(mail, QString(50, u'h'))),
                  1);
    }
    // Once the window has been used, hidden and nameless buildings are seen too.
    EXPECT_FALSE(carpeta.dm().Edificios->isFiltered());
    EXPECT_EQ(carpeta.dm().Edificios->recordCount(), 4);
}

TEST(TFormProveedores, DeletingAsksWithTheSuppliersDescription)
{
    CarpetaDeReclamos carpeta;
    carpeta.escribir(q("Proveedo.DB"), {{"COD", 101}, {"NOMBRE", q("Gas Sur")}, {"DIRECCION", q("Mitre 5")},
                                        {"TELEFONO", q("4222-1111")}, {"RUBROS", q("Gasista")}});
    Abierta<TFormProveedores> v;
    const Borrado visto = Borrar(v.ventana.BtnBorrar, &TFormBorrarMensaje::ImageProv, "BtnSi");
    EXPECT_EQ(visto.titulo, q("Gas Sur"));
    EXPECT_EQ(visto.descripcion, q("Mitre 5\n4222-1111\nRubros: Gasista\nCodigo: 101"));
    EXPECT_TRUE(visto.iconoVisible);
    EXPECT_EQ(carpeta.contar(q("Proveedo.DB")), 0);
}

TEST(TFormABMSector, CommonAreasAreAddedInTheListAndDeletedAfterAYes)
{
    CarpetaDeReclamos carpeta;
    Abierta<TFormABMSector> v;
    EXPECT_EQ(v.ventana.windowTitle(), q("Sectores Comunes"));
    v.clic(v.ventana.BtnAgregar);
    EXPECT_TRUE(v.ventana.EditSector->hasFocus());
    v.escribir(v.ventana.EditSector, q("Terraza"));
    v.clic(v.ventana.BtnAceptar);
    v.ventana.PageControl1->setCurrentIndex(1);
    v.clic(v.ventana.BtnAgregar);
    // On the second tab the new row is typed in the grid itself. Indexes count from 0, so row 1 is
    // the one under "Terraza", and it gets CODIGO 2.
    grid_typing::typeInto(*v.ventana.GridListado, 1, 1, q("Cocheras"));
    grid_typing::press(*v.ventana.GridListado, Qt::Key_Return);
    v.clic(v.ventana.BtnAceptar);
    EXPECT_EQ(carpeta.contar(q("Comunes.db"), q("CODIGO = 2 and SECTOR = 'Cocheras'")), 1);
    // Replies are used in order: the first "Borrar" gets No and leaves 2 rows, the second gets Yes
    // and leaves 1.
    ui::ScriptedAnswers respuestas({ui::Answer::No, ui::Answer::Yes});
    v.clic(v.ventana.BtnBorrar);
    EXPECT_EQ(carpeta.contar(q("Comunes.db")), 2);
    v.clic(v.ventana.BtnBorrar);
    EXPECT_EQ(carpeta.contar(q("Comunes.db")), 1);
    EXPECT_EQ(respuestas.last().text, q("¿Está seguro de querer borrar este registro?"));
}
