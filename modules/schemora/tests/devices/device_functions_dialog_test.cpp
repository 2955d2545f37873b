// The device functions dialog: a function text set on every selected terminal point, Cancel
// putting every text back, OK marking the placed box parts and symbol parts whose texts changed.
#include <string.h>

#include <memory>

#include <gtest/gtest.h>

#include <commctrl.h>
#include <standin/ui_script.h>

#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "device_store_fixture.h"
#include "editor_steps.h"
#include "devices/device_functions_dialog.h"
#include "libs/devicedialogs/device_work_state.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Five points of a typed device: 0..2 on box part 1 (placed on the current page), 3 on box part 2
// (not placed), 4 free.
class DeviceFunctions : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    ResetDeviceDialogState();
    DeviceWorkRecord& w = common::CurrentDevice();
    w.typeReference = 3;
    w.terminalPointCount = 5;
    DeviceBoxTable& t = common::CurrentBoxes();
    t.boxes[0].state = 2;
    t.boxes[0].pageNumber = static_cast<int16_t>(common::CurrentPlanPage());
    t.boxes[1].state = 0;
    const char* names[5] = {"1", "2", "3", "4", "5"};
    for (int i = 0; i < 5; ++i) {
      strcpy(t.points[i].name, names[i]);
      t.points[i].ownerBox = i < 3 ? 1 : i == 3 ? 2 : 0;
      strcpy(t.points[i].secondText, "Old");
    }
  }
  static void SelectRows(HWND dialog, std::initializer_list<int> rows) {
    HWND list = GetDlgItem(dialog, 1663);
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
    for (int r : rows) ListView_SetItemState(list, r, LVIS_SELECTED, LVIS_SELECTED);
  }
  static std::string Function(int i) { return common::CurrentBoxes().points[i].secondText; }
};

TEST_F(DeviceFunctions, ATextTypedGoesToEverySelectedRowAndCancelPutsAllBack) {
  bool okBefore = true, okAfter = false;
  std::string during;
  AnswerNextDialog("SetDeviceFunctionsBox", IDCANCEL,
                   {RunCode([&](HWND dialog) {
                      okBefore = IsWindowEnabled(GetDlgItem(dialog, IDOK)) != 0;
                      SelectRows(dialog, {0, 2, 4});
                    }),
                    TypeText(32103, "Motor"), RunCode([&](HWND dialog) {
                      okAfter = IsWindowEnabled(GetDlgItem(dialog, IDOK)) != 0;
                      for (int i = 0; i < 5; ++i) during += Function(i) + ",";
                    })});
  EXPECT_EQ(ShowSetDeviceFunctionsBox(nullptr, 0, 0), 0);
  EXPECT_FALSE(okBefore) << "nothing changed yet";
  EXPECT_TRUE(okAfter);
  EXPECT_EQ(during, "Motor,Old,Motor,Old,Motor,");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Function(i), "Old") << i;
  EXPECT_EQ(DeviceDialog().terminalPointsChanged, 0);
}

TEST_F(DeviceFunctions, OkMarksOnlyPlacedBoxPartsOfChangedPoints) {
  struct Case {
    std::initializer_list<int> rows;
    int mark1, mark2;
  };
  const Case kCases[] = {
      {{1}, kPartStoreAndRedraw, kPartUntouched},
      {{3}, kPartUntouched, kPartUntouched},  // box part 2 is not placed
  };
  for (const Case& c : kCases) {
    DeviceDialog() = DeviceDialogState();
    AnswerNextDialog("SetDeviceFunctionsBox", IDOK,
                     {RunCode([&](HWND dialog) { SelectRows(dialog, c.rows); }), TypeText(32103, "Brake")});
    EXPECT_EQ(ShowSetDeviceFunctionsBox(nullptr, 0, 0), 1);
    EXPECT_EQ(Function(*c.rows.begin()), "Brake");
    EXPECT_EQ(DeviceDialog().terminalPointsChanged, 1);
    EXPECT_EQ(DeviceDialog().boxMarks[0], c.mark1);
    EXPECT_EQ(DeviceDialog().boxMarks[1], c.mark2);
  }
}

TEST_F(DeviceFunctions, ATypelessDeviceListsItsPointsUpToTheLastOnABoxPart) {
  EXPECT_EQ(BoxFunctionRowCount(), 5) << "typed: every point";
  common::CurrentDevice().typeReference = -1;
  EXPECT_EQ(BoxFunctionRowCount(), 4);
  common::CurrentBoxes().points[3].ownerBox = 0;
  EXPECT_EQ(BoxFunctionRowCount(), 3);
  int rows = -1;
  AnswerNextDialog("SetDeviceFunctionsBox", IDCANCEL,
                   {RunCode([&](HWND dialog) { rows = ListView_GetItemCount(GetDlgItem(dialog, 1663)); })});
  ShowSetDeviceFunctionsBox(nullptr, 0, 0);
  EXPECT_EQ(rows, 3);
}

