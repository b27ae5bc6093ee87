#pragma once

#include "platform/ui/FormBase.h"

#include <QList>
#include <optional>

class QComboBox;
class QPushButton;
namespace ui { class DBGrid; }

// "Cuentas": picks an account of a building from the shared `Accounts` in the order its caller
// gave it, typing the first letters of its code to reach it. The last choice is kept for the
// whole run and preselects the next opening, for every caller.
class TFormBuscarCta : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormBuscarCta(QWidget *parent = nullptr);

    void BtnAceptarClick();

    // Set by the caller before showing, cleared when the picker hides: bank accounts only.
    bool SoloCuentasBancarias = false;
    // In bank-only mode, the building of the cheque being deposited and the account code its
    // dialog holds, for the first selection.
    std::optional<int> EdificioDelCheque;
    QString CodigoDelCheque;
    // The last accepted choice: the building as listed, the account's number and code, and the
    // building's code (-1 with none), which with the account's code finds the account again.
    QString EdificioElegido, NumeroElegido, CodigoElegido;
    int CodEdificioElegido = -1;

    QComboBox *CBEdificio;
    QList<int> CodigosEdificios;
    ui::DBGrid *DBGrid1;
    QPushButton *BtnAceptar, *BtnCancelar;

protected:
    void FormShow() override;
    void FormHide() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void aplicarEdificio();
    // The place in the list of the building the caller asked for (-1 when it is not offered).
    int edificioDelLlamador() const;

    QString prefijo_;
};

extern TFormBuscarCta *FormBuscarCta;
