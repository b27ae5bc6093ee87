#pragma once

#include "trazel/DesignerSettings.h"

#include "platform/report/TemplateComments.h"
#include "platform/report/TemplateFile.h"
#include "platform/report/model/Report.h"

#include <QObject>
#include <QRectF>

#include <deque>
#include <functional>
#include <vector>

namespace trazel {

// An element of the report by place: its band and its position in the band's list.
struct ElementRef {
    int band = -1;
    int element = -1;
    auto operator<=>(const ElementRef &) const = default;
};

enum class Align { Left, Right, Top, Bottom, CenterHorizontal, CenterVertical, BandHorizontal, BandVertical };
enum class Spacing { Horizontal, Vertical };

// The template being designed: the report, its file, whether it changed since it was read or
// written, the selection and the last edits that can be undone. Every edit goes through here
// and is one undo step; lengths are millimetres and the editing grid is that of the settings.
class ReportDocument : public QObject
{
    Q_OBJECT
public:
    explicit ReportDocument(const DesignerSettings *settings, QObject *parent = nullptr);

    const report::Report &report() const { return m_report; }
    QString fileName() const { return m_fileName; }
    bool isModified() const { return m_modified; }

    // A new report: A4 portrait, one column, the page header on the first page and the page footer
    // on the last, nothing printed when the detail has no row; no file, not modified.
    void newReport();
    // Reads a template file; false with the place of the fault when it is refused.
    bool load(const QString &path, report::TemplateError *error);
    // Writes the report into `path`; a file already there is first copied beside it with the
    // backup extension (when the settings keep backups). False with "Error escribiendo %s!" when
    // the file cannot be written; the file and its backup then stay as they were.
    bool save(const QString &path, QString *error);
    // How templates reach the disk; tests make it fail.
    std::function<bool(const report::Report &, const QString &, QString *)> writer;

    // One edit of the report, undoable: `edit` changes the report in place.
    void change(const std::function<void(report::Report &)> &edit);
    bool canUndo() const { return !m_undo.empty(); }
    void undo();

    // Components. A new band goes after the bands of its kind; a new element at `topLeft` of the
    // band, on the grid. Both get a free name and become the selection.
    int addBand(report::BandKind kind);
    ElementRef addElement(report::ElementKind kind, int band, QPointF topLeft);
    // A DataField showing `field` of `table`, at `topLeft` of the band as it was dropped.
    ElementRef addDataField(const QString &table, const QString &field, int band, QPointF topLeft);
    // Renames a band (element -1) or an element; false when the name is not a free identifier.
    bool rename(ElementRef component, const QString &name);
    const report::Element *element(ElementRef ref) const;
    // Element names of the whole report, for the element list.
    QStringList elementNames() const;
    ElementRef find(const QString &elementName) const;

    // Selection: elements, or one band with no element.
    const std::vector<ElementRef> &selection() const { return m_selection; }
    int selectedBand() const { return m_selectedBand; }
    void select(const std::vector<ElementRef> &elements);
    void toggle(ElementRef ref);   // Shift with a click
    void selectBand(int band);
    void clearSelection();

    // Moves or resizes the selection by millimetres; with `snap` the result lies on the grid. An
    // element never leaves its band's top-left corner and never gets smaller than 5 units.
    void moveSelection(double dx, double dy, bool snap);
    void resizeSelection(double dw, double dh, bool snap);
    void setBandHeight(int band, double height);

    // Arrangement of the selection; the first selected element is the reference.
    void align(Align how);
    void space(Spacing how);
    void sendToBack();
    void bringToFront();
    void frameSelection();
    // Changes every selected element.
    void editSelection(const std::function<void(report::Element &)> &edit);

    void copy();
    void cut();
    // Pastes what was copied into the selected band (or the band of the selection, or the first),
    // a grid step lower and to the right, with names that are free.
    void paste();
    bool canPaste() const;
    void deleteSelection();      // the selected elements
    void deleteBand(int band);

    // The printable width of a band, in millimetres.
    double bandWidth() const;
    double gridX() const;
    double gridY() const;
    double snapX(double mm) const;
    double snapY(double mm) const;

signals:
    void changed();
    void selectionChanged();

private:
    void replace(report::Report report, const QString &fileName, report::TemplateComments comments = {});
    std::vector<report::Element *> selectedElements();
    double minimumSize() const;

    const DesignerSettings *m_settings;
    report::Report m_report;
    QString m_fileName;
    // The comment lines of the file read, written back with the report: what the file held stays.
    report::TemplateComments m_comments;
    bool m_modified = false;
    std::deque<report::Report> m_undo;
    std::vector<ElementRef> m_selection;
    int m_selectedBand = -1;
    std::vector<report::Element> m_clipboard;
};

} // namespace trazel
