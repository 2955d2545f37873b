// The terminal template libraries: the open and save dialogs with their extension, the folder and
// file remembered in the host's settings only after a confirmed dialog, the questions before a
// template is written, and the function dialogs' template buttons on their working copies.
#include <string.h>

#include <string>

#include <gtest/gtest.h>

#include <commctrl.h>
#include <commdlg.h>
#include <standin/display_list.h>
#include <standin/ui_script.h>

#include "common/devices/device_model.h"
#include "devices/device_functions_dialog.h"
#include "devices/device_store_fixture.h"
#include "devices/templates/template_library.h"
#include "devices/templates/template_pages.h"
#include "devices/templates/terminal_templates.h"
#include "template_test_files.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::ClickOn;
using standin::ui::RunCode;

// The settings file the fixture hands to the host; the tests read and write it directly to see
// what the libraries remember.
const char kIni[] = "C:\\ZarvoWin32\\Zarvo.ini";

std::string Setting(const char* section, const char* key) {
  char value[MAX_PATH] = "";
  GetPrivateProfileStringA(section, key, "<none>", value, sizeof value, kIni);
  return value;
}

// The next file dialog: the actions on its extension, then the name typed and OK (or Cancel).
void AnswerFileDialog(bool save, BOOL ok, const std::string& name,
                      const std::vector<standin::ui::ControlAction>& actions = {}) {
  standin::ui::Step step;
  step.kind = standin::ui::StepKind::CommonDialog;
  // The step is matched by the name of the system call, so a save dialog does not use up the
  // answer meant for an open dialog.
  step.match = save ? "GetSaveFileName" : "GetOpenFileName";
  step.answer = ok;
  step.text = name;
  step.actions = actions;
  standin::ui::Queue(step);
}

// A typed device with one symbol part (terminals "1" and "2") and two box points; the libraries'
// folders are "C:\Tpl\".
class TemplateLibraries : public DeviceStoreFixture {
 protected:
  // Prepares both libraries on one folder and a device whose names do not overlap: \"1\" and \"2\"
  // on the symbol, \"X1\" and \"X2\" on the box. A template row can therefore match only one
  // terminal.
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    // The remembered folders and files are kept outside the fixture; a folder left by an earlier
    // test would hide the one written to the settings below.
    ResetTemplateState();
    strcpy(host->settings_ini_path, kIni);
    CreateDirectoryA("C:\\Tpl", nullptr);
    for (const char* section : {"DeviceConnectsLibrary", "DeviceFunctionsLibrary"})
      WritePrivateProfileStringA(section, "Path", "C:\\Tpl\\", kIni);
    DeviceWorkRecord& w = common::CurrentDevice();
    w.typeReference = 4;
    w.symbolPartCount = 1;
    w.terminalPointCount = 2;
    DevicePartRecord& part = common::CurrentParts().parts[0];
    part.symbolNumber = 3;
    part.terminalCount = 2;
    strcpy(part.terminals[0].name, "1");
    strcpy(part.terminals[1].name, "2");
    strcpy(part.descriptions[0].text, "Coil +");
    strcpy(part.descriptions[1].text, "Coil -");
    DeviceBoxTable& boxes = common::CurrentBoxes();
    strcpy(boxes.points[0].name, "X1");
    strcpy(boxes.points[1].name, "X2");
    // The box library saves this description, while the function library uses the point's second
    // text. That stays empty, so a function template normally contains the symbol terminals only.
    // X2 has no description, which gives the box template a row with an empty second field.
    strcpy(boxes.points[0].description, "Supply");
  }
  // The settings path is emptied again so that later tests do not write into this file through the
  // host.
  void TearDown() override {
    ResetTemplateState();
    host->settings_ini_path[0] = 0;
    standin::ui::ClearFailures();
    DeviceStoreFixture::TearDown();
  }
};

