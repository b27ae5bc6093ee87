#include "platform/ui/FormBase.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/principal/Arranque.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"
#include "tests/quor/AperturaPorNombre.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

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

// Runs what was posted so far, and what that posts in turn, as the program's loop would before
// the user's next action.
void CorrerLoPendiente()
{
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        bool corrido = false;
        QMetaObject::invokeMethod(qApp, [&corrido] { corrido = true; }, Qt::QueuedConnection);
        EXPECT_TRUE(QTest::qWaitFor([&corrido] { return corrido; })) << "the loop never ran what was posted";
    }
}

// `ventana` as the user sees it open: drawn, active (when the platform activates it at all), and
// what both started run.
void DejarQueTermineDeAbrirse(QWidget &ventana)
{
    EXPECT_TRUE(QTest::qWaitFor([&ventana] { return ventana.testAttribute(Qt::WA_Mapped); }))
        << "the window was never drawn";
    // A window the platform leaves inactive still opens: what it told is read either way.
    if (!ventana.testAttribute(Qt::WA_ShowWithoutActivating))
        static_cast<void>(QTest::qWaitForWindowActive(&ventana));
    CorrerLoPendiente();
}

// The windows opening when each box is shown: a box told as a window opens belongs to it; the
// boxes of what the command does with a window once open (a file read in it, a search typed) are
// the user's next steps, and belong to none.
class CajasPorApertura
{
public:
    explicit CajasPorApertura()
        : previo_(ui::MessageBox::setAnswerer([this](const ui::Message &caja) { return anotar(caja); }))
    {
    }
    ~CajasPorApertura() { ui::MessageBox::setAnswerer(std::move(previo_)); }

    // The windows opened since the last call that showed more than one box as they opened, each
    // with its boxes, in a line.
    QStringList conVariasCajas()
    {
        QStringList varias;
        for (auto it = cajas_.cbegin(); it != cajas_.cend(); ++it)
            if (it.value().size() > 1)
                varias << QStringLiteral("%1: %2 cajas [%3]").arg(it.key()).arg(it.value().size()).arg(it.value().join(QStringLiteral("] [")));
        cajas_.clear();
        return varias;
    }

private:
    ui::Answer anotar(const ui::Message &caja)
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            const auto *ventana = qobject_cast<ui::FormBase *>(w);
            if (ventana && ventana->isVisible() && ventana->isOpening())
                cajas_[QString::fromLatin1(ventana->metaObject()->className())] << caja.text;
        }
        return previo_(caja);
    }

    QMap<QString, QStringList> cajas_;
    ui::Answerer previo_;
};

// Opens `ventana` by its name, each window it shows left to open whole before it is closed; what
// escaped its handlers, said in a line, or empty.
QString LoQueEscapa(const QString &ventana, const QSet<QWidget *> &antes)
{
    try {
        RecorrerPorSuNombre(ventana, antes, DejarQueTermineDeAbrirse);
        CorrerLoPendiente();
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
// tells a table that could not be read as something missing or not found. What a window could not
// read as it opens (its lists drawn, its reads once active) is told in one box, not one a list.
TEST(VentanasSinServidor, NingunaVentanaTerminaElProgramaNiDiceQueFaltaLoQueNoPudoLeerYLoDiceEnUnaCaja)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server can be away";
    const ui::ScriptedAnswers respuestas;
    CajasPorApertura cajas;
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
    QStringList variasCajas;
    for (const QString &ventana : std::as_const(ventanas)) {
        const qsizetype vistos = respuestas.messages().size();
        const QString escapada = LoQueEscapa(ventana, quor.antes());
        if (!escapada.isEmpty())
            escapadas << escapada;
        for (qsizetype i = vistos; i < respuestas.messages().size(); ++i)
            if (DiceQueFalta(respuestas.messages().at(i).text))
                faltas << ventana + QStringLiteral(": ") + respuestas.messages().at(i).text;
        for (const QString &varias : cajas.conVariasCajas())
            variasCajas << ventana + QStringLiteral(" > ") + varias;
    }
    EXPECT_TRUE(escapadas.isEmpty()) << escapadas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(variasCajas.isEmpty()) << variasCajas.size() << " ventanas:\n" << variasCajas.join(QLatin1Char('\n')).toStdString();
}

} // namespace
