// The dBase element tables: the five layouts, the material table written through the test entry's
// walk (head, framing, the local date, cost fields, blanked control bytes, code page 852 through
// Confix, and read back by the dBase reader), the device records (linked item groups, a type
// without nominal values, a symbol number too wide for its field), the source letters, and a
// stopped run or a failed write keeping the previous table.
#include <listora/testing.h>
#include <stdint.h>
#include <string.h>

#include <cmath>
#include <iterator>

#include <string>
#include <vector>

#include <standin/clock.h>
#include <standin/fault.h>
#include <testsupport/dbf_reader.h>
#include <testsupport/kill_rounds.h>

#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/name_lists.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/masterdata/symbol_records.h"
#include "common/report/error_report.h"
#include "dbase/dbase_element_lists.h"
#include "master_data_stores.h"
#include "records/ond.h"
#include "textlists/text_list_lines.h"

namespace listoratest {
namespace {

// Writes dBase tables from small stores and compares the bytes of the files field by field. Some
// tests go through ListoraWriteDbf, which walks a store given by name. Others open a table
// themselves, fill the records one at a time and close it, and only the close puts the new table
// in place. Field finds a value by the lengths in the file's head and the widths of the layout,
// and Cost stores the cost record from which the price and item fields come.
constexpr const char* kMaterialTable = "C:\\ZarvoWin32\\Data\\List\\EgyebElem.Dbf";
constexpr const char* kDeviceTable = "C:\\ZarvoWin32\\Data\\List\\KeszulekElem.Dbf";

uint32_t U32(const std::string& b, size_t at) {
  uint32_t v = 0;
  // The bytes are taken in the order of the machine, which fits the low-byte-first numbers of a
  // dBase head on a little-endian one.
  memcpy(&v, b.data() + at, sizeof v);
  return v;
}
// The casts keep bytes from 128 up from turning negative. Bytes 1 and 2 give 1 + 2 * 256 = 513.
int U16(const std::string& b, size_t at) { return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8; }

class DbaseElementLists : public MasterDataStores {
 protected:
  void SetUp() override {
    MasterDataStores::SetUp();
    SetLateEveningClock();
    // Tests that open a table directly need the folder to be there already.
    CreateDirectoryA("C:\\ZarvoWin32\\Data\\List", nullptr);
    // With the flag at 0 the fill functions write no record.
    ond->OperationRunFlag = 1;
  }
  void TearDown() override {
    ZarvoClockSetLocalOffset(0);
    MasterDataStores::TearDown();
  }
  // The cost record of an element, segment 3.
  void Cost(int level, int element, double price, double hours, uint8_t source, const char* maker,
            std::vector<double> items = {}) {
    CostDataRecord& c = common::ElementRecords().cost;
    // The record is shared by all calls, so items of an earlier element would otherwise remain in
    // it.
    memset(&c, 0, sizeof c);
    strcpy(c.tag, "CostData_V10.0");
    c.values[0] = price;
    c.values[1] = hours;
    strcpy(c.quantityUnit, "m");
    strcpy(c.text798, maker);
    c.flag = source;
    for (size_t i = 0; i < items.size(); ++i) {
      c.lineValues[i] = items[i];
      snprintf(c.lineCodes[i], sizeof c.lineCodes[i], "C-%zu", i + 1);
      snprintf(c.lineTexts[i], sizeof c.lineTexts[i], "Item %zu", i + 1);
      c.lineNumbers[i] = static_cast<int32_t>(i + 40);
      // The item's maker reference: a name of its full 24 bytes, longer texts cut there.
      const std::string maker = "Maker name number " + std::to_string(i + 1) + " which is long";
      // Each name has a slot of 33 bytes. The 24 copied bytes bring no terminator with them; the
      // zeros of the cleared record follow.
      memcpy(c.reserved_1656 + i * 33, maker.data(), 24);
    }
    ASSERT_GE(WriteCostData(unit, level, element, 3), 0);
  }
  // The material store: a group with a material and its name (a tab and an "á" in it) and a group
  // without materials.
  void MaterialStore() {
    NewStore("Anyagok");
    // Group 1 leads to material 3 and on to element 5. Group 2 has nothing below it and still gets
    // a record, which makes two in the table.
    List(0, 1, "Material_V10.0", 47, {{1, "Cable\tducts"}, {2, "Empty group"}});
    List(1, 1, "Material_V10.0", 47, {{3, "Duct 40"}});
    List(2, 3, "Material_V10.0", 47, {{5, "Duct \xE1 40x60"}});
    ASSERT_GE(AnyagSzamKI(unit, 3, 5, "D-4060"), 0);
    Cost(3, 5, 12.75, 0.5, 1, "Brava Kft");
    DataBaseUnitClose(unit);
  }
  // The text of a field of a record (0 the first) of a table's bytes.
  static std::string Field(const std::string& bytes, const std::vector<dbase::FieldLayout>& fields, int record,
                           const char* name) {
    // Bytes 8 and 10 of the file hold the length of the head and of a record. The 1 steps over the
    // deletion mark in front of the fields: in the material table, record 1 has its first field at
    // 513 + 285 + 1 = 799.
    size_t at = static_cast<size_t>(U16(bytes, 8) + record * U16(bytes, 10)) + 1;
    for (const dbase::FieldLayout& f : fields) {
      // A field that would reach past the end of the file gives a marker text, so a short table
      // shows up as a failed comparison and not as an exception.
      if (strcmp(f.name, name) == 0) return at + f.width <= bytes.size() ? bytes.substr(at, f.width) : "(beyond)";
      at += f.width;
    }
    return "(no field)";
  }
  // The text must not be longer than the width, or the unsigned difference wraps round and the
  // string constructor throws.
  static std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }
};

TEST_F(DbaseElementLists, TheFiveTablesHaveTheirLayouts) {
  struct Case {
    const std::vector<dbase::FieldLayout>& fields;
    size_t count;
    int head, record;
  };
  const Case kCases[] = {
      {listora::DeviceDbfFields(), 90, 2913, 1612},   {listora::CableDbfFields(), 77, 2497, 1361},
      {listora::TerminalDbfFields(), 84, 2721, 1432}, {listora::MaterialDbfFields(), 15, 513, 285},
      {listora::CabinetDbfFields(), 74, 2401, 1301},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.fields[0].name);
    EXPECT_EQ(c.fields.size(), c.count);
    // The head takes 32 bytes, 32 more for each field and one closing byte: 15 fields give 32 +
    // 480 + 1 = 513.
    EXPECT_EQ(dbase::TableHeadLength(c.fields), c.head);
    EXPECT_EQ(dbase::TableRecordLength(c.fields), c.record);
    // A dBase field name has 11 bytes including its terminator.
    for (const dbase::FieldLayout& f : c.fields) EXPECT_LE(strlen(f.name), 10u) << f.name;
  }
  const std::vector<dbase::FieldLayout>& d = listora::DeviceDbfFields();
  // An item takes five fields, so item 10 starts at 30 + 9 * 5 = 75 and the last field of item 12
  // is 30 + 11 * 5 + 4 = 89. From item 10 on the underscore is dropped, since CIKKSZAM10 already
  // fills the ten characters.
  EXPECT_STREQ(d[30].name, "DARAB_1");
  EXPECT_STREQ(d[34].name, "ELEM_1");
  EXPECT_STREQ(d[75].name, "DARAB10");
  EXPECT_STREQ(d[77].name, "CIKKSZAM10");
  EXPECT_STREQ(d[89].name, "ELEM12");
}

