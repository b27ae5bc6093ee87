#include "tests/quor/AperturaPorNombre.h"

#include "platform/sys/EngineConfig.h"
#include "platform/ui/FormBase.h"
#include "quor/InstalacionDeQuor.h"
#include "quor/foundation/principal/Arranque.h"
#include "quor/foundation/principal/Comandos.h"
#include "quor/foundation/principal/TFormMain.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTimer>

namespace {

// A window that does not lie inside its screen's available area, frame and title bar included, or
// that has no title bar (and with it no button that closes it), as "TFormPlanilla 1584x700+0-20".
// A window as large as the area counts as maximised, which a window manager frames inside it and
// places itself: only its size is its own (the platform moves it into place with an event of its
// own, which a loaded machine delivers later).
QString FueraDeLaPantalla(const QWidget &ventana)
{
    const QRect disponible = ventana.screen()->availableGeometry();
    const bool maximizada = ventana.isMaximized() || ventana.size() == disponible.size();
    const QRect ocupa = maximizada ? ventana.geometry() : ventana.frameGeometry();
    const bool cabe = maximizada ? disponible.size().expandedTo(ocupa.size()) == disponible.size() : disponible.contains(ocupa);
    if (cabe && !(ventana.windowFlags() & Qt::FramelessWindowHint))
        return {};
    return QStringLiteral("%1 %2x%3%4%5%6%7")
        .arg(QString::fromLatin1(ventana.metaObject()->className()))
        .arg(ocupa.width())
        .arg(ocupa.height())
        .arg(ocupa.x() < 0 ? QString() : QStringLiteral("+"))
        .arg(ocupa.x())
        .arg(ocupa.y() < 0 ? QString() : QStringLiteral("+"))
        .arg(ocupa.y());
}

} // namespace

QuorSobreLaMuestra::QuorSobreLaMuestra(Carpeta carpeta)
    : datos_(carpeta), carpeta_(dir_.filePath(QStringLiteral("quor")) + QLatin1Char('/'))
{
}

QuorSobreLaMuestra::~QuorSobreLaMuestra()
{
    if (FormMain) {
        FormMain->close();
        delete FormMain;
    }
}

bool QuorSobreLaMuestra::arrancar(const std::optional<sys::ServerAddress> &servidor)
{
    const QStringList argumentos = datos_ == Carpeta::Vacia ? QStringList{QStringLiteral("--vacia"), carpeta_} : QStringList{carpeta_};
    if (QProcess::execute(QStringLiteral(QUOR_CARPETA_MUESTRA), argumentos) != 0)
        return false;
    qputenv("QUOR_HOME", carpeta_.toUtf8());
    qputenv("QUOR_ENGINE_CONFIG", (carpeta_ + QStringLiteral("engine.cfg")).toUtf8());
    if (servidor) {
        const std::unique_ptr<sys::EngineConfig> motor = sys::EngineConfig::start();
        if (!motor || !motor->setAliasServer(QStringLiteral("Quor"), servidor) || !motor->save())
            return false;
    }
    InstalarQuor();
    guardia_ = std::make_unique<sys::SingleInstance>(QCoreApplication::applicationFilePath(), carpeta_);
    if (!Arrancar(*guardia_))
        return false;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            antes_ << w;
    return true;
}

QStringList AbrirPorSuNombre(const QString &ventana, const QSet<QWidget *> &antes, QStringList &fuera)
{
    return RecorrerPorSuNombre(ventana, antes, [&fuera](QWidget &w) {
        const QString marco = FueraDeLaPantalla(w);
        if (!marco.isEmpty())
            fuera << marco;
    });
}

QStringList RecorrerPorSuNombre(const QString &ventana, const QSet<QWidget *> &antes,
                                const std::function<void(QWidget &)> &visita)
{
    QStringList vistas;
    QWidget *visitada = nullptr;
    const auto vista = [&](QWidget *w) {
        vistas << QString::fromLatin1(w->metaObject()->className());
        visitada = w;
        visita(*w);
        visitada = nullptr;
        w->close();
    };
    QTimer mirada;
    // A visit that waits runs the loop, and with it this timer: the window visited is left alone,
    // and a modal window the visit opens is closed as the command's own would be.
    QObject::connect(&mirada, &QTimer::timeout, [&] {
        QWidget *abierta = QApplication::activeModalWidget();
        if (!abierta || abierta == visitada)
            return;
        // A window still opening is seen once it has opened, as the person waits for it.
        if (const auto *ventana = qobject_cast<const ui::FormBase *>(abierta); ventana && ventana->isOpening())
            return;
        if (visitada || qobject_cast<QMessageBox *>(abierta))
            abierta->close();
        else
            vista(abierta);
    });
    mirada.start(150);
    const bool ejecutada = Comandos::instancia().ejecutar(ventana);
    mirada.stop();
    if (!ejecutada)
        return {};
    QApplication::processEvents();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != FormMain && !antes.contains(w) && !qobject_cast<QMessageBox *>(w))
            vista(w);
    return vistas;
}

QStringList VentanasPorSuNombre()
{
    QStringList ventanas;
    for (const QString &ventana : OrdenVentanas())
        if (ventana != QLatin1String("TFormMain") && Comandos::instancia().disponible(ventana))
            ventanas << ventana;
    return ventanas;
}
