#pragma once

class TDM1;
class TFormPropEtiquetasList;

// The buildings window's "Seleccionar propietarios": the owners of building `edificio` in the
// checked list (checked as their ETIQUETA), with "X" and the legal note of those whose balance
// row of account 0 is under legal action; on "Aceptar" each owner whose check changed takes it
// into ETIQUETA, all of them or none (a refused post is shown). The owners' filter is cleared.
void SeleccionarEtiquetas(TDM1 &dm, int edificio, TFormPropEtiquetasList &lista);

// The two halves, for callers that show the list themselves. A read that fails throws
// ErrorRegistros (NoSePudoLeer) rather than leave a list of part of the owners.
void LlenarSeleccionDeEtiquetas(TDM1 &dm, int edificio, TFormPropEtiquetasList &lista);
// Throws ErrorRegistros when a post is refused; nothing is then written.
void AplicarSeleccionDeEtiquetas(TDM1 &dm, const TFormPropEtiquetasList &lista);