TEST_F(DbaseElementLists, TheMaterialTableIsWrittenFromTheWalk) {
  MaterialStore();
  ASSERT_EQ(ListoraWriteDbf(unit, 0, "Anyagok"), 0);
  const std::string b = FileBytes(kMaterialTable);
  const std::vector<dbase::FieldLayout>& f = listora::MaterialDbfFields();
  // The head, two records and the closing byte 0x1A.
  ASSERT_EQ(b.size(), 513u + 2 * 285 + 1);
  EXPECT_EQ(b[0], 3);
  // The year is counted from 1900, so 2026 is stored as 126.
  EXPECT_EQ(b[1], 126);
  EXPECT_EQ(b[2], 3);
  EXPECT_EQ(b[3], 15) << "the local date of the clock, not the UTC one";
  EXPECT_EQ(U32(b, 4), 2u);
  EXPECT_EQ(U16(b, 8), 513);
  EXPECT_EQ(U16(b, 10), 285);
  // The closing byte of the field list, the last one of the head.
  EXPECT_EQ(b[512], 0x0D);
  // A blank here is the deletion mark of a record that is in use.
  EXPECT_EQ(b[513], ' ') << "the first record starts at 513";
  EXPECT_EQ(static_cast<uint8_t>(b.back()), 0x1A);
  EXPECT_EQ(Field(b, f, 0, "FOCSOPORT"), Padded("Cable ducts", 41)) << "a tab is a space";
  EXPECT_EQ(Field(b, f, 0, "CSOPORT"), Padded("Duct 40", 41));
  EXPECT_EQ(Field(b, f, 0, "CSOPELEM"), Padded("3", 6));
  EXPECT_EQ(Field(b, f, 0, "ANYAG"), Padded("Duct \xE1 40x60", 41));
  EXPECT_EQ(Field(b, f, 0, "ANYAGELEM"), Padded("5", 6));
  EXPECT_EQ(Field(b, f, 0, "ANYAGSZAM"), Padded("D-4060", 15));
  EXPECT_EQ(Field(b, f, 0, "ANYAGAR"), Padded("12", 10)) << "the price truncated";
  EXPECT_EQ(Field(b, f, 0, "SZERELES"), "      0.50");
  EXPECT_EQ(Field(b, f, 0, "DIMENZIO"), Padded("m", 11));
  EXPECT_EQ(Field(b, f, 0, "GYARTO"), Padded("Brava Kft", 33));
  EXPECT_EQ(Field(b, f, 0, "FRISSITES"), "B ");
  EXPECT_EQ(Field(b, f, 0, "ANYAMODIDO"), Padded("-", 17)) << "never changed since it was made";
  EXPECT_EQ(Field(b, f, 1, "FOCSOPORT"), Padded("Empty group", 41));
  // 42 is the deletion mark and the 41 characters of the first field. The remaining 243 bytes must
  // be blank, so nothing of the material in record 0 may carry over.
  EXPECT_EQ(b.substr(513 + 285 + 42, 285 - 42), std::string(285 - 42, ' ')) << "only its upper field";
  // No control byte may remain in the records. The loop stops one short because the last byte of
  // the file is 0x1A.
  for (size_t i = 513; i + 1 < b.size(); ++i) EXPECT_GE(static_cast<uint8_t>(b[i]), 32u) << "record byte " << i;
}

