// Packed bitmaps on the printer: read through Unfurl into the host's cache, printed band by band
// with the part on the page, and damaged or odd headers refused with the message of their step.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <string>
#include <vector>

#include <standin/fault.h>
#include <standin/ui_script.h>
#include <unfurl/packing.h>

#include "libs/pageoutput/packed_bitmaps.h"
#include "page_print_fixture.h"

namespace {

using pageoutput_test::PagePrintTest;
using standin::gdi::Call;
using standin::gdi::DrawOp;

// Bitmap headers are little-endian, low byte first. The string must already be long enough, since
// these helpers overwrite bytes and do not extend it.
void Put16(std::string& s, size_t at, uint16_t v) {
  s[at] = static_cast<char>(v & 0xFF);
  s[at + 1] = static_cast<char>(v >> 8);
}
void Put32(std::string& s, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A bitmap file: the file header, a 40-byte header, the colour table the bits call for (or
// `palette` entries when given), 12 bytes of masks for BI_BITFIELDS, then rows whose bytes are the
// row's number.
struct Bmp {
  // The defaults give 16 x 10 pixels at 24 bits. A row is 384 bits = 48 bytes, so the file is 14 +
  // 40 + 480 = 534 bytes. used and palette are separate so that a header can claim another number
  // of colours than the file holds.
  int width = 16, height = 10, bits = 24;
  uint32_t compression = 0;
  uint32_t used = 0;     // biClrUsed as written
  int palette = -1;      // colour table entries written (-1: 2^bits up to 8 bits, else none)
  std::string Bytes() const {
    const int entries = palette >= 0 ? palette : (bits <= 8 ? 1 << bits : 0);
    const uint32_t head = 40 + (compression == 3 ? 12 : 0) + 4 * entries;
    // Rows are padded to a multiple of 4 bytes: the bits are rounded up to whole 32-bit words. A
    // 10-pixel row at 24 bits would be 240 bits, 8 words, 32 bytes.
    const uint32_t row = (static_cast<uint32_t>(width) * bits + 31) / 32 * 4;
    // A negative height marks a bitmap stored from the top down; its number of rows is the
    // absolute value. The height field itself is written with its sign.
    const uint32_t rows = static_cast<uint32_t>(height < 0 ? -height : height);
    // The string starts as zeros, so fields that are not set below, such as the image size and the
    // colour masks, read as 0.
    std::string s(14 + head + row * rows, '\0');
    s[0] = 'B';
    s[1] = 'M';
    Put32(s, 2, static_cast<uint32_t>(s.size()));
    Put32(s, 10, 14 + head);
    Put32(s, 14, 40);
    Put32(s, 18, static_cast<uint32_t>(width));
    Put32(s, 22, static_cast<uint32_t>(height));
    Put16(s, 26, 1);
    Put16(s, 28, static_cast<uint16_t>(bits));
    Put32(s, 30, compression);
    Put32(s, 46, used);
    for (uint32_t r = 0; r < rows; ++r) memset(&s[14 + head + r * row], static_cast<int>(r & 0xFF), row);
    return s;
  }
};

// The tests take one path: Bmp makes the bytes, Pack stores them under the packed name in the work
// folder, Place fills the host's bitmap record and PrintBitmap prints it, returning one operation
// per band. Loading leaves an entry in the host's bitmap cache, which is shared state; a later
// print of the same name takes that entry and does not read the file.
class PackedBitmapTest : public PagePrintTest {
 protected:
  // The base set-up comes first because it provides the host and the root folder used here.
  // Writing .keep creates the work folder, and the events are cleared so that Boxes sees the
  // messages of the test alone.
  void SetUp() override {
    PagePrintTest::SetUp();
    strcpy(host->work_folder, "C:\\ZarvoWin32\\Tmp\\");
    root->WriteFile("ZarvoWin32/Tmp/.keep", "");
    standin::ui::ClearEvents();
  }
  // Faults are switched off first so that the clean-up itself cannot run into one. The cache is
  // emptied and the block size reset before the base class takes the host down, as a test may end
  // with a tiny block size or a full cache.
  void TearDown() override {
    standin::ResetAllocationFaults();
    DrawcoreFreeBitmapCache();
    DrawcoreSetMaximumBlockSize(0);
    PagePrintTest::TearDown();
  }
  // The packed name ends in an underscore in place of the last letter: plan.bmp is looked for as
  // plan.bm_.
  void Pack(const char* packedName, const std::string& bytes) {
    ASSERT_TRUE(unfurl::WritePackedFile((std::string("C:\\ZarvoWin32\\Tmp\\") + packedName).c_str(), bytes));
  }
  // The bitmap record: `name` in the rectangle from (x, y), w x h millimetres.
  void Place(const char* name, double x, double y, double w, double h) {
    DrawingSettingsBlock* s = host->drawing_settings;
    memset(s->elementBitmapName, 0, sizeof s->elementBitmapName);
    strncpy(s->elementBitmapName, name, sizeof s->elementBitmapName);
    s->elementBitmapCorner = {x, y};
    s->elementBitmapWidth = w;
    s->elementBitmapHeight = h;
  }
  std::vector<DrawOp> PrintBitmap() {
    return Only(Printed([] { pageoutput::OutputRecord(DC_REC_BITMAP); }), Call::StretchDIBits);
  }
  // Caption and text are joined, so an error box reads "Error: [003] Bitmap error!". Comparing the
  // whole list also shows that no second box came up.
  static std::vector<std::string> Boxes() {
    std::vector<std::string> texts;
    for (const standin::ui::Event& e : standin::ui::Events())
      if (e.kind == standin::ui::StepKind::Box) texts.push_back(e.caption + " " + e.name);
    return texts;
  }
};

TEST_F(PackedBitmapTest, ANamedBitmapIsReadFromItsPackedFileAndPrintedWithSrcAnd) {
  Bmp bmp;
  Pack("plan.bm_", bmp.Bytes());
  Place("plan.bmp", 100, 100, 32, 20);
  const std::vector<DrawOp> ops = PrintBitmap();
  ASSERT_EQ(ops.size(), 1u);
  // SRCAND joins the image with the page bit by bit; white is all ones and changes nothing.
  EXPECT_EQ(ops[0].flags, static_cast<UINT>(SRCAND)) << "white pixels leave what is below";
  EXPECT_EQ(ops[0].size.cx, 16);
  EXPECT_EQ(ops[0].value, 24u);
  int left, top, right, bottom;
  // Drawing coordinates grow upwards and device coordinates downwards. The upper left corner on
  // paper is therefore (100, 100 + 20) and the lower right one (100 + 32, 100).
  pageoutput::DrawingToDevicePoint(100, 120, &left, &top);
  pageoutput::DrawingToDevicePoint(132, 100, &right, &bottom);
  EXPECT_EQ(ops[0].rect.left, left);
  EXPECT_EQ(ops[0].rect.top, top);
  EXPECT_EQ(ops[0].rect.right, right);
  EXPECT_EQ(ops[0].rect.bottom, bottom);
  EXPECT_EQ(ops[0].source.right - ops[0].source.left, 16);
  EXPECT_EQ(ops[0].source.bottom - ops[0].source.top, 10);
  EXPECT_STREQ(GetBitmapCache()[0].name, "plan.bmp");
  EXPECT_TRUE(Boxes().empty());
  // The second print takes the cached entry.
  EXPECT_EQ(pageoutput::FindBitmapEntry(0), 0);
  EXPECT_EQ(PrintBitmap().size(), 1u);
  // Entry 1 is still free after the second print, which shows that the bitmap was not loaded a
  // second time.
  EXPECT_EQ(GetBitmapCache()[1].header, nullptr);
}

TEST_F(PackedBitmapTest, ABitmapTallerThanTheLargestBlockPrintsInBandsThatJoin) {
  Bmp bmp;
  bmp.height = 100;  // 48-byte rows: 30 rows to a band of 1448 bytes
  // A band block holds 8 bytes ahead of its rows, so this limit of 8 + 1440 takes exactly 30 rows
  // of 48 bytes. 100 rows then need four bands.
  DrawcoreSetMaximumBlockSize(8 + 48 * 30);
  Pack("tall.bm_", bmp.Bytes());
  Place("tall.bmp", 100, 50, 16, 100);
  const std::vector<DrawOp> ops = PrintBitmap();
  ASSERT_EQ(ops.size(), 4u) << "30, 30, 30 and 10 rows";
  int top = 0, bottom = 0, x = 0;
  pageoutput::DrawingToDevicePoint(100, 150, &x, &top);
  pageoutput::DrawingToDevicePoint(100, 50, &x, &bottom);
  // A bitmap stores its lowest row first, so the first band printed is the bottom one and the last
  // reaches the top edge.
  EXPECT_EQ(ops[0].rect.bottom, bottom) << "the bottom band at the bottom";
  EXPECT_EQ(ops[3].rect.top, top);
  int rows = 0;
  for (size_t i = 0; i < ops.size(); ++i) {
    // Band edges must be rounded from the same position on both sides. Rounding the height of each
    // band by itself could leave a white line between two bands or print a row of dots twice.
    rows += ops[i].source.bottom - ops[i].source.top;
    if (i > 0) { EXPECT_EQ(ops[i].rect.bottom, ops[i - 1].rect.top) << "no gap or overlap above band " << i - 1; }
  }
  EXPECT_EQ(rows, 100);
  EXPECT_EQ(ops[3].size.cy, 10) << "the header's height is the band's rows for the call";
}

TEST_F(PackedBitmapTest, ABitmapHalfOutsideThePageIsCutWithTheMatchingPartOfTheImage) {
  Bmp bmp;
  Pack("edge.bm_", bmp.Bytes());
  // The rectangle runs from -16 to 16 mm, so half of its 32 mm lies off the page. Half of the 16
  // pixel columns go with it: the source starts at column 8 and is 8 wide. Cutting the target
  // alone would squeeze the whole image into the visible half.
  Place("edge.bmp", -16, 100, 32, 20);  // its left half left of the page
  const std::vector<DrawOp> ops = PrintBitmap();
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].rect.left, 0) << "cut at the page edge";
  EXPECT_EQ(ops[0].source.left, 8) << "the right half of the image";
  EXPECT_EQ(ops[0].source.right - ops[0].source.left, 8);
  // Wholly outside: nothing.
  Place("edge.bmp", -100, 100, 32, 20);
  EXPECT_TRUE(PrintBitmap().empty());
}

TEST_F(PackedBitmapTest, HeadersThatDisagreeAreRefusedWithTheMessageOfTheirStep) {
  struct Case { std::string bytes; const char* message; const char* why; };
  Bmp noRows;
  noRows.height = 0;
  Bmp rle;
  rle.bits = 8;
  rle.compression = 1;
  // Claimed and real size shrink together by one 48-byte row, so the file agrees with itself but
  // not with the height in its header. In the cut file further down the claimed size stays and the
  // stream is 20 bytes short of it.
  std::string shortRows = Bmp().Bytes();
  Put32(shortRows, 2, static_cast<uint32_t>(shortRows.size() - 48));  // the file ends a row early
  shortRows.resize(shortRows.size() - 48);
  std::string offsetPast = Bmp().Bytes();
  Put32(offsetPast, 10, 100000);
  std::string cut = Bmp().Bytes();
  cut.resize(cut.size() - 20);  // the stream ends before the size it claims
  std::string hugeHeader = Bmp().Bytes();
  Put32(hugeHeader, 14, 0x7FFFFFFF);
  std::string negativeWidth = Bmp().Bytes();
  // 0xFFFFFFF0 is -16 when read as the signed width of the header.
  Put32(negativeWidth, 18, 0xFFFFFFF0);
  const Case kCases[] = {
      {noRows.Bytes(), "[003] Bitmap error!", "a bitmap of 0 rows"},
      {shortRows, "[004] Bitmap error!", "rows beyond the file's size"},
      {cut, "[004] Bitmap error!", "a stream shorter than its file size"},
      {offsetPast, "[008] Bitmap error!", "a pixel offset past the file"},
      {rle.Bytes(), "[008] Bitmap error!", "a compressed bitmap"},
      {hugeHeader, "[008] Bitmap error!", "a header size no bitmap has"},
      {negativeWidth, "[008] Bitmap error!", "a negative width"},
      {"BM", "[008] Bitmap error!", "no header"},
  };
  for (const Case& c : kCases) {
    // The cases share one file name. This works because a refused bitmap leaves its entry free, so
    // the next case is read from its new file and not taken from the cache.
    standin::ui::ClearEvents();
    Pack("bad.bm_", c.bytes);
    Place("bad.bmp", 10, 10, 10, 10);
    EXPECT_TRUE(PrintBitmap().empty()) << c.why;
    EXPECT_EQ(Boxes(), std::vector<std::string>{std::string("Error: ") + c.message}) << c.why;
    EXPECT_EQ(GetBitmapCache()[0].header, nullptr) << c.why << ": the entry stays free";
  }
  // A row that does not fit the largest block.
  standin::ui::ClearEvents();
  // One row of 48 bytes is already larger than the block of 40, so not even a band of one row can
  // be made.
  DrawcoreSetMaximumBlockSize(40);
  Pack("wide.bm_", Bmp().Bytes());
  Place("wide.bmp", 10, 10, 10, 10);
  EXPECT_TRUE(PrintBitmap().empty());
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Error: [005] Bitmap error!"});
}

TEST_F(PackedBitmapTest, SixteenAndThirtyTwoBitBitmapsPrintWithoutAColourTable) {
  struct Case { int bits; uint32_t compression; uint32_t used; size_t info; const char* why; };
  // info is the size of the bitmap header with what follows it. Three masks make 40 + 12 = 52, and
  // a count of 300 at 8 bits is held to 256, giving 40 + 1024. A count with 16 or 32 bits adds
  // nothing, so 70000 must not enlarge the block.
  const Case kCases[] = {
      {16, 0, 0, 40, "16 bits: no 65536-entry colour table"},
      {32, 0, 0, 40, "32 bits"},
      {16, 3, 0, 52, "16 bits with their three masks"},
      {32, 0, 70000, 40, "a colour count a 32-bit bitmap has no table for"},
      {8, 0, 300, 40 + 4 * 256, "8 bits: at most 256 entries"},
      {4, 0, 3, 40 + 4 * 3, "4 bits with 3 colours used"},
  };
  for (const Case& c : kCases) {
    // The name is the same in each case; without emptying the cache the bitmap of the case before
    // would be printed again.
    DrawcoreFreeBitmapCache();
    Bmp bmp;
    bmp.bits = c.bits;
    bmp.compression = c.compression;
    bmp.used = c.used;
    // The file gets as many colour entries as its header calls for, at most 256, so that the pixel
    // offset agrees with the table.
    bmp.palette = c.bits <= 8 ? static_cast<int>(std::min<uint32_t>(c.used ? c.used : 1u << c.bits, 256)) : 0;
    Pack("deep.bm_", bmp.Bytes());
    Place("deep.bmp", 10, 10, 16, 10);
    const std::vector<DrawOp> ops = PrintBitmap();
    ASSERT_EQ(ops.size(), 1u) << c.why;
    EXPECT_EQ(ops[0].value, static_cast<UINT>(c.bits)) << c.why;
    EXPECT_EQ(GlobalSize(GetBitmapCache()[0].header), sizeof(BitmapHeaderBlock) + c.info) << c.why;
    EXPECT_TRUE(Boxes().empty()) << c.why;
  }
}

TEST_F(PackedBitmapTest, MissingFilesFullCachesAndForeignNamesDrawNothingWithoutAMessage) {
  Place("none.bmp", 10, 10, 10, 10);
  EXPECT_TRUE(PrintBitmap().empty()) << "no packed file";
  // A name that would leave the work folder is not looked for.
  root->WriteFile("ZarvoWin32/up.bm_", unfurl::Pack(Bmp().Bytes()));
  Place("..\\up.bmp", 10, 10, 10, 10);
  EXPECT_TRUE(PrintBitmap().empty());
  // 128 bitmaps in the cache: a 129th is not drawn.
  Pack("more.bm_", Bmp().Bytes());
  // A header handle that is not null marks an entry as taken. The zeroed blocks stand for loaded
  // bitmaps without any rows, and none of their names matches the one placed below.
  for (int i = 0; i < DC_BITMAP_CACHE_ENTRIES; ++i) {
    BitmapCacheEntry& e = GetBitmapCache()[i];
    snprintf(e.name, sizeof e.name, "held%d.bmp", i);
    e.header = GlobalAlloc(GHND, sizeof(BitmapHeaderBlock) + 40);
  }
  Place("more.bmp", 10, 10, 10, 10);
  EXPECT_EQ(pageoutput::FindBitmapEntry(1), -1);
  EXPECT_TRUE(PrintBitmap().empty());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(PackedBitmapTest, BlocksThatCannotBeHadShowTheirMessages) {
  Pack("plan.bm_", Bmp().Bytes());
  Place("plan.bmp", 10, 10, 16, 10);
  struct Case { unsigned failing; const char* message; bool kept; const char* why; };
  // The numbers are the order in which loading asks for memory: header block, band table, then the
  // band. A failure in the first two gives the entry up and returns 0; a failure in the third
  // returns 1 and keeps the entry.
  const Case kCases[] = {
      {1, "[001] Bitmap error!", false, "the header block"},
      {2, "[008] Bitmap error!", false, "the band table"},
      {3, "[006] Bitmap error!", true, "the band: the entry is kept without it"},
  };
  for (const Case& c : kCases) {
    DrawcoreFreeBitmapCache();
    standin::ui::ClearEvents();
    standin::FailNthAllocation(c.failing);
    EXPECT_EQ(pageoutput::LoadPackedBitmap("plan.bmp", 0), c.kept ? 1 : 0) << c.why;
    // The fault is switched off before the checks, so their own allocations are not hit.
    standin::FailNthAllocation(0);
    EXPECT_EQ(Boxes(), std::vector<std::string>{std::string("Error: ") + c.message}) << c.why;
    EXPECT_EQ(GetBitmapCache()[0].header != nullptr, c.kept) << c.why;
  }
  // The entry without its band prints nothing.
  EXPECT_TRUE(PrintBitmap().empty());
}

TEST_F(PackedBitmapTest, TheScreenCopiesFollowTheHostsSettings) {
  Bmp bmp;
  bmp.width = 400;
  bmp.height = 100;
  Pack("wide.bm_", bmp.Bytes());
  int32_t* view = host->drawing_settings->viewRect;
  // Elements 0 and 2 are the left and right edge of the view, 100 apart. The bitmap's 400 columns
  // span it 4 times, which is above the threshold of 2.0 set below, so a reduced copy is made as
  // well.
  view[0] = 0;
  view[2] = 100;  // the bitmap spans 4 view widths
  DrawcoreSetBitmapCopySettings(2.0, 1);
  ASSERT_EQ(pageoutput::LoadPackedBitmap("wide.bmp", 0), 1);
  // The cache holds movable memory: the header block has to be locked to reach the handle of the
  // band table, and that one locked in turn.
  const BitmapHeaderBlock* head = static_cast<const BitmapHeaderBlock*>(GlobalLock(GetBitmapCache()[0].header));
  ASSERT_NE(head, nullptr);
  const BitmapBandTable* table = static_cast<const BitmapBandTable*>(GlobalLock(head->bandTable));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->copies[0].inUse, 1) << "the full-size copy";
  EXPECT_DOUBLE_EQ(table->copies[0].reduction, 1);
  EXPECT_EQ(table->copies[1].inUse, 1) << "the reduced copy";
  EXPECT_DOUBLE_EQ(table->copies[1].reduction, 2) << "the square root of 4 view widths";
  BITMAP reduced;
  ASSERT_EQ(GetObjectA(table->copies[1].bitmap, sizeof reduced, &reduced), static_cast<int>(sizeof reduced));
  // The reduction applies to both directions: 400 / 2 and 100 / 2.
  EXPECT_EQ(reduced.bmWidth, 200);
  EXPECT_EQ(reduced.bmHeight, 50);
  EXPECT_EQ(reduced.bmBitsPixel, 1) << "monochrome";
  // The locks are given back before the cache is freed for the second half, the inner block first.
  GlobalUnlock(head->bandTable);
  GlobalUnlock(GetBitmapCache()[0].header);
  // Below the threshold, and without the full-size switch: no copies.
  DrawcoreFreeBitmapCache();
  // The ratio is still 4 but now below the threshold of 5.0, and the second argument switches the
  // full-size copy off.
  DrawcoreSetBitmapCopySettings(5.0, 0);
  ASSERT_EQ(pageoutput::LoadPackedBitmap("wide.bmp", 0), 1);
  head = static_cast<const BitmapHeaderBlock*>(GlobalLock(GetBitmapCache()[0].header));
  table = static_cast<const BitmapBandTable*>(GlobalLock(head->bandTable));
  EXPECT_EQ(table->copies[0].inUse, 0);
  EXPECT_EQ(table->copies[1].inUse, 0);
  GlobalUnlock(head->bandTable);
  GlobalUnlock(GetBitmapCache()[0].header);
  // The copy settings are not reset by TearDown, so the test leaves them at 2.0 without the
  // full-size copy itself.
  DrawcoreSetBitmapCopySettings(2.0, 0);
}

}  // namespace
