/*
 * Moves the laid-out pages into a preview window that lives only for the modal call.
 */
#include "quor/registers/reportes/VistaPreviaModal.h"

#include "platform/report/preview/PreviewWindow.h"

void VistaPreviaModal(std::vector<report::Page> paginas, const QString &titulo, QWidget *parent)
{
    report::PreviewWindow vista(std::move(paginas), titulo, parent);
    vista.showModal();
}
