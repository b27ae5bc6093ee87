/*
 * Reads, checks and rewrites the owners' coefficients, one COEF column for each expense-sheet
 * column of the building. SumarCoeficientes gives the sums, ColumnaParaAjustar tells which columns
 * are off, and AjustarCoeficiente or ReplicarCoeficiente rewrites one through CambiarColumna. All
 * of them work on the owners in the caller's current filter, through a cursor of their own, so a
 * sum and the adjustment based on it must be made under the same filter.
 */
#include "quor/registers/reglas/Coeficientes.h"

#include "common/LecturaFallida.h"
#include "platform/db/Table.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"

namespace {

QString Coef(int columna)
{
    return QStringLiteral("COEF%1").arg(columna);
}

// A filter text that is set but not switched on does not count: the view is then the whole table.
QString Vista(const db::Table &propietarios)
{
    return propietarios.isFiltered() ? propietarios.filter() : QString();
}

// Every owner in view, from the first, gets `nuevo` of its value of the column; one transaction.
bool CambiarColumna(db::Table &propietarios, int columna, const std::function<QVariant(const db::Field *)> &nuevo,
                    db::Error &error)
{
    return EscribirEnCursorPropio(propietarios, Vista(propietarios), [&](db::Table &t) {
        // A step that fails is no end of the owners: the scope is undone and the failure told.
        bool paso = true;
        for (; paso && !t.eof(); paso = t.next()) {
            // An invalid value from `nuevo` means "leave this owner alone"; the row is skipped
            // without being edited.
            const QVariant valor = nuevo(t.fieldByName(Coef(columna)));
            if (!valor.isValid())
                continue;
            if (!t.edit() || !t.fieldByName(Coef(columna))->setValue(valor) || !t.post())
                return false;
        }
        return paso;
    }, error);
}

} // namespace

ColumnasDeCoeficientes ColumnasDelEdificio(const db::Table &edificios)
{
    ColumnasDeCoeficientes columnas;
    // Columns are numbered from 1 in the field names and from 0 in the array, hence n - 1 here and
    // in the sums.
    for (int n = 1; n <= CantidadDeColumnas; ++n) {
        columnas[n - 1].enUso = !edificios.fieldByName(QStringLiteral("COL%1").arg(n))->asString().isEmpty();
        columnas[n - 1].montoFijo = edificios.fieldByName(QStringLiteral("COL%1_FIJO").arg(n))->asBoolean();
    }
    return columnas;
}

QString FormatoDeCoeficiente(const ColumnaDeCoeficientes &columna)
{
    return columna.montoFijo ? QStringLiteral("#0.00") : QStringLiteral("#0.000000");
}

std::array<double, CantidadDeColumnas> SumarCoeficientes(db::Table &propietarios)
{
    std::array<double, CantidadDeColumnas> sumas{};
    CursorPropio propio(propietarios.database(), propietarios.tableName(), Vista(propietarios));
    RecorrerFilas(propio, QStringLiteral("los coeficientes de los propietarios"), [&sumas](db::Table &t) {
        for (int n = 1; n <= CantidadDeColumnas; ++n)
            sumas[n - 1] += t.fieldByName(Coef(n))->asFloat();
    });
    return sumas;
}

QString NumeroGeneral(double numero)
{
    // Fifteen digits hide the rounding of binary sums: 0.1 added ten times gives
    // 0.9999999999999999, which is written "1".
    return QString::number(numero, 'g', 15);
}

QString TextoDeSumas(const ColumnasDeCoeficientes &columnas, const std::array<double, CantidadDeColumnas> &sumas)
{
    QString texto;
    for (int n = 1; n <= CantidadDeColumnas; ++n)
        if (columnas[n - 1].proporcional() && sumas[n - 1] != 0)
            texto += QStringLiteral("Total %1: %2%\r").arg(n).arg(NumeroGeneral(sumas[n - 1] * 100));
    return texto;
}

bool ColumnaParaAjustar(const ColumnaDeCoeficientes &columna, double suma)
{
    // Comparing the text instead of the number keeps a column that is off only by rounding from
    // being offered. The test for a positive sum also keeps zero from becoming the divisor in
    // AjustarCoeficiente.
    return columna.proporcional() && suma > 0 && NumeroGeneral(suma) != QStringLiteral("1");
}

bool AjustarCoeficiente(db::Table &propietarios, int columna, double suma, db::Error &error)
{
    // With a sum of 0.8, an owner's 0.2 becomes 0.25. The invalid QVariant for an empty value
    // makes CambiarColumna skip that owner.
    return CambiarColumna(propietarios, columna, [suma](const db::Field *valor) {
        return valor->isNull() ? QVariant() : QVariant(valor->asFloat() / suma);
    }, error);
}

bool ReplicarCoeficiente(db::Table &propietarios, int columna, double valor, db::Error &error)
{
    // Unlike the adjustment, this also fills the owners whose value was empty.
    return CambiarColumna(propietarios, columna, [valor](const db::Field *) { return QVariant(valor); }, error);
}

double CoeficienteParejo(db::Table &propietarios)
{
    CursorPropio propio(propietarios.database(), propietarios.tableName(), Vista(propietarios));
    // -1 marks owners that could not be read, apart from a real count of 0. Four owners give 0.25
    // each.
    const int cantidad = propio.abierto() ? propio.tabla().recordCount() : -1;
    if (cantidad < 0)
        throw FallaDePlanilla{NoSePudoLeer(QStringLiteral("la cantidad de propietarios"), propio.tabla().lastError().message)};
    return cantidad > 0 ? 1.0 / cantidad : 0;
}
