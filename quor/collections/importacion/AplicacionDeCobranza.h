#pragma once

#include "quor/collections/cobranza/RubrosDeLaCaja.h"
#include "quor/collections/importacion/FilasDeAplicacion.h"
#include "quor/collections/importacion/ListaDeCobranza.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>

class ConsultasDeAplicacion;

// The import panel as the clerk leaves it when pressing "Aceptar".
struct OpcionesDeAplicacion {
    int modo = 0;                   // the mode the list was read in: how its cells are read
    int columna = 0;                // the mode the file was opened in, written into each movement
    std::optional<QDate> fecha;     // the date chosen in place of each row's own
    bool descontarComision = false; // "Descontar comisiones", shown and checked
    bool imputarComision = false;   // "Imputar comisiones como gasto particular", checked
    bool ordinariasPrimero = false; // "Comenzar cobrando ordinarias", shown and checked
    bool porCuenta = false;         // mode 15 and "Cobrar cuentas por separado", shown and checked
    QString archivo;                // the file's name without its folder
    RubrosDeLaCaja rubros;
};

// The books as a reading of a list's rows found them: the version of the folder's data it began
// at (db::Database::dataVersion(), which moves with every write of any program) and the SHA-256
// of the list's file. While the version stays, a reading of the same list tells the same.
struct LibrosLeidos {
    quint64 version = 0;
    QString huella;
};

// A free occurrence of a record (RegistroDeLaVez): one no one has booked and no row of the list
// holds as its own, and whether the owner bore its commission already.
struct OcurrenciaLibre {
    QString registro;
    bool comision = false;
};

// What the books hold of the rows of a list, by their lines (numbered as in FilaImportada): the
// payments booked before (`pagos`; `deEsteArchivo` those booked from this very file), those
// whose commission the owner bore already (charged as a particular expense, or taken off the
// payment), and those only equal in owner, date and amount to a payment booked from another file
// or to what the owner's current accounts collected that day (`iguales`). `origen` tells of each
// line of `pagos` and `iguales` where it was booked; `registroReservado`, of a line this file
// booked under another occurrence of its record, that occurrence's record. A line of `pagos`
// booked from another file is booked again only once the clerk confirms it as a new payment:
// under the next of the free occurrences of its record (`libres`, the place of its record in
// `ocurrenciasLibres`), first confirmed first. `redesDelArchivo` are the network modes the file's
// bytes were applied in, and `archivoAplicado` whether they were (an earlier version records no
// mode). `libros`: the books it was read from, when known.
struct LineasYaAplicadas {
    QSet<int> pagos, deEsteArchivo, comisiones, iguales;
    QHash<int, QString> origen, registroReservado;
    QHash<int, qsizetype> libres;
    QList<QList<OcurrenciaLibre>> ocurrenciasLibres;
    QSet<int> redesDelArchivo;
    bool archivoAplicado = false;
    std::optional<LibrosLeidos> libros;
};

// Everything applying a list writes, worked out before anything is written: the ledger movements,
// current-account entries and balance rows in their order (each balance row once, with the
// balances it was read with, so a change by another program since is refused), the log lines,
// the lines booked now, and what the closing message tells.
struct PlanDeAplicacion {
    FilasDeAplicacion asientos;
    QStringList log;
    QList<int> pagos, comisiones; // the lines whose payment, or commission, is borne now
    // Of each of `pagos`, the places in `asientos.entradas` of the entries it books: from the first
    // to past the last (a payment's entries follow one another).
    QList<std::pair<qsizetype, qsizetype>> entradasDeLosPagos;
    int marcadas = 0;
    int yaAplicadas = 0;       // rows whose payment an earlier run booked
    int igualesOmitidas = 0;   // checked rows found equal to a payment booked since the file was read
    int pagosListados = 0;     // rows naming an owner
    int sinMarcar = 0;         // of which left unchecked and not booked before
    int noCobrados = 0;        // checked, and answered "No" at the low-debt question: collected by no one
    int imputados = 0;         // payments booked now
    bool completa = false;     // every row of the list is checked (and not answered "No") or was booked before
    QStringList omitidas;      // "code: amount" of the rows without owner or building (Omitidas)
    QStringList sinDeposito;   // bank account texts no ledger account can hold
    std::optional<LibrosLeidos> libros; // what it was planned on (LineasYaAplicadas::libros)
};

// The clerk's part while a list is planned: the question when a payment per account meets a debt
// of one peso or less (true for Yes), and what runs after each checked row (the window's pending
// messages).
struct DialogoDeAplicacion {
    std::function<bool(const QString &texto)> confirmar;
    std::function<void()> despuesDeCadaFila = [] {};
};

// Plans the checked rows of `filas`, first to last, each on the balances the rows before leave;
// a checked row booked before, or equal to a payment booked (`aplicadas`), is passed over and
// counted. Throws FallaDePlanilla when the file's bytes were applied in another network mode,
// when every payment of the file was booked before, and, naming the row, when a row's date,
// amount, days or account cannot be read.
PlanDeAplicacion PlanificarAplicacion(const QList<FilaImportada> &filas, const OpcionesDeAplicacion &opciones,
                                      const LineasYaAplicadas &aplicadas, ConsultasDeAplicacion &consultas,
                                      const DialogoDeAplicacion &dialogo);

// The refusal of a file whose bytes were applied in another network mode than `modo`: its rows
// were read as that network reads them, and another reading of them may not be told from new
// payments. Empty when there is none.
QString ArchivoAplicadoEnOtraRed(int modo, const LineasYaAplicadas &aplicadas);

// What the closing message says of the rows not applied for want of their owner or building
// ("code: amount" each); empty when there are none.
QString Omitidas(const QStringList &omitidas);

// Whether a payment of owner `propietario` can be applied: its building is 1 or more and both
// the owner and the building exist.
bool PropietarioAplicable(ConsultasDeAplicacion &consultas, int propietario);
