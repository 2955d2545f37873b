// The one-page print settings dialog before a print of a technical plan: Cancel prints nothing and
// still keeps the settings, OK prints with the values chosen; the fields' edit rules, fit to
// paper, the preview's mouse mode, the paper frame drawn over the page, and the host's state lent
// to the preview given back on every way out.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <string>

#include <commctrl.h>
#include <drawcore/testing.h>
#include <standin/printers.h>

#include "common/base/user_ini.h"
#include "entry/one_page_settings.h"
#include "preview/print_preview.h"
#include "preview/print_toolbar.h"
#include "printel_fixture.h"
#include "settings/print_dialog_state.h"
#include "entry/print_settings_dialog.h"

namespace printeltest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Prints through the entry with mode 1 on a plan that brings up the settings dialog, while queued
// steps type, click and read controls in the user's place. What they capture is checked after the
// call returns. Expected sizes follow from SetUp: a paper of 200 x 287 mm, a sheet of 420 x 297
// and scales of 1. The values entered go to the printer's section of the user's ini file, the
// preview's settings to this file. Tests that call the entry several times reset the record or the
// library's state between rows.
constexpr char kIni[] = "C:\\ZarvoWin32\\Zarvo.ini";

// Gives the text as displayed, with its unit and any leading blanks, so comparisons have to allow
// for both.
std::string Shown(HWND dialog, int control) {
  char text[160] = {0};
  GetDlgItemTextA(dialog, control, text, sizeof text);
  return text;
}

// What the host lends the preview, compared before and after the dialog.
struct HostSnapshot {
  HWND* drawingWindow;
  HDC dc;
  RECT windowRect, viewRect;
  HostPageRedrawCallback hook;
  DrawPoint viewMin, viewMax;
  int32_t colour3, display12084, display12100;
  // RECT has no comparison of its own in C++. It consists of four integers of equal size without
  // padding, so comparing bytes is exact.
  bool operator==(const HostSnapshot& o) const {
    return drawingWindow == o.drawingWindow && dc == o.dc && memcmp(&windowRect, &o.windowRect, sizeof windowRect) == 0 &&
           memcmp(&viewRect, &o.viewRect, sizeof viewRect) == 0 && hook == o.hook && viewMin.x == o.viewMin.x &&
           viewMax.y == o.viewMax.y && colour3 == o.colour3 && display12084 == o.display12084 &&
           display12100 == o.display12100;
  }
};

// Does nothing; its address alone matters, as it tells the host's hook from one installed for the
// preview.
void OwnHook(HDC) {}

class PrintSettingsDialogTest : public PrintelFixture {
 protected:
  void SetUp() override {
    PrintelFixture::SetUp();
    // Kind 12 counts as a one-page print whatever the field, and that is what leads the entry to
    // this dialog.
    plan.plan_kind = 12;
    // The dialog opens on the first printer. Its paper is smaller than the sheet both ways, so
    // fitting gives scales below 1: 200 / 420 across and 287 / 297 down.
    standin::SetPrinters({{"Test Printer", 200, 287, 100, true}, {"Second Printer", 297, 420, 100, false}});
    strcpy(host->settings_ini_path, kIni);
    ASSERT_TRUE(common::EnsureUserSettingsFolder());
    DrawingSizeBlock* z = host->drawing_size;
    z->sheetWidth = 420;
    z->sheetHeight = 297;
    z->drawingScale = 1;
    z->originX = z->originY = 0;
    DrawingSettingsBlock* s = host->drawing_settings;
    s->printCopies = 1;
    s->paperOffsetX = s->paperOffsetY = 0;
    s->paperRateX = s->paperRateY = 1;
    s->printBlackText = 0;
    s->viewWindowMin = {0, 0};
    s->viewWindowMax = {420, 297};
    // These colours are set to values of their own, so that one the preview borrows and does not
    // return shows up in the snapshot.
    s->colourTable[3] = 0x00FF00;
    s->displayColours[1] = 77;
    s->displayColours[5] = 0x202020;
    host->redraw_hook = OwnHook;
    host->window_rect = host->window_rect_copy = RECT{10, 20, 810, 620};
    host->view_rect = host->view_rect_copy = RECT{0, 0, 800, 600};
  }
  void TearDown() override {
    standin::ResetPrinters();
    PrintelFixture::TearDown();
  }
  // The values are matched to the members by position, so their order has to follow the struct:
  // displayColours[1] lands in display12084 and displayColours[5] in display12100.
  HostSnapshot Snapshot() const {
    const DrawingSettingsBlock* s = host->drawing_settings;
    return {host->command_window, host->drawing_dc,   host->window_rect,    host->view_rect,
            host->redraw_hook,    s->viewWindowMin,   s->viewWindowMax,     s->colourTable[3],
            s->displayColours[1], s->displayColours[5]};
  }
  // The section is the printer's name, as the one-page settings are kept per printer.
  static std::string UserKey(const char* section, const char* key) {
    char value[64] = {0};
    GetPrivateProfileStringA(section, key, "(none)", value, sizeof value, common::UserIniPath());
    return value;
  }
  static std::string IniKey(const char* key) {
    char value[64] = {0};
    GetPrivateProfileStringA("PagePrintSet", key, "(none)", value, sizeof value, kIni);
    return value;
  }
};

