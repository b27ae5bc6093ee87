#include "quor/foundation/principal/Arranque.h"
#include "quor/foundation/principal/TFormMain.h"

#include "platform/db/storage/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/EngineConfig.h"
#include "platform/sys/SingleInstance.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/datos/CarpetaDeDatos.h"
#include "quor/foundation/datos/ServidorDeDatos.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/origen/TFormParametros.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "tests/LoopbackListener.h"
#include "tests/TestEngine.h"
#include "tests/support/AlAbrirse.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

const QDate kHoy(2026, 3, 10);

// The data folder holds a file with no table of Quor's: the program starts with its tables closed.
void DatosFueraDeAlcance(const QString &carpeta)
{
    ASSERT_TRUE(QDir().mkpath(carpeta));
    ASSERT_TRUE(db::Database::open(carpeta)->execute(QStringLiteral("CREATE TABLE Ajena (A INTEGER)")));
}

// The data are back: Quor's tables, the administrator's name and one cheque in portfolio.
void DatosDeVuelta(const QString &carpeta)
{
    ASSERT_TRUE(CrearCarpetaDeDatos(carpeta));
    const auto base = db::Database::open(carpeta);
    ASSERT_TRUE(base->execute(QStringLiteral("UPDATE Admin SET NOMBRE = ?"), {QStringLiteral("Administración Centro")}));
    ASSERT_TRUE(base->execute(QStringLiteral("INSERT INTO Caja (REF, FECHA, CHEQUE, FECHA_CH, NOMBRE, NUMERO, BANCO, MONTO_IN, "
                                             "COBRADO) VALUES (1, ?, 1, ?, 'Lucía Etcheverry', '9', 'Nación', 1500.5, 0)"),
                              {kHoy, kHoy}));
}

// A click as the window system delivers it, press and release at the label's centre.
void Clic(QWidget *etiqueta)
{
    QWidget *ventana = etiqueta->window();
    QTest::mouseClick(ventana->windowHandle(), Qt::LeftButton, {}, etiqueta->mapTo(ventana, etiqueta->rect().center()));
}

// Counts the presses that reach the window it watches: those no widget inside took.
class PulsacionesSinDueno : public QObject
{
public:
    int pulsaciones = 0;

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        pulsaciones += evento->type() == QEvent::MouseButtonPress ? 1 : 0;
        return false;
    }
};

} // namespace

// The red bar's "aquí" is a link that takes the press itself, so no window manager or style can
// take the click from it: clicked, it opens "Parámetros" as "Sistema > Origen de datos" does.
TEST(RecuperacionDeDatos, TheRedBarsLinkTakesThePressAndOpensTheDataSource)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::Vacia);
    DatosFueraDeAlcance(carpeta.carpetaDatos());
    sys::SingleInstance guardia(QCoreApplication::applicationFilePath(), carpeta.carpetaPrograma());
    {
        const ui::ScriptedAnswers respuestas;
        ASSERT_TRUE(Arrancar(guardia));
    }
    ASSERT_TRUE(FormMain);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FormMain));
    ASSERT_TRUE(FormMain->PanelError->isVisible());
    PulsacionesSinDueno sinDueno;
    FormMain->installEventFilter(&sinDueno);
    bool abierto = false;
    AlAbrirse<TFormParametros>([&abierto](TFormParametros &dialogo) {
        abierto = true;
        dialogo.BitBtn2->click();
    });
    Clic(FormMain->LabelAqui);
    EXPECT_EQ(sinDueno.pulsaciones, 0) << "the press went past the link to the window";
    EXPECT_TRUE(abierto) << "the link opens the data-source dialog";
    FormMain->removeEventFilter(&sinDueno);
    FormMain->close();
    delete FormMain;
}