TEST_F(DbaseElementLists, TheDbaseReaderReadsTheTableAsWritten) {
  MaterialStore();
  ASSERT_EQ(ListoraWriteDbf(unit, 0, "Anyagok"), 0);
  std::string fields = "[";
  // Builds the expected list of names and widths as JSON from the layout itself, so the reader
  // checks the head against the same source the writer used.
  for (const dbase::FieldLayout& f : listora::MaterialDbfFields())
    fields += std::string(fields.size() > 1 ? ", " : "") + "[\"" + f.name + "\", " + std::to_string(f.width) + "]";
  fields += "]";
  std::string output;
  int rc = testsupport::CheckTableWithReader(
      root->Host("ZarvoWin32/Data/List/EgyebElem.Dbf"), "cp1250",
      R"({"head": 513, "record": 285, "count": 2, "fields": )" + fields +
          R"(, "records": [{"FOCSOPORT": "Cable ducts", "CSOPORT": "Duct 40", "CSOPELEM": "3", "ANYAG": "Duct \u00e1 40x60",)"
          R"( "ANYAGELEM": "5", "ANYAGSZAM": "D-4060", "ANYAGAR": "12", "SZERELES": "      0.50", "DIMENZIO": "m",)"
          R"( "GYARTO": "Brava Kft", "FRISSITES": "B", "ANYAMODIDO": "-"}, {"FOCSOPORT": "Empty group", "ANYAG": ""}]})",
      &output);
  // The skip leaves the test here, so without the reader the conversion below is not checked
  // either.
  if (rc == 2) GTEST_SKIP() << "the dBase reader (python3-dbfread) is not installed";
  EXPECT_EQ(rc, 0) << output;
  // Converted to code page 852 through Confix: "á" (0xE1) is 0xA0 there.
  ASSERT_EQ(ListoraWriteDbf(unit, 1, "Anyagok"), 0);
  EXPECT_EQ(Field(FileBytes(kMaterialTable), listora::MaterialDbfFields(), 0, "ANYAG").substr(0, 7), "Duct \xA0 ");
  rc = testsupport::CheckTableWithReader(root->Host("ZarvoWin32/Data/List/EgyebElem.Dbf"), "cp852",
                                         R"({"count": 2, "records": [{"ANYAG": "Duct \u00e1 40x60"}]})", &output);
  EXPECT_EQ(rc, 0) << output;
}

