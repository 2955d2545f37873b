// The take-over of a symbol from another store (1640): the central store's symbols taken into the
// workspace's (the number kept while free, else the first free one; a name the list has already
// overwrites after OK in "SetNewSzimbolNameBox" or is added under a new name), nothing to take
// from without another scope, and the frame of a circuit symbol compared with the destination's
// frame of the same name.
#include <gtest/gtest.h>

#include <string.h>

#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <tabulon.h>

#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/symbol_graphics.h"
#include "libs/datascope/data_scope.h"
#include "libs/datascope/scope_combo.h"
#include "shell/element_records.h"
#include "symbol_editor_fixture.h"
#include "symbols/cabinet_views.h"
#include "symbols/symbol_kinds.h"
#include "symbols/symbol_takeover.h"

namespace datoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::TypeText;

class SymbolTakeOverTest : public SymbolEditorFixture {
 public:
  static std::vector<int> Messages() {
    std::vector<int> ids;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion")) ids.push_back(static_cast<int>(c.numbers[2]));
    return ids;
  }
  // The list of the open store as "number:name".
  static std::vector<std::string> List() {
    const datora::SymbolEditorState& e = datora::Editor();
    std::vector<std::string> out;
    if (LoadSymbolList(e.unit, e.kind) < 0) return out;
    const common::MasterDataState& md = common::MasterData();
    for (int i = 0; i < md.symbolCount; ++i)
      out.push_back(std::to_string(md.symbolList[i].number) + ":" + std::string(md.symbolList[i].name));
    FreeSymbolList();
    return out;
  }
  void InScope(int scope) {
    datora::SetScope(scope, false);
    datora::SetScopeFolder();
    datascope::Scope().current = 1;
  }
  // The arrangement symbols' manufacturer databases: slot 0 "Alfa" on unit 20 and slot 1 "Beta"
  // on unit 21, each with one symbol (number 1, "A1" and "B1") carrying the drawing.
  static constexpr int kGroup = 3;
  std::unique_ptr<QualifiedDataBaseTable> MakerTable() {
    auto table = std::make_unique<QualifiedDataBaseTable>();
    memset(table.get(), 0, sizeof *table);
    ond->qualified_databases = table.get();
    hubrix_double::SetResult("GetFromModul_Manufacturer", kGroup);
    hubrix_double::SetResult("SetQualifiedDataBaseType_Manufacturer", 2);
    table->kinds[kGroup].lift_type = -1;
    table->kinds[kGroup].lift_data = -1;
    return table;
  }
  struct Maker {
    int slot, unit;
    const char* name;
    SymbolListItem symbol;
  };
  static constexpr Maker kMakers[2] = {{0, 20, "Alfa", {1, "A1"}}, {1, 21, "Beta", {1, "B1"}}};
  static void MakerStores(QualifiedDataBaseTable& table, const std::string& drawing) {
    const datora::StoreKind& store = datora::SymbolStore(*datora::FindSymbolKind(4));
    common::MasterData().currentKind = 4;
    for (const Maker& m : kMakers) {
      QualifiedDataBaseSlot& entry = table.slots[QUALIFIED_SYMBOL_KINDS + (kGroup - 3) * 48 + m.slot];
      strcpy(entry.name, m.name);
      entry.used = 1;
      entry.unit = m.unit;
      ASSERT_GE(CreateMasterDataFile(m.unit, "C:\\ZarvoWin32\\Gyarto\\", (std::string(m.name) + "-" + store.baseName).c_str(),
                                     store.levels, store.signature), 0);
      const int16_t listed = 1;
      DataBaseSetSegmens(m.unit, 0, 1, 1);
      DataBaseJellemzoWrite(m.unit, 0, 1, &listed, 1);
      DataBaseSegmensWrite(m.unit, 0, 1, 1, &m.symbol, sizeof m.symbol);
      DataBaseSetSegmens(m.unit, 1, 1, 2);
      DataBaseNameWrite(m.unit, 1, 1, m.symbol.name);
      DataBaseSegmensWrite(m.unit, 1, 1, 1, drawing.data(), static_cast<int>(drawing.size()));
      hubrix_double::SetResult(("ReOpenQualifiedDataBase_Manufacturer." + std::to_string(m.slot)).c_str(), m.unit);
    }
  }
  static void CloseMakerStores() {
    for (const Maker& m : kMakers) DataBaseUnitClose(m.unit);
  }
  // A drawing as the editor stores it (an arrangement symbol of the central store).
  std::string EditorDrawing() {
    std::string drawing;
    InScope(datascope::kScopeCentral);
    standin::ui::AnswerNextBox(IDYES, "Elrendez");
    RunEditor(4, {[&] {
      NewSymbol("L");
      DrawLine();
      Command(1003);
      drawing = StoredSegment(1, 1);
    }});
    return drawing;
  }
};

