#pragma once

#include "quor/collections/importacion/AplicacionDeCobranza.h"

#include <QDate>
#include <QString>

#include <optional>

// One checked row of the import list as its application reads it; amounts in whole
// ten-thousandths.
struct PagoImportado {
    int renglon = 0;   // the row's place in the list, from 1, for the messages
    int linea = 0;     // the file's line it came from
    QString codigo;    // the owner code as listed
    int propietario = 0, edificio = 0;
    QDate fecha;       // the date booked
    qint64 importe = 0, comision = 0, recargo = 0;
    int dias = 0;
    int cuenta = 0;    // Plataforma de Pagos: the account the payment is for
    QString etiqueta;  // the network's word in the texts
};

// A summary row (BBVA's daily totals) names no owner and is never applied.
bool TienePropietario(const FilaImportada &fila);

// The payment of a row as its reader read it (FilaImportada::leido), to be booked in the list's
// mode: the amount paid, the commission, the account, the network's word, and the surcharge and
// days listed where the mode books them. The date is the one chosen, else the row's own. Throws
// FallaDePlanilla naming the row when the row carries no reading, or its own date is needed and
// none was read.
PagoImportado LeerPago(const FilaImportada &fila, int renglon, const OpcionesDeAplicacion &opciones);

// What the reader read of the row; FallaDePlanilla naming the row when it was made otherwise.
const PagoLeido &LoLeido(const FilaImportada &fila, int renglon);

// The cell that shows the network's commission in the rows of mode `modo` (counted from the
// owner code); none in the modes whose networks list no commission (BAPRO, CUCEI, Supervielle,
// Pago Mi Expensa), whose rows may still have a cell there, empty or of another kind.
std::optional<int> CeldaDeComision(int modo);

// A date as the readers write it in a row's caption: dd/mm/yyyy, or dd-mm-yyyy as BBVA writes
// it; invalid otherwise. Read once, when the row is listed (PagoLeido::fecha).
QDate FechaListada(const QString &texto);

// The row's own date as its reader read it from the caption; FallaDePlanilla naming the row when
// it is none.
QDate FechaDelArchivo(const FilaImportada &fila, int renglon);

// The payment's identity: the SHA-256, in 64 lower-case hex digits, of its date, owner, amount
// and record (FilaImportada::registro). A payment brought again by a copy of its file, whatever
// its line ends, by a later file with the same record, or read in another network mode to the
// same date, owner and amount, has the same one.
QString IdentidadDePago(const FilaImportada &fila);

// The identity worked out when the row was read, or IdentidadDePago for a row made otherwise.
QString IdentidadListada(const FilaImportada &fila);

// The network mode a file of mode `modo` is recorded as applied in: Banco Macro's files are those
// of Cámara de La Plata.
int RedDelModo(int modo);

// The name of the network of the desk's mode `modo` ("PAGO FACIL" for 2, "PAGO MIS CUENTAS" for
// BANELCO's 7); the mode's number when it names none.
QString NombreDeRed(int modo);
