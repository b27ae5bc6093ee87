#pragma once

#include "quor/slips/boletas/DisenoDeBoletas.h"

#include <QHash>

// What the layouts of this room share when a slip is filled: every element whose name is one
// of the slip's texts (TextosDeBoleta, then the model's own) gets that text (a copy named "X_2"
// that of X; a letterhead line "MembreteX" that of X, placed right of the logo when it shows),
// a bar-code label gets the bars of its digits in its font, and the amounts move to the debit
// or credit column by their sign.
class DisenoDeRed : public DisenoDeBoletas
{
public:
    // `nombre` is the window's name; `saldos` whether its slips list the other accounts'
    // balances, `liquidaciones` the owner's rows of every account due the same date, `gastos`
    // the particular-expense detail.
    explicit DisenoDeRed(QString nombre, bool saldos = true, bool liquidaciones = false, bool gastos = false);

    QString nombre() const override { return nombre_; }
    LecturaDeBoleta lectura() const override { return lectura_; }
    void llenar(const ModeloDeBoleta &boleta, const ContextoDeBoletas &contexto,
                report::Report &reporte) const override;
    void llenarLinea(const ModeloDeBoleta &boleta, const SaldoDeOtraCuenta &saldo, report::Band &band) const override;

protected:
    // The left edge of the debit and credit columns of this layout, millimetres.
    virtual double columnaDebe() const;
    virtual double columnaHaber() const;

private:
    bool logoVisible(const QString &archivo) const;

    QString nombre_;
    LecturaDeBoleta lectura_;
    mutable QHash<QString, bool> logos_;
};
