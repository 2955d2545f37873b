// The terminal editor on a workspace terminal store: names, types and codes with what they write
// (the lists, the tagged code list, the type record, the generated article code and the cost
// description), the type values and tiers with their limits, the code limit, the older code list
// converted, the deletes and the selection kept in the state file.
#include <gtest/gtest.h>

#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include <standin/call_log.h>
#include <standin/fault.h>
#include <tabulon.h>

#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "datora_fixture.h"
#include "libs/datascope/data_scope.h"
#include "shell/master_stores.h"
#include "shell/qualified_identity.h"
#include "editors/optical_pickers.h"
#include "terminals/terminal_editor.h"

namespace datoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

constexpr char kTerminalEditorStore[] = "C:\\ZarvoWin32\\Data\\Sorkapoc.Msf";
constexpr int kTerminalEditorUnit = 9;
constexpr int kTerminalEditorReadUnit = 30;

class TerminalEditorTest : public DatoraFixture {
 public:
  void SetUp() override {
    DatoraFixture::SetUp();
    EnterInTheWorkspace();
    datora::FreeTerminalEditorLists();
    datora::TerminalEditor() = datora::TerminalEditorState();
    ASSERT_TRUE(datora::AllocTerminalEditorLists());
    hubrix_double::SetResult("LoadOpticalDataBase", 1);
    common::MasterData().currentKind = 8;
    const short levels[] = {1, 256, 4096, 8192, 0};
    MakeDataFolderStore(kTerminalEditorUnit, "Sorkapoc", levels, common::kTerminalSignature);
  }
  void TearDown() override {
    datora::FreeTerminalEditorLists();
    CloseUnits({kTerminalEditorReadUnit, kTerminalEditorUnit});
    DatoraFixture::TearDown();
  }

  // The editor as button 1108 opens it, the actions played in "SorkapocsBox".
  void RunEditor(const std::vector<standin::ui::ControlAction>& actions, const std::function<void()>& then = nullptr,
                 INT_PTR button = IDOK) {
    standin::ui::AnswerNextDialog("SorkapocsBox", button, actions);
    if (then) then();
    ASSERT_EQ(datora::OpenStoreByScope(mainWindow, 8), 1);
  }
  static void Name(const std::string& name) {
    standin::ui::AnswerNextDialog("SetSzimbolNameBox", IDOK, {TypeText(20108, name)});
  }
  // Name "N" with type "T" and the codes named.
  void Build(const std::vector<std::string>& codes) {
    std::vector<standin::ui::ControlAction> actions = {ClickOn(1403), ClickOn(1409)};
    for (size_t i = 0; i < codes.size(); ++i) actions.push_back(ClickOn(1422));
    RunEditor(actions, [&] {
      Name("N");
      Name("T");
      for (const std::string& c : codes) Name(c);
    });
  }
  static void OpenForReading() { ASSERT_GE(DataBaseUnitOpen(kTerminalEditorReadUnit, kTerminalEditorStore, 0), 0); }
  static void OpenForWriting() { ASSERT_GE(DataBaseUnitOpen(kTerminalEditorReadUnit, kTerminalEditorStore, 1), 0); }
  static void CloseReading() { DataBaseUnitClose(kTerminalEditorReadUnit); }
  static std::string Segment(int level, int element, int segment) {
    std::vector<char> buffer(8192);
    int length = 0;
    if (DataBaseSegmensRead(kTerminalEditorReadUnit, level, element, segment, buffer.data(), static_cast<int>(buffer.size()),
                            &length) < 0)
      return std::string();
    return std::string(buffer.data(), static_cast<size_t>(length));
  }
  static bool Exists(int level, int element) {
    char name[64];
    return DataBaseNameRead(kTerminalEditorReadUnit, level, element, name, sizeof name) >= 0;
  }
  static float Float(const std::string& record, int offset) {
    float value = 0;
    memcpy(&value, record.data() + offset, sizeof value);
    return value;
  }
  static std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
      texts.push_back("#" + std::to_string(c.numbers[2]) + " " + (c.texts.empty() ? "" : c.texts[0]));
    return texts;
  }
  static std::string Text(HWND dialog, int control) {
    char text[256] = {0};
    GetDlgItemTextA(dialog, control, text, sizeof text);
    return text;
  }
};

