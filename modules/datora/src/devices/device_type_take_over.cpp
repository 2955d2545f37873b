/*
 * Copies a device type from another store onto the device name open in the editor, together with
 * its connection points, options, symbols, arrangement and nominal data. TakeOverDeviceType runs
 * the whole path: the user picks a type, OpenSource finds its unit, the attributes of the two
 * device names are compared, the circuit symbols are settled, and CreateTakenOverType writes the
 * type. A Run carries the source and target through these steps. Many helpers pass their data
 * through shared state instead of arguments, namely DeviceTree() and the buffers under common::,
 * so the order of reading, changing and writing matters. The open functions at the end compare
 * attributes and merge lists without touching a store.
 */
#include "devices/device_type_take_over.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/lists/cost_entry.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/device_name_data.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/pickora_binding.h"
#include "common/masterdata/project_folder.h"
#include "common/masterdata/symbol_graphics.h"
#include "devices/arrangement_pictures.h"
#include "devices/device_attributes.h"
#include "devices/device_lists.h"
#include "devices/device_search.h"
#include "devices/device_structure.h"
#include "devices/device_symbol_remap.h"
#include "devices/device_tree.h"
#include "editors/editor_pattern.h"
#include "libs/datascope/data_scope.h"
#include "libs/datascope/scope_combo.h"
#include "libs/dialogmodule/dialog_module.h"
#include "libs/masterdialogs/dialog_host.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "shell/datora_state.h"
#include "shell/qualified_identity.h"
#include "common/masterdata/pickora_exports.h"

