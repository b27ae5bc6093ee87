#pragma once

#include "platform/ui/FormBase.h"

#include <functional>

class QLineEdit;
class QPushButton;

// "Parámetros": where the data lives. Accepting a change re-points the engine alias `Quor` and
// the session's folders, reopens every table there and rewrites "Reclamos.ini".
class TFormParametros : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormParametros(QWidget *parent = nullptr);

    void BtnAceptarClick();
    void BrowseClick(QLineEdit *edit, const QString &titulo, const QString &actual);

    QLineEdit *Edit1, *Edit3, *Edit4;
    QPushButton *BtnBuscar1, *BtnBuscar3, *BtnBuscar4, *BtnAceptar, *BtnCancelar;

    // The shell's folder browser (title, folder to start in): the folder chosen, or "" when
    // cancelled. Tests answer it themselves.
    std::function<QString(const QString &, const QString &)> ElegirCarpeta;

protected:
    void FormShow() override;

private:
    // The alias, the session's folders and the configuration; false after showing the engine's
    // message.
    bool repuntarMotor();
};

extern TFormParametros *FormParametros;
