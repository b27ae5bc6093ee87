#include "quor/registers/ventanas/TFormEdificios.h"

#include "platform/sys/Clock.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "tests/quor/registers/reglas/FilasDePrueba.h"
#include "tests/quor/registers/ventanas/AceptarConFalla.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/support/MensajesMostrados.h"
#include "tests/support/VentanaActiva.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The buildings window over a test folder, shown and active as a user has it.
struct VentanaEdificios {
    explicit VentanaEdificios(CarpetaDePrueba &carpeta) : dm(carpeta.dm())
    {
        ventana.show();
        ventana.activateWindow();
        EXPECT_TRUE(EsperarVentanaActiva(&ventana));
    }
    ~VentanaEdificios() { ventana.hide(); }

    void escribir(ui::DBEdit *edit, const QString &texto)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, texto);
    }

    TDM1 &dm;
    TFormEdificios ventana;
};

} // namespace

TEST(TFormEdificios, AddingABuildingCreatesItsAccountsAndFirstPeriodWithItsMessage)
{
    CarpetaDePrueba carpeta;
    carpeta.agregarEdificio(4, q("Torre Cuatro"), 0);
    const sys::Clock::Override hoy(QDate(2026, 7, 3));
    VentanaEdificios v(carpeta);
    EXPECT_EQ(v.ventana.windowTitle(), q("Consorcios"));
    QStringList paginas;
    for (int i = 0; i < v.ventana.PageControl1->count(); ++i)
        paginas << v.ventana.PageControl1->tabText(i);
    EXPECT_EQ(paginas, (QStringList{q("Datos Principales"), q("Parámetros"), q("Seguro"), q("Impuestos"), q("Etiquetas"),
                                    q("Recibos"), q("Planillas"), q("RG 3645/14"), q("Notas")}));
    // The folder buttons beside the template paths choose templates, and say so.
    QStringList ayudas;
    for (const QPushButton *boton : v.ventana.PageControl1->widget(6)->findChildren<QPushButton *>())
        if (!boton->toolTip().isEmpty())
            ayudas << boton->toolTip();
    EXPECT_EQ(ayudas, QStringList(3, q("Seleccionar plantilla")));
    EXPECT_TRUE(v.ventana.BtnImprimir->isEnabled());
    EXPECT_FALSE(v.ventana.BtnAceptar->isEnabled());

    QTest::mouseClick(v.ventana.BtnAgregar, Qt::LeftButton);
    EXPECT_TRUE(v.ventana.BtnAceptar->isEnabled());
    EXPECT_EQ(v.dm.Edificios->fieldByName(q("COD"))->asInteger(), 5);
    v.escribir(v.ventana.EditNombre, q("Torre Cinco"));
    ui::ScriptedAnswers respuestas;
    QTest::mouseClick(v.ventana.BtnAceptar, Qt::LeftButton);

    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("Se ha creado el período 1 y se lo ha asignado para registrar\rtodos los movimientos "
                                        "de caja a partir de este momento.\r\rEdificio: Torre Cinco\rPeriodo Nro.: 1\r"
                                        "Periodo: Julio 2026"));
    EXPECT_EQ(Consultar(v.dm.Accounts, q("SELECT CODIGO FROM Accounts WHERE EDIFICIO = 5 AND NUMERO = 0")).toString(), q("0050"));
    EXPECT_EQ(Consultar(v.dm.Accounts, q("SELECT CODIGO FROM Accounts WHERE EDIFICIO = 5 AND NUMERO = 1")).toString(), q("0051"));
    EXPECT_EQ(Contar(v.dm.Edificios, q("Edificio"), q("COD = 5 AND NOMBRE = 'Torre Cinco' AND PERIODO = 1")), 1);
    EXPECT_EQ(v.ventana.DBGrid1->rowCountShown(), 2);
    EXPECT_EQ(v.ventana.DBGrid1->cellText(1, 0), q("Torre Cinco"));
    EXPECT_FALSE(v.ventana.BtnAceptar->isEnabled());
    EXPECT_TRUE(v.ventana.BtnEditar->isEnabled());

    // Accepted again, nothing more is made and nothing is said.
    QTest::mouseClick(v.ventana.BtnEditar, Qt::LeftButton);
    QTest::mouseClick(v.ventana.BtnAceptar, Qt::LeftButton);
    EXPECT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(Contar(v.dm.Accounts, q("Accounts"), q("EDIFICIO = 5")), 2);
}

