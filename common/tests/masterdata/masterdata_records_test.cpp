// Master-data element records: codes, cost data, cable types, attribute texts and material
// properties with their older layouts; the nominal value texts, the port classification, the IEC
// prefix and trimming.
#include <string>
#include <vector>

#include <testsupport/module_fixture.h>

#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"

namespace {

// Fields of the packed records are compared by value (a unary plus), never bound to a reference.

constexpr int kMasterdataRecordsUnit = 8;

// Tests write raw segments with Store, call a reader and look at the shared record it fills
// through common::ElementRecords() or common::MasterDataCode().
class MasterDataRecordsTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    CreateDirectoryA("C:\\Md", nullptr);
    const short levels[] = {256, 255, 255, 255, 255, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(kMasterdataRecordsUnit, "C:\\Md\\Kabelek.Msf", levels), 0);
    // The records and the changed flag are shared state that outlives a test. Without the reset a
    // test could find values, or a set flag, left by the one before it.
    common::ElementRecords() = common::ElementRecordState();
    common::MasterData().changed = false;
  }
  void TearDown() override {
    DataBaseUnitClose(kMasterdataRecordsUnit);
    ModuleFixture::TearDown();
  }
  void Store(int level, int element, int segment, const std::vector<uint8_t>& bytes) {
    ASSERT_EQ(DataBaseSegmensWrite(kMasterdataRecordsUnit, level, element, segment, bytes.data(), static_cast<int>(bytes.size())), 0);
  }
  // The type of the argument decides how many bytes are written: 12.5f takes 4, 4.0 takes 8. A
  // literal of the wrong type would run into the next field or leave part of its own unset. The
  // caller keeps offset plus size inside the vector.
  template <class T>
  static void Put(std::vector<uint8_t>& bytes, size_t offset, T value) {
    memcpy(bytes.data() + offset, &value, sizeof value);
  }
  // Writes no terminator; the text ends because the vector was filled with zeros.
  static void PutText(std::vector<uint8_t>& bytes, size_t offset, const char* text) {
    memcpy(bytes.data() + offset, text, strlen(text));
  }
};

// A code is a 15-byte segment, segment 1 for the article code and 4 for the cost number. Any other
// length leaves "?" in the shared code even though the call returns 0, so callers have to look at
// the text as well as the result.
TEST_F(MasterDataRecordsTest, CodesAreReadWholeOrNotAtAll) {
  std::vector<uint8_t> code(15, 0);
  PutText(code, 0, "ART-100");
  Store(3, 1, 1, code);
  Store(3, 2, 1, std::vector<uint8_t>(10, 'x'));
  // All 15 bytes are used and no zero is stored, so the reader has to add the terminator itself.
  std::vector<uint8_t> full(15, 'Z');
  Store(3, 3, 4, full);
  EXPECT_EQ(ReadArticleCode(kMasterdataRecordsUnit, 3, 1), 0);
  EXPECT_STREQ(common::MasterDataCode(), "ART-100");
  EXPECT_EQ(ReadArticleCode(kMasterdataRecordsUnit, 3, 2), 0);
  EXPECT_STREQ(common::MasterDataCode(), "?") << "a code of 10 bytes";
  EXPECT_EQ(ReadCostNumber(kMasterdataRecordsUnit, 3, 3), 0);
  EXPECT_EQ(std::string(common::MasterDataCode()), std::string(15, 'Z')) << "15 characters, still terminated";
  EXPECT_LT(ReadArticleCode(kMasterdataRecordsUnit, 3, 9), 0);
  // The missing element replaces the previous code with "?", so no caller can take the 15 letters
  // read before for this element's code.
  EXPECT_STREQ(common::MasterDataCode(), "?");
  EXPECT_EQ(ReadArticleCode(kMasterdataRecordsUnit, 3, 0), -1);

  // A code that begins with the "?" the readers use for no code is refused, as is element 0, and
  // neither call may mark the data as changed.
  EXPECT_EQ(AnyagSzamKI(kMasterdataRecordsUnit, 3, 4, "?X"), -1);
  EXPECT_EQ(AnyagSzamKI(kMasterdataRecordsUnit, 3, 0, "A"), -1);
  EXPECT_FALSE(common::MasterData().changed);
  EXPECT_EQ(AnyagSzamKI(kMasterdataRecordsUnit, 3, 4, "AB"), 0);
  EXPECT_TRUE(common::MasterData().changed);
  uint8_t stored[16] = {0};
  int length = 0;
  DataBaseSegmensRead(kMasterdataRecordsUnit, 3, 4, 1, stored, sizeof stored, &length);
  // The writer pads "AB" to the full 15 bytes, the length the reader insists on.
  EXPECT_EQ(length, 15);
  EXPECT_STREQ(reinterpret_cast<char*>(stored), "AB");
  EXPECT_EQ(stored[3], 0) << "nothing read past the short code";
}

