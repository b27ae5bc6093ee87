#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace db { class Table; }

// The building's record in the tax agency's information regime.

// The kinds of complex; a building's TIPO is the position + 1 (0: none). "OTROS" (TIPO 7) is the
// only kind with a description of its own.
extern const QStringList TiposDeComplejo;
constexpr int TipoOtros = 7;
// The provinces; a building's CODPCIA is the position (-1: none).
extern const QStringList Provincias;

// The position of the province named `nombre` (compared in upper case), or -1.
int ProvinciaPorNombre(const QString &nombre);

// The province position the tax page shows for the current row of `edificios`: its CODPCIA when
// it has one, otherwise the province whose name equals PROVINCIA in upper case (-1 when none).
int ProvinciaDelEdificio(const db::Table &edificios);

// The fixed-width line of the current row of `edificios` for a building with `unidades` units:
// kind, description of "OTROS" (50), CUIT digits (11), business and trade names (50 each),
// street (30), number (6), floor, flat, sector, tower, block (5 each), town (60), postal code
// (10), province (2 digits), surface digits (15) and units (4).
QString RegistroFiscal(const db::Table &edificios, int unidades);

// Writes the record of the current building of `edificios` into "<program folder>Export/<trade
// name>.txt" (the program folder itself when "Export" cannot be made): one line, Windows-1252,
// CR LF, or an empty file for building 0 and buildings whose name begins with "@". The units are
// counted in "Propieta.DB"; units that could not be counted throw ErrorRegistro, and no file is
// written. Returns the file name; nothing when the file cannot be written.
std::optional<QString> ExportarRegistroFiscal(db::Table &edificios, const QString &carpetaPrograma);
