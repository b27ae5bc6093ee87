/*
 * Turns text into a Padron and checks its rows, column count and record count. The text can come
 * from a file, a list of lines, the clipboard or a coefficient column of the owners' table. The
 * first line sets the number of columns for all the rows, and cells are then read through celda,
 * which answers with empty text where a row has nothing to give.
 */
#include "quor/registers/coeficientes/Padron.h"

#include "quor/registers/comun/ErrorRegistros.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The file is closed when f goes out of scope, so the bytes are on disk before the caller opens
// the path. That path is good only while dir lives.
QString Escribir(const QTemporaryDir &dir, const QByteArray &contenido)
{
    const QString archivo = dir.filePath(QStringLiteral("padron.txt"));
    QFile f(archivo);
    f.open(QIODevice::WriteOnly);
    f.write(contenido);
    return archivo;
}

} // namespace

TEST(Padron, TheFirstLineFixesTheColumnsAndEmptyLinesCountButAreSkipped)
{
    QTemporaryDir dir;
    // The byte e9 is é in Latin-1, so the file is read one byte per character and not as UTF-8.
    const Padron padron = PadronDeArchivo(
        Escribir(dir, "P\xe9rez\t1A\t0.25\r\n\r\n'Gomez'\t\"2B\"\t0.25\t99\r\nLuna\t3C\r\n"));
    EXPECT_EQ(padron.columnas, 3);
    // The blank second line adds to registros but gives no row: four records, three rows.
    EXPECT_EQ(padron.registros, 4);
    ASSERT_EQ(padron.filas.size(), 3);
    EXPECT_EQ(padron.filas.at(0), (QStringList{QStringLiteral("Pérez"), QStringLiteral("1A"), QStringLiteral("0.25")}));
    EXPECT_EQ(padron.celda(1, 0), QStringLiteral("Gomez"));
    EXPECT_EQ(padron.celda(1, 1), QStringLiteral("2B"));
    EXPECT_EQ(padron.celda(1, 3), QString()) << "a field beyond the first line's columns is out of reach";
    // Luna's line has two cells, so its third one reads as empty.
    EXPECT_EQ(padron.celda(2, 2), QString());
}

TEST(Padron, AnEmptyFirstLineLeavesNoColumns)
{
    // The empty first line sets zero columns, although the next one has two cells and still
    // becomes a row.
    const Padron padron = LeerPadron({QString(), QStringLiteral("a\tb")}, 2);
    EXPECT_EQ(padron.columnas, 0);
    EXPECT_EQ(padron.filas.size(), 1);
}

TEST(Padron, MissingFileIsReportedByName)
{
    QTemporaryDir dir;
    const QString archivo = dir.filePath(QStringLiteral("no.txt"));
    try {
        PadronDeArchivo(archivo);
        FAIL();
    } catch (const ErrorRegistros &error) {
        EXPECT_EQ(error.mensaje(), QStringLiteral("No se encontró el archivo ") + archivo);
    }
}

TEST(Padron, ClipboardLinesDropEmptyLinesLeadingBlanksAndQuotes)
{
    // Mixes the three line endings: CR LF, CR alone and LF alone. The tab before 'B' is dropped as
    // a leading blank, so B falls in the first column. Unlike in a file, the blank line is not
    // counted.
    const Padron padron = PadronDePortapapeles(QStringLiteral("  Ana\t1\r\n\r\n\t'B'\t2\rCarla\t\"3\"\n"));
    EXPECT_EQ(padron.registros, 3);
    EXPECT_EQ(padron.columnas, 2);
    EXPECT_EQ(padron.filas.at(0), (QStringList{QStringLiteral("Ana"), QStringLiteral("1")}));
    EXPECT_EQ(padron.filas.at(1), (QStringList{QStringLiteral("B"), QStringLiteral("2")}));
    EXPECT_EQ(padron.filas.at(2), (QStringList{QStringLiteral("Carla"), QStringLiteral("3")}));
}

TEST(Padron, ColumnCopyTakesTheOwnersCoefficient)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    db::Table &propietarios = *carpeta.dm().Propietarios;
    propietarios.setFilter(QStringLiteral("EDIFICIO = 5"));
    propietarios.setFiltered(true);
    for (propietarios.first(); !propietarios.eof(); propietarios.next()) {
        propietarios.edit();
        // The two columns hold different values so that the copied cell tells which one it came
        // from.
        propietarios.fieldByName(QStringLiteral("COEF3"))->setValue(0.125);
        propietarios.fieldByName(QStringLiteral("COEF1"))->setValue(0.5);
        ASSERT_TRUE(propietarios.post());
    }
    // Leaves the table on the last owner, 5003, to prove below that the copy returns to it.
    propietarios.last();

    const Padron tercera = PadronDeColumna(propietarios, QStringLiteral("3"));
    EXPECT_EQ(tercera.titulos, QStringList{QStringLiteral("COEF3")});
    EXPECT_EQ(tercera.registros, 3);
    EXPECT_EQ(tercera.celda(2, 0), QStringLiteral("0.125"));
    EXPECT_EQ(PadronDeColumna(propietarios, QStringLiteral("12")).celda(0, 0), QStringLiteral("0.5"));
    EXPECT_EQ(propietarios.fieldByName(QStringLiteral("COD"))->asInteger(), 5003) << "position kept";

    // Not a number, zero and a negative number are refused alike, and the message repeats the text
    // as given.
    for (const QString &mala : {QStringLiteral("x"), QStringLiteral("0"), QStringLiteral("-2")}) {
        try {
            PadronDeColumna(propietarios, mala);
            ADD_FAILURE() << mala.toStdString();
        } catch (const ErrorRegistros &error) {
            EXPECT_EQ(error.mensaje(), mala + QStringLiteral(" no es un número de columna válido."));
        }
    }
}
