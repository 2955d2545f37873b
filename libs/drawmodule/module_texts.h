// A drawing module's text slots: fixed-size texts that its lists, echoes, page titles and dialogs
// show. Each starts with its built-in default (Windows-1250) and takes the string of its id when
// the resource library that owns the id has it, cut to the slot.
#pragma once

namespace drawmodule {

enum class TextSource { Module, Central, Plan };

struct TextSlot {
  int id;
  TextSource source;  // the module's resource library, VrSysString or PlanString
  int bytes;          // the terminating NUL included, at most kTextSlotBytes
  const char* fallback;
};

constexpr int kTextSlotBytes = 32;
using SlotText = char[kTextSlotBytes];

// The defaults of the slots into their texts.
void ResetTextSlots(const TextSlot* slots, int count, SlotText* texts);
// Each text its library's string when the library has it.
void LoadTextSlots(const TextSlot* slots, int count, SlotText* texts);
// The text of a slot by its string id ("" for an id without a slot).
const char* TextOfSlot(const TextSlot* slots, int count, const SlotText* texts, int id);

}  // namespace drawmodule
