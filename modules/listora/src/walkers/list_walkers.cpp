// The master-database walkers of the lists.
#include "walkers/list_walkers.h"

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "base/listora_module.h"
#include "common/base/module_state.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "common/pages/page_runs.h"
#include "common/report/error_report.h"
#include "libs/datascope/data_scope.h"
#include "libs/listmakers/data_list_makers.h"
#include "records/ond.h"
#include "store/data_list_kinds.h"
#include "store/list_page_store.h"
#include "walkers/list_walk_state.h"

namespace listora {

// Walks the master databases of the current scope and hands each record to an operation, or only
// counts the records when the operation is null. A walk opens the database or borrows a unit that
// is already open, reads the nested name lists from the top down, fills the shared line input and
// walk state on the way, and closes only what it opened. The operation reads its data from these
// two shared records during the call, so one walk must end before another begins. The count stays
// in the walk state after closing, where the count functions fetch it. Databases of symbols are
// walked as one flat list.
const ListDatabase kMaterialDatabase = {"Anyagok", 10, MASTERDATA_MATERIALS, "MaterialDataBase for Brinvexo STROVAN V9.3",
                                        kGroupMaterials};
const ListDatabase kCableDatabase = {"Kabelek", 8, MASTERDATA_CABLES, "KabelDataBase for Brinvexo STROVAN V9.3",
                                     kGroupCables};
const ListDatabase kDeviceDatabase = {"Keszulek", 2, MASTERDATA_DEVICES, "AparatDataBase for Brinvexo STROVAN V9.3",
                                      kGroupDevices};
const ListDatabase kTerminalDatabase = {"Sorkapoc", 9, MASTERDATA_TERMINALS,
                                        "SwichPointDataBase for Brinvexo STROVAN V9.1", kGroupTerminals};
// Frames and circuit symbols share one base name and are told apart by kind 1 and 2 on units 3 and
// 4. The unit numbers of these constants must stay distinct: a device walk can hold 2, 4, 5 and 6
// open together.
const ListDatabase kFrameDatabase = {"Radadevo", 3, 1, "LogikalSymbolData for Brinvexo STROVAN V8.4", kGroupSymbols};
const ListDatabase kCircuitSymbolDatabase = {"Radadevo", 4, 2, "LogikalSymbolData for Brinvexo STROVAN V8.4",
                                             kGroupSymbols};
const ListDatabase kSingleLineDatabase = {"Egyvonal", 5, 3, "SingleSymbolData for Brinvexo STROVAN V8.4", kGroupSymbols};
const ListDatabase kArrangementDatabase = {"Elrendez", 6, 4, "PlaceSymbolData for Brinvexo STROVAN V8.4",
                                           kGroupArrangement};
// After the tag come the item size, the largest count and the buffer size. The buffer holds the
// tag with its closing zero and one item more than the largest count: 15 + 129 * 39 = 5046.
// Changing one number means recomputing the last.
const NameListKind kDeviceNameList = {"NameList_V10.0", 39, 128, 5046};
const NameListKind kDeviceTypeList = {"TypeList_V10.0", 43, 128, 5562};
const NameListKind kNominalList = {"NominalList_V10.0", 69, 128, 8919};
const NameListKind kTerminalGroups = {nullptr, 23, 256, 5911};
const NameListKind kTerminalCodes = {"Terminal_KOD_V9.10", 23, 73, 1721};

const ListDatabase kCabinetDatabase = {"Szekreny", 7, MASTERDATA_CABINET_SYMBOLS,
                                       "FieldSymbolData for Brinvexo STROVAN V9.3", kGroupCabinets};

namespace {

// Units held by the list makers count as open only above 16, which keeps them apart from the fixed
// units 2 to 10 and turns the 0 of a missing group into a refusal.
constexpr int kManufacturerUnitAbove = 16;

const NameListKind& kNames = kDeviceNameList;
const NameListKind& kTypes = kDeviceTypeList;
const NameListKind kMaterials = {"Material_V10.0", 47, 64, 3070};
const NameListKind kCableTypes = {"CableType_V10.0", 31, 128, 4015};
const NameListKind kConstructions = {"CableConstruct_V10.0", 31, 128, 4020};

// The name lengths read per level.
constexpr int kMaterialNameLength = 41;
// EnterLevel asks for one byte less than these lengths, so a cable name is read with 24. They must
// stay within the 64 bytes of a name field.
constexpr int kCableNameLength = 25;
constexpr int kDeviceNameLength = 37;
constexpr int kTerminalNameLength = 21;

// The walk's start: the state cleared, the line input on the unit.
ListLineInput& StartWalk(int unit, int kind) {
  ListWalkState& w = WalkState();
  // OpenListDatabase notes the ownership before the walk begins. Clearing it here with the rest
  // would leave the unit open, because CloseListDatabase would no longer know it as its own.
  const bool owns = w.ownsUnit && w.unit == unit;
  w = ListWalkState();
  w.unit = unit;
  w.kind = kind;
  w.ownsUnit = owns;
  ListLineInput& in = LineInput();
  in = ListLineInput();
  in.unit = unit;
  return in;
}

// Entering an item of a level: its number and pending flag, with an operation its name; the deeper
// levels emptied.
void EnterLevel(ListLineInput& in, int level, int element, int nameLength, bool named) {
  in.numbers[level] = element;
  in.isNew[level] = true;
  memset(in.names[level], 0, sizeof in.names[level]);
  if (named && element > 0) DataBaseNameRead(in.unit, level, element, in.names[level], nameLength - 1);
  // Only the numbers of the deeper levels are reset. Their old names and flags stay until the
  // level is entered again, so the -1 is what tells an operation that a level has no item.
  for (int deeper = level + 1; deeper < kLineLevels; ++deeper) in.numbers[deeper] = -1;
}

// An empty branch: counted, handed over with -1.
void EmptyBranch(RecordOperation entry) {
  // Counted with and without an operation, so the total of a counting run matches the number of
  // calls in the run that follows.
  ++WalkState().recordCount;
  if (entry) entry(-1);
}

// A record handed over: counted; with an operation its flag set, then cleared after the call.
void HandOver(ListLineInput& in, int level, int index, RecordOperation entry) {
  ListWalkState& w = WalkState();
  // The count is raised before the call, so the operation sees its own record included. The record
  // number is valid only during the call, and the flags of the levels above are left alone here.
  ++w.recordCount;
  if (entry) entry(index);
  w.record = -1;
  in.isNew[level] = false;
}

void SetArticleCode(ListLineInput& in, const char* code) {
  // At most 15 bytes are copied into the cleared 16, so the code stays terminated and keeps
  // nothing of the previous record.
  memset(in.articleCode, 0, sizeof in.articleCode);
  memcpy(in.articleCode, code, strnlen(code, sizeof in.articleCode - 1));
}

// The progress item text: the kind word (a shared string, else the built-in one) and the branch.
void ShowBranch(int wordId, const char* word, const char* format, const std::string& a, const std::string& b) {
  char text[192];
  snprintf(text, sizeof text, format, a.c_str(), b.c_str());
  SetProgressItemText((CentralText(wordId, word) + text).c_str());
}

int ScopeOfWalk() { return CurrentScope(); }

std::string ScopeFolder() { return Store().listFolder; }

}  // namespace

// Reads one name list into a buffer and cuts it into items, each a two-byte element number
// followed by its name. The index is the position in the stored list, counting entries the walkers
// skip, and it is what operations receive.
std::vector<NameListItem> NameListItems(int unit, int level, int owner, const NameListKind& kind) {
  std::vector<NameListItem> out;
  std::vector<char> buffer(static_cast<size_t>(kind.bufferSize), 0);
  int count = 0;
  const int tagLength = kind.tag ? static_cast<int>(strlen(kind.tag)) + 1 : 0;
  const int result =
      kind.tag ? DataNameListBE_Version(unit, level, kind.bufferSize, kind.itemSize, kind.largestCount, buffer.data(),
                                        owner, &count, kind.tag, tagLength)
               : DataNameListBE(unit, level, kind.bufferSize, kind.itemSize, kind.largestCount, buffer.data(), owner,
                                &count);
  // A failed read gives the same empty result as a list without items, so the walkers hand both
  // over as an empty branch.
  if (result < 0) return out;
  if (count > kind.largestCount) count = kind.largestCount;
  // The second condition stops at the last item that lies whole inside the buffer, even when the
  // reported count is larger.
  for (int i = 0; i < count && tagLength + (i + 1) * kind.itemSize <= kind.bufferSize; ++i) {
    const char* item = buffer.data() + tagLength + i * kind.itemSize;
    int16_t element = 0;
    // Copied bytewise, since items of odd sizes such as 39 put the number at unaligned addresses.
    memcpy(&element, item, sizeof element);
    out.push_back({i, element, std::string(item + 2, strnlen(item + 2, static_cast<size_t>(kind.itemSize - 2)))});
  }
  return out;
}

int OpenListDatabase(const ListDatabase& db) {
  ListWalkState& w = WalkState();
  w.ownsUnit = false;
  // In this scope the list makers already hold the database open. The unit is only borrowed, so
  // the ownership stays false and closing leaves it open for them.
  if (ScopeOfWalk() == datascope::kScopeQualified) {
    const listmakers::DataListMakerState& m = listmakers::DataListMakers();
    const int unit = db.group >= 0 && db.group < kDataListGroups ? m.units[db.group] : 0;
    return unit > kManufacturerUnitAbove ? unit : -1;
  }
  const int result = OpenMasterDataFile(db.unit, ScopeFolder().c_str(), db.kind, db.baseName, db.signature, 0);
  if (result < 0) return -1;
  w.ownsUnit = true;
  w.unit = db.unit;
  return db.unit;
}

void CloseListDatabase(int unit) {
  ListWalkState& w = WalkState();
  // The unit is closed only when this walk opened it. The ownership is dropped afterwards, so a
  // second call does nothing.
  if (unit >= 0 && w.ownsUnit && w.unit == unit) CloseDataBaseUnitQuiet(unit);
  w.ownsUnit = false;
}

// Devices have four levels, numbered 0 to 3 in the line input. Main groups and groups both come
// from list level 0, first with owner 1 and then with the main group as owner, so from the groups
// on the list level is one below the line level.
void WalkDevices(int unit, RecordOperation entry) {
  ListLineInput& in = StartWalk(unit, MASTERDATA_DEVICES);
  ListWalkState& w = WalkState();
  const bool named = entry != nullptr;
  for (const NameListItem& main : NameListItems(unit, 0, 1, kNames)) {
    if (!ListRunGoesOn()) return;
    if (main.element <= 0) continue;
    EnterLevel(in, 0, main.element, kDeviceNameLength, named);
    for (const NameListItem& group : NameListItems(unit, 0, main.element, kNames)) {
      if (!ListRunGoesOn()) return;
      if (group.element <= 0) continue;
      EnterLevel(in, 1, group.element, kDeviceNameLength, named);
      for (const NameListItem& device : NameListItems(unit, 1, group.element, kNames)) {
        if (!ListRunGoesOn()) return;
        if (device.element <= 0) continue;
        EnterLevel(in, 2, device.element, kDeviceNameLength, named);
        w.parent = static_cast<int16_t>(device.element);
        if (named) {
          // The short code lands in the same shared field as the article codes of other walks, so
          // it is copied out straight after the read, at most 3 characters.
          ReadNameShortCode(unit, device.element);
          memset(in.designationCode, 0, sizeof in.designationCode);
          memcpy(in.designationCode, common::ElementRecords().code, strnlen(common::ElementRecords().code, 3));
          ReadAttributeTexts(unit, device.element);
          memcpy(in.attributes, common::ElementRecords().attributes.texts, sizeof in.attributes);
        }
        const std::vector<NameListItem> types = NameListItems(unit, 2, device.element, kTypes);
        // Only a list without any entries is an empty branch. Entries with an element number of 0
        // or less are skipped without being counted.
        if (types.empty()) EmptyBranch(entry);
        for (const NameListItem& type : types) {
          if (!ListRunGoesOn()) return;
          if (type.element <= 0) continue;
          ShowBranch(158, "K\xe9sz\xfcl\xe9k....", "=%s / %s ", device.text, type.text);
          EnterLevel(in, 3, type.element, kDeviceNameLength, named);
          w.record = static_cast<int16_t>(type.element);
          HandOver(in, 3, type.index, entry);
        }
        w.parent = -1;
      }
    }
  }
}

// The levels begin at 1 here, as in the cable and terminal walks; level 0 keeps its -1 and an
// empty name.
void WalkMaterials(int unit, RecordOperation entry) {
  ListLineInput& in = StartWalk(unit, MASTERDATA_MATERIALS);
  ListWalkState& w = WalkState();
  const bool named = entry != nullptr;
  for (const NameListItem& group : NameListItems(unit, 0, 1, kMaterials)) {
    if (!ListRunGoesOn()) return;
    if (group.element <= 0) continue;
    EnterLevel(in, 1, group.element, kMaterialNameLength, named);
    const std::vector<NameListItem> subgroups = NameListItems(unit, 1, group.element, kMaterials);
    // At this point no parent is set, while a subgroup without materials is handed over below with
    // the parent in place. The -1 in the deeper line numbers shows where the branch ends.
    if (subgroups.empty()) EmptyBranch(entry);
    for (const NameListItem& subgroup : subgroups) {
      if (!ListRunGoesOn()) return;
      if (subgroup.element <= 0) continue;
      EnterLevel(in, 2, subgroup.element, kMaterialNameLength, named);
      w.parent = static_cast<int16_t>(subgroup.element);
      ShowBranch(162, "Anyag....", "=%s / %s ", group.text, subgroup.text);
      const std::vector<NameListItem> materials = NameListItems(unit, 2, subgroup.element, kMaterials);
      if (materials.empty()) EmptyBranch(entry);
      for (const NameListItem& material : materials) {
        if (!ListRunGoesOn()) return;
        if (material.element <= 0) continue;
        EnterLevel(in, 3, material.element, kMaterialNameLength, named);
        w.record = static_cast<int16_t>(material.element);
        if (named) {
          ReadArticleCode(unit, 3, material.element);
          SetArticleCode(in, common::ElementRecords().code);
        }
        HandOver(in, 3, material.index, entry);
      }
      w.parent = -1;
    }
  }
}

void WalkCables(int unit, RecordOperation entry) {
  ListLineInput& in = StartWalk(unit, MASTERDATA_CABLES);
  ListWalkState& w = WalkState();
  const bool named = entry != nullptr;
  for (const NameListItem& type : NameListItems(unit, 0, 1, kCableTypes)) {
    if (!ListRunGoesOn()) return;
    if (type.element <= 0) continue;
    EnterLevel(in, 1, type.element, kCableNameLength, named);
    w.parent = static_cast<int16_t>(type.element);
    // The literal is split because b and e are hex digits and would otherwise be taken into the
    // escape. The format has one place, so the empty second text is ignored.
    ShowBranch(161, "K\xe1" "bel....", "=%s", type.text, "");
    const std::vector<NameListItem> cables = NameListItems(unit, 1, type.element, kConstructions);
    if (cables.empty()) EmptyBranch(entry);
    for (const NameListItem& cable : cables) {
      if (!ListRunGoesOn()) return;
      if (cable.element <= 0) continue;
      EnterLevel(in, 2, cable.element, kCableNameLength, named);
      w.record = static_cast<int16_t>(cable.element);
      if (named) {
        ReadCableTypeRecord(unit, cable.element);
        in.cable = common::ElementRecords().cable;
        // The first text of the cable record serves as the article code, so no separate read is
        // needed.
        SetArticleCode(in, in.cable.texts[0]);
      }
      HandOver(in, 2, cable.index, entry);
    }
    w.parent = -1;
  }
}

void WalkTerminals(int unit, RecordOperation entry) {
  ListLineInput& in = StartWalk(unit, MASTERDATA_TERMINALS);
  ListWalkState& w = WalkState();
  const bool named = entry != nullptr;
  for (const NameListItem& group : NameListItems(unit, 0, 1, kTerminalGroups)) {
    if (!ListRunGoesOn()) return;
    if (group.element <= 0) continue;
    EnterLevel(in, 1, group.element, kTerminalNameLength, named);
    w.parent = static_cast<int16_t>(group.element);
    const std::vector<NameListItem> types = NameListItems(unit, 1, group.element, kTerminalGroups);
    if (types.empty()) EmptyBranch(entry);
    for (const NameListItem& type : types) {
      if (!ListRunGoesOn()) return;
      if (type.element <= 0) continue;
      EnterLevel(in, 2, type.element, kTerminalNameLength, named);
      w.third = static_cast<int16_t>(type.element);
      ShowBranch(164, "Sorkapocs....", "=%s / %s", group.text, type.text);
      // Read once for each type, before its terminals, so every terminal below it and also an
      // empty type find the type's record in the line input.
      if (named) {
        ReadTerminalTypeData(unit, type.element);
        memcpy(in.terminalType, common::MasterData().terminalType, sizeof in.terminalType);
      }
      const std::vector<NameListItem> codes = NameListItems(unit, 2, type.element, kTerminalCodes);
      if (codes.empty()) EmptyBranch(entry);
      for (const NameListItem& code : codes) {
        if (!ListRunGoesOn()) return;
        if (code.element <= 0) continue;
        // A terminal is named by its list item.
        EnterLevel(in, 3, code.element, kTerminalNameLength, false);
        // EnterLevel has just zeroed the field, so a name cut to 20 characters stays terminated.
        // The name comes with the list, so a counting run fills it too.
        memcpy(in.names[3], code.text.data(), code.text.size() < kTerminalNameLength ? code.text.size() : kTerminalNameLength - 1);
        w.record = static_cast<int16_t>(code.element);
        if (named) {
          ReadArticleCode(unit, 3, code.element);
          SetArticleCode(in, common::ElementRecords().code);
        }
        HandOver(in, 3, code.index, entry);
      }
      w.third = -1;
    }
    w.parent = -1;
  }
}

void WalkCabinets(int unit, RecordOperation entry) {
  ListLineInput& in = StartWalk(unit, MASTERDATA_CABINET_SYMBOLS);
  LoadSymbolList(unit, MASTERDATA_CABINET_SYMBOLS);
  const common::MasterDataState& md = common::MasterData();
  // The whole list is in memory, so the count is known without the loop and stays the full number
  // even when the run is stopped.
  WalkState().recordCount = md.symbolList ? md.symbolCount : 0;
  for (int i = 0; entry && md.symbolList && i < md.symbolCount; ++i) {
    // Leaves by break, not return, because the loaded list still has to be freed.
    if (!ListRunGoesOn()) break;
    const SymbolListItem& item = md.symbolList[i];
    in.numbers[1] = item.number;
    in.isNew[1] = true;
    memset(in.names[1], 0, sizeof in.names[1]);
    memcpy(in.names[1], item.name, strnlen(item.name, sizeof item.name));
    entry(i);
  }
  FreeSymbolList();
}

}  // namespace listora

