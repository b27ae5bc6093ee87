/*
 * Runs the designer's main window as a user would: actions are found by object name and triggered,
 * and the window, its document and the files on disk are then inspected. The base fixture creates
 * the window on the first call of ventana() and returns the same one afterwards, so files and
 * hooks that must be there at start-up are set up before that call. File dialogs are answered
 * through the members abrir and guardarComo, and message boxes by a ScriptedAnswers object that
 * also records their texts.
 */
#include "tests/trazel/TrazelDePrueba.h"

#include "trazel/DesignArea.h"
#include "trazel/TFormAbout.h"

#include "platform/sys/IniFile.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/support/AbridorDePaginas.h"
#include "tests/support/AlAbrirse.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>

namespace {

// Looks the action up by its object name and puts that name in the failure text when there is
// none.
QAction *accion(TReportEditor &w, const char *nombre)
{
    QAction *a = w.findChild<QAction *>(QString::fromLatin1(nombre));
    EXPECT_NE(a, nullptr) << nombre;
    return a;
}

// Reads the whole file, or gives an empty array when it cannot be opened.
QByteArray contenido(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Adds to the base fixture what the tests need on disk, templates and a list of recent files, and
// short ways to read the menu and modify the report.
class TReportEditorTest : public TrazelDePrueba
{
protected:
    // Template files "uno.QR2", "dos.QR2"... in the program folder, each a report titled by its name.
    QString plantilla(const char *nombre)
    {
        report::Report r;
        r.title = QString::fromLatin1(nombre);
        const QString ruta = archivo(QString::fromLatin1(nombre) + QStringLiteral(".QR2"));
        EXPECT_TRUE(report::saveTemplate(r, ruta));
        return ruta;
    }

    // Writes the keys History1, History2 and so on, counting from 1. Call it before ventana(), so
    // that the window finds the list when it starts.
    void historial(const QStringList &archivos)
    {
        sys::IniFile ini(archivo(QStringLiteral("Trazel.ini")));
        for (int i = 0; i < archivos.size(); ++i)
            ini.writeString(QStringLiteral("History"), QStringLiteral("History%1").arg(i + 1), archivos[i]);
        ASSERT_TRUE(ini.save());
    }

    // Collects the texts from History1 upwards and stops at the first number without an action.
    QStringList menuDeRecientes(TReportEditor &w)
    {
        QStringList textos;
        for (int i = 1; QAction *a = w.findChild<QAction *>(QStringLiteral("History%1").arg(i)); ++i)
            textos << a->text();
        return textos;
    }

    // Any change to the document would do; adding a band is enough to make it count as modified.
    void modificar(TReportEditor &w) { w.document().addBand(report::BandKind::Detail); }
};

} // namespace

TEST_F(TReportEditorTest, ShowsItsCaptionMaximisedAndTheFontSizesFromFourToSeventyTwo)
{
    TReportEditor &w = ventana();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Quor Trazel"));
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    auto *tamanos = w.findChild<QComboBox *>(QStringLiteral("FontSizeComboBox"));
    ASSERT_NE(tamanos, nullptr);
    EXPECT_EQ(tamanos->currentText(), QStringLiteral("10"));
    EXPECT_EQ(tamanos->itemText(0), QStringLiteral("4"));
    EXPECT_EQ(tamanos->itemText(tamanos->count() - 1), QStringLiteral("72"));
    EXPECT_EQ(w.dataFolder(), carpetaDatos());
    EXPECT_FALSE(terminado);
    // No chart, grid or check box; both bar-code buttons.
    for (const char *boton : {"TeechartSpeedButton", "GridSpeedButton", "CheckboxSpeedButton"})
        EXPECT_FALSE(w.findChild<QWidget *>(QString::fromLatin1(boton))->isVisibleTo(&w)) << boton;
    // isVisibleTo() tells whether the button would show along with the window, so a button hidden
    // on purpose is told apart from one whose window is not on screen.
    for (const char *boton : {"BarcodeSpeedButton", "DBBarcodeSpeedButton", "NormalSpeedButton"})
        EXPECT_TRUE(w.findChild<QWidget *>(QString::fromLatin1(boton))->isVisibleTo(&w)) << boton;
}

// The element toolbar alone on the bar: H = 49, so the bar needs 169 pixels of height.
TEST_F(TReportEditorTest, PutsTheElementBarOnTopWhenTheWindowOrTheScreenIsTooLow)
{
    TReportEditor &w = ventana();
    auto *barra = w.findChild<QToolBar *>(QStringLiteral("ElementPanel"));
    // A normal window is judged by its own height, a maximised one by the screen's. 160 is under
    // the 169 needed and sends the bar to the top; 600 leaves it on the left. The third row checks
    // that it returns, and in the last the window height plays no part.
    const struct {
        bool maximizada;
        int alto, pantalla;
        Qt::ToolBarArea lugar;
    } casos[] = {
        {false, 600, 1080, Qt::LeftToolBarArea},
        {false, 160, 1080, Qt::TopToolBarArea},
        {false, 600, 1080, Qt::LeftToolBarArea},
        {true, 600, 160, Qt::TopToolBarArea},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.alto);
        w.setWindowState(c.maximizada ? Qt::WindowMaximized : Qt::WindowNoState);
        // Only a normal window is given a size; the maximised row relies on the screen height
        // alone.
        if (!c.maximizada)
            w.resize(800, c.alto);
        // Stands in for the real screen, so the result does not depend on the machine running the
        // test.
        w.screenHeight = [&] { return c.pantalla; };
        w.placeElementBar();
        EXPECT_EQ(w.toolBarArea(barra), c.lugar);
        // The two menu entries mirror the bar's place, so exactly one of them is checked.
        EXPECT_EQ(accion(w, "TopElementPanelMI")->isChecked(), c.lugar == Qt::TopToolBarArea);
        EXPECT_EQ(accion(w, "LeftElementPanelMI")->isChecked(), c.lugar == Qt::LeftToolBarArea);
    }
}

