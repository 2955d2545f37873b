// The second phase of the master-data pruning (see master_pruning.h).
#include "pruning/master_pruning.h"

#include <stdio.h>
#include <string.h>

#include <tabulon.h>

#include <vector>

#include "common/base/small_routines.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/name_lists.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/project/store_compression.h"
#include "hubrix/optical_terminals.h"
#include "hubrix/state_files.h"

namespace projexa {

namespace {

// A name list of a level: tag (null: an untagged list), its length, item size, largest count,
// buffer size.
struct ListForm {
  const char* tag;
  int tagLength;
  int itemSize;
  int largestCount;
  int bufferSize;
};

const ListForm kCableGroups = {"CableType_V10.0", 16, 31, 128, 4015};
const ListForm kCableConstructs = {"CableConstruct_V10.0", 21, 31, 128, 4020};

constexpr int kCableUnit = 8;
const char kCableBase[] = "Kabelek";
const char kNone[] = "Nincs elnevezve.....";

int16_t ItemNumber(const uint8_t* item) {
  int16_t n;
  memcpy(&n, item, 2);
  return n;
}

// The name of an item (behind its 16-bit number), cut to its room.
std::string ItemName(const uint8_t* item, int itemSize) {
  const char* name = reinterpret_cast<const char*>(item + 2);
  return std::string(name, strnlen(name, static_cast<size_t>(itemSize - 2)));
}

// The list of (level, element) read into `buffer`; false when it cannot be read (it is then
// left as it is: nothing is deleted on a list we could not see).
bool ReadList(int unit, int level, int element, const ListForm& form, std::vector<uint8_t>& buffer, int& count) {
  buffer.assign(static_cast<size_t>(form.bufferSize), 0);
  count = 0;
  int r = form.tag ? DataNameListBE_Version(unit, level, form.bufferSize, form.itemSize, form.largestCount,
                                            buffer.data(), element, &count, form.tag, form.tagLength)
                   : DataNameListBE(unit, level, form.bufferSize, form.itemSize, form.largestCount, buffer.data(),
                                    element, &count);
  if (r < 0) return false;
  if (count < 0) count = 0;
  if (count > form.largestCount) count = form.largestCount;
  return true;
}

// The walk of one list: `keep` decides each item (its child list pruned first); an item that goes
// is deleted on the level below and removed from the list, which is written back when it changed.
// The items left; -1 when the list could not be read. A stop ends the loop; what changed until
// then is written back.
struct ListWalk {
  const PruneRun& run;
  int unit;
  bool written = false;

  int Write(int level, int element, const ListForm& form, std::vector<uint8_t>& buffer, int count) const {
    if (!form.tag) return DataNameListKI(unit, level, form.itemSize, buffer.data(), element, count);
    return DataNameListKI_Version(unit, level, form.itemSize, buffer.data(), element, count, form.tag,
                                  form.tagLength);
  }

