// A cable type chosen in the selection library: the current core fitted to the new core count, the
// core names cut at 15 characters, the check state and the cable data.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "dialog/cable_type.h"

namespace analyra {
namespace {

// Runs TakePickedCableType on a zeroed settings record and checks the fields it leaves behind. The
// first test varies the core count alone and watches the current core. The second hands over
// names, indexes, check state and cable data together, with some names too long for their fields,
// to fix where they are cut.
TEST(CableTypeChoice, TheCurrentCoreFitsTheNewCoreCount) {
  struct Case {
    int cores;
    // Expected core after starting from core 3: five cores keep 3, three cores give the last index
    // 2, but two cores give 0 and not their last index 1.
    int current;
  } cases[] = {{2, 0}, {3, 2}, {5, 3}, {1, 0}, {0, 0}};
  for (const Case& c : cases) {
    ProjectSettingsRecord s;
    memset(&s, 0, sizeof s);
    s.cable_current_core = 3;
    PickedCableType picked;
    picked.cores = c.cores;
    TakePickedCableType(s, picked);
    EXPECT_EQ(s.cable_current_core, c.current) << c.cores << " cores";
    EXPECT_EQ(s.cable_core_count, c.cores);
  }
}

TEST(CableTypeChoice, NamesIndexesCheckStateAndDataAreStored) {
  ProjectSettingsRecord s;
  memset(&s, 0, sizeof s);
  s.cable_type_check_state = 0x2;
  s.change_marker = 255;
  static char names[kPickedCores * kPickedCoreNameBytes] = {0};
  strcpy(names, "L1");
  strcpy(names + kPickedCoreNameBytes, "a name of twenty chars");
  // Entries start kPickedCoreNameBytes apart, so entry 3 is a fourth name, and with cores at 3 it
  // must not reach the record.
  strcpy(names + 3 * kPickedCoreNameBytes, "beyond the count");
  uint8_t data[54];
  for (int i = 0; i < 54; ++i) data[i] = static_cast<uint8_t>(i + 1);
  PickedCableType picked;
  picked.type = 7;
  picked.construction = 2;
  picked.cores = 3;
  strcpy(picked.typeName, "NYY-J type name that is long");
  strcpy(picked.constructionName, "3x2.5");
  picked.coreNames = names;
  picked.cableData = data;
  TakePickedCableType(s, picked);
  EXPECT_EQ(s.default_cable_type_index, 7);
  EXPECT_EQ(s.default_cable_construction_index, 2);
  EXPECT_EQ(std::string(s.default_cable_type_name), "NYY-J type name that is ");
  EXPECT_STREQ(s.default_cable_construction_name, "3x2.5");
  EXPECT_STREQ(s.cable_core_names[0], "L1");
  EXPECT_EQ(std::string(s.cable_core_names[1]), "a name of twent");
  EXPECT_STREQ(s.cable_core_names[3], "") << "names beyond the core count are not taken";
  EXPECT_EQ(s.cable_type_check_state, 0x1);
  EXPECT_EQ(memcmp(s.cable_optical_data, data, 54), 0);
  EXPECT_NE(s.change_marker, 255);
}

}  // namespace
}  // namespace analyra