TEST_F(PrintSettingsDialogTest, CancelPrintsNothingButKeepsTheSettingsAndOkPrintsWithThem) {
  const HostSnapshot before = Snapshot();
  std::string printer, paper, printed;
  // The reading comes before the typing, so the texts are those the dialog opened with.
  standin::ui::AnswerNextDialog("PrintDialogBox", IDCANCEL,
                                {RunCode([&](HWND d) {
                                   printer = Shown(d, 2100);
                                   paper = Shown(d, 29034);
                                   printed = Shown(d, 29042);
                                 }),
                                 TypeText(29030, "3")});
  Call(1);
  EXPECT_TRUE(Documents().empty()) << "Cancel prints nothing";
  EXPECT_NE(printer.find("Test Printer"), std::string::npos) << printer;
  EXPECT_NE(paper.find("200.0 x 287.0"), std::string::npos) << paper;
  EXPECT_NE(printed.find("420.0 x 297.0"), std::string::npos) << printed;
  EXPECT_EQ(UserKey("Test Printer", "One-PrintCopyNumber"), "3");
  EXPECT_EQ(IniKey("SetMod"), "1") << "the preview settings are written on Cancel too";
  EXPECT_NE(IniKey("View.Xmax"), "(none)");
  EXPECT_EQ(host->drawing_settings->printCopies, 1) << "the drawing settings keep their entry value";
  EXPECT_TRUE(Snapshot() == before) << "the host's window, DC, rectangles, hook, view and colours are back";
  bool animated = false;
  for (const standin::ui::Event& e : standin::ui::Events()) animated |= e.name == "AnimateDlgBox";
  EXPECT_TRUE(animated);

  standin::ui::ClearEvents();
  standin::ui::AnswerNextDialog("PrintDialogBox", IDOK, {TypeText(29030, "3")});
  Call(1);
  // Cancel left no document behind, so the one counted here comes from this call.
  ASSERT_EQ(Documents().size(), 1u);
  EXPECT_EQ(Documents()[0].device, "Test Printer");
  // The record already has its old value back when the call returns, so the number chosen has to
  // be read from the printer's state.
  EXPECT_EQ(pageoutput::Printer().copies, 3) << "the page printed with the copies chosen";
  EXPECT_EQ(host->drawing_settings->printCopies, 1);
  EXPECT_TRUE(Snapshot() == before);
}

TEST_F(PrintSettingsDialogTest, TheFieldsTakeWhatTheirRulesAllowAndShowThePrintedSize) {
  struct Case {
    int control;
    const char* typed;
    double rateX;
    int offsetX;
    const char* why;
  };
  const Case cases[] = {
      {29036, "0.0005", 1.0, 0, "below 0.001: the scale stays"},
      {29036, "0.002", 0.002, 0, "0.002 is taken"},
      {32007, "15mm", 1.0, 15, "an offset with its unit"},
      {32007, "15", 1.0, 15, "an offset alone"},
  };
  for (const Case& c : cases) {
    // Empties what the row before saved on Cancel; its scale or offset would otherwise be loaded
    // as this row's start.
    root->WriteFile("ZarvoWin32/UserSettings/User.ini", "");
    standin::ui::AnswerNextDialog("PrintDialogBox", IDCANCEL, {TypeText(c.control, c.typed)});
    Call(1);
    // Reads the result as the next print would: Cancel has saved the typed values under the
    // printer's name, and the load brings them into the record.
    printel::LoadOnePrintSettings();  // the next print of this printer
    const printel::OnePrintValues read = printel::RecordValues();
    EXPECT_DOUBLE_EQ(read.rateX, c.rateX) << c.why;
    EXPECT_EQ(read.paperX, c.offsetX) << c.why;
    // The load above left the typed values in the record and the library's state. Both are put
    // back, so that the next row starts from defaults.
    printel::SetRecordValues(printel::OnePrintValues());
    printel::State() = printel::PrintelState();
  }

  std::string printed;
  standin::ui::AnswerNextDialog("PrintDialogBox", IDCANCEL,
                                {TypeText(29036, "0.5"), TypeText(29039, "0.5"),
                                 RunCode([&](HWND d) { printed = Shown(d, 29042); })});
  Call(1);
  // The sheet times the scales: 420 * 0.5 = 210.0 and 297 * 0.5 = 148.5.
  EXPECT_EQ(printed, "Nyomtatott m\xe9ret: 210.0 x 148.5 mm");
}

