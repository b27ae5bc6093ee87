#include "quor/registers/comun/ArchivoDeTexto.h"
#include "quor/registers/comun/ErrorRegistros.h"
#include "quor/registers/comun/ModeloDeTabla.h"

#include "platform/ui/ScriptedAnswers.h"
#include "tests/support/CarpetaDePrueba.h"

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
    EXPECT_EQ(f.readAll(), QByteArray("A\xf1o\t\xd1" "and\xfa\r\n\r\n"));
    EXPECT_EQ(LeerLineas(archivo), (QStringList{QStringLiteral("Año\tÑandú"), QString()}));
    EXPECT_THROW(EscribirLineas(dir.filePath(QStringLiteral("no/existe/a.txt")), {}), ErrorRegistros);
}

TEST(ModeloDeTabla, ShowsTheViewAndWritesEditableCellsBack)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    db::Table &propietarios = *carpeta.dm().Propietarios;
    ModeloDeTabla modelo(propietarios, {{QStringLiteral("COD"), QStringLiteral("Código"), 0},
                                        {QStringLiteral("NOMBRE"), QStringLiteral("Nombre")},
                                        {QStringLiteral("COEF1"), QStringLiteral("Coef.1"), 6}});
    modelo.setEditables({QStringLiteral("COEF1")});
    ASSERT_EQ(modelo.rowCount(), 3);
    EXPECT_EQ(modelo.data(modelo.index(1, 0)).toString(), QStringLiteral("5002"));
    EXPECT_EQ(modelo.data(modelo.index(2, 1)).toString(), QStringLiteral("Propietario 3"));
    EXPECT_FALSE(modelo.flags(modelo.index(0, 1)) & Qt::ItemIsEditable);

    EXPECT_TRUE(modelo.setData(modelo.index(1, 2), QStringLiteral("0.125")));
    EXPECT_EQ(modelo.data(modelo.index(1, 2)).toString(), QStringLiteral("0.125000"));
    ASSERT_TRUE(propietarios.findKey({5002}));
    EXPECT_DOUBLE_EQ(propietarios.fieldByName(QStringLiteral("COEF1"))->asFloat(), 0.125);

    ui::ScriptedAnswers respuestas;
    EXPECT_FALSE(modelo.setData(modelo.index(0, 2), QStringLiteral("abc")));
    EXPECT_EQ(respuestas.messages().size(), 1);
    EXPECT_FALSE(modelo.setData(modelo.index(0, 1), QStringLiteral("Otro")));
}
