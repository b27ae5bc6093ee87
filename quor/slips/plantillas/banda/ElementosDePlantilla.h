#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace report {
struct Element;
class TemplateLoader;
} // namespace report

// The named elements of a loaded slip template, found by name without regard to case anywhere
// in the report. A template is free in its layout: an element it lacks is skipped without a
// message, so every setter says whether the element exists. Built once per load, since a band
// looks up some two hundred names and most of them are missing.
class ElementosDePlantilla
{
public:
    ElementosDePlantilla() = default;
    explicit ElementosDePlantilla(report::TemplateLoader &loader);

    // nullptr when the template has no element of that name.
    report::Element *buscar(const char *nombre) const;
    bool existe(const char *nombre) const { return buscar(nombre) != nullptr; }

    // A label's caption (or an expression's text); false when the element is missing.
    bool poner(const char *nombre, const QString &texto) const;
    // A memo's lines; false when the memo is missing.
    bool lineas(const char *nombre, const QStringList &lineas) const;
    QStringList lineasDe(const char *nombre) const;
    // The lines of `origen` into `destino` when both exist; false otherwise.
    bool copiarLineas(const char *origen, const char *destino) const;
    // The font of the Interleaved 2 of 5 bar codes ("I25HRd", no style) at `puntos`.
    bool fuenteI25(const char *nombre, double puntos) const;

private:
    QHash<QString, report::Element *> porNombre_; // upper-cased name
};
