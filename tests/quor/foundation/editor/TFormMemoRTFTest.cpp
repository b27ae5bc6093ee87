/*
 * Drives the notes editor through its actions, as a user would: saving, opening, searching,
 * indenting, inserting the place and date, and returning text to a caller. The file chooser is
 * replaced by a function, messages are caught by ScriptedAnswers, and modal windows are handled by
 * timers that have to be queued before the call that blocks.
 */
#include "quor/foundation/editor/TFormMemoRTF.h"

#include "platform/db/Table.h"
#include "platform/sys/Clock.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/editor/Rtf.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives empty bytes, just as an empty file does.
QByteArray Leer(const QString &archivo)
{
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Escribir(const QString &archivo, const QByteArray &bytes)
{
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file is closed, and its buffer written out, when f goes out of scope. Earlier contents
    // are replaced.
    f.write(bytes);
}

class TFormMemoRTFTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    TFormMemoRTF editor;
    QString aGuardar;
    int dialogosGuardar = 0;

    TFormMemoRTFTest()
    {
        // Stands in for the save dialog: it returns the path set by the test and counts how often
        // the editor asked for one.
        editor.ElegirArchivoGuardar = [this] { ++dialogosGuardar; return aGuardar; };
    }
    QString ruta(const char *nombre) const { return dir.filePath(QString::fromLatin1(nombre)); }
};

TEST_F(TFormMemoRTFTest, SaveOnANewDocumentGoesToSaveAsAndAReplaceNeedsYes)
{
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Sin_titulo - Quor"));
    editor.RichEdit1->setPlainText(QStringLiteral("Acta de asamblea"));
    // The bold set here is looked for at the end of the test, after the document has been saved
    // and opened again.
    editor.RichEdit1->selectAll();
    editor.BoldButton->trigger();
    EXPECT_EQ(editor.StatusModificado->text(), QStringLiteral("Modificado"));

    aGuardar = ruta("acta.rtf");
    editor.FileSave->trigger();
    EXPECT_EQ(dialogosGuardar, 1);
    EXPECT_EQ(editor.NombreDocumento(), aGuardar);
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("acta.rtf - Quor"));
    EXPECT_EQ(editor.StatusModificado->text(), QString());
    EXPECT_TRUE(Leer(aGuardar).startsWith("{\\rtf1"));

    // A named document is saved in place; "Guardar como" over an existing file asks first.
    editor.RichEdit1->append(QStringLiteral("Segunda línea"));
    editor.FileSave->trigger();
    EXPECT_EQ(dialogosGuardar, 1);
    // These known contents show whether a refused replacement touched the file.
    Escribir(ruta("otro.rtf"), "previo");
    aGuardar = ruta("otro.rtf");
    // Both answers must leave the file as it was and the document under its old name, so a later
    // save still goes to acta.rtf.
    for (ui::Answer respuesta : {ui::Answer::No, ui::Answer::Cancel}) {
        ui::ScriptedAnswers respuestas({respuesta});
        editor.FileSaveAs->trigger();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, QStringLiteral("Acepta reemplazar ") + aGuardar);
        EXPECT_EQ(Leer(aGuardar), QByteArray("previo"));
        EXPECT_EQ(editor.NombreDocumento(), ruta("acta.rtf"));
    }
    ui::ScriptedAnswers si({ui::Answer::Yes});
    editor.FileSaveAs->trigger();
    EXPECT_TRUE(Leer(aGuardar).startsWith("{\\rtf1"));

    // Empties the editor first, so that the text checked below can only have come from the file.
    editor.FileNew->trigger();
    EXPECT_TRUE(editor.RichEdit1->document()->isEmpty());
    EXPECT_EQ(editor.NombreDocumento(), QStringLiteral("Sin_titulo"));
    ASSERT_TRUE(editor.Abrir(aGuardar));
    EXPECT_EQ(editor.RichEdit1->toPlainText(), QStringLiteral("Acta de asamblea\nSegunda línea"));
    QTextCursor c(editor.RichEdit1->document());
    c.setPosition(2);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(TFormMemoRTFTest, RtfItCannotReadIsShownAsTextWithAMessage)
{
    Escribir(ruta("roto.rtf"), "{\\rtf1 {\\b nunca cerrado}");
    ui::ScriptedAnswers respuestas;
    // Opening succeeds even though the RTF is broken: the user sees the raw text along with one
    // message.
    ASSERT_TRUE(editor.Abrir(ruta("roto.rtf")));
    EXPECT_EQ(editor.RichEdit1->toPlainText(), QStringLiteral("{\\rtf1 {\\b nunca cerrado}"));
    EXPECT_EQ(respuestas.messages().size(), 1);

    Escribir(ruta("nota.txt"), "linea uno\nlinea dos");
    ASSERT_TRUE(editor.Abrir(ruta("nota.txt")));
    EXPECT_EQ(editor.RichEdit1->toPlainText(), QStringLiteral("linea uno\nlinea dos"));
    // Still the one message from before: a plain text file is shown as it is, without complaint.
    EXPECT_EQ(respuestas.messages().size(), 1);
}

