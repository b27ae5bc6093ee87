#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What reading a collection file gives the desk: the import list with its labels. Every cell
// is the text the list shows, and the applying of the list reads those texts back.

// One row of the list: the caption (the payment date), the sub-items from the owner code on,
// and the line of the file it came from.
struct FilaImportada {
    QString fecha;
    QStringList celdas;
    int linea = 0;
    bool marcada = true;
    // The payment's record as the network wrote it: its line without the blanks that end it,
    // and, when the file holds the same record more than once, which of them it is. With the
    // date, owner and amount it makes the payment's identity within its network
    // (IdentidadDePago), whatever the file's line ends or the records around it.
    QString registro = {};
    // Equal in owner, date and amount to a payment booked from another file: listed unchecked,
    // and booked only when the clerk checks it.
    bool igualAOtroAplicado = false;
};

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
    // "Descontar comisiones" and "Imputar comisiones como gasto particular" are offered.
    bool conComision = false;
    // Whether the list may be applied, printed and exported: a payment was listed.
    bool aceptable = false;
    std::optional<LecturaDetenida> detenida;
    // The collection account a BBVA file names in its first lines, for the desk to keep.
    std::optional<QString> cuentaCobranza;
    // A file the reader refuses as a whole, or a mode without a reader: the message, and
    // nothing else of the list means anything.
    QString rechazo;
};