namespace datora {

namespace {

// Unit on which OpenSource opens a project, workspace or central store. A maker's store keeps the
// unit of its slot, and the clean-up tells the two apart by comparing with this number.
constexpr int kSourceUnit = 12;
constexpr int kArrangementUnit = 6;
constexpr int kDeviceKind = 6;
constexpr int kArrangementKind = 4;
constexpr int kCertifiedArrangement = 3;
constexpr int kCertifiedDevices = 5;
constexpr int kNameChars = 36;
constexpr int kListFull = 133, kDuplicate = 203, kEmptyName = 210, kClashText = 801, kMissingArrangement = 812;
constexpr int kNameEdit = 20108, kNameLabel = 1221, kNewNameButton = 1515;
constexpr int kArrangementRefSegment = 6;
constexpr int kCostSegment = 3;

// The escapes are single-byte accented letters, so these texts have to go through the ANSI
// functions, as StopBox does.
constexpr char kMakerChoiceFault[] = "Rendszer hiba: [2001]\nMin\xf5s\xedtett gy\xe1rt\xf3i adatb\xe1zis kiv\xe1laszt\xe1si hiba!";
constexpr char kMakerUnitFault[] =
    "Rendszer hiba: [2002]\nMin\xf5s\xedtett gy\xe1rt\xf3i adatb\xe1zis logikai egys\xe9gsz\xe1m hiba!";
constexpr char kSourceFault[] = "Rendszer hiba: [3003]\nKiv\xe1lasztott adatb\xe1zis azonos\xedt\xe1si hiba!";

// Compared with lift_type of the device kind entry. The value 3 has no member here, so it ends in
// kSourceFault like any other unknown number.
enum Source { kProject = 0, kWorkspace = 1, kCentral = 2, kMaker = 4 };

// The module-wide answer to the question after message 812.
bool& AskMissingArrangement() {
  // Static, so a No given in one take-over also silences the question in later ones for as long as
  // the module stays loaded.
  static bool ask = true;
  return ask;
}

// One take-over's state.
struct Run {
  // sourceUnit stays -1 until OpenSource succeeds. sourceMaker is filled only for a maker's store,
  // and ArrangementNames uses an empty maker to mean "open by folder".
  HWND editor = nullptr;
  int sourceUnit = -1;
  int targetUnit = 0;
  std::string sourceFolder, targetFolder, sourceMaker;
  int type = 0;
  char typeName[kDeviceNameBytes] = {0};
  bool certifiedTarget = false;
};

void StopBox(HWND owner, const char* text) { MessageBoxA(owner, text, "ERROR", MB_OK | MB_ICONSTOP); }
void Box(HWND owner, int id, const char* text) { StrovanBoxQuestion(owner, Resources(), id, text, 16, 0); }

// Fixed-size fields may be full and then lack a terminating zero, so the length is limited by the
// field size.
std::string Text(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// Null when there is no application record or no qualified databases; callers have to test it.
QualifiedKindState* DeviceKindEntry() {
  const Ond* ond = Application();
  return ond && ond->qualified_databases ? &ond->qualified_databases->kinds[kCertifiedDevices] : nullptr;
}

// The segment of one store's element written to the same segment of another store's element.
int CopySegmentAcross(int fromUnit, int level, int from, int toUnit, int to, int segment) {
  // One static 128 KB buffer (1 << 17 = 131072 bytes) serves every call, so the function must not
  // be entered twice at once.
  static std::vector<uint8_t> bytes(1 << 17);
  int length = 0;
  // A source segment that can't be read or is empty counts as nothing to copy and gives 0. A
  // negative result therefore means a failure on the target side.
  if (DataBaseSegmensRead(fromUnit, level, from, segment, bytes.data(), static_cast<int>(bytes.size()), &length) < 0 ||
      length <= 0)
    return 0;
  if (EnsureElementSegments(toUnit, level, to, segment)) return -1;
  return DataBaseSegmensWrite(toUnit, level, to, segment, bytes.data(), length);
}

// The first empty element of the level, the preferred number first (from 1 in a certified target).
int FreeElement(int unit, int level, int preferred, bool certified) {
  // Keeps the source's number when exactly that one is free. With preferred 40, a first empty
  // element of 41 means 40 is taken, and the search starts again from 1. A certified target skips
  // the first attempt. The result is -1 when nothing is free.
  int element = -1;
  DataBaseSetNoError(18);
  if (!certified && preferred >= 1 && DataBaseFirstEmpty(unit, level, preferred, &element) >= 0 && element == preferred)
    return element;
  element = -1;
  if (DataBaseFirstEmpty(unit, level, 1, &element) >= 0 && element >= 1) return element;
  return -1;
}

// ---- "SetNewSzimbolNameBox" over the type list ----

struct NameAsk {
  // Goes in as the clashing name and comes back as the accepted new one. It changes only when the
  // dialog ends with kNewNameButton.
  char name[kDeviceNameBytes] = {0};
  std::string clashText;
};
// The dialog procedure gets its data through this pointer, since DialogBoxParamA is called with a
// parameter of 0.
NameAsk* g_ask = nullptr;

bool InTypeList(const char* name) {
  // Checks the type list loaded in the editor, not the whole store.
  for (int row = 0; row < DeviceListCount(kDeviceTypes); ++row)
    if (EntryName(kDeviceTypes, row) == name) return true;
  return false;
}

INT_PTR CALLBACK TypeNameDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  // Read on every message, including those Windows sends before WM_INITDIALOG, so g_ask must be
  // set before the dialog is created.
  NameAsk& a = *g_ask;
  switch (message) {
    case WM_INITDIALOG:
      SendDlgItemMessageA(dialog, kNameEdit, EM_LIMITTEXT, kNameChars, 0);
      SetDlgItemTextA(dialog, kNameEdit, a.name);
      SetDlgItemTextA(dialog, kNameLabel, a.clashText.c_str());
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        // OK means "overwrite the type of this name": the edit field is not read, and
        // CreateTakenOverType goes on with the existing element.
        case IDOK: EndDialog(dialog, IDOK); return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        case kNewNameButton: {
          char typed[kDeviceNameBytes] = {0};
          GetDlgItemTextA(dialog, kNameEdit, typed, kNameChars + 1);
          // An empty or already listed name leaves the dialog open for another try. Only a name
          // that passes both tests is handed back.
          if (!typed[0]) {
            Box(dialog, kEmptyName, nullptr);
          } else if (InTypeList(typed)) {
            Box(dialog, kDuplicate, typed);
          } else {
            memcpy(a.name, typed, sizeof a.name);
            EndDialog(dialog, kNewNameButton);
          }
          return TRUE;
        }
        default: return FALSE;
      }
    default: return FALSE;
  }
}

// ---- The source ----

bool OpenSource(Run& r) {
  // Finds the source from the lift_type and lift_data that the type choice left in the kind entry.
  // Without an entry, kind is -1 and ends in kSourceFault.
  const QualifiedKindState* entry = DeviceKindEntry();
  const int kind = entry ? entry->lift_type : -1;
  if (kind == kMaker) {
    const int index = entry->lift_data;
    if (index < 0 || index > 8) {
      StopBox(r.editor, kMakerChoiceFault);
      return false;
    }
    // The maker slots come after the QUALIFIED_SYMBOL_KINDS slots, in one block per kind counted
    // from 3. Devices are kind 5, so two blocks are skipped before index picks the slot.
    const QualifiedDataBaseSlot& slot =
        Application()->qualified_databases->slots[QUALIFIED_SYMBOL_KINDS + (kCertifiedDevices - 3) * QUALIFIED_MAKER_SLOTS + index];
    // The maker's store is not opened here. The slot must already hold a usable unit number, from
    // the first free unit up to 127.
    if (slot.unit < TABULON_FIRST_FREE_UNIT || slot.unit > 127) {
      StopBox(r.editor, kMakerUnitFault);
      return false;
    }
    r.sourceUnit = slot.unit;
    r.sourceMaker = Text(slot.name, sizeof slot.name);
    r.sourceFolder = ScopeFolder(datascope::kScopeQualified);
    return true;
  }
  if (kind != kProject && kind != kWorkspace && kind != kCentral) {
    StopBox(r.editor, kSourceFault);
    return false;
  }
  r.sourceFolder = kind == kProject ? common::GetProjectAllFolder()
                   : ScopeFolder(kind == kWorkspace ? datascope::kScopeWorkspace : datascope::kScopeCentral);
  common::MasterData().currentKind = kDeviceKind;
  if (OpenMasterDataFile(kSourceUnit, r.sourceFolder.c_str(), kDeviceKind, "Keszulek", common::kDeviceSignature, 0) < 0)
    return false;
  // Set only after the store has opened, so after a failure the -1 keeps the caller from closing a
  // unit that was never opened.
  r.sourceUnit = kSourceUnit;
  return true;
}

// The names of the arrangement symbols of a store, by number (the store opened and closed here).
std::vector<std::pair<int, std::string>> ArrangementNames(HWND editor, const std::string& folder, const std::string& maker,
                                                          const std::set<int>& numbers) {
  // An empty set of numbers asks for the whole symbol list, which is how the target is read. A
  // filled set asks for just those numbers, which is how the source is read. A store that can't be
  // opened gives an empty result.
  std::vector<std::pair<int, std::string>> names;
  int unit = -1;
  if (!maker.empty()) {
    unit = OpenQualifiedDataBase_Manufacturer(editor, kCertifiedArrangement, maker.c_str(), 0);
    if (unit < TABULON_FIRST_FREE_UNIT) return names;
  } else {
    common::MasterData().currentKind = kArrangementKind;
    if (OpenMasterDataFile(kArrangementUnit, folder.c_str(), kArrangementKind, "Elrendez",
                           common::kArrangementSymbolSignature, 0) < 0)
      return names;
    unit = kArrangementUnit;
  }
  if (numbers.empty()) {
    if (LoadSymbolList(unit, kArrangementKind) >= 0) {
      const common::MasterDataState& md = common::MasterData();
      for (int i = 0; i < md.symbolCount; ++i)
        names.emplace_back(md.symbolList[i].number, Text(md.symbolList[i].name, sizeof md.symbolList[i].name));
      FreeSymbolList();
    }
  } else {
    for (int n : numbers) {
      char name[40] = {0};
      // A number whose name can't be read is left out. MapArrangementSymbols notices the gap and
      // reports the bare number.
      if (DataBaseNameRead(unit, 1, n, name, 37) >= 0) names.emplace_back(n, Text(name, 36));
    }
  }
  // Closes only the fixed unit. A unit obtained from OpenQualifiedDataBase_Manufacturer is left
  // open.
  if (unit == kArrangementUnit) CloseDataBaseUnitQuiet(kArrangementUnit);
  return names;
}

// The source's arrangement symbol numbers mapped to the target's by name; the names not found
// shown once with message 812.
std::vector<std::pair<int, int>> MapArrangementSymbols(Run& r, const std::set<int>& numbers) {
  // The same symbol can have different numbers in two stores, so the name is the link. If source
  // symbol 12 and target symbol 40 share a name, the pair (12, 40) is added. Symbols without a
  // partner get no pair and are later looked up as 0.
  std::vector<std::pair<int, int>> map;
  if (numbers.empty()) return map;
  std::string targetMaker;
  if (r.certifiedTarget) {
    const Ond* ond = Application();
    if (ond && ond->qualified_databases) {
      const QualifiedKindState& devices = ond->qualified_databases->kinds[kCertifiedDevices];
      targetMaker = Text(devices.name, sizeof devices.name);
    }
  }
  const auto source = ArrangementNames(r.editor, r.sourceFolder, r.sourceMaker, numbers);
  const auto target = ArrangementNames(r.editor, r.targetFolder, targetMaker, {});
  std::string missing;
  for (const auto& s : source) {
    // The search doesn't stop at the first match, so of several target symbols with the same name
    // the last one in the list is used.
    int found = 0;
    for (const auto& t : target)
      if (t.second == s.second) found = t.first;
    if (found) map.emplace_back(s.first, found);
    else if (missing.size() <= 222) missing += (missing.empty() ? "" : ", ") + s.second;
  }
  // Source numbers that came back without a name are reported by number.
  for (int n : numbers) {
    bool named = false;
    for (const auto& s : source) named |= s.first == n;
    if (!named && missing.size() <= 222) missing += (missing.empty() ? "" : ", ") + std::to_string(n);
  }
  // The flag is tested first, so after an earlier No the box isn't opened at all. The answer
  // decides only about future questions; the map is returned and the take-over continues either
  // way.
  if (!missing.empty() && AskMissingArrangement() &&
      StrovanBoxQuestion(r.editor, Resources(), kMissingArrangement, missing.c_str(), 48, 4) == IDNO)
    AskMissingArrangement() = false;
  return map;
}

// Returns 0 for a symbol without a partner, which CopyArrangement takes as "write nothing".
int Mapped(const std::vector<std::pair<int, int>>& map, int symbol) {
  for (const auto& m : map)
    if (m.first == symbol) return m.second;
  return 0;
}

// The arrangement of a source element on the new one: an own picture copied (drawing, record), a
// mapped symbol reference written; an unmapped symbol writes nothing.
bool CopyArrangement(Run& r, int level, int from, int to, int reference, const std::vector<std::pair<int, int>>& map) {
  // A type refers to a symbol by its bare number, a nominal datum by kOwnTypePicture plus the
  // number. With 12 mapped to 40, a type's 12 becomes 40, and a nominal datum's kOwnTypePicture +
  // 12 becomes kOwnTypePicture + 40.
  const bool type = level == kDeviceTypes;
  const int own = type ? kOwnTypePicture : kOwnNominalPicture;
  int value = 0;
  if (reference == own) {
    value = own;
  } else if (type && IsArrangementSymbol(reference)) {
    value = Mapped(map, reference);
  } else if (!type && IsNominalArrangementSymbol(reference)) {
    const int target = Mapped(map, reference - kOwnTypePicture);
    value = target ? kOwnTypePicture + target : 0;
  }
  // No arrangement, or a symbol without a partner, is a success with nothing to do. False is kept
  // for failed writes.
  if (!value) return true;
  // Every element gets its eight segments before a picture or a reference.
  if (EnsureElementSegments(r.targetUnit, level, to, 8)) return false;
  // The picture is copied before the reference is written, so a failed copy returns without
  // pointing the element at a picture it lacks.
  if (value == own) {
    if (CopySegmentAcross(r.sourceUnit, level, from, r.targetUnit, to, type ? 10 : 8) < 0) return false;
    if (CopySegmentAcross(r.sourceUnit, level, from, r.targetUnit, to, type ? 9 : 7) < 0) return false;
  }
  return WriteSegmentShortValue(r.targetUnit, level, to, kArrangementRefSegment, static_cast<int16_t>(value)) >= 0;
}

// The nominal data of the source type as new elements of the new type, with their arrangement.
void TakeOverNominalData(Run& r, int mode, int newType) {
  DeviceTreeState& t = DeviceTree();
  // Static lists keep their contents from earlier calls, so only the entries below each list's
  // count are valid.
  static NominalList old, source, added, merged;
  int oldCount = 0;
  // The overwritten type's own list, whatever the editor shows.
  if (mode == kTakeOverExistingType) oldCount = std::max(0, ReadDeviceListOf(kNominals, newType, &old));
  const int targetUnit = t.unit;
  // ReadDeviceListOf takes no unit and reads from the tree's current one. The unit is switched to
  // the source for this one read and put back at once, because the later list functions have to
  // work on the target.
  t.unit = r.sourceUnit;
  const int sourceCount = std::max(0, ReadDeviceListOf(kNominals, r.type, &source));
  t.unit = targetUnit;

  // The arrangement references of the type and of every nominal datum.
  int16_t typeReference = -1;
  // A reference that can't be read stays -1, so nothing is copied for it.
  if (ReadDeviceArrangementRef(r.sourceUnit, r.type, -1, &typeReference) < 0) typeReference = -1;
  std::vector<int> references(static_cast<size_t>(sourceCount), -1);
  std::set<int> symbols;
  if (IsArrangementSymbol(typeReference)) symbols.insert(typeReference);
  for (int i = 0; i < sourceCount; ++i) {
    int reference = ReadNominalArrangementRef(r.sourceUnit, source.entries[i].element);
    // The older form kOwnNominalPicture + 12 is turned into kOwnTypePicture + 12, so the tests
    // below have one form to handle.
    if (reference > kOwnNominalPicture && reference <= kOwnNominalPicture + kArrangementSymbolsMax)
      reference = reference - kOwnNominalPicture + kOwnTypePicture;  // the older form of a symbol
    references[static_cast<size_t>(i)] = reference;
    // The set holds bare symbol numbers, so the type and its nominal data share entries and a
    // symbol used by several is looked up once.
    if (IsNominalArrangementSymbol(reference)) symbols.insert(reference - kOwnTypePicture);
  }
  // One mapping serves the type and all its nominal data, so unmapped symbols appear in a single
  // message.
  const auto map = MapArrangementSymbols(r, symbols);
  // A failure here returns before any nominal datum has been deleted or added.
  if (!CopyArrangement(r, kDeviceTypes, r.type, newType, typeReference, map)) return;

  // An overwritten type: its nominal data of the source's names are replaced, the others stay.
  int keptCount = 0;
  // Entries are matched by their text. With old entries A, B, C and source entries B, D, element B
  // is deleted, A and C are kept in their order, and the final list is A, C, B, D.
  if (mode == kTakeOverExistingType) {
    static NominalList kept;
    for (int j = 0; j < oldCount; ++j) {
      const NominalEntry& e = old.entries[j];
      bool replaced = false;
      for (int i = 0; i < sourceCount && !replaced; ++i)
        replaced = strncmp(e.text, source.entries[i].text, kDeviceNominalTextBytes) == 0;
      // The element number is checked before deleting. A replaced entry with a number out of range
      // is just left out of the kept list.
      if (replaced && e.element >= 1 && e.element <= 16000) DataBaseDeleteElem(targetUnit, kNominals, e.element);
      else if (!replaced) kept.entries[keptCount++] = e;
    }
    old = kept;
  }
  // Kept entries have priority: the source's data get only the places they leave free.
  const int room = kDeviceListEntries - keptCount;
  int addedCount = 0;
  for (int i = 0; i < sourceCount && addedCount < room; ++i) {
    const NominalEntry& from = source.entries[i];
    const int element = FreeElement(targetUnit, kNominals, from.element, r.certifiedTarget);
    // A failed step ends the loop. An entry joins the added list only after all its parts are
    // written, so those completed earlier still reach the editor's list.
    if (element < 1 || DataBaseSetSegmens(targetUnit, kNominals, element, 3) < 0 ||
        WriteSegmentShortValue(targetUnit, kNominals, element, kParentSegment, static_cast<int16_t>(newType)) < 0)
      break;
    char name[kDeviceNominalTextBytes + 1] = {0};
    DataBaseNameRead(r.sourceUnit, kNominals, from.element, name, kDeviceNominalTextBytes);
    if (DataBaseNameWrite(targetUnit, kNominals, element, name) < 0) break;
    char code[ARTICLE_CODE_BYTES] = {0};
    // The code arrives in the shared buffer behind MasterDataCode() and is copied out straight
    // away. Copying one byte less than the size keeps the zero at the end.
    ReadArticleCode(r.sourceUnit, kNominals, from.element);
    memcpy(code, common::MasterDataCode(), ARTICLE_CODE_BYTES - 1);
    // A replaceable code is generated anew from the target's element number instead of being
    // carried over.
    if (IsReplaceableArticleCode(code)) MakeGeneratedArticleCode(code, "D", element, targetUnit);
    if (AnyagSzamKI(targetUnit, kNominals, element, code) < 0) break;
    char extended[DEVICE_DATA_ROWS][DEVICE_DATA_VALUE_BYTES] = {};
    ReadExtendedNominalData(r.sourceUnit, from.element, extended);
    // ReadCostData fills the shared cost record and WriteCostData writes that same record, so
    // every change has to be made between the two calls. Without a cost record in the source,
    // nothing is written.
    if (ReadCostData(r.sourceUnit, kNominals, from.element, kCostSegment) >= 0) {
      CostDataRecord& cost = common::ElementRecords().cost;
      if (r.certifiedTarget) common::DropConnectedItemsWithoutMaker(cost);
      // A record whose price comes from the internal database follows the names, as the editor's.
      if (cost.flag == 1) {
        char values[3][kDeviceValueBytes] = {};
        SplitNominalValues(name, values[0], values[1], values[2]);
        // The description is built from the target's device name, the selected type name, and the
        // labels and data names in the tree state. That is why the attributes are settled and the
        // new type selected before this function runs.
        const std::string text = BuildNominalCostDescription(
            NameOf(t.selection.deviceNameText, kDeviceNameBytes).c_str(), t.selection.typeName, t.storedLabels, values,
            t.dataNames, extended, r.certifiedTarget);
        // Clearing the field first removes the rest of a longer old text, and the copy limit
        // leaves the last byte zero.
        memset(cost.text, 0, sizeof cost.text);
        memcpy(cost.text, text.data(), std::min(text.size(), sizeof cost.text - 1));
        if (r.certifiedTarget) CopyDatabaseMakerIntoCost(targetUnit);
      }
      if (WriteCostData(targetUnit, kNominals, element, kCostSegment) < 0) break;
    }
    WriteExtendedNominalData(targetUnit, element, extended);
    if (!CopyArrangement(r, kNominals, from.element, element, references[static_cast<size_t>(i)], map)) break;
    added.entries[addedCount] = from;
    // The source's entry is reused with its text, but must point at the element made in the
    // target.
    added.entries[addedCount].element = static_cast<int16_t>(element);
    ++addedCount;
  }
  int count = 0;
  // Nothing can be left over here, because the loop above already stopped at the free room; the
  // return value isn't needed.
  MergeTakenOverNominals(old, keptCount, added, addedCount, &merged, &count);
  // Source nominal data that found no room in the list are told, never lost unseen.
  if (sourceCount > addedCount) Box(r.editor, kListFull, r.typeName);
  if (t.nominals) {
    *t.nominals = merged;
    t.counts[kNominals] = count;
    // Takes just the level, so the merged list and its count must be in the tree state before this
    // call.
    WriteDeviceList(kNominals);
  }
}

// The type element, new or the existing one of the same name, and everything copied onto it. 1
// when the type was made, 0 when the take-over ended before.
int CreateTakenOverType(Run& r, const DeviceConnectPointList& symbols) {
  DeviceTreeState& t = DeviceTree();
  if (r.type < 1 || !r.typeName[0]) return 0;
  // The list helpers below work on the tree's unit, so it must be the target's.
  t.unit = r.targetUnit;
  int mode = kTakeOverNewType;
  int element = -1;
  char name[kDeviceNameBytes] = {0};
  memcpy(name, r.typeName, sizeof name);
  const int row = [&] {
    for (int i = 0; i < DeviceListCount(kDeviceTypes); ++i)
      if (EntryName(kDeviceTypes, i) == name) return i;
    return -1;
  }();
  if (row >= 0) {
    MessageBeep(0);
    NameAsk ask;
    memcpy(ask.name, name, sizeof ask.name);
    char format[200] = {0}, text[300] = {0};
    LoadStringA(Resources(), kClashText, format, sizeof format);
    // The resource text serves as a format string with the name as its single argument, so an
    // edited or translated text must keep exactly that one string placeholder.
    snprintf(text, sizeof text, format, name);
    ask.clashText = text;
    // The earlier pointer is put back after the dialog, so g_ask never outlives the local NameAsk
    // it points to.
    NameAsk* before = g_ask;
    g_ask = &ask;
    const INT_PTR answer = DialogBoxParamA(Resources(), "SetNewSzimbolNameBox", r.editor, TypeNameDlgProc, 0);
    g_ask = before;
    // OK overwrites the element already listed under the name, and the new-name button makes a new
    // type with the typed name. Cancel, or a dialog that fails to open, returns before anything is
    // written here.
    if (answer == IDOK) {
      mode = kTakeOverExistingType;
      element = EntryElement(kDeviceTypes, row);
    } else if (answer == kNewNameButton) {
      memcpy(name, ask.name, sizeof name);
    } else {
      return 0;
    }
  }
  if (mode == kTakeOverNewType) {
    // Tested before an element is created, so a full list leaves no type behind that the list
    // can't show.
    if (DeviceListCount(kDeviceTypes) >= kDeviceListEntries) {
      Box(r.editor, kListFull, name);
      return 0;
    }
    const int parent = ListOwner(kDeviceTypes);
    element = FreeElement(r.targetUnit, kDeviceTypes, r.type, r.certifiedTarget);
    if (parent < 1 || element < 1 || DataBaseSetSegmens(r.targetUnit, kDeviceTypes, element, 12) < 0 ||
        WriteSegmentShortValue(r.targetUnit, kDeviceTypes, element, kParentSegment, static_cast<int16_t>(parent)) < 0)
      return 0;
    // The list entry follows only after the element has its segments and its parent.
    AppendDeviceEntry(kDeviceTypes, element, name);
  }
  memset(t.selection.typeName, 0, sizeof t.selection.typeName);
  // The type becomes the current one before its nominal data are taken over, because their cost
  // descriptions use the selected type name.
  SetCurrentDeviceElement(kDeviceTypes, element, name);
  if (DataBaseNameWrite(r.targetUnit, kDeviceTypes, element, name) < 0) return 0;
  t.selection.state = 1;

  // The structures, in this order.
  const bool hasSymbols = symbols.count > 0;
  if (hasSymbols) {
    // The connection points are written from the shared list, which other calls may have changed
    // in the meantime, so the caller's copy is put back first.
    common::DeviceConnectPoints() = symbols;
    WriteDeviceSymbolConnectPoints(r.targetUnit, element, 1);
    StampMasterDataSignature(r.editor, r.targetUnit, 5, common::kDeviceSignature);
  }
  ReadDeviceBoxConnectPoints(r.sourceUnit, r.type);
  BoxConnectPointList& box = common::BoxConnectPoints();
  // A count outside 0 to BOX_CONNECT_POINTS_MAX is treated as no points at all, so a damaged
  // record is not written on.
  if (box.count < 0 || box.count > BOX_CONNECT_POINTS_MAX) box.count = 0;
  if (box.count > 0) {
    WriteDeviceBoxConnectPoints(r.targetUnit, element, 1);
    StampMasterDataSignature(r.editor, r.targetUnit, 5, common::kDeviceSignature);
  }
  // The options matter only for a type with both kinds of connection points, and only when the
  // lowest bit of byte 6 is set: 5 copies the whole block, 4 copies nothing.
  if (hasSymbols && box.count > 0) {
    uint8_t options[DEVICE_TYPE_OPTIONS_BYTES] = {0};
    ReadDeviceTypeOptions(r.sourceUnit, kDeviceTypes, r.type, 12, options);
    if (options[6] & 1) WriteDeviceTypeOptions(r.targetUnit, kDeviceTypes, element, 12, options);
  }
  // Zero means no property, and then the target is not written, so an overwritten type keeps the
  // one it had.
  if (const int property = GetDeviceTerminalProperty(r.sourceUnit, r.type))
    SetDeviceTerminalProperty(r.targetUnit, element, static_cast<int16_t>(property));
  SymbolRemapRun remap;
  remap.sourceUnit = r.sourceUnit;
  remap.sourceType = r.type;
  remap.sourceFolder = r.sourceFolder;
  remap.targetFolder = r.targetFolder;
  remap.certifiedTarget = r.certifiedTarget;
  TakeOverSingleLineSymbols(r.editor, remap, r.targetUnit, element);
  TakeOverNominalData(r, mode, element);

  // The lists and controls are refreshed last, once the type and its nominal data are in place.
  RefreshTypeListNames();
  RefreshNominalListTexts();
  FillTypeList(r.editor, true);
  SelectNominalEntry(r.editor, 0, false, true);
  UpdateNominalControls(r.editor, true, true);
  OpenSymbolDataBasesForDevice(r.editor);
  return 1;
}

// ---- "QuestionForDeviceLiftBox" ----

struct Comparison {
  // An empty question means there is nothing to offer, and the dialog then hides its take button.
  std::string sourceName, targetName, question;
  std::vector<AttributeRow> rows;
  HFONT font = nullptr;
};
Comparison* g_comparison = nullptr;

constexpr int kTextArea = 32102;
constexpr int kTakeButton = 7;
constexpr int kHelpButton = 2082;
constexpr int kComparisonHelp = 6;  // the device editor's topic, whose command the take-over is

// The comparison laid out, or painted: the height used.
int DrawAttributeComparison(HWND dialog, HFONT font, bool paint) {
  // Measuring and painting run through the same code. y advances in both cases and only the
  // drawing is skipped, so the height used to fit the dialog matches what is painted later.
  const Comparison& c = *g_comparison;
  HWND area = GetDlgItem(dialog, kTextArea);
  if (!area) return 0;
  HDC dc = GetDC(area);
  HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  const int line = std::max<int>(1, metrics.tmHeight + metrics.tmExternalLeading);
  RECT client{};
  GetClientRect(area, &client);
  // The first 40 pixels are left for the icon and the rest is halved. In an area 440 wide, the
  // source column starts at 40 and the target column at 240.
  const int left = 40, middle = left + (client.right - left) / 2;
  if (paint) {
    SetBkMode(dc, TRANSPARENT);
    DrawIcon(dc, 0, 0, LoadIconA(Resources(), "IconStop"));
  }
  int y = 0;
  auto text = [&](int x, const std::string& t, COLORREF colour) {
    if (!paint) return;
    SetTextColor(dc, colour);
    RECT r{x, y, client.right, y + line};
    DrawTextA(dc, t.c_str(), -1, &r, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
  };
  text(left, "Innen:", 0);
  text(middle, "Ide:", 0);
  y += line;
  text(left, c.sourceName, 0);
  text(middle, c.targetName, 0);
  y += line + 4;
  text(left, "Jellemz\xf5k:", 0);
  y += line;
  for (size_t i = 0; i < c.rows.size(); ++i) {
    // AttributeComparisonRows puts the three labels first, so row 3 is the first extended
    // attribute. Its heading appears only if such a row exists.
    if (i == 3) {
      y += 4;
      text(left, "B\xf5v\xedtett jellemz\xf5k:", 0);
      y += line;
    }
    const AttributeRow& r = c.rows[i];
    const COLORREF colour = r.differs ? RGB(255, 0, 0) : 0;
    text(left, r.label + " " + r.source, colour);
    text(middle, r.target, colour);
    y += line;
  }
  if (!c.question.empty()) {
    y += 4;
    size_t at = 0;
    // Text is drawn one line at a time, so the question is split here. For "A\nB" the first pass
    // draws A and moves to position 2; the second finds no further break, draws B and stops.
    while (at <= c.question.size()) {
      const size_t end = c.question.find('\n', at);
      text(left, c.question.substr(at, end == std::string::npos ? std::string::npos : end - at), 0);
      y += line;
      if (end == std::string::npos) break;
      at = end + 1;
    }
  }
  // Never less than the icon's height.
  y = std::max(y, 32);
  // The old font goes back before the device context is released, so the caller's font is free to
  // be deleted later.
  if (oldFont) SelectObject(dc, oldFont);
  ReleaseDC(area, dc);
  return y;
}

INT_PTR CALLBACK AttributeComparisonDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  Comparison& c = *g_comparison;
  switch (message) {
    case WM_INITDIALOG:
      // Created before measuring, since the height depends on the same font that painting uses.
      c.font = CreateFontA(6, 6, 0, 0, 600, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
      ShowWindow(GetDlgItem(dialog, kTakeButton), c.question.empty() ? SW_HIDE : SW_SHOW);
      FitQuestionDialog(dialog, DrawAttributeComparison(dialog, c.font, false));
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // This pair marks the dialog as painted; without it Windows would keep sending WM_PAINT. The
      // drawing itself goes to the text area through its own device context.
      BeginPaint(dialog, &ps);
      EndPaint(dialog, &ps);
      DrawAttributeComparison(dialog, c.font, true);
      return 1;
    }
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(kComparisonHelp);
      return 1;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kHelpButton: dialogmodule::OpenModuleHelpTopic(kComparisonHelp); return 1;
        // The pressed button's number is the dialog's result, on which CompareTakeOverAttributes
        // decides. The font is deleted here, as these are the ways the dialog ends.
        case IDOK: case IDCANCEL: case kTakeButton:
          if (c.font) DeleteObject(c.font);
          c.font = nullptr;
          EndDialog(dialog, LOWORD(wParam));
          return 1;
        default: return 0;
      }
    default: return 0;
  }
}