TEST_F(PrintSettingsDialogTest, FitToPaperWithAndWithoutOneScale) {
  struct Case {
    const char* file;
    double rateX, rateY;
  };
  // With one scale for both directions the smaller ratio counts, 200 / 420 = 0.476 against 287 /
  // 297 = 0.966, so the whole sheet fits. With two scales each direction takes its own ratio.
  const Case cases[] = {
      {"[PagePrintSet]\nXYRate=1\n", 200.0 / 420, 200.0 / 420},
      {"[PagePrintSet]\nXYRate=0\n", 200.0 / 420, 287.0 / 297},
  };
  for (const Case& c : cases) {
    root->WriteFile("ZarvoWin32/Zarvo.ini", c.file);
    std::string x, y, offset;
    // The offset of 12 is typed first, so that the 0mm read afterwards shows that fitting clears
    // it.
    standin::ui::AnswerNextDialog("PrintDialogBox", IDCANCEL,
                                  {TypeText(32007, "12"), ClickOn(29043), RunCode([&](HWND d) {
                                     x = Shown(d, 29036);
                                     y = Shown(d, 29039);
                                     offset = Shown(d, 32007);
                                   })});
    Call(1);
    // The field shows six decimals, so the ratio can only be matched to about that precision.
    EXPECT_NEAR(atof(x.c_str()), c.rateX, 1e-6) << c.file;
    EXPECT_NEAR(atof(y.c_str()), c.rateY, 1e-6) << c.file;
    EXPECT_EQ(offset, "0mm");
    printel::State() = printel::PrintelState();
  }
}

// An owner-drawn spin button notifies its press, its release and its click: one click is one step.
TEST_F(PrintSettingsDialogTest, OneClickOnASpinButtonIsOneStep) {
  struct Case {
    int button, field;
    const char* shown;
  };
  // The buttons come in pairs, up and then down, for one field. From the values typed below, a
  // step is one copy (3 to 4 or 2), 0.05 of a scale (0.5 to 0.55 or 0.45) and 1 mm of offset (5 to
  // 6 or 4). A click counted twice would show 5 copies.
  const Case cases[] = {
      {29031, 29030, "4 p\xe9ld\xe1ny"}, {29032, 29030, "2 p\xe9ld\xe1ny"},           {29037, 29036, "0.550000"},
      {29038, 29036, "0.450000"},    {29040, 29039, "0.550000"},    {29041, 29039, "0.450000"},
      {32009, 32007, "6mm"},         {32010, 32007, "4mm"},         {32011, 32008, "6mm"},
      {32012, 32008, "4mm"},
  };
  for (const Case& c : cases) {
    // One scale for both directions is switched off, so that the X and Y scales are typed and
    // stepped each on its own.
    root->WriteFile("ZarvoWin32/Zarvo.ini", "[PagePrintSet]\nXYRate=0\n");
    std::string shown;
    standin::ui::AnswerNextDialog("PrintDialogBox", IDCANCEL,
                                  {TypeText(29030, "3"), TypeText(29036, "0.5"), TypeText(29039, "0.5"),
                                   TypeText(32007, "5"), TypeText(32008, "5"), ClickOn(c.button),
                                   RunCode([&](HWND d) { shown = Shown(d, c.field); })});
    Call(1);
    // The displayed numbers may be padded with blanks in front, which are cut off before the
    // comparison.
    EXPECT_EQ(shown.substr(shown.find_first_not_of(' ')), c.shown) << "button " << c.button;
    printel::SetRecordValues(printel::OnePrintValues());
    printel::State() = printel::PrintelState();
  }
}

