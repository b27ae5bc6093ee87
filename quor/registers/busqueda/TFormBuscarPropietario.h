#pragma once

#include "platform/ui/FormBase.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TDM1;

// "Buscar Propietario": owners of every building found as the user types. The owners window
// shows it modally and, on OK, goes to the building `EdificioEncontrado` and the owner
// `PropietarioEncontrado`.
class TFormBuscarPropietario : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormBuscarPropietario(TDM1 &dm, QWidget *parent = nullptr);
    ~TFormBuscarPropietario() override;

    QLineEdit *EditBuscar;
    QLabel *LabelResultado;
    QLabel *PanelCubierta;  // covers the empty results
    QTableWidget *DBGrid1;
    QPushButton *BtnAceptar;
    QPushButton *BtnCancelar;

    // The building and owner codes of the result row current when the window closed; a search
    // that found nothing keeps the previous ones.
    QString EdificioEncontrado;
    QString PropietarioEncontrado;
    // The e-mail of the last clicked cell of the column "MAIL" (empty after a click elsewhere).
    QString MailElegido;

    void EditBuscarChange();
    void DBGrid1CellClick(int fila, int columna);
    // Opens MailElegido as a "mailto:" address when it is a valid address.
    void DBGrid1DblClick();

protected:
    void FormShow() override;
    void FormHide() override;

private:
    TDM1 &dm_;
    bool hayFilas_ = false;
};
