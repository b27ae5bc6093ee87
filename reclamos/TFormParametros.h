#pragma once

#include "platform/ui/FormBase.h"

#include <functional>

class QLineEdit;
class QPushButton;

// "Parámetros": where the data lives. The data folder shown is the one the engine alias `Quor`
// names (the one in "Reclamos.ini" only without the alias). "Aceptar" reopens every table there,
// changed or not, and rewrites "Reclamos.ini"; another data folder re-points the alias, which Quor
// shares, only after the user confirms it with both folders named.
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
    // Asks whether the shared alias is to name `datos` instead of the folder it names now.
    bool confirmarOtraCarpeta(const QString &datos);

    QString carpetaDelAlias_; // as the dialog was shown; empty without the alias
};

extern TFormParametros *FormParametros;
