#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/datos/TDM1.h"
#include "tests/LecturaQueFalla.h"
#include "tests/quor/AperturaPorNombre.h"
#include "tests/support/TablaQueNoSeLee.h"

#include <gtest/gtest.h>

namespace {

// The messages from the `desde`-th on that tell a read that failed beginning with `comienzo`.
qsizetype Cuantos(const ui::ScriptedAnswers &respuestas, qsizetype desde, const QString &comienzo)
{
    qsizetype dicen = 0;
    for (qsizetype i = desde; i < respuestas.messages().size(); ++i)
        if (DiceQueNoSePudoLeer(respuestas.messages().at(i).text, comienzo))
            ++dicen;
    return dicen;
}

// A window that offers a list to choose from, whose table cannot be read when it opens, says
// which list it could not read and opens all the same, rather than offering an empty or cut
// list as if it were the whole; opened again once the table reads, it says nothing of it.
TEST(ListasQueNoSeLeen, LaVentanaDiceQueListaNoPudoLeerYSeAbreIgual)
{
    const ui::ScriptedAnswers respuestas;
    QuorSobreLaMuestra quor;
    ASSERT_TRUE(quor.arrancar());
    const struct {
        const char *ventana;
        const char *tabla;
        const char *comienzo;
        qsizetype listas; // the boxes that tell it: one for what the window reads as it opens
    } casos[] = {
        {"TFormCtaCtePropietarios", "Propieta", "No se pudo leer la lista de propietarios del edificio 1: ", 1},
        {"TFormPagos", "Edificio", "No se pudo leer la lista de edificios: ", 1},
        {"TFormPagos", "Proveedo", "No se pudo leer la lista de proveedores: ", 1},
        {"TFormCtaProveedores", "Proveedo", "No se pudo leer la lista de proveedores: ", 1},
        {"TFormCtasBancos", "Accounts", "No se pudo leer la lista de cuentas bancarias: ", 1},
        {"TFormBancos", "Edificio", "No se pudo leer la lista de edificios: ", 1},
        {"TFormChequesDiferidos", "Edificio", "No se pudo leer la lista de edificios: ", 1},
        {"TFormCheques", "Edificio", "No se pudo leer la lista de edificios: ", 1},
        {"TFormAccounts", "Edificio", "No se pudo leer la lista de edificios: ", 1},
        {"TFormQuorWebExport", "Edificio", "No se pudo leer la lista de edificios: ", 1},
        {"TFormNovedades", "Proveedo", "No se pudo leer la lista de proveedores: ", 1},
        {"TFormPropietarios", "Rubros", "No se pudo leer la lista de rubros: ", 1},
        {"TFormCuentas", "Rubros", "No se pudo leer la lista de rubros: ", 1}, // its combo as it opens and its tree once active, in one box
        {"TFormEncargados", "Tareas", "No se pudo leer la lista de tareas: ", 1},
        {"TFormMorosos", "Intimaciones", "No se pudo leer la lista de modelos de intimación: ", 1},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(std::string(caso.ventana) + " sin " + caso.tabla);
        const QString ventana = QString::fromLatin1(caso.ventana);
        const QString comienzo = QString::fromUtf8(caso.comienzo);
        QStringList fuera;
        qsizetype antes = respuestas.messages().size();
        {
            const TablaQueNoSeLee sinLeer(DM1->Edificios, QString::fromLatin1(caso.tabla));
            EXPECT_TRUE(AbrirPorSuNombre(ventana, quor.antes(), fuera).contains(ventana));
        }
        EXPECT_EQ(Cuantos(respuestas, antes, comienzo), caso.listas);
        antes = respuestas.messages().size();
        EXPECT_TRUE(AbrirPorSuNombre(ventana, quor.antes(), fuera).contains(ventana));
        EXPECT_EQ(Cuantos(respuestas, antes, QStringLiteral("No se pudo leer ")), 0);
    }
}

} // namespace
