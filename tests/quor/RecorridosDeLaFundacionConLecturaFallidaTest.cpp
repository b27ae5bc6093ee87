#include "quor/foundation/datos/ExportacionXLS.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/html/ExportacionHTML.h"
#include "quor/foundation/html/HTML.h"
#include "quor/foundation/principal/AgendaRecordatorios.h"
#include "quor/foundation/principal/ChequesPendientes.h"
#include "quor/foundation/principal/NotasDelEquipo.h"
#include "quor/foundation/principal/TFormRecordatorios.h"
#include "quor/foundation/utiles/UtilesSistema.h"
#include "platform/db/Table.h"
#include "platform/db/storage/Database.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/LecturaQueFalla.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/support/LecturasQueFallanDesde.h"
#include "tests/support/MensajeQueEmpiezaCon.h"
#include "tests/support/TablaQueSeVaAlPaso.h"
#include "tests/support/VentanaAbierta.h"

#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

QByteArray Contenido(const QString &archivo)
{
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Dejar(const QString &archivo, const QByteArray &contenido)
{
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenido);
}

// The page of one section written over an earlier page of that name; what it told of a failure.
QString Pagina(const QString &archivo, const SeccionHTML &seccion)
{
    try {
        EscribirPaginaHTML(archivo, {[](QStringList &l) { HTMLEncabezado(QStringLiteral("PRUEBA"), l); }, seccion, HTMLPie});
    } catch (const ErrorArchivo &error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

void Agregar(db::Table *tabla, const QVariantMap &campos)
{
    ASSERT_TRUE(tabla->append()) << tabla->lastError().message.toStdString();
    for (auto campo = campos.cbegin(); campo != campos.cend(); ++campo)
        tabla->fieldByName(campo.key())->setValue(campo.value());
    ASSERT_TRUE(tabla->post()) << tabla->lastError().message.toStdString();
}

} // namespace

// Each routine of the foundation that walks the rows of a table, run while a read of that walk
// fails: it ends, tells the read that failed, and gives nothing made of the rows read before the
// failure as if it were all of them (no page or sheet written, no list, no statement row).
TEST(RecorridosDeLaFundacionConLecturaFallida, EndTellingTheReadAndGiveNoPartResult)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    TDM1 &dm = carpeta.dm();
    const QDate vence(2026, 2, 10);
    Agregar(dm.CtaEdificio, {{q("EDIFICIO"), 5}, {q("PLANILLA"), 1}, {q("CUENTA"), 0}, {q("NOMBRE"), q("Expensas Ordinarias")},
                             {q("DESCRIPCIO"), q("Enero 2026")}, {q("VENCE"), vence}});
    for (int propietario : {5001, 5002, 5003})
        Agregar(dm.Liquidacion, {{q("EDIFICIO"), 5}, {q("NUMERO"), 1}, {q("TIPOCUENTA"), 0}, {q("PROPIETARI"), propietario},
                                 {q("SALDO_ANTE"), 100.0}, {q("INTERESES"), 1.0}, {q("GASTOS_EXT"), 2.5}});
    Agregar(dm.Caja_Ed, {{q("EDIFICIO"), 5}, {q("PERIODO"), 1}});
    if (!dm.CtaCte2->isOpen())
        ASSERT_TRUE(dm.CtaCte2->open());
    const QString pagina = carpeta.carpetaPrograma() + q("pagina.htm");
    const QString hoja = carpeta.carpetaPrograma() + q("hoja.XLS");
    const QByteArray anterior("lo escrito antes");
    const auto sinCambio = [&](const QString &archivo) { return [&, archivo] { return Contenido(archivo) == anterior; }; };
    const auto mensaje = [](const ui::ScriptedAnswers &r) { return r.messages().isEmpty() ? QString() : r.last().text; };
    QList<TMyChequeData> cheques{{}};
    QList<TMyChequeDData> diferidos{{}};
    QList<TAgenda> recordatorios{{}};
    std::optional<QList<NotaGuardada>> notas{QList<NotaGuardada>()};

    const struct {
        const char *operacion;
        db::Table *tabla;
        QString tablaSql;
        int paso; // the move of `tabla` from which its reads fail; 0: from the start
        QString comienzo; // how what is told begins
        std::function<QString(const ui::ScriptedAnswers &)> correr;
        std::function<bool()> sinResultadoParcial;
    } casos[] = {
        {"HTMLPlanillaGastos", dm.Planillas, q("Planillas"), 0, q("No se pudieron leer las líneas de la planilla de gastos: "),
         [&](const ui::ScriptedAnswers &) { return Pagina(pagina, [&](QStringList &l) { HTMLPlanillaGastos(*dm.Edificios, *dm.Planillas, l); }); },
         sinCambio(pagina)},
        {"HTMLProrrateo", dm.Liquidacion, q("Liquidacion"), 0, q("No se pudieron leer las filas de la liquidación: "),
         [&](const ui::ScriptedAnswers &) {
             return Pagina(pagina, [&](QStringList &l) { HTMLProrrateo(*dm.Edificios, *dm.Liquidacion, q("PRORRATEO"), l); });
         },
         sinCambio(pagina)},
        {"HTMLMorosos", dm.Saldos, q("Saldos"), 0, q("No se pudieron leer los saldos de los propietarios: "),
         [&](const ui::ScriptedAnswers &) {
             return Pagina(pagina, [&](QStringList &l) { HTMLMorosos(*dm.Saldos, *dm.PropietariosLookup, q("Torre"), q("Expensas"), l); });
         },
         sinCambio(pagina)},
        {"HTMLMovimientosCtaCte", dm.CtaCte2, q("CtaCte"), 0, q("No se pudieron leer los movimientos de la cuenta corriente: "),
         [&](const ui::ScriptedAnswers &) { return Pagina(pagina, [&](QStringList &l) { HTMLMovimientosCtaCte(*dm.CtaCte2, l); }); },
         sinCambio(pagina)},
        {"ExportarXLS", dm.Propietarios, q("Propieta"), 0, q("No se pudieron leer las filas de "),
         [&](const ui::ScriptedAnswers &) {
             db::Error error;
             return ExportarXLS(dm.Propietarios, hoja, error) ? QString() : error.message;
         },
         sinCambio(hoja)},
        {"ChequesEnCartera", dm.Caja, q("Caja"), 0, q("No se pudieron leer los cheques en cartera: "),
         [&](const ui::ScriptedAnswers &r) {
             cheques = ChequesEnCartera(dm.Database1, QDate(2026, 3, 1));
             return mensaje(r);
         },
         [&] { return cheques.isEmpty(); }},
        {"ChequesDiferidosImpagos", dm.Diferidos, q("Diferidos"), 0, q("No se pudieron leer los cheques diferidos: "),
         [&](const ui::ScriptedAnswers &r) {
             diferidos = ChequesDiferidosImpagos(dm.Database1);
             return mensaje(r);
         },
         [&] { return diferidos.isEmpty(); }},
        {"RecordatoriosDelDia", dm.Agenda, q("Agenda"), 0, q("No se pudieron leer los recordatorios del día: "),
         [&](const ui::ScriptedAnswers &r) {
             recordatorios = RecordatoriosDelDia(dm.Database1, QDate(2026, 3, 1));
             return mensaje(r);
         },
         [&] { return recordatorios.isEmpty(); }},
        {"LeerNotas", dm.Notitas, q("Notitas"), 0, q("No se pudieron leer las notas guardadas: "),
         [&](const ui::ScriptedAnswers &r) {
             notas = LeerNotas(*dm.Notitas, q("PC1"));
             return mensaje(r);
         },
         [&] { return !notas; }},
        // The statement's walk over the sheet's liquidation rows fails at its first step (the
        // filter's refresh and first() are the two moves before it); the routine answers false,
        // which the cash statement's window tells so.
        {"CalcularEstadoCaja", dm.Liquidacion, q("Liquidacion"), 3, q("No se pudieron hacer las consultas necesarias."),
         [&](const ui::ScriptedAnswers &) {
             return dm.CalcularEstadoCaja(q("5"), q("Enero 2026")) ? QString() : q("No se pudieron hacer las consultas necesarias.");
         },
         [&] { return dm.Caja_Ed->fieldByName(q("EXPENSAACOBRAR1"))->isNull(); }},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.operacion);
        Dejar(pagina, anterior);
        Dejar(hoja, anterior);
        caso.tabla->first();
        const ui::ScriptedAnswers respuestas;
        QString dicho;
        try {
            const TablaQueSeVaAlPaso falla(*caso.tabla, caso.tablaSql, caso.paso);
            dicho = caso.correr(respuestas);
        } catch (const WalkNeverEnds &) {
            ADD_FAILURE() << "the walk went on stepping where its read failed";
            continue;
        }
        EXPECT_TRUE(dicho.startsWith(caso.comienzo)) << "told: " << dicho.toStdString();
        EXPECT_TRUE(caso.sinResultadoParcial());
    }
}

