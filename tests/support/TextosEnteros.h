#pragma once

#include "platform/report/model/Page.h"
#include "platform/report/preview/PreviewWindow.h"
#include "platform/report/render/ElementRole.h"
#include "platform/report/render/FontConversion.h"
#include "tests/support/AlAbrirse.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QStringList>
#include <QTextLayout>
#include <QTest>

#include <functional>
#include <vector>

// How high `texto` stands when it wraps in `ancho` millimetres with every character in view:
// between words, and inside a word only where the word alone is wider than the line (an account
// number, a CBU).
inline double AltoConCadaLetra(const QString &texto, const report::Font &fuente, double ancho)
{
    const QFont letra = report::layoutFont(fuente);
    QTextLayout diseno(QString(texto).replace(u'\n', QChar::LineSeparator), letra);
    QTextOption opcion;
    opcion.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    diseno.setTextOption(opcion);
    int lineas = 0;
    diseno.beginLayout();
    for (QTextLine linea = diseno.createLine(); linea.isValid(); linea = diseno.createLine()) {
        linea.setLineWidth(ancho * report::kUnitsPerMm);
        ++lineas;
    }
    diseno.endLayout();
    return lineas * QFontMetricsF(letra).height() / report::kUnitsPerMm;
}

// The texts of `paginas` that do not show whole in their box: a line that does not wrap wider
// than the box, or lines, wrapped where the element wraps, taller than it (a word wider than the
// box counts as broken inside it, or it is cut). Shapes, pictures and bars are left out.
inline QStringList TextosCortadosEnPaginas(const std::vector<report::Page> &paginas)
{
    QStringList cortados;
    for (const report::Page &pagina : paginas)
        for (const report::PlacedBand &banda : pagina.bands)
            for (const report::PlacedItem &item : banda.items) {
                const report::Element &e = item.element;
                if (e.text.isEmpty() || !e.visible || !report::showsText(e) || report::drawsBars(e)
                    || e.kind == report::ElementKind::RichText || e.kind == report::ElementKind::DataRichText)
                    continue;
                const QFontMetricsF medidas(report::layoutFont(e.font));
                bool entero = report::textHeight(e.text, e.font, e.width, e.wordWrap) <= e.height + 0.01;
                if (e.wordWrap)
                    entero = entero && AltoConCadaLetra(e.text, e.font, e.width) <= e.height + 0.01;
                for (const QString &renglon : e.wordWrap ? QStringList() : e.text.split(u'\n'))
                    entero = entero && medidas.horizontalAdvance(renglon) / report::kUnitsPerMm <= e.width + 0.01;
                if (!entero)
                    cortados << QStringLiteral("página %1, %2: %3").arg(pagina.number).arg(e.name, e.text);
            }
    return cortados;
}

// Every text the pages print shows whole in its box (TextosCortadosEnPaginas).
inline void EsperarTextosEnteros(const std::vector<report::Page> &paginas)
{
    const QStringList cortados = TextosCortadosEnPaginas(paginas);
    EXPECT_TRUE(cortados.isEmpty()) << cortados.join(u'\n').toStdString();
}

// The pages of the preview that `abrir` shows, which is closed.
inline std::vector<report::Page> PaginasDeLaVista(const std::function<void()> &abrir)
{
    std::vector<report::Page> paginas;
    bool cerrada = false;
    AlAbrirse<report::PreviewWindow>([&](report::PreviewWindow &vista) {
        paginas = vista.pages();
        vista.close();
        cerrada = true;
    });
    abrir();
    if (!QTest::qWaitFor([&] { return cerrada; }, 60000))
        ADD_FAILURE() << "La vista previa no se cerró en un minuto.";
    return paginas;
}