TEST_F(DbaseElementLists, DeviceRecordsCarryTheLinkedItemsAndTheirLevels) {
  NewStore("Keszulek");
  // The tab separates the nominal values, which end up in ADAT1 and ADAT2.
  ASSERT_GE(DataBaseNameWrite(unit, 4, 7, "10 A\t400 V"), 0);
  // The third quantity is 0 and ends the items, so the 5 after it must not appear in DARAB_4.
  Cost(4, 7, 3.5, 1.25, 2, "Maker", {2, 1, 0, 5});
  // The report has to be open while the records are filled, since the refused symbol number is
  // written to it, and closed before it is read.
  OpenListReport();
  ASSERT_TRUE(listora::OpenDbfTable("KeszulekElem.Dbf", listora::DeviceDbfFields(), nullptr, "open"));
  // A reference to the input that the fill functions read, so the values set here go into the
  // records.
  listora::ListLineInput& in = DeviceLineInput(unit);
  strcpy(in.attributes[0], "U");
  strcpy(in.articleCode, "ART-7");
  in.circuitSymbol = 3000;  // a certified symbol's number: wider than its field
  in.boxSymbol = 12;
  FillDeviceDbfRecord(7);
  FillDeviceDbfEntry(0);  // the same type, whose nominal list is empty
  ASSERT_TRUE(listora::CloseDbfTable());
  CloseErrorReport();
  const std::string b = FileBytes(kDeviceTable);
  const std::vector<dbase::FieldLayout>& f = listora::DeviceDbfFields();
  ASSERT_EQ(b.size(), 2913u + 2 * 1612 + 1);
  EXPECT_EQ(Field(b, f, 0, "FOCSOPORT"), Padded("Main", 37));
  EXPECT_EQ(Field(b, f, 0, "TERVJEL"), "K   ");
  EXPECT_EQ(Field(b, f, 0, "JELLEMZO1"), Padded("U", 21));
  EXPECT_EQ(Field(b, f, 0, "KESZELEM"), Padded("3", 6));
  EXPECT_EQ(Field(b, f, 0, "TIPUS"), Padded("DS12", 37));
  // The field is three characters wide and 3000 needs four. Asterisks are written because 300
  // would pass for another valid number.
  EXPECT_EQ(Field(b, f, 0, "RADADEVO"), "***") << "never cut to its first digits";
  EXPECT_EQ(Field(b, f, 0, "DOBOZ"), "12  ");
  EXPECT_EQ(Field(b, f, 0, "ADAT1"), Padded("10 A", 21));
  EXPECT_EQ(Field(b, f, 0, "ADAT2"), Padded("400 V", 21));
  EXPECT_EQ(Field(b, f, 0, "ADATELEM"), Padded("7", 6));
  EXPECT_EQ(Field(b, f, 0, "ANYAGSZAM"), Padded("ART-7", 15));
  EXPECT_EQ(Field(b, f, 0, "ANYAGAR"), Padded("3", 10));
  EXPECT_EQ(Field(b, f, 0, "FRISSITES"), "E ");
  EXPECT_EQ(Field(b, f, 0, "DARAB_1"), "   2.00 ");
  EXPECT_EQ(Field(b, f, 0, "GYARTO_1"), "Maker name number 1 whic") << "the first 24 characters";
  EXPECT_EQ(Field(b, f, 0, "CIKKSZAM_1"), Padded("C-1", 15));
  EXPECT_EQ(Field(b, f, 0, "ANYAG_1"), Padded("Item 1", 41));
  EXPECT_EQ(Field(b, f, 0, "ELEM_1"), "40   ");
  EXPECT_EQ(Field(b, f, 0, "DARAB_2"), "   1.00 ");
  // The first two items are filled. Item 3 has no quantity, item 4 lies behind it, and item 12 was
  // never given.
  for (const char* blank : {"DARAB_3", "GYARTO_3", "DARAB_4", "ELEM_4", "DARAB12"})
    EXPECT_EQ(Field(b, f, 0, blank), std::string(Field(b, f, 0, blank).size(), ' ')) << blank;
  // The second record: the type again (present), nothing of the levels above (not new), no
  // nominal fields.
  EXPECT_EQ(Field(b, f, 1, "FOCSOPORT"), std::string(37, ' '));
  EXPECT_EQ(Field(b, f, 1, "KESZULEK"), std::string(37, ' '));
  EXPECT_EQ(Field(b, f, 1, "TIPUS"), Padded("DS12", 37));
  for (const char* blank : {"ADAT1", "ADATELEM", "ANYAGSZAM", "ANYAGAR", "DARAB_1"})
    EXPECT_EQ(Field(b, f, 1, blank), std::string(Field(b, f, 1, blank).size(), ' ')) << blank;
  const std::string report = FileBytes(kListReport);
  EXPECT_NE(report.find("RADADEVO = 3000"), std::string::npos) << report;
  EXPECT_NE(report.find("DS12"), std::string::npos) << "the element is named";
}