// A building saved with the keyboard: the focus goes on to where the next building starts, and two
// more Enters delete nothing (a whole building with its new period was lost that way).
TEST(TFormEdificios, AfterASaveTwoEntersDeleteNothing)
{
    CarpetaDePrueba carpeta;
    VentanaEdificios v(carpeta);
    QTest::mouseClick(v.ventana.BtnAgregar, Qt::LeftButton);
    v.escribir(v.ventana.EditNombre, q("Torre Cinco"));
    ui::ScriptedAnswers respuestas;
    v.ventana.BtnAceptar->setFocus();
    QTest::keyClick(v.ventana.BtnAceptar, Qt::Key_Return);
    ASSERT_EQ(Contar(v.dm.Edificios, q("Edificio"), q("NOMBRE = 'Torre Cinco'")), 1);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_NE(QApplication::focusWidget(), v.ventana.BtnBorrar);
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Contar(v.dm.Edificios, q("Edificio"), q("NOMBRE = 'Torre Cinco'")), 1);
    for (const ui::Message &m : respuestas.messages())
        if (m.buttons.size() > 1)
            EXPECT_EQ(m.defaultAnswer, ui::Answer::No) << m.text.toStdString();
    v.dm.Edificios->cancel();
}

// A building and its accounts and first period are one operation: when an account cannot be
// written, nothing is stored and the window keeps the new building as typed.
TEST(TFormEdificios, ABuildingWhoseAccountsCannotBeWrittenIsNotStoredAndStaysAsTyped)
{
    CarpetaDePrueba carpeta;
    carpeta.agregarEdificio(4, q("Torre Cuatro"), 0);
    VentanaEdificios v(carpeta);
    QTest::mouseClick(v.ventana.BtnAgregar, Qt::LeftButton);
    v.escribir(v.ventana.EditNombre, q("Torre Cinco"));
    // The building's row is written; its first account is not.
    EXPECT_EQ(AceptarConLaSegundaFilaFallida(*v.dm.Database1, v.ventana.BtnAceptar),
              q("No se pudo guardar el edificio con sus cuentas y su período; no se guardó ningún cambio.\r"
                "No se pudo grabar el registro en el archivo de datos.\rLo ingresado sigue en pantalla."));
    EXPECT_EQ(Contar(v.dm.Edificios, q("Edificio"), q("COD = 5")), 0);
    EXPECT_EQ(Contar(v.dm.Edificios, q("Accounts"), q("EDIFICIO = 5")), 0);
    EXPECT_EQ(Contar(v.dm.Edificios, q("Periodos"), q("Edificio = 5")), 0);
    EXPECT_EQ(v.dm.Edificios->state(), db::Table::State::Insert);
    EXPECT_EQ(v.ventana.EditNombre->text(), q("Torre Cinco"));
    EXPECT_TRUE(v.ventana.BtnAceptar->isEnabled());

    ui::ScriptedAnswers periodoCreado;
    QTest::mouseClick(v.ventana.BtnAceptar, Qt::LeftButton);
    EXPECT_EQ(Contar(v.dm.Edificios, q("Edificio"), q("NOMBRE = 'Torre Cinco' AND PERIODO = 1")), 1);
    EXPECT_EQ(Contar(v.dm.Edificios, q("Accounts"), q("EDIFICIO = 5")), 2);
}

