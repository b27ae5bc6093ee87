#include "tests/quor/slips/boletas/BoletasDePrueba.h"
#include "tests/quor/slips/plantillas/MuestrasDePlantillas.h"

#include "quor/slips/CodigosDePago.h"
#include "quor/slips/DigitosVerificadores.h"
#include "quor/slips/boletas/ReglasDeBoleta.h"
#include "quor/slips/plantillas/PlantillaDeBoletas.h"

#include <QSet>

#include <functional>

// Each sample printed to PDF through the band filler for three owners of sheet 4 (due 10/03
// and 20/03/2026, 3 % a month: the second total is the first plus 1 %, no commission, no
// rounding). Owner 3 is under legal action. Every bar code must scan to the code its network's
// builder gives for the owner's amounts, and the totals must show whole.
class MuestrasEnPdf : public BoletasDePrueba
{
protected:
    struct Dueno {
        int unidad;
        double expensa1, expensa2; // the period's expensas at the first and second due dates
        double total1, total2;     // what the slip asks at the first and second due dates
        bool juicio;
    };
    static inline const Dueno kDuenos[] = {
        {1, 1000.00, 1010.00, 1000.00, 1010.00, false},
        {2, 1234.56, 1246.9056, 1334.56, 1347.9056, false}, // and 100.00 of previous debt
        {3, 1015.50, 1025.655, 1015.50, 1025.655, true},
    };
    static inline const QString kTitular = QStringLiteral("1234567890");

    MuestrasEnPdf() { banco("297", 123, {{q("TITULAR"), kTitular}, {q("SUCURSAL"), q("45")}}); }

    // The three owners of `kDuenos` on sheet 4, their expensas in the building's first column,
    // owner 3 under legal action.
    void tresDuenos()
    {
        Cambiar(dm.Edificios, {7}, {{q("COL_DESC1"), q("Gastos ordinarios")}});
        fila(1, 1000, 0, 0, 0, {{q("RECIBONRO"), 345}, {q("TOTAL_COL1"), 1000}});
        fila(2, 1234.56, 100, 0, 0, {{q("RECIBONRO"), 346}, {q("TOTAL_COL1"), 1234.56}});
        fila(3, 1015.50, 0, 0, 0, {{q("RECIBONRO"), 347}, {q("TOTAL_COL1"), 1015.50}});
        Cambiar(dm.Saldos, {7003, 0}, {{q("LEGALES"), true}});
        filtrar();
    }

    // Prints the sample `archivo` into a PDF of the test's folder; its text and the codes read from it.
    void imprimir(const char *archivo, QString &texto, QSet<QString> &codigos)
    {
        const QString pdf = salida.filePath(q(archivo) + q(".pdf"));
        PlantillaDeBoletas plantilla(dm);
        QString error;
        ASSERT_TRUE(plantilla.exportarPdf(CarpetaDeMuestras() + u'/' + q(archivo), pdf, &error)) << error.toStdString();
        texto = TextoDelPdf(pdf);
        codigos = CodigosLeidos(pdf);
    }

    static QString ConDigitoBapro(const QString &digitos) { return digitos + DigitoBapro(digitos); }

    QTemporaryDir salida;
};

