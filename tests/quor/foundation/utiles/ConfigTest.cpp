#include "quor/foundation/utiles/Config.h"
#include "quor/foundation/utiles/TFormConfigReport.h"

#include "tests/support/EntornoQuor.h"
#include "platform/sys/IniFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct Esperado {
    const char *seccion;
    const char *clave;
    QString valor;
};

TEST(ConfigTest, AFirstRunWritesEveryKeyWithItsDefault)
{
    EntornoQuor entorno;
    OpcionesPantalla vista;
    vista.panel = 1; // not the default: a first run must give the defaults
    ASSERT_TRUE(LeerConfiguracion(vista));
    EXPECT_EQ(vista.panel, 0);

    const sys::IniFile ini(entorno.carpeta() + QStringLiteral("Quor.ini"));
    const QString c = entorno.carpeta();
    const QList<Esperado> claves = {
        {"Aplicación", "Versión", QStringLiteral("0.0.0.0")},
        {"Opciones_de_impresión", "TopMargin", "10"}, {"Opciones_de_impresión", "LeftMargin", "10"},
        {"Opciones_de_impresión", "BottomMargin", "10"}, {"Opciones_de_impresión", "RightMargin", "10"},
        {"Opciones_de_impresión", "Footpage", "5"}, {"Opciones_de_impresión", "PaperSize", "A4"},
        {"Opciones_de_impresión", "VerticalLines", "0"},
        {"Opciones_de_impresión", "planilla_gastos_color_titulo", "15066597"},
        {"Opciones_de_impresión", "prorrateo_TopMargin", "10"}, {"Opciones_de_impresión", "prorrateo_LeftMargin", "10"},
        {"Opciones_de_impresión", "prorrateo_BottomMargin", "10"}, {"Opciones_de_impresión", "prorrateo_RightMargin", "10"},
        {"Opciones_de_impresión", "prorrateo_Footpage", "5"}, {"Opciones_de_impresión", "prorrateo_PaperSize", "A4"},
        {"Opciones_de_pantalla", "Ver1", "1"}, {"Opciones_de_pantalla", "Ver2", "1"}, {"Opciones_de_pantalla", "Ver3", "1"},
        {"Opciones_de_pantalla", "Ver4", "1"}, {"Opciones_de_pantalla", "Ver5", "1"}, {"Opciones_de_pantalla", "Ver6", "1"},
        {"Opciones_de_pantalla", "Ver7", "1"}, {"Opciones_de_pantalla", "Ver8", "1"}, {"Opciones_de_pantalla", "Panel", "0"},
        {"Opciones_de_pantalla", "color_barra_titulo", "16491338"}, {"Opciones_de_pantalla", "Tema", "0"},
        {"Origen de datos", "PrivateDir", c + "Private"}, {"Origen de datos", "NetworkDir", c + "Net"},
        {"Origen de datos", "DataPath", c + "Tablas"},
        {"Agenda", "Momento", "1"}, {"Agenda", "Borrar", "3"},
        {"Recibos", "mostrar_recibo_al_aceptar", "0"}, {"Recibos", "mod_recibo", ""},
        {"Recibos", "recibo_manual_nro", "0"}, {"Recibos", "detallar_expensa_en_recibo", "0"},
        {"Gastos_No_Liquidados", "IRAM", "1"}, {"Gastos_No_Liquidados", "CUIT_Proveedor", "0"},
        {"Gastos_No_Liquidados", "Direccion_Proveedor", "0"}, {"Gastos_No_Liquidados", "Titulos", "1"},
        {"Gastos_No_Liquidados", "Subtotales", "1"},
        {"Cobranzas", "Imputar_comisiones_como_gastos_particulares", "0"},
    };
    int total = 0;
    for (const QString &s : ini.sections())
        total += int(ini.keys(s).size());
    EXPECT_EQ(total, claves.size());
    for (const Esperado &e : claves) {
        const QString seccion = QString::fromUtf8(e.seccion), clave = QString::fromUtf8(e.clave);
        SCOPED_TRACE((seccion + QLatin1Char('/') + clave).toStdString());
        EXPECT_TRUE(ini.valueExists(seccion, clave));
        EXPECT_EQ(ini.readString(seccion, clave, QStringLiteral("?")), e.valor);
    }
    EXPECT_EQ(PlanillaTopMargin, QStringLiteral("10"));
    EXPECT_EQ(AgendaBorrar, 3);
    EXPECT_TRUE(GastosNLSubtotales);
    EXPECT_FALSE(GastosNLCUITProveedor);
}

