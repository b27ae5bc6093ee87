#include "bench/support/GeneradorDeOficina.h"

#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "tests/support/CarpetaDePrueba.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QSet>

#include <sqlite3.h>

namespace {

const TamanoDeOficina Chica{2, 10, 12};

QList<QVariantList> Filas(TDM1 &dm, const QString &sql)
{
    db::Database &base = BaseDePlanillas(dm);
    QList<QVariantList> filas;
    sqlite3_stmt *consulta = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(base.handle(), sql.toUtf8().constData(), -1, &consulta, nullptr), SQLITE_OK) << qPrintable(sql);
    while (sqlite3_step(consulta) == SQLITE_ROW) {
        QVariantList fila;
        for (int c = 0; c < sqlite3_column_count(consulta); ++c)
            fila << QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(consulta, c))));
        filas << fila;
    }
    sqlite3_finalize(consulta);
    return filas;
}

double Numero(const QVariant &v)
{
    return v.toString().toDouble();
}

// Every row of every table of the folder, in the order written, as one fingerprint.
QByteArray Huella(TDM1 &dm)
{
    QCryptographicHash huella(QCryptographicHash::Sha1);
    for (const QString &tabla : BaseDePlanillas(dm).tableNames())
        for (const QVariantList &fila : Filas(dm, QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(tabla))) {
            huella.addData(tabla.toUtf8());
            for (const QVariant &valor : fila)
                huella.addData(valor.toString().toUtf8() + '|');
        }
    return huella.result();
}

class GeneradorDeOficinaTest : public ::testing::Test
{
protected:
    CarpetaDePrueba carpeta;
    ResumenDeOficina resumen = GenerarOficina(carpeta.dm(), Chica);
};

TEST_F(GeneradorDeOficinaTest, EachBuildingWorkedEveryMonthOfTheYear)
{
    EXPECT_EQ(resumen.edificios, 2);
    EXPECT_EQ(resumen.propietarios, 10);
    EXPECT_EQ(resumen.planillas, 24);
    EXPECT_EQ(resumen.liquidaciones, 10 * 12);
    EXPECT_EQ(resumen.periodosCerrados, 24);
    EXPECT_GT(resumen.recibos, 0);
    // Every sheet was liquidated and accepted: its owners' rows are there and it is marked.
    EXPECT_EQ(Filas(carpeta.dm(), QStringLiteral("SELECT COUNT(*) FROM CtaEdificio WHERE NOT LIQUIDADA")).first().first().toInt(), 0);
    for (const QVariantList &hoja : Filas(carpeta.dm(), QStringLiteral(
             "SELECT h.EDIFICIO, h.PLANILLA, COUNT(l.PROPIETARI), (SELECT COUNT(*) FROM Propieta p WHERE p.EDIFICIO = h.EDIFICIO) "
             "FROM CtaEdificio h LEFT JOIN Liquidacion l ON l.EDIFICIO = h.EDIFICIO AND l.NUMERO = h.PLANILLA "
             "GROUP BY h.EDIFICIO, h.PLANILLA")))
        EXPECT_EQ(hoja[2], hoja[3]) << "sheet " << qPrintable(hoja[1].toString()) << " of building " << qPrintable(hoja[0].toString());
    // Owners pay before the month's sheet, so its liquidation finds their payments in the ledger.
    EXPECT_GT(Numero(Filas(carpeta.dm(), QStringLiteral("SELECT SUM(PAGOS) FROM Liquidacion")).first().first()), 0);
    // The owners who pay through the network are booked by the month's imported list, each
    // payment once, and the list's money is deposited in the building's bank account.
    const auto cuantos = [&](const char *sql) { return Filas(carpeta.dm(), QString::fromUtf8(sql)).first().first().toInt(); };
    EXPECT_GT(cuantos("SELECT COUNT(*) FROM PagosAplicados"), 0);
    EXPECT_EQ(cuantos("SELECT COUNT(*) FROM (SELECT Red, Pago FROM PagosAplicados GROUP BY Red, Pago HAVING COUNT(*) > 1)"), 0);
    EXPECT_GT(cuantos("SELECT COUNT(*) FROM Movimientos WHERE Cuenta = 1000 AND Detalle LIKE 'Cobranza RIPSA (%'"), 0);
    // Every voucher went onto a sheet and was paid.
    EXPECT_EQ(Filas(carpeta.dm(), QStringLiteral("SELECT COUNT(*) FROM Gastos WHERE NOT LIQUIDADO OR NOT PAGADO")).first().first().toInt(), 0);
}

