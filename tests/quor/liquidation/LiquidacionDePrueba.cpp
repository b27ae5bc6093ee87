/*
 * Writes owners, balances, building settings and ledger payments of building 5 into the test
 * folder, runs the liquidation over them and reads back the rows it left. Changes to rows that
 * exist go through one helper that finds the row by key, edits and posts it; new rows go through
 * the base fixture's append helper. The readers ask the database in SQL, so a filter or position
 * on the dm tables does not affect what they return. A test needs a sheet before it runs the
 * liquidation.
 */
#include "tests/quor/liquidation/LiquidacionDePrueba.h"

#include "quor/liquidation/liquidacion/LiquidacionDePlanilla.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

using Campos = QList<std::pair<QString, QVariant>>;

// The table stays on the changed row afterwards. A failed ASSERT returns from this helper only, so
// the calling test goes on with the failure recorded.
void Cambiar(db::Table *t, const QVariantList &clave, const Campos &valores)
{
    ASSERT_TRUE(t->findKey(clave));
    ASSERT_TRUE(t->edit());
    for (const auto &[campo, v] : valores)
        ASSERT_TRUE(t->fieldByName(campo)->setValue(v)) << campo.toStdString();
    ASSERT_TRUE(t->post()) << t->lastError().message.toStdString();
}

} // namespace

void LiquidacionDePrueba::propietario(double cod, const Valores &valores)
{
    Cambiar(dm.Propietarios, {cod}, valores);
}

// The building is made current first because append() supplies COD, which the loop reads before
// posting. The unit is that number less 5000, so a COD of 5004 gives unit "4".
void LiquidacionDePrueba::masPropietarios(int cuantos)
{
    ASSERT_TRUE(dm.Edificios->findKey({5}));
    for (int i = 0; i < cuantos; ++i) {
        ASSERT_TRUE(dm.Propietarios->append());
        const double cod = dm.Propietarios->fieldByName(q("COD"))->asFloat();
        dm.Propietarios->fieldByName(q("UNIDAD"))->setValue(QString::number(cod - 5000));
        dm.Propietarios->fieldByName(q("NOMBRE"))->setValue(q("Propietario %1").arg(cod));
        ASSERT_TRUE(dm.Propietarios->post()) << dm.Propietarios->lastError().message.toStdString();
        for (int cuenta : {0, 1})
            Agregar(dm.Saldos, {{q("PROPIETARI"), cod}, {q("CUENTA"), cuenta}, {q("EDIFICIO"), 5}, {q("SALDO_E"), 0.0},
                                {q("SALDO_I"), 0.0}, {q("SALDO_G"), 0.0}});
    }
}

void LiquidacionDePrueba::saldo(double cod, int cuenta, const Valores &valores)
{
    Cambiar(dm.Saldos, {cod, cuenta}, valores);
}

void LiquidacionDePrueba::edificio(const Valores &valores)
{
    Cambiar(dm.Edificios, {5}, valores);
}

void LiquidacionDePrueba::pago(double ref, double haber, int periodo, int cuenta, bool cerrada)
{
    Agregar(dm.Movimientos, {{q("Edificio"), 5}, {q("Periodo"), periodo}, {q("Cuenta"), cuenta}, {q("Ref"), ref},
                             {q("Haber"), haber}, {q("Cerrada"), cerrada}});
}

QVariant LiquidacionDePrueba::fila(double cod, const char *campo, int planilla, int cuenta)
{
    return dm.Database1->scalar(q("SELECT \"%1\" FROM \"Liquidacion\" WHERE \"EDIFICIO\" = 5 AND \"NUMERO\" = ? AND "
                                  "\"TIPOCUENTA\" = ? AND \"PROPIETARI\" = ?")
                                    .arg(q(campo)),
                                {planilla, cuenta, cod})
        .value_or(QVariant());
}

int LiquidacionDePrueba::filas(int planilla, int cuenta)
{
    return dm.Database1
        ->scalar(q("SELECT COUNT(*) FROM \"Liquidacion\" WHERE \"EDIFICIO\" = 5 AND \"NUMERO\" = ? AND \"TIPOCUENTA\" = ?"),
                 {planilla, cuenta})
        .value_or(0)
        .toInt();
}

// Both calls receive only dm, so building 5 has to be the current row before its columns are
// worked out.
void LiquidacionDePrueba::liquidar()
{
    ASSERT_TRUE(dm.Edificios->findKey({5}));
    Liquidar(dm, ColumnasDelEdificio(dm));
}
