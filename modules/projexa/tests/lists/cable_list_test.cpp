// The cable list reader: the current layout, each older layout's conversion, the signatures it
// refuses, and counts that do not match the file (negative, larger than what the file holds).
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "common/project/project_paths.h"
#include "lists/cable_list.h"
#include "projexa_fixture.h"

namespace projexatest {
namespace {

// A list file of a layout: the signature, the count at byte 39, the header size, then records.
struct ListBytes {
  std::vector<uint8_t> bytes;
  size_t header, record;
  // The count is whatever the test claims and Add leaves it alone, so a file can claim more
  // records than it holds. A signature of 38 characters, such as the 8.40 one, fills bytes 0 to 38
  // with its terminator and ends right before the count at byte 39.
  ListBytes(const char* signature, int32_t count, size_t headerSize, size_t recordSize)
      : bytes(headerSize, 0), header(headerSize), record(recordSize) {
    memcpy(bytes.data(), signature, strlen(signature) + 1);
    memcpy(bytes.data() + 39, &count, 4);
  }
  // The new record is all zeros, so a test fills in just the fields it needs. The pointer is good
  // until the next Add, because growing the vector may move its bytes.
  uint8_t* Add() {
    bytes.resize(bytes.size() + record, 0);
    return bytes.data() + bytes.size() - record;
  }
};

// No terminator is written: the text ends at the zeros of a fresh record, or runs on into whatever
// was put behind it earlier.
void Put(uint8_t* at, const char* text) { memcpy(at, text, strlen(text)); }
void PutShort(uint8_t* at, int16_t v) { memcpy(at, &v, 2); }

class CableListTest : public ProjexaFixture {
 protected:
  void SetUp() override {
    ProjexaFixture::SetUp();
    CreateDirectoryA("C:\\Lists", nullptr);
    common::SetDataFolder("C:\\Lists\\");
  }
  void TearDown() override {
    // The list and the data folder live outside the fixture object, so without these two calls
    // they would carry over into the next test.
    projexa::FreeCableList();
    common::SetDataFolder("ZarvoWin32\\Data\\");
    ProjexaFixture::TearDown();
  }
  void Write(const ListBytes& l, const char* name = "Cables") {
    const std::string path = std::string("C:\\Lists\\") + name + ".Kab";
    HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    ::WriteFile(f, l.bytes.data(), static_cast<DWORD>(l.bytes.size()), &written, nullptr);
    CloseHandle(f);
  }
  const projexa::CableList& List() { return projexa::CableLists(); }
  int Boxes(int id) {
    int n = 0;
    for (const hubrix_double::Call& c : hubrix_double::Calls())
      if (c.name == "StrovanBoxQuestion" && c.numbers[2] == id) ++n;
    return n;
  }
};

TEST_F(CableListTest, TheCurrentLayoutReadsItsRecordsAndEmptyOrNegativeCountsGiveAnEmptyList) {
  ListBytes current(projexa::kCableListSignature, 2, 427, 813);
  for (int16_t type : {3, 7}) {
    uint8_t* r = current.Add();
    Put(r + 3, "Group");
    PutShort(r + 454, type);
  }
  Write(current);
  EXPECT_EQ(projexa::LoadCableListFile("Cables"), 1);
  ASSERT_EQ(List().count, 2);
  EXPECT_EQ(List().records[1].cable_type, 7);
  EXPECT_STREQ(List().records[0].group, "Group");
  EXPECT_FALSE(List().converted);

  for (int32_t count : {0, -1, INT32_MIN}) {
    SCOPED_TRACE(count);
    Write(ListBytes(projexa::kCableListSignature, count, 427, 813));
    EXPECT_EQ(projexa::LoadCableListFile("Cables"), 1);
    EXPECT_EQ(List().count, 0);
  }
}

TEST_F(CableListTest, ACountLargerThanTheFileReadsOnlyTheRecordsItHolds) {
  // The file holds 2 records, 1626 bytes. 5 is merely too many, while the other two overflow 32
  // bits when multiplied by the record size: 5284000 * 813 is 4295892000, which wraps to 924704
  // and would pass for a plausible size.
  for (int32_t count : {5, 0x7fffffff, 5284000}) {
    SCOPED_TRACE(count);
    ListBytes current(projexa::kCableListSignature, count, 427, 813);
    PutShort(current.Add() + 454, 11);
    PutShort(current.Add() + 454, 12);
    Write(current);
    EXPECT_EQ(projexa::LoadCableListFile("Cables"), 1);
    ASSERT_EQ(List().count, 2);
    EXPECT_EQ(List().records[1].cable_type, 12);
  }
}

TEST_F(CableListTest, AMissingFileOrAForeignSignatureGivesNoList) {
  EXPECT_EQ(projexa::LoadCableListFile("Missing"), 0);
  EXPECT_EQ(Boxes(755), 0);
  // The sizes are those of the current layout, so the signature alone is the reason for the
  // refusal. The missing file gave no box, so the single 755 box belongs to this load.
  Write(ListBytes("Brinvexo STROVAN V9.00 Kabellist file!", 1, 427, 813));
  EXPECT_EQ(projexa::LoadCableListFile("Cables"), 0);
  EXPECT_EQ(Boxes(755), 1);
  EXPECT_EQ(List().count, 0);
  EXPECT_STREQ(List().header.signature, projexa::kCableListSignature);
}

TEST_F(CableListTest, AVersion840EntryIsConvertedWithItsEndsAndOtherEntriesWithTheirLongTexts) {
  ListBytes v840("Brinvexo STROVAN V8.40 Kabellist file!", 2, 427, 422);
  uint8_t* cable = v840.Add();
  PutShort(cable + 1, 42);
  Put(cable + 3, "Power");
  // The first end begins at byte 21 of the record, so this number lies at byte 26 and the text at
  // byte 28.
  PutShort(cable + 21 + 5, 300);
  Put(cable + 21 + 7, "End text");
  Put(cable + 248, "Text 248");
  Put(cable + 261, "Text 261");
  Put(cable + 294, "Text 294");
  PutShort(cable + 345, 9);
  PutShort(cable + 377, -5);
  uint8_t* other = v840.Add();
  Put(other + 3, "!Egy\xe9" "b..");
  // The order matters: the 21 characters put at 248 reach byte 268 and overwrite the start of this
  // text, leaving its last four letters at 269 to 272. The reader must stop after 21 bytes, or
  // text_353 would end in "pied".
  Put(other + 261, "Never copied");
  Put(other + 248, "A twenty-one chars tx");
  Put(other + 278, "Another long text 21");
  Write(v840);
  EXPECT_EQ(projexa::LoadCableListFile("Cables"), 1);
  ASSERT_EQ(List().count, 2);
  EXPECT_TRUE(List().converted);
  EXPECT_STREQ(List().header.signature, projexa::kCableListSignature);
  const projexa::CableListRecord& c = List().records[0];
  EXPECT_EQ(c.number, 42);
  EXPECT_EQ(c.cable_type, 9);
  EXPECT_EQ(c.first_end.value_5, 300);
  EXPECT_EQ(c.first_end.value_10, -2);
  EXPECT_EQ(std::string(c.first_end.text_45, 8), "End text");
  EXPECT_EQ(std::string(c.text_353), "Text 248");
  EXPECT_EQ(std::string(c.text_378), "Text 261");
  EXPECT_EQ(std::string(c.text_423), "Text 294");
  EXPECT_EQ(c.value_518, -5);
  const projexa::CableListRecord& o = List().records[1];
  EXPECT_EQ(std::string(o.text_353), "A twenty-one chars tx");
  EXPECT_EQ(std::string(o.text_395), "Another long text 21");
  // Bytes 261 and 294 are not zero in this record, as the two long texts run across them, yet they
  // must not be taken for texts of their own.
  EXPECT_EQ(o.text_378[0], 0);
  EXPECT_EQ(o.text_423[0], 0);
}

TEST_F(CableListTest, TheOldestLayoutsAreCutTo4096AndCarryTheirEndTexts) {
  ListBytes v600("Brinvexo STROVAN V6.00 Kabellist file!", 3, 270, 123);
  uint8_t* plain = v600.Add();
  Put(plain + 2, "Vezerlo1");
  Put(plain + 31, "First end");
  PutShort(plain + 121, 5);
  uint8_t* common = v600.Add();
  Put(common + 2, "K\xf6z\xf6s..");
  // This text is filled in so that the empty end texts expected below prove the conversion skips
  // it, and do not just reflect an empty source.
  Put(common + 31, "Never copied");
  v600.Add();
  Write(v600);
  EXPECT_EQ(projexa::LoadCableListFile("Cables"), 1);
  ASSERT_EQ(List().count, 3);
  EXPECT_EQ(std::string(List().records[0].first_end.text_81), "First end");
  EXPECT_EQ(std::string(List().records[0].first_end.text_45, 8), "Vezerlo1");
  EXPECT_EQ(std::string(List().records[0].second_end.text_45, 8), "Vezerlo1");
  EXPECT_EQ(List().records[0].cable_type, 5);
  EXPECT_EQ(List().records[1].first_end.text_81[0], 0);
  EXPECT_EQ(List().records[1].first_end.text_45[0], 0);

  // The claimed 5000 and the 4100 records present both exceed 4096, so the limit itself cuts the
  // list. Record i carries type i, which makes the last one kept 4095.
  ListBytes v700("Brinvexo STROVAN V7.00 Kabellist file!", 5000, 300, 270);
  for (int i = 0; i < 4100; ++i) PutShort(v700.Add() + 268, static_cast<int16_t>(i));
  Write(v700);
  EXPECT_EQ(projexa::LoadCableListFile("Cables"), 1);
  ASSERT_EQ(List().count, 4096);
  EXPECT_EQ(List().records[4095].cable_type, 4095);
  Write(ListBytes("Brinvexo STROVAN V7.00 Kabellist file!", 0, 300, 270));
  EXPECT_EQ(projexa::LoadCableListFile("Cables"), 1);
  EXPECT_EQ(List().count, 0);
}

}  // namespace
}  // namespace projexatest
