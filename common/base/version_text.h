// Version texts of stored records ("V10.0", "V7.00" ...) and the fixed-width text slots of the
// shared records. A reader accepts the versions of its ladder; a text that reads as a version above
// the current one belongs to a newer program and must leave the stored data alone.
#pragma once

#include <stddef.h>

namespace common {

// True when the slot of `width` bytes holds exactly `text` with its terminating zero inside the
// slot (a slot without a terminator never matches).
bool SlotIs(const char* slot, size_t width, const char* text);

// Copies text into a slot of `width` bytes, cut to width - 1 characters, and zero-fills the rest.
void SetSlot(char* slot, size_t width, const char* text);

// The text of a slot of `width` bytes (up to its terminator, or the whole slot without one) into
// out, cut to its size - 1 characters and terminated.
void SlotText(char* out, size_t size, const char* slot, size_t width);

template <size_t N>
void SlotText(char (&out)[N], const char* slot, size_t width) {
  SlotText(out, N, slot, width);
}
template <size_t N>
bool SlotIs(const char (&slot)[N], const char* text) {
  return SlotIs(slot, N, text);
}
template <size_t N>
void SetSlot(char (&slot)[N], const char* text) {
  SetSlot(slot, N, text);
}

// How a stored version text relates to a reference version ("V<major>.<minor digits>").
enum class VersionOrder { Older, Same, Newer, Unknown };
// Unknown for a text that is not of the form "V<digits>.<digits>" within `width` bytes.
VersionOrder CompareVersionText(const char* stored, size_t width, const char* reference);

}  // namespace common
