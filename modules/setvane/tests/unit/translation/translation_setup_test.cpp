// The translation set-up through the outside settings library: a reported change reaches the
// project's display block and segment 6 of the project store; a translated project gets the
// uniform font switched on with the composed message, in memory and in the store; the missing
// library or entry gives message 52; a project that cannot be opened leaves the block as it was.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <drawcore/host_blocks.h>
#include <tabulon.h>

#include "common/project/project_records.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "setvane_fixture.h"
#include "testsupport/scratch.h"
#include "translation/translation_setup.h"

namespace setvanetest {
namespace {

using standin::ui::SetCheckState;
using standin::ui::TypeText;

// Runs the translation set-up with the outside library Confix.dll and compares three places
// afterwards: the display block in memory, the host's copy of its translation part, and the
// segment read back from the project store. Confix() scripts the library's dialog and starts the
// set-up, and BoxTexts() gives the message boxes recorded since the events were last cleared. A
// test that counts boxes therefore needs ClearEvents() before its run. The last test replaces the
// library itself and scripts no dialog.
constexpr char kProjectStore[] = "C:\\Projects\\Proj.All\\Proj.Let";

// Binary mode keeps the bytes of a library unchanged on the way through the string. A file that
// cannot be opened gives an empty string.
std::string ReadHostFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class TranslationSetUpTest : public SetvaneFixture {
 protected:
  void SetUp() override {
    SetvaneFixture::SetUp();
    EnterWithProject(false);
    // Host and block start with the same first font, so a different name later comes from the
    // dialog.
    strcpy(host->drawing_size->fonts[0], "Arial");
    strcpy(display.fonts[0], "Arial");
    // Boxes shown while the project was entered must not count in the tests.
    standin::ui::ClearEvents();
  }
  // Returns a reference into the host's own memory, so a test can set the host's copy through it
  // as well as read it.
  HostDisplayBlock& HostCopy() { return *reinterpret_cast<HostDisplayBlock*>(host->display_translation_settings); }
  // Segment 6 of the project store as stored; false when it holds nothing.
  static bool StoredBlock(ProjectDisplaySettings* out) {
    // Cleared first, so the caller finds zeros, not stack contents, when the store cannot be
    // opened.
    memset(out, 0, sizeof *out);
    if (DataBaseUnitOpen(0, kProjectStore, 1) < 0) return false;
    int length = 0;
    DataBaseSegmensRead(0, 1, 1, 6, out, sizeof *out, &length);
    // The unit is closed before the result is judged, so the store is not left open whichever way
    // the check goes.
    DataBaseUnitClose(0);
    // An empty segment and one with another version text both count as not stored.
    return length > 0 && strcmp(out->version, "V8.40") == 0;
  }
  std::vector<std::string> BoxTexts() {
    std::vector<std::string> out;
    for (const standin::ui::Event& e : Boxes()) out.push_back(e.name);
    return out;
  }
  void Confix(INT_PTR button, const std::vector<standin::ui::ControlAction>& actions) {
    standin::ui::AnswerNextDialog("TranslationSetUp", button, actions);
    setvane::RunTranslationSetUp(mainWindow);
  }
};

TEST_F(TranslationSetUpTest, AChangeIsStoredAndATranslatedProjectGetsTheUniformFontWithTheMessage) {
  Confix(IDOK, {SetCheckState(101, BST_CHECKED), TypeText(102, "EN-DE"), TypeText(103, "Tahoma")});
  const std::string message = setvane::ComposeUniformFontMessage();
  EXPECT_EQ(message.find("Az idegen nyelvre ford"), 0u) << message;
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 4) << "421, 422 and 423-425 each on a line";
  // Comparing the whole list also proves that the message is shown once and that no other box
  // appears.
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{message});
  EXPECT_EQ(display.host.translation_on, 1);
  EXPECT_STREQ(display.host.dictionary, "EN-DE");
  EXPECT_STREQ(display.fonts[0], "Tahoma") << "the changed font table is taken";
  EXPECT_EQ(display.use_fonts, 1);
  ProjectDisplaySettings stored;
  // An assertion that ends the test here, since the checks below would only compare a cleared
  // block.
  ASSERT_TRUE(StoredBlock(&stored));
  EXPECT_EQ(stored.host.translation_on, 1);
  EXPECT_EQ(stored.use_fonts, 1) << "the switched-on uniform font is stored too";
  EXPECT_STREQ(stored.fonts[0], "Tahoma");
  EXPECT_EQ(HostCopy().translation_on, 1) << "the host's copies are filled from the block";
}

