// The cable type change: the project's mapping file, the core-count rule and the optical kind of
// the check, the change applied to the marked cables, and the dialog around it.
#include <string.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <standin/ui_script.h>

#include "cable_fixture.h"
#include "cables/cable_data_dialog.h"
#include "cables/cable_edit_table.h"
#include "cables/cable_type_change.h"
#include "cables/cable_type_change_rows.h"
#include "common/base/user_ini.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include <tabulon.h>
#include "testsupport/hubrix_double/hubrix_double.h"
#include <testsupport/scratch.h>
#include "whole_files.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::RunCode;

// Takes the cable type change from its mapping file through the check and the change itself up to
// the dialog. AddCable puts rows into the shared edit table, Start fills the shared run for one
// row and collects the candidates, CheckCableTypeChange judges them and ApplyCableTypeChange
// rewrites the work images. This order matters because the steps hand their results on through
// CableTypeChange(). A recording double answers the calls for questions and optical data, and a
// second one stands in for the type picker.
const char kHeader[] =
    "FromManufacturer;FromType;FromConstruct;FromTypeId;FromConstructId;FromCore;ToManufacturer;ToType;ToConstruct;"
    "ToTypeId;ToConstructId;ToCore\r\n";
const char kCableTypeChangePath[] = "C:\\Projects\\Proj.All\\CableTypeChange.Csv";

