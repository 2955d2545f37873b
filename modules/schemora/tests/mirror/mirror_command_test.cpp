// Command 10124 in the loaded module: the settings dialog (switches, offsets with their spin
// buttons, styles, defaults; OK stores, Cancel stores nothing), the current page, the rectangle
// picked with the command chain, and the all-pages run whose worker loads, changes and saves
// every page while the progress dialog is open.
#include <stdlib.h>

#include <chrono>
#include <thread>

#include <drawcore/testing.h>

#include "common/base/user_ini.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/project/project_store.h"
#include "../frame/frame_fixture.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "mirror/contact_mirror.h"

namespace schemoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::SetCheckState;
using standin::ui::TypeText;

// Drives the contact mirror command from its settings dialog to the texts on the sheet and the
// values in the user's ini file. A test places devices with PutDevice, queues the dialog's
// answers, starts the command and then reads the results through HasText and Stored. The current
// page is done before Run returns, the rectangle needs queued clicks and DrawcoreRunScript
// afterwards, and the all-pages run needs a second queued answer for its progress dialog. The
// mirror state is shared, so SetUp resets it for each test.
class MirrorCommand : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    // The project settings as the init read them, with ten-column zones and no device sign.
    settings.cross_reference_mode = 2;
    settings.device_sign = 0;
    // Ten times the limit that TearDown puts back; one dialog script below may wait up to 10
    // seconds for the worker.
    standin::ui::SetDialogIdleLimit(30000);
    schemora::Mirror() = schemora::ContactMirrorState();  // settings read afresh at the first command
    DrawingDataAdress(1);
  }
  void TearDown() override {
    standin::ui::SetDialogIdleLimit(3000);
    FrameFixture::TearDown();
  }

  // A device with a coil at (10, 20) and a contact at (40, 30), both on the page, without
  // symbols (the mirror then holds only the designation).
  void PutDevice(int device, int page) {
    // The work records are shared, so they are reset before they are filled; otherwise values of
    // an earlier device could be written along with this one.
    ResetDeviceWorkRecords(1, 1, 1);
    DeviceWorkRecord& w = common::CurrentDevice();
    memcpy(w.version, "V10.0", 6);
    snprintf(w.designation, sizeof w.designation, "K%i", device);
    w.symbolPartCount = 2;
    snprintf(w.typeName, sizeof w.typeName, "TYPE%i", device);
    DevicePartTable& t = common::CurrentParts();
    memcpy(t.version, "V10.0", 6);
    const int cells[2][2] = {{10, 20}, {40, 30}};
    for (int i = 0; i < 2; ++i) {
      DevicePartRecord& p = t.parts[i];
      p.state = 2;
      p.pageNumber = static_cast<int16_t>(page);
      p.column = static_cast<int16_t>(cells[i][0]);
      p.row = static_cast<int16_t>(cells[i][1]);
    }
    ASSERT_GE(WriteDeviceWorkRecord(common::Stores().fieldUnit, device, 1, 1, 0), 0);
    // The store alone is not enough: each part also gets its origin cell in the current grid. Part
    // numbers count from 1, so the index is raised by one.
    for (int i = 0; i < 2; ++i) schemora::MarkSymbolCell(device, i + 1, 1, 0, 0, 0, cells[i][0], cells[i][1]);
  }

  std::vector<std::string> SheetTexts() {
    std::vector<std::string> out;
    // The walk works on the selected drawing from the current position, so the sheet is selected
    // and rewound first. Each text is copied at once, because the next read reuses the host's
    // element buffer.
    DrawingDataAdress(1);
    rewind_record();
    for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1))
      if (type == DC_REC_TEXT && record_data_read(type)) out.push_back(host->drawing_settings->elementText);
    return out;
  }
  bool HasText(const std::string& text) {
    for (const std::string& t : SheetTexts())
      if (t == text) return true;
    return false;
  }
  std::string Stored(const char* section, const char* key) {
    char value[64] = "";
    GetPrivateProfileStringA(section, key, "", value, sizeof value, common::UserIniPath());
    return value;
  }
  void Run(const std::vector<standin::ui::ControlAction>& actions, INT_PTR button) {
    // The answer has to be queued first, because the dialog opens and is answered while Command is
    // running.
    standin::ui::AnswerNextDialog("ErintkezoTukorBox", button, actions);
    Command(schemora::kContactMirrorCommand);
  }
};

