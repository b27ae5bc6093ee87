/*
 * Drives the coefficients window as a user would, typing in its grid, loading a roster, mapping
 * its columns and accepting, and then reads the tables to see what was written. File and column
 * prompts are replaced by functions set on the window, and message boxes are answered and recorded
 * by ScriptedAnswers. Accepting first writes a backup, then imports the mapped columns, and asks
 * before debts replace existing entries. A failed backup ends the import with the window still
 * open.
 */
#include "quor/registers/coeficientes/TFormListaCoef.h"

#include "quor/foundation/utiles/UtilesGlobales.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/support/CeldasEnteras.h"
#include "tests/support/GridTyping.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Building 5 "Torre" with ten owners whose columns 1 (prorated, "A") and 2 (fixed, "Cochera")
// are in use, as the owners window shows them.
class VentanaListaCoef : public ::testing::Test
{
protected:
    // The window is a member and already exists when this body runs. It is shown last, once the
    // building's columns and the owners' filter are in place.
    VentanaListaCoef()
    {
        carpeta.agregarEdificio(5, QStringLiteral("Torre"), 10);
        dm.Edificios->findKey({5});
        dm.Edificios->edit();
        dm.Edificios->fieldByName(QStringLiteral("COL1"))->setValue(QStringLiteral("A"));
        dm.Edificios->fieldByName(QStringLiteral("COL2"))->setValue(QStringLiteral("Cochera"));
        dm.Edificios->fieldByName(QStringLiteral("COL2_FIJO"))->setValue(true);
        dm.Edificios->post();
        dm.Propietarios->setFilter(QStringLiteral("EDIFICIO = 5"));
        dm.Propietarios->setFiltered(true);
        dm.Propietarios->first();
        ventana.show();
    }

    // Counts columns from 1, while Mapeos starts at 0. MapeoCambiado is called directly and does
    // not depend on a signal from the combo. A failed ASSERT here leaves only this helper; the
    // test that called it goes on.
    void elegir(int n, const QString &opcion)
    {
        QComboBox *mapeo = ventana.Mapeos.at(n - 1);
        ASSERT_TRUE(mapeo->isEnabled());
        mapeo->setCurrentText(opcion);
        ventana.MapeoCambiado(n);
    }

    // Moves the owners' table to the given code, so the position is not kept between calls.
    QString valor(int codigo, const char *campo)
    {
        dm.Propietarios->findKey({codigo});
        return dm.Propietarios->fieldByName(QString::fromLatin1(campo))->asString();
    }

    CarpetaDePrueba carpeta;
    TDM1 &dm = carpeta.dm();
    // Declared after dm because it is built from it; being last, it is also destroyed first, while
    // the tables still exist.
    TFormListaCoef ventana{dm};
};

} // namespace

TEST_F(VentanaListaCoef, ShowsLongNamesWhole)
{
    // The name is changed while the window is hidden, so showing it again has to fit the column to
    // the longer text.
    ventana.hide();
    ASSERT_TRUE(dm.Propietarios->findKey({5001}));
    ASSERT_TRUE(dm.Propietarios->edit());
    dm.Propietarios->fieldByName(QStringLiteral("NOMBRE"))->setValue(QString::fromUtf8("María Fernanda Gutiérrez Pérez de Olavarría Sáenz"));
    ASSERT_TRUE(dm.Propietarios->post());
    ventana.show();
    EsperarCeldasEnteras(*ventana.DBGrid1, {1});
}

