// A program killed while it applies a collection file leaves nothing of it; the next run books
// each payment once.

#include "platform/db/storage/Statement.h"
#include "quor/collections/cobranza/RubrosDeLaCaja.h"
#include "quor/collections/importacion/ArchivoDeCobranza.h"
#include "quor/collections/importacion/AsientoDeAplicacion.h"
#include "quor/collections/importacion/ConsultasDeTablas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "tests/quor/collections/CajaDePrueba.h"
#include "tests/quor/collections/LineasDeArchivo.h"
#include "tests/support/EsperaDeProgramas.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>
#include <utility>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// RIPSA payments of 1,250.00 by owners 5001, 5002 and 5003 on 14/03/2012.
QByteArray TresPagos()
{
    QList<QByteArray> lineas;
    for (const char *propietario : {"001", "002", "003"})
        lineas << Linea(147, {{1, "1"}, {14, "0005"}, {18, propietario}, {67, "20120314"}, {75, "0125000"}});
    return Archivo(lineas);
}

class AplicacionInterrumpida : public CajaDePrueba
{
protected:
    AplicacionInterrumpida()
    {
        QFile f(archivo);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TresPagos());
    }

    // The file applied here as "Aceptar" applies it, `entreFilas` running after each row is
    // planned and `antesDeEscribir` once the plan is made; what stopped it, if anything.
    QString aplicar(const std::function<void()> &entreFilas = [] {},
                    const std::function<void(const PlanDeAplicacion &)> &antesDeEscribir = [](const PlanDeAplicacion &) {})
    {
        QFile f(archivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        ConsultasDeTablas consultas(dm);
        const ListaDeCobranza lista = LeerArchivoDeCobranza(3, f.readAll(), archivo, consultas);
        OpcionesDeAplicacion opciones;
        opciones.modo = opciones.columna = 3;
        opciones.archivo = QFileInfo(archivo).fileName();
        opciones.rubros = LeerRubrosDeLaCaja(*dm.Rubros);
        try {
            const PlanDeAplicacion plan = PlanificarAplicacion(lista.filas, opciones, LeerLineasAplicadas(dm, lista),
                                                               consultas, DialogoDeAplicacion{{}, entreFilas});
            antesDeEscribir(plan);
            AsentarAplicacion(dm, plan, lista);
        } catch (const FallaDePlanilla &falla) {
            return falla.mensaje;
        }
        return {};
    }
    QString pagos() { return leerFilas("%d", q("SELECT Ref FROM Movimientos ORDER BY NroOp"), {}, q(" ")); }

    QTemporaryDir carpeta_;
    const QString archivo = carpeta_.filePath(q("RI120314.txt"));
};

TEST_F(AplicacionInterrumpida, LaCorridaSiguienteImputaCadaPagoUnaVez)
{
    const int entradas = filas("CtaCte");
    const QVariant saldo = leer(q("SELECT SALDO_E FROM Saldos WHERE PROPIETARI = 5001 AND CUENTA = 0"));
    QProcess aplicador;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(q("QT_QPA_PLATFORM"), q("offscreen"));
    aplicador.setProcessEnvironment(entorno);
    aplicador.start(q(QUOR_APLICADOR), {DirDatos, archivo, q("3"), q("4")});
    QByteArray salida;
    while (!salida.contains("a mitad") && Escribe(aplicador))
        salida += aplicador.readAllStandardOutput();
    ASSERT_TRUE(salida.contains("a mitad")) << salida.constData();
    aplicador.kill();
    aplicador.waitForFinished();

    EXPECT_EQ(filas("Movimientos"), 0);
    EXPECT_EQ(filas("CtaCte"), entradas);
    EXPECT_EQ(filas("PagosAplicados"), 0);
    EXPECT_EQ(leer(q("SELECT SALDO_E FROM Saldos WHERE PROPIETARI = 5001 AND CUENTA = 0")), saldo);

    EXPECT_EQ(aplicar(), QString());
    EXPECT_EQ(pagos(), q("5001 5001 5001 5002 5003"));
    EXPECT_EQ(aplicar(), q("Este archivo ya fue aplicado: todos sus pagos ya fueron imputados."));
    EXPECT_EQ(pagos(), q("5001 5001 5001 5002 5003"));
}

// Another program posts to a balance while the list is being planned: nothing is written, and
// the message names the balance.
TEST_F(AplicacionInterrumpida, UnSaldoCambiadoMientrasTantoNoDejaNada)
{
    const int entradas = filas("CtaCte");
    bool cambiado = false;
    const QString falla = aplicar([&] {
        if (!std::exchange(cambiado, true)) {
            ASSERT_TRUE(dm.Database1->execute(q("UPDATE Saldos SET SALDO_E = 999 WHERE PROPIETARI = 5001 AND CUENTA = 0"), {}));
        }
    });
    EXPECT_EQ(falla, q("El saldo del propietario 5001 en la cuenta 0 fue modificado por otro usuario; no se imputó nada."));
    EXPECT_EQ(filas("Movimientos"), 0);
    EXPECT_EQ(filas("CtaCte"), entradas);
    EXPECT_EQ(filas("PagosAplicados"), 0);
    EXPECT_EQ(aplicar(), QString());
    EXPECT_EQ(pagos(), q("5001 5001 5001 5002 5003"));
}

