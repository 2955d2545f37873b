// The take-over of a symbol from another store (1640): the central store's symbols taken into the
// workspace's (the number kept while free, else the first free one; a name the list has already
// overwrites after OK in "SetNewSzimbolNameBox" or is added under a new name), nothing to take
// from without another scope, and the frame of a circuit symbol compared with the destination's
// frame of the same name.
#include <gtest/gtest.h>

#include <string.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <tabulon.h>

#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/symbol_graphics.h"
#include "libs/datascope/data_scope.h"
#include "shell/element_records.h"
#include "symbol_editor_fixture.h"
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
    datora::Editor().ArrangementChanged = true;
    Command(1003);
    NewSymbol("Sz2");
    char own[ARTICLE_CODE_BYTES] = "K-123";
    DataBaseSegmensWrite(datora::Editor().unit, datora::Editor().level, 2, 4, own, ARTICLE_CODE_BYTES);
  }});
  InScope(datascope::kScopeWorkspace);
  standin::ui::AnswerNextBox(IDYES, "Szekreny");
  std::string generated, kept, description;
  std::vector<std::string> list;
  RunEditor(5, {[&] {
    NewSymbol("W1");
    NewSymbol("W2");
    standin::ui::AnswerNextDialog("SzimbolSelectBox", 0, {ClickOn(31000)});
    datora::TakeOverSymbol(datora::Editor().window);
    standin::ui::AnswerNextDialog("SzimbolSelectBox", 0, {ClickOn(31001)});
    datora::TakeOverSymbol(datora::Editor().window);
    list = List();
    generated = StoredSegment(3, 4).c_str();
    kept = StoredSegment(4, 4).c_str();
    const datora::SymbolEditorState& e = datora::Editor();
    ReadCostData(e.unit, e.level, 3, 5);
    description = common::ElementRecords().cost.text;
  }});
  EXPECT_EQ(list, (std::vector<std::string>{"1:W1", "2:W2", "3:Sz1", "4:Sz2"}));
  EXPECT_EQ(generated, "X-B-00003");
  EXPECT_EQ(kept, "K-123");
  EXPECT_EQ(description,
            "Szekr\xe9ny: Sz1\r\n          Sz\xe9less\xe9g:   600.0 [mm]\r\n          Magass\xe1g:   1800.5 [mm]"
            "\r\n          M\xe9lys\xe9g:     400.0 [mm]");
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

}  // namespace
}  // namespace datoratest