// A copy of the attribute texts in the tree state. The smaller of the two field sizes limits each
// copy, so neither side is overrun.
NameAttributes CurrentAttributes() {
  const DeviceTreeState& t = DeviceTree();
  NameAttributes a;
  memcpy(a.labels, t.storedLabels, sizeof a.labels);
  for (int k = 0; k < 64; ++k) memcpy(a.extended[k], t.dataNames[k], std::min(sizeof a.extended[k], sizeof t.dataNames[k]));
  return a;
}

// The counterpart of CurrentAttributes, used to put the target's texts back or to install the
// completed ones.
void SetCurrentAttributes(const NameAttributes& a) {
  DeviceTreeState& t = DeviceTree();
  memcpy(t.storedLabels, a.labels, sizeof a.labels);
  for (int k = 0; k < 64; ++k) memcpy(t.dataNames[k], a.extended[k], std::min(sizeof a.extended[k], sizeof t.dataNames[k]));
}

// The attributes of the source's device name against the target's: 0 stops the take-over.
int CompareTakeOverAttributes(Run& r) {
  int16_t parent = 0;
  int length = 0;
  // Without a readable parent device name in the source there is nothing to compare, and the
  // take-over goes on.
  if (DataBaseSegmensRead(r.sourceUnit, kDeviceTypes, r.type, kParentSegment, &parent, sizeof parent, &length) < 0 ||
      length < 2 || parent < 1)
    return 1;
  DeviceTreeState& t = DeviceTree();
  // The source's attributes are loaded into the same tree state the editor uses. The target's must
  // therefore be copied out first and put back right after the source's are captured.
  const NameAttributes target = CurrentAttributes();
  LoadElementAttributeTexts_Datora(r.sourceUnit, parent);
  const NameAttributes source = CurrentAttributes();
  SetCurrentAttributes(target);
  if (SameNameAttributes(source, target)) return 1;
  Comparison c;
  char name[kDeviceNameBytes + 3] = {0};
  DataBaseNameRead(r.sourceUnit, kDeviceNames, parent, name, kDeviceNameBytes);
  c.sourceName = Text(name, kNameChars);
  c.targetName = NameOf(t.selection.deviceNameText, kDeviceNameBytes);
  c.rows = AttributeComparisonRows(source, target);
  const bool labels = LacksLabels(target, source), extended = LacksExtended(target, source);
  c.question = AttributeTakeOverQuestion(c.targetName, c.sourceName, labels, extended);
  Comparison* before = g_comparison;
  g_comparison = &c;
  const INT_PTR answer = DialogBoxParamA(Resources(), "QuestionForDeviceLiftBox", r.editor, AttributeComparisonDlg, 0);
  g_comparison = before;
  // Cancel or a dialog that failed to open stops the take-over. OK goes on without touching the
  // attributes, and the take button fills in the missing ones first.
  if (answer == IDCANCEL || answer <= 0) return 0;
  if (answer != kTakeButton) return 1;
  NameAttributes taken = target;
  TakeMissingAttributes(taken, source);
  SetCurrentAttributes(taken);
  const int deviceName = t.selection.deviceName;
  // Each group is written only if the target lacked it, so attributes already given there are not
  // rewritten.
  if (labels) WriteNameAttributes(r.targetUnit, deviceName);
  if (extended) WriteNameExtendedAttributes(r.targetUnit, deviceName);
  if (labels) {
    memcpy(t.labels, t.storedLabels, sizeof t.labels);
    ShowDeviceNameLabels(r.editor);
    UpdateNominalControls(r.editor, true, false);
  }
  return 1;
}

