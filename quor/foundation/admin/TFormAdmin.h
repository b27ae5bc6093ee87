#pragma once

#include "platform/ui/FormBase.h"

#include <QList>
#include <QPair>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TFormCambiarPassword;

// "&Personalizar": the administration's own data (the one row of `Admin`: letterhead texts, logo,
// tax status) and, on the tab "&Seguridad", the access password. Created once, after the data
// module; it loads the password state when created.
class TFormAdmin : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormAdmin(QWidget *parent = nullptr);

    QTabWidget *PageControl1;
    QWidget *PanelTitulo;
    // Data of the administration, each edit bound to the field of its object name.
    QLineEdit *EditNombre, *EditDireccion, *EditTelefono, *EditComentario, *EditMatricula, *EditLocalidad,
        *EditHorario, *EditCuit;
    QPlainTextEdit *MemoNota1, *MemoNota2, *MemoNota3;
    QComboBox *CBSitFiscal;
    // Logo.
    QLabel *Image1;        // the picture, or the caption "Sin imagen"
    QLabel *LabelTamanio;  // height "x" width
    QPushButton *SpeedButton1; // "Seleccionar imagen"
    QPushButton *SpeedButton6; // "Quitar imagen"
    // Security.
    QLineEdit *EditPassword;
    QPushButton *SpeedButton5; // "Configurar"
    QCheckBox *CBPasswordEnabled;
    QPushButton *btnGuardar;
    QPushButton *LabelChangePass; // the link "Cambiar contraseña"
    QListWidget *ListaOperaciones;
    QPushButton *BtnAceptar, *BtnCancelar;
    TFormCambiarPassword *FormCambiar;

    // The picture dialog: starts on the given file, returns the chosen one or empty. Tests replace it.
    std::function<QString(const QString &inicial)> ElegirImagen;

    void BtnAceparClick();
    void BtnCancelarClick();
    void SpeedButton1Click();
    void SpeedButton6Click();
    void SpeedButton5Click();
    void btnGuardarClick();
    void LabelChangePassClick();
    // The password state of the data folder, read again (start-up and a change of data folder).
    void CargarSeguridad();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void crearDatos();
    void crearOtros();
    void crearSeguridad();
    void enlazar(QLineEdit *edit, const char *campo);
    void enlazar(QPlainTextEdit *memo, const char *campo);
    void ponerEnEdicion();
    void mostrarLogo(const QString &archivo);
    void habilitarSeguridad(bool habilitar);

    QList<QPair<QLineEdit *, QString>> edits_;
    QList<QPair<QPlainTextEdit *, QString>> memos_;
    bool cargando_ = false;
};

extern TFormAdmin *FormAdmin;
