#pragma once

#include <initializer_list>

class ElementosDePlantilla;
class QString;
struct BandaDeBoleta;

// What a slip prints in place of an amount it does not show.
inline constexpr char kCincoAsteriscos[] = "*****";
inline constexpr char kSeisAsteriscos[] = "******";

// Puts `texto` into each of `nombres` the template has.
void PonerEnTodos(const ElementosDePlantilla &elementos, std::initializer_list<const char *> nombres,
                  const QString &texto);

// The band's Total1 (currency) into each of `primeros`; Total2 into each of `segundos` and the
// second due date into ReportVence2 to ReportVence4, or five asterisks in all of these when the
// sheet has one due date only.
void PonerTotalesDeVencimientos(const BandaDeBoleta &banda, std::initializer_list<const char *> primeros,
                                std::initializer_list<const char *> segundos);
