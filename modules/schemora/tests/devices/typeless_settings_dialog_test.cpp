// The typeless device settings: the attribute chain, what OK applies to the device (the values
// behind the set names dropped, the changed names of parts and terminal points with their redraw
// marks), Cancel applying nothing, and OK enabled exactly while something differs.
#include <string.h>

#include <string>

#include <commctrl.h>

#include <standin/ui_script.h>

#include "common/pages/page_manager.h"
#include "libs/devicedialogs/device_structure_checks.h"
#include "devices/device_symbol_grid.h"
#include "devices/terminal_list_window.h"
#include "libs/devicedialogs/typeless_settings_dialog.h"
#include "device_store_fixture.h"
#include "frame/circuit_state.h"
#include "frame/feature_steps.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

// A typeless device with three attributes "A", "B", "C" valued "1", "2", "3", a placed part 0 on
// the current page and a box part 0 placed elsewhere owning terminal point 0.
class TypelessSettings : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    DeviceWorkRecord& w = common::CurrentDevice();
    w.typeReference = -1;
    snprintf(w.typeName, sizeof w.typeName, "Old");
    const char* names[3] = {"A", "B", "C"};
    for (int k = 0; k < 3; ++k) snprintf(w.attributeTexts[k], sizeof w.attributeTexts[k], "%s", names[k]);
    // The values share one text, separated by tabs in the order of the names in attributeTexts.
    snprintf(w.nominalText, sizeof w.nominalText, "1\t2\t3");
    w.symbolPartCount = 1;
    w.terminalPointCount = 1;
    DevicePartRecord& p = common::CurrentParts().parts[0];
    p.symbolNumber = 12;
    p.state = 2;
    p.terminalCount = 2;
    // The page decides the expected mark: a changed part on the current page must be stored and
    // redrawn, while the box part below, one page further on, must be stored without a redraw.
    p.pageNumber = static_cast<int16_t>(common::CurrentPlanPage());
    DeviceBoxPart& b = common::CurrentBoxes().boxes[0];
    b.state = 2;
    b.pageNumber = static_cast<int16_t>(common::CurrentPlanPage() + 1);
    // ownerBox counts from one, so 1 stands for boxes[0] and 0 would leave the point without an
    // owner.
    common::CurrentBoxes().points[0].ownerBox = 1;
    // Taken after the last change to the record, so that a later memcmp against it finds what the
    // dialog changed and nothing of this setup.
    before = w;
  }
  void TearDown() override {
    // The attribute levels outlive the dialog, so they are reset here to keep one test's texts out
    // of the next.
    AttributeLevels() = AttributeLevelChoice();
    DeviceStoreFixture::TearDown();
  }
  // A missing control also reads as disabled, because IsWindowEnabled returns FALSE for a null
  // handle.
  static bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }
  static std::string Text(HWND dialog, int id) {
    char text[64] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
  }
  DeviceWorkRecord before{};
};

TEST_F(TypelessSettings, ClearingTheFirstNameEmptiesEveryValueAndDisablesWhatFollows) {
  std::string name1, value1, value3;
  // The flags start as true so that the EXPECT_FALSE checks also fail if the scripted code does
  // not run.
  bool name2 = true, field1 = true, field3 = true;
  // The script is queued before the call that opens the dialog, and the controls are read inside
  // it, because their windows are gone once the call returns. 1628 to 1630 are the three names and
  // 1665 to 1667 their values.
  AnswerNextDialog("WithoutTypeDeviceSetBox", IDCANCEL, {TypeText(1628, ""), RunCode([&](HWND d) {
                                                           name1 = Text(d, 1628);
                                                           value1 = Text(d, 1665);
                                                           value3 = Text(d, 1667);
                                                           name2 = Enabled(d, 1629);
                                                           field1 = Enabled(d, 1665);
                                                           field3 = Enabled(d, 1667);
                                                         })});
  EXPECT_EQ(ShowWithoutTypeDeviceSetBox(MainWindow()), 0);
  EXPECT_EQ(name1, "?");
  EXPECT_EQ(value1, "");
  EXPECT_EQ(value3, "");
  EXPECT_FALSE(name2);
  EXPECT_FALSE(field1);
  EXPECT_FALSE(field3);
  // The working levels do keep the emptied values after Cancel; what must stay untouched is the
  // device record, compared as a whole below.
  for (int k = 0; k < 3; ++k) EXPECT_STREQ(AttributeLevels().values[k], "") << k;
  EXPECT_EQ(memcmp(&common::CurrentDevice(), &before, sizeof before), 0) << "Cancel applies nothing";
  EXPECT_EQ(DeviceDialog().recordChanged, 0);
}