TEST_F(TReportEditorTest, RecentFilesLeaveWhenOpenedNewPutsTheOpenOneOnTopAndCloseWritesThem)
{
    const QString uno = plantilla("uno"), dos = plantilla("dos"), tres = plantilla("tres");
    historial({uno, dos, tres});
    {
        // Adds History5 with no History4 before it: the list is read up to the first gap, so this
        // entry must not turn up.
        sys::IniFile ini(archivo(QStringLiteral("Trazel.ini")));
        ini.writeString(QStringLiteral("History"), QStringLiteral("History5"), QStringLiteral("/viejo.QR2"));
        ASSERT_TRUE(ini.save());
    }
    TReportEditor &w = ventana();
    EXPECT_EQ(menuDeRecientes(w), QStringList({"&1 " + uno, "&2 " + dos, "&3 " + tres}));

    // Opening dos from the list takes it out, as the list holds files other than the open one.
    accion(w, "History2")->trigger();
    EXPECT_EQ(w.document().report().title, QStringLiteral("dos"));
    EXPECT_EQ(w.windowTitle(), QDir::toNativeSeparators(dos));
    EXPECT_EQ(w.history().files(), QStringList({uno, tres}));

    // New closes dos, which goes back in at the top and not to its former second place.
    accion(w, "NewMI")->trigger();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Quor Trazel"));
    EXPECT_EQ(w.history().files(), QStringList({dos, uno, tres}));
    accion(w, "NewMI")->trigger(); // a new report is no file
    EXPECT_EQ(w.history().files(), QStringList({dos, uno, tres}));

    // Each load pushes the file open until then: cuatro pushes none, since an unnamed report was
    // open, cinco pushes cuatro and seis pushes cinco. That fills the list with five, while seis
    // stays open.
    for (const char *mas : {"cuatro", "cinco", "seis"}) {
        abrir = plantilla(mas);
        accion(w, "LoadMI")->trigger();
    }
    EXPECT_EQ(w.history().files(), QStringList({archivo(QStringLiteral("cinco.QR2")), archivo(QStringLiteral("cuatro.QR2")),
                                                dos, uno, tres}));

    // Closing puts the open file on top; the oldest of six drops off.
    w.close();
    // Read again from disk: seis, cinco, cuatro, dos and uno remain, and tres has dropped off. The
    // variable abrir still holds the path of seis.
    const sys::IniFile ini(archivo(QStringLiteral("Trazel.ini")));
    EXPECT_EQ(ini.readString(QStringLiteral("History"), QStringLiteral("History1")), abrir);
    EXPECT_EQ(ini.readString(QStringLiteral("History"), QStringLiteral("History5")), uno);
    for (const char *seccion : {"General", "User", "Editor", "Display", "Datafieldlist", "Printer"})
        EXPECT_TRUE(ini.sectionExists(QString::fromLatin1(seccion))) << seccion;

    {
        // Leaves a list with a hole at History2, so that tres lies beyond the point where reading
        // stops.
        sys::IniFile corto(archivo(QStringLiteral("Trazel.ini")));
        corto.eraseSection(QStringLiteral("History"));
        corto.writeString(QStringLiteral("History"), QStringLiteral("History1"), uno);
        corto.writeString(QStringLiteral("History"), QStringLiteral("History3"), tres); // past the first empty key
        ASSERT_TRUE(corto.save());
    }
    // Destroys the window; otherwise ventana() would return the same one, with its old list still
    // in memory.
    cerrarVentana();
    TReportEditor &otra = ventana();
    otra.close();
    const sys::IniFile despues(archivo(QStringLiteral("Trazel.ini")));
    // Closing rewrites the whole section from the list in memory, so the unread History3
    // disappears from the file too.
    EXPECT_EQ(despues.keys(QStringLiteral("History")), QStringList({"History1"}));
}

