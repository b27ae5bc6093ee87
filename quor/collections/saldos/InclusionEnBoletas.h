#pragma once

class TDM1;

// "Incluir / No incluir saldos en las boletas junto con las ordinarias": BOLETA := `incluir` on
// the balance row of every unit of building `edificio` in account `cuenta`, in one statement,
// and `Saldos` read again. FallaDePlanilla with the engine's message when the statement fails.
void IncluirEnBoletas(TDM1 &dm, int edificio, int cuenta, bool incluir);