TEST_F(DbaseElementLists, TheSourceLettersFollowTheStoredValues) {
  NewStore("Anyagok");
  const struct {
    uint8_t source;
    const char* letter;
  } kCases[] = {{0, "K "}, {1, "B "}, {2, "E "}, {3, "  "}};
  // 3 stands for a value without a letter, which must give a blank field.
  for (int i = 0; i < 4; ++i) Cost(3, i + 1, 0, 0, kCases[i].source, "");
  ASSERT_TRUE(listora::OpenDbfTable("EgyebElem.Dbf", listora::MaterialDbfFields(), nullptr, "open"));
  for (int i = 0; i < 4; ++i) {
    // BeginRecord, the filling and WriteRecord belong together for each record. Of these fields
    // only the cost part is filled here, so the others stay blank.
    listora::CurrentDbfTable()->BeginRecord();
    listora::FillDbfCostFields(false, unit, 3, i + 1, 3);
    ASSERT_TRUE(listora::CurrentDbfTable()->WriteRecord());
  }
  ASSERT_TRUE(listora::CloseDbfTable());
  const std::string b = FileBytes(kMaterialTable);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Field(b, listora::MaterialDbfFields(), i, "FRISSITES"), kCases[i].letter) << int(kCases[i].source);
    EXPECT_EQ(Field(b, listora::MaterialDbfFields(), i, "SZERELES"), "      0.00");
  }
}

