// The window's commands: files, closing, preview and printing, the dialogs, help.
#include "trazel/TReportEditor.h"

#include "trazel/DataFieldList.h"
#include "trazel/DatabasesDialog.h"
#include "trazel/DesignArea.h"
#include "trazel/Messages.h"
#include "trazel/PropertyCommands.h"
#include "trazel/PropertyDialog.h"
#include "trazel/TFormAbout.h"

#include "platform/report/TemplateLoader.h"
#include "platform/report/preview/PreviewWindow.h"
#include "platform/report/preview/ReportPrinter.h"
#include "platform/sys/EngineConfig.h"
#include "platform/sys/IniFile.h"

#include <QCloseEvent>
#include <QDir>
#include <QDesktopServices>
#include <QDockWidget>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QUrl>

#include <algorithm>

namespace {

// These commands work on one report document and keep the caption, the recent-file menu and the
// settings in step with it. Commands that would drop the current report first pass through
// saveIfWanted(), which may run a save and can stop them. Preview and printing share
// loadIntoLoader(), which builds a new loader from the document as it stands, saved or not.
// Settings and history change in memory while the window is open and reach the settings file in
// FormClose(), once closing has been agreed.
const QString kSettingsFile = QStringLiteral("Trazel.ini");

} // namespace

// Qt sends a show event every time the window is shown again, so m_shown limits the start-up work
// to the first one. The flag is set before FormShow() runs, so another show event during that call
// does not start it a second time.
void TReportEditor::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TReportEditor::FormShow()
{
    m_saveAs->setVisible(true);
    QString error;
    const std::unique_ptr<sys::EngineConfig> engine = sys::EngineConfig::start(sys::EngineConfig::defaultFilePath(), &error);
    if (!engine) {
        trazel::showInformation(QStringLiteral("Hay un problema con el motor de base de datos.\rVerifique que Quor esté "
                                               "instalado en su sistema."));
        // endProgram() is a replaceable callback that may return here, so the return below is
        // needed: engine is null and the next step would dereference it. On this path m_dataFolder
        // stays null and dataFolder() gives an empty string.
        endProgram();
        return;
    }
    m_dataFolder = std::make_unique<trazel::DataFolder>(engine->aliasPath(QStringLiteral("Quor")));
    m_fieldList->fill(m_document->report(), *m_dataFolder);
}

void TReportEditor::setCaption()
{
    const QString file = m_document->fileName();
    setWindowTitle(file.isEmpty() ? QStringLiteral("Quor Trazel") : QDir::toNativeSeparators(file));
}

bool TReportEditor::saveIfWanted(const QString &question)
{
    if (!m_document->isModified())
        return true;
    const QString name = m_document->fileName().isEmpty() ? QStringLiteral("Sin nombre") : m_document->fileName();
    switch (trazel::askYesNoCancel(question.arg(QDir::toNativeSeparators(name)))) {
    case ui::Answer::Yes:
        SaveSpeedButtonClick();
        // SaveSpeedButtonClick() returns nothing, so the modified flag tells whether the save
        // took. If the user cancels the file dialog, the report is still modified and the caller
        // stops.
        return !m_document->isModified();
    case ui::Answer::No: return true;
    default: return false;
    }
}

bool TReportEditor::mayDropReport() { return saveIfWanted(QStringLiteral("Guardar informe %1?")); }

void TReportEditor::NewMIClick()
{
    if (!mayDropReport())
        return;
    // The file name is recorded before newReport() replaces the report it belongs to.
    m_history.add(m_document->fileName());
    buildHistoryMenu();
    m_document->newReport();
    setCaption();
}

bool TReportEditor::openFile(const QString &file)
{
    if (!QFileInfo::exists(file)) {
        trazel::showError(QStringLiteral("Archivo de informe %1 no encontrado!").arg(QDir::toNativeSeparators(file)));
        return false;
    }
    // Taken before load(), because afterwards the document stands for the new file. With A open
    // and B chosen, A enters the list and B leaves it; a failed load returns before the history is
    // touched.
    const QString previous = m_document->fileName();
    report::TemplateError error;
    if (!m_document->load(file, &error)) {
        // A positive line means the error has a place in the template, and text() is shown;
        // otherwise the bare message gets a general heading.
        trazel::showError(error.line > 0 ? error.text() : QStringLiteral("Error en archivo de informe!\r") + error.message);
        return false;
    }
    // The list names the templates used before the one open now.
    m_history.add(previous);
    m_history.remove(file);
    buildHistoryMenu();
    setCaption();
    return true;
}

