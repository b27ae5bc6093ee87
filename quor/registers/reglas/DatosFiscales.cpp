/*
 * Builds the fixed-width tax record of the current building and writes it to a text file.
 * ExportarRegistroFiscal counts the units, has RegistroFiscal lay out the line and saves it in
 * Windows-1252. The two lists turn the positions stored in TIPO and CODPCIA into names, and
 * ProvinciaDelEdificio falls back on the written name when no position is stored.
 */
#include "quor/registers/reglas/DatosFiscales.h"

#include "common/LecturaFallida.h"
#include "platform/db/sql/Query.h"
#include "quor/registers/reglas/ErrorRegistro.h"
#include "platform/db/Table.h"
#include "platform/sys/Windows1252.h"
#include "quor/foundation/utiles/UtilesTextos.h"

#include <QDir>
#include <QFile>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

QString Texto(const db::Table &edificios, const char *campo)
{
    return edificios.fieldByName(q(campo))->asString();
}

int Unidades(db::Table &edificios)
{
    db::Query consulta(edificios.database());
    consulta.setSql(q("SELECT COUNT(*) FROM Propieta WHERE EDIFICIO = ?"));
    const qint64 edificio = edificios.fieldByName(q("COD"))->asInteger();
    consulta.addBindValue(edificio);
    // Units that could not be counted are no building without units: the record is not written.
    if (!consulta.open())
        throw ErrorRegistro(NoSePudoLeer(q("las unidades del edificio %1").arg(edificio), consulta.lastError().message));
    return consulta.value(0).toInt();
}

} // namespace

// The order is part of the stored data: "OTROS" must stay seventh to agree with TipoOtros, so new
// kinds can only go at the end.
const QStringList TiposDeComplejo{
    q("COUNTRY"), q("CONSORCIO DE EDIFICIOS DE DEPARTAMENTO Y PH"), q("BARRIO CERRADO"), q("BARRIO PRIVADO"),
    q("CLUB DE CAMPO"), q("CLUB DE CHACRA"), q("OTROS"), q("BARRIO NAUTICO")};

// Buildings store the position, so the order must not change. The names are in upper case because
// ProvinciaPorNombre raises only the name it is given: "Mendoza" gives 7.
const QStringList Provincias{
    q("CIUDAD AUTONOMA DE BUENOS AIRES"), q("BUENOS AIRES"), q("CATAMARCA"), q("CORDOBA"), q("CORRIENTES"),
    q("ENTRE RIOS"), q("JUJUY"), q("MENDOZA"), q("LA RIOJA"), q("SALTA"), q("SAN JUAN"), q("SAN LUIS"), q("SANTA FE"),
    q("SANTIAGO DEL ESTERO"), q("TUCUMAN"), q("CHACO"), q("CHUBUT"), q("FORMOSA"), q("MISIONES"), q("NEUQUEN"),
    q("LA PAMPA"), q("RIO NEGRO"), q("SANTA CRUZ"), q("TIERRA DEL FUEGO")};

int ProvinciaPorNombre(const QString &nombre)
{
    return int(Provincias.indexOf(nombre.toUpper()));
}

int ProvinciaDelEdificio(const db::Table &edificios)
{
    // A stored position wins, even if PROVINCIA names another province.
    const db::Field *codigo = edificios.fieldByName(q("CODPCIA"));
    if (!codigo->isNull())
        return int(codigo->asInteger());
    return ProvinciaPorNombre(Texto(edificios, "PROVINCIA"));
}

QString RegistroFiscal(const db::Table &edificios, int unidades)
{
    const auto texto = [&edificios](const char *campo, int ancho) { return AjustarAncho(Texto(edificios, campo), ancho); };
    // The description is written only for kind 7; other kinds get the same 50 columns blank, so
    // the fields after it keep their place.
    const bool otros = edificios.fieldByName(q("TIPO"))->asInteger() == TipoOtros;
    const QString provincia = Texto(edificios, "CODPCIA");
    // The order and widths of these pieces are the format itself. With a one-digit TIPO they add
    // up to 314 characters, and changing one width shifts everything behind it. A missing province
    // goes out as "00".
    return Texto(edificios, "TIPO") + AjustarAncho(otros ? Texto(edificios, "OTROS") : QString(), 50)
        + AjustarAncho(SoloDigitos(Texto(edificios, "CUIT")), 11) + texto("RAZONSOCIAL", 50)
        + texto("NOMBRECOMERCIAL", 50) + texto("CALLE", 30) + texto("NUMERO", 6) + texto("PISO", 5)
        + texto("DEPTO", 5) + texto("SECTOR", 5) + texto("TORRE", 5) + texto("MANZANA", 5) + texto("LOCALIDAD2", 60)
        + texto("CODPOSTAL", 10) + CompletarCeros(provincia.isEmpty() ? q("0") : provincia, 2)
        + CompletarCeros(SoloDigitos(Texto(edificios, "SUPERFICIE")), 15) + CompletarCeros(QString::number(unidades), 4);
}

std::optional<QString> ExportarRegistroFiscal(db::Table &edificios, const QString &carpetaPrograma)
{
    // `carpetaPrograma` has to end with a separator, since the names are simply appended to it.
    QString carpeta = carpetaPrograma + q("Export/");
    if (!QDir().mkpath(carpeta))
        carpeta = carpetaPrograma;
    const QString archivo = carpeta + QuitarCaracteresArchivo(Texto(edificios, "NOMBRECOMERCIAL")) + q(".txt");

    // The text is complete before the file is opened: opening truncates it, so a failed unit count
    // leaves an earlier export as it was.
    QString contenido;
    if (edificios.fieldByName(q("COD"))->asInteger() > 0 && !Texto(edificios, "NOMBRE").startsWith(QLatin1Char('@')))
        contenido = RegistroFiscal(edificios, Unidades(edificios)) + q("\r\n");
    QFile salida(archivo);
    if (!salida.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return std::nullopt;
    const QByteArray bytes = sys::toWindows1252(contenido);
    // A short write or a failed flush, as on a full disk, counts as failure, though the file may
    // remain, incomplete.
    if (salida.write(bytes) != bytes.size() || !salida.flush())
        return std::nullopt;
    return archivo;
}