TEST(TFormEdificios, AnEmptyNameIsRefusedAndTheRowStaysInInsert)
{
    CarpetaDePrueba carpeta;
    VentanaEdificios v(carpeta);
    QTest::mouseClick(v.ventana.BtnAgregar, Qt::LeftButton);
    ui::ScriptedAnswers respuestas;
    QTest::mouseClick(v.ventana.BtnAceptar, Qt::LeftButton);
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("Debe ingresar un nombre para este Edificio."));
    EXPECT_EQ(v.dm.Edificios->state(), db::Table::State::Insert);
    EXPECT_EQ(Contar(v.dm.Edificios, q("Edificio"), q("1 = 1")), 0);
}

TEST(TFormEdificios, DeletingABuildingAsksAndRemovesItsRows)
{
    CarpetaDePrueba carpeta;
    carpeta.agregarEdificio(5, q("Se va"), 2);
    carpeta.agregarEdificio(6, q("Se queda"), 1);
    AgregarFila(carpeta.dm().Gastos, {{"EDIFICIO", 5}});
    VentanaEdificios v(carpeta);
    ASSERT_EQ(v.dm.Edificios->fieldByName(q("COD"))->asInteger(), 5);
    {
        ui::ScriptedAnswers no({ui::Answer::No});
        QTest::mouseClick(v.ventana.BtnBorrar, Qt::LeftButton);
        ASSERT_EQ(no.messages().size(), 1);
        EXPECT_EQ(no.last().text, q("¿Está seguro de querer borrar este registro?\r(La operación eliminará todos los registros "
                                    "relacionados)"));
    }
    EXPECT_EQ(Contar(v.dm.Edificios, q("Edificio"), q("COD = 5")), 1);
    ui::ScriptedAnswers si({ui::Answer::Yes});
    QTest::mouseClick(v.ventana.BtnBorrar, Qt::LeftButton);
    EXPECT_EQ(si.messages().size(), 1);
    EXPECT_EQ(Contar(v.dm.Edificios, q("Edificio"), q("COD = 5")), 0);
    EXPECT_EQ(Contar(v.dm.Edificios, q("Propieta"), q("EDIFICIO = 5")), 0);
    EXPECT_EQ(Contar(v.dm.Edificios, q("Saldos"), q("EDIFICIO = 5")), 0);
    EXPECT_EQ(Contar(v.dm.Edificios, q("Gastos"), q("EDIFICIO = 5")), 1);
    EXPECT_EQ(v.ventana.DBGrid1->rowCountShown(), 1);
    EXPECT_EQ(v.ventana.DBGrid1->cellText(0, 0), q("Se queda"));
}

TEST(TFormEdificios, AFailedDeletionSaysSoAndKeepsEverything)
{
    CarpetaDePrueba carpeta;
    carpeta.agregarEdificio(5, q("Se queda"), 2);
    Ejecutar(carpeta.dm().Edificios, q("CREATE TRIGGER NoBorrar BEFORE DELETE ON Resumen BEGIN SELECT RAISE(ABORT, 'bloqueado'); END"));
    AgregarFila(carpeta.dm().Resumen, {{"Edificio", 5}, {"Periodo", 1}, {"Cuenta", 0}, {"Subcuenta", 1}});
    VentanaEdificios v(carpeta);
    ui::ScriptedAnswers respuestas({ui::Answer::Yes});
    QTest::mouseClick(v.ventana.BtnBorrar, Qt::LeftButton);
    ASSERT_EQ(respuestas.messages().size(), 2);
    EXPECT_EQ(respuestas.last().kind, ui::MessageKind::Error);
    EXPECT_EQ(Contar(v.dm.Edificios, q("Edificio"), q("COD = 5")), 1);
    EXPECT_EQ(Contar(v.dm.Edificios, q("Propieta"), q("EDIFICIO = 5")), 2);
    EXPECT_EQ(Contar(v.dm.Edificios, q("Periodos"), q("Edificio = 5")), 1);
}

