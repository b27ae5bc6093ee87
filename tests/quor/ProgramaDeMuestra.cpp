/*
 * Creates a sample folder with an external program, starts Quor on it within this process and
 * opens its windows by name. The constructor keeps the top-level windows already visible, so that
 * abrirPorSuNombre can tell newly opened ones apart. Modal windows are visited by a timer while
 * the command runs, the others after it returns.
 */
#include "tests/quor/ProgramaDeMuestra.h"

#include "quor/InstalacionDeQuor.h"
#include "quor/foundation/principal/Arranque.h"
#include "quor/foundation/principal/Comandos.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

ProgramaDeMuestra::ProgramaDeMuestra()
{
    const QString carpeta = dir_.filePath(QStringLiteral("quor")) + QLatin1Char('/');
    // Any nonzero result, such as -2 when the program can't start, leaves Quor unstarted and the
    // environment untouched.
    if (QProcess::execute(QStringLiteral(QUOR_CARPETA_MUESTRA), {carpeta}) != 0)
        return;
    qputenv("QUOR_HOME", carpeta.toUtf8());
    qputenv("QUOR_ENGINE_CONFIG", (carpeta + QStringLiteral("engine.cfg")).toUtf8());
    InstalarQuor();
    guardia_ = std::make_unique<sys::SingleInstance>(QCoreApplication::applicationFilePath(), carpeta);
    arrancado_ = Arrancar(*guardia_);
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            antes_ << w;
}

ProgramaDeMuestra::~ProgramaDeMuestra()
{
    if (!FormMain)
        return;
    FormMain->close();
    delete FormMain;
}

QStringList ProgramaDeMuestra::abrirPorSuNombre(const QString &ventana, const std::function<void(QWidget &)> &alVerla)
{
    QStringList vistas;
    const auto vista = [&](QWidget *w) {
        vistas << QString::fromLatin1(w->metaObject()->className());
        if (alVerla)
            alVerla(*w);
        w->close();
    };
    // A dialog run with exec() holds ejecutar until it closes, so this timer must fire inside the
    // dialog's own event loop.
    QTimer mirada;
    QObject::connect(&mirada, &QTimer::timeout, [&] {
        QWidget *abierta = QApplication::activeModalWidget();
        if (!abierta)
            return;
        if (qobject_cast<QMessageBox *>(abierta))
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
    // Dialogs the timer closed are hidden by now, so they aren't listed twice.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != FormMain && !antes_.contains(w) && !qobject_cast<QMessageBox *>(w))
            vista(w);
    return vistas;
}
