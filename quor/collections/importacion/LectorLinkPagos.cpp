#include "quor/collections/importacion/LecturaDeCobranza.h"
#include "quor/collections/importacion/LectoresDeCobranza.h"

#include "quor/slips/FechasCodigo.h"

#include "common/Dinero.h"
#include "platform/sys/Clock.h"

namespace {

// The surcharge of a payment made after the first due date of the building's last liquidated
// sheet of account 0, by the due indicator the network sends: "1" what exceeds the month's
// expense, "2" what exceeds the whole slip, "3" the building's interest for the days late.
// Without such a sheet there is no due date to be late against.
CeldasLeidas Recargo(ConsultasDeCobranza &consultas, int edificio, int propietario, const QString &indicador, double importe,
                    const QDate &pago)
{
    const std::optional<HojaDeCobranza> hoja = consultas.ultimaHojaLiquidada(edificio, 0);
    if (!hoja || !(pago > hoja->vence))
        return {QString(), QString()};
    const EdificioDeCobranza e = consultas.edificio(edificio).value_or(EdificioDeCobranza{});
    const LiquidadoDePropietario s = consultas.liquidado(propietario, hoja->vence);
    const double total = e.redondeo ? s.redondeo : s.subtotal;
    const double expensa = total - s.intereses - s.saldoAnterior;
    const auto D = [](double monto) { return Dinero::ADiezmilesimos(monto); };
    double recargo = 0;
    qint64 dias = hoja->vence.daysTo(hoja->vence2);
    if (indicador == QLatin1String("1") && D(importe) > D(expensa)) {
        recargo = importe - expensa;
    } else if (indicador == QLatin1String("2") && D(importe) > D(total)) {
        recargo = importe - total;
    } else if (indicador == QLatin1String("3")) {
        dias = hoja->vence.daysTo(pago);
        recargo = Dinero::RedondearDiezmilesimos(double(dias) * importe * e.intxexp / 30 / 100);
    }
    if (D(recargo) == 0)
        return {QString(), QString()};
    return {RecargoListado(recargo), DiasListados(dias)};
}

} // namespace

// Link Pagos: lines of 98 characters, a header ("0") with the file's date and one payment per
// line ("1") with the due indicator of the slip paid.
void LeerLinkPagos(LecturaDeCobranza &l)
{
    PagoFacilReg &r = l.LineaCobro;
    l.porCadaLinea([&](const LineaDeArchivo &linea) {
        if (linea.largo() != 98)
            return;
        if (linea.empiezaCon("0")) {
            l.reconocer();
            l.lista.fecha = DiaMesAnio(linea.campo(5, 8));
            return;
        }
        if (!linea.empiezaCon("1"))
            return;
        r.Periodo = linea.campo(9, 1);
        r.Edificio = linea.campo(14, 4);
        r.Propietario = linea.campo(18, 4);
        r.Importe = linea.campo(29, 12);
        r.FechaPago = linea.campo(41, 8);
        const int propietario = l.codigoDePropietario();
        const double importe = ImporteDeCentavos(r.Importe);
        const double comision = l.comision(importe);
        const QDate pago = Fecha(FechaDeAAAAMMDD, r.FechaPago).value_or(sys::Clock::today());
        const CeldasLeidas recargo = Recargo(l.consultas(), EnteroODetener(r.Edificio), propietario, r.Periodo, importe, pago);
        l.agregarPago(DiaMesAnio(r.FechaPago), propietario, importe, recargo + CeldasLeidas{ComisionListada(comision)});
    });
    l.ponerRegistrosYTotal(l.pagos(), Dinero::DeDiezmilesimos(l.totalDePagos()));
}
