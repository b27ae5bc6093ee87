#pragma once

#include "platform/ui/FormBase.h"
#include "quor/accounting/periodos/ResumenDelPeriodo.h"

class QLabel;
class QPushButton;
class TFormResumen;
namespace ui { class DBGrid; }

// "Cerrar Períodos": every building, by name, with its current period; "Ver resumen" builds the
// chosen building's summary of that period and shows it, from where the period is closed.
class TFormClosePeriod : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormClosePeriod(QWidget *parent = nullptr);

    void BtnVerResumenClick();
    // The summary of the chosen building's current period as it stands, with the period's cash
    // statement (made when missing) given its situation; the summary window shown modally.
    void MostrarResumen(const RubrosDelResumen &rubros);

    ui::DBGrid *DBGrid1;
    QLabel *LabelPeriodo;
    QPushButton *BtnVerResumen;

protected:
    void FormShow() override;
    void FormHide() override;

private:
    void mostrarPeriodo();

    TFormResumen *resumenPropio_ = nullptr;
    QString indiceAnterior_;
    bool filtradaAntes_ = false;
};

extern TFormClosePeriod *FormClosePeriod;
