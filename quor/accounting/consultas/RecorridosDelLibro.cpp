/*
 * Walks the movements table row by row, either to add up its subtotals or to find a movement by
 * text or amount. Both walks move the table's own cursor and call `alPaso` on the way, but only
 * the search can be stopped by it. A failed read ends either walk with FallaDePlanilla instead of
 * a partial result.
 */
#include "quor/accounting/consultas/RecorridosDelLibro.h"

#include "common/Dinero.h"
#include "common/LecturaFallida.h"
#include "platform/db/Table.h"
#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/utiles/UtilesImportes.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

db::Field *F(db::Table &t, const char *campo)
{
    return t.fieldByName(QString::fromLatin1(campo));
}

// The amount field of the current row that reads as `texto`, or null.
db::Field *ImporteIgual(db::Table &t, const Busqueda &b)
{
    // Amounts are compared as formatted text: 1234.5 matches "1,234.50" but not "1234.5". A null
    // amount matches nothing.
    const auto igual = [&b](db::Field *campo) { return !campo->isNull() && FormatearImporte(campo->asFloat()) == b.texto; };
    if (b.importe == ImporteBuscado::Subtotal) {
        db::Field *subtotal = F(t, "Subtotal");
        return igual(subtotal) ? subtotal : nullptr;
    }
    // Debe is tried first, so it is the field returned when both amounts match.
    for (const char *campo : {"Debe", "Haber"})
        if (igual(F(t, campo)))
            return F(t, campo);
    return nullptr;
}

} // namespace

qint64 SumarSubtotales(db::Table &movimientos, bool sinTransportes, const std::function<void()> &alPaso)
{
    qint64 suma = 0;
    RecorrerFilas(movimientos, q("los movimientos"), [&](db::Table &fila) {
        const qint64 subcuenta = F(fila, "Subcuenta")->asInteger();
        // Each row is turned into whole ten-thousandths before adding, so floating point errors do
        // not pile up over a long view: 0.1 adds 1000.
        if (!sinTransportes || (subcuenta != 1 && subcuenta != 900))
            suma += Dinero::ADiezmilesimos(F(fila, "Subtotal")->asFloat());
        if (alPaso)
            alPaso();
    });
    return suma;
}

FinDeBusqueda BuscarMovimiento(db::Table &movimientos, const Busqueda &b, const std::function<bool()> &alPaso,
                               QString *resaltado)
{
    if (movimientos.isEmpty())
        return FinDeBusqueda::Final;
    bool hay = true;
    // `hay` turns false only when next() fails; reaching the end leaves it true, which is how the
    // two are told apart after the loop.
    for (; hay && !movimientos.eof(); hay = movimientos.next()) {
        if (alPaso && alPaso())
            return FinDeBusqueda::Detenido;
        QString hallado;
        if (b.campo == CampoDeBusqueda::Detalle) {
            if (F(movimientos, "Detalle")->asString().contains(b.texto, Qt::CaseSensitive))
                hallado = b.texto;
        } else if (db::Field *importe = ImporteIgual(movimientos, b)) {
            hallado = importe->asString();
        }
        // An empty search text is contained in any detail, but leaves `hallado` empty and so finds
        // nothing.
        if (!hallado.isEmpty()) {
            if (resaltado)
                *resaltado = hallado;
            return FinDeBusqueda::Encontrado;
        }
    }
    // A step that fails is not the end of the view: the rest was not searched.
    if (!hay)
        throw FallaDePlanilla{NoSePudoLeer(q("los movimientos"), movimientos.lastError().message)};
    return FinDeBusqueda::Final;
}
