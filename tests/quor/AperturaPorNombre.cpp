#include "tests/quor/AperturaPorNombre.h"

#include "platform/db/storage/Database.h"
#include "platform/db/transfer/FolderTransfer.h"
#include "platform/sys/EngineConfig.h"
#include "quor/InstalacionDeQuor.h"
#include "quor/foundation/principal/Arranque.h"
#include "quor/foundation/principal/Comandos.h"
#include "quor/foundation/principal/TFormMain.h"
#include "tests/TestEngine.h"
#include "tests/support/RecorridoDeVentanas.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScreen>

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

// Copies the tables of the folder `tablas` (its SQLite file) into the empty database `servidor`.
bool CopiarAlServidor(const QString &tablas, const sys::ServerAddress &servidor)
{
    const TestEngine::EngineComesBack motor;
    db::setServerResolver({});
    const std::shared_ptr<db::Database> origen = db::Database::open(tablas);
    // The server's database is reached as a folder of its own.
    const QTemporaryDir lugar;
    const QString clave = QDir::cleanPath(QFileInfo(lugar.path()).absoluteFilePath());
    db::setServerResolver([&](const QString &carpeta) {
        return carpeta == clave ? std::optional<db::ServerAddress>(servidor) : std::nullopt;
    });
    const std::shared_ptr<db::Database> destino = db::Database::open(lugar.path());
    db::Error error;
    return origen && destino && db::copyFolder(*origen, *destino, [](const QString &) {}, &error);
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
    if (servidor && conSusFilas_ && !CopiarAlServidor(carpeta_ + QStringLiteral("Tablas"), *servidor))
        return false;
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

bool QuorSobreLaMuestra::arrancarConSusFilasEn(const sys::ServerAddress &servidor)
{
    conSusFilas_ = true;
    return arrancar(servidor);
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
    QSet<QWidget *> suyas = antes;
    suyas << FormMain;
    return RecorrerVentanas([&ventana] { return Comandos::instancia().ejecutar(ventana); }, suyas, visita);
}

QStringList VentanasPorSuNombre()
{
    QStringList ventanas;
    for (const QString &ventana : OrdenVentanas())
        if (ventana != QLatin1String("TFormMain") && Comandos::instancia().disponible(ventana))
            ventanas << ventana;
    return ventanas;
}
