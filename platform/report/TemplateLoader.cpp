/*
 * Holds one report with its data sources and open tables, and runs it into a page consumer or an
 * export file. Both load() forms first clear the old state through setReport(); open() then builds
 * tables and data in locals, checks the names and moves them in only when all of it succeeded.
 * Filters and indexes go to those open tables, so they need a loaded template. During run() the
 * `running` pointer lets a band handler reach the runner through evaluate() and stopRun().
 */
#include "platform/report/TemplateLoader.h"

#include "platform/db/Table.h"
#include "platform/report/TemplateNames.h"
#include "platform/report/TemplatePlaces.h"
#include "platform/report/TemplateTables.h"

#include <QFileInfo>

namespace report {

struct TemplateLoader::Private {
    QString dataFolder;
    QString fileName;
    Report report;
    ReportData data;
    std::unique_ptr<TemplateTables> tables;
    std::function<void()> afterLoaded;
    std::function<void()> afterPreview;
    ReportRunner::BandHandler beforeBand;
    ReportRunner *running = nullptr; // set while a run is under way

    bool open(Report loaded, const QString &path, const TemplatePlaces &places, TemplateError *error);

    // Fills `error` with the table's own last message, or a not-found message when no such table
    // is open. It returns false in both cases so that a caller can return its result directly.
    bool tableError(const QString &name, QString *error)
    {
        if (error) {
            db::Table *table = tables ? tables->table(name) : nullptr;
            *error = table ? table->lastError().message : QStringLiteral("No se encontró la tabla \"%1\".").arg(name);
        }
        return false;
    }
};

TemplateLoader::TemplateLoader(QString dataFolder) : d(std::make_unique<Private>())
{
    d->dataFolder = std::move(dataFolder);
}

TemplateLoader::~TemplateLoader() = default;

void TemplateLoader::setAfterLoaded(std::function<void()> handler) { d->afterLoaded = std::move(handler); }
void TemplateLoader::setBandBeforePrint(ReportRunner::BandHandler handler) { d->beforeBand = std::move(handler); }
void TemplateLoader::setAfterPreview(std::function<void()> handler) { d->afterPreview = std::move(handler); }

bool TemplateLoader::load(const QString &path, TemplateError *error)
{
    // Clearing first means a failed load leaves an empty report, not the previous one.
    setReport(Report());
    TemplatePlaces places;
    std::optional<Report> loaded = loadTemplate(path, error, &places);
    return loaded && d->open(std::move(*loaded), path, places, error);
}

bool TemplateLoader::load(Report report, const QString &path, TemplateError *error)
{
    setReport(Report());
    return d->open(std::move(report), path, TemplatePlaces(), error);
}

bool TemplateLoader::Private::open(Report loaded, const QString &path, const TemplatePlaces &places, TemplateError *error)
{
    auto opened = std::make_unique<TemplateTables>();
    ReportData loadedData;
    QString problem;
    if (!opened->open(dataFolder, loaded.tables, loaded.query, loadedData, &problem)) {
        if (error)
            *error = {problem, 0, 0};
        return false;
    }
    // Names can be checked only now, since the fields are looked up in the opened tables' data. On
    // a false return `opened` goes out of scope and is destroyed.
    if (!checkTemplateNames(loaded, loadedData, places, error))
        return false;
    report = std::move(loaded);
    data = loadedData;
    tables = std::move(opened);
    fileName = path;
    // Called last, so that the handler finds the new report, data, tables and file name in place.
    if (afterLoaded)
        afterLoaded();
    return true;
}

// Leaves no open tables and no file name, so tableObject() gives nullptr and run() sets no picture
// folder until a load succeeds.
void TemplateLoader::setReport(Report report)
{
    d->report = std::move(report);
    d->data = ReportData();
    d->tables.reset();
    d->fileName.clear();
}

Report &TemplateLoader::report() { return d->report; }
ReportData &TemplateLoader::data() { return d->data; }
DataSource *TemplateLoader::table(const QString &name) const { return d->data.find(name); }
db::Table *TemplateLoader::tableObject(const QString &name) const { return d->tables ? d->tables->table(name) : nullptr; }
Band *TemplateLoader::band(const QString &name) { return d->report.findBand(name); }
Element *TemplateLoader::element(const QString &name) { return d->report.findElement(name); }

bool TemplateLoader::setTableFilter(const QString &name, const QString &filter, QString *error)
{
    db::Table *table = tableObject(name);
    // The chain stops at the first refusal, and tableError() then reads the table's last error. An
    // empty filter is still set before filtering is switched off.
    if (!table || !table->setFilter(filter) || !table->setFiltered(!filter.isEmpty()))
        return d->tableError(name, error);
    return true;
}

bool TemplateLoader::setTableIndex(const QString &name, const QString &index, QString *error)
{
    db::Table *table = tableObject(name);
    if (!table || !table->setIndexName(index))
        return d->tableError(name, error);
    return true;
}

int TemplateLoader::run(PageConsumer &out, QString *error)
{
    ReportRunner runner(d->report, d->data);
    runner.setBandHandler(d->beforeBand);
    if (!d->fileName.isEmpty())
        runner.setPictureFolder(QFileInfo(d->fileName).absolutePath());
    // `runner` is a local, so the pointer is set only around its run() and cleared before the
    // function returns.
    d->running = &runner;
    const int pages = runner.run(out);
    d->running = nullptr;
    if (pages < 0 && error) {
        // A report without a file is named by its title. The two-argument arg() below fills both
        // places in one pass, so a "%2" inside the name is not replaced.
        const QString name = d->fileName.isEmpty() ? d->report.title : QFileInfo(d->fileName).fileName();
        *error = QStringLiteral("La plantilla \"%1\" no puede imprimirse: %2").arg(name, runner.stopReason());
    }
    return pages;
}

QVariant TemplateLoader::evaluate(const QString &expression) const
{
    return d->running ? d->running->evaluate(expression) : QVariant();
}

void TemplateLoader::stopRun(const QString &reason)
{
    if (d->running)
        d->running->stop(reason);
}

bool TemplateLoader::exportTo(ExportFormat format, const QString &path, QString *error)
{
    std::unique_ptr<ExportFilter> filter = ExportFilter::create(format, path, d->report.title);
    // Zero pages still count as success; only a negative count skips finish().
    return run(*filter, error) >= 0 && filter->finish(error);
}

void TemplateLoader::previewClosed()
{
    if (d->afterPreview)
        d->afterPreview();
}

} // namespace report
