// The symbol structure dialogs of a typeless device: the names typed in the connection sub-dialog
// arrive in the working parts through the structure dialog's fields (only within the part's
// connections), the sub-dialog's form follows the largest connection count, a placed part keeps
// its symbol, and OK leaves the device's own records as they were.
#include <string.h>

#include <string>

#include <commctrl.h>

#include <standin/ui_script.h>

#include "libs/devicedialogs/device_work_state.h"
#include "devices/part_list_rows.h"
#include "devices/symbol_structure_dialog.h"
#include "devices/typeless_structure_boxes.h"
#include "device_store_fixture.h"
#include "frame/circuit_state.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

// A typeless device of three parts: 0 placed with 2 connections, 1 unplaced (its connections are
// its symbol's), 2 placed with `third` connections; the working list a copy of the device's parts.
class SymbolStructure : public DeviceStoreFixture {
 protected:
  void Give(int third) {
    DeviceWorkRecord& w = common::CurrentDevice();
    w.typeReference = -1;
    w.symbolPartCount = 3;
    const int counts[3] = {2, 2, third};
    for (int i = 0; i < 3; ++i) {
      DevicePartRecord& p = common::CurrentParts().parts[i];
      p.symbolNumber = static_cast<int16_t>(12 + i);
      p.terminalCount = static_cast<int16_t>(counts[i]);
      p.state = i == 1 ? 0 : 2;
    }
    memcpy(WorkPartList(), common::CurrentParts().parts, sizeof common::CurrentParts().parts);
    memcpy(WorkTerminalList(), common::CurrentBoxes().points, sizeof common::CurrentBoxes().points);
    parts = common::CurrentParts();
  }
  void TearDown() override {
    NoTypeSymbolListDesc().current_item = 0;
    DeviceStoreFixture::TearDown();
  }
  static int Run(int row) {
    NoTypeSymbolListDesc().current_item = row;
    return static_cast<int>(RunSzimbolFelepitBox(MainWindow()));
  }
  static std::string Shown() {
    const auto shown = standin::ui::Events();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
      if (it->name.rfind("SzimbolCsatlakozBox", 0) == 0) return it->name;
    return "";
  }
  DevicePartTable parts{};
};

TEST_F(SymbolStructure, NamesTypedInTheConnectionFormReachTheWorkingPartOnly) {
  Give(4);
  AnswerNextDialog("SzimbolFelepitBox", IDOK, {ClickOn(1516)});
  AnswerNextDialog("SzimbolCsatlakozBox", IDOK,
                   {TypeText(1617, "Coil"), TypeText(32000, "A1"), TypeText(32001, "A2"), RunCode([](HWND d) {
                      // A field beyond the part's four connections: disabled, and a change there is ignored.
                      EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, 32004)));
                      SetDlgItemTextA(d, 32004, "X");
                    })});
  EXPECT_EQ(Run(2), 1);
  EXPECT_EQ(Shown(), "SzimbolCsatlakozBox") << "at most 8 connections: the short form";
  const DevicePartRecord& p = WorkPartList()[2];
  EXPECT_STREQ(p.freeText, "Coil");
  EXPECT_STREQ(p.terminals[0].name, "A1");
  EXPECT_STREQ(p.terminals[1].name, "A2");
  EXPECT_STREQ(p.terminals[4].name, "");
  EXPECT_EQ(memcmp(&common::CurrentParts(), &parts, sizeof parts), 0)
      << "the device's own parts stay (the unplaced rows' pictures are turned in the working list)";
}

TEST_F(SymbolStructure, APartWithMoreThanEightConnectionsOpensTheLongForm) {
  Give(12);
  AnswerNextDialog("SzimbolFelepitBox", IDCANCEL, {ClickOn(1516)});
  AnswerNextDialog("SzimbolCsatlakozBox16", IDOK, {TypeText(32011, "12")});
  EXPECT_EQ(Run(2), 0);
  EXPECT_EQ(Shown(), "SzimbolCsatlakozBox16");
  EXPECT_STREQ(WorkPartList()[2].terminals[11].name, "12");
}

TEST_F(SymbolStructure, APlacedPartKeepsItsSymbol) {
  Give(2);
  const int before = Beeps();
  bool offered = true;
  AnswerNextDialog("SzimbolFelepitBox", IDCANCEL, {RunCode([&offered](HWND d) {
                     offered = IsWindowEnabled(GetDlgItem(d, 1513)) != FALSE;
                     SendMessageA(d, WM_COMMAND, MAKEWPARAM(1513, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(d, 1513)));
                   })});
  EXPECT_EQ(Run(0), 0);
  EXPECT_FALSE(offered) << "the button is not offered for a placed part";
  EXPECT_EQ(Beeps(), before + 1) << "and only beeps when pressed anyway";
  EXPECT_EQ(WorkPartList()[0].symbolNumber, 12);

  AnswerNextDialog("SzimbolFelepitBox", IDCANCEL, {ClickOn(1513)});
  EXPECT_EQ(Run(1), 0);
  EXPECT_EQ(WorkPartList()[1].symbolNumber, 0) << "an unplaced part gives its symbol up";
  EXPECT_EQ(WorkPartList()[1].terminalCount, 0);
}

// The fields from 32101 stand over the list's columns: the part name edit over the data column,
// the connection name edit over the connection column, and they follow a column that is sized.
TEST_F(SymbolStructure, TheNameFieldsStandOverTheirColumns) {
  Give(2);
  struct Left {
    int name = 0, connection = 0;
  };
  Left atOpen, afterSizing;
  int columns[3] = {};
  auto lefts = [](HWND d) {
    auto left = [d](int id) {
      RECT r{};
      GetWindowRect(GetDlgItem(d, id), &r);
      return static_cast<int>(r.left);
    };
    return Left{left(32102) - left(32101), left(32104) - left(32101)};
  };
  AnswerNextDialog("SzimbolFelepitBox", IDCANCEL, {RunCode([&](HWND d) {
                     HWND list = GetDlgItem(d, 1663);
                     for (int c = 0; c < 3; ++c) columns[c] = ListView_GetColumnWidth(list, c);
                     atOpen = lefts(d);
                     ListView_SetColumnWidth(list, 0, columns[0] + 40);
                     NMHDR n{list, 1663, static_cast<UINT>(NM_HOVER)};
                     SendMessageA(d, WM_NOTIFY, 1663, reinterpret_cast<LPARAM>(&n));
                     afterSizing = lefts(d);
                   })});
  EXPECT_EQ(Run(0), 0);
  EXPECT_EQ(atOpen.name, columns[0]);
  EXPECT_EQ(atOpen.connection, columns[0] + columns[1] + columns[2]);
  EXPECT_EQ(afterSizing.name, columns[0] + 40);
  EXPECT_EQ(afterSizing.connection, columns[0] + 40 + columns[1] + columns[2]);
}

}  // namespace
}  // namespace schemoratest
