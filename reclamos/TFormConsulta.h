#pragma once

#include "platform/ui/FormBase.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QStatusBar;
namespace ui { class DBGrid; }

// "Consultas": the open claims of a unit or common area of a building, of a date of the claim or
// of some days of control dates. The query's filter stays on the claims when the window closes,
// so the main window shows its rows until it filters again.
class TFormConsulta : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormConsulta(QWidget *parent = nullptr);

    void BuscarClick();

    QRadioButton *RadioUnidad, *RadioIngreso, *RadioControl;
    QComboBox *ComboEdificio, *ComboPropietario, *ComboSector;
    QDateEdit *DatePicker1, *DatePicker2;
    QSpinBox *Edit1;
    QCheckBox *CheckAnteriores;
    QLabel *LabelHasta;
    QPushButton *BtnBuscar;
    ui::DBGrid *DBGrid1;
    QLabel *PanelVacio;
    QStatusBar *StatusBar1;

protected:
    void FormShow() override;
    void FormHide() override;

private:
    QWidget *criterios();
    void llenarUnidades();
    void habilitar();
    void mostrarHasta();

    QList<int> codigosEdificios_; // parallel to ComboEdificio
    QStackedWidget *vista_;
};

extern TFormConsulta *FormConsulta;
