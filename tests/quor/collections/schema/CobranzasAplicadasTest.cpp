#include "quor/collections/schema/CobranzasAplicadas.h"
#include "tests/quor/collections/AplicadasDeVersionAnterior.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class CobranzasAplicadasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        base = db::Database::open(dir.path());
        ASSERT_TRUE(base);
        ASSERT_TRUE(AsegurarCobranzasAplicadas(*base));
    }

    QSet<int> lineas(const QString &huella, ClaseAplicada clase)
    {
        const std::optional<QSet<int>> leidas = LineasAplicadas(*base, huella, clase);
        EXPECT_TRUE(leidas);
        return leidas.value_or(QSet<int>{});
    }

    QTemporaryDir dir;
    std::shared_ptr<db::Database> base;
    const QString archivo = HuellaDeArchivo("1;5001;100.00\r\n");
    const QString otro = HuellaDeArchivo("1;5001;100.00\n");
    const QDateTime ahora = QDateTime(QDate(2026, 3, 15), QTime(10, 30));
};

TEST(HuellaDeArchivo, EsElSha256DeLosBytes)
{
    EXPECT_EQ(HuellaDeArchivo("abc"), QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
}

// The payment and the commission of a line are booked apart, and each file by its own bytes.
TEST_F(CobranzasAplicadasTest, CadaLineaSeRecuerdaPorArchivoYClase)
{
    EXPECT_TRUE(lineas(archivo, ClaseAplicada::Pago).isEmpty());
    ASSERT_TRUE(RegistrarAplicadasDeVersionAnterior(*base, archivo, ClaseAplicada::Pago, {1, 3}, ahora));
    ASSERT_TRUE(RegistrarAplicadasDeVersionAnterior(*base, archivo, ClaseAplicada::Comision, {3}, ahora));
    ASSERT_TRUE(RegistrarAplicadasDeVersionAnterior(*base, otro, ClaseAplicada::Pago, {2}, ahora));
    EXPECT_EQ(lineas(archivo, ClaseAplicada::Pago), (QSet<int>{1, 3}));
    EXPECT_EQ(lineas(archivo, ClaseAplicada::Comision), (QSet<int>{3}));
    EXPECT_EQ(lineas(otro, ClaseAplicada::Pago), (QSet<int>{2}));
    EXPECT_EQ(base->scalar(QStringLiteral("SELECT Fecha FROM CobranzasAplicadas WHERE Linea = 2"))->toString(),
              QStringLiteral("2026-03-15 10:30:00.000"));
}

// A folder that already has the table keeps its rows; one without it cannot be read.
TEST_F(CobranzasAplicadasTest, AsegurarLaTablaConservaLoRegistrado)
{
    ASSERT_TRUE(RegistrarAplicadasDeVersionAnterior(*base, archivo, ClaseAplicada::Pago, {4}, ahora));
    ASSERT_TRUE(AsegurarCobranzasAplicadas(*base));
    EXPECT_EQ(lineas(archivo, ClaseAplicada::Pago), (QSet<int>{4}));
    ASSERT_TRUE(base->dropTable(QStringLiteral("CobranzasAplicadas")));
    db::Error error;
    EXPECT_FALSE(LineasAplicadas(*base, archivo, ClaseAplicada::Pago, &error));
    EXPECT_TRUE(error.isError());
}

} // namespace
