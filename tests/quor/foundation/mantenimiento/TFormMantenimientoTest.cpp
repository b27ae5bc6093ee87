/*
 * Drives the maintenance window through its buttons: repairing, packing and exporting the tables
 * ticked in CheckListBox1, and opening the web export. The folder dialog and the web export are
 * replaced through the window's function members, so a test decides what they return and counts
 * the calls. Results are read from the status panels, the collected messages and the exported
 * files. After a repair or a packing the tests also look at DatosOK, because those operations must
 * leave the tables open again.
 */
#include "quor/foundation/mantenimiento/TFormMantenimiento.h"

#include "platform/db/storage/Database.h"
#include "platform/db/Table.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Matches the name exactly, case included, and expects one item, so a misspelt table fails here
// instead of silently leaving nothing ticked. An ASSERT returns from this helper alone; the
// calling test goes on.
void Marcar(TFormMantenimiento &ventana, const QStringList &tablas)
{
    for (const QString &tabla : tablas) {
        const QList<QListWidgetItem *> items = ventana.CheckListBox1->findItems(tabla, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << tabla.toStdString();
        items.first()->setCheckState(Qt::Checked);
    }
}

// Gathers the message texts in the order they were shown, so that one comparison covers both their
// number and their wording.
QStringList Textos(const ui::ScriptedAnswers &respuestas)
{
    QStringList textos;
    for (const ui::Message &m : respuestas.messages())
        textos << m.text;
    return textos;
}

TEST(TFormMantenimiento, WithNothingTickedRepairReopensTheTablesAndExportWritesNothing)
{
    CarpetaDePrueba carpeta;
    TFormMantenimiento ventana;
    QTemporaryDir destino;
    int preguntas = 0;
    // Stands in for the folder dialog and counts how often it is asked for.
    ventana.ElegirCarpeta = [&] { ++preguntas; return destino.path(); };
    ventana.show();
    EXPECT_EQ(ventana.windowTitle(), QStringLiteral("Mantenimiento y utilidades"));
    // MatchFixedString ignores case, unlike the exact match in Marcar.
    EXPECT_EQ(ventana.CheckListBox1->findItems(QStringLiteral("Edificio.DB"), Qt::MatchFixedString).size(), 1);
    EXPECT_EQ(ventana.StatusPanel0->text(),
              QStringLiteral("Total de archivos: ") + QString::number(ventana.CheckListBox1->count()));
    EXPECT_FALSE(ventana.SpeedButton4->isEnabled()); // no web export window yet

    // Even with nothing to index the repair has to end with the tables open and DatosOK set.
    ventana.SpeedButton1->click();
    EXPECT_EQ(ventana.StatusPanel1->text(), QStringLiteral("Se indexaron 0 archivos."));
    EXPECT_TRUE(DatosOK);
    EXPECT_TRUE(carpeta.dm().Edificios->isOpen());

    // Created after the repair, so it holds just the messages of the export.
    ui::ScriptedAnswers respuestas;
    ventana.SpeedButton3->click();
    // The folder is asked for although no table is ticked.
    EXPECT_EQ(preguntas, 1);
    EXPECT_EQ(ventana.StatusPanel1->text(), QStringLiteral("No se exportaron archivos."));
    EXPECT_EQ(Textos(respuestas), QStringList{QStringLiteral("Listo.")});
    EXPECT_TRUE(QDir(destino.path()).entryList(QDir::Files).isEmpty());

    // A cancelled folder dialog does nothing at all.
    ventana.ElegirCarpeta = [] { return QString(); };
    ventana.SpeedButton3->click();
    // Still the one "Listo." from the first export: cancelling added no message.
    EXPECT_EQ(respuestas.messages().size(), 1);
}

TEST(TFormMantenimiento, QuorWebLeadsToTheWebExportOnceItExists)
{
    CarpetaDePrueba carpeta;
    TFormMantenimiento ventana;
    int abierta = 0;
    // Both functions are set before show(), as the button's state is checked right after it.
    ventana.QuorWebDisponible = [] { return true; };
    ventana.AbrirQuorWeb = [&] { ++abierta; };
    ventana.show();
    ASSERT_TRUE(ventana.SpeedButton4->isEnabled());
    ventana.SpeedButton4->click();
    EXPECT_EQ(abierta, 1);
    ventana.CheckBox1->click();
    for (int i = 0; i < ventana.CheckListBox1->count(); ++i)
        EXPECT_EQ(ventana.CheckListBox1->item(i)->checkState(), Qt::Checked);
}

TEST(TFormMantenimiento, AFailedReindexIsCountedAndTheTablesOpenAgain)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    TFormMantenimiento ventana;
    ventana.show();
    // The themes table is optional: without its file the data module opens the rest as usual,
    // but the list still names it, and repairing it fails.
    carpeta.dm().Database1->dropTable(QStringLiteral("Temas.db"));
    // Three tables are ticked and one of them has no file, which gives 2 indexed and 1 error in
    // the status below.
    Marcar(ventana, {QStringLiteral("Edificio.DB"), QStringLiteral("Temas.db"), QStringLiteral("Propieta.DB")});
    ventana.SpeedButton1->click();
    EXPECT_EQ(ventana.StatusPanel1->text(), QStringLiteral("Se indexaron 2 archivos. Hubo 1 error."));
    EXPECT_TRUE(DatosOK);
    EXPECT_TRUE(carpeta.dm().Edificios->isOpen());
    // Finding building 5 by key shows that the repaired table can be searched, not merely opened.
    EXPECT_TRUE(carpeta.dm().Edificios->findKey({5}));

    // Two errors take the plural "errores", where the single one above read "1 error".
    EXPECT_EQ(MensajeIndexado(3, 2), QStringLiteral("Se indexaron 3 archivos. Hubo 2 errores."));
}

