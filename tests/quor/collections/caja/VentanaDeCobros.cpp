/*
 * Checks whether the days on which a list found its rows among a current account's entries are
 * worth as much as the best assignment possible. Entries are sorted, each payment gets its
 * candidate ways of being explained, and a branch-and-bound search picks ways that share no entry.
 * The search runs twice, once free and once held to the listed rows and days, and only the two
 * worths are compared. Ways refer to entries by index in the sorted copy, so its order must not
 * change once they are built.
 */
#include "tests/quor/collections/caja/VentanaDeCobros.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Both ends count: a payment can be explained by entries from its own date up to 90 days later.
constexpr int DiasDeLaVentana = 90;
constexpr qint64 UnCentavo = 1;
// Explaining a booked payment is worth more than any number of rows, a row more than any days.
constexpr qint64 PorImputado = 1'000'000'000, PorFila = 1'000'000;
// A search longer than this is left undecided.
constexpr long PasosMaximos = 20'000'000;

// One way to explain a payment: entries of a single day, as indexes into the sorted list.
// `distancia` is how many days after the payment that day falls, 0 for a receipt.
struct Manera {
    QDate dia;
    int distancia = 0;
    std::vector<int> entradas;
};

// Matches the full amount or, when there is a commission, the amount net of it, each within one
// cent. With centavos 10000 and comision 250, totals 9999 to 10001 and 9749 to 9751 match.
bool Suma(qint64 total, const Buscador &b)
{
    return std::llabs(total - b.centavos) <= UnCentavo || (b.comision > 0 && std::llabs(total - (b.centavos - b.comision)) <= UnCentavo);
}

// The ways `b` may be explained by `entradas` (sorted by day, account and number).
std::vector<Manera> Maneras(const Buscador &b, bool esFila, const QList<EntradaDelModelo> &entradas)
{
    std::vector<Manera> maneras;
    if (esFila) {
        // A receipt counts only as a whole: its entries on the payment's own day are added up
        // across accounts, and that sum must match.
        std::map<qint64, std::pair<qint64, std::vector<int>>> recibos;
        for (qsizetype i = 0; i < entradas.size(); ++i)
            if (entradas.at(i).recibo != 0 && entradas.at(i).dia == b.fecha) {
                auto &[total, deRecibo] = recibos[entradas.at(i).recibo];
                total += entradas.at(i).centavos;
                deRecibo.push_back(int(i));
            }
        for (const auto &[recibo, deRecibo] : recibos)
            if (Suma(deRecibo.first, b))
                maneras.push_back({b.fecha, 0, deRecibo.second});
    }
    for (qsizetype desde = 0; desde < entradas.size();) {
        const QDate dia = entradas.at(desde).dia;
        qsizetype hasta = desde;
        while (hasta < entradas.size() && entradas.at(hasta).dia == dia)
            ++hasta;
        if (dia >= b.fecha && dia <= b.fecha.addDays(DiasDeLaVentana)) {
            // Each account's runs of consecutive network entries; a receipt's entry ends a run.
            std::vector<std::vector<std::vector<int>>> tramos;
            for (qsizetype i = desde; i < hasta;) {
                qsizetype fin = i;
                while (fin < hasta && entradas.at(fin).cuenta == entradas.at(i).cuenta)
                    ++fin;
                std::vector<std::vector<int>> &deLaCuenta = tramos.emplace_back();
                // Takes every stretch from a to z, so three adjacent network entries give six
                // runs. Adjacent means neighbours after sorting; gaps in `numero` do not end a
                // run.
                for (qsizetype a = i; a < fin; ++a)
                    for (qsizetype z = a; z < fin && entradas.at(z).recibo == 0; ++z) {
                        std::vector<int> tramo;
                        for (qsizetype k = a; k <= z; ++k)
                            tramo.push_back(int(k));
                        deLaCuenta.push_back(tramo);
                    }
                i = fin;
            }
            // At most one run of each account, at least one in all.
            std::vector<int> elegidas;
            const auto elegir = [&](const auto &self, size_t cuenta, qint64 total) -> void {
                if (cuenta == tramos.size()) {
                    // Without the empty check, a total of 0 would match a one-cent payment, or one
                    // whose commission equals its amount, with no entries at all.
                    if (!elegidas.empty() && Suma(total, b))
                        maneras.push_back({dia, int(b.fecha.daysTo(dia)), elegidas});
                    return;
                }
                // The account is first skipped, then tried with each of its runs: three runs in
                // one account and one in another give (3+1)*(1+1)-1 = 7 combinations.
                self(self, cuenta + 1, total);
                for (const std::vector<int> &tramo : tramos[cuenta]) {
                    qint64 suma = 0;
                    for (int e : tramo)
                        suma += entradas.at(e).centavos;
                    elegidas.insert(elegidas.end(), tramo.begin(), tramo.end());
                    self(self, cuenta + 1, total + suma);
                    elegidas.resize(elegidas.size() - tramo.size());
                }
            };
            elegir(elegir, 0, 0);
        }
        desde = hasta;
    }
    return maneras;
}

