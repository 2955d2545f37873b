// The take-over of a terminal type with its codes from the centre folder's terminal store through
// the selection library's double: an overwritten type losing its surplus codes or gaining new ones
// on the source's numbers, the reused codes carrying the source's item record and picture (or none),
// the article codes kept or generated, nothing written when the source cannot be read, and the
// price table compacted for a manufacturer store.
#include <gtest/gtest.h>

#include <string.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <hubrix/qualified.h>
#include <tabulon.h>
#include <testsupport/scratch.h>

#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "datora_fixture.h"
#include "libs/datascope/data_scope.h"
#include "shell/master_stores.h"
#include "terminals/terminal_editor.h"
#include "terminals/terminal_take_over.h"

namespace datoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::TypeText;

// The data folder holds the store being edited and the centre folder holds the one taken from. The
// path below must name the file that CreateMasterDataFile makes from the data folder and
// "Sorkapoc", because the read helpers open it by that path.
constexpr char kTerminalTakeOverDataFolder[] = "C:\\ZarvoWin32\\Data\\";
constexpr char kTerminalTakeOverCentreFolder[] = "C:\\ZarvoWin32\\Center\\";
constexpr char kTerminalTakeOverStore[] = "C:\\ZarvoWin32\\Data\\Sorkapoc.Msf";
// The three units stay distinct so that creating the target, building the source and reading back
// don't collide. TearDown closes each of them.
constexpr int kTerminalTakeOverUnit = 9;
constexpr int kTerminalTakeOverSourceUnit = 21;
constexpr int kTerminalTakeOverReadUnit = 30;
// Zero ends the list. The tests put names on level 1, types on level 2 and codes on level 3.
const short kTerminalTakeOverLevels[] = {1, 256, 4096, 8192, 0};

// One code of the source type. An article of "?" or of the form "X-T-00009" comes out generated
// from the target's element number, while one such as "SRC-1" is carried over. A nonzero lifecycle
// gives the code an item record.
struct SourceCode {
  int element;
  const char* name;
  const char* article;
  bool picture;
  uint8_t lifecycle;
};

