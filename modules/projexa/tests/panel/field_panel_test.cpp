// The field panel of the main dialog (what it shows and which buttons it enables), the deletion
// of the current field from the register, the list's refresh (2013), the planning-time dialog
// (32101) on a field store's record, and a module life that starts afresh.
#include <gtest/gtest.h>

#include <string.h>

#include <map>
#include <string>
#include <vector>

#include <tabulon.h>

#include "common/project/project_store.h"
#include "facility/open_facility.h"
#include "panel/facility_panel.h"
#include "projexa_fixture.h"

namespace projexatest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Checks the field panel, the deletion of a field, the list refresh and the planning-time dialog
// through the main dialog's controls and the stores behind them. The code under test works on
// shared state: settings.current_field selects the field, common::Stores() holds its header and
// the register, and ond holds the write permission and version code. Tests set these before a call
// and put them back, or close the project, afterwards. What a running dialog shows is collected by
// RunCode steps into locals and compared after the dialog has closed.
class FieldPanelTest : public ProjexaFixture {};

// The controls whose enabling the field panel decides.
const int kPanelButtons[] = {2032, 2022, 2023, 2024, 2028, 2009, 2030, 2031, 2027, 2010, 32101, 32103};

TEST_F(FieldPanelTest, ShowsTheCurrentFieldAndEnablesByFieldKindAndWritability) {
  struct Case {
    const char* why;
    int field, kind, writable, active, code;
    const char* number;
    std::vector<int> enabled;
  };
  // 2032, 2022, 2023, 2024 and 2028 need a field, an active panel and write permission. 2027, 2010
  // and 32101 need an active panel and an own store; 2009 needs write permission too. 32103 is
  // there at codes 35 and 39 but not at 21. 2030 and 2031 belong to a field that is only
  // registered and stay enabled on an inactive panel.
  const Case kCases[] = {
      {"no field", 0, 2, 1, 1, 39, "?", {}},
      {"own store, writable", 1, 2, 1, 1, 39, "1.", {2032, 2022, 2023, 2024, 2028, 2009, 2027, 2010, 32101, 32103}},
      {"common plans, registered only", 255, 1, 1, 1, 39, "-", {2032, 2022, 2023, 2024, 2028, 2030, 2031}},
      {"own store, read-only", 3, 2, 0, 1, 35, "3.", {2027, 2010, 32101, 32103}},
      {"own store, not a full-store version", 3, 2, 1, 1, 21, "3.",
       {2032, 2022, 2023, 2024, 2028, 2009, 2027, 2010, 32101}},
      {"inactive panel, registered only", 4, 1, 1, 0, 39, "4.", {2030, 2031}},
      {"inactive panel, own store", 4, 2, 1, 0, 39, "4.", {}},
  };
  // No facility in the folder: the panel is driven with the states of the cases alone.
  Enter();
  // The maps are keyed by the case's why text, which therefore has to be unique. A case without
  // enabled buttons gets its entry only at the comparison, as an empty vector equal to the
  // expected {}.
  std::map<std::string, std::vector<int>> enabled;
  std::map<std::string, std::string> number, id, name, kindText;
  std::map<std::string, bool> ticked;
  RunMainDialog({RunCode([&](HWND dialog) {
    common::ProjectStoreState& s = common::Stores();
    for (const Case& c : kCases) {
      settings.current_field = static_cast<uint8_t>(c.field);
      // Cleared first so that nothing of the previous case's header remains behind the shorter
      // strings copied in.
      memset(&s.fieldHeader, 0, sizeof s.fieldHeader);
      s.fieldHeader.state = static_cast<uint8_t>(c.kind);
      strcpy(s.fieldHeader.id, "ME042");
      strcpy(s.fieldHeader.name, "Panel A");
      // This text is kept apart from the header record and is shown only for a field with its own
      // store; the other cases must show " -" although it is set.
      strcpy(projexa::FieldHeaderText(), "Kept text");
      ond->project_writable = c.writable;
      ond->project_version_code = c.code;
      projexa::ShowFieldPanel(dialog, c.active, 1);
      for (int control : kPanelButtons)
        if (IsWindowEnabled(GetDlgItem(dialog, control))) enabled[c.why].push_back(control);
      number[c.why] = Item(dialog, 2021);
      id[c.why] = Item(dialog, 2032);
      name[c.why] = Item(dialog, 2022);
      kindText[c.why] = Item(dialog, 2008);
      ticked[c.why] = IsDlgButtonChecked(dialog, 2024) == BST_CHECKED;
    }
    // The dialog still has to close with no facility open, so the field and the permission made up
    // for the cases are taken back first.
    settings.current_field = 0;
    ond->project_writable = 0;
  })});
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(enabled[c.why], c.enabled);
    EXPECT_EQ(number[c.why], c.number);
    // Both conditions matter: the "no field" case has kind 2 and must still be unticked.
    EXPECT_EQ(ticked[c.why], c.field != 0 && c.kind == 2);
    if (c.field == 0) {
      EXPECT_EQ(id[c.why], "ME???");
      EXPECT_EQ(name[c.why], "Nincs.....");
      EXPECT_EQ(kindText[c.why], " -");
    } else {
      EXPECT_EQ(id[c.why], "ME042");
      EXPECT_EQ(name[c.why], "Panel A");
      EXPECT_EQ(kindText[c.why], c.kind == 2 ? "Kept text" : " -");
    }
  }
}