TEST(TFormEdificios, TheTaxPageShowsTheProvinceByNameAndAcceptStoresItsCode)
{
    CarpetaDePrueba carpeta;
    AgregarFila(carpeta.dm().Edificios, {{"COD", 4}, {"NOMBRE", q("Rosario")}, {"PROVINCIA", q("Santa Fe")}, {"PERIODO", 1}});
    AgregarFila(carpeta.dm().Edificios, {{"COD", 6}, {"NOMBRE", q("Chaco")}, {"TIPO", 3}, {"CODPCIA", 15}, {"PERIODO", 1}});
    VentanaEdificios v(carpeta);
    EXPECT_EQ(v.ventana.CBProvincia->currentText(), q("SANTA FE"));
    EXPECT_EQ(v.ventana.CBTipo->currentIndex(), -1);
    QTest::mouseClick(v.ventana.BtnEditar, Qt::LeftButton);
    QTest::mouseClick(v.ventana.BtnAceptar, Qt::LeftButton);
    EXPECT_EQ(Contar(v.dm.Edificios, q("Edificio"), q("COD = 4 AND CODPCIA = 12")), 1);

    // A building whose tax page was never touched keeps its kind and province.
    v.dm.Edificios->last();
    EXPECT_EQ(v.ventana.CBTipo->currentText(), q("BARRIO CERRADO"));
    EXPECT_FALSE(v.ventana.EditOtros->isVisible());
    QTest::mouseClick(v.ventana.BtnEditar, Qt::LeftButton);
    QTest::mouseClick(v.ventana.BtnAceptar, Qt::LeftButton);
    EXPECT_EQ(Contar(v.dm.Edificios, q("Edificio"), q("COD = 6 AND TIPO = 3 AND CODPCIA = 15")), 1);

    v.ventana.PageControl1->setCurrentIndex(7);
    v.ventana.CBTipo->setCurrentIndex(6);
    EXPECT_TRUE(v.ventana.EditOtros->isVisible());
    EXPECT_EQ(v.dm.Edificios->state(), db::Table::State::Edit);
}

TEST(TFormEdificios, ExportWritesTheRecordIntoExportAndSaysWhere)
{
    CarpetaDePrueba carpeta;
    AgregarFila(carpeta.dm().Edificios, {{"COD", 3}, {"NOMBRE", q("Tres")}, {"TIPO", 2}, {"NOMBRECOMERCIAL", q("Tres: Sur")}, {"PERIODO", 1}});
    VentanaEdificios v(carpeta);
    ui::ScriptedAnswers respuestas;
    QTest::mouseClick(v.ventana.BtnExportar, Qt::LeftButton);
    const QString archivo = carpeta.carpetaPrograma() + q("Export/Tres Sur.txt");
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("Archivo guardado como: ") + archivo);
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().size(), 314 + 2);
}

