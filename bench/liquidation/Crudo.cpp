/*
 * Liquidates one building's sheet and accepts it with plain SQL on SQLite, timing the work as a
 * single transaction. The first half totals the sheet, prorates it over the owners and writes
 * their Liquidacion rows; the second marks the expenses, rebuilds the fixed rows and posts an
 * entry and a new balance per owner from figures kept in memory. Helpers share one connection,
 * which must be open before a statement is prepared. Some statements bind Edificio and others have
 * building 5 written in, so the two must agree.
 */
#include "Crudo.h"

#include "EdificioGrande.h"

#include <QElapsedTimer>
#include <QStringList>

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

sqlite3 *base = nullptr;

// Accepts the three SQLite codes that mean success, a row or the end; on others it prints the
// connection's message and ends the process, so callers need no error path of their own.
void Revisar(int rc, const char *que)
{
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) {
        std::fprintf(stderr, "%s: %s\n", que, sqlite3_errmsg(base));
        std::exit(1);
    }
}

// One prepared statement, bound by position and run again and again.
class Sentencia
{
public:
    explicit Sentencia(const QString &sql)
    {
        Revisar(sqlite3_prepare_v2(base, sql.toUtf8().constData(), -1, &s_, nullptr), qPrintable(sql));
    }
    ~Sentencia() { sqlite3_finalize(s_); }
    // Rewinds the statement and binds the values from position 1, returning itself so that fila or
    // texto can follow. An empty list only rewinds. Bindings are not cleared, so positions left
    // out keep their earlier value, or NULL if never bound.
    Sentencia &operator()(std::initializer_list<double> valores)
    {
        // SQLite refuses new bindings on a statement that has been stepped and not reset.
        sqlite3_reset(s_);
        int i = 0;
        for (double v : valores)
            sqlite3_bind_double(s_, ++i, v);
        return *this;
    }
    // Binds one position as text and leaves the rest alone; it comes after the call operator,
    // which does the rewinding.
    Sentencia &texto(int i, const char *t)
    {
        sqlite3_bind_text(s_, i, t, -1, SQLITE_TRANSIENT);
        return *this;
    }
    // True while there is a row to read, false at the end. Inserts and updates run through it too:
    // their single step does the whole work and gives false.
    bool fila()
    {
        const int rc = sqlite3_step(s_);
        Revisar(rc, "step");
        return rc == SQLITE_ROW;
    }
    // Columns count from 0, unlike bindings, which count from 1. A NULL reads as 0.
    double n(int c) const { return sqlite3_column_double(s_, c); }
    const char *t(int c) const { return reinterpret_cast<const char *>(sqlite3_column_text(s_, c)); }

private:
    sqlite3_stmt *s_ = nullptr;
};

// Repeats a pattern over a range, joined by commas: "COL%1" from 1 to 3 gives COL1,COL2,COL3.
QString Lista(const char *formato, int desde, int hasta)
{
    QStringList l;
    for (int n = desde; n <= hasta; ++n)
        l << QString::fromLatin1(formato).arg(n);
    return l.join(QLatin1Char(','));
}

QString Marcas(int cuantas)
{
    return QStringList(cuantas, QStringLiteral("?")).join(QLatin1Char(','));
}

void Correr(const QString &sql)
{
    Sentencia s(sql);
    s({}).fila();
}

void Ejecutar(const char *sql)
{
    Revisar(sqlite3_exec(base, sql, nullptr, nullptr, nullptr), sql);
}

} // namespace

