/*
 * Plays the clerk on the claim editor through its own widgets and then counts the rows left in the
 * tables. A test fills a data folder, brings up the forms with Programa, and hands AlAbrirse the
 * steps to run once the editor opens; this must come before the menu action or button that opens
 * it. The steps end by closing the editor, and the checks after the trigger rely on their having
 * run. FormMain, DM2 and FormReferencia are shared globals, so whatever has to be judged while the
 * editor is open is copied into locals captured by reference.
 */
#include "reclamos/Formularios.h"
#include "reclamos/TDM2.h"
#include "reclamos/TFormABM.h"
#include "reclamos/TFormMain.h"
#include "reclamos/TFormReferencia.h"
#include "reclamos/TFormSelecProp.h"

#include "platform/db/Abort.h"
#include "platform/db/Table.h"
#include "platform/db/storage/Database.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/OtraSesion.h"
#include "tests/reclamos/CarpetaDeReclamos.h"
#include "tests/reclamos/OtraEstacion.h"
#include "tests/support/AlAbrirse.h"
#include "tests/support/GridTyping.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Decodes the literal as UTF-8, so that accented text such as "Mañanas" compares equal to what the
// tables and widgets hold.
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Ties the life of the forms to a scope. The tests declare it after the data folder and its rows:
// the forms find the data when they are created, and, as locals die in reverse order, they are
// freed while the folder object still exists.
struct Programa {
    Programa()
    {
        CrearFormularios();
        Mostrar(*FormMain);
    }
    // Runs also when a failed ASSERT returns early from a test, so the next test can create the
    // forms again.
    ~Programa() { LiberarFormularios(); }
};

// Building 5 "Torre" with two owners of the same name (one person, two units) and a supplier.
void Datos(CarpetaDeReclamos &carpeta)
{
    carpeta.crearTablasPropias();
    carpeta.escribir(q("Edificio.DB"), {{"COD", 5}, {"NOMBRE", q("Torre")}});
    carpeta.escribir(q("Propieta.DB"), {{"COD", 5001}, {"EDIFICIO", 5}, {"NOMBRE", q("Ana Pérez")}, {"UNIDAD", q("1 A")},
                                        {"TELEFONO", q("4555-1111")}, {"HORARIO", q("Mañanas")}});
    // Same name as 5001 but another unit, other hours and no telephone. Tests that expect 5002, "2
    // B" or "Tardes" therefore fail if the owner is taken by name and the first match wins.
    carpeta.escribir(q("Propieta.DB"), {{"COD", 5002}, {"EDIFICIO", 5}, {"NOMBRE", q("Ana Pérez")}, {"UNIDAD", q("2 B")},
                                        {"HORARIO", q("Tardes")}});
    carpeta.escribir(q("Proveedo.DB"), {{"COD", 1}, {"NOMBRE", q("Gas Sur")}, {"TELEFONO", q("4222-0000")}});
    carpeta.escribir(q("Comunes.db"), {{"CODIGO", 1}, {"SECTOR", q("Terraza")}});
}

} // namespace