void TReportEditor::LoadSpeedButtonClick()
{
    if (!mayDropReport())
        return;
    if (const QString file = chooseOpenFile(); !file.isEmpty())
        openFile(file);
}

void TReportEditor::OpenFileHistoryFileSelected(const QString &file)
{
    if (mayDropReport())
        openFile(file);
}

bool TReportEditor::saveTo(const QString &file)
{
    QString error;
    if (!m_document->save(file, &error)) {
        trazel::showError(error);
        return false;
    }
    setCaption();
    return true;
}

void TReportEditor::SaveSpeedButtonClick()
{
    if (m_document->fileName().isEmpty())
        SaveAsMIClick();
    else
        saveTo(m_document->fileName());
}

void TReportEditor::SaveAsMIClick()
{
    QString file = chooseSaveFile();
    if (file.isEmpty())
        return;
    // The extension is added only when the name has none, and no dot is inserted, so the setting
    // has to bring its own. "ventas.v2" already has the suffix "v2" and stays as typed.
    if (QFileInfo(file).suffix().isEmpty())
        file += m_settings.reportFileExtension;
    const QString previous = m_document->fileName();
    if (!saveTo(file))
        return;
    // Saving under the same name, even in different case, leaves the history alone; otherwise the
    // old file enters the list and the new one leaves it, as in openFile().
    if (previous.compare(file, Qt::CaseInsensitive) != 0) {
        m_history.add(previous);
        m_history.remove(file);
        buildHistoryMenu();
    }
}

bool TReportEditor::loadIntoLoader()
{
    // An open preview was made from the current loader, so it is closed before that loader is
    // replaced.
    if (m_preview)
        m_preview->close();
    m_loader = std::make_unique<report::TemplateLoader>(dataFolder());
    report::TemplateError error;
    if (!m_loader->load(m_document->report(), m_document->fileName(), &error)) {
        trazel::showError(error.text());
        return false;
    }
    return true;
}

void TReportEditor::PreviewSpeedButtonClick()
{
    if (!loadIntoLoader())
        return;
    QString error;
    m_preview = report::PreviewWindow::preview(*m_loader, QStringLiteral("Presentación preliminar"), this, &error);
    if (!m_preview)
        trazel::showError(error);
}

namespace {

void applyPrinterSettings(const trazel::PrinterSettings &settings, QPrinter &printer)
{
    if (!settings.printerName.isEmpty())
        printer.setPrinterName(settings.printerName);
    // A stored count of 0 or less becomes 1 copy.
    printer.setCopyCount(std::max(1, settings.copies));
    printer.setDuplex(QPrinter::DuplexMode(settings.duplex));
    printer.setPageOrientation(settings.orientation ? QPageLayout::Landscape : QPageLayout::Portrait);
}

} // namespace

// The stored settings only prefill the printer. What the user picks in choosePrinter() holds for
// this job and is not copied back, unlike in PrinterSetupMIClick().
void TReportEditor::PrintSpeedButtonClick()
{
    if (!loadIntoLoader())
        return;
    QPrinter printer;
    applyPrinterSettings(m_settings.printer, printer);
    if (!choosePrinter(printer))
        return;
    QString error;
    if (!report::printReport(*m_loader, printer, &error))
        trazel::showError(error);
}

void TReportEditor::PrinterSetupMIClick()
{
    QPrinter printer;
    applyPrinterSettings(m_settings.printer, printer);
    if (!choosePrinter(printer))
        return;
    m_settings.printer.printerName = printer.printerName();
    m_settings.printer.copies = printer.copyCount();
    // Stored as the enum's integer, which applyPrinterSettings() casts back.
    m_settings.printer.duplex = int(printer.duplex());
    m_settings.printer.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0;
}

