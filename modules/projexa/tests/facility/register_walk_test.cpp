// The register walk of an opening facility: a field store found without a register entry, its id
// made unique, a registered store that vanished, the per-field numbers, a free field's element
// removed on a refresh, and a field level too small to walk.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <tabulon.h>

#include "common/project/project_store.h"
#include "facility/fields.h"
#include "facility/open_facility.h"
#include "newfacility/new_facility_fixture.h"

namespace projexatest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRowText;
using standin::ui::RunCode;

// Prepares stores and registers that disagree, opens the facility from the list, and checks what
// the opening walk made of them. The preparation must come before Enter, and the results are read
// from disk after the dialog has closed with OK. A field is described in four places: the field
// table, the field descriptions, its header in the project store and the header in its own store.
// In arrays field n has index n - 1, but its element in level 2 has number n.
const char kRegisterWalkStore[] = "C:\\Projects\\Abc.All\\Abc.Let";

// Builds a complete field header in memory. The zeroing makes unused bytes known, and the ids and
// names passed in must fit their fixed slots, as strcpy does not check.
FieldHeaderRecord Header(int state, const char* id, const char* name, const char* second = "") {
  FieldHeaderRecord h;
  memset(&h, 0, sizeof h);
  memcpy(h.version, "V7.00", 6);
  h.state = static_cast<uint8_t>(state);
  strcpy(h.id, id);
  strcpy(h.name, name);
  strcpy(h.second_name, second);
  return h;
}

class RegisterWalkTest : public NewFacilityFixture {
 protected:
  void SetUp() override {
    NewFacilityFixture::SetUp();
    MakeFacility("Abc", "Abc", kCurrentSignature);
    strcpy(system.project_name, "Abc");
  }

  static std::string FieldStore(int field) { return "C:\\Projects\\Abc.All\\MEZO_" + std::to_string(field) + "\\Mezo.Dat"; }

  // Makes a field's folder and store without touching the project store, so the field exists on
  // disk while the register knows nothing of it.
  static void MakeFieldStore(int field, const FieldHeaderRecord& h) {
    CreateDirectoryA(("C:\\Projects\\Abc.All\\MEZO_" + std::to_string(field)).c_str(), nullptr);
    const short levels[] = {16, 255, 256, 4090, 513, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(9, FieldStore(field).c_str(), levels), 0);
    // The signature is the name of element 1 in level 0, and the header is that element's segment
    // 1.
    DataBaseNameWrite(9, 0, 1, kFieldSignature);
    DataBaseSegmensWrite(9, 0, 1, 1, &h, sizeof h);
    DataBaseUnitClose(9);
  }

  template <typename T>
  static T Read(const std::string& path, int level, int element, int segment) {
    // T has to be a plain record, as it is zeroed and filled as raw bytes. Whatever the read does
    // not fill stays zero.
    T record;
    memset(&record, 0, sizeof record);
    EXPECT_GE(DataBaseUnitOpen(9, path.c_str(), 0), 0) << path;
    DataBaseSegmensRead(9, level, element, segment, &record, sizeof record, nullptr);
    DataBaseUnitClose(9);
    return record;
  }

  // The facility opened from the list and the dialog closed with OK (which writes the register).
  void OpenAndClose(const std::vector<standin::ui::ControlAction>& more = {}) {
    // The row is picked first, so the additional actions run with the facility already open.
    std::vector<standin::ui::ControlAction> actions = {PickRowText(2006, "Abc")};
    for (const auto& a : more) actions.push_back(a);
    RunMainDialog(actions);
  }
};

// Field 5 clashes with field 1 and gets a star, while field 7 has an id of its own and keeps it.
// The new id has to appear in the table, the store and the registered header alike.
TEST_F(RegisterWalkTest, AStoreWithoutARegisterEntryIsRegisteredWithAUniqueId) {
  // Field 5's store holds field 1's id; field 7's its own.
  MakeFieldStore(5, Header(2, "ME001", "Found five", "Second five"));
  MakeFieldStore(7, Header(2, "ME007", "Found seven"));
  Enter();
  OpenAndClose();
  const auto d = Read<ProjectFieldDescriptions>(kRegisterWalkStore, 1, 1, 4);
  const auto table = Read<ProjectFieldTable>(kRegisterWalkStore, 1, 1, 3);
  // Index 4 is field 5, and state 2 means registered with a store.
  EXPECT_EQ(d.field_state[4], 2);
  EXPECT_STREQ(d.names[4], "Found five");
  EXPECT_STREQ(d.descriptions[4], "Second five");
  EXPECT_STREQ(table.field_ids[4], "ME001*");
  EXPECT_STREQ(Read<FieldHeaderRecord>(FieldStore(5), 0, 1, 1).id, "ME001*") << "written back into the store";
  const auto registered = Read<FieldHeaderRecord>(kRegisterWalkStore, 2, 5, 1);
  EXPECT_EQ(registered.state, 2);
  EXPECT_STREQ(registered.id, "ME001*");
  EXPECT_EQ(d.field_state[6], 2);
  EXPECT_STREQ(table.field_ids[6], "ME007");
  EXPECT_STREQ(table.field_ids[0], "ME001") << "field 1 keeps its id";
  EXPECT_EQ(d.field_state[0], 2);
}