TEST(TFormABM, ANewClaimTakesTodayTheControlInTenDaysAndTheChosenOwner)
{
    // Fixes today before the editor reads it: 14/12/2026 plus ten days gives the control date
    // 24/12/2026 on whatever day the test runs.
    const sys::Clock::Override hoy(QDate(2026, 12, 14));
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    Datos(carpeta);
    Programa p;
    QDate fecha, control;
    QString titulo;
    AlAbrirse<TFormABM>([&](TFormABM &editor) {
        // Title and dates are read first, before anything is chosen or typed, so they are the
        // values the editor proposes by itself.
        titulo = editor.windowTitle();
        fecha = editor.DatePicker1->date();
        control = editor.DatePicker2->date();
        // The steps for the owner selector are registered inside the editor's steps, and before
        // the click on BtnPropietario that opens it.
        AlAbrirse<TFormSelecProp>([](TFormSelecProp &selector) {
            // Rows count from 0, so row 1 is the second owner, 5002 of unit "2 B"; the stored
            // claim is checked for that code and unit.
            grid_typing::clickCell(*selector.DBGrid1, 1, 0);
            QTest::mouseClick(selector.BtnAceptar, Qt::LeftButton);
        });
        QTest::mouseClick(editor.BtnPropietario, Qt::LeftButton);
        // Setting the index from code does not make Qt emit activated, which is kept for a choice
        // made by the user, so the signal is sent by hand on the next line. Index 0 is the one
        // supplier, "Gas Sur".
        editor.DBComboBox3->setCurrentIndex(0);
        emit editor.DBComboBox3->activated(0);
        // The edit is looked up by its object name, "Edit" followed by the field's name. findChild
        // gives null when no child has that name, so renaming the widget breaks the test here.
        Escribir(editor.findChild<ui::DBEdit *>(q("EditDESCRIPCIO")), q("Gotera"));
        QTest::mouseClick(editor.BtnOK, Qt::LeftButton);
    });
    FormMain->NuevoReclamo->trigger();
    EXPECT_EQ(titulo, q("Reclamo Nuevo"));
    EXPECT_EQ(fecha, QDate(2026, 12, 14));
    EXPECT_EQ(control, QDate(2026, 12, 24));
    // A single count checks the whole row: it is 1 only if one claim meets all the conditions
    // together. They join the first number of an empty table, what was copied from the building,
    // the owner and the supplier, the typed text and both dates.
    EXPECT_EQ(carpeta.contar(q("Reclamos.DB"), q("NUMERO = 1 and EDIFICIO_COD = 5 and EDIFICIO = 'Torre' and PROPIETARI = 5002 "
                                                 "and UNIDAD = '2 B' and HORARIO = 'Tardes' and PROVEEDOR = 'Gas Sur' "
                                                 "and TELE_PROVE = '4222-0000' and DESCRIPCIO = 'Gotera' "
                                                 "and FECHA = '14/12/2026' and VENCIMIENTO = '24/12/2026'")),
              1);
}

// The tables exist but Datos is not called, so there is no building to choose. The order of the
// messages matters: first the notice that there are no buildings, then the refusal to save.
TEST(TFormABM, WithoutBuildingsNothingIsSaved)
{
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    carpeta.crearTablasPropias();
    Programa p;
    // Must be alive before the editor opens, so that the notice about the buildings is collected
    // as well.
    ui::ScriptedAnswers respuestas;
    AlAbrirse<TFormABM>([](TFormABM &editor) {
        QTest::mouseClick(editor.BtnOK, Qt::LeftButton);
        // "OK" is expected to be refused, which leaves the editor open; this click closes it so
        // that the trigger returns.
        QTest::mouseClick(editor.BtnCancelar, Qt::LeftButton);
    });
    FormMain->NuevoReclamo->trigger();
    // ASSERT and not EXPECT, since at(0) and at(1) below are valid only if both messages are
    // there.
    ASSERT_EQ(respuestas.messages().size(), 2);
    EXPECT_EQ(respuestas.messages().at(0).text, q("No hay Edificios cargados."));
    EXPECT_EQ(respuestas.messages().at(1).text, q("Hay que elegir un consorcio"));
    EXPECT_EQ(carpeta.contar(q("Reclamos.DB")), 0);
}

// The owner of two units: the claim's hours go to the unit of the claim only, cut to 50. A claim
// whose sub-problem is gone keeps its codes.
TEST(TFormABM, ModifyingFindsTheOwnerByCodeAndSavesTheHoursThere)
{
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    Datos(carpeta);
    // Datos writes no problems, so codes 7 and 8 refer to nothing. The combo then has no entry to
    // select and stands at -1, yet saving must not replace the stored codes with that empty
    // choice.
    carpeta.escribir(q("Reclamos.DB"), {{"NUMERO", 1}, {"EDIFICIO_COD", 5}, {"EDIFICIO", q("Torre")}, {"PROPIETARI", 5002},
                                        {"NAMEPROP", q("Ana Pérez")}, {"UNIDAD", q("2 B")}, {"PROBLEMA", 7}, {"SUBPROBLEMA", 8}});
    Programa p;
    QString titulo;
    int problema = 0;
    AlAbrirse<TFormABM>([&](TFormABM &editor) {
        titulo = editor.windowTitle();
        problema = editor.CBProblema->currentIndex();
        // Sixty letters, ten more than the owner's row is expected to keep: the claim stores all
        // 60, while Propieta.DB receives the first 50.
        Escribir(editor.findChild<ui::DBEdit *>(q("EditHORARIO")), QString(60, u'n'));
        editor.CheckActualiza->setChecked(true);
        QTest::mouseClick(editor.BtnOK, Qt::LeftButton);
    });
    QTest::mouseClick(FormMain->BtnModificar, Qt::LeftButton);
    EXPECT_EQ(titulo, q("Modificar Reclamo"));
    EXPECT_EQ(problema, -1);
    EXPECT_EQ(carpeta.contar(q("Propieta.DB"), q("COD = 5002 and HORARIO = '%1'").arg(QString(50, u'n'))), 1);
    // The other unit has an owner of the same name, so this count drops to 0 if the hours are
    // written by name and not by code.
    EXPECT_EQ(carpeta.contar(q("Propieta.DB"), q("COD = 5001 and HORARIO = 'Mañanas'")), 1);
    EXPECT_EQ(carpeta.contar(q("Reclamos.DB"), q("PROBLEMA = 7 and SUBPROBLEMA = 8 and HORARIO = '%1'").arg(QString(60, u'n'))), 1);
}

