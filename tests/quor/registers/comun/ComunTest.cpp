/*
 * Writes lines of text and reads them back, checking the exact bytes, the empty last line and the
 * error for a missing folder.
 */
#include "quor/registers/comun/ArchivoDeTexto.h"
#include "quor/registers/comun/ErrorRegistros.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ArchivoDeTexto, WindowsLinesGoAndComeBack)
{
    QTemporaryDir dir;
    const QString archivo = dir.filePath(QStringLiteral("a.txt"));
    EscribirLineas(archivo, {QStringLiteral("Año\tÑandú"), QString()});
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The literal is split after \xd1 because the following a would be read as another hex digit.
    EXPECT_EQ(f.readAll(), QByteArray("A\xf1o\t\xd1" "and\xfa\r\n\r\n"));
    EXPECT_EQ(LeerLineas(archivo), (QStringList{QStringLiteral("Año\tÑandú"), QString()}));
    EXPECT_THROW(EscribirLineas(dir.filePath(QStringLiteral("no/existe/a.txt")), {}), ErrorRegistros);
}
