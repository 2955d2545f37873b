// The data-scope graphic settings: the scope worked out from the choice, the host settings and the
// open project; the limits of the offsets and the texts an emptied edit stores; the scope's file
// and the choice written on OK only when changed; the program default; the question of a scope
// change; the host's attribute slots put back after the dialog.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>

#include "common/masterdata/data_system_state.h"
#include "records/appl_dll_vez_mu.h"
#include "records/data_scope_choice.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "scopegraphics/scope_graphics.h"
#include "setvane_fixture.h"

namespace setvanetest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRowText;
using standin::ui::RunCode;
using standin::ui::TypeText;

// The tests put a choice file and often a scope file in place, run the dialog through Graphics
// with scripted actions, and read the files back as bytes or as a record. WriteChoice decides
// which scope the dialog starts from, so it comes before Graphics. What is only visible while the
// dialog is open, such as the list entries or the marker of the working record, is captured by an
// action inside it. The recorded SaveDataState and LoadDataBaseState calls show what the files
// alone cannot: whether a save wrote anything and which folder was loaded.
class ScopeGraphicsTest : public SetvaneFixture {
 protected:
  void SetUp() override {
    SetvaneFixture::SetUp();
    for (const char* folder : {"C:\\ZarvoWin32\\Data", "C:\\ZarvoWin32\\Central", "C:\\ZarvoWin32\\Gyarto"})
      CreateDirectoryA(folder, nullptr);
    strcpy(system.data_folder, "C:\\ZarvoWin32\\Data\\");
    strcpy(system.centre_folder, "C:\\ZarvoWin32\\Central\\");
    strcpy(system.manufacturers_folder, "C:\\ZarvoWin32\\Gyarto\\");
    Enter();
    PostedCommands();
  }
  void TearDown() override {
    // The chooser's answer and line style are held by drawcore, outside the fixture, and would
    // otherwise carry over into the next test.
    DrawcoreSetChooserAnswer(0);
    DrawcoreSetChooserLineStyle(nullptr);
    SetvaneFixture::TearDown();
  }
  void WriteChoice(int scope) {
    // Byte 1 holds the scope, which is why the tests look at Read(kChoice)[1] after OK.
    DataScopeChoice c = {255, static_cast<uint8_t>(scope), 1, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}};
    root->WriteFile("ZarvoWin32/Strovan/Tabulon.Sta", std::string(reinterpret_cast<const char*>(&c), sizeof c));
  }
  // A scope's "Tabulon.Ini" as a stored file: an unchanged record with one text.
  void WriteScopeFile(const std::string& path, const char* deviceText) {
    DataSystemStateRecord r;
    memset(&r, 0, sizeof r);
    // Marker 255 means unchanged, while a changed record carries 1. The rest is zero, so the
    // device text is the only content; it sits at byte 150, where the tests look for it.
    r.unchanged = 255;
    strcpy(r.deviceSignSample, deviceText);
    HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(f, &r, sizeof r, &written, nullptr);
    CloseHandle(f);
  }
  std::string Read(const std::string& path) {
    HANDLE f = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return "<none>";
    std::string out(2000, '\0');
    DWORD read = 0;
    ReadFile(f, &out[0], static_cast<DWORD>(out.size()), &read, nullptr);
    CloseHandle(f);
    out.resize(read);
    return out;
  }
  DataSystemStateRecord Stored(const std::string& path) {
    DataSystemStateRecord r;
    memset(&r, 0, sizeof r);
    const std::string bytes = Read(path);
    // The smaller size wins: a longer file cannot run past the record, and a shorter one leaves
    // the zeroed tail.
    memcpy(&r, bytes.data(), std::min(bytes.size(), sizeof r));
    return r;
  }
  void Graphics(INT_PTR button, const std::vector<standin::ui::ControlAction>& actions) {
    standin::ui::AnswerNextDialog("SetDataGrafBox", button, actions);
    setvane::OpenDataScopeSettings(mainWindow);
  }
  // The answer of the next message box.
  static standin::ui::ControlAction Answer(int button) {
    // Sets the answer from within the dialog. It has to stand in the action list before the step
    // that raises the box, because that step does not return until the box is answered.
    return RunCode([=](HWND) { standin::ui::AnswerNextBox(button); });
  }
  static std::vector<std::string> ListEntries(HWND d) {
    std::vector<std::string> out;
    const LRESULT n = SendDlgItemMessageA(d, 1111, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < n; ++i) {
      char text[128] = {0};
      SendDlgItemMessageA(d, 1111, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
      out.push_back(text);
    }
    return out;
  }
  static constexpr const char* kWork = "C:\\ZarvoWin32\\Data\\Tabulon.Ini";
  static constexpr const char* kChoice = "C:\\ZarvoWin32\\Strovan\\Tabulon.Sta";
};

