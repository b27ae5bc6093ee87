#pragma once

class TFormAccounts;
class TFormNuevaExpensa;

// Makes the accounting windows in their turn of start-up and registers the main window's
// commands that open them.
void InstalarVentanasContables();

// The new-sheet dialog's "Crear": the accounts window on the dialog's building and account, for
// expense accounts only, as the dialog has filtered them.
void MostrarCuentasDeLaHoja(const TFormNuevaExpensa &hoja, TFormAccounts &cuentas);
