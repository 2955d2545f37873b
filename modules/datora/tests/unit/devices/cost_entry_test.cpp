// The cost data entry: the rules of the connected items and of the typed fields on their own, and
// the dialogs "KoltsegMegadasBox" and "KapcsoltMegadasBox" over a nominal datum's cost record.
#include <gtest/gtest.h>

#include <string.h>

#include <fstream>
#include <sstream>

#include <commctrl.h>
#include <hubrix/qualified.h>
#include <testsupport/scratch.h>

#include "common/lists/cost_entry.h"
#include "devices/cost_hooks.h"
#include "devices_fixture.h"
#include "records/ond.h"

namespace datoratest {
namespace {

using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::PickRowText;
using standin::ui::RunCode;
using standin::ui::TypeText;

CostDataRecord WithItems(std::initializer_list<double> quantities) {
  CostDataRecord c = {};
  int i = 0;
  for (double q : quantities) {
    c.lineValues[i] = q;
    snprintf(c.lineCodes[i], sizeof c.lineCodes[i], "C%i", i + 1);
    ++i;
  }
  return c;
}

std::vector<std::string> Codes(const CostDataRecord& c) {
  std::vector<std::string> codes;
  for (int i = 0; i < common::kConnectedItems; ++i) codes.push_back(c.lineCodes[i]);
  while (!codes.empty() && codes.back().empty()) codes.pop_back();
  return codes;
}

TEST(ConnectedItems, TheCountEndsAtTheFirstSlotWithoutQuantity) {
  CostDataRecord c = WithItems({1, 2, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  EXPECT_EQ(common::ConnectedItemCount(c), 2);
  c.lineValues[2] = 3;
  EXPECT_EQ(common::ConnectedItemCount(c), 12);
}

TEST(ConnectedItems, RemovingAndMovingKeepTheSlotsBehindTheCountZero) {
  CostDataRecord c = WithItems({1, 2, 3});
  int selection = 2;
  ASSERT_TRUE(common::RemoveConnectedItem(c, 2, &selection));
  EXPECT_EQ(selection, 1) << "the last of three gone: the second is selected";
  EXPECT_EQ(Codes(c), (std::vector<std::string>{"C1", "C2"}));
  EXPECT_EQ(c.lineValues[2], 0.0);
  selection = 0;
  ASSERT_TRUE(common::RemoveConnectedItem(c, 0, &selection));
  EXPECT_EQ(selection, 0);
  EXPECT_EQ(Codes(c), std::vector<std::string>{"C2"});
  EXPECT_FALSE(common::RemoveConnectedItem(c, 1, &selection)) << "not an item";

  c = WithItems({1, 2, 3, 4});
  ASSERT_TRUE(common::MoveConnectedItemTo(c, 3, 0));
  EXPECT_EQ(Codes(c), (std::vector<std::string>{"C4", "C1", "C2", "C3"}));
  EXPECT_EQ(c.lineValues[0], 4.0);
  EXPECT_FALSE(common::MoveConnectedItemTo(c, 1, 4));
}

TEST(ConnectedItems, ItemsWithoutAMakerAreDropped) {
  CostDataRecord c = WithItems({1, 2, 3});
  strcpy(common::ConnectedItemMaker(c, 1).name, "ABC");
  c.lineNumbers[1] = 42;
  common::DropConnectedItemsWithoutMaker(c);
  EXPECT_EQ(Codes(c), std::vector<std::string>{"C2"});
  EXPECT_EQ(c.lineNumbers[0], 42);
  EXPECT_STREQ(common::ConnectedItemMaker(c, 0).name, "ABC");
  for (int i = 1; i < common::kConnectedItems; ++i) {
    EXPECT_EQ(c.lineValues[i], 0.0) << i;
    EXPECT_EQ(common::ConnectedItemMaker(c, i).name[0], 0) << i;
  }
}

TEST(ConnectedItems, TheQuantityButtons) {
  struct Case {
    double value;
    bool up;
    double result;
    bool beep;
  };
  const Case cases[] = {{1, false, 1, true}, {0.5, false, 1, true}, {3, false, 2, false},
                        {0.5, true, 1, false}, {2, true, 3, false}};
  for (const Case& c : cases) {
    bool beep = false;
    EXPECT_EQ(common::StepQuantity(c.value, c.up, &beep), c.result) << c.value << (c.up ? " up" : " down");
    EXPECT_EQ(beep, c.beep) << c.value;
  }
}

TEST(CostFields, NumbersTakeACommaAndTheirUnitButNothingElse) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  const Case cases[] = {{"12,5", true, 12.5},     {"12.5", true, 12.5},  {" 7 ", true, 7},
                        {"3,25 [Ft]...", true, 3.25}, {"12,5x", false, 0}, {"", false, 0},
                        {"1,2,3", false, 0},      {"abc", false, 0},     {"-2,5", true, -2.5}};
  for (const Case& c : cases) {
    double value = -99;
    EXPECT_EQ(common::ParseCostNumber(c.text, "[Ft]...", &value), c.ok) << c.text;
    EXPECT_EQ(value, c.ok ? c.value : -99) << c.text;
  }
}

TEST(CostFields, ALongerDescriptionMakesTheRecordManual) {
  struct Case {
    const char* description;
    int storedSource;
  };
  // The record opened with "abc" and source 1; "B" is chosen in the combo each time.
  const Case cases[] = {{"abcd", 0}, {"xyz", 1}, {"ab", 1}, {"abc", 1}};
  for (const Case& c : cases) {
    CostDataRecord cost = {};
    strcpy(cost.text, "abc");
    cost.flag = 1;
    common::CostEntryFields f;
    f.description = c.description;
    f.source = common::PriceSourceEntry(1);
    f.price = "0,00";
    f.hours = "0.00";
    bool bad = true;
    common::ApplyCostEntryFields(cost, f, 3, &bad);
    EXPECT_FALSE(bad);
    EXPECT_EQ(cost.flag, c.storedSource) << c.description;
    EXPECT_STREQ(cost.text, c.description);
  }
  // A price that is not a number keeps the record's.
  CostDataRecord cost = {};
  cost.values[0] = 7;
  common::CostEntryFields f;
  f.price = "7,5 Ft";
  f.hours = "0";
  bool bad = false;
  EXPECT_FALSE(common::ApplyCostEntryFields(cost, f, 0, &bad));
  EXPECT_TRUE(bad);
  EXPECT_EQ(cost.values[0], 7.0);
}

class CostEntryDialogTest : public DevicesFixture {
 protected:
  // The type "B16" of "Kismegszakító" with the datum "16A / 1P".
  void MakeDatum() {
    RunDevices({ClickOn(1603), ClickOn(1303), ClickOn(1623), TypeText(1628, "In"), TypeText(1629, "P\xf3lus"),
                ClickOn(1634), ClickOn(1657)},
               [] {
                 Name("Kapcsol\xf3k");
                 Name("Megszak\xedt\xf3k");
                 Name("Kismegszak\xedt\xf3");
                 Name("B16");
                 AnswerNextDialog("SetAdat2Box", IDOK, {TypeText(1665, "16A"), TypeText(1666, "1P")});
               });
  }
  static CostDataRecord Stored() {
    OpenDevicesForReading();
    CostDataRecord cost = {};
    const std::string bytes = Segment(4, 1, 3);
    memcpy(&cost, bytes.data(), std::min(bytes.size(), sizeof cost));
    DataBaseUnitClose(kReadUnit);
    return cost;
  }
  // A material store in the workspace with "A-1" at material 1, and the module's hooks.
  void MakeMaterialA1() {
    Build(1);
    OpenForWriting();
    AnyagSzamKI(kMaterialUnit, 3, 1, "A-1");
    CloseStore();
    FreeMaterialIndex();
    datora::InstallCostEntryHooks();
  }
  // The cost entry on the datum, the store open as the editor has it.
  static int RunCost(int editable) {
    OpenDevicesForWriting();
    const int result = KoltsegMegadas(nullptr, kDeviceUnit, 4, 1, 3, editable, 1);
    DataBaseUnitClose(kDeviceUnit);
    return result;
  }
};

TEST_F(CostEntryDialogTest, APriceWithADecimalCommaIsStoredWhole) {
  MakeDatum();
  RunDevices({ClickOn(1220)}, [] { AnswerNextDialog("KoltsegMegadasBox", IDOK, {TypeText(1221, "12,5")}); });
  const CostDataRecord cost = Stored();
  EXPECT_EQ(cost.values[0], 12.5);
  EXPECT_EQ(cost.flag, 1);
  EXPECT_STREQ(cost.text, "Kismegszak\xedt\xf3:B16\r\n      In   =16A\r\n      P\xf3lus=1P");
}

TEST_F(CostEntryDialogTest, UnchangedOrReadOnlyTheDialogWritesNothing) {
  MakeDatum();
  AnswerNextDialog("KoltsegMegadasBox", IDOK, {});
  EXPECT_EQ(RunCost(1), 1) << "confirmed without a change";

  datora::Application()->edit_permission = 0;
  std::string title, ok;
  bool cancelShown = true;
  AnswerNextDialog("KoltsegMegadasBox", IDOK, {RunCode([&](HWND d) {
                     char text[128] = {0};
                     GetWindowTextA(d, text, sizeof text);
                     title = text;
                     ok = Text(d, IDOK);
                     cancelShown = IsWindowVisible(GetDlgItem(d, IDCANCEL)) != 0;
                   })});
  EXPECT_EQ(RunCost(1), 1);
  EXPECT_EQ(title, "K\xf6lts\xe9g adatok (csak megtekint\xe9s)");
  EXPECT_EQ(ok, "Bez\xe1r");
  EXPECT_FALSE(cancelShown);
  EXPECT_EQ(Stored().values[0], 0.0);
}

// The unit and maker combos list "Koltseg.ini" up to its first missing key; 2071 keeps the typed
// maker in the history and 2072 takes it out again.
TEST_F(CostEntryDialogTest, TheCombosListTheirHistoryAndTheMakerButtonsKeepIt) {
  MakeDatum();
  root->WriteFile("ZarvoWin32/UserSettings/Koltseg.ini",
                  "[Quantity]\nModul0=db\nModul1=m\nModul3=kg\n[Manufacturer]\nModul0=Brinvexo\n");
  std::vector<int> counts;
  auto count = [&](HWND d, int id) { counts.push_back(static_cast<int>(SendDlgItemMessageA(d, id, CB_GETCOUNT, 0, 0))); };
  AnswerNextDialog("KoltsegMegadasBox", IDCANCEL,
                   {RunCode([&](HWND d) {
                      count(d, 1901);
                      count(d, 1902);
                    }),
                    TypeText(1902, "Zarvo Kft"), ClickOn(2071), RunCode([&](HWND d) { count(d, 1902); })});
  RunCost(1);
  EXPECT_EQ(counts, (std::vector<int>{2, 1, 2})) << "the third quantity key is missing; the maker added";
  const std::string ini = root->ReadFile("ZarvoWin32/UserSettings/Koltseg.ini");
  EXPECT_NE(ini.find("Zarvo Kft"), std::string::npos) << ini;
  AnswerNextDialog("KoltsegMegadasBox", IDCANCEL, {TypeText(1902, "Zarvo Kft"), ClickOn(2072)});
  RunCost(1);
  EXPECT_EQ(root->ReadFile("ZarvoWin32/UserSettings/Koltseg.ini").find("Zarvo Kft"), std::string::npos);
}

// Drags the selected row of the connected items and lets go at the given height below the top of
// a row (in the list's own coordinates), moving over that place first.
void DragItem(HWND dialog, int row, int ontoRow, int below) {
  HWND list = GetDlgItem(dialog, 1906);
  NMLISTVIEW drag;
  memset(&drag, 0, sizeof drag);
  drag.hdr.hwndFrom = list;
  drag.hdr.idFrom = 1906;
  drag.hdr.code = LVN_BEGINDRAG;
  drag.iItem = row;
  SendMessageA(dialog, WM_NOTIFY, 1906, reinterpret_cast<LPARAM>(&drag));
  RECT rect;
  ListView_GetItemRect(list, ontoRow, &rect, LVIR_BOUNDS);
  POINT point = {rect.left + 4, rect.top + below};
  MapWindowPoints(list, dialog, &point, 1);
  SendMessageA(dialog, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(point.x, point.y));
  SendMessageA(dialog, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

TEST_F(CostEntryDialogTest, ADraggedItemMovesOntoARowAndGoesBelowTheLast) {
  MakeDatum();
  OpenDevicesForWriting();
  ReadCostData(kDeviceUnit, 4, 1, 3);
  CostDataRecord& cost = common::ElementRecords().cost;
  const CostDataRecord items = WithItems({1, 2, 3});
  memcpy(cost.lineCodes, items.lineCodes, sizeof cost.lineCodes);
  memcpy(cost.lineValues, items.lineValues, sizeof cost.lineValues);
  ASSERT_GE(WriteCostData(kDeviceUnit, 4, 1, 3), 0);
  DataBaseUnitClose(kDeviceUnit);

  AnswerNextDialog("KoltsegMegadasBox", IDOK,
                   {standin::ui::PickRow(1906, 0), RunCode([](HWND d) { DragItem(d, 0, 2, 2); }),  // onto the last row
                    standin::ui::PickRow(1906, 2), RunCode([](HWND d) { DragItem(d, 2, 2, 200); })});  // below every row
  EXPECT_EQ(RunCost(1), 1) << "OK with the record written";
  const CostDataRecord stored = Stored();
  EXPECT_EQ(Codes(stored), (std::vector<std::string>{"C2", "C3"}));
  EXPECT_EQ(stored.lineValues[0], 2.0);
  EXPECT_EQ(stored.lineValues[2], 0.0);
}

// The list's context menu: "new" and "insert" only below twelve items, "modify", "insert" and
// "delete" only on a selected item, nothing without the edit permission. A greyed command cannot
// be chosen.
TEST_F(CostEntryDialogTest, TheItemMenuOffersWhatTheCountAndSelectionAllow) {
  MakeDatum();
  struct Case {
    int items;
    int row;        // picked before the right click, -1 none
    int command;
    bool editable;
    int chosen;     // what the menu gave
    int itemsAfter;
  };
  const Case cases[] = {{3, 2, 1318, true, 1318, 2},    // delete the selected one
                        {12, 0, 1315, true, 0, 12},     // no new item past twelve
                        {12, 0, 1319, true, 0, 12},     // nor an inserted one
                        {0, -1, 1316, true, 0, 0},      // nothing to modify
                        {3, 1, 1318, false, 0, 3}};     // read-only
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.items) + " items, command " + std::to_string(c.command));
    OpenDevicesForWriting();
    ReadCostData(kDeviceUnit, 4, 1, 3);
    CostDataRecord& cost = common::ElementRecords().cost;
    const CostDataRecord items = WithItems({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    memset(cost.lineCodes, 0, sizeof cost.lineCodes);
    memset(cost.lineValues, 0, sizeof cost.lineValues);
    memcpy(cost.lineCodes, items.lineCodes, sizeof cost.lineCodes[0] * static_cast<size_t>(c.items));
    memcpy(cost.lineValues, items.lineValues, sizeof cost.lineValues[0] * static_cast<size_t>(c.items));
    ASSERT_GE(WriteCostData(kDeviceUnit, 4, 1, 3), 0);
    DataBaseUnitClose(kDeviceUnit);
    datora::Application()->edit_permission = c.editable ? 1 : 0;
    std::vector<standin::ui::ControlAction> actions;
    if (c.row >= 0) actions.push_back(standin::ui::PickRow(1906, c.row));
    actions.push_back(RunCode([](HWND d) {
      NMHDR click = {GetDlgItem(d, 1906), 1906, static_cast<UINT>(NM_RCLICK)};
      SendMessageA(d, WM_NOTIFY, 1906, reinterpret_cast<LPARAM>(&click));
    }));
    AnswerNextDialog("KoltsegMegadasBox", IDOK, actions);
    standin::ui::Step menu;
    menu.kind = standin::ui::StepKind::Menu;
    menu.answer = c.command;
    standin::ui::Queue(menu);
    standin::ui::ClearEvents();
    standin::ui::ClearFailures();
    RunCost(c.editable ? 1 : 0);
    int chosen = -1;
    for (const standin::ui::Event& e : standin::ui::Events())
      if (e.kind == standin::ui::StepKind::Menu) chosen = static_cast<int>(e.answer);
    EXPECT_EQ(chosen, c.chosen);
    EXPECT_EQ(common::ConnectedItemCount(Stored()), c.itemsAfter);
    standin::ui::ClearFailures();
  }
  datora::Application()->edit_permission = 1;
}

TEST_F(CostEntryDialogTest, AnUnknownArticleCodeIsAskedAbout) {
  MakeDatum();
  MakeMaterialA1();

  // The second button keeps the item dialog; a known code then takes it.
  standin::ui::AnswerNextDialog("KoltsegMegadasBox", IDOK, {ClickOn(1315)});
  standin::ui::AnswerNextDialog("KapcsoltMegadasBox", IDOK,
                                {TypeText(1221, "Z-9"), ClickOn(IDOK), TypeText(1221, "A-1"), TypeText(1315, "Csavar")});
  standin::ui::AnswerNextBox(IDCANCEL);
  hubrix_double::Reset();
  EXPECT_GE(RunCost(1), 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"#161 Z-9"});
  CostDataRecord cost = Stored();
  EXPECT_EQ(common::ConnectedItemCount(cost), 1);
  EXPECT_STREQ(cost.lineCodes[0], "A-1");
  EXPECT_STREQ(cost.lineTexts[0], "Csavar");
  EXPECT_EQ(cost.lineNumbers[0], 1) << "linked to the material of the code";
  EXPECT_EQ(cost.lineValues[0], 1.0);

  // The first button drops the new item.
  standin::ui::AnswerNextDialog("KoltsegMegadasBox", IDOK, {ClickOn(1315)});
  standin::ui::AnswerNextDialog("KapcsoltMegadasBox", IDOK, {TypeText(1221, "Z-9"), ClickOn(IDOK)});
  standin::ui::AnswerNextBox(IDOK);
  EXPECT_EQ(RunCost(1), 1) << "nothing changed";
  EXPECT_EQ(common::ConnectedItemCount(Stored()), 1);
  FreeMaterialIndex();
}

// The pick button of "KapcsoltMegadasBox" through the selection library's test double: the
// material, its name and code come back, and the maker whose certified material database the
// choice was made in (none for the scope's own store, which the picker leaves open as unit 12 and
// the binding closes).
TEST_F(CostEntryDialogTest, APickedItemBringsTheMakerOfItsDatabase) {
  std::ifstream in(testsupport::InstallationDir() + "/../lib/libPickoraDouble.so", std::ios::binary);
  std::stringstream library;
  library << in.rdbuf();
  root->WriteFile("ZarvoWin32/Strovan/Pickora.dll", library.str());
  const short levels[] = {1, 64, 2048, 8192, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(21, "C:\\ZarvoWin32\\Data\\Forras.Msf", levels), 0);
  DataBaseUnitClose(21);
  MakeDatum();
  // A code typed without a maker is looked up in the workspace's material store on OK.
  MakeMaterialA1();
  static QualifiedDataBaseTable table;
  QualifiedDataBaseTable* const saved = ond->qualified_databases;
  struct Case {
    bool certified;
    const char* maker;
  };
  for (const Case& c : {Case{false, ""}, Case{true, "Brinvexo Gyar"}}) {
    SCOPED_TRACE(c.maker);
    memset(&table, 0, sizeof table);
    if (c.certified) {
      table.kinds[8].qualified = 1;
      table.kinds[8].selected = 2;
      QualifiedDataBaseSlot& slot = table.slots[QUALIFIED_SYMBOL_KINDS + 5 * QUALIFIED_MAKER_SLOTS + 2];
      strcpy(slot.name, c.maker);
      slot.version = 7;
      slot.unit = 40;
    }
    ond->qualified_databases = &table;
    root->WriteFile("PickoraAnswer.ini", std::string("[SetAnyag]\nChosen=1\nGroup=1\nMaterial=1\nName=Csavar\nCode=A-1\n") +
                                             (c.certified ? "" : "Store=C:\\ZarvoWin32\\Data\\Forras.Msf\n"));
    bool fieldsOpen = false;
    AnswerNextDialog("KoltsegMegadasBox", IDOK, {ClickOn(1315)});
    AnswerNextDialog("KapcsoltMegadasBox", IDOK, {ClickOn(1316), RunCode([&](HWND d) {
                                                    fieldsOpen = IsWindowEnabled(GetDlgItem(d, 1221)) &&
                                                                 IsWindowEnabled(GetDlgItem(d, 1315));
                                                  })});
    EXPECT_EQ(RunCost(1), 1) << "OK with the record written";
    ond->qualified_databases = saved;
    EXPECT_EQ(DataBaseCheck(12, 0, 1), -TABULON_ERROR_NOT_OPEN) << "the picker's store is closed again";
    EXPECT_EQ(fieldsOpen, !c.certified) << "an item with a maker keeps its code and name";
    CostDataRecord cost = Stored();
    const int last = common::ConnectedItemCount(cost) - 1;
    ASSERT_GE(last, 0);
    EXPECT_STREQ(cost.lineCodes[last], "A-1");
    EXPECT_STREQ(cost.lineTexts[last], "Csavar");
    EXPECT_EQ(cost.lineNumbers[last], 1);
    const ManufacturerRef& maker = common::ConnectedItemMaker(cost, last);
    EXPECT_STREQ(std::string(maker.name, strnlen(maker.name, sizeof maker.name)).c_str(), c.maker);
    EXPECT_EQ(maker.version, c.certified ? 7 : 0);
  }
  FreeMaterialIndex();
}

}  // namespace
}  // namespace datoratest
