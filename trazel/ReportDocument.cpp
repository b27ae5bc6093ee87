/*
 * Keeps a report template in memory together with its file, selection and undo history. Edits
 * normally go through change(), which stores a snapshot, runs the edit on m_report, marks the
 * report modified and emits changed(). Opening or starting a report goes through replace(), which
 * resets the same state in one go. The selection holds positions, not pointers, so code that moves
 * or removes elements has to select anew afterwards. Positions and sizes are put on the grid by
 * snapX() and snapY(), from settings read at the moment of use.
 */
#include "trazel/ReportDocument.h"

#include "trazel/ComponentNames.h"

#include "platform/report/model/TemplateEnums.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace trazel {

namespace {

// Where a band of `kind` goes: after every band whose kind prints before it or is the same.
int placeOfKind(const report::Report &r, report::BandKind kind)
{
    // The last match counts: with kinds 1, 3, 3, 5 a new 3 goes to place 3, and a kind below them
    // to 0. BandKind's numeric order has to be the print order for this.
    int place = 0;
    for (int i = 0; i < int(r.bands.size()); ++i)
        if (r.bands[i].kind <= kind)
            place = i + 1;
    return place;
}

QString backupOf(const QString &path, const QString &extension)
{
    // Only the last suffix is dropped: `a.b.x` with `.bak` gives `a.b.bak`. No dot is added, so
    // the extension has to bring its own.
    const QFileInfo info(path);
    return info.path() + u'/' + info.completeBaseName() + extension;
}

} // namespace

ReportDocument::ReportDocument(const DesignerSettings *settings, QObject *parent)
    : QObject(parent),
      writer([this](const report::Report &r, const QString &path, QString *error) { return report::saveTemplate(r, path, error, &m_comments); }),
      m_settings(settings)
{
    newReport();
}

void ReportDocument::replace(report::Report report, const QString &fileName, report::TemplateComments comments)
{
    // The state is complete before the first signal, so listeners see the new report with no stale
    // selection. The clipboard is left alone, which lets elements be pasted from one file into
    // another.
    m_report = std::move(report);
    m_fileName = fileName;
    m_comments = std::move(comments);
    m_modified = false;
    m_undo.clear();
    m_selection.clear();
    m_selectedBand = -1;
    emit changed();
    emit selectionChanged();
}

void ReportDocument::newReport()
{
    report::Report fresh;
    fresh.page.printIfEmpty = false;
    replace(std::move(fresh), QString());
}

bool ReportDocument::load(const QString &path, report::TemplateError *error)
{
    report::TemplateComments comments;
    std::optional<report::Report> loaded = report::loadTemplate(path, error, nullptr, &comments);
    // A refused file leaves the open report untouched.
    if (!loaded)
        return false;
    replace(std::move(*loaded), path, std::move(comments));
    return true;
}

bool ReportDocument::save(const QString &path, QString *error)
{
    // The previous backup is set aside, not lost, until the new file is in place: a failed save
    // leaves the file and its backup as they were.
    const bool backups = m_settings->saveBackupFiles && QFileInfo::exists(path);
    const QString backup = backupOf(path, m_settings->backupFileExtension);
    const QString setAside = backup + QStringLiteral(".old");
    bool hadBackup = false;
    // Takes away the backup just made and puts the set-aside one back, if there was one.
    const auto restoreBackup = [&] {
        QFile::remove(backup);
        if (hadBackup)
            QFile::rename(setAside, backup);
    };
    if (backups) {
        // QFile::rename and QFile::copy refuse to overwrite, so the target's place has to be free
        // before each of them.
        QFile::remove(setAside);
        hadBackup = QFile::exists(backup) && QFile::rename(backup, setAside);
        if (!QFile::copy(path, backup)) {
            restoreBackup();
            if (error)
                *error = QStringLiteral("Error escribiendo %1!").arg(backup);
            return false;
        }
    }
    if (!writer(m_report, path, error)) {
        if (backups)
            restoreBackup();
        return false;
    }
    QFile::remove(setAside);
    m_fileName = path;
    m_modified = false;
    emit changed();
    return true;
}

void ReportDocument::change(const std::function<void(report::Report &)> &edit)
{
    if (m_settings->undoEnabled) {
        // The snapshot is the whole report, taken before the edit. The fourth edit pushes out the
        // oldest, so three steps can be undone. An edit that changes nothing still counts as a
        // step.
        m_undo.push_back(m_report);
        while (m_undo.size() > 3)
            m_undo.pop_front();
    }
    edit(m_report);
    m_modified = true;
    emit changed();
}

void ReportDocument::undo()
{
    if (m_undo.empty())
        return;
    m_report = std::move(m_undo.back());
    m_undo.pop_back();
    // Set even if this brings back what was last saved; there is no comparison with the file.
    m_modified = true;
    clearSelection();
    emit changed();
}

int ReportDocument::addBand(report::BandKind kind)
{
    const int place = placeOfKind(m_report, kind);
    change([&](report::Report &r) {
        report::Band band;
        band.kind = kind;
        band.name = newComponentName(r, QStringLiteral("Banda"));
        band.height = 20;
        r.bands.insert(r.bands.begin() + place, std::move(band));
    });
    selectBand(place);
    return place;
}