// The older record has no tag and is recognised by its 1464 bytes. It keeps its twelve cost lines
// as parallel arrays: values from 817, codes from 913 (817 + 12 * 8), texts from 1093 (913 + 12 *
// 15) and numbers from 1345 (1093 + 12 * 21).
TEST_F(MasterDataRecordsTest, CostDataOfTheOlderLayoutIsConverted) {
  hubrix_double::SetPlanString(81, "darab");
  std::vector<uint8_t> old(1464, 0);
  PutText(old, 0, "Pump cost");
  Put(old, 756, 1.5);
  Put(old, 764, 2.5);
  PutText(old, 772, "m");
  PutText(old, 783, "note");
  old[816] = 4;
  // The zero in fourth place ends the lines. Code, text and number are still stored for that line,
  // so the empty `lineCodes[3]` checked below shows that the conversion stopped there.
  const double lines[4] = {10.0, 20.0, 30.0, 0.0};
  for (int i = 0; i < 4; ++i) {
    Put(old, 817 + 8 * i, lines[i]);
    PutText(old, 913 + 15 * i, ("C" + std::to_string(i)).c_str());
    PutText(old, 1093 + 21 * i, ("Line text " + std::to_string(i)).c_str());
    Put(old, 1345 + 4 * i, static_cast<int32_t>(100 + i));
  }
  Put(old, 1393, 9.75);
  Store(2, 1, 5, old);
  EXPECT_EQ(ReadCostData(kMasterdataRecordsUnit, 2, 1, 5), 0);
  // Refers to the shared record, so it shows the result of whichever read or write came last, here
  // and further down.
  const CostDataRecord& c = common::ElementRecords().cost;
  EXPECT_STREQ(c.tag, "CostData_V10.0");
  EXPECT_STREQ(c.text, "Pump cost");
  EXPECT_DOUBLE_EQ(c.values[1], 2.5);
  EXPECT_STREQ(c.quantityUnit, "m");
  EXPECT_STREQ(c.text798, "note");
  EXPECT_EQ(+c.flag, 4);
  EXPECT_DOUBLE_EQ(c.value1648, 9.75);
  EXPECT_DOUBLE_EQ(c.lineValues[2], 30.0);
  EXPECT_STREQ(c.lineCodes[2], "C2");
  EXPECT_STREQ(c.lineTexts[2], "Line text 2");
  EXPECT_EQ(+c.lineNumbers[2], 102);
  EXPECT_DOUBLE_EQ(c.lineValues[3], 0.0) << "lines end at the first without a value";
  EXPECT_STREQ(c.lineCodes[3], "");

  // The current layout is taken as it is and written back whole.
  ASSERT_EQ(WriteCostData(kMasterdataRecordsUnit, 2, 7, 5), 0);
  // Cleared so that the texts found after the next read can come only from the store. Element 7
  // was written, and the older record in element 1 stays as it was.
  memset(&common::ElementRecords().cost, 0, sizeof(CostDataRecord));
  EXPECT_EQ(ReadCostData(kMasterdataRecordsUnit, 2, 7, 5), 0);
  EXPECT_STREQ(c.lineTexts[1], "Line text 1");
  EXPECT_EQ(WriteCostData(kMasterdataRecordsUnit, 2, 0, 5), -1);

  // Defaults: the unit text comes from plan string 81, loaded once.
  EXPECT_EQ(ReadCostData(0, 2, 1, 5), -1);
  // A refused call still leaves a usable record: unit 0 returns -1, yet the unit text and the flag
  // hold their defaults instead of the values read before.
  EXPECT_STREQ(c.quantityUnit, "darab");
  EXPECT_EQ(+c.flag, 1);
  EXPECT_EQ(ReadCostData(128, 2, 1, 5), -1);
  // Counts over all reads in this test; the later defaults must reuse the text already fetched.
  EXPECT_EQ(hubrix_double::CountOf("PlanString"), 1);
}

