// The uniform display settings dialog: empty tables shown with the host's values and emptied again
// by Cancel, the translation switch forcing the font switch, OK enabled only for a change, the
// Confix choosers (accepted values taken, a missing library or entry giving message 52), OK storing
// the 1098-byte block in segment 6 of the project store, and a store that cannot be opened
// reported while the block stays as it was.
#include <string.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <drawcore/host_blocks.h>
#include <standin/ui_script.h>
#include <tabulon.h>

#include "base/stampel_module.h"
#include "common/project/project_records.h"
#include "common/project/project_store.h"
#include "libs/datascope/data_scope.h"
#include "stampel_fixture.h"
#include "testsupport/scratch.h"
#include "uniform/uniform_box.h"

namespace stampeltest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::SetCheckState;

// The store the dialog writes to: one test deletes it to make the open fail, and the read-back
// helper opens it for itself, so this path has to match the one the dialog uses.
constexpr char kUniformStore[] = "C:\\Projects\\Proj.All\\Proj.Let";

// Each test calls Ready, queues the scripted steps and answers, and then runs ShowUniformBox,
// which plays them before it returns. What exists only while the dialog is open is looked at from
// a RunCode step; the rest is checked afterwards in the block `display`, in the recorded events or
// in the store.
class UniformBox : public StampelFixture {
 protected:
  void Ready() {
    WriteScopeChoice(0, 1);
    Enter();
    ASSERT_TRUE(Loaded());
    MakeProject("Project of Brinvexo STROVAN V100L", 0);
    // MakeProject leaves the project's unit 0 open. It is closed here so that a test can open it
    // for itself, as the storing test does.
    DataBaseUnitClose(0);
    common::Stores().projectOpen = false;
    stampel::Editor().choice.scope = datascope::kScopeProject;
    host->plan_writable = 1;
    // Values that are not zero, at slots the tests look up by index, so that a table filled from
    // the host can be told from an empty one.
    strcpy(host->drawing_size->fonts[0], "Arial");
    strcpy(host->drawing_size->fonts[3], "Courier");
    host->drawing_size->colours[5] = 0x00FF00;
    host->drawing_size->lineWidths[2] = 0.35;
    memset(&display, 0, sizeof display);
    // Drops what the setup recorded, so that a later count of message boxes covers the dialog
    // alone.
    standin::ui::ClearEvents();
  }
  // Reads the block back through a unit of its own. True only when the segment held the whole
  // struct: length starts at 0, so a read that delivers nothing gives false.
  static bool StoredUniformBlock(ProjectDisplaySettings* out) {
    memset(out, 0, sizeof *out);
    if (DataBaseUnitOpen(5, kUniformStore, 0) < 0) return false;
    int length = 0;
    DataBaseSegmensRead(5, 1, 1, 6, out, sizeof *out, &length);
    // Closed before the length is judged, so that neither result leaves unit 5 open.
    DataBaseUnitClose(5);
    return length == static_cast<int>(sizeof *out);
  }
  std::vector<std::string> UniformBoxTexts() {
    std::vector<std::string> out;
    for (const standin::ui::Event& e : standin::ui::Events())
      if (e.kind == standin::ui::StepKind::Box) out.push_back(e.name);
    return out;
  }
  static std::string HostFileBytes(const std::string& path) {
    // Binary mode keeps the library's bytes as they are; text mode would translate line ends. A
    // file that cannot be read gives an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
};

TEST_F(UniformBox, AnEmptyTableShowsTheHostsValuesAndIsEmptyAgainAfterCancel) {
  Ready();
  strcpy(display.fonts[1], "Kept");  // a table with something in it is not filled
  char shownFont[42] = {0};
  int32_t shownColour = 0;
  // The tables are looked at from inside the dialog, because Cancel empties the filled ones before
  // ShowUniformBox returns. Slot 3 is the telling one: the host has "Courier" there, so an empty
  // string shows that one used slot keeps the whole table from being filled.
  standin::ui::AnswerNextDialog("SetUniformBox", IDCANCEL, {RunCode([&](HWND) {
                                  memcpy(shownFont, display.fonts[3], sizeof shownFont);
                                  shownColour = display.colours[5];
                                })});
  EXPECT_EQ(ShowUniformBox(mainWindow), 0);
  EXPECT_STREQ(shownFont, "") << "the font table was not empty, so it is not filled";
  EXPECT_EQ(shownColour, 0x00FF00) << "the empty colour table shows the host's colours";
  EXPECT_STREQ(display.fonts[1], "Kept");
  EXPECT_EQ(display.colours[5], 0) << "Cancel empties the filled table again";
  EXPECT_EQ(display.line_widths[2], 0.0);
}

TEST_F(UniformBox, CancelKeepsAFilledTableWhoseSwitchWasTurnedOn) {
  Ready();
  // 19502 is the colour switch. The fill goes straight into the block, while the switch is set in
  // a working copy that Cancel drops; hence the colours stay and use_colours is still 0.
  standin::ui::AnswerNextDialog("SetUniformBox", IDCANCEL, {SetCheckState(19502, BST_CHECKED)});
  EXPECT_EQ(ShowUniformBox(mainWindow), 0);
  EXPECT_EQ(display.colours[5], 0x00FF00);
  EXPECT_EQ(display.use_colours, 0) << "the switch itself is the working copy's";
  EXPECT_STREQ(display.fonts[0], "") << "the fonts' switch stayed off";
}

TEST_F(UniformBox, TheTranslationSwitchForcesTheFontSwitchOn) {
  Ready();
  display.host.translation_on = 1;
  // Each variable starts as the opposite of what is expected, so the test also fails when the
  // RunCode step is never played.
  bool checked = false, checkEnabled = true, buttonEnabled = false, okEnabled = false;
  standin::ui::AnswerNextDialog("SetUniformBox", IDCANCEL, {RunCode([&](HWND d) {
                                  checked = IsDlgButtonChecked(d, 19501) == BST_CHECKED;
                                  checkEnabled = IsWindowEnabled(GetDlgItem(d, 19501));
                                  buttonEnabled = IsWindowEnabled(GetDlgItem(d, 32101));
                                  okEnabled = IsWindowEnabled(GetDlgItem(d, IDOK));
                                })});
  ShowUniformBox(mainWindow);
  EXPECT_TRUE(checked);
  EXPECT_FALSE(checkEnabled);
  EXPECT_TRUE(buttonEnabled);
  EXPECT_TRUE(okEnabled) << "the forced switch differs from the block";
}

TEST_F(UniformBox, OkIsEnabledOnlyWhileTheCopyDiffers) {
  Ready();
  std::vector<bool> ok;
  auto look = [&ok](HWND d) { ok.push_back(IsWindowEnabled(GetDlgItem(d, IDOK)) != FALSE); };
  // The look runs at opening, after the switch goes on and after it goes off again. The last false
  // shows that OK follows a comparison with the block and not a mark that something was touched.
  standin::ui::AnswerNextDialog("SetUniformBox", IDCANCEL,
                                {RunCode(look), SetCheckState(19503, BST_CHECKED), RunCode(look),
                                 SetCheckState(19503, BST_UNCHECKED), RunCode(look)});
  ShowUniformBox(mainWindow);
  EXPECT_EQ(ok, (std::vector<bool>{false, true, false}));
}

TEST_F(UniformBox, OkStoresTheBlockInSegment6) {
  Ready();
  ASSERT_EQ(DataBaseUnitOpen(0, kUniformStore, 0), 0) << "the host's own unit stays open meanwhile";
  // Each switch is turned on before the button beside it is clicked. The two clicks use up the
  // chooser answers below in the same order: fonts first, then colours and widths.
  standin::ui::AnswerNextDialog("SetUniformBox", IDOK,
                                {SetCheckState(19501, BST_CHECKED), ClickOn(32101), SetCheckState(19503, BST_CHECKED),
                                 ClickOn(32103)});
  standin::ui::AnswerNextCommonDialog(TRUE, "F2=Times New Roman", "SetFontType");
  // One chooser serves both tables, so colour 7 is taken although the colour switch stays off.
  standin::ui::AnswerNextCommonDialog(TRUE, "C7=255;W1=0.7", "SetLineColorWidht");
  EXPECT_EQ(ShowUniformBox(mainWindow), 1);
  for (const std::string& f : standin::ui::Failures()) ADD_FAILURE() << f;
  EXPECT_EQ(display.use_fonts, 1);
  EXPECT_EQ(display.use_line_widths, 1);
  EXPECT_STREQ(display.fonts[2], "Times New Roman");
  EXPECT_STREQ(display.fonts[0], "Arial") << "the host's fonts filled the empty table";
  EXPECT_EQ(display.colours[7], 255);
  // An exact comparison holds here: the chooser parses "0.7" to the same double as the literal,
  // and nothing is calculated with it on the way.
  EXPECT_EQ(display.line_widths[1], 0.7);
  DataBaseUnitClose(0);
  ProjectDisplaySettings stored;
  ASSERT_TRUE(StoredUniformBlock(&stored));
  EXPECT_EQ(memcmp(&stored, &display, sizeof stored), 0) << "the store and memory agree";
  // The test starts from a zeroed block and never sets the version, so it is the OK path that
  // writes it, in memory as well as in the store.
  EXPECT_STREQ(stored.version, "V8.40");
}

TEST_F(UniformBox, ARefusedChooserChangesNothing) {
  Ready();
  standin::ui::AnswerNextDialog("SetUniformBox", IDCANCEL, {SetCheckState(19501, BST_CHECKED), ClickOn(32101),
                                                            RunCode([this](HWND) {
                                                              EXPECT_STREQ(display.fonts[0], "Arial");
                                                            })});
  // The text names a face on purpose: with a refusing answer SetFontType returns before it reads
  // the text, so slot 0 keeps the host's "Arial".
  standin::ui::AnswerNextCommonDialog(FALSE, "F0=Wingdings", "SetFontType");
  ShowUniformBox(mainWindow);
  EXPECT_TRUE(standin::ui::Failures().empty());
}

TEST_F(UniformBox, AMissingLibraryOrEntryGivesMessage52) {
  Ready();
  struct Case {
    const char* library;  // laid out as Confix.dll, null: none
    int button;
    const char* named;
  };
  // This library loads but lacks the chooser entries, so the box names the entry and not the
  // library. The string has to outlive the loop, as the cases keep only its c_str pointer.
  const std::string variant = testsupport::InstallationDir() + "/../confix_variants/ConfixWithoutConvert.dll";
  for (const Case& c : {Case{nullptr, 32101, "Confix.dll"}, Case{variant.c_str(), 32101, "SetFontType"},
                        Case{variant.c_str(), 32102, "SetLineColorWidht"}}) {
    SCOPED_TRACE(c.named);
    // Takes away the library of the fixture or of the case before; the first case then runs with
    // none at all.
    DeleteFileA("C:\\ZarvoWin32\\Confix.dll");
    if (c.library) root->WriteFile("ZarvoWin32/Confix.dll", HostFileBytes(c.library));
    standin::ui::ClearEvents();
    display = ProjectDisplaySettings();
    // With the switches already on in the block, the buttons can be clicked without a step that
    // turns them on.
    display.use_fonts = 1;
    display.use_colours = 1;
    standin::ui::AnswerNextDialog("SetUniformBox", IDCANCEL, {ClickOn(c.button)});
    ShowUniformBox(mainWindow);
    const std::vector<std::string> boxes = UniformBoxTexts();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(c.named), std::string::npos) << boxes[0];
  }
}

