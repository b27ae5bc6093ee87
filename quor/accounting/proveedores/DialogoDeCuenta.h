#pragma once

#include "platform/ui/FormBase.h"

#include <functional>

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

    // The amount typed in the dialog's amount box when it closed with OK; an empty box is refused.
    double Importe() const { return importe_; }
    // What "Aceptar" writes, run once the amount is read and the choices kept (Recordar); true
    // when it was written. A write that fails has told why: the dialog stays open with everything
    // typed, to be mended or cancelled. Set by the caller before each use of the dialog.
    // "Aceptar" reads the amount box first: a text that is no amount, one past the books' range,
    // and in a dialog whose amount moves money one of 0 or less, is told over the dialog, which
    // stays open with the text selected and the focus on the box, so the user mends it.
    void AlAceptar(std::function<bool()> escritura);

protected:
    // The box whose text must read as an amount before the dialog closes with OK; `mueve` when the
    // amount is money paid or owed, which must be above zero.
    void ImporteEn(QLineEdit *edit, bool mueve = false)
    {
        editImporte_ = edit;
        mueve_ = mueve;
    }
    // Keeps what the dialog's lists have chosen, for the write and the caller; runs on "Aceptar".
    virtual void Recordar() {}
    // The caption and field as the next row.
    QWidget *Fila(const char *rotulo, QWidget *campo);
    QGridLayout *grilla() const { return grilla_; }
    // A date picker of today.
    QDateEdit *Fecha();

private:
    QGridLayout *grilla_;
    // Why the amount box's text cannot be taken; empty, with importe_ set, when it can.
    QString negativaDelImporte();

    QLineEdit *editImporte_ = nullptr;
    bool mueve_ = false;
    double importe_ = 0;
};

// The rows of `tabla`'s table under `filtro` in key order as the items of `combo`: `texto` shown,
// `valor` kept as the item's data. Reads through a cursor of its own; a read that fails is told
// as one of `que` (RecorrerFilasOAvisar), and the rows are read again by themselves once they can
// (LlenarYVolverALeer), the item chosen kept.
void LlenarLista(QComboBox *combo, db::Table &tabla, const QString &filtro, const QString &texto, const QString &valor,
                 const QString &que);
// The buildings offered (no code 0, no name starting with "@"), the first one chosen.
void LlenarEdificios(QComboBox *combo, db::Table &edificios);
// The value kept with the item chosen; -1 when none is.
int Elegido(const QComboBox *combo);
