/*
 * Decides which names the bands and elements of a report may carry, and holds the Spanish captions
 * for their kinds. Bands and elements share one set of names, compared without regard to case. A
 * new name is found by numbering a prefix until the check for a free name accepts it.
 */
#include "trazel/ComponentNames.h"

#include <QRegularExpression>

namespace trazel {

// Accepts ASCII letters, digits and underscores, with no digit first; an empty name or one with an
// accent, such as Número, is refused.
bool isIdentifier(const QString &name)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identifier.match(name).hasMatch();
}

// self is the address of the band or element being renamed, which may keep its own name or change
// its case; for a new component no address matches.
bool isFreeComponentName(const report::Report &report, const QString &name, const void *self)
{
    if (!isIdentifier(name))
        return false;
    const auto taken = [&](const QString &other, const void *owner) {
        return owner != self && other.compare(name, Qt::CaseInsensitive) == 0;
    };
    for (const report::Band &band : report.bands) {
        if (taken(band.name, &band))
            return false;
        for (const report::Element &element : band.elements)
            if (taken(element.name, &element))
                return false;
    }
    return true;
}

// Returns the lowest free number, so a gap is filled: with Label1 and Label3 taken it gives
// Label2. The prefix must itself be an identifier, or no number would ever be accepted and the
// loop would not end.
QString newComponentName(const report::Report &report, const QString &prefix)
{
    for (int n = 1;; ++n)
        if (const QString name = prefix + QString::number(n); isFreeComponentName(report, name))
            return name;
}

QString bandCaption(report::BandKind kind)
{
    static const QStringList captions{
        QStringLiteral("Título"),       QStringLiteral("Encabezado de página"), QStringLiteral("Encabezado de columna"),
        QStringLiteral("Detalle"),      QStringLiteral("Subdetalle"),           QStringLiteral("Encabezado de grupo"),
        QStringLiteral("Pie de grupo"), QStringLiteral("Banda hija"),           QStringLiteral("Sumas"),
        QStringLiteral("Pie de página")};
    // The enum value is the index, so the captions must keep the order of BandKind; a value
    // outside the list gives an empty string.
    return captions.value(int(kind));
}

QString elementCaption(report::ElementKind kind)
{
    static const QStringList captions{
        QStringLiteral("Etiqueta"),         QStringLiteral("Memo"),
        QStringLiteral("Imagen"),           QStringLiteral("Imagen en campo de datos"),
        QStringLiteral("Figura"),           QStringLiteral("Campo del sistema"),
        QStringLiteral("Campo de datos"),   QStringLiteral("Expresión"),
        QStringLiteral("Texto enriquecido"), QStringLiteral("Texto enriquecido en campo de datos"),
        QStringLiteral("Código de barras")};
    // Indexed in the same way, so a new ElementKind needs its caption at the matching place.
    return captions.value(int(kind));
}

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const QStringList &systemDataCaptions()
{
    static const QStringList captions{QStringLiteral("Número de página"),   QStringLiteral("Fecha"),
                                      QStringLiteral("Hora"),               QStringLiteral("Fecha y hora"),
                                      QStringLiteral("Título del informe"), QStringLiteral("Número de registro")};
    return captions;
}

const QStringList &shapeCaptions()
{
    static const QStringList captions{QStringLiteral("Rectángulo"), QStringLiteral("Elipse"),
                                      QStringLiteral("Línea horizontal"), QStringLiteral("Línea vertical"),
                                      QStringLiteral("Rectángulo redondeado")};
    return captions;
}

} // namespace trazel
