#pragma once

#include "quor/registers/ventanas/VentanaDeRegistro.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;
namespace ui { class DBEdit; class DBGrid; class DBNavigator; }

// "Proveedores": the supplier file. Lists the suppliers by name or code, edits every field of
// the current one, shows its current account and prints the list. It works on the data module's
// `Proveedores` and `CtaProveedores` and keeps no data of its own.
class TFormProveedores : public VentanaDeRegistro
{
    Q_OBJECT
public:
    explicit TFormProveedores(QWidget *parent = nullptr);

    void BtnAgregarClick();
    void BtnEditarClick();
    void BtnAceptarClick();
    void BtnCancelarClick();
    void BtnBorrarClick();
    void BtnImprimirClick();
    void BtnMailClick();
    void EditBuscarChange();

    QLineEdit *EditBuscar = nullptr;
    ui::DBGrid *DBGrid1 = nullptr, *GridCtaCte = nullptr;
    QPushButton *BtnImprimir = nullptr, *BtnBorrar = nullptr, *BtnEditar = nullptr, *BtnAgregar = nullptr,
                *BtnAceptar = nullptr, *BtnCancelar = nullptr, *BtnValidar = nullptr, *BtnMail = nullptr;
    ui::DBNavigator *DBNavigator1 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    ui::DBEdit *EditNombre = nullptr, *EditMail = nullptr, *EditCUIT = nullptr;
    QRadioButton *RBCodigo = nullptr, *RBNombre = nullptr;
    QLabel *LabelLnk = nullptr;
    QStatusBar *StatusBar1 = nullptr;

protected:
    void FormShow() override;
    void FormHide() override;

private:
    void construir() override;
    QWidget *paginaFichero();
    // The account table filtered to the current supplier, while the "Cta.Cte." tab shows it.
    void filtrarCuenta();
    void ordenarPorNombre(bool porNombre);
};

extern TFormProveedores *FormProveedores;