TEST_F(SymbolTakeOverTest, SymbolsOfTheCentralStoreComeInUnderTheirNumberOrTheFirstFreeAndClashingNamesAsk) {
  InScope(datascope::kScopeCentral);
  standin::ui::AnswerNextBox(IDYES, "Elrendez");
  std::string sourceDrawing, takenDrawing;
  RunEditor(4, {[&] {
    NewSymbol("A");
    NewSymbol("B");
    NewSymbol("C");
    DrawLine();
    Command(1003);
    sourceDrawing = StoredSegment(3, 1);
  }});
  InScope(datascope::kScopeWorkspace);
  standin::ui::AnswerNextBox(IDYES, "Elrendez");
  std::vector<std::string> afterFree, afterTaken, afterOverwrite, afterNewName;
  int results[4] = {-1, -1, -1, -1};
  RunEditor(4, {[&] {
    NewSymbol("X");
    // "C" (3): its number is free here.
    standin::ui::AnswerNextDialog("SzimbolSelectBox", 0, {ClickOn(31002)});
    results[0] = datora::TakeOverSymbol(datora::Editor().window);
    afterFree = List();
    takenDrawing = StoredSegment(3, 1);
    // "A" (1): taken by "X", so the first free number.
    standin::ui::AnswerNextDialog("SzimbolSelectBox", 0, {ClickOn(31000)});
    results[1] = datora::TakeOverSymbol(datora::Editor().window);
    afterTaken = List();
    // "C" again: OK overwrites the destination's "C".
    standin::ui::AnswerNextDialog("SzimbolSelectBox", 0, {ClickOn(31002)});
    standin::ui::AnswerNextDialog("SetNewSzimbolNameBox", IDOK);
    results[2] = datora::TakeOverSymbol(datora::Editor().window);
    afterOverwrite = List();
    // "C" once more under a new name; an existing name typed first is refused (203).
    standin::ui::AnswerNextDialog("SzimbolSelectBox", 0, {ClickOn(31002)});
    standin::ui::AnswerNextDialog("SetNewSzimbolNameBox", 0,
                                  {TypeText(20108, "X"), ClickOn(1515), TypeText(20108, "C2"), ClickOn(1515)});
    results[3] = datora::TakeOverSymbol(datora::Editor().window);
    afterNewName = List();
  }});
  EXPECT_EQ(results[0], 0);
  EXPECT_EQ(afterFree, (std::vector<std::string>{"1:X", "3:C"}));
  EXPECT_GT(sourceDrawing.size(), 13u);
  EXPECT_EQ(takenDrawing, sourceDrawing) << "the drawing comes with the symbol";
  EXPECT_EQ(afterTaken, (std::vector<std::string>{"1:X", "3:C", "2:A"}));
  EXPECT_EQ(results[2], 0);
  EXPECT_EQ(afterOverwrite, afterTaken) << "an overwrite adds no entry";
  EXPECT_EQ(results[3], 0);
  EXPECT_EQ(afterNewName, (std::vector<std::string>{"1:X", "3:C", "2:A", "4:C2"}));
  // The two stores' creation questions, then the typed name that exists.
  EXPECT_EQ(Messages(), (std::vector<int>{202, 202, 203}));
}

