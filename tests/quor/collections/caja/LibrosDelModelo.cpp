#include "tests/quor/collections/caja/LibrosDelModelo.h"

#include <QSet>

#include <algorithm>
#include <tuple>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// What the books read of the payments recorded, and of the entries, around a list's days.
constexpr int DiasAntes = 90, DiasDespuesDeLosPagos = 90, DiasDespuesDeLasEntradas = 180;

// Rows alike in owner, date and amount are told apart by the rest of what they carry: of this
// model's payments, the record (its transaction number) and its occurrence.
auto OrdenDeValores(const PagoDelModelo &p, int vez)
{
    return std::tuple(p.propietario, p.dia, p.centavos, RegistroDe(p).transaccion, vez);
}

bool PrimeroImputado(const AsientoDelModelo *a, const AsientoDelModelo *b)
{
    return std::pair(a->aplicado, a->orden) < std::pair(b->aplicado, b->orden);
}

} // namespace

qint64 ComisionDe(const PagoDelModelo &p)
{
    if (p.plataforma)
        return 0;
    return p.centavos > 100000 ? p.centavos * 2 / 100 : 1500;
}

Registro RegistroDe(const PagoDelModelo &p)
{
    return {p.plataforma, p.propietario, p.dia.toJulianDay(), p.centavos, p.plataforma ? p.transaccion % 10000 : p.transaccion};
}

QString Dia(const QDate &d)
{
    return d.toString(q("dd/MM/yyyy"));
}

int LibrosDelModelo::archivo(const QByteArray &bytes)
{
    const auto visto = std::find(archivos_.begin(), archivos_.end(), bytes);
    if (visto != archivos_.end())
        return int(visto - archivos_.begin());
    archivos_.push_back(bytes);
    return int(archivos_.size() - 1);
}

ListaDelModelo LibrosDelModelo::lista(const QByteArray &bytes, const QList<int> &indices)
{
    ListaDelModelo l;
    l.archivo = archivo(bytes);
    std::map<Registro, int> veces;
    for (int i : indices)
        l.filas.append({i, ++veces[RegistroDe(pagos.at(i))]});
    return l;
}

const AsientoDelModelo *LibrosDelModelo::asientoDe(const Ocurrencia &ocurrencia) const
{
    for (const AsientoDelModelo &a : asientos)
        if (a.identidad == Identidad::Actual && a.ocurrencia == ocurrencia)
            return &a;
    return nullptr;
}

namespace {

// What the books read for a list: the days around its own and its owners.
struct Alcance {
    QDate primero, ultimo;
    QSet<int> propietarios;
    bool pagoLeido(const QDate &dia) const
    {
        return dia >= primero.addDays(-DiasAntes) && dia <= ultimo.addDays(DiasDespuesDeLosPagos);
    }
    bool entradaLeida(const EntradaDelModelo &e) const
    {
        return propietarios.contains(e.propietario) && e.dia >= primero.addDays(-DiasAntes)
               && e.dia <= ultimo.addDays(DiasDespuesDeLasEntradas);
    }
};

// Whether a booked payment looks for its entries in the window: one recorded as booked whose
// entries no record names (what an earlier version booked).
bool BuscaSusEntradas(const AsientoDelModelo &a)
{
    return a.identidad != Identidad::Ninguna && !a.conEntradas;
}

// Whether the entries a booking wrote are no payment's by a record: any other may take them.
bool EntradasSinRegistro(const AsientoDelModelo &a)
{
    return !a.conEntradas;
}

// The rules of docs/pagos-importados.md over one list, step by step.
class ReglasDeLaLista
{
public:
    ReglasDeLaLista(const LibrosDelModelo &libros, const ListaDelModelo &lista) : libros_(libros), lista_(lista)
    {
        esperado_.filas.resize(lista.filas.size());
        for (qsizetype i = 0; i < lista.filas.size(); ++i) {
            const QDate dia = pago(i).dia;
            alcance_.primero = alcance_.primero.isValid() ? std::min(alcance_.primero, dia) : dia;
            alcance_.ultimo = std::max(alcance_.ultimo, dia);
            alcance_.propietarios.insert(pago(i).propietario);
        }
    }

