/*
 * Turns the current occupant row and the unit's figures into one fixed-width line.
 * RegistroDeUnidad checks the identity rule, then appends the cells strictly left to right through
 * a Celdas object, leaving the two addresses and the foreign occupant's cells to helpers. Cells
 * have no separators, so a missing value must still fill its width or what follows would shift.
 * The two cents functions at the end prepare amounts in the form CifrasDeUnidad expects.
 */
#include "quor/registers/ocupantes/RegistroDeUnidad.h"

#include "quor/registers/comun/ErrorRegistros.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesTextos.h"

#include "platform/db/Table.h"

namespace {

// Reads fields of the table's current row and collects the line in linea_. The order of the
// agregar calls is the layout of the record. It keeps a reference to the table, which must outlive
// it and stay on the same row meanwhile.
class Celdas
{
public:
    explicit Celdas(const db::Table &ocupante) : o_(ocupante) {}

    const db::Field *campo(const QString &nombre) const { return o_.fieldByName(nombre); }
    QString texto(const QString &nombre) const { return campo(nombre)->asString(); }
    int entero(const QString &nombre) const { return int(campo(nombre)->asInteger()); }
    bool logico(const QString &nombre) const { return campo(nombre)->asBoolean(); }

    void agregarTexto(const QString &valor, int ancho) { linea_ += AjustarAncho(valor, ancho); }
    void agregarNumero(const QString &valor, int ancho) { linea_ += CompletarCeros(valor, ancho); }
    void agregarLogico(bool valor) { linea_ += valor ? QStringLiteral("1") : QStringLiteral("0"); }
    void agregarBlancos(int ancho) { agregarTexto(QString(), ancho); }
    void agregarCeros(int ancho) { agregarNumero(QString(), ancho); }
    QString linea() const { return linea_; }

private:
    const db::Table &o_;
    QString linea_;
};

// One address cell; the field's full name is `campo` plus the suffix of the address being written.
struct CampoDeDomicilio {
    const char *campo;
    int ancho;
    bool numero;   // padded with zeros
    bool respaldo; // in the export, a blank alternative takes the property's value
};

// The order of the rows is the order of the cells, and the widths add up to 139 characters for
// each address. Sector, tower and block have no fallback, so when blank in the alternative address
// they stay blank in the export too.
const CampoDeDomicilio Domicilio[] = {
    {"CALLE", 30, false, true},    {"NUMERO", 6, false, true},   {"PISO", 5, false, true},
    {"DEPTO", 5, false, true},     {"SECTOR", 5, false, false},  {"TORRE", 5, false, false},
    {"MANZANA", 5, false, false},  {"LOCALIDAD", 60, false, true}, {"PCIA", 2, true, true},
    {"CODPOSTAL", 10, false, true}, {"UF", 6, false, true},
};

// Writes one address, the property's or the alternative one according to the suffix. With
// conRespaldo, fallback is decided cell by cell, so a line can mix the alternative street with the
// property's postal code.
void AgregarDomicilio(Celdas &celdas, const QString &sufijo, bool conRespaldo)
{
    for (const CampoDeDomicilio &c : Domicilio) {
        const QString nombre = QString::fromLatin1(c.campo) + sufijo;
        const QString propio = QString::fromLatin1(c.campo) + QStringLiteral("_OCUPA");
        if (c.numero) {
            QString valor = celdas.texto(nombre);
            // A province not chosen may be empty or -1, the value the window stores for a list
            // without selection; both take the property's province.
            if (conRespaldo && (valor.isEmpty() || celdas.entero(nombre) < 0))
                valor = celdas.texto(propio);
            celdas.agregarNumero(valor, c.ancho);
            continue;
        }
        QString valor = celdas.texto(nombre);
        if (conRespaldo && c.respaldo && valor.trimmed().isEmpty())
            valor = celdas.texto(propio);
        celdas.agregarTexto(valor, c.ancho);
    }
}

// The record keeps a position in `paises`, not the code. A null field or a position that gives no
// code becomes "000", which keeps the cell three characters wide.
QString CodigoDePais(const Celdas &celdas, const char *campo, const QStringList &paises)
{
    const QString nombre = QString::fromLatin1(campo);
    const QString codigo = celdas.campo(nombre)->isNull() ? QString() : CodigoDeLista(celdas.entero(nombre), paises);
    return codigo.isEmpty() ? QStringLiteral("000") : codigo;
}

// The cells of a foreign occupant (36 to 48); a local one has "0", blanks and zeros.
void AgregarExtranjero(Celdas &celdas, const QStringList &paises)
{
    const bool extranjero = celdas.logico(QStringLiteral("EXTRANJERO"));
    celdas.agregarLogico(extranjero);
    if (!extranjero) {
        // Person type and residence, one digit each. The blanks and zeros of this branch mirror
        // the widths of the foreign one, cell by cell; both add up to 193 characters with the
        // flag, so a width changed in one must change in the other.
        for (const int ancho : {1, 1})
            celdas.agregarCeros(ancho);
        celdas.agregarBlancos(20 + 50);
        celdas.agregarCeros(3 + 2);
        celdas.agregarBlancos(30);
        celdas.agregarCeros(8 + 3 + 3);
        celdas.agregarBlancos(60);
        celdas.agregarCeros(11);
        return;
    }
    const int persona = celdas.entero(QStringLiteral("TIPO_PERSONA"));
    // -1 stands for no entity, because 0 is a valid position ("EMPRESAS UNIPERSONALES").
    const int entidad = celdas.campo(QStringLiteral("ENTIDAD"))->isNull() ? -1 : celdas.entero(QStringLiteral("ENTIDAD"));
    celdas.agregarNumero(QString::number(persona), 1);
    // Residence applies to persons of type 1; for type 2 the cell is zero whatever the field
    // holds.
    if (persona == 2)
        celdas.agregarCeros(1);
    else
        celdas.agregarLogico(celdas.logico(QStringLiteral("RESIDENTE")));
    celdas.agregarTexto(celdas.texto(QStringLiteral("NIF")), 20);
    celdas.agregarTexto(celdas.texto(QStringLiteral("DOMICILIO_EXTERIOR")), 50);
    celdas.agregarNumero(CodigoDePais(celdas, "PAIS_TRIBUTO", paises), 3);
    if (persona != 1 && entidad >= 0)
        celdas.agregarNumero(QString::number(entidad), 2);
    else
        celdas.agregarCeros(2);
    // The entity list keeps positions; its last one, "OTROS", is the one with a detail.
    celdas.agregarTexto(entidad == 6 ? celdas.texto(QStringLiteral("DETALLE_OTROS")) : QString(), 30);
    const QDate fecha = celdas.campo(QStringLiteral("FECHA"))->asDate();
    // Without a valid date the empty text is padded to eight zeros.
    celdas.agregarNumero(fecha.isValid() ? FechaAAAAMMDD(fecha) : QString(), 8);
    celdas.agregarNumero(CodigoDePais(celdas, "NACIONALIDAD", paises), 3);
    celdas.agregarNumero(CodigoDePais(celdas, "PAIS_NACIMIENTO", paises), 3);
    celdas.agregarTexto(celdas.texto(QStringLiteral("REPRESENTANTE")), 60);
    celdas.agregarNumero(celdas.texto(QStringLiteral("CUIT_REPRESENTANTE")), 11);
}

} // namespace