using namespace listora;

namespace {

// A walk of the scope's database: opened, walked on its unit, closed.
void WalkScopeDatabase(const ListDatabase& db, void (*walk)(int, RecordOperation), RecordOperation entry) {
  // Reset before opening, so a database that cannot be opened counts as 0 and not as the result of
  // the previous walk.
  WalkState().recordCount = 0;
  const int unit = OpenListDatabase(db);
  if (unit < 0) return;
  walk(unit, entry);
  CloseListDatabase(unit);
}

// The symbol stores a device operation reads beside the device database (outside scope 3).
struct DeviceSymbolUnits {
  // Each unit is noted only after it was opened, so when the second of the three fails the
  // destructor closes just the first. In the qualified scope nothing is noted and nothing is
  // closed.
  int opened[3] = {-1, -1, -1};
  bool Open() {
    OpenQualifiedDataBase_Symbol(nullptr, 0);
    OpenQualifiedDataBase_Symbol(nullptr, 1);
    if (CurrentScope() == datascope::kScopeQualified) return true;
    const ListDatabase* symbols[] = {&kCircuitSymbolDatabase, &kSingleLineDatabase, &kArrangementDatabase};
    for (int i = 0; i < 3; ++i) {
      const ListDatabase& s = *symbols[i];
      if (OpenMasterDataFile(s.unit, Store().listFolder, s.kind, s.baseName, s.signature, 0) < 0) return false;
      opened[i] = s.unit;
    }
    return true;
  }
  ~DeviceSymbolUnits() {
    for (int unit : opened)
      if (unit >= 0) CloseDataBaseUnitQuiet(unit);
  }
};

}  // namespace

