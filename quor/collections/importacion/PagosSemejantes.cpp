#include "quor/collections/importacion/PagosSemejantes.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <map>
#include <tuple>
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

// A payment looking for its entries: its owner, its own date, the amounts its entries may add up
// to (its amount, and it less the commission taken off; 0: none) and who it is, to mark them.
struct Buscado {
    int propietario = 0;
    QDate fecha;
    std::array<qint64, 2> objetivos{};
    int quien = 0;
};

Buscado BuscadoDe(int propietario, const QDate &fecha, qint64 importe, qint64 comision, int quien)
{
    return {propietario, fecha, {importe, comision > 0 ? importe - comision : 0}, quien};
}

// A desk receipt is a payment on its own date only; a network's entries may be on a date chosen
// in the "Fecha" box in place of the payment's.
enum class Recibos { Cuentan, NoCuentan };

// The owners' entries, each marked with the payment that took it.
class Cuentas
{
public:
    explicit Cuentas(CobrosDelDia cobros) : cobros_(std::move(cobros)) {}

    // Takes for `b` entries dated `dia`, not taken yet, that add up to one of its amounts: a desk
    // receipt whole (when they count), or entries a network's file booked, which split a payment
    // over interest, expenses and what is left.
    bool tomar(const Buscado &b, const QDate &dia, Recibos recibos)
    {
        QList<CobroEnLaCuenta> *cobros = delPropietario(b.propietario);
        if (!cobros || !dia.isValid())
            return false;
        const auto [desde, hasta] = delDia(*cobros, dia);
        if (desde == hasta)
            return false;
        if (recibos == Recibos::Cuentan && tomarRecibo(*cobros, desde, hasta, b))
            return true;
        std::vector<qsizetype> indices;
        for (qsizetype i = desde; i < hasta; ++i)
            if (!cobros->at(i).tomadoPor && cobros->at(i).recibo == 0)
                indices.push_back(i);
        std::stable_sort(indices.begin(), indices.end(),
                         [&](qsizetype a, qsizetype c) { return cobros->at(a).importe > cobros->at(c).importe; });
        std::vector<qint64> importes, resto(indices.size() + 1, 0);
        for (qsizetype i : indices)
            importes.push_back(cobros->at(i).importe);
        for (size_t k = importes.size(); k-- > 0;)
            resto[k] = resto[k + 1] + importes[k];
        for (const qint64 objetivo : b.objetivos) {
            std::vector<size_t> elegidos;
            int pasos = 0;
            if (objetivo > 0 && Sumar(importes, resto, 0, objetivo, elegidos, pasos)) {
                for (size_t k : elegidos)
                    (*cobros)[indices[k]].tomadoPor = b.quien;
                return true;
            }
        }
        return false;
    }

    // The days of the window after `b`'s own date that hold a network's entries of its owner not
    // taken yet, nearest first.
    QList<QDate> diasDespues(const Buscado &b)
    {
        QList<QDate> dias;
        const QList<CobroEnLaCuenta> *cobros = delPropietario(b.propietario);
        if (!cobros || !b.fecha.isValid())
            return dias;
        const QDate ultimo = b.fecha.addDays(DiasDeFechaElegida);
        for (qsizetype i = delDia(*cobros, b.fecha.addDays(1)).first; i < cobros->size() && cobros->at(i).dia <= ultimo; ++i)
            if (!cobros->at(i).tomadoPor && cobros->at(i).recibo == 0 && (dias.isEmpty() || dias.last() != cobros->at(i).dia))
                dias << cobros->at(i).dia;
        return dias;
    }

    // Those of `quienes` (ascending) holding entries of `propietario` dated `dia`.
    std::vector<int> quienesTienen(int propietario, const QDate &dia, int hasta)
    {
        std::vector<int> quienes;
        if (const QList<CobroEnLaCuenta> *cobros = delPropietario(propietario)) {
            const auto [desde, fin] = delDia(*cobros, dia);
            for (qsizetype i = desde; i < fin; ++i)
                if (cobros->at(i).tomadoPor > 0 && cobros->at(i).tomadoPor <= hasta)
                    quienes.push_back(cobros->at(i).tomadoPor);
        }
        std::sort(quienes.begin(), quienes.end());
        quienes.erase(std::unique(quienes.begin(), quienes.end()), quienes.end());
        return quienes;
    }

