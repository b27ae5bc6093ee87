/*
 * Exercises the tables that remember which file lines, payments and account entries have been
 * booked, against a database opened in a temporary folder. The fixture creates those tables before
 * the test body runs; the tests then write rows, sometimes drop a table or put an older form of it
 * in its place, and bring the folder up to date again. What was written is read back by file, by
 * owner and days, and by the entries' own date. Google Test builds a new fixture for each test, so
 * no rows pass from one to another.
 */
#include "quor/collections/schema/CobranzasAplicadas.h"
#include "quor/collections/schema/EntradasDePagos.h"
#include "quor/collections/schema/TablasCobranzas.h"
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

    // A failed read is reported here and comes back as an empty set, so a test that expects no
    // lines still fails when the table could not be read.
    QSet<int> lineas(const QString &huella, ClaseAplicada clase)
    {
        const std::optional<QSet<int>> leidas = LineasAplicadas(*base, huella, clase);
        EXPECT_TRUE(leidas);
        return leidas.value_or(QSet<int>{});
    }

    // Declared before the database because members are destroyed in reverse order: the fixture
    // lets go of its database before the folder is deleted.
    QTemporaryDir dir;
    std::shared_ptr<db::Database> base;
    // The two contents differ just in their line ending, CRLF against LF, which is enough to make
    // them different files: the hash is of the bytes, not of the text.
    const QString archivo = HuellaDeArchivo("1;5001;100.00\r\n");
    const QString otro = HuellaDeArchivo("1;5001;100.00\n");
    // A fixed time, so that the stored text and the value read back can be compared exactly.
    const QDateTime ahora = QDateTime(QDate(2026, 3, 15), QTime(10, 30));
};

TEST(HuellaDeArchivo, EsElSha256DeLosBytes)
{
    // The standard SHA-256 example for these three bytes, in lowercase hexadecimal.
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
    // SetUp already ran this once; the second run finds the table in place and must leave row 4
    // there.
    ASSERT_TRUE(AsegurarCobranzasAplicadas(*base));
    EXPECT_EQ(lineas(archivo, ClaseAplicada::Pago), (QSet<int>{4}));
    ASSERT_TRUE(base->dropTable(QStringLiteral("CobranzasAplicadas")));
    db::Error error;
    // A missing table gives no value and fills the error, which callers can tell apart from the
    // empty set of a file with nothing booked.
    EXPECT_FALSE(LineasAplicadas(*base, archivo, ClaseAplicada::Pago, &error));
    EXPECT_TRUE(error.isError());
}

// A folder kept by the version that knew a payment only within its network gets the indexes the
// payments are now read by, and keeps what it recorded; what is read is every network's, of the
// owner's days asked or from the file asked.
TEST_F(CobranzasAplicadasTest, LosPagosSeLeenDeTodasLasRedesPorFechaYPorArchivo)
{
    db::TableLayout anterior = TablaPagosAplicados();
    anterior.name = QStringLiteral("PagosAplicados");
    // The old index has the name byFecha that the current layout also uses, but over network and
    // date. Bringing the folder up to date must therefore replace an index whose fields changed,
    // not just add the missing names.
    anterior.indexes = {{QStringLiteral("byFecha"), {QStringLiteral("Red"), QStringLiteral("Fecha")}}};
    ASSERT_TRUE(base->dropTable(anterior.name));
    ASSERT_TRUE(base->createTable(anterior));
    const auto pago = [&](const char *identidad, int dia, const QString &deArchivo) {
        return PagoAplicado{QString::fromLatin1(identidad), ClaseAplicada::Pago, 5001, QDate(2026, 3, dia), 10000, deArchivo, 0, {}};
    };
    ASSERT_TRUE(RegistrarPagos(*base, 4, {pago("a", 15, archivo)}, ahora));
    ASSERT_TRUE(RegistrarPagos(*base, 16, {pago("b", 16, otro), pago("c", 20, otro)}, ahora));
    ASSERT_TRUE(RegistrarPagos(*base, 2, {pago("d", 25, archivo)}, ahora));

    ASSERT_TRUE(AsegurarCobranzasAplicadas(*base));
    const std::optional<db::TableLayout> guardada = base->layout(anterior.name);
    ASSERT_TRUE(guardada);
    QStringList indices;
    // Written as name=fields and sorted, so the comparison covers what the indexes hold and not
    // the order they are kept in.
    for (const db::IndexDef &indice : guardada->indexes)
        indices << indice.name + QLatin1Char('=') + indice.fields.join(QLatin1Char(','));
    indices.sort();
    EXPECT_EQ(indices, (QStringList{QStringLiteral("byArchivo=Archivo"), QStringLiteral("byFecha=Fecha"),
                                    QStringLiteral("byPropietario=Propietario,Fecha")}));

    // Both ends of the range count: "a" of the 15th and "b" of the 16th are found, "c" of the 20th
    // is not, though their networks differ.
    const std::optional<QList<PagoAplicado>> enSusDias =
        PagosDeLosPropietarios(*base, {{5001, QDate(2026, 3, 14), QDate(2026, 3, 16)}}, false);
    const std::optional<QList<PagoAplicado>> delArchivo = PagosSinFechaODelArchivo(*base, archivo);
    ASSERT_TRUE(enSusDias && delArchivo);
    QStringList vistos;
    // The two reads are joined without removing repeats. "a" matches by date and by file, so it is
    // expected twice; "d" comes by its file alone and "c" by neither. The last figure is 1 when
    // the time of booking was read back unchanged.
    for (const PagoAplicado &p : *enSusDias + *delArchivo)
        vistos << QStringLiteral("%1 %2 %3").arg(p.pago).arg(p.red).arg(p.aplicado == ahora);
    vistos.sort();
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("a 4 1"), QStringLiteral("a 4 1"), QStringLiteral("b 16 1"),
                                   QStringLiteral("d 2 1")}));
}

} // namespace