class DeleteFieldTest : public FieldPanelTest {
 protected:
  // Facility "Abc" opened for writing, its field store closed again, fields 1 (own store), 4 and 7
  // (registered, element (2, n) in the project store) in the register.
  void OpenWithFields() {
    MakeFacility("Abc", "Abc", kCurrentSignature);
    strcpy(system.project_name, "Abc");
    // The helper returns void because the ASSERT macros require it.
    ASSERT_EQ(projexa::OpenCurrentProject(nullptr, 1), 0);
    // DeleteCurrentField does nothing while a field store is open, so the one opened along with
    // the project is closed here.
    projexa::CloseCurrentField(nullptr, 0);
    common::ProjectStoreState& s = common::Stores();
    for (int field : {4, 7}) {
      ASSERT_GE(DataBaseSetSegmens(s.projectUnit, 2, field, 5), 0);
      // Field numbers start at 1 and the register arrays at 0: field 4 is at index 3, field 7 at
      // index 6.
      s.descriptions.field_state[field - 1] = 1;
      strcpy(s.descriptions.names[field - 1], "Registered");
      strcpy(s.descriptions.texts[field - 1], "Its text");
      // Any value other than 1 would do: a deletion sets the number back to 1, and the check must
      // be able to see that.
      s.fieldTable.field_numbers[field - 1] = 9;
    }
    s.descriptions.field_state[0] = 2;
  }
  int Current(int field) {
    settings.current_field = static_cast<uint8_t>(field);
    memset(&common::Stores().fieldHeader, 0, sizeof(FieldHeaderRecord));
    // The header has to agree with the field number, because the deletion judges by its state: 2,
    // an own store, is refused, and 1 is deleted.
    common::Stores().fieldHeader.state = field == 1 ? 2 : 1;
    return field;
  }
  bool ElementThere(int field) {
    int count = 0;
    // A negative answer means that the element does not exist; the count itself is not used.
    return DataBaseGetSegmens(common::Stores().projectUnit, 2, field, &count, nullptr, 0) >= 0;
  }
};

TEST_F(DeleteFieldTest, TheFieldLeavesTheRegisterAndTheNearestUsedFieldBecomesCurrent) {
  OpenWithFields();
  common::ProjectStoreState& s = common::Stores();
  // Set to unchanged so that the change seen further down can only come from the deletion.
  projexa::State().facility.descriptionsChange = projexa::kTableUnchanged;
  // The top of the marker's range. The one deletion before the check moves it from 255 to 1, not
  // to 0.
  settings.change_marker = 255;

  // No used field after 7: the nearest before it.
  projexa::DeleteCurrentField(nullptr);  // field 1 has its own store: message 85, nothing deleted
  EXPECT_EQ(settings.current_field, 1);
  EXPECT_TRUE(ElementThere(1));
  Current(7);
  projexa::DeleteCurrentField(nullptr);
  // Fields 1 and 4 are left, both before 7, and 4 is the nearer.
  EXPECT_EQ(settings.current_field, 4);
  EXPECT_FALSE(ElementThere(7));
  EXPECT_EQ(s.descriptions.field_state[6], 0);
  EXPECT_EQ(s.descriptions.texts[6][0], 0);
  // The freed slot goes back to its default id and number instead of being blanked: index 6 gives
  // "ME007".
  EXPECT_STREQ(s.fieldTable.field_ids[6], "ME007");
  EXPECT_EQ(s.fieldTable.field_numbers[6], 1);
  EXPECT_EQ(projexa::State().facility.descriptionsChange, projexa::kTableChanged);
  EXPECT_TRUE(projexa::State().facility.fieldTableChanged);
  EXPECT_EQ(settings.change_marker, 1);

  // With field 1 in the register (state byte cleared for the check), the first used field after 4
  // is taken before the nearest one before it; with no used field left, field 1.
  s.descriptions.field_state[0] = 0;
  // Field 9 is only marked in the register, with no element (2, 9) made for it here.
  s.descriptions.field_state[8] = 1;
  Current(4);
  projexa::DeleteCurrentField(nullptr);
  EXPECT_EQ(settings.current_field, 9);
  s.descriptions.field_state[8] = 0;
  Current(9);
  projexa::DeleteCurrentField(nullptr);
  EXPECT_EQ(settings.current_field, 1) << "the last used field deleted";

  const std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
  // Only the refusal for field 1 showed a box; the deletions that went through asked nothing.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].numbers[2], 85);
  EXPECT_EQ(boxes[0].texts[0], "ME001");
  projexa::CloseCurrentProject(nullptr, 0);
}

