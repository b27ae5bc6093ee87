#pragma once

#include "platform/report/export/ExportFilter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace report { class PreviewWindow; }

// What the preview's export of `formato` writes into `archivo`.
QByteArray Exportado(report::PreviewWindow &vista, report::ExportFormat formato, const QString &archivo);
// The preview's pages as its text export writes them, on one line.
QString TextoDeVista(report::PreviewWindow &vista);
// `esperados` stand in `texto` in this order.
void EnOrden(const QString &texto, const QStringList &esperados);
