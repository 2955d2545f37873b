// The user's targets of a block's devices and symbols (see device_symbol_redirect.h).
#include "device_symbol_redirect.h"

#include <algorithm>

#include "blocks/auto_redirect.h"
#include "blocks/block_data.h"
#include "blocks/block_device_types.h"
#include "blocks/redirect_catalog.h"

namespace schemora {
namespace {

constexpr int kKeepsItself = 0x80;
constexpr int kSwitchedOff = 1;
constexpr int kManualUnusable = 5;  // a device row's manual type that does not fit its parts
constexpr int kOwnSymbols = 2048;

void Beep() { MessageBeep(0); }

// An index outside the list, -1 included, gives null, which the callers test first. The pointer
// goes into the vector itself, so it holds only while the rows are not resized; the methods below
// finish with it before they call ApplyDeviceRedirections.
BlockDeviceRow* Row(int row) {
  std::vector<BlockDeviceRow>& rows = Catalog().rows;
  return row >= 0 && row < static_cast<int>(rows.size()) ? &rows[row] : nullptr;
}

BlockSymbolEntry* Entry(int entry) {
  BlockDataRecords& d = BlockData();
  return d.symbols && entry >= 0 && entry < kBlockSymbols ? &d.symbols->entries[entry] : nullptr;
}

// The symbol's manual target is usable (it fits its frame at least by boxes).
bool SymbolUsable(int entry) {
  // Starts at 0, so the target counts as unusable unless the call stores a state of 5 or more. The
  // scale is not that of device rows, where a manualState of 5 is the unusable case.
  int manualState = 0;
  GetEffectiveSymbolTarget(entry, nullptr, nullptr, nullptr, &manualState);
  return manualState >= 5;
}

template <typename F>
void ForOwnSymbols(F f) {
  // Entries from 2048 on are not visited, so whatever is kept, compared, undone or restored
  // through here leaves the certified symbols alone.
  BlockDataRecords& d = BlockData();
  if (!d.symbols) return;
  for (int k = 0; k < kOwnSymbols; ++k)
    if (d.symbols->entries[k].inUse) f(d.symbols->entries[k]);
}

}  // namespace

// ---- Devices ----

bool BeginDeviceRedirection() {
  std::vector<BlockDeviceRow>& rows = Catalog().rows;
  const BlockDataRecords& d = BlockData();
  if (!d.devices || d.devices->count <= 0 || rows.empty()) return false;
  for (BlockDeviceRow& r : rows) {
    // These copies are what DeviceRedirectionChanged, TakeDeviceRedirections and
    // RestoreDeviceRedirections compare with or put back, so this has to run before the first
    // edit.
    r.manualTypeAtOpening = r.manualType;
    r.manualDataAtOpening = r.manualData;
    r.manualFlagsAtOpening = r.manualFlags;
  }
  return true;
}

bool DeviceRedirectionChanged() {
  for (const BlockDeviceRow& r : Catalog().rows)
    if (r.manualType != r.manualTypeAtOpening || r.manualData != r.manualDataAtOpening ||
        r.manualFlags != r.manualFlagsAtOpening)
      return true;
  return false;
}

bool DeviceRowKeepsItself(int row) {
  const BlockDeviceRow* r = Row(row);
  return r && (r->kind & kKeepsItself);
}

int NewDeviceRowRedirection(int row) {
  BlockDeviceRow* r = Row(row);
  if (!r) return 0;
  if (r->kind & kKeepsItself) {
    Beep();
    return 0;
  }
  if (r->manualType > 0 && r->manualState != kManualUnusable && (r->manualFlags & kSwitchedOff)) {
    // Clears bit 0 alone, so flags of 0x03 become 0x02 and the type and data chosen earlier count
    // again without a new pick.
    r->manualFlags &= static_cast<uint8_t>(~kSwitchedOff);
    ApplyDeviceRedirections();
    return 1;
  }
  return 2;
}

// Does not look at whether the row keeps itself: that is settled by NewDeviceRowRedirection or
// DeviceRowDoubleClick, which answer 2 only for rows that may be redirected.
int SetDeviceRowTarget(int row, int type, int data) {
  BlockDeviceRow* r = Row(row);
  if (!r || type < 1) return 0;
  if (type == r->manualType && data == r->manualData) {
    Beep();
    return 0;
  }
  r->manualType = static_cast<int16_t>(type);
  r->manualData = static_cast<int16_t>(data);
  r->manualFlags = 0;
  ApplyDeviceRedirections();
  return 1;
}

int UndoDeviceRowRedirection(int row) {
  BlockDeviceRow* r = Row(row);
  if (!r) return 0;
  if (r->kind & kKeepsItself) {
    Beep();
    return 0;
  }
  if (r->manualType <= 0) return 0;
  // Removal takes two steps for a usable target: the first undo sets the switched-off bit, the
  // second finds it set and clears the type. An unusable target goes at once.
  if (r->manualState == kManualUnusable || (r->manualFlags & kSwitchedOff)) {
    // A manualType of 0 alone means no target here; manualData keeps its old value.
    r->manualType = 0;
    r->manualFlags = 0;
  } else {
    r->manualFlags |= kSwitchedOff;
  }
  ApplyDeviceRedirections();
  return 1;
}

int DeviceRowDoubleClick(int row, bool inRedirectionColumn) {
  BlockDeviceRow* r = Row(row);
  if (!r) return 0;
  if (r->kind & kKeepsItself) {
    Beep();
    return 0;
  }
  if (r->manualType <= 0) return 2;
  if (r->manualState != kManualUnusable && inRedirectionColumn) {
    r->manualFlags ^= kSwitchedOff;
  } else {
    r->manualType = 0;
    r->manualFlags = 0;
  }
  ApplyDeviceRedirections();
  return 1;
}

// The copies from the opening stay as they are, so a cancel still brings the targets back.
void UndoAllDeviceRedirections() {
  for (BlockDeviceRow& r : Catalog().rows) {
    r.manualType = r.manualData = 0;
    r.manualFlags = 0;
  }
  ApplyDeviceRedirections();
}

void TakeDeviceRedirections() {
  RedirectCatalog& c = Catalog();
  for (const BlockDeviceRow& r : c.rows) {
    // Stored types are 1-based: a storedType of 3 writes c.types[2], and one outside the catalogue
    // is skipped. A removed target is remembered as 0, while a row merely switched on or off
    // changes nothing here. When several changed rows share a stored type, the last one counts.
    if (r.manualType != r.manualTypeAtOpening && r.storedType >= 1 && r.storedType <= static_cast<int>(c.types.size()))
      c.types[r.storedType - 1].target = r.manualType;
    if (r.manualData != r.manualDataAtOpening && r.storedData >= 1 && r.storedData <= static_cast<int>(c.datas.size()))
      c.datas[r.storedData - 1].target = r.manualData;
  }
}

bool RestoreDeviceRedirections() {
  // Must be asked before the loop, which makes both sides equal.
  const bool changed = DeviceRedirectionChanged();
  for (BlockDeviceRow& r : Catalog().rows) {
    r.manualType = r.manualTypeAtOpening;
    r.manualData = r.manualDataAtOpening;
    r.manualFlags = r.manualFlagsAtOpening;
  }
  if (changed) ApplyDeviceRedirections();
  return changed;
}

void ApplyDeviceRedirections() { ResolveBlockDeviceTypes(); }

// ---- Symbols ----

bool BeginSymbolRedirection() {
  if (!BlockData().symbols) return false;
  ForOwnSymbols([](BlockSymbolEntry& e) {
    e.manualTargetAtOpening = e.manualTarget;
    e.manualFlagsAtOpening = e.manualFlags;
  });
  return true;
}

bool SymbolRedirectionChanged() {
  bool changed = false;
  ForOwnSymbols([&](BlockSymbolEntry& e) {
    changed |= e.manualTarget != e.manualTargetAtOpening || e.manualFlags != e.manualFlagsAtOpening;
  });
  return changed;
}

bool SymbolEntryKeepsItself(int entry) {
  const BlockSymbolEntry* e = Entry(entry);
  return e && (e->automaticFlags & kCertifiedKept);
}

int NewSymbolRedirection(int entry) {
  BlockSymbolEntry* e = Entry(entry);
  if (!e || !e->inUse) return 0;
  if (e->automaticFlags & kCertifiedKept) {
    Beep();
    return 0;
  }
  if (e->manualTarget >= 1 && SymbolUsable(entry) && (e->manualFlags & kSwitchedOff)) {
    e->manualFlags &= static_cast<uint8_t>(~kSwitchedOff);
    return 1;
  }
  return 2;
}

int SetSymbolTarget(int entry, int number) {
  BlockSymbolEntry* e = Entry(entry);
  const RedirectCatalog& c = Catalog();
  if (!e || number < 1 || number > kBlockSymbols) return 0;
  if (number == e->manualTarget) {
    Beep();
    return 0;
  }
  e->manualTarget = static_cast<int16_t>(number);
  e->manualFlags = 0;
  // The number is 1-based and so is the frame: number 300 reads c.symbols[299], and its frame 12
  // is compared as index 11. A number beyond the catalogue, or a symbol without a used frame, is
  // still accepted, with flags of 0.
  if (number <= static_cast<int>(c.symbols.size())) {
    const int frame = c.symbols[number - 1].frame;
    if (frame >= 1 && frame <= static_cast<int>(c.frames.size()) && c.frames[frame - 1].used)
      e->manualFlags = static_cast<uint8_t>(CompareSymbolWithFrame(entry, frame - 1));
  }
  return 1;
}

int UndoSymbolRedirection(int entry) {
  BlockSymbolEntry* e = Entry(entry);
  if (!e) return 0;
  if (e->automaticFlags & kCertifiedKept) {
    Beep();
    return 0;
  }
  if (e->manualTarget < 1) return 0;
  if (!SymbolUsable(entry) || (e->manualFlags & kSwitchedOff)) {
    // The flags stay behind; SetSymbolTarget overwrites them with the next target.
    e->manualTarget = 0;
  } else {
    e->manualFlags |= kSwitchedOff;
  }
  return 1;
}

int SymbolEntryDoubleClick(int entry, bool inRedirectionColumn) {
  BlockSymbolEntry* e = Entry(entry);
  if (!e) return 0;
  if (e->automaticFlags & kCertifiedKept) {
    Beep();
    return 0;
  }
  if (e->manualTarget < 1) return 2;
  if (SymbolUsable(entry) && inRedirectionColumn) e->manualFlags ^= kSwitchedOff;
  else e->manualTarget = 0;
  return 1;
}

void UndoAllSymbolRedirections() {
  ForOwnSymbols([](BlockSymbolEntry& e) { e.manualTarget = 0; });
}

void TakeSymbolRedirections() {
  RedirectCatalog& c = Catalog();
  BlockDataRecords& d = BlockData();
  if (!d.symbols) return;
  // Entry k belongs to catalogue symbol k, so the loop stops at the shorter table: with 300
  // catalogue symbols, entries 0 to 299.
  const int count = std::min<int>(kBlockSymbols, static_cast<int>(c.symbols.size()));
  for (int k = 0; k < count; ++k) {
    const BlockSymbolEntry& e = d.symbols->entries[k];
    if (e.inUse && e.manualTarget != e.manualTargetAtOpening) c.symbols[k].target = e.manualTarget;
  }
  // The symbol edits above do not resolve the devices themselves, unlike the device edits, so it
  // is done once, after all remembered targets are written.
  ApplyDeviceRedirections();
}

void RestoreSymbolRedirections() {
  ForOwnSymbols([](BlockSymbolEntry& e) {
    e.manualTarget = e.manualTargetAtOpening;
    e.manualFlags = e.manualFlagsAtOpening;
  });
}

}  // namespace schemora