void WalkMaterialDataBase(RecordOperation entry) { WalkScopeDatabase(kMaterialDatabase, WalkMaterials, entry); }
void WalkCableDataBase(RecordOperation entry) { WalkScopeDatabase(kCableDatabase, WalkCables, entry); }
void WalkTerminalGroups(RecordOperation entry) { WalkScopeDatabase(kTerminalDatabase, WalkTerminals, entry); }

void WalkDeviceDataBase(RecordOperation entry) {
  WalkState().recordCount = 0;
  // Declared before the walk, so the symbol units stay open for every call of the operation and
  // close after the device database. A counting run needs none of them and skips the opening.
  DeviceSymbolUnits symbols;
  if (entry && !symbols.Open()) return;
  WalkScopeDatabase(kDeviceDatabase, WalkDevices, entry);
}

TerminalMakerWalk& TerminalMakerSectionWalk() {
  // Returned by reference so that a section walk can be registered by assignment. While it is
  // null, terminal databases get the plain walk.
  static TerminalMakerWalk walk = nullptr;
  return walk;
}

void WalkTerminalDatabaseUnit(int unit, RecordOperation entry) {
  int makerKind = 0;
  if (CurrentScope() == datascope::kScopeQualified && TerminalMakerSectionWalk() &&
      GetTerminalManufacturerNumber(unit, &makerKind) > 0) {
    // The sections of a terminal maker's database (its terminals, accessories and functions).
    TerminalMakerSectionWalk()(unit, entry);
  } else {
    // Also taken in the qualified scope when the database has no terminal manufacturer number. A
    // registered section walk must keep the count in the walk state itself, because
    // CountTerminalRecords reads it there.
    WalkTerminals(unit, entry);
  }
}

