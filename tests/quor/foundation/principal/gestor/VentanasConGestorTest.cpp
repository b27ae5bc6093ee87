// The main window's windows met as a person meets them: on a screen with a window manager, which
// frames, places and activates them, clicked with the pointer of the X server.
#include "quor/foundation/principal/Arranque.h"
#include "quor/foundation/principal/ComandosMain.h"
#include "quor/foundation/principal/TFormMain.h"

#include "platform/sys/EngineConfig.h"
#include "platform/sys/SingleInstance.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/datos/ServidorDeDatos.h"
#include "quor/foundation/origen/TFormParametros.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "tests/PantallaConGestor.h"
#include "tests/TestEngine.h"
#include "tests/support/AlAbrirse.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace {

constexpr int kEsperaMs = 60000;
// Shorter, for it is waited for each window: a window the program places in a corner stays there.
constexpr int kColocacionMs = 20000;

// A press and release at the screen point `punto`, by the X server's own pointer: the window
// manager sees the click before the program, as it sees a person's.
void ClicDePersona(const QPoint &punto)
{
    const int hecho = QProcess::execute(QStringLiteral("xdotool"),
                                        {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(punto.x()),
                                         QString::number(punto.y()), QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_EQ(hecho, 0) << "xdotool could not click";
}

template <typename Respuesta>
using DelServidor = std::unique_ptr<Respuesta, decltype(&std::free)>;

// The frame of `ventana` as the X server shows it, once the window manager has framed it: where
// the window stands on the screen and its size, with the frame the manager says it put around it.
// Qt keeps a window's frame as it found it when the window last moved or changed size, which on a
// loaded machine can be while the manager still had the window at one pixel, and it does not look
// again; the server always shows where the window is.
std::optional<QRect> MarcoEnPantalla(const QWidget &ventana)
{
    xcb_connection_t *c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_window_t id = xcb_window_t(ventana.winId());
    static constexpr char kNombre[] = "_NET_FRAME_EXTENTS";
    const DelServidor<xcb_intern_atom_reply_t> atomo(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, true, sizeof kNombre - 1, kNombre), nullptr), &std::free);
    const DelServidor<xcb_get_geometry_reply_t> tamano(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr), &std::free);
    if (!atomo || atomo->atom == XCB_ATOM_NONE || !tamano)
        return std::nullopt;
    const DelServidor<xcb_get_property_reply_t> bordes(
        xcb_get_property_reply(c, xcb_get_property(c, false, id, atomo->atom, XCB_ATOM_CARDINAL, 0, 4), nullptr), &std::free);
    const DelServidor<xcb_translate_coordinates_reply_t> lugar(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, tamano->root, 0, 0), nullptr), &std::free);
    if (!bordes || bordes->format != 32 || xcb_get_property_value_length(bordes.get()) != 4 * 4 || !lugar)
        return std::nullopt;
    // Left, right, top and bottom, as the window manager writes them.
    const auto *b = static_cast<const quint32 *>(xcb_get_property_value(bordes.get()));
    return QRect(lugar->dst_x - int(b[0]), lugar->dst_y - int(b[2]), tamano->width + int(b[0] + b[1]),
                 tamano->height + int(b[2] + b[3]));
}

// A window the window manager has framed and activated: a person sees it and may click it.
bool Presentada(QWidget &ventana)
{
    return QTest::qWaitFor([&ventana] { return ventana.isActiveWindow() && MarcoEnPantalla(ventana); }, kEsperaMs);
}

// Where a window opened from the main window stands: active, its middle in the middle third of
// the main window (a window too tall to be centred is kept on the screen instead), not in a
// corner of the screen.
void EstaSobreLaVentanaPrincipal(QWidget &ventana)
{
    EXPECT_TRUE(Presentada(ventana)) << "the window was not activated";
    const QRect principal = MarcoEnPantalla(*FormMain).value_or(QRect());
    const QRect tercioDelMedio = principal.adjusted(principal.width() / 3, principal.height() / 3, -principal.width() / 3,
                                                    -principal.height() / 3);
    // The window manager frames and places a window in its own time.
    // The check below tells where it stood when the wait gave up.
    static_cast<void>(QTest::qWaitFor(
        [&] { return tercioDelMedio.contains(MarcoEnPantalla(ventana).value_or(QRect()).center()); }, kColocacionMs));
    const QRect marco = MarcoEnPantalla(ventana).value_or(QRect());
    EXPECT_TRUE(tercioDelMedio.contains(marco.center()))
        << "the window stands at (" << marco.x() << ", " << marco.y() << "), " << marco.width() << "x" << marco.height()
        << ", not over the middle of the main window";
}

// The main window maximized by the window manager, as the program shows it: the windows it opens
// are placed over it once it has taken the screen.
bool Maximizada()
{
    return QTest::qWaitFor(
        [] {
            const QSize pantalla = FormMain->screen()->availableGeometry().size();
            const QSize ocupa = MarcoEnPantalla(*FormMain).value_or(QRect()).size();
            return FormMain->isMaximized() && ocupa.width() * 10 >= pantalla.width() * 9 && ocupa.height() * 10 >= pantalla.height() * 9;
        },
        kEsperaMs);
}

