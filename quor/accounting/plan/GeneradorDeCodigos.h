#pragma once

#include <QList>
#include <QString>

// An account as the code generator sees it.
struct CuentaACodificar {
    int edificio = 0;
    int numero = 0;
    QString codigo;
    bool bancaria = false;
};

// What the generator gives each account, in the order given.
struct CodigoGenerado {
    QString codigo;        // the account's code after the run
    bool conservado = false; // a non-bank account whose new code could not be given
};

// The code of a non-bank account: "0", the building padded to two digits and the number
// (building 7, account 1: "0071"). Codes are four characters and are how the user names an
// account, so an account whose new code would be longer, or is another account's code, keeps the
// code it has and is reported; bank accounts keep theirs, which are their numbers.
QList<CodigoGenerado> GenerarCodigos(const QList<CuentaACodificar> &cuentas);
