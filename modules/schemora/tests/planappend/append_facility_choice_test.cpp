// The choice of a plan append's source facility: the facilities of the projects folder listed by
// their stores, the state of the current row's field, the chosen facility's tables kept for the
// append and the open facility's settings, name and tables put back however the dialog ends.
#include <stdio.h>
#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <standin/display_list.h>
#include <standin/fault.h>
#include <standin/ui_script.h>
#include <tabulon.h>

#include "testsupport/hubrix_double/hubrix_double.h"

#include "../frame/frame_fixture.h"
#include "common/project/project_list.h"
#include "common/project/project_records.h"
#include "common/project/project_store.h"
#include "libs/sheet/sheet_host.h"
#include "planappend/append_state.h"
#include "planappend/facility_choice.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace schemoratest {
namespace {

using namespace schemora;

constexpr int kChoiceList = 2006;

// What the choice must leave of the open facility: its settings record, plan state, name and tables.
struct OpenFacilitySnapshot {
  // Byte copies of the live records, not references, so that a later snapshot can be compared with
  // the state before the dialog.
  std::vector<uint8_t> settings, fieldTable, texts, offsets, header, planState;
  std::string name;
  int versionCode = 0, projectUnit = 0;
  bool operator==(const OpenFacilitySnapshot& o) const {
    return settings == o.settings && fieldTable == o.fieldTable && texts == o.texts && offsets == o.offsets &&
           header == o.header && planState == o.planState && name == o.name && versionCode == o.versionCode && projectUnit == o.projectUnit;
  }
};

// A control that is missing or has no text gives the empty string, because the buffer starts out
// empty.
std::string ChoiceText(HWND dialog, int control) {
  char text[260] = "";
  GetDlgItemTextA(dialog, control, text, sizeof text);
  return text;
}

// Copies the raw bytes, padding included, so it suits only plain records. Both snapshots are taken
// from the same objects in place, so untouched padding compares equal.
template <typename T>
std::vector<uint8_t> BytesOf(const T& value) {
  const uint8_t* p = reinterpret_cast<const uint8_t*>(&value);
  return std::vector<uint8_t>(p, p + sizeof value);
}

// SetUp lays out a projects folder with one facility for each kind of row and gives the open
// facility values of its own. A test queues a script for the modal dialog, runs
// ChooseSourceFacility, and checks the script's findings, the append state and a second snapshot
// after it returns.
class AppendFacilityChoiceTest : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    WriteOpenFacilityTexts();
    EnterForCommands();
    PlanAppend() = PlanAppendState();
    ond->project_version_code = 39;
    common::ProjectStoreState& stores = common::Stores();
    // The open facility's values differ from those of "Src": "Main field" against "Control", first
    // page 7 against 100, "Open plant" against "Source plant". A table left over from the choice
    // therefore shows in the snapshot.
    ResetFieldTable();
    ResetFieldDescriptions();
    stores.descriptions.field_state[0] = 2;
    strcpy(stores.descriptions.names[0], "Main field");
    stores.pageOffsets.first_page[0] = 7;
    strcpy(stores.header.name, "Open plant");
    settings.current_field = 1;
    settings.change_marker = 5;
    plan.current_page = 4;
    // "Src": field 1 "Control" whose pages count from 100; "Old" at version code 23; "Bare" without
    // a store; "Note.All" a file, not a folder.
    MakeFacility("Src", "ProjectData for Brinvexo STROVAN V100L", "Source plant", "Line B", true);
    MakeFacility("Old", "ProjectData for Brinvexo STROVAN V8.5L", "Old plant", "Line C", true);
    MakeFacility("Nofield", "ProjectData for Brinvexo STROVAN V100L", "Empty plant", "Line D", false);
    CreateDirectoryA("C:\\Projects\\Bare.All", nullptr);
    // The name ends like a facility folder's, so only the check for a folder keeps it out of the
    // list.
    HANDLE note = CreateFileA("C:\\Projects\\Note.All", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (note != INVALID_HANDLE_VALUE) CloseHandle(note);
    // The calls and events recorded while setting up are dropped, because the tests look through
    // the boxes shown and count some of them.
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
    standin::ui::ClearEvents();
  }
  // The open facility's store gets field 1 as an existing field.
  static void WriteOpenFacilityTexts() {
    // The helpers share unit 7 for all the stores they write, so each must close it before the
    // next one opens it.
    ASSERT_GE(DataBaseUnitOpen(7, "C:\\Projects\\Proj.All\\Proj.Let", 1), 0);
    ProjectFieldDescriptions texts{};
    memcpy(texts.version, "V8.40", 6);
    // State 2 marks the field as existing; the zeroed rest of the record leaves every other field
    // nonexistent.
    texts.field_state[0] = 2;
    strcpy(texts.names[0], "Main field");
    ASSERT_GE(DataBaseSegmensWrite(7, 1, 1, 4, &texts, sizeof texts), 0);
    DataBaseUnitClose(7);
  }
  void TearDown() override {
    // The tables are freed while PlanAppend still holds its pointers to them; resetting the state
    // first would lose the blocks.
    FreeSourceTables();
    FreeFacilityTables();
    PlanAppend() = PlanAppendState();
    FrameFixture::TearDown();
  }

