// The external plan list (32105): every field filled at once and a chosen page opened by its
// module after the main dialog closed; the communication page of field 255, its label and its
// command with and without the host's bit; a jump into an empty module slot refused; Cancel during
// the fill; the split and its section; the go-to button of the host language "Rus".
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <commctrl.h>
#include <standin/call_log.h>
#include <standin/display_list.h>
#include <standin/menus.h>
#include <standin/threads.h>
#include <tabulon.h>
#include <testsupport/plan_list_pages.h>

#include "common/base/user_ini.h"
#include "common/pages/external_page_entries.h"
#include "common/pages/technical_plan_store.h"
#include "common/project/project_records.h"
#include "common/project/project_store.h"
#include "core/docuvane_state.h"
#include "docuvane_fixture.h"
#include "external/external_tip.h"
#include "hubrix_double.h"
#include "libs/planlist/field_plan_list.h"
#include "records/plan_state_record.h"

namespace docuvanetest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;

// Project folder from which the helpers below build their paths: the register Doc.Let lies
// directly in it, and a field's store lies one folder deeper, as in MEZO_1\Mezo.Dat.
constexpr char kExternalListAll[] = "C:\\Projects\\Doc.All";

// The register marks the fields as planned, each with a field store of its own in its folder.
void AddPlannedExternalFields(const std::vector<int>& fields) {
  // Unit 9 is the scratch unit of these helpers, so it has to be closed before it is opened on the
  // next store. A failing ASSERT returns from this helper alone; the calling test still runs on.
  ASSERT_GE(DataBaseUnitOpen(9, (std::string(kExternalListAll) + "\\Doc.Let").c_str(), 1), 0);
  ProjectFieldDescriptions d;
  memset(&d, 0, sizeof d);
  int length = 0;
  // The block is read, changed and written back whole, so the entries the register already holds
  // stay as they are. The zeroing above keeps the block defined if the read brings nothing.
  DataBaseSegmensRead(9, 1, 1, 4, &d, sizeof d, &length);
  FieldHeaderRecord f;
  memset(&f, 0, sizeof f);
  // Six bytes: the five characters and the closing NUL.
  memcpy(f.version, "V7.00", 6);
  f.state = 2;
  for (int field : fields) {
    // Field numbers start at 1 and the array at 0, so field 2 goes to field_state[1] and field 255
    // to field_state[254]. Field 0 would write ahead of the array.
    d.field_state[field - 1] = 2;
    snprintf(f.id, sizeof f.id, "F%i", field);
    DataBaseSetSegmens(9, 2, field, 5);
    DataBaseSegmensWrite(9, 2, field, 1, &f, sizeof f);
  }
  // One write after the loop carries the states of the whole list; the unit is then closed because
  // the second loop opens the same unit on the field stores.
  DataBaseSegmensWrite(9, 1, 1, 4, &d, sizeof d);
  DataBaseUnitClose(9);
  for (int field : fields) {
    char folder[16];
    // One-digit fields get an underscore in place of a leading digit position: 2 gives MEZO_2, 255
    // gives MEZO255. The paths spelled out in the tests follow the same rule.
    snprintf(folder, sizeof folder, field < 10 ? "MEZO_%i" : "MEZO%i", field);
    const std::string path = std::string(kExternalListAll) + "\\" + folder;
    CreateDirectoryA(path.c_str(), nullptr);
    const short levels[] = {256, 255, 255, 255, 513, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(9, (path + "\\Mezo.Dat").c_str(), levels), 0);
    DataBaseNameWrite(9, 0, 1, kFieldSignature);
    DataBaseSegmensWrite(9, 0, 1, 1, &f, sizeof f);
    DataBaseUnitClose(9);
  }
}