TEST_F(ScopeGraphicsTest, OffsetsAreLimitedAndEmptiedTextsStoreTheirLetter) {
  WriteChoice(0);
  WriteScopeFile(kWork, "-TTT");
  // 25 is cut to the limit 10, -0.5 lies inside the limits and stays, and the two emptied texts
  // become one letter each.
  Graphics(IDOK, {TypeText(15226, "25"), TypeText(15229, "-0.5"), TypeText(15208, ""), TypeText(15216, "")});
  const DataSystemStateRecord r = Stored(kWork);
  double x = 0, y = 0;
  memcpy(&x, &r.pageReferenceOffsetX, sizeof x);
  memcpy(&y, &r.pageReferenceOffsetY, sizeof y);
  EXPECT_EQ(x, 10.0);
  EXPECT_EQ(y, -0.5);
  EXPECT_STREQ(r.deviceSignSample, "T");
  EXPECT_STREQ(r.arrangementText, "H");
  EXPECT_EQ(Read(kWork).size(), 955u);
  // The edits changed the record, yet the file carries 255, so it is read as unchanged the next
  // time.
  EXPECT_EQ(r.unchanged, 255);
}

TEST_F(ScopeGraphicsTest, OkWritesTheScopesFileOnlyWhenChangedAndTheChoiceAlways) {
  WriteChoice(0);
  WriteScopeFile(kWork, "-TTT");
  Graphics(IDOK, {});
  EXPECT_FALSE(hubrix_double::CallsOf("SaveDataState")[0].wrote) << "an unchanged record is not written";
  // The qualified scope's file is named after the standard.
  WriteChoice(3);
  Graphics(IDOK, {TypeText(15224, "<")});
  EXPECT_EQ(Stored("C:\\ZarvoWin32\\Gyarto\\Zarvo-Standard-Tabulon.Ini").pageReferencePrefix, std::string("<"));
  // The stored choice is still 3 here, so the 0 read below comes from the pick. The hex escape in
  // the literal ends at the l, which is no hex digit.
  Graphics(IDOK, {PickRowText(1111, "Munkater\xfclet adatai")});
  EXPECT_EQ(static_cast<int>(Read(kChoice)[1]), 0) << "the choice follows the list";
}

TEST_F(ScopeGraphicsTest, TheProgramDefaultIsWrittenEvenUnchanged) {
  WriteChoice(0);
  WriteScopeFile(kWork, "-TTT");
  uint8_t marker = 0;
  // 1121 writes at once to the Strovan folder, so the default is there although the dialog ends
  // with Cancel.
  Graphics(IDCANCEL, {RunCode([](HWND d) { SendMessageA(d, WM_COMMAND, 1121, 0); }),
                      RunCode([&](HWND) { marker = setvane::ScopeGraphics().record.unchanged; })});
  EXPECT_EQ(Stored("C:\\ZarvoWin32\\Strovan\\Tabulon.Ini").deviceSignSample, std::string("-TTT"));
  EXPECT_EQ(marker, 255) << "the marker is as before the write";
  EXPECT_EQ(Read(kWork).substr(150, 4), "-TTT") << "Cancel writes nothing";
}

TEST_F(ScopeGraphicsTest, WithoutTheCentreAStoredCentreScopeOpensAsTheWorkspace) {
  WriteChoice(1);
  WritePrivateProfileStringA("DataHandle", "IsCenter", "0", host->settings_ini_path);
  std::vector<std::string> entries;
  std::string shown;
  Graphics(IDOK, {RunCode([&](HWND d) {
    entries = ListEntries(d);
    char text[128] = {0};
    GetDlgItemTextA(d, 1111, text, sizeof text);
    shown = text;
  })});
  EXPECT_EQ(entries, (std::vector<std::string>{"Munkater\xfclet adatai", "Min\xf5s\xedtett/Gy\xe1rt\xf3i adatb\xe1zis"}));
  EXPECT_EQ(shown, "Munkater\xfclet adatai");
  // With the centre switched off, the stored 1 is replaced by the workspace's 0 on OK.
  EXPECT_EQ(static_cast<int>(Read(kChoice)[1]), 0);
}