TEST_F(TerminalEditorTest, ANewCodeGetsItsGeneratedArticleCodeAndCostDescription) {
  // Elements 1 to 41 of level 3 are taken: the new code is element 42.
  OpenForWriting();
  for (int element = 1; element <= 41; ++element) ASSERT_GE(DataBaseNameWrite(kTerminalEditorReadUnit, 3, element, "old"), 0);
  CloseReading();
  Build({"C"});
  OpenForReading();
  EXPECT_EQ(Segment(3, 42, 1), std::string("X-T-00042") + std::string(6, '\0'));
  const std::string cost = Segment(3, 42, 3);
  ASSERT_GT(cost.size(), 15u);
  EXPECT_STREQ(cost.c_str() + 15, "Sorkapocs: N\r\n           T\r\n           C");
  int16_t owner = 0;
  memcpy(&owner, Segment(3, 42, 2).data(), 2);
  EXPECT_EQ(owner, 1);

  const std::string names = Segment(0, 1, 1);
  ASSERT_EQ(names.size(), 23u);
  EXPECT_STREQ(names.c_str() + 2, "N");
  EXPECT_EQ(Segment(1, 1, 1).size(), 23u);
  const std::string codes = Segment(2, 1, 1);
  ASSERT_EQ(codes.size(), 19u + 23u);
  EXPECT_EQ(codes.substr(0, 19), std::string("Terminal_KOD_V9.10\0", 19));
  EXPECT_EQ(codes[19] | codes[20] << 8, 42);
  EXPECT_STREQ(codes.c_str() + 21, "C");
  const std::string type = Segment(2, 1, 3);
  ASSERT_EQ(type.size(), 316u);
  EXPECT_STREQ(type.c_str(), "?");
  EXPECT_STREQ(type.c_str() + 22, "?");
  char signature[64] = {0};
  DataBaseNameRead(kTerminalEditorReadUnit, 0, 1, signature, sizeof signature);
  EXPECT_STREQ(signature, common::kTerminalSignature);
  // The selection is kept for the next opening.
  EXPECT_EQ(datora::TerminalEditor().selection.code, 42);
  EXPECT_STREQ(datora::TerminalEditor().selection.codeText, "C");
}

TEST_F(TerminalEditorTest, ACodeKeepsATypedArticleCodeAndTheCostDescriptionFollowsARename) {
  Build({"C"});
  RunEditor({TypeText(1221, "A-1"), ClickOn(1423)},
            [] { standin::ui::AnswerNextDialog("ModSzimbolNameBox", IDOK, {TypeText(20108, "D")}); });
  OpenForReading();
  EXPECT_STREQ(Segment(3, 1, 1).c_str(), "A-1") << "a typed code is not regenerated";
  EXPECT_STREQ(Segment(3, 1, 3).c_str() + 15, "Sorkapocs: N\r\n           T\r\n           D");
  EXPECT_STREQ(Segment(2, 1, 1).c_str() + 21, "D");
}

TEST_F(TerminalEditorTest, TypeValuesAreTakenOnlyInsideTheirLimits) {
  Build({});
  struct Case {
    const char* typed;
    bool taken;
  };
  const Case sizes[] = {{"0", false}, {"-1", false}, {"301", false}, {"300", true}, {"12.5", true}};
  for (const Case& c : sizes) {
    RunEditor({TypeText(1414, "7"), TypeText(1417, "?A")});
    RunEditor({TypeText(1414, c.typed)});
    OpenForReading();
    EXPECT_FLOAT_EQ(Float(Segment(2, 1, 3), 33), c.taken ? static_cast<float>(atof(c.typed)) : 7.0f) << c.typed;
    CloseReading();
  }
  RunEditor({TypeText(1417, "?16A"), TypeText(1418, ""), TypeText(1419, "2.5"), TypeText(1415, "300"),
             TypeText(1416, "abc")});
  OpenForReading();
  const std::string type = Segment(2, 1, 3);
  EXPECT_STREQ(type.c_str(), "?") << "a text starting with ? is not taken";
  EXPECT_STREQ(type.c_str() + 11, "?") << "an empty text is not taken";
  EXPECT_STREQ(type.c_str() + 22, "2.5");
  EXPECT_FLOAT_EQ(Float(type, 37), 300.0f);
  EXPECT_FLOAT_EQ(Float(type, 41), 0.0f);
  CloseReading();
  // Cancel leaves what was typed.
  RunEditor({TypeText(1419, "4")}, nullptr, IDCANCEL);
  OpenForReading();
  EXPECT_STREQ(Segment(2, 1, 3).c_str() + 22, "2.5");
}

