#pragma once

#include <QList>
#include <QString>

// One line of a pay slip held outside the table: the lines a new slip takes from the previous one
// and the lines "Copiar" keeps for "Pegar".
struct TTipoSueldosD {
    qint32 Codigo = 0;
    QString Concepto;
    float Unidades = 0;
    double RemConRet = 0;
    double RemExentas = 0;
    double Descuentos = 0;
};

using ListaSueldosD = QList<TTipoSueldosD>;