// Field 255's technical plan store with one plan of that number and page count.
void WriteExternalTechnicalPlan(int plan, int16_t pages) {
  // The folder MEZO255 must exist already, so AddPlannedExternalFields({255}) has to run before
  // this helper.
  const std::string path = std::string(kExternalListAll) + "\\MEZO255\\Muszaki.Dat";
  const short levels[] = {1, 16, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(9, path.c_str(), levels), 0);
  DataBaseNameWrite(9, 0, 1, common::kTechnicalPlanSignature);
  // The store's list of plans: a count of 1, followed by the one plan number narrowed to 16 bits.
  int16_t count = 1, plans[1] = {static_cast<int16_t>(plan)};
  DataBaseJellemzoWrite(9, 0, 1, &count, 1);
  DataBaseSegmensWrite(9, 0, 1, 1, plans, sizeof plans);
  // Just the first of the five counts is filled, so the plan's page total equals the pages
  // argument.
  int16_t counts[5] = {pages, 0, 0, 0, 0};
  DataBaseSetSegmens(9, 1, plan, 16);
  DataBaseSegmensWrite(9, 1, plan, 2, counts, sizeof counts);
  DataBaseUnitClose(9);
}

// Pumps until the first filling has started and no filling runs.
standin::ui::ControlAction WaitForExternalFill() {
  // Returned as an action so that it runs inside the open dialog and pumps that dialog's messages.
  // It belongs ahead of actions that read or pick rows, since the list fills on a worker. The
  // ASSERT leaves the lambda only, so the actions after it are still played.
  return RunCode([](HWND) {
    ASSERT_TRUE(planlist::PumpUntilFieldPlanListFilled(5000)) << "the first filling never started or never ended";
  });
}

// The texts the list's owner drawing writes for an entry.
std::vector<std::string> ExternalDrawnCells(HWND dialog, int entry) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  // Made from the screen's context, not from the new memory context: that one still holds its
  // default monochrome bitmap, and a bitmap compatible with it would be monochrome too.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 800, 20);
  HGDIOBJ old = SelectObject(dc, bitmap);
  DRAWITEMSTRUCT item;
  memset(&item, 0, sizeof item);
  item.CtlType = ODT_LISTVIEW;
  item.CtlID = 1651;
  item.hwndItem = GetDlgItem(dialog, 1651);
  item.hDC = dc;
  item.rcItem = {0, 0, 800, 20};
  // The entry to draw travels in itemData; itemID stays 0 from the zeroing above, whatever entry
  // is asked for.
  item.itemData = static_cast<ULONG_PTR>(entry);
  planlist::DrawFieldPlanListItem(&item, &planlist::PlanList().desc);
  std::vector<std::string> texts;
  // The recorded painting is looked up by the bitmap's handle, so it is read before the bitmap is
  // deleted. Operations without text, such as fills, are skipped.
  for (const auto& op : standin::gdi::BitmapPainting(bitmap).ops)
    if (!op.text.empty()) texts.push_back(op.text);
  // GDI does not delete a bitmap while it is selected into a context, so the old one goes back in
  // first.
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return texts;
}

// A running total over the whole call log, not the beeps of one step; a caller takes the count
// before and after a step and subtracts.
int ExternalListBeeps() {
  int n = 0;
  for (const std::string& e : standin::CallLog())
    if (e.rfind("MessageBeep", 0) == 0) ++n;
  return n;
}

// Opens the external list from inside a running main dialog and records the module's state on both
// sides of it, so that a test can tell a completed jump from a refused one.
class ExternalListTest : public DocuvaneFixture {
 protected:
  void SetUp() override {
    DocuvaneFixture::SetUp();
    MakeFacility();
    hubrix_double::SetSharedString(281, "Nincs tervlap.");
    hubrix_double::SetSharedString(282, "%i tervlap.");
    // The list's state outlives a single dialog. Clearing this flag makes the next list read its
    // settings again, so a split left by an earlier test does not carry over.
    planlist::PlanList().settingsLoaded = false;
  }

