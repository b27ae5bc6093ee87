#pragma once

#include "platform/ui/FormBase.h"

#include <QStringList>

namespace ui { class AmountEdit; }

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The dialog of one lawsuit. It keeps the list of states for the whole run: read from
// "EstadosJuicios.dat" of the data folder the first time it is needed (the dialog is made before
// the data folder is known), extended by each state typed, written back when destroyed.
class TFormJuiciosABM : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormJuiciosABM(QWidget *parent = nullptr);
    ~TFormJuiciosABM() override;

    const QStringList &Estados();

    QLabel *LabelABM;
    QLineEdit *EditCaratula, *EditObjeto, *EditExpediente, *EditJuzgado;
    QComboBox *CBEstado;
    ui::AmountEdit *EditMonto;
    QPushButton *BtnAceptar, *BtnCancelar;

protected:
    void FormShow() override;

private:
    void BtnAceptarClick();

    QString archivo_;
    QStringList estados_;
};

// The one instance of the run.
extern TFormJuiciosABM *FormJuiciosABM;