// Unlike WalkTerminalGroups, which always takes the plain group walk, this one can go through the
// maker's sections.
void WalkTerminalDataBase(RecordOperation entry) {
  WalkState().recordCount = 0;
  const int unit = OpenListDatabase(kTerminalDatabase);
  if (unit < 0) return;
  WalkTerminalDatabaseUnit(unit, entry);
  CloseListDatabase(unit);
}

void WalkSymbolDataBase(int kind, const char* baseName, const char* signature, int unit, int recordLevel,
                        RecordOperation entry) {
  (void)recordLevel;  // the level of the symbol records, which the symbol-graphics reader takes
  ListWalkState& w = WalkState();
  // Clearing the state first makes every early return below count as 0 records.
  w = ListWalkState();
  int walked = -1;
  bool owns = false;
  if (CurrentScope() == datascope::kScopeQualified) {
    const listmakers::DataListMakerState& m = listmakers::DataListMakers();
    if (kind == 1 || kind == 2) walked = OpenQualifiedDataBase_Symbol(nullptr, 0);
    else if (kind == 3) walked = OpenQualifiedDataBase_Symbol(nullptr, 1);
    else if (kind == 4) walked = m.units[kGroupArrangement];
    else if (kind == MASTERDATA_CABINET_SYMBOLS) walked = m.units[kGroupCabinets];
    // Catches a kind without a branch above, which is still -1, as well as a database that is not
    // open.
    if (walked <= 16) return;
  } else {
    if (!baseName || OpenMasterDataFile(unit, Store().listFolder, kind, baseName, signature, 0) < 0) return;
    walked = unit;
    owns = true;
  }
  w.unit = walked;
  w.kind = kind;
  LoadSymbolList(walked, kind);
  const common::MasterDataState& md = common::MasterData();
  w.recordCount = md.symbolList ? md.symbolCount : 0;
  // Without an operation the loop does not run at all; the count above is already complete.
  for (int i = 0; entry && md.symbolList && i < md.symbolCount; ++i) {
    if (!ListRunGoesOn()) break;
    entry(i);
  }
  FreeSymbolList();
  if (owns) CloseDataBaseUnitQuiet(walked);
}