TEST_F(SymbolTakeOverTest, ACabinetGetsANewGeneratedCodeKeepsAnOwnCodeAndItsSizesInTheCostText) {
  InScope(datascope::kScopeCentral);
  standin::ui::AnswerNextBox(IDYES, "Szekreny");
  RunEditor(5, {[&] {
    NewSymbol("Sz1");
    const float sizes[3] = {600, 1800.5f, 400};
    memcpy(common::CurrentArrangement().dimensions, sizes, sizeof sizes);
    common::CurrentArrangement().ipCode = 0x0504;
    datora::Editor().ArrangementChanged = true;
    // A named view, its tab the placeholder's.
    ASSERT_TRUE(datora::ChooseViewTab(datora::ViewTabCount(datora::Views())));
    ASSERT_TRUE(datora::ChooseViewTab(1));
    Command(1003);
    NewSymbol("Sz2");
    char own[ARTICLE_CODE_BYTES] = "K-123";
    DataBaseSegmensWrite(datora::Editor().unit, datora::Editor().level, 2, 4, own, ARTICLE_CODE_BYTES);
  }});
  InScope(datascope::kScopeWorkspace);
  standin::ui::AnswerNextBox(IDYES, "Szekreny");
  std::string generated, kept, description;
  std::vector<std::string> list;
  int32_t viewCount = -1;
  RunEditor(5, {[&] {
    NewSymbol("W1");
    NewSymbol("W2");
    standin::ui::AnswerNextDialog("SzimbolSelectBox", 0, {ClickOn(31000)});
    datora::TakeOverSymbol(datora::Editor().window);
    standin::ui::AnswerNextDialog("SzimbolSelectBox", 0, {ClickOn(31001)});
    datora::TakeOverSymbol(datora::Editor().window);
    list = List();
    generated = StoredSegment(3, 4).c_str();
    const std::string views = StoredSegment(3, 10);
    if (views.size() >= 10) memcpy(&viewCount, views.data() + 6, sizeof viewCount);
    kept = StoredSegment(4, 4).c_str();
    const datora::SymbolEditorState& e = datora::Editor();
    ReadCostData(e.unit, e.level, 3, 5);
    description = common::ElementRecords().cost.text;
  }});
  EXPECT_EQ(list, (std::vector<std::string>{"1:W1", "2:W2", "3:Sz1", "4:Sz2"}));
  EXPECT_EQ(generated, "X-B-00003");
  EXPECT_EQ(viewCount, 1) << "the named view comes along";
  EXPECT_EQ(kept, "K-123");
  EXPECT_EQ(description,
            "Szekr\xe9ny: Sz1\r\n          Sz\xe9less\xe9g:   600.0 [mm]\r\n          Magass\xe1g:   1800.5 [mm]"
            "\r\n          M\xe9lys\xe9g:     400.0 [mm]\r\n          IP v\xe9" "detts\xe9g:");
  bool protectionText = false;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("IPTextSet")) protectionText = protectionText || c.numbers[0] == 0x0504;
  EXPECT_TRUE(protectionText) << "the protection code's text closes the description";
}

TEST_F(SymbolTakeOverTest, WithoutAnotherScopeThereIsNothingToTakeFrom) {
  datascope::Scope().centerInUse = 0;
  InScope(datascope::kScopeWorkspace);
  standin::ui::AnswerNextBox(IDYES, "Elrendez");
  int result = -1;
  std::vector<std::string> list;
  RunEditor(4, {[&] {
    NewSymbol("X");
    standin::ui::AnswerNextBox(IDOK, "forr\xe1s adatb\xe1zis");
    result = datora::TakeOverSymbol(datora::Editor().window);
    list = List();
  }});
  EXPECT_EQ(result, 0);
  EXPECT_EQ(list, (std::vector<std::string>{"1:X"}));
  bool shown = false;
  for (const standin::ui::Event& event : standin::ui::Events())
    shown = shown || event.name.find("Nincs \xe1temel\xe9s forr\xe1s adatb\xe1zis!") != std::string::npos;
  EXPECT_TRUE(shown);
}