// The claim's owner was deleted at another workstation: "OK" with "Guardar horario" says so and
// keeps the editor, the claim in edit with what was typed; the box starts unticked when the
// editor opens again.
TEST(TFormABM, HoursForAnOwnerThatIsGoneAreRefusedAndTheClaimStaysTyped)
{
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    Datos(carpeta);
    carpeta.escribir(q("Reclamos.DB"), {{"NUMERO", 1}, {"EDIFICIO_COD", 5}, {"EDIFICIO", q("Torre")}, {"PROPIETARI", 5002},
                                        {"NAMEPROP", q("Ana Pérez")}, {"UNIDAD", q("2 B")}});
    Programa p;
    ui::ScriptedAnswers respuestas;
    // These start at values the checks below reject (closed, Browse, empty text), so the test
    // fails if the editor's steps do not run.
    bool abierto = false;
    db::Table::State estado = db::Table::State::Browse;
    QString horario;
    AlAbrirse<TFormABM>([&](TFormABM &editor) {
        auto *edit = editor.findChild<ui::DBEdit *>(q("EditHORARIO"));
        Escribir(edit, q("Noches"));
        editor.CheckActualiza->setChecked(true);
        // Deletes the owner while the editor is already open: the row existed when the claim was
        // loaded and is gone by the time "OK" looks for it. The answer "ok" confirms that the
        // delete went through.
        EXPECT_EQ(OtraEstacion(carpeta.carpetaDatos(), q("DELETE FROM Propieta WHERE COD = 5002")), q("ok"));
        QTest::mouseClick(editor.BtnOK, Qt::LeftButton);
        // Read between the refused "OK" and "Cancelar", because cancelling closes the editor and
        // gives up the typed text.
        abierto = editor.isVisible();
        estado = DM2->Reclamos->state();
        horario = edit->text();
        QTest::mouseClick(editor.BtnCancelar, Qt::LeftButton);
    });
    QTest::mouseClick(FormMain->BtnModificar, Qt::LeftButton);
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("No se encontró el propietario del reclamo para guardar su horario."));
    EXPECT_TRUE(abierto);
    EXPECT_EQ(estado, db::Table::State::Edit);
    EXPECT_EQ(horario, q("Noches"));
    // Neither the refused "OK" nor the cancel may leave the typed hours in the claim.
    EXPECT_EQ(carpeta.contar(q("Reclamos.DB"), q("HORARIO = 'Noches'")), 0);

    // Starts as true so that only an editor that really opens with the box clear can make the last
    // check pass.
    bool marcado = true;
    AlAbrirse<TFormABM>([&marcado](TFormABM &editor) {
        marcado = editor.CheckActualiza->isChecked();
        QTest::mouseClick(editor.BtnCancelar, Qt::LeftButton);
    });
    QTest::mouseClick(FormMain->BtnModificar, Qt::LeftButton);
    EXPECT_FALSE(marcado);
}