// A folder of an earlier version has no record of the entries each payment wrote: it gets the
// table, and a payment recorded there is known to have its entries named, by owner and by the
// date they carry, account by account.
TEST_F(CobranzasAplicadasTest, LasEntradasDeCadaPagoSeRegistranYSeLeenPorSuFecha)
{
    ASSERT_TRUE(base->dropTable(QStringLiteral("EntradasDePagos")));
    ASSERT_TRUE(AsegurarCobranzasAplicadas(*base));
    // Two payments alike except for their identity; entries are recorded below for "n" and not for
    // "a".
    const PagoAplicado nuevo{QStringLiteral("n"), ClaseAplicada::Pago, 5001, QDate(2026, 3, 15), 10000, archivo, 2, {}};
    PagoAplicado anterior = nuevo;
    anterior.pago = QStringLiteral("a");
    ASSERT_TRUE(RegistrarPagos(*base, 2, {nuevo, anterior}, ahora));
    // Inside the braces go account, first number and last number: {0, 7, 9} stands for entries 7,
    // 8 and 9 of account 0. The entries carry June dates while the payments are of March, so the
    // two reads below cannot be using the same date.
    const QList<EntradasDeUnPago> entradas{{QStringLiteral("m"), 5002, QDate(2026, 6, 1), {{0, 1, 1}}},
                                           {QStringLiteral("n"), 5001, QDate(2026, 6, 1), {{0, 7, 9}, {1, 3, 3}}},
                                           {QStringLiteral("o"), 5001, QDate(2026, 6, 20), {{0, 12, 12}}}};
    ASSERT_TRUE(RegistrarEntradas(*base, 2, entradas.size(), [&](qsizetype k) { return entradas.at(k); }));

    const QList<DiasDePropietario> marzo{{5001, QDate(2026, 3, 1), QDate(2026, 3, 31)}};
    const std::optional<QList<PagoAplicado>> leidos = PagosDeLosPropietarios(*base, marzo, false);
    // With true, payments whose entries are recorded are left out, so "n" drops and "a" remains.
    const std::optional<QList<PagoAplicado>> sinEntradas = PagosDeLosPropietarios(*base, marzo, true);
    ASSERT_TRUE(leidos && sinEntradas);
    QStringList conEntradas;
    for (const PagoAplicado &p : *leidos)
        conEntradas << QStringLiteral("%1 %2").arg(p.pago).arg(p.conEntradas);
    conEntradas.sort();
    EXPECT_EQ(conEntradas, (QStringList{QStringLiteral("a 0"), QStringLiteral("n 1")}));
    ASSERT_EQ(sinEntradas->size(), 1);
    EXPECT_EQ(sinEntradas->first().pago, QStringLiteral("a"));

    // "m" falls out by its owner and "o" by its date, the 20th. The ranges of "n" are opened into
    // single entries: 7 to 9 of account 0 give three pairs and 3 to 3 of account 1 gives one.
    const std::optional<EntradasNombradas> nombradas = LeerEntradasNombradas(*base, {{5001, QDate(2026, 5, 31), QDate(2026, 6, 2)}});
    ASSERT_TRUE(nombradas);
    EXPECT_EQ(nombradas->keys(), QList<int>{5001});
    EXPECT_EQ(nombradas->value(5001), (QSet<std::pair<int, qint64>>{{0, 7}, {0, 8}, {0, 9}, {1, 3}}));
}
