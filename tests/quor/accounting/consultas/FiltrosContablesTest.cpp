/*
 * Pins down the filter texts and titles that the accounting queries, the balance and the reports
 * are built with. The functions under test turn plain request structures into strings, so the
 * tests open no tables and compare whole texts. Order of conditions, parentheses and date format
 * are therefore part of what is checked, and a harmless rewording of a filter also fails here.
 */
#include "quor/accounting/consultas/FiltrosContables.h"

#include <gtest/gtest.h>

namespace {

QString q(const char *texto)
{
    return QString::fromUtf8(texto);
}

} // namespace

TEST(FiltrosContables, TheQueryKeepsOnlyTheEditsFilledAndLeavesTransportsOutWhenAsked)
{
    // An edit left blank. It differs from 0, which is a real account number and must give a
    // condition.
    const std::optional<int> nada;
    // The values go in the order building, period, rubro, account, whether transports are
    // included, and the transport rubro, as the case with all of them filled shows.
    const struct {
        CamposDeConsulta campos;
        const char *filtro;
    } casos[] = {
        {{nada, nada, nada, 3, true, 2}, "(Cuenta = 3)"},
        {{nada, nada, nada, 0, true, 2}, "(Cuenta = 0)"},
        {{5, nada, 7, nada, true, 2}, "(Edificio = 5) and (Subcuenta = 7)"},
        {{nada, 4, nada, nada, true, 2}, "(Periodo = 4)"},
        {{5, 1, 7, 3, false, 2}, "(Edificio = 5) and (Periodo = 1) and (Subcuenta = 7) and (Cuenta = 3) and (SUBCUENTA <> 2)"},
        {{nada, nada, nada, nada, false, 2}, "(SUBCUENTA <> 2)"},
        // Without a "TRANSPORTE" rubro there is nothing to leave out.
        {{5, nada, nada, nada, false, nada}, "(Edificio = 5)"},
        {{nada, nada, nada, nada, true, 2}, ""},
    };
    for (const auto &caso : casos)
        EXPECT_EQ(FiltroDeConsulta(caso.campos), q(caso.filtro)) << caso.filtro;
}

// Both ends of the range are included. With an empty filter the dates must not be preceded by a
// stray "and".
TEST(FiltrosContables, DatesNarrowTheQueryOrStandAlone)
{
    const QDate desde(2026, 1, 1), hasta(2026, 3, 31);
    EXPECT_EQ(FiltroConFechas(q("(Edificio = 5)"), desde, hasta),
              q("(Edificio = 5) and (Fecha >= '01/01/2026') and (Fecha <= '31/03/2026')"));
    EXPECT_EQ(FiltroConFechas(QString(), desde, hasta), q("(Fecha >= '01/01/2026') and (Fecha <= '31/03/2026')"));
}

// Rubros 2 and 8 are taken by period and not by date. Rubro 2 is also kept out of the dated half,
// so an opening row of another period does not enter just because its date falls in the year.
TEST(FiltrosContables, TheBalanceTakesThePeriodsOpeningRowsWhateverTheirDate)
{
    PedidoDeBalance pedido{5, QDate(2026, 1, 1), QDate(2026, 12, 31), 1, std::nullopt, 2, 8};
    const QString todas = q("(Edificio = 5) and (((Fecha >= '01/01/2026') and (Fecha <= '31/12/2026') and (SubCuenta <> 2)) "
                            "or (((Subcuenta = 2) or (Subcuenta = 8)) and (Periodo = 1)))");
    EXPECT_EQ(FiltroDeBalance(pedido), todas);
    pedido.cuenta = 0;
    // The account goes after the parentheses that close both halves; inside them it would narrow
    // only one side of the "or".
    EXPECT_EQ(FiltroDeBalance(pedido), todas + q(" and (Cuenta = 0)"));
}

