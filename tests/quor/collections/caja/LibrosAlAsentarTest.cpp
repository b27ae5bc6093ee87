// A list is booked on what the books held when it was planned: the booking reads them again only
// when a program wrote since (another workstation's commit, this one's own write), and then refuses
// what changed for the list; books untouched since are not read again, which for a large list
// is most of its time.
#include "tests/quor/collections/caja/PanelDeImportacion.h"

#include "quor/collections/importacion/ArchivoDeCobranza.h"
#include "quor/collections/importacion/AsientoDeAplicacion.h"
#include "quor/collections/importacion/ConsultasDeTablas.h"
#include "quor/collections/importacion/PagoImportado.h"
#include "quor/foundation/datos/FallaDePlanilla.h"
#include "tests/OtraSesion.h"
#include "tests/TestEngine.h"
#include "tests/quor/collections/LineasDeArchivo.h"

#include <optional>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// What another workstation writes between the planning and the booking of owner 5001's
// 1,000.00 of 14/04/2012 (%1: the payment's identity), and what the booking then does.
struct EntreElPlanYElAsiento {
    const char *nombre;
    const char *sql;         // empty: nothing
    bool releidos;           // the booking reads the books again
    const char *rechazo;     // empty: booked
};

void PrintTo(const EntreElPlanYElAsiento &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class LibrosAlAsentar : public PanelDeImportacion, public ::testing::WithParamInterface<EntreElPlanYElAsiento>
{
protected:
    int pagosAplicados() { return leer(q("SELECT COUNT(*) FROM PagosAplicados WHERE Clase = 0")).toInt(); }
};

TEST_P(LibrosAlAsentar, LeeDeNuevoSoloLoQueOtroEscribio)
{
    const EntreElPlanYElAsiento &caso = GetParam();
    ConsultasDeTablas consultas(dm);
    const ListaDeCobranza lista = LeerArchivoDeCobranza(2, Archivo(PagoDe("0001", "0000100000", "20120414", 28)),
                                                        carpeta_.filePath(q("PF0414.305")), consultas);
    ASSERT_EQ(lista.filas.size(), 1);
    OpcionesDeAplicacion opciones;
    opciones.modo = opciones.columna = 2;
    const PlanDeAplicacion plan =
        PlanificarAplicacion(lista.filas, opciones, LeerLineasAplicadas(dm, lista), consultas, DialogoDeAplicacion{});
    ASSERT_EQ(plan.pagos.size(), 1);
    if (*caso.sql) {
        OtraSesion otra(carpeta.carpetaDatos());
        otra.enviar(q(caso.sql).arg(IdentidadListada(lista.filas.first())));
        ASSERT_TRUE(otra.esperar());
    }
    const int antes = pagosAplicados();
    // A small list is drawn only before each reading of the books.
    int lecturas = 0;
    std::optional<QString> rechazo;
    try {
        AsentarAplicacion(dm, plan, lista, [&] { ++lecturas; });
    } catch (const FallaDePlanilla &falla) {
        rechazo = falla.mensaje;
    }
    // A server's version moves with a commit to any of its databases, other folders' too: there a
    // booking may read again with nothing written to its own.
    if (caso.releidos || !TestEngine::onServer())
        EXPECT_EQ(lecturas > 0, caso.releidos) << lecturas;
    if (*caso.rechazo) {
        EXPECT_EQ(rechazo, q(caso.rechazo));
        EXPECT_EQ(pagosAplicados(), antes);
    } else {
        EXPECT_EQ(rechazo, std::nullopt);
        EXPECT_EQ(pagosAplicados(), antes + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LibrosAlAsentar,
    ::testing::Values(
        EntreElPlanYElAsiento{"NadaEscrito", "", false, ""},
        EntreElPlanYElAsiento{"OtroPropietarioCobrado",
                              "INSERT INTO CtaCte (NROOP, PROPIETARI, CUENTA, FECHA, CONCEPTO, EXPENSA_H, REF) "
                              "VALUES (900, 5002, 0, '2012-04-14', 'Pago de expensas', 1000, 77)",
                              true, ""},
        EntreElPlanYElAsiento{"ElMismoPagoImputado",
                              "INSERT INTO PagosAplicados (Red, Pago, Clase, Propietario, Fecha, Importe, Archivo, Aplicado) "
                              "VALUES (2, '%1', 0, 5001, '2012-04-14', 1000, 'otro', '2026-04-15 09:00:00.000')",
                              true,
                              "Mientras tanto otro usuario imputó el pago del propietario 5001 por 1,000.00 del 14/04/2012 "
                              "(renglón 1); no se imputó nada."},
        EntreElPlanYElAsiento{"UnPagoIgualEnCaja",
                              "INSERT INTO CtaCte (NROOP, PROPIETARI, CUENTA, FECHA, CONCEPTO, EXPENSA_H, REF) "
                              "VALUES (900, 5001, 0, '2012-04-14', 'Pago de expensas', 1000, 77)",
                              true,
                              "Mientras tanto se imputó un pago igual al del propietario 5001 por 1,000.00 del 14/04/2012 "
                              "(renglón 1) (igual en propietario, fecha e importe a lo cobrado en su cuenta corriente ese "
                              "día); no se imputó nada. Lea el archivo de nuevo para verlo."}),
    [](const ::testing::TestParamInfo<EntreElPlanYElAsiento> &info) { return std::string(info.param.nombre); });

} // namespace