// "Recordatorios" lists the whole agenda or none of it: an agenda whose read fails, at its first
// rows or part way (past its first window of rows), is told, and neither part of it is listed nor
// the agenda shown as one without reminders. On the server, an agenda held by another session is
// listed whole by itself once it is free.
TEST(RecorridosDeLaFundacionConLecturaFallida, TheRemindersWindowListsTheWholeAgendaOrNone)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    TDM1 &dm = carpeta.dm();
    ASSERT_TRUE(dm.Database1->execute(q("WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < 600) "
                                        "INSERT INTO Agenda (Codigo, Fecha, Hora, Titulo, Tipo) SELECT n, ?, ?, 'Llamar', 0 FROM s"),
                                      {QDate(2026, 3, 1), QTime(10, 0)}));
    for (const int paso : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "the agenda's reads failing from read " << paso);
        TFormRecordatorios ventana;
        ui::ScriptedAnswers respuestas;
        {
            const LecturasQueFallanDesde falla(*dm.Database1, db::Database::FailurePoint::TableRead, paso);
            ventana.show();
            ASSERT_TRUE(EsperarAperturaDe(ventana));
            EXPECT_TRUE(falla.fallo());
        }
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_TRUE(DiceQueNoSePudoLeer(respuestas.last().text, q("No se pudo leer la agenda: ")));
        EXPECT_EQ(ventana.DBGrid1->topLevelItemCount(), 0);
        EXPECT_FALSE(ventana.PanelSinRegistros->isVisible());
        ventana.close();
    }
    TFormRecordatorios entera;
    entera.show();
    ASSERT_TRUE(EsperarAperturaDe(entera));
    EXPECT_EQ(entera.DBGrid1->topLevelItemCount(), 600);
    entera.close();
    if (!TestEngine::onServer())
        return;
    // Held by another session, the agenda is told and listed by none of it; once it is free the
    // window lists it whole by itself.
    ServerSide otraSesion(TestEngine::addressOf(carpeta.carpetaDatos()).database);
    otraSesion.holdTable("agenda", 600);
    TFormRecordatorios retenida;
    {
        ui::ScriptedAnswers respuestas;
        retenida.show();
        ASSERT_TRUE(EsperarAperturaDe(retenida));
        const QString comienzo = q("No se pudo leer la agenda: ");
        EXPECT_TRUE(DiceQueNoSePudoLeer(ElMensajeQueEmpiezaCon(respuestas, comienzo), comienzo));
        EXPECT_EQ(retenida.DBGrid1->topLevelItemCount(), 0);
        EXPECT_FALSE(retenida.PanelSinRegistros->isVisible());
    }
    otraSesion.letTableGo();
    EXPECT_TRUE(QTest::qWaitFor([&] { return retenida.DBGrid1->topLevelItemCount() == 600; }, 60000))
        << retenida.DBGrid1->topLevelItemCount();
    retenida.close();
}
