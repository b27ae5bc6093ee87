#include "quor/collections/schema/ClasesDeEntrada.h"
#include "quor/collections/schema/CobranzasAplicadas.h"
#include "quor/collections/schema/EntradasDePagos.h"
#include "quor/collections/schema/TablasCobranzas.h"
#include "tests/support/FilasDeConsulta.h"

#include "platform/db/Table.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// A data folder of the version that recorded what each payment booked but not what made each
// entry: its current accounts lack the kind.
class CarpetaAnterior : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        base = db::Database::open(dir.path());
        ASSERT_TRUE(base);
        db::TableLayout anterior = TablaCtaCte();
        anterior.fields.removeIf([](const db::FieldDef &f) { return f.name == q("CLASE") || f.name == q("RED"); });
        ASSERT_TRUE(base->createTable(anterior));
        ASSERT_TRUE(AsegurarCobranzasAplicadas(*base));
    }
    // An entry of account `cuenta` of `propietario`, numbered `numero`, that collected `haber`
    // with receipt `ref` (0: none).
    void entrada(int propietario, int cuenta, int numero, const QDate &fecha, double haber, int ref = 0)
    {
        ASSERT_TRUE(base->execute(q("INSERT INTO CtaCte (PROPIETARI, CUENTA, NROOP, FECHA, EXPENSA_H, REF) VALUES (?, ?, ?, ?, ?, ?)"),
                                  {propietario, cuenta, numero, fecha, haber, ref}));
    }
    void registro(int red, const char *pago, int propietario, const QDate &fecha, const QList<EntradasDeUnaCuenta> &cuentas)
    {
        const EntradasDeUnPago p{q(pago), propietario, fecha, cuentas};
        ASSERT_TRUE(RegistrarEntradas(*base, red, 1, [&](qsizetype) { return p; }));
    }
    // "owner/account/number:kind|network" of every entry (0: none kept), in that order.
    std::string clases()
    {
        return FilasDeConsulta(*base, "%d/%d/%d:%d|%d",
                               q("SELECT PROPIETARI, CUENTA, NROOP, COALESCE(CLASE, 0), COALESCE(RED, 0) FROM CtaCte "
                                 "ORDER BY PROPIETARI, CUENTA, NROOP"))
            .toStdString();
    }

    QTemporaryDir dir;
    std::shared_ptr<db::Database> base;
    const QDate dia{2026, 3, 16};
};

} // namespace

// Opened by this version, the folder's entries get the kind that can be known: those a record
// names are its network's booking, those with a receipt number the desk's; the others stay
// without. The kind is then declared, and the folder is brought up to date once.
TEST_F(CarpetaAnterior, LasEntradasTomanLaClaseQueSePuedeSaber)
{
    entrada(5001, 0, 1, dia, 80);
    entrada(5001, 0, 2, dia, 320);
    entrada(5001, 1, 1, dia, 100);
    entrada(5001, 0, 3, dia, 50, 12);
    entrada(5001, 0, 4, dia, 400);
    entrada(5002, 0, 1, dia, 250);
    registro(2, "a", 5001, dia, {{0, 1, 2}, {1, 1, 1}});
    registro(15, "b", 5002, dia, {{0, 1, 1}});

    ASSERT_TRUE(AsegurarClasesDeEntradas(*base));
    EXPECT_EQ(clases(), "5001/0/1:4|2 ; 5001/0/2:4|2 ; 5001/0/3:2|0 ; 5001/0/4:0|0 ; 5001/1/1:4|2 ; 5002/0/1:4|15");
    const std::optional<db::TableLayout> guardada = base->layout(q("CtaCte"));
    ASSERT_TRUE(guardada && guardada->field(q("CLASE")) && guardada->field(q("RED")));
    EXPECT_EQ(guardada->field(q("CLASE"))->domain.holds, db::Holds::Code);

    // Once up to date, what later writers kept is not taken for the folder's own.
    ASSERT_TRUE(base->execute(q("UPDATE CtaCte SET CLASE = 3, RED = NULL WHERE PROPIETARI = 5002")));
    ASSERT_TRUE(AsegurarClasesDeEntradas(*base));
    EXPECT_EQ(clases(), "5001/0/1:4|2 ; 5001/0/2:4|2 ; 5001/0/3:2|0 ; 5001/0/4:0|0 ; 5001/1/1:4|2 ; 5002/0/1:3|0");
    db::Table cuentas;
    cuentas.setDatabase(base);
    cuentas.setTableName(q("CtaCte.DB"));
    cuentas.setLayout(TablaCtaCte());
    EXPECT_TRUE(cuentas.open()) << cuentas.lastError().message.toStdString();
}

// An entry that goes leaves the record of its payment naming the payment's other entries, and
// only those; a record whose entries all went names none and stays.
TEST_F(CarpetaAnterior, LaEntradaQueSeBorraDejaDeEstarNombrada)
{
    registro(2, "a", 5001, dia, {{0, 5, 7}, {1, 3, 3}});
    registro(2, "b", 5001, dia.addDays(1), {{0, 8, 8}});
    const auto texto = [&](const char *pago) {
        return base->scalar(q("SELECT Entradas FROM EntradasDePagos WHERE Pago = ?"), {q(pago)})->toString();
    };
    std::optional<PagoDeLaEntrada> pago;
    ASSERT_TRUE(BuscarPagoDeLaEntrada(*base, 5001, 0, 6, dia, pago));
    ASSERT_TRUE(pago);
    EXPECT_EQ(pago->pago, q("a"));
    EXPECT_EQ(pago->red, 2);
    // A record names the entries of its own date only.
    ASSERT_TRUE(BuscarPagoDeLaEntrada(*base, 5001, 0, 8, dia, pago));
    EXPECT_FALSE(pago);

    ASSERT_TRUE(OlvidarEntrada(*base, 5001, 0, 6, dia));
    EXPECT_EQ(texto("a").toStdString(), "0:5-5 0:7-7 1:3-3");
    ASSERT_TRUE(OlvidarEntrada(*base, 5001, 0, 8, dia));
    EXPECT_EQ(texto("b").toStdString(), "0:8-8");
    for (const auto &[cuenta, numero] : {std::pair{0, 5}, {1, 3}, {0, 7}})
        ASSERT_TRUE(OlvidarEntrada(*base, 5001, cuenta, numero, dia));
    EXPECT_EQ(texto("a").toStdString(), "");
    EXPECT_EQ(base->scalar(q("SELECT COUNT(*) FROM EntradasDePagos"))->toInt(), 2);
}
