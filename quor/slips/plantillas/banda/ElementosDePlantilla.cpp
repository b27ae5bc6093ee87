/*
 * Indexes the elements of a loaded report by upper-cased name, so that each read or write of an
 * element is one hash lookup through buscar. The index holds pointers into the loader's report,
 * not copies: setters change the report itself, and the pointers hold only while its bands and
 * elements stay in place.
 */
#include "quor/slips/plantillas/banda/ElementosDePlantilla.h"

#include "platform/report/barcode/Barcode.h"
#include "platform/report/TemplateLoader.h"

ElementosDePlantilla::ElementosDePlantilla(report::TemplateLoader &loader)
{
    // Unnamed elements are left out, and of several with the same name the first in band order
    // wins.
    for (report::Band &banda : loader.report().bands)
        for (report::Element &e : banda.elements)
            if (!e.name.isEmpty() && !porNombre_.contains(e.name.toUpper()))
                porNombre_.insert(e.name.toUpper(), &e);
}

report::Element *ElementosDePlantilla::buscar(const char *nombre) const
{
    // A missing key yields the hash's default value, a null pointer.
    return porNombre_.value(QString::fromLatin1(nombre).toUpper());
}

bool ElementosDePlantilla::poner(const char *nombre, const QString &texto) const
{
    report::Element *e = buscar(nombre);
    if (e)
        e->text = texto;
    return e;
}

bool ElementosDePlantilla::lineas(const char *nombre, const QStringList &lineas) const
{
    // An empty list clears the memo, and the result still tells whether it exists.
    return poner(nombre, lineas.join(QLatin1Char('\n')));
}

QStringList ElementosDePlantilla::lineasDe(const char *nombre) const
{
    const report::Element *e = buscar(nombre);
    // Splitting an empty text would give one empty line instead of none.
    if (!e || e->text.isEmpty())
        return {};
    return e->text.split(QLatin1Char('\n'));
}

bool ElementosDePlantilla::copiarLineas(const char *origen, const char *destino) const
{
    const report::Element *de = buscar(origen);
    report::Element *a = buscar(destino);
    if (!de || !a)
        return false;
    a->text = de->text;
    return true;
}

bool ElementosDePlantilla::fuenteI25(const char *nombre, double puntos) const
{
    report::Element *e = buscar(nombre);
    if (!e)
        return false;
    e->font.family = QString::fromLatin1(report::kInterleaved2of5Font);
    e->font.size = puntos;
    e->font.bold = e->font.italic = e->font.underline = e->font.strikeOut = false;
    return true;
}
