#include "quor/slips/plantillas/desgloses/DesglosesDePlantilla.h"

#include "quor/slips/plantillas/banda/BandaDeBoleta.h"
#include "quor/slips/plantillas/banda/ImportesDePlantilla.h"
#include "quor/slips/plantillas/desgloses/LineasDeDesglose.h"
#include "quor/slips/plantillas/desgloses/OtrasCuentasDePlantilla.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/slips/boletas/ReglasDeBoleta.h"

#include "common/Dinero.h"

#include <array>

using Dinero::ADiezmilesimos;
using Dinero::DeDiezmilesimos;

namespace {

QString q(const char *texto) { return QString::fromUtf8(texto); }

// What the owner owes in all: the total and the part of it that earns the second-due surcharge.
struct DeudaDeBanda {
    qint64 total = 0;
    qint64 expensas = 0;
};

// The owner's liquidation rows of the other accounts due the same day, each listed under the
// description of its balance row (when the template has one) and counted in any case.
void OtrasLiquidaciones(const BandaDeBoleta &banda, LineasDeDesglose &lineas, DeudaDeBanda &deuda)
{
    db::Table *saldos = banda.tablas.Saldos;
    for (const LiquidacionDeOtraCuentaDeBanda &fila : banda.otrasLiquidaciones()) {
        const qint64 expensas = ADiezmilesimos(fila.totalExpe) + ADiezmilesimos(fila.saldoAnte);
        const qint64 suma = expensas + ADiezmilesimos(fila.intereses) + ADiezmilesimos(fila.gastosExt);
        if (suma != 0 && saldos && saldos->findKey({double(banda.propietario()), fila.cuenta}))
            lineas.agregar(saldos->fieldByName(q("DESCRIPCIO"))->asString(), DeDiezmilesimos(suma));
        deuda.total += suma;
        deuda.expensas += expensas;
    }
    VolverASaldoPropio(banda);
}

} // namespace

// The summary of everything the owner owes on the first due date, with its own totals for both
// due dates. Without the first pair the memos stay empty and the totals as the band left them.
void LlenarMemosDeBandaAMemos(BandaDeBoleta &banda)
{
    static constexpr std::array<const char *, 6> kMemos{"MemoD1", "MemoM1", "MemoD2", "MemoM2", "MemoD3", "MemoM3"};
    const ElementosDePlantilla &e = banda.elementos;
    for (const char *memo : kMemos)
        e.lineas(memo, {});
    if (!LineasDeDesglose::hayPar(e, "MemoD1", "MemoM1"))
        return;
    LineasDeDesglose lineas;
    const qint64 expensa = ADiezmilesimos(banda.importe("TOTAL_EXPE"));
    const qint64 anterior = ADiezmilesimos(banda.importe("SALDO_ANTE"));
    const qint64 intereses = ADiezmilesimos(banda.importe("INTERESES"));
    const qint64 gastos = ADiezmilesimos(banda.importe("GASTOS_EXT"));
    const std::array<std::pair<QString, qint64>, 4> propias{std::pair{banda.contexto.nombreHoja, expensa},
                                                            std::pair{q("Deuda anterior"), anterior},
                                                            std::pair{q("Intereses"), intereses},
                                                            std::pair{q("Gastos particulares"), gastos}};
    for (const auto &[texto, importe] : propias)
        if (importe != 0)
            lineas.agregar(texto, DeDiezmilesimos(importe));
    DeudaDeBanda deuda{expensa + anterior + intereses + gastos, expensa + anterior};
    OtrasLiquidaciones(banda, lineas, deuda);
    const qint64 otros = deuda.total - deuda.expensas;
    const ReglaDeRedondeo &regla = banda.contexto.redondeo;
    if (regla.redondear) {
        const float redondeado = static_cast<float>(RedondearImporte(DeDiezmilesimos(deuda.total), regla));
        const qint64 total = ADiezmilesimos(redondeado);
        lineas.agregar(q("Redondeo"), DeDiezmilesimos(total - deuda.total));
        deuda.total = total;
    }
    if (banda.tablas.CtaEdificio)
        banda.tablas.CtaEdificio->first();
    for (const auto &[textos, montos] :
         {std::pair{"MemoD1", "MemoM1"}, std::pair{"MemoD2", "MemoM2"}, std::pair{"MemoD3", "MemoM3"}})
        lineas.escribir(e, textos, montos);

    const int dias = int(banda.vence1().daysTo(banda.vence2()));
    const double tasa = Dinero::RedondearDiezmilesimos(banda.contexto.intxexp);
    double segundo = DeDiezmilesimos(ADiezmilesimos(Recargo(DeDiezmilesimos(deuda.expensas), dias, tasa)) + otros);
    if (regla.redondear)
        segundo = RedondearImporte(segundo, regla);
    for (const char *nombre : {"LabelTotal1", "LabelTotal3", "LabelTotal5"})
        e.poner(nombre, TextoMoneda(DeDiezmilesimos(deuda.total)));
    for (const char *nombre : {"LabelTotal2", "LabelTotal4", "LabelTotal6"})
        e.poner(nombre, TextoMoneda(segundo));
}
