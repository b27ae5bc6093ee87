#pragma once

class LecturaDeCobranza;

// The readers of the collection files, one per network's layout: each reads the lines of the
// file into the list of the reading.
void LeerPagoFacil(LecturaDeCobranza &lectura);
void LeerRIPSA(LecturaDeCobranza &lectura);
void LeerRapipago(LecturaDeCobranza &lectura);
void LeerLinkPagos(LecturaDeCobranza &lectura);
void LeerBAPRO(LecturaDeCobranza &lectura);
void LeerBanelco(LecturaDeCobranza &lectura);
void LeerCUCEI(LecturaDeCobranza &lectura);
void LeerBICA(LecturaDeCobranza &lectura);
void LeerROELA(LecturaDeCobranza &lectura);
void LeerNBSF(LecturaDeCobranza &lectura);
void LeerSupervielle(LecturaDeCobranza &lectura);
void LeerPagoMiExpensa(LecturaDeCobranza &lectura);
void LeerBBVA(LecturaDeCobranza &lectura);
void LeerPlataformaDePagos(LecturaDeCobranza &lectura);
// Cámara de La Plata and Banco Macro send the same layout.
void LeerCamaraLaPlata(LecturaDeCobranza &lectura);
void LeerPlusPagos(LecturaDeCobranza &lectura);
