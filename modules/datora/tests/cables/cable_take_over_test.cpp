// The cable editor's choices through the selection library's test double: an end's material from
// the material picker, and the take-over of a construction from the central cable store (a new
// construction on the source's number, a kept name overwriting its construction, a source that
// cannot be read leaving the target as it was, the ends without a maker cleared in scope 3).
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include <hubrix/qualified.h>
#include <testsupport/scratch.h>

#include "cable_fixture.h"
#include "common/masterdata/masterdata_writers.h"
#include "records/ond.h"

namespace datoratest {
namespace {

using namespace cabletest;

// Plays the take-over button 1219 and the material button 1226 with the selection library replaced
// by a double that answers from "PickoraAnswer.ini". SetUp fills a central store with one known
// construction; each test then builds its own target type in the workspace store, writes the
// picker's answer, runs the editor and compares the stored bytes. The record writers take their
// data from the shared ElementRecords, so those records are filled before a write and the cable
// record is cleared afterwards. The qualified table belongs to the fixture, while the host record
// merely points at it.
constexpr char kCentreFolder[] = "C:\\ZarvoWin32\\Center\\";
constexpr int kSourceUnit = 21;

class CableTakeOverTest : public CableEditorTest {
 public:
  void SetUp() override {
    CableEditorTest::SetUp();
    // The double is copied into the scratch root under the library's own file name, so that
    // loading the library by that name finds it.
    std::ifstream in(testsupport::InstallationDir() + "/../lib/libPickoraDouble.so", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    root->WriteFile("ZarvoWin32/Strovan/Pickora.dll", bytes.str());
    table = std::make_unique<QualifiedDataBaseTable>();
    memset(table.get(), 0, sizeof *table);
    table->kinds[6].lift_type = 2;  // the picker chose from the central database
    ond->qualified_databases = table.get();
    // The central store: construction 5 "4x10" of type 1 with four named cores, end 1 from a
    // maker's database, end 2 a local material, and its cost record.
    const short levels[] = {1, 128, 8192, 0};
    ASSERT_GE(CreateMasterDataFile(kSourceUnit, kCentreFolder, "Kabelek", levels, common::kCableSignature), 0);
    ASSERT_GE(DataBaseNameWrite(kSourceUnit, 1, 1, "S"), 0);
    ASSERT_GE(DataBaseNameWrite(kSourceUnit, 2, 5, "4x10"), 0);
    ASSERT_GE(DataBaseSetSegmens(kSourceUnit, 2, 5, 4), 0);
    // WriteCableTypeRecord is given no record, just a unit and a number: it stores the shared one,
    // which must hold no leftovers when the fields are set.
    ClearCableTypeRecord();
    CableTypeRecord& r = common::ElementRecords().cable;
    r.coreCount = 4;
    strcpy(r.texts[0], "K-77");
    // The end texts start at index 1, after the code, while materials and makers start at 0: end 2
    // is texts[2], endMaterials[1] and endMakers[1].
    strcpy(r.texts[1], "END-1");
    strcpy(r.texts[2], "END-2");
    r.endMaterials[0] = 11;
    r.endMaterials[1] = 12;
    strcpy(reinterpret_cast<char*>(r.endMakers[0]), "Gyarto");
    for (int core = 0; core < 4; ++core) snprintf(r.cores[core][0], 16, "szin%i", core + 1);
    ASSERT_GE(WriteCableTypeRecord(kSourceUnit, 5), 0);
    CostDataRecord& cost = common::ElementRecords().cost;
    memset(&cost, 0, sizeof cost);
    strcpy(cost.text, "forras");
    strcpy(cost.quantityUnit, "fm");
    cost.flag = 1;
    cost.lineValues[0] = 5;
    cost.lineValues[1] = 7;
    strcpy(cost.lineTexts[1], "Gyarto");
    ASSERT_GE(WriteCostData(kSourceUnit, 2, 5, 3), 0);
    DataBaseUnitClose(kSourceUnit);
    // Without this the source's values would still stand in the shared record when the editor
    // starts, and could pass for a take-over.
    ClearCableTypeRecord();
  }
  void TearDown() override {
    // The table is freed with the fixture, so the host record must let go of it first.
    ond->qualified_databases = nullptr;
    DataBaseSetNoError(TABULON_ERROR_NOT_OPEN);
    DataBaseUnitClose(12);
    CableEditorTest::TearDown();
  }
  void Pick(int construction, const char* name) {
    // The answer is not checked against the central store, so a test can also name a construction
    // that is not there.
    root->WriteFile("PickoraAnswer.ini", "[SetKabelTipus]\nChosen=1\nType=1\nConstruction=" +
                                             std::to_string(construction) + "\nTypeName=S\nConstructionName=" + name +
                                             "\n");
  }
  std::unique_ptr<QualifiedDataBaseTable> table;
};

TEST_F(CableTakeOverTest, ANewConstructionGetsTheSourcesNumberRecordAndCost) {
  BuildType({"3x2.5"});
  Pick(5, "4x10");
  RunEditor({ClickOn(1219)});
  OpenForReading();
  char name[32] = {0};
  ASSERT_GE(DataBaseNameRead(kCableReadUnit, 2, 5, name, sizeof name), 0) << "the source's element number";
  EXPECT_STREQ(name, "4x10");
  // The type number 1 as two bytes, low byte first; the explicit length keeps the zero byte in the
  // expected string.
  EXPECT_EQ(Segment(2, 5, 2), std::string("\x01\x00", 2)) << "under the current type";
  const CableTypeRecord r = StoredRecord(5);
  EXPECT_EQ(r.coreCount, 4);
  EXPECT_STREQ(r.texts[0], "K-77") << "a code of its own is kept";
  EXPECT_STREQ(r.cores[3][0], "szin4");
  EXPECT_STREQ(r.texts[2], "END-2") << "outside scope 3 both ends stay";
  EXPECT_EQ(r.endMaterials[1], 12);
  const std::string cost = Segment(2, 5, 3);
  ASSERT_EQ(cost.size(), 2116u);
  // The literal is split after \xe1 because the following "be" would otherwise be read as further
  // hex digits.
  EXPECT_STREQ(cost.c_str() + 15, "K\xe1""bel:  T / 4x10") << "the description follows the names";
  const std::string list = Segment(1, 1, 1);
  // The list has 21 bytes and 31 more for each construction: 52 with one, 83 with the two expected
  // here.
  EXPECT_EQ(list.size(), 21u + 2 * 31u);
  // Closing a unit that is not open fails, so a nonzero answer shows that the editor left none
  // behind.
  EXPECT_NE(DataBaseUnitClose(12), 0) << "unit 12 was closed after the read";
}

TEST_F(CableTakeOverTest, AKeptNameOverwritesThatConstructionWithAGeneratedCode) {
  BuildType({"4x10"});
  // The source's code is a generated one: the target gets its own.
  ASSERT_GE(DataBaseUnitOpen(kSourceUnit, "C:\\ZarvoWin32\\Center\\Kabelek.Msf", 1), 0);
  // Reading first fills the shared record, so the write below changes the code and keeps the other
  // fields.
  ASSERT_GE(ReadCableTypeRecord(kSourceUnit, 5), 0);
  strcpy(common::ElementRecords().cable.texts[0], "X-C-00005");
  ASSERT_GE(WriteCableTypeRecord(kSourceUnit, 5), 0);
  DataBaseUnitClose(kSourceUnit);
  Pick(5, "4x10");
  RunEditor({ClickOn(1219)}, [] { standin::ui::AnswerNextDialog("SetNewSzimbolNameBox", IDOK); });
  OpenForReading();
  EXPECT_EQ(Segment(1, 1, 1).size(), 21u + 31u) << "no new construction";
  const CableTypeRecord r = StoredRecord(1);
  EXPECT_EQ(r.coreCount, 4);
  // The number in the code is the target's construction 1, not the source's 5.
  EXPECT_STREQ(r.texts[0], "X-C-00001");
}

TEST_F(CableTakeOverTest, ASourceThatCannotBeReadLeavesTheTargetAsItWas) {
  BuildType({"3x2.5"});
  OpenForReading();
  // Both segments are taken before the editor runs, and the unit is closed again so that the store
  // is free for it.
  const std::string before = Segment(2, 1, 1), costBefore = Segment(2, 1, 3);
  CloseReading();
  // The central store holds just construction 5, so reading 9 fails. The name equals the target's
  // own, which would bring up the name box if the take-over went on.
  Pick(9, "3x2.5");
  RunEditor({ClickOn(1219)});
  OpenForReading();
  EXPECT_EQ(Segment(2, 1, 1), before);
  EXPECT_EQ(Segment(2, 1, 3), costBefore);
  EXPECT_EQ(Segment(1, 1, 1).size(), 21u + 31u);
  for (const standin::ui::Event& e : standin::ui::Events()) EXPECT_NE(e.name, "SetNewSzimbolNameBox");
}

TEST_F(CableTakeOverTest, InScopeThreeTheEndsWithoutAMakerAreCleared) {
  BuildType({"3x2.5"});
  Pick(5, "4x10");
  // This test sets the unit, the scope and the permission itself and calls the editor directly,
  // since RunEditor goes by way of OpenStoreByScope. BuildType has to come before the scope
  // changes.
  ASSERT_GE(DataBaseUnitOpen(kCableUnit, kCableStore, 1), 0);
  common::MasterData().currentUnit = kCableUnit;
  datora::SetScope(datascope::kScopeQualified, false);
  ond->edit_permission = 1;
  standin::ui::AnswerNextDialog("KabelekBox", IDOK, {ClickOn(1219)});
  datora::OpenCableEditor(mainWindow);
  DataBaseUnitClose(kCableUnit);
  OpenForReading();
  // Here the new construction is read at 2, the number after the existing one, and not at the
  // source's 5.
  const CableTypeRecord r = StoredRecord(2);
  EXPECT_STREQ(r.texts[1], "END-1") << "picked from a maker's database";
  EXPECT_STREQ(reinterpret_cast<const char*>(r.endMakers[0]), "Gyarto");
  EXPECT_EQ(r.endMaterials[0], 11);
  EXPECT_EQ(r.texts[2][0], 0) << "a local material of the source";
  EXPECT_EQ(r.endMaterials[1], 0);
  const std::string cost = Segment(2, 2, 3);
  ASSERT_EQ(cost.size(), 2116u);
  double first = 0;
  // The bytes are copied out because the string's data need not be aligned for a double.
  memcpy(&first, cost.data() + offsetof(CostDataRecord, lineValues), sizeof first);
  EXPECT_DOUBLE_EQ(first, 7) << "the row without a maker text dropped, the next moved up";
  EXPECT_STREQ(cost.c_str() + offsetof(CostDataRecord, lineTexts), "Gyarto");
}

TEST_F(CableTakeOverTest, AnEndsMaterialComesFromThePicker) {
  BuildType({"3x2.5"});
  root->WriteFile("PickoraAnswer.ini", "[SetAnyag]\nChosen=1\nGroup=1\nMaterial=5\nCode=K-5\n");
  RunEditor({ClickOn(1226)});
  OpenForReading();
  const CableTypeRecord r = StoredRecord(1);
  // Button 1226 belongs to end 2, hence text index 2 and material index 1.
  EXPECT_STREQ(r.texts[2], "K-5");
  EXPECT_EQ(r.endMaterials[1], 5);
  EXPECT_EQ(r.endMakers[1][0], 0) << "a material of the local databases";
  EXPECT_STREQ(r.texts[1], "?") << "the other end as it was";
  EXPECT_TRUE(BoxTexts().empty()) << "a picked code needs no lookup";
}

}  // namespace
}  // namespace datoratest