// No plan string is set here, so the built-in text "db...." stands in for the unit.
TEST_F(MasterDataRecordsTest, CostDataUnitDefaultWithoutPlanTexts) {
  EXPECT_EQ(ReadCostData(kMasterdataRecordsUnit, 2, 0, 5), -1);
  EXPECT_STREQ(common::ElementRecords().cost.quantityUnit, "db....");
}

// Layouts are told apart by length. The 51 bytes are three 15-byte texts, a 2-byte text at 45 and
// a float at 47. The 4132 bytes are a 100-byte head and 126 cores of 32 bytes.
TEST_F(MasterDataRecordsTest, CableTypesOfEveryLayout) {
  std::vector<uint8_t> shortLayout(51, 0);
  PutText(shortLayout, 0, "NYY");
  PutText(shortLayout, 15, "3x2.5");
  PutText(shortLayout, 30, "Cu");
  PutText(shortLayout, 45, "A");
  Put(shortLayout, 47, 12.5f);
  Store(2, 1, 1, shortLayout);
  std::vector<uint8_t> longLayout(4132, 0);
  PutText(longLayout, 0, "NAYY");
  Put(longLayout, 47, 1.25f);
  longLayout[51] = 3;
  Put(longLayout, 52, 4.0);
  Put(longLayout, 68, 6.0);
  // The second 16-byte text of the last core starts at 100 + 125 * 32 + 16 = 4116 and ends exactly
  // with the record, so a wrong core size or count would miss it.
  PutText(longLayout, 100 + 125 * 32 + 16, "blue");
  Store(2, 2, 1, longLayout);
  Store(2, 3, 1, std::vector<uint8_t>(80, 'q'));

  const CableTypeRecord& c = common::ElementRecords().cable;
  EXPECT_EQ(ReadCableTypeRecord(kMasterdataRecordsUnit, 1), 0);
  EXPECT_STREQ(c.tag, "V10.0");
  EXPECT_STREQ(c.texts[0], "NYY");
  EXPECT_STREQ(c.texts[1], "3x2.5");
  EXPECT_STREQ(c.texts[2], "Cu");
  EXPECT_EQ(c.coreCount, 'A') << "the older two-byte text as it was";
  // Stored as a float and widened to a double; 12.5 and 1.25 are exact in both, so the comparison
  // holds.
  EXPECT_DOUBLE_EQ(c.value53, 12.5);
  // The short layout has no such field, so the default set before the conversion has to remain.
  EXPECT_DOUBLE_EQ(c.value62, 10.0) << "keeps its default";

  EXPECT_EQ(ReadCableTypeRecord(kMasterdataRecordsUnit, 2), 0);
  EXPECT_STREQ(c.texts[0], "NAYY");
  // Empty and not "?": where the layout does have the field, even an empty stored text replaces
  // the default.
  EXPECT_STREQ(c.texts[1], "") << "the older text as it was";
  EXPECT_DOUBLE_EQ(c.value53, 1.25);
  EXPECT_EQ(+c.byte61, 3);
  EXPECT_DOUBLE_EQ(c.value62, 4.0);
  EXPECT_DOUBLE_EQ(c.value78, 6.0);
  EXPECT_STREQ(c.cores[125][1], "blue");

  EXPECT_EQ(ReadCableTypeRecord(kMasterdataRecordsUnit, 3), 0);
  EXPECT_STREQ(c.texts[0], "?") << "80 bytes fit no layout: defaults";
  // 48 is the character '0', the default core count.
  EXPECT_EQ(c.coreCount, 48);

  std::vector<uint8_t> current(4216, 0);
  PutText(current, 0, "V10.0");
  PutText(current, 6, "Current");
  Store(2, 4, 1, current);
  EXPECT_EQ(ReadCableTypeRecord(kMasterdataRecordsUnit, 4), 0);
  EXPECT_STREQ(c.texts[0], "Current");
  // Zero and not the default 10.0, since a current record is taken over whole.
  EXPECT_DOUBLE_EQ(c.value62, 0.0) << "as stored";
  EXPECT_EQ(ReadCableTypeRecord(kMasterdataRecordsUnit, 0), -1);
  EXPECT_STREQ(c.texts[0], "?");
}

