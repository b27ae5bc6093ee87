#include "quor/collections/importacion/PagosSemejantes.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Amounts the current accounts show are cents; a payment's amount may carry ten-thousandths.
constexpr qint64 UnCentavo = 100;

// A search of the entries that add up to an amount gives up after this many steps: an owner with
// that many collections in a day is searched no further, and nothing is taken as found.
constexpr int PasosDeBusqueda = 20000;

// Which of `importes` (largest first) add up to `objetivo`, to the cent; `resto[k]` is the sum of
// those from k on.
bool Sumar(const std::vector<qint64> &importes, const std::vector<qint64> &resto, size_t k, qint64 falta,
           std::vector<size_t> &elegidos, int &pasos)
{
    if (!elegidos.empty() && std::llabs(falta) <= UnCentavo)
        return true;
    if (k == importes.size() || falta < -UnCentavo || resto[k] < falta - UnCentavo || ++pasos > PasosDeBusqueda)
        return false;
    elegidos.push_back(k);
    if (Sumar(importes, resto, k + 1, falta - importes[k], elegidos, pasos))
        return true;
    elegidos.pop_back();
    return Sumar(importes, resto, k + 1, falta, elegidos, pasos);
}

// Takes entries of `cobros` dated `dia`, not taken yet, that add up to one of `objetivos`.
bool TomarDelDia(QList<CobroEnLaCuenta> &cobros, const QDate &dia, std::initializer_list<qint64> objetivos)
{
    std::vector<qsizetype> indices;
    for (qsizetype i = 0; i < cobros.size(); ++i)
        if (!cobros.at(i).tomado && cobros.at(i).dia == dia)
            indices.push_back(i);
    std::sort(indices.begin(), indices.end(), [&](qsizetype a, qsizetype b) { return cobros.at(a).importe > cobros.at(b).importe; });
    std::vector<qint64> importes, resto(indices.size() + 1, 0);
    for (qsizetype i : indices)
        importes.push_back(cobros.at(i).importe);
    for (size_t k = importes.size(); k-- > 0;)
        resto[k] = resto[k + 1] + importes[k];
    for (const qint64 objetivo : objetivos) {
        if (objetivo <= 0)
            continue;
        std::vector<size_t> elegidos;
        int pasos = 0;
        if (Sumar(importes, resto, 0, objetivo, elegidos, pasos)) {
            for (size_t k : elegidos)
                cobros[indices[k]].tomado = true;
            return true;
        }
    }
    return false;
}

} // namespace

PagosSemejantes::Semejanza::Semejanza(const PagoAplicado &p)
    : propietario(p.propietario), dia(p.fecha.toJulianDay()), importe(p.importe)
{
}

PagosSemejantes::PagosSemejantes(const QList<PagoAplicado> &aplicados, CobrosDelDia cobros) : cobros_(std::move(cobros))
{
    std::vector<const PagoAplicado *> enOrden;
    for (const PagoAplicado &p : aplicados)
        if (p.clase == ClaseAplicada::Pago && p.fecha.isValid())
            enOrden.push_back(&p);
    std::stable_sort(enOrden.begin(), enOrden.end(), [](const PagoAplicado *a, const PagoAplicado *b) { return a->aplicado < b->aplicado; });
    for (const PagoAplicado *p : enOrden) {
        libres_[Semejanza(*p)].append(p);
        // Its entries are its own, not a payment of their own. A commission taken off it is not
        // known here: its entries then stay, and may be found like a listed payment.
        tomarCobros(*p, 0);
    }
}

void PagosSemejantes::tomar(const PagoAplicado *aplicado)
{
    if (aplicado->clase != ClaseAplicada::Pago || !aplicado->fecha.isValid())
        return;
    const auto libres = libres_.find(Semejanza(*aplicado));
    if (libres != libres_.end())
        libres->removeOne(aplicado);
}

void PagosSemejantes::tomarCobro(const PagoAplicado &listado, qint64 comision)
{
    tomarCobros(listado, comision);
}

std::optional<PagoSemejante> PagosSemejantes::tomarSemejante(const PagoAplicado &listado, qint64 comision)
{
    if (!listado.fecha.isValid() || listado.importe <= 0)
        return std::nullopt;
    const auto libres = libres_.find(Semejanza(listado));
    if (libres != libres_.end() && !libres->isEmpty())
        return PagoSemejante{libres->takeFirst(), listado.fecha};
    if (const std::optional<QDate> dia = tomarCobros(listado, comision))
        return PagoSemejante{nullptr, *dia};
    return std::nullopt;
}

std::optional<QDate> PagosSemejantes::tomarCobros(const PagoAplicado &p, qint64 comision)
{
    const auto cobros = cobros_.find(p.propietario);
    if (cobros == cobros_.end() || !p.fecha.isValid())
        return std::nullopt;
    const std::initializer_list<qint64> objetivos{p.importe, comision > 0 ? p.importe - comision : 0};
    if (TomarDelDia(*cobros, p.fecha, objetivos))
        return p.fecha;
    // Booked on a date chosen in place of its own: all its entries on one later day.
    QDate probado = p.fecha;
    for (const CobroEnLaCuenta &c : std::as_const(*cobros)) {
        if (c.dia <= probado || c.dia > p.fecha.addDays(DiasDeFechaElegida))
            continue;
        probado = c.dia;
        if (TomarDelDia(*cobros, c.dia, objetivos))
            return c.dia;
    }
    return std::nullopt;
}
