/*
 * Puts account rows in place for tests and reads them back by SQL. Writes go through the data
 * module's tables: a row is made current, put in edit or append, filled and posted. Reads go
 * straight to the database. A failing post is armed before the operation under test, which then
 * runs in the wrapper that turns its failure into false.
 */
#include "tests/quor/collections/CuentasDePrueba.h"

#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "tests/support/FilasDeConsulta.h"

namespace {

void Escribir(db::Table &tabla, const QList<std::pair<QString, QVariant>> &valores)
{
    for (const auto &[campo, v] : valores)
        ASSERT_TRUE(tabla.fieldByName(campo)->setValue(v)) << campo.toStdString();
    ASSERT_TRUE(tabla.post()) << tabla.lastError().message.toStdString();
}

} // namespace

void CuentasDePrueba::entrada(double propietario, int cuenta, const QDate &fecha, const QString &concepto, const Valores &mas)
{
    ASSERT_TRUE(dm.CtaCte->append());
    // `mas` comes last, so a field it repeats replaces the value given here.
    Escribir(*dm.CtaCte, Valores{{QStringLiteral("PROPIETARI"), propietario}, {QStringLiteral("CUENTA"), cuenta},
                                 {QStringLiteral("FECHA"), fecha}, {QStringLiteral("CONCEPTO"), concepto}}
                             + mas);
}

void CuentasDePrueba::saldo(double propietario, int cuenta, const Valores &valores)
{
    ASSERT_TRUE(dm.Saldos->locate(QStringLiteral("PROPIETARI;CUENTA"), {propietario, cuenta}));
    ASSERT_TRUE(dm.Saldos->edit());
    Escribir(*dm.Saldos, valores);
}

void CuentasDePrueba::edificio(const Valores &valores)
{
    ASSERT_TRUE(dm.Edificios->findKey({5}));
    ASSERT_TRUE(dm.Edificios->edit());
    Escribir(*dm.Edificios, valores);
}

QVariant CuentasDePrueba::valor(const QString &sql, const QVariantList &valores)
{
    return dm.Database1->scalar(sql, valores).value_or(QVariant());
}

QString CuentasDePrueba::leerFilas(const char *formato, const QString &sql, const QVariantList &valores)
{
    return FilasDeConsulta(*dm.Database1, formato, sql, valores);
}

QString CuentasDePrueba::entradas(double propietario, int cuenta, const QString &expresion)
{
    // The inner query sorts by NROOP before the texts are joined; an account with no entries gives
    // an empty string.
    return valor(QStringLiteral("SELECT GROUP_CONCAT(x, ' ; ') FROM (SELECT %1 AS x FROM CtaCte WHERE PROPIETARI = ? "
                                "AND CUENTA = ? ORDER BY NROOP)")
                     .arg(expresion),
                 {propietario, cuenta})
        .toString();
}

void CuentasDePrueba::fallarEnPost(int cual)
{
    // The count lives in the hook and starts at 0 on each call. Other failure points don't advance
    // it: with 2, the first post passes, the second fails and the third passes.
    dm.Database1->setFailureHook([cual, posts = 0](db::Database::FailurePoint punto) mutable {
        return punto == db::Database::FailurePoint::Post && ++posts == cual;
    });
}

bool EjecutarSinFalla(const std::function<void()> &operacion)
{
    try {
        // Exceptions of other types are not caught and reach the test.
        operacion();
    } catch (const FallaDePlanilla &) {
        return false;
    }
    return true;
}
