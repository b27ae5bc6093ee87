#include "quor/collections/importacion/LectoresDeCobranza.h"
#include "quor/collections/importacion/ReglasCompartidas.h"

#include "common/Dinero.h"

#include <algorithm>

// BAPRO: three payment layouts told apart by their length; the file date is the aaaammdd that
// ends the file name. The network takes no commission.

namespace {

using R = PagoFacilReg;

const std::vector<CampoDeRegistro> Corto = {
    {&R::Edificio, 15, 3},          {&R::Propietario, 18, 3},   {&R::PrimerVencimiento, 24, 5},
    {&R::PrimerImporte, 29, 6},     {&R::SegundoVencimiento, 35, 5}, {&R::SegundoImporte, 40, 6},
    {&R::FechaPago, 67, 8},         {&R::Importe, 75, 8}};
const std::vector<CampoDeRegistro> Largo = {
    {&R::Edificio, 15, 3},          {&R::Propietario, 18, 3},   {&R::PrimerImporte, 24, 6},
    {&R::PrimerVencimiento, 30, 5}, {&R::SegundoImporte, 35, 6}, {&R::SegundoVencimiento, 41, 5},
    {&R::FechaPago, 67, 8},         {&R::Importe, 75, 8}};
// The second layout holds the long one's fields, with the payment dated earlier in the line.
const std::vector<CampoDeRegistro> DelSegundo = {{&R::FechaPago, 61, 8}};
// The agreement 8372 prints a four-digit building and owner number, cut over the others.
const std::vector<CampoDeRegistro> De8372 = {{&R::Edificio, 12, 4}, {&R::Propietario, 16, 4}};

// Cuts the line's fields when it is a payment of one of the layouts.
bool CortarPago(PagoFacilReg &r, const LineaDeArchivo &linea)
{
    if (linea.empiezaCon("610") && (linea.largo() == 82 || linea.largo() == 148)) {
        Cortar(r, linea, linea.largo() == 82 ? Corto : Largo);
        return true;
    }
    if (linea.largo() != 122 || linea.campo(49, 12) != QString(12, QLatin1Char(' ')))
        return false;
    Cortar(r, linea, Largo);
    Cortar(r, linea, DelSegundo);
    if (linea.empiezaCon("8372"))
        Cortar(r, linea, De8372);
    return true;
}

} // namespace

void LeerBAPRO(LecturaDeCobranza &l)
{
    const QString nombre = l.nombreDeArchivo();
    l.porCadaLinea([&](const LineaDeArchivo &linea) {
        if (!CortarPago(l.LineaCobro, linea))
            return;
        AgregarPagoDelCodigo(l);
        // The name ends in aaaammdd and a three-letter extension.
        l.lista.fecha = DiaMesAnio(nombre.mid(std::max<qsizetype>(0, nombre.size() - 12), 8));
    });
    l.ponerRegistrosYTotal(l.pagos(), Dinero::DeDiezmilesimos(l.totalDePagos()));
}