// Calls MakeFieldIdUnique directly on a table with three known ids. The second argument is the
// index of the slot that is left out of the comparison.
TEST_F(RegisterWalkTest, AnIdIsMadeUniqueUpToSixteenCharacters) {
  Enter();
  ProjectFieldTable& t = common::Stores().fieldTable;
  // Clears what the module loaded, so that only the three ids below can clash.
  memset(&t, 0, sizeof t);
  strcpy(t.field_ids[0], "A");
  strcpy(t.field_ids[1], "A*");
  strcpy(t.field_ids[2], "ABCDEFGHIJKLMNOP");
  char id[18] = "A";
  // "A" is taken by slot 0 and "A*" by slot 1, so the second star makes "A**" the first free id.
  // The result 1 says that the id was changed.
  EXPECT_EQ(projexa::MakeFieldIdUnique(id, 9), 1);
  EXPECT_STREQ(id, "A**");
  char own[18] = "A";
  EXPECT_EQ(projexa::MakeFieldIdUnique(own, 0), 0) << "its own slot does not count";
  EXPECT_STREQ(own, "A");
  char full[18] = "ABCDEFGHIJKLMNOP";
  // Slot 2 holds the same sixteen characters, but there is no room for a star: the id stays as it
  // is and the result is 0.
  EXPECT_EQ(projexa::MakeFieldIdUnique(full, 9), 0);
  EXPECT_STREQ(full, "ABCDEFGHIJKLMNOP");
}

// Field 4 is registered with state 2 but has no folder. The walk lowers the state to 1 in the
// descriptions and in the header, and the id and the name survive.
TEST_F(RegisterWalkTest, ARegisteredStoreThatVanishedLeavesTheFieldRegistered) {
  ASSERT_GE(DataBaseUnitOpen(9, kRegisterWalkStore, 1), 0);
  WriteRegister(9, {{1, 2, "ME001", "Main field"}, {4, 2, "KEEP4", "Panel four"}});
  FieldHeaderRecord four = Header(2, "KEEP4", "Panel four");
  DataBaseSetSegmens(9, 2, 4, 5);
  DataBaseSegmensWrite(9, 2, 4, 1, &four, sizeof four);
  DataBaseUnitClose(9);
  Enter();
  OpenAndClose();
  const auto d = Read<ProjectFieldDescriptions>(kRegisterWalkStore, 1, 1, 4);
  EXPECT_EQ(d.field_state[3], 1);
  EXPECT_STREQ(d.names[3], "Panel four");
  EXPECT_STREQ(Read<ProjectFieldTable>(kRegisterWalkStore, 1, 1, 3).field_ids[3], "KEEP4");
  const auto header = Read<FieldHeaderRecord>(kRegisterWalkStore, 2, 4, 1);
  EXPECT_EQ(header.state, 1);
  EXPECT_STREQ(header.id, "KEEP4");
  EXPECT_STREQ(header.name, "Panel four");
}

