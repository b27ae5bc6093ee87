/*
 * Builds the office that the collection figures run over and applies a month's file to it without
 * a window. LlenarOficina writes the starting rows through SQLite, ArchivoDeLaOficina makes the
 * matching payment lines in memory, and AplicarElMes reads, plans and books them. Owner numbering
 * links the two sides: the building and unit in each line must exist among the filled rows. A
 * later month needs LiquidarOtroMes first, so that there is a new charge to pay.
 */
#include "OficinaDeCobranzas.h"

#include "bench/support/CarpetaDeMedicion.h"
#include "quor/collections/cobranza/RubrosDeLaCaja.h"
#include "quor/collections/importacion/ArchivoDeCobranza.h"
#include "quor/collections/importacion/AsientoDeAplicacion.h"
#include "quor/collections/importacion/ConsultasDeTablas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include <QElapsedTimer>

#include <QList>
#include <QString>
#include <QVariant>

namespace {

// Runs `sql` once per `valores` row, binding each value in order.
void Insertar(sqlite3 *base, const char *sql, const QList<QVariantList> &valores)
{
    sqlite3_stmt *fila = nullptr;
    require(sqlite3_prepare_v2(base, sql, -1, &fila, nullptr) == SQLITE_OK, sql);
    for (const QVariantList &v : valores) {
        for (int i = 0; i < v.size(); ++i) {
            // The bytes die at the end of this iteration, before the step runs, which is why the
            // text is bound with SQLITE_TRANSIENT and SQLite keeps its own copy.
            const QByteArray texto = v.at(i).toString().toUtf8();
            if (v.at(i).typeId() == QMetaType::QString)
                sqlite3_bind_text(fila, i + 1, texto.constData(), -1, SQLITE_TRANSIENT);
            else
                sqlite3_bind_double(fila, i + 1, v.at(i).toDouble());
        }
        require(sqlite3_step(fila) == SQLITE_DONE, sql);
        // A stepped statement must be reset before it takes new bindings; the old values stay
        // bound until the next row overwrites them.
        sqlite3_reset(fila);
    }
    sqlite3_finalize(fila);
}

} // namespace

void LlenarOficina(sqlite3 *base)
{
    // One transaction around 50,000 owners and 100,000 balances; otherwise each insert would be
    // committed on its own.
    EjecutarSql(base, "BEGIN");
    QList<QVariantList> edificios, propietarios, saldos;
    for (int e = 1; e <= EdificiosDeLaOficina; ++e) {
        edificios << QVariantList{e, QStringLiteral("Consorcio %1").arg(e)};
        for (int u = 1; u <= PropietariosPorEdificio; ++u) {
            // Building 7, unit 12 gives 7012. Codes stay unique while a building has fewer than
            // 1000 units.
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
             {{3.0, QStringLiteral("EXPENSAS")},
              {12.0, QStringLiteral("EXPENSAS ADEUDADAS")},
              {20.0, QStringLiteral("PUNITORIOS")},
              {30.0, QStringLiteral("REINTEGROS")},
              {40.0, QStringLiteral("DEPOSITOS")}});
    EjecutarSql(base, "COMMIT");
}

QByteArray ArchivoDeLaOficina(const char *dia, int propietarios)
{
    QByteArray archivo;
    for (int k = 0; k < propietarios; ++k) {
        // Payments run building by building: k = 250 gives building 3, unit 51, since 250 / 100 is
        // 2 and the remainder is 50.
        const int e = 1 + k / PropietariosPorEdificio, u = 1 + k % PropietariosPorEdificio;
        // Fields sit at fixed offsets in a line of 147 blanks, so each replacement must be exactly
        // as long as the span it replaces: building 3 goes in as 0003, and a `dia` of other than
        // eight characters would shift the amount after it.
        QByteArray linea(147, ' ');
        linea[0] = '1';
        linea.replace(13, 4, QByteArray::number(e).rightJustified(4, '0'));
        linea.replace(17, 3, QByteArray::number(u).rightJustified(3, '0'));
        linea.replace(66, 8, dia);
        // Seven digits in cents: 0130000 is 1,300.00, above the 1,210.00 an owner owes over both
        // accounts at the start.
        linea.replace(74, 7, "0130000");
        archivo += linea + "\r\n";
    }
    return archivo;
}

void LiquidarOtroMes(TDM1 &dm)
{
    require(dm.Database1->execute(QStringLiteral("UPDATE Saldos SET SALDO_E = SALDO_E + (CASE CUENTA WHEN 0 THEN 1000 ELSE 200 "
                                                 "END), SALDO_I = SALDO_I + (CASE CUENTA WHEN 0 THEN 10 ELSE 0 END)"),
                                  {}),
            "charge the next month");
}

void OlvidarEntradasDeLosPagos(TDM1 &dm)
{
    // Only the entries table is emptied; the payments and movements already booked stay, so the
    // next run still finds them.
    require(dm.Database1->execute(QStringLiteral("DELETE FROM EntradasDePagos"), {}), "forget the payments' entries");
}

// Parsing the file and reading the rubros happen before the clock starts, so `segundos` covers
// three steps: finding what is already applied, planning and writing. Planning takes the result of
// the first step, and writing takes the plan.
AplicacionDelMes AplicarElMes(TDM1 &dm, const char *dia, const char *nombre, int pagos)
{
    ConsultasDeTablas consultas(dm);
    const ListaDeCobranza lista = LeerArchivoDeCobranza(3, ArchivoDeLaOficina(dia, pagos), QString::fromLatin1(nombre), consultas);
    require(lista.aceptable && lista.filas.size() == pagos, "read the file");
    OpcionesDeAplicacion opciones;
    opciones.modo = opciones.columna = 3;
    opciones.archivo = QString::fromLatin1(nombre);
    opciones.rubros = LeerRubrosDeLaCaja(*dm.Rubros);
    AplicacionDelMes a;
    QElapsedTimer reloj;
    reloj.start();
    try {
        const LineasYaAplicadas yaAplicadas = LeerLineasAplicadas(dm, lista);
        a.aplicadas = reloj.nsecsElapsed() / 1e9;
        const PlanDeAplicacion plan = PlanificarAplicacion(lista.filas, opciones, yaAplicadas, consultas, {});
        // The clock is not restarted between steps, so the first reading is subtracted: 0.30 s
        // after planning less 0.10 s leaves 0.20 s of planning.
        a.planificacion = reloj.nsecsElapsed() / 1e9 - a.aplicadas;
        require(plan.imputados == pagos, "every payment booked");
        AsentarAplicacion(dm, plan, lista);
    } catch (const FallaDePlanilla &falla) {
        // The failure becomes a failed requirement carrying its own message, so a run that could
        // not be booked is not reported as a time.
        require(false, falla.mensaje.toUtf8().constData());
    }
    a.segundos = reloj.nsecsElapsed() / 1e9;
    return a;
}