TEST_F(TerminalEditorTest, TheTierRowsStoreTheirTierCounts) {
  Build({});
  struct Case {
    int row;
    int stored;
  };
  const Case cases[] = {{1, 2}, {0, 0}, {3, 4}, {2, 3}};
  for (const Case& c : cases) {
    RunEditor({PickRow(2104, c.row)});
    OpenForReading();
    EXPECT_EQ(static_cast<uint8_t>(Segment(2, 1, 3)[59]), c.stored) << c.row;
    CloseReading();
  }
  // The combo shows the stored tiers again, its lines with the tier word of the shared texts.
  int shown = -1;
  std::vector<char> texts(6231, 0);
  strcpy(texts.data() + 5911, "emelet");
  ond->common_texts = reinterpret_cast<CommonTextTable*>(texts.data());
  std::vector<std::string> lines;
  RunEditor({RunCode([&](HWND d) {
    shown = static_cast<int>(SendDlgItemMessageA(d, 2104, CB_GETCURSEL, 0, 0));
    for (int row = 0; row < 4; ++row) {
      char line[64] = {0};
      SendDlgItemMessageA(d, 2104, CB_GETLBTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(line));
      lines.push_back(line);
    }
  })});
  ond->common_texts = nullptr;
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(lines, (std::vector<std::string>{"-", "2 - emelet", "3 - emelet", "4 - emelet"}));
  EXPECT_EQ(datora::TiersOfRow(4), -1);
  EXPECT_EQ(datora::TierRowOf(1), 0);
}

TEST_F(TerminalEditorTest, AtSeventyThreeCodesNoNewCodeIsOffered) {
  Build({"C1"});
  // The code list filled up to 72 and then 73 codes directly.
  for (int codes : {72, 73}) {
    OpenForWriting();
    datora::TerminalCodeList list = {};
    memcpy(list.tag, datora::kTerminalCodeTag, sizeof list.tag);
    for (int i = 0; i < codes; ++i) {
      list.items[i].element = static_cast<int16_t>(i + 1);
      snprintf(list.items[i].name, sizeof list.items[i].name, "C%i", i + 1);
      ASSERT_GE(DataBaseNameWrite(kTerminalEditorReadUnit, 3, i + 1, list.items[i].name), 0);
    }
    const int16_t count = static_cast<int16_t>(codes);
    ASSERT_GE(DataBaseJellemzoWrite(kTerminalEditorReadUnit, 2, 1, &count, 1), 0);
    ASSERT_GE(DataBaseSegmensWrite(kTerminalEditorReadUnit, 2, 1, 1, &list, 19 + codes * 23), 0);
    CloseReading();
    bool enabled = true;
    RunEditor({RunCode([&](HWND d) { enabled = Enabled(d, 1422); })});
    EXPECT_EQ(enabled, codes == 72) << codes;
  }
}

TEST_F(TerminalEditorTest, AnOlderCodeListIsReadConvertedAndWrittenWithTheNewItems) {
  Build({});
  OpenForWriting();
  std::string old;
  for (int i = 1; i <= 2; ++i) {
    char item[13] = {0};
    item[0] = static_cast<char>(i);
    snprintf(item + 2, 11, "K%i", i);
    old.append(item, sizeof item);
    ASSERT_GE(DataBaseNameWrite(kTerminalEditorReadUnit, 3, i, item + 2), 0);
  }
  const int16_t count = 2;
  ASSERT_GE(DataBaseJellemzoWrite(kTerminalEditorReadUnit, 2, 1, &count, 1), 0);
  ASSERT_GE(DataBaseSegmensWrite(kTerminalEditorReadUnit, 2, 1, 1, old.data(), static_cast<int>(old.size())), 0);
  CloseReading();
  std::vector<std::string> rows;
  RunEditor({RunCode([&](HWND d) { rows = ListRows(d, 1421); }), ClickOn(1422)}, [] { Name("K3"); });
  EXPECT_EQ(rows, (std::vector<std::string>{"K1", "K2"}));
  OpenForReading();
  const std::string codes = Segment(2, 1, 1);
  ASSERT_EQ(codes.size(), 19u + 3 * 23u);
  EXPECT_EQ(codes.substr(0, 19), std::string("Terminal_KOD_V9.10\0", 19));
  EXPECT_STREQ(codes.c_str() + 19 + 23 + 2, "K2");
  EXPECT_STREQ(codes.c_str() + 19 + 46 + 2, "K3");
}

