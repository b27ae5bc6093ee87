#pragma once

#include <QDate>
#include <QHash>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

// What reading a collection file gives the desk: the import list with its labels. Every cell
// is the text the list shows; each row also carries the values its reader read.

// What the books already hold of a listed payment, as found when the file was read.
enum class YaEnLosLibros {
    No,
    DeEsteArchivo, // booked from this very file (its bytes): never booked again
    Repetido,      // its record, date, owner and amount booked from another file
    Igual,         // equal in owner, date and amount to a payment booked from another file, or to
                   // what the owner's current accounts collected that day
};

// What a network's reader read of a payment, carried with its row from the reading to its
// booking; amounts in ten-thousandths, each the cents its cell shows. The cells show it; nothing
// reads it back from the cells.
struct PagoLeido {
    int propietario = 0;
    QDate fecha;       // the payment's own date; invalid when its caption is no date
    qint64 importe = 0;
    qint64 comision = 0; // what the network charged; 0 where it lists none
    // The surcharge over the first-due amount and the days late, as the slip's due dates give
    // them; 0 when the payment is none of that.
    qint64 recargo = 0;
    int dias = 0;
    // Plataforma de Pagos: the owner's account the payment is for and the channel it came by.
    int cuenta = 0;
    QString canal = {};
};

// The desk keeps it in its list's rows.
Q_DECLARE_METATYPE(PagoLeido)

// One row of the list: the caption (the payment date), the sub-items from the owner code on,
// and the line of the file it came from.
struct FilaImportada {
    QString fecha;
    QStringList celdas;
    int linea = 0;
    bool marcada = true;
    // The payment's record as the network wrote it (what its reader read, without the padding
    // and marks of the file: LecturaDeCobranza::agregarPago), and, when the file holds the same
    // record more than once, which of them it is (RegistroDeLaVez). With the date, owner and
    // amount it makes the payment's identity (IdentidadDePago), whatever the file's line ends,
    // the records around it or the network mode it is read in.
    QString registro = {};
    // The payment's identity, worked out from the above when the row is read (IdentidadListada):
    // a list is checked against the books more than once before it is booked.
    QString identidad = {};
    // A payment the books may hold already is listed unchecked; `origen` says where from ("desde
    // otro archivo, el 16/03/2012"). The clerk may book a repeated or like one by checking it,
    // once asked (`confirmada`).
    YaEnLosLibros enLosLibros = YaEnLosLibros::No;
    QString origen = {};
    bool confirmada = false;
    // What the reader read; none in a row made otherwise (a summary row, which names no owner),
    // which is never booked.
    std::optional<PagoLeido> leido = {};
};

// Each member moves as its bytes: a list of fifty thousand rows grows by moving its memory, not
// row by row.
Q_DECLARE_TYPEINFO(FilaImportada, Q_RELOCATABLE_TYPE);

// The record of the `vez`-th payment of one date, owner, amount and record: the first keeps the
// record as it is.
inline QString RegistroDeLaVez(const QString &registro, int vez)
{
    return vez == 1 ? registro : registro + QLatin1Char('\n') + QString::number(vez);
}

// Why a reading stopped before the end of the file: the line (counted from 1), the text that
// could not be read and the message the clerk sees.
struct LecturaDetenida {
    int linea = 0;
    QString texto;
    QString mensaje;
};

struct ListaDeCobranza {
    int modo = 0;
    // The SHA-256 of the file's bytes: the file its payments are booked from (CobranzasAplicadas.h).
    QString huella;
    QList<FilaImportada> filas;
    // The panel's labels, empty when the network does not fill them.
    QString fecha, registros, total, comision, neto;
    // What the clerk is told when the file's trailer is missing or tells other figures than the
    // payments listed (PonerCifrasDelArchivo); empty otherwise.
    QString avisoDelCierre;
    // "Descontar comisiones" and "Imputar comisiones como gasto particular" are offered.
    bool conComision = false;
    // Whether the list may be applied, printed and exported: a payment was listed.
    bool aceptable = false;
    std::optional<LecturaDetenida> detenida;
    // The lines of the file, counted from 1, that hold something and are neither a payment nor a
    // header or trailer of the network's layout (AvisoDeLineasSinLeer tells them).
    QList<int> lineasSinLeer;
    // The collection account a BBVA file names in its first lines, for the desk to keep.
    std::optional<QString> cuentaCobranza;
    // The record a row (by its line) was listed with, once a confirmed repeat is booked under
    // another occurrence of it (TomarConfirmadas): the booking reads the books again for the rows
    // as they were shown. Kept beside the rows, as few are moved, rather than in each of them.
    QHash<int, QString> registrosListados;
    // A file the reader refuses as a whole, or a mode without a reader: the message, and
    // nothing else of the list means anything.
    QString rechazo;
};
