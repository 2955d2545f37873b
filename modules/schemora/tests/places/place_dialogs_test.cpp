// The mounting-place dialogs played whole: the definition dialog on an empty table, new places
// with Cancel and with OK (what reaches the field store), the designation and first-number
// commits, the full table, a failed OK that keeps the dialog open, the place choice and the
// order dialog.
#include <string.h>

#include <string>
#include <vector>

#include "testsupport/hubrix_double/hubrix_double.h"
#include <standin/ui_script.h>
#include <tabulon.h>
#include <tabulon_testing.h>
#include <testsupport/list_row_drag.h>

#include "../devices/editor_steps.h"
#include "common/lists/list_control.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "frame/frame_fixture.h"
#include "libs/sheet/logical_page.h"
#include "libs/places/place_dialogs.h"
#include "places/place_page_choice.h"
#include "libs/places/place_template_file.h"
#include "records/plan_state_record.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::ControlAction;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Plays the mounting-place dialogs through scripted answers and checks the place table, the field
// store, the plan state and the messages shown. A test queues an answer for each dialog in the
// order they open, then starts the outer dialog, which returns once it is closed. RunCode steps
// read controls and state while the dialog is still up, so their results go into locals captured
// by reference. StorePlaces fills the table in memory, and ReloadPlaces replaces it with what the
// field store holds. To tell what OK really wrote, a test therefore has to reload before it looks
// at the table.
class PlaceDialogs : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    standin::ui::ClearEvents();
  }
  // The write failure is taken back before the base fixture is torn down, so a test that armed it
  // cannot disturb the closing of the stores.
  void TearDown() override {
    tabulon::testing::FailWrite(Unit(), 0);
    FrameFixture::TearDown();
  }
  static int Unit() { return common::Stores().fieldUnit; }
  static std::string Text(HWND dialog, int id) {
    char text[128] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
  }
  // A new place as 1614 adds it: the new-place dialog answered with the designation, 10214 ticked
  // when paneled.
  struct Added {
    const char* designation;
    bool paneled;
  };
  // The definition dialog played with the actions and closed with `button`; each 1614 among the
  // actions takes the next of `added` (the nested dialogs are queued after the outer one).
  static void Define(const std::vector<ControlAction>& actions, INT_PTR button, std::vector<Added> added = {}) {
    // The answers are queued before the dialog is started, because the call on the last line does
    // not return until the dialog has closed. By then all captured locals are filled.
    AnswerNextDialog("SzerhelyMegadBox", button, actions);
    QueueAdded(added);
    RunMountingPlaceDialog(MainWindow());
  }
  static void QueueAdded(const std::vector<Added>& added) {
    for (const Added& a : added) {
      std::vector<ControlAction> actions = {TypeText(1656, a.designation)};
      if (a.paneled) actions.push_back(ClickOn(10214));
      AnswerNextDialog("SzerelesNameBox", IDOK, actions);
    }
  }
  // Counts the recorded message calls whose third number is the id. The size test protects that
  // index, since calls with fewer numbers may be recorded too. The count covers everything since
  // the last Reset of the double, not just the latest dialog.
  static int Messages(int id) {
    int n = 0;
    for (const auto& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
      if (c.numbers.size() > 2 && c.numbers[2] == id) ++n;
    return n;
  }
  // DataBaseCheck gives 0 for an element that exists, so each comparison adds 1 per element found
  // among 1 to 127. Tests compare this with a count taken beforehand instead of expecting a fixed
  // number.
  static int ElementsInUse() {
    int n = 0;
    for (int e = 1; e <= 127; ++e) n += DataBaseCheck(Unit(), 1, e) == 0;
    return n;
  }
  // The places as the field store holds them.
  static int ReloadPlaces() {
    // Loading overwrites the table in memory, so checks of the unsaved table have to come before
    // this call.
    LoadSzerhelyRecords();
    return common::PlanData().placeCount;
  }
  // Three stored places A, B, C numbered 1, 2, 3.
  static void StorePlaces(int n) {
    // The elements 100, 101 and so on are positive, so OK treats the places as stored and takes no
    // new elements. The kind stays 0, without panels, until a test sets it. Just the first
    // character of the designation is written, so the rest must already be zero for it to read A,
    // B, C.
    common::PlanDataState& p = common::PlanData();
    for (int i = 0; i < n; ++i) {
      FillNewPlace(p.places[i], 1, i + 1, "Nincs elnevezve...");
      p.places[i].designation[0] = static_cast<char>('A' + i);
      p.places[i].list_element = 100 + i;
    }
    p.placeCount = n;
    p.currentPlacePosition = 1;
    SetCurrentPlaceSlot(0);  // the module keeps the slot of the last dialog
    // The index is rebuilt last, once the records and the count it is built from are in place.
    BuildSzerhelyIndex();
  }
};