  // Creates the folder and a new store with four records under elements 1, 3, 4 and 5: the header,
  // the field table, the field descriptions and the page offsets. The signature decides the
  // version that the list shows.
  static void MakeFacility(const char* name, const char* signature, const char* line1, const char* line2,
                           bool withField) {
    const std::string folder = std::string("C:\\Projects\\") + name + ".All";
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string path = folder + "\\" + name + ".Let";
    const short levels[] = {256, 255, 255, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(7, path.c_str(), levels), 0);
    DataBaseNameWrite(7, 0, 1, signature);
    ProjectHeaderRecord header{};
    memcpy(header.version, "V7.00", 6);
    strcpy(header.name, line1);
    strcpy(header.second_name, line2);
    ASSERT_GE(DataBaseSegmensWrite(7, 1, 1, 1, &header, sizeof header), 0);
    ProjectFieldTable table{};
    memcpy(table.version, "V10.0", 6);
    strcpy(table.field_ids[0], "ME001");
    ASSERT_GE(DataBaseSegmensWrite(7, 1, 1, 3, &table, sizeof table), 0);
    ProjectFieldDescriptions texts{};
    memcpy(texts.version, "V8.40", 6);
    // Only the state tells whether the field exists; its identifier and its name "Control" are
    // written either way.
    texts.field_state[0] = withField ? 2 : 0;
    strcpy(texts.names[0], "Control");
    ASSERT_GE(DataBaseSegmensWrite(7, 1, 1, 4, &texts, sizeof texts), 0);
    FieldPageNumberOffsets offsets{};
    // Every field starts at 100, so the value found after a choice does not depend on which field
    // was current.
    for (int16_t& first : offsets.first_page) first = 100;
    ASSERT_GE(DataBaseSegmensWrite(7, 1, 1, 5, &offsets, sizeof offsets), 0);
    DataBaseUnitClose(7);
  }

  // Reads the live globals and changes nothing, so it can be called before the dialog and again
  // after it, however it ended.
  OpenFacilitySnapshot Snapshot() const {
    const common::ProjectStoreState& stores = common::Stores();
    OpenFacilitySnapshot s;
    s.settings = BytesOf(settings);
    s.fieldTable = BytesOf(stores.fieldTable);
    s.texts = BytesOf(stores.descriptions);
    s.offsets = BytesOf(stores.pageOffsets);
    s.header = BytesOf(stores.header);
    s.planState = BytesOf(plan);
    s.name = system.project_name;
    s.versionCode = ond->project_version_code;
    s.projectUnit = stores.projectUnit;
    return s;
  }

  // Tries to read the name record through the choice's unit; a negative result means that no store
  // is open there. A closed unit is an expected answer, so the missing-file error is passed to
  // DataBaseSetNoError first.
  static bool ChoiceUnitOpen() {
    char name[64] = {};
    DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
    return DataBaseNameRead(kFacilityChoiceUnit, 0, 1, name, sizeof name) >= 0;
  }

  // Returns the five column texts of the row whose first column is the name, or nothing if it is
  // not listed. Two rows of the same name would give ten texts, so a size of 5 also shows that the
  // facility is listed once.
  static std::vector<std::string> Row(HWND dialog, const char* name) {
    HWND list = GetDlgItem(dialog, kChoiceList);
    std::vector<std::string> out;
    const int rows = ListView_GetItemCount(list);
    for (int row = 0; row < rows; ++row) {
      char text[64] = "";
      ListView_GetItemText(list, row, 0, text, sizeof text);
      if (strcmp(text, name) != 0) continue;
      for (int column = 0; column < 5; ++column) {
        ListView_GetItemText(list, row, column, text, sizeof text);
        out.push_back(text);
      }
    }
    return out;
  }

