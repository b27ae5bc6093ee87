#include "platform/ui/SaveFileName.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace ui {

namespace {

// "pdf" for "Documento PDF (*.pdf)"; empty for a filter without an extension ("(*)").
QString firstExtension(const QString &filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([^ )]+)"));
    return pattern.match(filter).captured(1);
}

// The save dialog whose default extension is that of the filter chosen when it is accepted,
// however the filter was chosen.
class SaveDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        setDefaultSuffix(firstExtension(selectedNameFilter()));
        QFileDialog::accept();
    }
};

} // namespace

QString askSaveFileName(QWidget *parent, const QString &caption, const QString &directory, const QStringList &filters,
                        QString *chosenFilter)
{
    SaveDialog dialog(parent, caption, directory);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    // A native dialog adds the extension itself, from the one it is given before it shows.
    dialog.setDefaultSuffix(firstExtension(filters.value(0)));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    if (chosenFilter)
        *chosenFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().value(0);
}

} // namespace ui
