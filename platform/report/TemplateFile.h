#pragma once

#include "platform/report/model/Report.h"

#include <QString>
#include <optional>

namespace report {

class TemplateComments;
class TemplatePlaces;

// Where a template file could not be read, and why (a Spanish message). Lines and columns
// count from 1; both are 0 when the whole file is at fault (it cannot be opened).
struct TemplateError {
    QString message;
    int line = 0;
    int column = 0;

    // The message as a window shows it, with the place when there is one.
    QString text() const;
};

inline constexpr int kTemplateVersion = 1;

// The text of a template file for `report` (see docs/templates.md): only what differs from
// the defaults is written. With `comments`, the comment lines the file was read with go back
// before and inside their blocks.
QString writeTemplate(const Report &report, const TemplateComments *comments = nullptr);

// Reads a template's text; on failure returns std::nullopt and fills `error`. With `places`,
// notes where each band's and element's property stands; with `comments`, keeps its comment lines.
std::optional<Report> readTemplate(const QString &text, TemplateError *error = nullptr, TemplatePlaces *places = nullptr,
                                   TemplateComments *comments = nullptr);

// The same for files (UTF-8). Writing goes through a temporary file, so a failed save leaves
// the previous file as it was. A report holding a value the loader would refuse (a size past what
// a template admits) is not saved: `error` names where it stands.
bool saveTemplate(const Report &report, const QString &path, QString *error = nullptr, const TemplateComments *comments = nullptr);
std::optional<Report> loadTemplate(const QString &path, TemplateError *error = nullptr, TemplatePlaces *places = nullptr,
                                   TemplateComments *comments = nullptr);

} // namespace report
