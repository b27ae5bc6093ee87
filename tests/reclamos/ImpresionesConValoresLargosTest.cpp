#include "reclamos/TFormABM.h"
#include "reclamos/TFormMain.h"
#include "reclamos/TablasReclamos.h"

#include "platform/report/preview/PreviewWindow.h"
#include "platform/sys/Clock.h"
#include "tests/reclamos/CarpetaDeReclamos.h"
#include "tests/reclamos/ProgramaDeReclamos.h"
#include "tests/support/AlAbrirse.h"
#include "tests/support/TextosEnteros.h"
#include "tests/support/ValorMasLargo.h"

#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// A row of `tabla` whose columns hold the widest values they take, but those in `propios`
// (the names of picture files, which print no text, stay empty).
QVariantMap FilaMasLarga(const db::TableLayout &tabla, const QVariantMap &propios)
{
    QVariantMap fila = propios;
    for (const db::FieldDef &campo : tabla.fields)
        if (!fila.contains(campo.name) && campo.type != db::FieldType::AutoInc)
            fila.insert(campo.name, ValorMasLargo(campo));
    return fila;
}

// The pages of the preview that `abrir` shows, which is closed.
std::vector<report::Page> PaginasAlAbrir(const std::function<void()> &abrir)
{
    std::vector<report::Page> paginas;
    AlAbrirse<report::PreviewWindow>([&paginas](report::PreviewWindow &vista) {
        paginas = vista.pages();
        vista.close();
    });
    abrir();
    return paginas;
}

} // namespace

// A claim, its building, owner and supplier with every column as wide as it is kept: the claims
// list, the claim's slip and its work order print each text whole.
TEST(ImpresionesConValoresLargos, NingunaImpresionDeReclamosCortaUnTexto)
{
    const sys::Clock::Override hoy(QDate(2026, 12, 14));
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    carpeta.crearTablasPropias();
    carpeta.escribir(QStringLiteral("Admin.DB"), FilaMasLarga(AdminCompartido(), {{QStringLiteral("LOGO"), QString()}}));
    carpeta.escribir(QStringLiteral("Edificio.DB"), FilaMasLarga(EdificioCompartido(), {{QStringLiteral("COD"), 5}}));
    carpeta.escribir(QStringLiteral("Propieta.DB"),
                     FilaMasLarga(PropietaCompartido(), {{QStringLiteral("COD"), 5001}, {QStringLiteral("EDIFICIO"), 5}}));
    carpeta.escribir(QStringLiteral("Proveedo.DB"), FilaMasLarga(ProveedoCompartido(), {{QStringLiteral("COD"), 1}}));
    carpeta.escribir(QStringLiteral("Reclamos.DB"),
                     FilaMasLarga(TablaReclamos(), {{QStringLiteral("NUMERO"), 1}, {QStringLiteral("FECHA"), QDate(2026, 12, 14)},
                                                   {QStringLiteral("FOTOS"), QString()}}));
    ProgramaDeReclamos programa;
    std::vector<std::vector<report::Page>> impresiones;
    impresiones.push_back(PaginasAlAbrir(
        [] { static_cast<QToolButton *>(FormMain->ToolBar1->widgetForAction(FormMain->Imprimir))->click(); }));
    EnElEditor(1, [&impresiones](TFormABM &editor) {
        for (QPushButton *boton : {editor.BtnConstancia, editor.BtnOrden})
            impresiones.push_back(PaginasAlAbrir([boton] { QTest::mouseClick(boton, Qt::LeftButton); }));
    });
    ASSERT_EQ(impresiones.size(), 3u);
    for (const std::vector<report::Page> &paginas : impresiones) {
        ASSERT_FALSE(paginas.empty());
        EsperarTextosEnteros(paginas);
    }
}
