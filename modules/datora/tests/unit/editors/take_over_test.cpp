// The take-over of a material from another database (button 1319) through the selection
// library's test double, which leaves the chosen store open as unit 12: an existing name kept or
// renamed, the generated and the kept article codes, the cost and property records, a source that
// cannot be read and a full sub-group.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <testsupport/scratch.h>

#include "common/masterdata/element_records.h"
#include "editors/material_properties.h"
#include "editors_fixture.h"

namespace datoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::TypeText;

// Takes a material from a source store into the editor's own store and reads the result back.
// SetUp installs the selection double and fills the source; a test then builds its target, writes
// with Answer the choice the double is to report, and clicks 1319. The source is closed at the end
// of SetUp, since the double opens it again as unit 12.
constexpr char kSourceStore[] = "C:\\ZarvoWin32\\Data\\Forras.Msf";

class TakeOverTest : public EditorsFixture {
 public:
  void SetUp() override {
    EditorsFixture::SetUp();
    std::ifstream in(testsupport::InstallationDir() + "/../lib/libPickoraDouble.so", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // The double is put in place under the selection library's own file name, so the editor's code
    // loads it without knowing the difference.
    root->WriteFile("ZarvoWin32/Strovan/Pickora.dll", bytes.str());
    // The source: material 3 with its cost record and a property of kind 2.
    const short levels[] = {1, 64, 2048, 8192, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(21, kSourceStore, levels), 0);
    ASSERT_GE(DataBaseNameWrite(21, 3, 3, "M1"), 0);
    // WriteCostData takes no record argument: it writes this shared work record, which therefore
    // has to be cleared and filled before the call.
    CostDataRecord& cost = common::ElementRecords().cost;
    memset(&cost, 0, sizeof cost);
    strcpy(cost.text, "Forras leiras");
    cost.flag = 0;
    ASSERT_GE(WriteCostData(21, 3, 3, 3), 0);
    datora::PropertyValues values;
    values.kind = 2;
    values.counts[2] = 2;
    values.counts[3] = 8;
    const datora::MaterialPropertiesRecord record = datora::RecordOfValues(values);
    ASSERT_GE(SaveMaterialProperies(21, 3, &record), 0);
    DataBaseUnitClose(21);
  }
  void Answer(int material, const char* name, const char* code) {
    root->WriteFile("PickoraAnswer.ini", std::string("[SetAnyag]\nChosen=1\nGroup=1\nMaterial=") +
                                             std::to_string(material) + "\nName=" + name + "\nCode=" + code +
                                             "\nStore=" + kSourceStore + "\n");
  }
};

TEST_F(TakeOverTest, AnExistingNameKeptOverwritesThatMaterial) {
  Build(1);
  Answer(3, "M1", "X-M-00003");
  RunEditor({ClickOn(1319)}, [] { standin::ui::AnswerNextDialog("SetNewSzimbolNameBox", IDOK); });
  OpenForReading();
  EXPECT_EQ(Count(2, 1), 1) << "no new material";
  // The source's code was X-M-00003, yet the target has 00001: a code of the generated form is not
  // carried over, while one such as K-123 in the next test is.
  EXPECT_STREQ(Segment(3, 1, 1).c_str(), "X-M-00001") << "the target's own generated code";
  const std::string cost = Segment(3, 1, 3);
  ASSERT_EQ(cost.size(), 2116u);
  // The description starts at byte 15 of the 2116 bytes.
  EXPECT_STREQ(cost.c_str() + 15, "Forras leiras") << "the source's cost record, its description kept";
  const std::string property = Segment(3, 1, 4);
  ASSERT_EQ(property.size(), 270u);
  int32_t kind = 0;
  // The kind is a 32-bit value at byte 6, copied out because that offset need not be aligned for a
  // direct read.
  memcpy(&kind, property.data() + 6, 4);
  EXPECT_EQ(kind, 2);
  // A non-zero result is wanted here: the close has to fail because the unit is no longer open.
  EXPECT_NE(DataBaseUnitClose(12), 0) << "unit 12 was closed after the read";
}

TEST_F(TakeOverTest, ANewNameMakesANewMaterialOnTheSourcesNumberWithItsCode) {
  Build(1);
  Answer(3, "M1", "K-123");
  RunEditor({ClickOn(1319)}, [] {
    // M1 is already taken, so the first click brings message 203 and the dialog stays up; the
    // second name, Uj, is accepted.
    standin::ui::AnswerNextDialog("SetNewSzimbolNameBox", 0, {TypeText(20108, "M1"), ClickOn(1515),
                                                              TypeText(20108, "Uj"), ClickOn(1515)});
  });
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"#203 M1"});
  OpenForReading();
  EXPECT_EQ(Count(2, 1), 2);
  char name[64] = {0};
  ASSERT_GE(DataBaseNameRead(kReadUnit, 3, 3, name, sizeof name), 0) << "the source's element number";
  EXPECT_STREQ(name, "Uj");
  EXPECT_STREQ(Segment(3, 3, 1).c_str(), "K-123");
  // The parent is the 16-bit number 1, low byte first. The length is given because the string
  // would otherwise end at the zero byte.
  EXPECT_EQ(Segment(3, 3, 2), std::string("\x01\x00", 2));
}

TEST_F(TakeOverTest, ASourceThatCannotBeReadLeavesTheTargetUntouched) {
  Build(1);
  // The source holds material 3 alone, so reading number 9 from it fails.
  Answer(9, "Masik", "K-1");
  RunEditor({ClickOn(1319)});
  OpenForReading();
  EXPECT_EQ(Count(2, 1), 1);
  EXPECT_FALSE(Exists(3, 9));
  EXPECT_FALSE(Exists(3, 2));
  EXPECT_TRUE(Segment(3, 1, 1).empty()) << "the existing material as it was";
}

TEST_F(TakeOverTest, AFullSubGroupTakesNothing) {
  // The 64 materials fill the sub-group but leave element 3 free, so its absence at the end shows
  // that nothing was taken.
  Build(64, 10);
  Answer(3, "Uj", "K-1");
  RunEditor({ClickOn(1319)});
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"#133 Uj"});
  OpenForReading();
  EXPECT_FALSE(Exists(3, 3));
}

}  // namespace
}  // namespace datoratest