TEST_F(PlaceDialogs, AnEmptyTableDisablesThePlaceControlsAndShowsThePlaceholders) {
  ASSERT_EQ(common::PlanData().placeCount, 0);
  std::string field, designation, name;
  // Both start at -1, so a 0 below proves that the step ran and found the controls disabled, not
  // that it was skipped.
  int enabled = -1, order = -1;
  Define({RunCode([&](HWND d) {
           field = Text(d, 10202);
           designation = Text(d, 1656);
           name = Text(d, 10204);
           // The four states are joined with OR, so a single control left enabled makes the result
           // 1.
           enabled = IsWindowEnabled(GetDlgItem(d, 1656)) || IsWindowEnabled(GetDlgItem(d, 10202)) ||
                     IsWindowEnabled(GetDlgItem(d, 32112)) || IsWindowEnabled(GetDlgItem(d, 10205));
           order = IsWindowEnabled(GetDlgItem(d, 10215));
         })},
         IDCANCEL);
  // The texts are compared by their ending, because other characters may stand in front of the
  // placeholder.
  EXPECT_EQ(field.substr(field.size() - 4), "ME??") << field;
  EXPECT_EQ(designation.substr(designation.size() - 5), "?????") << designation;
  EXPECT_EQ(name, "Nincs elnevezve...");
  EXPECT_EQ(enabled, 0);
  EXPECT_EQ(order, 0);
}

TEST_F(PlaceDialogs, CancelAfterTwoNewPlacesTakesNoElementAndLeavesTheTable) {
  const int before = ElementsInUse();
  int listed = -1;
  Define({ClickOn(1614), ClickOn(1614), RunCode([&](HWND d) { listed = ListView_GetItemCount(GetDlgItem(d, 10201)); })},
         IDCANCEL, {{"A1", true}, {"B2", false}});
  // Shows that both places did reach the dialog's list. Without this check the zeros below would
  // also pass if nothing had been added.
  EXPECT_EQ(listed, 2);
  EXPECT_EQ(common::PlanData().placeCount, 0);
  EXPECT_EQ(ElementsInUse(), before);
  EXPECT_EQ(ReloadPlaces(), 0);
}

TEST_F(PlaceDialogs, OkStoresANewPaneledPlaceWithItsElementAndPlaceholders) {
  Define({ClickOn(1614), ClickOn(1614)}, IDOK, {{"+A1", true}, {"B2", false}});
  // Reads the places back from the field store, so everything below is what OK wrote and not what
  // the dialog left in memory.
  ASSERT_EQ(ReloadPlaces(), 2);
  const MountingPlaceRecord& a = common::PlanData().places[0];
  EXPECT_STREQ(a.designation, "A1") << "the plus is dropped";
  EXPECT_EQ(a.panel_kind, 2) << "stored from the new place's 3";
  EXPECT_EQ(common::PlanData().places[1].panel_kind, 0);
  ASSERT_GT(a.list_element, 0);
  int segments = 0;
  DataBaseGetSegmens(Unit(), 1, a.list_element, &segments, nullptr, 0);
  EXPECT_EQ(segments, 16);
  EXPECT_NE(a.list_element, common::PlanData().places[1].list_element);
  EXPECT_STREQ(a.panel_names[0], "./A");
  EXPECT_STREQ(a.panel_names[26], "./AA");
  EXPECT_STREQ(a.panel_names[61], "./BJ");
  EXPECT_STREQ(a.rail_signs[0], "X1");
  EXPECT_STREQ(a.rail_signs[61], "X62");
  EXPECT_EQ(a.strip_number_offsets[0], 0);
  EXPECT_EQ(a.place_number, 1);
  EXPECT_EQ(common::PlanData().places[1].place_number, 2);
  EXPECT_STREQ(a.name, "Nincs elnevezve...");
}