TEST_F(ScopeGraphicsTest, AScopeChangeAfterChangesAsksAndNoKeepsTheOldScopesFile) {
  WriteChoice(0);
  WriteScopeFile(kWork, "-TTT");
  // No leaves the typed text unwritten and Cancel leaves the choice at 0, so the second run below
  // starts from the same scope and file.
  Graphics(IDCANCEL, {TypeText(15208, "-XY"), Answer(IDNO), PickRowText(1111, "K\xf6zponti adatb\xe1zis")});
  const std::vector<std::string> shown = Messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "407 Munkater\xfclet adatai");
  EXPECT_EQ(Read(kWork).substr(150, 4), "-TTT");
  // Yes writes the old scope's file before the new scope is read.
  Graphics(IDCANCEL, {TypeText(15208, "-XY"), Answer(IDYES), PickRowText(1111, "K\xf6zponti adatb\xe1zis")});
  // The fourth byte is the terminator; comparing it shows that the last T of the old text is gone.
  EXPECT_EQ(Read(kWork).substr(150, 4), std::string("-XY\0", 4));
}

TEST_F(ScopeGraphicsTest, TheHostsLineSlotIsPutBackAfterAnAcceptedChooserAndCancel) {
  WriteChoice(0);
  const LineStyleData hostOwn = {7, 8, 9};
  const LineStyleData chosen = {4, 5, 6};
  host->drawing_settings->currentLineStyle = hostOwn;
  DrawcoreSetChooserLineStyle(&chosen);
  DrawcoreSetChooserAnswer(1);
  LineStyleData inRecord{};
  // The chosen style is read from the record while the dialog is still open. After Cancel the
  // host's slot must again hold its own 7, 8, 9.
  Graphics(IDCANCEL, {RunCode([](HWND d) { SendMessageA(d, WM_COMMAND, 15202, 0); }),
                      RunCode([&](HWND) { inRecord = setvane::ScopeGraphics().record.frameLine; })});
  EXPECT_EQ(memcmp(&inRecord, &chosen, sizeof chosen), 0);
  EXPECT_EQ(memcmp(&host->drawing_settings->currentLineStyle, &hostOwn, sizeof hostOwn), 0);
}

TEST_F(ScopeGraphicsTest, TheProjectScopeNeedsAnOpenProjectOfTheCurrentStore) {
  struct Case {
    const char* project;
    int version;
    int expected;
  };
  // Only a named project with version code 39 keeps scope 2. Code 13 and the sixteen dots, which
  // stand for no project, both fall back to the workspace, 0.
  for (const Case& c : {Case{"Proj", 39, 2}, Case{"Proj", 13, 0}, Case{"................", 39, 0}}) {
    // Written anew in each round, since OK stores the scope that was worked out, which may have
    // replaced the 2.
    WriteChoice(2);
    strcpy(system.project_name, c.project);
    ond->project_version_code = c.version;
    CreateDirectoryA("C:\\Projects\\Proj.All", nullptr);
    Graphics(IDOK, {});
    EXPECT_EQ(static_cast<int>(Read(kChoice)[1]), c.expected) << c.project << c.version;
  }
  EXPECT_EQ(setvane::LimitNumberOffset(-25), -10.0);
}

TEST_F(ScopeGraphicsTest, ASingleLineProjectWithItsOwnCentreOffersOnlyThatCentre) {
  WriteChoice(0);
  ond->single_line_project_kind = 1;
  strcpy(ond->single_line_centre_folder, "C:\\ZarvoWin32\\Central\\");
  std::vector<std::string> entries;
  bool listEnabled = true;
  Graphics(IDOK, {RunCode([&](HWND d) {
    entries = ListEntries(d);
    listEnabled = IsWindowEnabled(GetDlgItem(d, 1111)) != FALSE;
  })});
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries[0], "Corvel K\xf6zponti adatb\xe1zis");
  EXPECT_FALSE(listEnabled);
  EXPECT_EQ(hubrix_double::CallsOf("LoadDataBaseState").back().texts[0], "C:\\ZarvoWin32\\Central\\")
      << "the project's centre is read";
  EXPECT_EQ(static_cast<int>(Read(kChoice)[1]), 0) << "the stored choice stays for the next project";
  ond->single_line_project_kind = 0;
}