TEST_F(MuestrasEnPdf, LasBoletasDeCadaFamiliaLlevanSusCodigosYTotales)
{
    if (!HayLectorDeBarras())
        GTEST_SKIP() << "sin zbarimg o pdftoppm";
    tresDuenos();
    const QDate v1 = kVence, v2 = kVence2;
    // The codes each sample must show for an owner: the networks a unit under legal action
    // cannot pay through are left out.
    const struct {
        const char *archivo;
        std::function<QStringList(const Dueno &)> codigos;
        bool digitosALaVista;     // the slip prints each code's digits under its bars
        const char *codigoDePago; // the electronic-payment code of owner 1
    } casos[] = {
        {"BoletasPF.QR2",
         [&](const Dueno &d) {
             QStringList c{CodigoPagoFacil(123, 7, d.unidad, d.total1, v1, d.total2, v2)};
             if (!d.juicio)
                 c << CodigoRapipago(123, 7, d.unidad, 4, d.total1, v1, d.total2, v2)
                   << CodigoPagoMiExpensa(123, 7, d.unidad, d.total1, v1, d.total2, v2);
             return c;
         },
         false, "0045007001"},
        {"BoletasROELA.QR2",
         [&](const Dueno &d) {
             if (d.juicio)
                 return QStringList();
             return QStringList{CodigoRoela(123, 7, d.unidad, kTitular, d.total1, v1, d.total2, v2),
                                CodigoPlataformaDePagos(123, 7, 0, d.unidad, d.total1, v1, d.total2, v2)};
         },
         false, "0000700011234567890"},
        {"BoletaRoelaESTANDAR_CPE.QR2",
         [&](const Dueno &d) {
             if (d.juicio)
                 return QStringList();
             return QStringList{CodigoRoela(123, 7, d.unidad, kTitular, d.total1, v1, d.total2, v2)};
         },
         false, "0000700011234567890"},
        {"BoletasBAPRO.QR2",
         [&](const Dueno &d) {
             return QStringList{
                 ConDigitoBapro(CodigoBAPRO2(123, 7000 + d.unidad, 4, d.total1, v1, d.total2, v2)),
                 ConDigitoBapro(CodigoBAPRO2(123, 7000 + d.unidad, 4, d.expensa1, v1, d.expensa2, v2)),
                 CodigoDIMA(123, d.unidad, d.total1, v1, d.total2, v2)};
         },
         true, ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.archivo);
        QString texto;
        QSet<QString> leidos;
        imprimir(c.archivo, texto, leidos);
        QSet<QString> esperados;
        for (const Dueno &d : kDuenos) {
            for (const QString &codigo : c.codigos(d)) {
                ASSERT_FALSE(codigo.isEmpty());
                esperados << CodigoPar(codigo);
                if (c.digitosALaVista) {
                    EXPECT_TRUE(texto.contains(codigo)) << codigo.toStdString();
                }
            }
            EXPECT_TRUE(texto.contains(TextoMoneda(d.total1))) << d.unidad;
            EXPECT_TRUE(texto.contains(TextoMoneda(d.total2))) << d.unidad;
        }
        EXPECT_EQ(leidos, esperados);
        EXPECT_TRUE(texto.contains(q("Nº: 0007 - 00000345")));
        EXPECT_TRUE(texto.contains(q(c.codigoDePago)));
    }
}

TEST_F(MuestrasEnPdf, LaBoletaSinCodigosMuestraTotalesVencimientosLetrasYRecibos)
{
    tresDuenos();
    QString texto;
    QSet<QString> leidos;
    imprimir("CAMPOS.QR2", texto, leidos);
    EXPECT_TRUE(leidos.isEmpty());
    for (const char *visto : {"Nº: 0007 - 00000345", "Nº: 0007 - 00000347", "0007 - 00000346", "$ 1,000.00",
                              "$ 1,010.00", "$ 1,018.00", "$ 1,334.56", "$ 1,347.91", "20/03/2026", "1,234.56",
                              "Gastos ordinarios", "Deuda anterior", "MIL QUINCE CON CINCUENTA CVOS."})
        EXPECT_TRUE(texto.contains(q(visto))) << visto;
}

// The band "BANDMP": owner 1 owes 100.00 of sheet 4 and, due the same day, 50.00 of sheet 5 of
// account 1 with 20.00 of previous debt; owner 2, under legal action, owes 200.00 of sheet 4 only
// and gets no Roela code.
TEST_F(MuestrasEnPdf, LaBoletaUnicaSumaLasCuentasDelPropietario)
{
    if (!HayLectorDeBarras())
        GTEST_SKIP() << "sin zbarimg o pdftoppm";
    fila(1, 100);
    fila(2, 200);
    fila(1, 50, 20, 0, 0, {}, 5, 1);
    Cambiar(dm.Saldos, {7002, 0}, {{q("LEGALES"), true}});
    filtrar();
    QString texto;
    QSet<QString> leidos;
    imprimir("BoletasMP.QR2", texto, leidos);

    const QDate v1 = kVence, v2 = kVence2;
    const struct {
        int unidad;
        double a1, a2, d1, d2; // the period's expensas and all the debt, at each due date
        bool juicio;
    } casos[] = {{1, 150.00, 151.50, 170.00, 171.70, false}, {2, 200.00, 202.00, 200.00, 202.00, true}};
    QSet<QString> esperados;
    for (const auto &c : casos) {
        esperados << CodigoPar(ConDigitoBapro(CodigoBAPRO(123, 7000 + c.unidad, 4, c.a1, v1, c.a2, v2)))
                  << CodigoPar(ConDigitoBapro(CodigoBAPRO(123, 7000 + c.unidad, 4, c.d1, v1, c.d2, v2)));
        if (!c.juicio)
            esperados << CodigoPar(CodigoRoela(123, 7, c.unidad, kTitular, c.d1, v1, c.d2, v2));
        for (const double importe : {c.a1, c.a2, c.d1, c.d2})
            EXPECT_TRUE(texto.contains(TextoNumero(importe))) << c.unidad << " " << importe;
    }
    EXPECT_EQ(leidos, esperados);
    for (const char *linea : {"Expensas comunes Marzo 2026", "Expensas extraordinarias Marzo 2026",
                              "Deuda Expensas extraordinarias", "012300070001", "012300070002"})
        EXPECT_TRUE(texto.contains(q(linea))) << linea;
}