TEST(FiltrosContables, EachKindOfReportHasItsFilterAndTitle)
{
    using Tipo = PedidoDeInforme::Tipo;
    const QDate hoy(2026, 3, 4), otro(2026, 2, 27);
    // Fills in the fields of all the kinds, so each case also shows that a kind ignores the dates
    // that are not its own. The banks are left in to keep their conditions out of these texts.
    const auto pedido = [&](Tipo tipo) {
        PedidoDeInforme p;
        p.tipo = tipo;
        p.nombreEdificio = q("Torre");
        p.fecha = otro;
        p.desde = QDate(2026, 2, 1);
        p.hasta = QDate(2026, 2, 28);
        p.hoy = hoy;
        p.sinBancos = false;
        return p;
    };
    PedidoDeInforme todos = pedido(Tipo::PorEdificio);
    PedidoDeInforme actual = pedido(Tipo::PorEdificio);
    actual.edificio = 5;
    // A chosen period takes the place of the open-periods condition: (Cerrada = False) disappears
    // and (Periodo = 2) stands instead.
    PedidoDeInforme conPeriodo = actual;
    conPeriodo.periodo = 2;
    conPeriodo.descripcionPeriodo = q("Febrero 2026");
    PedidoDeInforme entreTodos = pedido(Tipo::EntreFechas);
    PedidoDeInforme entreUno = entreTodos;
    entreUno.edificio = 5;
    const struct {
        PedidoDeInforme pedido;
        const char *filtro, *titulo;
    } casos[] = {
        {todos, "(Cerrada = False)", "TODOS LOS EDIFICIOS"},
        {actual, "(Edificio = 5) and (Cerrada = False)", "EDIFICIO Torre"},
        {conPeriodo, "(Edificio = 5) and (Periodo = 2)", "EDIFICIO Torre - Período: Febrero 2026"},
        {pedido(Tipo::PorFecha), "(Fecha = '27/02/2026')", "Viernes, 27/02/2026"},
        // The daily cash is today's, whatever date the other kind has.
        {pedido(Tipo::CajaDiaria), "(Fecha = '04/03/2026')", "Miércoles, 04/03/2026"},
        {entreTodos, "(Fecha >= '01/02/2026') and (Fecha <= '28/02/2026')", "Desde 01/02/2026 hasta 28/02/2026"},
        {entreUno, "(Edificio = 5) and (Fecha >= '01/02/2026') and (Fecha <= '28/02/2026')",
         "Torre desde 01/02/2026 hasta 28/02/2026"},
    };
    for (const auto &caso : casos) {
        const InformeArmado armado = ArmarInforme(caso.pedido);
        EXPECT_EQ(armado.filtro, q(caso.filtro));
        EXPECT_EQ(armado.titulo, q(caso.titulo));
    }
}

TEST(FiltrosContables, ARubroAnAccountOrTheBanksNarrowAnyReport)
{
    PedidoDeInforme p;
    p.edificio = 5;
    p.nombreEdificio = q("Torre");
    p.rubro = 12;
    // Out of order and with 1001 repeated: the filter must name each account once, in ascending
    // order.
    p.cuentasBancarias = {1001, 1000, 1001};
    EXPECT_EQ(ArmarInforme(p).filtro,
              q("(Edificio = 5) and (Cerrada = False) and (SubCuenta = 12) and (Cuenta <> 1000) and (Cuenta <> 1001)"));
    p.sinBancos = false;
    EXPECT_EQ(ArmarInforme(p).filtro, q("(Edificio = 5) and (Cerrada = False) and (SubCuenta = 12)"));
    // A chosen account is the account, banks or not.
    p.sinBancos = true;
    // One chosen account already leaves the others out, so the bank exclusions disappear even
    // though they are asked for.
    p.cuenta = 1;
    p.nombreCuenta = q("Expensas extraordinarias");
    const InformeArmado armado = ArmarInforme(p);
    EXPECT_EQ(armado.filtro, q("(Edificio = 5) and (Cerrada = False) and (SubCuenta = 12) and (Cuenta = 1)"));
    EXPECT_EQ(armado.titulo, q("EDIFICIO Torre (Cuenta: Expensas extraordinarias)"));
}
