#include "quor/collections/importacion/PagosSemejantes.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Amounts the current accounts show are cents; a payment's amount may carry ten-thousandths.
constexpr qint64 UnCentavo = 100;

// A search of the entries of a day that add up to an amount gives up after this many steps, and
// keeps at most this many ways: an owner with that many collections in a day is searched no
// further.
constexpr int PasosDeSuma = 20000;
constexpr size_t ManerasPorDia = 8;

// The search of the best matching of one owner stops after this many steps with the best found;
// the first it finds gives each payment, in order, its nearest free entries.
constexpr int PasosDeEleccion = 200000;

// What explaining a payment is worth: a booked payment before any row, a row before a day nearer.
constexpr qint64 ValorDeUnPagoImputado = 1'000'000'000'000;
constexpr qint64 ValorDeUnaFila = 1'000'000;

// A payment looking for its entries: its own date and the amounts they may add up to (its amount,
// and it less the commission taken off; 0: none); a row also takes a desk receipt on its date.
struct Buscado {
    QDate fecha;
    std::array<qint64, 2> objetivos{};
    bool imputado = false; // a booked payment, not a row
    qint64 valor() const { return imputado ? ValorDeUnPagoImputado : ValorDeUnaFila; }
};

Buscado BuscadoDe(const QDate &fecha, qint64 importe, qint64 comision, bool imputado)
{
    return {fecha, {importe, comision > 0 ? importe - comision : 0}, imputado};
}

// A way to explain a payment: entries (places in the owner's list) of one day.
struct Manera {
    int distancia = 0;
    QDate dia;
    std::vector<int> entradas;
};

// Entries that follow one another in one account (a run) and what they add up to.
struct Tramo {
    std::vector<int> entradas;
    qint64 importe = 0;
};

// Every choice of at most one run of each account from `k` on (`tramos`, by account) that adds up
// to `objetivo` to the cent, with `elegidas` chosen so far.
void Sumas(const std::vector<std::vector<Tramo>> &tramos, size_t k, qint64 falta, std::vector<int> &elegidas,
           std::vector<std::vector<int>> &sumas, int &pasos)
{
    if (!elegidas.empty() && std::llabs(falta) <= UnCentavo) {
        sumas.push_back(elegidas);
        return;
    }
    if (k == tramos.size() || falta < -UnCentavo || ++pasos > PasosDeSuma || sumas.size() >= ManerasPorDia)
        return;
    for (const Tramo &tramo : tramos[k]) {
        elegidas.insert(elegidas.end(), tramo.entradas.begin(), tramo.entradas.end());
        Sumas(tramos, k + 1, falta - tramo.importe, elegidas, sumas, pasos);
        elegidas.resize(elegidas.size() - tramo.entradas.size());
    }
    Sumas(tramos, k + 1, falta, elegidas, sumas, pasos);
}

// One owner's entries and the payments that look for them.
class CuentaDelPropietario
{
public:
    explicit CuentaDelPropietario(const QList<CobroEnLaCuenta> &cobros) : cobros_(cobros) {}

    // The ways `b` can be explained, nearest day first.
    std::vector<Manera> maneras(const Buscado &b) const
    {
        std::vector<Manera> maneras;
        if (!b.fecha.isValid())
            return maneras;
        if (!b.imputado)
            recibos(b, maneras);
        const QDate ultimo = b.fecha.addDays(DiasDeFechaElegida);
        for (qsizetype desde = primeroDelDia(b.fecha); desde < cobros_.size() && cobros_.at(desde).dia <= ultimo;) {
            const QDate dia = cobros_.at(desde).dia;
            qsizetype hasta = desde;
            while (hasta < cobros_.size() && cobros_.at(hasta).dia == dia)
                ++hasta;
            deLaRed(b, desde, hasta, maneras);
            desde = hasta;
        }
        return maneras;
    }

private:
    qsizetype primeroDelDia(const QDate &dia) const
    {
        const auto antes = [](const CobroEnLaCuenta &c, const QDate &d) { return c.dia < d; };
        return std::lower_bound(cobros_.cbegin(), cobros_.cend(), dia, antes) - cobros_.cbegin();
    }

