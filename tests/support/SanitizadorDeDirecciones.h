#pragma once

// Whether the address sanitizer instruments this build. GCC says so with a macro of its own; Clang
// only answers __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define QUOR_SANITIZADOR_DE_DIRECCIONES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUOR_SANITIZADOR_DE_DIRECCIONES 1
#endif
#endif

#ifdef QUOR_SANITIZADOR_DE_DIRECCIONES
inline constexpr bool kSanitizadorDeDirecciones = true;
#else
inline constexpr bool kSanitizadorDeDirecciones = false;
#endif