TEST_F(TypelessSettings, OkKeepsTheValuesOfTheNamesSetFromTheFirstOn) {
  // The order matters: "33" is typed into the third value first and has to vanish when the third
  // name is emptied. Typing the first value afterwards shows that it survives, which gives "24 V",
  // a tab and "2", with no trailing tab for the dropped value.
  AnswerNextDialog("WithoutTypeDeviceSetBox", IDOK,
                   {TypeText(1633, "Relay"), TypeText(1667, "33"), TypeText(1630, ""), TypeText(1665, "24 V")});
  EXPECT_EQ(ShowWithoutTypeDeviceSetBox(MainWindow()), 1);
  const DeviceWorkRecord& w = common::CurrentDevice();
  EXPECT_STREQ(w.typeName, "Relay");
  // An emptied name is stored as "?" rather than as an empty text.
  EXPECT_STREQ(w.attributeTexts[2], "?");
  EXPECT_STREQ(w.nominalText, "24 V\t2") << "the third value went with its name";
  EXPECT_EQ(DeviceDialog().recordChanged, 1);
  EXPECT_STREQ(DeviceDialog().nominalText, "24 V\t2") << "the owner's working text follows";
  EXPECT_EQ(DeviceDialog().symbolPartsChanged, 0);
  EXPECT_EQ(DeviceDialog().boxPartsChanged, 0);
}

TEST_F(TypelessSettings, ChangedStructureNamesAreTakenWithTheirPlacedPartsMarked) {
  // What the structure steps leave in the working copies: a terminal explanation only.
  AnswerNextDialog("WithoutTypeDeviceSetBox", IDOK, {RunCode([](HWND d) {
                     // The working list is written directly, with no edit control involved, so
                     // EnableTypelessDeviceOk has to be called to compare again and enable OK
                     // before the script answers with it.
                     snprintf(WorkTerminalList()[0].description, sizeof WorkTerminalList()[0].description, "Supply");
                     EnableTypelessDeviceOk(d);
                   })});
  EXPECT_EQ(ShowWithoutTypeDeviceSetBox(MainWindow()), 1);
  EXPECT_STREQ(common::CurrentBoxes().points[0].description, "Supply");
  EXPECT_EQ(DeviceDialog().boxPartsChanged, 1);
  EXPECT_EQ(DeviceDialog().boxMarks[0], kPartStore) << "the box part lies on another page";
  EXPECT_EQ(DeviceDialog().symbolPartsChanged, 0);
  // A terminal point's text belongs to the box tables, so the device record itself does not count
  // as changed.
  EXPECT_EQ(DeviceDialog().recordChanged, 0);

  // A part name and a connection name within the part's count; one beyond it is not taken.
  AnswerNextDialog("WithoutTypeDeviceSetBox", IDOK, {RunCode([](HWND d) {
                     // The part has terminalCount 2, so terminals 0 and 1 are in range. Index 1
                     // must reach the device, and index 5 must be left behind although it differs
                     // in the working copy.
                     DevicePartRecord& p = WorkPartList()[0];
                     snprintf(p.freeText, sizeof p.freeText, "Coil");
                     snprintf(p.terminals[1].name, sizeof p.terminals[1].name, "A2");
                     snprintf(p.terminals[5].name, sizeof p.terminals[5].name, "X");
                     EnableTypelessDeviceOk(d);
                   })});
  EXPECT_EQ(ShowWithoutTypeDeviceSetBox(MainWindow()), 1);
  const DevicePartRecord& p = common::CurrentParts().parts[0];
  EXPECT_STREQ(p.freeText, "Coil");
  EXPECT_STREQ(p.terminals[1].name, "A2");
  EXPECT_STREQ(p.terminals[5].name, "");
  // Two changed names in the same part still report 1.
  EXPECT_EQ(DeviceDialog().symbolPartsChanged, 1);
  EXPECT_EQ(DeviceDialog().partMarks[0], kPartStoreAndRedraw) << "placed on the current page";
}

// Each edit is followed by its undo, so OK must go back to disabled on equality with the opened
// state and not merely stay on after the first edit. Control 0 marks the first step, which types
// nothing and reads the state as opened.
TEST_F(TypelessSettings, OkIsEnabledExactlyWhileSomethingDiffers) {
  struct Step {
    int control;
    const char* text;
    bool enabled;
    const char* why;
  } steps[] = {
      {0, nullptr, false, "as opened"},
      {1633, "Other", true, "the type name"},
      {1633, "Old", false, "the type name back"},
      {1666, "7", true, "a value"},
      {1666, "2", false, "the value back"},
      {1629, "Z", true, "an attribute name"},
      {1629, "B", false, "the name back"},
  };
  std::vector<standin::ui::ControlAction> actions;
  // Sized before the script is built, because the queued code writes through a reference to it.
  std::vector<bool> seen(sizeof steps / sizeof steps[0]);
  for (size_t i = 0; i < seen.size(); ++i) {
    if (steps[i].control) actions.push_back(TypeText(steps[i].control, steps[i].text));
    // i is captured by value: the code runs when the dialog opens, after this loop has ended. The
    // seven steps give 13 actions, one for the first and two for each of the other six.
    actions.push_back(RunCode([&seen, i](HWND d) { seen[i] = IsWindowEnabled(GetDlgItem(d, IDOK)) != FALSE; }));
  }
  AnswerNextDialog("WithoutTypeDeviceSetBox", IDCANCEL, actions);
  EXPECT_EQ(ShowWithoutTypeDeviceSetBox(MainWindow()), 0);
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], steps[i].enabled) << steps[i].why;
}


