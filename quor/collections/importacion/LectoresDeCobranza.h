#pragma once

class LecturaDeCobranza;

// The readers of the collection files, one per network's layout: each reads the lines of the
// file into the list of the reading.
void LeerPagoFacil(LecturaDeCobranza &lectura);
