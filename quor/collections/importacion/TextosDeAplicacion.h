#pragma once

#include <QDate>
#include <QString>

#include <map>
#include <utility>

// The concepts of the entries of a network's payments, by the network's word.
struct ConceptosDeLaRed {
    explicit ConceptosDeLaRed(const QString &etiqueta);
    QString recargo, pagoDelRecargo, intereses, expensas, aCuenta, gastos, gastosACuenta, reintegro;
};

// The log lines of the bookings on an account.
struct LineasDeLaCuenta {
    explicit LineasDeLaCuenta(int cuenta);
    QString recargo, pagoDelRecargo, intereses, expensas, gastos;
};

// The texts every payment of a list repeats, each made the first time it is asked for and shared
// after by the rows and log lines that repeat it: a list of fifty thousand payments would make
// and keep hundreds of thousands of copies. What it returns stays valid while it lives.
class TextosDeAplicacion
{
public:
    const ConceptosDeLaRed &conceptos(const QString &etiqueta);
    const LineasDeLaCuenta &lineas(int cuenta);
    // The description of a commission charged as a particular expense.
    const QString &comision(const QString &etiqueta, const QDate &fecha);

private:
    std::map<QString, ConceptosDeLaRed> conceptos_;
    std::map<int, LineasDeLaCuenta> lineas_;
    std::map<std::pair<QString, QDate>, QString> comisiones_;
};
