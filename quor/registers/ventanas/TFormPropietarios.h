#pragma once

#include "quor/registers/ventanas/VentanaDeRegistro.h"

#include <QList>

#include <functional>
#include <optional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStatusBar;
class QTabWidget;
namespace ui { class DBComboBox; class DBEdit; class DBGrid; class DBNavigator; class RecordCounter; }

// "Propietarios": the register of the units of one building at a time and their owners. The user
// chooses a building, browses and edits its owners, sees each owner's balances, marks units under
// legal action, keeps the fixed monthly charges, checks or fills the coefficient columns and
// changes an owner's code. While shown it keeps `Edificios` on the chosen building, `Propietarios`
// on its owners and the balances following the current owner.
class TFormPropietarios : public VentanaDeRegistro
{
    Q_OBJECT
public:
    explicit TFormPropietarios(QWidget *parent = nullptr);

    // Asks for the previous and the new amount of fixed charge n through the replacement dialog;
    // false when cancelled. Tests replace it.
    std::function<bool(int, double &, double &)> PedirReemplazo;

    void CBEdificioChange();
    void BtnAgregarClick();
    void BtnAceptarClick();
    void BtnCancelarClick();
    void BtnBorrarClick();
    void BtnEditarClick();
    void BtnRevisarClick();
    void BtnGenerarClick();
    void BtnReemplazarClick();
    void ModificarCodigoClick();
    void BtnEnviarMailClick();
    // Finds an owner of any building and shows that building with the owner current.
    void BtnBuscarClick();
    // Page "Imprimir": the four lists of the building's owners.
    void BtnImprimirCoeficientesClick();
    void BtnImprimirTelefonosClick();
    void BtnImprimirFirmasEnCuadrosClick();
    void BtnImprimirFirmasClick();

    QLabel *LabelNombre = nullptr;
    QComboBox *CBEdificio = nullptr;
    ui::DBGrid *DBGrid1 = nullptr;
    QPushButton *BtnAgregar = nullptr, *BtnAceptar = nullptr, *BtnCancelar = nullptr, *BtnBorrar = nullptr,
                *BtnEditar = nullptr, *BtnBuscar = nullptr;
    QPushButton *BtnImprimirCoeficientes = nullptr, *BtnImprimirTelefonos = nullptr,
                *BtnImprimirFirmasEnCuadros = nullptr, *BtnImprimirFirmas = nullptr;
    QSpinBox *SpinAlturaBanda = nullptr;
    QLineEdit *EditTitulo = nullptr;
    ui::DBNavigator *DBNavigator1 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    ui::DBEdit *EditCodigo = nullptr, *EditNombre = nullptr, *EditMail = nullptr;
    QLabel *LabelMail = nullptr;
    QList<ui::DBEdit *> EditCOEF;   // EditCOEF1 to EditCOEF10
    QList<QLabel *> LabelCOL_DESC;  // the building's column descriptions beside them
    QList<QRadioButton *> RB;       // RB1 to RB10
    QLabel *PanelNoCoef = nullptr;
    QPushButton *BtnRevisar = nullptr, *BtnGenerar = nullptr, *BtnReemplazar = nullptr;
    ui::DBGrid *GridSaldos = nullptr, *GridCondicion = nullptr;
    QLabel *Total_E = nullptr, *Total_I = nullptr, *Total_G = nullptr, *Total_T = nullptr;
    QButtonGroup *RGGasto = nullptr;
    QList<ui::DBComboBox *> CBRubro; // RUBRO1 to RUBRO4

protected:
    void FormShow() override;
    void FormHide() override;

private:
    void construir() override;
    void paginaDatos();
    void paginaCoeficientes();
    void paginaSaldos();
    void paginaGastosFijos();
    void paginaCondicion();
    void paginaOcupantes();
    void paginaImprimir();
    void mostrarTotales();
    void mostrarPosicion();
    // The owner being added or changed posted with its balance rows, as one transaction, on
    // "Aceptar" and before work that reads the owners from the table; false, after telling why,
    // when refused (the row then stays as typed).
    bool grabarPendiente();

    ui::RecordCounter *contador_ = nullptr;
};

extern TFormPropietarios *FormPropietarios;