TEST_F(SymbolTakeOverTest, ASourceFrameMustMatchTheDestinationsFrameOfTheSameName) {
  standin::ui::AnswerNextBox(IDYES, "Radadevo");
  RunEditor(1, {[&] {
    NewSymbol("K10x20");
    datora::Editor().SymbolDataChanged = true;
    Command(1003);
  }});
  struct Case {
    const char* what;
    const char* name;
    void (*change)(SymbolFrameRecord&);
    int result;
    int message;
  };
  const Case cases[] = {
      {"the same frame", "K10x20", [](SymbolFrameRecord&) {}, 0, 0},
      {"no such name", "K20x20", [](SymbolFrameRecord&) {}, 1, 802},
      {"one point fewer", "K10x20", [](SymbolFrameRecord& r) { --r.connectPointCount; }, 1, 803},
      {"view 1 wider", "K10x20", [](SymbolFrameRecord& r) { r.frame.right[1] += 5; }, 1, 805},
      {"view 3 lower", "K10x20", [](SymbolFrameRecord& r) { r.frame.lower[3] -= 5; }, 1, 807},
      {"a point moved in view 2", "K10x20", [](SymbolFrameRecord& r) { r.connectPoints[0].position[2][1] += 5; }, 1, 810},
      {"a point moved in view 0", "K10x20", [](SymbolFrameRecord& r) { r.connectPoints[1].position[0][0] += 5; }, 1, 808},
      {"the points in another order", "K10x20", [](SymbolFrameRecord& r) { std::swap(r.connectPoints[0], r.connectPoints[1]); }, 0, 0},
  };
  std::vector<int> results, messages, frames;
  RunEditor(2, {[&] {
    const int unit = datora::Editor().unit;
    SymbolFrameRecord stored = {};
    ASSERT_EQ(ReadSymbolFrameRecord(unit, 1, &stored), SYMBOL_FRAME_BYTES);
    ASSERT_GE(stored.connectPointCount, 2);
    for (const Case& c : cases) {
      SymbolFrameRecord source = stored;
      c.change(source);
      const size_t before = Messages().size();
      int frame = -1;
      results.push_back(datora::CheckFrameForTakeOver(datora::Editor().window, unit, source, c.name, &frame));
      const std::vector<int> shown = Messages();
      messages.push_back(shown.size() > before ? shown[before] : 0);
      frames.push_back(frame);
    }
  }});
  ASSERT_EQ(results.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(results[i], cases[i].result) << cases[i].what;
    EXPECT_EQ(messages[i], cases[i].message) << cases[i].what;
  }
  EXPECT_EQ(frames[0], 1);
}

// A single-line symbol taken into the certified store always takes the first free number there,
// though its own number is free.
TEST_F(SymbolTakeOverTest, IntoTheQualifiedStoreASymbolTakesTheFirstFreeNumber) {
  InScope(datascope::kScopeCentral);
  standin::ui::AnswerNextBox(IDYES, "Egyvonal");
  RunEditor(3, {[&] {
    NewSymbol("A");
    NewSymbol("B");
    NewSymbol("C");
  }});
  datora::SetScope(datascope::kScopeQualified, false);
  strcpy(datora::State().scopeFolder, "C:\\ZarvoWin32\\Gyarto\\");
  const datora::StoreKind& store = datora::SymbolStore(*datora::FindSymbolKind(3));
  common::MasterData().currentKind = 3;
  ASSERT_GE(CreateMasterDataFile(20, "C:\\ZarvoWin32\\Gyarto\\", (std::string("Zarvo-Standard-") + store.baseName).c_str(),
                                 store.levels, store.signature), 0);
  hubrix_double::SetResult("OpenQualifiedDataBase_Symbol", 20);
  hubrix_double::SetResult("ReOpenQualifiedDataBase_Symbol", 20);
  int result = -1;
  std::vector<std::string> list;
  RunEditor(3, {[&] {
    standin::ui::AnswerNextDialog("SzimbolSelectBox", 0, {ClickOn(31002)});
    result = datora::TakeOverSymbol(datora::Editor().window);
    list = List();
  }});
  DataBaseUnitClose(20);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(list, (std::vector<std::string>{"1:C"}));
}