// The program started with its data's server stopped, as the office finds it some mornings.
class SinServidor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!PantallaConGestor::falta().isEmpty())
            GTEST_SKIP() << PantallaConGestor::falta().toStdString();
        {
            const auto motor = sys::EngineConfig::start(carpeta_.archivoMotor());
            ASSERT_TRUE(motor->addStandardAlias(QStringLiteral("Quor"), carpeta_.carpetaDatos(), QStringLiteral("PARADOX"))
                        && motor->setAliasServer(QStringLiteral("Quor"), TestEngine::silentServer(carpeta_.carpetaPrograma()))
                        && motor->save());
        }
        SeguirAlAliasQuor();
        guardia_ = std::make_unique<sys::SingleInstance>(QCoreApplication::applicationFilePath(), carpeta_.carpetaPrograma());
        {
            const ui::ScriptedAnswers respuestas;
            ASSERT_TRUE(Arrancar(*guardia_));
        }
        ASSERT_TRUE(FormMain);
        ASSERT_FALSE(DatosOK);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FormMain, kEsperaMs));
        ASSERT_TRUE(Presentada(*FormMain));
        ASSERT_TRUE(Maximizada());
        ASSERT_TRUE(FormMain->PanelError->isVisible());
    }

    void TearDown() override
    {
        if (!FormMain)
            return;
        FormMain->close();
        delete FormMain;
    }

private:
    TestEngine::EngineComesBack motorDeVuelta_;
    CarpetaDePrueba carpeta_{CarpetaDePrueba::Inicio::Vacia};
    std::unique_ptr<sys::SingleInstance> guardia_;
};

} // namespace

// Clicked with the pointer on the word "aquí", on the bar's text or at the bar's end, the red bar
// opens "Parámetros" over the main window, active; its "Cancelar", clicked, closes it.
TEST_F(SinServidor, TheRedBarClickedWithThePointerOpensTheDataSourceOverTheMainWindow)
{
    const QRect barra(FormMain->PanelError->mapToGlobal(QPoint()), FormMain->PanelError->size());
    const QPoint palabra = FormMain->LabelAqui->mapToGlobal(FormMain->LabelAqui->rect().center());
    for (const auto &[donde, punto] : {std::pair{"on the word", palabra},
                                       std::pair{"on the bar's text", QPoint(barra.left() + 12, barra.center().y())},
                                       std::pair{"at the bar's end", QPoint(barra.right() - 12, barra.center().y())}}) {
        SCOPED_TRACE(donde);
        bool abierto = false;
        AlAbrirse<TFormParametros>([&abierto](TFormParametros &dialogo) {
            abierto = true;
            EstaSobreLaVentanaPrincipal(dialogo);
            ClicDePersona(dialogo.BitBtn2->mapToGlobal(dialogo.BitBtn2->rect().center()));
            if (!QTest::qWaitFor([&dialogo] { return !dialogo.isVisible(); }, kEsperaMs)) {
                ADD_FAILURE() << "\"Cancelar\" clicked did not close the window";
                dialogo.reject();
            }
        });
        ClicDePersona(punto);
        EXPECT_TRUE(QTest::qWaitFor([&abierto] { return abierto; }, kEsperaMs)) << "the click opened nothing";
        EXPECT_TRUE(Presentada(*FormMain)) << "the main window is not active again";
    }
}

// Every window of the main window's menu that opens with the data away (those of the foundation,
// which this program has) stands over it, active, where a person looks: a window manager shows a
// window where the program places it. A window's command is named after its class.
TEST_F(SinServidor, TheWindowsItsMenuOpensStandOverIt)
{
    for (const ItemMenu &item : MenuPrincipal()) {
        if (item.datos || !item.id.startsWith(QLatin1String("TForm")) || !Comandos::instancia().disponible(item.id))
            continue;
        SCOPED_TRACE(item.id.toStdString());
        // What it opens, a box on the way included, is looked at and closed as it shows.
        // Only once shown on the screen and laid out: a look taken while the window is still being shown (a
        // wait in its FormShow runs the timer) would hold up its own showing.
        int vistas = 0;
        bool mirando = false;
        const auto cerrar = [&vistas, &mirando](QWidget *ventana) {
            auto *dialogo = qobject_cast<QDialog *>(ventana);
            if (mirando || !dialogo || !dialogo->isVisible() || !dialogo->testAttribute(Qt::WA_Mapped)
                || MarcoEnPantalla(*dialogo).value_or(QRect()).width() <= 1)
                return;
            mirando = true;
            ++vistas;
            EstaSobreLaVentanaPrincipal(*dialogo);
            dialogo->reject();
            mirando = false;
        };
        QTimer modales;
        QObject::connect(&modales, &QTimer::timeout, [&cerrar] { cerrar(QApplication::activeModalWidget()); });
        modales.start(10);
        FormMain->Ejecutar(item.id);
        modales.stop();
        for (QWidget *ventana : QApplication::topLevelWidgets())
            cerrar(ventana);
        EXPECT_GT(vistas, 0) << "the command opened no window";
    }
}