// A label beginning with a question mark counts as not given, just like an empty one.
bool Set(const char* label) { return label[0] && label[0] != '?'; }

}  // namespace

// Compares the three labels, then the extended attributes up to the first number that is empty on
// both sides. An attribute filled on one side only is a difference.
bool SameNameAttributes(const NameAttributes& a, const NameAttributes& b) {
  for (int j = 0; j < 3; ++j)
    if (strncmp(a.labels[j], b.labels[j], kDeviceLabelBytes) != 0) return false;
  for (int k = 0; k < 64; ++k) {
    if (!a.extended[k][0] && !b.extended[k][0]) break;
    if (strncmp(a.extended[k], b.extended[k], sizeof a.extended[k]) != 0) return false;
  }
  return true;
}

// The first label decides for all three: with "?" in the target and "W" in the source the labels
// count as missing, whatever the other two hold.
bool LacksLabels(const NameAttributes& target, const NameAttributes& source) {
  return !Set(target.labels[0]) && Set(source.labels[0]);
}

// One filled extended attribute in the target is enough to say that it lacks none, so the group is
// taken whole or not at all.
bool LacksExtended(const NameAttributes& target, const NameAttributes& source) {
  bool targetHas = false, sourceHas = false;
  for (int k = 0; k < 64; ++k) {
    targetHas |= target.extended[k][0] != 0;
    sourceHas |= source.extended[k][0] != 0;
  }
  return !targetHas && sourceHas;
}

