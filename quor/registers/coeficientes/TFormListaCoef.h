#pragma once

#include "platform/ui/DBGrid.h"
#include "platform/ui/FormBase.h"
#include "quor/registers/coeficientes/Padron.h"

#include <QList>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class TDM1;

// "Listado de Coeficientes": the coefficients of the owners in view of `Propietarios` (the owners
// of the current row of `Edificios`) in an editable grid with each column's total, and the import
// of an owner roster from a tab-separated file, the clipboard or an existing coefficient column.
// The owners window shows it modally with its owners filtered to the building.
class TFormListaCoef : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormListaCoef(TDM1 &dm, QWidget *parent = nullptr);
    ~TFormListaCoef() override;

    QTabWidget *PageControl1;
    ui::DBGrid *DBGrid1;
    QCheckBox *CBModificarNombre;
    QList<QLabel *> Totales;          // Label1 .. Label10
    QPushButton *BtnCalc;
    QTreeWidget *ListView1;
    QList<QComboBox *> Mapeos;        // CB1 .. CB12
    QLabel *LabelColumnas;            // "Columnas a importar:"
    QComboBox *ComboBoxModo;
    QLabel *Label11;
    QLabel *LabelUnidadModificada;
    QPushButton *BtnAbrir;
    QPushButton *BtnLimpiar;
    QPushButton *BtnCopiar;
    QPushButton *BtnAceptar;
    QPushButton *BtnCancelar;

    // The file the user picks for "Abrir archivo para importar" (empty: none); the column number
    // the user types for "Copia un coeficiente existente" (empty: cancelled). Dialogs by default.
    std::function<QString()> ElegirArchivo;
    std::function<QString()> PedirColumna;

    // The totals under the grid.
    void BtnCalcClick();
    // Reads a roster file, the clipboard's text, or a copy of a coefficient column into the list.
    void LeerArchivo(const QString &archivo);
    void PegarClick();
    void BtnCopiarClick();
    // A choice in mapping list n (1 to 12) titles and sizes its list column.
    void MapeoCambiado(int n);
    // Re-applies every enabled mapping list's choice to its column.
    void LabelColumnasDblClick();
    // The import; "Terminado." and the window closes when the roster covered every owner.
    void BtnAceptarClick();

protected:
    void FormShow() override;

private:
    void mostrarPadron(const Padron &padron, const QString &textoCuenta);
    void ajustarColumnas();
    QStringList eleccion() const;
    void importarDeudas(int columna);

    TDM1 &dm_;
    Padron padron_;
};