    // A desk receipt is one payment, on its own date only, never part of another: all its entries
    // of the day.
    void recibos(const Buscado &b, std::vector<Manera> &maneras) const
    {
        std::map<qint64, std::pair<qint64, std::vector<int>>> recibos;
        for (qsizetype i = primeroDelDia(b.fecha); i < cobros_.size() && cobros_.at(i).dia == b.fecha; ++i)
            if (cobros_.at(i).recibo != 0) {
                auto &[importe, entradas] = recibos[cobros_.at(i).recibo];
                importe += cobros_.at(i).importe;
                entradas.push_back(int(i));
            }
        for (auto &[recibo, deRecibo] : recibos)
            for (const qint64 objetivo : b.objetivos)
                if (objetivo > 0 && std::llabs(deRecibo.first - objetivo) <= UnCentavo) {
                    maneras.push_back({0, b.fecha, deRecibo.second});
                    break;
                }
    }

    // A network's entries of one day (no receipt's) that add up to one of `b`'s amounts. A
    // booking numbers a payment's entries of an account one after another (interest, expenses,
    // what is left), so a payment's entries are a run of each account it paid, never entries
    // picked among another payment's.
    void deLaRed(const Buscado &b, qsizetype desde, qsizetype hasta, std::vector<Manera> &maneras) const
    {
        const qint64 mayor = std::max(b.objetivos[0], b.objetivos[1]) + UnCentavo;
        // The runs of each account, one of which at most is taken: a desk receipt between the
        // entries of an account ends a run, and the runs on either side are another payment's.
        std::vector<std::vector<Tramo>> tramos;
        std::optional<int> cuentaDelUltimo;
        for (qsizetype inicio = desde; inicio < hasta;) {
            qsizetype fin = inicio;
            while (fin < hasta && cobros_.at(fin).recibo == 0 && cobros_.at(fin).cuenta == cobros_.at(inicio).cuenta)
                ++fin;
            if (fin == inicio) { // a desk receipt's entry: no run goes across it
                ++inicio;
                continue;
            }
            if (cuentaDelUltimo != cobros_.at(inicio).cuenta) {
                tramos.emplace_back();
                cuentaDelUltimo = cobros_.at(inicio).cuenta;
            }
            std::vector<Tramo> &deLaCuenta = tramos.back();
            for (qsizetype i = inicio; i < fin; ++i) {
                Tramo tramo;
                for (qsizetype j = i; j < fin && tramo.importe + cobros_.at(j).importe <= mayor; ++j) {
                    tramo.entradas.push_back(int(j));
                    tramo.importe += cobros_.at(j).importe;
                    deLaCuenta.push_back(tramo);
                }
            }
            inicio = fin;
        }
        const QDate dia = cobros_.at(desde).dia;
        std::vector<std::vector<int>> sumas;
        for (const qint64 objetivo : b.objetivos) {
            std::vector<int> elegidas;
            int pasos = 0;
            if (objetivo > 0)
                Sumas(tramos, 0, objetivo, elegidas, sumas, pasos);
        }
        for (std::vector<int> &entradas : sumas)
            maneras.push_back({int(b.fecha.daysTo(dia)), dia, std::move(entradas)});
    }

    const QList<CobroEnLaCuenta> &cobros_;
};

// The best matching of `buscados` to the entries of one owner (`cuantas` of them): each takes
// one of its ways or none, no entry twice, worth the most (Buscado::valor less the days away).
// The answer: the way each took, -1 for none. Payments and ways are tried in their order, and of
// matchings worth the same the first found is kept: the answer depends on them only.
class Eleccion
{
public:
    Eleccion(const std::vector<Buscado> &buscados, std::vector<std::vector<Manera>> maneras, qsizetype cuantas)
        : buscados_(buscados), maneras_(std::move(maneras)), usada_(size_t(cuantas), false),
          eleccion_(buscados.size(), -1), cota_(buscados.size() + 1, 0)
    {
        for (size_t k = buscados_.size(); k-- > 0;)
            cota_[k] = cota_[k + 1] + (maneras_[k].empty() ? 0 : valor(k, maneras_[k].front()));
        mejorEleccion_ = eleccion_;
        buscar(0, 0);
    }