TEST_F(TypelessSettings, TheStructureDialogsNameThePartAndItsConnections) {
  // 1662 opens the symbol structure, 1516 its connection names form; the names reach the device
  // only with the settings' OK.
  AnswerNextDialog("WithoutTypeDeviceSetBox", IDOK, {TypeText(1633, "Relay"), ClickOn(1662)});
  AnswerNextDialog("SzimbolFelepitBox", IDOK, {TypeText(32102, "Coil"), ClickOn(1516)});
  AnswerNextDialog("SzimbolCsatlakozBox", IDOK, {TypeText(32000, "A1"), TypeText(32001, "A2")});
  EXPECT_EQ(ShowWithoutTypeDeviceSetBox(MainWindow()), 1);
  const DevicePartRecord& p = common::CurrentParts().parts[0];
  EXPECT_STREQ(p.freeText, "Coil");
  EXPECT_STREQ(p.terminals[0].name, "A1");
  EXPECT_STREQ(p.terminals[1].name, "A2");
  EXPECT_STREQ(common::CurrentDevice().typeName, "Relay");
  EXPECT_EQ(DeviceDialog().partMarks[0], kPartStoreAndRedraw);

  // Cancel in the settings after the same steps: nothing reaches the device.
  AnswerNextDialog("WithoutTypeDeviceSetBox", IDCANCEL, {ClickOn(1662)});
  AnswerNextDialog("SzimbolFelepitBox", IDOK, {TypeText(32102, "Other")});
  EXPECT_EQ(ShowWithoutTypeDeviceSetBox(MainWindow()), 0);
  EXPECT_STREQ(common::CurrentParts().parts[0].freeText, "Coil");
}

// The owner's open symbol list and box terminal list windows show what OK took over.
TEST_F(TypelessSettings, TheOpenListWindowsShowTheTakenNames) {
  InstallSymbolListWindow();
  // Set before the list window opens, so that its first row has a known text to change from.
  snprintf(common::CurrentBoxes().points[0].name, sizeof common::CurrentBoxes().points[0].name, "X1");
  ASSERT_EQ(ShowDobozKapocsListaBox(MainWindow()), 1);
  ASSERT_EQ(ToggleSzimbolListaBox(MainWindow()), 1);
  HWND list = GetDlgItem(TerminalListWindow(), BoxConnectListDesc().control_id);
  auto row0 = [&list] {
    char text[32] = {};
    ListView_GetItemText(list, 0, 0, text, sizeof text);
    return std::string(text);
  };
  // Read from the grid's entries rather than from a control; entry 0 is the caption of part 0.
  auto caption0 = [] { return std::string(DeviceGridEntries().entries[0].name); };
  const std::string rowBefore = row0(), captionBefore = caption0();
  AnswerNextDialog("WithoutTypeDeviceSetBox", IDOK, {RunCode([](HWND d) {
                     snprintf(WorkTerminalList()[0].name, sizeof WorkTerminalList()[0].name, "A1");
                     DevicePartRecord& p = WorkPartList()[0];
                     // The device's part has symbol 12, so this changes the symbol as well as the
                     // connection text that the caption must begin with.
                     p.symbolNumber = 13;
                     snprintf(p.connectionList, sizeof p.connectionList, "K7");
                     EnableTypelessDeviceOk(d);
                   })});
  EXPECT_EQ(ShowWithoutTypeDeviceSetBox(MainWindow()), 1);
  // Both texts are read before the windows close. The closing and the reset of the services come
  // ahead of the expectations, so nothing stays open for the next test.
  const std::string rowAfter = row0(), captionAfter = caption0();
  CloseDeviceSymbolListWindow();
  CloseDobozKapocsListaBox();
  SymbolListServices() = SymbolListWindowServices();
  EXPECT_EQ(rowBefore, "X1");
  EXPECT_EQ(rowAfter, "A1");
  EXPECT_EQ(captionBefore.find("K7"), std::string::npos);
  // rfind with start position 0 can match at the beginning alone, which makes this a test for the
  // prefix "K7".
  EXPECT_EQ(captionAfter.rfind("K7", 0), 0u) << captionAfter;
}

}  // namespace
}  // namespace schemoratest
