#pragma once

#include "platform/ui/FormBase.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
namespace ui { class DBComboBox; class DBEdit; class DBGrid; class DBNavigator; }

// "Boletas": the collection accounts, each a way owners pay with the slip that goes with it;
// added, edited and deleted here, and imported from the account list the Roela bank hands out.
class TFormBancos : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormBancos(QWidget *parent = nullptr);

    void BtnAgregarClick();
    void BtnEditarClick();
    void BtnAceptarClick();
    void BtnCancelarClick();
    void BtnBorrarClick();
    void BtnArchivoClick();
    void SpeedButton3Click();

    ui::DBGrid *DBGrid1, *DBGridListado;
    QTabWidget *PageControl1;
    ui::DBEdit *EditCodigo, *EditNombre, *EditNumero, *EditSucursal, *EditCBU, *EditComision, *EditMontoMinimo,
        *EditComisionMinima, *EditConvenio, *EditTitular, *EditArchivo;
    ui::DBComboBox *CBEdificio;
    QLabel *Label47;
    QPlainTextEdit *Memo1;
    QPushButton *BtnAgregar, *BtnEditar, *BtnAceptar, *BtnCancelar, *BtnBorrar, *BtnArchivo, *SpeedButton3, *BtnCerrar;
    ui::DBNavigator *DBNavigator1;

protected:
    void FormShow() override;
    void FormHide() override;

private:
    QWidget *paginaEdicion();
    QWidget *paginaArchivo();
    QWidget *paginaHerramientas();
};

extern TFormBancos *FormBancos;