// The best matching's worth, with each payment's ways narrowed by `permitidas` (none: any of them,
// or none at all); nothing when no matching is allowed or the search runs too long.
class Busqueda
{
public:
    Busqueda(std::vector<qint64> valores, std::vector<std::vector<Manera>> maneras, qsizetype entradas)
        : valores_(std::move(valores)), maneras_(std::move(maneras)), usada_(size_t(entradas), false)
    {
    }

    // `obligada[k]`: payment k must take one of its ways; `prohibida[k]`: it takes none.
    std::optional<qint64> mejor(const std::vector<bool> &obligada, const std::vector<bool> &prohibida)
    {
        // `usada_` needs no reset, because `buscar` unmarks whatever it marks, even when cut
        // short.
        obligada_ = obligada;
        prohibida_ = prohibida;
        mejor_.reset();
        pasos_ = 0;
        // `cota_[k]` is the most that payments from k onwards could still add, ignoring days and
        // shared entries. It must not fall below the real gain, or pruning would lose the best
        // matching.
        cota_.assign(maneras_.size() + 1, 0);
        for (size_t k = maneras_.size(); k-- > 0;)
            cota_[k] = cota_[k + 1] + (maneras_[k].empty() || prohibida_[k] ? 0 : valores_[k]);
        buscar(0, 0);
        if (pasos_ > PasosMaximos)
            return std::nullopt;
        // When no matching is allowed the result is the lowest qint64, below any real worth;
        // nullopt is kept for a search that ran out of steps.
        return mejor_ ? mejor_ : std::optional<qint64>(std::numeric_limits<qint64>::min());
    }

private:
    void buscar(size_t k, qint64 valor)
    {
        // A tie is cut too, since it cannot improve the result. Past the step limit each further
        // call returns here, which unwinds the recursion.
        if (++pasos_ > PasosMaximos || (mejor_ && valor + cota_[k] <= *mejor_))
            return;
        // `cota_` is 0 here, so getting past the cut means `valor` already beats `mejor_`.
        if (k == maneras_.size()) {
            mejor_ = valor;
            return;
        }
        if (!prohibida_[k])
            for (const Manera &m : maneras_[k]) {
                if (std::any_of(m.entradas.begin(), m.entradas.end(), [&](int e) { return usada_[size_t(e)]; }))
                    continue;
                for (int e : m.entradas)
                    usada_[size_t(e)] = true;
                buscar(k + 1, valor + valores_[k] - m.distancia);
                for (int e : m.entradas)
                    usada_[size_t(e)] = false;
            }
        // A forced payment with no free way ends its branch without recording anything.
        if (!obligada_[k])
            buscar(k + 1, valor);
    }

    std::vector<qint64> valores_;
    std::vector<std::vector<Manera>> maneras_;
    std::vector<bool> usada_, obligada_, prohibida_;
    std::vector<qint64> cota_;
    std::optional<qint64> mejor_;
    long pasos_ = 0;
};

QString Valor(qint64 v)
{
    if (v == std::numeric_limits<qint64>::min())
        return q("ninguna");
    // Undoes the weighting, rounding up what the days took away. For 2002999960: (v + 1000000) /
    // 1000000000 = 2 booked, (2999960 + 500000) / 1000000 = 3 rows, and 40 days remain. It holds
    // for fewer than 999 rows and under half a million days.
    const qint64 imputados = (v + PorFila) / PorImputado, filas = (v - imputados * PorImputado + PorFila / 2) / PorFila;
    return q("%1 pagos imputados y %2 filas a %3 días en total")
        .arg(imputados)
        .arg(filas)
        .arg(imputados * PorImputado + filas * PorFila - v);
}

} // namespace

