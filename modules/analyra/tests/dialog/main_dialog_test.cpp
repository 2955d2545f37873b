// The main analysis dialog on its template of the module's resource library: the check boxes flip
// their options and mark the record changed, the edits store the report name and the field's cable
// identifier, the core buttons stop at either end, the cable sign step needs a write mode, a field
// without write rights disables its writing controls (the step-22 buttons too), and OK and the
// About button reach the host.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <hubrix/qualified.h>
#include <testsupport/dialog_module_fixture.h>

#include "dialog/analysis_dialog_fixture.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "shell/analysis_module.h"

namespace analyra {
namespace {

class AnalysisDialogTest : public AnalysisDialogFixture {
 protected:
  void SetUp() override {
    AnalysisDialogFixture::SetUp();
    RecordMainWindowCommands();
  }
  void TearDown() override {
    if (dialog) DestroyWindow(dialog);
    AnalysisDialogFixture::TearDown();
  }
  void Open() {
    dialog = CreateDialogParamA(resources, "ApplDialogBox", mainWindow, AnalysisDlgProc, 0);
    ASSERT_NE(dialog, nullptr);
  }
  void Press(int control) { SendMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(control), 0); }
  // The edit tells its dialog of the change (EN_CHANGE), as a user's typing does.
  void Type(int control, const char* text) { SetDlgItemTextA(dialog, control, text); }
  bool Enabled(int control) { return IsWindowEnabled(GetDlgItem(dialog, control)) != FALSE; }
  bool Ticked(int control) { return IsDlgButtonChecked(dialog, control) == BST_CHECKED; }

  HWND dialog = nullptr;
};

TEST_F(AnalysisDialogTest, ACheckBoxFlipsItsOptionAndMarksTheRecordChanged) {
  Open();
  EXPECT_FALSE(Ticked(1709));
  Press(1709);
  EXPECT_EQ(settings.full_run_cables, 1);
  EXPECT_TRUE(Ticked(1709));
  EXPECT_NE(settings.change_marker, 255);
  Press(1705);
  EXPECT_EQ(settings.run_write_report, 1);
  for (int c : {1707, 1706, 1821}) EXPECT_TRUE(Enabled(c)) << c;
  Press(1705);
  for (int c : {1707, 1706, 1821}) EXPECT_FALSE(Enabled(c)) << c;
}

TEST_F(AnalysisDialogTest, TheEditsStoreTheReportNameAndTheFieldsCableIdentifier) {
  settings.current_field = 3;
  Open();
  Type(1707, "Elemzes jelentes 2024 maj");
  EXPECT_STREQ(settings.report_name, "Elemzes jelentes 202");
  const int beeps = Beeps();
  Type(1707, "..\\x");
  EXPECT_STREQ(settings.report_name, "Elemzes jelentes 202") << "refused, the old name kept";
  EXPECT_EQ(Beeps(), beeps + 1);
  Type(1805, "K-");
  EXPECT_STREQ(settings.current_field_cable_identifier, "K-");
  EXPECT_STREQ(reinterpret_cast<const char*>(&settings) + 9327 + 3 * 17, "K-");
}

TEST_F(AnalysisDialogTest, TheDefaultTerminalPositionStandsBesideItsButton) {
  settings.default_terminal_strip = 4;
  settings.default_terminal_position = 12;
  Open();
  char text[64] = {0};
  GetDlgItemTextA(dialog, 502, text, sizeof text);
  EXPECT_STREQ(text, "5 .l\xe9" "c...../  12.");
}

TEST_F(AnalysisDialogTest, TheCoreButtonsBeepAtEitherEnd) {
  settings.cable_core_count = 5;
  settings.cable_current_core = 3;
  Open();
  EXPECT_EQ(Item(dialog, 1802), "  3.\xe9r.......");
  int beeps = Beeps();
  Press(1803);
  EXPECT_EQ(settings.cable_current_core, 4);
  EXPECT_EQ(Beeps(), beeps);
  Press(1803);
  EXPECT_EQ(settings.cable_current_core, 4);
  EXPECT_EQ(Beeps(), beeps + 1);
  settings.cable_current_core = 0;
  Press(1804);
  EXPECT_EQ(settings.cable_current_core, 0);
  EXPECT_EQ(Beeps(), beeps + 2);
}

TEST_F(AnalysisDialogTest, TheCableSignStepWithoutAWriteModeBeepsAndClearsItsOption) {
  settings.full_run_cable_signs = 1;
  settings.cable_sign_mode = 0x2000;
  Open();
  const int beeps = Beeps();
  Press(2003);
  EXPECT_EQ(settings.full_run_cable_signs, 0);
  EXPECT_EQ(Beeps(), beeps + 1);
}

TEST_F(AnalysisDialogTest, AFieldWithoutWriteRightsDisablesItsWritingControls) {
  ond->field_store_writable = 0;
  Open();
  for (int c : {1818, 1819, 1820, 1822, 1708, 1710, 1712, 1714, 1716, 1718, 1720, 1722, 1724, 1727, 1728, 1730,
                1734, 1732})
    EXPECT_FALSE(Enabled(c)) << c;
  EXPECT_TRUE(Enabled(1733));
  EXPECT_TRUE(Enabled(IDOK));
}

TEST_F(AnalysisDialogTest, TheTooltipsAreRegisteredInTheirOrderAfterTheModulesLibrary) {
  Open();
  std::vector<std::string> order;
  for (const std::string& call : CallOrder({"SetModulRc", "SetToolTipWindow", "DisabledSTROVANToolBar"})) {
    const std::string name = call.substr(0, call.find(' '));
    if (order.empty() || order.back() != name) order.push_back(name);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"SetModulRc", "SetToolTipWindow", "DisabledSTROVANToolBar"}))
      << "the library first, the lock of the host's buttons last";
  std::vector<long long> controls, texts;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("SetToolTipWindow")) {
    controls.push_back(c.numbers.at(2));
    texts.push_back(c.numbers.at(3));
  }
  EXPECT_EQ(controls, (std::vector<long long>{11801, 11803, 1801, 1708, 1710, 1712, 1716, 1714, 1728, 1718, 1720,
                                              1722, 1724, 1727, 503, 2002, 2003, 1512, 1730, 4103, 1733, 1734}));
  EXPECT_EQ(texts.front(), 15006);
  EXPECT_EQ(texts.back(), 566);
}

