#pragma once

#include "quor/slips/disenos/TFormBoletasVentana.h"

// Window-envelope slips without letterhead (slip type 296): no logo, no period labels, no fixed
// legend, only the owner's legal note; the balance amounts keep their sign.
class TFormBoletasVentana2 : public TFormBoletasVentana
{
public:
    QString nombre() const override { return QStringLiteral("TFormBoletasVentana2"); }

protected:
    bool completa() const override { return false; }
};