// The payments name a bank account by its code and the ledger by its number: no two share either,
// and each code is its number.
TEST_F(GeneradorDeOficinaTest, EachBankAccountHasANumberAndCodeOfItsOwn)
{
    const QList<QVariantList> bancos =
        Filas(carpeta.dm(), QStringLiteral("SELECT EDIFICIO, NUMERO, CODIGO FROM Accounts WHERE CTACTE = 1 ORDER BY EDIFICIO"));
    ASSERT_EQ(bancos.size(), 2);
    QSet<QString> numeros, codigos;
    for (const QVariantList &banco : bancos) {
        EXPECT_GE(Numero(banco[1]), 1000);
        EXPECT_EQ(banco[2].toString(), QString::number(int(Numero(banco[1]))));
        numeros.insert(banco[1].toString());
        codigos.insert(banco[2].toString());
    }
    EXPECT_EQ(numeros.size(), 2);
    EXPECT_EQ(codigos.size(), 2);
}

TEST_F(GeneradorDeOficinaTest, CoefficientsMakeOneAndBalancesFollowTheCurrentAccounts)
{
    for (const QVariantList &suma : Filas(carpeta.dm(), QStringLiteral("SELECT EDIFICIO, SUM(COEF1), SUM(COEF2) FROM Propieta GROUP BY EDIFICIO"))) {
        EXPECT_NEAR(Numero(suma[1]), 1.0, 1e-9) << "building " << qPrintable(suma[0].toString());
        EXPECT_NEAR(Numero(suma[2]), 1.0, 1e-9) << "building " << qPrintable(suma[0].toString());
    }
    const QList<QVariantList> saldos = Filas(carpeta.dm(), QStringLiteral(
        "SELECT s.PROPIETARI, s.SALDO_E, s.SALDO_I, s.SALDO_G, "
        "(SELECT SUM(EXPENSA_D) - SUM(EXPENSA_H) FROM CtaCte c WHERE c.PROPIETARI = s.PROPIETARI AND c.CUENTA = 0), "
        "(SELECT EXPENSA_S || ';' || INTERES_AC || ';' || GASTOS_S FROM CtaCte c WHERE c.PROPIETARI = s.PROPIETARI "
        " AND c.CUENTA = 0 ORDER BY NROOP DESC LIMIT 1) FROM Saldos s WHERE s.CUENTA = 0"));
    ASSERT_EQ(saldos.size(), 10);
    int conIntereses = 0;
    for (const QVariantList &s : saldos) {
        EXPECT_NEAR(Numero(s[1]), Numero(s[4]), 0.005) << "owner " << qPrintable(s[0].toString());
        const QStringList ultima = s[5].toString().split(QLatin1Char(';'));
        ASSERT_EQ(ultima.size(), 3);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(Numero(s[1 + k]), ultima[k].toDouble(), 0.005) << "owner " << qPrintable(s[0].toString());
        conIntereses += Numero(s[2]) > 0;
    }
    // Some owners pay late, so a year leaves some of them owing interest.
    EXPECT_GT(conIntereses, 0);
    EXPECT_LT(conIntereses, 10);
}

TEST(GeneradorDeOficinaDeterminismo, TheSameSizeMakesTheSameFolder)
{
    QByteArray primera, segunda;
    {
        CarpetaDePrueba carpeta;
        GenerarOficina(carpeta.dm(), Chica);
        primera = Huella(carpeta.dm());
    }
    {
        CarpetaDePrueba carpeta;
        GenerarOficina(carpeta.dm(), Chica);
        segunda = Huella(carpeta.dm());
    }
    EXPECT_EQ(primera.toHex(), segunda.toHex());
}

} // namespace