TEST_F(TranslationSetUpTest, WithoutAChangeOnlyTheFontCheckRuns) {
  struct Case {
    int translated;
    bool written;
  };
  // An untranslated project leaves the store unwritten and shows no box. A translated one gets
  // use_fonts 1, a stored block and one box, even though the dialog is cancelled.
  for (const Case& c : {Case{0, false}, Case{1, true}}) {
    SCOPED_TRACE(c.translated);
    display = ProjectDisplaySettings();
    display.host.translation_on = c.translated;
    // The host's copy gets the same flag as the block, so the run starts with no difference
    // between them.
    HostCopy().translation_on = c.translated;
    // The store is made anew for each case, so a block found afterwards was written by this run.
    DeleteFileA(kProjectStore);
    MakeClosedProject(false);
    standin::ui::ClearEvents();
    Confix(IDCANCEL, {});
    ProjectDisplaySettings stored;
    EXPECT_EQ(StoredBlock(&stored), c.written);
    EXPECT_EQ(display.use_fonts, c.translated);
    EXPECT_EQ(BoxTexts().size(), c.written ? 1u : 0u);
    if (c.written) { EXPECT_EQ(stored.use_fonts, 1); }
  }
}

TEST_F(TranslationSetUpTest, AProjectThatCannotBeOpenedLeavesTheBlockAsItWas) {
  // The name is changed only in the system record, and no project is made for it, so opening the
  // store has to fail.
  strcpy(system.project_name, "Gone");
  const ProjectDisplaySettings before = display;
  Confix(IDOK, {SetCheckState(101, BST_CHECKED)});
  EXPECT_EQ(memcmp(&display, &before, sizeof before), 0);
  EXPECT_EQ(HostCopy().translation_on, 0) << "the host takes its translation part back from the block";
  // Other boxes are allowed here; only the uniform font message must be absent.
  for (const std::string& text : BoxTexts()) EXPECT_EQ(text.find("Az idegen"), std::string::npos) << text;
}

TEST_F(TranslationSetUpTest, AMissingLibraryOrEntryIsNamedAndNothingChanges) {
  struct Case {
    const char* library;  // laid out as Confix.dll, null: none
    const char* named;
  };
  const std::string variant = testsupport::InstallationDir() + "/../confix_variants/ConfixWithoutConvert.dll";
  // Without a library the box names the file; with a library that lacks the entry it names the
  // entry.
  for (const Case& c : {Case{nullptr, "Confix.dll"}, Case{variant.c_str(), "TranslationSetUp"}}) {
    SCOPED_TRACE(c.named);
    DeleteFileA("C:\\ZarvoWin32\\Confix.dll");
    // The installed library is already deleted, so a null case simply leaves none in its place.
    if (c.library) root->WriteFile("ZarvoWin32/Confix.dll", ReadHostFile(c.library));
    standin::ui::ClearEvents();
    setvane::RunTranslationSetUp(mainWindow);
    const std::vector<std::string> boxes = BoxTexts();
    // Stops the test when there is no box, because boxes[0] is read next.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(c.named), std::string::npos) << boxes[0];
    EXPECT_EQ(display.use_fonts, 0);
  }
}

}  // namespace
}  // namespace setvanetest