void TReportEditor::Databases1Click()
{
    const trazel::DataFolder folder(dataFolder());
    if (folder.tableFiles().isEmpty()) {
        trazel::showError(QStringLiteral("No hay tablas disponibles!"));
        return;
    }
    trazel::DatabasesDialog dialog(m_document->report(), folder, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Tables and query are set within one change() call, so the document gets them as a single
    // edit.
    m_document->change([&](report::Report &r) {
        r.tables = dialog.tables();
        r.query = dialog.query();
    });
}

void TReportEditor::Options2Click() { trazel::editReportOptions(*m_document, this); }

void TReportEditor::OptionsSpeedButtonClick()
{
    // Each row points straight into m_settings and has exactly one of number and flag set; the
    // null one tells the code below which kind it is.
    const struct {
        const char *caption;
        int *number;
        bool *flag;
    } options[] = {
        {"Rejilla horizontal", &m_settings.gridSizeX, nullptr},
        {"Rejilla vertical", &m_settings.gridSizeY, nullptr},
        {"Paso del teclado horizontal", &m_settings.keyboardMoveX, nullptr},
        {"Paso del teclado vertical", &m_settings.keyboardMoveY, nullptr},
        {"Deshacer", nullptr, &m_settings.undoEnabled},
        {"Guardar copia de respaldo", nullptr, &m_settings.saveBackupFiles},
        {"Mostrar marcos de los elementos", nullptr, &m_settings.showComponentFrames},
        {"Mostrar nombres de las bandas", nullptr, &m_settings.showBandNames},
    };
    const QString yes = QStringLiteral("Sí"), no = QStringLiteral("No");
    QList<std::pair<QString, QString>> rows;
    for (const auto &o : options)
        rows.append({QString::fromUtf8(o.caption), o.number ? QString::number(*o.number) : *o.flag ? yes : no});
    trazel::PropertyDialog dialog(QStringLiteral("Opciones del diseñador"), rows, this);
    dialog.check = [&](const QHash<QString, QString> &edits) {
        for (const auto &o : options) {
            // A row missing from the edits reads as "1", which passes both tests. For numbers,
            // toInt() gives 0 on text that is not a number, so "abc", "0" and "-3" are refused and
            // "8" is accepted.
            const QString text = edits.value(QString::fromUtf8(o.caption), QStringLiteral("1"));
            const bool valid = o.number ? text.toInt() >= 1 : (text == yes || text == no || text == QStringLiteral("1"));
            if (!valid)
                return QStringLiteral("Valor inválido para %1: %2").arg(QString::fromUtf8(o.caption), text);
        }
        return QString();
    };
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QHash<QString, QString> edits = dialog.edits();
    for (const auto &o : options) {
        const QString caption = QString::fromUtf8(o.caption);
        // Rows absent from the edits keep their present setting.
        if (!edits.contains(caption))
            continue;
        if (o.number)
            *o.number = edits.value(caption).toInt();
        else
            *o.flag = edits.value(caption) == yes;
    }
    m_area->update();
}

void TReportEditor::DeleteClick()
{
    // Selected elements go first and without a question. The band is considered only when no
    // element is selected, and it needs a Yes because its elements go with it.
    if (!m_document->selection().empty()) {
        m_document->deleteSelection();
        return;
    }
    const int band = m_document->selectedBand();
    if (band >= 0 && trazel::askYesNo(QStringLiteral("Borrar la banda seleccionada y todos sus elmentos ?")) == ui::Answer::Yes)
        m_document->deleteBand(band);
}

void TReportEditor::Ayuda1Click()
{
    if (QFileInfo::exists(m_helpPath))
        QDesktopServices::openUrl(QUrl::fromLocalFile(m_helpPath));
}

// The help file has one index: the same file opens.
void TReportEditor::Indice1Click() { Ayuda1Click(); }

void TReportEditor::MenuItem19Click() { m_about->exec(); }

bool TReportEditor::FormCloseQuery() { return saveIfWanted(QStringLiteral("¿Desea guardar el informe %1?")); }

void TReportEditor::FormClose()
{
    sys::IniFile ini(m_programFolder + kSettingsFile);
    m_settings.dataFieldList = m_fieldDock->geometry();
    m_settings.write(ini);
    // The open file was kept out of the list while in use, so it is added now for the next start.
    // This must come before the history is written.
    m_history.add(m_document->fileName());
    m_history.write(ini);
    ini.save(); // a settings file that cannot be written loses only the settings
}

void TReportEditor::closeEvent(QCloseEvent *event)
{
    // The question comes first, so a Cancel or a failed save leaves the window and its preview
    // open and writes no settings.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    if (m_preview)
        m_preview->close();
    FormClose();
    event->accept();
}