TEST_F(MirrorCommand, OkOnTheCurrentPageWritesTheTextsStoresTheSettingsAndReleasesTheButton) {
  PutDevice(1, 1);
  host->drawing_settings->currentTextStyle.TextColor = 9;
  Run({SetCheckState(20004, BST_CHECKED)}, IDOK);
  EXPECT_TRUE(HasText("TYPE1"));
  // Page 1, zone 2: the coil is in column 10, and with ten-column zones 10 / 10 + 1 = 2.
  EXPECT_TRUE(HasText("1/2")) << "the contact names its coil";
  EXPECT_TRUE(HasText("K1")) << "the designation on top of the (empty) mirror";
  EXPECT_EQ(Stored("TukorBeallitas", "Hatokor"), "1");
  EXPECT_EQ(Stored("TukorBeallitas", "TukorMade"), "") << "unchanged keys are not written";
  EXPECT_EQ(DrawcoreToolbarPressed(schemora::kContactMirrorCommand), 0);
  EXPECT_EQ(host->drawing_settings->currentTextStyle.TextColor, 9) << "the host's text attributes are back";
}

// Each edited control would change a value checked below, so unchanged settings and empty ini keys
// show that the edits were dropped, not merely left unsaved.
TEST_F(MirrorCommand, CancelStoresNothingAndKeepsTheSettings) {
  PutDevice(1, 1);
  Run({SetCheckState(1690, BST_UNCHECKED), TypeText(20138, "12"), SetCheckState(20004, BST_CHECKED)}, IDCANCEL);
  EXPECT_TRUE(SheetTexts().empty());
  EXPECT_EQ(schemora::Mirror().settings.tipusMade, 1);
  EXPECT_EQ(schemora::Mirror().settings.tipusX, 2.0);
  EXPECT_EQ(Stored("TukorBeallitas", "TipusMade"), "");
  EXPECT_EQ(Stored("TukorBeallitas", "Hatokor"), "");
  EXPECT_EQ(DrawcoreToolbarPressed(schemora::kContactMirrorCommand), 0);
}

TEST_F(MirrorCommand, TheOffsetsTheirSpinButtonsTheStylesAndTheDefaults) {
  std::string shown;
  TextStyleData picked{};
  picked.TextColor = 12;
  DrawcoreSetChooserAnswer(1);
  DrawcoreSetChooserTextStyle(&picked);
  // Two clicks on one spin button end at 1.0 and a single click on the other at -0.5. The edit
  // text is read inside the script, since the dialog is gone once Run returns.
  Run({TypeText(20141, "7.25"), TypeText(20138, "500"), ClickOn(20132), ClickOn(20132), ClickOn(20136),
       RunCode([&](HWND d) {
         char text[32];
         GetDlgItemTextA(d, 20131, text, sizeof text);
         shown = text;
       }),
       ClickOn(20137), SetCheckState(20004, BST_CHECKED), SetCheckState(20006, BST_CHECKED),
       SetCheckState(20001, BST_UNCHECKED)},
      IDOK);
  // A reference to the live settings, so the checks after the second run see the new values.
  const schemora::ContactMirrorSettings& s = schemora::Mirror().settings;
  EXPECT_EQ(s.tipusY, 7.25);
  EXPECT_EQ(s.tipusX, 2.0) << "500 lies outside -420..420";
  EXPECT_EQ(s.refPoz, 1.0);
  EXPECT_EQ(shown, "  1.00");
  EXPECT_EQ(s.refDelta, -0.5);
  EXPECT_EQ(s.typeStyle.TextColor, 12) << "the accepted chooser's style";
  EXPECT_EQ(s.tukorMade, 0);
  EXPECT_EQ(Stored("TipusBeallitas", "Tipus_Y"), "7.250000");
  EXPECT_EQ(Stored("TipusBeallitas", "TextColor"), "12");
  EXPECT_NE(host->drawing_settings->currentTextStyle.TextColor, 12) << "the chooser's slot is the host's again";

  // The chooser now answers as cancelled, and the pointer to the local style is taken back.
  DrawcoreSetChooserAnswer(0);
  DrawcoreSetChooserTextStyle(nullptr);
  Run({ClickOn(20101), ClickOn(20009), RunCode([&](HWND d) {
         char text[32];
         GetDlgItemTextA(d, 20141, text, sizeof text);
         shown = text;
       }),
       SetCheckState(20004, BST_CHECKED)},
      IDOK);
  EXPECT_EQ(shown, "  6.50") << "the defaults are in the edits again";
  EXPECT_EQ(s.dataStyle.TextColor, 5) << "a cancelled chooser keeps the style";
  EXPECT_EQ(s.tipusY, 6.5);
  EXPECT_EQ(s.tukorMade, 1);
  EXPECT_EQ(Stored("TipusBeallitas", "Tipus_Y"), "6.500000");
}

