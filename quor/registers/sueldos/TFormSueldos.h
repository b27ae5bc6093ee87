#pragma once

#include "platform/ui/DBGrid.h"
#include "platform/ui/FormBase.h"
#include "quor/registers/sueldos/TTipoSueldosD.h"

class QLabel;
class QPushButton;

// "Sueldos de Encargados": the slips of the current caretaker, their payment data, and copy and
// paste of lines between slips (of this or another caretaker: the copied lines live as long as
// the window, for the whole run).
class TFormSueldos : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormSueldos(QWidget *parent = nullptr);
    ~TFormSueldos() override;

    void btnModificarClick();
    void btnBorrarClick();
    void btnCopiarClick();
    void btnPegarClick();
    void btnEditarClick();
    void btnImprimirClick();
    void LabelNumeroDblClick();

    QLabel *LabelTitulo, *LabelNumero, *LabelPeriodo, *LabelPago;
    QLabel *LabelConRet, *LabelExentas, *LabelDescuentos, *LabelNeto;
    ui::DBGrid *GrillaRecibos, *GrillaLineas;
    QPushButton *btnModificar, *btnBorrar, *btnCopiar, *btnPegar, *btnEditar, *btnImprimir;

protected:
    void FormShow() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Mostrar();
    // "Pegar" has lines to paste once some were copied.
    void HabilitarPegar();

    ListaSueldosD copiadas_;
};

extern TFormSueldos *FormSueldos;