ElementRef ReportDocument::addElement(report::ElementKind kind, int band, QPointF topLeft)
{
    if (band < 0 || band >= int(m_report.bands.size()))
        return {};
    // The size before the append is the position the element will have: in a band of three it
    // becomes element 3.
    const ElementRef ref{band, int(m_report.bands[band].elements.size())};
    change([&](report::Report &r) {
        report::Element e;
        e.kind = kind;
        e.name = newComponentName(r, report::enumName(kind));
        e.left = std::max(0.0, snapX(topLeft.x()));
        e.top = std::max(0.0, snapY(topLeft.y()));
        if (kind == report::ElementKind::Label)
            e.text = e.name;
        r.bands[band].elements.push_back(std::move(e));
    });
    select({ref});
    return ref;
}

ElementRef ReportDocument::addDataField(const QString &table, const QString &field, int band, QPointF topLeft)
{
    const ElementRef ref = addElement(report::ElementKind::DataField, band, topLeft);
    if (ref.band < 0)
        return ref;
    // The field joins the element's own step: one undo takes the whole drop back.
    report::Element &e = m_report.bands[ref.band].elements[ref.element];
    e.dataSet = table;
    e.dataField = field;
    // addElement() signalled before the table and field were set, so listeners have to be told
    // again.
    emit changed();
    return ref;
}

bool ReportDocument::rename(ElementRef component, const QString &name)
{
    if (component.band < 0 || component.band >= int(m_report.bands.size()))
        return false;
    report::Band &band = m_report.bands[component.band];
    // at() throws on an element position past the end; a negative one means the band itself.
    const void *self = component.element < 0 ? static_cast<const void *>(&band)
                                              : static_cast<const void *>(&band.elements.at(component.element));
    if (!isFreeComponentName(m_report, name, self))
        return false;
    change([&](report::Report &r) {
        report::Band &b = r.bands[component.band];
        (component.element < 0 ? b.name : b.elements[component.element].name) = name;
    });
    return true;
}

const report::Element *ReportDocument::element(ElementRef ref) const
{
    // The pointer returned holds until the band's element list next changes.
    if (ref.band < 0 || ref.band >= int(m_report.bands.size()))
        return nullptr;
    const auto &elements = m_report.bands[ref.band].elements;
    return ref.element >= 0 && ref.element < int(elements.size()) ? &elements[ref.element] : nullptr;
}

QStringList ReportDocument::elementNames() const
{
    QStringList names;
    for (const report::Band &band : m_report.bands)
        for (const report::Element &e : band.elements)
            names << e.name;
    return names;
}

ElementRef ReportDocument::find(const QString &elementName) const
{
    for (int b = 0; b < int(m_report.bands.size()); ++b)
        for (int e = 0; e < int(m_report.bands[b].elements.size()); ++e)
            if (m_report.bands[b].elements[e].name.compare(elementName, Qt::CaseInsensitive) == 0)
                return {b, e};
    return {};
}

void ReportDocument::select(const std::vector<ElementRef> &elements)
{
    // Order is kept because align() takes the first element as its reference; references to
    // nothing and duplicates are dropped. `elements` must not be m_selection itself, which is
    // emptied first.
    m_selection.clear();
    for (const ElementRef &ref : elements)
        if (element(ref) && std::find(m_selection.begin(), m_selection.end(), ref) == m_selection.end())
            m_selection.push_back(ref);
    m_selectedBand = m_selection.empty() ? -1 : m_selection.front().band;
    emit selectionChanged();
}

void ReportDocument::toggle(ElementRef ref)
{
    std::vector<ElementRef> next = m_selection;
    const auto found = std::find(next.begin(), next.end(), ref);
    if (found != next.end())
        next.erase(found);
    else
        next.push_back(ref);
    select(next);
}

void ReportDocument::selectBand(int band)
{
    m_selection.clear();
    // A band outside the report selects nothing, which is how clearSelection() works.
    m_selectedBand = band >= 0 && band < int(m_report.bands.size()) ? band : -1;
    emit selectionChanged();
}

void ReportDocument::clearSelection() { selectBand(-1); }

std::vector<report::Element *> ReportDocument::selectedElements()
{
    std::vector<report::Element *> elements;
    for (const ElementRef &ref : m_selection)
        elements.push_back(&m_report.bands[ref.band].elements[ref.element]);
    return elements;
}

void ReportDocument::editSelection(const std::function<void(report::Element &)> &edit)
{
    if (m_selection.empty())
        return;
    // One change() for the whole selection makes it one undo step; with nothing selected no step
    // is made.
    change([&](report::Report &) {
        for (report::Element *e : selectedElements())
            edit(*e);
    });
}

double ReportDocument::bandWidth() const
{
    const report::PageSetup &page = m_report.page;
    return page.pageSize().width() - page.marginLeft - page.marginRight;
}

double ReportDocument::gridX() const { return m_settings->gridSizeX * kMmPerUnit; }
double ReportDocument::gridY() const { return m_settings->gridSizeY * kMmPerUnit; }

double ReportDocument::snapX(double mm) const
{
    // With a 2.5 mm grid, 6.4 is 2.56 steps, rounded to 3: 7.5. A grid of 0 turns snapping off and
    // avoids the division.
    return gridX() > 0 ? std::round(mm / gridX()) * gridX() : mm;
}

double ReportDocument::snapY(double mm) const
{
    return gridY() > 0 ? std::round(mm / gridY()) * gridY() : mm;
}

double ReportDocument::minimumSize() const { return 5 * kMmPerUnit; }

} // namespace trazel