namespace {

int CountWith(int messageId, void (*walk)(RecordOperation)) {
  if (messageId) SetProgressMessageText(ModuleText(messageId).c_str());
  // The null operation makes this a pure count, without reading names or record data. If the run
  // is stopped meanwhile, the number covers only the part walked so far.
  walk(nullptr);
  return WalkState().recordCount;
}
int CountSymbols(const ListDatabase& db, int level) {
  WalkSymbolDataBase(db.kind, db.baseName, db.signature, db.unit, level, nullptr);
  return WalkState().recordCount;
}

}  // namespace

int CountFrameRecords(void) { return CountSymbols(kFrameDatabase, 2); }
int CountCircuitSymbolRecords(void) { return CountSymbols(kCircuitSymbolDatabase, 1); }
int CountSingleLineSymbolRecords(void) { return CountSymbols(kSingleLineDatabase, 1); }
int CountArrangementSymbolRecords(void) { return CountSymbols(kArrangementDatabase, 1); }
int CountCabinetRecords(void) { return CountSymbols(kCabinetDatabase, 1); }
int CountDeviceRecords(void) { return CountWith(183, WalkDeviceDataBase); }
int CountCableRecords(void) { return CountWith(184, WalkCableDataBase); }
int CountTerminalRecords(void) { return CountWith(185, WalkTerminalDataBase); }
int CountMaterialRecords(void) { return CountWith(186, WalkMaterialDataBase); }