TEST_F(TerminalEditorTest, NamesAreRefusedWhenEmptyOrTakenAndTheDialogAsksAgain) {
  Build({"C"});
  RunEditor({ClickOn(1422)}, [] {
    Name("C");
    Name("");
    standin::ui::AnswerNextDialog("SetSzimbolNameBox", IDCANCEL);
  });
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"#203 C", "#210 "}));
  OpenForReading();
  EXPECT_EQ(Segment(2, 1, 1).size(), 19u + 23u) << "nothing was added";
}

TEST_F(TerminalEditorTest, DeletingTheOnlyNameTakesItsTypesAndCodes) {
  Build({"C1", "C2"});
  std::string name, type, code;
  std::vector<std::string> codes;
  RunEditor({ClickOn(1406), RunCode([&](HWND d) {
               name = Text(d, 1401);
               type = Text(d, 1407);
               code = Text(d, 1420);
               codes = ListRows(d, 1421);
             })},
            [] { standin::ui::AnswerNextBox(IDYES); });
  EXPECT_EQ(name, "Nincs elnevezve...");
  EXPECT_EQ(type, "Nincs elnevezve...");
  EXPECT_EQ(code, "Nincs...  ");
  EXPECT_EQ(codes, (std::vector<std::string>{""})) << "the empty list's one row";
  ASSERT_EQ(BoxTexts().size(), 1u);
  EXPECT_EQ(BoxTexts()[0], "#107 'N' sorkapocs\n");
  OpenForReading();
  EXPECT_FALSE(Exists(1, 1));
  EXPECT_FALSE(Exists(2, 1));
  EXPECT_FALSE(Exists(3, 1));
  EXPECT_FALSE(Exists(3, 2));
  EXPECT_EQ(Segment(0, 1, 1).size(), 0u);
}

TEST_F(TerminalEditorTest, DeletingACodeSelectsItsNeighbourAndAnAnsweredNoKeepsIt) {
  Build({"C1", "C2", "C3"});
  RunEditor({PickRow(1421, 1), ClickOn(1425)}, [] { standin::ui::AnswerNextBox(IDNO); });
  std::string code;
  RunEditor({PickRow(1421, 2), ClickOn(1425), RunCode([&](HWND d) { code = Text(d, 1420); })},
            [] { standin::ui::AnswerNextBox(IDYES); });
  EXPECT_EQ(code, "C2") << "the last one went: the one before it";
  OpenForReading();
  EXPECT_TRUE(Exists(3, 2));
  EXPECT_FALSE(Exists(3, 3));
  EXPECT_EQ(Segment(2, 1, 1).size(), 19u + 2 * 23u);
}

TEST_F(TerminalEditorTest, ALifecycleChangeAloneIsStoredForATypeAndACode) {
  Build({"C"});
  RunEditor({ClickOn(1410), ClickOn(1423)}, [] {
    standin::ui::AnswerNextDialog("ModSzimbolNameBox", IDOK, {ClickOn(32103)});
    standin::ui::AnswerNextDialog("ModSzimbolNameBox", IDOK, {ClickOn(32101)});
  });
  EXPECT_TRUE(BoxTexts().empty());
  OpenForReading();
  EXPECT_EQ(Segment(2, 1, 3)[102], 1);
  const std::string item = Segment(3, 1, 4);
  ASSERT_EQ(item.size(), 427u);
  EXPECT_EQ(item[117], 4);
  EXPECT_NE(item[118] | item[119] << 8, 0) << "the write time";
}