// Escape during "Agregar" asks before the window goes: No leaves no row behind, Cancelar keeps
// the window and the new row, Sí runs all of "Aceptar" (the accounts and the first period).
TEST(TFormEdificios, ClosingWhileAddingAsksWhetherToSaveTheBuilding)
{
    CarpetaDePrueba carpeta;
    const sys::Clock::Override hoy(QDate(2026, 7, 3));
    const QString pregunta = q("¿Desea guardar los cambios?");
    {
        VentanaEdificios v(carpeta);
        QTest::mouseClick(v.ventana.BtnAgregar, Qt::LeftButton);
        v.escribir(v.ventana.EditNombre, q("Torre Uno"));
        ui::ScriptedAnswers respuestas({ui::Answer::No});
        QTest::keyClick(v.ventana.EditNombre, Qt::Key_Escape);
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, pregunta);
        QStringList botones;
        for (const ui::MessageButton &boton : respuestas.last().buttons)
            botones << boton.text;
        EXPECT_EQ(botones, (QStringList{q("&Sí"), q("&No"), q("&Cancelar")}));
        EXPECT_FALSE(v.ventana.isVisible());
        EXPECT_EQ(v.dm.Edificios->state(), db::Table::State::Browse);
        EXPECT_EQ(Contar(v.dm.Edificios, q("Edificio"), q("1 = 1")), 0);
    }
    VentanaEdificios v(carpeta);
    QTest::mouseClick(v.ventana.BtnAgregar, Qt::LeftButton);
    v.escribir(v.ventana.EditNombre, q("Torre Uno"));
    {
        ui::ScriptedAnswers respuestas({ui::Answer::Cancel});
        v.ventana.close();
        EXPECT_EQ(respuestas.messages().size(), 1);
        EXPECT_TRUE(v.ventana.isVisible());
        EXPECT_EQ(v.dm.Edificios->state(), db::Table::State::Insert);
        EXPECT_EQ(v.ventana.EditNombre->text(), q("Torre Uno"));
    }
    ui::ScriptedAnswers respuestas({ui::Answer::Yes});
    QTest::keyClick(v.ventana.EditNombre, Qt::Key_Escape);
    ASSERT_EQ(respuestas.messages().size(), 2);
    EXPECT_EQ(respuestas.messages()[0].text, pregunta);
    EXPECT_TRUE(respuestas.last().text.startsWith(q("Se ha creado el período 1")));
    EXPECT_FALSE(v.ventana.isVisible());
    EXPECT_EQ(Contar(v.dm.Edificios, q("Edificio"), q("COD = 1 AND NOMBRE = 'Torre Uno' AND PERIODO = 1")), 1);
    EXPECT_EQ(Contar(v.dm.Accounts, q("Accounts"), q("EDIFICIO = 1 AND NUMERO IN (0, 1)")), 2);
    EXPECT_EQ(Contar(v.dm.Periodos, q("Periodos"), q("EDIFICIO = 1")), 1);
}

// A refused "Aceptar" (no name) keeps the window open with the row still being added.
TEST(TFormEdificios, ClosingWithARowThatCannotBeAcceptedKeepsTheWindow)
{
    CarpetaDePrueba carpeta;
    VentanaEdificios v(carpeta);
    QTest::mouseClick(v.ventana.BtnAgregar, Qt::LeftButton);
    ui::ScriptedAnswers respuestas({ui::Answer::Yes});
    v.ventana.close();
    ASSERT_EQ(respuestas.messages().size(), 2);
    EXPECT_EQ(respuestas.last().text, q("Debe ingresar un nombre para este Edificio."));
    EXPECT_TRUE(v.ventana.isVisible());
    EXPECT_EQ(v.dm.Edificios->state(), db::Table::State::Insert);
}

// A rate the field cannot take is told whatever the user does to leave it (a click on another
// page, on another box, the Tab key): the page stays, the box keeps the text and the focus, and
// the mended rate is the one accepted.
TEST(TFormEdificios, ARefusedRateKeepsItsTextAndTheFocusWhateverTriesToLeaveIt)
{
    CarpetaDePrueba carpeta;
    carpeta.agregarEdificio(4, q("Torre Cuatro"), 0);
    VentanaEdificios v(carpeta);
    QTest::mouseClick(v.ventana.BtnEditar, Qt::LeftButton);
    auto *tasa = v.ventana.findChild<ui::DBEdit *>(q("INTXEXP"));
    ASSERT_NE(tasa, nullptr);
    v.ventana.PageControl1->setCurrentIndex(1);
    QTabBar *pestanas = v.ventana.PageControl1->tabBar();
    auto *otroCampo = v.ventana.findChild<ui::DBEdit *>(q("COL1"));
    const struct {
        const char *salida;
        std::function<void()> salir;
    } salidas[] = {
        {"another page", [&] { QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(2).center()); }},
        {"another box", [&] { QTest::mouseClick(otroCampo, Qt::LeftButton); }},
        {"the Tab key", [&] { QTest::keyClick(tasa, Qt::Key_Tab); }},
    };
    MensajesMostrados mensajes;
    v.escribir(tasa, q("3x"));
    for (const auto &s : salidas) {
        SCOPED_TRACE(s.salida);
        // The window manager gives the window back its activation when a box closes.
        v.ventana.activateWindow();
        ASSERT_TRUE(EsperarVentanaActiva(&v.ventana));
        mensajes.textos.clear();
        s.salir();
        // The message, however slow the machine; then a moment in which a second one would show.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !mensajes.textos.isEmpty(); }, 60000));
        QTest::qWait(150);
        EXPECT_EQ(mensajes.textos, QStringList{q("Expensas: '3x' no es un valor numérico válido.")});
        EXPECT_EQ(v.ventana.PageControl1->currentIndex(), 1);
        EXPECT_EQ(v.ventana.focusWidget(), tasa);
        EXPECT_EQ(tasa->text(), q("3x"));
    }
    v.escribir(tasa, q("3.5"));
    QTest::mouseClick(v.ventana.BtnAceptar, Qt::LeftButton);
    EXPECT_EQ(v.dm.Edificios->state(), db::Table::State::Browse);
    EXPECT_DOUBLE_EQ(Consultar(v.dm.Edificios, q("SELECT INTXEXP FROM Edificio WHERE COD = 4")).toDouble(), 3.5);
}

