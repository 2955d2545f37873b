/*
 * Reads and fills fixed-width text slots that may lack a terminator, and orders version texts by
 * number. CompareVersionText parses both sides with ParseVersion and compares major before minor,
 * so V10.0 ranks above V9.9, which a plain text comparison would reverse.
 */
#include "common/base/version_text.h"

#include <string.h>

namespace common {

bool SlotIs(const char* slot, size_t width, const char* text) {
  if (!slot || !text) return false;
  // strcmp may run only once a terminator is known to lie within width.
  const void* end = memchr(slot, 0, width);
  if (!end) return false;
  return strcmp(slot, text) == 0;
}

void SlotText(char* out, size_t size, const char* slot, size_t width) {
  if (!out || size == 0) return;
  size_t n = slot ? strnlen(slot, width) : 0;
  if (n >= size) n = size - 1;
  if (n) memcpy(out, slot, n);
  out[n] = 0;
}

void SetSlot(char* slot, size_t width, const char* text) {
  if (!slot || width == 0) return;
  // The slot is cleared first, so text must not point into it.
  memset(slot, 0, width);
  if (!text) return;
  size_t n = strlen(text);
  if (n > width - 1) n = width - 1;
  memcpy(slot, text, n);
}

namespace {

// Parses "V<digits>.<digits>" into major and a minor scaled to six digits, so that "V9.1" and
// "V9.10" are the same version.
bool ParseVersion(const char* text, size_t width, long* major, long* minor) {
  const void* end = memchr(text, 0, width);
  size_t len = end ? static_cast<const char*>(end) - text : width;
  if (len < 4 || text[0] != 'V') return false;
  size_t i = 1;
  long ma = 0;
  size_t digits = 0;
  // Six digits at most keep the sum within long; a seventh fails the test for the point below.
  while (i < len && text[i] >= '0' && text[i] <= '9' && digits < 6) {
    ma = ma * 10 + (text[i] - '0');
    ++i;
    ++digits;
  }
  if (digits == 0 || i >= len || text[i] != '.') return false;
  ++i;
  long mi = 0;
  size_t minorDigits = 0;
  while (i < len && text[i] >= '0' && text[i] <= '9' && minorDigits < 6) {
    mi = mi * 10 + (text[i] - '0');
    ++i;
    ++minorDigits;
  }
  if (minorDigits == 0 || i != len) return false;
  // "V9.1" gives 1 * 100000 and "V9.05" gives 5 * 10000, so V9.05 is the older one.
  for (size_t k = minorDigits; k < 6; ++k) mi *= 10;
  *major = ma;
  *minor = mi;
  return true;
}

}  // namespace

VersionOrder CompareVersionText(const char* stored, size_t width, const char* reference) {
  long sMajor, sMinor, rMajor, rMinor;
  if (!stored || !ParseVersion(stored, width, &sMajor, &sMinor)) return VersionOrder::Unknown;
  // strlen + 1 takes in the terminator; reference must not be null.
  if (!ParseVersion(reference, strlen(reference) + 1, &rMajor, &rMinor)) return VersionOrder::Unknown;
  if (sMajor != rMajor) return sMajor < rMajor ? VersionOrder::Older : VersionOrder::Newer;
  if (sMinor != rMinor) return sMinor < rMinor ? VersionOrder::Older : VersionOrder::Newer;
  return VersionOrder::Same;
}

}  // namespace common
