#pragma once

#include <QString>

class TDM1;

// The payment networks' files of the sample day that pay what the first owners of building 1
// owe, one for each of the desk's import modes: the file of mode N (2 to 18) in
// `carpetaPrograma`/Cobranzas/N, as each network writes it, so that the desk lists every payment
// with its owner. False when an owner has no balance row or a file cannot be written.
bool EscribirArchivosDeCobranza(TDM1 &dm, const QString &carpetaPrograma);
