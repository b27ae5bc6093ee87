/*
 * Sends the current sheet to a modal print preview or to the HTML window, in both cases only when
 * its button is enabled and a sheet exists.
 */
#include "quor/liquidation/ventanas/TFormPlanilla.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/html/TFormHTML.h"
#include "quor/liquidation/impresion/ImpresionDePlanilla.h"
#include "quor/liquidation/reportes/ImpresionDeProrrateo.h"
#include "quor/registers/reportes/VistaPreviaModal.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

void TFormPlanilla::ButtonImprimirClick()
{
    if (!ButtonImprimir->isEnabled() || !hayHoja())
        return;
    ImprimirPlanilla(*DM1, [this](std::vector<report::Page> paginas, const QString &titulo) {
        VistaPreviaModal(std::move(paginas), titulo, this);
    });
}

void TFormPlanilla::ButtonHTMLClick()
{
    if (!ButtonHTML->isEnabled() || !hayHoja())
        return;
    // Runs before the HTML window opens, since exec() does not return until that window is closed.
    PosicionarCajaDelPeriodo(*DM1);
    FormHTML->LabelEdificio->setText(CBEdificio->currentText());
    FormHTML->exec();
}