  // Loads the expected text from the resources the dialog uses, so the tests depend on the text's
  // number and not on its wording.
  static std::string StateText(int id) {
    char text[256] = "";
    LoadStringA(Resources(), static_cast<UINT>(id), text, sizeof text);
    return text;
  }
};

// The cases also fix the order of the checks. An unread store gives 4939 even with a good version
// and field, and field 0 gives 4939 although it does not exist either, which otherwise means 4940.
// Code 38 is refused while 27 and 39 pass, so a plain minimum version would not do.
TEST_F(AppendFacilityChoiceTest, TheFieldStateFollowsTheVersionCodeAndTheField) {
  struct Case {
    bool read;
    int code, field;
    bool exists;
    int text;
    const char* icon;
    bool confirmable;
  } kCases[] = {
      {true, 39, 1, true, 4942, "IconOk", true},      {true, 27, 3, true, 4942, "IconOk", true},
      {true, 35, 2, false, 4940, "IconHand", false},  {true, 31, 255, true, 4941, "IconStop", false},
      {true, 39, 0, false, 4939, "IconQuest", false}, {false, 39, 1, true, 4939, "IconQuest", false},
      {true, 23, 1, true, 4943, "IconStop", false},   {true, 38, 1, true, 4943, "IconStop", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.code) + " field " + std::to_string(c.field));
    const FacilityFieldState state = FacilityFieldStateOf(c.read, c.code, c.field, c.exists);
    EXPECT_EQ(state.text, c.text);
    EXPECT_STREQ(state.icon, c.icon);
    EXPECT_EQ(state.confirmable, c.confirmable);
  }
}

TEST_F(AppendFacilityChoiceTest, TheListShowsReadableStoresAndCancelPutsTheOpenFacilityBack) {
  const OpenFacilitySnapshot before = Snapshot();
  std::vector<std::string> src, old, bare, note, proj;
  int rows = 0;
  // The flags start opposite to the expected values, so a script step that never ran makes the
  // test fail.
  bool okForSrc = false, okForOld = true;
  std::string srcState, oldState, srcName, srcLine;
  // Starts as true for the same reason: only the probe made inside the dialog can turn it to
  // false.
  bool unitDuring = true;
  // The script runs in list order while the dialog is open, each step seeing the row picked before
  // it. What it finds is copied into the locals, since the controls are gone once the call
  // returns.
  standin::ui::AnswerNextDialog(
      "ProjectSetForPlansAppendBox", IDCANCEL,
      {standin::ui::RunCode([&](HWND box) {
         rows = ListView_GetItemCount(GetDlgItem(box, kChoiceList));
         src = Row(box, "Src");
         old = Row(box, "Old");
         bare = Row(box, "Bare");
         note = Row(box, "Note");
         proj = Row(box, "Proj");
       }),
       standin::ui::PickRowText(kChoiceList, "Src"), standin::ui::RunCode([&](HWND box) {
         okForSrc = IsWindowEnabled(GetDlgItem(box, IDOK)) != 0;
         srcState = ChoiceText(box, 10502);
         srcName = ChoiceText(box, 2001);
         srcLine = ChoiceText(box, 2022);
         // Probed with the dialog still open and "Src" current, which shows that the store is not
         // held until the dialog ends.
         unitDuring = ChoiceUnitOpen();
       }),
       standin::ui::PickRowText(kChoiceList, "Old"), standin::ui::RunCode([&](HWND box) {
         okForOld = IsWindowEnabled(GetDlgItem(box, IDOK)) != 0;
         oldState = ChoiceText(box, 10502);
       })});
  EXPECT_EQ(ChooseSourceFacility(mainWindow), 0);
  EXPECT_EQ(rows, 4) << "Proj, Src, Old and Nofield; not the folder without store nor the file";
  ASSERT_EQ(src.size(), 5u);
  EXPECT_EQ(src[1], "Source plant");
  EXPECT_EQ(src[2], "Line B");
  EXPECT_EQ(src[3], "Nincs...  ");
  EXPECT_EQ(src[4], common::VersionLabel(39));
  ASSERT_EQ(old.size(), 5u);
  // A facility with an unsuitable version is still listed with its label; it is only barred from
  // confirmation.
  EXPECT_EQ(old[4], common::VersionLabel(23));
  EXPECT_TRUE(bare.empty());
  EXPECT_TRUE(note.empty());
  EXPECT_EQ(proj.size(), 5u);
  EXPECT_TRUE(okForSrc);
  EXPECT_EQ(srcState, StateText(4942));
  EXPECT_EQ(srcName, "Src");
  EXPECT_EQ(srcLine, "Control");
  EXPECT_FALSE(unitDuring) << "a row's store is closed once read";
  EXPECT_FALSE(okForOld);
  EXPECT_EQ(oldState, StateText(4943));
  EXPECT_TRUE(Snapshot() == before) << "settings record, name, version, unit and tables as before";
  EXPECT_FALSE(ChoiceUnitOpen());
  EXPECT_EQ(PlanAppend().sourceField, 0);
  EXPECT_EQ(PlanAppend().otherFacility, 0);
}