TEST_F(VentanaListaCoef, ShowsTheUsedColumnsAndTheirTotalsAndWritesEditedCells)
{
    EXPECT_EQ(ventana.width(), 582 + 64 * 3);
    ui::DBGrid &grilla = *ventana.DBGrid1;
    EXPECT_EQ(grilla.rowCountShown(), 10);
    EXPECT_FALSE(ventana.DBGrid1->isColumnHidden(3));
    EXPECT_EQ(grilla.model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Cochera"));
    // Columns 3 and 4 of the grid are COEF1 and COEF2, both titled in the building. The next
    // coefficient has no title and stays hidden.
    EXPECT_TRUE(ventana.DBGrid1->isColumnHidden(5));
    EXPECT_FALSE(ventana.Totales.at(0)->isVisible()) << "nothing to add yet";
    // The name cell is locked until CBModificarNombre is ticked, which happens further down.
    EXPECT_FALSE(grilla.model()->flags(grilla.model()->index(0, 1)) & Qt::ItemIsEditable);

    // Each owner's row is posted as the next one is clicked; the last one with Enter.
    grid_typing::typeInto(grilla, 0, 3, QStringLiteral("0.4"));
    grid_typing::typeInto(grilla, 1, 3, QStringLiteral("0.35"));
    grid_typing::typeInto(grilla, 2, 4, QStringLiteral("1500.5"));
    grid_typing::press(grilla, Qt::Key_Return);
    EXPECT_EQ(valor(5002, "COEF1"), QStringLiteral("0.35"));
    EXPECT_TRUE(ventana.Totales.at(0)->isVisible());
    // The typed 0.4 and 0.35 add up to 0.75, shown with the five decimals of a prorated column.
    EXPECT_EQ(ventana.Totales.at(0)->text(), QStringLiteral("0.75000"));
    EXPECT_EQ(ventana.Totales.at(1)->text(), QStringLiteral("1,500.50"));
    // The cell shows two decimals without a thousands separator, unlike the total of the same
    // column.
    EXPECT_EQ(grilla.cellText(2, 4), QStringLiteral("1500.50"));

    ventana.CBModificarNombre->setChecked(true);
    grid_typing::typeInto(grilla, 0, 1, QStringLiteral("Nuevo nombre"));
    grid_typing::press(grilla, Qt::Key_Return);
    EXPECT_EQ(valor(5001, "NOMBRE"), QStringLiteral("Nuevo nombre"));
}

TEST_F(VentanaListaCoef, ImportsARosterFileAppendingTheOwnersItHasInExcess)
{
    const QString archivo = carpeta.carpetaPrograma() + QStringLiteral("padron.txt");
    QFile padron(archivo);
    // Written and closed before the window reads it, so no bytes are left in the buffer. Latin-1
    // keeps the ñ as one byte.
    ASSERT_TRUE(padron.open(QIODevice::WriteOnly));
    for (int r = 1; r <= 12; ++r)
        padron.write(QStringLiteral("Dueño %1\t%1%\t1.000,50\r\n").arg(r).toLatin1());
    padron.close();
    // Stands in for the file dialog, so the click below goes through the same path as a user's.
    ventana.ElegirArchivo = [&] { return archivo; };
    ventana.PageControl1->setCurrentIndex(1);
    ventana.BtnAbrir->click();

    EXPECT_EQ(ventana.ListView1->topLevelItemCount(), 12);
    EXPECT_EQ(ventana.Label11->text(), QStringLiteral("Total de registros encontrados: 12"));
    EXPECT_TRUE(ventana.BtnAceptar->isEnabled());
    // The roster has three cells in each line, so the fourth mapping has nothing to map.
    EXPECT_FALSE(ventana.Mapeos.at(3)->isEnabled());
    elegir(1, QStringLiteral("Nombre"));
    elegir(2, QStringLiteral("COEF1"));
    elegir(3, QStringLiteral("COEF2"));
    EXPECT_EQ(ventana.ListView1->headerItem()->text(1), QStringLiteral("COEF1"));
    EXPECT_EQ(ventana.ListView1->columnWidth(1), 70);
    // Chooses the mode that appends: twelve lines against ten owners end in twelve owners.
    ventana.ComboBoxModo->setCurrentIndex(1);

    // Has to exist before the click, as it catches the messages shown while the button's work is
    // running.
    ui::ScriptedAnswers respuestas;
    ventana.BtnAceptar->click();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, QStringLiteral("Terminado."));
    EXPECT_FALSE(ventana.isVisible());
    EXPECT_EQ(dm.Propietarios->recordCount(), 12);
    EXPECT_EQ(valor(5001, "NOMBRE"), QStringLiteral("Dueño 1"));
    EXPECT_EQ(valor(5012, "NOMBRE"), QStringLiteral("Dueño 12"));
    EXPECT_EQ(valor(5012, "COEF1"), QStringLiteral("0.12"));
    EXPECT_EQ(valor(5003, "COEF2"), QStringLiteral("1000.5"));

    const QStringList respaldos = QDir(DirAplicacion + QStringLiteral("Backup")).entryList(QDir::Files);
    ASSERT_EQ(respaldos.size(), 1);
    // Only the start of the name is compared, since the rest carries the time of the backup.
    EXPECT_TRUE(respaldos.first().startsWith(QStringLiteral("Torre_Coeficientes_")));
    QFile respaldo(DirAplicacion + QStringLiteral("Backup/") + respaldos.first());
    ASSERT_TRUE(respaldo.open(QIODevice::ReadOnly));
    EXPECT_EQ(respaldo.readAll().count('\n'), 10) << "the owners as they were, before the import";
}

