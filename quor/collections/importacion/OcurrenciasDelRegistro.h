#pragma once

#include "quor/collections/importacion/AplicacionDeCobranza.h"
#include "quor/collections/schema/CobranzasAplicadas.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <utility>

// The record of a row and which occurrence of it the row is: identical records of one file are
// told apart by their order (RegistroDeLaVez), the first with no mark.
std::pair<QString, int> RegistroYVez(const QString &registro);

// The day a payment was booked, as the list tells it.
QString DiaDeAplicacion(const QDateTime &cuando);

// The rows of a list that bring one payment's record (its date, owner, amount and record), each
// with its own occurrence, and what the books hold of every occurrence of it. A row is this
// file's when its own occurrence was booked from this file, or when an occurrence that no row
// holds as its own was booked from this file (the clerk booked a row as a new payment under it):
// those go, in order, to the rows whose own occurrence was booked from another file. Every other
// row whose own occurrence was booked is booked again only once the clerk says it is a new
// payment, under an occurrence no one has booked or holds, each confirmed row its own.
class OcurrenciasDelRegistro
{
public:
    // `primera`: a row of the record, its record without an occurrence's mark.
    explicit OcurrenciasDelRegistro(const FilaImportada &primera);

    // The row of line `linea` is occurrence `vez`, of identity `identidad`.
    void agregar(int linea, int vez, const QString &identidad);

    // Fills `aplicadas` with what the books (`pagados`, the booked payments by identity, and the
    // commissions borne, `soportadas`) hold of the rows, for the file `huella`, and `esDeLaFila`
    // with the booked payment each booked row is. `iguales`: how many payments the books record
    // with the record's owner, date and amount; an occurrence is booked past the rows' last one
    // only as a free one, never past the rows' last one and that many.
    void clasificar(const QString &huella, const QHash<QString, const PagoAplicado *> &pagados,
                    const QSet<QString> &soportadas, int iguales, LineasYaAplicadas &aplicadas,
                    QHash<int, const PagoAplicado *> &esDeLaFila);

private:
    QString identidad(int vez);

    struct Fila {
        int linea, vez;
    };
    FilaImportada base_;
    QList<Fila> filas_;
    QHash<int, QString> propias_; // the identity of each occurrence a row holds
};
