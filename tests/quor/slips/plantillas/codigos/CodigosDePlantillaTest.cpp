/*
 * The fillers that put payment codes on a slip are run over one band at a time, and the tests read
 * back element texts, bars and debt lines. A test lays its row and builds a template with just the
 * elements it needs before calling `banda` with the two totals, because a filler works on what the
 * band holds. Expected codes come from the same code builders the slips use, so what is tested is
 * which values reach them and when a code is left out, not the layout of the code. Loops reuse the
 * template, so a later case also proves that earlier texts do not linger.
 */
#include "tests/quor/slips/plantillas/codigos/PlantillaDeCodigos.h"

#include "quor/slips/plantillas/codigos/CodigosDePlantilla.h"
#include "quor/slips/plantillas/codigos/DibujoDeCodigos.h"

#include "quor/slips/CodigosDePago.h"
#include "quor/slips/DigitosVerificadores.h"
#include "quor/slips/Supervielle.h"

namespace {

QStringList Campos(const QString &linea)
{
    // Empty fields are kept, so a field's index stays the same when another one has no value.
    return linea.split(QLatin1Char('\t'));
}

} // namespace

TEST_F(PlantillaDeCodigos, DigitosEnI25ConUnCeroDelanteDeUnaCantidadImpar)
{
    plantilla({"BarCodeQU", "BarCodeDM"});
    // Interleaved 2 of 5 encodes digits in pairs, so five digits need a zero in front: 01 23 45.
    // The padded digits are returned, and those are what the debt line carries.
    EXPECT_EQ(PonerI25(elementos, "BarCodeQU", q("12345"), kPuntosI25), q("012345"));
    // One character stands for each pair, here 130 above its value: 01 gives 131, 23 gives 153 and
    // 45 gives 175.
    const QString esperado = q("(") + QChar(char16_t(131)) + QChar(char16_t(153)) + QChar(char16_t(175)) + q(")");
    EXPECT_EQ(texto("BarCodeQU"), esperado);
    EXPECT_EQ(elementos.buscar("BarCodeQU")->font.family, q("I25HRd"));
    EXPECT_EQ(elementos.buscar("BarCodeQU")->font.size, 15);
    // A text that is not all digits is never drawn, whatever the symbology.
    for (const char *codigo : {"123-45", "12a4", " 1234", ""}) {
        // `BarCodeQU` still holds the bars of 12345 when the loop starts, so a refused code has to
        // clear the element and not merely skip it.
        EXPECT_TRUE(PonerI25(elementos, "BarCodeQU", q(codigo), kPuntosI25).isEmpty()) << codigo;
        EXPECT_TRUE(texto("BarCodeQU").isEmpty()) << codigo;
        EXPECT_TRUE(PonerCode128(elementos, "BarCodeDM", q(codigo)).isEmpty()) << codigo;
        EXPECT_TRUE(texto("BarCodeDM").isEmpty()) << codigo;
    }
}

TEST_F(PlantillaDeCodigos, ComisionDeRed)
{
    // The percentage is taken on the total: 500.00 x 2.04 / 100 = 10.20. The minimum amount is a
    // threshold for that total, not for the commission: 500.00 reaches 100 and 500 but not 600,
    // where the minimum commission of 3.00 applies.
    const struct {
        double tasa, montoMinimo, comisionMinima, total, comision;
    } casos[] = {
        {0, 0, 5.00, 1000.00, 5.00},      // no rate: the minimum commission
        {2.04, 100, 3.00, 500.00, 10.20}, // the percentage
        {2.04, 500, 3.00, 500.00, 10.20}, // a minimum amount equal to the total still gives the percentage
        {2.04, 600, 3.00, 500.00, 3.00},  // a minimum amount above the total: the minimum commission
        {-1, 0, 3.00, 500.00, 0},         // a negative rate: nothing
    };
    for (const auto &c : casos) {
        ImportesDeBanda importes;
        importes.TasaComision = c.tasa;
        importes.MontoMinimo = c.montoMinimo;
        importes.ComisionMinima = c.comisionMinima;
        // Both totals are equal so that one expected commission serves for the first and the
        // second due date.
        importes.Total1 = importes.Total2 = c.total;
        CalcularComisionRed(importes);
        EXPECT_DOUBLE_EQ(importes.ComisionRed1, c.comision) << c.tasa << " " << c.montoMinimo;
        EXPECT_DOUBLE_EQ(importes.ComisionRed2, c.comision) << c.tasa << " " << c.montoMinimo;
    }
}

