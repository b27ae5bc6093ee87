#pragma once

#include <initializer_list>

class ElementosDePlantilla;
class QString;

// What a slip prints in place of an amount it does not show.
inline constexpr char kCincoAsteriscos[] = "*****";
inline constexpr char kSeisAsteriscos[] = "******";

// Puts `texto` into each of `nombres` the template has.
void PonerEnTodos(const ElementosDePlantilla &elementos, std::initializer_list<const char *> nombres,
                  const QString &texto);
