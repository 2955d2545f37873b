// The function catalogue readers on a small store: the head's count held to the block, a segment
// longer than its head never written past the block, the refusals without a read, the kinds, the
// blocks of older loaders converted, and the tab titles up to the first empty name.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <standin/call_log.h>
#include <standin/fault.h>
#include <standin/ui_script.h>
#include <tabulon.h>

#include "datora_fixture.h"
#include "terminals/function_catalogue.h"

namespace datoratest {
namespace {

constexpr int kFunctionCatalogueUnit = 20;
constexpr char kFunctionCatalogueStore[] = "C:\\ZarvoWin32\\Data\\Katalog.Msf";

std::string Head(int kind, int count, const char* version = "V9.10") {
  datora::FunctionCatalogueHead head = {};
  head.kind = static_cast<int16_t>(kind);
  head.count = static_cast<int16_t>(count);
  strncpy(head.version, version, sizeof head.version);
  return std::string(reinterpret_cast<const char*>(&head), sizeof head);
}

// Records whose first two bytes carry their index.
std::string Records(int count, int bytes) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    std::string record(static_cast<size_t>(bytes), '\0');
    record[0] = static_cast<char>(i & 0xff);
    record[1] = static_cast<char>(i >> 8);
    out += record;
  }
  return out;
}

// A block of an older loader: the 4-byte head (kind, count) and its records.
std::string OldHead(int kind, int count) {
  const int16_t head[2] = {static_cast<int16_t>(kind), static_cast<int16_t>(count)};
  return std::string(reinterpret_cast<const char*>(head), sizeof head);
}
void Put(std::string& record, size_t offset, const std::string& bytes) { record.replace(offset, bytes.size(), bytes); }
std::string Int16(int value) {
  const int16_t v = static_cast<int16_t>(value);
  return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}
template <class T>
T At(const uint8_t* record, size_t offset) {
  T value;
  memcpy(&value, record + offset, sizeof value);
  return value;
}
// An old place of 59 bytes: names of 21, 21 and 11 bytes, each followed by its number.
std::string OldPlace(const char* group, int g, const char* function, int f, const char* item, int i) {
  std::string place(59, '\0');
  Put(place, 0, group), Put(place, 21, Int16(g)), Put(place, 23, function), Put(place, 44, Int16(f));
  Put(place, 46, item), Put(place, 57, Int16(i));
  return place;
}
// An old terminal function record (202 bytes) whose numbers carry its index.
std::string OldTerminalRecord(int index) {
  std::string r = OldPlace("Sorkapcsok", 1, "Csavaros", 10 + index, "WDU 2.5 BL", 100 + index) +
                  OldPlace("Hidak", 2, "Fix", 20, "ZQV", 200) + OldPlace("", 0, "", 0, "", 0);
  r += std::string(202 - r.size(), '\0');
  Put(r, 177, "1020000000"), Put(r, 198, Int16(7 + index)), Put(r, 200, Int16(35));
  return r;
}
// An old accessory function record (186 bytes).
std::string OldAccessoryRecord(int index) {
  std::string r = OldPlace("Jelolok", 3, "Csik", 30, "ESG 10", 300 + index);
  r += std::string(186 - r.size(), '\0');
  const double price = 12.5, second = 3.25, third = -1;
  const int32_t a = 4096, b = -2;
  Put(r, 59, "1609860000"), Put(r, 80, Int16(index + 1)), Put(r, 82, "feher"), Put(r, 106, "PA 66"), Put(r, 130, "5 mm");
  Put(r, 154, std::string(reinterpret_cast<const char*>(&price), 8));
  Put(r, 162, std::string(reinterpret_cast<const char*>(&second), 8));
  Put(r, 170, std::string(reinterpret_cast<const char*>(&third), 8));
  Put(r, 178, std::string(reinterpret_cast<const char*>(&a), 4));
  Put(r, 182, std::string(reinterpret_cast<const char*>(&b), 4));
  return r;
}

class FunctionCatalogueTest : public DatoraFixture {
 public:
  void SetUp() override {
    DatoraFixture::SetUp();
    const short levels[] = {16, 16, 16, 16, 0};
    ASSERT_GE(DataBaseUnitNewOpen(kFunctionCatalogueUnit, kFunctionCatalogueStore, levels), 0);
  }
  void TearDown() override {
    datora::FreeFunctionCatalogue();
    DataBaseUnitClose(kFunctionCatalogueUnit);
    DatoraFixture::TearDown();
  }
  static void Store(int element, const std::string& bytes) {
    ASSERT_GE(DataBaseSegmensWrite(kFunctionCatalogueUnit, 0, element, 1, bytes.data(), static_cast<int>(bytes.size())), 0);
  }
};

