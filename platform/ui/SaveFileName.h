#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace ui {

// Asks, in the save dialog, for the file to write, offering `filters` ("Documento PDF (*.pdf)",
// ...), the first one chosen at first. A name typed without an extension gets the first
// extension of the filter chosen when the dialog is accepted ("boletas-pf" under the PDF filter
// is written as "boletas-pf.pdf"); a name with an extension keeps it. Returns the path, or an
// empty text when the user cancelled; `chosenFilter`, when given, receives the filter chosen.
QString askSaveFileName(QWidget *parent, const QString &caption, const QString &directory, const QStringList &filters,
                        QString *chosenFilter = nullptr);

} // namespace ui