  // The main dialog with 32105 pressed and the list played with the actions (then the button,
  // 0: none); the main dialog ends with OK unless the list ended it.
  void RunExternalList(const std::vector<standin::ui::ControlAction>& actions, INT_PTR button = 0) {
    RunMainDialog({RunCode([&](HWND dialog) {
      // The answer is queued before the command is sent, because the command opens the list as a
      // modal dialog and SendMessageA returns only after that dialog has ended. The two reads
      // after the call therefore see the state the list left behind.
      standin::ui::AnswerNextDialog("ExternalListingBox", button, actions);
      fieldOpenBeforeList = common::Stores().fieldOpen;
      // A known page is planted here so that a changed page and a restored one can be told apart:
      // a jump to page 2 leaves 2, a refused jump has to leave 3.
      plan.page_of_kind_2 = kPageBeforeList;
      SendMessageA(dialog, WM_COMMAND, 32105, 0);
      fieldOpenAfterList = common::Stores().fieldOpen;
      pageAfterList = plan.page_of_kind_2;
    })});
  }
  // The module's current circuit page when the list opens, and after it.
  static constexpr int16_t kPageBeforeList = 3;
  int pageAfterList = 0;
  // Overwritten by each run of the list, so a test that runs it repeatedly has to check these
  // before the next run.
  bool fieldOpenBeforeList = false, fieldOpenAfterList = false;

  static bool Has(const std::vector<WPARAM>& commands, int command) {
    return std::find(commands.begin(), commands.end(), static_cast<WPARAM>(command)) != commands.end();
  }
};

// Field 1 has 3 circuit pages and field 2 has 2, which makes 5 rows, (0) to (4). Rows 0 to 2
// belong to field 1 and rows 3 and 4 to field 2, so picking row 4 has to end at field 2, page 2.
TEST_F(ExternalListTest, EveryFieldIsFilledAtOnceAndAChosenPageClosesTheModuleForItsOwn) {
  AddPlannedExternalFields({2});
  ASSERT_TRUE(testsupport::WriteCircuitPageCounts(std::string(kExternalListAll) + "\\MEZO_1\\Mezo.Dat", {0, 3}));
  ASSERT_TRUE(testsupport::WriteCircuitPageCounts(std::string(kExternalListAll) + "\\MEZO_2\\Mezo.Dat", {0, 2}));
  std::vector<std::string> rows;
  // No closing button is given: the click on button 7 ends the list by itself.
  RunExternalList({WaitForExternalFill(), RunCode([&](HWND d) { rows = testsupport::PlanListRowTexts(d); }),
                   PickRow(1651, 4), ClickOn(7)});
  EXPECT_EQ(rows, (std::vector<std::string>{"(0)", "(1)", "(2)", "(3)", "(4)"}))
      << "both fields, no field left unfilled";
  const std::vector<WPARAM> posted = PostedCommands();
  // The posted commands stand in the order of posting, so comparing the two positions shows which
  // came first. Both are asserted to exist before they are compared, since end() would make the
  // comparison meaningless.
  const auto close = std::find(posted.begin(), posted.end(), static_cast<WPARAM>(21004));
  const auto open = std::find(posted.begin(), posted.end(), static_cast<WPARAM>(32106));
  ASSERT_NE(close, posted.end()) << "the main dialog closed the module";
  ASSERT_NE(open, posted.end());
  EXPECT_LT(close, open) << "the module closes before the circuit module opens";
  EXPECT_EQ(settings.current_field, 2);
  EXPECT_EQ(plan.page_of_kind_2, 2);
  EXPECT_EQ(plan.change_marker, 1);
  EXPECT_EQ(docuvane::State().ShownFieldNumber, 2) << "the field a registry run starts from";
  // The launcher is asked once, and about the same command that is then posted.
  const std::vector<hubrix_double::Call> asked = hubrix_double::CallsOf("IsModuleSlotFilled");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].numbers[0], 32106);
  Unload();
}

