#pragma once

#include "platform/ui/FormBase.h"

#include <QUrl>

class BuscadorDeVersion;
struct ComprobacionVersion;
class QLabel;
class QPushButton;

// "Buscar Actualizaciones": asks the maker's server for the latest version each time it is shown
// and, when a newer one exists, offers to open the customers' download page. It downloads nothing
// itself, and the window stays responsive while it waits.
class TFormBuscarActualizaciones : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormBuscarActualizaciones(QWidget *parent = nullptr);

    // Set before showing; they default to the settings file and the running program.
    QUrl Servidor;
    QString VersionActual;
    int Espera = 10000; // milliseconds without an answer before giving up

    QLabel *LabelVerActual;
    QLabel *LabelNewVersion;
    QLabel *LabelFecha;
    QLabel *ImageOK;
    QLabel *ImageNo;
    QLabel *LabelMsg;
    QPushButton *BtnActualizar;
    QLabel *LabelLink;
    QPushButton *BtnCerrar;

    void BtnActualizarClick();

signals:
    // The check ended and the dialog shows its outcome.
    void comprobado();

protected:
    void FormShow() override;

private:
    void mostrar(const ComprobacionVersion &c);

    BuscadorDeVersion *buscador_;
};

// The program-wide instance, made at start-up.
extern TFormBuscarActualizaciones *FormBuscarActualizaciones;
