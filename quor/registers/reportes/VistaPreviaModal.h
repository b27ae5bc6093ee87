#pragma once

#include "platform/report/model/Page.h"

#include <QString>

#include <vector>

class QWidget;

// Shows laid-out pages in the preview window, maximised, and returns when the user closes it:
// the registers' reports are previewed modally.
void VistaPreviaModal(std::vector<report::Page> paginas, const QString &titulo, QWidget *parent = nullptr);