std::string AttributeTakeOverQuestion(const std::string& targetName, const std::string& sourceName, bool labels,
                                      bool extended) {
  // The empty text is also the signal to hide the take button. When both groups are missing, their
  // names are joined with a slash in both sentences.
  if (!labels && !extended) return std::string();
  const std::string more = "b\xf5v\xedtett jellemz\xf5i";
  std::string q = "A '" + targetName + "' k\xe9sz\xfcl\xe9knek\nm\xe9g nincsenek megadva a";
  if (labels) q += std::string(" jellemz\xf5i") + (extended ? "/" + more : std::string()) + "!";
  else q += " " + more + "!";
  q += "\nAz \xe1temelt t\xedpushoz tartoz\xf3 '" + sourceName + "' k\xe9sz\xfcl\xe9k\n";
  if (labels) q += std::string("jellemz\xf5i") + (extended ? "/" + more : std::string());
  else q += " " + more;
  return q + " \xe1temel\xe9sre ker\xfcljenek?";
}

std::vector<AttributeRow> AttributeComparisonRows(const NameAttributes& source, const NameAttributes& target) {
  std::vector<AttributeRow> rows;
  auto row = [&](const std::string& label, const char* s, size_t sn, const char* t, size_t tn) {
    AttributeRow r;
    r.label = label;
    r.source = Text(s, sn);
    r.target = Text(t, tn);
    r.differs = r.source != r.target;
    rows.push_back(r);
  };
  // The three labels get a row even when empty, which keeps the extended attributes starting at
  // row 3 as the drawing expects.
  for (int j = 0; j < 3; ++j)
    row("[" + std::to_string(j + 1) + ".]:", source.labels[j], kDeviceLabelBytes, target.labels[j], kDeviceLabelBytes);
  // Numbers empty on both sides are skipped but the numbering is kept: if only the fifth is
  // filled, its row is still marked "[5.]:".
  for (int k = 0; k < 64; ++k)
    if (source.extended[k][0] || target.extended[k][0])
      row("[" + std::to_string(k + 1) + ".]:", source.extended[k], 36, target.extended[k], 36);
  return rows;
}