TEST_F(TFormMemoRTFTest, FindLooksAfterTheCaretAndIndentButtonsStepByEight)
{
    editor.RichEdit1->setPlainText(QStringLiteral("expensas de marzo y de abril"));
    QTextCursor c = editor.RichEdit1->textCursor();
    // "marzo" starts at 12, so from 20 it lies behind the caret. The search does not wrap round to
    // the beginning and reports that it found nothing.
    c.setPosition(20);
    editor.RichEdit1->setTextCursor(c);
    ui::ScriptedAnswers respuestas;
    EXPECT_FALSE(editor.Buscar(QStringLiteral("marzo")));
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, QStringLiteral("No se encuentró marzo"));
    EXPECT_TRUE(editor.Buscar(QStringLiteral("abril")));
    EXPECT_EQ(editor.RichEdit1->textCursor().selectedText(), QStringLiteral("abril"));
    // "abril" covers positions 23 to 27, which leaves the caret at 28. Columns are counted from 1,
    // hence 29.
    EXPECT_EQ(editor.StatusLinea->text(), QStringLiteral("Linea:   1   Col:  29"));

    editor.IndentMore->trigger();
    editor.IndentMore->trigger();
    editor.IndentMore->trigger();
    QTextBlockFormat f = editor.RichEdit1->textCursor().blockFormat();
    EXPECT_DOUBLE_EQ(f.leftMargin(), 48); // first line 24, the others 24 more
    editor.IndentLess->trigger();
    f = editor.RichEdit1->textCursor().blockFormat();
    // The margin plus the text indent is where the first line starts: three steps of eight made
    // 24, and one step back leaves 16.
    EXPECT_DOUBLE_EQ(f.leftMargin() + f.textIndent(), 16);
}

TEST_F(TFormMemoRTFTest, ThePageKeepsItsWidthBetweenTheSidePanels)
{
    // Two panels of 150 take 300 of the 1048, leaving 748 for the page. A window of 700 is
    // narrower than that, so the panels give up all their width.
    editor.resize(1048, 600);
    editor.show();
    EXPECT_EQ(editor.PanelIzquierdo->width(), 150);
    EXPECT_EQ(editor.PanelDerecho->width(), 150);
    editor.resize(700, 600);
    EXPECT_EQ(editor.PanelIzquierdo->width(), 0);
}

TEST_F(TFormMemoRTFTest, TheAboutBoxNamesTheEditor)
{
    QString titulo;
    // The action below blocks until the box is closed, so the check is queued first and runs
    // inside the box's own event loop.
    QTimer::singleShot(0, &editor, [&] {
        QWidget *activo = QApplication::activeModalWidget();
        ASSERT_TRUE(activo);
        titulo = activo->windowTitle();
        // Without this the box would stay open and the trigger would never return.
        static_cast<QDialog *>(activo)->accept();
    });
    editor.HelpAbout->trigger();
    EXPECT_EQ(titulo, QStringLiteral("Acerca de Notas..."));
}

TEST(TFormMemoRTFCaller, LugarYFechaReadsTheAdministratorAndACallersTextIsKept)
{
    CarpetaDePrueba carpeta;
    // Fixes the current date while reloj exists, so the inserted date can be compared with a known
    // one.
    sys::Clock::Override reloj{QDateTime(QDate(2026, 3, 10), QTime(9, 0))};
    db::Table &admin = *carpeta.dm().Admin;
    ASSERT_TRUE(admin.edit());
    admin.fieldByName(QStringLiteral("LOCALIDAD"))->setValue(QStringLiteral("Rosario"));
    ASSERT_TRUE(admin.post());

    QTemporaryDir dir;
    const QString documento = dir.filePath(QStringLiteral("linea.rtf"));
    QFile f(documento);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1 del comando}");
    // Closed explicitly because f lives until the end of the test, and the editor must find the
    // text already written to disk.
    f.close();

    TFormMemoRTF editor;
    editor.DocumentoInicial = documento;
    QString visto;
    // Editar does not return until the window closes, so what the user does is queued beforehand.
    // It ends with FileExit, without which the test would hang.
    QTimer::singleShot(0, &editor, [&] {
        visto = editor.RichEdit1->toPlainText();
        // The place and date go in at the caret, which is moved behind the caller's text.
        editor.RichEdit1->moveCursor(QTextCursor::End);
        editor.InsertLugarFecha->trigger();
        editor.FileExit->trigger();
    });
    const QString devuelto = editor.Editar(QStringLiteral("Notas de la planilla. "));
    // The caller's text wins over DocumentoInicial, although that was set before the call.
    EXPECT_EQ(visto, QStringLiteral("Notas de la planilla. "));
    QTextDocument leido;
    // Editar returns RTF even though it was given plain text, so the result is read back before
    // comparing.
    ASSERT_TRUE(LeerRtf(devuelto, leido));
    EXPECT_EQ(leido.toPlainText(),
              QStringLiteral("Notas de la planilla. Rosario, ") + FechaTexto(1, QDate(2026, 3, 10)));

    // Shown by itself, the window opens the command line's document.
    QTimer::singleShot(0, &editor, [&] {
        visto = editor.RichEdit1->toPlainText();
        editor.FileExit->trigger();
    });
    editor.exec();
    EXPECT_EQ(visto, QStringLiteral("del comando"));
}

} // namespace
