#pragma once

#include <QString>
#include <QStringList>

namespace db { class Table; }

// The unit's figures that the occupant record does not hold.
struct CifrasDeUnidad {
    QString superficie;  // SUPERFICIE of the owner row, as its text
    QString cubierta;    // SUPERFICIE_CUBIERTA, as its text
    QString pagado;      // amount paid, already in whole cents (10 digits)
    QString expensas;    // amount of expenses, already in whole cents (10 digits)
};

enum class VarianteRegistro {
    Unidad,       // the occupants' window: every cell as the record holds it
    Exportacion,  // the building's export: the alternative address falls back to the property's
};

// Throws ErrorRegistros when the occupant is "LOCATARIO" or "OTROS" with the owner's own document
// number ("Si el propietario y el ocupante son la misma persona" + line break + "la identificación
// no puede ser LOCATARIO u OTROS.").
void VerificarIdentidad(const db::Table &ocupante);

// The 615-character line the tax agency takes for one unit, from the current row of `ocupante`
// (a table with the fields of "Ocupantes.DB"). Text cells are padded with blanks and cut; number
// cells padded with zeros; a number the record leaves empty is written as zeros and a country not
// chosen as "000", so the line always keeps its width. Checks the identity rule first.
QString RegistroDeUnidad(const db::Table &ocupante, const CifrasDeUnidad &cifras, const QStringList &paises,
                         VarianteRegistro variante);

// Cents of an amount as the occupants' window writes them: first with two decimals, then cut.
QString CentavosDeImporte(double importe);
// Cents of a sum kept in whole ten-thousandths, any fraction of a cent cut.
QString CentavosDeDiezmilesimos(qint64 diezmilesimos);