TEST_F(UniformBox, AStoreThatCannotBeOpenedIsReportedAndTheBlockStays) {
  Ready();
  DeleteFileA(kUniformStore);
  standin::ui::AnswerNextDialog("SetUniformBox", IDOK, {SetCheckState(19502, BST_CHECKED)});
  // Answers the error box that follows OK. The call then returns 0, as it does for Cancel.
  standin::ui::AnswerNextBox(IDOK);
  EXPECT_EQ(ShowUniformBox(mainWindow), 0);
  EXPECT_EQ(display.use_colours, 0) << "the block in memory is unchanged";
  const std::vector<std::string> boxes = UniformBoxTexts();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Proj.Let"), std::string::npos) << boxes[0];
}

TEST_F(UniformBox, WithoutTheEditFlagOrOutsideTheProjectScopeNothingIsStored) {
  Ready();
  host->plan_writable = 0;
  standin::ui::AnswerNextDialog("SetUniformBox", IDOK, {SetCheckState(19502, BST_CHECKED)});
  // OK still counts as accepted without the edit flag, but neither the store nor the block in
  // memory takes the change.
  EXPECT_EQ(ShowUniformBox(mainWindow), 1);
  ProjectDisplaySettings stored;
  EXPECT_FALSE(StoredUniformBlock(&stored));
  EXPECT_EQ(display.use_colours, 0);
  stampel::Editor().choice.scope = datascope::kScopeCentral;
  // No dialog step is queued for this call; outside the project scope it is expected to return 0
  // without one.
  EXPECT_EQ(ShowUniformBox(mainWindow), 0);
}

}  // namespace
}  // namespace stampeltest
