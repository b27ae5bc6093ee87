/*
 * Lets the user tick owners of a building and turns the ticks into a row filter, a label and a
 * code range. Llenar walks the data module's owner table under a temporary filter and reads each
 * named owner's balance; SeleccionarBoletas then shows the window, gathers the ticks and has them
 * stored. The caller's selection is written only at the end, so a failed read or a cancelled
 * window leaves it as it was.
 */
#include "quor/slips/boletas/SeleccionDeBoletas.h"

#include "quor/registers/busqueda/SeleccionDeEtiquetas.h"
#include "quor/registers/busqueda/TFormPropEtiquetasList.h"
#include "quor/registers/comun/ErrorRegistros.h"

#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include <QCheckBox>
#include <QTreeWidget>

namespace {

QString q(const char *texto) { return QString::fromUtf8(texto); }

// First and last owner codes in the order of the walk, taken before the name check: with 5001
// unnamed, 5002 and 5003, the list shows two owners but the range is 5001 to 5003.
struct Extremos {
    QString primero, ultimo;
};

// The building's owners with a name, ticked as their ETIQUETA, with "X" and the legal note of
// those whose account-0 balance is under legal action.
Extremos Llenar(TDM1 &dm, int edificio, TFormPropEtiquetasList &lista)
{
    lista.ListView1->clear();
    lista.CBSeleccionarTodos->setChecked(false);
    db::Table &prop = *dm.Propietarios;
    prop.setFilter(q("Edificio = %1").arg(NumeroDeFiltro(edificio)));
    prop.setFiltered(true);
    // The table belongs to the data module and outlives this call, so the filter has to come off
    // after a failure as well as at the end.
    const auto sinFiltro = [&prop] {
        prop.setFiltered(false);
        prop.setFilter(QString());
    };
    Extremos extremos;
    try {
        RecorrerFilas(prop, LaListaDePropietarios(edificio), [&](db::Table &fila) {
            const QString cod = fila.fieldByName(q("COD"))->asString();
            if (extremos.primero.isEmpty())
                extremos.primero = cod;
            extremos.ultimo = cod;
            if (fila.fieldByName(q("NOMBRE"))->asString().isEmpty())
                return;
            // The code goes first: SeleccionarBoletas reads column 0 back as the number for its
            // filter.
            QStringList textos{cod, fila.fieldByName(q("NOMBRE"))->asString(), fila.fieldByName(q("DIRECCION"))->asString(),
                               fila.fieldByName(q("UNIDAD"))->asString()};
            db::Query saldo(dm.Database1);
            saldo.setSql(q("SELECT LEGALES, NOTA_LEGAL FROM Saldos WHERE PROPIETARI = ? AND CUENTA = 0"));
            saldo.addBindValue(fila.fieldByName(q("COD"))->value());
            // One unreadable balance gives up the whole list, rather than showing that owner
            // without the legal mark.
            if (!saldo.open())
                throw FallaDePlanilla{NoSePudoLeer(LosSaldos(cod), saldo.lastError().message)};
            if (!saldo.eof()) {
                const bool legales = saldo.value(0).toBool();
                textos << (legales ? q("X") : QString()) << (legales ? saldo.value(1).toString() : QString());
            }
            lista.Agregar(fila.fieldByName(q("ETIQUETA"))->asBoolean(), textos);
        });
    } catch (const FallaDePlanilla &) {
        sinFiltro();
        throw;
    }
    sinFiltro();
    return extremos;
}

QString Etiqueta(int marcadas, int filas)
{
    if (marcadas == 0) // also for a building without listed owners: no filter to print by
        return q("Ninguna");
    if (marcadas == filas)
        return q("Todos");
    if (marcadas == 1)
        return q("1 boleta elegida");
    return q("%1 boletas elegidas").arg(marcadas);
}

} // namespace

bool SeleccionarBoletas(TDM1 &dm, int edificio, SeleccionDeBoletas &seleccion, QWidget *parent)
{
    TFormPropEtiquetasList lista(parent);
    // A list of part of the owners would print the slips of part of those ticked.
    Extremos extremos;
    if (!EjecutarOperacion([&] { extremos = Llenar(dm, edificio, lista); }))
        return false;
    if (lista.exec() != QDialog::Accepted)
        return false;
    QStringList partes;
    const int filas = lista.ListView1->topLevelItemCount();
    for (int i = 0; i < filas; ++i) {
        const QTreeWidgetItem *fila = lista.ListView1->topLevelItem(i);
        if (fila->checkState(0) == Qt::Checked)
            partes << q("(PROPIETARI = %1)").arg(NumeroDeFiltro(fila->text(0).toDouble()));
    }
    // Failing to store the ticks is told to the user but does not stop the selection, whose filter
    // was already gathered from the window.
    try {
        AplicarSeleccionDeEtiquetas(dm, lista);
    } catch (const ErrorRegistros &error) {
        MensajeError(error.mensaje());
    }
    // Ticking 5001 and 5003 gives two PROPIETARI conditions joined by "or". With nothing ticked
    // the filter is empty and the result still true, so the label is what tells the caller.
    seleccion.filtro = partes.join(q(" or "));
    seleccion.etiqueta = Etiqueta(int(partes.size()), filas);
    seleccion.desde = extremos.primero;
    seleccion.hasta = extremos.ultimo;
    return true;
}
