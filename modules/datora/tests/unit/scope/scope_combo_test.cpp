// The database scope combo 1111 of the master-data dialogs, shown in the material editor: the
// scope from the state byte, the entries the allowed flags offer with the manufacturer databases
// sorted by name, the selected entry, the switch to a manufacturer database with its errors, and
// the save and restore of the state.
#include <gtest/gtest.h>

#include <memory>

#include <hubrix/qualified.h>
#include <standin/display_list.h>

#include "datora_fixture.h"
#include "libs/datascope/scope_combo.h"
#include "common/masterdata/masterdata_files.h"

namespace datoratest {
namespace {

using datascope::ScopeCombo;

class ScopeComboTest : public DatoraFixture {
 public:
  void SetUp() override {
    DatoraFixture::SetUp();
    Enter();
    ScopeCombo() = datascope::ScopeComboState();
    table.reset(new QualifiedDataBaseTable());
    memset(table.get(), 0, sizeof *table);
    ond->qualified_databases = table.get();
    common::MasterData().currentKind = 9;
    hubrix_double::SetResult("GetFromModul_Manufacturer", 8);
    // Used slots 2, 5 and 7 of the material group, named out of order.
    Maker(2, "Maker10");
    Maker(5, "maker2");
    Maker(7, "Alpha");
  }
  void TearDown() override {
    ond->qualified_databases = nullptr;
    DatoraFixture::TearDown();
  }
  void Maker(int slot, const char* name) {
    QualifiedDataBaseSlot& s = table->slots[QUALIFIED_SYMBOL_KINDS + (8 - 3) * 48 + slot];
    strcpy(s.name, name);
    s.used = 1;
  }
  // The combo of the material editor's dialog as the fill leaves it: its row texts and selection.
  std::vector<std::string> Fill(int* selected = nullptr, int* single = nullptr) {
    std::vector<std::string> rows;
    standin::ui::AnswerNextDialog("EgyebAnyagBox", IDCANCEL, {standin::ui::RunCode([&](HWND d) {
                                    const int result = datascope::FillDataBaseScopeCombo(d);
                                    if (single) *single = result;
                                    const LRESULT count = SendDlgItemMessageA(d, 1111, CB_GETCOUNT, 0, 0);
                                    for (LRESULT i = 0; i < count; ++i) {
                                      char text[64] = {0};
                                      SendDlgItemMessageA(d, 1111, CB_GETLBTEXT, static_cast<WPARAM>(i),
                                                          reinterpret_cast<LPARAM>(text));
                                      rows.push_back(text);
                                    }
                                    if (selected) *selected = static_cast<int>(SendDlgItemMessageA(d, 1111, CB_GETCURSEL, 0, 0));
                                  })});
    DialogBoxParamA(datora::Resources(), "EgyebAnyagBox", mainWindow, Proc, 0);
    return rows;
  }
  static INT_PTR CALLBACK Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) EndDialog(dialog, 0);
    return message == WM_INITDIALOG || message == WM_COMMAND;
  }
  std::unique_ptr<QualifiedDataBaseTable> table;
};

