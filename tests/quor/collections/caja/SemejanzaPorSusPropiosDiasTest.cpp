// What a listed payment is found like is read over its own owner's days: whatever payments of
// other owners, of whatever days, a list holds besides it, the payment is like the same booked
// payment or day. Over generated books: each owner's payments of a year booked by an earlier
// version on their own day or a day chosen in the "Fecha" box, most recorded without a record of
// their entries, some not recorded at all (what versions before it booked).
// QUOR_SEMILLAS_DE_LA_SEMEJANZA ("desde-hasta") runs other seeds than the suite's.
#include "tests/quor/collections/caja/PanelDeImportacion.h"

#include "quor/collections/importacion/ArchivoDeCobranza.h"
#include "quor/collections/importacion/AsientoDeAplicacion.h"
#include "quor/collections/importacion/ConsultasDeTablas.h"
#include "quor/collections/schema/CobranzasAplicadas.h"
#include "tests/quor/collections/LineasDeArchivo.h"
#include "tests/support/SemillasDePrueba.h"

#include <QRandomGenerator>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

const QDate Inicio(2026, 1, 1);
const QDateTime Imputados(Inicio, QTime(9, 0));

class SemejanzaPorSusPropiosDias : public PanelDeImportacion, public ::testing::WithParamInterface<quint32>
{
protected:
    SemejanzaPorSusPropiosDias() : azar_(GetParam()) {}

    // A day from `desde` days after the first of the year, within `dias`.
    QDate dia(int desde, int dias) { return Inicio.addDays(desde + azar_.bounded(dias)); }
    // Mostly 400.00, now and then 500.00, in cents: owners pay the same month after month.
    qint64 centavos() { return azar_.bounded(4) != 0 ? 40000 : 50000; }

    // Owners 5001 to 5003 each paid from 6 to 14 times over half a year; each payment's entry is on
    // its day or on one chosen up to 80 days later.
    void librosDeVersionesAnteriores()
    {
        QList<PagoAplicado> registrados;
        int entrada = 1000;
        for (int propietario = 5001; propietario <= 5003; ++propietario)
            for (int k = 6 + azar_.bounded(9); k > 0; --k) {
                const qint64 pagado = centavos();
                const QDate fecha = dia(0, 180);
                if (azar_.bounded(5) != 0)
                    registrados.append({q("s%1").arg(registrados.size()), ClaseAplicada::Pago, propietario, fecha, pagado * 100,
                                        q("anterior"), 2, Imputados});
                ASSERT_TRUE(dm.Database1->execute(q("INSERT INTO CtaCte (NROOP, PROPIETARI, CUENTA, FECHA, CONCEPTO, EXPENSA_H) "
                                                    "VALUES (?, ?, 0, ?, 'Pago de expensas PF', ?)"),
                                                  {++entrada, propietario, fecha.addDays(azar_.bounded(81)), pagado / 100.0}));
            }
        ASSERT_TRUE(RegistrarPagos(*dm.Database1, 2, registrados, Imputados));
    }

    // A Pago Fácil payment of owner 500`propietario` on `fecha`, of transaction `transaccion`.
    QList<QByteArray> pago(const char *propietario, const QDate &fecha, int transaccion)
    {
        return PagoDe(propietario, QByteArray::number(centavos()).rightJustified(10, '0'),
                      fecha.toString(q("yyyyMMdd")).toLatin1(), transaccion);
    }

    // Where the books hold a payment like the first of the list of `pagos`: "-" for nowhere.
    QString loQueHallaElPrimero(const QList<QList<QByteArray>> &pagos)
    {
        QList<QByteArray> lineas;
        for (const QList<QByteArray> &p : pagos)
            lineas += p;
        ConsultasDeTablas consultas(dm);
        const ListaDeCobranza lista = LeerArchivoDeCobranza(2, Archivo(lineas), carpeta_.filePath(q("PF0601.305")), consultas);
        const LineasYaAplicadas aplicadas = LeerLineasAplicadas(dm, lista);
        const int linea = lista.filas.first().linea;
        return aplicadas.iguales.contains(linea) ? aplicadas.origen.value(linea) : q("-");
    }

    QRandomGenerator azar_;
};

TEST_P(SemejanzaPorSusPropiosDias, NoDependeDeLasDemasFilasDeLaLista)
{
    librosDeVersionesAnteriores();
    const QList<QByteArray> propio = pago("0001", dia(60, 200), 1);
    const QString solo = loQueHallaElPrimero({propio});
    for (int lista = 1; lista <= 6; ++lista) {
        QList<QList<QByteArray>> pagos{propio};
        for (int k = 1 + azar_.bounded(3); k > 0; --k) {
            const char *otro = azar_.bounded(2) ? "0002" : "0003";
            const QDate fecha = dia(-200, 600);
            pagos << pago(otro, fecha, 10 * lista + k);
        }
        EXPECT_EQ(loQueHallaElPrimero(pagos), solo) << "lista " << lista;
    }
}

INSTANTIATE_TEST_SUITE_P(Semillas, SemejanzaPorSusPropiosDias,
                         ::testing::ValuesIn(SemillasDePrueba("QUOR_SEMILLAS_DE_LA_SEMEJANZA", 1, 40)));

} // namespace
