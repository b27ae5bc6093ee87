#pragma once

#include "tests/quor/collections/caja/PanelDeImportacion.h"

#include <QByteArray>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <functional>

// Owners 5001 (owing 1,000.00 of expenses and 80.00 of interest), 5002 and 5003 paying by Pago
// Fácil: 5001 on the second due date (a surcharge of 50.00 for 10 days), the others other amounts.
QByteArray TresPagos();

// The import panel with the checks, log and tables the application of a list is seen by.
class AplicacionDeLaLista : public PanelDeImportacion
{
protected:
    AplicacionDeLaLista();

    static QString log();
    static QStringList lineasDelLog();
    // The clerk unchecks row `i` with the keyboard (or checks it, when unchecked).
    void desmarcar(int i);
    // The messages shown while `leerArchivo` runs, each answered OK.
    static QStringList mensajesAlLeer(const std::function<void()> &leerArchivo);
    // The notice of a list whose payments the books may hold, one line each.
    static QString Aviso(const QStringList &lineas);
    // The colour most of the name cell of row `i` is painted in.
    QRgb FondoDeFila(int i);
    static QString Hoy();
    // "owner/account E I G" of the owners' balance rows that are not all zero.
    QString saldos();
    // "owner account rubro amount" of each ledger movement, in order.
    QString movimientos();
};
