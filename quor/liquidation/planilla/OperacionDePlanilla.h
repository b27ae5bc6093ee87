#pragma once

#include "platform/db/storage/Transaction.h"
#include "quor/foundation/datos/FallaDePlanilla.h"

#include <QString>
#include <QVariant>

class TDM1;
struct DatosDePlanilla;
namespace db { class Database; class Table; }

// The data folder's database; FallaDePlanilla when the tables are not open.
db::Database &BaseDePlanillas(TDM1 &dm);

// One user operation that writes to the sheets: every post made while it lives stays or none
// does. It refuses to start when the data folder cannot begin the operation.
class OperacionDePlanilla
{
public:
    explicit OperacionDePlanilla(TDM1 &dm);
    // Makes the operation's writes permanent; throws FallaDePlanilla when that fails.
    void confirmar();
    // For the part of an operation that adds many rows of its own and handles no refusal of them:
    // they go to a server without waiting for each answer, and a row the server refuses fails the
    // operation at confirmar() (or at its next read) instead of at its Grabar(). `enviar` false
    // ends it.
    void enviarFilasSinEsperar(bool enviar = true);

private:
    db::Transaction transaccion_;
};

// A walk that writes owner by owner, each owner one operation, and stopped at `propietario`:
// the owners before it keep what was written, so a rerun finishes the rest. The failure's
// message tells how many owners were done and where it stopped.
FallaDePlanilla DetenidaEnPropietario(const FallaDePlanilla &falla, int hechos, double propietario);

// How a read that failed names the lines of the current sheet.
QString LasLineasDeLaPlanilla();
// `leida`, what a move of `tabla` answered: false is a read that failed, never the end of its rows
// nor a row that is missing; throws FallaDePlanilla NoSePudoLeer(`que`, the engine's reason).
void ExigirLectura(bool leida, const db::Table &tabla, const QString &que);
// findKey of `clave` on `tabla`: false only when no row holds it; a read that fails throws
// FallaDePlanilla NoSePudoLeer(`que`, the engine's reason).
bool BuscarClave(db::Table &tabla, const QVariantList &clave, const QString &que);
// lookup of `campo` in the first row of `tabla` whose `claves` ("A;B") hold `valores`: null only
// when no row does; a read that fails throws FallaDePlanilla NoSePudoLeer(`que`).
QVariant BuscarValor(db::Table &tabla, const QString &claves, const QVariantList &valores, const QString &campo,
                     const QString &que);

// The index a shared table object is read in comes back as it was when this goes, by any path.
class IndiceGuardado
{
public:
    explicit IndiceGuardado(db::Table &tabla);
    ~IndiceGuardado();
    IndiceGuardado(const IndiceGuardado &) = delete;
    IndiceGuardado &operator=(const IndiceGuardado &) = delete;

private:
    db::Table &tabla_;
    QString indice_;
};

// Posts `tabla`; on failure the pending change is dropped and FallaDePlanilla carries the reason.
void Grabar(db::Table &tabla);
// A field's value, and its amount (0 when empty).
QVariant Valor(const db::Table &tabla, const char *campo);
double Importe(const db::Table &tabla, const char *campo);
// Sets the filter and switches it on; a text the table cannot read is a FallaDePlanilla.
void Filtrar(db::Table &tabla, const QString &filtro);
// Sets a field; a value the field refuses is a FallaDePlanilla.
void Poner(db::Table &tabla, const char *campo, const QVariant &valor);

// The sheet row `hoja` (in edit) takes the type, texts, dates and options of `datos` and the
// accounting period `periodo`.
void EscribirDatos(db::Table &hoja, const DatosDePlanilla &datos, int periodo);