// Fills only the groups that LacksLabels and LacksExtended report, the same tests that decide
// which groups are written to the store.
void TakeMissingAttributes(NameAttributes& target, const NameAttributes& source) {
  if (LacksLabels(target, source)) memcpy(target.labels, source.labels, sizeof target.labels);
  if (LacksExtended(target, source)) memcpy(target.extended, source.extended, sizeof target.extended);
}

// Kept entries come first, then added ones while there is room; the result is the number that
// didn't fit. With one place left and three added, one is stored and 2 is returned.
int MergeTakenOverNominals(const NominalList& kept, int keptCount, const NominalList& added, int addedCount,
                           NominalList* out, int* outCount) {
  keptCount = std::clamp(keptCount, 0, kDeviceListEntries);
  addedCount = std::max(0, addedCount);
  memcpy(out->tag, kNominalListTag, std::min(sizeof out->tag, sizeof kNominalListTag));
  int n = 0;
  for (int i = 0; i < keptCount; ++i) out->entries[n++] = kept.entries[i];
  int left = 0;
  for (int i = 0; i < addedCount; ++i) {
    if (n < kDeviceListEntries) out->entries[n++] = added.entries[i];
    else ++left;
  }
  *outCount = n;
  return left;
}

int ChooseTakeOverDeviceType(HWND editor, int* type, char* typeName) {
  *type = 0;
  using Proc = pickora_exports::KeszulekTipusKivProc;
  // The source choice may change the scope, so its state is saved here and restored on both ways
  // out.
  datascope::SaveOrRestoreScopeState(1);
  const int flags = GetTakeOverSourceFlags(editor, kCertifiedDevices);
  if (!flags) {
    datascope::SaveOrRestoreScopeState(0);
    return 0;
  }
  // Choosing a source can change these fields, which describe the editor's own database. They are
  // kept and put back afterwards, whereas lift_type and lift_data are left as chosen because
  // OpenSource reads them next.
  QualifiedKindState* entry = DeviceKindEntry();
  int32_t keptQualified = 0, keptSelected = 0;
  char keptName[24] = {0};
  if (entry) {
    keptQualified = entry->qualified;
    keptSelected = entry->selected;
    memcpy(keptName, entry->name, sizeof keptName);
  }
  int32_t chosen = 0, nominal = 0;
  char name[kDeviceNameBytes + 3] = {0}, values[3][24] = {};
  const int answer = common::CallPickora<Proc>(editor, "KeszulekTipusKiv", [&](Proc proc) {
    return proc(editor, &chosen, name, &nominal, values[0], values[1], values[2], flags, nullptr);
  });
  datascope::SaveOrRestoreScopeState(0);
  DrawingDataAdress(0);
  if (entry) {
    entry->qualified = keptQualified;
    entry->selected = keptSelected;
    memcpy(entry->name, keptName, sizeof keptName);
  }
  // After a cancelled choice typeName is left untouched and the type remains 0.
  if (!answer || chosen < 1) return 0;
  *type = chosen;
  memset(typeName, 0, kDeviceNameBytes);
  memcpy(typeName, name, strnlen(name, kNameChars));
  return 1;
}

