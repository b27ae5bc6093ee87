#pragma once

#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>

// A box as the user met it: its text, the window it stood over and whether it took the keys.
struct CajaVista {
    QString texto;
    QPointer<QWidget> sobre;    // the window of the box's parent; null when it had none
    QPointer<QWindow> atadaA;   // the window the platform keeps it over (its transient parent)
    bool activa = false;        // it became the active window
};

// While it lives every message box is really shown, as the programs show it, and recorded once it
// is the active window (or, bounded, once it plainly does not become it): what it stands over,
// then it is closed with its default button as the user's Enter would. So a test sees whether
// each box, however late it comes, is over the window it speaks for.
class CajasSobreSuVentana
{
public:
    CajasSobreSuVentana() : anterior_(ui::MessageBox::setAnswerer({}))
    {
        QObject::connect(&reloj_, &QTimer::timeout, [this] { mirar(); });
        reloj_.start(10);
    }
    ~CajasSobreSuVentana() { ui::MessageBox::setAnswerer(anterior_); }
    CajasSobreSuVentana(const CajasSobreSuVentana &) = delete;
    CajasSobreSuVentana &operator=(const CajasSobreSuVentana &) = delete;

    QList<CajaVista> vistas;

private:
    void mirar()
    {
        // A box that does not become active within this is recorded as it stands.
        static constexpr int SinActivarseMs = 10000;
        for (QWidget *ventana : QApplication::topLevelWidgets()) {
            auto *caja = qobject_cast<QMessageBox *>(ventana);
            if (!caja || !caja->isVisible())
                continue;
            const QDeadlineTimer plazo = aparecidas_.value(caja, QDeadlineTimer(SinActivarseMs));
            aparecidas_.insert(caja, plazo);
            const bool activa = QApplication::activeWindow() == caja && caja->windowHandle() && caja->windowHandle()->isActive();
            if (!activa && !plazo.hasExpired())
                continue;
            aparecidas_.remove(caja);
            QWidget *padre = caja->parentWidget();
            vistas << CajaVista{caja->text(), padre ? padre->window() : nullptr,
                                caja->windowHandle() ? caja->windowHandle()->transientParent() : nullptr, activa};
            if (QAbstractButton *boton = caja->defaultButton())
                boton->click();
            else
                caja->accept();
        }
    }

    ui::Answerer anterior_;
    QTimer reloj_;
    QHash<QMessageBox *, QDeadlineTimer> aparecidas_;
};