  // The list of (level, element) whose items name elements of childLevel. `label` gives the
  // progress text's middle part of a deleted item (its name when null).
  int Prune(int level, int element, int childLevel, const ListForm& form, const std::string& parentName,
            const std::function<bool(int number, const std::string& name)>& keep,
            const std::function<std::string(const std::string& name)>& label = nullptr) {
    std::vector<uint8_t> buffer;
    int count = 0;
    if (!ReadList(unit, level, element, form, buffer, count)) return -1;
    uint8_t* items = buffer.data() + form.tagLength;
    std::vector<uint8_t> scratch(static_cast<size_t>(form.itemSize));
    std::vector<int> doomed;
    bool changed = false;
    for (int i = 0; i < count && !run.Stopped();) {
      uint8_t* item = items + i * form.itemSize;
      int number = ItemNumber(item);
      std::string name = ItemName(item, form.itemSize);
      // An item naming the list's own element (a damaged root list) is never deleted with it.
      if ((childLevel == level && number == element) || keep(number, name)) {
        ++i;
        continue;
      }
      if (number >= 1) doomed.push_back(number);
      if (run.messages && run.showItem) {
        std::string text = parentName + " - " + (label ? label(name) : name) + " " + run.deletedSuffix;
        run.showItem(text.c_str());
      }
      MoveRecordInArray(items, form.itemSize, i + 1, count, scratch.data());  // 1-based positions
      --count;
      memset(items + count * form.itemSize, 0, static_cast<size_t>(form.itemSize));
      changed = true;
    }
    // The list goes first and its items' elements after it: a run cut off in between leaves
    // elements no list names, never a list naming an element that is gone. A list that cannot be
    // written keeps its elements.
    if (changed && Write(level, element, form, buffer, count) >= 0) {
      written = true;
      for (int number : doomed) DataBaseDeleteElem(unit, childLevel, number);
    }
    return count;
  }
};

void PutText(uint8_t* block, int at, const char* text, int room) { strncpy(reinterpret_cast<char*>(block + at), text, static_cast<size_t>(room - 1)); }

void PutNumber(uint8_t* block, int at, int16_t n) { memcpy(block + at, &n, 2); }

// The first entry of the database's main list (number -1 and the given name when none).
struct FirstEntry {
  int16_t number = -1;
  std::string name;
};
FirstEntry FirstOfMainList(int unit, const ListForm& form, const char* none) {
  FirstEntry e;
  e.name = none;
  std::vector<uint8_t> buffer;
  int count = 0;
  if (ReadList(unit, 0, 1, form, buffer, count) && count > 0) {
    const uint8_t* first = buffer.data() + form.tagLength;
    e.number = ItemNumber(first);
    e.name = ItemName(first, form.itemSize);
  }
  return e;
}

// The state block written with its first byte 2, so that it is written.
void SaveState(const PruneRun& run, const char* baseName, uint8_t* block, int size) {
  block[0] = 2;
  std::string path = run.folder + baseName + ".Sta";
  SaveDataState(path.c_str(), block, size);
}

// "Kabelek.Sta": the first remaining group as the current choice.
void WriteCableState(const PruneRun& run, int unit) {
  uint8_t block[55] = {0};
  FirstEntry first = FirstOfMainList(unit, kCableGroups, kNone);
  PutNumber(block, 1, first.number);
  PutNumber(block, 3, -1);
  PutText(block, 5, first.name.c_str(), 25);
  PutText(block, 30, "(48x?.?mm2)", 25);
  SaveState(run, kCableBase, block, sizeof block);
}

const ListForm kDeviceNames = {"NameList_V10.0", 15, 39, 128, 5046};
const ListForm kDeviceTypes = {"TypeList_V10.0", 15, 43, 128, 5562};
const ListForm kDeviceNominals = {"NominalList_V10.0", 18, 69, 128, 8919};
constexpr int kDeviceUnit = 2;
const char kDeviceBase[] = "Keszulek";
const char kNoItem[] = "Nincs.....";

// "Keszulek.Sta": the first remaining main group as the current choice.
void WriteDeviceState(const PruneRun& run, int unit) {
  uint8_t block[222] = {0};
  FirstEntry first = FirstOfMainList(unit, kDeviceNames, kNoItem);
  PutNumber(block, 1, first.number);
  for (int at : {3, 5, 7, 9}) PutNumber(block, at, -1);
  PutText(block, 11, first.name.c_str(), 37);
  for (int at : {48, 85}) PutText(block, at, kNoItem, 37);
  PutText(block, 122, kNone, 37);
  for (int at : {159, 180, 201}) PutText(block, at, kNoItem, 21);
  SaveState(run, kDeviceBase, block, sizeof block);
}

// The three values of a nominal text (tab-separated) as "a/b/c".
std::string NominalLabel(const std::string& text) {
  std::string values[3];
  size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    size_t tab = text.find('\t', start);
    values[i] = text.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
    if (tab == std::string::npos) {
      start = text.size();
    } else {
      start = tab + 1;
    }
  }
  return values[0] + "/" + values[1] + "/" + values[2];
}

const ListForm kTerminalNames = {nullptr, 0, 23, 256, 256 * 23};
const ListForm kTerminalTypes = {"Terminal_KOD_V9.10", 19, 23, 73, 1721};
constexpr int kTerminalUnit = 9;
const char kTerminalBase[] = "Sorkapoc";

// The state file of a database of three list levels: at 1 the first remaining main group's number,
// the value -1 at 3 and 5, at 7 its name, and the two lower levels' texts ("Sorkapoc.Sta",
// "Anyagok.Sta").
struct ThreeLevelState {
  const char* baseName;
  int size;
  int nameRoom;
  int secondAt;
  const char* secondText;
  int thirdAt;
  const char* thirdText;
};
void WriteThreeLevelState(const PruneRun& run, int unit, const ListForm& form, const ThreeLevelState& st) {
  uint8_t block[130] = {0};
  FirstEntry first = FirstOfMainList(unit, form, kNone);
  PutNumber(block, 1, first.number);
  PutNumber(block, 3, -1);
  PutNumber(block, 5, -1);
  PutText(block, 7, first.name.c_str(), st.nameRoom);
  PutText(block, st.secondAt, st.secondText, st.nameRoom);
  PutText(block, st.thirdAt, st.thirdText, st.nameRoom);
  SaveState(run, st.baseName, block, st.size);
}

// "Sorkapoc.Sta": the first remaining main group as the current choice.
void WriteTerminalState(const PruneRun& run, int unit) {
  WriteThreeLevelState(run, unit, kTerminalNames, {kTerminalBase, 70, 21, 28, kNone, 49, kNoItem});
}

// Opens a database of the run's folder for writing; false when it cannot be opened. A facility
// without one of its databases has nothing to prune there: that is no error of the run.
bool OpenDatabase(const PruneRun& run, int unit, int kind, const char* baseName, const char* signature) {
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  return OpenMasterDataFile(unit, run.folder.c_str(), kind, baseName, signature, 1) >= 0;
}

// Rewrites an older signature to the current one once a list was written in the current form.
void SignCurrent(const ListWalk& walk, int unit, const char* signature, int level) {
  if (!walk.written || common::MasterData().versionLevel >= level) return;
  DataBaseNameWrite(unit, 0, 1, signature);
  common::MasterData().versionLevel = level;
}

// A kept item's material list (its cost data, segment 3): the code of every line in use. Only
// while materials take part: the material database is pruned by these codes.
void AddCostCodes(const PruneRun& run, int unit, int level, int element) {
  if (!run.options.Materials() || ReadCostData(unit, level, element, 3) < 0) return;
  const CostDataRecord& cost = common::ElementRecords().cost;
  for (int i = 0; i < 12 && cost.lineValues[i] > 0; ++i) {
    char code[kMaterialCodeLength + 1] = {0};
    memcpy(code, cost.lineCodes[i], kMaterialCodeLength);
    if (code[0] && code[0] != '?') AddUsedMaterialCode(*run.marks, code);
  }
}

// The codes of a kept cable construct: the texts of its cable type record that hold one.
void AddCableTypeCodes(const PruneRun& run, int unit, int construct) {
  if (!run.options.Materials() || ReadCableTypeRecord(unit, construct) < 0) return;
  const CableTypeRecord& type = common::ElementRecords().cable;
  for (const char* text : type.texts) {
    char code[kMaterialCodeLength + 1] = {0};
    memcpy(code, text, kMaterialCodeLength);
    if (code[0] && code[0] != '?') AddUsedMaterialCode(*run.marks, code);
  }
}

const ListForm kMaterialNames = {"Material_V10.0", 15, 47, 64, 3070};
constexpr int kMaterialUnit = 10;
const char kMaterialBase[] = "Anyagok";

// "Anyagok.Sta": the first remaining main group as the current choice.
void WriteMaterialState(const PruneRun& run, int unit) {
  WriteThreeLevelState(run, unit, kMaterialNames, {kMaterialBase, 130, 41, 48, kNone, 89, kNone});
}

}  // namespace