TEST_F(TReportEditorTest, SaveAsOfANewReportAddsNoRecentFile)
{
    TReportEditor &w = ventana();
    modificar(w);
    // Given without an extension: the document adds .QR2 to the name, as the next checks show.
    guardarComo = archivo(QStringLiteral("nuevo"));
    accion(w, "SaveAsMI")->trigger();
    EXPECT_EQ(w.document().fileName(), archivo(QStringLiteral("nuevo.QR2")));
    EXPECT_EQ(w.windowTitle(), QDir::toNativeSeparators(archivo(QStringLiteral("nuevo.QR2"))));
    // The saved file is now the open one, and a file enters the list only when it is left.
    EXPECT_TRUE(w.history().files().isEmpty());
}

TEST_F(TReportEditorTest, ClosingAsksOnlyForAModifiedReportAndKeepsTheWindowUnlessSavedOrDropped)
{
    TReportEditor &w = ventana();
    {
        // Each block has its own answers object, so the recorded messages belong to that step
        // alone.
        ui::ScriptedAnswers respuestas;
        EXPECT_TRUE(w.close());
        EXPECT_TRUE(respuestas.messages().isEmpty());
    }
    // An unnamed report: "Sí" brings up the save dialog, which is cancelled.
    modificar(w);
    // Both answers must leave the window open: Yes because the save that follows is cancelled,
    // Cancel directly.
    for (const ui::Answer respuesta : {ui::Answer::Yes, ui::Answer::Cancel}) {
        SCOPED_TRACE(int(respuesta));
        ui::ScriptedAnswers respuestas({respuesta});
        // The close above succeeded and hid the window, so it has to be shown again before
        // isVisible() can prove anything.
        w.show();
        EXPECT_FALSE(w.close());
        EXPECT_TRUE(w.isVisible());
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, QStringLiteral("¿Desea guardar el informe Sin nombre?"));
    }
    // A named one dropped with "No": the file stays as it was.
    const QString ruta = plantilla("uno");
    // Taken before the template is opened, to compare byte for byte at the end.
    const QByteArray antes = contenido(ruta);
    abrir = ruta;
    {
        ui::ScriptedAnswers respuestas({ui::Answer::No});
        // Loading over a modified report asks as well, with a wording of its own; No drops the
        // changes and the load goes on.
        accion(w, "LoadMI")->trigger();
        EXPECT_EQ(respuestas.last().text, QStringLiteral("Guardar informe Sin nombre?"));
    }
    // The load replaced the modified report with an unmodified one, so it takes a new change for
    // closing to ask.
    modificar(w);
    ui::ScriptedAnswers respuestas({ui::Answer::No});
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(respuestas.last().text, QStringLiteral("¿Desea guardar el informe %1?").arg(QDir::toNativeSeparators(ruta)));
    EXPECT_EQ(contenido(ruta), antes);
}