// The old painting is discarded, the list invalidated, and UpdateWindow makes it paint at once, so
// the operations copied on the next line belong to one complete repaint.
TEST_F(AppendFacilityChoiceTest, TheRowsArePaintedInTheColoursOfTheirVersions) {
  std::vector<standin::gdi::DrawOp> ops;
  standin::ui::AnswerNextDialog("ProjectSetForPlansAppendBox", IDCANCEL, {standin::ui::RunCode([&](HWND box) {
                                  HWND list = GetDlgItem(box, kChoiceList);
                                  standin::gdi::ClearPaintings();
                                  InvalidateRect(list, nullptr, TRUE);
                                  UpdateWindow(list);
                                  ops = standin::gdi::WindowPainting(list).ops;
                                })});
  EXPECT_EQ(ChooseSourceFacility(mainWindow), 0);
  // Returns the text and background colours of the first operation that drew the text. A text that
  // was not drawn gives CLR_INVALID twice, which equals none of the expected colours.
  auto colours = [&](const std::string& text) {
    for (const standin::gdi::DrawOp& op : ops)
      if (op.text == text) return std::make_pair(op.textColor, op.bkColor);
    return std::make_pair(CLR_INVALID, CLR_INVALID);
  };
  // The current store black on the window colour, an older one dark green on light green, the
  // open facility's row selected.
  EXPECT_EQ(colours("Source plant"), std::make_pair(RGB(0, 0, 0), GetSysColor(COLOR_WINDOW)));
  EXPECT_EQ(colours("Old plant"), std::make_pair(RGB(0, 64, 0), RGB(230, 255, 230)));
  // Only the text colour is checked for the selected row.
  EXPECT_EQ(colours("Proj").first, RGB(255, 255, 255));
}

TEST_F(AppendFacilityChoiceTest, AnotherFacilityChosenKeepsItsTablesAndTheOpenOneIsBack) {
  const OpenFacilitySnapshot before = Snapshot();
  standin::ui::AnswerNextDialog("ProjectSetForPlansAppendBox", IDOK,
                                {standin::ui::PickRowText(kChoiceList, "Src"), standin::ui::ClickOn(IDOK)});
  ASSERT_EQ(ChooseSourceFacility(mainWindow), 1);
  // A reference to the live state, so the checks after the second choice below see its new values.
  const PlanAppendState& s = PlanAppend();
  EXPECT_EQ(s.otherFacility, 1);
  EXPECT_STREQ(s.sourceFacilityName, "Src");
  EXPECT_STREQ(s.sourceFacilityLines[0], "Source plant");
  EXPECT_STREQ(s.sourceFacilityLines[1], "Line B");
  EXPECT_EQ(s.sourceField, 1);
  ASSERT_NE(s.sourceFieldTexts, nullptr);
  // The state keeps the table as plain bytes, so it is viewed through its record type to reach the
  // names and states.
  const auto* texts = reinterpret_cast<const ProjectFieldDescriptions*>(s.sourceFieldTexts);
  EXPECT_STREQ(texts->names[0], "Control");
  EXPECT_EQ(texts->field_state[0], 2);
  ASSERT_NE(s.sourcePageOffsets, nullptr);
  // 100 comes from the store of "Src"; the open facility's own table has 7 here.
  EXPECT_EQ(s.sourcePageOffsets[0], 100);
  EXPECT_TRUE(Snapshot() == before);
  EXPECT_FALSE(ChoiceUnitOpen());

  // The open facility again: its own field, no other facility, the source tables kept.
  standin::ui::AnswerNextDialog("ProjectSetForPlansAppendBox", IDOK,
                                {standin::ui::PickRowText(kChoiceList, "Proj"), standin::ui::ClickOn(IDOK)});
  // Remembered before the second choice; the equal pointer afterwards shows that choosing the open
  // facility leaves the block in place.
  const uint8_t* kept = s.sourceFieldTexts;
  ASSERT_EQ(ChooseSourceFacility(mainWindow), 1);
  EXPECT_EQ(s.otherFacility, 0);
  EXPECT_STREQ(s.sourceFacilityName, "");
  // This is now the open facility's current field, set to 1 in SetUp, and no longer the field of
  // "Src".
  EXPECT_EQ(s.sourceField, 1);
  EXPECT_EQ(s.sourceFieldTexts, kept);
  EXPECT_TRUE(Snapshot() == before);
}

