#include "quor/collections/importacion/PagosSemejantes.h"

#include <QSet>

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

// Takes the entries of a desk receipt of `cobros` dated `dia`, not taken yet, that add up to one
// of `objetivos`: a receipt is one payment, never part of another.
bool TomarRecibo(QList<CobroEnLaCuenta> &cobros, const QDate &dia, std::initializer_list<qint64> objetivos, int quien)
{
    QHash<qint64, qint64> recibos;
    for (const CobroEnLaCuenta &c : std::as_const(cobros))
        if (!c.tomadoPor && c.dia == dia && c.recibo != 0)
            recibos[c.recibo] += c.importe;
    for (auto r = recibos.cbegin(); r != recibos.cend(); ++r)
        for (const qint64 objetivo : objetivos)
            if (objetivo > 0 && std::llabs(*r - objetivo) <= UnCentavo) {
                for (CobroEnLaCuenta &c : cobros)
                    if (!c.tomadoPor && c.dia == dia && c.recibo == r.key())
                        c.tomadoPor = quien;
                return true;
            }
    return false;
}

// Takes entries of `cobros` dated `dia`, not taken yet, that add up to one of `objetivos`: a desk
// receipt, or entries a network's file booked, which split a payment over interest, expenses and
// what is left.
bool TomarDelDia(QList<CobroEnLaCuenta> &cobros, const QDate &dia, std::initializer_list<qint64> objetivos, int quien)
{
    if (TomarRecibo(cobros, dia, objetivos, quien))
        return true;
    std::vector<qsizetype> indices;
    for (qsizetype i = 0; i < cobros.size(); ++i)
        if (!cobros.at(i).tomadoPor && cobros.at(i).dia == dia && cobros.at(i).recibo == 0)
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
                cobros[indices[k]].tomadoPor = quien;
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
    for (const PagoAplicado &p : aplicados)
        if (p.clase == ClaseAplicada::Pago && p.fecha.isValid())
            registrados_.push_back(&p);
    std::stable_sort(registrados_.begin(), registrados_.end(),
                     [](const PagoAplicado *a, const PagoAplicado *b) { return a->aplicado < b->aplicado; });
    // Its entries are its own, not a payment of their own: first those on its own date, then, for
    // those booked on a chosen date, the days after. A commission taken off it is not known here:
    // its entries then stay, and may be found like a listed payment.
    std::vector<int> otroDia;
    for (int k = 0; k < int(registrados_.size()); ++k) {
        const PagoAplicado *p = registrados_.at(k);
        libres_[Semejanza(*p)].append(p);
        const auto cobros = cobros_.find(p->propietario);
        if (cobros != cobros_.end() && !TomarDelDia(*cobros, p->fecha, {p->importe}, k + 1))
            otroDia.push_back(k);
    }
    for (int k : otroDia)
        tomarCobros(*registrados_.at(k), 0, k + 1);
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
    tomarListado(listado, comision);
}

std::optional<PagoSemejante> PagosSemejantes::tomarSemejante(const PagoAplicado &listado, qint64 comision)
{
    if (!listado.fecha.isValid() || listado.importe <= 0)
        return std::nullopt;
    const auto libres = libres_.find(Semejanza(listado));
    if (libres != libres_.end() && !libres->isEmpty())
        return PagoSemejante{libres->takeFirst(), listado.fecha};
    if (const std::optional<QDate> dia = tomarListado(listado, comision))
        return PagoSemejante{nullptr, *dia};
    return std::nullopt;
}

std::optional<QDate> PagosSemejantes::tomarListado(const PagoAplicado &p, qint64 comision)
{
    const int quien = int(registrados_.size()) + (++listados_);
    if (const std::optional<QDate> dia = tomarCobros(p, comision, quien))
        return dia;
    // A recorded payment booked on a date chosen in place of its own may have taken, on its own
    // date, entries of others that add up to it: when its own are found on a later day, those
    // go back to the payment they are.
    const auto cobros = cobros_.find(p.propietario);
    if (cobros == cobros_.end() || !p.fecha.isValid())
        return std::nullopt;
    QSet<int> registrados;
    for (const CobroEnLaCuenta &c : std::as_const(*cobros))
        if (c.dia == p.fecha && c.tomadoPor > 0 && c.tomadoPor <= int(registrados_.size()))
            registrados.insert(c.tomadoPor);
    const std::initializer_list<qint64> objetivos{p.importe, comision > 0 ? p.importe - comision : 0};
    for (int otro : std::as_const(registrados)) {
        const PagoAplicado &registrado = *registrados_.at(otro - 1);
        QList<qsizetype> suyos;
        for (qsizetype i = 0; i < cobros->size(); ++i)
            if ((*cobros)[i].tomadoPor == otro) {
                suyos << i;
                (*cobros)[i].tomadoPor = 0;
            }
        if (TomarDelDia(*cobros, p.fecha, objetivos, quien)) {
            if (tomarDespues(registrado, {registrado.importe}, otro))
                return p.fecha;
            for (CobroEnLaCuenta &c : *cobros)
                if (c.tomadoPor == quien)
                    c.tomadoPor = 0;
        }
        for (qsizetype i : std::as_const(suyos))
            (*cobros)[i].tomadoPor = otro;
    }
    return std::nullopt;
}

std::optional<QDate> PagosSemejantes::tomarCobros(const PagoAplicado &p, qint64 comision, int quien)
{
    const auto cobros = cobros_.find(p.propietario);
    if (cobros == cobros_.end() || !p.fecha.isValid())
        return std::nullopt;
    const std::initializer_list<qint64> objetivos{p.importe, comision > 0 ? p.importe - comision : 0};
    if (TomarDelDia(*cobros, p.fecha, objetivos, quien))
        return p.fecha;
    return tomarDespues(p, objetivos, quien);
}

std::optional<QDate> PagosSemejantes::tomarDespues(const PagoAplicado &p, std::initializer_list<qint64> objetivos, int quien)
{
    const auto cobros = cobros_.find(p.propietario);
    if (cobros == cobros_.end())
        return std::nullopt;
    // Booked on a date chosen in place of its own: all its entries on one later day.
    QDate probado = p.fecha;
    for (qsizetype i = 0; i < cobros->size(); ++i) {
        const QDate dia = cobros->at(i).dia;
        if (dia <= probado || dia > p.fecha.addDays(DiasDeFechaElegida))
            continue;
        probado = dia;
        if (TomarDelDia(*cobros, dia, objetivos, quien))
            return dia;
    }
    return std::nullopt;
}
