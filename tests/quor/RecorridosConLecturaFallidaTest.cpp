#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/registers/busqueda/SeleccionDeEtiquetas.h"
#include "quor/registers/busqueda/TFormPropEtiquetasList.h"
#include "quor/registers/coeficientes/ImportacionDeDeudas.h"
#include "quor/registers/coeficientes/ImportacionDePadron.h"
#include "quor/registers/coeficientes/Padron.h"
#include "quor/registers/coeficientes/RespaldoDeCoeficientes.h"
#include "quor/registers/comun/ErrorRegistros.h"
#include "quor/registers/reglas/ErrorRegistro.h"
#include "quor/registers/sueldos/ReciboDeSueldo.h"
#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/boletas/DatosDeBoleta.h"
#include "quor/slips/boletas/SeleccionDeBoletas.h"
#include "platform/db/Table.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/support/TablaQueSeVaAlPaso.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// What an operation told of the failure: what it threw, or else the last message shown.
QString LoQueDijo(const std::function<void()> &operacion, const ui::ScriptedAnswers &respuestas)
{
    try {
        operacion();
    } catch (const ErrorRegistros &e) {
        return e.mensaje();
    } catch (const ErrorRegistro &e) {
        return e.mensaje();
    } catch (const FallaDePlanilla &falla) {
        return falla.mensaje;
    }
    return respuestas.messages().isEmpty() ? QString() : respuestas.last().text;
}

} // namespace

// Each operation that walks the rows of a table of the data module, run while a step of that walk
// fails (the table cannot be read): it ends, tells the read that failed, and gives no result made
// of the rows read before the failure.
TEST(RecorridosConLecturaFallida, EndTellingTheReadAndGiveNoPartResult)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    TDM1 &dm = carpeta.dm();
    dm.Propietarios->setFilter(q("EDIFICIO = 5"));
    dm.Propietarios->setFiltered(true);
    const Padron padron = LeerPadron({q("Nuevo\tU 1"), q("Nuevo\tU 2"), q("Nuevo\tU 3")}, 3);
    const QStringList eleccion{q("Nombre"), q("Unidad")};
    ContextoDeBoletas contexto;
    contexto.edificio = 5;
    TFormPropEtiquetasList etiquetas;

    const struct {
        const char *operacion;
        db::Table *tabla;
        QString tablaSql;
        QString comienzo; // how the message begins; any message will do when empty
        std::function<void()> correr;
        std::function<bool()> sinResultadoParcial;
    } casos[] = {
        {"PadronDeColumna", dm.Propietarios, q("Propieta"), q("No se pudieron leer los coeficientes de los propietarios: "),
         [&] { PadronDeColumna(*dm.Propietarios, q("1")); }, {}},
        {"LineasDeRespaldo", dm.Propietarios, q("Propieta"), q("No se pudieron leer los propietarios a respaldar: "),
         [&] { LineasDeRespaldo(*dm.Propietarios); }, {}},
        {"ImportarPadron", dm.Propietarios, q("Propieta"), q("No se pudieron leer los propietarios: "),
         [&] { ImportarPadron(dm, padron, eleccion, ModoImportacion::Modificar); }, {}},
        {"ImportarDeudas", dm.Propietarios, q("Propieta"), q("No se pudieron leer los propietarios: "),
         [&] { ImportarDeudas(dm, padron, 0, [] { return true; }); }, {}},
        {"LlenarSeleccionDeEtiquetas", dm.Propietarios, q("Propieta"), q("No se pudo leer la lista de propietarios del edificio 5: "),
         [&] { LlenarSeleccionDeEtiquetas(dm, 5, etiquetas); },
         [&] { return etiquetas.ListView1->topLevelItemCount() == 0; }},
        {"SeleccionarBoletas", dm.Propietarios, q("Propieta"), q("No se pudo leer la lista de propietarios del edificio 5: "),
         [&] {
             SeleccionDeBoletas seleccion;
             EXPECT_FALSE(SeleccionarBoletas(dm, 5, seleccion));
         },
         {}},
        {"LeerContextoDeBoletas", dm.Bancos, q("Bancos"), q("No se pudieron leer las cuentas de cobranza: "),
         [&] { LeerContextoDeBoletas(dm); }, {}},
        {"LeerBoletas", dm.Liquidacion, q("Liquidacion"), q("No se pudieron leer las liquidaciones de las boletas: "),
         [&] { LeerBoletas(dm, contexto, {}); }, {}},
        {"LineasDelRecibo", dm.SueldosD, q("SueldosD"), QString(), [&] { LineasDelRecibo(dm); }, {}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.operacion);
        caso.tabla->first();
        const ui::ScriptedAnswers respuestas;
        QString dicho;
        {
            const TablaQueSeVaAlPaso fuera(*caso.tabla, caso.tablaSql, 0);
            try {
                dicho = LoQueDijo(caso.correr, respuestas);
            } catch (const WalkNeverEnds &) {
                ADD_FAILURE() << "the walk went on stepping where its read failed";
                continue;
            }
        }
        if (caso.comienzo.isEmpty())
            EXPECT_FALSE(dicho.isEmpty()) << "the failure was not told";
        else
            EXPECT_TRUE(dicho.startsWith(caso.comienzo)) << dicho.toStdString();
        if (caso.sinResultadoParcial)
            EXPECT_TRUE(caso.sinResultadoParcial());
    }
    // Nothing of the roster was written over the owners.
    ASSERT_TRUE(dm.Propietarios->findKey({5001}));
    EXPECT_NE(dm.Propietarios->fieldByName(q("NOMBRE"))->asString(), q("Nuevo"));
}
