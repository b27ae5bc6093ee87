#pragma once

#include "platform/report/model/Band.h"

struct Membrete;

// A screen unit of the letterheads' layout, in millimetres: the texts stand 8 of them from the
// logo.
constexpr double UnidadDeMembrete = 25.4 / 96;

// Puts the administrator's letterhead at the top left of `banda`: the logo, when its file holds a
// picture, and beside it the name, address, phone and comment, 8 units right of the logo or, with
// no logo, at `sinLogo` millimetres from the margin. Returns the height they take.
double AgregarMembrete(report::Band &banda, const Membrete &membrete, double sinLogo);