int PruneMaterialDataBase(PruneRun& run) {
  if (!OpenDatabase(run, kMaterialUnit, MASTERDATA_MATERIALS, kMaterialBase, common::kMaterialSignature)) return 0;
  // The code index of this database turns the collected codes into material marks. Without an
  // index no material could be told used: the database is left as it is.
  FreeMaterialIndex();
  OpenMaterialDataBase(kMaterialUnit, run.folder.c_str(), 0);
  const bool indexed = common::MasterData().materialIndex && common::MasterData().materialCount > 0;
  if (indexed) MarkUsedMaterialCodes(*run.marks);
  FreeMaterialIndex();
  if (!indexed) {
    DataBaseUnitClose(kMaterialUnit);
    return 0;
  }
  ListWalk walk{run, kMaterialUnit};
  UsageMarks& marks = *run.marks;
  auto items = [&](int subGroup, const std::string& name) {
    return walk.Prune(2, subGroup, 3, kMaterialNames, name, [&](int material, const std::string&) {
      return marks.materials.Marked(material);
    });
  };
  auto groups = [&](int group, const std::string& name) {
    return walk.Prune(1, group, 2, kMaterialNames, name,
                      [&](int subGroup, const std::string& n) { return subGroup >= 1 && items(subGroup, n) != 0; });
  };
  walk.Prune(0, 1, 1, kMaterialNames, std::string(),
             [&](int group, const std::string& n) { return group >= 1 && groups(group, n) != 0; });
  SignCurrent(walk, kMaterialUnit, common::kMaterialSignature, 5);
  WriteMaterialState(run, kMaterialUnit);
  return CompressMasterDataFile(run, kMaterialUnit, kMaterialBase) ? 1 : 0;
}

