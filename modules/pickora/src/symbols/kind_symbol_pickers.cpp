/*
 * Lets the user choose one symbol from a store and hands back its number, name and, for cabinets,
 * the view. Both entry points follow one path: settle on a certified or the project's store in a
 * PickerStore, load the remembered choice and the symbol list, prepare the preview, run the
 * selection, then write the outputs and the state file. They share the library-wide master data
 * kind, symbol list and preview slots, which each call overwrites. Reads from the store have to
 * come before the return, because PickerStore closes a project unit there.
 */
#include "symbols/kind_symbol_pickers.h"

#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/state_files.h>
#include <tabulon.h>

#include "common/base/memory_blocks.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/project_folder.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/masterdata/symbol_store_kinds.h"
#include "frame/library_state.h"
#include "frame/picker_frame.h"
#include "frame/picker_kinds.h"
#include "frame/scope_preparation.h"
#include "libs/masterdialogs/cabinet_views_window.h"
#include "libs/masterdialogs/symbol_choice.h"
#include "libs/masterdialogs/symbol_select.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "symbols/circuit_symbol_picker.h"
#include "symbols/symbol_preview.h"

namespace pickora {
namespace {

constexpr int kCabinetBlockBytes = 6176;
// The byte limit passed with each drawing read. LoadSymbolPreview takes no size, so a buffer given
// to it must hold this much.
constexpr int kMostDrawingBytes = 128000;
constexpr int kSymbolLevel = 1;

using common::SymbolStoreKind;

const SymbolStoreKind* FindKind(int type) { return common::FindSymbolStoreKind(type); }

// Reads the unit from the application's table, so call it after OpenQualifiedDataBase_Symbol has
// succeeded. The kind indexes the slots directly and must be a valid slot; without an application
// record or table the answer is -1.
int CertifiedStandardUnit(int qualifiedKind) {
  const Ond* ond = Application();
  return ond && ond->qualified_databases ? ond->qualified_databases->slots[qualifiedKind].unit : -1;
}

// The store a picker shows, and what it took for the call: a unit it opened is closed and the
// cabinet block given back on every return.
struct PickerStore {
  int unit = 0;
  bool opened = false;     // open state 0: the picker opened the unit
  bool certified = false;
  std::string stateFile;
  std::string dataFolder;
  void* cabinetBlock = nullptr;
  // Certified units keep opened at false and so stay open after the call; only OpenProjectStore
  // sets the flag.
  ~PickerStore() {
    if (opened) DataBaseUnitClose(unit);
    if (cabinetBlock) ZarvoMemFree(&cabinetBlock);
  }
};

// The project's store of the kind opened on the unit: false when it cannot be (the opener said why).
bool OpenProjectStore(PickerStore& store, int unit, int masterDataKind, const char* baseName, const char* signature) {
  store.dataFolder = common::GetProjectAllFolder();
  // Still without an extension: the pickers append ".Sta" once the store is settled, whichever
  // branch filled in the path.
  store.stateFile = store.dataFolder + baseName;
  store.unit = unit;
  if (OpenMasterDataFile(unit, store.dataFolder.c_str(), masterDataKind, baseName, signature, 0) < 0) return false;
  // Set only after a successful open, so the destructor does not close a unit this call failed to
  // get.
  store.opened = true;
  return true;
}

// The remembered symbol's drawing into the paste buffer, the host's drawing extents kept.
void LeaveRememberedDrawing(int unit, int number, int viewSegment) {
  ApplDllVezMu* host = Host();
  // These are the extents in force on entry, which may be the kind's preview extent that
  // PrepareSymbolPreview set.
  double saved[4] = {0, 0, 0, 0};
  if (host && host->drawing_settings) {
    saved[0] = host->drawing_settings->frameMinX;
    saved[1] = host->drawing_settings->frameMinY;
    saved[2] = host->drawing_settings->frameMaxX;
    saved[3] = host->drawing_settings->frameMaxY;
  }
  char* paste = GetPasteDataAdress();
  // The number is the remembered one, so the buffer is filled after a cancelled dialog too. With
  // no remembered symbol (0 or less) the buffer is left as it was.
  if (paste && number > 0) {
    int length = 0;
    if (viewSegment > 0)
      DataBaseSegmensRead(unit, kSymbolLevel, number, viewSegment, paste, kMostDrawingBytes, &length);
    else
      LoadSymbolPreview(number, paste);
  }
  if (host && host->drawing_settings) {
    host->drawing_settings->frameMinX = saved[0];
    host->drawing_settings->frameMinY = saved[1];
    host->drawing_settings->frameMaxX = saved[2];
    host->drawing_settings->frameMaxY = saved[3];
  }
}

// Run first in both pickers, so every early return leaves -1 and an empty name. A caller's name
// field must have 36 bytes.
void ClearOutputs(int* number, char* name) {
  if (number) *number = -1;
  if (name) memset(name, 0, 36);
}

// Copies at most 35 characters into the zeroed 36-byte field, so the name is always terminated: a
// 36-character name loses its last character.
void ReadChosenName(int unit, int number, char* name) {
  if (!name) return;
  char text[37] = {0};
  DataBaseNameRead(unit, kSymbolLevel, number, text, 36);
  memset(name, 0, 36);
  memcpy(name, text, strnlen(text, 35));
}

}  // namespace

int LoadSymbolPreview(int symbolNumber, void* buffer) {
  // The store comes from the preview slot and not from a parameter, so PrepareSymbolPreview must
  // have run for the current store.
  const SymbolPreview& p = Preview();
  int result = 0;
  if (symbolNumber > 0) {
    int length = 0;
    result = DataBaseSegmensRead(p.unit, kSymbolLevel, symbolNumber, 1, buffer, kMostDrawingBytes, &length);
  }
  const int kind = Library().masterDataKind;
  if (kind == kKindArrangementSymbols || kind == kKindCabinetSymbols)
    ReadArrangementRecordSyncView(p.unit, kSymbolLevel, symbolNumber, 2);
  return result;
}

int PickSymbolOfKind(HWND owner, int type, int* number, char* name, int groupPreset, int* view, int flags, int askView) {
  ClearOutputs(number, name);
  const SymbolStoreKind* kind = FindKind(type);
  if (!kind) {
    StrovanBoxQuestion(owner, Resources(), -1, "Rendszer hiba: [1002]\nAdatb\xe1zis jelleg megad\xe1sa hib\xe1s!", 16, 1);
    return 0;
  }
  PickerStore store;
  // Taken before any store is opened, so a failed allocation returns with nothing to close.
  if (type == 7 && !ZarvoMemLock(&store.cabinetBlock, kCabinetBlockBytes)) return 0;
  Library().masterDataKind = kind->masterDataKind;
  // Zero asks for the defaults by type: type 5 gets 18, type 7 gets 34.
  if (flags == 0) flags = type <= 5 ? 18 : 34;
  QualifiedKindState* k = KindState(kind->qualifiedKind);
  if (kind->standard) {
    GetQualifiedDataBaseStateType_Symbol(owner, kind->qualifiedKind);
    if (OpenQualifiedDataBase_Symbol(owner, kind->qualifiedKind) <= 0) {
      // Clearing both the flag and the kind's state makes the test below fail, and the call falls
      // back to the project's store.
      flags &= ~kScopeCertified;
      if (k) k->qualified = 0;
    }
    if (k && k->qualified == 1 && (flags & kScopeCertified)) {
      store.certified = true;
      store.unit = CertifiedStandardUnit(kind->qualifiedKind);
      store.dataFolder = ManufacturersFolder() + QUALIFIED_STANDARD_SET + "-";
      store.stateFile = store.dataFolder + kind->baseName;
    }
  } else {
    int unit = 0, write = 0;
    char maker[25] = {0};
    // Any answer but 2, or a kind state that is not qualified afterwards, leaves store.certified
    // false and so leads to the project's store.
    if (SetQualifiedDataBaseType_Manufacturer(owner, kind->qualifiedKind, &unit, maker, 24, &write) == 2) {
      flags |= kAllowManufacturers;
      if (k && k->qualified == 1) {
        store.certified = true;
        store.unit = unit;
        store.dataFolder = ManufacturersFolder() + QUALIFIED_STANDARD_SET + "-";
        // The remembered choice is kept per maker, while the data state above is read under the
        // standard set's prefix.
        store.stateFile = ManufacturersFolder() + maker + "-" + kind->baseName;
      }
    }
  }
  // The type doubles as the unit number unless one of the bits in 0x300 is set: type 5 with flags
  // 0x12 opens on unit 5, with 0x112 on unit 12.
  const int localUnit = (flags & 0x300) ? 12 : type;
  if (!store.certified && !OpenProjectStore(store, localUnit, kind->masterDataKind, kind->baseName, kind->signature))
    return 0;
  LoadDataBaseState(store.dataFolder.c_str(), &SymbolDataSystem());
  store.stateFile += ".Sta";
  // Reset first, because the result of the load is not looked at and the reset values are the
  // starting point.
  datora::SymbolChoiceState state = datora::ResetChoiceState();
  datora::LoadChoiceState(store.stateFile, state);
  // Drops the remembered window place; PickSymbolFromNumbers keeps what was loaded.
  state.left = state.top = datora::kNotPlaced;
  if (LoadSymbolList(store.unit, kind->masterDataKind) < 0) return 0;
  // Must precede the selection, whose preview loader reads the unit from this slot.
  PrepareSymbolPreview(store.unit, LoadSymbolPreview, kind->extent);
  const bool cabinet = type == 7;
  const int chosen = RunSymbolSelection(
      owner, {kind->masterDataKind, store.unit, store.certified, groupPreset, 1, cabinet && askView != 0}, state);
  if (number) *number = chosen;
  int result = 0;
  int chosenView = 0;  // 0 or 1 the symbol's own drawing, 2.. a named view
  if (chosen >= 0) {
    ReadChosenName(store.unit, chosen, name);
    // The views window's choice counts only if it was made for the symbol finally chosen; one left
    // from another symbol gives 0.
    if (cabinet && datora::ViewsWindow().number == chosen) chosenView = datora::ViewsWindow().chosen;
    if (cabinet && view) *view = chosenView;
    // Saved only after a choice, so cancelling leaves the state file untouched.
    datora::SaveChoiceState(store.stateFile, state);
    result = 1;
  }
  // Named views start at segment 11: view 2 gives 2 + 9 = 11, view 3 gives 12. Views 0 and 1 pass
  // 0, which loads segment 1.
  LeaveRememberedDrawing(store.unit, state.number, cabinet && view && chosenView >= 2 ? chosenView + 9 : 0);
  return result;
}

int PickSymbolFromNumbers(HWND owner, int* number, char* name, const int* numbers, int flags, int groupPreset) {
  ClearOutputs(number, name);
  // Serves both as the store type looked up and as the unit the project's store is opened on.
  constexpr int kUnit = 5;
  const SymbolStoreKind& kind = *FindKind(kUnit);
  Library().masterDataKind = kind.masterDataKind;
  PickerStore store;
  // An exact comparison, not a bit test: the certified flag combined with any other bit leads to
  // the project's store.
  if (flags == kScopeCertified) {
    if (OpenQualifiedDataBase_Symbol(owner, kind.qualifiedKind) >= 1) {
      store.certified = true;
      store.unit = CertifiedStandardUnit(kind.qualifiedKind);
      store.dataFolder = ManufacturersFolder() + QUALIFIED_STANDARD_SET + "-";
      store.stateFile = store.dataFolder + kind.baseName;
    } else {
      flags = kAllowProject;
    }
  }
  if (!store.certified && !OpenProjectStore(store, kUnit, kind.masterDataKind, kind.baseName, kind.signature))
    return 0;
  store.stateFile += ".Sta";
  LoadDataBaseState(store.dataFolder.c_str(), &SymbolDataSystem());
  datora::SymbolChoiceState state = datora::ResetChoiceState();
  datora::LoadChoiceState(store.stateFile, state);
  if (LoadSymbolList(store.unit, kind.masterDataKind) < 0) return 0;

  // The caller's numbers, in its order, at most 248 and up to its first 0, in a list of their own
  // (one entry more than listed); a number the store lacks stays an empty entry.
  common::MasterDataState& md = common::MasterData();
  // A copy, because the shared list is freed below before the shorter one is filled.
  std::vector<SymbolListItem> full(md.symbolList, md.symbolList + (md.symbolList ? md.symbolCount : 0));
  std::vector<SymbolListItem> listed;
  // With {7, 3, 0, 9} the list shows 7, then 3, and never reaches 9. A number given twice is
  // listed twice.
  for (int i = 0; numbers && i < kMostListedSymbols && numbers[i] != 0; ++i) {
    SymbolListItem item{};
    for (const SymbolListItem& f : full)
      if (f.number == numbers[i]) item = f;
    listed.push_back(item);
  }
  FreeSymbolList();
  // AllocSymbolList takes no size, so the new count has to be in place before it is called.
  md.symbolCount = static_cast<int>(listed.size());
  if (AllocSymbolList() != 0) return 0;
  if (!listed.empty()) memcpy(md.symbolList, listed.data(), listed.size() * sizeof listed[0]);
  PrepareSymbolPreview(store.unit, LoadSymbolPreview, nullptr);
  const int chosen =
      RunSymbolSelection(owner, {kind.masterDataKind, store.unit, store.certified, groupPreset, 0}, state);
  if (number) *number = chosen;
  int result = 0;
  if (chosen >= 0) {
    ReadChosenName(store.unit, chosen, name);
    datora::SaveChoiceState(store.stateFile, state);
    result = 1;
  }
  LeaveRememberedDrawing(store.unit, state.number, 0);
  return result;
}

}  // namespace pickora

// The unnamed fifth argument is accepted and ignored.
extern "C" ZARVO_EXPORT int SetSzimbol(HWND owner, int type, int* number, char* name, int, int groupPreset, int* view,
                                       int flags, int askView) {
  return pickora::PickSymbolOfKind(owner, type, number, name, groupPreset, view, flags, askView);
}

extern "C" ZARVO_EXPORT int SetSzimbolNumbers(HWND owner, int* number, char* name, int* numbers, int flags,
                                              int groupPreset) {
  return pickora::PickSymbolFromNumbers(owner, number, name, numbers, flags, groupPreset);
}

// The grid dialog's procedure, exported for the callers that show "SzimbolSelectBox" themselves.
extern "C" ZARVO_EXPORT INT_PTR CALLBACK SzimbDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return datora::SzimbDlgProc(dialog, message, wParam, lParam);
}