TEST_F(ScopeComboTest, TheStateByteGivesTheScope) {
  struct Case {
    int byte, current, index;
  };
  const Case cases[] = {{0, 4, 1}, {1, 8, 2}, {3, 32, 4}, {2, 2, 0}, {7, 2, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(datascope::InitDataBaseScopeFromState(c.byte), c.byte);
    EXPECT_EQ(ScopeCombo().current, c.current) << c.byte;
    EXPECT_EQ(ScopeCombo().index, c.index) << c.byte;
    EXPECT_EQ(ScopeCombo().allowed, c.current) << c.byte;
  }
}

TEST_F(ScopeComboTest, TheEntriesFollowTheAllowedFlags) {
  struct Case {
    uint8_t allowed;
    int current;
    std::vector<std::string> rows;
    int selected;
    const char* why;
  };
  table->kinds[8].qualified = 1;
  table->kinds[8].selected = 2;
  table->kinds[8].lift_data = 7;
  const Case cases[] = {
      {4, 4, {"WorkSpace..."}, 0, "one entry"},
      {1 | 2 | 4 | 8 | 16, 8, {"Valamennyi adatb\xe1zis", "Project...", "WorkSpace...", "Central...", "Qualified..."}, 3,
       "the fixed entries"},
      {16 | 128 | 4, 4, {"WorkSpace..."}, 0, "128 leaves the certified entry out"},
      {4 | 32, 32, {"WorkSpace...", "Alpha", "maker2", "Maker10"}, 3, "sorted by name; the group's selected slot"},
      {32 | 64, 32, {"Maker10"}, 0, "only the selected one"},
      {32 | 128, 32, {"maker2", "Maker10"}, 1, "without the recorded default slot"},
  };
  for (const Case& c : cases) {
    ScopeCombo().allowed = c.allowed;
    ScopeCombo().current = c.current;
    int selected = -1, single = -1;
    EXPECT_EQ(Fill(&selected, &single), c.rows) << c.why;
    EXPECT_EQ(selected, c.selected) << c.why;
    EXPECT_EQ(single, c.rows.size() <= 1 ? 1 : 0) << c.why;
  }
}

TEST_F(ScopeComboTest, FlagSixtyFourWithoutASelectedSlotOffersNoManufacturer) {
  ScopeCombo().allowed = 4 | 32 | 64;
  ScopeCombo().current = 4;
  EXPECT_EQ(Fill(), std::vector<std::string>{"WorkSpace..."});
}

TEST_F(ScopeComboTest, TheSwitchToAManufacturerDataBase) {
  ScopeCombo().group = 8;
  struct Case {
    int slot;
    int reopened;
    int result;
    const char* box;
  };
  const Case cases[] = {{48, 20, 1, "[1001]"}, {3, 20, 1, "[1002]"}, {2, 5, 1, nullptr}, {2, 20, 0, nullptr}};
  for (const Case& c : cases) {
    hubrix_double::SetResult("ReOpenQualifiedDataBase_Manufacturer", c.reopened);
    ond->edit_permission = 1;
    standin::ui::ClearEvents();
    int write = 0;
    EXPECT_EQ(datascope::SelectQualifiedManufacturerDataBase(mainWindow, c.slot, &write), c.result) << c.slot;
    bool boxed = false;
    for (const standin::ui::Event& e : standin::ui::Events())
      if (c.box && e.name.find(c.box) != std::string::npos) boxed = true;
    EXPECT_EQ(boxed, c.box != nullptr) << c.slot;
    if (c.result == 0) {
      EXPECT_STREQ(ScopeCombo().chosenName, "Maker10");
      EXPECT_EQ(ScopeCombo().chosenUnit, 20);
      EXPECT_EQ(table->kinds[8].selected, 2);
      EXPECT_EQ(table->kinds[8].qualified, 1);
      EXPECT_EQ(ScopeCombo().stateFile, "C:\\ZarvoWin32\\Gyarto\\Maker10-Anyagok.Sta");
    } else {
      EXPECT_EQ(ond->edit_permission, 0) << "the permission is cleared first";
    }
  }
}

// An entry's value past the last slot draws the last slot (47), its name and "| " with its second
// text; a fixed entry its text.
TEST_F(ScopeComboTest, AnItemValueAboveTheLastSlotDrawsSlotFortySeven) {
  Maker(47, "Last47");
  strcpy(table->slots[QUALIFIED_SYMBOL_KINDS + (8 - 3) * 48 + 47].text_a, "Second");
  ScopeCombo().group = 8;
  ScopeCombo().firstManufacturer = 1;
  ScopeCombo().positions[1] = 0;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 300, 20);
  HGDIOBJ old = SelectObject(dc, bitmap);
  auto draw = [&](ULONG_PTR value) {
    DRAWITEMSTRUCT item;
    memset(&item, 0, sizeof item);
    item.CtlID = 1111;
    item.hDC = dc;
    item.rcItem = RECT{0, 0, 300, 20};
    item.itemData = value;
    datascope::DrawDataBaseScopeItem(&item);
  };
  draw(1 + 60);
  draw(0);
  std::vector<std::string> texts;
  for (const auto& op : standin::gdi::BitmapPainting(bitmap).ops)
    if (op.call == standin::gdi::Call::DrawText) texts.push_back(op.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"Last47", "| Second", "Project..."}));
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
}

TEST_F(ScopeComboTest, SaveAndRestoreKeepTheState) {
  ScopeCombo().allowed = 4 | 32;
  ScopeCombo().current = 32;
  ScopeCombo().index = 4;
  ScopeCombo().positions[2] = 0;
  datascope::SaveOrRestoreScopeState(1);
  EXPECT_EQ(ScopeCombo().index, -1);
  EXPECT_EQ(ScopeCombo().positions[2], 255);
  ScopeCombo().current = 4;
  datascope::SaveOrRestoreScopeState(0);
  EXPECT_EQ(ScopeCombo().current, 32);
  EXPECT_EQ(ScopeCombo().index, 4);
  EXPECT_EQ(ScopeCombo().positions[2], 0);
}

}  // namespace
}  // namespace datoratest
