#pragma once

#include "platform/ui/FormBase.h"

#include <QList>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTabWidget;
namespace ui { class DBEdit; }

// The claim editor: "Reclamo Nuevo" for the claim the main window is inserting, "Modificar
// Reclamo" for the one it is editing. Building, owner or common area, supplier, problem, dates,
// notes and state marks; "OK" saves the claim (and, when asked, the visiting hours into the
// owner's row) in one scope.
class TFormABM : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormABM(QWidget *parent = nullptr);

    void BtnOKClick();
    void BtnPropietarioClick();
    void DBComboBox3Change();
    void CBProblemaChange();
    void ListarFotos();
    void MostrarNavegacion();
    void MostrarDetalles(const QString &archivo);
    void CarpetaClick();
    void QuitarReferenciaClick();
    void MaximizarClick();
    // "<<", "<", ">", ">>": to that picture of the list.
    void IrAFoto(int posicion);

    QComboBox *DBComboBox1, *DBComboBox3, *CBProblema, *CBSubProblema;
    QLabel *LabelEdificio, *LabelTelefono;
    QDateEdit *DatePicker1, *DatePicker2;
    QCheckBox *CheckActualiza;
    QTabWidget *PageControl1;
    QPushButton *BtnPropietario, *BtnOK, *BtnCancelar, *BtnReglamento, *BtnConstancia, *BtnOrden;
    QLabel *Image1, *LabelTotal, *LabelActual, *LabelNombre, *LabelTipo, *LabelDimensiones, *LabelTamanio, *LabelFecha,
        *LabelUbicacion;
    QWidget *PanelDetalles;
    QPushButton *BtnPrimera, *BtnAnterior, *BtnSiguiente, *BtnUltima, *BtnCarpeta, *BtnQuitar, *BtnMaximizar;
    // The picture-open dialog, starting in `carpeta`: the file chosen or "". Tests answer it.
    std::function<QString(const QString &carpeta)> ElegirFoto;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    QWidget *encabezado();
    QWidget *paginaInicio();
    QWidget *paginaTrabajo();
    QWidget *paginaFinal();
    QWidget *paginaFotos();
    // Shows the picture of `archivo` in Image1; false when it cannot be read.
    bool cargarImagen(const QString &archivo);
    void llenarEdificios();
    void llenarProveedores();
    // The problem of `codigoSub`'s sub-problem and the sub-problem itself selected; none when the
    // sub-problem is gone.
    void seleccionarProblema(int codigoSub);
    // The owners of the building the editor names, in primary order.
    void filtrarPropietarios();
    QString guardar(bool conHorario);

    QList<int> codigosEdificios_;
    QStringList fotos_;
    int posicion_ = 0;
    // "Quitar referencia a esta carpeta" was pressed: "OK" empties the claim's photo.
    bool fotosQuitadas_ = false;
    bool nuevo_ = false;
};

extern TFormABM *FormABM;