// Arrangement symbols come from the kind's manufacturer databases too: the source opened first is
// the one remembered with its slot (the first database when none is), reopened for reading; what
// was taken from is remembered in the certified-database table for the next time (the central
// library keeps it in "Qualified.Ini").
TEST_F(SymbolTakeOverTest, AnArrangementSymbolComesFromTheRememberedManufacturerDataBase) {
  auto table = MakerTable();
  const std::string drawing = EditorDrawing();
  MakerStores(*table, drawing);
  table->kinds[kGroup].lift_type = -1;
  table->kinds[kGroup].lift_data = -1;
  datascope::Scope().centerInUse = 0;
  InScope(datascope::kScopeWorkspace);
  standin::ui::AnswerNextBox(IDYES, "Elrendez");
  int results[2] = {-1, -1};
  int rememberedFirst[2] = {-2, -2};
  std::vector<std::string> list;
  std::string taken;
  RunEditor(4, {[&] {
    NewSymbol("X");
    // Nothing remembered: the first manufacturer database.
    standin::ui::AnswerNextDialog("SzimbolSelectBox", 0, {ClickOn(31000)});
    results[0] = datora::TakeOverSymbol(datora::Editor().window);
    rememberedFirst[0] = table->kinds[kGroup].lift_type;
    rememberedFirst[1] = table->kinds[kGroup].lift_data;
    // Beta remembered: Beta's symbol.
    table->kinds[kGroup].lift_data = 1;
    standin::ui::AnswerNextDialog("SzimbolSelectBox", 0, {ClickOn(31000)});
    results[1] = datora::TakeOverSymbol(datora::Editor().window);
    list = List();
    taken = StoredSegment(3, 1);
  }});
  CloseMakerStores();
  EXPECT_EQ(results[0], 0);
  EXPECT_EQ(results[1], 0);
  EXPECT_EQ(rememberedFirst[0], 4) << "a manufacturer database";
  EXPECT_EQ(rememberedFirst[1], 0) << "Alfa's slot";
  EXPECT_EQ(list, (std::vector<std::string>{"1:X", "2:A1", "3:B1"})) << "under the first free numbers";
  EXPECT_EQ(taken, drawing) << "the drawing comes with the symbol";
  std::vector<std::vector<long long>> reopened;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("ReOpenQualifiedDataBase_Manufacturer")) reopened.push_back(c.numbers);
  ASSERT_EQ(reopened.size(), 2u);
  EXPECT_EQ(reopened[0], (std::vector<long long>{kGroup, 0, 0})) << "for reading";
  EXPECT_EQ(reopened[1], (std::vector<long long>{kGroup, 1, 0}));
  EXPECT_EQ(table->kinds[kGroup].lift_type, 4);
  EXPECT_EQ(table->kinds[kGroup].lift_data, 1);
  ond->qualified_databases = nullptr;
}

// In the manufacturer scope the open database is no source of itself: the selection offers the
// kind's other databases, and the symbol takes the first free number of the open one.
TEST_F(SymbolTakeOverTest, InTheManufacturerScopeTheOtherMakersDataBasesAreTheSources) {
  auto table = MakerTable();
  const std::string drawing = EditorDrawing();
  MakerStores(*table, drawing);
  datora::SetScope(datascope::kScopeQualified, false);
  strcpy(datora::State().scopeFolder, "C:\\ZarvoWin32\\Gyarto\\");
  datascope::InitDataBaseScopeFromState(3);
  datascope::Scope().centerInUse = 0;
  datascope::Scope().workInUse = 0;
  table->kinds[kGroup].selected = 0;
  table->kinds[kGroup].qualified = 1;
  hubrix_double::SetResult("SetQualifiedDataBaseType_Manufacturer.unit", 20);
  hubrix_double::SetResult("LoadQualifiedDataBase_ManufacturerData", 0);
  int result = -1, unitAfter = 0;
  std::vector<std::string> offered, list;
  RunEditor(4, {[&] {
    datora::SetSymbolEditPermission(1);
    standin::ui::AnswerNextDialog("SzimbolSelectBox", 0, {standin::ui::RunCode([&](HWND dialog) {
                                                            HWND combo = GetDlgItem(dialog, 1111);
                                                            const LRESULT n = SendMessageA(combo, CB_GETCOUNT, 0, 0);
                                                            for (LRESULT i = 0; i < n; ++i) {
                                                              char text[64] = {0};
                                                              SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(i),
                                                                           reinterpret_cast<LPARAM>(text));
                                                              offered.push_back(text);
                                                            }
                                                          }),
                                                          ClickOn(31000)});
    result = datora::TakeOverSymbol(datora::Editor().window);
    unitAfter = datora::Editor().unit;
    list = List();
  }});
  CloseMakerStores();
  EXPECT_EQ(offered, (std::vector<std::string>{"Beta"}));
  EXPECT_EQ(result, 0);
  EXPECT_EQ(unitAfter, 20) << "the open database again";
  EXPECT_EQ(list, (std::vector<std::string>{"1:A1", "2:B1"}));
  EXPECT_EQ(table->kinds[kGroup].lift_type, 4);
  EXPECT_EQ(table->kinds[kGroup].lift_data, 1);
  ond->qualified_databases = nullptr;
}

}  // namespace
}  // namespace datoratest
