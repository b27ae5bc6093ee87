#include "reclamos/TDM2.h"

#include "platform/db/Table.h"
#include "platform/db/sql/Query.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/reclamos/CarpetaDeReclamos.h"
#include "tests/support/GuardaDeVueltas.h"
#include "tests/support/TablaQueNoSeLee.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

QString q(const char *texto)
{
    return QString::fromUtf8(texto);
}

// The buildings' table cannot be read once the first by-law row is posted, in the middle of the
// walk that gives each building its row, as a server lost then fails it: the statement runs in
// that walk's own transaction, so it goes when the walk rolls back; when the walk commits instead
// the table is put back here.
class EdificiosPerdidosAlPrimerReglamento
{
public:
    explicit EdificiosPerdidosAlPrimerReglamento(TDM2 &dm) : dm_(dm), trasGrabar_(dm.Referencia->events.afterPost)
    {
        dm_.Referencia->events.afterPost = [this](db::Table &t) {
            if (trasGrabar_)
                trasGrabar_(t);
            if (!perdidos_)
                perdidos_ = renombrar(q("edificio"), q("edificio_fuera"));
        };
    }
    ~EdificiosPerdidosAlPrimerReglamento()
    {
        dm_.Referencia->events.afterPost = trasGrabar_;
        renombrar(q("edificio_fuera"), q("edificio"));
    }
    EdificiosPerdidosAlPrimerReglamento(const EdificiosPerdidosAlPrimerReglamento &) = delete;
    EdificiosPerdidosAlPrimerReglamento &operator=(const EdificiosPerdidosAlPrimerReglamento &) = delete;

    // Whether the table was made unreadable at all: else the case proves nothing.
    bool perdidos() const { return perdidos_; }

private:
    bool renombrar(const QString &de, const QString &a)
    {
        db::Query sentencia(dm_.Referencia->database());
        sentencia.setSql(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(de, a));
        return sentencia.exec();
    }

    TDM2 &dm_;
    db::Table::Handler trasGrabar_;
    bool perdidos_ = false;
};

} // namespace

// Each walk of the claims program over a table's rows, run while a read of that walk fails: it
// ends, tells the read that failed as Reclamos tells it, and gives nothing made of the rows read
// before the failure as if it were all of them (no by-law rows committed for part of the
// buildings, no problem tree of part of the problems).
TEST(RecorridosDeReclamosConLecturaFallida, EndTellingTheReadAndGiveNoPartResult)
{
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    carpeta.crearTablasPropias();
    for (const auto &[codigo, nombre] : {std::pair{1, "Alvear"}, {2, "Belgrano"}, {3, "Cabildo"}})
        carpeta.escribir(q("Edificio.DB"), {{"COD", codigo}, {"NOMBRE", q(nombre)}});
    for (const auto &[codigo, nombre] : {std::pair{1, "Plomería"}, {2, "Electricidad"}})
        carpeta.escribir(q("Problemas.db"), {{"CODIGO", codigo}, {"PADRE", 0}, {"DESCRIPCION", q(nombre)}});
    carpeta.crearModulo();
    TDM2 &dm = carpeta.dm();
    QTreeWidget arbol;
    dm.TVProblemas = &arbol;

    const struct {
        const char *operacion;
        QString comienzo; // how the message begins
        std::function<void()> correr;
        std::function<bool()> sinResultadoParcial;
    } casos[] = {
        {"AbrirTablas", q("No se pudo leer la lista de edificios: "),
         [&] {
             const EdificiosPerdidosAlPrimerReglamento perdidos(dm);
             const GuardaDeVueltas guarda(*dm.Edificios);
             EXPECT_FALSE(dm.AbrirTablas());
             EXPECT_TRUE(perdidos.perdidos());
         },
         [&] { return carpeta.contar(q("Referencia.db")) == 0 && !dm.TablasAbiertas; }},
        {"CargarProblemas", q("No se pudo leer la lista de problemas: "),
         [&] {
             dm.CerrarTablas();
             ASSERT_TRUE(dm.AbrirTablas());
             const TablaQueNoSeLee fuera(dm.Problemas, q("Problemas"));
             dm.CargarProblemas();
         },
         [&] { return arbol.topLevelItemCount() == 0 && dm.ListaProblemas.empty(); }},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.operacion);
        const ui::ScriptedAnswers respuestas;
        try {
            caso.correr();
        } catch (const WalkNeverEnds &) {
            ADD_FAILURE() << "the walk went on stepping where its read failed";
            continue;
        }
        if (respuestas.messages().isEmpty()) {
            ADD_FAILURE() << "the failure was not told";
            continue;
        }
        EXPECT_TRUE(respuestas.last().text.startsWith(caso.comienzo)) << respuestas.last().text.toStdString();
        EXPECT_TRUE(caso.sinResultadoParcial());
    }
}