TEST_F(PlantillaDeCodigos, UnaUnidadEnJuicioNoRecibeCodigosDeRedesNiRoela)
{
    fila(1, 1000);
    const std::initializer_list<const char *> nombres{"BarCodeRP", "BarCodePME", "BarCodeRIPSA", "BarCodePDePagos",
                                                      "BarCodeROELA"};
    plantilla(nombres);
    // The first round, without `LEGALES`, shows that this row does yield every code, so the empty
    // texts of the second round can only come from the flag.
    for (const bool legales : {false, true}) {
        Cambiar(dm.Saldos, {7001, 0}, {{q("LEGALES"), legales}});
        BandaDeBoleta b = banda(1000, 1015);
        LlenarCodigosDeRedes(b);
        LlenarCodigosRoelaYPlataforma(b);
        for (const char *nombre : nombres)
            EXPECT_EQ(texto(nombre).isEmpty(), legales) << nombre << " en juicio: " << legales;
        // Rapipago, Pago Mi Expensa, Plataforma de Pagos and Roela write debt lines; RIPSA does not.
        EXPECT_EQ(lineas().size(), legales ? 0 : 4);
    }
}

TEST_F(PlantillaDeCodigos, PagoMiExpensaSumaLaComisionMinimaConTasaCero)
{
    fila(1, 1000);
    plantilla({"BarCodePME", "LabelTotalPME1", "LabelTotalPME2"});
    BandaDeBoleta b = banda(1000, 1015);
    // The band works on the fixture's `v` itself, so a value set after building the band still
    // reaches the filler.
    v.ComisionMinima = 5.00;
    LlenarCodigosDeRedes(b);
    // The minimum commission is added to each total: 1000 + 5 = 1005 and 1015 + 5 = 1020. The
    // printed totals, the bar and the debt line must all carry the raised amounts.
    EXPECT_EQ(texto("LabelTotalPME1"), q("$ 1,005.00"));
    EXPECT_EQ(texto("LabelTotalPME2"), q("$ 1,020.00"));
    // The commission shows in the totals only; it is not left in `Comision1`.
    EXPECT_EQ(v.Comision1, 0);
    const QString codigo = CodigoPagoMiExpensa(123, 7, 1, 1005.00, kVence, 1020.00, kVence2);
    EXPECT_TRUE(dibuja("BarCodePME", codigo));
    ASSERT_EQ(lineas().size(), 1);
    const QStringList campos = Campos(lineas().first());
    EXPECT_EQ(campos.at(5), q("1005"));
    EXPECT_EQ(campos.at(7), q("1020"));
    // The debt line takes the digits as drawn, with the zero put in front of an odd count, and not
    // the code as built.
    EXPECT_EQ(campos.at(8), codigo.size() % 2 ? q("0") + codigo : codigo);
}

TEST_F(PlantillaDeCodigos, RoelaSoloPorDebajoDeCienMil)
{
    fila(1, 1000, 0, 0, 0, {{q("RECIBONRO"), 345}});
    plantilla({"BarCodeROELA", "BarCodeROELACopia", "CPESIRO"});
    // The limit is strict and looks at the first total alone: 99999.99 still gets its code
    // although its second total is 100009.99, and 100000.00 gets none.
    for (const double total : {99999.99, 100000.00}) {
        BandaDeBoleta b = banda(total, total + 10);
        LlenarCodigosRoelaYPlataforma(b);
        if (total < 100000) {
            EXPECT_TRUE(dibuja("BarCodeROELA", CodigoRoela(123, 7, 1, q("2012345678"), total, kVence, total + 10,
                                                           kVence2)));
            EXPECT_EQ(texto("BarCodeROELACopia"), texto("BarCodeROELA"));
            // Roela's bar is set larger than the 15 points the plain I25 test expects.
            EXPECT_EQ(elementos.buscar("BarCodeROELA")->font.size, 17);
            EXPECT_EQ(texto("CPESIRO"), CodigoSIRO(q("2012345678"), 7, 1));
            ASSERT_EQ(lineas().size(), 1);
            // Fields count from zero, so index 2 is the third one; it holds the row's `RECIBONRO`.
            EXPECT_EQ(Campos(lineas().first()).at(2), q("345")) << "el recibo en el tercer campo";
        } else {
            // These elements were filled in the round before, so the filler must empty them when
            // the total is too high, and no debt line or bar digits may remain either.
            for (const char *nombre : {"BarCodeROELA", "BarCodeROELACopia", "CPESIRO"})
                EXPECT_TRUE(texto(nombre).isEmpty()) << nombre;
            EXPECT_TRUE(lineas().isEmpty());
            EXPECT_TRUE(codigoBarras.isEmpty());
        }
    }
}

