#pragma once

#include <QDate>
#include <QString>

// What the new-sheet dialog gives for a sheet.
struct DatosDePlanilla {
    int tipo = 0;       // 0 ordinary, 1 extraordinary, 2 other
    int cuenta = 0;     // the account chosen (ordinary sheets go to account 0 whatever it says)
    int numero = 0;     // the number typed when an existing sheet is modified
    QString nombre, descripcion, periodo;
    QDate fecha, vence, vence2;
    bool porcentuales = false, prorrateoFijo = false, boleta = false;
};