// Values above 4 are "LOCATARIO" (5) and "OTROS" (6). The numbers are compared as text, so the
// same number written with and without dashes counts as two persons.
void VerificarIdentidad(const db::Table &ocupante)
{
    if (ocupante.fieldByName(QStringLiteral("OCUPANTE"))->asInteger() > 4
        && ocupante.fieldByName(QStringLiteral("NRODOC"))->asString() == ocupante.fieldByName(QStringLiteral("NRODOC_PROP"))->asString())
        throw ErrorRegistros(QStringLiteral("Si el propietario y el ocupante son la misma persona\rla identificación no puede ser LOCATARIO u OTROS."));
}

QString RegistroDeUnidad(const db::Table &ocupante, const CifrasDeUnidad &cifras, const QStringList &paises,
                         VarianteRegistro variante)
{
    // Runs before anything is built, so a record that breaks the rule yields an exception and no
    // partial line.
    VerificarIdentidad(ocupante);
    Celdas celdas(ocupante);
    const auto numero = [&](const char *campo, int ancho) {
        celdas.agregarNumero(celdas.texto(QString::fromLatin1(campo)), ancho);
    };
    numero("OCUPANTE", 1);
    numero("TIPODOC", 2);
    celdas.agregarTexto(celdas.texto(QStringLiteral("NRODOC")), 20);
    celdas.agregarTexto(celdas.texto(QStringLiteral("APEYNOMBRE")), 30);
    const bool mismaPersona = celdas.texto(QStringLiteral("NRODOC")) == celdas.texto(QStringLiteral("NRODOC_PROP"));
    // When both document numbers match, the owner's cells are not repeated: type "99" and 50
    // blanks take the place of the type, number and name.
    if (mismaPersona) {
        celdas.agregarNumero(QStringLiteral("99"), 2);
        celdas.agregarBlancos(20 + 30);
    } else {
        numero("TIPODOC_PROP", 2);
        celdas.agregarTexto(celdas.texto(QStringLiteral("NRODOC_PROP")), 20);
        celdas.agregarTexto(celdas.texto(QStringLiteral("APEYNOMBRE_PROP")), 30);
    }
    celdas.agregarLogico(celdas.logico(QStringLiteral("EXTRANJERO_PROP")));
    AgregarDomicilio(celdas, QStringLiteral("_OCUPA"), false);
    numero("MODO_PAGO", 2);
    AgregarDomicilio(celdas, QStringLiteral("_ALTERN"), variante == VarianteRegistro::Exportacion);
    celdas.agregarNumero(ImporteACentavos(cifras.superficie, 8), 8);
    celdas.agregarNumero(ImporteACentavos(cifras.cubierta, 8), 8);
    // Unlike the surfaces above, these arrive already in cents and are only padded; converting
    // them again would multiply them.
    celdas.agregarNumero(cifras.pagado, 10);
    celdas.agregarNumero(cifras.expensas, 10);
    AgregarExtranjero(celdas, paises);
    return celdas.linea();
}

QString CentavosDeImporte(double importe)
{
    return ImporteACentavos(FormatearImporte(importe), 10);
}

QString CentavosDeDiezmilesimos(qint64 diezmilesimos)
{
    // Integer division drops the fraction: 123456 ten-thousandths (12.3456) give 1234 cents,
    // written "0000001234".
    return CompletarCeros(QString::number(diezmilesimos / 100), 10);
}