TEST_F(TReportEditorTest, AnEngineThatCannotStartEndsTheProgramAfterItsMessage)
{
    // Fails only the start of the engine. It is set here because the base fixture has already
    // started the engine to write its configuration.
    sys::EngineConfig::setFailureHook([](sys::EngineConfig::FailurePoint punto) { return punto == sys::EngineConfig::FailurePoint::Start; });
    ui::ScriptedAnswers respuestas;
    ventana();
    // The hook is shared by the whole process, so it is removed before the first assertion that
    // could leave the test early.
    sys::EngineConfig::setFailureHook({});
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text,
              QStringLiteral("Hay un problema con el motor de base de datos.\rVerifique que Quor esté instalado en su sistema."));
    // The flag is set by endProgram, which ventana() installs after building the window and before
    // showing it, so the ending must come no sooner than that.
    EXPECT_TRUE(terminado);
}

TEST_F(TReportEditorTest, HelpOpensTheHelpFileOnlyWhenItIsThere)
{
    AbridorDePaginas abridor;
    TReportEditor &w = ventana();
    // With no help file in the program folder, neither command may open a page.
    accion(w, "Ayuda1")->trigger();
    accion(w, "Indice1")->trigger();
    EXPECT_TRUE(abridor.abiertas.isEmpty());
    EXPECT_EQ(accion(w, "Ayuda1")->shortcut(), QKeySequence(Qt::Key_F1));

    QDir(programa()).mkpath(QStringLiteral("Ayuda"));
    // An empty file is enough, as the command looks only for its presence.
    QFile ayuda(programa() + QStringLiteral("Ayuda/Trazel.chm"));
    ASSERT_TRUE(ayuda.open(QIODevice::WriteOnly));
    ayuda.close();
    accion(w, "Ayuda1")->trigger();
    ASSERT_EQ(abridor.abiertas.size(), 1);
    EXPECT_EQ(abridor.abiertas.front().toLocalFile(), programa() + QStringLiteral("Ayuda/Trazel.chm"));
}

TEST_F(TReportEditorTest, TheAboutBoxNamesTheProgramAndCloses)
{
    TReportEditor &w = ventana();
    QStringList textos;
    // Set up before the command is triggered: the function runs when the box opens, reads its
    // texts and presses its button to close it.
    AlAbrirse<TFormAbout>([&](TFormAbout &acerca) {
        textos << acerca.windowTitle();
        for (const QLabel *etiqueta : acerca.findChildren<QLabel *>())
            if (!etiqueta->text().isEmpty())
                textos << etiqueta->text();
        acerca.findChild<QPushButton *>(QStringLiteral("BitBtn1"))->click();
    });
    accion(w, "MenuItem19")->trigger();
    // The window title was collected first, then the labels that have text.
    EXPECT_EQ(textos, QStringList({"Acerca de ...", "Quor Trazel", "Versión 1.1", "Programa para diseñar informes", "Quor"}));
}

TEST_F(TReportEditorTest, ARefusedTemplateIsReportedWithItsLineAndColumn)
{
    QFile roto(archivo(QStringLiteral("roto.QR2")));
    ASSERT_TRUE(roto.open(QIODevice::WriteOnly));
    roto.write("QR2 1\nunit mm\nband Detail Uno\n  altura = 3\n");
    roto.close();
    TReportEditor &w = ventana();
    ui::ScriptedAnswers respuestas;
    abrir = roto.fileName();
    accion(w, "LoadMI")->trigger();
    // This file was never created, which calls for a different message from that of a file with
    // errors.
    abrir = archivo(QStringLiteral("falta.QR2"));
    accion(w, "LoadMI")->trigger();
    ASSERT_EQ(respuestas.messages().size(), 2);
    // Only the start is compared, since the reason that follows the position is the parser's own
    // text.
    EXPECT_TRUE(respuestas.messages()[0].text.startsWith(QStringLiteral("Error en archivo de informe! Línea 4, columna 3: ")))
        << respuestas.messages()[0].text.toStdString();
    EXPECT_EQ(respuestas.messages()[1].text,
              QStringLiteral("Archivo de informe %1 no encontrado!").arg(QDir::toNativeSeparators(abrir)));
    // Neither failed load may leave its file name in the caption.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Quor Trazel"));
}
