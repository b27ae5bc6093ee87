/*
 * LlenarBandaMP is run over a small liquidation and checked in three places: the texts and bars of
 * the band, the state of the shared table, and the Link file read back from disk. The fixture lays
 * the rows, builds the template and opens a run with `deuda.empezar()`; `llenar` then picks an
 * owner's row and fills the band. The run held in `deuda` outlives a single fill, so what a fill
 * writes or reports depends on the fills before it since the last `empezar`.
 */
#include "tests/quor/slips/plantillas/codigos/PlantillaDeCodigos.h"

#include "quor/slips/plantillas/codigos/CodigosDePlantilla.h"

#include "platform/sys/Windows1252.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/slips/CodigosDePago.h"
#include "quor/slips/DigitosVerificadores.h"

#include <QDir>
#include <QFile>

namespace {

QString ConDigito(const QString &codigo)
{
    // The digit is computed over the code without it and goes last, so the same string serves as
    // the expected number and the expected bar.
    return codigo + DigitoVerificadorBAPRO(codigo);
}

} // namespace

// Owner 7001 with account 0 (expensas 100.00) and account 1 (expensas 50.00, previous debt 20.00)
// due on the sheet's first date; owner 7002 with account 0 only.
class BandaMP : public PlantillaDeCodigos
{
protected:
    BandaMP()
    {
        // The order of the rows matters: one step from owner 7001's account 0 must reach owner
        // 7002, which is what `llenar(1)` relies on.
        fila(1, 100.00);
        fila(2, 80.00);
        fila(1, 50.00, 20.00, 0, 0, {}, 1, 1);
        plantilla({"MemoDetalleMP", "MemoMontosMP", "BarCodeBAPRO", "BarCodeNumberBAPRO", "BarCodeBAPRO2",
                   "BarCodeNumberBAPRO2", "LabelTotal1", "LabelTotal2", "DeudaTotal1", "DeudaTotal2", "LabelTotal3",
                   "CPELINK"});
        // A run has to be open before the first fill. The Link file is emptied by the first fill
        // after this call, not by the call: a file left there in between is still replaced.
        deuda.empezar();
    }

    void tasa(double intxexp)
    {
        // The rate belongs to the building, so it is written there first and the sheet is shown
        // again afterwards.
        Cambiar(dm.Edificios, {7}, {{q("INTXEXP"), intxexp}});
        mostrarHoja(4, 0);
    }

    QString archivoLink() const { return DirAplicacion + q("Link/Torre Norte-Marzo 2026.dat"); }
    QStringList lineasLink() const
    {
        QFile archivo(archivoLink());
        if (!archivo.open(QIODevice::ReadOnly))
            return {};
        // The line end after the last line leaves an empty piece, dropped below. An empty file and
        // one that cannot be opened both give an empty list.
        QStringList lineas = sys::fromWindows1252(archivo.readAll()).split(q("\r\n"));
        lineas.removeAll(QString());
        return lineas;
    }
    // The band of the owner on the shared row after `saltos` rows.
    void llenar(int saltos = 0)
    {
        // The totals handed in are zero, so the amounts the tests see come from the rows. Building
        // the band also returns the table to its first row, so `saltos` counts from there in every
        // call.
        BandaDeBoleta b = banda(0, 0, false);
        for (int n = 0; n < saltos; ++n)
            dm.Liquidacion->next();
        LlenarBandaMP(b);
    }
};

