#pragma once

#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowInUse.h"

#include <QMessageBox>
#include <QStringList>
#include <QTimer>

// While it lives every message box is really shown, modal, and closed by itself a moment later,
// so it takes the focus from the window as the user's box does; the texts are recorded.
class MensajesMostrados
{
public:
    MensajesMostrados()
        : anterior_(ui::MessageBox::setAnswerer([this](const ui::Message &mensaje) {
              textos << mensaje.text;
              QMessageBox caja(QMessageBox::Critical, mensaje.title, mensaje.text, QMessageBox::Ok,
                               ui::windowInUse());
              QTimer::singleShot(50, &caja, &QMessageBox::accept);
              caja.exec();
              return mensaje.defaultAnswer;
          }))
    {
    }
    ~MensajesMostrados() { ui::MessageBox::setAnswerer(anterior_); }
    MensajesMostrados(const MensajesMostrados &) = delete;
    MensajesMostrados &operator=(const MensajesMostrados &) = delete;

    QStringList textos;

private:
    ui::Answerer anterior_;
};