// Both records carry a newer tag. The readers return 0, report the newer version and leave
// defaults behind, so it is the report and the lost write access that tell this from a normal
// read.
TEST_F(MasterDataRecordsTest, NewerRecordsAreNotTakenForOlderOnes) {
  std::vector<uint8_t> cost(2116, 0);
  PutText(cost, 0, "CostData_V10.1");
  PutText(cost, 15, "from a newer program");
  Store(2, 1, 5, cost);
  std::vector<uint8_t> cable(4216, 0);
  PutText(cable, 0, "V11.0");
  // Stored before the first read, because reading the newer cost record turns off writing for the
  // unit.
  Store(2, 2, 1, cable);
  EXPECT_EQ(ReadCostData(kMasterdataRecordsUnit, 2, 1, 5), 0);
  EXPECT_STREQ(common::ElementRecords().cost.text, "") << "defaults, not a conversion";
  EXPECT_EQ(hubrix_double::CountOf("NewVersionDetectedError"), 1);
  EXPECT_EQ(IsDataBaseWrite(kMasterdataRecordsUnit), 0) << "the store keeps the newer data";
  EXPECT_EQ(ReadCableTypeRecord(kMasterdataRecordsUnit, 2), 0);
  EXPECT_STREQ(common::ElementRecords().cable.texts[0], "?");
  // The second newer record is reported too, although the unit is already read-only by then.
  EXPECT_EQ(hubrix_double::CountOf("NewVersionDetectedError"), 2);
}

// The older layout is three texts of 11 bytes without a tag, 33 in all. The current one is a
// 16-byte tag and three texts of 21, 16 + 63 = 79.
TEST_F(MasterDataRecordsTest, AttributeTextsOfBothLayouts) {
  std::vector<uint8_t> old(33, 0);
  PutText(old, 0, "red");
  PutText(old, 11, "green");
  PutText(old, 22, "blue");
  Store(2, 1, 3, old);
  std::vector<uint8_t> current(79, 0);
  PutText(current, 0, "Attribute_V10.0");
  PutText(current, 16, "one");
  PutText(current, 37, "two");
  PutText(current, 58, "three");
  Store(2, 2, 3, current);
  std::vector<uint8_t> otherTag = current;
  // Both tags have 15 characters, so the old one is overwritten completely and the length stays
  // right; the tag alone makes the reader fall back to "?".
  PutText(otherTag, 0, "Attribute_V9.00");
  Store(2, 3, 3, otherTag);
  const AttributeTexts& a = common::ElementRecords().attributes;
  EXPECT_EQ(ReadAttributeTexts(kMasterdataRecordsUnit, 1), 0);
  EXPECT_STREQ(a.texts[0], "red");
  EXPECT_STREQ(a.texts[1], "green");
  EXPECT_STREQ(a.texts[2], "blue");
  EXPECT_EQ(ReadAttributeTexts(kMasterdataRecordsUnit, 2), 0);
  EXPECT_STREQ(a.texts[2], "three");
  EXPECT_EQ(ReadAttributeTexts(kMasterdataRecordsUnit, 3), 0);
  EXPECT_STREQ(a.texts[0], "?");
  EXPECT_EQ(ReadAttributeTexts(kMasterdataRecordsUnit, 0), -1);
  EXPECT_STREQ(a.texts[1], "?");
}

// Saving puts the tag into the stored copy, and loading accepts no other tag. Loading returns 1 on
// failure, while a failed save returns a negative value.
TEST_F(MasterDataRecordsTest, MaterialPropertiesAreTaggedOnSave) {
  uint8_t record[270];
  memset(record, 6, sizeof record);
  EXPECT_EQ(SaveMaterialProperies(kMasterdataRecordsUnit, 5, record), 0);
  int segments = 0;
  DataBaseGetSegmens(kMasterdataRecordsUnit, 3, 5, &segments, nullptr, 0);
  // The record goes into segment 4, so writing it to a new element gives that element four
  // segments.
  EXPECT_EQ(segments, 4);
  uint8_t read[270];
  EXPECT_EQ(LoadMaterialProperies(kMasterdataRecordsUnit, 5, read), 0);
  EXPECT_STREQ(reinterpret_cast<char*>(read), "V10.0");
  EXPECT_EQ(read[269], 6);
  EXPECT_EQ(record[0], 6) << "the caller's record is not changed";
  Store(3, 6, 4, std::vector<uint8_t>(270, 7));
  EXPECT_EQ(LoadMaterialProperies(kMasterdataRecordsUnit, 6, read), 0);
  // `read` held the 6s of the previous record, so the zero shows that the output was cleared.
  EXPECT_EQ(read[100], 0) << "another tag reads as zeros";
  EXPECT_EQ(LoadMaterialProperies(kMasterdataRecordsUnit, 9, read), 1) << "no such material";
  EXPECT_EQ(LoadMaterialProperies(kMasterdataRecordsUnit, 0, read), 1);
  EXPECT_EQ(LoadMaterialProperies(kMasterdataRecordsUnit, 5, nullptr), 1);
  EXPECT_LT(SaveMaterialProperies(kMasterdataRecordsUnit, 0, record), 0);
}

