/*
 * Runs a picker from the export's call to its result and finds slots in the certified-database
 * table. RunPickerFrame saves the edit words, takes the buffers and reads the kind's state and
 * yes/no values, then hands control to RunViewLoop, which moves between the two faces by the
 * kind's select flag. After a choice the results are copied while the work buffers still exist.
 * Then the yes/no values are saved, the buffers freed and the words restored.
 */
#include "frame/picker_frame.h"

#include <string.h>

#include <hubrix/optical_terminals.h>
#include <hubrix/qualified.h>

#include "common/base/memory_blocks.h"
#include "frame/library_state.h"
#include "frame/picker_kinds.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace pickora {
namespace {

QualifiedDataBaseTable* Table() {
  Ond* ond = Application();
  return ond ? ond->qualified_databases : nullptr;
}

constexpr int kFirstMakerKind = 3;

// The symbol kinds' slots come first, then one block of QUALIFIED_MAKER_SLOTS for each maker kind
// from 3 on. Kind 4, slot 2 lies at QUALIFIED_SYMBOL_KINDS + QUALIFIED_MAKER_SLOTS + 2. Null means
// no table or an index out of range.
QualifiedDataBaseSlot* MakerSlot(int kind, int slot) {
  QualifiedDataBaseTable* table = Table();
  if (!table || kind < kFirstMakerKind || kind >= QUALIFIED_KINDS || slot < 0 || slot >= QUALIFIED_MAKER_SLOTS)
    return nullptr;
  return &table->slots[QUALIFIED_SYMBOL_KINDS + (kind - kFirstMakerKind) * QUALIFIED_MAKER_SLOTS + slot];
}

void TakeSlot(QualifiedKindState& k, int kind, int slot) {
  k.selected = slot;
  if (const QualifiedDataBaseSlot* s = MakerSlot(kind, slot)) memcpy(k.name, s->name, sizeof k.name);
}

void FreeBuffers(std::vector<void*>& buffers) {
  for (void*& b : buffers) ZarvoMemFree(&b);
  buffers.clear();
}

// The caller's edit permission and host command state words, put back however the picker ends.
struct SavedWords {
  int32_t permission = 0, command = 0;
  void Save() {
    if (Application()) permission = Application()->edit_permission;
    if (Host()) command = Host()->plan_writable;
  }
  void Restore() const {
    if (Application()) Application()->edit_permission = permission;
    if (Host()) Host()->plan_writable = command;
  }
};

}  // namespace

QualifiedKindState* KindState(int qualifiedKind) {
  QualifiedDataBaseTable* table = Table();
  if (!table || qualifiedKind < 0 || qualifiedKind >= QUALIFIED_KINDS) return nullptr;
  return &table->kinds[qualifiedKind];
}

int RunViewLoop(HWND owner, int qualifiedKind, PickerDialogs& dialogs) {
  for (;;) {
    QualifiedKindState* k = KindState(qualifiedKind);
    const int face = k ? k->select : 0;
    const int chosen = face == 1 ? dialogs.ListFace(owner) : dialogs.TreeFace(owner);
    if (chosen) return chosen;
    // Read again because the face may have changed select. If the list face ends with 0 and select
    // went from 1 to 0, the tree face opens next; if select is unchanged, the picker ends.
    k = KindState(qualifiedKind);
    if (!k || k->select == face) return 0;
  }
}

int RunPickerFrame(HWND owner, const PickerFrameSetup& setup, PickerDialogs& dialogs) {
  SavedWords words;
  words.Save();
  if (setup.opticalFirst && !LoadOpticalDataBase(owner)) return 0;
  dialogs.buffers.assign(setup.bufferBytes.size(), nullptr);
  for (size_t i = 0; i < setup.bufferBytes.size(); ++i)
    if (!ZarvoMemLock(&dialogs.buffers[i], setup.bufferBytes[i])) {
      FreeBuffers(dialogs.buffers);
      return 0;
    }
  // Cleared only after the early returns, which therefore have no change of this word to undo.
  if (Host()) Host()->plan_writable = 0;
  Library().masterDataKind = setup.masterDataKind;
  if (setup.symbolKind) GetQualifiedDataBaseStateType_Symbol(owner, setup.qualifiedKind);
  else GetQualifiedDataBaseStateType_Manufacturer(owner, setup.qualifiedKind);
  dialogs.yesNo.clear();
  for (const char* key : setup.yesNoKeys)
    dialogs.yesNo.push_back(LoadQualifiedDataBaseState_Property_State(owner, setup.qualifiedKind, key));
  // Keeps the values as loaded, since the faces may change yesNo; the save below takes both. yesNo
  // must keep the length and order of yesNoKeys.
  const std::vector<int> stored = dialogs.yesNo;
  dialogs.ClearOutputs();
  dialogs.PresetMaker();
  const int chosen = RunViewLoop(owner, setup.qualifiedKind, dialogs);
  if (chosen) dialogs.CopyResults();
  for (size_t i = 0; i < setup.yesNoKeys.size(); ++i) {
    int was = stored[i];
    SaveQualifiedDataBaseState_Property_State(owner, setup.qualifiedKind, setup.yesNoKeys[i], &was, dialogs.yesNo[i]);
  }
  FreeBuffers(dialogs.buffers);
  words.Restore();
  if (!setup.keepResourceLibrary) FreeResourceLibrary();
  return chosen;
}

int PickRememberedQualifiedSlot(int qualifiedKind, int scopeFlags) {
  QualifiedKindState* k = KindState(qualifiedKind);
  if (!k) return 0;
  if (k->lift_data >= 0) TakeSlot(*k, qualifiedKind, k->lift_data);
  // The selection stands unless flag 0x80 is set and it is the current slot. Then the first other
  // used slot is taken: with current 0 and slot 1 unused, slot 2 if it is used.
  if (!(scopeFlags & kWithoutExcludedManufacturer) || k->selected != k->current) return kScopeManufacturer;
  for (int slot = 0; slot < QUALIFIED_MAKER_SLOTS; ++slot) {
    const QualifiedDataBaseSlot* s = MakerSlot(qualifiedKind, slot);
    if (slot != k->current && s && s->used) {
      TakeSlot(*k, qualifiedKind, slot);
      return kScopeManufacturer;
    }
  }
  return 0;
}

}  // namespace pickora