// A field's node names the field by its designation and its description.
TEST_F(ExternalListTest, AFieldNodeShowsTheFieldsDescription) {
  // Field 1's description and name in the project store.
  ASSERT_GE(DataBaseUnitOpen(9, (std::string(kExternalListAll) + "\\Doc.Let").c_str(), 1), 0);
  ProjectFieldDescriptions stored;
  memset(&stored, 0, sizeof stored);
  int length = 0;
  DataBaseSegmensRead(9, 1, 1, 4, &stored, sizeof stored, &length);
  // Name and description are both stored with different texts, so the checks can tell which of the
  // two the node shows. Index 0 is field 1.
  strcpy(stored.names[0], "Supply");
  strcpy(stored.descriptions[0], "Main panel");
  ASSERT_GE(DataBaseSegmensWrite(9, 1, 1, 4, &stored, sizeof stored), 0);
  DataBaseUnitClose(9);
  std::vector<std::string> fields;
  RunExternalList({WaitForExternalFill(), RunCode([&](HWND d) { fields = testsupport::PlanListFieldNodeTexts(d); })},
                  IDOK);
  Unload();
  ASSERT_FALSE(fields.empty());
  const std::string field = fields[0];
  // " Main panel" with its leading blank is 11 characters long, so the last 11 are compared. The
  // min keeps the unsigned subtraction from wrapping on a shorter text, where substr would throw.
  EXPECT_EQ(field.substr(field.size() - std::min<size_t>(field.size(), 11)), " Main panel") << field;
  EXPECT_EQ(field.find("Supply"), std::string::npos) << field;
}

// Field 255's technical plan 3 has two pages; the engineer record names its page 2 as the
// communication page. Its go-to takes 32120 only with the host's bit 0x400, and an empty slot of
// the launcher keeps the list open with a beep.
TEST_F(ExternalListTest, TheCommunicationPageIsLabelledAndOpensByTheHostBitUnlessItsSlotIsEmpty) {
  struct Case {
    int systemFlags;
    int slotFilled;
    int command;  // the command asked for and posted (nothing posted when the slot is empty)
  };
  // In order: bit set and slot filled posts 32120; bit clear posts 32111; bit set and slot empty
  // asks for 32120 but posts nothing.
  const Case kCases[] = {{0x400, 1, 32120}, {0, 1, 32111}, {0x400, 0, 32120}};
  AddPlannedExternalFields({255});
  WriteExternalTechnicalPlan(3, 2);
  // Circuit pages in the common-plans field are not listed.
  ASSERT_TRUE(testsupport::WriteCircuitPageCounts(std::string(kExternalListAll) + "\\MEZO255\\Mezo.Dat", {0, 4}));
  hubrix_double::SetSharedString(1526, "Comm page");
  // Plan 3, page 2 matches the second page of the store written above. Rows count from 0, so the
  // label belongs in row 1 and must be absent from row 0.
  hubrix_double::SetResult("ReadPlanEngineerRecord.plan", 3);
  hubrix_double::SetResult("ReadPlanEngineerRecord.page", 2);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.command);
    host->system_flags = c.systemFlags;
    hubrix_double::SetResult("IsModuleSlotFilled", c.slotFilled);
    // The recorded calls pile up over the three cases, so one more than before is expected, not
    // exactly one.
    const size_t askedBefore = hubrix_double::CallsOf("IsModuleSlotFilled").size();
    std::vector<std::string> first, second, rows;
    bool stayed = false;
    int beeps = 0;
    // beeps first holds the total before the click and afterwards the difference, so beeps from
    // the opening or from earlier cases do not count.
    RunExternalList({WaitForExternalFill(), RunCode([&](HWND d) {
                       rows = testsupport::PlanListRowTexts(d);
                       first = ExternalDrawnCells(d, 0);
                       second = ExternalDrawnCells(d, 1);
                       beeps = ExternalListBeeps();
                     }),
                     PickRow(1651, 1), ClickOn(7), RunCode([&](HWND d) {
                       stayed = IsWindow(d) != 0;
                       beeps = ExternalListBeeps() - beeps;
                     })},
                    c.slotFilled ? 0 : IDOK);
    // Two rows from the technical plan; had the 4 circuit pages of this field been listed as well,
    // there would be 6.
    EXPECT_EQ(rows, (std::vector<std::string>{"(0)", "(1)"})) << "the technical plan's pages alone";
    EXPECT_NE(std::find(second.begin(), second.end(), "Comm page"), second.end()) << "page 2 is the communication page";
    EXPECT_EQ(std::find(first.begin(), first.end(), "Comm page"), first.end()) << "page 1 is not";
    const std::vector<hubrix_double::Call> asked = hubrix_double::CallsOf("IsModuleSlotFilled");
    ASSERT_EQ(asked.size(), askedBefore + 1);
    EXPECT_EQ(asked.back().numbers[0], c.command);
    // The third case expects no 32120 although the first one posted it, so this check relies on
    // the commands being those of the latest main dialog run.
    const std::vector<WPARAM> posted = PostedCommands();
    EXPECT_EQ(Has(posted, c.command), c.slotFilled != 0);
    // A refused jump must undo everything it prepared: field, open store and page are compared
    // with their values from before the list opened.
    if (!c.slotFilled) {
      EXPECT_TRUE(stayed) << "the list stays open";
      EXPECT_EQ(beeps, 1);
      EXPECT_EQ(settings.current_field, 1) << "the module's field is current again";
      EXPECT_EQ(fieldOpenAfterList, fieldOpenBeforeList) << "and its store as it was";
      EXPECT_EQ(pageAfterList, kPageBeforeList) << "and its plan state as it was";
    }
    Unload();
  }
}