// OK brings every switchable kind byte to its stored form, and stores it, though nothing else was
// changed in the dialog.
TEST_F(PlaceDialogs, OkStoresTheKindBytesInTheirStoredFormWithoutAnotherChange) {
  StorePlaces(4);
  const uint8_t before[4] = {1, 3, 5, 2};
  for (int i = 0; i < 4; ++i) common::PlanData().places[i].panel_kind = before[i];
  // Puts the unconverted kinds into the field store first. If OK converted the table but skipped
  // the write, the reload would bring back 1, 3 and 5.
  SaveSzerhelyRecords(-1);
  Define({}, IDOK);
  // The odd kinds drop by one, 1 to 0, 3 to 2 and 5 to 4, while the 2 is already in stored form
  // and stays.
  const uint8_t stored[4] = {0, 2, 4, 2};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(common::PlanData().places[i].panel_kind, stored[i]) << "in the table, place " << i;
  ASSERT_EQ(ReloadPlaces(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(common::PlanData().places[i].panel_kind, stored[i]) << "in the field store, place " << i;
}

TEST_F(PlaceDialogs, TheDesignationAndFirstNumberCommits) {
  StorePlaces(2);
  struct Case {
    int control;
    const char* typed;
    const char* designation;  // of place 1 after OK
    int firstOffset;          // of place 1's slot 0 after OK
    int used;                 // message 57 shown
  } cases[] = {
      {1656, "+C7", "C7", 0, 0},  {1656, "B", "A", 0, 1}, {32113, "8977", "A", 0, 0},
      {32113, "0", "A", 0, 0},    {32113, "12", "A", 11, 0},
  };
  for (const Case& c : cases) {
    // Each case starts from fresh places A and B and an emptied message record, so the count of
    // message 57 belongs to this case alone. The host record is set again after the Reset, before
    // the dialog runs.
    StorePlaces(2);
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
    Define({TypeText(c.control, c.typed), ClickOn(10205)}, IDOK);
    const MountingPlaceRecord& p = common::PlanData().places[0];
    EXPECT_STREQ(p.designation, c.designation) << c.typed;
    // The control takes the first number and the record keeps it one lower: 12 becomes 11. The
    // typed 0 and 8977 fall outside the range and leave the offset at 0.
    EXPECT_EQ(p.strip_number_offsets[0], c.firstOffset) << c.typed;
    EXPECT_EQ(Messages(57), c.used) << c.typed;
  }
}

TEST_F(PlaceDialogs, TheKindTogglesOnAStoredPlaceOnlyBeep) {
  StorePlaces(1);
  // A stored place has kind 0, which the panel toggle refuses. Starting from -1 shows that the 0
  // was really read after the click.
  int kindAfter = -1;
  Define({ClickOn(10214), RunCode([&](HWND) { kindAfter = common::PlanData().places[0].panel_kind; })}, IDCANCEL);
  EXPECT_EQ(kindAfter, 0);
}

TEST_F(PlaceDialogs, ANewPlaceInAFullTableShowsMessageSixty) {
  common::PlanDataState& p = common::PlanData();
  StorePlaces(1);
  // 127 records, all numbered: the table is full for a new place.
  std::vector<MountingPlaceRecord> many(127, p.places[0]);
  // Every record has a number and a designation of its own, P0 to P126. No free record can be
  // reused and NEW is no duplicate, so the refusal can come from the full table alone.
  for (int i = 0; i < 127; ++i) {
    many[i].place_number = i + 1;
    snprintf(many[i].designation, sizeof many[i].designation, "P%i", i);
  }
  // The table pointer is swapped for the vector's memory and has to go back before the vector is
  // destroyed. The checks in between are EXPECTs, which do not leave the test early; an ASSERT
  // there could skip the restore.
  MountingPlaceRecord* kept = p.places;
  p.places = many.data();
  p.placeCount = 127;
  p.placeRoom = 127;
  BuildSzerhelyIndex();
  // The dialog works on its own copy of 256 records, so the stand-in table can be a vector here.
  Define({ClickOn(1614)}, IDCANCEL, {{"NEW", false}});
  EXPECT_EQ(Messages(60), 1);
  EXPECT_EQ(p.placeCount, 127);
  p.places = kept;
  p.placeCount = 0;
}

TEST_F(PlaceDialogs, AFailedOkSaysSoKeepsTheDialogOpenAndTheNextOkStores) {
  // Taken before the dialog opens, as the count the failed OK has to return to.
  const int before = ElementsInUse();
  int listed = -1, elements = -1, shown = -1;
  // The first OK fails on the new element's segments; the dialog is still there for the second.
  Define({ClickOn(1614), RunCode([&](HWND) { tabulon::testing::FailWrite(Unit(), 1); }), ClickOn(IDOK),
          RunCode([&](HWND d) {
            listed = ListView_GetItemCount(GetDlgItem(d, 10201));
            // Read between the two OKs. After the second one the new place has its element and the
            // count would be higher.
            elements = ElementsInUse();
            shown = Messages(991);
          })},
         IDOK, {{"A1", true}});
  EXPECT_EQ(listed, 1) << "the new place is still in the list";
  EXPECT_EQ(elements, before) << "the element taken by the failed OK is given back";
  EXPECT_EQ(shown, 1);
  // Still 1 after the dialog has closed, so the second OK showed no failure message although
  // nothing disarmed the failure in between.
  EXPECT_EQ(Messages(991), 1);
  ASSERT_EQ(ReloadPlaces(), 1);
  EXPECT_GT(common::PlanData().places[0].list_element, 0);
}

TEST_F(PlaceDialogs, ChoosingWithoutPlacesShowsMessageFiftyEight) {
  // The queued answer is OK, so the result 0 comes from the empty table and not from a cancelled
  // choice.
  AnswerNextDialog("SzerhelyKivBox", IDOK, {});
  EXPECT_EQ(ChooseMountingPlace(MainWindow()), 0);
  EXPECT_EQ(Messages(58), 1);
}

TEST_F(PlaceDialogs, AChosenSlotOfAPlaceWithoutPanelsGivesPanelZero) {
  StorePlaces(2);
  sheet::Loaded().currentPlaceNumber = 1;
  // The page starts with panel 5, which must not be carried over to a place without panels. The
  // marker starts at 255 so that the 1 expected below is seen to be written by the choice.
  sheet::Loaded().currentPlacePanel = 5;
  PlanState()->change_marker = 255;
  AnswerNextDialog("SzerhelyKivBox", IDOK, {PickRow(10201, 1)});
  EXPECT_EQ(ChooseMountingPlace(MainWindow()), 1);
  EXPECT_EQ(sheet::Loaded().currentPlaceNumber, 2);
  EXPECT_EQ(sheet::Loaded().currentPlacePanel, 0);
  EXPECT_EQ(PlanState()->change_marker, 1);
  EXPECT_EQ(PlanState()->place_number, 2);
  EXPECT_EQ(PlanState()->place_panel, 0);

  // With kind 2 the first place has panels, so the slot row now counts: row 3 of the list is panel
  // 4.
  common::PlanData().places[0].panel_kind = 2;
  AnswerNextDialog("SzerhelyKivBox", IDOK, {PickRow(10201, 0), PickRow(10207, 3)});
  EXPECT_EQ(ChooseMountingPlace(MainWindow()), 1);
  EXPECT_EQ(sheet::Loaded().currentPlaceNumber, 1);
  EXPECT_EQ(sheet::Loaded().currentPlacePanel, 4);
}

TEST_F(PlaceDialogs, MovingTheThirdPlaceToTheTopRenumbersAndCancelKeepsTheOrder) {
  StorePlaces(3);
  common::PlanData().currentPlacePosition = 3;
  // The numbers are copied while the definition dialog is still open, after the order dialog was
  // closed with Cancel. The new order holds there, so Cancel in the order dialog does not undo the
  // move.
  int numbers[3] = {};
  AnswerNextDialog("SzerhelyMegadBox", IDCANCEL, {ClickOn(10215), RunCode([&](HWND) {
                     for (int i = 0; i < 3; ++i) numbers[i] = common::PlanData().places[i].place_number;
                   })});
  AnswerNextDialog("SzerhelyRendezBox", IDCANCEL, {PickRow(10201, 0)});
  RunMountingPlaceDialog(MainWindow());
  // The records stay where they are in the table and just their numbers change: C in record 2
  // becomes 1, A becomes 2 and B becomes 3.
  EXPECT_EQ(numbers[2], 1);
  EXPECT_EQ(numbers[0], 2);
  EXPECT_EQ(numbers[1], 3);
}

TEST_F(PlaceDialogs, CommandTenOhOneFourWritesThePlaceAndPanelIntoThePlanState) {
  StorePlaces(2);
  // Kind 4 is a paneled place. With a kind without panels the panel written at the end would be 0
  // whatever slot was picked.
  common::PlanData().places[1].panel_kind = 4;
  sheet::Loaded().currentPlaceNumber = 2;
  sheet::Loaded().currentPlacePanel = 7;
  PlanState()->change_marker = 255;
  int slot = -1;
  // The slot is read before the pick. The dialog opens on the page's panel 7 as slot 6, and
  // picking row 9 gives panel 10, because slots count from 0 and panels from 1.
  AnswerNextDialog("SzerhelyMegadBox", IDOK, {RunCode([&](HWND) { slot = CurrentPlaceSlot(); }), PickRow(10207, 9)});
  Command(10014);
  EXPECT_EQ(slot, 6) << "page panel - 1";
  EXPECT_EQ(sheet::Loaded().currentPlaceNumber, 2);
  EXPECT_EQ(sheet::Loaded().currentPlacePanel, 10);
  EXPECT_EQ(PlanState()->place_number, 2);
  EXPECT_EQ(PlanState()->place_panel, 10);
  EXPECT_EQ(PlanState()->change_marker, 1);
}

TEST_F(PlaceDialogs, TheTemplateButtonsSaveThePlacesAndLoadThemIntoAnotherTable) {
  // The folder has to exist before the template button writes into it.
  CreateDirectoryA("C:\\ZarvoWin32\\Template", nullptr);
  const std::string path = "C:\\ZarvoWin32\\Template\\Two.Pls";
  AnswerNextDialog("SzerhelyMegadBox", IDCANCEL, {ClickOn(1614), ClickOn(1614), ClickOn(32101)});
  // Queued after the outer dialog's answer, because the two new-place dialogs open from inside it.
  QueueAdded({{"A1", true}, {"B2", false}});
  standin::ui::AnswerNextCommonDialog(TRUE, path);
  RunMountingPlaceDialog(MainWindow());
  char place[20] = {};
  // Sections are numbered from 0, so the second place, B2, is in Place1. The file holds both new
  // places although the dialog was cancelled, so saving takes them from the working copy and not
  // from the plan's table.
  GetPrivateProfileStringA("Place1", "-Place", "", place, sizeof place, path.c_str());
  EXPECT_STREQ(place, "B2");
  EXPECT_EQ(common::PlanData().placeCount, 0) << "Cancel: the table is as it was";

  int listed = -1;
  AnswerNextDialog("SzerhelyMegadBox", IDOK,
                   {ClickOn(32102), RunCode([&](HWND d) { listed = ListView_GetItemCount(GetDlgItem(d, 10201)); })});
  standin::ui::AnswerNextCommonDialog(TRUE, path);
  RunMountingPlaceDialog(MainWindow());
  EXPECT_EQ(listed, 2);
  ASSERT_EQ(ReloadPlaces(), 2);
  EXPECT_STREQ(common::PlanData().places[0].designation, "A1");
  EXPECT_EQ(common::PlanData().places[0].panel_kind, 2);
  EXPECT_GT(common::PlanData().places[1].list_element, 0) << "the loaded places got their elements on OK";

  // A file of something else: message 23013 and nothing loaded.
  WritePrivateProfileStringA("HeadLine", "PlaceHead", "Other", path.c_str());
  AnswerNextDialog("SzerhelyMegadBox", IDCANCEL, {ClickOn(32102)});
  standin::ui::AnswerNextCommonDialog(TRUE, path);
  RunMountingPlaceDialog(MainWindow());
  EXPECT_EQ(Messages(23013), 1);
}

TEST_F(PlaceDialogs, TheSystemMenuItemPutsBothListsBackToTheirDefaultWidths) {
  int before = -1, after = -1, slotAfter = -1;
  Define({RunCode([&](HWND d) {
           HWND places = GetDlgItem(d, 10201), slots = GetDlgItem(d, 10207);
           // Read right after opening, so it is the default width. The column is then made 40
           // wider, otherwise a command that did nothing would pass too.
           before = ListView_GetColumnWidth(places, 2);
           ListView_SetColumnWidth(places, 2, before + 40);
           ListView_SetColumnWidth(slots, 3, 10);
           SendMessageA(d, WM_SYSCOMMAND, 1006, 0);
           after = ListView_GetColumnWidth(places, 2);
           slotAfter = ListView_GetColumnWidth(slots, 3);
         })},
         IDCANCEL);
  EXPECT_EQ(after, before);
  EXPECT_EQ(slotAfter, 150) << "the slot list's function column";
}

// The history file of the place names and strip functions.
std::string HistoryFile() {
  char path[MAX_PATH] = "";
  common::InstallRootPath("ZarvoWin32\\UserSettings\\TerminalsName.Ini", path, sizeof path);
  return path;
}
std::string History(const char* section, int key) {
  char value[64] = "";
  GetPrivateProfileStringA(section, ("Modul" + std::to_string(key)).c_str(), "<none>", value, sizeof value,
                           HistoryFile().c_str());
  return value;
}
int ComboCount(HWND dialog, int id) { return static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCOUNT, 0, 0)); }
void DoubleClickCell(HWND dialog, int listId, int row, int column) {
  HWND list = GetDlgItem(dialog, listId);
  // The notification carries no row or column, so the cursor has to be over the cell before it is
  // sent.
  CursorOnListCell(list, row, column);
  // A bare header is sent, without the item data a real list view adds for a double click. A
  // handler that read the row from the longer structure would read past this variable.
  NMHDR click{};
  click.hwndFrom = list;
  click.idFrom = static_cast<UINT_PTR>(listId);
  click.code = NM_DBLCLK;
  SendMessageA(dialog, WM_NOTIFY, static_cast<WPARAM>(listId), reinterpret_cast<LPARAM>(&click));
}
// Enter after each text walks down the rows; Escape in the next row's editor ends the walk.
void PlaceDialogsWalkEditor(EditorSteps& steps, const char* popupClass, std::vector<std::string> texts) {
  // Each step is queued now and runs later, when an editor of that class appears, so the lambda
  // keeps its own copy of the text.
  for (const std::string& text : texts)
    steps.Later(popupClass, [text](HWND edit) {
      SetWindowTextA(edit, text.c_str());
      EditorSteps::Press(edit, VK_RETURN);
    });
  // Enter in the last row given opens the editor one row further down, so a walk needs this one
  // extra step to end.
  steps.Later(popupClass, [](HWND edit) { EditorSteps::Press(edit, VK_ESCAPE); });
}
void ChooseInCombo(EditorSteps& steps, const char* text) {
  steps.Later(kComboEditorClass, [text](HWND combo) {
    // The search with -1 starts at the first entry. If the text is not there the result is -1,
    // which clears the selection instead of choosing a wrong entry. The lambda keeps just the
    // pointer to the text, so callers must pass one that lives on, such as a literal.
    SendMessageA(combo, CB_SETCURSEL, SendMessageA(combo, CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(text)), 0);
    EditorSteps::Press(combo, VK_RETURN);
  });
  // The walk applies to combos as well: Enter moves on to the next row's combo, and Escape leaves
  // that row as it was.
  steps.Later(kComboEditorClass, [](HWND combo) { EditorSteps::Press(combo, VK_ESCAPE); });
}

