#pragma once

struct sqlite3;

namespace db::SpanishCollation {

// Collations that follow Spanish alphabetical order ("Álvarez" before "Zapata", "ñ" after "n"),
// registered on every connection of a folder, as SQLite's own NOCASE folds ASCII letters only.
//   Order    case-insensitive indexes and name orders: case does not count, accents do (after
//            the letters, so "Alvarez" and "Álvarez" sort together but stay apart).
//   Search   case-insensitive searches: neither case nor accents count, so "ñandu" finds
//            "ÑANDÚ" (but "n" is no "ñ", as in Spanish).
inline constexpr const char *Order = "ESPANOL";
inline constexpr const char *Search = "ESPANOL_BUSQUEDA";

// Registers both collations on `connection`; false when ICU has no Spanish collator.
bool install(sqlite3 *connection);

} // namespace db::SpanishCollation