// A rate refused for its decimal comma, told at Tab with the box's caption, and then left by Esc
// ("Sí" to saving the changes) or by the window's close box, leaves the rate there was: the "1"
// or "2" its first key made of it is no rate the user typed. Esc drops the text and saves the row
// as it was; the close box tells the refusal again and keeps it on screen, the window open.
TEST(TFormEdificios, ARefusedRateLeftByEscOrTheCloseBoxLeavesTheRateThereWas)
{
    const struct {
        const char *tipeado, *mensaje;
        double antes;
        bool escape;
    } casos[] = {
        {"1,5", "Expensas: '1,5': el separador decimal es el punto (1.5).", 4.0, true},
        {"2,5", "Expensas: '2,5': el separador decimal es el punto (2.5).", 3.5, true},
        {"1,5", "Expensas: '1,5': el separador decimal es el punto (1.5).", 4.0, false},
        {"2,5", "Expensas: '2,5': el separador decimal es el punto (2.5).", 3.5, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.tipeado) + (c.escape ? " Esc" : " cierre"));
        CarpetaDePrueba carpeta;
        carpeta.agregarEdificio(4, q("Torre Maipu 880"), 0);
        CambiarFila(carpeta.dm().Edificios, {4}, "INTXEXP", c.antes);
        VentanaEdificios v(carpeta);
        QTest::mouseClick(v.ventana.BtnEditar, Qt::LeftButton);
        v.ventana.PageControl1->setCurrentIndex(1);
        auto *tasa = v.ventana.findChild<ui::DBEdit *>(q("INTXEXP"));
        ASSERT_NE(tasa, nullptr);
        // The refusals are closed, and "¿Desea guardar los cambios?" answered "Sí".
        ui::ScriptedAnswers respuestas;
        v.escribir(tasa, q(c.tipeado));
        QTest::keyClick(tasa, Qt::Key_Tab);
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q(c.mensaje));
        if (c.escape)
            QTest::keyClick(tasa, Qt::Key_Escape);
        else
            v.ventana.close();
        QStringList dichos;
        for (const ui::Message &m : respuestas.messages())
            dichos << m.text;
        const QStringList esperados{q(c.mensaje), c.escape ? q("¿Desea guardar los cambios?") : q(c.mensaje)};
        EXPECT_EQ(dichos, esperados);
        EXPECT_DOUBLE_EQ(Consultar(v.dm.Edificios, q("SELECT INTXEXP FROM Edificio WHERE COD = 4")).toDouble(), c.antes);
        EXPECT_EQ(v.ventana.isVisible(), !c.escape);
        if (!c.escape) {
            EXPECT_EQ(tasa->text(), q(c.tipeado));
            EXPECT_EQ(v.ventana.focusWidget(), tasa);
            v.dm.Edificios->cancel();
        }
    }
}

