#pragma once

#include "platform/ui/DBGrid.h"
#include "platform/ui/FormBase.h"

#include <QStringList>

#include <functional>

class GrabacionPendiente;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace ui { class WholeNumberEdit; }

// "Encargados": the caretakers' file, their gross pay by task and building category, and the page
// of their pay slips.
class TFormEncargados : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormEncargados(QWidget *parent = nullptr);
    ~TFormEncargados() override;

    enum Pagina { DatosPrincipales, OtrosDatos, RecibosDeSueldos, Listado, Notas };

    void BtnAgregarClick();
    void BtnEditarClick();
    void BtnAceptarClick();
    void BtnCancelarClick();
    void BtnBorrarClick();
    void SpeedButton1Click(); // Refrescar
    void SpeedButton2Click(); // Enviar e-mail
    void SpeedButton4Click(); // Imprimir
    void SpeedButton5Click(); // Ver listado de tareas
    void ModificarCodigoClick();
    void Mover(int hacia); // -2 first, -1 prior, 1 next, 2 last, 0 refresh
    void PageControl1Change(int pagina);

    void btnNuevoReciboClick();
    void btnGestionarRecibosClick();
    void btnAgregarConceptoClick();
    void btnModificarConceptoClick();
    void btnBorrarConceptoClick();
    void btnCalcClick();
    void btnImprimirSueldoClick();

    // Opens a mail link through the desktop; tests replace it to read the link.
    std::function<void(const QString &)> AbrirEnlace;

    QTabWidget *PageControl1;
    QLabel *LabelCodigo, *LabelBruto, *PanelSinCategoria;
    QLineEdit *EditNombre, *EditDireccion, *EditCPostal, *EditLocalidad, *EditTelefono, *EditProvincia, *EditMail,
        *EditHorario, *EditAlta, *EditBaja, *EditCUIL;
    ui::WholeNumberEdit *EditLegajo;
    QComboBox *CBEdificio, *CBCaracter, *CBTarea;
    QPlainTextEdit *MemoNotas;
    QPushButton *BtnAgregar, *BtnEditar, *BtnAceptar, *BtnCancelar, *BtnBorrar, *SpeedButton1, *SpeedButton2,
        *SpeedButton4, *SpeedButton5;
    // Slip page.
    ui::DBGrid *GrillaLineas, *GrillaListado;
    QLabel *LabelPeriodo, *LabelNro, *LabelConRet, *LabelExentas, *LabelDescuentos, *LabelNeto, *LabelCantidad,
        *PanelSinRecibos;
    QPushButton *btnNuevoRecibo, *btnGestionarRecibos, *btnAgregarConcepto, *btnModificarConcepto, *btnBorrarConcepto,
        *btnCalc, *btnImprimirSueldo;

protected:
    void FormShow() override;

private:
    // A new pay slip whose outcome is not known yet: "Nuevo recibo" waits for it.
    GrabacionPendiente *reciboPendiente_ = nullptr;
    QWidget *PaginaDatos();
    QWidget *PaginaOtros();
    QWidget *PaginaRecibos();
    void Mostrar();
    void MostrarRecibo();
    void Botones();
    // What the user types into a caretaker's field starts its edit, as in a data-aware control.
    void AlTeclear();
    void LlenarListas();
    // Writes the edits into the row being edited; false when a date cannot be read (told).
    bool Escribir();
    // Posts a caretaker being edited or inserted; the gross pay too when `conBruto`.
    bool Grabar(bool conBruto);
    void MostrarCategoria();
    int Codigo() const;
    bool EditarLinea(bool nueva);

    QStringList edificios_, tareas_;
    QMetaObject::Connection alCambiarEstado_;
};

extern TFormEncargados *FormEncargados;
