#pragma once

#include "tests/support/SanitizadorDeDirecciones.h"

// The leak check comes with the address sanitizer; without it there is no runtime to call.
#ifdef QUOR_SANITIZADOR_DE_DIRECCIONES
#include <sanitizer/lsan_interface.h>
#endif

// While it lives, what this thread allocates is not reported by the leak check of a sanitized build.
// Only for what a test does on purpose that cannot give its memory back: a throw that unwinds through
// Qt's widget code, which is built without clean-up on unwinding, leaves the event it was delivering
// behind. Without a sanitizer it does nothing.
class FugasSinContar
{
public:
    FugasSinContar()
    {
#ifdef QUOR_SANITIZADOR_DE_DIRECCIONES
        __lsan_disable();
#endif
    }
    ~FugasSinContar()
    {
#ifdef QUOR_SANITIZADOR_DE_DIRECCIONES
        __lsan_enable();
#endif
    }
    FugasSinContar(const FugasSinContar &) = delete;
    FugasSinContar &operator=(const FugasSinContar &) = delete;
};