// Two refusals in one run: the first OK meets a field that does not exist, the second a facility
// with no field chosen. Neither may close the dialog or set a source field.
TEST_F(AppendFacilityChoiceTest, OkWantsAnExistingField) {
  std::vector<std::string> answers;
  bool stillOpen = false;
  standin::ui::AnswerNextDialog(
      "ProjectSetForPlansAppendBox", IDCANCEL,
      {standin::ui::PickRowText(kChoiceList, "Nofield"), standin::ui::RunCode([&](HWND box) {
         answers.push_back(ChoiceText(box, 10502));
         // OK is sent as a command because the button is disabled for a field that cannot be
         // confirmed, and a disabled button takes no click.
         SendMessageA(box, WM_COMMAND, IDOK, 0);
         // Field 0 means that none is chosen, which leads the second OK to a different message.
         Settings()->current_field = 0;
         SendMessageA(box, WM_COMMAND, IDOK, 0);
         stillOpen = IsWindow(box) != 0;
       })});
  EXPECT_EQ(ChooseSourceFacility(mainWindow), 0);
  EXPECT_EQ(answers.at(0), StateText(4940));
  EXPECT_TRUE(stillOpen);
  const std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
  // Exactly one box comes from the first OK; the message of the second is an ordinary box and is
  // looked for among the recorded events below.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].numbers.at(2), 4911);
  bool noField = false;
  for (const standin::ui::Event& e : Boxes())
    if (e.name.find("Nincs mez\xf5 kijel\xf6lve!") != std::string::npos) noField = true;
  EXPECT_TRUE(noField);
  EXPECT_EQ(PlanAppend().sourceField, 0);
}

// A first run without faults counts the allocations, then the choice is repeated with the first,
// the second and each further one refused in turn. Whatever the result, the choice's unit must be
// closed and the open facility unchanged.
TEST_F(AppendFacilityChoiceTest, ARefusedCopyBlockChoosesNothingAndLeavesTheOpenFacility) {
  const OpenFacilitySnapshot before = Snapshot();
  // Counted from before the script is queued, so the number also covers the script's own
  // allocations and is an upper bound for the choice. The last rounds may then meet no refusal at
  // all.
  const unsigned start = standin::AllocationCount();
  standin::ui::AnswerNextDialog("ProjectSetForPlansAppendBox", IDOK,
                                {standin::ui::PickRowText(kChoiceList, "Src"), standin::ui::ClickOn(IDOK)});
  ASSERT_EQ(ChooseSourceFacility(mainWindow), 1);
  const unsigned needed = standin::AllocationCount() - start;
  int refused = 0;
  for (unsigned n = 1; n <= needed; ++n) {
    SCOPED_TRACE(n);
    // The tables kept by the previous round are freed and the state reset, so that an empty source
    // field after a refusal is a result of this round.
    FreeFacilityTables();
    PlanAppend() = PlanAppendState();
    // A refused allocation can keep the dialog from opening, and its unused answer would then be
    // served to the next round.
    standin::ui::ClearQueue();
    standin::ui::AnswerNextDialog("ProjectSetForPlansAppendBox", IDOK,
                                  {standin::ui::PickRowText(kChoiceList, "Src"), standin::ui::ClickOn(IDOK)});
    // Armed after the script is queued, so that the refusal falls into the choice and not into the
    // test's own preparation.
    standin::FailNthAllocation(n);
    const int result = ChooseSourceFacility(mainWindow);
    // Lifted before the checks, which allocate memory themselves for the snapshot.
    standin::ResetAllocationFaults();
    standin::ui::ClearQueue();
    EXPECT_FALSE(ChoiceUnitOpen());
    EXPECT_TRUE(Snapshot() == before);
    // Some refusals are survived or never reached; then the facility was chosen, and the checks
    // for an empty state do not apply.
    if (result == 1) continue;
    ++refused;
    EXPECT_EQ(PlanAppend().sourceField, 0);
    EXPECT_STREQ(PlanAppend().sourceFacilityName, "");
  }
  // Without at least one refused choice the loop would have tested nothing but successful runs.
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace schemoratest