void TakeOverDeviceType(HWND editor) {
  DeviceTreeState& t = DeviceTree();
  Run r;
  r.editor = editor;
  // Remembered because the tree's unit is switched during the run; the end of this function sets
  // it back from here.
  r.targetUnit = t.unit;
  r.targetFolder = ScopeFolder(Scope());
  r.certifiedTarget = Scope() == datascope::kScopeQualified;
  EnablePreviewWindow(false);
  if (ChooseTakeOverDeviceType(editor, &r.type, r.typeName) && OpenSource(r)) {
    // The type's name as the source stores it.
    char stored[kDeviceNameBytes + 3] = {0};
    // The stored name replaces the one from the choice dialog, which stays in use if the read
    // fails or gives nothing.
    if (DataBaseNameRead(r.sourceUnit, kDeviceTypes, r.type, stored, kDeviceNameBytes) >= 0 && stored[0]) {
      memset(r.typeName, 0, sizeof r.typeName);
      memcpy(r.typeName, stored, strnlen(stored, kNameChars));
    }
    StoreDeviceNameLabels(editor);
    SymbolRemapRun remap;
    remap.sourceUnit = r.sourceUnit;
    remap.sourceType = r.type;
    remap.sourceFolder = r.sourceFolder;
    remap.targetFolder = r.targetFolder;
    remap.certifiedTarget = r.certifiedTarget;
    // The attributes come first, so a Cancel there ends the run before the circuit symbols are
    // touched. Only a 0 from TakeOverCircuitSymbols lets the type be created.
    if (CompareTakeOverAttributes(r) && TakeOverCircuitSymbols(editor, remap) == 0) {
      // A copy on the heap, because the shared list may be reused while the type is being made;
      // CreateTakenOverType puts it back before writing.
      std::unique_ptr<DeviceConnectPointList> symbols(new DeviceConnectPointList(common::DeviceConnectPoints()));
      if (CreateTakenOverType(r, *symbols)) RefreshDeviceSearchWindow();
    }
  }
  // Reached on every path, also after a cancel or a failure. Only the unit opened by OpenSource is
  // closed, and the preview window switched off above is turned on again.
  if (r.sourceUnit == kSourceUnit) CloseDataBaseUnitQuiet(kSourceUnit);
  t.unit = r.targetUnit;
  EnablePreviewWindow(true);
  RestorePreviewWindowView();
}

}  // namespace datora
