/*
 * Recomputes the subtotals and totals of the current sheet from its ordinary lines.
 * ColumnasDelEdificio works out which of the ten columns count; CalcularTotales takes such an
 * answer, walks the lines once in table order and stores the results in the subtotal lines and
 * then in the sheet row. Both writes belong to one operation, so subtotals and totals change
 * together or not at all.
 */
#include "quor/liquidation/planilla/TotalesDePlanilla.h"

#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include "common/Dinero.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The index counts from zero and the column names from one: "COL" with 0 gives COL1.
QString Columna(const char *prefijo, int n)
{
    return QString::fromLatin1(prefijo) + QString::number(n + 1);
}

// Display updates of the lines are held, and the current line comes back, whatever happens.
class LineasQuietas
{
public:
    explicit LineasQuietas(db::Table &lineas) : lineas_(lineas), marca_(lineas.bookmark()) { lineas_.disableControls(); }
    ~LineasQuietas()
    {
        lineas_.first();
        lineas_.last();
        lineas_.gotoBookmark(marca_);
        lineas_.enableControls();
    }

private:
    db::Table &lineas_;
    db::Table::Bookmark marca_;
};

} // namespace

ColumnasVisibles ColumnasDelEdificio(const TDM1 &dm)
{
    ColumnasVisibles columnas{};
    // A column counts when its COL text is more than blanks and its _FIJO mark is off.
    for (int n = 0; n < 10; ++n)
        columnas[n] = !dm.Edificios->fieldByName(Columna("COL", n))->asString().trimmed().isEmpty()
                      && !dm.Edificios->fieldByName(Columna("COL", n) + q("_FIJO"))->asBoolean();
    return columnas;
}

void CalcularTotales(TDM1 &dm, const ColumnasVisibles &columnas)
{
    db::Table &hoja = *dm.CtaEdificio;
    db::Table &lineas = *dm.Planillas;
    if (hoja.isEmpty())
        return;
    // A line being typed is posted first; when its post is refused it stays as typed.
    if (lineas.state() != db::Table::State::Browse && !lineas.post())
        throw FallaDePlanilla{lineas.lastError().kind == db::ErrorKind::Aborted ? QString() : lineas.lastError().message};
    LineasQuietas quietas(lineas);
    // Declared after quietas, so it is destroyed first: the operation is over before the cursor
    // returns and the display wakes.
    OperacionDePlanilla operacion(dm);

    std::array<qint64, 10> subtotal{}, total{};
    // A subtotal covers the lines since the previous one. Lines of 100 and 50, a subtotal, a line
    // of 30 and a subtotal give 150, 30 and a total of 180, because subtotal lines are not added
    // up.
    RecorrerFilas(lineas, LasLineasDeLaPlanilla(), [&](db::Table &) {
        if (!lineas.fieldByName(q("SUBTOTAL"))->asBoolean()) {
            for (int n = 0; n < 10; ++n) {
                if (!columnas[n])
                    continue;
                // Adding integers keeps long columns from gathering floating-point error.
                const qint64 importe = Dinero::ADiezmilesimos(lineas.fieldByName(Columna("COL", n))->asFloat());
                subtotal[n] += importe;
                total[n] += importe;
            }
            return;
        }
        if (!lineas.edit())
            throw FallaDePlanilla{lineas.lastError().message};
        for (int n = 0; n < 10; ++n)
            Poner(lineas, Columna("COL", n).toLatin1().constData(), columnas[n] ? Dinero::DeDiezmilesimos(subtotal[n]) : 0.0);
        Grabar(lineas);
        subtotal.fill(0);
    });

    if (!hoja.edit())
        throw FallaDePlanilla{hoja.lastError().message};
    qint64 suma = 0;
    const bool prorrateoFijo = hoja.fieldByName(q("PRORRATEOFIJO"))->asBoolean();
    for (int n = 0; n < 10; ++n) {
        suma += total[n];
        const QByteArray prorratear = Columna("PRORRATEAR", n).toLatin1();
        // A column that does not count has its PRORRATEAR set to 0 even with PRORRATEOFIJO on,
        // which for the others leaves the stored amount alone; its TOTAL_COL is not written.
        if (columnas[n]) {
            Poner(hoja, Columna("TOTAL_COL", n).toLatin1().constData(), Dinero::DeDiezmilesimos(total[n]));
            if (!prorrateoFijo)
                Poner(hoja, prorratear.constData(), Dinero::DeDiezmilesimos(total[n]));
        } else {
            Poner(hoja, prorratear.constData(), 0.0);
        }
    }
    Poner(hoja, "TOTAL", Dinero::DeDiezmilesimos(suma));
    Grabar(hoja);
    operacion.confirmar();
}
