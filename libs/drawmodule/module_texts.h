// A drawing module's text slots: fixed-size texts that its lists, echoes, page titles and dialogs
// show. Each starts with its built-in default (Windows-1250) and takes the string of its id when
// the resource library that owns the id has it, cut to the slot.
#pragma once

#include <memory>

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

// A module's slots with their texts, the defaults in place from the start.
class TextSlotTable {
 public:
  template <int N>
  explicit TextSlotTable(const TextSlot (&slots)[N]) : slots_(slots), count_(N), texts_(new SlotText[N]) {
    ResetTextSlots(slots_, count_, texts_.get());
  }
  void Load() { LoadTextSlots(slots_, count_, texts_.get()); }
  const char* Text(int id) const { return TextOfSlot(slots_, count_, texts_.get(), id); }

 private:
  const TextSlot* slots_;
  int count_;
  std::unique_ptr<SlotText[]> texts_;
};

}  // namespace drawmodule
