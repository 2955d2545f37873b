// Master databases of the data folder for the tests of the lists written from them: the module
// entered in the data scope, a new store of the name given, and the child lists of its elements.
#pragma once

#include <stdint.h>
#include <string.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <tabulon.h>

#include "common/masterdata/name_lists.h"
#include "listora_fixture.h"
#include "store/list_state.h"

namespace listoratest {

using Items = std::initializer_list<std::pair<int, const char*>>;

class MasterDataStores : public ListoraFixture {
 protected:
  void SetUp() override {
    ListoraFixture::SetUp();
    WriteScopeChoice(0);
    Enter();
    listora::State().cableLines = listora::State().terminalLines = listora::State().materialLines = 256;
    unit = GetFirstFreeUnit();
  }
  void NewStore(const char* base) {
    const short levels[] = {1, 8, 8, 8, 8, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(unit, (std::string("C:\\ZarvoWin32\\Data\\") + base + ".Msf").c_str(), levels), 0);
  }
  // The children of an element as its segment 1 lists them (tag null: an untagged list); each
  // child is named in the store with its item's text.
  void List(int level, int owner, const char* tag, int itemSize, Items items, bool nameChildren = true) {
    const int tagLength = tag ? static_cast<int>(strlen(tag)) + 1 : 0;
    std::vector<char> buffer(static_cast<size_t>(tagLength + (items.size() + 1) * itemSize), 0);
    if (tag) memcpy(buffer.data(), tag, static_cast<size_t>(tagLength));
    int i = 0;
    for (const auto& item : items) {
      char* at = buffer.data() + tagLength + i++ * itemSize;
      const int16_t element = static_cast<int16_t>(item.first);
      memcpy(at, &element, sizeof element);
      strncpy(at + 2, item.second, static_cast<size_t>(itemSize - 3));
      if (nameChildren) {
        ASSERT_GE(DataBaseNameWrite(unit, level + 1, item.first, item.second), 0);
      }
    }
    const int count = static_cast<int>(items.size());
    if (tag) {
      ASSERT_GE(DataNameListKI_Version(unit, level, itemSize, buffer.data(), owner, count, tag, tagLength), 0);
    } else {
      ASSERT_GE(DataNameListKI(unit, level, itemSize, buffer.data(), owner, count), 0);
    }
  }
  int unit = -1;
};

}  // namespace listoratest
