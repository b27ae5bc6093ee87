/*
 * Prepares the occupant record of a unit, decides whether the unit can be exported and writes its
 * text file. The payments query supplies the amounts that ReparoDeExportacion tests and
 * ExportarUnidad writes in cents. Apart from that query, the functions work on the current rows of
 * Propietarios and Ocupantes in the data module, so both tables must stay on the same unit from
 * one call to the next.
 */
#include "quor/registers/ocupantes/FichaDeOcupante.h"

#include "common/LecturaFallida.h"
#include "quor/registers/comun/ArchivoDeTexto.h"
#include "quor/registers/comun/ErrorRegistros.h"
#include "quor/registers/comun/GrabarFila.h"
#include "quor/registers/ocupantes/ListasDeOcupantes.h"
#include "quor/registers/ocupantes/RegistroDeUnidad.h"
#include "quor/foundation/datos/FilaBuscada.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesTextos.h"

#include <QDate>
#include <QDir>

namespace {

QVariant Propio(TDM1 &dm, const char *campo)
{
    return dm.Propietarios->fieldByName(QString::fromLatin1(campo))->value();
}

} // namespace

void AbrirFichaDeOcupante(TDM1 &dm)
{
    db::Table &ocupantes = *dm.Ocupantes;
    const double codigo = dm.Propietarios->fieldByName(QStringLiteral("COD"))->asFloat();
    // A unit that already has a record keeps it untouched; the defaults below are only for the
    // first time.
    if (ocupantes.locate(QStringLiteral("ID"), {codigo}))
        return;
    const int edificio = int(dm.Propietarios->fieldByName(QStringLiteral("EDIFICIO"))->asInteger());
    const QString nombre = Propio(dm, "NOMBRE").toString();
    // Name and address start as copies of the owner's data. The unit number is the code without
    // its building part: code 12034 in building 12 gives 12034 - 12 * 1000 = 34.
    const std::pair<const char *, QVariant> valores[] = {
        {"ID", codigo},
        {"OCUPANTE", 1},
        {"TIPODOC", 96},
        {"TIPODOC_PROP", 96},
        {"APEYNOMBRE", nombre},
        {"APEYNOMBRE_PROP", nombre},
        {"CALLE_OCUPA", Propio(dm, "DIRECCION")},
        {"LOCALIDAD_OCUPA", Propio(dm, "LOCALIDAD")},
        {"PCIA_OCUPA", IndiceProvincia(Propio(dm, "PROVINCIA").toString())},
        {"CODPOSTAL_OCUPA", Propio(dm, "CPOSTAL")},
        {"UF_OCUPA", QString::number(qint64(codigo) - edificio * 1000)},
        {"MODO_PAGO", 1},
        {"PCIA_ALTERN", -1},
        {"TIPO_PERSONA", 0},
        {"EXTRANJERO", false},
        {"EXTRANJERO_PROP", false},
        {"RESIDENTE", false},
        {"PAIS_TRIBUTO", -1},
        {"ENTIDAD", -1},
        {"NACIONALIDAD", -1},
        {"PAIS_NACIMIENTO", -1},
        {"FECHA", QDate(1980, 1, 1)},
    };
    ocupantes.append();
    for (const auto &[campo, valor] : valores)
        ocupantes.fieldByName(QString::fromLatin1(campo))->setValue(valor);
    GrabarFila(ocupantes);
}

std::optional<PagosDeLiquidacion> PagosUltimaLiquidacion(TDM1 &dm, double propietario, int edificio)
{
    db::Query consulta(dm.Database1);
    // The subquery picks the building's highest account-0 sheet, and the outer query looks for the
    // unit in that one alone. A unit missing from it yields no row, even if it appears in earlier
    // sheets.
    consulta.setSql(QStringLiteral(
        "SELECT PAGOS, TOTAL_ANTERIOR FROM Liquidacion WHERE EDIFICIO = ? AND TIPOCUENTA = 0 AND PROPIETARI = ? "
        "AND NUMERO = (SELECT MAX(PLANILLA) FROM CtaEdificio WHERE EDIFICIO = ? AND CUENTA = 0)"));
    consulta.addBindValue(edificio);
    consulta.addBindValue(propietario);
    consulta.addBindValue(edificio);
    // A failed read throws, so that it is not mistaken for a unit without a settlement, which
    // returns nothing below.
    if (!consulta.open())
        throw FallaDePlanilla{NoSePudoLeer(LaUltimaLiquidacion(edificio), consulta.lastError().message)};
    if (consulta.eof())
        return std::nullopt;
    // The values are placed by position, so the selected columns must keep the order of the
    // structure's members.
    return PagosDeLiquidacion{consulta.value(0).toDouble(), consulta.value(1).toDouble()};
}

// Returns the first objection found, or nothing when the unit can be exported. The flag in the
// result is true only for the identity check; the objections about area and expenses carry false.
std::optional<Reparo> ReparoDeExportacion(TDM1 &dm, const std::optional<PagosDeLiquidacion> &pagos)
{
    try {
        VerificarIdentidad(*dm.Ocupantes);
    } catch (const ErrorRegistros &error) {
        return Reparo{true, error.mensaje()};
    }
    const db::Field *superficie = dm.Propietarios->fieldByName(QStringLiteral("SUPERFICIE"));
    // An area never entered gets its own message, apart from one that is too small.
    if (superficie->isNull())
        return Reparo{false, QStringLiteral("No existe información cargada en el campo \"Superficie total\" de la unidad")};
    const int tipo = int(dm.EdificiosLookup->lookup(QStringLiteral("COD"), {Propio(dm, "EDIFICIO")}, QStringLiteral("TIPO")).toInt());
    // The minimum depends on the building's type: a unit of 250 m2 passes in a building of type 2,
    // where 100 is enough, and is refused in any other, where 400 is needed.
    const double minimo = tipo == 2 ? 100 : 400;
    if (superficie->asFloat() < minimo)
        return Reparo{false, QStringLiteral("La unidad actual no tiene una superficie mayor a %1 m2.").arg(minimo)};
    // A unit without a last settlement is refused with the same message as one whose expenses are
    // too low.
    if (!pagos || pagos->expensas < 2000)
        return Reparo{false, QStringLiteral("Las expensas determinadas en el último período no supera los $2000.")};
    return std::nullopt;
}

// Builds the single record of the current unit, writes it and returns the file's path. It repeats
// none of the checks of ReparoDeExportacion, and the payments must already have been found.
QString ExportarUnidad(TDM1 &dm, const PagosDeLiquidacion &pagos)
{
    const QStringList paises = LeerPaises(DirDatos);
    const CifrasDeUnidad cifras{dm.Propietarios->fieldByName(QStringLiteral("SUPERFICIE"))->asString(),
                                dm.Propietarios->fieldByName(QStringLiteral("SUPERFICIE_CUBIERTA"))->asString(),
                                CentavosDeImporte(pagos.pagos), CentavosDeImporte(pagos.expensas)};
    const QString registro = RegistroDeUnidad(*dm.Ocupantes, cifras, paises, VarianteRegistro::Unidad);
    // Nothing is put between the two parts, so DirAplicacion has to end in a separator. If the
    // subfolder cannot be made, the file goes to the program's folder instead.
    QString carpeta = DirAplicacion + QStringLiteral("Export/");
    if (!QDir().mkpath(carpeta))
        carpeta = DirAplicacion;
    const QString archivo = carpeta + QuitarCaracteresArchivo(Propio(dm, "NOMBRE").toString()) + QStringLiteral(".txt");
    EscribirLineas(archivo, {registro});
    return archivo;
}
