#include "quor/slips/boletas/CorridaDeBoletas.h"
#include "quor/slips/boletas/DisenoDeBoletas.h"
#include "quor/slips/boletas/RegistroDeDisenos.h"
#include "quor/slips/disenosredes/InstalarDisenosDeRedes.h"
#include "quor/slips/redes/ModeloBapro.h"

#include "quor/foundation/datos/TDM1.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>

namespace {

using Valores = std::initializer_list<std::pair<const char *, QVariant>>;

void Poner(db::Table &tabla, Valores valores)
{
    for (const auto &[campo, valor] : valores)
        tabla.fieldByName(QString::fromLatin1(campo))->setValue(valor);
}

QString Ejecutar(const QString &programa, const QStringList &argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Building 5 with the sheet 3 of March 2026 (due the 10th and the 20th) liquidated for its three
// owners: 5001 owes 1,000.00, 5002 2,500.50 with a previous balance, 5003 has a credit of
// 100.00. The building's slip type (collection account 1, agreement 1234, 2 % commission) and a
// Banelco number 55.
class BoletasEnPdf : public testing::Test
{
protected:
    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio};
    TDM1 &dm = carpeta.dm();
    QTemporaryDir salida;

    static void SetUpTestSuite() { InstalarDisenosDeRedes(); }

    void SetUp() override
    {
        dm.Bancos->append();
        Poner(*dm.Bancos, {{"CODIGO", 1}, {"NUMERO", QStringLiteral("305")}, {"NOMBRE", QStringLiteral("Pago Fácil")},
                           {"CONVENIO", 1234}, {"COMISION", 2}, {"TITULAR", QStringLiteral("Consorcio")}});
        ASSERT_TRUE(dm.Bancos->post());
        dm.Bancos->append();
        Poner(*dm.Bancos, {{"CODIGO", 2}, {"EDIFICIO", 5}, {"NOMBRE", QStringLiteral("BANELCO")},
                           {"NUMERO", QStringLiteral("55")}});
        ASSERT_TRUE(dm.Bancos->post());
        ASSERT_TRUE(dm.Edificios->locate(QStringLiteral("COD"), 5));
        dm.Edificios->edit();
        Poner(*dm.Edificios, {{"BANCO", 1}, {"INTXEXP", 3}, {"COL_DESC1", QStringLiteral("Expensas A")},
                              {"COL1_FIJO", true}});
        ASSERT_TRUE(dm.Edificios->post());
        ASSERT_TRUE(dm.Propietarios->locate(QStringLiteral("COD"), 5001));
        dm.Propietarios->edit();
        Poner(*dm.Propietarios, {{"COEF1", 0.025}});
        ASSERT_TRUE(dm.Propietarios->post());
        dm.CtaEdificio->append();
        Poner(*dm.CtaEdificio, {{"EDIFICIO", 5}, {"PLANILLA", 3}, {"CUENTA", 0}, {"NOMBRE", QStringLiteral("Expensas comunes")},
                                {"DESCRIPCIO", QStringLiteral("Marzo 2026")}, {"FECHA", QDate(2026, 3, 1)},
                                {"VENCE", QDate(2026, 3, 10)}, {"VENCE2", QDate(2026, 3, 20)}, {"PRORRATEAR1", 10000}});
        ASSERT_TRUE(dm.CtaEdificio->post());
        fila(5001, 1000, 0);
        fila(5002, 2000, 500.5);
        fila(5003, 0, -100);
        dm.Liquidacion->setFilter(QStringLiteral("(Edificio = 5) and (Numero = 3) and (TipoCuenta = 0)"));
        dm.Liquidacion->setFiltered(true);
        dm.Liquidacion->first();
    }

    void fila(int propietario, double expensas, double anterior)
    {
        const double subtotal = expensas + anterior;
        dm.Liquidacion->append();
        Poner(*dm.Liquidacion, {{"EDIFICIO", 5}, {"NUMERO", 3}, {"TIPOCUENTA", 0}, {"PROPIETARI", propietario},
                                {"UNIDAD", QString::number(propietario % 1000)}, {"NOMBREPRO", QStringLiteral("Dueño %1").arg(propietario)},
                                {"FECHA", QDate(2026, 3, 1)}, {"VENCE", QDate(2026, 3, 10)}, {"TOTAL_EXPE", expensas},
                                {"SALDO_ANTE", anterior}, {"SUBTOTAL", subtotal}, {"REDONDEO", subtotal},
                                {"TOTAL_COL1", expensas / 4}, {"RECIBONRO", 120 + propietario % 1000}});
        ASSERT_TRUE(dm.Liquidacion->post());
    }

    DisenoDeBoletas &diseno(const char *nombre)
    {
        DisenoDeBoletas *d = RegistroDeDisenos::instancia().buscar(QString::fromLatin1(nombre));
        EXPECT_NE(d, nullptr) << nombre;
        return *d;
    }

    // The run of `nombre` as a PDF: the codes its pages scan to and its text.
    struct Impreso {
        std::multiset<QString> codigos;
        QString texto;
    };
    Impreso imprimir(CorridaDeBoletas &corrida, const char *nombre)
    {
        const QString pdf = salida.filePath(QString::fromLatin1(nombre) + QStringLiteral(".pdf"));
        QString error;
        EXPECT_TRUE(corrida.exportarPdf(pdf, MargenesDeBoletas(), &error)) << error.toStdString();
        const QString prefijo = salida.filePath(QString::fromLatin1(nombre));
        Ejecutar(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"),
                                              QStringLiteral("-png"), pdf, prefijo});
        QStringList paginas;
        for (const QString &png : QDir(salida.path()).entryList({QString::fromLatin1(nombre) + QStringLiteral("-*.png")}))
            paginas << salida.filePath(png);
        Impreso impreso;
        const QString leido = Ejecutar(QStringLiteral("zbarimg"), QStringList{QStringLiteral("--raw"), QStringLiteral("-q")} + paginas);
        for (const QString &codigo : leido.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            impreso.codigos.insert(codigo.trimmed());
        impreso.texto = Ejecutar(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        return impreso;
    }
};

// Every bar code of each layout scans to the payment code its slip model gives; a credit has
// none.
TEST_F(BoletasEnPdf, CadaCodigoSeLeeComoLoDaSuModelo)
{
    const char *disenos[] = {
        "TFormBoletasPagoFacil", "TFormBoletasPagoFacil2", "TFormBoletasPF2",   "TFormBoletasPF2_Dravo",
        "TFormBoletasPF3",       "TFormBoletasPF5",        "TFormBoletasPF4",   "TFormBoletasRP2",
        "TFormBoletasRipsa2",    "TFormBoletasBapro",      "TFormBoletasBapro2", "TFormBoletasBapro3",
        "TFormBoletasBapro4",    "TFormBoletasRPBanelco",  "TFormBoletasRPBanelco2",
    };
    for (const char *nombre : disenos) {
        CorridaDeBoletas corrida(dm, diseno(nombre));
        ASSERT_EQ(corrida.boletas().size(), 3) << nombre;
        std::multiset<QString> esperados;
        for (const ModeloDeBoleta &b : corrida.boletas()) {
            if (!b.codigo.isEmpty())
                esperados.insert(b.codigo);
            if (MuestraSoloExpensa(b) && !b.textos.value(QStringLiteral("QRLabelCodeBarNro2")).isEmpty())
                esperados.insert(b.textos.value(QStringLiteral("QRLabelCodeBarNro2")));
        }
        EXPECT_EQ(corrida.boletas()[2].codigo, QString()) << nombre;
        EXPECT_GE(esperados.size(), 2u) << nombre;
        EXPECT_EQ(imprimir(corrida, nombre).codigos, esperados) << nombre;
    }
}

TEST_F(BoletasEnPdf, LasBoletasDetalladasImprimenLaColumnaConSuCoeficiente)
{
    CorridaDeBoletas corrida(dm, diseno("TFormBoletasDetalladas"));
    const Impreso impreso = imprimir(corrida, "TFormBoletasDetalladas");
    EXPECT_TRUE(impreso.texto.contains(QStringLiteral("Expensas A (2.500% de $ 10,000.00)"))) << impreso.texto.toStdString();
    EXPECT_TRUE(impreso.texto.contains(QStringLiteral("0005 - 00000121")));
    EXPECT_TRUE(impreso.codigos.empty());
}

TEST_F(BoletasEnPdf, RipsaMuestraLaUnidadEnJuicio)
{
    dm.Liquidacion->first();
    dm.Liquidacion->edit();
    Poner(*dm.Liquidacion, {{"LEGALES", true}, {"TEXTO_LEGA", QStringLiteral("Juicio")}});
    ASSERT_TRUE(dm.Liquidacion->post());
    dm.Liquidacion->first();
    CorridaDeBoletas corrida(dm, diseno("TFormBoletasRipsa2"));
    const Impreso impreso = imprimir(corrida, "TFormBoletasRipsa2");
    EXPECT_TRUE(impreso.texto.contains(QStringLiteral("UNIDAD EN JUICIO"))) << impreso.texto.toStdString();
}

TEST_F(BoletasEnPdf, LasBoletasConDosVencimientosImprimenAmbosImportes)
{
    CorridaDeBoletas corrida(dm, diseno("TFormBoletasVence2Barrio"));
    const Impreso impreso = imprimir(corrida, "TFormBoletasVence2Barrio");
    // 1,000.00 raised 3 % a month for the ten days between the due dates.
    EXPECT_TRUE(impreso.texto.contains(QStringLiteral("$ 1,010.00"))) << impreso.texto.toStdString();
    EXPECT_TRUE(impreso.texto.contains(QStringLiteral("00000121")));
}

} // namespace
