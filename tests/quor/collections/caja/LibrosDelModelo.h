#pragma once

// The model test's own record of what the books hold of the payments it made, booked and charged,
// and what the documented rules of docs/pagos-importados.md say a list of them must show. Nothing
// here asks the program: the model knows which payment it booked from which file, under which
// occurrence of its record, with which commission and which current-account entries, and decides
// from that alone. A rule changed in the document is changed in one place: each step of
// LibrosDelModelo::queMuestra (LibrosDelModelo.cpp: by line, by identity, like a recorded payment,
// the window's seekers and entries, with BuscaSusEntradas and EntradasSinRegistro saying which
// bookings take part), and the window's matching itself (VentanaDeCobros.h).

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <compare>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

// A payment genuinely made: by Pago Fácil (its transaction number tells its record) or by
// Plataforma de Pagos on account 1.
struct PagoDelModelo {
    int propietario = 0;
    QDate dia;
    qint64 centavos = 0;
    int transaccion = 0;
    bool plataforma = false;
};

// The network's commission on a payment, in cents, as the fixture's slip type charges it: 2 % over
// 1,000.00, 15.00 at or under it. Plataforma de Pagos lists its gross and net alike: none.
qint64 ComisionDe(const PagoDelModelo &p);

// What a payment's record is made of besides its occurrence: payments of equal keys bring
// identical records (Plataforma de Pagos writes the transaction's last four digits).
struct Registro {
    bool plataforma = false;
    int propietario = 0;
    qint64 dia = 0; // Julian day
    qint64 centavos = 0;
    int transaccion = 0;
    auto operator<=>(const Registro &) const = default;
};
Registro RegistroDe(const PagoDelModelo &p);

// A payment's identity: its record and which occurrence of it.
using Ocurrencia = std::pair<Registro, int>;

// A current-account entry that collected money, as the model saw it written.
struct EntradaDelModelo {
    int propietario = 0;
    int cuenta = 0;
    qint64 numero = 0; // NROOP
    QDate dia;
    qint64 centavos = 0;
    qint64 recibo = 0; // the desk's receipt (REF); 0: a network's booking
};

// How the books know a booked payment now: by its identity (`Actual`), by the identity an earlier
// version gave it (`Anterior`, never met by a row's), or not at all (`Ninguna`: only the file's
// line, in the older per-file record).
enum class Identidad { Actual, Anterior, Ninguna };

// One payment booked: which genuine payment, under which occurrence of its record, from which
// file, when, with which commission and which entries.
struct AsientoDelModelo {
    int pago = 0;
    Ocurrencia ocurrencia;
    int archivo = 0; // the file's bytes (LibrosDelModelo::archivo)
    QDate aplicado;  // the day it was booked
    int orden = 0;   // booked n-th: first booked first
    Identidad identidad = Identidad::Actual;
    bool conEntradas = true; // the entries it wrote are recorded as its own
    bool comision = false;   // its commission borne, recorded under its identity
    qint64 cobrado = 0;      // what its entries collected: its amount, or less the commission taken off
    QDate fecha;             // the date its entries carry
    QList<EntradaDelModelo> entradas;
};

// A row of a list: its payment and which occurrence of its record it is in the file.
struct FilaDelModelo {
    int pago = 0;
    int vez = 1;
};

struct ListaDelModelo {
    int archivo = 0;
    QList<FilaDelModelo> filas;
};

// What the rules say a row shows. `Ventana`: nothing decided by identity or recorded payments; the
// window over the entries no record names decides (VentanaDeCobros.h) whether it is listed new
// or like what the owner's current account collected.
enum class Muestra { DeEsteArchivo, Repetida, IgualARegistrado, Ventana };

struct FilaEsperada {
    Muestra muestra = Muestra::Ventana;
    QString origen;                             // where it was booked, as the list says it
    const AsientoDelModelo *asiento = nullptr;  // what it is by identity, or the recorded payment it is like
    bool registradoAntes = false;               // its line recorded by an earlier version
};

// A payment looking for entries in the window: its own date and the amounts they may add up to
// (its amount, and it less a commission: 0 when none); a row also takes a desk receipt on its
// date. `fila`: the row of the list, -1 for a booked payment.
struct Buscador {
    int fila = -1;
    QDate fecha;
    qint64 centavos = 0;
    qint64 comision = 0;
};

// The window of one owner: who looks for entries (booked payments first) and the entries no
// record names.
struct VentanaDelPropietario {
    QList<Buscador> imputados, filas;
    QList<EntradaDelModelo> entradas;
};

struct LoQueMuestra {
    QList<FilaEsperada> filas;
    std::map<int, VentanaDelPropietario> ventana; // by owner
};

class LibrosDelModelo
{
public:
    QList<PagoDelModelo> pagos;
    QList<AsientoDelModelo> asientos;
    QList<EntradaDelModelo> recibos;         // the desk's receipts, one entry each
    std::set<Ocurrencia> comisionesSoportadas; // by identity, as recorded
    std::set<std::pair<int, int>> porLinea;    // (file, row) an earlier version recorded booked

    // The file of `bytes`, numbered as first seen: two files are the same file when their bytes are.
    int archivo(const QByteArray &bytes);

    // The rows of the file of `bytes` whose payments are `pagos`, in its order.
    ListaDelModelo lista(const QByteArray &bytes, const QList<int> &pagos);

    // The booking of `ocurrencia` known by its identity, if any.
    const AsientoDelModelo *asientoDe(const Ocurrencia &ocurrencia) const;
    AsientoDelModelo *asientoDe(const Ocurrencia &ocurrencia)
    {
        return const_cast<AsientoDelModelo *>(std::as_const(*this).asientoDe(ocurrencia));
    }

    // What the rules say each row of `lista` shows, and the window that decides the others.
    LoQueMuestra queMuestra(const ListaDelModelo &lista) const;

    // The occurrence each row of `lista` is booked under when the clerk books the rows `marcadas`
    // (in the list's order), `confirmadas` of them confirmed as new: its own, or for a repeat
    // confirmed, the next occurrence no one booked and no row holds.
    QList<Ocurrencia> ocurrenciasAlImputar(const ListaDelModelo &lista, const LoQueMuestra &esperado,
                                           const QList<int> &marcadas) const;

    // Whether the commission of `ocurrencia` was borne.
    bool comisionSoportada(const Ocurrencia &ocurrencia) const { return comisionesSoportadas.count(ocurrencia) > 0; }

private:
    std::vector<QByteArray> archivos_;
};

// "dd/MM/yyyy".
QString Dia(const QDate &d);