TEST_F(PlantillaDeCodigos, SegundoTotalMenorQueElPrimeroSinRapipagoNiNBSF)
{
    fila(1, 1000);
    plantilla({"BarCodeRP", "BarCodeNBSF", "BarCodeNBSF3_1"});
    const struct {
        double total2;
        bool codigos;
    } casos[] = {{1015.00, true}, {1000.00, true}, {999.99, false}};
    // A second total equal to the first is accepted; one cent less, 999.99 against 1000.00, stops
    // all three codes.
    for (const auto &c : casos) {
        BandaDeBoleta b = banda(1000, c.total2);
        LlenarCodigosDeRedes(b);
        for (const char *nombre : {"BarCodeRP", "BarCodeNBSF", "BarCodeNBSF3_1"})
            EXPECT_EQ(!texto(nombre).isEmpty(), c.codigos) << nombre << " " << c.total2;
        if (c.codigos) {
            EXPECT_TRUE(dibuja("BarCodeRP", CodigoRapipago(123, 7, 1, 4, 1000, kVence, c.total2, kVence2)));
        }
        // Each of the three codes writes its own debt line, and a code that is not drawn writes
        // none. The count is that of the current band, not a sum over the cases.
        EXPECT_EQ(lineas().size(), c.codigos ? 3 : 0) << c.total2;
    }
}

TEST_F(PlantillaDeCodigos, DosElementosConElMismoCodigoDanUnaLineaDeDeuda)
{
    // The Macro slip's Rapipago copy, by a branch equal to the agreement, repeats the Rapipago code.
    banco("303", 123, {{q("SUCURSAL"), q("123")}});
    fila(1, 1000);
    plantilla({"BarCodeMACRO", "BarCodeRP_MACRO", "BarCodeRP"});
    BandaDeBoleta b = banda(1000, 1015);
    LlenarCodigosDeRedes(b);
    const QString rapipago = CodigoRapipago(123, 7, 1, 4, 1000, kVence, 1015, kVence2);
    EXPECT_TRUE(dibuja("BarCodeRP_MACRO", rapipago));
    EXPECT_TRUE(dibuja("BarCodeRP", rapipago));
    // Both Rapipago bars carry the same code, so the debt is listed once; `BarCodeMACRO` adds no
    // line of its own.
    ASSERT_EQ(lineas().size(), 1);
    EXPECT_EQ(Campos(lineas().first()).at(8), rapipago.size() % 2 ? q("0") + rapipago : rapipago);
}

TEST_F(PlantillaDeCodigos, BaproSinImportesNegativos)
{
    fila(1, 100);
    plantilla({"BarCodeBAPRO", "BarCodeNumberBAPRO"});
    // One negative total is enough to drop the code, even when the first is good. Two zeros drop
    // it as well, though neither is negative.
    const struct {
        double total1, total2;
        bool codigo;
    } casos[] = {{100.00, 110.00, true}, {100.00, -5.00, false}, {0, 0, false}};
    for (const auto &c : casos) {
        BandaDeBoleta b = banda(c.total1, c.total2);
        LlenarCodigosSupervielleCuyoYBapro(b);
        if (c.codigo) {
            // This filler builds the number with CodigoBAPRO2, while LlenarBandaMP fills elements
            // of the same names from CodigoBAPRO; the check digit is added the same way in both.
            const QString codigo = CodigoBAPRO2(123, 7001, 4, c.total1, kVence, c.total2, kVence2);
            const QString digitos = codigo + DigitoVerificadorBAPRO(codigo);
            EXPECT_EQ(texto("BarCodeNumberBAPRO"), digitos);
            EXPECT_TRUE(dibuja("BarCodeBAPRO", digitos));
        } else {
            EXPECT_TRUE(texto("BarCodeBAPRO").isEmpty()) << c.total2;
            EXPECT_TRUE(texto("BarCodeNumberBAPRO").isEmpty()) << c.total2;
        }
    }
}

