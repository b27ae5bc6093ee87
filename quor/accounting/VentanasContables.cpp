#include "quor/accounting/VentanasContables.h"

#include "platform/ui/DBCheckBox.h"
#include "quor/accounting/plan/TFormAccounts.h"
#include "quor/accounting/plan/TFormRubroSelect.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/principal/Arranque.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/ventanas/TFormNuevaExpensa.h"
#include "quor/registers/VentanaGlobal.h"

#include <QComboBox>
#include <QLabel>

void InstalarVentanasContables()
{
    AgregarVentanaGlobal(FormRubroSelect, QStringLiteral("TFormRubroSelect"), false);
    AgregarCreador(QStringLiteral("TFormAccounts"), [] {
        VentanaGlobal(FormAccounts, QStringLiteral("TFormAccounts"))();
        if (FormNuevaExpensa)
            FormNuevaExpensa->MostrarCuentas = [] {
                if (FormAccounts)
                    MostrarCuentasDeLaHoja(*FormNuevaExpensa, *FormAccounts);
            };
    });
}

void MostrarCuentasDeLaHoja(const TFormNuevaExpensa &hoja, TFormAccounts &cuentas)
{
    DM1->Accounts->findKey({hoja.Edificio, ListaCuentas.value(hoja.ComboBox2->currentIndex()).toInt()});
    cuentas.DBCheckBox1->hide();
    cuentas.StatusBar1->setText(QStringLiteral("Solo las cuentas para expensas son visibles."));
    cuentas.exec();
    cuentas.DBCheckBox1->show();
    cuentas.StatusBar1->clear();
}
