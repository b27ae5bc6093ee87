// The writer of an applied list inserts many rows by each statement: whatever the number of rows,
// each reaches its table with its own values, in order and numbered, and counts as one post.

#include "quor/collections/importacion/EscrituraDeAplicacion.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "tests/quor/collections/CajaDePrueba.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// `n` movements and `n` entries of owner 5001: the k-th of each for k pesos and named "k", the
// entry of the kind k % 4 on account k % 2.
FilasDeAplicacion Filas(int n)
{
    FilasDeAplicacion filas;
    filas.red = 2; // booked from a Pago Fácil file
    const QDate fecha(2026, 3, 15);
    for (int k = 1; k <= n; ++k) {
        const QString texto = QString::number(k);
        filas.movimientos.append({1, 5, fecha, 0, q("3"), texto, k * 10000LL, 5001, 2});
        filas.entradas.append({EntradaDeAplicacion::Clase(k % 4), 5001, k % 2, fecha, texto, texto, k * 10000LL, 0, 0, 0});
    }
    return filas;
}

class EscrituraDeLaLista : public CajaDePrueba
{
protected:
    // Writes `filas` as one operation; the posts the failure hook was told of.
    int escribir(const FilasDeAplicacion &filas)
    {
        int posts = 0;
        dm.Database1->setFailureHook([&posts](db::Database::FailurePoint punto) {
            posts += punto == db::Database::FailurePoint::Post ? 1 : 0;
            return false;
        });
        OperacionDePlanilla operacion(dm);
        EscrituraDeAplicacion(*dm.Database1).escribir(filas);
        operacion.confirmar();
        dm.Database1->setFailureHook({});
        return posts;
    }
    int mayor(const char *sql) { return leer(q(sql)).toInt(); }
};

TEST_F(EscrituraDeLaLista, CadaFilaConSusValoresYSuNumeroCualquieraSeaLaCantidad)
{
    const char *importes[] = {"INTERES_PA", "EXPENSA_H", "GASTOS_H", "GASTOS_D"};
    for (const int n : {0, 1, 300}) {
        SCOPED_TRACE(n);
        const int movimiento = mayor("SELECT COALESCE(MAX(NroOp), 0) FROM Movimientos");
        int entrada[] = {mayor("SELECT COALESCE(MAX(NROOP), 0) FROM CtaCte WHERE PROPIETARI = 5001 AND CUENTA = 0"),
                         mayor("SELECT COALESCE(MAX(NROOP), 0) FROM CtaCte WHERE PROPIETARI = 5001 AND CUENTA = 1")};
        const int fila = mayor("SELECT COALESCE(MAX(rowid), 0) FROM CtaCte");

        EXPECT_EQ(escribir(Filas(n)), 2 * n);

        QStringList movimientos, entradas;
        for (int k = 1; k <= n; ++k) {
            movimientos << q("%1 %2 %3.00").arg(movimiento + k).arg(k).arg(k);
            entradas << q("%1 %2 %3 %4 %5 %6.00")
                            .arg(k % 2)
                            .arg(++entrada[k % 2])
                            .arg(k)
                            .arg(k % 4 < 2 ? q("-") : QString::number(k), q(importes[k % 4]))
                            .arg(k);
        }
        EXPECT_EQ(leerFilas("%d %s %.2f", q("SELECT NroOp, Detalle, Haber FROM Movimientos WHERE NroOp > ? ORDER BY NroOp"),
                            {movimiento}),
                  movimientos.join(q(" ; ")));
        EXPECT_EQ(leerFilas("%d %d %s %s %s %.2f",
                            q("SELECT CUENTA, NROOP, CONCEPTO, COALESCE(GASTOS_DES, '-'), CASE WHEN INTERES_PA IS NOT NULL "
                              "THEN 'INTERES_PA' WHEN EXPENSA_H IS NOT NULL THEN 'EXPENSA_H' WHEN GASTOS_H IS NOT NULL THEN "
                              "'GASTOS_H' ELSE 'GASTOS_D' END, COALESCE(INTERES_PA, EXPENSA_H, GASTOS_H, GASTOS_D) FROM CtaCte "
                              "WHERE rowid > ? ORDER BY rowid"),
                            {fila}),
                  entradas.join(q(" ; ")));
    }
}

// A balance the list would leave beyond money's range (an owner whose debt a payment takes past
// what the books keep), in a row it changes or one it adds, is refused with its table, column and
// value before it is written, and nothing of the list stays.
TEST_F(EscrituraDeLaLista, UnSaldoFueraDeRangoNoEscribeNadaDeLaLista)
{
    const QString libros = q("SELECT (SELECT COUNT(*) FROM Movimientos), (SELECT COUNT(*) FROM CtaCte), "
                             "(SELECT COUNT(*) FROM Saldos), (SELECT SALDO_E FROM Saldos WHERE PROPIETARI = 5001 AND CUENTA = 0)");
    const QString antes = leerFilas("%d %d %d %.2f", libros);
    for (const bool nuevo : {false, true}) {
        SCOPED_TRACE(nuevo ? "saldo agregado" : "saldo cambiado");
        FilasDeAplicacion filas = Filas(2);
        SaldoEnCurso saldo;
        saldo.propietario = 5001;
        saldo.edificio = 5;
        saldo.numeroDeCuenta = nuevo ? 7 : 0;
        saldo.leidoE = nuevo ? 0 : 10000000;
        saldo.e = -1100000000LL * 10000;
        saldo.nuevo = nuevo;
        saldo.cambiado = true;
        saldo.fecha = QDate(2026, 3, 15);
        filas.saldos.append(saldo);
        QString falla;
        {
            OperacionDePlanilla operacion(dm);
            try {
                EscrituraDeAplicacion(*dm.Database1).escribir(filas);
                operacion.confirmar();
            } catch (const FallaDePlanilla &f) {
                falla = f.mensaje;
            }
        }
        EXPECT_EQ(falla, q("La tabla Saldos no admite el valor que se escribe en SALDO_E. SALDO_E: '-1100000000': un importe "
                           "va de -999,999,999.99 a 999,999,999.99.\rNo se aplicó ningún pago."));
        EXPECT_EQ(leerFilas("%d %d %d %.2f", libros), antes);
    }
}

} // namespace
