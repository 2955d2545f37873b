// Language codes. The host record's first and second language codes (ApplDllVezMu +6435, +6445)
// go into file names: the resource libraries, help files and host texts of a language are named
// base + code + "Rc.dll" ("HubrixHunRc.dll"). So a code is a plain name of letters (A..Z, a..z),
// at least one, shorter than its field; anything else (a path, a dot, a blank, a letter of another
// code page) is no code, and whoever reads one uses the default instead and says so.
#pragma once

#include <stddef.h>

#include "records/appl_dll_vez_mu.h"

inline constexpr char kDefaultLanguageCode[] = "Hun";
// The widths of the two code fields of the host record, their NUL included.
inline constexpr size_t kFirstLanguageField = 5;
inline constexpr size_t kSecondLanguageField = 17;
static_assert(sizeof(ApplDllVezMu::language_code) == kFirstLanguageField);
static_assert(sizeof(ApplDllVezMu::second_language_code) == kSecondLanguageField);

// True when the text is a language code that fits a field of `field` bytes with its NUL.
inline bool IsLanguageCode(const char* code, size_t field) {
  if (!code || !code[0]) return false;
  size_t n = 0;
  for (; n < field && code[n]; ++n) {
    const char c = code[n];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  }
  return n < field;
}

// The code when it is one, else the default.
inline const char* LanguageCodeOrDefault(const char* code, size_t field) {
  return IsLanguageCode(code, field) ? code : kDefaultLanguageCode;
}
