#pragma once

#include <QString>

// What the user reads of a report whose run stopped for `motivo` (ReportRunner::stopReason): the
// reason, that no page of it is shown or printed, and that no data changed.
QString InformeIncompleto(const QString &motivo);
