#include "quor/registers/reportes/VistaPreviaModal.h"

#include "platform/report/preview/PreviewWindow.h"

#include <QEventLoop>

void VistaPreviaModal(std::vector<report::Page> paginas, const QString &titulo, QWidget *parent)
{
    QEventLoop espera;
    report::PreviewWindow vista(std::move(paginas), titulo, parent);
    vista.setWindowModality(Qt::ApplicationModal);
    vista.setClosedCallback([&espera] { espera.quit(); });
    vista.showMaximized();
    espera.exec();
}
