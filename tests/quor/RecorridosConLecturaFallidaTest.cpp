#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/registers/busqueda/SeleccionDeEtiquetas.h"
#include "quor/registers/busqueda/TFormPropEtiquetasList.h"
#include "quor/registers/coeficientes/ImportacionDeDeudas.h"
#include "quor/registers/coeficientes/ImportacionDePadron.h"
#include "quor/registers/coeficientes/Padron.h"
#include "quor/registers/coeficientes/RespaldoDeCoeficientes.h"
#include "quor/registers/comun/ErrorRegistros.h"
#include "quor/registers/encargados/ReporteEncargados.h"
#include "quor/registers/reglas/Membrete.h"
#include "quor/registers/reportes/ReporteEtiquetas.h"
#include "quor/registers/reportes/ReportesDeRegistro.h"
#include "quor/registers/reglas/ErrorRegistro.h"
#include "quor/registers/sueldos/ReciboDeSueldo.h"
#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/boletas/DatosDeBoleta.h"
#include "quor/slips/boletas/SeleccionDeBoletas.h"
#include "platform/db/Table.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/LecturaQueFalla.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/support/MensajeQueEmpiezaCon.h"
#include "tests/support/TablaQueSeVaAlPaso.h"
#include "tests/support/VistasMostradas.h"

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

// Each built-in report of the registers and the collections, laid out while a read of its rows
// fails (the table gone before the first row, or from a later step on): it shows and prints no
// page, and tells what could not be read and that no data changed.
TEST(RecorridosConLecturaFallida, EveryReportShowsNoPageOfPartOfItsRows)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    TDM1 &dm = carpeta.dm();
    carpeta.agregarEdificio(6, q("Torre Norte"), 3);
    carpeta.agregarProveedor(q("Otro proveedor"));
    ASSERT_TRUE(dm.Database1->execute(q("UPDATE Propieta SET ETIQUETA = 1")));
    for (const auto &[codigo, nombre] : {std::pair{1, "Pérez"}, std::pair{2, "Gómez"}, std::pair{3, "Ruiz"}})
        ASSERT_TRUE(dm.Database1->execute(q("INSERT INTO Encargados (CODIGO, EDIFICIO, NOMBRE) VALUES (?, 5, ?)"),
                                          {codigo, q(nombre)}));
    dm.Propietarios->refresh();
    const Membrete membrete = LeerMembrete(*dm.Admin);
    const struct {
        const char *informe;
        db::Table *tabla; // whose reads fail from the move `paso` on
        QString tablaSql;
        std::function<void()> mostrar;
    } informes[] = {
        {"Listado de edificios", dm.Edificios, q("Edificio"), [&] { PrevisualizarRegistro(ReporteDeEdificios(membrete), *dm.Edificios); }},
        {"Coeficientes", dm.Propietarios, q("Propieta"),
         [&] { PrevisualizarRegistro(ReporteDeCoeficientes(membrete, q("Consorcio de prueba")), *dm.Propietarios); }},
        {"Teléfonos", dm.Propietarios, q("Propieta"),
         [&] { PrevisualizarRegistro(ReporteDeTelefonos(membrete, q("Consorcio de prueba")), *dm.Propietarios); }},
        {"Proveedores", dm.Proveedores, q("Proveedo"), [&] { PrevisualizarRegistro(ReporteDeProveedores(membrete), *dm.Proveedores); }},
        {"Etiquetas", dm.Propietarios, q("Propieta"), [&] { ImprimirEtiquetas(dm, 5, {}); }},
        {"Listado de encargados", dm.Encargados, q("Encargados"), [&] { ImprimirEncargados(dm, nullptr); }},
    };
    VistasMostradas vistas;
    for (const auto &informe : informes)
        for (const int paso : {0, 2}) {
            SCOPED_TRACE(testing::Message() << informe.informe << ", the read failing from move " << paso);
            const int mostradas = vistas.cuantas();
            ui::ScriptedAnswers respuestas;
            // The caretakers' list reads them through a query of its own: its table goes before it.
            const bool porConsulta = informe.tabla == dm.Encargados;
            if (porConsulta && paso > 0)
                continue;
            {
                const TablaQueSeVaAlPaso alPaso(*informe.tabla, informe.tablaSql, paso);
                informe.mostrar();
                EXPECT_TRUE(porConsulta || alPaso.seFue()) << "the report did not get to the read that fails";
            }
            EXPECT_EQ(vistas.cuantas(), mostradas) << "a preview showed part of the rows";
            const QString comienzo = q("No se pudieron leer ");
            EXPECT_TRUE(DiceQueNoSePudoLeer(ElMensajeQueEmpiezaCon(respuestas, comienzo), comienzo));
            // Whole again, the report shows.
            informe.mostrar();
            EXPECT_EQ(vistas.cuantas(), mostradas + 1);
        }
}