TEST_F(DeleteFieldTest, NothingWithoutACurrentFieldOrWhileItsStoreIsOpen) {
  OpenWithFields();
  Current(0);
  projexa::DeleteCurrentField(nullptr);
  EXPECT_EQ(settings.current_field, 0);
  // Field 7's own store open (as the module holds it): nothing is deleted.
  Current(7);
  // The flag is set by hand with no store behind it, so it is taken back right after the call,
  // before CloseCurrentProject could act on it.
  projexa::State().facility.fieldOpen = true;
  projexa::DeleteCurrentField(nullptr);
  projexa::State().facility.fieldOpen = false;
  EXPECT_EQ(settings.current_field, 7);
  EXPECT_TRUE(ElementThere(7));
  EXPECT_EQ(common::Stores().descriptions.field_state[6], 1);
  projexa::CloseCurrentProject(nullptr, 0);
}

TEST_F(FieldPanelTest, RefreshSavesTheEditsAndListsNewFacilities) {
  MakeFacility("Abc", "Abc", kCurrentSignature, "Alpha");
  strcpy(system.project_name, "Abc");
  Enter();
  // The starting values are ones the checks reject, so a step that never ran makes the test fail.
  int rowsBefore = -1, rowsAfter = -1;
  std::string storedTitle, shownTitle;
  bool openAfter = false, refreshFlagAfter = true;
  // "Def" is made while the dialog is already open, after the first count, so only the refresh can
  // bring it into the list.
  RunMainDialog({RunCode([&](HWND dialog) { rowsBefore = ListView_GetItemCount(GetDlgItem(dialog, 2006)); }),
                 TypeText(2003, "Renamed"), RunCode([&](HWND) { MakeFacility("Def", "Def", kCurrentSignature); }),
                 ClickOn(2013), RunCode([&](HWND dialog) {
                   rowsAfter = ListView_GetItemCount(GetDlgItem(dialog, 2006));
                   openAfter = projexa::State().facility.open;
                   refreshFlagAfter = projexa::State().listRefresh;
                   shownTitle = Item(dialog, 2003);
                   ProjectHeaderRecord h;
                   memset(&h, 0, sizeof h);
                   int length = 0;
                   // Read from the store file on a unit of its own, which shows that the new title
                   // was written and is not just held in memory.
                   if (DataBaseUnitOpen(9, "C:\\Projects\\Abc.All\\Abc.Let", 0) >= 0) {
                     DataBaseSegmensRead(9, 1, 1, 1, &h, sizeof h, &length);
                     DataBaseUnitClose(9);
                   }
                   storedTitle = h.name;
                 })});
  EXPECT_EQ(rowsBefore, 1);
  EXPECT_EQ(rowsAfter, 2);
  EXPECT_TRUE(openAfter) << "the current facility is selected and opened again";
  EXPECT_FALSE(refreshFlagAfter);
  EXPECT_EQ(storedTitle, "Renamed") << "the refresh closed the facility with saving";
  EXPECT_EQ(shownTitle, "Renamed");
}