// Another workstation marks the claim visited while "OK" is saving it and the owner's row refuses
// the hours: the claim is typed again with the change made here and the other's mark, and the
// next "OK" stores both.
TEST(TFormABM, AClaimTypedAgainKeepsWhatAnotherWorkstationMarkedMeanwhile)
{
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    Datos(carpeta);
    carpeta.escribir(q("Reclamos.DB"), {{"NUMERO", 1}, {"EDIFICIO_COD", 5}, {"EDIFICIO", q("Torre")}, {"PROPIETARI", 5002},
                                        {"NAMEPROP", q("Ana Pérez")}, {"UNIDAD", q("2 B")}, {"DESCRIPCIO", q("Ruido")},
                                        {"VISITADO", false}});
    Programa p;
    // A second session on the same data folder, used to change the claim while the program is in
    // the middle of saving it.
    OtraSesion otra(carpeta.carpetaDatos());
    // Runs inside "OK", just before the owner's row is stored. Throwing Abort refuses that post
    // and rolls the operation back, and its text is the message the clerk sees.
    DM2->Propietarios->events.beforePost = [&otra](db::Table &) {
        // Only sends the update, without waiting for it. It cannot finish while this operation
        // holds the lock, and waiting here would hold up the rollback that releases it.
        otra.enviar(q("UPDATE Reclamos SET VISITADO = 1 WHERE NUMERO = 1"));
        throw db::Abort{q("Propietario bloqueado")};
    };
    // The other workstation's statement waited for the operation's lock; it is done once the
    // operation has rolled back, before the claim is typed again.
    const QMetaObject::Connection espera = QObject::connect(DM2->Reclamos->database().get(), &db::Database::rolledBack,
                                                            [&otra] { EXPECT_TRUE(otra.esperar()); });
    ui::ScriptedAnswers respuestas;
    AlAbrirse<TFormABM>([&](TFormABM &editor) {
        Escribir(editor.findChild<ui::DBEdit *>(q("EditDESCRIPCIO")), q("Ruido fuerte"));
        Escribir(editor.findChild<ui::DBEdit *>(q("EditHORARIO")), q("Noches"));
        editor.CheckActualiza->setChecked(true);
        QTest::mouseClick(editor.BtnOK, Qt::LeftButton);
        // Both hooks are removed before the second "OK". Otherwise the owner's row would refuse
        // the hours again, and a rollback would wait for an update that has already been
        // collected.
        QObject::disconnect(espera);
        DM2->Propietarios->events.beforePost = {};
        QTest::mouseClick(editor.BtnOK, Qt::LeftButton);
    });
    QTest::mouseClick(FormMain->BtnModificar, Qt::LeftButton);
    // One message for two clicks on "OK": the first was refused and the second saved without
    // complaint.
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("Propietario bloqueado"));
    // The text typed here and the other session's mark must be in the same row. Writing back the
    // claim as it was first loaded would clear VISITADO and make this count 0.
    EXPECT_EQ(carpeta.contar(q("Reclamos.DB"), q("NUMERO = 1 and DESCRIPCIO = 'Ruido fuerte' and VISITADO")), 1);
    EXPECT_EQ(carpeta.contar(q("Propieta.DB"), q("COD = 5002 and HORARIO = 'Noches'")), 1);
}