TEST_F(TemplateLibraries, SavedUnderANameWithoutExtensionAndLoadedOntoAnotherDevice) {
  // The name is typed without an extension; the file checked below shows that it is added.
  AnswerFileDialog(true, TRUE, "Coil");
  SaveDeviceFunctionsToLibrary(nullptr);
  // The heading is in single-byte characters. A hex escape takes in all hex digits that follow it,
  // so a changed text needs a split literal wherever an escape is followed by a digit or a letter
  // from a to f.
  EXPECT_EQ(ReadWholeFile("C:\\Tpl\\Coil.Csv"), "Kapocspont;Funkci\xf3le\xedr\xe1s\r\n1;Coil +\r\n2;Coil -\r\n");
  EXPECT_EQ(Setting("DeviceFunctionsLibrary", "File"), "Coil.Csv");
  EXPECT_EQ(Setting("DeviceFunctionsLibrary", "Path"), "C:\\Tpl\\") << "unchanged, so not written anew";
  EXPECT_TRUE(FunctionTemplate().rows.empty()) << "the set is cleared when the operation ends";

  DevicePartRecord& part = common::CurrentParts().parts[0];
  // With its texts emptied the part stands for another device that has the same terminal names,
  // which is what the rows are matched by.
  part.descriptions[0].text[0] = part.descriptions[1].text[0] = 0;
  std::string counts;
  // The label is read while the file dialog is open. Rows \"1\" and \"2\" match the two symbol
  // terminals and none matches X1 or X2, hence the counts 2 and 0.
  AnswerFileDialog(false, TRUE, "Coil.Csv", {RunCode([&](HWND child) {
                     char text[200] = "";
                     GetDlgItemTextA(child, 32107, text, sizeof text);
                     counts = text;
                   })});
  EXPECT_EQ(LoadDeviceFunctionsFromLibrary(nullptr), 1) << "a symbol terminal's description changed";
  EXPECT_STREQ(part.descriptions[0].text, "Coil +");
  EXPECT_STREQ(part.descriptions[1].text, "Coil -");
  EXPECT_EQ(counts, "Ebb\xf5l azonos\xedthat\xf3: szimb\xf3l kapocspont: 2 db, doboz kapocspont: 0 db");
  EXPECT_TRUE(AskedMessages().empty());
}

// Three saves to one file: the first creates it without a question, the second is answered with No
// and the third with Yes. The changed description of X2 shows whether a write took place.
TEST_F(TemplateLibraries, SavingOverAnExistingTemplateAsksAndNoWritesNothing) {
  AnswerFileDialog(true, TRUE, "Box");
  SaveBoxTerminalsToLibrary(nullptr);
  const std::string first = ReadWholeFile("C:\\Tpl\\Box.Csv");
  ASSERT_EQ(first, "Kapocspont;Magyar\xe1zat\r\nX1;Supply\r\nX2;\r\n");
  strcpy(common::CurrentBoxes().points[1].description, "Other");
  // Replaces the name remembered by the first save. If the refused save stored its name,
  // \"Box.Csv\" would stand here again.
  WritePrivateProfileStringA("DeviceConnectsLibrary", "File", "Kept.Csv", kIni);
  TemplateLibrary().boxRead = false;
  AnswerFileDialog(true, TRUE, "Box.Csv");
  standin::ui::AnswerNextBox(IDNO, "#983");
  SaveBoxTerminalsToLibrary(nullptr);
  // The recorded question holds the message number and the full path, so it is certain that the
  // file asked about is the one in the library folder.
  EXPECT_EQ(AskedMessages(), std::vector<std::string>{"983 C:\\Tpl\\Box.Csv"});
  EXPECT_EQ(ReadWholeFile("C:\\Tpl\\Box.Csv"), first);
  EXPECT_EQ(Setting("DeviceConnectsLibrary", "File"), "Kept.Csv") << "the dialog did not end with OK";

  AnswerFileDialog(true, TRUE, "Box.Csv");
  standin::ui::AnswerNextBox(IDYES, "#983");
  SaveBoxTerminalsToLibrary(nullptr);
  EXPECT_EQ(ReadWholeFile("C:\\Tpl\\Box.Csv"), "Kapocspont;Magyar\xe1zat\r\nX1;Supply\r\nX2;Other\r\n");
}

// The box points have no second text either, so emptying the two symbol texts leaves the function
// template without a row. \"<missing>\" is what the reader gives for a file that does not exist.
TEST_F(TemplateLibraries, NothingToSaveShowsMessage686AndWritesNothing) {
  DevicePartRecord& part = common::CurrentParts().parts[0];
  part.descriptions[0].text[0] = part.descriptions[1].text[0] = 0;
  AnswerFileDialog(true, TRUE, "Empty");
  SaveDeviceFunctionsToLibrary(nullptr);
  EXPECT_EQ(AskedMessages(), std::vector<std::string>{"686 "});
  EXPECT_EQ(ReadWholeFile("C:\\Tpl\\Empty.Csv"), "<missing>");
}

