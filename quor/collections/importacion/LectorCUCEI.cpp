#include "quor/collections/importacion/LectoresDeCobranza.h"
#include "quor/collections/importacion/ReglasCompartidas.h"

// CUCEI: "5" payments and a "9" trailer whose count and total replace those of the payments; the
// count shown decides whether the list may be applied. The file carries no date and the network
// takes no commission.

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

using R = PagoFacilReg;

// A trailer that cannot be read would let a file be applied that was not understood.
double TotalODetener(const QString &centavos)
{
    bool numero = false;
    centavos.trimmed().toDouble(&numero);
    if (!numero)
        throw TextoIlegible{centavos, q("no es un importe")};
    return ImportePlanoDeCentavos(centavos);
}

} // namespace

void LeerCUCEI(LecturaDeCobranza &l)
{
    std::optional<Trailer> trailer;
    l.porCadaLinea([&](const LineaDeArchivo &linea) {
        if (linea.empiezaCon("9")) {
            const int registros = EnteroODetener(linea.campo(2, 6));
            trailer = Trailer{registros, TotalODetener(linea.campo(8, 8))};
            l.reconocer();
            return;
        }
        if (!linea.empiezaCon("5"))
            return;
        Cortar(l.LineaCobro, linea,
               {{&R::Edificio, 9, 4}, {&R::Propietario, 13, 4}, {&R::PrimerImporte, 17, 8},
                {&R::PrimerVencimiento, 25, 5}, {&R::SegundoImporte, 30, 8}, {&R::SegundoVencimiento, 38, 5},
                {&R::FechaPago, 44, 8}, {&R::Importe, 56, 8}});
        AgregarPagoDelCodigo(l);
    });
    l.registrosQueHabilitan = PonerCifrasDelArchivo(l, trailer).registros;
}
