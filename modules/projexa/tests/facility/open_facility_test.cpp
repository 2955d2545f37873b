// Opening the facility chosen in the list, the stores that do not open, and the user's edits of
// the title lines, the field id and the owner written back.
#include <gtest/gtest.h>

#include <tabulon_testing.h>

#include "common/project/project_store.h"
#include <map>

#include "facility/open_facility.h"
#include "panel/facility_panel.h"
#include "projexa_fixture.h"

namespace projexatest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRowText;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Opens facilities both through the main dialog and by calling OpenCurrentProject directly, then
// compares the module's shared state, the dialog's controls and the stored header. Dialog tests
// collect what they need in callbacks while the dialog is up and check it after it has closed. The
// message boxes and page tree calls are read from the recorded calls of hubrix_double. The title
// has single-byte accented letters, so the edits are also checked with characters outside ASCII.
const char kTitle[] = "Al\xe1llom\xe1s 7";

// Each test starts with "Abc", titled "Alpha" and owned by "Kiss Anna", but with nothing opened
// yet; a test calls Enter or OpenCurrentProject itself.
class OpenFacilityTest : public ProjexaFixture {
 protected:
  void SetUp() override {
    ProjexaFixture::SetUp();
    MakeFacility("Abc", "Abc", kCurrentSignature, "Alpha", "Kiss Anna");
  }

  // The facility header as the project store holds it, and how many bytes it has.
  ProjectHeaderRecord StoredHeader(int& length) {
    // Zeroed first, so bytes that the read does not fill compare as empty text.
    ProjectHeaderRecord h;
    memset(&h, 0, sizeof h);
    length = 0;
    EXPECT_GE(DataBaseUnitOpen(9, "C:\\Projects\\Abc.All\\Abc.Let", 0), 0);
    DataBaseSegmensRead(9, 1, 1, 1, &h, sizeof h, &length);
    DataBaseUnitClose(9);
    return h;
  }

  // Ends the module, so that a test can call Enter a second time and start over from the stores on
  // disk.
  void CloseModule() {
    PostedCommands();
    Command(21004);
  }
};

// Checks that one selection sets the project name, the version code, the current field and the
// panel texts together.
TEST_F(OpenFacilityTest, SelectingARowOpensTheFacilityAndItsCurrentField) {
  Enter();
  std::map<int, std::string> shown;
  bool fieldOpen = false;
  // The controls exist only while the dialog is up, so their texts are copied out in the callback.
  RunMainDialog({PickRowText(2006, "Abc"), RunCode([&](HWND dialog) {
                   for (int control : {2001, 2003, 2004, 2005, 2021, 2032, 2022}) shown[control] = Item(dialog, control);
                   fieldOpen = projexa::State().facility.fieldOpen;
                 })});
  EXPECT_STREQ(system.project_name, "Abc");
  EXPECT_EQ(system.change_marker, 1);
  EXPECT_EQ(ond->project_version_code, 39);
  EXPECT_EQ(settings.current_field, 1);
  EXPECT_TRUE(fieldOpen);
  // One comparison of the whole map prints all the controls when a single one differs. "Second"
  // comes from the fixture, as SetUp gives no second title.
  EXPECT_EQ(shown, (std::map<int, std::string>{{2001, "Abc"},
                                               {2003, "Alpha"},
                                               {2004, "Second"},
                                               {2005, "Kiss Anna"},
                                               {2021, "1."},
                                               {2032, "ME001"},
                                               {2022, "Main field"}}));
  // The settings defaults behind the load set the registry field selection.
  EXPECT_EQ(nature.flags[1], 1);
  EXPECT_EQ(nature.flags[184], 1);
  EXPECT_EQ(nature.flags[4], 0);
}

// Runs without a dialog, hence the null window. OpenCurrentProject returns 0 when the facility is
// open.
TEST_F(OpenFacilityTest, OpenedForWritingSetsTheEditFlags) {
  strcpy(system.project_name, "Abc");
  ASSERT_EQ(projexa::OpenCurrentProject(nullptr, 1), 0);
  EXPECT_EQ(ond->project_writable, 1);
  EXPECT_EQ(ond->field_store_writable, 1);
  EXPECT_TRUE(projexa::State().facility.writable);
  // The second argument 0 closes without saving; the flag in the shared stores must drop with it.
  projexa::CloseCurrentProject(nullptr, 0);
  EXPECT_FALSE(common::Stores().projectOpen);
}