TEST_F(TemplateLibraries, SwitchingEmptyFunctionWriteOnAddsEveryTerminalAtOnce) {
  // Leaves one described terminal, so the set starts with one row and the three others can only
  // come from the switch.
  common::CurrentParts().parts[0].descriptions[1].text[0] = 0;
  std::string before, after;
  auto counts = [](HWND child) {
    char text[200] = "";
    GetDlgItemTextA(child, 32104, text, sizeof text);
    return std::string(text);
  };
  // The row count is put in front of the label text and only the first character is compared
  // later, which works because the counts 1 and 4 have one digit. The first step must run before
  // the click and the last one after it.
  AnswerFileDialog(true, TRUE, "All", {RunCode([&](HWND child) { before = std::to_string(FunctionTemplate().rows.size()) + counts(child); }),
                                       ClickOn(32110),
                                       RunCode([&](HWND child) { after = std::to_string(FunctionTemplate().rows.size()) + counts(child); })});
  SaveDeviceFunctionsToLibrary(nullptr);
  EXPECT_EQ(before.substr(0, 1), "1");
  EXPECT_EQ(after.substr(0, 1), "4") << "both symbol terminals and both box points";
  // Symbol terminals come first and box points after them; a terminal without text still gets its
  // row, ending in the separator.
  EXPECT_EQ(ReadWholeFile("C:\\Tpl\\All.Csv"), "Kapocspont;Funkci\xf3le\xedr\xe1s\r\n1;Coil +\r\n2;\r\nX1;\r\nX2;\r\n");
  EXPECT_EQ(Setting("DeviceFunctionsLibrary", "EmptyFunctionWrite"), "+");
}

TEST_F(TemplateLibraries, CancelAfterBrowsingLeavesTheSettingsAsTheyWere) {
  AnswerFileDialog(false, FALSE, "", {RunCode([](HWND child) {
                     // What a folder change leaves behind in the hook.
                     (void)child;
                     // Written straight into the library's state, since the scripted dialog does
                     // not browse. The cancel has to undo both values.
                     strcpy(BoxTemplate().folder, "C:\\Elsewhere\\");
                     strcpy(BoxTemplate().file, "Other.Csv");
                   })});
  EXPECT_EQ(LoadBoxTerminalsFromLibrary(nullptr), 0);
  EXPECT_EQ(Setting("DeviceConnectsLibrary", "Path"), "C:\\Tpl\\");
  EXPECT_EQ(Setting("DeviceConnectsLibrary", "File"), "<none>");
  EXPECT_STREQ(BoxTemplate().folder, "C:\\Tpl\\") << "the remembered folder is put back";
  // No file name is stored in the settings, yet the state holds this one again after the cancel.
  EXPECT_STREQ(BoxTemplate().file, "Box.Csv");
}

// A path of \".\" selects the default folder below the installation. It is created before the
// dialog is answered, so it exists even after a cancel, while the setting keeps the \".\".
TEST_F(TemplateLibraries, TheFirstUseWithTheDefaultFolderCreatesIt) {
  WritePrivateProfileStringA("DeviceConnectsLibrary", "Path", ".", kIni);
  AnswerFileDialog(true, FALSE, "");
  SaveBoxTerminalsToLibrary(nullptr);
  EXPECT_NE(GetFileAttributesA("C:\\ZarvoWin32\\Template\\DeviceConnects"), INVALID_FILE_ATTRIBUTES);
  EXPECT_STREQ(BoxTemplate().folder, "C:\\ZarvoWin32\\Template\\DeviceConnects\\");
  EXPECT_EQ(Setting("DeviceConnectsLibrary", "Path"), ".") << "nothing written after a cancel";
}

// A function template applied inside the device functions dialog and the dialog cancelled: the
// box table is as it was (the descriptions went into the dialog's working copy).
TEST_F(TemplateLibraries, CancelOfTheFunctionsDialogDropsAnAppliedTemplate) {
  // Two rows for box points and one for symbol terminal \"1\", so the test covers both tables the
  // dialog works on.
  ASSERT_TRUE(WriteWholeFile("C:\\Tpl\\Box2.Csv", "Kapocspont;Funkci\xf3le\xedr\xe1s\r\nX1;Mains\r\nX2;Neutral\r\n1;Other\r\n"));
  // Cancel has to come first: it leaves the device as prepared, and the OK round starts from that.
  // In the other order the stored texts would still be there when the cancelled round is checked.
  for (INT_PTR button : {IDCANCEL, IDOK}) {
    // Two answers are queued: the outer dialog clicks 32109, and the file dialog opened by that
    // click takes the second one.
    standin::ui::AnswerNextDialog("SetDeviceFunctionsBox", button, {ClickOn(32109)});
    AnswerFileDialog(false, TRUE, "Box2.Csv");
    ShowSetDeviceFunctionsBox(nullptr, 0, 0);
    const bool kept = button == IDOK;
    EXPECT_STREQ(common::CurrentBoxes().points[0].secondText, kept ? "Mains" : "") << button;
    EXPECT_STREQ(common::CurrentBoxes().points[1].secondText, kept ? "Neutral" : "") << button;
    EXPECT_STREQ(common::CurrentParts().parts[0].descriptions[0].text, kept ? "Other" : "Coil +") << button;
  }
}