// The price is truncated toward zero in the double: a price beyond the int range keeps its
// digits while the ten characters hold them; one they cannot hold, and one that is no number, is
// written "***" and named in the run's report. The mounting time and an item's quantity alike.
TEST_F(DbaseElementLists, ThePriceIsTruncatedInTheDoubleAndRefusedWhereTheFieldCannotHoldIt) {
  // HUGE_VAL is the infinity of a double.
  const double nan = std::nan(""), inf = HUGE_VAL;
  struct Case { double price, hours, quantity; const char *anyagar, *szereles, *darab; };
  // Ten characters hold 9999999999 but neither 10000000000 nor -1000000000, where the sign takes
  // the eleventh place. 2147483648 is one more than the largest 32-bit int, so it would be lost if
  // the price went through one. -0.5 becomes 0 without a sign.
  const Case kCases[] = {
      {12.75, 0.5, 2, "12        ", "      0.50", "   2.00 "},
      {-12.75, 0, 2, "-12       ", "      0.00", "   2.00 "},
      {-0.5, 0, 2, "0         ", "      0.00", "   2.00 "},
      {2147483648.0, 0, 2, "2147483648", "      0.00", "   2.00 "},
      {3000000000.9, 0, 2, "3000000000", "      0.00", "   2.00 "},
      {9999999999.5, 0, 2, "9999999999", "      0.00", "   2.00 "},
      {10000000000.0, 0, 2, "***       ", "      0.00", "   2.00 "},
      {-1000000000.0, 0, 2, "***       ", "      0.00", "   2.00 "},
      {nan, nan, nan, "***       ", "***       ", "        "},  // a NaN quantity ends the items
      {inf, 1e12, 1e9, "***       ", "***       ", "***     "},
  };
  NewStore("Keszulek");
  // Five elements go on each level: case 7 is stored at level 2 + 7 / 5 = 3 as element 7 % 5 + 1 =
  // 3. The fill loop below must use the same rule to find the record again.
  for (size_t i = 0; i < std::size(kCases); ++i)
    Cost(2 + static_cast<int>(i) / 5, static_cast<int>(i) % 5 + 1, kCases[i].price, kCases[i].hours, 0, "",
         {kCases[i].quantity});
  OpenListReport();
  ASSERT_TRUE(listora::OpenDbfTable("KeszulekElem.Dbf", listora::DeviceDbfFields(), nullptr, "open"));
  for (size_t i = 0; i < std::size(kCases); ++i) {
    listora::CurrentDbfTable()->BeginRecord();
    listora::FillDbfCostFields(true, unit, 2 + static_cast<int>(i) / 5, static_cast<int>(i) % 5 + 1, 3);
    ASSERT_TRUE(listora::CurrentDbfTable()->WriteRecord());
  }
  ASSERT_TRUE(listora::CloseDbfTable());
  CloseErrorReport();
  const std::string b = FileBytes(kDeviceTable);
  const std::vector<dbase::FieldLayout>& f = listora::DeviceDbfFields();
  int refused = 0;
  for (size_t i = 0; i < std::size(kCases); ++i) {
    const Case& c = kCases[i];
    const int r = static_cast<int>(i);
    EXPECT_EQ(Field(b, f, r, "ANYAGAR"), c.anyagar) << c.price;
    EXPECT_EQ(Field(b, f, r, "SZERELES"), c.szereles) << c.hours;
    EXPECT_EQ(Field(b, f, r, "DARAB_1"), c.darab) << c.quantity;
    // Counts the refused fields of the table, seven in all: one each for the two prices that are
    // too long, two for the NaN case and three for the last.
    for (const char* field : {c.anyagar, c.szereles, c.darab}) refused += strncmp(field, "***", 3) == 0;
  }
  const std::string report = FileBytes(kListReport);
  int named = 0;
  // Each refused field must have exactly one entry in the report, so the number of these marks has
  // to equal the count.
  for (size_t at = report.find(":[ 224]: "); at != std::string::npos; at = report.find(":[ 224]: ", at + 1)) ++named;
  EXPECT_EQ(named, refused) << report;
}