double LiquidarCrudo(const QString &archivo)
{
    Revisar(sqlite3_open(archivo.toUtf8().constData(), &base), "open");
    QElapsedTimer reloj;
    reloj.start();
    // Takes the write lock at once, so the reads that follow belong to the same transaction as the
    // writes based on them.
    Ejecutar("BEGIN IMMEDIATE");

    // The totals of the sheet's columns, which become the amounts to prorate.
    Sentencia columnas(QStringLiteral("SELECT %1 FROM Planillas WHERE EDIFICIO=? AND NUMERO=1 AND TIPOCUENTA=0 AND "
                                      "COALESCE(SUBTOTAL,0)=0").arg(Lista("SUM(COL%1)", 1, 10)));
    // An aggregate without grouping gives one row even when no line matches; its sums are then
    // NULL and read as 0.
    columnas({Edificio}).fila();
    double factor[10], total = 0;
    for (int n = 0; n < 10; ++n)
        total += factor[n] = columnas.n(n);
    Sentencia totales(QStringLiteral("UPDATE CtaEdificio SET %1,%2,TOTAL=? WHERE EDIFICIO=? AND PLANILLA=1 AND CUENTA=0")
                          .arg(Lista("TOTAL_COL%1=?", 1, 10), Lista("PRORRATEAR%1=?", 1, 10)));
    // Fills 22 positions: the ten sums as column totals, the same ten as amounts to prorate, the
    // grand total and the building.
    totales({factor[0], factor[1], factor[2], factor[3], factor[4], factor[5], factor[6], factor[7], factor[8], factor[9],
             factor[0], factor[1], factor[2], factor[3], factor[4], factor[5], factor[6], factor[7], factor[8], factor[9], total,
             double(Edificio)})
        .fila();
    Sentencia edificio(QStringLiteral("SELECT BOLETA, INTXEXP FROM Edificio WHERE COD=?"));
    edificio({Edificio}).fila();
    const double boleta = edificio.n(0), tasa = edificio.n(1);
    Correr(QStringLiteral("DELETE FROM Liquidacion WHERE EDIFICIO=5 AND NUMERO=1 AND TIPOCUENTA=0"));

    // Payments added up per Ref, which is looked up by owner code below; an owner with none gets 0
    // from the map.
    std::map<double, double> pagos;
    Sentencia movimientos(QStringLiteral("SELECT Ref, Haber FROM Movimientos WHERE Periodo=1 AND Cuenta=0"));
    // The initializer binds and the condition steps, so the loop needs no increment.
    for (movimientos({}); movimientos.fila();)
        pagos[movimientos.n(0)] += movimientos.n(1);

    // The order matters: the code below reads these by position, SALDO_E as 0, SALDO_I as 1,
    // SALDO_G as 2 and the older figures as 3 to 8.
    const QString camposSaldo = QStringLiteral("SALDO_E,SALDO_I,SALDO_G,LEGALES,CAPITAL_ANTERIOR,INTERES_ANTERIOR,"
                                               "GASTOS_ANTERIOR,TOTAL_ANTERIOR,REDONDEO_ANTERIOR");
    Sentencia saldo(QStringLiteral("SELECT %1 FROM Saldos WHERE PROPIETARI=? AND CUENTA=0").arg(camposSaldo));
    Sentencia propietarios(QStringLiteral("SELECT COD,%1 FROM Propieta WHERE EDIFICIO=? ORDER BY COD").arg(Lista("COEF%1", 1, 10)));
    // The 44 marks are 9 identifying fields, 10 coefficients, 10 column shares and 15 amounts,
    // bound from positions 1, 10, 20 and 30.
    Sentencia fila(QStringLiteral("INSERT INTO Liquidacion (EDIFICIO,NUMERO,CUOTA,TIPOCUENTA,PROPIETARI,FECHA,VENCE,NOMBREPRO,UNIDAD,%1,%2,"
                                  "TOTAL_EXPE,SALDO_ANTE,INTERES_PERIODO,INTERESES,GASTOS_EXT,SUBTOTAL,REDONDEO,PAGOS,RECIBONRO,"
                                  "LEGALES,CAPITAL_ANTERIOR,INTERES_ANTERIOR,GASTOS_ANTERIOR,TOTAL_ANTERIOR,REDONDEO_ANTERIOR) "
                                  "VALUES (%3)")
                       .arg(Lista("COEF%1", 1, 10), Lista("TOTAL_COL%1", 1, 10), Marcas(44)));
    // Carried from the proration to the acceptance, so the rows just written need not be read
    // back.
    struct Deuda {
        double cod, expensa, subtotal, redondeo, intereses;
    };
    std::vector<Deuda> deudas;
    int i = 0;
    for (propietarios({Edificio}); propietarios.fila();) {
        const double cod = propietarios.n(0);
        saldo({cod}).fila();
        // Binds positions 1 to 5 only. The texto calls must cover 6 to 44 for each owner, or a
        // value of the previous owner would remain.
        fila({double(Edificio), 1, 0, 0, cod});
        fila.texto(6, "2026-02-01").texto(7, "2026-02-10").texto(8, "Propietario").texto(9, "1");
        double expensa = 0;
        for (int n = 0; n < 10; ++n) {
            const double coef = propietarios.n(1 + n), parte = factor[n] * coef;
            // Each share is rounded to cents before it is added: two shares of 10.004 make 20.00,
            // where rounding their sum would give 20.01. The column itself is written from the
            // unrounded share.
            sqlite3_int64 centavos = std::llround(parte * 100);
            expensa += double(centavos) / 100;
            fila.texto(10 + n, QByteArray::number(coef).constData());
            fila.texto(20 + n, QByteArray::number(parte).constData());
        }
        // Only a positive balance bears interest: with 1,000 owed, a rate of 3 and 10 of earlier
        // interest, the period adds 30 and `intereses` is 40. A credit balance adds none.
        const double e = saldo.n(0), interes = e > 0 ? tasa * e / 100 : 0, intereses = saldo.n(1) + interes;
        const double subtotal = e + expensa + intereses + saldo.n(2);
        // Rounds up to a whole unit: 1,540.25 becomes 1,541, while a whole amount stays as it is.
        const double redondeo = std::ceil(subtotal);
        // The order follows the insert's last 15 columns. Receipts continue from the building's
        // number: after 100, the first owner gets 101.
        const double valores[] = {expensa, e, interes, intereses, saldo.n(2), subtotal, redondeo, pagos[cod], boleta + ++i,
                                  saldo.n(3), saldo.n(4), saldo.n(5), saldo.n(6), saldo.n(7), saldo.n(8)};
        // Seventeen significant digits are enough for a double to survive the trip through text
        // unchanged.
        for (int v = 0; v < 15; ++v)
            fila.texto(30 + v, QByteArray::number(valores[v], 'g', 17).constData());
        fila.fila();
        deudas.push_back({cod, expensa, subtotal, redondeo, intereses});
    }

    // Acceptance: the vouchers, the fixed rows, one entry and one balance per owner.
    Sentencia lineas(QStringLiteral("SELECT REF, RUBRO, ITEM, CUENTA, DETALLE, FIJO, TITULO, SUBTOTAL, %1 FROM Planillas "
                                    "WHERE EDIFICIO=? AND NUMERO=1 AND TIPOCUENTA=0").arg(Lista("COL%1", 1, 10)));
    Sentencia gasto(QStringLiteral("UPDATE Gastos SET LIQUIDADO=1, FECHA_LIQ='2026-02-01', PERIODO='Enero 2026' WHERE REF=?"));
    // Clears the building's earlier fixed rows first, so that repeated liquidations do not pile
    // them up.
    Correr(QStringLiteral("DELETE FROM Newplan WHERE EDIFICIO=5 AND TIPOCUENTA=0"));
    Sentencia fijo(QStringLiteral("INSERT INTO Newplan (EDIFICIO,TIPOCUENTA,RUBRO,ITEM,CUENTA,FIJO,TITULO,SUBTOTAL,%1) VALUES (%2)")
                       .arg(Lista("COL%1", 1, 10), Marcas(18)));
    // Each sheet line marks the expense with its REF as liquidated; only lines with FIJO set are
    // also copied, with their ten amounts read from columns 8 to 17.
    for (lineas({Edificio}); lineas.fila();) {
        gasto({lineas.n(0)}).fila();
        if (lineas.n(5) != 0)
            fijo({double(Edificio), 0, lineas.n(1), lineas.n(2), lineas.n(3), 1, lineas.n(6), lineas.n(7), lineas.n(8), lineas.n(9),
                  lineas.n(10), lineas.n(11), lineas.n(12), lineas.n(13), lineas.n(14), lineas.n(15), lineas.n(16), lineas.n(17)})
                .fila();
    }
    Sentencia fecha(QStringLiteral("UPDATE Liquidacion SET FECHA='2026-02-01', VENCE='2026-02-10' WHERE EDIFICIO=5 AND NUMERO=1 "
                                   "AND TIPOCUENTA=0 AND PROPIETARI=?"));
    Sentencia numero(QStringLiteral("SELECT COALESCE(MAX(NROOP),0) FROM CtaCte"));
    Sentencia entrada(QStringLiteral("INSERT INTO CtaCte (NROOP,PROPIETARI,CUENTA,FECHA,CONCEPTO,EXPENSA_D,EXPENSA_S,INTERES_AC,"
                                     "GASTOS_S,TOTAL) VALUES (?,?,0,'2026-02-01','Expensas Ordinarias Enero 2026',?,?,?,?,?)"));
    Sentencia balance(QStringLiteral("UPDATE Saldos SET SALDO_E=?, SALDO_I=?, FECHA='2026-02-01', BOLETA=?, DESCRIPCIO='Expensas Ordinarias', "
                                     "DESCRIPCION_ANTERIOR='Enero 2026', CAPITAL_ANTERIOR=?, INTERES_ANTERIOR=?, GASTOS_ANTERIOR=?, "
                                     "TOTAL_ANTERIOR=?, REDONDEO_ANTERIOR=? WHERE PROPIETARI=? AND CUENTA=0"));
    for (const Deuda &d : deudas) {
        fecha({d.cod}).fila();
        saldo({d.cod}).fila();
        // Asked again for each owner, because the entry just inserted raised the maximum; an empty
        // table starts at 1.
        numero({}).fila();
        // The expense is added to the old capital, but the interest is taken whole, since
        // `intereses` already holds the earlier interest. With 1,000 owed, 500 of expense, 40 of
        // interest and no other charges, s is 1,500 and t is 1,540.
        const double s = saldo.n(0) + d.expensa, g = saldo.n(2), t = s + d.intereses + g;
        entrada({numero.n(0) + 1, d.cod, d.expensa, s, d.intereses, g, t}).fila();
        // SALDO_I is replaced rather than increased, or the earlier interest would count twice.
        balance({s, d.intereses, 0, s, d.intereses, g, t, d.redondeo, d.cod}).fila();
    }
    Correr(QStringLiteral("UPDATE Edificio SET BOLETA=%1 WHERE COD=5").arg(boleta + i));
    Correr(QStringLiteral("UPDATE CtaEdificio SET LIQUIDADA=1 WHERE EDIFICIO=5 AND PLANILLA=1 AND CUENTA=0"));
    Ejecutar("COMMIT");
    // Read after COMMIT, so the cost of committing the transaction is in the figure, while opening
    // the database is not.
    const double segundos = reloj.nsecsElapsed() / 1e9;
    sqlite3_close(base);
    base = nullptr;
    return segundos;
}