// A store whose signature is not known gives 1, while a store that is not there gives a negative
// result. Callers can tell the two apart.
TEST_F(OpenFacilityTest, AStoreOfAnotherKindShowsMessage51AndStaysClosed) {
  MakeFacility("Bad", "Bad", "Something else entirely");
  strcpy(system.project_name, "Bad");
  EXPECT_EQ(projexa::OpenCurrentProject(nullptr, 1), 1) << "nothing opened, although the store opened for writing";
  EXPECT_FALSE(projexa::State().facility.open);
  EXPECT_FALSE(common::Stores().projectOpen);
  EXPECT_EQ(ond->project_version_code, 0);
  const std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(boxes.size(), 1u);
  // The third number of the recorded call is the message number, and its first text is the
  // facility's name.
  EXPECT_EQ(boxes[0].numbers[2], 51);
  EXPECT_EQ(boxes[0].texts[0], "Bad");
  // The unit was closed again: it opens for the next store.
  EXPECT_GE(DataBaseUnitOpen(common::kProjectStoreUnit, "C:\\Projects\\Abc.All\\Abc.Let", 0), 0);
  DataBaseUnitClose(common::kProjectStoreUnit);
}

// The field is set to 3 beforehand, so that the 0 afterwards is seen to come from the failed
// opening.
TEST_F(OpenFacilityTest, AMissingStoreClearsTheProjectName) {
  strcpy(system.project_name, "Gone");
  settings.current_field = 3;
  EXPECT_LT(projexa::OpenCurrentProject(nullptr, 1), 0);
  // These sixteen dots stand for no project, and the next test shows that such a name is itself
  // refused.
  EXPECT_STREQ(system.project_name, "................");
  EXPECT_EQ(system.change_marker, 1);
  EXPECT_EQ(settings.current_field, 0);
}

// A refused name gives 1 and stays as it was, unlike the name of a missing store, which is
// replaced by the dots.
TEST_F(OpenFacilityTest, ANameThatIsNoPlainNameOpensNothing) {
  // The name becomes part of the store's path: this one would lead to the store of "Abc".
  for (const char* name : {"X\\..\\Abc", "C:Abc", "................"}) {
    strcpy(system.project_name, name);
    EXPECT_EQ(projexa::OpenCurrentProject(nullptr, 1), 1) << name;
    EXPECT_FALSE(projexa::State().facility.open) << name;
    EXPECT_STREQ(system.project_name, name);
  }
}

TEST_F(OpenFacilityTest, FieldWithoutItsOwnStoreIsNotOpened) {
  strcpy(system.project_name, "Abc");
  ASSERT_EQ(projexa::OpenCurrentProject(nullptr, 1), 0);
  // The store file of field 1 does exist; only the state in the loaded header is changed, so the
  // refusal comes from that state.
  common::Stores().fieldHeader.state = 1;
  EXPECT_EQ(projexa::OpenFieldStore(nullptr, 1), 1);
  EXPECT_FALSE(projexa::State().facility.fieldOpen);
  // The register has slots for fields 1 to 255, so 256 is one past the last.
  EXPECT_EQ(projexa::OpenFieldStore(nullptr, 256), 1);
  projexa::CloseCurrentProject(nullptr, 0);
}

// Runs the module twice over the same store. The first run changes the title and must write it,
// the second types the same title and must write nothing.
TEST_F(OpenFacilityTest, TitleEditShowsInTheListAndIsWrittenOnceAtClose) {
  Enter();
  std::string column;
  RunMainDialog({PickRowText(2006, "Abc"), TypeText(2003, kTitle),
                 RunCode([&](HWND dialog) { column = Cell(dialog, 0, 1); })});
  EXPECT_EQ(column, kTitle);
  int length = 0;
  const ProjectHeaderRecord stored = StoredHeader(length);
  EXPECT_EQ(length, 436);
  EXPECT_STREQ(stored.version, "V7.00");
  EXPECT_STREQ(stored.name, kTitle);
  const std::vector<hubrix_double::Call> cleared = hubrix_double::CallsOf("ClearProjectTreePagesState");
  ASSERT_EQ(cleared.size(), 1u);
  EXPECT_EQ(cleared[0].numbers[0], -1);
  CloseModule();

  // The same text again: nothing is written, the page tree is left alone.
  hubrix_double::Reset();
  tabulon::testing::SetCallLogging(true);
  // Names the facility before Enter, as the second run picks no row in the list.
  strcpy(system.project_name, "Abc");
  Enter();
  RunMainDialog({TypeText(2003, kTitle)});
  EXPECT_EQ(tabulon::testing::CountCalls("DataBaseSegmensWrite"), 0);
  // An empty list of calls passes; each call that is found fails the test with its number.
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("ClearProjectTreePagesState"))
    ADD_FAILURE() << "page tree cleared for " << c.numbers[0];
  CloseModule();
}

