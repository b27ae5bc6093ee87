/*
 * Turns a slip's data and the run's context into a map from element name to printed text. Values
 * come from three places: the context for the administrator, building and period, the slip's data
 * for the owner and amounts, and the model itself for its own due dates. Numbers and dates are
 * already formatted here, so what reads the map handles plain strings.
 */
#include "quor/slips/disenosredes/TextosDeBoleta.h"

#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/boletas/ModeloDeBoleta.h"
#include "quor/slips/boletas/ReglasDeBoleta.h"

#include "quor/foundation/utiles/UtilesFechas.h"

#include <cmath>

namespace {

QString Fecha(const QDate &fecha)
{
    // An invalid date prints as nothing instead of reaching the formatter.
    return fecha.isValid() ? FechaCorta(fecha) : QString();
}

// Rich text is kept as the editor wrote it; the slips print its plain lines.
QString TextoPlano(const QString &texto)
{
    return texto.startsWith(QLatin1String("{\\rtf")) ? QString() : texto;
}

} // namespace

QMap<QString, QString> TextosDeBoleta(const ModeloDeBoleta &b, const ContextoDeBoletas &c)
{
    const DatosDeBoleta &d = b.datos;
    QMap<QString, QString> t;
    t[QStringLiteral("AdminNombre")] = c.adminNombre;
    // The separator is added even when one side is empty, so an address without a locality still
    // ends in " - ".
    t[QStringLiteral("QRLabelDir")] = c.adminDireccion + QStringLiteral(" - ") + c.adminLocalidad;
    t[QStringLiteral("AdminTelefono")] = c.adminTelefono;
    t[QStringLiteral("AdminComentario")] = c.adminComentario;
    t[QStringLiteral("EdificioNombre")] = c.nombreEdificio;
    t[QStringLiteral("EdificioDireccion")] = c.direccionEdificio;
    t[QStringLiteral("EdificioCuit")] = c.cuitEdificio;
    t[QStringLiteral("EdificioLocalidad")] = c.localidadPostalEdificio();
    t[QStringLiteral("EdificioBanco")] = TextoPlano(c.comentarioEdificio);
    t[QStringLiteral("EdificioSuteryh")] = c.claveSuteryh;
    t[QStringLiteral("PropNombre")] = d.nombre;
    t[QStringLiteral("NombrePro")] = d.nombrePro;
    t[QStringLiteral("PropDireccion")] = d.direccion;
    t[QStringLiteral("PropLocalidad")] = d.localidadPostal();
    t[QStringLiteral("PropProvincia")] = d.provincia;
    t[QStringLiteral("PropCodigo")] = QString::number(d.propietario);
    t[QStringLiteral("PropPoligono")] = d.poligono;
    t[QStringLiteral("PropCodigoNombre")] = QString::number(d.propietario) + QLatin1Char(' ') + d.nombrePro;
    t[QStringLiteral("Unidad")] = d.unidad;
    t[QStringLiteral("Liquidacion")] = QString::number(d.planilla);
    t[QStringLiteral("TextoLega")] = d.textoLega;
    t[QStringLiteral("NotaLegal")] = d.notaLegal;
    t[QStringLiteral("QRDBText7")] = TextoNumero(d.totalExpe);
    // The previous balance and the charges print without their sign: the column says it.
    t[QStringLiteral("QRDBText9")] = TextoNumero(std::fabs(d.saldoAnte));
    // When `legales` is set, the legal text takes the place of the interest amount; the signed
    // Intereses entry below follows the same rule.
    t[QStringLiteral("QRDBInteres")] = d.legales ? d.textoLega : TextoNumero(d.intereses);
    // A charge of -150.5 is formatted as 150.5 here, while GastosParticulares below keeps the
    // minus.
    t[QStringLiteral("QRDBGastos_Ext")] = TextoNumero(std::fabs(d.gastosExt));
    // The same with their signs, where the layout prints them in fixed places.
    t[QStringLiteral("SaldoAnterior")] = TextoNumero(d.saldoAnte);
    t[QStringLiteral("Expensas")] = TextoNumero(d.totalExpe);
    t[QStringLiteral("Intereses")] = d.legales ? d.textoLega : TextoNumero(d.intereses);
    t[QStringLiteral("GastosParticulares")] = TextoNumero(d.gastosExt);
    t[QStringLiteral("Periodo")] = c.descripcion;
    t[QStringLiteral("HojaNombre")] = c.nombreHoja;
    // The model's own date wins when it is valid, otherwise the context's is used. If neither is
    // valid the text is empty. Each due date is decided separately, so one may come from the model
    // and the other from the context.
    t[QStringLiteral("Vence1")] = Fecha(b.vencimiento1.isValid() ? b.vencimiento1 : c.vence);
    t[QStringLiteral("Vence2")] = Fecha(b.vencimiento2.isValid() ? b.vencimiento2 : c.vence2);
    // This is the date in the slip's own data, with no fallback to the context.
    t[QStringLiteral("VenceFila")] = Fecha(d.vence);
    t[QStringLiteral("Convenio")] = c.convenio;
    t[QStringLiteral("Titular")] = c.titular;
    return t;
}