    LoQueMuestra aplicar()
    {
        porSuLinea();
        porSuIdentidad();
        igualesARegistrados();
        ventana();
        return esperado_;
    }

private:
    const PagoDelModelo &pago(qsizetype i) const { return libros_.pagos.at(lista_.filas.at(i).pago); }
    Ocurrencia ocurrencia(qsizetype i) const { return {RegistroDe(pago(i)), lista_.filas.at(i).vez}; }

    // An earlier version's record of this very file, by its line.
    void porSuLinea()
    {
        for (qsizetype i = 0; i < lista_.filas.size(); ++i)
            if (libros_.porLinea.count({lista_.archivo, int(i)}))
                esperado_.filas[i] = {Muestra::DeEsteArchivo,
                                      q("imputado por una versión anterior del programa desde este mismo archivo"), nullptr, true};
    }

    // Each record's rows, each with its own occurrence. A row is this file's when its own
    // occurrence was booked from this file, or when an occurrence no row holds was booked from
    // this file (a repeat booked as new): those go, first booked first, to the rows whose own
    // occurrence was booked from another file, in the order of their occurrences.
    void porSuIdentidad()
    {
        std::map<Registro, QList<qsizetype>> porRegistro;
        for (qsizetype i = 0; i < lista_.filas.size(); ++i)
            if (!esperado_.filas.at(i).registradoAntes)
                porRegistro[ocurrencia(i).first].append(i);
        for (const auto &[registro, filas] : porRegistro) {
            QSet<int> propias;
            for (qsizetype i : filas)
                propias.insert(lista_.filas.at(i).vez);
            QList<const AsientoDelModelo *> sinFila;
            for (const AsientoDelModelo &a : libros_.asientos)
                if (a.identidad == Identidad::Actual && a.ocurrencia.first == registro && a.archivo == lista_.archivo
                    && !propias.contains(a.ocurrencia.second))
                    sinFila.append(&a);
            std::sort(sinFila.begin(), sinFila.end(), PrimeroImputado);
            for (qsizetype i : filas) {
                const AsientoDelModelo *propio = libros_.asientoDe(ocurrencia(i));
                if (!propio)
                    continue;
                FilaEsperada &e = esperado_.filas[i];
                if (propio->archivo == lista_.archivo || !sinFila.isEmpty()) {
                    const AsientoDelModelo *este = propio->archivo == lista_.archivo ? propio : sinFila.takeFirst();
                    e = {Muestra::DeEsteArchivo, q("imputado desde este mismo archivo el ") + Dia(este->aplicado), este, false};
                } else {
                    e = {Muestra::Repetida, q("imputado desde otro archivo el ") + Dia(propio->aplicado), propio, false};
                }
            }
        }
    }

    // Each other row, in the order of its values, takes a payment recorded (by its identity or an
    // earlier version's) that no row is, equal in owner, amount and own date: first booked first.
    void igualesARegistrados()
    {
        QSet<const AsientoDelModelo *> tomados;
        for (const FilaEsperada &e : std::as_const(esperado_.filas))
            if (e.asiento)
                tomados.insert(e.asiento);
        QList<const AsientoDelModelo *> registrados;
        for (const AsientoDelModelo &a : libros_.asientos)
            if (a.identidad != Identidad::Ninguna && !tomados.contains(&a))
                registrados.append(&a);
        std::sort(registrados.begin(), registrados.end(), PrimeroImputado);
        QList<qsizetype> enOrden;
        for (qsizetype i = 0; i < lista_.filas.size(); ++i)
            if (esperado_.filas.at(i).muestra == Muestra::Ventana)
                enOrden.append(i);
        std::stable_sort(enOrden.begin(), enOrden.end(), [&](qsizetype a, qsizetype b) {
            return OrdenDeValores(pago(a), lista_.filas.at(a).vez) < OrdenDeValores(pago(b), lista_.filas.at(b).vez);
        });
        for (qsizetype i : std::as_const(enOrden)) {
            const PagoDelModelo &p = pago(i);
            const auto igual = std::find_if(registrados.begin(), registrados.end(), [&](const AsientoDelModelo *a) {
                const PagoDelModelo &otro = libros_.pagos.at(a->pago);
                return otro.propietario == p.propietario && otro.dia == p.dia && otro.centavos == p.centavos;
            });
            if (igual == registrados.end())
                continue;
            esperado_.filas[i] = {Muestra::IgualARegistrado,
                                  q("igual en propietario, fecha e importe a un pago imputado desde %1 el %2")
                                      .arg((*igual)->archivo == lista_.archivo ? q("este mismo archivo") : q("otro archivo"),
                                           Dia((*igual)->aplicado)),
                                  *igual, false};
            registrados.erase(igual);
        }
    }

