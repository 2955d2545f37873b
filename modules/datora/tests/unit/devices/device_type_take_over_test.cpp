// The take-over of a device type from the central device store into the workspace's selected
// device name, through the selection library's double: the type on the source's number with its
// box points and nominal data, generated codes renewed for their new elements and other codes
// kept; an existing type of the same name overwritten, its other nominal data kept in front; a
// source the table does not know refused before anything is written.
#include <stdio.h>
#include <string.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <standin/call_log.h>
#include <hubrix/qualified.h>
#include <tabulon.h>
#include <testsupport/scratch.h>

#include "common/masterdata/connect_points.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/symbol_records.h"
#include "devices/device_tree.h"
#include "devices/device_type_take_over.h"
#include "shell/qualified_identity.h"
#include "common/lists/cost_entry.h"
#include "devices_fixture.h"
#include "libs/datascope/data_scope.h"
#include "shell/datora_state.h"

namespace datoratest {
namespace {

constexpr int kSource = 12;

class DeviceTypeTakeOverTest : public DevicesFixture {
 protected:
  void SetUp() override {
    DevicesFixture::SetUp();
    BuildTree({{1}});
    OpenDevicesForWriting();
    datora::DeviceTreeState& t = datora::DeviceTree();
    t.unit = kDeviceUnit;
    t.types = &types;
    t.nominals = &nominals;
    memset(&types, 0, sizeof types);
    memset(&nominals, 0, sizeof nominals);
    t.selection.mainGroup = 2;
    t.selection.group = 1;
    t.selection.deviceName = 1;
    strcpy(t.selection.deviceNameText, "N1");
    ond->edit_permission = 1;
    memset(&table, 0, sizeof table);
    table.kinds[5].lift_type = 2;
    ond->qualified_databases = &table;
    scopes = datascope::Scope();
    datascope::Scope().centerInUse = 1;
    std::ifstream in(testsupport::InstallationDir() + "/../lib/libPickoraDouble.so", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    root->WriteFile("ZarvoWin32/Strovan/Pickora.dll", bytes.str());
    root->WriteFile("PickoraAnswer.ini", "[KeszulekTipusKiv]\nChosen=1\nElement=5\n");
    MakeSource();
  }
  void TearDown() override {
    datascope::Scope() = scopes;
    ond->qualified_databases = nullptr;
    datora::DeviceTree() = datora::DeviceTreeState();
    DevicesFixture::TearDown();
  }
  // The central store: type 5 "B25" below name 1 with two box points and the nominal data 4
  // ("16A\t1P", code "X-D-00004") and 7 ("20A", code "ABC-1").
  void MakeSource() {
    const std::string folder = datora::ScopeFolder(datascope::kScopeCentral);
    CreateDirectoryA(folder.c_str(), nullptr);
    const short levels[] = {129, 512, 2048, 8192, 16000, 0};
    ASSERT_GE(CreateMasterDataFile(kSource, folder.c_str(), "Keszulek", levels, common::kDeviceSignature), 0);
    ASSERT_GE(DataBaseSetSegmens(kSource, 2, 1, 4), 0);
    ASSERT_GE(DataBaseNameWrite(kSource, 2, 1, "N1"), 0);
    ASSERT_GE(DataBaseSetSegmens(kSource, 3, 5, 12), 0);
    ASSERT_GE(DataBaseNameWrite(kSource, 3, 5, "B25"), 0);
    ASSERT_GE(WriteSegmentShortValue(kSource, 3, 5, 2, 1), 0);
    BoxConnectPointList& box = common::BoxConnectPoints();
    memset(&box, 0, sizeof box);
    box.count = 2;
    strcpy(box.items[0].name, "X1");
    strcpy(box.items[1].name, "X2");
    ASSERT_GE(WriteDeviceBoxConnectPoints(kSource, 5, 1), 0);
    const struct {
      int element;
      const char* text;
      const char* code;
    } data[] = {{4, "16A\t1P", "X-D-00004"}, {7, "20A", "ABC-1"}};
    datora::NominalList list = {};
    for (int i = 0; i < 2; ++i) {
      ASSERT_GE(DataBaseSetSegmens(kSource, 4, data[i].element, 3), 0);
      ASSERT_GE(WriteSegmentShortValue(kSource, 4, data[i].element, 2, 5), 0);
      ASSERT_GE(DataBaseNameWrite(kSource, 4, data[i].element, data[i].text), 0);
      char code[ARTICLE_CODE_BYTES] = {0};
      strcpy(code, data[i].code);
      ASSERT_GE(AnyagSzamKI(kSource, 4, data[i].element, code), 0);
      // Datum 7's price comes from the internal database (its description follows the names),
      // datum 4's does not.
      CostDataRecord& cost = common::ElementRecords().cost;
      memset(&cost, 0, sizeof cost);
      strcpy(cost.text, "source text");
      cost.flag = data[i].element == 7 ? 1 : 0;
      ASSERT_GE(WriteCostData(kSource, 4, data[i].element, 3), 0);
      list.entries[i].element = static_cast<int16_t>(data[i].element);
      strcpy(list.entries[i].text, data[i].text);
    }
    datora::DeviceTree().unit = kSource;
    ASSERT_GE(datora::WriteDeviceListOf(datora::kNominals, 5, &list, 2), 0);
    datora::DeviceTree().unit = kDeviceUnit;
    DataBaseUnitClose(kSource);
  }
  static std::string Code(int element) {
    ReadArticleCode(kDeviceUnit, 4, element);
    return common::MasterDataCode();
  }
  static std::string Name(int level, int element) {
    char name[80] = {0};
    if (DataBaseNameRead(kDeviceUnit, level, element, name, sizeof name) < 0) return "<none>";
    return name;
  }
  // The stored nominal list of a type as "element:text".
  static std::vector<std::string> Nominals(int type) {
    static datora::NominalList list;
    const int count = datora::ReadDeviceListOf(datora::kNominals, type, &list);
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) out.push_back(std::to_string(list.entries[i].element) + ":" + list.entries[i].text);
    return out;
  }
  datora::DeviceTypeList types;
  datora::NominalList nominals;
  QualifiedDataBaseTable table;
  datascope::ScopeState scopes;
};

TEST_F(DeviceTypeTakeOverTest, ATypeComesOverWithItsBoxPointsNominalDataAndCodes) {
  // The target's nominal element 4 is taken: the source's datum 4 gets the first free one.
  ASSERT_GE(DataBaseSetSegmens(kDeviceUnit, 4, 4, 3), 0);
  ASSERT_GE(DataBaseNameWrite(kDeviceUnit, 4, 4, "other"), 0);
  datora::TakeOverDeviceType(mainWindow);
  EXPECT_EQ(Name(3, 5), "B25") << "the type on the source's number";
  EXPECT_EQ(datora::DeviceTree().selection.deviceType, 5);
  ReadDeviceBoxConnectPoints(kDeviceUnit, 5);
  ASSERT_EQ(common::BoxConnectPoints().count, 2);
  EXPECT_STREQ(common::BoxConnectPoints().items[1].name, "X2");
  EXPECT_EQ(Nominals(5), (std::vector<std::string>{"1:16A\t1P", "7:20A"}));
  EXPECT_EQ(Code(1), "X-D-00001") << "a generated code follows its new element";
  EXPECT_EQ(Code(7), "ABC-1") << "another code is kept";
  EXPECT_EQ(Name(4, 4), "other");
  EXPECT_NE(DataBaseUnitClose(kSource), 0) << "the source store was closed";
  ASSERT_GE(ReadCostData(kDeviceUnit, 4, 1, 3), 0);
  EXPECT_STREQ(common::ElementRecords().cost.text, "source text") << "copied as it was";
  ASSERT_GE(ReadCostData(kDeviceUnit, 4, 7, 3), 0);
  const std::string rebuilt = common::ElementRecords().cost.text;
  EXPECT_NE(rebuilt.find("B25"), std::string::npos) << "rebuilt from the names: " << rebuilt;
}

// The type's name exists below the device name, confirmed unchanged: that type is overwritten,
// its datum of the same name replaced and its other datum kept in front of the new ones.
TEST_F(DeviceTypeTakeOverTest, AnExistingTypeOfTheSameNameKeepsItsOtherNominalDataFirst) {
  datora::DeviceTreeState& t = datora::DeviceTree();
  ASSERT_GE(DataBaseSetSegmens(kDeviceUnit, 3, 2, 12), 0);
  ASSERT_GE(DataBaseNameWrite(kDeviceUnit, 3, 2, "B25"), 0);
  types.entries[0].element = 2;
  strcpy(types.entries[0].name, "B25");
  t.counts[datora::kDeviceTypes] = 1;
  datora::NominalList old = {};
  for (int e : {8, 9}) {
    ASSERT_GE(DataBaseSetSegmens(kDeviceUnit, 4, e, 3), 0);
    ASSERT_GE(DataBaseNameWrite(kDeviceUnit, 4, e, e == 8 ? "16A\t1P" : "OLD"), 0);
  }
  old.entries[0].element = 8;
  strcpy(old.entries[0].text, "16A\t1P");
  old.entries[1].element = 9;
  strcpy(old.entries[1].text, "OLD");
  ASSERT_GE(datora::WriteDeviceListOf(datora::kNominals, 2, &old, 2), 0);
  standin::ui::AnswerNextDialog("SetNewSzimbolNameBox", IDOK);
  datora::TakeOverDeviceType(mainWindow);
  EXPECT_EQ(standin::ui::Pending(), 0u) << "the name was asked";
  EXPECT_EQ(Name(3, 5), "<none>") << "no new type";
  EXPECT_EQ(Nominals(2), (std::vector<std::string>{"9:OLD", "4:16A\t1P", "7:20A"}));
  EXPECT_NE(DataBaseCheck(kDeviceUnit, 4, 8), 0) << "the replaced datum is gone";
  EXPECT_EQ(Name(4, 9), "OLD");
}

TEST_F(DeviceTypeTakeOverTest, ADeviceNameWith128TypesTakesNoMoreAndNothingIsWritten) {
  for (int i = 0; i < 128; ++i) {
    types.entries[i].element = static_cast<int16_t>(100 + i);
    snprintf(types.entries[i].name, sizeof types.entries[i].name, "T%i", i);
  }
  datora::DeviceTree().counts[datora::kDeviceTypes] = 128;
  standin::ui::AnswerNextBox(IDOK, "#133 B25");
  datora::TakeOverDeviceType(mainWindow);
  EXPECT_EQ(standin::ui::Pending(), 0u) << "message 133 with the name";
  EXPECT_EQ(Name(3, 5), "<none>");
  EXPECT_EQ(Name(4, 4), "<none>");
}

TEST_F(DeviceTypeTakeOverTest, ASourceTheTableDoesNotKnowIsRefusedBeforeAnyWrite) {
  table.kinds[5].lift_type = 7;
  standin::ui::AnswerNextBox(IDOK, "[3003]");
  datora::TakeOverDeviceType(mainWindow);
  EXPECT_EQ(standin::ui::Pending(), 0u);
  EXPECT_EQ(Name(3, 5), "<none>");
}

// A certified maker's store as the source: its entry in the table must be one of the first nine
// with a unit of 17..127 (else the system fault and nothing written); then the type comes from
// that open store, which stays open.
TEST_F(DeviceTypeTakeOverTest, AMakersStoreIsTheSourceOnlyThroughAValidTableEntry) {
  constexpr int kMakerUnit = 30;
  ASSERT_GE(DataBaseUnitOpen(kMakerUnit, (datora::ScopeFolder(datascope::kScopeCentral) + "Keszulek.Msf").c_str(), 0), 0);
  QualifiedDataBaseSlot& slot = table.slots[QUALIFIED_SYMBOL_KINDS + 2 * QUALIFIED_MAKER_SLOTS + 3];
  strcpy(slot.name, "ACME");
  slot.used = 1;
  struct Case {
    int index, unit;
    const char* fault;  // nullptr: taken over
  };
  const Case cases[] = {{9, kMakerUnit, "[2001]"}, {3, 5, "[2002]"}, {3, kMakerUnit, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    table.kinds[5].lift_type = 4;
    table.kinds[5].lift_data = c.index;
    slot.unit = c.unit;
    if (c.fault) standin::ui::AnswerNextBox(IDOK, c.fault);
    datora::TakeOverDeviceType(mainWindow);
    EXPECT_EQ(standin::ui::Pending(), 0u);
    EXPECT_EQ(Name(3, 5), c.fault ? "<none>" : "B25");
  }
  EXPECT_EQ(Nominals(5), (std::vector<std::string>{"4:16A\t1P", "7:20A"}));
  EXPECT_EQ(DataBaseUnitClose(kMakerUnit), 0) << "the maker's store is left open";
}

// The editor works on a certified maker's store: the type and its data take the first free
// elements from 1 on, not the source's numbers; a generated code carries the store's article
// prefix; a cost record keeps only the connected items that name a maker.
TEST_F(DeviceTypeTakeOverTest, IntoACertifiedStoreTheTypeTakesTheFirstElementsAndTheMakersCodes) {
  ASSERT_GE(DataBaseUnitOpen(kSource, (datora::ScopeFolder(datascope::kScopeCentral) + "Keszulek.Msf").c_str(), 1), 0);
  CostDataRecord& cost = common::ElementRecords().cost;
  memset(&cost, 0, sizeof cost);
  strcpy(cost.text, "source text");
  cost.lineValues[0] = 1;
  strcpy(cost.lineCodes[0], "NOMAKER");
  cost.lineValues[1] = 2;
  strcpy(cost.lineCodes[1], "MADE");
  strcpy(common::ConnectedItemMaker(cost, 1).name, "ACME");
  ASSERT_GE(WriteCostData(kSource, 4, 4, 3), 0);
  DataBaseUnitClose(kSource);
  datora::IdentityRecord identity = {};
  memcpy(identity.tag, "V10.0", 6);
  strcpy(identity.articlePrefix, "ACM");
  ASSERT_EQ(EnsureElementSegments(kDeviceUnit, 0, 1, 8), 0);
  ASSERT_GE(DataBaseSegmensWrite(kDeviceUnit, 0, 1, 8, &identity, sizeof identity), 0);
  const int scope = datora::Scope();
  datora::SetScope(datascope::kScopeQualified, false);
  datora::TakeOverDeviceType(mainWindow);
  datora::SetScope(scope, false);
  EXPECT_EQ(Name(3, 1), "B25") << "the first free type element";
  EXPECT_EQ(Name(3, 5), "<none>");
  EXPECT_EQ(Nominals(1), (std::vector<std::string>{"1:16A\t1P", "2:20A"}));
  EXPECT_EQ(Code(1), "X-ACM-00001");
  EXPECT_EQ(Code(2), "ABC-1");
  ASSERT_GE(ReadCostData(kDeviceUnit, 4, 1, 3), 0);
  EXPECT_STREQ(cost.lineCodes[0], "MADE") << "the item without a maker is dropped";
  EXPECT_EQ(cost.lineValues[1], 0);
}

// The source's device name has labels and an extended attribute the target lacks: the comparison
// asks, and button 7 writes them to the target's device name.
TEST_F(DeviceTypeTakeOverTest, Button7TakesTheAttributesTheTargetLacks) {
  datora::DeviceTreeState& t = datora::DeviceTree();
  ASSERT_GE(DataBaseUnitOpen(kSource, (datora::ScopeFolder(datascope::kScopeCentral) + "Keszulek.Msf").c_str(), 1), 0);
  strcpy(t.storedLabels[0], "In");
  strcpy(t.storedLabels[1], "P\xf3lus");
  strcpy(t.storedLabels[2], "?");
  ASSERT_GE(datora::WriteNameAttributes(kSource, 1), 0);
  memset(t.dataNames, 0, sizeof t.dataNames);
  strcpy(t.dataNames[0], "Ie");
  ASSERT_GE(datora::WriteNameExtendedAttributes(kSource, 1), 0);
  DataBaseUnitClose(kSource);
  for (auto& label : t.storedLabels) strcpy(label, "?");
  memcpy(t.labels, t.storedLabels, sizeof t.labels);
  memset(t.dataNames, 0, sizeof t.dataNames);
  strcpy(t.selection.deviceNameText, "N1");
  bool takeShown = false;
  standin::ui::AnswerNextDialog("QuestionForDeviceLiftBox", 7,
                                {standin::ui::RunCode([&](HWND d) { takeShown = IsWindowVisible(GetDlgItem(d, 7)) != 0; }),
                                 standin::ui::ClickOn(2082)});
  standin::ClearCallLog();
  datora::TakeOverDeviceType(mainWindow);
  EXPECT_EQ(standin::ui::Pending(), 0u) << "the comparison was shown";
  EXPECT_TRUE(takeShown);
  int help = 0;
  for (const std::string& call : standin::CallLog())
    if (call.rfind("HtmlHelp ", 0) == 0 && call.find("HH_HELP_CONTEXT 6") != std::string::npos) ++help;
  EXPECT_EQ(help, 1) << "2082 opens the device editor's topic";
  EXPECT_STREQ(t.storedLabels[1], "P\xf3lus");
  ASSERT_GE(datora::LoadElementAttributeTexts_Datora(kDeviceUnit, 1), 0);
  EXPECT_STREQ(t.storedLabels[0], "In") << "written to the target's device name";
  EXPECT_STREQ(t.dataNames[0], "Ie");
  EXPECT_EQ(Name(3, 5), "B25") << "and the take-over went on";
}

// Arrangement symbols are mapped by name into the target's arrangement store: a found one is
// referenced by its target number, a missing one is named in message 812 and dropped; an own
// picture of a nominal datum comes with its segments.
TEST_F(DeviceTypeTakeOverTest, ArrangementSymbolsAreMappedByNameAndOwnPicturesCopied) {
  const short levels[] = {16, 2048, 0};
  const auto arrangementStore = [&](const std::string& folder, const std::vector<std::pair<int, const char*>>& symbols) {
    ASSERT_GE(CreateMasterDataFile(6, folder.c_str(), "Elrendez", levels, common::kArrangementSymbolSignature), 0);
    common::MasterDataState& md = common::MasterData();
    md.symbolCount = static_cast<int>(symbols.size());
    ASSERT_EQ(AllocSymbolList(), 0);
    for (size_t i = 0; i < symbols.size(); ++i) {
      ASSERT_GE(DataBaseSetSegmens(6, 1, symbols[i].first, 2), 0);
      ASSERT_GE(DataBaseNameWrite(6, 1, symbols[i].first, symbols[i].second), 0);
      md.symbolList[i].number = static_cast<int16_t>(symbols[i].first);
      strcpy(md.symbolList[i].name, symbols[i].second);
    }
    ASSERT_GE(WriteSymbolGroupList(6, 4, 0), 0);
    FreeSymbolList();
    DataBaseUnitClose(6);
  };
  arrangementStore(datora::ScopeFolder(datascope::kScopeCentral), {{3, "Plate"}, {4, "Gone"}});
  arrangementStore(kDataFolder, {{17, "Plate"}});
  ASSERT_GE(DataBaseUnitOpen(kSource, (datora::ScopeFolder(datascope::kScopeCentral) + "Keszulek.Msf").c_str(), 1), 0);
  ASSERT_GE(WriteSegmentShortValue(kSource, 3, 5, 6, 3), 0);
  for (int e : {4, 7}) ASSERT_GE(DataBaseSetSegmens(kSource, 4, e, 8), 0);
  ASSERT_GE(WriteSegmentShortValue(kSource, 4, 4, 6, 5004), 0);
  ASSERT_GE(WriteSegmentShortValue(kSource, 4, 7, 6, 10000), 0);
  ASSERT_GE(DataBaseSegmensWrite(kSource, 4, 7, 8, "drawing", 7), 0);
  DataBaseUnitClose(kSource);
  standin::ui::AnswerNextBox(IDYES, "Gone");
  datora::TakeOverDeviceType(mainWindow);
  EXPECT_EQ(standin::ui::Pending(), 0u) << "message 812 named the missing symbol";
  OpenDevicesForReading();
  EXPECT_EQ(Segment(3, 5, 6), std::string("\x11\0", 2)) << "the type's symbol 3 is the target's 17";
  EXPECT_EQ(Segment(4, 4, 6), "") << "the missing symbol's reference is dropped";
  EXPECT_EQ(Segment(4, 7, 6), std::string("\x10\x27", 2)) << "10000: the datum's own picture";
  EXPECT_EQ(Segment(4, 7, 8), "drawing");
  DataBaseUnitClose(kReadUnit);
}

TEST(TakenOverAttributes, TheQuestionNamesWhatIsMissingAndNothingSetIsOverwritten) {
  datora::NameAttributes target, source;
  strcpy(source.labels[0], "In");
  strcpy(source.extended[0], "Ie");
  strcpy(target.labels[0], "?");
  EXPECT_EQ(datora::AttributeTakeOverQuestion("T", "S", true, true),
            "A 'T' k\xe9sz\xfcl\xe9knek\nm\xe9g nincsenek megadva a jellemz\xf5i/b\xf5v\xedtett jellemz\xf5i!\n"
            "Az \xe1temelt t\xedpushoz tartoz\xf3 'S' k\xe9sz\xfcl\xe9k\njellemz\xf5i/b\xf5v\xedtett jellemz\xf5i "
            "\xe1temel\xe9sre ker\xfcljenek?");
  EXPECT_EQ(datora::AttributeTakeOverQuestion("T", "S", false, true),
            "A 'T' k\xe9sz\xfcl\xe9knek\nm\xe9g nincsenek megadva a b\xf5v\xedtett jellemz\xf5i!\n"
            "Az \xe1temelt t\xedpushoz tartoz\xf3 'S' k\xe9sz\xfcl\xe9k\n b\xf5v\xedtett jellemz\xf5i "
            "\xe1temel\xe9sre ker\xfcljenek?");
  EXPECT_EQ(datora::AttributeTakeOverQuestion("T", "S", false, false), "");
  EXPECT_TRUE(datora::LacksLabels(target, source));
  EXPECT_TRUE(datora::LacksExtended(target, source));
  const std::vector<datora::AttributeRow> rows = datora::AttributeComparisonRows(source, target);
  ASSERT_EQ(rows.size(), 4u) << "three labels and the one extended position set";
  EXPECT_EQ(rows[3].label, "[1.]:");
  EXPECT_TRUE(rows[0].differs);
  // A target with a label of its own keeps it, and takes only the extended names it lacks.
  strcpy(target.labels[0], "Un");
  datora::TakeMissingAttributes(target, source);
  EXPECT_STREQ(target.labels[0], "Un");
  EXPECT_STREQ(target.extended[0], "Ie");
  EXPECT_FALSE(datora::SameNameAttributes(target, source));
  strcpy(target.labels[0], "In");
  EXPECT_TRUE(datora::SameNameAttributes(target, source));
}

TEST(TakenOverNominalList, OldEntriesStayFirstAndNewOnesFollowWhileThereIsRoom) {
  static datora::NominalList kept, added, out;
  for (int i = 0; i < 128; ++i) kept.entries[i].element = static_cast<int16_t>(1000 + i);
  for (int i = 0; i < 3; ++i) added.entries[i].element = static_cast<int16_t>(i + 1);
  struct Case {
    int kept, added, count, left;
  };
  for (const Case& c : {Case{2, 3, 5, 0}, Case{126, 3, 128, 1}, Case{128, 3, 128, 3}, Case{0, 3, 3, 0}}) {
    int count = -1;
    EXPECT_EQ(datora::MergeTakenOverNominals(kept, c.kept, added, c.added, &out, &count), c.left) << c.kept;
    EXPECT_EQ(count, c.count);
    if (c.kept > 0) { EXPECT_EQ(out.entries[0].element, 1000); }
    if (c.count > c.kept) { EXPECT_EQ(out.entries[c.kept].element, 1); }
  }
}

}  // namespace
}  // namespace datoratest
