#include "quor/liquidation/cargos/PeriodosAnteriores.h"

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

TEST(PeriodosAnteriores, CadaFrecuenciaDaSusPeriodos)
{
    struct Caso {
        QDate inicio, fin;
        Frecuencia frecuencia;
        QList<QDate> fechas;
        QStringList conceptos; // checked when given
    };
    const QList<Caso> casos{
        {{2026, 3, 1}, {2026, 3, 29}, Frecuencia::Semanal,
         {{2026, 3, 1}, {2026, 3, 8}, {2026, 3, 15}, {2026, 3, 22}},
         {q("Expensas 01/03/2026 - 08/03/2026"), q("Expensas 08/03/2026 - 15/03/2026"),
          q("Expensas 15/03/2026 - 22/03/2026"), q("Expensas 22/03/2026 - 29/03/2026")}},
        {{2026, 3, 1}, {2026, 3, 1}, Frecuencia::Semanal, {}, {}},
        {{2026, 1, 15}, {2026, 4, 10}, Frecuencia::Mensual, {{2026, 1, 15}, {2026, 2, 15}, {2026, 3, 15}},
         {q("Expensas 01/2026"), q("Expensas 02/2026"), q("Expensas 03/2026")}},
        {{2026, 1, 15}, {2026, 4, 20}, Frecuencia::Mensual, {{2026, 1, 15}, {2026, 2, 15}, {2026, 3, 15}}, {}},
        {{2025, 11, 10}, {2026, 5, 10}, Frecuencia::Bimestral, {{2025, 11, 10}, {2026, 1, 10}, {2026, 3, 10}},
         {q("Expensas 11/2025"), q("Expensas 01/2026"), q("Expensas 03/2026")}},
        // The end's own month is never reached: its comparison date is the end itself.
        {{2025, 1, 5}, {2026, 1, 6}, Frecuencia::Trimestral, {{2025, 1, 5}, {2025, 4, 5}, {2025, 7, 5}, {2025, 10, 5}}, {}},
        {{2025, 1, 5}, {2025, 12, 31}, Frecuencia::Cuatrimestral, {{2025, 1, 5}, {2025, 5, 5}, {2025, 9, 5}}, {}},
        // Days a month lacks fall on its last day: the end's 31st in February, the start's 31st in April.
        {{2026, 1, 31}, {2026, 5, 31}, Frecuencia::Mensual, {{2026, 1, 31}, {2026, 2, 28}, {2026, 3, 31}, {2026, 4, 30}}, {}},
    };
    for (const Caso &c : casos) {
        const QList<PeriodoAnterior> periodos = PeriodosAnteriores(c.inicio, c.fin, c.frecuencia, q("1500.50"));
        QList<QDate> fechas;
        QStringList conceptos;
        for (const PeriodoAnterior &p : periodos) {
            fechas << p.fecha;
            conceptos << p.concepto;
            EXPECT_EQ(p.importe, q("1500.50"));
        }
        EXPECT_EQ(fechas, c.fechas) << c.inicio.toString().toStdString() << " " << c.fin.toString().toStdString();
        if (!c.conceptos.isEmpty()) {
            EXPECT_EQ(conceptos, c.conceptos);
        }
    }
}

TEST(PeriodosAnteriores, UnImporteNuloOUnPeriodoAlRevesSeRechazan)
{
    const QDate marzo(2026, 3, 1), abril(2026, 4, 1);
    EXPECT_EQ(ErrorDePeriodos(marzo, abril, q("0")), q("Verifique el importe."));
    EXPECT_EQ(ErrorDePeriodos(marzo, abril, q("0.00")), q("Verifique el importe."));
    EXPECT_EQ(ErrorDePeriodos(marzo, abril, q("")), q("Verifique el importe."));
    EXPECT_EQ(ErrorDePeriodos(abril, marzo, q("10")), q("Verifique el período ingresado."));
    EXPECT_EQ(ErrorDePeriodos(marzo, marzo, q("10.5")), QString());
}

// A debit of an old period is an amount owed: below zero or past the books' range it is none,
// told naming the box and what it admits (never as an unexpected error).
TEST(PeriodosAnteriores, UnImporteNegativoOFueraDeRangoSeRechazaNombrandoLaCaja)
{
    const QDate marzo(2026, 3, 1), abril(2026, 4, 1);
    const QList<std::pair<const char *, const char *>> casos{
        {"-5", "Importe: debe ser mayor que cero."},
        {"-12.50", "Importe: debe ser mayor que cero."},
        {"1000000000000000", "Importe: no puede pasar de 999,999,999.99."},
        {"1000000000", "Importe: no puede pasar de 999,999,999.99."},
    };
    for (const auto &[importe, mensaje] : casos)
        EXPECT_EQ(ErrorDePeriodos(marzo, abril, q(importe)), q(mensaje)) << importe;
    EXPECT_EQ(ErrorDePeriodos(marzo, abril, q("999999999.99")), QString());
}

} // namespace