// The owner's row refuses the hours: the new claim's post goes back with the scope and the claim
// is typed again, in insert; "OK" once the owner takes them adds it and leaves claim 1 alone. When
// another workstation stored claim 2 while the clerk typed claim 2, the claim is typed again under
// the next free number, which the message tells, and stored there (the number first given would
// be refused as taken at every "OK").
TEST(TFormABM, AFailedHoursPostKeepsTheNewClaimTypedAndTheNextOKAddsIt)
{
    // Both cases take the same steps and differ in whether claim 2 is stored elsewhere before the
    // first "OK". Claim 1 exists, so the new one is given 2; after the refusal it keeps 2 if that
    // is still free and otherwise moves on to 3.
    const struct {
        const char *nombre;
        // When true, claim 2 is inserted from another workstation after this editor has shown that
        // number and before its "OK".
        bool otroTomaEl2;
        const char *numero; // of the claim typed again and stored
        QString mensaje;
    } casos[] = {
        {"its number still free", false, "2", q("Propietario bloqueado")},
        {"its number taken meanwhile", true, "3",
         q("Propietario bloqueado\rEl número 2 fue tomado mientras tanto por otro registro; este lleva ahora el número 3.")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Folder, data and forms are built anew for each case, so that the claims stored in the
        // first cannot shift the numbers of the second.
        CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
        Datos(carpeta);
        carpeta.escribir(q("Reclamos.DB"), {{"NUMERO", 1}, {"EDIFICIO_COD", 5}, {"EDIFICIO", q("Torre")}, {"DESCRIPCIO", q("Ruido")}});
        Programa p;
        // Stays in place until the first "OK" has failed and is emptied before the second, which
        // then succeeds with nothing typed again.
        DM2->Propietarios->events.beforePost = [](db::Table &) { throw db::Abort{q("Propietario bloqueado")}; };
        ui::ScriptedAnswers respuestas;
        bool abierto = false;
        db::Table::State estado = db::Table::State::Browse;
        QString descripcion, numeroDado, numeroRepuesto;
        AlAbrirse<TFormABM>([&](TFormABM &editor) {
            AlAbrirse<TFormSelecProp>([](TFormSelecProp &selector) {
                grid_typing::clickCell(*selector.DBGrid1, 1, 0);
                QTest::mouseClick(selector.BtnAceptar, Qt::LeftButton);
            });
            QTest::mouseClick(editor.BtnPropietario, Qt::LeftButton);
            auto *edit = editor.findChild<ui::DBEdit *>(q("EditDESCRIPCIO"));
            auto *numero = editor.findChild<ui::DBEdit *>(q("EditNUMERO"));
            // The number is already given when the editor opens, before any save, which is why
            // another workstation can take it while the clerk types.
            numeroDado = numero->text();
            Escribir(edit, q("Gotera"));
            Escribir(editor.findChild<ui::DBEdit *>(q("EditHORARIO")), q("Noches"));
            editor.CheckActualiza->setChecked(true);
            if (c.otroTomaEl2)
                EXPECT_EQ(OtraEstacion(carpeta.carpetaDatos(),
                                       q("INSERT INTO Reclamos (NUMERO, EDIFICIO_COD, DESCRIPCIO) VALUES (2, 5, 'Humedad')")),
                          q("ok"));
            QTest::mouseClick(editor.BtnOK, Qt::LeftButton);
            // State, text and number are read here because the second "OK" stores the claim and
            // closes the editor.
            abierto = editor.isVisible();
            estado = DM2->Reclamos->state();
            descripcion = edit->text();
            numeroRepuesto = numero->text();
            DM2->Propietarios->events.beforePost = {};
            QTest::mouseClick(editor.BtnOK, Qt::LeftButton);
            // If the second "OK" were refused too, the editor would stay open and the trigger
            // would not return; cancelling lets the checks below report the failure.
            if (editor.isVisible())
                QTest::mouseClick(editor.BtnCancelar, Qt::LeftButton);
        });
        FormMain->NuevoReclamo->trigger();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, c.mensaje);
        EXPECT_TRUE(abierto);
        // The claim has to be a new row still: in Edit, the next "OK" would change an existing
        // claim instead of adding one.
        EXPECT_EQ(estado, db::Table::State::Insert);
        EXPECT_EQ(descripcion, q("Gotera"));
        EXPECT_EQ(numeroDado, q("2"));
        EXPECT_EQ(numeroRepuesto, q(c.numero));
        // With the number free the table ends with claims 1 and 2; with it taken, with 1, the
        // other workstation's 2 and this one as 3.
        EXPECT_EQ(carpeta.contar(q("Reclamos.DB")), c.otroTomaEl2 ? 3 : 2);
        EXPECT_EQ(carpeta.contar(q("Reclamos.DB"), q("NUMERO = 1 and DESCRIPCIO = 'Ruido' and HORARIO = ''")), 1);
        EXPECT_EQ(carpeta.contar(q("Reclamos.DB"), q("NUMERO = %1 and DESCRIPCIO = 'Gotera' and HORARIO = 'Noches' "
                                                     "and PROPIETARI = 5002")
                                                       .arg(q(c.numero))),
                  1);
        EXPECT_EQ(carpeta.contar(q("Propieta.DB"), q("COD = 5002 and HORARIO = 'Noches'")), 1);
    }
}

