#include "quor/collections/importacion/PagoImportado.h"

#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The network's word in the texts, and whether the surcharge and days the reader listed are
// booked; modes 13 and 15 work out their surcharge when applied.
struct Red {
    QString etiqueta; // a literal: no text is made for each row
    bool recargoListado;
};

Red DatosDeLaRed(int modo)
{
    switch (modo) {
    case 2: return {u"PF"_s, true};
    case 3: return {u"RIPSA"_s, false};
    case 4: return {u"RAPIPAGO"_s, true};
    case 6: return {u"BAPRO"_s, true};
    case 7: return {u"PAGO MIS CUENTAS"_s, true};
    case 8: return {u"CUCEI"_s, true};
    case 9: return {u"BICA"_s, true};
    case 10: return {u"ROELA"_s, true};
    case 11: return {u"NBSF"_s, true};
    case 12: return {u"SUPERVIELLE"_s, true};
    case 13: return {u"PAGO MI EXPENSA"_s, false};
    case 14: return {u"FRANCES"_s, false};
    case 16: return {u"CAMARA DE LA PLATA"_s, true};
    case 18: return {u"PLUSPAGOS"_s, true};
    default: return {QString(), false}; // 5 and 17 write no word; 15 takes the channel of each row
    }
}

[[noreturn]] void Ilegible(int renglon, const QString &que)
{
    throw FallaDePlanilla{q("No se aplicó ningún pago: en el renglón %1 de la lista %2.").arg(renglon).arg(que)};
}

} // namespace

bool TienePropietario(const FilaImportada &fila)
{
    // Asked several times of every row of a large list: the cell is looked at, not copied.
    if (fila.celdas.isEmpty())
        return false;
    const QString &codigo = fila.celdas.first();
    return std::any_of(codigo.cbegin(), codigo.cend(), [](QChar c) { return !c.isSpace(); });
}

std::optional<int> CeldaDeComision(int modo)
{
    switch (modo) {
    case 6: case 8: case 12: case 13:
        return std::nullopt;
    case 11: case 18:
        return 7;
    default:
        return 6;
    }
}

namespace {

// dd/mm/yyyy as the readers write every date: read by hand, without the general pattern, each row
// of a list of thousands carries one. Nothing for any other text.
std::optional<QDate> FechaComoLaEscribenLosLectores(const QString &texto)
{
    if (texto.size() != 10 || texto.at(2) != QLatin1Char('/') || texto.at(5) != QLatin1Char('/'))
        return std::nullopt;
    int numeros[3] = {};
    const std::pair<int, int> campos[] = {{0, 2}, {3, 2}, {6, 4}};
    for (int k = 0; k < 3; ++k)
        for (int i = campos[k].first; i < campos[k].first + campos[k].second; ++i) {
            const char16_t c = texto.at(i).unicode();
            if (c < u'0' || c > u'9')
                return std::nullopt;
            numeros[k] = numeros[k] * 10 + (c - u'0');
        }
    return QDate(numeros[2], numeros[1], numeros[0]);
}

} // namespace

QDate FechaListada(const QString &texto)
{
    if (const std::optional<QDate> fecha = FechaComoLaEscribenLosLectores(texto))
        return *fecha;
    static const QRegularExpression formato(q("^(\\d{1,2})([/-])(\\d{1,2})\\2(\\d{4})$"));
    const QRegularExpressionMatch partes = formato.match(texto.trimmed());
    return partes.hasMatch() ? QDate(partes.captured(4).toInt(), partes.captured(3).toInt(), partes.captured(1).toInt())
                             : QDate();
}

const PagoLeido &LoLeido(const FilaImportada &fila, int renglon)
{
    if (!fila.leido)
        Ilegible(renglon, q("no se sabe qué se leyó del archivo: léalo de nuevo"));
    return *fila.leido;
}

QDate FechaDelArchivo(const FilaImportada &fila, int renglon)
{
    const QDate fecha = LoLeido(fila, renglon).fecha;
    if (!fecha.isValid())
        Ilegible(renglon, q("la fecha \"%1\" no es válida").arg(fila.fecha));
    return fecha;
}

PagoImportado LeerPago(const FilaImportada &fila, int renglon, const OpcionesDeAplicacion &opciones)
{
    const PagoLeido &leido = LoLeido(fila, renglon);
    const Red red = DatosDeLaRed(opciones.modo);
    PagoImportado p;
    p.renglon = renglon;
    p.linea = fila.linea;
    p.codigo = fila.celdas.value(0).trimmed();
    p.propietario = leido.propietario;
    p.edificio = p.propietario / 1000;
    p.fecha = opciones.fecha ? *opciones.fecha : FechaDelArchivo(fila, renglon);
    p.importe = leido.importe;
    p.comision = leido.comision;
    p.etiqueta = opciones.modo == 15 ? leido.canal : red.etiqueta;
    if (red.recargoListado) {
        p.recargo = leido.recargo;
        p.dias = leido.dias;
    }
    p.cuenta = leido.cuenta;
    return p;
}

QString IdentidadDePago(const FilaImportada &fila)
{
    // The UTF-8 of date, owner, amount and record, a line feed between each, hashed piece by piece.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QString partes[] = {fila.fecha, fila.celdas.value(0), fila.celdas.value(3), fila.registro};
    for (const QString &parte : partes) {
        if (&parte != partes)
            hash.addData(QByteArrayView("\n", 1));
        hash.addData(parte.toUtf8());
    }
    return QString::fromLatin1(hash.resultView().toByteArray().toHex());
}

QString IdentidadListada(const FilaImportada &fila)
{
    return fila.identidad.isEmpty() ? IdentidadDePago(fila) : fila.identidad;
}

int RedDelModo(int modo)
{
    return modo == 17 ? 16 : modo;
}

QString NombreDeRed(int modo)
{
    return modo >= 2 && modo - 2 < RedesCobranza.size() ? RedesCobranza.at(modo - 2) : QString::number(modo);
}
