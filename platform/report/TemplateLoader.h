#pragma once

#include "platform/report/export/ExportFilter.h"
#include "platform/report/model/Report.h"
#include "platform/report/data/ReportData.h"
#include "platform/report/render/ReportRunner.h"
#include "platform/report/TemplateFile.h"

#include <functional>
#include <memory>

namespace db {
class Table;
} // namespace db

namespace report {

// Loads a report template, opens the tables it names on the data folder, lets the program find
// its tables, bands and elements by name (without regard to case) and runs it with the program's
// handlers: after loading, before each band prints (the handler may veto the band) and after
// the preview closes. Built-in reports use it too, through setReport() and data().
class TemplateLoader
{
public:
    explicit TemplateLoader(QString dataFolder = {});
    ~TemplateLoader();

    void setAfterLoaded(std::function<void()> handler);
    void setBandBeforePrint(ReportRunner::BandHandler handler);
    void setAfterPreview(std::function<void()> handler);

    // Reads the template file and opens its tables and query. Returns false, with the error's
    // message and place, when the file cannot be read, a table cannot be opened or a band or
    // element names a table, field or band that does not exist; the previous report is then
    // dropped. Runs the after-loaded handler on success.
    bool load(const QString &path, TemplateError *error = nullptr);
    // The same for a report held in memory (a template being designed): `path` is the file it
    // stands for, whose folder holds its pictures, empty when it has none. Faults have no place.
    bool load(Report report, const QString &path, TemplateError *error = nullptr);

    // A report built in code; its tables are added to data() by the caller.
    void setReport(Report report);

    Report &report();
    ReportData &data();

    // Look-ups by name, without regard to case; nullptr when there is none.
    DataSource *table(const QString &name) const;
    db::Table *tableObject(const QString &name) const; // the tables a template opened
    Band *band(const QString &name);
    Element *element(const QString &name);

    // Sets the filter (switched on; an empty text switches it off) or the index of a table the
    // template opened. False with a message in `error` when there is no such table or the table
    // refuses the text.
    bool setTableFilter(const QString &name, const QString &filter, QString *error = nullptr);
    bool setTableIndex(const QString &name, const QString &index, QString *error = nullptr);

    // Runs the report into `out` with the band handler; returns the number of pages. Pictures
    // named with a relative path are read from the template file's folder. A run that has to stop
    // (ReportRunner::run) returns -1 with a Spanish message naming the template in `error`: the
    // pages handed to `out` until then are to be dropped.
    int run(PageConsumer &out, QString *error = nullptr);
    // While a band handler runs: evaluates an expression on the current row.
    QVariant evaluate(const QString &expression) const;
    // While a band handler runs: stops the run (ReportRunner::stop); run() then returns -1 with
    // `reason` in its message.
    void stopRun(const QString &reason);

    // Runs the report into a file of `format`. False with a Spanish message in `error` when the
    // file cannot be written or the run stops; nothing is written then.
    bool exportTo(ExportFormat format, const QString &path, QString *error = nullptr);

    // Called by the preview when it closes: runs the after-preview handler.
    void previewClosed();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace report
