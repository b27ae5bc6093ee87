/*
 * Opens the property dialog for elements, a band or the report's options and turns the accepted
 * edits into one document change. Each command builds rows of keys and shown values and supplies a
 * function that applies edits to a given report. That function runs first on a throwaway copy, to
 * find faults while the dialog is open, and again on the real report once the copy has passed. It
 * therefore finds its targets by index in the report it is given and never through pointers into
 * the document.
 */
#include "trazel/PropertyCommands.h"

#include "trazel/ComponentNames.h"
#include "trazel/PropertyDialog.h"
#include "trazel/PropertyEditing.h"
#include "trazel/ReportDocument.h"

#include "platform/report/TemplateProperties.h"

namespace trazel {

namespace {

const QString kName = QStringLiteral("name");
const QString kInvalidName = QStringLiteral("Nombre de componente inválido!");

// Runs the dialog; `apply` sets the edits on a copy of the report and returns the fault, if any,
// so a refused value leaves the report as it was and the dialog open.
void runDialog(ReportDocument &document, QWidget *parent, const QString &title, QList<std::pair<QString, QString>> rows,
               const std::function<std::optional<QString>(report::Report &, const QHash<QString, QString> &)> &apply)
{
    PropertyDialog dialog(title, rows, parent);
    dialog.check = [&](const QHash<QString, QString> &edits) {
        // Each press of the accept button starts from a new copy, so edits applied before a fault
        // was met leave no trace.
        report::Report trial = document.report();
        return apply(trial, edits).value_or(QString());
    };
    // Accepting without having changed a value makes no document change either.
    if (dialog.exec() != QDialog::Accepted || dialog.edits().isEmpty())
        return;
    const QHash<QString, QString> edits = dialog.edits();
    // The result is not looked at because the same edits have already passed `check`.
    document.change([&](report::Report &r) { apply(r, edits); });
}

// A new name for the component `self` of `r`, when the edits hold one.
std::optional<QString> renamed(const report::Report &r, const QHash<QString, QString> &edits, const void *self, QString &name)
{
    // Without a name edit the component keeps its name. That is also the case for a group, whose
    // grid gets no name row.
    if (!edits.contains(kName))
        return std::nullopt;
    // `self` is the component's address inside `r`, which may be the trial copy, so callers must
    // take it from `r` and not from the document.
    if (!isFreeComponentName(r, edits.value(kName), self))
        return kInvalidName;
    name = edits.value(kName);
    return std::nullopt;
}

// applyProperties() rebuilds the element from defaults; the kind and name would be lost if they
// were not carried over here.
void keepElement(const report::Element &from, report::Element &to)
{
    to.kind = from.kind;
    to.name = from.name;
}

// The band's elements must be carried over as well, or editing a band would empty it.
void keepBand(const report::Band &from, report::Band &to)
{
    to.kind = from.kind;
    to.name = from.name;
    to.elements = from.elements;
}

void editElements(ReportDocument &document, QWidget *parent)
{
    const std::vector<ElementRef> selection = document.selection();
    std::vector<const report::Element *> elements;
    // These pointers serve only to build the rows and the title; the edit itself uses the indices
    // in `selection`.
    for (const ElementRef &ref : selection)
        elements.push_back(document.element(ref));
    QList<std::pair<QString, QString>> rows = propertyRows(elements, report::elementProperties());
    const bool single = selection.size() == 1;
    if (single)
        rows.prepend({kName, elements.front()->name});
    const QString title = single ? elementCaption(elements.front()->kind) + QStringLiteral(" ") + elements.front()->name
                                 : QStringLiteral("Propiedades del grupo");
    runDialog(document, parent, title, rows, [selection](report::Report &r, const QHash<QString, QString> &edits) {
        for (const ElementRef &ref : selection) {
            report::Element &e = r.bands[ref.band].elements[ref.element];
            // The name is set before applyProperties(), which copies it from `e` into the rebuilt
            // element.
            if (auto fault = renamed(r, edits, &e, e.name))
                return fault;
            if (auto fault = applyProperties<report::Element>(e, report::elementProperties(), edits, keepElement))
                return fault;
        }
        return std::optional<QString>();
    });
}

void editBand(ReportDocument &document, QWidget *parent, int band)
{
    const report::Band &b = document.report().bands[band];
    QList<std::pair<QString, QString>> rows = propertyRows<report::Band>({&b}, report::bandProperties());
    rows.prepend({kName, b.name});
    runDialog(document, parent, bandCaption(b.kind) + QStringLiteral(" ") + b.name, rows,
                     [band](report::Report &r, const QHash<QString, QString> &edits) {
                         report::Band &target = r.bands[band];
                         if (auto fault = renamed(r, edits, &target, target.name))
                             return fault;
                         return applyProperties<report::Band>(target, report::bandProperties(), edits, keepBand);
                     });
}

} // namespace

// Selected elements take precedence over a selected band. The result is true even when the user
// cancels, since it only tells whether there was something to edit.
bool editSelectionProperties(ReportDocument &document, QWidget *parent)
{
    if (!document.selection().empty())
        editElements(document, parent);
    else if (document.selectedBand() >= 0)
        editBand(document, parent, document.selectedBand());
    else
        return false;
    return true;
}

void editReportOptions(ReportDocument &document, QWidget *parent)
{
    const report::Report &current = document.report();
    QList<std::pair<QString, QString>> rows = propertyRows<report::Report>({&current}, report::reportProperties());
    // Both lists share one grid and one set of edits looked up by key, so a key must not occur in
    // both.
    rows += propertyRows<report::PageSetup>({&current.page}, report::pageProperties());
    runDialog(document, parent, QStringLiteral("Opciones del informe"), rows, [](report::Report &r, const QHash<QString, QString> &edits) {
        // Everything is copied, bands and page included, except that name and title keep the new
        // report's values, so that emptying one in the grid gives its default.
        const auto keepReport = [](const report::Report &from, report::Report &to) {
            const QString name = to.name, title = to.title;
            to = from;
            to.name = name;
            to.title = title;
        };
        if (auto fault = applyProperties<report::Report>(r, report::reportProperties(), edits, keepReport))
            return fault;
        // Nothing is carried over for the page: a member that no page property covers would go
        // back to its default here.
        return applyProperties<report::PageSetup>(r.page, report::pageProperties(), edits,
                                                  [](const report::PageSetup &, report::PageSetup &) {});
    });
}

} // namespace trazel
