/*
 * Supplies the choices for the occupant record and the country list. The fixed lists are tables of
 * codes as much as captions: the window stores a position derived from them and RegistroDeUnidad
 * writes the stored number into the line, so reordering or inserting entries changes the meaning
 * of records already saved. The countries come from a file in the data folder, which
 * ArchivoDePaises puts in place when it can and LeerPaises then reads.
 */
#include "quor/registers/ocupantes/ListasDeOcupantes.h"

#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/registers/comun/ArchivoDeTexto.h"
#include "quor/registers/comun/ErrorRegistros.h"

#include <QFile>
#include <QFileInfo>

// Stored as position + 1, so "LOCATARIO" at position 4 is kept as 5. VerificarIdentidad tests for
// values above 4 and relies on the last two entries staying last.
const QStringList Identificaciones{QStringLiteral("PROPIETARIO"),        QStringLiteral("CO-PROPIETARIO"),
                                   QStringLiteral("TITULAR DEL DOMINIO"), QStringLiteral("CONDOMINIO"),
                                   QStringLiteral("LOCATARIO"),          QStringLiteral("OTROS")};
// Parallel to CodigosTipoDocumento: the window takes the code found there at the position chosen
// here, so both lists must change together.
const QStringList TiposDeDocumento{QStringLiteral("CUIT"),      QStringLiteral("CUIL"), QStringLiteral("CDI"),
                                   QStringLiteral("PASAPORTE"), QStringLiteral("DNI"),  QStringLiteral("NO INFORMA")};
const QStringList ModalidadesDePago{QStringLiteral("EFECTIVO"),           QStringLiteral("TARJETA DE DEBITO"),
                                    QStringLiteral("TARJETA DE CREDITO"), QStringLiteral("DEBITO EN CUENTA"),
                                    QStringLiteral("CHEQUE PROPIO"),      QStringLiteral("CHEQUE DE TERCEROS"),
                                    QStringLiteral("GIRO O TRANSFERENCIA"), QStringLiteral("FALTA DE PAGO"),
                                    QStringLiteral("OTROS")};
// The position itself goes into the two-digit province cell: "BUENOS AIRES", at position 1, is
// written "01".
const QStringList ProvinciasAfip{
    QStringLiteral("CIUDAD AUTONOMA DE BUENOS AIRES"), QStringLiteral("BUENOS AIRES"), QStringLiteral("CATAMARCA"),
    QStringLiteral("CORDOBA"), QStringLiteral("CORRIENTES"), QStringLiteral("ENTRE RIOS"), QStringLiteral("JUJUY"),
    QStringLiteral("MENDOZA"), QStringLiteral("LA RIOJA"), QStringLiteral("SALTA"), QStringLiteral("SAN JUAN"),
    QStringLiteral("SAN LUIS"), QStringLiteral("SANTA FE"), QStringLiteral("SANTIAGO DEL ESTERO"),
    QStringLiteral("TUCUMAN"), QStringLiteral("CHACO"), QStringLiteral("CHUBUT"), QStringLiteral("FORMOSA"),
    QStringLiteral("MISIONES"), QStringLiteral("NEUQUEN"), QStringLiteral("LA PAMPA"), QStringLiteral("RIO NEGRO"),
    QStringLiteral("SANTA CRUZ"), QStringLiteral("TIERRA DEL FUEGO")};
// "OTROS" must stay last and at position 6: the window finds it by the list's size,
// RegistroDeUnidad by the number 6.
const QStringList TiposDeEntidad{QStringLiteral("EMPRESAS UNIPERSONALES"), QStringLiteral("SOCIEDADES DE PERSONAS"),
                                 QStringLiteral("CORPORACIONES"),          QStringLiteral("TRUST"),
                                 QStringLiteral("FONDOS"),                 QStringLiteral("UNIONES EMPRESARIAS"),
                                 QStringLiteral("OTROS")};

// Only case is evened out. Accents and surrounding blanks still count, so "Córdoba" becomes
// "CÓRDOBA" and gives -1.
int IndiceProvincia(const QString &provincia)
{
    return int(ProvinciasAfip.indexOf(provincia.toUpper()));
}

QString ArchivoDePaises(const QString &dirDatos)
{
    const QString archivo = dirDatos + QStringLiteral("/Paises.dat");
    // DirAplicacion is joined without a separator, so it must already end in one, unlike dirDatos.
    const QString delPrograma = DirAplicacion + QStringLiteral("Paises.dat");
    // A list the data folder already holds is the office's own and is never replaced; a copy
    // that fails leaves the folder without it, which the callers tell.
    if (!QFileInfo::exists(archivo) && QFileInfo(delPrograma).isFile())
        QFile::copy(delPrograma, archivo);
    return archivo;
}

QStringList LeerPaises(const QString &dirDatos)
{
    const QString archivo = ArchivoDePaises(dirDatos);
    // Tested again because ArchivoDePaises returns the path even when no copy could be made.
    if (!QFileInfo(archivo).isFile())
        throw ErrorRegistros(QStringLiteral("No se encuentra el archivo ") + archivo);
    return LeerLineas(archivo);
}
