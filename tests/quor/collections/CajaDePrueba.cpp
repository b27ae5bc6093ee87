/*
 * Prepares the data that collection tests start from, and gives them short ways to read tables,
 * change a balance and make a write fail. The constructor adds the rubros, a bank account, a
 * currency and the balances of owner 5001; CobranzaDe5001() describes a collection that matches
 * them.
 */
#include "tests/quor/collections/CajaDePrueba.h"

#include "tests/support/FilasDeConsulta.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

CajaDePrueba::CajaDePrueba()
{
    for (const auto &[codigo, nombre] : {std::pair{12, "EXPENSAS ADEUDADAS"}, {20, "PUNITORIOS"}, {30, "REINTEGROS"},
                                         {40, "DEPOSITOS"}})
        Agregar(dm.Rubros, {{q("CODIGO"), codigo}, {q("DESCRIPCION"), q(nombre)}});
    Agregar(dm.Accounts, {{q("EDIFICIO"), 5}, {q("NUMERO"), 1001}, {q("CODIGO"), q("1001")}, {q("NOMBRE"), q("Banco Sur")},
                          {q("CTACTE"), true}});
    Agregar(dm.Divisas, {{q("CODIGO"), 2}, {q("DESCRIPCIO"), q("Dólar")}, {q("COEF"), 1000}});
    // The same 1000 and 80 appear in CobranzaDe5001(), so change both together.
    cambiarSaldo({{q("SALDO_E"), 1000}, {q("SALDO_I"), 80}});
}

int CajaDePrueba::filas(const char *tabla)
{
    return leer(q("SELECT COUNT(*) FROM ") + q(tabla)).toInt();
}

QVariant CajaDePrueba::leer(const QString &sql, const QVariantList &valores)
{
    return dm.Database1->scalar(sql, valores).value_or(QVariant());
}

QString CajaDePrueba::leerFilas(const char *formato, const QString &sql, const QVariantList &valores,
                                const QString &separador)
{
    return FilasDeConsulta(*dm.Database1, formato, sql, valores, separador);
}

void CajaDePrueba::cambiarSaldo(const Valores &valores)
{
    // Finds the row by owner and account together; if it is missing, the assertion leaves before
    // another row can be changed.
    ASSERT_TRUE(dm.Saldos->locate(q("PROPIETARI;CUENTA"), {5001, 0}));
    Cambiar(dm.Saldos, valores);
}

void CajaDePrueba::fallarEnPost(int cual)
{
    // Counts posts from 1, starting now, and fails only the one numbered `cual`: with 2, the first
    // and third pass. Other failure points are not counted.
    dm.Database1->setFailureHook([cual, posts = 0](db::Database::FailurePoint punto) mutable {
        return punto == db::Database::FailurePoint::Post && ++posts == cual;
    });
}

CobranzaManual CobranzaDe5001()
{
    CobranzaManual c;
    c.propietario = 5001;
    c.nombre = q("Propietario 1");
    c.unidad = q("1");
    c.edificio = 5;
    c.periodo = 1;
    c.saldoE = 1000;
    c.saldoI = 80;
    c.descripcion = q("Expensas comunes");
    c.fecha = QDate(2026, 3, 15);
    c.hora = QTime(10, 30);
    // Apart from 3, these are the codes of the rubros the constructor adds.
    c.rubros = {3, 12, 20, 30, 40};
    c.saldoAnteriorLiquidado = 5000000;
    c.deudaLiquidada = 500;
    c.periodoLiquidado = q("Marzo 2026");
    return c;
}
