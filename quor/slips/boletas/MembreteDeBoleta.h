#pragma once

#include "platform/report/model/Band.h"

#include <QString>

struct ContextoDeBoletas;

// The administrator's letterhead of a slip part: the logo (hidden when `Admin.LOGO` is empty or
// cannot be read) and, 2.1 mm from the left edge or 2.1 mm right of the logo, the name, address
// and locality, telephone and comment. `sufijo` tells the copies of one page apart ("1", "2").
// Returns the left edge of the texts.
double AgregarMembrete(report::Band &band, const ContextoDeBoletas &contexto, double top, const QString &sufijo);

// "Dirección - Localidad" of the administrator.
QString DireccionDelAdministrador(const ContextoDeBoletas &contexto);