TEST_F(DbaseElementLists, TheCabinetTableHasOneRecordPerSymbolOfItsStore) {
  NewStore("Szekreny");
  // This name marks the store as one of cabinets. The end of the test shows that another name is
  // refused.
  ASSERT_GE(DataBaseNameWrite(unit, 0, 1, common::kCabinetSymbolSignature), 0);
  SymbolListItem items[2] = {{4, "Cabinet 600"}, {6, "Cabinet 800"}};
  // The number of symbols is stored apart from the list and has to match the length of items.
  const int16_t count = 2;
  ASSERT_GE(DataBaseJellemzoWrite(unit, 0, 1, &count, 1), 0);
  ASSERT_GE(DataBaseSegmensWrite(unit, 0, 1, 1, items, static_cast<int>(sizeof items)), 0);
  // Both symbols get names, but only number 4 also gets dimensions, an article code and costs.
  for (int i = 0; i < 2; ++i) ASSERT_GE(DataBaseNameWrite(unit, 1, items[i].number, items[i].name), 0);
  ArrangementRecord& a = common::CurrentArrangement();
  memset(&a, 0, sizeof a);
  a.dimensions[0] = 600;
  // 2000.25 is exact in binary and lies halfway between two values of one decimal; the table is
  // expected to show 2000.2.
  a.dimensions[1] = 2000.25f;
  a.dimensions[2] = 400;
  ASSERT_GE(WriteArrangementRecord(unit, 1, 4, 2), 0);
  ASSERT_GE(WriteCostNumber(unit, 1, 4, "CAB-600"), 0);
  // Besides storing in segment 3 this leaves the filled record in shared memory, from where the
  // next call writes it to segment 5.
  Cost(1, 4, 900, 2, 0, "Maker", {1});
  // The cost record of a cabinet lies in segment 5.
  ASSERT_GE(WriteCostData(unit, 1, 4, 5), 0);
  DataBaseUnitClose(unit);
  ASSERT_EQ(ListoraWriteDbf(unit, 0, "Szekreny"), 0);
  const std::string b = FileBytes("C:\\ZarvoWin32\\Data\\List\\SzekrenyElem.Dbf");
  const std::vector<dbase::FieldLayout>& f = listora::CabinetDbfFields();
  ASSERT_EQ(b.size(), 2401u + 2 * 1301 + 1);
  EXPECT_EQ(Field(b, f, 0, "SYMBOL"), Padded("Cabinet 600", 36));
  EXPECT_EQ(Field(b, f, 0, "SYMBOL_ID"), Padded("4", 6));
  EXPECT_EQ(Field(b, f, 0, "X_SIZE"), " 600.0  ");
  EXPECT_EQ(Field(b, f, 0, "Y_SIZE"), "2000.2  ");
  EXPECT_EQ(Field(b, f, 0, "IP"), "XX ");
  EXPECT_EQ(Field(b, f, 0, "ANYAGSZAM"), Padded("CAB-600", 15));
  EXPECT_EQ(Field(b, f, 0, "ANYAGAR"), Padded("900", 10));
  EXPECT_EQ(Field(b, f, 0, "DARAB_1"), "   1.00 ");
  EXPECT_EQ(Field(b, f, 1, "SYMBOL"), Padded("Cabinet 800", 36));
  // A store of another signature is not a cabinet store.
  DeleteFileA("C:\\ZarvoWin32\\Data\\Szekreny.Msf");
  NewStore("Szekreny");
  ASSERT_GE(DataBaseNameWrite(unit, 0, 1, "Another store"), 0);
  DataBaseUnitClose(unit);
  EXPECT_EQ(ListoraWriteDbf(unit, 0, "Szekreny"), 3);
}

TEST_F(DbaseElementLists, AStoppedRunKeepsThePreviousTable) {
  MaterialStore();
  ASSERT_EQ(ListoraWriteDbf(unit, 0, "Anyagok"), 0);
  const std::string previous = FileBytes(kMaterialTable);
  // The store is opened by hand because the records are filled here without ListoraWriteDbf, which
  // would do the whole walk in one call.
  ASSERT_EQ(DataBaseUnitOpen(unit, "C:\\ZarvoWin32\\Data\\Anyagok.Msf", 0), 0);
  ASSERT_TRUE(listora::OpenDbfTable("EgyebElem.Dbf", listora::MaterialDbfFields(), nullptr, "open"));
  // Clears what an earlier run left in the shared input; the unit must be set again afterwards.
  listora::LineInput() = listora::ListLineInput();
  listora::LineInput().unit = unit;
  FillMaterialDbfRecord(-1);
  ond->OperationRunFlag = 0;  // the progress dialog's stop button
  FillMaterialDbfRecord(-1);
  EXPECT_EQ(listora::CurrentDbfTable()->records(), 1u) << "nothing written after the stop";
  // The close answers false after a stop: the records so far are dropped and the old table stays.
  EXPECT_FALSE(listora::CloseDbfTable());
  DataBaseUnitClose(unit);
  EXPECT_EQ(FileBytes(kMaterialTable), previous);
  EXPECT_FALSE(Exists(std::string(kMaterialTable) + ".~tmp"));
}