TEST_F(BandaMP, SumaLasCuentasDelPropietarioQueVencenElMismoDia)
{
    // Each second amount is listed in two forms, because the slip prints two decimals and the Link
    // file the shortest form: 151.50 against 151.5, 150.00 against 150.
    const struct {
        double tasa, expensa2, deuda2;
        const char *textoExpensa2, *textoDeuda2, *linkExpensa2, *linkDeuda2;
    } casos[] = {
        {0, 150.00, 170.00, "150.00", "170.00", "150", "170"},
        // 10 days at 3 % a month raise the expensas and the previous debt.
        {3, 151.50, 171.70, "151.50", "171.70", "151.5", "171.7"},
    };
    // The second amounts follow from the rate: 150.00 x (1 + 10 x 3 / 3000) = 151.50 and 170.00 x
    // 1.01 = 171.70. With rate 0 they equal the first ones.
    for (const auto &c : casos) {
        tasa(c.tasa);
        llenar();
        EXPECT_EQ(elementos.lineasDe("MemoDetalleMP"),
                  QStringList({q("Expensas comunes Marzo 2026"), q("Expensas extraordinarias Marzo 2026"),
                               q("Deuda Expensas extraordinarias")}));
        // The amounts pair line by line with the details above: 100.00 + 50.00 make the 150.00 of
        // the expensas, and the 20.00 of previous debt brings the second code to 170.00.
        EXPECT_EQ(elementos.lineasDe("MemoMontosMP"), QStringList({q("100.00"), q("50.00"), q("20.00")}));
        EXPECT_EQ(texto("LabelTotal1"), q("150.00"));
        EXPECT_EQ(texto("LabelTotal3"), q("150.00"));
        EXPECT_EQ(texto("DeudaTotal1"), q("170.00"));
        EXPECT_EQ(texto("LabelTotal2"), q(c.textoExpensa2));
        EXPECT_EQ(texto("DeudaTotal2"), q(c.textoDeuda2));
        EXPECT_EQ(texto("CPELINK"), q("012300070001"));

        const QString expensas = ConDigito(CodigoBAPRO(123, 7001, 4, 150.00, kVence, c.expensa2, kVence2));
        const QString deuda = ConDigito(CodigoBAPRO(123, 7001, 4, 170.00, kVence, c.deuda2, kVence2));
        EXPECT_EQ(texto("BarCodeNumberBAPRO"), expensas);
        EXPECT_TRUE(dibuja("BarCodeBAPRO", expensas));
        EXPECT_EQ(texto("BarCodeNumberBAPRO2"), deuda);
        EXPECT_TRUE(dibuja("BarCodeBAPRO2", deuda));

        // The shared liquidation table keeps its filter and row.
        EXPECT_TRUE(dm.Liquidacion->isFiltered());
        // Account 1 was added up too, yet the table must still stand on account 0, since the
        // report prints its bands by walking this same table.
        EXPECT_EQ(dm.Liquidacion->fieldByName(q("PROPIETARI"))->asInteger(), 7001);
        EXPECT_EQ(dm.Liquidacion->fieldByName(q("TIPOCUENTA"))->asInteger(), 0);

        // Both accounts share one line of twelve fields. After the second case the file still
        // holds a single line, now with the new amounts.
        EXPECT_EQ(lineasLink(), QStringList(QStringList{q("FAC Marzo 2026"), q("0"), q("4"), q("7001"), q("150"),
                                                         q(c.linkExpensa2), q("170"), q(c.linkDeuda2),
                                                         FechaCorta(kVence), FechaCorta(kVence2), expensas, deuda}
                                                 .join(QLatin1Char('\t'))));
    }
}

TEST_F(BandaMP, ElArchivoLinkEmpiezaVacioEnCadaCorrida)
{
    QDir().mkpath(DirAplicacion + q("Link"));
    QFile viejo(archivoLink());
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("FAC Febrero 2026\t0\t3\t7005\r\n");
    viejo.close();

    // A run of owner 7002 alone, filled twice (preview and print): one line, none of the old run.
    llenar(1);
    llenar(1);
    ASSERT_EQ(lineasLink().size(), 1);
    EXPECT_TRUE(lineasLink().first().contains(q("\t7002\t")));

    // A run from unit 1: both owners.
    deuda.empezar();
    // A leftover line of 7002 would also make two lines, but with 7002 first, so the order checked
    // below matters as much as the count.
    llenar(0);
    llenar(1);
    const QStringList lineas = lineasLink();
    ASSERT_EQ(lineas.size(), 2);
    EXPECT_TRUE(lineas.at(0).contains(q("\t7001\t")));
    EXPECT_TRUE(lineas.at(1).contains(q("\t7002\t")));
    EXPECT_EQ(lineas.at(1).split(QLatin1Char('\t')).size(), 12);
}

TEST_F(BandaMP, UnArchivoLinkQueNoSePuedeEscribirSeDiceUnaVez)
{
    // A file where the folder "Link" should be.
    QFile estorbo(DirAplicacion + q("Link"));
    // A plain file with the folder's name keeps the folder from being created, which makes the
    // write fail without touching permissions.
    ASSERT_TRUE(estorbo.open(QIODevice::WriteOnly));
    estorbo.close();
    ui::ScriptedAnswers respuestas;
    llenar(0);
    llenar(1);
    // Two fills fail to write, but the message is given once for the run and not once per slip.
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_TRUE(respuestas.last().text.contains(q("Link"))) << respuestas.last().text.toStdString();
    // The slip itself is filled.
    EXPECT_EQ(texto("LabelTotal1"), q("80.00"));
}