TEST_F(DeviceFunctions, ChangedConnectionFunctionsMarkOnlyPlacedSymbolParts) {
  common::CurrentDevice().symbolPartCount = 2;
  DevicePartTable& parts = common::CurrentParts();
  parts.parts[0].state = 2;
  parts.parts[0].pageNumber = static_cast<int16_t>(common::CurrentPlanPage() + 1);
  parts.parts[1].state = 1;
  std::unique_ptr<DevicePartRecord[]> work(new DevicePartRecord[DEVICE_SYMBOL_PARTS]);
  memcpy(work.get(), parts.parts, sizeof parts.parts);
  strcpy(work[0].descriptions[2].text, "Coil");
  strcpy(work[1].descriptions[0].text, "Aux");
  KeepDeviceFunctionChanges(nullptr, work.get());
  EXPECT_EQ(DeviceDialog().partMarks[0], kPartStore) << "placed on another page";
  EXPECT_EQ(DeviceDialog().partMarks[1], kPartUntouched) << "not placed: stored, not marked";
  EXPECT_STREQ(parts.parts[1].descriptions[0].text, "Aux");
  EXPECT_EQ(DeviceDialog().symbolPartsEdited, 1);
}

// A function typed into row 1's cell and left with Down goes on in row 2, and Enter there on in row
// 3, where Escape ends the walk; the drop-down over the button columns of the last row takes a
// history entry, and Escape leaves the text as it was.
TEST_F(DeviceFunctions, FunctionsAreEditedInTheRowsAndPickedFromTheHistory) {
  char path[MAX_PATH] = "";
  common::InstallRootPath("ZarvoWin32\\UserSettings\\DeviceAttributes.Ini", path, sizeof path);
  WritePrivateProfileStringA("Functions", "Modul0", "Pump", path);
  EditorSteps steps;
  bool ok = false;
  std::string combo;
  int drop = 0;
  AnswerNextDialog(
      "SetDeviceFunctionsBox", IDOK,
      {RunCode([&](HWND dialog) {
         steps.Later(kTextEditorClass, [](HWND edit) {
           SetWindowTextA(edit, "Brake");
           EditorSteps::Press(edit, VK_DOWN);
         });
         steps.Later(kTextEditorClass, [](HWND edit) {
           SetWindowTextA(edit, "Fan");
           EditorSteps::Press(edit, VK_RETURN);
         });
         steps.Later(kTextEditorClass, [](HWND edit) { EditorSteps::Press(edit, VK_ESCAPE); });
         CursorOnListCell(GetDlgItem(dialog, 1663), 1, 2);
         BoxFunctionsListClick(dialog);
       }),
       RunCode([&](HWND dialog) {
         ok = IsWindowEnabled(GetDlgItem(dialog, IDOK)) != 0;
         for (int key : {VK_ESCAPE, VK_RETURN}) {
           steps.Later(kComboEditorClass, [key, &drop](HWND box) {
             drop = DropBelowCell(box);
             SendMessageA(box, CB_SETCURSEL, 0, 0);
             EditorSteps::Press(box, key);
           });
           CursorOnListCell(GetDlgItem(dialog, 1663), 4, 3);
           BoxFunctionsListClick(dialog);
           combo += Function(4) + ",";
         }
       })});
  EXPECT_EQ(ShowSetDeviceFunctionsBox(nullptr, 0, 0), 1);
  EXPECT_EQ(Function(1) + "," + Function(2) + "," + Function(3) + "," + Function(0), "Brake,Fan,Old,Old");
  EXPECT_TRUE(ok);
  EXPECT_EQ(combo, "Old,Pump,") << "Escape leaves the text";
  EXPECT_EQ(drop, 350) << "the open list reaches 350 pixels below the cell";
}

TEST_F(DeviceFunctions, TheFirstPointOfTheCurrentBoxPartIsPreselected) {
  DeviceDialog().part = 2;
  std::string shown;
  AnswerNextDialog("SetDeviceFunctionsBox", IDCANCEL, {RunCode([&](HWND dialog) {
                     char text[16] = "";
                     GetDlgItemTextA(dialog, 32101, text, sizeof text);
                     shown = text;
                   })});
  ShowSetDeviceFunctionsBox(nullptr, 0, 1);
  EXPECT_EQ(shown, "4");
  EXPECT_EQ(BoxFunctionsListDesc().current_item, 3);
}

}  // namespace
}  // namespace schemoratest