TEST_F(MasterDataRecordsTest, NominalValuesJoinAndSplit) {
  // Three values of up to 20 characters, two tabs and the terminator: 3 * 20 + 2 + 1 = 63.
  char joined[63];
  JoinNominalValues(joined, "230V", "50Hz", "10A", 3);
  EXPECT_STREQ(joined, "230V\t50Hz\t10A");
  JoinNominalValues(joined, "230V", "50Hz", "10A", 1);
  EXPECT_STREQ(joined, "230V");
  JoinNominalValues(joined, "230V", "50Hz", "10A", 0);
  EXPECT_STREQ(joined, "");
  struct Case {
    const char* text;
    const char* v1;
    const char* v2;
    const char* v3;
    int reached;
  };
  // `reached` is the index in the text where splitting stopped, here its length: 4 + 1 + 4 = 9 for
  // the first row. In the last row no tab is found, so the first value takes its 20 characters and
  // the other 6 go on into the second.
  const Case cases[] = {
      {"230V\t50Hz", "230V", "50Hz", "", 9},
      {"a\tb\tc", "a", "b", "c", 5},
      {"\t\tx", "", "", "x", 3},
      {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst", "uvwxyz", "", 26},
  };
  for (const Case& c : cases) {
    char v1[21], v2[21], v3[21];
    EXPECT_EQ(SplitNominalValues(c.text, v1, v2, v3), c.reached) << c.text;
    EXPECT_STREQ(v1, c.v1) << c.text;
    EXPECT_STREQ(v2, c.v2) << c.text;
    EXPECT_STREQ(v3, c.v3) << c.text;
  }
}

TEST_F(MasterDataRecordsTest, PortsNamesAndBlanks) {
  struct Case {
    int flags;
    const char* name;
    int kind;
    const char* text;
  };
  // The name decides first, in upper or lower case: "uplink tx" is Tx although flag 1 stands for
  // Rx. Without a hint in the name the flags decide, and flag 1 goes before flag 2, so 3 gives Rx.
  const Case cases[] = {
      {0, "Port rX1", 1, "Rx"}, {2, "TX-2", 2, "Tx"}, {1, "uplink tx", 2, "Tx"},
      {3, "Port 1", 1, "Rx"},   {2, "Port 1", 2, "Tx"}, {0, "Port 1", 0, "??"},
  };
  for (const Case& c : cases) {
    char out[3];
    EXPECT_EQ(ClassifyRxTxPort(c.flags, c.name, out), c.kind) << c.name;
    EXPECT_STREQ(out, c.text) << c.name;
  }
  char name[12];
  CopyNameWithIecPrefix("Breaker", name, sizeof name);
  EXPECT_STREQ(name, "Breaker");
  // The prefix depends on this host flag, so the same call gives a plain name above and a prefixed
  // one below. "IEC_Breaker" has 11 characters and just fits the 12 bytes with its terminator.
  host->system_flags |= 0x400;
  CopyNameWithIecPrefix("Breaker", name, sizeof name);
  EXPECT_STREQ(name, "IEC_Breaker");
  CopyNameWithIecPrefix("LongBreakerName", name, sizeof name);
  EXPECT_STREQ(name, "IEC_LongBre") << "cut to the buffer";

  char text[] = "Pump  ";
  // The result is the index of the last character kept, 3 for "Pump", and not the length. A text
  // of blanks therefore gives -1, while a null pointer gives 0.
  EXPECT_EQ(TrimTrailingBlanks(text), 3);
  EXPECT_STREQ(text, "Pump");
  char blanks[] = "   ";
  EXPECT_EQ(TrimTrailingBlanks(blanks), -1);
  EXPECT_EQ(TrimTrailingBlanks(nullptr), 0);
}

}  // namespace
