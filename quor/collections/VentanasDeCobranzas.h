#pragma once

class TFormGenerarCupon;
class TFormMorosos;

// Lets start-up make the windows of collections and owners' accounts in their places: the
// collections desk under the main window's command "TFormCobranzas", the receipts list under
// "TFormRecibos", the receipt model chooser that the list and the collections desk show, the
// debtors and demand-letter models windows under "TFormMorosos" and "TFormIntimaciones", and the
// payment coupon the debtors window opens.
void InstalarVentanasDeCobranzas();

// The debtors window's "Generar cupón de pago" opens `cupon` for its current balance row, headed
// by the texts of its building and account combos.
void EnlazarCuponDeMorosos(TFormMorosos &morosos, TFormGenerarCupon &cupon);