    // Every entry of `propietario` that `de` took, now `a`'s; their places.
    QList<qsizetype> pasar(int propietario, int de, int a)
    {
        QList<qsizetype> pasadas;
        if (QList<CobroEnLaCuenta> *cobros = delPropietario(propietario))
            for (qsizetype i = 0; i < cobros->size(); ++i)
                if ((*cobros)[i].tomadoPor == de) {
                    (*cobros)[i].tomadoPor = a;
                    pasadas << i;
                }
        return pasadas;
    }

    void marcar(int propietario, const QList<qsizetype> &lugares, int quien)
    {
        QList<CobroEnLaCuenta> &cobros = *delPropietario(propietario);
        for (qsizetype i : lugares)
            cobros[i].tomadoPor = quien;
    }

private:
    QList<CobroEnLaCuenta> *delPropietario(int propietario)
    {
        const auto cobros = cobros_.find(propietario);
        return cobros == cobros_.end() ? nullptr : &*cobros;
    }

    // The places of the entries dated `dia` (each owner's are in date order).
    static std::pair<qsizetype, qsizetype> delDia(const QList<CobroEnLaCuenta> &cobros, const QDate &dia)
    {
        const auto antes = [](const CobroEnLaCuenta &c, const QDate &d) { return c.dia < d; };
        const auto desde = std::lower_bound(cobros.cbegin(), cobros.cend(), dia, antes);
        auto hasta = desde;
        while (hasta != cobros.cend() && hasta->dia == dia)
            ++hasta;
        return {desde - cobros.cbegin(), hasta - cobros.cbegin()};
    }

    // A receipt is one payment, never part of another: all its entries of the day, or none.
    static bool tomarRecibo(QList<CobroEnLaCuenta> &cobros, qsizetype desde, qsizetype hasta, const Buscado &b)
    {
        std::map<qint64, qint64> recibos;
        for (qsizetype i = desde; i < hasta; ++i)
            if (!cobros.at(i).tomadoPor && cobros.at(i).recibo != 0)
                recibos[cobros.at(i).recibo] += cobros.at(i).importe;
        for (const auto &[recibo, importe] : recibos)
            for (const qint64 objetivo : b.objetivos)
                if (objetivo > 0 && std::llabs(importe - objetivo) <= UnCentavo) {
                    for (qsizetype i = desde; i < hasta; ++i)
                        if (!cobros.at(i).tomadoPor && cobros.at(i).recibo == recibo)
                            cobros[i].tomadoPor = b.quien;
                    return true;
                }
        return false;
    }

    CobrosDelDia cobros_;
};

// Each of `buscados` without a day yet takes a network's entries on one day of the window after
// its own date: the nearest days first over all of them, and at one distance in their order.
void TomarEnLaVentana(Cuentas &cuentas, const std::vector<Buscado> &buscados, std::vector<std::optional<QDate>> &dias)
{
    std::vector<std::tuple<qint64, size_t, QDate>> intentos;
    for (size_t k = 0; k < buscados.size(); ++k)
        if (!dias[k])
            for (const QDate &dia : cuentas.diasDespues(buscados[k]))
                intentos.emplace_back(buscados[k].fecha.daysTo(dia), k, dia);
    std::sort(intentos.begin(), intentos.end());
    for (const auto &[distancia, k, dia] : intentos)
        if (!dias[k] && cuentas.tomar(buscados[k], dia, Recibos::NoCuentan))
            dias[k] = dia;
}

// A recorded payment booked on a date chosen in place of its own may have taken, on its own date,
// entries of others that add up to it: when `b` finds none left on its date and that payment's
// own entries are found on a day of its window, those go back to `b`.
bool TomarDeUnRegistrado(Cuentas &cuentas, const Buscado &b, const std::vector<Buscado> &propios)
{
    for (int otro : cuentas.quienesTienen(b.propietario, b.fecha, int(propios.size()))) {
        const QList<qsizetype> suyas = cuentas.pasar(b.propietario, otro, 0);
        if (cuentas.tomar(b, b.fecha, Recibos::Cuentan)) {
            const Buscado &registrado = propios.at(otro - 1);
            for (const QDate &dia : cuentas.diasDespues(registrado))
                if (cuentas.tomar(registrado, dia, Recibos::NoCuentan))
                    return true;
            cuentas.pasar(b.propietario, b.quien, 0);
        }
        cuentas.marcar(b.propietario, suyas, otro);
    }
    return false;
}

