#pragma once

struct BandaDeBoleta;

// The payment-code elements of a slip template, group by group in the order the band filler
// reaches them. Each element is filled only when the template has it; a companion only when the
// element before it in its row exists. Interleaved 2 of 5 codes are drawn in the font "I25HRd"
// (a "0" in front of an odd count of digits, each pair one character), Code 128 C codes in the
// template's own font. A code holding anything but digits is never drawn: its element stays
// empty. The elements marked for it offer a debt line right after their caption is set.

// DIMA (Code 128 C), the electronic-payment code and the Pago mis cuentas client number.
void LlenarCodigosDIMA(BandaDeBoleta &banda);
// QU, Macro (with its Rapipago copy), Rapipago, NBSF, the Link code, NBSF 3, Plus Pagos, Pago
// Fácil and Pago Mi Expensa with their companions. NBSF and NBSF 3 round Total1 and Total2 to
// cents for the rest of the band.
void LlenarCodigosDeRedes(BandaDeBoleta &banda);
// RIPSA, CUCEI, Plataforma de Pagos, Roela (with amount and open) and Supervielle.
void LlenarCodigosRoelaYPlataforma(BandaDeBoleta &banda);
// Supervielle Cuyo (its totals become the row's TOTAL_COL5 and TOTAL_COL6 for the rest of the
// band) and BAPRO.
void LlenarCodigosSupervielleCuyoYBapro(BandaDeBoleta &banda);
// BAPRO and Roela on the period's expensas (Expensa1, Expensa2) instead of the totals.
void LlenarCodigosDeExpensas(BandaDeBoleta &banda);
// BarCodeDM: the row's POLIGONO as Code 128 C.
void LlenarCodigoDM(BandaDeBoleta &banda);

// The band "BANDMP": one slip for all the owner's accounts due on the sheet's first due date,
// with its BAPRO and Roela codes, its totals and the Link debt file (in "Link" under the program
// folder). The file holds the lines of the current run only: each band adds its owner's line to
// the run's list (afresh at unit 1, once however often the band is filled) and writes the list
// again; a file that cannot be written is said once (MensajeError) and the run writes no more.
// A band without the run's debt (`deuda` null) writes no file.
void LlenarBandaMP(BandaDeBoleta &banda);