// Two rules in one run: the register's id and name overwrite those in field 1's store, and a
// number is kept only for a registered field.
TEST_F(RegisterWalkTest, TheRegisterWinsOverAStoresHeaderAndNumbersStayTheFieldsOwn) {
  // Field 1's store header disagrees with the register; field 1's number is 7, free field 4's 9.
  ASSERT_GE(DataBaseUnitOpen(9, kRegisterWalkStore, 1), 0);
  WriteRegister(9, {{1, 2, "ME001", "Main field"}});
  ProjectFieldTable table;
  // The table is read, changed and written back, so that the ids from WriteRegister stay in it.
  DataBaseSegmensRead(9, 1, 1, 3, &table, sizeof table, nullptr);
  table.field_numbers[0] = 7;
  table.field_numbers[3] = 9;
  DataBaseSegmensWrite(9, 1, 1, 3, &table, sizeof table);
  DataBaseUnitClose(9);
  FieldHeaderRecord stale = Header(2, "OLD", "Old name");
  ASSERT_GE(DataBaseUnitOpen(9, FieldStore(1).c_str(), 1), 0);
  DataBaseSegmensWrite(9, 0, 1, 1, &stale, sizeof stale);
  DataBaseUnitClose(9);
  Enter();
  int32_t numbers[2] = {0, 0};
  // The numbers are taken from the loaded table while the facility is open, after the walk has
  // run.
  OpenAndClose({RunCode([&](HWND) {
    numbers[0] = common::Stores().fieldTable.field_numbers[0];
    numbers[1] = common::Stores().fieldTable.field_numbers[3];
  })});
  const auto stored = Read<FieldHeaderRecord>(FieldStore(1), 0, 1, 1);
  EXPECT_STREQ(stored.id, "ME001");
  EXPECT_STREQ(stored.name, "Main field");
  EXPECT_EQ(numbers[0], 7) << "field 1's own number is kept";
  EXPECT_EQ(numbers[1], 1) << "a free field's number is its default";
}

TEST_F(RegisterWalkTest, ARefreshDropsTheElementsOfFreeFieldsAndGoesOn) {
  // Field 3 is free but has an element; field 9's store comes after it.
  ASSERT_GE(DataBaseUnitOpen(9, kRegisterWalkStore, 1), 0);
  // State 0 marks the field as free, although its element with five segments is there.
  FieldHeaderRecord three = Header(0, "ME003", "Left over");
  DataBaseSetSegmens(9, 2, 3, 5);
  DataBaseSegmensWrite(9, 2, 3, 1, &three, sizeof three);
  DataBaseUnitClose(9);
  MakeFieldStore(9, Header(2, "ME009", "Nine"));
  Enter();
  // The refresh is started by a click on 2013, after the opening has already walked the register
  // once.
  OpenAndClose({ClickOn(2013)});
  EXPECT_GE(DataBaseUnitOpen(9, kRegisterWalkStore, 0), 0);
  // DataBaseCheck gives 0 for an element that is there, so field 3's must be gone. Field 2 never
  // had one, and the walk must not have made it.
  EXPECT_NE(DataBaseCheck(9, 2, 3), 0);
  EXPECT_NE(DataBaseCheck(9, 2, 2), 0);
  DataBaseUnitClose(9);
  // Index 8 is field 9: the walk did not stop at the removed element of field 3.
  EXPECT_EQ(Read<ProjectFieldDescriptions>(kRegisterWalkStore, 1, 1, 4).field_state[8], 2);
}

// Uses a second facility whose store is made by hand, with only the signature and no register at
// all.
TEST_F(RegisterWalkTest, AFieldLevelTooSmallIsWidenedAndTheWalkRuns) {
  const std::string folder = "C:\\Projects\\Small.All";
  CreateDirectoryA(folder.c_str(), nullptr);
  // The third number, 128, is the room in the field level, less than the 255 expected at the end.
  const short levels[] = {1, 8, 128, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(9, (folder + "\\Small.Let").c_str(), levels), 0);
  DataBaseNameWrite(9, 0, 1, kCurrentSignature);
  DataBaseUnitClose(9);
  CreateDirectoryA((folder + "\\MEZO_2").c_str(), nullptr);
  const short fieldLevels[] = {16, 255, 256, 4090, 513, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(9, (folder + "\\MEZO_2\\Mezo.Dat").c_str(), fieldLevels), 0);
  // The field store gets its signature but no header; that is enough for the walk to register it
  // with state 2.
  DataBaseNameWrite(9, 0, 1, kFieldSignature);
  DataBaseUnitClose(9);
  strcpy(system.project_name, "Small");
  Enter();
  RunMainDialog({PickRowText(2006, "Small")});
  ProjectFieldDescriptions d;
  memset(&d, 0, sizeof d);
  ASSERT_GE(DataBaseUnitOpen(9, (folder + "\\Small.Let").c_str(), 0), 0);
  DataBaseSegmensRead(9, 1, 1, 4, &d, sizeof d, nullptr);
  int capacity = 0;
  GetHiearcElems(9, 2, &capacity);
  DataBaseUnitClose(9);
  EXPECT_EQ(capacity, 255) << "the field level was widened in place";
  EXPECT_EQ(d.field_state[1], 2) << "the walk registered the field folder";
  // The attributes are invalid when no such file exists, so widening must leave no temporary store
  // behind.
  EXPECT_EQ(GetFileAttributesA((folder + "\\Small.Tmp").c_str()), INVALID_FILE_ATTRIBUTES);
  // The widening is done without telling the user.
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
}  // namespace projexatest