// Rows are matched in the order of what they are, never of their place in the list: the places
// of `listados` in that order. Each row's key is worked out once, not at every comparison, and
// its place breaks ties, so equal rows keep the list's order. The keys go once the order is
// known: the matching holds only the places.
std::vector<qsizetype> EnOrdenDeLoQueSon(const QList<PagoListado> &listados)
{
    std::vector<std::pair<std::tuple<int, qint64, qint64, qint64>, qsizetype>> claves;
    claves.reserve(listados.size());
    for (qsizetype i = 0; i < listados.size(); ++i) {
        const PagoListado &p = listados.at(i);
        claves.emplace_back(std::tuple(p.propietario, p.fecha.toJulianDay(), p.importe, p.comision), i);
    }
    std::sort(claves.begin(), claves.end());
    std::vector<qsizetype> orden;
    orden.reserve(claves.size());
    for (const auto &clave : claves)
        orden.push_back(clave.second);
    return orden;
}

} // namespace

QList<std::optional<PagoSemejante>> BuscarSemejantes(const QList<PagoAplicado> &aplicados, CobrosDelDia cobros,
                                                      const QList<PagoListado> &listados)
{
    Cuentas cuentas(std::move(cobros));
    const std::vector<qsizetype> orden = EnOrdenDeLoQueSon(listados);

    // The entries that are a recorded payment's, or a row's an earlier version recorded of this
    // file, are theirs: first booked first, all on their own dates, then on the days of the window.
    std::vector<const PagoAplicado *> registrados;
    for (const PagoAplicado &p : aplicados)
        if (p.clase == ClaseAplicada::Pago && p.fecha.isValid())
            registrados.push_back(&p);
    std::stable_sort(registrados.begin(), registrados.end(), [](const PagoAplicado *a, const PagoAplicado *b) {
        return std::tie(a->aplicado, a->pago) < std::tie(b->aplicado, b->pago);
    });
    std::vector<Buscado> propios;
    for (const PagoAplicado *p : registrados)
        propios.push_back(BuscadoDe(p->propietario, p->fecha, p->importe, 0, int(propios.size()) + 1));
    for (qsizetype i : orden)
        if (const PagoListado &p = listados.at(i); p.registradoAntes)
            propios.push_back(BuscadoDe(p.propietario, p.fecha, p.importe, p.comision, int(propios.size()) + 1));
    std::vector<std::optional<QDate>> diasPropios(propios.size());
    for (size_t k = 0; k < propios.size(); ++k)
        if (cuentas.tomar(propios[k], propios[k].fecha, Recibos::NoCuentan))
            diasPropios[k] = propios[k].fecha;
    TomarEnLaVentana(cuentas, propios, diasPropios);

    // A recorded payment a row is by its identity is no other row's.
    QSet<const PagoAplicado *> deUnaFila;
    for (const PagoListado &p : listados)
        if (p.aplicado)
            deUnaFila.insert(p.aplicado);
    std::map<std::tuple<int, qint64, qint64>, std::deque<const PagoAplicado *>> libres;
    for (const PagoAplicado *p : registrados)
        if (!deUnaFila.contains(p))
            libres[{p->propietario, p->fecha.toJulianDay(), p->importe}].push_back(p);

    QList<std::optional<PagoSemejante>> semejantes(listados.size());
    std::vector<Buscado> buscados;
    std::vector<qsizetype> filas;
    buscados.reserve(orden.size());
    filas.reserve(orden.size());
    for (qsizetype i : orden) {
        const PagoListado &p = listados.at(i);
        if (p.aplicado || p.registradoAntes || !p.fecha.isValid() || p.importe <= 0)
            continue;
        const auto igual = libres.find({p.propietario, p.fecha.toJulianDay(), p.importe});
        if (igual != libres.end() && !igual->second.empty()) {
            semejantes[i] = PagoSemejante{igual->second.front(), p.fecha};
            igual->second.pop_front();
            continue;
        }
        buscados.push_back(BuscadoDe(p.propietario, p.fecha, p.importe, p.comision, int(propios.size() + buscados.size()) + 1));
        filas.push_back(i);
    }
    std::vector<std::optional<QDate>> dias(buscados.size());
    for (size_t k = 0; k < buscados.size(); ++k)
        if (cuentas.tomar(buscados[k], buscados[k].fecha, Recibos::Cuentan) || TomarDeUnRegistrado(cuentas, buscados[k], propios))
            dias[k] = buscados[k].fecha;
    TomarEnLaVentana(cuentas, buscados, dias);
    for (size_t k = 0; k < buscados.size(); ++k)
        if (dias[k])
            semejantes[filas[k]] = PagoSemejante{nullptr, *dias[k]};
    return semejantes;
}
