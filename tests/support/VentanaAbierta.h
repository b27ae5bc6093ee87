#pragma once

#include "platform/ui/FormBase.h"

#include <QTest>

// Whether `ventana` has opened as the person sees it: drawn and active, and what it could not read
// as it opened told in its one box, which comes only then. The bound only keeps a window that
// never opens from hanging the test.
inline bool EsperarAperturaDe(const ui::FormBase &ventana)
{
    return QTest::qWaitFor([&ventana] { return !ventana.isOpening(); }, 60000);
}
