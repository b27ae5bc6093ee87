#include "tests/quor/accounting/ventanasperiodos/PeriodoDePrueba.h"

#include "common/Dinero.h"
#include "platform/db/sql/Query.h"
#include "quor/accounting/consultas/SaldosDeQuor.h"
#include "quor/accounting/estadocaja/SumasDelPeriodo.h"
#include "tests/NoticesTold.h"

#include <functional>

namespace {

QString q(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Building 5's period 1 holds, in each table a total adds up, a row of 100.00 beside one whose
// amount (5,000,000,000.00) was stored past money's range (an older file, a hand edit): every read
// of that row takes the amount as empty.
class SumasDelLibro : public PeriodoDePrueba
{
protected:
    void SetUp() override
    {
        PeriodoDePrueba::SetUp();
        movimiento(QDate(2026, 1, 10), q("Cobro"), 0, 100);
        movimiento(QDate(2026, 1, 11), q("Roto"), 1, 0);
        agregar(*dm().Resumen, {{"Edificio", 5}, {"Periodo", 1}, {"Cuenta", 0}, {"Subcuenta", 3}, {"Total", 100.0}});
        agregar(*dm().Resumen, {{"Edificio", 5}, {"Periodo", 1}, {"Cuenta", 1000}, {"Subcuenta", 3}, {"Total", 1.0}});
        for (const double monto : {100.0, 1.0})
            agregar(*dm().Caja, {{"EDIFICIO", 5}, {"CHEQUE", true}, {"COBRADO", false}, {"MONTO_IN", monto}});
        for (const char *sql : {"UPDATE Movimientos SET Debe = ? WHERE Debe = 1", "UPDATE Resumen SET Total = ? WHERE Total = 1",
                                "UPDATE Caja SET MONTO_IN = ? WHERE MONTO_IN = 1"}) {
            db::Error error;
            ASSERT_TRUE(dm().Database1->execute(q(sql), {5e9}, &error)) << error.message.toStdString();
        }
    }

    // The current balances, as their window reads them.
    SaldosDeQuor saldosDeQuor()
    {
        db::Query consulta(dm().Database1);
        SaldosDeQuor saldos;
        QString error;
        EXPECT_TRUE(LeerSaldosDeQuor(consulta, carpeta.carpetaDatos(), saldos, error)) << error.toStdString();
        return saldos;
    }
};

} // namespace

// Every total of the ledger, the summary and the portfolio, whether the engine or the program adds
// it up, counts what the rows read: 100.00, never 5,000,000,100.00 nor 100.00 less the amount no
// read takes; and the row left out is told, naming it, as every read of it tells it.
TEST_F(SumasDelLibro, UnImporteGuardadoFueraDeRangoQuedaFueraDeCadaSumaYSeDice)
{
    struct Caso {
        const char *suma;
        std::function<qint64()> sumar;
    };
    const Caso casos[] = {
        {"Saldos actuales: saldo de Quor", [this] { return saldosDeQuor().saldo; }},
        {"Saldos actuales: saldo del edificio",
         [this] {
             qint64 saldo = 0;
             for (const SaldoDeEdificio &e : saldosDeQuor().edificios)
                 if (e.edificio == 5)
                     saldo = e.saldo;
             return saldo;
         }},
        {"Estado de caja: movimientos del período", [this] { return SumarMovimientos(dm(), 5, 1, std::nullopt).saldo(); }},
        {"Estado de caja: totales de las cuentas",
         [this] {
             qint64 suma = 0;
             for (const TotalDeCuenta &t : TotalesDeCuentas(dm(), 5, 1, 3))
                 suma += t.total;
             return suma;
         }},
        {"Estado de caja: cheques en cartera", [this] { return ChequesEnCarteraDelEdificio(dm(), 5); }},
    };
    QStringList dichos;
    const StoredValuesTold avisosDeValores(dichos);
    for (const Caso &caso : casos)
        EXPECT_EQ(caso.sumar(), Dinero::ADiezmilesimos(100)) << caso.suma;
    for (const char *tabla : {"La tabla Movimientos guarda en Debe", "La tabla Resumen guarda en Total", "La tabla Caja guarda en MONTO_IN"})
        EXPECT_EQ(dichos.filter(q("%1 un número fuera de rango (5000000000), en la fila de ").arg(q(tabla))).size(), 1)
            << tabla << "\n" << dichos.join(q("\n")).toStdString();
    EXPECT_EQ(dichos.size(), 3) << dichos.join(q("\n")).toStdString();
}