TEST_F(ExternalListTest, CancelDuringTheFillClosesOnlyAfterTheWorkerPostedItsClose) {
  ASSERT_TRUE(testsupport::WriteCircuitPageCounts(std::string(kExternalListAll) + "\\MEZO_1\\Mezo.Dat", {0, 3}));
  // Holds the worker at its start, which makes "Cancel while filling" a fixed state and not a race
  // against a short fill.
  standin::ThreadStartHold hold;
  bool openAfterCancel = false, openWhileHeld = false;
  RunExternalList({RunCode([&](HWND d) {
    planlist::FieldPlanListState& p = planlist::PlanList();
    // The fill starts from a message, so messages are pumped until bit 8 reports the start. The
    // limit of 200 rounds turns a fill that does not start into a failure instead of a hang.
    for (int i = 0; i < 200 && !(p.windowBits & 8); ++i) {
      MSG m;
      while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
    }
    ASSERT_TRUE(p.windowBits & 8) << "the fill was started";
    ASSERT_TRUE(p.running.load()) << "and waits at its gate";
    SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
    openAfterCancel = IsWindow(d) != 0;
    // A second pump after Cancel: had the dialog posted its own close, it would be delivered here
    // and the window would be gone.
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
    openWhileHeld = IsWindow(d) != 0;
    // Must happen inside this action. The list closes when the worker ends, and the hold object
    // itself lives until the test's end, after the list should have returned.
    hold.Release();
  })});
  EXPECT_TRUE(openAfterCancel) << "Cancel only asks the worker to stop";
  EXPECT_TRUE(openWhileHeld);
  EXPECT_FALSE(planlist::PlanList().running.load()) << "the worker ended and closed the list";
  EXPECT_FALSE(Has(PostedCommands(), 32106)) << "nothing opened";
  Unload();
}

