#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

struct ContextoDeBoletas;
struct ModeloDeBoleta;

// The electronic-payment debt file of the slip layouts: one tab-separated line per slip with a
// payment code, in Windows-1252 with CR LF, under the folder "QuorBanelco" of the program folder.

// The line of one slip: "FAC " + the sheet's period, account, sheet, owner code, first due
// date, first amount as printed without its currency sign, second due date and amount likewise,
// and the code. Empty when the slip has no code or its amounts are asterisks.
QString LineaDeDeuda(const ContextoDeBoletas &contexto, const ModeloDeBoleta &boleta);

// The file of a building and sheet, relative to "QuorBanelco": the month folder of the first
// due date ("Marzo 2008/") and the building's name, the month text and, for a sheet above
// account 0, the sheet's name ("Torre Marzo 2008 Extraordinaria.dat"), the characters a file
// name cannot hold made "-".
QString ArchivoDeDeudaDeHoja(const ContextoDeBoletas &contexto);

// Writes `lineas` to `archivo` (relative to "QuorBanelco"), making the folders; replaces a file
// of that name. Throws std::runtime_error with a Spanish message when it cannot be written.
void EscribirArchivoDeDeuda(const QString &archivo, const QStringList &lineas);