TEST_F(ScopeGraphicsTest, TheSpinButtonsStepByAHundredthOfTwentyAndStopAtTheLimits) {
  struct Case {
    const char* shown;
    int button;
    const char* after;
  };
  // The step is 0.05 each way: 1.00 becomes 1.05 or 0.95. A step that would land on 10.00 or
  // -10.00 is not taken, so 9.95 stays. The texts are six characters wide with leading blanks, as
  // the edit shows them afterwards.
  const Case kCases[] = {
      {"  1.00", 15227, "  1.05"}, {"  1.00", 15228, "  0.95"}, {"  9.95", 15227, "  9.95"},
      {" -9.95", 15228, " -9.95"}, {"  0.00", 15233, "  0.05"}, {"  0.00", 15234, " -0.05"},
  };
  WriteChoice(0);
  for (const Case& c : kCases) {
    std::string after;
    const int edit = c.button < 15230 ? 15226 : 15229;
    Graphics(IDCANCEL, {TypeText(edit, c.shown), RunCode([&](HWND d) {
                          SendMessageA(d, WM_COMMAND, MAKEWPARAM(c.button, BN_CLICKED), 0);
                          after = Item(d, edit);
                        })});
    EXPECT_EQ(after, c.after) << c.shown << " " << c.button;
  }
}

TEST_F(ScopeGraphicsTest, ThePlateViewAndTheDefaultsMarkTheRecordChanged) {
  WriteChoice(0);
  WriteScopeFile(kWork, "-TTT");
  hubrix_double::SetResult("SetPlateCutOutWiew", 0);
  Graphics(IDOK, {ClickOn(32101)});
  EXPECT_EQ(Read(kWork).substr(150, 4), "-TTT") << "a view left unchanged writes nothing";
  hubrix_double::SetResult("SetPlateCutOutWiew", 1);
  uint8_t marker = 255;
  Graphics(IDCANCEL, {ClickOn(32101), RunCode([&](HWND) { marker = setvane::ScopeGraphics().record.unchanged; })});
  EXPECT_EQ(marker, 1);
  Graphics(IDOK, {ClickOn(1120)});
  // The count covers all three dialogs of this test, so opening one does not load the defaults;
  // 1120 does.
  EXPECT_EQ(hubrix_double::CountOf("LoadDataGrafState"), 1);
  bool wrote = false;
  // The first dialog's OK left the same file unwritten. Overwriting wrote on each match keeps the
  // result of the last save, the one after the defaults.
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("SaveDataState"))
    if (c.texts[0] == kWork) wrote = c.wrote;
  EXPECT_TRUE(wrote) << "the defaults are a change";
}

// Each sample is drawn into its own control: every point of what it draws lies inside the
// control's client area, not where the sheet's view would put it.
TEST_F(ScopeGraphicsTest, EachSampleIsDrawnInsideItsControl) {
  std::vector<std::string> outside;
  int drawn = 0;
  Graphics(IDCANCEL, {RunCode([&](HWND d) {
             for (int id : {15201, 15211, 15221, 15235}) {
               HWND control = GetDlgItem(d, id);
               RECT client{};
               ASSERT_TRUE(control && GetClientRect(control, &client)) << id;
               // Invalidating and then updating paints the control at once, so its items are in
               // the display list before the loop reads them.
               InvalidateRect(control, nullptr, TRUE);
               UpdateWindow(control);
               for (const drawcore::DisplayItem& i : drawcore::DisplayList()) {
                 // The display list can hold items of other controls, whose points belong to
                 // another client area.
                 if (i.control != id) continue;
                 ++drawn;
                 // A point up to one pixel over an edge is still accepted.
                 for (const POINT& p : i.screen)
                   if (p.x < client.left - 1 || p.x > client.right + 1 || p.y < client.top - 1 || p.y > client.bottom + 1)
                     outside.push_back(std::to_string(id) + ": (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
               }
             }
           })});
  // Without this check, samples that drew nothing would pass.
  EXPECT_GT(drawn, 0) << "the samples drew";
  EXPECT_TRUE(outside.empty()) << outside.size() << " points outside, the first " << (outside.empty() ? "" : outside.front());
}

}  // namespace
}  // namespace setvanetest