TEST_F(FieldPanelTest, PlanningTimeDialogListsTheFieldStoresRecord) {
  MakeFacility("Abc", "Abc", kCurrentSignature);
  // The record of field 1's store: two work periods of "Anna" and the start of a third.
  std::string record("V7.00\0\0", 7);
  auto name = [&](uint8_t marker, const char* text, size_t width) {
    record.push_back(static_cast<char>(marker));
    std::string slot(text);
    // Names have a fixed width, 37 bytes after marker 254 and 31 after marker 253; shorter ones
    // are filled up with nulls.
    slot.resize(width, '\0');
    record += slot;
  };
  auto period = [&](int16_t year, uint8_t month, uint8_t day, int32_t seconds) {
    // A period takes 9 bytes: the marker, two for the year, one each for month and day, and four
    // for the seconds. It is put together with memcpy because a struct could add padding.
    char body[9] = {static_cast<char>(252)};
    memcpy(body + 1, &year, 2);
    body[3] = static_cast<char>(month);
    body[4] = static_cast<char>(day);
    memcpy(body + 5, &seconds, 4);
    record.append(body, sizeof body);
  };
  name(254, "Anna", 37);
  name(253, "Projekt", 31);
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so the three time columns of this row each
  // have something to show.
  period(2024, 3, 5, 3725);
  period(2024, 3, 6, 100);
  // A third period cut off by the segment's end: the list stops at the bytes read.
  period(2024, 3, 7, 5000);
  // Six of the last period's nine bytes remain: its marker, its date and one byte of the seconds.
  // Reading past the end would add a row and spoil the total.
  record.resize(record.size() - 3);
  ASSERT_GE(DataBaseUnitOpen(9, "C:\\Projects\\Abc.All\\MEZO_1\\Mezo.Dat", 1), 0);
  DataBaseSetSegmens(9, 0, 10, 1);
  ASSERT_GE(DataBaseSegmensWrite(9, 0, 10, 1, record.data(), static_cast<int>(record.size())), 0);
  DataBaseUnitClose(9);
  strcpy(system.project_name, "Abc");
  Enter();
  std::vector<std::vector<std::string>> rows;
  BOOL buttonEnabled = FALSE;
  RunMainDialog({RunCode([&](HWND dialog) {
                   buttonEnabled = IsWindowEnabled(GetDlgItem(dialog, 32101));
                   // Queued from inside the main dialog, just before the click that opens the box.
                   // Queued earlier, it would stand ahead of the main dialog's own answer.
                   standin::ui::AnswerNextDialog("PlaningTimeBox", IDOK, {RunCode([&](HWND box) {
                                                   HWND list = GetDlgItem(box, 2006);
                                                   for (int r = 0; r < ListView_GetItemCount(list); ++r) {
                                                     std::vector<std::string> row;
                                                     for (int c = 0; c < 6; ++c) row.push_back(Cell(box, r, c));
                                                     rows.push_back(row);
                                                   }
                                                 })});
                 }),
                 ClickOn(32101)});
  EXPECT_TRUE(buttonEnabled);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Anna", "Projekt", "2024.03.05.", "1h", "2'", "5''"}));
  EXPECT_EQ(rows[1][2], "2024.03.06.");
  // The total is 3725 + 100 = 3825 seconds, that is 1 hour, 3 minutes and 45 seconds; the cut-off
  // period's 5000 are not in it.
  EXPECT_EQ(rows[3], (std::vector<std::string>{"\xd6sszegzett tervez\xe9si id\xf5:", "", "", "1h", "3'", "45''"}));
}

TEST_F(FieldPanelTest, AModuleLifeStartsAfreshWhereTheLibraryStayedLoaded) {
  // What a previous life in the same process left behind.
  projexa::ProjexaState& s = projexa::State();
  // The leftovers differ from the values expected after Enter(), so a field that is not reset
  // fails its check.
  s.startFieldRecorded = true;
  s.startField = 9;
  s.facility.firstOpened = true;
  s.listRefresh = true;
  s.projectWidthsCopied = true;
  s.projectList.saved_widths[0] = 333;
  Enter();
  EXPECT_FALSE(projexa::State().startFieldRecorded);
  EXPECT_FALSE(projexa::State().facility.firstOpened);
  EXPECT_FALSE(projexa::State().listRefresh);
  EXPECT_FALSE(projexa::State().projectWidthsCopied);
  // 120 is the starting width, so the 333 planted above must not survive Enter().
  EXPECT_EQ(projexa::State().projectList.saved_widths[0], 120);
  EXPECT_NE(projexa::State().descriptionsBlock, nullptr);
  PostedCommands();
  Command(21004);
}

}  // namespace
}  // namespace projexatest