// Returns the library's bytes so that a test can place them in its scratch root under the picker's
// name. A file that cannot be opened gives an empty string and no error here, so a wrong path only
// shows up once the picker is called.
std::string CableTypeChangePlatformLibrary(const char* name) {
  std::ifstream in(testsupport::InstallationDir() + "/../lib/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The construction name follows from the core count and not from the construction id: 3 cores give
// 3x1.5. Names too long for their field are cut by snprintf. Flags and core names keep their
// defaults, so a caller that needs them sets them afterwards.
CableTypeChangeRecord Type(const char* maker, const char* name, int type, int construction, int cores) {
  CableTypeChangeRecord r;
  snprintf(r.maker, sizeof r.maker, "%s", maker);
  snprintf(r.typeName, sizeof r.typeName, "%s", name);
  snprintf(r.constructionName, sizeof r.constructionName, "%ix1.5", cores);
  r.typeId = static_cast<int16_t>(type);
  r.constructionId = static_cast<int16_t>(construction);
  r.cores = cores;
  return r;
}

// A project "Proj", and the cable edit table: a header row of field 1, then the cables added.
class CableTypeChangeTest : public CableFixture {
 protected:
  void SetUp() override {
    CableFixture::SetUp();
    strcpy(system.projects_folder, "C:\\Projects\\");
    strcpy(system.project_name, "Proj");
    CreateDirectoryA("C:\\Projects", nullptr);
    CreateDirectoryA("C:\\Projects\\Proj.All", nullptr);
    CableTypeChange() = CableTypeChangeRun();
    FreeCableEditTable();
    auto header = std::make_unique<CableEditEntry>();
    // Clears the whole entry, so every field that is not set afterwards is 0.
    memset(header.get(), 0, sizeof(CableEditEntry));
    header->RowKind = kRowFieldHeader;
    EditTable().rows.push_back(std::move(header));
    // The count is kept apart from the vector and has to move with it, since AddCable takes the
    // index of the next row from it.
    EditTable().count = 1;
  }
  void TearDown() override {
    CableTypeChange() = CableTypeChangeRun();
    FreeCableEditTable();
    CableFixture::TearDown();
  }
  // A cable of type 17 construction 1 with `cores` cores, the given ones (1-based) in use.
  int AddCable(const char* designation, std::initializer_list<int> used, int cores = 3, int type = 17,
               uint8_t flags = 0) {
    auto row = std::make_unique<CableEditEntry>();
    memset(row.get(), 0, sizeof(CableEditEntry));
    row->RowKind = kRowCable;
    // The header holds row 0, so the first cable becomes row 1 with CableIndex 0.
    row->CableIndex = static_cast<int16_t>(EditTable().count - 1);
    CableRecord& r = row->WorkImage.record;
    r.type_index = static_cast<int16_t>(type);
    r.construction_index = 1;
    strcpy(r.type_name, "NYM");
    snprintf(r.construction_name, sizeof r.construction_name, "%ix1.5", cores);
    r.core_count = static_cast<uint8_t>(cores);
    r.flags = flags;
    snprintf(r.field_id, sizeof r.field_id, "%s", designation);
    // Core numbers count from 1 and the array from 0: {1, 7} marks cores[0] and cores[6].
    for (int k : used) row->WorkImage.cores[k - 1].used = 1;
    for (int k = 0; k < cores; ++k) snprintf(row->WorkImage.cores[k].name, 16, "%i", k + 1);
    // Copied after the last field is set, so that the stored and the work image start out equal.
    row->StoredImage = row->WorkImage;
    EditTable().rows.push_back(std::move(row));
    // Gives back the old count, which is the index of the row just added, and then counts that
    // row.
    return EditTable().count++;
  }
  // The run as the dialog starts it for the cable at `current`, with the target given.
  void Start(int current, const CableTypeChangeRecord& target, int rule) {
    CableTypeChangeRun& run = CableTypeChange();
    run.current = current;
    const CableRecord& r = EditTable().Row(current).WorkImage.record;
    run.source = Type("", "NYM", r.type_index, r.construction_index, r.core_count);
    // Type() does not set flags, and the optical kind is judged by them, so they are copied from
    // the row.
    run.source.flags = r.flags;
    run.target = target;
    run.partNumber = rule;
    // Has to come last, because the candidates are chosen by the source type set above.
    CollectCableTypeChangeCandidates();
  }
  static std::vector<std::string> Asked() {
    std::vector<std::string> asked;
    // A call without texts still adds an empty string, so the size of the result is the number of
    // questions asked.
    for (const auto& call : hubrix_double::CallsOf("StrovanBoxQuestion")) asked.push_back(call.texts.empty() ? "" : call.texts[0]);
    return asked;
  }
};

TEST_F(CableTypeChangeTest, TheMappingFileKeepsOneLinePerSourceAndEveryLineItCannotRead) {
  CableMapping mapping;
  SetCableMappingTarget(mapping, Type("", "NYM", 17, 1, 3), Type("", "NYY", 18, 1, 4));
  SetCableMappingTarget(mapping, Type("", "NYM", 17, 1, 3), Type("", "NYY", 18, 2, 5));
  // The same type id with another construction is a source of its own and gets a second line.
  SetCableMappingTarget(mapping, Type("", "NYM", 17, 2, 5), Type("", "NYY", 18, 1, 4));
  ASSERT_TRUE(WriteCableTypeChangeFile(kCableTypeChangePath, mapping));
  EXPECT_EQ(ReadWholeFile(kCableTypeChangePath), std::string(kHeader) + ";NYM;3x1.5;17;1;3;;NYY;5x1.5;18;2;5\r\n;NYM;5x1.5;17;2;5;;NYY;4x1.5;18;1;4\r\n")
      << "the same source changed twice leaves one line with the second target";

  // A hand-edited line with type id 0 between two good ones, and a maker of 30 characters.
  const std::string maker(30, 'M');
  WriteWholeFile(kCableTypeChangePath, std::string(kHeader) + ";NYM;3x1.5;17;1;3;;NYY;4x1.5;18;1;4\r\n;NYM;3x1.5;0;1;3;;NYY;4x1.5;18;1;4\r\n" +
                        maker + ";NYM;3x1.5;19;1;3;;NYY;4x1.5;18;1;4\r\n");
  ASSERT_EQ(ReadCableTypeChangeFile(kCableTypeChangePath, mapping), 0);
  ASSERT_EQ(mapping.lines.size(), 3u);
  EXPECT_TRUE(mapping.lines[0].parsed);
  EXPECT_FALSE(mapping.lines[1].parsed) << "type id 0";
  EXPECT_TRUE(mapping.lines[2].parsed) << "the line after the bad one is read (mended)";
  EXPECT_EQ(std::string(mapping.lines[2].from.maker), maker) << "a maker name keeps 32 characters (mended)";
  SetCableMappingTarget(mapping, Type("", "NYM", 17, 1, 3), Type("", "NYY", 18, 2, 5));
  // The new target goes to the first line only; the line that could not be parsed has to survive
  // the save as text.
  ASSERT_TRUE(WriteCableTypeChangeFile(kCableTypeChangePath, mapping));
  // The line ends on both sides are part of the search, so the match is a whole line and not a
  // piece of a longer one.
  EXPECT_NE(ReadWholeFile(kCableTypeChangePath).find("\r\n;NYM;3x1.5;0;1;3;;NYY;4x1.5;18;1;4\r\n"), std::string::npos) << "kept as it was";
}

TEST_F(CableTypeChangeTest, TheCheck) {
  const int five = AddCable("W5", {1, 2, 3, 4, 5}, 7);
  const int three = AddCable("W3", {1, 2, 3}, 7);
  AddCable("Other type", {1}, 7, 20);
  struct Case {
    const char* why;
    int rule;
    int targetCores;
    int state;
  };
  // The cables have 7 cores. Rule 0 wants the same count and rule 1 at least as many, so a 4-core
  // target fails for the type itself with state 2. Rule 2 looks at the cores in use: W5 needs 5
  // and is left out, W3 needs 3 and fits, which gives state 3. A 7-core target takes both, state
  // 1.
  const Case kCases[] = {
      {"the same core count is asked for", 0, 4, 2},
      {"at least the source's cores are asked for", 1, 4, 2},
      {"no rule on the type: the 5-core cable is left out", 2, 4, 3},
      {"every cable fits", 2, 7, 1},
  };
  for (const Case& c : kCases) {
    // Drops the recorded calls, so that Asked() counts this case alone; the host record is handed
    // over again after it.
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
    Start(five, Type("", "NYY", 18, 1, c.targetCores), c.rule);
    EXPECT_EQ(CableTypeChange().entries.size(), 3u) << "the header row and the two cables of the type";
    EXPECT_EQ(CheckCableTypeChange(nullptr, 1), c.state) << c.why;
    if (c.state == 1) {
      EXPECT_TRUE(Asked().empty()) << c.why;
      continue;
    }
    ASSERT_EQ(Asked().size(), 1u) << c.why;
    const std::string refusal = Asked()[0];
    // Position 0 means that the question starts with this text. The literal is split after \xe1
    // because a hex escape takes every hex digit that follows, and the b of the next piece is one.
    EXPECT_EQ(refusal.find("A k\xe1" "bel t\xed" "pus csere a be\xe1ll\xed" "tott felt\xe9telek szerint nem lehets\xe9ges!"), 0u) << c.why;
    if (c.state == 3) {
      EXPECT_NE(refusal.find("\nA csere a k\xf6vetkez\xf5 k\xe1" "belekre nem hajthat\xf3 v\xe9gre:\n-"), std::string::npos);
      EXPECT_NE(refusal.find(". W5"), std::string::npos);
      EXPECT_EQ(refusal.find(". W3"), std::string::npos);
    }
  }
  // Unmarking every row leaves nothing to refuse.
  Start(three, Type("", "NYY", 18, 1, 4), 2);
  // Only marked rows count: W5 would not fit into 4 cores, yet the check now gives 1 and the
  // change touches no cable.
  for (CableChangeEntry& e : CableTypeChange().entries) e.marked = 0;
  EXPECT_EQ(CheckCableTypeChange(nullptr, 0), 1);
  EXPECT_EQ(ApplyCableTypeChange(), 0);
}

TEST_F(CableTypeChangeTest, TheHighestCoreInUseMustFitToo) {
  const int row = AddCable("W7", {1, 7}, 7);
  Start(row, Type("", "NYY", 18, 1, 3), 2);
  // State 2 and not 3, because the only candidate cable is the one that fails and none is left to
  // change.
  EXPECT_EQ(CheckCableTypeChange(nullptr, 0), 2) << "two cores in use, but core 7 lies beyond a 3-core target (mended)";
  Start(row, Type("", "NYY", 18, 1, 7), 2);
  EXPECT_EQ(CheckCableTypeChange(nullptr, 0), 1);
}

TEST_F(CableTypeChangeTest, TheOpticalKindMustAgree) {
  const int plain = AddCable("W1", {1}, 3, 17, 0);
  struct Case {
    uint8_t sourceFlags;
    int targetOptical;
    int state;
  };
  // Either kind alone on one side is refused, and two plain cables pass. The source's kind comes
  // from its record flags, the target's from the answer of IsThisCableOptical.
  for (const Case& c : {Case{1, 0, 2}, Case{0, 1, 2}, Case{0, 0, 1}}) {
    // Set before Start, which copies the flags into the run's source.
    EditTable().Row(plain).WorkImage.record.flags = c.sourceFlags;
    hubrix_double::SetResult("IsThisCableOptical", c.targetOptical);
    Start(plain, Type("", "NYY", 18, 1, 3), 1);
    EXPECT_EQ(CheckCableTypeChange(nullptr, 0), c.state) << int(c.sourceFlags) << c.targetOptical;
  }
  hubrix_double::SetResult("IsThisCableOptical", 0);
}

TEST_F(CableTypeChangeTest, ApplyingTakesTheTargetAndItsCoreNames) {
  const int row = AddCable("W1", {1, 2}, 3);
  // One core more than the source has, which rule 1 allows.
  CableTypeChangeRecord target = Type("", "NYY", 18, 1, 4);
  const char* names[4] = {"BK", "BN", "GY", "BU"};
  for (int k = 0; k < 4; ++k) strcpy(target.coreNames[k], names[k]);
  Start(row, target, 1);
  ASSERT_EQ(CheckCableTypeChange(nullptr, 0), 1);
  EXPECT_EQ(ApplyCableTypeChange(), 1);
  const CableRecordBuffer& b = EditTable().Row(row).WorkImage;
  EXPECT_EQ(b.record.type_index, 18);
  EXPECT_EQ(b.record.core_count, 4);
  EXPECT_STREQ(b.record.type_name, "NYY");
  for (int k = 0; k < 4; ++k) EXPECT_STREQ(b.cores[k].name, names[k]);
  // The target ends at core 4, so the name after it has to be empty.
  EXPECT_STREQ(b.cores[4].name, "");
}

TEST_F(CableTypeChangeTest, ASuggestionWithoutItsCableDatabaseIsNoTarget) {
  const int row = AddCable("W1", {1}, 3);
  WriteWholeFile(kCableTypeChangePath, std::string(kHeader) + ";NYM;3x1.5;17;1;3;;NYY;4x1.5;18;1;4\r\n");
  // The run starts with an empty target, so whatever stands there afterwards was put in by the
  // suggestion.
  Start(row, CableTypeChangeRecord(), 1);
  SuggestCableTypeChangeTarget(nullptr);
  EXPECT_EQ(CableTypeChange().target.typeId, 0) << "no cable database in the data folder (mended)";
  EXPECT_STREQ(CableTypeChange().target.typeName, "Nincs tipusa");
  EXPECT_STREQ(CableTypeChange().target.constructionName, "Nincs...  ");
  // The mapping line does name type 18, but the target went back to type id 0, and the check
  // refuses such a target.
  EXPECT_EQ(CheckCableTypeChange(nullptr, 0), 2);
}

// The data folder's cable store with type 18 and its construction 2 of four named cores.
TEST_F(CableTypeChangeTest, ASuggestionTakesItsCoresFromTheCableDatabase) {
  CreateDirectoryA("C:\\ZarvoWin32", nullptr);
  CreateDirectoryA("C:\\ZarvoWin32\\Data", nullptr);
  const char* store = "C:\\ZarvoWin32\\Data\\Kabelek.Msf";
  const short levels[] = {1, 128, 2048, 0};
  ASSERT_GE(DataBaseUnitNewOpen(8, store, levels), 0);
  ASSERT_GE(DataBaseNameWrite(8, 0, 1, common::kCableSignature), 0);
  // Level 1 takes type 18 and level 2 its construction 2. The mapping line below names the same
  // two ids, and the suggestion finds the cores by them.
  ASSERT_GE(DataBaseSetSegmens(8, 1, 18, 3), 0);
  ASSERT_GE(DataBaseSetSegmens(8, 2, 2, 4), 0);
  CableTypeRecord& record = common::ElementRecords().cable;
  // The record is a buffer shared by the whole process, so it is emptied before the four cores go
  // in and again at the end of the test.
  ClearCableTypeRecord();
  record.coreCount = 4;
  const char* names[4] = {"BK", "BN", "GY", "BU"};
  for (int k = 0; k < 4; ++k) strcpy(record.cores[k][0], names[k]);
  ASSERT_GE(WriteCableTypeRecord(8, 2), 0);
  // The store is closed before the suggestion has to read it.
  DataBaseUnitClose(8);
  hubrix_double::SetResult("LoadCableOpticalData", 1);

  const int row = AddCable("W1", {1}, 3);
  WriteWholeFile(kCableTypeChangePath, std::string(kHeader) + ";NYM;3x1.5;17;1;3;;NYY;4x1.5;18;2;4\r\n");
  Start(row, CableTypeChangeRecord(), 1);
  SuggestCableTypeChangeTarget(nullptr);
  const CableTypeChangeRecord& t = CableTypeChange().target;
  EXPECT_EQ(t.typeId, 18);
  EXPECT_EQ(t.constructionId, 2);
  EXPECT_EQ(t.cores, 4);
  EXPECT_STREQ(t.typeName, "NYY");
  // The mapping file has no column for core names, so these can only come from the store.
  for (int k = 0; k < 4; ++k) EXPECT_STREQ(t.coreNames[k], names[k]);
  EXPECT_EQ(CheckCableTypeChange(nullptr, 0), 1);
  ClearCableTypeRecord();
}

TEST_F(CableTypeChangeTest, RowColoursAndTheMenu) {
  const int current = AddCable("W1", {1, 2, 3, 4, 5}, 7);
  AddCable("W2", {1}, 7);
  // The 4-core target is too small for W1 with five cores in use and large enough for W2 with one,
  // so both outcomes have a row to colour.
  Start(current, Type("", "NYY", 18, 1, 4), 2);
  CheckCableTypeChange(nullptr, 0);
  const auto back = [](int row) { return CableChangeRowColours(row, false, false).back; };
  EXPECT_EQ(back(-1), RGB(192, 192, 192));
  EXPECT_EQ(CableChangeRowColours(-1, false, false).text, RGB(255, 0, 0));
  EXPECT_EQ(back(0), RGB(198, 204, 254)) << "the field's header row";
  EXPECT_EQ(back(1), RGB(255, 210, 166)) << "the current cable, marked but not changeable";
  // A marked cable that fits and is not the current one keeps the plain window colour.
  EXPECT_EQ(back(2), GetSysColor(COLOR_WINDOW));
  CableTypeChange().entries[1].marked = 0;
  // The mark has changed, so the check is run again before the colour is asked; unmarked, the
  // current cable goes from (255, 210, 166) to (210, 255, 166).
  CheckCableTypeChange(nullptr, 0);
  EXPECT_EQ(back(1), RGB(210, 255, 166));
  // With both flags set, the row's own colour gives way to dark blue, even for the current cable.
  EXPECT_EQ(CableChangeRowColours(1, true, true).back, RGB(0, 0, 127));
  EXPECT_NE(CableChangeHeaderText(0).find("ME001 [1.]"), std::string::npos);
  EXPECT_EQ(CableChangeColumnText(0, 3), "") << "a header row has no column texts";
  EXPECT_TRUE(CableChangeMenuStates(nullptr).markAll);
  CableTypeChange().entries[1].marked = 1;
  EXPECT_FALSE(CableChangeMenuStates(nullptr).markAll) << "every row marked";
  EditTable().Row(current).WorkImage.record.length_flags = 1;
  EditTable().Row(current).WorkImage.record.computed_length = 12.5;
  // The length was set in the edit table after the entries had been collected and still shows up,
  // so the text is read from the table's row.
  EXPECT_EQ(CableChangeColumnText(1, 12), "*   12.50 m");
}

TEST_F(CableTypeChangeTest, TheDialogOnlyChangesAndRemembersOnOk) {
  const int row = AddCable("W1", {1, 2}, 3);
  // No answer is queued for these two calls: a row that is no cable gives 2, the value of
  // IDCANCEL, just as a cancelled dialog does.
  EXPECT_EQ(ShowAllCableTypeModificBox(nullptr, 99), 2) << "no such row";
  EXPECT_EQ(ShowAllCableTypeModificBox(nullptr, 0), 2) << "a header row";
  CableTypeChangeRecord target = Type("", "NYY", 18, 1, 4);
  // Sets the target from within the open dialog, where the picker would do it, and runs the check
  // with the dialog's handle so that the OK button follows the new result.
  auto aim = RunCode([&](HWND dialog) {
    CableTypeChange().target = target;
    CheckCableTypeChange(dialog, 0);
  });
  bool okEnabled = false;
  // The actions run in this order: set the target, switch the rule with 32116, then read the OK
  // button. The button has to be read while the dialog is still open.
  standin::ui::AnswerNextDialog("AllCableTypeModificBox", IDCANCEL,
                                {aim, standin::ui::ClickOn(32116), RunCode([&](HWND dialog) {
                                   okEnabled = IsWindowEnabled(GetDlgItem(dialog, IDOK)) != 0;
                                 })});
  EXPECT_EQ(ShowAllCableTypeModificBox(nullptr, row), 2);
  EXPECT_TRUE(okEnabled);
  EXPECT_EQ(EditTable().Row(row).WorkImage.record.type_index, 17) << "Cancel changes no cable";
  EXPECT_EQ(ReadWholeFile(kCableTypeChangePath), "<missing>") << "and stores no mapping";
  char value[16] = "";
  GetPrivateProfileStringA("AllCableType", "PartNumber", "", value, sizeof value, common::UserIniPath());
  EXPECT_STREQ(value, "2") << "the changed rule is written back after Cancel too";

  standin::ui::AnswerNextDialog("AllCableTypeModificBox", IDOK, {aim});
  // OK returns 1, and only now do the work image and the mapping file change.
  EXPECT_EQ(ShowAllCableTypeModificBox(nullptr, row), 1);
  EXPECT_EQ(EditTable().Row(row).WorkImage.record.type_index, 18);
  EXPECT_EQ(ReadWholeFile(kCableTypeChangePath), std::string(kHeader) + ";NYM;3x1.5;17;1;3;;NYY;4x1.5;18;1;4\r\n");
}

TEST_F(CableTypeChangeTest, PickingTheTargetCallsThePickerInTheRulesMode) {
  root->WriteFile("ZarvoWin32/Strovan/Pickora.dll", CableTypeChangePlatformLibrary("libPickoraDouble.so"));
  const int five = AddCable("W5", {1, 2, 3, 4, 5}, 7);
  AddCable("W3", {1, 2, 3}, 7);
  struct Case {
    int rule, projectSelect, mode, state;
  };
  // The picked type has 4 cores and the cables have 7, so rules 1 and 0 refuse it with state 2.
  // Rule 2 leaves out only W5 with its five cores in use and gives state 3. The mode follows the
  // rule and projectSelect.
  for (const Case& c : {Case{1, 0, 1056, 2}, Case{0, 1, 34, 2}, Case{2, 0, 1056, 3}}) {
    // Written anew for each case, because the picker's double puts the mode it was called with
    // into the same file and an old value must not be left there.
    root->WriteFile("PickoraAnswer.ini",
                    "[SetKabelTipus]\nChosen=1\nType=18\nConstruction=1\nCores=4\nTypeName=NYY\nConstructionName=4x1.5\n"
                    "Core1=BK\nCore2=BN\nCore3=GY\nCore4=BU\n");
    Start(five, CableTypeChangeRecord(), c.rule);
    CableTypeChange().projectSelect = c.projectSelect;
    PickTargetCableType(nullptr);
    // The default 0 is none of the expected modes, so a picker that was not called fails here.
    EXPECT_EQ(GetPrivateProfileIntA("SetKabelTipus", "Mode", 0, "C:\\PickoraAnswer.ini"), c.mode) << c.rule;
    EXPECT_EQ(CableTypeChange().target.typeId, 18);
    EXPECT_STREQ(CableTypeChange().target.coreNames[3], "BU");
    EXPECT_EQ(CableTypeChange().state, c.state) << "the check runs after the choice";
  }
}

TEST_F(CableTypeChangeTest, AnOpticalPickRaisesTheModulesOpticalFlag) {
  root->WriteFile("ZarvoWin32/Strovan/Pickora.dll", CableTypeChangePlatformLibrary("libPickoraDouble.so"));
  const int row = AddCable("W1", {1}, 3);
  root->WriteFile("PickoraAnswer.ini",
                  "[SetKabelTipus]\nChosen=1\nType=18\nConstruction=1\nCores=4\nTypeName=LWL\nConstructionName=4G\n"
                  "Nature=1\nSize=2\nWave=3\n");
  for (int optical : {0, 1}) {
    hubrix_double::SetResult("IsThisCableOptical", optical);
    Start(row, CableTypeChangeRecord(), 1);
    // Cleared right before the pick, so the flag can only come from this choice; a plain type has
    // to leave it at 0.
    OpticalDataUsed() = 0;
    PickTargetCableType(nullptr);
    EXPECT_EQ(CableTypeChange().target.typeId, 18) << optical;
    EXPECT_EQ(OpticalDataUsed(), optical) << "the flag follows the picked type's optical data";
    const auto calls = hubrix_double::CallsOf("IsThisCableOptical");
    // Stops the test on an empty list, because back() on an empty vector is undefined.
    ASSERT_FALSE(calls.empty());
    // The first number packs Nature 1 into the low 16 bits and Size 2 above them, 1 + 2 * 65536 =
    // 131073; the second is Wave 3. The last call is taken because the calls of the first round
    // are still recorded.
    EXPECT_EQ(calls.back().numbers, (std::vector<long long>{1 | (2 << 16), 3})) << "asked with the picked data";
  }
  hubrix_double::SetResult("IsThisCableOptical", 0);
  // The loop ends with the optical case, so both the double's answer and the module's flag are set
  // back for later tests.
  OpticalDataUsed() = 0;
}

}  // namespace
}  // namespace schemoratest
