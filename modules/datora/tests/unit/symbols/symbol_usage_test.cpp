// The where-used check: the matching rule of a device type's row, the rows of a device store built
// with the framework's writers (a nominal entry with its own arrangement symbol among them), and
// the dialog "IsAppendElemBox" before a deletion in the editor: users refuse it, an unreadable
// device store leaves the check incomplete and refuses it too, a frame without users is deleted.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <commctrl.h>
#include <drawcore/testing.h>
#include <tabulon.h>

#include "common/masterdata/connect_points.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/name_lists.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/pages/picture_grid.h"
#include "libs/masterdialogs/symbol_choice.h"
#include "symbol_editor_fixture.h"
#include "common/masterdata/element_records.h"
#include "symbols/symbol_usage.h"

namespace datoratest {
namespace {

using datora::RowUsesSymbol;
using datora::TypeUserRow;

TEST(SymbolUsageRuleTest, ARowIsAUserByItsKindsReferenceAndCertifiedNumbersAre2048Higher) {
  struct Case {
    int kind;
    std::vector<int> symbols;
    int arrangement;
    int current;
    std::vector<int> frameUsers;
    bool certified;
    bool uses;
  };
  const Case cases[] = {
      {2, {3, 7}, -1, 7, {}, false, true},
      {2, {2055}, -1, 7, {}, true, true},
      {2, {2055}, -1, 7, {}, false, false},
      {2, {7}, -1, 7, {}, true, false},
      {3, {9}, -1, 9, {}, false, true},
      {1, {4, 9}, -1, 1, {3, 9}, false, true},
      {1, {4}, -1, 1, {3, 9}, false, false},
      {1, {2057}, -1, 1, {9}, true, true},
      {1, {}, -1, 1, {}, false, false},
      {4, {}, 12, 12, {}, false, true},
      {4, {12}, 5000, 12, {}, false, false},
      {5, {12}, 12, 12, {}, false, false},
  };
  for (const Case& c : cases) {
    TypeUserRow row;
    row.symbols = c.symbols;
    row.arrangement = c.arrangement;
    EXPECT_EQ(RowUsesSymbol(row, c.kind, c.current, c.frameUsers, c.certified), c.uses)
        << "kind " << c.kind << " current " << c.current << (c.certified ? " certified" : "");
  }
}

constexpr int kSymbolUsageUnit = 2;
constexpr char kFolder[] = "C:\\ZarvoWin32\\Data\\";

class SymbolUsageTest : public SymbolEditorFixture {
 public:
  void TearDown() override {
    DataBaseSetNoError(TABULON_ERROR_NOT_OPEN);
    DataBaseUnitClose(kSymbolUsageUnit);
    SymbolEditorFixture::TearDown();
  }
  // The unit the store builders write.
  static int& Building() {
    static int unit = kSymbolUsageUnit;
    return unit;
  }
  static void Element(int level, int n, const std::string& name, int segments) {
    ASSERT_GE(DataBaseSetSegmens(Building(), level, n, segments), 0);
    ASSERT_GE(DataBaseNameWrite(Building(), level, n, name.c_str()), 0);
  }
  static void List(int level, int parent, const std::vector<std::pair<int, std::string>>& children, int itemBytes,
                   const char* tag, int tagBytes) {
    std::vector<char> buffer(static_cast<size_t>(tagBytes + itemBytes * 130), 0);
    for (size_t i = 0; i < children.size(); ++i) {
      char* item = buffer.data() + tagBytes + i * static_cast<size_t>(itemBytes);
      const int16_t number = static_cast<int16_t>(children[i].first);
      memcpy(item, &number, 2);
      memcpy(item + 2, children[i].second.c_str(), children[i].second.size());
    }
    ASSERT_GE(DataNameListKI_Version(Building(), level, itemBytes, buffer.data(), parent, static_cast<int>(children.size()), tag,
                                     tagBytes),
              0);
  }
  static void Structure(int type, const std::vector<int>& symbols) {
    DeviceConnectPointList& points = common::DeviceConnectPoints();
    memset(&points, 0, sizeof points);
    points.count = static_cast<int16_t>(symbols.size());
    for (size_t i = 0; i < symbols.size(); ++i) points.items[i].symbol_number = static_cast<int16_t>(symbols[i]);
    ASSERT_GE(WriteDeviceSymbolConnectPoints(Building(), type, 1), 0);
  }
  // Main group "M1" / group "G1" / device name "N1" with the types "T1" (circuit symbols 1 and 5)
  // and "T2" (symbol 2, arrangement symbol 12 of its nominal "16A 230V", reference 5012); the
  // store of the workspace on unit 2, closed, or a maker's store left open on its unit.
  void BuildDeviceStore(int unit = kSymbolUsageUnit, const char* file = "Keszulek", std::vector<int> firstTypeSymbols = {1, 5}) {
    Building() = unit;
    const char* folder = unit == kSymbolUsageUnit ? kFolder : "C:\\ZarvoWin32\\Gyarto\\";
    if (unit == kSymbolUsageUnit) std::remove(root->Host("ZarvoWin32/Data/Keszulek.Msf").c_str());
    const short levels[] = {129, 512, 2048, 8192, 16000, 0};
    ASSERT_GE(CreateMasterDataFile(unit, folder, file, levels, common::kDeviceSignature), 0);
    Element(0, 2, "M1", 1);
    Element(1, 1, "G1", 2);
    Element(2, 1, "N1", 4);
    Element(3, 1, "T1", 12);
    Element(3, 2, "T2", 12);
    Element(4, 1, "16A 230V", 6);
    List(0, 1, {{2, "M1"}}, 39, "NameList_V10.0", 15);
    List(0, 2, {{1, "G1"}}, 39, "NameList_V10.0", 15);
    List(1, 1, {{1, "N1"}}, 39, "NameList_V10.0", 15);
    List(2, 1, {{1, "T1"}, {2, "T2"}}, 43, "TypeList_V10.0", 15);
    List(3, 2, {{1, "16A 230V"}}, 69, "NominalList_V10.0", 18);
    Structure(1, firstTypeSymbols);
    Structure(2, {2});
    const int16_t reference[2] = {5012, 0};
    ASSERT_GE(DataBaseSegmensWrite(unit, 4, 1, 6, reference, 2), 0);
    if (unit == kSymbolUsageUnit) DataBaseUnitClose(kSymbolUsageUnit);
    Building() = kSymbolUsageUnit;
  }
  void Unreadable() {
    std::ofstream(root->Host("ZarvoWin32/Data/Keszulek.Msf"), std::ios::binary) << std::string(600, 'x');
  }
  struct Seen {
    bool okVisible = false, okEnabled = false;
    int tabs = 0, rows = -1;
    std::vector<std::string> cells;
    std::string status;
    // The example cells of the frame's page: the symbols they show, the kind meanwhile, and how
    // often their painting drew the user's line.
    std::vector<int> gridIds;
    int kindWhileOpen = 0;
    int linesPainted = 0;
  };
  // The where-used dialog's state when it opened, then the button.
  static void Watch(Seen& seen, INT_PTR button) {
    standin::ui::AnswerNextDialog("IsAppendElemBox", button, {standin::ui::RunCode([&seen](HWND d) {
                                    HWND ok = GetDlgItem(d, IDOK);
                                    seen.okVisible = IsWindowVisible(ok) != 0;
                                    seen.okEnabled = IsWindowEnabled(ok) != 0;
                                    seen.tabs = static_cast<int>(SendDlgItemMessageA(d, 1799, TCM_GETITEMCOUNT, 0, 0));
                                    HWND page = GetWindow(d, GW_CHILD);
                                    for (; page; page = GetWindow(page, GW_HWNDNEXT))
                                      if (GetDlgItem(page, 1704)) break;
                                    if (!page) return;
                                    char text[200] = {0};
                                    GetDlgItemTextA(page, 1704, text, sizeof text);
                                    seen.status = text;
                                    if (HWND list = GetDlgItem(page, 1705)) {
                                      seen.rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
                                      for (int r = 0; r < seen.rows; ++r)
                                        for (int c = 0; c < 5; ++c) {
                                          char cell[80] = {0};
                                          LVITEMA item = {};
                                          item.iSubItem = c;
                                          item.pszText = cell;
                                          item.cchTextMax = sizeof cell;
                                          SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(r), reinterpret_cast<LPARAM>(&item));
                                          seen.cells.push_back(cell);
                                        }
                                    } else {
                                      for (const common::SymbolGridCell& cell : common::SymbolGrid().cells)
                                        if (cell.entryId > 0) seen.gridIds.push_back(cell.entryId);
                                      seen.kindWhileOpen = datora::Editor().kind;
                                      drawcore::ClearDisplayList();
                                      RepaintSymbolGrid(page);
                                      for (const drawcore::DisplayItem& item : drawcore::DisplayList())
                                        // The symbol's own line from (0, 0) to (10, 5).
                                        seen.linesPainted += item.op == drawcore::DisplayOp::Line && item.points.size() == 2 &&
                                                             item.points[1].x == 10 && item.points[1].y == 5;
                                      HWND users = GetDlgItem(page, 31102);
                                      seen.rows = static_cast<int>(SendMessageA(users, LB_GETCOUNT, 0, 0));
                                      for (int r = 0; r < seen.rows; ++r) {
                                        char cell[80] = {0};
                                        SendMessageA(users, LB_GETTEXT, static_cast<WPARAM>(r), reinterpret_cast<LPARAM>(cell));
                                        seen.cells.push_back(cell);
                                      }
                                    }
                                  })});
  }
};

TEST_F(SymbolUsageTest, EveryTypeOfTheStoreGivesARowAndOwnNominalArrangementsOneMore) {
  BuildDeviceStore();
  datora::SymbolEditorState& e = datora::Editor();
  e.scope = 0;
  e.folder = kFolder;
  e.kind = 2;
  datora::UsageRows circuit = datora::GatherTypeUserRows();
  ASSERT_EQ(circuit.rows.size(), 2u);
  EXPECT_TRUE(circuit.Complete());
  EXPECT_EQ(circuit.stores[0].label, "WorkSpace...");
  EXPECT_EQ(circuit.rows[0].group + "/" + circuit.rows[0].subgroup + "/" + circuit.rows[0].name + "/" + circuit.rows[0].type,
            "M1/G1/N1/T1");
  EXPECT_EQ(circuit.rows[0].symbols, (std::vector<int>{1, 5}));
  EXPECT_EQ(circuit.rows[1].symbols, (std::vector<int>{2}));
  e.kind = 4;
  datora::UsageRows arrangement = datora::GatherTypeUserRows();
  ASSERT_EQ(arrangement.rows.size(), 3u);
  EXPECT_EQ(arrangement.rows[2].type, "+ ---> 16A");
  EXPECT_EQ(arrangement.rows[2].arrangement, 12);
  EXPECT_TRUE(RowUsesSymbol(arrangement.rows[2], 4, 12, {}, false));
  EXPECT_FALSE(RowUsesSymbol(arrangement.rows[1], 4, 12, {}, false));
  // An unreadable store: no rows, and the check says it is incomplete.
  Unreadable();
  e.kind = 2;
  datora::UsageRows broken = datora::GatherTypeUserRows();
  EXPECT_TRUE(broken.rows.empty());
  EXPECT_FALSE(broken.Complete());
}

TEST_F(SymbolUsageTest, AUsedSymbolAndAnIncompleteCheckAreNotDeletedAndAFreeOneIs) {
  BuildDeviceStore();
  standin::ui::AnswerNextBox(IDYES, "Radadevo");
  Seen used, broken, free;
  int countAfterRefusals = 0, countAfterDelete = 0;
  RunEditor(2, {[&] {
    NewSymbol("Ny\xedt\xf3");
    NewSymbol("Z\xe1r\xf3");
    NewSymbol("Harmadik");
    // Symbol 1 is used by "T1".
    datora::Editor().choice.number = 1;
    // With OK disabled only Cancel ends the dialog.
    Watch(used, IDCANCEL);
    Command(20107);
    Unreadable();
    datora::Editor().choice.number = 2;
    Watch(broken, IDCANCEL);
    Command(20107);
    countAfterRefusals = datora::Editor().listCount;
    // A free symbol with every store readable.
    BuildDeviceStore();
    datora::Editor().choice.number = 3;
    Watch(free, IDOK);
    standin::ui::AnswerNextBox(IDYES);
    Command(20107);
    countAfterDelete = datora::Editor().listCount;
  }});
  EXPECT_EQ(used.tabs, 1);
  EXPECT_TRUE(used.okVisible);
  EXPECT_FALSE(used.okEnabled);
  ASSERT_EQ(used.rows, 1);
  EXPECT_EQ(std::vector<std::string>(used.cells.begin(), used.cells.end()),
            (std::vector<std::string>{"WorkSpace...", "M1", "G1", "N1", "T1"}));
  EXPECT_EQ(used.status, "(1)");
  EXPECT_FALSE(broken.okEnabled) << "an incomplete check never deletes";
  ASSERT_EQ(broken.rows, 1);
  EXPECT_EQ(broken.cells[0], "WorkSpace...");
  EXPECT_EQ(broken.status, broken.cells[1]);
  EXPECT_FALSE(broken.status.empty());
  EXPECT_EQ(countAfterRefusals, 3);
  EXPECT_TRUE(free.okEnabled);
  EXPECT_EQ(free.rows, 0);
  EXPECT_EQ(countAfterDelete, 2);
}

TEST_F(SymbolUsageTest, AFrameUsedByACircuitSymbolListsItAndAFreeFrameGoesOnlyAfterOk) {
  standin::ui::AnswerNextBox(IDYES, "Radadevo");
  RunEditor(1, {[&] {
    NewSymbol("K10x20");
    NewSymbol("K20x20");
    Command(1003);
  }});
  RunEditor(2, {[&] {
    NewSymbol("Ny\xedt\xf3");
    datora::Editor().frameNumber = 1;
    datora::Editor().SymbolDataChanged = true;
    DrawLine();
    Command(1003);
  }});
  Seen used, informing, cancelled, free;
  int countAfterCancel = 0, countAfterDelete = 0, kindAfter = 0;
  bool frameKept = false;
  RunEditor(1, {[&] {
    datora::Editor().choice.number = 1;
    const SymbolFrameRecord frame = common::FrameWorkRecord();
    Watch(used, IDCANCEL);
    Command(20107);
    kindAfter = datora::Editor().kind;
    frameKept = memcmp(&frame, &common::FrameWorkRecord(), sizeof frame) == 0;
    Watch(informing, IDCANCEL);
    Command(1641);
    datora::Editor().choice.number = 2;
    Watch(cancelled, IDCANCEL);
    Command(20107);
    countAfterCancel = datora::Editor().listCount;
    Watch(free, IDOK);
    standin::ui::AnswerNextBox(IDYES);
    Command(20107);
    countAfterDelete = datora::Editor().listCount;
  }});
  EXPECT_EQ(used.tabs, 2);
  EXPECT_FALSE(used.okEnabled);
  EXPECT_EQ(used.cells, (std::vector<std::string>{"Ny\xedt\xf3"}));
  EXPECT_EQ(used.gridIds, (std::vector<int>{1})) << "the user in an example cell";
  EXPECT_EQ(used.kindWhileOpen, 11);
  EXPECT_GE(used.linesPainted, 1) << "the cell draws the symbol";
  EXPECT_EQ(kindAfter, 1);
  EXPECT_TRUE(frameKept);
  EXPECT_EQ(used.status, "(1)");
  EXPECT_FALSE(informing.okVisible) << "OK is hidden while it only informs";
  EXPECT_TRUE(cancelled.okEnabled);
  EXPECT_EQ(cancelled.rows, 0);
  EXPECT_FALSE(cancelled.status.empty());
  EXPECT_EQ(countAfterCancel, 2);
  EXPECT_EQ(countAfterDelete, 1);
}

TEST_F(SymbolUsageTest, TheFrameChoiceSetsTheCircuitSymbolsFrameAndRemembersItCancelChangesNothing) {
  standin::ui::AnswerNextBox(IDYES, "Radadevo");
  RunEditor(1, {[&] {
    NewSymbol("K10x20");
    NewSymbol("K20x20");
  }});
  SymbolFrameRecord second = {};
  int frameAfterCancel = 0, frameAfterChoice = 0, symbolAfterChoice = 0, storedFrame = 0;
  bool changedAfterCancel = true, changedAfterChoice = false, stateAfterCancel = true;
  std::string frameName;
  RunEditor(2, {[&] {
    NewSymbol("Ny\xedt\xf3");
    datora::SymbolEditorState& e = datora::Editor();
    e.SymbolDataChanged = e.SymbolGraphicsChanged = false;
    standin::ui::AnswerNextDialog("SzimbolSelectBox", IDCANCEL);
    Command(20117);
    frameAfterCancel = e.frameNumber;
    changedAfterCancel = e.SymbolDataChanged;
    stateAfterCancel = GetFileAttributesA(datora::FrameChoiceStatePath().c_str()) != INVALID_FILE_ATTRIBUTES;
    standin::ui::AnswerNextDialog("SzimbolSelectBox", 0, {standin::ui::ClickOn(31001)});
    Command(20117);
    frameAfterChoice = e.frameNumber;
    symbolAfterChoice = e.choice.number;
    changedAfterChoice = e.SymbolDataChanged && e.SymbolGraphicsChanged;
    frameName = e.frameName;
    ReadSymbolFrameRecord(e.unit, 2, &second);
    EXPECT_EQ(memcmp(&common::FrameWorkRecord(), &second, sizeof second), 0);
    Command(1003);
    GetSymbolFrameNumber(e.unit, 1, &storedFrame);
  }});
  EXPECT_EQ(frameAfterCancel, -1);
  EXPECT_FALSE(changedAfterCancel);
  EXPECT_FALSE(stateAfterCancel) << "Cancel leaves the frame-choice state file alone";
  EXPECT_EQ(frameAfterChoice, 2);
  EXPECT_EQ(symbolAfterChoice, 1);
  EXPECT_TRUE(changedAfterChoice);
  EXPECT_EQ(frameName, "K20x20");
  EXPECT_EQ(storedFrame, 2);
  datora::SymbolChoiceState remembered = datora::ResetChoiceState();
  ASSERT_EQ(datora::LoadChoiceState(datora::FrameChoiceStatePath(), remembered), 1);
  EXPECT_EQ(remembered.number, 2);
}

TEST_F(SymbolUsageTest, TheCostNumberIsWrittenOnlyForAnElementAndARealCode) {
  standin::ui::AnswerNextBox(IDYES, "Radadevo");
  int refusedByCode = 0, refusedByElement = 0, written = -1;
  std::string stored;
  RunEditor(2, {[&] {
    NewSymbol("Ny\xedt\xf3");
    const datora::SymbolEditorState& e = datora::Editor();
    refusedByCode = ::WriteCostNumber(e.unit, e.level, 1, "?K");
    refusedByElement = ::WriteCostNumber(e.unit, e.level, 0, "K-1");
    char before[16] = {0};
    int length = 0;
    DataBaseSegmensRead(e.unit, e.level, 1, 4, before, sizeof before, &length);
    EXPECT_EQ(length, 0) << "nothing written by the refusals";
    written = ::WriteCostNumber(e.unit, e.level, 1, "K-123");
    char after[16] = {0};
    DataBaseSegmensRead(e.unit, e.level, 1, 4, after, sizeof after, &length);
    stored = std::string(after, static_cast<size_t>(length));
  }});
  EXPECT_EQ(refusedByCode, -1);
  EXPECT_EQ(refusedByElement, -1);
  EXPECT_GE(written, 0);
  EXPECT_EQ(stored, std::string("K-123") + std::string(10, '\0'));
}

// In the qualified scope a device type refers to certified symbol n as n + 2048; the makers'
// device databases of the certified-database table are searched too, each under its maker's
// name, and one that does not open leaves the check incomplete.
TEST_F(SymbolUsageTest, TheQualifiedScopeSearchesTheMakersDeviceDataBasesForCertifiedNumbers) {
  BuildDeviceStore(kSymbolUsageUnit, "Keszulek", {2055});
  BuildDeviceStore(22, "Alfa-Keszulek", {3, 2055});
  auto table = std::make_unique<QualifiedDataBaseTable>();
  memset(table.get(), 0, sizeof *table);
  ond->qualified_databases = table.get();
  for (const auto& [slot, name] : {std::pair<int, const char*>{0, "Alfa"}, {2, "Gamma"}}) {
    QualifiedDataBaseSlot& entry = table->slots[QUALIFIED_SYMBOL_KINDS + (5 - 3) * 48 + slot];
    strcpy(entry.name, name);
    entry.used = 1;
  }
  hubrix_double::SetResult("DetectionQualifiedDataBaseType_Manufacturer", 1);
  hubrix_double::SetResult("OpenQualifiedDataBase_Manufacturer.Alfa", 22);
  datascope::Scope().centerInUse = 0;
  datora::SymbolEditorState& e = datora::Editor();
  e.kind = 2;
  e.scope = datascope::kScopeQualified;
  e.scopeFlags = datora::kScopeFlagQualified;
  strcpy(datora::State().scopeFolder, "C:\\ZarvoWin32\\Gyarto\\");
  const datora::UsageRows rows = datora::GatherTypeUserRows();
  std::vector<std::string> users, stores;
  for (const TypeUserRow& row : rows.rows)
    if (RowUsesSymbol(row, 2, 7, {}, true)) users.push_back(row.label + ":" + row.type);
  for (const datora::SearchedStore& store : rows.stores) stores.push_back(store.label + (store.searched ? "" : " not searched"));
  DataBaseUnitClose(22);
  ond->qualified_databases = nullptr;
  e.scopeFlags = 0;
  EXPECT_EQ(users, (std::vector<std::string>{"WorkSpace...:T1", "Alfa:T1"}));
  EXPECT_EQ(stores, (std::vector<std::string>{"WorkSpace...", "Alfa", "Gamma not searched"}));
  EXPECT_FALSE(rows.Complete());
  // In the workspace the same row is no user of symbol 7.
  EXPECT_FALSE(RowUsesSymbol(rows.rows[0], 2, 7, {}, false));
}

}  // namespace
}  // namespace datoratest