// Rows are put in the reverse order of their item data (the order the list filled them in).
int CALLBACK Reversed(LPARAM first, LPARAM second, LPARAM) { return first < second ? 1 : first > second ? -1 : 0; }

// Guards against using a row number remembered from before the sort. With two facilities and the
// order reversed, such a number would change the row of "Def" in place of "Abc".
TEST_F(OpenFacilityTest, EditsAndTheOwnerGoToTheOpenFacilitysRowAfterTheListWasSorted) {
  MakeFacility("Def", "Def", kCurrentSignature, "Delta", "Kiss Anna");
  strcpy(ond->user_name, "Nagy Bela");
  strcpy(system.project_name, "Abc");
  Enter();
  std::vector<std::string> first;
  std::map<std::string, std::vector<std::string>> rows;
  RunMainDialog({RunCode([&](HWND dialog) {
                   // The list sorted after the facility opened (as a click on a column title sorts it).
                   const std::string top = Cell(dialog, 0, 0);
                   ListView_SortItems(GetDlgItem(dialog, 2006), Reversed, 0);
                   first = {top, Cell(dialog, 0, 0)};
                   // Queued now for the question that the click on 2012 brings up later in the
                   // same run.
                   standin::ui::AnswerNextBox(IDYES);
                 }),
                 TypeText(2003, kTitle), ClickOn(2012), RunCode([&](HWND dialog) {
                   // Keyed by the name in column 0, so the comparison does not depend on the order
                   // of the rows.
                   for (int r = 0; r < 2; ++r) rows[Cell(dialog, r, 0)] = {Cell(dialog, r, 1), Cell(dialog, r, 3)};
                 })});
  // Without a real change of order the row checks below would pass for a remembered row number
  // too.
  ASSERT_NE(first[0], first[1]) << "the sort changed the order";
  EXPECT_EQ(rows["Abc"], (std::vector<std::string>{kTitle, "Nagy Bela"}));
  EXPECT_EQ(rows["Def"], (std::vector<std::string>{"Delta", "Kiss Anna"}));
}

// Field 3 is given the id that field 1 holds, and the question is answered both ways. Cancel gives
// 1 and puts "ME003" back in the control; OK gives 0 and leaves "ME001".
TEST_F(OpenFacilityTest, DuplicateFieldIdIsReportedAndTheSecondButtonRestoresTheId) {
  Enter();
  int rejected = -1, kept = -1;
  std::string afterReject, afterKeep;
  RunMainDialog({PickRowText(2006, "Abc"), RunCode([&](HWND dialog) {
                   common::ProjectStoreState& s = common::Stores();
                   settings.current_field = 3;
                   strcpy(s.fieldHeader.id, "ME003");
                   // State 1 is enough to make field 1 count as registered, and its id must be in
                   // the table for the clash to be found.
                   s.descriptions.field_state[0] = 1;
                   strcpy(s.fieldTable.field_ids[0], "ME001");
                   SetDlgItemTextA(dialog, 2032, "ME001");
                   standin::ui::AnswerNextBox(IDCANCEL);
                   rejected = projexa::CheckFieldIdUnique(dialog);
                   afterReject = Item(dialog, 2032);
                   SetDlgItemTextA(dialog, 2032, "ME001");
                   standin::ui::AnswerNextBox(IDOK);
                   kept = projexa::CheckFieldIdUnique(dialog);
                   afterKeep = Item(dialog, 2032);
                   // Field 1 is made current again before OK closes the dialog, so that the
                   // closing does not work on the made-up field 3.
                   settings.current_field = 1;
                   strcpy(s.fieldHeader.id, "ME001");
                 })});
  EXPECT_EQ(rejected, 1);
  EXPECT_EQ(afterReject, "ME003");
  EXPECT_EQ(kept, 0);
  EXPECT_EQ(afterKeep, "ME001");
  const std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(boxes.size(), 2u);
  // The last literal is split because a hex escape takes all the hex digits that follow: the b and
  // e of "ben" would otherwise become part of it.
  EXPECT_EQ(boxes[0].texts[0], "M\xe1r van ez a '=ME001' mez\xf5 azonos\xedt\xf3!\nA [1.]-k mez\xf5" "ben!");
  EXPECT_EQ(boxes[0].numbers[3], 16);
  EXPECT_EQ(boxes[0].numbers[4], 1) << "two buttons";
}

