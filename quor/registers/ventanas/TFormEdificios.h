#pragma once

#include "quor/registers/ventanas/VentanaDeRegistro.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
namespace ui { class DBCheckBox; class DBComboBox; class DBEdit; class DBGrid; class DBNavigator; class RecordCounter; }

// "Consorcios": the register of buildings. Shows every building, one page per group of its
// fields, and adds, edits, accepts, cancels and deletes them; accepting a building also makes sure
// of its two standard accounts and its first period, deleting one removes what belongs to it. It
// works on the data module's `Edificios` and keeps no data of its own.
class TFormEdificios : public VentanaDeRegistro
{
    Q_OBJECT
public:
    explicit TFormEdificios(QWidget *parent = nullptr);

    // The tax page's lists from the current building.
    void MostrarDatosFiscales();

    void BtnAgregarClick();
    void BtnAceptarClick();
    void BtnCancelarClick();
    void BtnBorrarClick();
    void BtnEditarClick();
    void BtnExportarClick();
    void BtnCopiarDatosClick();
    void BtnQuitarBancoClick();
    void BtnImprimirClick();
    // Page "Etiquetas": the owners to label, and their labels.
    void BtnSeleccionarEtiquetasClick();
    void BtnImprimirEtiquetasClick();

    QLabel *LabelNombre = nullptr;
    ui::DBGrid *DBGrid1 = nullptr;
    QPushButton *BtnAgregar = nullptr, *BtnAceptar = nullptr, *BtnCancelar = nullptr, *BtnBorrar = nullptr,
                *BtnEditar = nullptr, *BtnImprimir = nullptr, *BtnExportar = nullptr;
    ui::DBNavigator *DBNavigator1 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    ui::DBEdit *EditNombre = nullptr;
    ui::DBCheckBox *CheckRedondeo = nullptr;
    ui::DBComboBox *CBRedondeoMinimo = nullptr, *CBRedondeoTipo = nullptr, *CBColumnaDep = nullptr, *CBBanco = nullptr;
    QLabel *LabelEjemplo1 = nullptr, *LabelEjemplo2 = nullptr;
    QComboBox *CBTipo = nullptr, *CBProvincia = nullptr;
    ui::DBEdit *EditOtros = nullptr;
    QPushButton *BtnCopiarDatos = nullptr, *BtnGuardarEtiquetas = nullptr, *BtnSeleccionarEtiquetas = nullptr,
                *BtnImprimirEtiquetas = nullptr;
    QCheckBox *CBSinCodigoYUnidad = nullptr, *CBCentrar = nullptr, *CBNegrita = nullptr;

protected:
    void FormShow() override;
    void FormHide() override;

private:
    void construir() override;
    void paginaDatos();
    void paginaParametros();
    void paginaSeguro();
    void paginaImpuestos();
    void paginaEtiquetas();
    void paginaRecibos();
    void paginaPlanillas();
    void paginaFiscal();
    void cambioDeFila();
    void mostrarEjemplos();
    void elegirPlanilla(const QString &campo);
    // The row of `Edificios` put into edit state, unless it already is; false when refused.
    bool editar();
    bool mostrandoFiscales_ = false;
    qint64 filaMostrada_ = -1; // the row the lists were last set from (-2: a new row)
    ui::RecordCounter *contador_ = nullptr;
};

extern TFormEdificios *FormEdificios;