TEST_F(TemplateLibraries, TheSymbolPartsPageFramesItsRowsAndDotsBetweenTheTerminalLines) {
  TemplateLibrary().save = 1;
  common::CurrentParts().parts[0].state = 2;
  // A plain window takes the place of the page, and the page procedure is called directly with the
  // messages it would get from a dialog.
  HWND page = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 700, 300, nullptr, nullptr, nullptr, nullptr);
  // For a child window the menu argument carries the control's number; the page finds its list by
  // 1828.
  HWND list = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | LVS_REPORT | LVS_OWNERDRAWFIXED, 0, 0, 700, 300, page,
                              reinterpret_cast<HMENU>(static_cast<intptr_t>(1828)), nullptr, nullptr);
  ASSERT_TRUE(list);
  SymbolPartsFunctionPage(page, WM_INITDIALOG, 0, 0);
  auto paint = [&](UINT state) {
    // Earlier drawing is cleared, so the counts below belong to this one row.
    standin::gdi::ClearPaintings();
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_LISTVIEW;
    item.CtlID = 1828;
    item.itemState = state;
    item.hwndItem = list;
    item.hDC = GetDC(list);
    // From 10 to 124 the row is 114 pixels high, and the top is not 0, so drawing relative to the
    // window instead of the row would go to another place.
    item.rcItem = {0, 10, 700, 124};
    SymbolPartsFunctionPage(page, WM_DRAWITEM, 1828, reinterpret_cast<LPARAM>(&item));
    ReleaseDC(list, item.hDC);
    return standin::gdi::WindowPainting(list).ops;
  };
  auto lines = [](const std::vector<standin::gdi::DrawOp>& ops, UINT style) {
    int n = 0;
    // The pen style is masked because it can carry further bits besides the line style. The grey
    // is checked too, so lines of the symbol's picture in other colours are not counted.
    for (const auto& op : ops)
      n += op.call == standin::gdi::Call::LineTo && (op.pen.style & PS_STYLE_MASK) == style && op.pen.color == RGB(164, 164, 164);
    return n;
  };
  auto fills = [](const std::vector<standin::gdi::DrawOp>& ops, COLORREF colour) {
    int n = 0;
    for (const auto& op : ops) n += op.call == standin::gdi::Call::FillRect && op.brush.color == colour;
    return n;
  };
  const auto plain = paint(0);
  // Two terminals have one gap between them, so one dotted line; the four solid lines are the
  // sides of the frame.
  EXPECT_EQ(lines(plain, PS_DOT), 1) << "one dotted line between the two terminal lines";
  EXPECT_EQ(lines(plain, PS_SOLID), 4) << "the row's frame";
  EXPECT_GE(fills(plain, RGB(244, 244, 196)), 1) << "a placed part's row";

  DrawingSettingsBlock& settings = *host->drawing_settings;
  const int32_t background = settings.backgroundColour;
  struct Case {
    int32_t sheet;
    COLORREF picture;
  };
  // The picture background follows the sheet colour, light on a white sheet and dark on a black
  // one, while the selected row's own fill is the same on both.
  for (const Case& c : {Case{0xFFFFFF, RGB(255, 255, 216)}, Case{0x000000, RGB(0, 0, 40)}}) {
    settings.backgroundColour = c.sheet;
    const auto selected = paint(ODS_SELECTED);
    EXPECT_GE(fills(selected, RGB(0, 0, 127)), 1) << "the selected row";
    EXPECT_GE(fills(selected, c.picture), 1) << "the selected row's picture background on sheet " << c.sheet;
  }
  // The drawing settings belong to the host, so the sheet colour is put back for the code that
  // follows.
  settings.backgroundColour = background;
  // The plain window does not pass its messages on to the page procedure, so the page is told of
  // its end by hand, while the windows still exist. Destroying the page window then takes the list
  // with it.
  SymbolPartsFunctionPage(page, WM_DESTROY, 0, 0);
  DestroyWindow(page);
}

}  // namespace
}  // namespace schemoratest