TEST_F(PlaceDialogs, TheCombosTakeTheirHistoriesAndTheirButtonsAddAndDeleteEntries) {
  StorePlaces(1);
  WritePrivateProfileStringA("PlaceNames", "Modul0", "Cabinet", HistoryFile().c_str());
  WritePrivateProfileStringA("RowFunctions", "Modul0", "Motors", HistoryFile().c_str());
  WritePrivateProfileStringA("RowFunctions", "Modul1", "Lights", HistoryFile().c_str());
  int names = -1, functions = -1, namesAfter = -1, functionsAfter = -1;
  Define({RunCode([&](HWND d) {
            names = ComboCount(d, 10204);
            functions = ComboCount(d, 32114);
          }),
          TypeText(10204, "Desk"), ClickOn(2071), TypeText(32114, "Motors"), ClickOn(32220), RunCode([&](HWND d) {
            namesAfter = ComboCount(d, 10204);
            functionsAfter = ComboCount(d, 32114);
          })},
         IDOK);
  // The counts before the buttons match the keys written above: one name and two functions. Adding
  // Desk makes two names, deleting Motors leaves one function.
  EXPECT_EQ(names, 1);
  EXPECT_EQ(functions, 2);
  EXPECT_EQ(namesAfter, 2);
  EXPECT_EQ(History("PlaceNames", 1), "Desk");
  EXPECT_EQ(functionsAfter, 1);
  // Motors had key 0, so Lights moves from key 1 to key 0 and key 1 must disappear. Otherwise
  // Lights would be listed twice the next time.
  EXPECT_EQ(History("RowFunctions", 0), "Lights") << "the other entries written back from key 0";
  EXPECT_EQ(History("RowFunctions", 1), "<none>");
  EXPECT_STREQ(common::PlanData().places[0].name, "Desk");
  EXPECT_STREQ(common::PlanData().places[0].rail_descriptions[0], "Motors") << "the history change is no edit";
}