// The balance rows are changed many by each statement: whichever of them another program changed
// or removed meanwhile is the one the message names, and nothing is written. One changed to the
// very balances the list leaves it with cannot be told from those the list changed: the message
// names the owners of the rows changed together.
TEST_F(AplicacionInterrumpida, UnSaldoCambiadoEntreOtrosSeNombraYNoDejaNada)
{
    const int entradas = filas("CtaCte");
    ASSERT_EQ(leer(q("SELECT COUNT(*) FROM Saldos WHERE PROPIETARI IN (5002, 5003) AND CUENTA = 0")).toInt(), 2);
    const auto otroPrograma = [&](const char *sql) {
        return [this, sql, planificadas = 0]() mutable {
            // After the last row is planned, so that the plan was made on what the row held before.
            if (++planificadas == 3) {
                ASSERT_TRUE(dm.Database1->execute(q(sql), {}));
            }
        };
    };
    EXPECT_EQ(aplicar(otroPrograma("UPDATE Saldos SET SALDO_I = 5 WHERE PROPIETARI = 5003 AND CUENTA = 0")),
              q("El saldo del propietario 5003 en la cuenta 0 fue modificado por otro usuario; no se imputó nada."));
    EXPECT_EQ(aplicar(otroPrograma("DELETE FROM Saldos WHERE PROPIETARI = 5002 AND CUENTA = 0")),
              q("El saldo del propietario 5002 en la cuenta 0 ya no existe; no se imputó nada."));
    const auto comoLoDejaLaLista = [&](const PlanDeAplicacion &plan) {
        for (const SaldoEnCurso &s : plan.asientos.saldos)
            if (s.propietario == 5003 && s.cuenta() == 0) {
                ASSERT_TRUE(dm.Database1->execute(q("UPDATE Saldos SET SALDO_E = ?, SALDO_I = ?, SALDO_G = ? "
                                                    "WHERE PROPIETARI = 5003 AND CUENTA = 0"),
                                                  {s.e / 10000.0, s.i / 10000.0, s.g / 10000.0}));
            }
    };
    EXPECT_EQ(aplicar([] {}, comoLoDejaLaLista),
              q("Los saldos de los propietarios 5001 a 5003 fueron modificados por otro usuario; no se imputó nada."));
    EXPECT_EQ(filas("Movimientos"), 0);
    EXPECT_EQ(filas("CtaCte"), entradas);
    EXPECT_EQ(filas("PagosAplicados"), 0);
}

// A look-up the data folder cannot answer is no "not found": read as one, the reading would list
// a payment without its commission and the application would pass over a payment as of no
// building. Either stops, with the engine's message, and nothing is written.
TEST_F(AplicacionInterrumpida, UnaConsultaQueFallaDetieneLaLecturaYLaAplicacion)
{
    const auto engine = [&](const char *sql) {
        db::Statement consulta(*dm.Database1, q(sql));
        EXPECT_FALSE(consulta.isValid() && consulta.bind({}) && consulta.next());
        return consulta.error().message;
    };
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();

    ASSERT_TRUE(dm.Database1->execute(q("ALTER TABLE Bancos RENAME COLUMN COMISION TO COMISION_ANTES"), {}));
    {
        ConsultasDeTablas consultas(dm);
        const ListaDeCobranza lista = LeerArchivoDeCobranza(3, bytes, archivo, consultas);
        ASSERT_TRUE(lista.detenida.has_value());
        const QString mensaje = engine("SELECT COMISION FROM Bancos");
        EXPECT_FALSE(mensaje.isEmpty());
        EXPECT_EQ(lista.detenida->mensaje, mensaje);
        EXPECT_FALSE(lista.aceptable);
    }
    ASSERT_TRUE(dm.Database1->execute(q("ALTER TABLE Bancos RENAME COLUMN COMISION_ANTES TO COMISION"), {}));

    // The reading does not ask for the bank account; the application does.
    const int entradas = filas("CtaCte");
    ASSERT_TRUE(dm.Database1->execute(q("ALTER TABLE Bancos RENAME COLUMN CBU TO CBU_ANTES"), {}));
    const QString falla = aplicar();
    EXPECT_EQ(falla, engine("SELECT b.CBU FROM Bancos b"));
    EXPECT_FALSE(falla.isEmpty());
    EXPECT_EQ(filas("Movimientos"), 0);
    EXPECT_EQ(filas("CtaCte"), entradas);
    EXPECT_EQ(filas("PagosAplicados"), 0);
}

} // namespace
