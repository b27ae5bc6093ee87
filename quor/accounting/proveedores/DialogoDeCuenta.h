#pragma once

#include "platform/ui/FormBase.h"

class QComboBox;
class QDateEdit;
class QGridLayout;
class QLineEdit;
class QPushButton;
namespace db { class Table; }

// What the small dialogs of the supplier-account window share: captioned rows over "Aceptar"
// and "Cancelar", amounts typed as the program reads them everywhere, and lists of rows with
// their codes kept beside the names.
class DialogoDeCuenta : public ui::FormBase
{
    Q_OBJECT
public:
    DialogoDeCuenta(const char *nombre, const char *titulo, QWidget *parent);

    QPushButton *BtnAceptar = nullptr, *BtnCancelar = nullptr;

    // The amount typed in `edit` (0 when empty); false, told, when it is no amount.
    static bool LeerImporte(const QLineEdit *edit, double &importe);

protected:
    // The caption and field as the next row.
    QWidget *Fila(const char *rotulo, QWidget *campo);
    QGridLayout *grilla() const { return grilla_; }
    // A date picker of today.
    QDateEdit *Fecha();

private:
    QGridLayout *grilla_;
};

// The rows of `tabla`'s table under `filtro` in key order as the items of `combo`: `texto` shown,
// `valor` kept as the item's data. Reads through a cursor of its own.
void LlenarLista(QComboBox *combo, db::Table &tabla, const QString &filtro, const QString &texto, const QString &valor);
// The buildings offered (no code 0, no name starting with "@"), the first one chosen.
void LlenarEdificios(QComboBox *combo, db::Table &edificios);
// The value kept with the item chosen; -1 when none is.
int Elegido(const QComboBox *combo);