TEST_F(PrintSettingsDialogTest, ThePreviewShowsThePageAndTheOrangePaperFrame) {
  root->WriteFile("ZarvoWin32/Zarvo.ini", "[PagePrintSet]\nSetMod=0\nOldSize=0\n");
  host->input_mode_flag = 1;
  HWND drawnInto = nullptr;
  HDC hookDc = nullptr;
  // This and the next two start with values the checks below reject, so a step that never ran
  // cannot pass.
  int setMod = -1;
  bool hostModeClicked = true;
  LRESULT frameModePressed = -1;
  std::vector<drawcore::DisplayItem> frames;
  POINT corners[2] = {};
  standin::ui::AnswerNextDialog(
      "PrintDialogBox", IDCANCEL, {TypeText(29036, "0.5"), TypeText(29039, "0.5"), RunCode([&](HWND d) {
                                     setMod = printel::PrintDialog().set.setMod;
                                     std::string why;
                                     hostModeClicked = standin::ui::ClickToolbarButton(d, 20002, &why);
                                     // The toolbar is a child of the strip and not of the dialog,
                                     // so it takes two lookups.
                                     HWND toolbar = GetDlgItem(GetDlgItem(d, printel::kToolbarStrip), printel::kToolbar);
                                     frameModePressed = SendMessageA(toolbar, TB_ISBUTTONCHECKED, 20001, 0);
                                     drawnInto = *host->command_window;
                                     hookDc = host->drawing_dc;
                                     // Marking the frame invalid and updating it at once makes it
                                     // paint before the display list is read in the same step.
                                     InvalidateRect(GetDlgItem(d, printel::kPreviewFrame), nullptr, TRUE);
                                     UpdateWindow(GetDlgItem(d, printel::kPreviewFrame));
                                     for (const drawcore::DisplayItem& i : drawcore::DisplayList())
                                       if (i.colour == RGB(255, 128, 64)) frames.push_back(i);
                                     corners[0] = printel::PrintDialog().frameCorners[0];
                                     corners[1] = printel::PrintDialog().frameCorners[1];
                                   })});
  Call(1);
  EXPECT_EQ(setMod, 1) << "\"SetMod=0\" while the host's alternative mouse mode is on shows 1";
  EXPECT_FALSE(hostModeClicked) << "the host's mouse mode is greyed while its alternative mode is on";
  EXPECT_EQ(frameModePressed, TRUE);
  EXPECT_NE(drawnInto, nullptr);
  EXPECT_NE(hookDc, nullptr);
  ASSERT_FALSE(frames.empty()) << "the paper frame is drawn after the page";
  // The preview may have been drawn earlier with other scales; the last frame is the one drawn
  // with both scales at 0.5.
  const drawcore::DisplayItem& frame = frames.back();
  ASSERT_EQ(frame.points.size(), 5u);
  // The paper of 200 x 287 mm at scales 0.5 spans 400 x 574 drawing units from the origin.
  EXPECT_DOUBLE_EQ(frame.points[0].x, 0);
  EXPECT_DOUBLE_EQ(frame.points[2].x, 400);
  EXPECT_DOUBLE_EQ(frame.points[2].y, 574);
  // The dialog's state keeps two opposite corners of the frame in screen positions, and they have
  // to agree with points 0 and 2 as drawn.
  EXPECT_EQ(corners[0].x, frame.screen[0].x);
  EXPECT_EQ(corners[1].y, frame.screen[2].y);
  for (const drawcore::DisplayItem& i : drawcore::DisplayList())
    EXPECT_NE(i.colour, RGB(255, 128, 64)) << "the host's window is drawn again without the paper frame";
}