// A negative interest rate would credit the late payer in the liquidation, the second due and
// the interest: it is refused and never stored.
TEST(TFormEdificios, ANegativeRateIsRefusedAndNeverStored)
{
    CarpetaDePrueba carpeta;
    carpeta.agregarEdificio(4, q("Torre Cuatro"), 0);
    VentanaEdificios v(carpeta);
    QTest::mouseClick(v.ventana.BtnEditar, Qt::LeftButton);
    v.ventana.PageControl1->setCurrentIndex(1);
    auto *tasa = v.ventana.findChild<ui::DBEdit *>(q("INTXEXP"));
    ASSERT_NE(tasa, nullptr);
    MensajesMostrados mensajes;
    v.escribir(tasa, q("-3.2"));
    QTest::mouseClick(v.ventana.BtnAceptar, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !mensajes.textos.isEmpty(); }, 60000));
    EXPECT_EQ(mensajes.textos, QStringList{q("Expensas: '-3.2': la tasa de interés no admite valores negativos.")});
    EXPECT_EQ(tasa->text(), q("-3.2"));
    EXPECT_NE(v.dm.Edificios->state(), db::Table::State::Browse);
    EXPECT_DOUBLE_EQ(Consultar(v.dm.Edificios, q("SELECT INTXEXP FROM Edificio WHERE COD = 4")).toDouble(), 0);
}

// Another program changes the building while the window shows it: "Editar" reads the row again
// and the window's buttons follow the table into edit, so "Cancelar" ends the edit with nothing
// left to ask when the window closes.
TEST(TFormEdificios, AfterAnotherProgramChangedTheRowEditingEnablesAcceptAndCancelLeavesNoQuestion)
{
    CarpetaDePrueba carpeta;
    carpeta.agregarEdificio(4, q("Torre Cuatro"), 0);
    VentanaEdificios v(carpeta);
    QTemporaryDir otraCarpeta;
    const QString enlace = QDir(otraCarpeta.path()).filePath(q("Datos"));
    ASSERT_TRUE(QFile::link(carpeta.carpetaDatos(), enlace));
    const std::shared_ptr<db::Database> otra = db::Database::open(enlace);
    ASSERT_TRUE(otra);
    ASSERT_NE(otra, v.dm.Database1);
    db::Table otroPrograma;
    otroPrograma.setDatabase(otra);
    otroPrograma.setTableName(q("Edificio.DB"));
    ASSERT_TRUE(otroPrograma.open());
    ASSERT_TRUE(otroPrograma.findKey({4}));
    ASSERT_TRUE(otroPrograma.edit());
    otroPrograma.fieldByName(q("NOMBRE"))->setValue(q("Torre Cuatro Bis"));
    ASSERT_TRUE(otroPrograma.post());
    // The user worked in the other program, so this one has no active window until the click
    // that comes back to it has been handled.
    QApplication::setActiveWindow(nullptr);
    ASSERT_FALSE(v.ventana.isActiveWindow());

    MensajesMostrados mensajes;
    QTest::mouseClick(v.ventana.BtnEditar, Qt::LeftButton);
    EXPECT_EQ(v.dm.Edificios->state(), db::Table::State::Edit);
    EXPECT_TRUE(v.ventana.BtnAceptar->isEnabled());
    EXPECT_TRUE(v.ventana.BtnCancelar->isEnabled());
    EXPECT_FALSE(v.ventana.BtnEditar->isEnabled());
    EXPECT_EQ(v.ventana.EditNombre->text(), q("Torre Cuatro Bis"));
    QTest::mouseClick(v.ventana.BtnCancelar, Qt::LeftButton);
    EXPECT_EQ(v.dm.Edificios->state(), db::Table::State::Browse);
    EXPECT_FALSE(v.ventana.BtnAceptar->isEnabled());
    EXPECT_TRUE(v.ventana.BtnEditar->isEnabled());
    v.ventana.close();
    EXPECT_FALSE(v.ventana.isVisible());
    EXPECT_EQ(mensajes.textos, QStringList());
}
