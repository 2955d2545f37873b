// The function catalogue readers on a small store: the head's count held to the block, a segment
// longer than its head never written past the block, the refusals without a read, the kinds and
// the tab titles up to the first empty name.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <standin/call_log.h>
#include <tabulon.h>

#include "datora_fixture.h"
#include "terminals/function_catalogue.h"

namespace datoratest {
namespace {

constexpr int kUnit = 20;
constexpr char kStore[] = "C:\\ZarvoWin32\\Data\\Katalog.Msf";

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

class FunctionCatalogueTest : public DatoraFixture {
 public:
  void SetUp() override {
    DatoraFixture::SetUp();
    const short levels[] = {16, 16, 16, 16, 0};
    ASSERT_GE(DataBaseUnitNewOpen(kUnit, kStore, levels), 0);
  }
  void TearDown() override {
    datora::FreeFunctionCatalogue();
    DataBaseUnitClose(kUnit);
    DatoraFixture::TearDown();
  }
  static void Store(int element, const std::string& bytes) {
    ASSERT_GE(DataBaseSegmensWrite(kUnit, 0, element, 1, bytes.data(), static_cast<int>(bytes.size())), 0);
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
    ASSERT_EQ(datora::LoadFunctionCatalogue(kUnit, 3), c.kind) << c.headCount;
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
  EXPECT_EQ(datora::LoadFunctionCatalogue(kUnit, 2), -1);
  EXPECT_EQ(datora::FunctionCatalogue().block, nullptr);
  EXPECT_EQ(Beeps(), 0);

  // Another kind beeps; a block of an older version is not taken.
  Store(4, Head(5, 1) + Records(1, datora::kAccessoryFunctionBytes));
  EXPECT_EQ(datora::LoadFunctionCatalogue(kUnit, 4), -1);
  EXPECT_EQ(Beeps(), 1);
  Store(5, Head(1, 1, "V9.00") + Records(1, datora::kTerminalFunctionBytes));
  EXPECT_EQ(datora::LoadFunctionCatalogue(kUnit, 5), -1);
  EXPECT_EQ(datora::FunctionCatalogue().block, nullptr);
  // A missing element gives the read's result; an empty head over an empty segment 0.
  EXPECT_LT(datora::LoadFunctionCatalogue(kUnit, 9), 0);
  ASSERT_GE(DataBaseSetSegmens(kUnit, 0, 6, 1), 0);
  EXPECT_EQ(datora::LoadFunctionCatalogue(kUnit, 6), 0);

  // A good load after failed ones; the next failed one leaves nothing loaded.
  EXPECT_EQ(datora::LoadFunctionCatalogue(kUnit, 3), 1);
  EXPECT_EQ(datora::FunctionCatalogue().count, 1);
  EXPECT_EQ(datora::LoadFunctionCatalogue(kUnit, 4), -1);
  EXPECT_EQ(datora::FunctionCatalogue().block, nullptr);
  EXPECT_EQ(datora::FunctionCatalogue().count, 0);
}

TEST_F(FunctionCatalogueTest, TabTitlesStopAtTheFirstEmptyOrMissingName) {
  datora::CatalogueNameTable table;
  ASSERT_GE(DataBaseNameWrite(kUnit, 0, 3, "A"), 0);
  ASSERT_GE(DataBaseNameWrite(kUnit, 0, 4, "B-with-a-long-name"), 0);
  ASSERT_GE(DataBaseNameWrite(kUnit, 0, 5, ""), 0);
  ASSERT_GE(DataBaseNameWrite(kUnit, 0, 6, "D"), 0);
  datora::ReadFunctionCatalogueNames(kUnit, true, &table);
  ASSERT_EQ(table.count, 2);
  EXPECT_STREQ(table.entries[0].name, "A");
  EXPECT_EQ(table.entries[0].element, 3);
  EXPECT_STREQ(table.entries[1].name, "B-with-a-long-n");
  EXPECT_EQ(table.entries[1].element, 4);

  ASSERT_GE(DataBaseNameWrite(kUnit, 0, 5, "C"), 0);
  datora::ReadFunctionCatalogueNames(kUnit, true, &table);
  EXPECT_EQ(table.count, 4) << "element 7 does not exist";
  datora::ReadFunctionCatalogueNames(kUnit, false, &table);
  EXPECT_EQ(table.count, 0);
}

}  // namespace
}  // namespace datoratest