TEST_F(PrintSettingsDialogTest, TheToolbarTakesTheHostsViewGoesBackToTheStartAndZooms) {
  host->drawing_settings->viewWindowMin = {0, 0};
  host->drawing_settings->viewWindowMax = {420, 297};
  std::string afterWork, afterOld, tip;
  double widthBefore = 0, widthZoomed = 0;
  bool fitRefused = true;
  standin::ui::AnswerNextDialog(
      "PrintDialogBox", IDCANCEL,
      {TypeText(29036, "0.7"), RunCode([&](HWND d) {
         std::string why;
         // ASSERT_TRUE returns from the lambda only. After a failure here the dialog goes on to
         // its Cancel and the checks below still run.
         ASSERT_TRUE(standin::ui::ClickToolbarButton(d, printel::kWorkSize, &why)) << why;
         afterWork = Shown(d, 29036) + "|" + Shown(d, 29039) + "|" + Shown(d, 32007);
         ASSERT_TRUE(standin::ui::ClickToolbarButton(d, printel::kOldSize, &why)) << why;
         // Back to the scale 1 the dialog opened with, not to the 0.7 typed just before.
         afterOld = Shown(d, 29036);
         widthBefore = printel::PrintDialog().shownView.width();
         ASSERT_TRUE(standin::ui::ClickToolbarButton(d, printel::kZoomIn, &why)) << why;
         widthZoomed = printel::PrintDialog().shownView.width();
         // The click helper returns false for a button it cannot press, hence the negation.
         fitRefused = !standin::ui::ClickToolbarButton(d, printel::kFitView, &why);
         tip = standin::ui::ToolbarTip(d, printel::kFitView);
       })});
  Call(1);
  // The host's view is the whole sheet here, so the scales are 200 / 420 = 0.476190 and 287 / 297
  // = 0.966330.
  EXPECT_EQ(afterWork, " 0.476190| 0.966330|0mm") << "the scales that print the host's view on the paper";
  EXPECT_EQ(afterOld, " 1.000000") << "the values of the dialog's start";
  EXPECT_NEAR(widthZoomed, widthBefore / 1.5, 1e-9);
  EXPECT_FALSE(fitRefused);
  EXPECT_EQ(tip, "Teljes k\xe9p");
}

TEST_F(PrintSettingsDialogTest, TheHostsStateComesBackWhenTheDialogOrThePreviewCannotBeMade) {
  const HostSnapshot before = Snapshot();
  // A preview class that cannot be registered: a live window of another "Example" class holds the
  // name for this library's instance.
  WNDCLASSA other{};
  other.lpfnWndProc = DefWindowProcA;
  // Window classes are told apart by instance as well as by name, so the class only collides when
  // registered for the library's own instance.
  other.hInstance = common::Module().instance;
  other.lpszClassName = "Example";
  ASSERT_TRUE(RegisterClassA(&other));
  // Windows refuses to unregister a class while a window of it exists, so this window keeps the
  // name taken during the whole call.
  HWND holder = CreateWindowExA(0, "Example", "", 0, 0, 0, 10, 10, nullptr, nullptr, other.hInstance, nullptr);
  ASSERT_NE(holder, nullptr);
  // The failed preview reports itself in a box of its own, which needs an answer before the
  // dialog's OK can be reached.
  standin::ui::AnswerNextBox(IDOK, "Create ExampleWindow");
  standin::ui::AnswerNextDialog("PrintDialogBox", IDOK);
  Call(1);
  EXPECT_EQ(Documents().size(), 1u) << "the page still prints, with an empty preview";
  EXPECT_TRUE(Snapshot() == before);
  bool shown = false;
  for (const standin::ui::Event& e : Boxes()) shown |= e.name == "Create ExampleWindow" && e.caption == "Dlg ERROR!!!";
  EXPECT_TRUE(shown);
  // The window has to go first, as its class cannot be unregistered before that.
  DestroyWindow(holder);
  UnregisterClassA("Example", other.hInstance);

  // A resource library without the dialog: it cannot be made, nothing prints.
  std::string library = InstalledFile("LapNyomtatHunRc.dll");
  // Searching with the keyword behind the name finds the dialog's definition and not another
  // mention of the name.
  const size_t at = library.find("PrintDialogBox DIALOGEX");
  ASSERT_NE(at, std::string::npos);
  // 14 is the length of PrintDialogBox. The new name is just as long, so the rest of the library
  // keeps its position.
  library.replace(at, 14, "PrintDialogBux");
  root->WriteFile("ZarvoWin32/Strovan/LapNyomtatHunRc.dll", library);
  standin::ui::ClearEvents();
  Call(1);
  // The documents are not cleared between the two calls, so the count of 1 is still the page
  // printed in the first half.
  EXPECT_EQ(Documents().size(), 1u) << "no second document";
  EXPECT_TRUE(Snapshot() == before);
}

}  // namespace
}  // namespace printeltest
