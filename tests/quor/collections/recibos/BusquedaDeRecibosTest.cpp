/*
 * Checks the search filters of the receipts list by applying them to a real table. NumeroTecleado
 * decides what counts as a typed number; the filters by owner, date and period are then set on
 * dm.Recibos, and the numbers of the rows left are compared, order included.
 */
#include "quor/collections/recibos/BusquedaDeRecibos.h"
#include "tests/quor/collections/RecibosDePrueba.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

TEST(NumeroTecleado, SoloUnNumeroEntero)
{
    // Outer blanks and leading zeros are accepted; a sign, a decimal point or any trailing text
    // gives no number at all, not the digits read so far.
    const std::pair<const char *, std::optional<qint64>> casos[] = {
        {"5001", 5001}, {" 42 ", 42}, {"0007", 7}, {"", std::nullopt}, {"abc", std::nullopt},
        {"12a", std::nullopt}, {"-3", std::nullopt}, {"1.5", std::nullopt}, {"5001 or 1=1", std::nullopt}};
    for (const auto &[texto, numero] : casos)
        EXPECT_EQ(NumeroTecleado(q(texto)), numero) << texto;
}

class BusquedaDeRecibos : public RecibosDePrueba
{
protected:
    // The receipt numbers `filtro` lets through the shared receipts table.
    QList<qint64> Numeros(const QString &filtro)
    {
        QList<qint64> numeros;
        // The filter stays set on the shared table when this returns; the next call replaces it.
        EXPECT_TRUE(dm.Recibos->setFilter(filtro) && dm.Recibos->setFiltered(true)) << filtro.toStdString();
        for (dm.Recibos->first(); !dm.Recibos->eof(); dm.Recibos->next())
            numeros << dm.Recibos->fieldByName(q("NUMERO"))->asInteger();
        return numeros;
    }
};

TEST_F(BusquedaDeRecibos, CadaBusquedaListaSusRecibos)
{
    const qint64 marzo1 = recibo(5001, QDate(2026, 3, 5), 100);
    const qint64 marzo2 = recibo(5002, QDate(2026, 3, 5), 200);
    const qint64 febrero = recibo(5001, QDate(2026, 2, 28), 300);
    const qint64 finDeMarzo = recibo(5003, QDate(2026, 3, 31), 400);
    // Same day but building 6: the search by date must list it, the one by period of building 5
    // must not.
    Agregar(dm.Recibos, {{q("FECHA"), QDate(2026, 3, 5)}, {q("EDIFICIO"), 6}, {q("PROPIETARIO"), 6001}});
    const qint64 otroEdificio = dm.Recibos->fieldByName(q("NUMERO"))->asInteger();
    // Text that is no number yields a filter that lets no row through, rather than all of them.
    // The period takes in its last day, the 31st.
    const std::pair<QString, QList<qint64>> casos[] = {
        {FiltroPorPropietario(q("5001")), {marzo1, febrero}},
        {FiltroPorPropietario(q(" 5002 ")), {marzo2}},
        {FiltroPorPropietario(q("abc")), {}},
        {FiltroPorPropietario(q("5001 or 1 = 1")), {}},
        {FiltroPorFecha(QDate(2026, 3, 5)), {marzo1, marzo2, otroEdificio}},
        {FiltroPorPeriodo(5, q("Marzo 2026")), {marzo1, marzo2, finDeMarzo}},
        {FiltroPorPeriodo(5, q("Febrero 2026")), {febrero}},
    };
    for (const auto &[filtro, numeros] : casos)
        EXPECT_EQ(Numeros(filtro), numeros) << filtro.toStdString();
}

} // namespace