TEST_F(PlaceDialogs, TheListsCellsAreEditedInPlaceAndTheEditWalksDownTheRows) {
  StorePlaces(3);
  WritePrivateProfileStringA("PlaceNames", "Modul0", "Cabinet", HistoryFile().c_str());
  WritePrivateProfileStringA("RowFunctions", "Modul0", "Motors", HistoryFile().c_str());
  // Declared outside the dialog call, because the queued steps run while the dialog is open.
  EditorSteps steps;
  int current = 0;
  Define({RunCode([&](HWND d) {
            // The editor steps are queued before the double click that opens the first editor, and
            // the other three edits below keep the same order.
            PlaceDialogsWalkEditor(steps, kTextEditorClass, {"D", "E"});
            DoubleClickCell(d, 10201, 0, 1);
          }),
          RunCode([&](HWND d) {
            current = common::PlanData().currentPlacePosition;
            ChooseInCombo(steps, "Cabinet");
            DoubleClickCell(d, 10201, 1, 2);
          }),
          RunCode([&](HWND d) {
            // The first walk left the third place current, so the slot list shows its slots. That
            // is why the signs and the function land in places[2].
            PlaceDialogsWalkEditor(steps, kTextEditorClass, {"X10", "X11"});
            DoubleClickCell(d, 10207, 0, 1);
          }),
          RunCode([&](HWND d) {
            ChooseInCombo(steps, "Motors");
            DoubleClickCell(d, 10207, 5, 3);
          })},
         IDOK);
  const common::PlanDataState& p = common::PlanData();
  // Two texts from row 0 end in the editor of row 2, which is position 3 counted from 1.
  EXPECT_EQ(current, 3) << "the walk ended in the third row";
  EXPECT_STREQ(p.places[0].designation, "D");
  EXPECT_STREQ(p.places[1].designation, "E");
  EXPECT_STREQ(p.places[2].designation, "C") << "left with Escape";
  EXPECT_STREQ(p.places[1].name, "Cabinet") << "the name from the history";
  EXPECT_STREQ(p.places[2].name, "Nincs elnevezve...") << "the walk went on to the third row, left with Escape";
  EXPECT_STREQ(p.places[2].rail_signs[0], "X10");
  EXPECT_STREQ(p.places[2].rail_signs[1], "X11");
  EXPECT_STREQ(p.places[2].rail_signs[2], "X3") << "left with Escape";
  EXPECT_STREQ(p.places[2].rail_descriptions[5], "Motors");
  EXPECT_STREQ(p.places[2].rail_descriptions[6], "");
}