// While a repair, a packing or an export works (its status drawn table by table), a person clicks
// every command: none is on, so none starts another operation inside it, and each is given back
// as it was ("Quor Web" stays off without its window).
TEST(TFormMantenimiento, NoCommandIsTakenWhileAnOperationWorks)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    TFormMantenimiento ventana;
    QTemporaryDir destino;
    ventana.ElegirCarpeta = [&] { return destino.path(); };
    ventana.show();
    Marcar(ventana, {QStringLiteral("Edificio.DB"), QStringLiteral("Propieta.DB")});
    // SpeedButton4 is left out because it is off before, during and after the operation; it is
    // checked separately at the end of the loop.
    const QList<QWidget *> comandos{ventana.SpeedButton1, ventana.SpeedButton2, ventana.SpeedButton3, ventana.Label3,
                                    ventana.CheckBox1, ventana.CheckListBox1};
    for (QPushButton *operacion : {ventana.SpeedButton1, ventana.SpeedButton2, ventana.SpeedButton3}) {
        SCOPED_TRACE(operacion->text().toStdString());
        int clics = 0;
        QStringList activos;
        QTimer persona;
        // Plays the person. It runs whenever the operation lets events through, records the
        // commands that are enabled at that moment and clicks each of them. Outside an operation
        // no override cursor is set and it does nothing.
        QObject::connect(&persona, &QTimer::timeout, [&] {
            if (!QApplication::overrideCursor()) // the hourglass: the operation is working
                return;
            for (QWidget *comando : comandos) {
                if (comando->isEnabled())
                    activos << comando->objectName();
                // Counts attempts, whether the command was on or off. Without it the test would
                // also pass if the timer had not fired during the operation.
                ++clics;
                QTest::mouseClick(comando, Qt::LeftButton);
            }
        });
        // An interval of 0 makes the timer fire each time events are processed, so it gets in
        // between the tables. It has to be running before the click, which returns after the
        // operation is over.
        persona.start(0);
        ui::ScriptedAnswers respuestas({ui::Answer::Ok});
        operacion->click();
        persona.stop();
        EXPECT_GT(clics, 0);
        // Joining the names makes a failure print which commands were still on.
        EXPECT_EQ(activos.join(QStringLiteral(", ")).toStdString(), "");
        EXPECT_TRUE(ventana.isVisible());
        for (QWidget *comando : comandos)
            EXPECT_TRUE(comando->isEnabled()) << comando->objectName().toStdString();
        EXPECT_FALSE(ventana.SpeedButton4->isEnabled());
    }
    EXPECT_TRUE(carpeta.dm().Edificios->isOpen());
}

TEST(TFormMantenimiento, PackKeepsTheRowsAndExportFollowsTheTablesFilter)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    carpeta.agregarEdificio(6, QStringLiteral("Otro"), 1);
    TFormMantenimiento ventana;
    QTemporaryDir destino;
    // The subfolder "nueva" does not exist yet, so the export has to create it.
    ventana.ElegirCarpeta = [&] { return destino.path() + QStringLiteral("/nueva"); };
    ventana.show();
    Marcar(ventana, {QStringLiteral("Edificio.DB")});

    ventana.SpeedButton2->click();
    // The packing text has no singular form, unlike the export's "Se exportó 1 archivo." below.
    EXPECT_EQ(ventana.StatusPanel1->text(), QStringLiteral("Se compactaron 1 archivos."));
    EXPECT_TRUE(DatosOK);

    db::Table &edificios = *carpeta.dm().Edificios;
    // The table holds buildings 5 and 6, and the filter leaves 6. The export has to respect it and
    // write one row.
    ASSERT_TRUE(edificios.setFilter(QStringLiteral("COD = 6")) && edificios.setFiltered(true));
    ui::ScriptedAnswers respuestas;
    ventana.SpeedButton3->click();
    edificios.setFiltered(false);
    EXPECT_EQ(ventana.StatusPanel1->text(), QStringLiteral("Se exportó 1 archivo."));
    QFile archivo(destino.path() + QStringLiteral("/nueva/Edificio.XLS"));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QList<QByteArray> lineas = archivo.readAll().split('\n');
    ASSERT_EQ(lineas.size(), 3); // header, the one building, and the end after the last CR LF
    // The .XLS file is plain text with tabs between the columns.
    EXPECT_TRUE(lineas[0].startsWith("CODIGO\tNOMBRE\t")) << lineas[0].constData();
    EXPECT_TRUE(lineas[1].startsWith("6\tOtro\t")) << lineas[1].constData();
    // Splitting at LF leaves the CR on the line, so a row ends in a tab followed by CR.
    EXPECT_TRUE(lineas[1].endsWith("\t\r"));
}

} // namespace
