// The device text list of a data scope's device database, written by the module's test entry
// (include/listora/testing.h) through a walk of its own over the database's element lists until
// the list run of the lists main dialog and its master-data walkers are built.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <listora/testing.h>
#include <tabulon.h>

#include "common/masterdata/element_records.h"
#include "store/list_page_store.h"
#include "textlists/text_list_lines.h"
#include "textlists/text_list_pages.h"

namespace listora {
namespace {

#pragma pack(push, 1)
struct ListItem {
  int16_t element;
  char name[37];
};
#pragma pack(pop)

// The elements an owner lists in its segment 1: the tag, then items of itemBytes bytes, each
// starting with the listed element's number; the owner's attribute word holds the count.
std::vector<int> Listed(int unit, int level, int owner, int tagBytes, int itemBytes) {
  std::vector<int> out;
  int16_t count = 0;
  if (DataBaseJellemzoRead(unit, level, owner, &count, 1) < 0 || count <= 0) return out;
  std::vector<char> bytes(static_cast<size_t>(tagBytes + (count + 1) * itemBytes), 0);
  int length = 0;
  if (DataBaseSegmensRead(unit, level, owner, 1, bytes.data(), static_cast<int>(bytes.size()), &length) < 0) return out;
  for (int i = 0; i < count && tagBytes + (i + 1) * itemBytes <= length; ++i) {
    int16_t element = 0;
    memcpy(&element, bytes.data() + tagBytes + i * itemBytes, sizeof element);
    if (element > 0) out.push_back(element);
  }
  return out;
}

void Name(int unit, int level, int element, char* out, int size) {
  memset(out, 0, static_cast<size_t>(size));
  DataBaseNameRead(unit, level, element, out, size - 1);
}

void SetLevel(ListLineInput& in, int level, int element) {
  in.numbers[level] = element;
  in.isNew[level] = true;
  if (element > 0) Name(in.unit, level, element, in.names[level], 40);
  for (int deeper = level + 1; deeper < kLineLevels; ++deeper) in.numbers[deeper] = -1;
}

constexpr int kNameListTag = 15, kTypeListTag = 15, kNameItem = 39, kTypeItem = 43;

void WalkDevices(int unit) {
  ListLineInput& in = LineInput();
  in = ListLineInput();
  in.unit = unit;
  for (int main : Listed(unit, 0, 1, kNameListTag, kNameItem)) {
    SetLevel(in, 0, main);
    const std::vector<int> groups = Listed(unit, 0, main, kNameListTag, kNameItem);
    if (groups.empty()) WriteDeviceListEntry(-1);
    for (int group : groups) {
      SetLevel(in, 1, group);
      const std::vector<int> devices = Listed(unit, 1, group, kNameListTag, kNameItem);
      if (devices.empty()) WriteDeviceListEntry(-1);
      for (int device : devices) {
        SetLevel(in, 2, device);
        ReadNameShortCode(unit, device);
        memset(in.designationCode, 0, sizeof in.designationCode);
        memcpy(in.designationCode, common::ElementRecords().code, strnlen(common::ElementRecords().code, 4));
        ReadAttributeTexts(unit, device);
        memcpy(in.attributes, common::ElementRecords().attributes.texts, sizeof in.attributes);
        const std::vector<int> types = Listed(unit, 2, device, kTypeListTag, kTypeItem);
        if (types.empty()) WriteDeviceListEntry(-1);
        for (size_t t = 0; t < types.size(); ++t) {
          SetLevel(in, 3, types[t]);
          WriteDeviceListEntry(static_cast<int>(t));
        }
      }
    }
  }
}

}  // namespace
}  // namespace listora

using namespace listora;

WIN32_API int ListoraWriteTextList(int unit, const char* database) {
  if (!database || strcmp(database, "Keszulek") != 0) return 2;
  const std::string folder = Store().listFolder;
  if (DataBaseUnitOpen(unit, (folder + database + ".Msf").c_str(), 0) < 0) return 3;
  CreateDirectoryA(ListSubfolder().c_str(), nullptr);
  LoadListCompanyLines();
  bool ok = OpenTextListFile(ListSubfolder() + "KeszulekElem.Txt");
  if (ok) {
    BeginDeviceTextList();
    WalkDevices(unit);
    WriteListPageFoot();
    ok = CloseTextListFile();
  }
  DataBaseUnitClose(unit);
  return ok ? 0 : 1;
}