TEST_F(FunctionCatalogueTest, LoadsTheKindAndItsRecordsHoldingTheCountToTheBlock) {
  struct Case {
    int kind;
    int headCount;
    int storedRecords;
    int loaded;
  };
  const Case cases[] = {
      {1, 3, 3, 3},
      {2, 2, 2, 2},
      {4, -7, 1, 0},
      // More than the largest catalogue: only 3830 records are loaded.
      {1, 5000, 3830, 3830},
      // A segment with more bytes than its head says: the block holds what the head says.
      {3, 2, 40, 2},
  };
  for (const Case& c : cases) {
    const int bytes = c.kind == 1 ? datora::kTerminalFunctionBytes : datora::kAccessoryFunctionBytes;
    Store(3, Head(c.kind, c.headCount) + Records(c.storedRecords, bytes));
    ASSERT_EQ(datora::LoadFunctionCatalogue(kFunctionCatalogueUnit, 3), c.kind) << c.headCount;
    const datora::LoadedCatalogue& loaded = datora::FunctionCatalogue();
    EXPECT_EQ(loaded.count, c.loaded);
    EXPECT_EQ(loaded.recordBytes, bytes);
    ASSERT_NE(loaded.block, nullptr);
    EXPECT_EQ(GlobalSize(loaded.block), static_cast<SIZE_T>(datora::kCatalogueHeadBytes + c.loaded * bytes));
    EXPECT_EQ(loaded.blockBytes, datora::kCatalogueHeadBytes + c.loaded * bytes);
    if (c.loaded > 0) {
      const uint8_t* last = loaded.Record(c.loaded - 1);
      EXPECT_EQ(last[0] | last[1] << 8, c.loaded - 1);
    }
  }
}

TEST_F(FunctionCatalogueTest, RefusesWithoutReadingAndReportsBlocksItCannotUse) {
  Store(3, Head(1, 1) + Records(1, datora::kTerminalFunctionBytes));
  standin::ClearCallLog();
  EXPECT_EQ(datora::LoadFunctionCatalogue(8, 3), -1);
  EXPECT_EQ(datora::LoadFunctionCatalogue(kFunctionCatalogueUnit, 2), -1);
  EXPECT_EQ(datora::FunctionCatalogue().block, nullptr);
  EXPECT_EQ(Beeps(), 0);

  // Another kind beeps.
  Store(4, Head(5, 1) + Records(1, datora::kAccessoryFunctionBytes));
  EXPECT_EQ(datora::LoadFunctionCatalogue(kFunctionCatalogueUnit, 4), -1);
  EXPECT_EQ(Beeps(), 1);
  // A missing element gives the read's result; an empty head over an empty segment 0.
  EXPECT_LT(datora::LoadFunctionCatalogue(kFunctionCatalogueUnit, 9), 0);
  ASSERT_GE(DataBaseSetSegmens(kFunctionCatalogueUnit, 0, 6, 1), 0);
  EXPECT_EQ(datora::LoadFunctionCatalogue(kFunctionCatalogueUnit, 6), 0);

  // A good load after failed ones; the next failed one leaves nothing loaded.
  EXPECT_EQ(datora::LoadFunctionCatalogue(kFunctionCatalogueUnit, 3), 1);
  EXPECT_EQ(datora::FunctionCatalogue().count, 1);
  EXPECT_EQ(datora::LoadFunctionCatalogue(kFunctionCatalogueUnit, 4), -1);
  EXPECT_EQ(datora::FunctionCatalogue().block, nullptr);
  EXPECT_EQ(datora::FunctionCatalogue().count, 0);
}