TEST(ConfigTest, ClosingWritesTheValuesButKeepsTheDataFoldersAndTheReceiptDetail)
{
    EntornoQuor entorno;
    const QString archivo = entorno.carpeta() + QStringLiteral("Quor.ini");
    {
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Origen de datos]\r\nDataPath=/datos/compartidos\r\n"
                "[Recibos]\r\ndetallar_expensa_en_recibo=1\r\n[OPCIONES_DE_IMPRESIÓN]\r\ntopmargin=abc\r\n"
                "[Opciones_de_pantalla]\r\nVer5=0\r\nPanel=1\r\n[Aplicación]\r\nVersión=0.9\r\n");
    }
    OpcionesPantalla vista;
    ASSERT_TRUE(LeerConfiguracion(vista));
    EXPECT_EQ(PlanillaTopMargin, QStringLiteral("abc"));
    EXPECT_FALSE(vista.chequesCartera);
    EXPECT_TRUE(vista.chequesDiferidos);
    EXPECT_EQ(vista.panel, 1);
    EXPECT_TRUE(DetallarExpensaEnRecibo);
    EXPECT_EQ(VersionIni, QStringLiteral("0.9"));

    DetallarExpensaEnRecibo = false;
    AgendaMomento = 0;
    ASSERT_TRUE(GuardarConfiguracion(vista));
    const sys::IniFile ini(archivo);
    EXPECT_EQ(ini.readString(QStringLiteral("Origen de datos"), QStringLiteral("DataPath")), QStringLiteral("/datos/compartidos"));
    EXPECT_FALSE(ini.valueExists(QStringLiteral("Origen de datos"), QStringLiteral("PrivateDir")));
    EXPECT_EQ(ini.readString(QStringLiteral("Recibos"), QStringLiteral("detallar_expensa_en_recibo")), QStringLiteral("1"));
    EXPECT_EQ(ini.readString(QStringLiteral("Opciones_de_impresión"), QStringLiteral("TopMargin")), QStringLiteral("abc"));
    EXPECT_EQ(ini.readString(QStringLiteral("Agenda"), QStringLiteral("Momento")), QStringLiteral("0"));
    EXPECT_EQ(ini.readString(QStringLiteral("Opciones_de_pantalla"), QStringLiteral("Ver5")), QStringLiteral("0"));
    EXPECT_EQ(ini.readString(QStringLiteral("Aplicación"), QStringLiteral("Versión")), QStringLiteral("0.0.0.0"));
    EXPECT_EQ(ini.sections().filter(QStringLiteral("Opciones_de_impresión"), Qt::CaseInsensitive).size(), 1);
}

class TFormConfigReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OpcionesPantalla vista;
        LeerConfiguracion(vista);
    }
    // Shows the dialog modally and lets `accion` drive it once it is up.
    int Mostrar(TFormConfigReport &dialogo, std::function<void()> accion)
    {
        QTimer::singleShot(0, &dialogo, accion);
        return dialogo.exec();
    }
    EntornoQuor entorno;
};

TEST_F(TFormConfigReportTest, AceptarCopiesTheTextsAsTypedAndEachPaperShowsItsSize)
{
    TFormConfigReport dialogo;
    EXPECT_EQ(Mostrar(dialogo, [&] {
                  EXPECT_EQ(dialogo.EditTop->text(), QStringLiteral("10"));
                  EXPECT_EQ(dialogo.LabelPapel->text(), QStringLiteral("21.0 x 29.7 cm"));
                  dialogo.EditTop->setText(QStringLiteral("abc"));
                  dialogo.Edit5->setText(QStringLiteral("7"));
                  dialogo.CBpapelProrrateo->setCurrentText(QStringLiteral("Oficio"));
                  dialogo.CBLineas->setChecked(true);
                  EXPECT_EQ(dialogo.LabelPapelProrrateo->text(), QStringLiteral("21.59 x 35.56 cm"));
                  EXPECT_EQ(dialogo.LabelPapel->text(), QStringLiteral("21.0 x 29.7 cm"));
                  dialogo.BitBtn1->click();
              }),
              QDialog::Accepted);
    EXPECT_EQ(PlanillaTopMargin, QStringLiteral("abc"));
    EXPECT_EQ(ProrrateoFootpage, QStringLiteral("7"));
    EXPECT_EQ(ProrrateoPaperSize, QStringLiteral("Oficio"));
    EXPECT_EQ(PlanillaPaperSize, QStringLiteral("A4"));
    EXPECT_TRUE(PlanillaVerticalLines);
}

TEST_F(TFormConfigReportTest, CancelarCopiesNothingAndAnUnknownPaperSelectsNoItem)
{
    PlanillaPaperSize = QStringLiteral("Legal");
    TFormConfigReport dialogo;
    Mostrar(dialogo, [&] {
        EXPECT_EQ(dialogo.CBPapel->currentIndex(), -1);
        dialogo.EditLeft->setText(QStringLiteral("25"));
        dialogo.BitBtn2->click();
    });
    EXPECT_EQ(PlanillaLeftMargin, QStringLiteral("10"));
    EXPECT_EQ(PlanillaPaperSize, QStringLiteral("Legal"));
}

} // namespace
