// The text slots of a drawing module.
#include "module_texts.h"

#include <string.h>

#include <windows.h>

#include <hubrix/messages.h>

#include "common/base/module_state.h"

namespace drawmodule {
namespace {

// A library's string replaces the slot only when the library has it.
void LoadSlot(const TextSlot& slot, char* text) {
  char loaded[64] = {0};
  int n = 0;
  HINSTANCE resources = common::Module().resources;
  switch (slot.source) {
    case TextSource::Module:
      if (resources) n = LoadStringA(resources, static_cast<UINT>(slot.id), loaded, slot.bytes);
      break;
    case TextSource::Central: n = VrSysString(slot.id, loaded, slot.bytes); break;
    case TextSource::Plan: n = PlanString(slot.id, loaded, slot.bytes); break;
  }
  if (n <= 0) return;
  memset(text, 0, kTextSlotBytes);
  strncpy(text, loaded, slot.bytes - 1);
}

}  // namespace

void ResetTextSlots(const TextSlot* slots, int count, SlotText* texts) {
  for (int i = 0; i < count; ++i) {
    memset(texts[i], 0, kTextSlotBytes);
    strncpy(texts[i], slots[i].fallback, slots[i].bytes - 1);
  }
}

void LoadTextSlots(const TextSlot* slots, int count, SlotText* texts) {
  for (int i = 0; i < count; ++i) LoadSlot(slots[i], texts[i]);
}

const char* TextOfSlot(const TextSlot* slots, int count, const SlotText* texts, int id) {
  for (int i = 0; i < count; ++i)
    if (slots[i].id == id) return texts[i];
  return "";
}

}  // namespace drawmodule