// A block an older loader wrote is read into the current layout, field by field: the 59-byte
// places widen to 69 (the item name keeps its 11 bytes), every field moves to its new offset, and
// an accessory record is marked converted.
TEST_F(FunctionCatalogueTest, AnOlderBlockIsConvertedToTheCurrentLayout) {
  Store(3, OldHead(1, 2) + OldTerminalRecord(0) + OldTerminalRecord(1));
  ASSERT_EQ(datora::LoadFunctionCatalogue(kFunctionCatalogueUnit, 3), 1);
  const datora::LoadedCatalogue& c = datora::FunctionCatalogue();
  ASSERT_EQ(c.count, 2);
  EXPECT_EQ(c.blockBytes, 10 + 2 * 544);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(c.block) + 4, 6), std::string("V9.10", 6));
  EXPECT_EQ(At<int16_t>(c.block, 2), 2);
  for (int i = 0; i < 2; ++i) {
    const uint8_t* r = c.Record(i);
    EXPECT_STREQ(reinterpret_cast<const char*>(r), "Sorkapcsok");
    EXPECT_EQ(At<int16_t>(r, 21), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(r + 23), "Csavaros");
    EXPECT_EQ(At<int16_t>(r, 44), 10 + i);
    EXPECT_STREQ(reinterpret_cast<const char*>(r + 46), "WDU 2.5 BL");
    EXPECT_EQ(At<int16_t>(r, 67), 100 + i) << "the item element";
    EXPECT_STREQ(reinterpret_cast<const char*>(r + 69), "Hidak");
    EXPECT_EQ(At<int16_t>(r, 113), 20);
    EXPECT_STREQ(reinterpret_cast<const char*>(r + 115), "ZQV");
    EXPECT_EQ(At<int16_t>(r, 136), 200) << "the second priced part";
    EXPECT_EQ(At<int16_t>(r, 205), 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(r + 207), "1020000000");
    EXPECT_EQ(At<int16_t>(r, 228), 7 + i) << "the terminal type of the fitting filter";
    EXPECT_EQ(At<int16_t>(r, 230), 35);
    EXPECT_EQ(r[234], 0);
  }

  // A head claiming more than the largest catalogue: 3830 records, the block never overrun.
  std::string many = OldHead(2, 5000);
  for (int i = 0; i < 3830; ++i) many += OldAccessoryRecord(i);
  Store(4, many + std::string(500, '\x7f'));
  ASSERT_EQ(datora::LoadFunctionCatalogue(kFunctionCatalogueUnit, 4), 2);
  ASSERT_EQ(c.count, 3830);
  EXPECT_EQ(GlobalSize(c.block), static_cast<SIZE_T>(10 + 3830 * 636));
  for (int i : {0, 3829}) {
    const uint8_t* r = c.Record(i);
    EXPECT_STREQ(reinterpret_cast<const char*>(r), "Jelolok");
    EXPECT_EQ(At<int16_t>(r, 67), 300 + i) << "the article";
    EXPECT_STREQ(reinterpret_cast<const char*>(r + 69), "1609860000");
    EXPECT_EQ(At<int16_t>(r, 90), i + 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(r + 92), "feher");
    EXPECT_STREQ(reinterpret_cast<const char*>(r + 116), "PA 66");
    EXPECT_STREQ(reinterpret_cast<const char*>(r + 140), "5 mm");
    EXPECT_DOUBLE_EQ(At<double>(r, 164), 12.5);
    EXPECT_DOUBLE_EQ(At<double>(r, 172), 3.25);
    EXPECT_DOUBLE_EQ(At<double>(r, 180), -1);
    EXPECT_EQ(At<int32_t>(r, 188), 4096);
    EXPECT_EQ(At<int32_t>(r, 192), -2);
    EXPECT_EQ(r[196], 1) << "converted";
    EXPECT_EQ(r[197], 0);
  }

  // A short old segment leaves the records it lacks zero.
  Store(5, OldHead(3, 3) + OldAccessoryRecord(0));
  ASSERT_EQ(datora::LoadFunctionCatalogue(kFunctionCatalogueUnit, 5), 3);
  ASSERT_EQ(c.count, 3);
  EXPECT_STREQ(reinterpret_cast<const char*>(c.Record(0) + 92), "feher");
  EXPECT_EQ(c.Record(2)[0], 0);

  // Without memory for the copy of the old block nothing stays loaded and the head's read result
  // is returned; the store is not changed.
  // (The first allocation is the block, the second the copy; a failed block would say so.)
  standin::ui::ClearEvents();
  standin::ResetAllocationFaults();
  standin::FailNthAllocation(2);
  EXPECT_EQ(datora::LoadFunctionCatalogue(kFunctionCatalogueUnit, 3), 0);
  EXPECT_EQ(c.block, nullptr);
  EXPECT_EQ(c.count, 0);
  EXPECT_TRUE(standin::ui::Events().empty()) << standin::ui::Events()[0].name;
  standin::ResetAllocationFaults();
  EXPECT_EQ(datora::LoadFunctionCatalogue(kFunctionCatalogueUnit, 3), 1);
}

TEST_F(FunctionCatalogueTest, TabTitlesStopAtTheFirstEmptyOrMissingName) {
  datora::CatalogueNameTable table;
  ASSERT_GE(DataBaseNameWrite(kFunctionCatalogueUnit, 0, 3, "A"), 0);
  ASSERT_GE(DataBaseNameWrite(kFunctionCatalogueUnit, 0, 4, "B-with-a-long-name"), 0);
  ASSERT_GE(DataBaseNameWrite(kFunctionCatalogueUnit, 0, 5, ""), 0);
  ASSERT_GE(DataBaseNameWrite(kFunctionCatalogueUnit, 0, 6, "D"), 0);
  datora::ReadFunctionCatalogueNames(kFunctionCatalogueUnit, true, &table);
  ASSERT_EQ(table.count, 2);
  EXPECT_STREQ(table.entries[0].name, "A");
  EXPECT_EQ(table.entries[0].element, 3);
  EXPECT_STREQ(table.entries[1].name, "B-with-a-long-n");
  EXPECT_EQ(table.entries[1].element, 4);

  ASSERT_GE(DataBaseNameWrite(kFunctionCatalogueUnit, 0, 5, "C"), 0);
  datora::ReadFunctionCatalogueNames(kFunctionCatalogueUnit, true, &table);
  EXPECT_EQ(table.count, 4) << "element 7 does not exist";
  datora::ReadFunctionCatalogueNames(kFunctionCatalogueUnit, false, &table);
  EXPECT_EQ(table.count, 0);
}

}  // namespace
}  // namespace datoratest
