#include "quor/accounting/VentanasContables.h"

#include "quor/accounting/plan/TFormRubroSelect.h"
#include "quor/foundation/principal/Arranque.h"

void InstalarVentanasContables()
{
    AgregarCreador(QStringLiteral("TFormRubroSelect"), [] { FormRubroSelect = new TFormRubroSelect(VentanaPrincipal()); });
}
