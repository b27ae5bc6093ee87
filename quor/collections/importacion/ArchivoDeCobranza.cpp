/*
 * Turns the bytes of a collection file into a list of payments by handing them to the reader its
 * mode selects. The reader fills the list inside a shared `LecturaDeCobranza`, which also tracks
 * the current line and the lines left out. A reader reports failure by throwing, and the exception
 * becomes a stopped list here. The notice about skipped lines is worded separately, from the
 * finished list alone.
 */
#include "quor/collections/importacion/ArchivoDeCobranza.h"

#include "quor/collections/schema/CobranzasAplicadas.h"

#include "quor/collections/importacion/LecturaDeCobranza.h"
#include "quor/collections/importacion/LectoresDeCobranza.h"
#include "quor/collections/importacion/PagoImportado.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include <algorithm>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

using Lector = void (*)(LecturaDeCobranza &);

// Null for a mode without a reader, which the caller must test before calling through the result.
Lector LectorDelModo(int modo)
{
    switch (modo) {
    case 2: return LeerPagoFacil;
    case 3: return LeerRIPSA;
    case 4: return LeerRapipago;
    case 5: return LeerLinkPagos;
    case 6: return LeerBAPRO;
    case 7: return LeerBanelco;
    case 8: return LeerCUCEI;
    case 9: return LeerBICA;
    case 10: return LeerROELA;
    case 11: return LeerNBSF;
    case 12: return LeerSupervielle;
    case 13: return LeerPagoMiExpensa;
    case 14: return LeerBBVA;
    case 15: return LeerPlataformaDePagos;
    case 16: return LeerCamaraLaPlata;
    case 17: return LeerCamaraLaPlata;
    case 18: return LeerPlusPagos;
    default: return nullptr;
    }
}

} // namespace

ListaDeCobranza LeerArchivoDeCobranza(int modo, const QByteArray &bytes, const QString &nombreDeArchivo,
                                      ConsultasDeCobranza &consultas)
{
    const Lector leer = LectorDelModo(modo);
    // Refused before any reading begins, so this list carries no rows and no fingerprint, only its
    // mode and the message.
    if (!leer) {
        ListaDeCobranza rechazada;
        rechazada.modo = modo;
        rechazada.rechazo = q("Los archivos de %1 no pueden leerse en esta versión.").arg(NombreDeRed(modo));
        return rechazada;
    }
    LecturaDeCobranza lectura(modo, bytes, nombreDeArchivo, consultas);
    // Set before the reader runs, so a stopped list carries the fingerprint too.
    lectura.lista.huella = HuellaDeArchivo(bytes);
    // A stopped reading keeps the rows read before the line, and the list cannot be applied.
    const auto detener = [&](const QString &texto, const QString &mensaje) {
        ListaDeCobranza &lista = lectura.lista;
        lista.fecha = lista.registros = lista.total = lista.comision = lista.neto = QString();
        lista.aceptable = false;
        lista.detenida = LecturaDetenida{lectura.lineaActual(), texto, mensaje};
        return lista;
    };
    try {
        leer(lectura);
    } catch (const TextoIlegible &ilegible) {
        return detener(ilegible.texto,
                       q("La lectura del archivo se detuvo en la línea %1: \"%2\" %3.\rNo se podrá aplicar ninguna cobranza de este archivo.")
                           .arg(lectura.lineaActual())
                           .arg(ilegible.texto, ilegible.motivo));
    } catch (const FallaDePlanilla &falla) {
        // A look-up the data folder could not answer: going on would list the payment without
        // what it could not read.
        return detener(QString(), falla.mensaje);
    }
    // A count set by the reader replaces the number of payments: a count of 0 makes the list
    // unacceptable even with 5 payments read.
    lectura.lista.aceptable = lectura.registrosQueHabilitan.value_or(lectura.pagos()) > 0;
    lectura.lista.lineasSinLeer = lectura.lineasSinLeer();
    return lectura.lista;
}

QString AvisoDeLineasSinLeer(const ListaDeCobranza &lista)
{
    const QList<int> &lineas = lista.lineasSinLeer;
    const QString red = NombreDeRed(lista.modo);
    if (lineas.size() == 1)
        return q("La línea %1 del archivo no es un pago, un encabezado ni un cierre de un archivo de %2: no se listó. "
                 "Revise el archivo antes de aplicarlo.")
            .arg(lineas.first())
            .arg(red);
    // Must come before `takeLast` below, which needs at least one number.
    if (lineas.isEmpty())
        return QString();
    // A file of another kind would name every line: the first ones tell where to look.
    constexpr int Nombradas = 20;
    QStringList numeros;
    for (int i = 0; i < std::min<int>(Nombradas, lineas.size()); ++i)
        numeros << QString::number(lineas.at(i));
    const QString ultima = lineas.size() > Nombradas ? q("%1 más").arg(lineas.size() - Nombradas) : numeros.takeLast();
    return q("%1 líneas del archivo no son pagos, encabezados ni cierres de un archivo de %2: no se listaron "
             "(líneas %3 y %4). Revise el archivo antes de aplicarlo.")
        .arg(lineas.size())
        .arg(red, numeros.join(q(", ")), ultima);
}