TEST_F(VentanaListaCoef, ABackupThatCannotBeWrittenStopsTheImportBeforeAnyChange)
{
    QFile bloqueo(DirAplicacion + QStringLiteral("Backup"));
    ASSERT_TRUE(bloqueo.open(QIODevice::WriteOnly)); // a file where the folder should be
    bloqueo.close();
    // Answers the prompt for the column to copy, here column 1, which gives one record for each of
    // the ten owners.
    ventana.PedirColumna = [] { return QStringLiteral("1"); };
    ventana.BtnCopiar->click();
    EXPECT_EQ(ventana.Label11->text(), QStringLiteral("Total de registros copiados: 10"));
    elegir(1, QStringLiteral("Superficie"));
    ui::ScriptedAnswers respuestas;
    ventana.BtnAceptar->click();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_TRUE(respuestas.last().text.startsWith(QStringLiteral("No se puede crear ")));
    EXPECT_TRUE(ventana.isVisible());
    // The copied column was mapped to the surface, so an empty value shows that the import stopped
    // before its first write.
    EXPECT_EQ(valor(5001, "SUPERFICIE"), QString());
}

TEST_F(VentanaListaCoef, ADebtColumnAsksBeforeReplacingTheCurrentAccounts)
{
    carpeta.dm().Propietarios->findKey({5001});
    // A single earlier entry is enough to make the import of debts ask its question.
    dm.CtaCte->append();
    dm.CtaCte->fieldByName(QStringLiteral("CONCEPTO"))->setValue(QStringLiteral("Previo"));
    ASSERT_TRUE(dm.CtaCte->post());
    ventana.PedirColumna = [] { return QStringLiteral("x"); };
    {
        // The inner block ends this recorder before the next one is created, so the messages of
        // the two errors are not counted with those of the import.
        ui::ScriptedAnswers respuestas;
        ventana.BtnCopiar->click();
        EXPECT_EQ(respuestas.last().text, QStringLiteral("x no es un número de columna válido."));
        ventana.LeerArchivo(QStringLiteral("/no/existe.txt"));
        EXPECT_EQ(respuestas.last().text, QStringLiteral("No se encontró el archivo /no/existe.txt"));
    }
    QStringList lineas;
    // Each line has a unit and a debt, to tell apart what is still written when the debts are
    // declined.
    for (int r = 1; r <= 10; ++r)
        lineas << QStringLiteral("%1\t-150").arg(r);
    const QString archivo = carpeta.carpetaPrograma() + QStringLiteral("deudas.txt");
    QFile f(archivo);
    f.open(QIODevice::WriteOnly);
    // Joining puts no line break after the tenth line, which must still be read as a record.
    f.write(lineas.join(QStringLiteral("\r\n")).toLatin1());
    f.close();
    ventana.LeerArchivo(archivo);
    elegir(1, QStringLiteral("Unidad"));
    elegir(2, QStringLiteral("Deuda"));
    // The No answers the question about the existing entries. The import then reports that the
    // debts were left out and still finishes with its usual message.
    ui::ScriptedAnswers respuestas({ui::Answer::No});
    ventana.BtnAceptar->click();
    ASSERT_EQ(respuestas.messages().size(), 3);
    EXPECT_EQ(respuestas.messages().at(0).text, QStringLiteral("Se han encontrado registros con información. \r¿Desea borrarlos?"));
    EXPECT_EQ(respuestas.messages().at(1).text, QStringLiteral("No se importaron las deudas indicadas."));
    EXPECT_EQ(respuestas.messages().at(2).text, QStringLiteral("Terminado."));
    EXPECT_EQ(valor(5007, "UNIDAD"), QStringLiteral("7")) << "the units stay written";
    EXPECT_EQ(dm.CtaCte->recordCount(), 1);
}