// Take-over changes more than the owner: the signed-in user's other four names also go into the
// header, each into its own slot.
TEST_F(OpenFacilityTest, TakeOverMakesTheSignedInUserTheOwner) {
  strcpy(ond->user_name, "Nagy Bela");
  strcpy(ond->boss, "Boss B");
  strcpy(ond->first_designer, "Designer D");
  strcpy(ond->controller, "Controller C");
  strcpy(ond->editor, "Editor E");
  // Something in the reserved bytes behind the owner: the take-over clears them.
  ASSERT_GE(DataBaseUnitOpen(9, "C:\\Projects\\Abc.All\\Abc.Let", 1), 0);
  ProjectHeaderRecord h;
  int length = 0;
  DataBaseSegmensRead(9, 1, 1, 1, &h, sizeof h, &length);
  // The owner's text takes 31 of the 42 bytes before text_126, since 84 + 42 = 126. The 11 bytes
  // from 31 to 41 are the reserved ones.
  memset(h.text_84 + 31, 'x', 11);
  DataBaseSegmensWrite(9, 1, 1, 1, &h, sizeof h);
  DataBaseUnitClose(9);
  Enter();
  std::string owner, column;
  // The answer is queued one step before the click, as the question appears during the click.
  RunMainDialog({PickRowText(2006, "Abc"), RunCode([](HWND) { standin::ui::AnswerNextBox(IDYES); }), ClickOn(2012),
                 RunCode([&](HWND dialog) {
                   owner = Item(dialog, 2005);
                   column = Cell(dialog, 0, 3);
                 })});
  EXPECT_EQ(owner, "Nagy Bela");
  EXPECT_EQ(column, "Nagy Bela");
  const ProjectHeaderRecord stored = StoredHeader(length);
  EXPECT_STREQ(stored.text_84, "Nagy Bela");
  for (int i = 31; i < 42; ++i) EXPECT_EQ(stored.text_84[i], 0) << i;
  EXPECT_STREQ(stored.text_219, "Boss B");
  EXPECT_STREQ(stored.text_157, "Designer D");
  EXPECT_STREQ(stored.text_126, "Controller C");
  EXPECT_STREQ(stored.text_188, "Editor E");
  const std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].numbers[2], 1001);
  // The question names the owner who is about to be replaced.
  EXPECT_EQ(boxes[0].texts[0], "Kiss Anna");
}

TEST_F(OpenFacilityTest, DeleteButtonOnlyForAStoreThisUserMayWrite) {
  Enter();
  // Both start with the opposite of the expected value, so a callback that did not run fails the
  // test.
  BOOL writableDelete = FALSE, readOnlyDelete = TRUE;
  RunMainDialog({PickRowText(2006, "Abc"), RunCode([&](HWND dialog) {
                   writableDelete = IsWindowEnabled(GetDlgItem(dialog, 2019));
                   // The flag alone does not change the button; the panel has to be shown again to
                   // take it over.
                   projexa::State().facility.writable = false;
                   projexa::ShowProjectPanel(dialog, 1, 1);
                   readOnlyDelete = IsWindowEnabled(GetDlgItem(dialog, 2019));
                 })});
  EXPECT_TRUE(writableDelete);
  EXPECT_FALSE(readOnlyDelete);
}

}  // namespace
}  // namespace projexatest
