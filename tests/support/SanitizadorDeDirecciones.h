#pragma once

// Whether the address sanitizer instruments this build. GCC says so with a macro of its own; Clang
// only answers __has_feature.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitizadorDeDirecciones = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitizadorDeDirecciones = true;
#else
inline constexpr bool kSanitizadorDeDirecciones = false;
#endif
#else
inline constexpr bool kSanitizadorDeDirecciones = false;
#endif