TEST_F(AnalysisDialogTest, AboutShowsTheVersionAndOkClosesTheModule) {
  Open();
  Press(21006);
  const std::vector<hubrix_double::Call> about = hubrix_double::CallsOf("BoxAbout");
  ASSERT_EQ(about.size(), 1u);
  EXPECT_EQ(about[0].texts.at(0), "V10.1.230912");
  Press(IDOK);
  dialog = nullptr;  // ended
  EXPECT_EQ(PostedCommands(), std::vector<WPARAM>{21004});
  const std::vector<hubrix_double::Call> view = hubrix_double::CallsOf("SetPlansWiewCommand");
  ASSERT_EQ(view.size(), 1u);
  EXPECT_EQ(view[0].numbers.at(0), 21002);
}

// 4103 shows the central library's data of the field cable type's maker: the maker reference of
// the record (name and version, 33 bytes from the maker name on), in the cable database (kind 6).
TEST_F(AnalysisDialogTest, TheMakerDataButtonShowsTheCableMakersData) {
  ManufacturerRef maker{};
  strcpy(maker.name, "KABELGYAR");
  maker.version = 7;
  memcpy(settings.default_cable_maker_name, &maker, sizeof maker);
  settings.default_cable_type_index = 3;
  ond->field_store_writable = 1;
  Open();
  EXPECT_TRUE(Enabled(4103));
  hubrix_double::Reset();
  Press(4103);
  const std::vector<hubrix_double::Call> shown = hubrix_double::CallsOf("GetQualifiedDataBase_Property");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].numbers, (std::vector<long long>{6, 4103, 7}));
  EXPECT_EQ(shown[0].texts, std::vector<std::string>{"KABELGYAR"});
}

}  // namespace
}  // namespace analyra