bool CompressMasterDataFile(const PruneRun& run, int unit, const char* baseName) {
  std::string store = run.folder + baseName + ".Msf";
  std::string work = run.folder + baseName + ".Tmp";
  bool done = common::CompressStoreInPlace(unit, store.c_str(), work.c_str(), run.progress);
  DataBaseUnitClose(unit);
  return done;
}

int PruneCableDataBase(PruneRun& run) {
  if (!OpenDatabase(run, kCableUnit, MASTERDATA_CABLES, kCableBase, common::kCableSignature)) return 0;
  ListWalk walk{run, kCableUnit};
  UsageMarks& marks = *run.marks;
  walk.Prune(0, 1, 1, kCableGroups, std::string(), [&](int group, const std::string& groupName) {
    if (group < 1) return false;
    int left = walk.Prune(1, group, 2, kCableConstructs, groupName, [&](int construct, const std::string&) {
      if (!marks.cableTypes.Marked(construct)) return false;
      AddCableTypeCodes(run, kCableUnit, construct);
      AddCostCodes(run, kCableUnit, 2, construct);
      return true;
    });
    // A group whose list cannot be read is kept as it is; one with nothing left goes.
    return left != 0;
  });
  SignCurrent(walk, kCableUnit, common::kCableSignature, 5);
  WriteCableState(run, kCableUnit);
  return CompressMasterDataFile(run, kCableUnit, kCableBase) ? 1 : 0;
}

namespace {

// The numbers a list of (level, element) names; empty when it cannot be read.
std::vector<int> ListedNumbers(int unit, int level, int element, const ListForm& form) {
  std::vector<uint8_t> buffer;
  int count = 0;
  std::vector<int> out;
  if (!ReadList(unit, level, element, form, buffer, count)) return out;
  for (int i = 0; i < count; ++i) out.push_back(ItemNumber(buffer.data() + form.tagLength + i * form.itemSize));
  return out;
}

// Deletes the elements 1..room of the level that `keep` refuses, then cuts the level to room.
template <typename Keep>
void CutLevel(int unit, int level, int room, Keep keep) {
  int capacity = 0;
  if (GetHiearcElems(unit, level, &capacity) < 0 || capacity <= 0) capacity = room;
  const int last = capacity < room ? capacity : room;
  for (int element = 1; element <= last; ++element)
    if (!keep(element) && DataBaseCheck(unit, level, element) == 0) DataBaseDeleteElem(unit, level, element);
  ReduceDataHiearc(unit, level, room);
}

}  // namespace

