// The routines that write by statement (an owner's new code across the books, a fixed charge
// replaced in every building, a period renumbered) pass the gate every row passes: a value its
// column does not admit is refused with the table, the column and the value, and nothing of the
// operation is written, the statements that ran before it included.

#include "quor/accounting/periodos/RenumeracionDePeriodo.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/registers/reglas/CambioDeCodigo.h"
#include "quor/registers/reglas/ReemplazoDeMontoFijo.h"
#include "tests/support/CarpetaDePrueba.h"

#include "platform/db/Table.h"
#include "platform/db/storage/Statement.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// What the books hold where the routines write: the owners' codes in each table, the first fixed
// charges and the movements' periods.
QString Libros(db::Database &base)
{
    QStringList leido;
    for (const char *sql : {"SELECT COD FROM Propieta ORDER BY COD", "SELECT PROPIETARI FROM Saldos ORDER BY 1",
                            "SELECT PROPIETARI FROM CtaCte ORDER BY 1", "SELECT Ref FROM Movimientos ORDER BY 1",
                            "SELECT COALESCE(MONTOFIJO1, 0) FROM Propieta ORDER BY COD",
                            "SELECT Periodo FROM Movimientos ORDER BY 1"}) {
        db::Statement consulta(base, q(sql));
        QStringList valores;
        if (consulta.bind({}))
            while (consulta.next())
                valores << QString::number(consulta.value(0).toDouble(), 'f', 2);
        leido << q(sql) + q(": ") + (consulta.error().isError() ? consulta.error().message : valores.join(u' '));
    }
    return leido.join(u'\n');
}

} // namespace

TEST(SentenciasQueEscriben, UnValorQueSuColumnaNoAdmiteNoEscribeNadaDeLaOperacion)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    TDM1 &dm = carpeta.dm();
    db::Database &base = *dm.Database1;
    // The owner's collection, in the books under its code, and a fixed charge.
    ASSERT_TRUE(base.execute(q("INSERT INTO CtaCte (PROPIETARI, CUENTA, NROOP, CONCEPTO) VALUES (5001, 0, 1, 'Expensas')")));
    ASSERT_TRUE(base.execute(q("INSERT INTO Movimientos (NroOp, Edificio, Periodo, Ref, Detalle, Haber) "
                               "VALUES (900, 5, 1, 5001, 'cobro', 10)")));
    ASSERT_TRUE(base.execute(q("UPDATE Propieta SET MONTOFIJO1 = 1500 WHERE COD = 5001")));
    const QString antes = Libros(base);
    const auto codigo = [&](qint64 nuevo, int edificio) {
        return [=, &dm](db::Error &error) {
            return CambiarCodigoPropietario(dm.Propietarios->database(), 5001, nuevo, edificio, error);
        };
    };
    const struct {
        const char *rutina;
        std::function<bool(db::Error &)> correr;
        const char *rechazo;
    } casos[] = {
        {"Cambio de código a -5", codigo(-5, 0),
         "La tabla Saldos no admite el valor que se escribe en PROPIETARI. PROPIETARI: '-5': el valor no puede ser negativo."},
        {"Cambio de código más allá de la columna", codigo(10000000000000000LL, 0),
         "La tabla Saldos no admite el valor que se escribe en PROPIETARI. PROPIETARI: '10000000000000000': un código va "
         "de 0 a 9007199254740992."},
        // Saldos, CtaCte, Liquidacion and Recibos take the code; the ledger's reference cannot.
        {"Cambio de código más allá de la referencia de un movimiento", codigo(3000000000LL, 5),
         "La tabla Movimientos no admite el valor que se escribe en Ref. Ref: '3000000000': un código va de -1 a "
         "2147483647."},
        {"Reemplazo de monto fijo",
         [&](db::Error &error) { return ReemplazarMontoFijo(dm.Propietarios->database(), 1, 1500, 2e9, error); },
         "La tabla Propieta no admite el valor que se escribe en MONTOFIJO1. MONTOFIJO1: '2000000000': un importe va de "
         "-999,999,999.99 a 999,999,999.99."},
        {"Renumeración del período", [&](db::Error &error) { return RenumerarPeriodo(dm, 5, 1, -5, error); },
         "La tabla Movimientos no admite el valor que se escribe en Periodo. Periodo: '-5': el valor no puede ser "
         "negativo."},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.rutina);
        db::Error error;
        EXPECT_FALSE(caso.correr(error));
        EXPECT_EQ(error.message, q(caso.rechazo));
        EXPECT_FALSE(base.inTransaction());
        EXPECT_EQ(Libros(base), antes);
    }
}
