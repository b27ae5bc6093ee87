#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/principal/Arranque.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"
#include "tests/quor/AperturaPorNombre.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <exception>

namespace {

// A message that tells something as missing, absent or not found.
bool DiceQueFalta(const QString &texto)
{
    static const QRegularExpression falta(QStringLiteral(R"(\bfalta|no existe|no se encontr|\bno hay\b)"),
                                          QRegularExpression::CaseInsensitiveOption);
    return texto.contains(falta);
}

// Opens `ventana` by its name; what escaped its handlers, said in a line, or empty.
QString LoQueEscapa(const QString &ventana, const QSet<QWidget *> &antes)
{
    QStringList fuera;
    try {
        AbrirPorSuNombre(ventana, antes, fuera);
    } catch (const std::exception &e) {
        return ventana + QStringLiteral(": ") + QString::fromUtf8(e.what());
    } catch (...) {
        return ventana + QStringLiteral(": una excepción");
    }
    return {};
}

// With the server away (it lets no new session in and has ended the program's), every window
// opened by its name, the desk in each of its modes too, leaves the program running: nothing
// thrown leaves a handler for the message loop, which would end the program. And no message
// tells a table that could not be read as something missing or not found.
TEST(VentanasSinServidor, NingunaVentanaTerminaElProgramaNiDiceQueFaltaLoQueNoPudoLeer)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server can be away";
    const ui::ScriptedAnswers respuestas;
    QuorSobreLaMuestra quor;
    const db::ServerAddress base = TestEngine::freshDatabase();
    ASSERT_TRUE(quor.arrancar(base));
    ServerSide servidor(base.database);
    servidor.allowConnections(false);
    servidor.endOtherSessions();

    QStringList ventanas = OrdenVentanas();
    for (int modo = 2; modo <= 19; ++modo)
        ventanas << QStringLiteral("TFormCobranzas/%1").arg(modo);
    QStringList escapadas;
    QStringList faltas;
    for (const QString &ventana : std::as_const(ventanas)) {
        const qsizetype vistos = respuestas.messages().size();
        const QString escapada = LoQueEscapa(ventana, quor.antes());
        if (!escapada.isEmpty())
            escapadas << escapada;
        for (qsizetype i = vistos; i < respuestas.messages().size(); ++i)
            if (DiceQueFalta(respuestas.messages().at(i).text))
                faltas << ventana + QStringLiteral(": ") + respuestas.messages().at(i).text;
    }
    EXPECT_TRUE(escapadas.isEmpty()) << escapadas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString();
}

} // namespace