void PruneTerminalManufacturerData(PruneRun& run, int unit) {
  const UsageMarks& marks = *run.marks;
  // What the lists left by the walk still name stays on its level, so that no list names a deleted
  // element; beyond that a group or type stays only when it is marked.
  std::vector<bool> mainGroups(257, false), groups(4097, false), types(8193, false);
  for (int m : ListedNumbers(unit, 0, 1, kTerminalNames)) {
    if (m < 1 || m > 256) continue;
    mainGroups[static_cast<size_t>(m)] = true;
    for (int g : ListedNumbers(unit, 1, m, kTerminalNames)) {
      if (g < 1 || g > 4096) continue;
      groups[static_cast<size_t>(g)] = true;
      for (int t : ListedNumbers(unit, 2, g, kTerminalTypes))
        if (t >= 1 && t <= 8192) types[static_cast<size_t>(t)] = true;
    }
  }
  ReduceDataHiearc(unit, 0, 1);
  CutLevel(unit, 1, 256, [&](int e) { return mainGroups[static_cast<size_t>(e)]; });
  CutLevel(unit, 2, 4096, [&](int e) { return groups[static_cast<size_t>(e)] || marks.terminalGroups.Marked(e); });
  CutLevel(unit, 3, 8192, [&](int e) { return types[static_cast<size_t>(e)] || marks.terminalTypes.Marked(e); });
  int segments = 0;
  if (DataBaseGetSegmens(unit, 0, 1, &segments, nullptr, 0) >= 0)
    for (int segment = 2; segment <= segments; ++segment) DataBaseSegmensWrite(unit, 0, 1, segment, nullptr, 0);
}

int PruneTerminalDataBase(PruneRun& run) {
  if (!OpenDatabase(run, kTerminalUnit, MASTERDATA_TERMINALS, kTerminalBase, common::kTerminalSignature)) return 0;
  ListWalk walk{run, kTerminalUnit};
  UsageMarks& marks = *run.marks;
  auto types = [&](int group, const std::string& name) {
    return walk.Prune(2, group, 3, kTerminalTypes, name, [&](int type, const std::string&) {
      if (!marks.terminalTypes.Marked(type)) return false;
      AddCostCodes(run, kTerminalUnit, 3, type);
      return true;
    });
  };
  auto groups = [&](int mainGroup, const std::string& name) {
    return walk.Prune(1, mainGroup, 2, kTerminalNames, name, [&](int group, const std::string& n) {
      if (group < 1 || group > 4096) return false;
      return types(group, n) != 0 || marks.terminalGroups.Marked(group);
    });
  };
  walk.Prune(0, 1, 1, kTerminalNames, std::string(),
             [&](int mainGroup, const std::string& n) { return mainGroup >= 1 && groups(mainGroup, n) != 0; });
  SignCurrent(walk, kTerminalUnit, common::kTerminalSignature, 3);
  if (!run.Stopped() && GetTerminalManufacturerNumber(kTerminalUnit, nullptr) > 0)
    PruneTerminalManufacturerData(run, kTerminalUnit);
  WriteTerminalState(run, kTerminalUnit);
  return CompressMasterDataFile(run, kTerminalUnit, kTerminalBase) ? 1 : 0;
}