TEST_F(PlantillaDeCodigos, CodigosDeTexto)
{
    fila(1, 1000);
    plantilla({"CPELINK", "BarCodePME", "CPEPME", "LabelClientePagoMisCuentas", "LabelClientePagoMisCuentas2",
               "LabelCodigoPagoElectronico", "LabelCodigoPagoElectronico2"});
    BandaDeBoleta b = banda(1000, 1015);
    // The texts come from both fillers, so the two run over the same band before any element is
    // read.
    LlenarCodigosDIMA(b);
    LlenarCodigosDeRedes(b);
    const struct {
        const char *nombre, *texto;
    } casos[] = {{"CPELINK", "012300070001"},
                 {"CPEPME", "0045007001"},
                 {"LabelClientePagoMisCuentas", "007001"},
                 {"LabelClientePagoMisCuentas2", "007001"},
                 {"LabelCodigoPagoElectronico", "030300070001"},
                 {"LabelCodigoPagoElectronico2", "030300070001"}};
    for (const auto &c : casos)
        EXPECT_EQ(texto(c.nombre), q(c.texto)) << c.nombre;
}

TEST_F(PlantillaDeCodigos, DIMASoloConPrimerTotal)
{
    fila(1, 1000);
    plantilla({"BarCodeDIMA", "BarCodeDIMANumber", "BarCodeDIMA2", "BarCodeDIMANumber2"});
    // The second DIMA pair is drawn in both rounds, even for a total of 0.00, while the first pair
    // needs a total above zero and must be emptied in the second round.
    for (const double total : {1000.00, 0.0}) {
        BandaDeBoleta b = banda(total, total);
        LlenarCodigosDIMA(b);
        const QString codigo = CodigoDIMA(123, 1, total, kVence, total, kVence2);
        EXPECT_TRUE(dibuja("BarCodeDIMA2", codigo)) << total;
        EXPECT_EQ(texto("BarCodeDIMANumber2"), codigo);
        if (total > 0) {
            EXPECT_TRUE(dibuja("BarCodeDIMA", codigo));
            EXPECT_EQ(texto("BarCodeDIMANumber"), codigo);
        } else {
            EXPECT_TRUE(texto("BarCodeDIMA").isEmpty());
            EXPECT_TRUE(texto("BarCodeDIMANumber").isEmpty());
        }
    }
}

TEST_F(PlantillaDeCodigos, SupervielleCuyoTomaLosTotalesDeLasColumnasCincoYSeis)
{
    // The columns hold amounts unlike the band's 1000 and 1015, so the code shows which of the two
    // sources was used.
    fila(1, 1000, 0, 0, 0, {{q("TOTAL_COL5"), 200.00}, {q("TOTAL_COL6"), 210.00}});
    plantilla({"BarCodeSUPERVIELLE_CUYO", "BarCodeSUPERVIELLE_CUYOCopia"});
    BandaDeBoleta b = banda(1000, 1015);
    LlenarCodigosSupervielleCuyoYBapro(b);
    // The filler overwrites the totals shared through `v`, so whatever runs later on this band
    // works with 200.00 and 210.00 and not with the amounts it was built with.
    EXPECT_EQ(v.Total1, 200.00);
    EXPECT_EQ(v.Total2, 210.00);
    // The second total and its date are passed twice, so the third due date of the code repeats
    // the second.
    EXPECT_TRUE(dibuja("BarCodeSUPERVIELLE_CUYO",
                       CodigoSupervielleCuyo(123, 7, 1, 4, 200.00, kVence, 210.00, kVence2, 210.00, kVence2)));
    EXPECT_EQ(texto("BarCodeSUPERVIELLE_CUYOCopia"), texto("BarCodeSUPERVIELLE_CUYO"));
}