    const std::vector<int> &mejor() const { return mejorEleccion_; }
    const Manera &manera(size_t k, int cual) const { return maneras_[k][size_t(cual)]; }

private:
    qint64 valor(size_t k, const Manera &m) const { return buscados_[k].valor() - m.distancia; }

    void buscar(size_t k, qint64 valor)
    {
        if (valor + cota_[k] <= mejor_ || (++pasos_ > PasosDeEleccion && mejor_ >= 0))
            return;
        if (k == buscados_.size()) {
            mejor_ = valor;
            mejorEleccion_ = eleccion_;
            return;
        }
        for (size_t m = 0; m < maneras_[k].size(); ++m) {
            const Manera &manera = maneras_[k][m];
            if (std::any_of(manera.entradas.begin(), manera.entradas.end(), [&](int e) { return usada_[size_t(e)]; }))
                continue;
            for (int e : manera.entradas)
                usada_[size_t(e)] = true;
            eleccion_[k] = int(m);
            buscar(k + 1, valor + this->valor(k, manera));
            for (int e : manera.entradas)
                usada_[size_t(e)] = false;
        }
        eleccion_[k] = -1;
        buscar(k + 1, valor);
    }

    const std::vector<Buscado> &buscados_;
    std::vector<std::vector<Manera>> maneras_;
    std::vector<bool> usada_;
    std::vector<int> eleccion_, mejorEleccion_;
    std::vector<qint64> cota_; // the most the payments from k on can add
    qint64 mejor_ = -1;
    int pasos_ = 0;
};

// The recorded payments no row is by its identity, by owner, date and amount, each taken once by
// a row equal in them, first booked first. Kept in one sorted array: a month's tens of thousands
// of bookings are each a value of their own, and a container for each would cost more than the
// matching.
class LibresPorValores
{
public:
    // In the order they are to be taken.
    void agregar(const PagoAplicado *p) { pagos_.push_back({Valores(p->propietario, p->fecha, p->importe), p}); }
    void ordenar()
    {
        std::stable_sort(pagos_.begin(), pagos_.end(), [](const Libre &a, const Libre &b) { return a.valores < b.valores; });
    }
    // The first not taken of those equal in owner, date and amount, now taken; null: none.
    const PagoAplicado *tomar(int propietario, const QDate &fecha, qint64 importe)
    {
        const auto valores = Valores(propietario, fecha, importe);
        auto libre = std::lower_bound(pagos_.begin(), pagos_.end(), valores,
                                      [](const Libre &l, const auto &v) { return l.valores < v; });
        for (; libre != pagos_.end() && libre->valores == valores; ++libre)
            if (libre->pago)
                return std::exchange(libre->pago, nullptr);
        return nullptr;
    }

private:
    static std::tuple<int, qint64, qint64> Valores(int propietario, const QDate &fecha, qint64 importe)
    {
        return {propietario, fecha.toJulianDay(), importe};
    }
    struct Libre {
        std::tuple<int, qint64, qint64> valores;
        const PagoAplicado *pago = nullptr; // null once taken
    };
    std::vector<Libre> pagos_;
};

// Rows are matched in the order of what they are, never of their place in the list: the places
// of `listados` in the order of every value they carry. Rows equal in all of them are the same
// payment read twice, and which of them is which does not change what is booked.
std::vector<qsizetype> EnOrdenDeLoQueSon(const QList<PagoListado> &listados)
{
    std::vector<qsizetype> orden(size_t(listados.size()));
    for (qsizetype i = 0; i < listados.size(); ++i)
        orden[size_t(i)] = i;
    const auto clave = [&](qsizetype i) {
        const PagoListado &p = listados.at(i);
        return std::tie(p.propietario, p.fecha, p.importe, p.recargo, p.dias, p.comision, p.cuenta, p.registro);
    };
    std::stable_sort(orden.begin(), orden.end(), [&](qsizetype a, qsizetype b) { return clave(a) < clave(b); });
    return orden;
}

} // namespace