int PruneSymbolDataBase(PruneRun& run, const SymbolPass& pass) {
  if (!OpenDatabase(run, pass.unit, pass.kind, pass.baseName, pass.signature)) return 0;
  if (LoadSymbolList(pass.unit, pass.kind) < 0) {
    FreeSymbolList();
    DataBaseUnitClose(pass.unit);
    return 0;
  }
  common::MasterDataState& md = common::MasterData();
  SymbolListItem scratch;
  std::vector<int> doomed;
  bool removed = false;
  for (int i = 0; i < md.symbolCount && md.symbolList && !run.Stopped();) {
    SymbolListItem& item = md.symbolList[i];
    int number = item.number;
    if (number >= 1 && number <= pass.highest && pass.marks->Marked(number)) {
      if (pass.frames) {
        int frame = -1;
        if (GetSymbolFrameNumber(pass.unit, number, &frame) == 0) pass.frames->Mark(frame);
      }
      ++i;
      continue;
    }
    if (number >= 1) doomed.push_back(number);
    MoveRecordInArray(md.symbolList, sizeof(SymbolListItem), i + 1, md.symbolCount, &scratch);
    --md.symbolCount;
    memset(&md.symbolList[md.symbolCount], 0, sizeof(SymbolListItem));
    removed = true;
  }
  if (removed) {
    // The list first, the symbols after it (see ListWalk::Prune).
    if (WriteSymbolGroupList(pass.unit, pass.kind, 1) >= 0)
      for (int number : doomed) DataBaseDeleteElem(pass.unit, pass.level, number);
    uint8_t block[96] = {0};
    ResetSymbolChoice();
    memcpy(block, &md.choice, sizeof md.choice);
    if (md.symbolCount > 0) {
      PutNumber(block, 1, md.symbolList[0].number);
      memset(block + 3, 0, 36);
      memcpy(block + 3, md.symbolList[0].name, strnlen(md.symbolList[0].name, 35));
    }
    SaveState(run, pass.stateName ? pass.stateName : pass.baseName, block, sizeof block);
  }
  FreeSymbolList();
  if (!pass.compress) {
    DataBaseUnitClose(pass.unit);
    return 1;
  }
  return CompressMasterDataFile(run, pass.unit, pass.baseName) ? 1 : 0;
}

void PruneCircuitSymbols(PruneRun& run) {
  UsageMarks& m = *run.marks;
  PruneSymbolDataBase(run, {MASTERDATA_CIRCUIT_SYMBOLS, "Radadevo", nullptr, common::kCircuitSymbolSignature, 4, 1,
                            &m.circuitSymbols, 2048, &m.circuitFrames, false});
  PruneSymbolDataBase(run, {MASTERDATA_FRAMES, "Radadevo", "Keretek", common::kCircuitSymbolSignature, 3, 2,
                            &m.circuitFrames, 1024, nullptr, true});
}

void PruneSingleLineSymbols(PruneRun& run) {
  PruneSymbolDataBase(run, {MASTERDATA_SINGLE_LINE_SYMBOLS, "Egyvonal", nullptr, common::kSingleLineSymbolSignature,
                            5, 1, &run.marks->singleLineSymbols, 2048, nullptr, true});
}

void PrunePlaceSymbols(PruneRun& run) {
  PruneSymbolDataBase(run, {MASTERDATA_ARRANGEMENT_SYMBOLS, "Elrendez", nullptr, common::kArrangementSymbolSignature,
                            6, 1, &run.marks->placeSymbols, 2048, nullptr, true});
}

void PruneCabinetSymbols(PruneRun& run) {
  PruneSymbolDataBase(run, {MASTERDATA_CABINET_SYMBOLS, "Szekreny", nullptr, common::kCabinetSymbolSignature, 7, 1,
                            &run.marks->cabinetSymbols, 1024, nullptr, true});
}

void PruneMasterDatabases(PruneRun& run, const AmputationOptions& o) {
  auto step = [&](int text) {
    if (run.Stopped()) return false;
    if (run.messages && run.showStep) run.showStep(text);
    return true;
  };
  // Each database's two steps (its pruning and its compression) on the bar.
  auto done = [&] {
    run.Advance();
    run.Advance();
  };
  if (o.On(o.devices)) {
    if (!step(1703)) return;
    PruneDeviceDataBase(run);
    run.Advance();
    done();
  }
  if (o.Circuit()) {
    if (!step(1704)) return;
    PruneCircuitSymbols(run);
    done();
  }
  if (o.Single()) {
    if (!step(1705)) return;
    PruneSingleLineSymbols(run);
    done();
  }
  if (o.Place()) {
    if (!step(1706)) return;
    PrunePlaceSymbols(run);
    done();
  }
  if (o.On(o.cabinets)) {
    if (!step(1707)) return;
    PruneCabinetSymbols(run);
    done();
  }
  if (o.On(o.cables)) {
    if (!step(1708)) return;
    PruneCableDataBase(run);
    done();
  }
  if (o.On(o.terminals)) {
    if (!step(1709)) return;
    PruneTerminalDataBase(run);
    done();
  }
  if (o.Materials()) {
    if (!step(1710)) return;
    PruneMaterialDataBase(run);
    done();
  }
}