TEST_F(ExternalListTest, TheSplitDraggedTo5PercentJumpsTo10000EndsTheDragAndIsKeptInItsSection) {
  int split = 0, dragging = 1;
  RunExternalList({WaitForExternalFill(), RunCode([&](HWND d) {
                     planlist::FieldPlanListState& p = planlist::PlanList();
                     RECT tree, list;
                     GetWindowRect(GetDlgItem(d, 8001), &tree);
                     GetWindowRect(GetDlgItem(d, 1651), &list);
                     // Tree and list together give the width the percentage refers to; with 600
                     // pixels the cursor goes 30 pixels right of the tree's left edge.
                     const int width = (tree.right - tree.left) + (list.right - list.left);
                     // The drag is switched on in the state directly, without a button press on
                     // the divider.
                     p.sizing.dragging = 1;
                     SetCursorPos(tree.left + width * 5 / 100, tree.top + 5);
                     // WM_SETCURSOR carries the mouse message in the high word of lParam but no
                     // position, so the cursor has to be placed before it is sent.
                     SendMessageA(d, WM_SETCURSOR, reinterpret_cast<WPARAM>(d), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
                     split = p.settings.split;
                     dragging = p.sizing.dragging;
                   })},
                  IDOK);
  Unload();
  EXPECT_EQ(split, 10000);
  EXPECT_EQ(dragging, 0);
  // The default of -1 separates a missing key from a stored value: 10000 must stand in the
  // external list's section, while the other section must have no Size at all.
  EXPECT_EQ(GetPrivateProfileIntA("ExternalList", "Size", -1, common::UserIniPath()), 10000);
  EXPECT_EQ(GetPrivateProfileIntA("FieldPlanList", "Size", -1, common::UserIniPath()), -1)
      << "the project manager's section is not touched";
}

// The controls are laid out only once the window has a stored place and size: before that they
// keep the template's places, and the go-to button is not widened even for the host language "Rus".
TEST_F(ExternalListTest, TheLayoutWaitsForAStoredWindowAndWidensTheGoToButtonForRus) {
  struct Case {
    const char* language;
    bool placed;
    bool wider;
  };
  for (const Case& c : {Case{"Hun", true, false}, Case{"Rus", true, true}, Case{"Rus", false, false}}) {
    SCOPED_TRACE(std::string(c.language) + (c.placed ? " placed" : " never placed"));
    // Four bytes: the three letters and the closing NUL.
    memcpy(host->language_code, c.language, 4);
    // A null key deletes the whole section. Without this the place and size from the "Rus placed"
    // case would still be there for the last case, which needs a window without them.
    WritePrivateProfileStringA("ExternalList", nullptr, nullptr, common::UserIniPath());
    if (c.placed) {
      for (const char* key : {"Point.X", "Point.Y"}) WritePrivateProfileStringA("ExternalList", key, "10", common::UserIniPath());
      WritePrivateProfileStringA("ExternalList", "Size.X", "700", common::UserIniPath());
      WritePrivateProfileStringA("ExternalList", "Size.Y", "500", common::UserIniPath());
    }
    // The section has just been rewritten, so the settings must be read afresh for this case.
    planlist::PlanList().settingsLoaded = false;
    int goTo = 0, ok = 0;
    RunExternalList({WaitForExternalFill(), RunCode([&](HWND d) {
                       RECT r;
                       GetWindowRect(GetDlgItem(d, 7), &r);
                       goTo = r.right - r.left;
                       GetWindowRect(GetDlgItem(d, IDOK), &r);
                       ok = r.right - r.left;
                     })},
                    IDOK);
    Unload();
    // The OK button serves as the measure: in the cases without widening both buttons have the
    // same width, so a wider go-to button shows the adjustment.
    if (c.wider) EXPECT_GT(goTo, ok);
    else EXPECT_EQ(goTo, ok);
  }
}

// With the difference display on, a mouse move over a row and the timer show the tip below the
// cursor; a move over the tip closes it; below the last row no tip comes.
TEST_F(ExternalListTest, TheTipComesForARowUnderTheCursorAndGoesWhenTheMouseMovesOverIt) {
  ASSERT_TRUE(testsupport::WriteCircuitPageCounts(std::string(kExternalListAll) + "\\MEZO_1\\Mezo.Dat", {0, 2}));
  hubrix_double::SetResult("IsDiffrent", 1);
  host->tooltip_delay = 1;
  // The starting values are the failing ones, so an action that is cut short cannot pass the
  // checks below.
  struct Seen {
    bool tip = false;
    std::string text;
    RECT place = {0, 0, 0, 0};
    bool goneAfterMove = false;
    bool tipBelowRows = true;
  } seen;
  POINT cursor = {0, 0};
  RunExternalList({WaitForExternalFill(), RunCode([&](HWND d) {
                     HWND list = GetDlgItem(d, 1651);
                     RECT row;
                     memset(&row, 0, sizeof row);
                     // LVM_GETITEMRECT reads the wanted part of the row from the left member and
                     // then overwrites it with the result, so this is set after the zeroing.
                     row.left = LVIR_BOUNDS;
                     SendMessageA(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
                     cursor = {row.left + 10, row.top + 2};
                     ClientToScreen(list, &cursor);
                     SetCursorPos(cursor.x, cursor.y);
                     const LPARAM move = MAKELPARAM(HTCLIENT, WM_MOUSEMOVE);
                     // The move over the list prepares the tip and the timer message shows it. The
                     // timer message is sent by hand, so the test need not wait for the delay.
                     SendMessageA(d, WM_SETCURSOR, reinterpret_cast<WPARAM>(list), move);
                     SendMessageA(d, WM_TIMER, docuvane::kExternalTipTimer, 0);
                     HWND tip = FindWindowA(docuvane::kExternalTipClass, nullptr);
                     seen.tip = tip != nullptr;
                     if (tip) {
                       char text[128] = {0};
                       GetWindowTextA(tip, text, sizeof text);
                       seen.text = text;
                       GetWindowRect(tip, &seen.place);
                       SendMessageA(tip, WM_MOUSEMOVE, 0, 0);
                       // Both the window and the module's own record of it must be gone; a kept
                       // handle would point to a destroyed window.
                       seen.goneAfterMove = !IsWindow(tip) && docuvane::ExternalListTip() == nullptr;
                     }
                     // Far below the two rows.
                     POINT below = {row.left + 10, row.top + 20 * (row.bottom - row.top)};
                     // Twenty row heights down, with two rows in the list. The same move and timer
                     // messages follow as before, so the position alone decides that no tip comes.
                     ClientToScreen(list, &below);
                     SetCursorPos(below.x, below.y);
                     SendMessageA(d, WM_SETCURSOR, reinterpret_cast<WPARAM>(list), move);
                     SendMessageA(d, WM_TIMER, docuvane::kExternalTipTimer, 0);
                     seen.tipBelowRows = FindWindowA(docuvane::kExternalTipClass, nullptr) != nullptr;
                   })},
                  IDOK);
  Unload();
  ASSERT_TRUE(seen.tip);
  EXPECT_EQ(seen.text, docuvane::kExternalTipText);
  EXPECT_EQ(seen.place.left, cursor.x);
  EXPECT_GT(seen.place.top, cursor.y) << "below the cursor";
  EXPECT_TRUE(seen.goneAfterMove);
  EXPECT_FALSE(seen.tipBelowRows);
}

TEST_F(ExternalListTest, ARightClickOnTheRowsOffersTheGoToAndFreesItsMenu) {
  ASSERT_TRUE(testsupport::WriteCircuitPageCounts(std::string(kExternalListAll) + "\\MEZO_1\\Mezo.Dat", {0, 2}));
  std::vector<std::string> items;
  size_t menusBefore = 0, menusAfter = 0;
  RunExternalList({WaitForExternalFill(), RunCode([&](HWND d) {
                     // The live menus are counted right around the notification, so a menu created
                     // for the click and not destroyed shows up as a difference.
                     menusBefore = standin::menus::LiveMenuCount();
                     NMITEMACTIVATE click;
                     memset(&click, 0, sizeof click);
                     click.hdr.hwndFrom = GetDlgItem(d, 1651);
                     click.hdr.idFrom = 1651;
                     click.hdr.code = NM_RCLICK;
                     click.iItem = 0;
                     // Sends the dialog the notification the list view itself would send for a
                     // right click on row 0. The menu is shown and finished before the call
                     // returns.
                     SendMessageA(d, WM_NOTIFY, 1651, reinterpret_cast<LPARAM>(&click));
                     menusAfter = standin::menus::LiveMenuCount();
                     for (const auto& op : standin::menus::LastShownMenu().ops)
                       if (!op.text.empty()) items.push_back(op.text);
                   })},
                  IDOK);
  Unload();
  EXPECT_EQ(items.size(), 1u) << "the one go-to item";
  EXPECT_EQ(menusAfter, menusBefore);
}

}  // namespace
}  // namespace docuvanetest