    // The commission a booked payment's entries may be net of: that of the row that is it by
    // identity, when the list has one.
    qint64 comisionDe(const AsientoDelModelo &a) const
    {
        for (qsizetype i = 0; i < lista_.filas.size(); ++i) {
            const FilaEsperada &e = esperado_.filas.at(i);
            if (e.asiento == &a && (e.muestra == Muestra::DeEsteArchivo || e.muestra == Muestra::Repetida))
                return ComisionDe(pago(i));
        }
        // Listed in no row: a commission borne under its identity is the one its network charges.
        return a.comision ? ComisionDe(libros_.pagos.at(a.pago)) : 0;
    }

    // Owner by owner: the booked payments that look for their entries, the rows an earlier version
    // recorded of this file, then the rows still without; and the entries no record names.
    void ventana()
    {
        for (const AsientoDelModelo &a : libros_.asientos) {
            const PagoDelModelo &p = libros_.pagos.at(a.pago);
            if (BuscaSusEntradas(a) && alcance_.propietarios.contains(p.propietario) && alcance_.pagoLeido(p.dia))
                esperado_.ventana[p.propietario].imputados.append({-1, p.dia, p.centavos, comisionDe(a)});
        }
        for (qsizetype i = 0; i < lista_.filas.size(); ++i) {
            const PagoDelModelo &p = pago(i);
            if (esperado_.filas.at(i).registradoAntes)
                esperado_.ventana[p.propietario].imputados.append({-1, p.dia, p.centavos, ComisionDe(p)});
            else if (esperado_.filas.at(i).muestra == Muestra::Ventana)
                esperado_.ventana[p.propietario].filas.append({int(i), p.dia, p.centavos, ComisionDe(p)});
        }
        for (const AsientoDelModelo &a : libros_.asientos)
            if (EntradasSinRegistro(a))
                for (const EntradaDelModelo &e : a.entradas)
                    if (alcance_.entradaLeida(e))
                        esperado_.ventana[e.propietario].entradas.append(e);
        for (const EntradaDelModelo &e : libros_.recibos)
            if (alcance_.entradaLeida(e))
                esperado_.ventana[e.propietario].entradas.append(e);
    }

    const LibrosDelModelo &libros_;
    const ListaDelModelo &lista_;
    LoQueMuestra esperado_;
    Alcance alcance_;
};

} // namespace

LoQueMuestra LibrosDelModelo::queMuestra(const ListaDelModelo &lista) const
{
    return ReglasDeLaLista(*this, lista).aplicar();
}

QList<Ocurrencia> LibrosDelModelo::ocurrenciasAlImputar(const ListaDelModelo &lista, const LoQueMuestra &esperado,
                                                       const QList<int> &marcadas) const
{
    std::map<Registro, QSet<int>> propias;
    for (const FilaDelModelo &f : lista.filas)
        propias[RegistroDe(pagos.at(f.pago))].insert(f.vez);
    std::set<Ocurrencia> ocupadas;
    for (const AsientoDelModelo &a : asientos)
        if (a.identidad == Identidad::Actual)
            ocupadas.insert(a.ocurrencia);
    QList<Ocurrencia> ocurrencias;
    for (int i : marcadas) {
        const Registro registro = RegistroDe(pagos.at(lista.filas.at(i).pago));
        if (esperado.filas.at(i).muestra != Muestra::Repetida) {
            ocurrencias.append({registro, lista.filas.at(i).vez});
            continue;
        }
        int vez = 1;
        while (ocupadas.count({registro, vez}) || propias[registro].contains(vez))
            ++vez;
        ocupadas.insert({registro, vez});
        ocurrencias.append({registro, vez});
    }
    return ocurrencias;
}