TEST_F(PlaceDialogs, ADraggedPlaceMovesToTheRowItIsDroppedOnWhileTheFieldStoreMayBeWritten) {
  // One drag action serves both dialogs, since the list of places has the same control id in each.
  const standin::ui::ControlAction drag = testsupport::DragListRow(10201, 0, 0);
  struct Case {
    int writable;
    int numberOfC;
  };
  for (bool inOrderDialog : {false, true})
    for (const Case& c : {Case{1, 1}, Case{0, 3}}) {
      StorePlaces(3);
      // Makes C the place to move. With writing allowed it gets number 1 and A moves to 2; without
      // it the drag changes nothing, so C keeps 3 and A keeps 1.
      common::PlanData().currentPlacePosition = 3;
      ond->field_store_writable = c.writable;
      // The order dialog opens from button 10215 of the definition dialog, so its answer is queued
      // second.
      if (inOrderDialog) {
        AnswerNextDialog("SzerhelyMegadBox", IDOK, {ClickOn(10215)});
        AnswerNextDialog("SzerhelyRendezBox", IDOK, {drag});
        RunMountingPlaceDialog(MainWindow());
      } else {
        Define({drag}, IDOK);
      }
      EXPECT_EQ(common::PlanData().places[2].place_number, c.numberOfC) << c.writable << inOrderDialog;
      EXPECT_EQ(common::PlanData().places[0].place_number, c.writable ? 2 : 1) << c.writable << inOrderDialog;
    }
}

}  // namespace
}  // namespace schemoratest