TEST_F(MirrorCommand, TheRectangleIsPickedWithTwoCornersAndOnlyItsCellsAreWorked) {
  PutDevice(1, 1);
  // Run returns with the command still waiting for its points, which is why the button is still
  // pressed and the sheet still empty.
  Run({SetCheckState(20005, BST_CHECKED)}, IDOK);
  EXPECT_EQ(Stored("TukorBeallitas", "Hatokor"), "2") << "stored before the points are picked";
  EXPECT_TRUE(SheetTexts().empty());
  ASSERT_EQ(DrawcoreIsCommandRunning(), 1);
  EXPECT_EQ(DrawcoreToolbarPressed(schemora::kContactMirrorCommand), 1);
  // Corners around the coil at (50, 145); the contact at (200, 95) stays outside.
  DrawcoreQueueClick(40, 130);
  DrawcoreQueueClick(60, 160);
  DrawcoreQueueClick(60, 160);
  DrawcoreRunScript();
  EXPECT_EQ(DrawcoreIsCommandRunning(), 0);
  EXPECT_EQ(DrawcoreToolbarPressed(schemora::kContactMirrorCommand), 0);
  EXPECT_EQ(drawcore::MessageLog().back().id, 114);
  EXPECT_TRUE(HasText("TYPE1"));
  EXPECT_FALSE(HasText("1/2"));

  // Escape after the first corner: nothing is generated.
  DrawingDataAdress(1);
  grafik_layers_clear();
  // No scope is chosen here: the rectangle stored by the first run is still set. The sheet was
  // cleared before, so that texts of that run cannot hide a wrong result.
  Run({}, IDOK);
  DrawcoreQueueClick(40, 130);
  DrawcoreQueueEscape();
  DrawcoreRunScript();
  EXPECT_EQ(DrawcoreIsCommandRunning(), 0);
  EXPECT_TRUE(SheetTexts().empty());
}

// Each page is filled and saved while it is the current one, because PutDevice marks cells in the
// current grid. Page 1 is loaded again so that the run has a page to return to.
TEST_F(MirrorCommand, AllPagesRunsInTheWorkerAndSavesEveryPage) {
  PutDevice(1, 1);
  host->logical_page_state = 2;
  ASSERT_EQ(SaveCurrentPlanPage(1), 1);
  GoToNewPlanPage();
  ASSERT_EQ(common::CurrentPlanPage(), 2);
  PutDevice(2, 2);
  host->logical_page_state = 2;
  ASSERT_EQ(SaveCurrentPlanPage(2), 1);
  LoadPlanPage(1);

  std::string closing;
  standin::ui::AnswerNextDialog("ErintkezoTukorBox", IDOK);  // all pages is the default scope
  // This code occupies the dialog's thread, so it has to dispatch messages itself for the dialog
  // to go on handling them while the worker runs. The deadline keeps a stuck worker from hanging
  // the test. The closing text is read only after the wait, when the run has written it.
  standin::ui::AnswerNextDialog("TukorGeneralasBox", 0, {RunCode([&](HWND d) {
                                  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                                  while (common::PageRunBusy() && std::chrono::steady_clock::now() < until) {
                                    MSG m;
                                    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
                                    std::this_thread::yield();
                                  }
                                  char text[128] = "";
                                  GetDlgItemTextA(d, common::kProgressMessageItem, text, sizeof text);
                                  closing = text;
                                })});
  Command(schemora::kContactMirrorCommand);
  EXPECT_FALSE(common::PageRunBusy());
  EXPECT_EQ(common::CurrentPlanPage(), 1) << "the page that was current is current again";
  EXPECT_EQ(common::PageRun().total, 5 * 2) << "three steps a page, one for each pass";
  // The counter must end exactly at the total of 10, with no step left out or counted twice.
  EXPECT_EQ(common::PageRun().counter, 5 * 2);
  EXPECT_EQ(closing, "\xc9rintkez\xf5 t\xfck\xf6r k\xe9sz.");
  EXPECT_TRUE(HasText("TYPE1"));
  // Loading page 2 replaces the sheet, so its texts must come from what the worker saved.
  LoadPlanPage(2);
  EXPECT_TRUE(HasText("TYPE2")) << "page 2 was saved with its texts";
  EXPECT_TRUE(HasText("2/2"));
  EXPECT_EQ(schemora::Mirror().settings.muveletX, common::PageRun().position.x) << "the dialog's place is kept";
  EXPECT_EQ(schemora::Mirror().stored.muveletX, schemora::Mirror().settings.muveletX) << "and stored";
}

}  // namespace
}  // namespace schemoratest
