#include "quor/collections/importacion/LibrosDeLaLista.h"

#include "quor/collections/importacion/PagosSemejantes.h"

#include <QSet>

#include <algorithm>
#include <map>

namespace {

// Days from `desde` to `hasta`; none while `desde` is invalid.
struct Dias {
    QDate desde, hasta;

    void abarcar(const QDate &primero, const QDate &ultimo)
    {
        desde = desde.isValid() ? std::min(desde, primero) : primero;
        hasta = hasta.isValid() ? std::max(hasta, ultimo) : ultimo;
    }
};

// What each owner of the list needs read, and what was.
class DiasPorLeer
{
public:
    explicit DiasPorLeer(const QList<PagoPorLeer> &pagos)
    {
        for (const PagoPorLeer &p : pagos)
            if (p.fecha.isValid())
                propios_[p.propietario].abarcar(p.fecha, p.fecha);
        for (const auto &[propietario, dias] : propios_)
            entradas_[propietario].abarcar(dias.desde, dias.hasta.addDays(DiasDeFechaElegida));
    }

    // Each owner's payments' own days: what they may be by identity, or equal to.
    QList<DiasDePropietario> propios() const { return Lista(propios_); }
    // The days each owner's entries are read over.
    QList<DiasDePropietario> entradas() const { return Lista(entradas_); }

    // A payment an earlier version booked with no record of its entries, of an owner of the list:
    // its entries may be on its date or a day of the window after it.
    void reune(const PagoAplicado &p)
    {
        const auto dias = entradas_.find(p.propietario);
        if (p.clase == ClaseAplicada::Pago && !p.conEntradas && p.fecha.isValid() && dias != entradas_.end())
            dias->second.abarcar(p.fecha, p.fecha.addDays(DiasDeFechaElegida));
    }

    // The days not read yet on which an earlier version's booking may be dated whose window
    // reaches an owner's entries; from then on they count as read.
    QList<DiasDePropietario> sinLeer()
    {
        QList<DiasDePropietario> faltan;
        for (const auto &[propietario, dias] : entradas_) {
            const Dias necesarios{dias.desde.addDays(-DiasDeFechaElegida), dias.hasta};
            Dias &leidos = leidos_[propietario];
            if (!leidos.desde.isValid()) {
                faltan.append({propietario, necesarios.desde, necesarios.hasta});
            } else {
                if (necesarios.desde < leidos.desde)
                    faltan.append({propietario, necesarios.desde, leidos.desde.addDays(-1)});
                if (necesarios.hasta > leidos.hasta)
                    faltan.append({propietario, leidos.hasta.addDays(1), necesarios.hasta});
            }
            leidos = necesarios;
        }
        return faltan;
    }

private:
    static QList<DiasDePropietario> Lista(const std::map<int, Dias> &dias)
    {
        QList<DiasDePropietario> lista;
        lista.reserve(qsizetype(dias.size()));
        for (const auto &[propietario, d] : dias)
            lista.append({propietario, d.desde, d.hasta});
        return lista;
    }

    std::map<int, Dias> propios_, entradas_, leidos_;
};

// A booking as the table's key names it.
struct ClaveDeAplicado {
    int red = 0;
    QString pago;
    ClaseAplicada clase = ClaseAplicada::Pago;

    friend bool operator==(const ClaveDeAplicado &a, const ClaveDeAplicado &b)
    {
        return a.red == b.red && a.clase == b.clase && a.pago == b.pago;
    }
    friend size_t qHash(const ClaveDeAplicado &c, size_t semilla = 0) { return qHashMulti(semilla, c.red, c.pago, int(c.clase)); }
};

// `dias` a batch of owners at a time (as LeerPorPropietarios binds them), each batch read by
// `leer` after `antes` ran: the window is drawn between them. False when a read fails.
template <typename Leer>
bool PorLotes(const QList<DiasDePropietario> &dias, const std::function<void()> &antes, const Leer &leer)
{
    for (qsizetype desde = 0; desde < dias.size();) {
        qsizetype hasta = desde;
        for (int propietarios = 0; hasta < dias.size(); ++hasta) {
            if (hasta == desde || dias.at(hasta).propietario != dias.at(hasta - 1).propietario)
                if (++propietarios > PropietariosPorLectura)
                    break;
        }
        antes();
        if (!leer(dias.mid(desde, hasta - desde)))
            return false;
        desde = hasta;
    }
    return true;
}

} // namespace

std::optional<LibrosDeLaLista> LeerLibrosDeLaLista(db::Database &base, const QString &huella, const QList<PagoPorLeer> &pagos,
                                                   const std::function<void()> &antesDeCadaLectura, db::Error *error)
{
    LibrosDeLaLista libros;
    DiasPorLeer dias(pagos);
    // Each booking once, by the table's key, whichever readings find it: hashed, as a month's
    // bookings are tens of thousands of identities that a tree would compare character by
    // character.
    QSet<ClaveDeAplicado> vistos;
    const auto agregar = [&](const std::optional<QList<PagoAplicado>> &leidos) {
        if (!leidos)
            return false;
        for (const PagoAplicado &p : *leidos)
            if (const ClaveDeAplicado clave{p.red, p.pago, p.clase}; !vistos.contains(clave)) {
                vistos.insert(clave);
                libros.aplicados.append(p);
                dias.reune(p);
            }
        return true;
    };
    const auto deSusDias = [&](bool soloSinEntradas) {
        return [&, soloSinEntradas](const QList<DiasDePropietario> &lote) {
            return agregar(PagosDeLosPropietarios(base, lote, soloSinEntradas, error));
        };
    };

    antesDeCadaLectura();
    if (!agregar(PagosSinFechaODelArchivo(base, huella, error)) || !PorLotes(dias.propios(), antesDeCadaLectura, deSusDias(false)))
        return std::nullopt;
    // A booking whose entries no record names reaches the days of the bookings before and after
    // it, each of which may have taken the other's: all of them are matched together.
    for (QList<DiasDePropietario> faltan = dias.sinLeer(); !faltan.isEmpty(); faltan = dias.sinLeer())
        if (!PorLotes(faltan, antesDeCadaLectura, deSusDias(true)))
            return std::nullopt;
    const auto cobros = [&](const QList<DiasDePropietario> &lote) {
        std::optional<CobrosDelDia> deLote = CobrosEnLosLibros(base, lote, error);
        if (deLote)
            libros.cobros.insert(*deLote);
        return deLote.has_value();
    };
    if (!PorLotes(dias.entradas(), antesDeCadaLectura, cobros))
        return std::nullopt;
    return libros;
}