// Returns an empty text when the listing is worth as much as the best matching, or when either
// search is undecided; otherwise a description of the difference. `halladas` maps a row to the day
// it was found on.
QString ComprobarVentana(const VentanaDelPropietario &ventana, const std::map<int, QDate> &halladas)
{
    QList<EntradaDelModelo> entradas = ventana.entradas;
    // `Maneras` finds days and accounts as contiguous blocks, which only this order guarantees.
    std::sort(entradas.begin(), entradas.end(), [](const EntradaDelModelo &a, const EntradaDelModelo &b) {
        return std::tie(a.dia, a.cuenta, a.numero) < std::tie(b.dia, b.cuenta, b.numero);
    });
    std::vector<qint64> valores;
    std::vector<std::vector<Manera>> maneras;
    for (const Buscador &b : ventana.imputados) {
        valores.push_back(PorImputado);
        maneras.push_back(Maneras(b, false, entradas));
    }
    for (const Buscador &b : ventana.filas) {
        valores.push_back(PorFila);
        maneras.push_back(Maneras(b, true, entradas));
    }
    // Booked payments come first, so row i of `ventana.filas` is payment `imputados + i` in every
    // vector.
    const size_t n = maneras.size(), imputados = size_t(ventana.imputados.size());
    std::vector<bool> libre(n, false);
    std::vector<bool> obligada(n, false), prohibida(n, false);
    std::vector<std::vector<Manera>> delDia = maneras;
    for (const auto &hallada : halladas) {
        const int fila = hallada.first;
        const auto buscador = std::find_if(ventana.filas.cbegin(), ventana.filas.cend(), [&](const Buscador &b) { return b.fila == fila; });
        if (buscador == ventana.filas.cend())
            return q("la fila %1 se listó igual a lo cobrado en la cuenta corriente, pero no busca en ella").arg(fila + 1);
        obligada[imputados + size_t(buscador - ventana.filas.cbegin())] = true;
    }
    for (size_t k = imputados; k < n; ++k) {
        const int fila = ventana.filas.at(qsizetype(k - imputados)).fila;
        const auto hallada = halladas.find(fila);
        if (hallada == halladas.end()) {
            prohibida[k] = true;
            continue;
        }
        // If no way is left on the listed day, the forced row makes the listed matching impossible
        // and it is reported as "ninguna".
        std::erase_if(delDia[k], [&](const Manera &m) { return m.dia != hallada->second; });
    }
    Busqueda regla(valores, maneras, entradas.size()), listada(valores, delDia, entradas.size());
    const std::optional<qint64> mejor = regla.mejor(libre, libre), comoSeListo = listada.mejor(obligada, prohibida);
    // Comparing worths rather than entries accepts any equally good choice, such as which of two
    // identical rows takes a single entry.
    if (!mejor || !comoSeListo || *mejor == *comoSeListo)
        return {};
    QStringList filas;
    for (const auto &[fila, dia] : halladas)
        filas << q("%1 (el %2)").arg(fila + 1).arg(Dia(dia));
    const auto buscadores = [](const QList<Buscador> &quienes) {
        QStringList textos;
        for (const Buscador &b : quienes)
            textos << q("%1%2 %3 %4").arg(b.fila < 0 ? QString() : q("fila %1: ").arg(b.fila + 1), Dia(b.fecha)).arg(b.centavos).arg(b.comision);
        return textos.join(q("; "));
    };
    QStringList conEntradas;
    for (const EntradaDelModelo &e : std::as_const(entradas))
        conEntradas << q("%1 c%2 n%3 %4%5").arg(Dia(e.dia)).arg(e.cuenta).arg(e.numero).arg(e.centavos).arg(e.recibo ? q(" recibo") : QString());
    return q("lo que la lista halló en la cuenta corriente (filas %1) explica %2; la regla explica %3\n  imputados que "
             "buscan: %4\n  filas que buscan: %5\n  entradas sin registro: %6")
        .arg(filas.isEmpty() ? q("ninguna") : filas.join(q(", ")), Valor(*comoSeListo), Valor(*mejor), buscadores(ventana.imputados),
             buscadores(ventana.filas), conEntradas.join(q("; ")));
}