namespace {

// The symbols a kept device type names: those of its circuit connection points, of its
// single-line connection points and its arrangement symbol, each for the passes chosen.
void MarkKeptTypeSymbols(PruneRun& run, int unit, int type) {
  const AmputationOptions& o = run.options;
  UsageMarks& marks = *run.marks;
  // The circuit and single-line readers share one buffer.
  const DeviceConnectPointList& points = common::DeviceConnectPoints();
  auto markAll = [&](MarkTable& table) {
    const int count = points.count < 0 ? 0 : (points.count > DEVICE_CONNECT_POINTS_MAX ? DEVICE_CONNECT_POINTS_MAX : points.count);
    for (int i = 0; i < count; ++i) table.Mark(points.items[i].symbol_number);
  };
  if (o.Circuit()) {
    ReadDeviceSymbolConnectPoints(unit, type);
    markAll(marks.circuitSymbols);
  }
  if (o.Single()) {
    ReadDeviceSingleLineConnectPoints(unit, type);
    markAll(marks.singleLineSymbols);
  }
  if (o.Place()) {
    int16_t reference = -1;
    ReadDeviceArrangementRef(unit, type, 0, &reference);
    marks.placeSymbols.Mark(reference);
  }
}

}  // namespace

int PruneDeviceDataBase(PruneRun& run) {
  if (!OpenDatabase(run, kDeviceUnit, MASTERDATA_DEVICES, kDeviceBase, common::kDeviceSignature)) return 0;
  ListWalk walk{run, kDeviceUnit};
  UsageMarks& marks = *run.marks;
  // A parent whose list cannot be read (-1) is kept as it is; one with nothing left goes.
  auto nominals = [&](int type, const std::string& typeName) {
    return walk.Prune(3, type, 4, kDeviceNominals, typeName,
                      [&](int nominal, const std::string&) {
                        if (!marks.deviceNominals.Marked(nominal)) return false;
                        AddCostCodes(run, kDeviceUnit, 4, nominal);
                        return true;
                      },
                      NominalLabel);
  };
  auto types = [&](int subGroup, const std::string& name) {
    return walk.Prune(2, subGroup, 3, kDeviceTypes, name, [&](int type, const std::string& typeName) {
      if (type < 1 || type > 8192) return false;
      if (nominals(type, typeName) == 0 && !marks.deviceTypes.Marked(type)) return false;
      MarkKeptTypeSymbols(run, kDeviceUnit, type);
      return true;
    });
  };
  auto subGroups = [&](int group, const std::string& name) {
    return walk.Prune(1, group, 2, kDeviceNames, name,
                      [&](int subGroup, const std::string& n) { return subGroup >= 1 && types(subGroup, n) != 0; });
  };
  auto groups = [&](int mainGroup, const std::string& name) {
    return walk.Prune(0, mainGroup, 1, kDeviceNames, name,
                      [&](int group, const std::string& n) { return group >= 1 && subGroups(group, n) != 0; });
  };
  walk.Prune(0, 1, 0, kDeviceNames, std::string(),
             [&](int mainGroup, const std::string& n) { return mainGroup >= 2 && groups(mainGroup, n) != 0; });
  SignCurrent(walk, kDeviceUnit, common::kDeviceSignature, 5);
  WriteDeviceState(run, kDeviceUnit);
  return CompressMasterDataFile(run, kDeviceUnit, kDeviceBase) ? 1 : 0;
}

}  // namespace projexa
