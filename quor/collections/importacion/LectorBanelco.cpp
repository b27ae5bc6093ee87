#include "quor/collections/importacion/ComisionDeLaRed.h"
#include "quor/collections/importacion/LecturaDeCobranza.h"
#include "quor/collections/importacion/LectoresDeCobranza.h"

#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/slips/FechasCodigo.h"

#include "common/Dinero.h"

// Pago mis cuentas: the file name carries the file date; each "5" line pays one sheet of one
// account, and the surcharge is the interest that an amount paid at that sheet's second due date
// holds. The network keeps a fixed 1.21 % of every amount.

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

struct NombreDeBanelco {
    QDate fecha;
    QString etiqueta; // the date as the name writes it, dd/mm/20aa
};

// "COB" in any case, four digits, "." and the file date as ddmmaa.
std::optional<NombreDeBanelco> LeerNombre(const QString &nombre)
{
    const qsizetype punto = nombre.indexOf(QLatin1Char('.'), 1);
    const QString base = punto < 0 ? nombre : nombre.left(punto);
    const QString extension = punto < 0 ? QString() : nombre.mid(punto, 7);
    if (base.size() != 7 || base.left(3).compare(QLatin1String("COB"), Qt::CaseInsensitive) != 0 ||
        !Entero(base.mid(3)))
        return std::nullopt;
    const std::optional<int> dia = Entero(extension.mid(1, 2)), mes = Entero(extension.mid(3, 2)),
                             anio = Entero(extension.mid(5, 2));
    if (!dia || !mes || !anio || !QDate::isValid(2000 + *anio, *mes, *dia))
        return std::nullopt;
    return NombreDeBanelco{QDate(2000 + *anio, *mes, *dia),
                           extension.mid(1, 2) + '/' + extension.mid(3, 2) + QLatin1String("/20") + extension.mid(5, 2)};
}

// The two layouts of the payment record, told apart by a "-" at character 29.
struct Diseno {
    int edificio, propietario, hoja, largoDeHoja;
};
const Diseno SinGuion{6, 10, 26, 8};
const Diseno ConGuion{30, 35, 25, 4};

// The share of `importe` that is interest when it was paid at the sheet's second due date: the
// building's monthly rate over the days between the sheet's due dates is a percentage P of the
// first-due amount. Nothing when the building or the sheet is unknown.
std::optional<double> InteresContenido(ConsultasDeCobranza &consultas, int edificio, int hoja, int cuenta,
                                       const QDate &primerVencimiento, double importe)
{
    const std::optional<HojaDeCobranza> laHoja = consultas.hoja(edificio, hoja, cuenta);
    const std::optional<EdificioDeCobranza> elEdificio = consultas.edificio(edificio);
    if (!laHoja || !elEdificio)
        return std::nullopt;
    const double p = Dinero::RedondearDiezmilesimos(primerVencimiento.daysTo(laHoja->vence2) *
                                                     Dinero::RedondearDiezmilesimos(elEdificio->intxexp) / 30);
    return Dinero::RedondearDiezmilesimos(importe - importe / (1 + p / 100));
}

// The credit date has no fallback: a payment whose crediting cannot be told is not applied.
QDate Acreditacion(const QString &aaaammdd)
{
    if (const std::optional<QDate> fecha = Fecha(FechaDeAAAAMMDD, aaaammdd))
        return *fecha;
    throw TextoIlegible{aaaammdd, q("no es una fecha")};
}

} // namespace

void LeerBanelco(LecturaDeCobranza &l)
{
    const std::optional<NombreDeBanelco> nombre = LeerNombre(l.nombreSinCarpeta());
    if (!nombre) {
        l.lista.rechazo = q("El nombre del archivo no tiene el formato de Banelco.\rEl archivo no puede ser procesado");
        return;
    }
    PagoFacilReg &r = l.LineaCobro;
    QDate fechaPago = nombre->fecha;
    l.porCadaLinea([&](const LineaDeArchivo &linea) {
        if (linea.largo() <= 86 || !linea.empiezaCon("5"))
            return;
        const Diseno &d = linea.campo(29, 1) == QLatin1String("-") ? ConGuion : SinGuion;
        r.Edificio = linea.campo(d.edificio, 4);
        r.Propietario = linea.campo(d.propietario, 4);
        r.PrimerVencimiento = linea.campo(41, 8);
        r.FechaPago = linea.campo(50, 8);
        r.Importe = linea.campo(58, 11);
        const int cuenta = Entero(linea.campo(21, 4)).value_or(0);
        const double importe = ImporteDeCentavos(r.Importe);
        fechaPago = Fecha(FechaDeAAAAMMDD, r.FechaPago).value_or(fechaPago);
        l.PrimerVencimiento = Fecha(FechaDeAAAAMMDD, r.PrimerVencimiento).value_or(l.PrimerVencimiento);
        const QDate acreditacion = Acreditacion(linea.campo(70, 8));
        CeldasLeidas diasYRecargo{QString(), QString()};
        if (fechaPago > l.PrimerVencimiento) {
            const std::optional<double> recargo = InteresContenido(
                l.consultas(), Entero(r.Edificio).value_or(-1), Entero(linea.campo(d.hoja, d.largoDeHoja)).value_or(0),
                cuenta, l.PrimerVencimiento, importe);
            if (recargo)
                diasYRecargo = {DiasListados(l.PrimerVencimiento.daysTo(fechaPago)), RecargoListado(*recargo)};
        }
        const double comision = ComisionDeBanelco(importe);
        l.lista.conComision = l.lista.conComision || comision != 0;
        const QString canal = linea.campo(78, 2);
        l.agregarPago(FechaCorta(fechaPago), l.codigoDePropietario(), importe,
                      diasYRecargo + CeldasLeidas{ComisionListada(comision), QString::number(cuenta), linea.campo(69, 1),
                                                 FechaCorta(acreditacion),
                                                 canal == QLatin1String("S1") ? QStringLiteral("ATM") : canal});
    });
    const double total = Dinero::DeDiezmilesimos(l.totalDePagos());
    l.lista.fecha = nombre->etiqueta;
    l.ponerRegistrosYTotal(l.pagos(), total);
    l.lista.comision = TextoDeMoneda(total * TasaDeComisionFija / 100);
    l.lista.neto = TextoDeMoneda(total * (100 - TasaDeComisionFija) / 100);
}
