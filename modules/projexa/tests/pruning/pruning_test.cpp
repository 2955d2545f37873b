// The master-data pruning: the options and what the dialog shows of them, the usage marks with
// the material code list, and the pruning of a facility's cable database with its state file and
// compression (a stop before the walk leaves the database byte-identical).
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <standin/fault.h>
#include <tabulon.h>

#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "projexa_fixture.h"
#include "pruning_lists.h"
#include "pruning/master_pruning.h"
#include "pruning/pruning_options.h"
#include "pruning/usage_marks.h"

namespace projexatest {
namespace {

using projexa::AmputationOptions;
using projexa::OptionBox;

// Each row sets one option and then looks at one box, so a row such as devices off against box
// 1102 shows a dependency between two options.
TEST(AmputationOptionsTest, TheBoxesFollowTheOptionsTheyDependOn) {
  struct Case {
    const char* what;
    // The lambdas in the table capture nothing, so they convert to this plain function pointer.
    void (*set)(AmputationOptions&);
    int box;
    bool checked;
    bool enabled;
  };
  const Case cases[] = {
      {"defaults", [](AmputationOptions&) {}, 1109, true, true},
      {"devices off hides the symbols", [](AmputationOptions& o) { o.devices = 0; }, 1102, false, false},
      {"devices off hides place symbols", [](AmputationOptions& o) { o.devices = 0; }, 1104, false, false},
      {"cabinets stay on their own", [](AmputationOptions& o) { o.devices = 0; }, 1105, true, true},
      {"cables off: materials off and disabled", [](AmputationOptions& o) { o.cables = 0; }, 1109, false, false},
      {"materials off, still enabled", [](AmputationOptions& o) { o.materials = 0; }, 1109, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AmputationOptions o;
    c.set(o);
    OptionBox boxes[8];
    projexa::ShowAmputationBoxes(o, boxes);
    // Without this flag a row whose box id is absent from the eight entries would pass unchecked.
    bool found = false;
    for (const OptionBox& b : boxes)
      if (b.id == c.box) {
        found = true;
        EXPECT_EQ(b.checked, c.checked);
        EXPECT_EQ(b.enabled, c.enabled);
      }
    EXPECT_TRUE(found);
  }
  AmputationOptions o;
  // The materials option is left as it was, so this also shows that it does not count as a
  // database while cables are off.
  o.devices = o.terminals = o.cables = o.cabinets = 0;
  EXPECT_FALSE(o.AnyDatabase()) << "OK then only beeps";
  // 1105 turns the cabinets back on, which is enough for AnyDatabase. 1101 is refused with false
  // because it is not one of the options that can be toggled.
  EXPECT_TRUE(projexa::ToggleAmputationOption(o, 1105));
  EXPECT_TRUE(o.AnyDatabase());
  EXPECT_FALSE(projexa::ToggleAmputationOption(o, 1101));
}

// With everything chosen a field takes 2 + 1 + 1 + 1 + 1 + 1 = 7 steps, so two fields give 14, and
// with 1 + 9 + 8 the total is 32. Without single-line symbols a field drops to 6 and the devices
// to 7, which gives 28. Fields add nothing by themselves: five fields with no database chosen
// still give 0.
TEST(AmputationOptionsTest, TheStepTotalCountsEachFieldsMarkersAndEachDatabase) {
  struct Case {
    const char* what;
    void (*set)(AmputationOptions&);
    int fields;
    int total;
  };
  const Case cases[] = {
      // per field 2 + 1 (single-line pages) + 1 + 1 + 1 + 1; cable files 1; devices 3 + 2 + 2 + 2;
      // cabinets, cables, terminals, materials 2 each
      {"everything, two fields", [](AmputationOptions&) {}, 2, 14 + 1 + 9 + 8},
      {"no single-line symbols", [](AmputationOptions& o) { o.single = 0; }, 2, 12 + 1 + 7 + 8},
      {"no field", [](AmputationOptions&) {}, 0, 1 + 9 + 8},
      {"cables only", [](AmputationOptions& o) { o.devices = o.terminals = o.cabinets = 0; }, 3, 3 + 1 + 2},
      {"nothing chosen", [](AmputationOptions& o) { o.devices = o.terminals = o.cables = o.cabinets = 0; }, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AmputationOptions o;
    c.set(o);
    EXPECT_EQ(projexa::CountAmputationSteps(o, c.fields), c.total);
  }
}

class AmputationSettingsTest : public ProjexaFixture {};

// Takes the settings through a full round: load the defaults, change two, save, forget everything
// in memory, load again.
TEST_F(AmputationSettingsTest, OnlyChangedOptionsAreWrittenAndReadBack) {
  projexa::LoadAmputationOptions();
  EXPECT_EQ(projexa::Amputation().now.cables, 1);
  projexa::Amputation().now.cables = 0;
  projexa::ToggleAmputationOption(projexa::Amputation().now, 1109);
  projexa::SaveAmputationOptions();
  // Drops the values in memory, so the zeros checked below can only come from what was saved.
  projexa::Amputation() = projexa::AmputationSettings();
  // A leftover value that the load has to replace: devices was not changed before the save, and it
  // must come back as 1, not stay 7.
  projexa::Amputation().now.devices = 7;
  projexa::LoadAmputationOptions();
  EXPECT_EQ(projexa::Amputation().now.cables, 0);
  EXPECT_EQ(projexa::Amputation().now.materials, 0);
  EXPECT_EQ(projexa::Amputation().now.devices, 1);
  // The load fills the second copy, read, with the same value as now.
  EXPECT_EQ(projexa::Amputation().read.cables, 0);
}

// The table takes the numbers 1 to 8192. Both ends are tried, with 0 and 8193 just outside them.
TEST(UsageMarksTest, NumbersOutsideATableAndRepeatedCodesAreIgnored) {
  projexa::UsageMarks marks;
  for (int n : {0, -1, 8193}) marks.cableTypes.Mark(n);
  marks.cableTypes.Mark(8192);
  EXPECT_TRUE(marks.cableTypes.Marked(8192));
  EXPECT_FALSE(marks.cableTypes.Marked(8193));
  // Exactly one set flag proves that 0, -1 and 8193 were dropped and did not land on some other
  // entry.
  EXPECT_EQ(std::count(marks.cableTypes.flags.begin(), marks.cableTypes.flags.end(), 1), 1);
  projexa::AddUsedMaterialCode(marks, "MAT-1");
  projexa::AddUsedMaterialCode(marks, "MAT-1");
  EXPECT_EQ(marks.materialCodes.size(), 1u);
  // MAT-1 already holds one place, so C0 to C8189 bring the list to 8191 codes and the remaining
  // 810 are ignored.
  for (int i = 0; i < 9000; ++i) projexa::AddUsedMaterialCode(marks, ("C" + std::to_string(i)).c_str());
  EXPECT_EQ(marks.materialCodes.size(), 8191u) << "the 8192nd distinct code is not added";
}

const char kPruningFolder[] = "C:\\Projects\\Alpha1.All\\";

// A pruning test on one store of the facility's folder: SetUp makes the store with its levels and
// signature (OpenNewStore) on unit 30, writes its lists, and closes it (CloseNewStore), the run
// then set on the folder and the marks.
class StorePruningTest : public ProjexaFixture {
 protected:
  // The levels array holds the capacity of each level and ends with 0. The unit stays open
  // afterwards, so that the SetUp of the derived class can write its lists through it. The
  // signature becomes the name of element 1 on level 0, the same element that carries the top
  // list.
  void OpenNewStore(const std::string& file, const short* levels, const char* signature) {
    CreateDirectoryA("C:\\Projects\\Alpha1.All", nullptr);
    ASSERT_EQ(DataBaseUnitNewOpen(30, file.c_str(), levels), 0);
    DataBaseNameWrite(30, 0, 1, signature);
  }
  // The store has to be closed before a test starts, because the pruning is given only a folder
  // and opens the file itself. The run keeps a pointer to the fixture's marks, so marks that a
  // test sets after SetUp are still seen.
  void CloseNewStore() {
    DataBaseUnitClose(30);
    run.folder = kPruningFolder;
    run.marks = &marks;
  }
  // Declared ahead of the run that points to it, so it is destroyed after the run.
  projexa::UsageMarks marks;
  projexa::PruneRun run;
};

// Builds a three-level cable tree in which the number of a list item is the element number one
// level down. Group 1 (Power) lists constructs 3 and 4 in element 1 of level 1, group 2 (Signal)
// lists construct 5 in element 2, and the constructs themselves are elements 3, 4 and 5 of level
// 2.
class CablePruningTest : public StorePruningTest {
 protected:
  void SetUp() override {
    ProjexaFixture::SetUp();
    const short levels[] = {16, 256, 8192, 0};
    OpenNewStore(std::string(kPruningFolder) + "Kabelek.Msf", levels, common::kCableSignature);
    Write(0, 1, "CableType_V10.0", 16, {{1, "Power"}, {2, "Signal"}});
    Write(1, 1, "CableConstruct_V10.0", 21, {{3, "NYY 3x1.5"}, {4, "NYY 5x2.5"}});
    Write(1, 2, "CableConstruct_V10.0", 21, {{5, "LiYY 4x0.5"}});
    for (int c : {3, 4, 5}) DataBaseNameWrite(30, 2, c, "construct");
    CloseNewStore();
  }
  void Write(int level, int element, const char* tag, int tagLength, const std::vector<NameItem>& items) {
    WriteList(30, level, element, tag, tagLength, 31, items);
  }
  // The namespace has to be written out in the call, since this member hides the free function of
  // the same name and fixes its item size at 31.
  std::vector<int> Listed(int unit, int level, int element, const char* tag, int tagLength, int size) {
    return projexatest::Listed(unit, level, element, tag, tagLength, 31, size);
  }
};

// With only construct 4 in use, group 1 shrinks from 3, 4 to 4. Group 2 loses its only construct,
// 5, and therefore disappears from the top list as well as from level 1.
TEST_F(CablePruningTest, UnusedConstructsAndEmptyGroupsGoAndTheStateNamesTheFirstGroup) {
  // Despite the field's name the number is that of a construct on level 2, not of a group in the
  // list tagged CableType.
  marks.cableTypes.Mark(4);
  std::vector<std::string> shown;
  run.messages = true;
  // The text is copied into a string at once, so the test does not depend on how long the pointer
  // stays valid after the callback.
  run.showItem = [&](const char* t) { shown.push_back(t); };
  EXPECT_EQ(projexa::PruneCableDataBase(run), 1);
  std::string path = std::string(kPruningFolder) + "Kabelek.Msf";
  // Opened with 0 as the last argument where the test only reads; the manufacturer test passes 1
  // because it writes.
  ASSERT_EQ(DataBaseUnitOpen(31, path.c_str(), 0), 0);
  EXPECT_EQ(Listed(31, 0, 1, "CableType_V10.0", 16, 4015), std::vector<int>{1});
  EXPECT_EQ(Listed(31, 1, 1, "CableConstruct_V10.0", 21, 4020), std::vector<int>{4});
  // DataBaseCheck answers 0 for an element that exists and something else for one that is gone.
  EXPECT_EQ(DataBaseCheck(31, 2, 4), 0);
  for (int c : {3, 5}) EXPECT_NE(DataBaseCheck(31, 2, c), 0) << c;
  EXPECT_NE(DataBaseCheck(31, 1, 2), 0) << "the emptied group is deleted";
  DataBaseUnitClose(31);
  // Three things are removed, constructs 3 and 5 and group 2, and three lines are expected. The
  // first names the group and the construct together.
  EXPECT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0], "Power - NYY 3x1.5  ---> Törölve!...");
  // The compressed copy is built under this name, and nothing of it may be left beside the
  // database.
  EXPECT_EQ(GetFileAttributesA((std::string(kPruningFolder) + "Kabelek.Tmp").c_str()), INVALID_FILE_ATTRIBUTES);
  std::string state = Bytes(std::string(kPruningFolder) + "Kabelek.Sta");
  ASSERT_EQ(state.size(), 55u);
  // The two numbers start at the odd offsets 1 and 3 of the state file, so they are copied out
  // with memcpy and not read through a cast pointer.
  int16_t first, second;
  memcpy(&first, &state[1], 2);
  memcpy(&second, &state[3], 2);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, -1);
  EXPECT_STREQ(&state[5], "Power");
  EXPECT_STREQ(&state[30], "(48x?.?mm2)");
}

// No mark is set, so both groups empty out and go. This still counts as a successful pruning with
// the result 1, and the state file keeps its 55 bytes, now with -1 and a placeholder name in place
// of a group.
TEST_F(CablePruningTest, NothingUsedLeavesNoGroupAndTheDefaultState) {
  EXPECT_EQ(projexa::PruneCableDataBase(run), 1);
  std::string path = std::string(kPruningFolder) + "Kabelek.Msf";
  ASSERT_EQ(DataBaseUnitOpen(31, path.c_str(), 0), 0);
  EXPECT_EQ(Listed(31, 0, 1, "CableType_V10.0", 16, 4015), std::vector<int>{});
  DataBaseUnitClose(31);
  std::string state = Bytes(std::string(kPruningFolder) + "Kabelek.Sta");
  ASSERT_EQ(state.size(), 55u);
  int16_t first;
  memcpy(&first, &state[1], 2);
  EXPECT_EQ(first, -1);
  EXPECT_STREQ(&state[5], "Nincs elnevezve.....");
}

// The stop answers true from the first question on. Only the lists are compared here; the terminal
// test with a stop compares the whole file byte by byte.
TEST_F(CablePruningTest, AStopBeforeTheWalkChangesNoList) {
  std::string path = std::string(kPruningFolder) + "Kabelek.Msf";
  run.stopped = [] { return true; };
  projexa::PruneCableDataBase(run);
  ASSERT_EQ(DataBaseUnitOpen(31, path.c_str(), 0), 0);
  EXPECT_EQ(Listed(31, 0, 1, "CableType_V10.0", 16, 4015), (std::vector<int>{1, 2}));
  EXPECT_EQ(Listed(31, 1, 1, "CableConstruct_V10.0", 21, 4020), (std::vector<int>{3, 4}));
  DataBaseUnitClose(31);
}

// The pruning is done in the database before the compressed copy replaces it. When that last move
// fails the result is 0, but the database under its own name must already hold the short list and
// stay usable.
TEST_F(CablePruningTest, AFailedRenameOfTheCompressedCopyKeepsThePrunedDatabase) {
  marks.cableTypes.Mark(4);
  // The state file is written whole through a move of its own first.
  standin::FailNthFileCall(standin::FileCall::Move, 2);
  EXPECT_EQ(projexa::PruneCableDataBase(run), 0);
  // The faults are cleared before the checks, so that the file calls below run normally.
  standin::ResetFileFaults();
  std::string path = std::string(kPruningFolder) + "Kabelek.Msf";
  ASSERT_EQ(DataBaseUnitOpen(31, path.c_str(), 0), 0);
  EXPECT_EQ(Listed(31, 1, 1, "CableConstruct_V10.0", 21, 4020), std::vector<int>{4});
  DataBaseUnitClose(31);
  // The failing path has to release unit 8 too, otherwise the unit would stay taken for later
  // work.
  EXPECT_EQ(IsDataBaseWrite(8), 0) << "the unit is closed";
  EXPECT_EQ(GetFileAttributesA((std::string(kPruningFolder) + "Kabelek.Tmp").c_str()), INVALID_FILE_ATTRIBUTES);
}

// A folder without the database gives the result 0 and no failure that would stop the caller.
TEST_F(CablePruningTest, AMissingDatabaseIsSkipped) {
  run.folder = "C:\\Projects\\Nowhere.All\\";
  EXPECT_EQ(projexa::PruneCableDataBase(run), 0);
}

// Builds a five-level device tree. Level 0 holds two kinds of lists: element 1 lists the main
// groups 2 and 3, and elements 2 and 3 list the groups of each, which is why main groups are
// numbered from 2. Below that, groups lead to subgroups, subgroups to types, types to nominals,
// and level 4 holds the nominals themselves.
class DevicePruningTest : public StorePruningTest {
 protected:
  void SetUp() override {
    ProjexaFixture::SetUp();
    const short levels[] = {256, 1024, 2048, 8192, 16000, 0};
    OpenNewStore(path, levels, common::kDeviceSignature);
    WriteList(30, 0, 1, "NameList_V10.0", 15, 39, {{2, "Motors"}, {3, "Lamps"}});
    WriteList(30, 0, 2, "NameList_V10.0", 15, 39, {{10, "AC"}});
    WriteList(30, 0, 3, "NameList_V10.0", 15, 39, {{11, "LED"}});
    WriteList(30, 1, 10, "NameList_V10.0", 15, 39, {{20, "Small"}});
    WriteList(30, 1, 11, "NameList_V10.0", 15, 39, {{21, "Spot"}});
    // Four types for four outcomes: 5 has a nominal that gets used, 6 has none in use, 9000 lies
    // above the table's 8192, and 4 has no nominals at all.
    WriteList(30, 2, 20, "TypeList_V10.0", 15, 43, {{5, "TypeA"}, {6, "TypeB"}, {9000, "Out of range"}, {4, "Bare"}});
    WriteList(30, 2, 21, "TypeList_V10.0", 15, 43, {{12, "Spot1"}});
    // Nominal 8 stands before 7 on purpose: it is the first one removed, so its text is the first
    // one shown.
    WriteList(30, 3, 5, "NominalList_V10.0", 18, 69, {{8, "2kW\t400V\tIP55"}, {7, "1kW\t230V\tIP54"}});
    WriteList(30, 3, 6, "NominalList_V10.0", 18, 69, {{9, "3kW\t400V\tIP20"}});
    // Type 4 gets an empty list, so only a mark on the type itself can keep it.
    WriteList(30, 3, 4, "NominalList_V10.0", 18, 69, {});
    WriteList(30, 3, 12, "NominalList_V10.0", 18, 69, {{13, "5W"}});
    for (int n : {7, 8, 9, 13}) DataBaseNameWrite(30, 4, n, "nominal");
    CloseNewStore();
  }
  // Initialised with the object, hence already set when SetUp uses it.
  std::string path = std::string(kPruningFolder) + "Keszulek.Msf";
};

// Nominal 7 keeps type 5, and through it subgroup 20, group 10 and main group 2. The Lamps branch
// has nothing marked, so it goes from nominal 13 up to main group 3.
TEST_F(DevicePruningTest, UsedNominalsAndMarkedTypesKeepTheirBranchAndTheRestGoes) {
  marks.deviceNominals.Mark(7);
  marks.deviceTypes.Mark(4);
  // This mark is ignored because the number is out of range, so type 9000 goes although the test
  // asked to keep it.
  marks.deviceTypes.Mark(9000);
  std::vector<std::string> shown;
  run.messages = true;
  run.showItem = [&](const char* t) { shown.push_back(t); };
  EXPECT_EQ(projexa::PruneDeviceDataBase(run), 1);
  ASSERT_EQ(DataBaseUnitOpen(31, path.c_str(), 0), 0);
  EXPECT_EQ(Listed(31, 0, 1, "NameList_V10.0", 15, 39, 5046), std::vector<int>{2});
  EXPECT_EQ(Listed(31, 0, 2, "NameList_V10.0", 15, 39, 5046), std::vector<int>{10});
  EXPECT_EQ(Listed(31, 1, 10, "NameList_V10.0", 15, 39, 5046), std::vector<int>{20});
  EXPECT_EQ(Listed(31, 2, 20, "TypeList_V10.0", 15, 43, 5562), (std::vector<int>{5, 4}))
      << "a marked type without nominals stays; a number above 8192 always goes";
  EXPECT_EQ(Listed(31, 3, 5, "NominalList_V10.0", 18, 69, 8919), std::vector<int>{7});
  EXPECT_EQ(DataBaseCheck(31, 4, 7), 0);
  for (int n : {8, 9, 13}) EXPECT_NE(DataBaseCheck(31, 4, n), 0) << n;
  EXPECT_NE(DataBaseCheck(31, 3, 6), 0);
  // Main group 3 is checked on level 0, because its list of groups is stored there beside the top
  // list.
  EXPECT_NE(DataBaseCheck(31, 0, 3), 0) << "the emptied main group";
  EXPECT_NE(DataBaseCheck(31, 1, 11), 0);
  DataBaseUnitClose(31);
  ASSERT_FALSE(shown.empty());
  // The tabs that separate the parts of the stored nominal text are shown as slashes.
  EXPECT_EQ(shown[0], "TypeA - 2kW/400V/IP55  ---> Törölve!...");
  std::string state = Bytes(std::string(kPruningFolder) + "Keszulek.Sta");
  ASSERT_EQ(state.size(), 222u);
  int16_t first;
  memcpy(&first, &state[1], 2);
  EXPECT_EQ(first, 2);
  // The state files differ in layout: the first name stands at 11 here, but at 5 for cables, 7 for
  // terminals and 3 for cabinet symbols.
  EXPECT_STREQ(&state[11], "Motors");
  EXPECT_STREQ(&state[122], "Nincs elnevezve.....");
  EXPECT_STREQ(&state[201], "Nincs.....");
  EXPECT_EQ(GetFileAttributesA((std::string(kPruningFolder) + "Keszulek.Tmp").c_str()), INVALID_FILE_ATTRIBUTES);
}

// Writes a list without a version tag, as rows of 23 bytes: a two-byte number, then up to 20
// characters of name. The buffer starts zeroed and strncpy stops at 20, so the last byte of a row
// stays 0 and ends the name. It has room for 256 items.
void WritePlainList(int unit, int level, int element, const std::vector<NameItem>& items) {
  std::vector<uint8_t> b(256 * 23, 0);
  for (size_t i = 0; i < items.size(); ++i) {
    memcpy(&b[i * 23], &items[i].number, 2);
    strncpy(reinterpret_cast<char*>(&b[i * 23 + 2]), items[i].name, 20);
  }
  ASSERT_GE(DataNameListKI(unit, level, 23, b.data(), element, static_cast<int>(items.size())), 0);
}

// A failed read returns the single value -1, so a missing list cannot be mistaken for an empty
// one.
std::vector<int> PlainListed(int unit, int level, int element) {
  std::vector<uint8_t> b(256 * 23, 0);
  int count = 0;
  if (DataNameListBE(unit, level, static_cast<int>(b.size()), 23, 256, b.data(), element, &count) < 0) return {-1};
  std::vector<int> out;
  for (int i = 0; i < count; ++i) {
    int16_t n;
    memcpy(&n, &b[static_cast<size_t>(i) * 23], 2);
    out.push_back(n);
  }
  return out;
}

// Builds a four-level terminal tree: main groups, groups, lists of types, types. The two upper
// levels use plain lists and only the type lists carry a tag. Group 5000 is listed although level
// 2 has just 4096 places.
class TerminalPruningTest : public StorePruningTest {
 protected:
  void SetUp() override {
    ProjexaFixture::SetUp();
    const short levels[] = {16, 256, 4096, 8192, 0};
    OpenNewStore(path, levels, common::kTerminalSignature);
    WritePlainList(30, 0, 1, {{1, "Rail"}, {4, "Old"}});
    WritePlainList(30, 1, 1, {{2, "Screw"}, {3, "Spring"}, {5000, "Beyond"}});
    WritePlainList(30, 1, 4, {{6, "Unused"}});
    WriteList(30, 2, 2, "Terminal_KOD_V9.10", 19, 23, {{40, "ST 2.5"}, {41, "ST 4"}});
    WriteList(30, 2, 3, "Terminal_KOD_V9.10", 19, 23, {{50, "PT"}});
    WriteList(30, 2, 6, "Terminal_KOD_V9.10", 19, 23, {{60, "X"}});
    for (int n : {40, 41, 50, 60}) DataBaseNameWrite(30, 3, n, "type");
    CloseNewStore();
  }
  std::string path = std::string(kPruningFolder) + "Sorkapoc.Msf";
};

// Type 40 keeps group 2, and group 3 stays by its own mark although type 50 goes. Main group 4
// falls with its unused group 6.
TEST_F(TerminalPruningTest, MarkedTypesAndGroupsStayAndTheDriverRunsOnlyChosenDatabases) {
  marks.terminalTypes.Mark(40);
  marks.terminalGroups.Mark(3);
  marks.terminalGroups.Mark(5000);
  projexa::AmputationOptions options;
  options.devices = options.cables = options.cabinets = 0;
  std::vector<int> steps;
  run.messages = true;
  run.showStep = [&](int text) { steps.push_back(text); };
  projexa::PruneMasterDatabases(run, options);
  // A single step number shows that the databases switched off were not even announced.
  EXPECT_EQ(steps, std::vector<int>{1709});
  ASSERT_EQ(DataBaseUnitOpen(31, path.c_str(), 0), 0);
  EXPECT_EQ(PlainListed(31, 0, 1), std::vector<int>{1});
  EXPECT_EQ(PlainListed(31, 1, 1), (std::vector<int>{2, 3})) << "a marked group stays without types; above 4096 goes";
  EXPECT_EQ(Listed(31, 2, 2, "Terminal_KOD_V9.10", 19, 23, 1721), std::vector<int>{40});
  EXPECT_EQ(Listed(31, 2, 3, "Terminal_KOD_V9.10", 19, 23, 1721), std::vector<int>{});
  for (int n : {41, 50, 60}) EXPECT_NE(DataBaseCheck(31, 3, n), 0) << n;
  EXPECT_NE(DataBaseCheck(31, 1, 4), 0);
  DataBaseUnitClose(31);
  std::string state = Bytes(std::string(kPruningFolder) + "Sorkapoc.Sta");
  ASSERT_EQ(state.size(), 70u);
  EXPECT_STREQ(&state[7], "Rail");
  EXPECT_STREQ(&state[49], "Nincs.....");
}

// Every option is at its default here, so the driver would prune this database if it were not
// stopped. Besides the equal bytes, no state file may appear.
TEST_F(TerminalPruningTest, AStopBeforeTheFirstDatabaseLeavesItByteIdentical) {
  std::string before = Bytes(path);
  run.stopped = [] { return true; };
  projexa::PruneMasterDatabases(run, projexa::AmputationOptions());
  EXPECT_EQ(Bytes(path), before);
  EXPECT_EQ(GetFileAttributesA((std::string(kPruningFolder) + "Sorkapoc.Sta").c_str()), INVALID_FILE_ATTRIBUTES);
}

// Adds elements that no list mentions, which a walk along the lists would not meet. What remains
// must be named by a kept list, as group 2 is, or be marked, as group 71 is.
TEST_F(TerminalPruningTest, AManufacturerDatabaseLosesWhatNoListNamesAndItsLevelsAreCut) {
  ASSERT_EQ(DataBaseUnitOpen(30, path.c_str(), 1), 0);
  DataBaseNameWrite(30, 0, 2, "second");
  DataBaseSegmensWrite(30, 0, 1, 2, "maker", 5);
  DataBaseNameWrite(30, 1, 9, "orphan main group");
  DataBaseNameWrite(30, 2, 70, "orphan group");
  DataBaseNameWrite(30, 2, 71, "marked orphan group");
  DataBaseNameWrite(30, 3, 80, "orphan type");
  DataBaseUnitClose(30);
  marks.terminalTypes.Mark(40);
  marks.terminalGroups.Mark(71);
  // The answer 1 makes the pruning treat the store as one with manufacturer data. It is set back
  // to 0 right after the call, since the next test expects a store without it.
  hubrix_double::SetResult("GetTerminalManufacturerNumber", 1);
  EXPECT_EQ(projexa::PruneTerminalDataBase(run), 1);
  hubrix_double::SetResult("GetTerminalManufacturerNumber", 0);
  ASSERT_EQ(DataBaseUnitOpen(31, path.c_str(), 0), 0);
  EXPECT_EQ(DataBaseCheck(31, 0, 2), -TABULON_ERROR_NO_ELEMENT);
  EXPECT_EQ(DataBaseCheck(31, 1, 1), 0);
  EXPECT_NE(DataBaseCheck(31, 1, 9), 0);
  EXPECT_EQ(DataBaseCheck(31, 2, 2), 0) << "listed by a kept main group";
  EXPECT_EQ(DataBaseCheck(31, 2, 71), 0) << "marked";
  EXPECT_NE(DataBaseCheck(31, 2, 70), 0);
  EXPECT_EQ(DataBaseCheck(31, 3, 40), 0);
  EXPECT_NE(DataBaseCheck(31, 3, 80), 0);
  int sizes[2] = {0, 0}, count = 0;
  DataBaseGetSegmens(31, 0, 1, &count, sizes, 2);
  // Passes both when the second segment is gone and when it is still there with length 0.
  EXPECT_EQ(count >= 2 ? sizes[1] : 0, 0) << "segment 2 of the signature element is emptied";
  int capacity = 0;
  GetHiearcElems(31, 1, &capacity);
  EXPECT_EQ(capacity, 256);
  DataBaseUnitClose(31);
}

// Nothing is marked, so the whole tree goes, yet level 0 still has the 16 places given in SetUp:
// emptying a level does not shrink it.
TEST_F(TerminalPruningTest, WithoutManufacturerDataTheLevelsKeepTheirSizes) {
  EXPECT_EQ(projexa::PruneTerminalDataBase(run), 1);
  ASSERT_EQ(DataBaseUnitOpen(31, path.c_str(), 0), 0);
  int capacity = 0;
  GetHiearcElems(31, 0, &capacity);
  EXPECT_EQ(capacity, 16);
  DataBaseUnitClose(31);
}

class SymbolPruningTest : public ProjexaFixture {};

// The symbols have a flat store: one segment with all the items, and the number of items kept
// apart as a characteristic of the same element. Symbol 2000 would fit the 4096 places of its
// level and goes all the same.
TEST_F(SymbolPruningTest, UnmarkedSymbolsAndNumbersAboveTheHighestGoWithTheStateNamingTheFirstLeft) {
  CreateDirectoryA("C:\\Projects\\Alpha1.All", nullptr);
  const std::string path = std::string(kPruningFolder) + "Szekreny.Msf";
  const short levels[] = {16, 4096, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(30, path.c_str(), levels), 0);
  DataBaseNameWrite(30, 0, 1, common::kCabinetSymbolSignature);
  SymbolListItem items[3] = {{4, "Unused"}, {3, "Cabinet 800"}, {2000, "Too high"}};
  int16_t count = 3;
  // The count is written separately from the items, so the two must agree here, and the pruning
  // must lower it, from 3 to 1.
  DataBaseJellemzoWrite(30, 0, 1, &count, 1);
  DataBaseSegmensWrite(30, 0, 1, 1, items, sizeof items);
  for (int n : {3, 4, 2000}) DataBaseNameWrite(30, 1, n, "symbol");
  DataBaseUnitClose(30);
  projexa::UsageMarks marks;
  marks.cabinetSymbols.Mark(3);
  projexa::PruneRun run;
  run.folder = kPruningFolder;
  run.marks = &marks;
  projexa::PruneCabinetSymbols(run);
  ASSERT_EQ(DataBaseUnitOpen(31, path.c_str(), 0), 0);
  int16_t left = 0;
  DataBaseJellemzoRead(31, 0, 1, &left, 1);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(DataBaseCheck(31, 1, 3), 0);
  for (int n : {4, 2000}) EXPECT_NE(DataBaseCheck(31, 1, n), 0) << n;
  DataBaseUnitClose(31);
  std::string state = Bytes(std::string(kPruningFolder) + "Szekreny.Sta");
  ASSERT_EQ(state.size(), 96u);
  int16_t first;
  memcpy(&first, &state[1], 2);
  EXPECT_EQ(first, 3);
  EXPECT_STREQ(&state[3], "Cabinet 800");
}

}  // namespace
}  // namespace projexatest
