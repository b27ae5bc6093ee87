#include "platform/report/preview/PreviewWindow.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/TestEngine.h"
#include "tests/quor/AperturaPorNombre.h"
#include "tests/support/ListasCortadas.h"
#include "tests/support/TextosEnteros.h"

#include <QAbstractItemView>

#include <gtest/gtest.h>

namespace {

// Every list of every window opened by its name over the sample folder (grids, tables, trees)
// shows each text on screen whole, and so does every print those windows preview: a name is
// never shortened with "…" or cut at the edge of its column or box.
TEST(TextosALaVista, NingunaListaNiImpresionDeLasVentanasCortaUnTexto)
{
    if (TestEngine::onServer())
        GTEST_SKIP() << "the program opens its own sample folder, the same on either engine";
    const ui::ScriptedAnswers respuestas;
    QuorSobreLaMuestra quor;
    ASSERT_TRUE(quor.arrancar());
    QStringList cortados;
    const auto visitar = [&cortados](QWidget &w) {
        const QString ventana = QString::fromLatin1(w.metaObject()->className());
        if (auto *vista = qobject_cast<report::PreviewWindow *>(&w))
            for (const QString &texto : TextosCortadosEnPaginas(vista->pages()))
                cortados << ventana + QStringLiteral(" (") + w.windowTitle() + QStringLiteral(") ") + texto;
        for (const QAbstractItemView *lista : w.findChildren<QAbstractItemView *>())
            for (const QString &texto : TextosCortadosEnLista(*lista))
                cortados << ventana + u' ' + lista->objectName() + u' ' + texto;
    };
    for (const QString &ventana : VentanasPorSuNombre())
        RecorrerPorSuNombre(ventana, quor.antes(), visitar);
    EXPECT_TRUE(cortados.isEmpty()) << cortados.join(u'\n').toStdString();
}

} // namespace
