#pragma once

// Lets start-up make the windows of collections and owners' accounts in their places: the
// receipts list under the main window's command "TFormRecibos", and the receipt model chooser
// that the list and the collections desk show.
void InstalarVentanasDeCobranzas();
