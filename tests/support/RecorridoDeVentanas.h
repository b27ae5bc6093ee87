#pragma once

#include "platform/ui/FormBase.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

// While it lives, RecorrerVentanas leaves `ventana` open: a modal window the visit handles itself.
class AtendidaPorLaVisita
{
public:
    explicit AtendidaPorLaVisita(QWidget &ventana) : ventana_(&ventana) { ventana.setProperty(Marca, true); }
    ~AtendidaPorLaVisita()
    {
        if (ventana_)
            ventana_->setProperty(Marca, QVariant());
    }
    AtendidaPorLaVisita(const AtendidaPorLaVisita &) = delete;
    AtendidaPorLaVisita &operator=(const AtendidaPorLaVisita &) = delete;

    static bool atendida(const QWidget &ventana) { return ventana.property(Marca).toBool(); }

private:
    static constexpr const char *Marca = "atendidaPorLaVisita";
    QPointer<QWidget> ventana_;
};

// The windows that show while `comando` runs, as a person sees them: a modal window is handed to
// `visita` as soon as it has opened, from inside its own loop, then closed (and so are those it
// was opened from, but one the visit handles itself, AtendidaPorLaVisita); a modeless one once the
// command has returned. Windows of `antes` and message
// boxes (answered by whoever answers them in the test) are no window of the command. The names of
// the windows' classes, in the order seen; empty when `comando` did not run.
inline QStringList RecorrerVentanas(const std::function<bool()> &comando, const QSet<QWidget *> &antes,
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
        if (!abierta || abierta == visitada || AtendidaPorLaVisita::atendida(*abierta))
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
    const bool ejecutado = comando();
    mirada.stop();
    if (!ejecutado)
        return {};
    QApplication::processEvents();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !antes.contains(w) && !qobject_cast<QMessageBox *>(w))
            vista(w);
    return vistas;
}