// Each test runs in the same order: Source builds the centre store, Target builds the edited store
// through the real editor, a second editor run does the take-over, and the static helpers then
// read the result straight from the store. Dialog answers are queued before the editor opens, so
// their order must match the order in which the dialogs appear.
class TerminalTakeOverTest : public DatoraFixture {
 public:
  void SetUp() override {
    DatoraFixture::SetUp();
    EnterInTheWorkspace();
    // The editor state is shared between tests, so old lists are released before the state is
    // reset and new ones are allocated.
    datora::FreeTerminalEditorLists();
    datora::TerminalEditor() = datora::TerminalEditorState();
    ASSERT_TRUE(datora::AllocTerminalEditorLists());
    hubrix_double::SetResult("LoadOpticalDataBase", 1);
    common::MasterData().currentKind = 8;
    table.reset(new QualifiedDataBaseTable());
    // Value 2 makes the take-over read the centre folder's store. The unknown-kind test changes it
    // to 3 and gets an error box instead.
    table->kinds[datora::kTerminalManufacturerIndex].lift_type = 2;
    ond->qualified_databases = table.get();
    // The library double is copied in binary mode to the place where the selection library is
    // expected in the scratch installation.
    std::ifstream in(testsupport::InstallationDir() + "/../lib/libPickoraDouble.so", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    root->WriteFile("ZarvoWin32/Strovan/Pickora.dll", bytes.str());
    // The double answers that type 1 was chosen, which is the type Source writes.
    root->WriteFile("PickoraAnswer.ini", "[SetSorkapocsTipus]\nChosen=1\nType=1\nPart=1\n");
    // The target store starts empty and is closed again so that the editor can open it itself.
    ASSERT_GE(CreateMasterDataFile(kTerminalTakeOverUnit, kTerminalTakeOverDataFolder, "Sorkapoc", kTerminalTakeOverLevels, common::kTerminalSignature), 0);
    DataBaseUnitClose(kTerminalTakeOverUnit);
  }
  void TearDown() override {
    datora::FreeTerminalEditorLists();
    // The table belongs to the fixture, so the host must stop pointing at it before it is
    // destroyed.
    ond->qualified_databases = nullptr;
    // Tests leave the read unit open, and a failed assertion can leave others open, so every unit
    // is closed here. The not-open error is masked before each call because some of them are
    // usually closed already.
    for (int unit : {kTerminalTakeOverReadUnit, kTerminalTakeOverSourceUnit, kTerminalTakeOverUnit, 12}) {
      DataBaseSetNoError(TABULON_ERROR_NOT_OPEN);
      DataBaseUnitClose(unit);
    }
    DatoraFixture::TearDown();
  }

  // The centre store: name "SN" with type 1 "Type 1" (size X 5.5, lifecycle 1) and its codes.
  void Source(const std::vector<SourceCode>& codes) {
    ASSERT_GE(CreateMasterDataFile(kTerminalTakeOverSourceUnit, kTerminalTakeOverCentreFolder, "Sorkapoc", kTerminalTakeOverLevels, common::kTerminalSignature), 0);
    ASSERT_GE(DataBaseNameWrite(kTerminalTakeOverSourceUnit, 1, 1, "SN"), 0);
    ASSERT_GE(DataBaseNameWrite(kTerminalTakeOverSourceUnit, 2, 1, "Type 1"), 0);
    uint8_t record[316] = {0};
    strcpy(reinterpret_cast<char*>(record), "24A");
    const float size = 5.5f;
    // Offset 33 is not aligned for a float, hence the byte copy.
    memcpy(record + 33, &size, 4);
    record[102] = 1;
    ASSERT_GE(DataBaseSegmensWrite(kTerminalTakeOverSourceUnit, 2, 1, 3, record, sizeof record), 0);
    datora::TerminalCodeList list = {};
    memcpy(list.tag, datora::kTerminalCodeTag, sizeof list.tag);
    for (size_t i = 0; i < codes.size(); ++i) {
      const SourceCode& c = codes[i];
      list.items[i].element = static_cast<int16_t>(c.element);
      strcpy(list.items[i].name, c.name);
      ASSERT_GE(DataBaseNameWrite(kTerminalTakeOverSourceUnit, 3, c.element, c.name), 0);
      // Segments 4 (item record) and 6 (picture) need a code with six segments; a plain code gets
      // three. The overwrite test checks that these counts are carried over.
      ASSERT_GE(DataBaseSetSegmens(kTerminalTakeOverSourceUnit, 3, c.element, c.picture || c.lifecycle ? 6 : 3), 0);
      char article[15] = {0};
      strncpy(article, c.article, sizeof article - 1);
      ASSERT_GE(DataBaseSegmensWrite(kTerminalTakeOverSourceUnit, 3, c.element, 1, article, sizeof article), 0);
      // WriteCostData is not handed a record; it works from this shared one, so it is cleared and
      // refilled for each code to keep the previous code's data out.
      CostDataRecord& cost = common::ElementRecords().cost;
      memset(&cost, 0, sizeof cost);
      snprintf(cost.text, sizeof cost.text, "Forras %s", c.name);
      cost.flag = 0;
      ASSERT_GE(WriteCostData(kTerminalTakeOverSourceUnit, 3, c.element, 3), 0);
      if (c.lifecycle) {
        uint8_t item[427] = {0};
        item[117] = c.lifecycle;
        ASSERT_GE(DataBaseSegmensWrite(kTerminalTakeOverSourceUnit, 3, c.element, 4, item, sizeof item), 0);
      }
      if (c.picture) { ASSERT_GE(DataBaseSegmensWrite(kTerminalTakeOverSourceUnit, 3, c.element, 6, "JPEG", 4), 0); }
    }
    ASSERT_GE(DataNameListKI_Version(kTerminalTakeOverSourceUnit, 2, sizeof(datora::TerminalListItem), &list, 1,
                                     static_cast<int>(codes.size()), datora::kTerminalCodeTag,
                                     sizeof datora::kTerminalCodeTag),
              0);
    DataBaseUnitClose(kTerminalTakeOverSourceUnit);
  }

  void RunEditor(const std::vector<standin::ui::ControlAction>& actions, const std::function<void()>& then = nullptr) {
    // The editor's own answer goes in first, then `then` queues the dialogs its clicks will open.
    // Both must happen before OpenStoreByScope, which returns only after the editor has closed.
    standin::ui::AnswerNextDialog("SorkapocsBox", IDOK, actions);
    if (then) then();
    ASSERT_EQ(datora::OpenStoreByScope(mainWindow, 8), 1);
  }
  static void Name(const std::string& name) {
    standin::ui::AnswerNextDialog("SetSzimbolNameBox", IDOK, {TypeText(20108, name)});
  }
  // Name "N" with type "Type 1" and its codes; the second code gets a picture of its own.
  void Target(int codes) {
    // One click per code is matched by one queued name. Target(2) queues "N", "Type 1", "C1" and
    // "C2", in that order.
    std::vector<standin::ui::ControlAction> actions = {ClickOn(1403), ClickOn(1409)};
    for (int i = 0; i < codes; ++i) actions.push_back(ClickOn(1422));
    RunEditor(actions, [&] {
      Name("N");
      Name("Type 1");
      for (int i = 1; i <= codes; ++i) Name("C" + std::to_string(i));
    });
    // The picture is written directly into the store between two editor runs, and the unit is
    // closed again before the next run opens the file.
    OpenForWriting();
    ASSERT_GE(DataBaseSegmensWrite(kTerminalTakeOverReadUnit, 3, 2, 6, "OWN", 3), 0);
    CloseReading();
  }
  // Confirming the name dialog unchanged is what selects overwriting the existing type;
  // ANewNameMakesANewType types another name instead.
  void TakeOverKeepingTheName() {
    RunEditor({ClickOn(1413)}, [] { standin::ui::AnswerNextDialog("SetNewSzimbolNameBox", IDOK); });
  }
  static void OpenForReading() { ASSERT_GE(DataBaseUnitOpen(kTerminalTakeOverReadUnit, kTerminalTakeOverStore, 0), 0); }
  static void OpenForWriting() { ASSERT_GE(DataBaseUnitOpen(kTerminalTakeOverReadUnit, kTerminalTakeOverStore, 1), 0); }
  static void CloseReading() { DataBaseUnitClose(kTerminalTakeOverReadUnit); }
  // Returns the raw bytes, embedded zeros included. A segment that can't be read gives the same
  // empty string as one without data.
  static std::string Segment(int level, int element, int segment) {
    std::vector<char> buffer(8192);
    int length = 0;
    if (DataBaseSegmensRead(kTerminalTakeOverReadUnit, level, element, segment, buffer.data(), static_cast<int>(buffer.size()),
                            &length) < 0)
      return std::string();
    return std::string(buffer.data(), static_cast<size_t>(length));
  }
  static std::string NameOf(int level, int element) {
    char name[64] = {0};
    if (DataBaseNameRead(kTerminalTakeOverReadUnit, level, element, name, sizeof name) < 0) return "<none>";
    return name;
  }
  static int Segments(int element) {
    int count = 0;
    DataBaseGetSegmens(kTerminalTakeOverReadUnit, 3, element, &count, nullptr, 0);
    return count;
  }
  // The code list of type 1: element numbers in order.
  static std::vector<int> CodeList() {
    const std::string list = Segment(2, 1, 1);
    std::vector<int> out;
    // Entries of 23 bytes follow a 19-byte header, each starting with a little-endian element
    // number. Three codes make 88 bytes, read at 19, 42 and 65. The unsigned casts keep bytes
    // above 127 from turning negative.
    for (size_t at = 19; at + 23 <= list.size(); at += 23)
      out.push_back(static_cast<uint8_t>(list[at]) | static_cast<uint8_t>(list[at + 1]) << 8);
    return out;
  }
  std::unique_ptr<QualifiedDataBaseTable> table;
};

TEST_F(TerminalTakeOverTest, OverwritingFiveCodesByThreeDeletesTheSurplusAndCarriesTheSourcesData) {
  Source({{7, "S1", "SRC-1", true, 4}, {8, "S2", "?", false, 0}, {9, "S3", "X-T-00009", false, 0}});
  Target(5);
  TakeOverKeepingTheName();
  OpenForReading();
  EXPECT_EQ(CodeList(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(NameOf(3, 4), "<none>");
  EXPECT_EQ(NameOf(3, 5), "<none>");
  struct Expect {
    int element;
    const char* name;
    const char* article;
    int segments;
  };
  // The reused codes keep the target's numbers 1 to 3, so source number 9 with "X-T-00009" becomes
  // 3 with "X-T-00003".
  const Expect expects[] = {{1, "S1", "SRC-1", 6}, {2, "S2", "X-T-00002", 3}, {3, "S3", "X-T-00003", 3}};
  for (const Expect& x : expects) {
    EXPECT_EQ(NameOf(3, x.element), x.name);
    EXPECT_STREQ(Segment(3, x.element, 1).c_str(), x.article) << x.element;
    EXPECT_EQ(Segments(x.element), x.segments) << x.element;
    EXPECT_STREQ(Segment(3, x.element, 3).c_str() + 15, (std::string("Forras ") + x.name).c_str());
  }
  EXPECT_EQ(Segment(3, 1, 6), "JPEG") << "the source's picture";
  ASSERT_EQ(Segment(3, 1, 4).size(), 427u);
  EXPECT_EQ(Segment(3, 1, 4)[117], 4) << "the source's item record";
  EXPECT_EQ(Segment(3, 2, 6), "") << "the target's own picture went with its code";
  const std::string type = Segment(2, 1, 3);
  ASSERT_EQ(type.size(), 316u);
  EXPECT_STREQ(type.c_str(), "24A");
  EXPECT_EQ(type[102], 1);
  // Closing must fail here, since a unit that is still open would close without error.
  EXPECT_NE(DataBaseUnitClose(12), 0) << "the temporary unit was closed";
}

TEST_F(TerminalTakeOverTest, OverwritingThreeCodesByFiveMakesTwoOnTheSourcesNumbers) {
  Source({{7, "S1", "SRC-1", false, 0},
          {8, "S2", "SRC-2", false, 0},
          {9, "S3", "SRC-3", false, 0},
          {20, "S4", "?", false, 0},
          {2, "S5", "SRC-5", true, 0}});
  Target(3);
  TakeOverKeepingTheName();
  OpenForReading();
  // Number 20 is free and taken; number 2 is one of the reused codes: the first free one.
  EXPECT_EQ(CodeList(), (std::vector<int>{1, 2, 3, 20, 4}));
  EXPECT_EQ(NameOf(3, 20), "S4");
  EXPECT_STREQ(Segment(3, 20, 1).c_str(), "X-T-00020");
  // Segment 2 of a code starts with the number of the type that owns it, here type 1.
  int16_t owner = 0;
  memcpy(&owner, Segment(3, 20, 2).data(), 2);
  EXPECT_EQ(owner, 1);
  EXPECT_EQ(NameOf(3, 4), "S5");
  EXPECT_EQ(Segment(3, 4, 6), "JPEG");
  EXPECT_STREQ(Segment(3, 4, 1).c_str(), "SRC-5");
}

TEST_F(TerminalTakeOverTest, ANewNameMakesANewTypeWithTheSourcesCodes) {
  Source({{7, "S1", "?", false, 0}});
  Target(1);
  RunEditor({ClickOn(1413)}, [] {
    standin::ui::AnswerNextDialog("SetNewSzimbolNameBox", 0, {TypeText(20108, "Masik"), ClickOn(1515)});
  });
  OpenForReading();
  const std::string types = Segment(1, 1, 1);
  // Unlike the code list, this list has no header: the second entry starts at byte 23 and its name
  // at 25.
  ASSERT_EQ(types.size(), 2 * 23u);
  EXPECT_STREQ(types.c_str() + 23 + 2, "Masik");
  const int type = static_cast<uint8_t>(types[23]);
  EXPECT_EQ(NameOf(2, type), "Masik");
  EXPECT_EQ(NameOf(3, 7), "S1") << "the source's number was free";
  EXPECT_STREQ(Segment(3, 7, 1).c_str(), "X-T-00007");
  EXPECT_STREQ(Segment(3, 7, 3).c_str() + 15, "Forras S1") << "a description of its own kind is kept";
  EXPECT_EQ(NameOf(3, 1), "C1") << "the first type's code is untouched";
}

TEST_F(TerminalTakeOverTest, ASourceThatCannotBeOpenedWritesNothing) {
  // Source is not called, so the centre folder has no store to open.
  Target(2);
  TakeOverKeepingTheName();
  OpenForReading();
  EXPECT_EQ(CodeList(), (std::vector<int>{1, 2}));
  EXPECT_EQ(NameOf(3, 1), "C1");
  EXPECT_EQ(Segment(3, 2, 6), "OWN");
}

TEST_F(TerminalTakeOverTest, AnUnknownSourceKindIsASystemError) {
  Source({{7, "S1", "?", false, 0}});
  Target(1);
  // Changed only after Target, so that just the take-over run meets the unknown kind.
  table->kinds[datora::kTerminalManufacturerIndex].lift_type = 3;
  standin::ui::AnswerNextBox(IDOK, "[2001]");
  TakeOverKeepingTheName();
  EXPECT_EQ(table->kinds[datora::kTerminalManufacturerIndex].lift_type, 3) << "the take-over fields put back";
  OpenForReading();
  EXPECT_EQ(NameOf(3, 1), "C1");
}

TEST_F(TerminalTakeOverTest, CompactingThePriceTableMovesTheUsedEntriesUp) {
  CostDataRecord& cost = common::ElementRecords().cost;
  memset(&cost, 0, sizeof cost);
  const double values[] = {0, 2.5, 0, 0, 7, -1, 3};
  for (int line = 0; line < 7; ++line) {
    cost.lineValues[line] = values[line];
    snprintf(cost.lineCodes[line], 15, "K%i", line);
    cost.lineNumbers[line] = line;
  }
  datora::CompactCostEntries();
  EXPECT_DOUBLE_EQ(cost.lineValues[0], 2.5);
  EXPECT_STREQ(cost.lineCodes[0], "K1");
  EXPECT_DOUBLE_EQ(cost.lineValues[1], 7);
  EXPECT_STREQ(cost.lineCodes[1], "K4");
  EXPECT_EQ(cost.lineNumbers[2], 6);
  EXPECT_DOUBLE_EQ(cost.lineValues[3], 0);
  EXPECT_STREQ(cost.lineCodes[3], "");
}

}  // namespace
}  // namespace datoratest