TEST_F(TerminalEditorTest, AJackOfNatureTwoSetsTwoTiers) {
  Build({});
  OpticalNameList lists[5];
  OpticalState state;
  memset(lists, 0, sizeof lists);
  memset(&state, 0, sizeof state);
  for (int i = 0; i < 2; ++i) {
    lists[datora::kOpticalJackType].entries[i].number = i + 1;
    lists[datora::kOpticalJackNature].entries[i].number = i + 1;
  }
  lists[datora::kOpticalJackType].count = lists[datora::kOpticalJackNature].count = 2;
  state.choices[datora::kOpticalJackType].current = 1;
  state.choices[datora::kOpticalJackNature].current = 2;
  ond->optical_name_lists = lists;
  ond->optical_state = &state;
  hubrix_double::SetResult("IsOpticalJack", 1);
  int row = -1;
  RunEditor({ClickOn(2101), RunCode([&](HWND d) { row = static_cast<int>(SendDlgItemMessageA(d, 2104, CB_GETCURSEL, 0, 0)); })},
            [] { standin::ui::AnswerNextDialog("OpticalNetworksJackBox", IDOK); });
  ond->optical_name_lists = nullptr;
  ond->optical_state = nullptr;
  EXPECT_EQ(row, 1) << "the combo on its second line";
  OpenForReading();
  const std::string type = Segment(2, 1, 3);
  EXPECT_EQ(type[47], 1);
  EXPECT_EQ(type[49], 2);
  EXPECT_EQ(type[59], 2);
  EXPECT_EQ(hubrix_double::CountOf("SaveQualifiedDataVersions"), 1);
}

// The editor's lists are three of the six buffers the central library allocates for it; they are
// given back when the editor closes, and without them the editor does not open.
TEST_F(TerminalEditorTest, TheListsAreTheCentralLibrarysBuffersAndWithoutThemTheEditorStaysClosed) {
  datora::FreeTerminalEditorLists();
  // The calls of the central library from a point on: the allocations' results, and the number of
  // frees that gave buffers back.
  auto since = [](size_t allocsBefore, size_t freesBefore, std::vector<int>* results, int* frees) {
    const std::vector<hubrix_double::Call> allocs = hubrix_double::CallsOf("AllocTerminalMakerLists");
    for (size_t i = allocsBefore; i < allocs.size(); ++i) results->push_back(static_cast<int>(allocs[i].numbers[0]));
    const std::vector<hubrix_double::Call> freed = hubrix_double::CallsOf("FreeTerminalMakerLists");
    for (size_t i = freesBefore; i < freed.size(); ++i) *frees += freed[i].numbers[0] == 1;
  };
  size_t allocs = hubrix_double::CallsOf("AllocTerminalMakerLists").size();
  size_t frees = hubrix_double::CallsOf("FreeTerminalMakerLists").size();
  Build({"C"});
  std::vector<int> results;
  int gaveBack = 0;
  since(allocs, frees, &results, &gaveBack);
  EXPECT_EQ(results, std::vector<int>{0});
  EXPECT_EQ(gaveBack, 1);
  EXPECT_EQ(datora::TerminalEditor().names, nullptr) << "given back at the close";

  // The first allocations of the opening are the lists' (the third of the six fails).
  standin::ui::ClearEvents();
  common::MasterData().currentUnit = kTerminalEditorUnit;
  ASSERT_GE(DataBaseUnitOpen(kTerminalEditorUnit, kTerminalEditorStore, 1), 0);
  standin::ResetAllocationFaults();
  standin::FailNthAllocation(3);
  frees = hubrix_double::CallsOf("FreeTerminalMakerLists").size();
  allocs = hubrix_double::CallsOf("AllocTerminalMakerLists").size();
  EXPECT_EQ(datora::OpenTerminalEditor(mainWindow), 0);
  standin::ResetAllocationFaults();
  results.clear();
  since(allocs, frees, &results, &gaveBack);
  EXPECT_EQ(results, std::vector<int>{1});
  for (const standin::ui::Event& e : standin::ui::Events()) EXPECT_NE(e.name, "SorkapocsBox");
  EXPECT_EQ(datora::TerminalEditor().names, nullptr);
}

TEST_F(TerminalEditorTest, TheCostDescriptionLaysOutTheThreeNames) {
  EXPECT_EQ(datora::TerminalCostDescription("N", "T", "C"), "Sorkapocs: N\r\n           T\r\n           C");
  char long20[21];
  memset(long20, 'x', 20);
  long20[20] = 0;
  EXPECT_EQ(datora::TerminalCostDescription(long20, long20, long20).size(), 11u + 3 * 20u + 2 * 13u);
}

}  // namespace
}  // namespace datoratest