// Goes three windows deep: the editor opens the owner selector, and this one the list of common
// areas. The stored PROPIETARI is 1, which matches the CODIGO of "Terraza" and neither of the
// owners' codes.
TEST(TFormABM, ACommonAreaStoresItsNameAsUnitAndTheOwnerAsContact)
{
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    Datos(carpeta);
    Programa p;
    AlAbrirse<TFormABM>([](TFormABM &editor) {
        AlAbrirse<TFormSelecProp>([](TFormSelecProp &selector) {
            selector.CheckComunes->setChecked(true);
            // Registered before the click on BtnAceptar, which is what opens the list of areas
            // once CheckComunes is ticked. Accepting without choosing takes the only area there
            // is.
            AlAbrirse<TFormSelecSec>([](TFormSelecSec &sector) { QTest::mouseClick(sector.BtnOK, Qt::LeftButton); });
            QTest::mouseClick(selector.BtnAceptar, Qt::LeftButton);
        });
        QTest::mouseClick(editor.BtnPropietario, Qt::LeftButton);
        // A common area is no owner's unit, so there is no owner's row in which the hours could be
        // kept.
        EXPECT_FALSE(editor.CheckActualiza->isEnabled());
        QTest::mouseClick(editor.BtnOK, Qt::LeftButton);
    });
    FormMain->NuevoReclamo->trigger();
    EXPECT_EQ(carpeta.contar(q("Reclamos.DB"), q("NAMEPROP = 'Espacios comunes' and UNIDAD = 'Terraza' and PROPIETARI = 1 "
                                                 "and CONTACTO = 'Ana Pérez' and TELEFONO = ''")),
              1);
}

namespace {

// Writes a real picture, since an empty file with a picture's name could not be loaded. QImage
// takes the format from the suffix of the name, and the full path is returned because that is what
// FOTOS holds.
QString Foto(const QTemporaryDir &dir, const char *nombre)
{
    const QString camino = dir.filePath(q(nombre));
    QImage imagen(64, 48, QImage::Format_RGB32);
    imagen.fill(Qt::blue);
    imagen.save(camino);
    return camino;
}

} // namespace

// Three pictures and a text file: the claim's own photo is the current one; moving to another and
// accepting makes it the claim's photo.
TEST(TFormABM, ThePhotoFolderListsItsPicturesAndTheOneShownIsKept)
{
    // Declared first and so destroyed last: the pictures are still there while the forms that show
    // them are being freed.
    QTemporaryDir fotos;
    Foto(fotos, "a.jpg");
    const QString b = Foto(fotos, "b.jpg");
    Foto(fotos, "c.bmp");
    QFile texto(fotos.filePath(q("notas.txt")));
    // Opening for writing is enough to create the file. It is the fourth in the folder, so a total
    // of 3 shows that it was left out.
    texto.open(QIODevice::WriteOnly);
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    Datos(carpeta);
    carpeta.escribir(q("Reclamos.DB"), {{"NUMERO", 1}, {"EDIFICIO_COD", 5}, {"EDIFICIO", q("Torre")}, {"FOTOS", b}});
    Programa p;
    QString total, actual, nombre, elegida;
    AlAbrirse<TFormABM>([&](TFormABM &editor) {
        total = editor.LabelTotal->text();
        actual = editor.LabelActual->text();
        nombre = editor.LabelNombre->text();
        // The test does not assume where b.jpg falls in the list. It goes back if it can and
        // forward otherwise; among three pictures at least one of the two moves is possible.
        const QString siguiente = editor.BtnAnterior->isEnabled() ? q("<") : q(">");
        QTest::mouseClick(siguiente == u"<" ? editor.BtnAnterior : editor.BtnSiguiente, Qt::LeftButton);
        // The label shows the bare file name, so the folder is put back in front to compare it
        // with the full path in FOTOS.
        elegida = fotos.filePath(editor.LabelNombre->text());
        QTest::mouseClick(editor.BtnOK, Qt::LeftButton);
    });
    QTest::mouseClick(FormMain->BtnModificar, Qt::LeftButton);
    EXPECT_EQ(total, q("3"));
    EXPECT_EQ(nombre, q("b.jpg"));
    EXPECT_TRUE(actual.endsWith(q("/3")));
    // Without this check a button that did nothing would pass, because the claim held b.jpg from
    // the start.
    EXPECT_NE(elegida, b);
    EXPECT_EQ(carpeta.contar(q("Reclamos.DB"), q("FOTOS = '%1'").arg(elegida)), 1);
}

