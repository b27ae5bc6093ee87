#include "quor/accounting/pagos/FacturasElegidas.h"
#include "quor/accounting/pagos/FechaDeCheque.h"
#include "quor/accounting/proveedores/RepartoDeOrden.h"

#include <gtest/gtest.h>

TEST(FechaDeCheque, LosDiasDiferidosSaltanElFinDeSemana)
{
    struct Caso {
        QDate hoy;
        const char *dias;
        QDate fecha;
    };
    const Caso casos[] = {
        {QDate(2024, 5, 2), "30", QDate(2024, 6, 3)},  // Saturday 1 June
        {QDate(2024, 5, 3), "30", QDate(2024, 6, 3)},  // Sunday 2 June
        {QDate(2024, 5, 2), "7", QDate(2024, 5, 9)},   // a Thursday stays
        {QDate(2024, 5, 2), "abc", QDate(2024, 5, 2)}, // not a number: today
        {QDate(2024, 5, 4), "0", QDate(2024, 5, 6)},   // today a Saturday
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FechaDiferida(c.hoy, QString::fromLatin1(c.dias)), c.fecha) << c.dias << " " << c.hoy.toString().toStdString();
    EXPECT_TRUE(EsDiferido(QDate(2024, 5, 3), QDate(2024, 5, 2)));
    EXPECT_FALSE(EsDiferido(QDate(2024, 5, 2), QDate(2024, 5, 2)));
}

TEST(FacturasElegidas, SumanEnDiezmilesimosYNombranCadaEdificioEnSuOrden)
{
    const QList<FacturaElegida> elegidas{{6, 0.1}, {5, 0.2}, {6, 1234567.89}};
    EXPECT_EQ(TotalSeleccionado(elegidas), 12345681900);
    EXPECT_EQ(FiltroEdificiosSeleccionados(elegidas), QStringLiteral("(Edificio = 6) or (Edificio = 5) or (Edificio = 6)"));
    EXPECT_EQ(TotalSeleccionado({}), 0);
    EXPECT_EQ(FiltroEdificiosSeleccionados({}), QString());
}

// Invoices A 300 and B 500: cash 500 pays A and 200 of B, then a cheque of 300 the rest of B;
// a means whose rest goes past the last invoice leaves it unapplied.
TEST(RepartoDeOrden, CadaMedioPagaDesdeLaPrimeraFacturaImpaga)
{
    QList<SaldoEnOrden> saldos{{3000000, false}, {5000000, false}};
    const QList<ParteDeMedio> efectivo = RepartirMedio(saldos, 5000000);
    ASSERT_EQ(efectivo.size(), 2);
    EXPECT_EQ(efectivo[0].importe, 3000000);
    EXPECT_TRUE(efectivo[0].saldada);
    EXPECT_EQ(efectivo[1].importe, 2000000);
    EXPECT_FALSE(efectivo[1].saldada);
    const QList<ParteDeMedio> cheque = RepartirMedio(saldos, 4000000);
    ASSERT_EQ(cheque.size(), 1);
    EXPECT_EQ(cheque[0].factura, 1);
    EXPECT_EQ(cheque[0].importe, 3000000);
    EXPECT_TRUE(cheque[0].saldada);
    EXPECT_TRUE(RepartirMedio(saldos, 100).isEmpty());

    // A remainder under a cent counts as paid.
    QList<SaldoEnOrden> casi{{10000050, false}};
    const QList<ParteDeMedio> parte = RepartirMedio(casi, 10000000);
    EXPECT_TRUE(parte.value(0).saldada);
    EXPECT_EQ(casi[0].saldo, 0);
}
