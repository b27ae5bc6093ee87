#pragma once

#include "quor/collections/caja/TFormCobranzas.h"
#include "tests/quor/collections/CajaDePrueba.h"

#include "platform/ui/ScriptedAnswers.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>

class QTreeWidget;

// The desk's import panel on the fixture's building 5, whose slip type 7 charges 2 % and 15.00
// at or under 1,000.00, shown and active.
class PanelDeImportacion : public CajaDePrueba
{
protected:
    PanelDeImportacion();

    using CajaDePrueba::leer; // a value read by SQL, beside the reading of a file below

    // The mode chosen in the combo with the arrow keys, as a person goes down its list.
    void elegirModo(int modo);
    // The file written under `nombre` in a folder of the test and picked in the dialog; what the
    // dialog showed.
    QStringList leer(const char *nombre, const QByteArray &contenido);
    // A file as it is, picked in the dialog; what the dialog showed.
    QStringList releer(const QString &archivo);
    QStringList fila(int i) const;
    QStringList rotulos() const;
    QList<bool> marcas() const;
    // Whether "Aceptar", "Imprimir" and "Exportar" are enabled.
    QList<bool> botones() const;
    // "Aceptar" pressed, its questions answered from `guion`; the messages it showed.
    QStringList aceptar(const QList<ui::Answer> &guion = {});

    QTemporaryDir carpeta_;
    TFormCobranzas v;
};

// Where the check box of row `i` of `lista` is drawn.
QRect MarcaDeLaFila(QTreeWidget *lista, int i);

// A Pago Fácil payment of owner `propietario` of `edificio` on 15/03/2012 of a slip of 1,200.00
// due 10/03/2012 and 1,250.00 due 20/03/2012.
QList<QByteArray> PagoFacil(const QByteArray &importe, const QByteArray &edificio = "0005",
                            const QByteArray &propietario = "0001");

// A Pago Fácil payment of owner 500`propietario` of `importe` (ten digits) on `dia` (yyyymmdd),
// transaction `transaccion`.
QList<QByteArray> PagoDe(const QByteArray &propietario, const QByteArray &importe, const QByteArray &dia,
                         int transaccion = 0);
