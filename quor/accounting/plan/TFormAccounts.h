#pragma once

#include "platform/ui/FormBase.h"

#include <QList>

class QComboBox;
class QLabel;
class QPushButton;
namespace ui { class DBCheckBox; class DBEdit; class DBGrid; class DBNavigator; }

// "Cuentas Corrientes": the accounts of every building, their codes and the automatic code
// generator. A caller may filter `Accounts`, hide "Cuenta bancaria" and write in the status bar
// while it shows the window.
class TFormAccounts : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormAccounts(QWidget *parent = nullptr);

    void BtnAgregarClick();
    void BtnEditarClick();
    void BtnBorrarClick();
    void BtnAceptarClick();
    void BtnCancelarClick();
    void BtnGeneradorClick();

    ui::DBGrid *DBGrid1;
    ui::DBNavigator *DBNavigator1;
    QWidget *Panel1;
    ui::DBEdit *DBEditNumero, *DBEditNombre, *DBEditCodigo;
    ui::DBCheckBox *DBCheckBox1;
    QComboBox *CBEdificio;
    QList<int> CodigosEdificios;
    QPushButton *BtnAgregar, *BtnEditar, *BtnBorrar, *BtnAceptar, *BtnCancelar, *BtnImprimir, *BtnGenerador;
    QLabel *StatusBar1;

protected:
    void FormShow() override;
    void FormHide() override;

private:
    // The building combo follows the account the table stands on.
    void mostrarEdificio();
    void edificioElegido(int indice);
    // The reason "Aceptar" refuses the row, or empty; `codigo` tells whether the code typed is to go.
    QString faltaParaAceptar(bool &codigo) const;
};

extern TFormAccounts *FormAccounts;
