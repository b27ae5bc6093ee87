// A RIPSA collection file of 50,000 payments (500 buildings of 100 owners, each owing 1,000.00
// of expenses and 10.00 of interest on account 0 and 200.00 on account 1) read into the import
// list and applied as "Aceptar" applies it: planned, then written in one transaction through the
// data module's tables. Prints "name: value" lines:
//   lines          payments in the file
//   read_s         seconds to read the file into the list
//   apply_s        seconds to apply the whole list as "Aceptar" does (our goal: under 2): read
//                  which payments earlier runs booked, plan, write
//   booked_s       of which reading which payments earlier runs booked
//   plan_s         of which planning (our goal: under 0.5)
//   movements      ledger movements written
//   peak_rss_mb    peak resident memory of the process

#include "bench/support/CarpetaDeMedicion.h"
#include "quor/collections/importacion/ArchivoDeCobranza.h"
#include "quor/collections/importacion/AsientoDeAplicacion.h"
#include "quor/collections/importacion/ConsultasDeTablas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

constexpr int Edificios = 500;
constexpr int Propietarios = 100;

// Runs `sql` once per `valores` row, binding each value in order.
void Insertar(sqlite3 *base, const char *sql, const QList<QVariantList> &valores)
{
    sqlite3_stmt *fila = nullptr;
    require(sqlite3_prepare_v2(base, sql, -1, &fila, nullptr) == SQLITE_OK, sql);
    for (const QVariantList &v : valores) {
        for (int i = 0; i < v.size(); ++i) {
            const QByteArray texto = v.at(i).toString().toUtf8();
            if (v.at(i).typeId() == QMetaType::QString)
                sqlite3_bind_text(fila, i + 1, texto.constData(), -1, SQLITE_TRANSIENT);
            else
                sqlite3_bind_double(fila, i + 1, v.at(i).toDouble());
        }
        require(sqlite3_step(fila) == SQLITE_DONE, sql);
        sqlite3_reset(fila);
    }
    sqlite3_finalize(fila);
}

// The buildings, owners, balances and rubros, written straight into the folder's database.
void Llenar(sqlite3 *base)
{
    EjecutarSql(base, "BEGIN");
    QList<QVariantList> edificios, propietarios, saldos;
    for (int e = 1; e <= Edificios; ++e) {
        edificios << QVariantList{e, QStringLiteral("Consorcio %1").arg(e)};
        for (int u = 1; u <= Propietarios; ++u) {
            const int codigo = e * 1000 + u;
            propietarios << QVariantList{codigo, e, QStringLiteral("Propietario %1").arg(codigo), QString::number(u)};
            saldos << QVariantList{codigo, 0, e, 1000.0, 10.0} << QVariantList{codigo, 1, e, 200.0, 0.0};
        }
    }
    Insertar(base, "INSERT INTO Edificio (COD, NOMBRE, PERIODO) VALUES (?, ?, 1)", edificios);
    Insertar(base, "INSERT INTO Propieta (COD, EDIFICIO, NOMBRE, UNIDAD) VALUES (?, ?, ?, ?)", propietarios);
    Insertar(base, "INSERT INTO Saldos (PROPIETARI, CUENTA, EDIFICIO, SALDO_E, SALDO_I, SALDO_G) VALUES (?, ?, ?, ?, ?, 0)",
             saldos);
    Insertar(base, "INSERT INTO Rubros (CODIGO, DESCRIPCION) VALUES (?, ?)",
             {{3.0, QStringLiteral("EXPENSAS")}, {20.0, QStringLiteral("PUNITORIOS")}, {30.0, QStringLiteral("REINTEGROS")}});
    EjecutarSql(base, "COMMIT");
}

// One long RIPSA line per owner, paying 1,300.00 on 14/03/2026.
QByteArray Archivo()
{
    QByteArray archivo;
    for (int e = 1; e <= Edificios; ++e)
        for (int u = 1; u <= Propietarios; ++u) {
            QByteArray linea(147, ' ');
            linea[0] = '1';
            linea.replace(13, 4, QByteArray::number(e).rightJustified(4, '0'));
            linea.replace(17, 3, QByteArray::number(u).rightJustified(3, '0'));
            linea.replace(66, 8, "20260314");
            linea.replace(74, 7, "0130000");
            archivo += linea + "\r\n";
        }
    return archivo;
}

} // namespace

int main(int argc, char **argv)
{
    runHeadless();
    QApplication app(argc, argv);
    CarpetaDeMedicion carpeta(Llenar);

    ConsultasDeTablas consultas(carpeta.dm());
    QElapsedTimer reloj;
    reloj.start();
    const ListaDeCobranza lista = LeerArchivoDeCobranza(3, Archivo(), QStringLiteral("RI260314.txt"), consultas);
    const double lectura = reloj.nsecsElapsed() / 1e9;
    require(lista.aceptable && lista.filas.size() == Edificios * Propietarios, "read the file");

    OpcionesDeAplicacion opciones;
    opciones.modo = opciones.columna = 3;
    opciones.archivo = QStringLiteral("RI260314.txt");
    opciones.rubros.expensas = QStringLiteral("3");
    opciones.rubros.punitorios = QStringLiteral("20");
    opciones.rubros.reintegros = QStringLiteral("30");
    reloj.restart();
    double aplicadas = 0, planificacion = 0;
    try {
        const LineasYaAplicadas yaAplicadas = LeerLineasAplicadas(carpeta.dm(), lista);
        aplicadas = reloj.nsecsElapsed() / 1e9;
        const PlanDeAplicacion plan = PlanificarAplicacion(lista.filas, opciones, yaAplicadas, consultas, {});
        planificacion = reloj.nsecsElapsed() / 1e9 - aplicadas;
        AsentarAplicacion(carpeta.dm(), plan, lista);
    } catch (const FallaDePlanilla &falla) {
        require(false, falla.mensaje.toUtf8().constData());
    }
    const double aplicacion = reloj.nsecsElapsed() / 1e9;

    std::printf("lines: %lld\n", static_cast<long long>(lista.filas.size()));
    std::printf("read_s: %.3f\n", lectura);
    std::printf("apply_s: %.3f\n", aplicacion);
    std::printf("booked_s: %.3f\n", aplicadas);
    std::printf("plan_s: %.3f\n", planificacion);
    std::printf("movements: %d\n", carpeta.dm().Movimientos->recordCount());
    std::printf("peak_rss_mb: %.1f\n", peakMegabytes());
    return 0;
}