TEST_F(DbaseElementLists, AFailedWriteKeepsThePreviousTableAndIsReported) {
  MaterialStore();
  ASSERT_EQ(ListoraWriteDbf(unit, 0, "Anyagok"), 0);
  const std::string previous = FileBytes(kMaterialTable);
  const unsigned before = standin::FileCallCount(standin::FileCall::Write);
  ASSERT_EQ(ListoraWriteDbf(unit, 0, "Anyagok"), 0);
  // The number of writes in a run without faults. Each of them then fails once in the loop below.
  const unsigned writes = standin::FileCallCount(standin::FileCall::Write) - before;
  ASSERT_GE(writes, 3u);
  int failed = 0;
  for (unsigned n = 1; n <= writes; ++n) {
    SCOPED_TRACE(n);
    OpenListReport();
    standin::ResetFileFaults();
    standin::FailNthFileCall(standin::FileCall::Write, n);
    const int result = ListoraWriteDbf(unit, 0, "Anyagok");
    // The faults are cleared before the report is closed, so that its last lines can still be
    // written.
    standin::ResetFileFaults();
    CloseErrorReport();
    EXPECT_EQ(FileBytes(kMaterialTable), previous) << "the previous table, or the same one written again";
    if (result != 0) {
      // Not each failing write has to fail the run, so the report is checked only when the answer
      // is not 0.
      ++failed;
      EXPECT_NE(FileBytes(kListReport).find("        --- > " + std::string(kMaterialTable)), std::string::npos);
    }
    EXPECT_FALSE(Exists(std::string(kMaterialTable) + ".~tmp"));
  }
  // At least one run must have failed, or the checks inside the condition never ran.
  EXPECT_GT(failed, 0);
}

TEST_F(DbaseElementLists, AKilledTableWriteLeavesTheOldTableOrTheNewOne) {
  // Tables of 3 and of 3000 materials (no open database: their cost fields those of a default
  // record), written in turn.
  auto write = [](int round) {
    if (!listora::OpenDbfTable("EgyebElem.Dbf", listora::MaterialDbfFields(), nullptr, "open")) return false;
    listora::LineInput() = listora::ListLineInput();
    // Even rounds write 3 records and odd ones 3000, so the two tables have 1369 and 855514 bytes
    // and a mixed or cut file matches neither.
    for (int i = 0; i < (round % 2 ? 3000 : 3); ++i) {
      listora::ListLineInput& in = listora::LineInput();
      snprintf(in.names[1], sizeof in.names[1], "Group %i", i);
      in.isNew[1] = true;
      FillMaterialDbfRecord(-1);
    }
    return listora::CloseDbfTable();
  };
  ASSERT_TRUE(write(0));
  // The bytes of both whole tables are kept for the comparison. The head holds the date, so this
  // relies on the clock set in SetUp.
  const std::string small = FileBytes(kMaterialTable);
  ASSERT_TRUE(write(1));
  const std::string large = FileBytes(kMaterialTable);
  ASSERT_EQ(large.size(), 513u + 3000 * 285 + 1);
  for (int round = 0; round < 3; ++round) {
    // The third argument grows by 2000 each round, starting at 0, so the kill does not fall at the
    // same point each time.
    const int done = testsupport::KillWhileWriting(write, 2, static_cast<useconds_t>(2000 * round));
    ASSERT_GE(done, 1);
    const std::string now = FileBytes(kMaterialTable);
    EXPECT_TRUE(now == small || now == large) << "a table of " << now.size() << " bytes";
  }
}

}  // namespace
}  // namespace listoratest
