#pragma once

class TDM1;

// The two balance rows every unit has: for account 0 ("Expensas comunes") and account 1
// ("Expensas extraordinarias") of the current owner of `Propietarios`, each inserted with zero
// balances, today's date and no legal action when the owner has none yet. The balances' filter is
// switched off meanwhile and its state restored. Throws ErrorRegistros when a post is refused.
void CrearSaldosDeUnidad(TDM1 &dm);

// Account 0's balance row of the current owner takes `saldo` as its expenses balance and no
// interest, when the owner has one. Throws ErrorRegistros when the post is refused.
void PonerSaldoDeExpensas(TDM1 &dm, double saldo);