// A new claim is not saved by choosing its picture: "Cancelar" leaves no row. A folder of one
// picture reads "1/1" with the four moves off.
TEST(TFormABM, ChoosingAPictureForANewClaimSavesNothingUntilOK)
{
    QTemporaryDir fotos;
    const QString unica = Foto(fotos, "unica.jpg");
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    Datos(carpeta);
    Programa p;
    QString actual;
    // Starts as true, so the check fails unless the editor's steps run and find all four buttons
    // off.
    bool algunaFlecha = true;
    AlAbrirse<TFormABM>([&](TFormABM &editor) {
        // Takes the place of asking the user for a file and answers with the one picture, whatever
        // it is passed. It has to be set before the click on BtnCarpeta.
        editor.ElegirFoto = [&unica](const QString &) { return unica; };
        QTest::mouseClick(editor.BtnCarpeta, Qt::LeftButton);
        actual = editor.LabelActual->text();
        algunaFlecha = editor.BtnPrimera->isEnabled() || editor.BtnAnterior->isEnabled() || editor.BtnSiguiente->isEnabled()
            || editor.BtnUltima->isEnabled();
        QTest::mouseClick(editor.BtnCancelar, Qt::LeftButton);
    });
    FormMain->NuevoReclamo->trigger();
    EXPECT_EQ(actual, q("1/1"));
    EXPECT_FALSE(algunaFlecha);
    EXPECT_EQ(carpeta.contar(q("Reclamos.DB")), 0);
}

// A photo not found when the editor opened is told and kept on "OK".
TEST(TFormABM, AMissingPhotoIsToldAndKept)
{
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    Datos(carpeta);
    carpeta.escribir(q("Reclamos.DB"), {{"NUMERO", 1}, {"EDIFICIO_COD", 5}, {"EDIFICIO", q("Torre")}, {"FOTOS", q("/no/esta.jpg")}});
    Programa p;
    ui::ScriptedAnswers respuestas;
    AlAbrirse<TFormABM>([](TFormABM &editor) { QTest::mouseClick(editor.BtnOK, Qt::LeftButton); });
    QTest::mouseClick(FormMain->BtnModificar, Qt::LeftButton);
    // One message in all: the notice given on opening, and nothing more when "OK" saves the claim.
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("No se encuentró la imágen en: \r/no/esta.jpg"));
    EXPECT_EQ(carpeta.contar(q("Reclamos.DB"), q("FOTOS = '/no/esta.jpg'")), 1);
}

TEST(TFormABM, ReglamentoShowsTheBuildingsNotesOrSaysThereAreNone)
{
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    Datos(carpeta);
    carpeta.escribir(q("Reclamos.DB"), {{"NUMERO", 1}, {"EDIFICIO_COD", 5}, {"EDIFICIO", q("Torre")}});
    // Building 9 has no row in Edificio.DB, so this claim is the case without notes.
    carpeta.escribir(q("Reclamos.DB"), {{"NUMERO", 2}, {"EDIFICIO_COD", 9}, {"EDIFICIO", q("Demolido")}});
    Programa p;
    // The test adds no row of its own for the notes; it requires that building 5 already has one
    // by now and only fills in REF4.
    ASSERT_TRUE(DM2->Referencia->findKey({5}));
    DM2->Referencia->edit();
    DM2->Referencia->fieldByName(q("REF4"))->setValue(q("Sin mascotas"));
    ASSERT_TRUE(DM2->Referencia->post());
    QList<bool> paginas;
    QString general;
    for (int numero : {1, 2}) {
        // BtnModificar opens the claim the table stands on, so moving the table chooses which one
        // is edited.
        DM2->Reclamos->findKey({numero});
        AlAbrirse<TFormABM>([&](TFormABM &editor) {
            QTest::mouseClick(editor.BtnReglamento, Qt::LeftButton);
            // A widget counts as visible only while its window is shown, so this is read before
            // FormReferencia is hidden. Hiding it also lets the second claim start with the window
            // closed.
            paginas << FormReferencia->PageControl1->isVisible();
            // Pages count from 0: index 3 is the fourth, titled "General", and shows REF4. The
            // cast is not checked, so the page itself must be a QPlainTextEdit.
            if (FormReferencia->PageControl1->isVisible())
                general = FormReferencia->PageControl1->tabText(3) + u':'
                    + static_cast<QPlainTextEdit *>(FormReferencia->PageControl1->widget(3))->toPlainText();
            FormReferencia->hide();
            QTest::mouseClick(editor.BtnCancelar, Qt::LeftButton);
        });
        QTest::mouseClick(FormMain->BtnModificar, Qt::LeftButton);
    }
    EXPECT_EQ(paginas, (QList<bool>{true, false}));
    EXPECT_EQ(general, q("General:Sin mascotas"));
}
