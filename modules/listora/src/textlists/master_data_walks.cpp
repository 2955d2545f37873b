// The text lists of a data scope's master databases, written by the module's test entry
// (include/listora/testing.h) through walks of its own over the databases' child lists until the
// list run of the lists main dialog and its master-data walkers are built: the device, cable,
// terminal and material lists.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <listora/testing.h>
#include <tabulon.h>

#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "store/list_page_store.h"
#include "textlists/master_data_walks.h"
#include "textlists/text_list_lines.h"
#include "textlists/text_list_pages.h"

namespace listora {
namespace {

// A child list kind: its tag (none: an untagged list), item size, largest count and buffer size.
struct ChildList {
  const char* tag;
  int itemSize;
  int largestCount;
  int bufferSize;
};
const ChildList kNames = {"NameList_V10.0", 39, 128, 5046};
const ChildList kTypes = {"TypeList_V10.0", 43, 128, 5562};
const ChildList kMaterials = {"Material_V10.0", 47, 64, 3070};
const ChildList kCableTypes = {"CableType_V10.0", 31, 128, 4015};
const ChildList kConstructions = {"CableConstruct_V10.0", 31, 128, 4020};
const ChildList kTerminalGroups = {nullptr, 23, 256, 5911};
const ChildList kTerminalCodes = {"Terminal_KOD_V9.10", 23, 73, 1721};

// One listed child: its element number and the text its item carries after the number.
struct Child {
  int element;
  std::string text;
};

// The children an element lists in its segment 1, in list order.
std::vector<Child> Children(int unit, int level, int owner, const ChildList& kind) {
  std::vector<Child> out;
  std::vector<char> buffer(static_cast<size_t>(kind.bufferSize), 0);
  int count = 0;
  const int tagLength = kind.tag ? static_cast<int>(strlen(kind.tag)) + 1 : 0;
  const int result =
      kind.tag ? DataNameListBE_Version(unit, level, kind.bufferSize, kind.itemSize, kind.largestCount, buffer.data(),
                                        owner, &count, kind.tag, tagLength)
               : DataNameListBE(unit, level, kind.bufferSize, kind.itemSize, kind.largestCount, buffer.data(), owner,
                                &count);
  if (result < 0) return out;
  for (int i = 0; i < count && tagLength + (i + 1) * kind.itemSize <= kind.bufferSize; ++i) {
    const char* item = buffer.data() + tagLength + i * kind.itemSize;
    int16_t element = 0;
    memcpy(&element, item, sizeof element);
    if (element > 0) out.push_back({element, std::string(item + 2, strnlen(item + 2, static_cast<size_t>(kind.itemSize - 2)))});
  }
  return out;
}

void SetLevel(ListLineInput& in, int level, int element) {
  in.numbers[level] = element;
  in.isNew[level] = true;
  memset(in.names[level], 0, sizeof in.names[level]);
  if (element > 0) DataBaseNameRead(in.unit, level, element, in.names[level], 40);
  for (int deeper = level + 1; deeper < kLineLevels; ++deeper) in.numbers[deeper] = -1;
}

void SetArticleCode(ListLineInput& in, const char* code) {
  memset(in.articleCode, 0, sizeof in.articleCode);
  memcpy(in.articleCode, code, strnlen(code, sizeof in.articleCode - 1));
}

ListLineInput& StartWalk(int unit) {
  ListLineInput& in = LineInput();
  in = ListLineInput();
  in.unit = unit;
  return in;
}

}  // namespace

void WalkDevices(int unit, RecordOperation entry) {
  ListLineInput& in = StartWalk(unit);
  for (const Child& main : Children(unit, 0, 1, kNames)) {
    SetLevel(in, 0, main.element);
    const std::vector<Child> groups = Children(unit, 0, main.element, kNames);
    if (groups.empty()) entry(-1);
    for (const Child& group : groups) {
      SetLevel(in, 1, group.element);
      const std::vector<Child> devices = Children(unit, 1, group.element, kNames);
      if (devices.empty()) entry(-1);
      for (const Child& device : devices) {
        SetLevel(in, 2, device.element);
        ReadNameShortCode(unit, device.element);
        memset(in.designationCode, 0, sizeof in.designationCode);
        memcpy(in.designationCode, common::ElementRecords().code, strnlen(common::ElementRecords().code, 4));
        ReadAttributeTexts(unit, device.element);
        memcpy(in.attributes, common::ElementRecords().attributes.texts, sizeof in.attributes);
        const std::vector<Child> types = Children(unit, 2, device.element, kTypes);
        if (types.empty()) entry(-1);
        for (size_t t = 0; t < types.size(); ++t) {
          SetLevel(in, 3, types[t].element);
          entry(static_cast<int>(t));
        }
      }
    }
  }
}

// Groups (level 1), materials (level 2) and their names (level 3), each with its article code.
void WalkMaterials(int unit, RecordOperation entry) {
  ListLineInput& in = StartWalk(unit);
  for (const Child& group : Children(unit, 0, 1, kMaterials)) {
    SetLevel(in, 1, group.element);
    const std::vector<Child> materials = Children(unit, 1, group.element, kMaterials);
    if (materials.empty()) entry(-1);
    for (const Child& material : materials) {
      SetLevel(in, 2, material.element);
      const std::vector<Child> names = Children(unit, 2, material.element, kMaterials);
      if (names.empty()) entry(-1);
      for (size_t i = 0; i < names.size(); ++i) {
        SetLevel(in, 3, names[i].element);
        ReadArticleCode(unit, 3, names[i].element);
        SetArticleCode(in, common::ElementRecords().code);
        entry(static_cast<int>(i));
      }
    }
  }
}

// Cable types (level 1) and their constructions (level 2) with the construction's cable record,
// whose first code is the construction's article code.
void WalkCables(int unit, RecordOperation entry) {
  ListLineInput& in = StartWalk(unit);
  for (const Child& type : Children(unit, 0, 1, kCableTypes)) {
    SetLevel(in, 1, type.element);
    const std::vector<Child> constructions = Children(unit, 1, type.element, kConstructions);
    if (constructions.empty()) entry(-1);
    for (size_t i = 0; i < constructions.size(); ++i) {
      SetLevel(in, 2, constructions[i].element);
      ReadCableTypeRecord(unit, constructions[i].element);
      in.cable = common::ElementRecords().cable;
      SetArticleCode(in, in.cable.texts[0]);
      entry(static_cast<int>(i));
    }
  }
}

// Terminal groups (level 1), terminal types (level 2) with their type record, and the codes of a
// type (level 3), named by their list items, each with its article code.
void WalkTerminals(int unit, RecordOperation entry) {
  ListLineInput& in = StartWalk(unit);
  for (const Child& group : Children(unit, 0, 1, kTerminalGroups)) {
    SetLevel(in, 1, group.element);
    const std::vector<Child> types = Children(unit, 1, group.element, kTerminalGroups);
    if (types.empty()) entry(-1);
    for (const Child& type : types) {
      SetLevel(in, 2, type.element);
      ReadTerminalTypeData(unit, type.element);
      memcpy(in.terminalType, common::MasterData().terminalType, sizeof in.terminalType);
      const std::vector<Child> codes = Children(unit, 2, type.element, kTerminalCodes);
      if (codes.empty()) entry(-1);
      for (size_t i = 0; i < codes.size(); ++i) {
        in.numbers[3] = codes[i].element;
        in.isNew[3] = true;
        memset(in.names[3], 0, sizeof in.names[3]);
        memcpy(in.names[3], codes[i].text.data(), codes[i].text.size() < 21 ? codes[i].text.size() : 20);
        ReadArticleCode(unit, 3, codes[i].element);
        SetArticleCode(in, common::ElementRecords().code);
        entry(static_cast<int>(i));
      }
    }
  }
}

void WalkCabinets(int unit, RecordOperation entry) {
  ListLineInput& in = StartWalk(unit);
  LoadSymbolList(unit, MASTERDATA_CABINET_SYMBOLS);
  const common::MasterDataState& md = common::MasterData();
  for (int i = 0; md.symbolList && i < md.symbolCount; ++i) {
    const SymbolListItem& item = md.symbolList[i];
    in.numbers[1] = item.number;
    in.isNew[1] = true;
    memset(in.names[1], 0, sizeof in.names[1]);
    memcpy(in.names[1], item.name, strnlen(item.name, sizeof item.name));
    entry(i);
  }
  FreeSymbolList();
}

namespace {

// A master database with a text list here: its list file, the list's start, its walk and line.
struct MasterDataList {
  const char* database;
  const char* file;
  void (*begin)(void);
  void (*walk)(int unit, RecordOperation entry);
  RecordOperation line;
};
const MasterDataList kTextLists[] = {
    {"Keszulek", "KeszulekElem.Txt", BeginDeviceTextList, WalkDevices, WriteDeviceListEntry},
    {"Kabelek", "KabelElem.Txt", BeginCableTextList, WalkCables, WriteCableListLine},
    {"Sorkapoc", "SorkapocsElem.Txt", BeginTerminalTextList, WalkTerminals, WriteTerminalListLine},
    {"Anyagok", "EgyebElem.Txt", BeginMaterialTextList, WalkMaterials, WriteMaterialListLine},
};

}  // namespace
}  // namespace listora

using namespace listora;

WIN32_API int ListoraWriteTextList(int unit, const char* database) {
  const MasterDataList* kind = nullptr;
  for (const MasterDataList& k : kTextLists)
    if (database && strcmp(database, k.database) == 0) kind = &k;
  if (!kind) return 2;
  const std::string folder = Store().listFolder;
  if (DataBaseUnitOpen(unit, (folder + database + ".Msf").c_str(), 0) < 0) return 3;
  CreateDirectoryA(ListSubfolder().c_str(), nullptr);
  LoadListCompanyLines();
  bool ok = OpenTextListFile(ListSubfolder() + kind->file);
  if (ok) {
    kind->begin();
    kind->walk(unit, kind->line);
    WriteListPageFoot();
    ok = CloseTextListFile();
  }
  DataBaseUnitClose(unit);
  return ok ? 0 : 1;
}