// Started while its server of data does not answer, the program shows the red bar. Clicked as a
// person clicks, on the shown window, on the word "aquí" or elsewhere on the bar that asks for the
// click, it opens "Parámetros" as "Sistema > Origen de datos" does.
TEST(RecuperacionDeDatos, StartedWithoutItsServerTheRedBarOpensTheDataSourceWhereverItIsClicked)
{
    const TestEngine::EngineComesBack motorDeVuelta;
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::Vacia);
    // A server whose computer takes the call and never answers it.
    const LoopbackListener mudo = listenOnLoopback();
    ASSERT_GE(mudo.socket, 0);
    sys::ServerAddress servidor = TestEngine::silentServer(carpeta.carpetaPrograma());
    servidor.host = QStringLiteral("127.0.0.1");
    servidor.port = mudo.port;
    {
        const auto motor = sys::EngineConfig::start(carpeta.archivoMotor());
        ASSERT_TRUE(motor->addStandardAlias(QStringLiteral("Quor"), carpeta.carpetaDatos(), QStringLiteral("PARADOX"))
                    && motor->setAliasServer(QStringLiteral("Quor"), servidor) && motor->save());
    }
    SeguirAlAliasQuor();
    sys::SingleInstance guardia(QCoreApplication::applicationFilePath(), carpeta.carpetaPrograma());
    {
        const ui::ScriptedAnswers respuestas;
        ASSERT_TRUE(Arrancar(guardia));
    }
    ASSERT_TRUE(FormMain);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FormMain));
    ASSERT_FALSE(DatosOK);
    ASSERT_TRUE(FormMain->PanelError->isVisible());
    const struct {
        const char *donde;
        QWidget *sobre;
        QPoint punto; // in `sobre`
    } clics[] = {
        {"on the word", FormMain->LabelAqui, FormMain->LabelAqui->rect().center()},
        {"on the bar's text", FormMain->PanelError, QPoint(12, FormMain->PanelError->height() / 2)},
    };
    for (const auto &clic : clics) {
        SCOPED_TRACE(clic.donde);
        bool abierto = false;
        AlAbrirse<TFormParametros>([&abierto](TFormParametros &dialogo) {
            abierto = true;
            dialogo.BitBtn2->click();
        });
        const QPoint enLaVentana = clic.sobre->mapTo(FormMain, clic.punto);
        QTest::mouseMove(FormMain->windowHandle(), enLaVentana);
        QTest::mouseClick(FormMain->windowHandle(), Qt::LeftButton, {}, enLaVentana);
        EXPECT_TRUE(QTest::qWaitFor([&abierto] { return abierto; }, 10000)) << "the click opened nothing";
    }
    FormMain->close();
    delete FormMain;
}

// Started while its data cannot be opened, the program recovers without a restart: the red bar's
// "aquí" opens "Parámetros", whose "Aceptar" opens the tables again on the same folder; the bar
// goes and the main window shows the data (cheques, administrator), as after a start.
TEST(RecuperacionDeDatos, TheRedBarsLinkReopensTheDataAndTheMainWindowShowsThem)
{
    const sys::Clock::Override reloj{QDateTime(kHoy, QTime(9, 0))};
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::Vacia);
    DatosFueraDeAlcance(carpeta.carpetaDatos());
    sys::SingleInstance guardia(QCoreApplication::applicationFilePath(), carpeta.carpetaPrograma());
    {
        const ui::ScriptedAnswers respuestas;
        ASSERT_TRUE(Arrancar(guardia));
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_TRUE(respuestas.last().text.startsWith(QStringLiteral("No es posible abrir la tabla \"Admin.db\"")));
    }
    ASSERT_TRUE(FormMain);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(FormMain));
    EXPECT_FALSE(DatosOK);
    EXPECT_TRUE(FormMain->PanelError->isVisible());
    EXPECT_EQ(FormMain->LabelQtyCheques->text(), QStringLiteral("0"));

    DatosDeVuelta(carpeta.carpetaDatos());
    bool abierto = false;
    AlAbrirse<TFormParametros>([&abierto](TFormParametros &dialogo) {
        abierto = true;
        dialogo.BitBtn1->click();
    });
    Clic(FormMain->LabelAqui);
    EXPECT_TRUE(abierto) << "the link opens the data-source dialog";
    EXPECT_TRUE(DatosOK);
    EXPECT_FALSE(FormMain->PanelError->isVisible());
    EXPECT_EQ(FormMain->LabelQtyCheques->text(), QStringLiteral("1"));
    EXPECT_EQ(FormMain->LabelNombreAdmin->text(), QStringLiteral("Administración Centro"));

    FormMain->close();
    delete FormMain;
}