QList<std::optional<PagoSemejante>> BuscarSemejantes(const QList<PagoAplicado> &aplicados, const CobrosDelDia &cobros,
                                                      const QList<PagoListado> &listados,
                                                      const QHash<const PagoAplicado *, qint64> &comisionesDeLaRed)
{
    const std::vector<qsizetype> orden = EnOrdenDeLoQueSon(listados);
    QList<std::optional<PagoSemejante>> semejantes(listados.size());

    // The booked payments, first booked first.
    std::vector<const PagoAplicado *> registrados;
    for (const PagoAplicado &p : aplicados)
        if (p.clase == ClaseAplicada::Pago && p.fecha.isValid())
            registrados.push_back(&p);
    std::stable_sort(registrados.begin(), registrados.end(), [](const PagoAplicado *a, const PagoAplicado *b) {
        return std::tie(a->aplicado, a->pago) < std::tie(b->aplicado, b->pago);
    });

    // A recorded payment a row is by its identity is no other row's; the others go, in the rows'
    // order, to a row equal in owner, date and amount.
    QSet<const PagoAplicado *> deUnaFila;
    for (const PagoListado &p : listados)
        if (p.aplicado)
            deUnaFila.insert(p.aplicado);
    LibresPorValores libres;
    for (const PagoAplicado *p : registrados)
        if (!deUnaFila.contains(p))
            libres.agregar(p);
    libres.ordenar();

    // Who looks for entries, owner by owner: the booked payments whose entries no record names
    // (one may have been booked net of its commission: the one the row that is it by identity
    // lists, else the one its network charged), then the rows still without.
    QHash<const PagoAplicado *, qint64> comisiones = comisionesDeLaRed;
    for (const PagoListado &p : listados)
        if (p.aplicado)
            comisiones.insert(p.aplicado, p.comision);
    std::map<int, std::vector<std::pair<Buscado, qsizetype>>> porPropietario; // with the row's place; -1: none
    for (const PagoAplicado *p : registrados)
        if (!p->conEntradas && cobros.contains(p->propietario))
            porPropietario[p->propietario].push_back({BuscadoDe(p->fecha, p->importe, comisiones.value(p), true), -1});
    for (qsizetype i : orden)
        if (const PagoListado &p = listados.at(i); p.registradoAntes)
            porPropietario[p.propietario].push_back({BuscadoDe(p.fecha, p.importe, p.comision, true), -1});
    for (qsizetype i : orden) {
        const PagoListado &p = listados.at(i);
        if (p.aplicado || p.registradoAntes || !p.fecha.isValid() || p.importe <= 0)
            continue;
        if (const PagoAplicado *igual = libres.tomar(p.propietario, p.fecha, p.importe)) {
            semejantes[i] = PagoSemejante{igual, p.fecha};
            continue;
        }
        if (cobros.contains(p.propietario))
            porPropietario[p.propietario].push_back({BuscadoDe(p.fecha, p.importe, p.comision, false), i});
    }

    for (const auto &[propietario, deEl] : porPropietario) {
        const auto deLaCuenta = cobros.constFind(propietario);
        if (deLaCuenta == cobros.cend() || deLaCuenta->isEmpty())
            continue;
        const CuentaDelPropietario cuenta(*deLaCuenta);
        std::vector<Buscado> buscados;
        std::vector<std::vector<Manera>> maneras;
        std::vector<qsizetype> filas;
        for (const auto &[b, fila] : deEl) {
            std::vector<Manera> deB = cuenta.maneras(b);
            if (deB.empty())
                continue; // nothing of the owner's could explain it
            std::stable_sort(deB.begin(), deB.end(), [](const Manera &a, const Manera &c) { return a.distancia < c.distancia; });
            buscados.push_back(b);
            maneras.push_back(std::move(deB));
            filas.push_back(fila);
        }
        if (buscados.empty())
            continue;
        const Eleccion eleccion(buscados, std::move(maneras), deLaCuenta->size());
        for (size_t k = 0; k < buscados.size(); ++k)
            if (eleccion.mejor()[k] >= 0 && filas[k] >= 0)
                semejantes[filas[k]] = PagoSemejante{nullptr, eleccion.manera(k, eleccion.mejor()[k]).dia};
    }
    return semejantes;
}
