// The logical block file: the bytes the writer puts down, what the reader takes from good, old,
// damaged and hostile files, the "Raster" section, the limits of a block and a failed write.
#include <stdint.h>
#include <string.h>

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <standin/fault.h>
#include <tabulon.h>

#include "block_fixture.h"
#include "blocks/block_data.h"
#include "blocks/block_device_insertion.h"
#include "blocks/block_file.h"
#include "blocks/block_files.h"
#include "blocks/block_later_parts.h"
#include "blocks/block_tables.h"
#include "frame/circuit_state.h"
#include "records/project_settings_record.h"
#include "wires/plan_wire_table.h"
#include "common/devices/device_model.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/symbol_records.h"
#include "common/xml/xml_file.h"
#include "testsupport/hubrix_double/hubrix_double.h"
#include "testsupport/symbol_frames.h"

namespace schemoratest {
namespace {

using Bytes = std::vector<uint8_t>;
// The values index blockPlanes.plane, so they have to follow the order of the planes there. The
// old file layout has another order: its third run of values goes to Kieg and its fourth to Wire,
// as the old layout test checks.
enum { kHalo = 0, kLeir = 1, kWire = 2, kKieg = 3, kTerm = 4 };

// Base of the block file tests. The code under test names a file by its "C:\" path, while Read and
// Write reach the same file through root->Host, so a test can compare or forge the raw bytes
// around Save and Load.
class BlockFileTest : public BlockFixture {
 protected:
  // The planes have to be allocated before a test uses Cell, which writes straight through the
  // plane pointers. The double is reset last, so that Messages() counts nothing that the set-up
  // itself caused.
  void SetUp() override {
    BlockFixture::SetUp();
    ASSERT_EQ(schemora::AllocateBlockBuffers(), 0);
    schemora::ClearBlockPlanes();
    hubrix_double::Reset();
  }
  // The fault state and the block tables outlive a single test. Without these resets a write fault
  // still armed would hit the next test's save, and tables left behind would be added to by its
  // load.
  void TearDown() override {
    schemora::FreeBlockDataRecords();
    standin::ResetFileFaults();
    BlockFixture::TearDown();
  }
  // Gives a reference into the live plane, column before row, so a test can assign or or-in bits.
  // Nothing is checked here: the plane must be one of the five and the cell must lie on the grid.
  static uint32_t& Cell(int plane, int c, int r) {
    return schemora::Blocks().blockPlanes.plane[plane][sheet::CellIndex(c, r)];
  }
  // Takes the last column and row, not counts: Size(1, 1) is a block of 2 x 2 cells and Size(0, 0)
  // one of a single cell. The size bytes in the file follow the same rule.
  static void Size(int lastColumn, int lastRow) {
    schemora::Blocks().lastColumn = lastColumn;
    schemora::Blocks().lastRow = lastRow;
  }
  std::string Path(const char* name) { return std::string("C:\\") + name; }
  // A file that cannot be opened gives an empty vector, just as an empty file does. The tests of
  // refused saves rely on this when they expect empty bytes.
  Bytes Read(const char* name) {
    std::ifstream in(root->Host(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Opening the stream truncates the file, so the loops can reuse one name for a shorter file
  // without a tail of the longer one staying behind.
  void Write(const char* name, const Bytes& bytes) {
    std::ofstream out(root->Host(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  int Save(const char* name) { return schemora::SaveLogicalBlockFile(Path(name).c_str(), nullptr); }
  // The result is 0 for a loaded block and 1 for a refused one. A caller that passes old gets 1
  // there when the file has the old layout.
  int Load(const char* name, int* old = nullptr) {
    return schemora::LoadLogicalBlockFile(Path(name).c_str(), nullptr, old);
  }
  // Collects the third number of each recorded StrovanBoxQuestion call, which the tests compare
  // with message ids. The list runs from the last hubrix_double::Reset, so a test with several
  // rounds has to reset the double between them.
  static std::vector<int> Messages() {
    std::vector<int> ids;
    for (const auto& c : hubrix_double::CallsOf("StrovanBoxQuestion")) ids.push_back(static_cast<int>(c.numbers[2]));
    return ids;
  }
  // The circuit symbol store "C:\Symbols.Msf", left open on the circuit symbol unit: each symbol
  // of the list named "Contact" with frame 7 ("Frame 7", two connection points 10 above and below).
  static void SymbolsWithFrame(std::initializer_list<int> numbers) {
    const short levels[] = {256, 255, 255, 0};
    ASSERT_GE(DataBaseUnitNewOpen(common::kCircuitSymbolUnit, "C:\\Symbols.Msf", levels), 0);
    const int16_t frameNumber = 7;
    // Symbols are elements of level 1 and frames are elements of level 2. The link between them is
    // the number 7 stored with each symbol, so it must stay equal to the element number the frame
    // is written under below.
    for (int n : numbers) {
      ASSERT_GE(DataBaseSetSegmens(common::kCircuitSymbolUnit, 1, n, 4), 0);
      ASSERT_GE(DataBaseNameWrite(common::kCircuitSymbolUnit, 1, n, "Contact"), 0);
      ASSERT_GE(DataBaseJellemzoWrite(common::kCircuitSymbolUnit, 1, n, &frameNumber, 1), 0);
    }
    // The arguments are the half width and half height of the frame: 5 and 10 come out in the file
    // as Xa=-5, Ya=-10, Xf=5, Yf=10, with the two connection points at Y=10 and Y=-10.
    const SymbolFrameRecord frame = testsupport::UprightTwoPointFrame(5, 10);
    ASSERT_GE(DataBaseSetSegmens(common::kCircuitSymbolUnit, 2, 7, 1), 0);
    ASSERT_GE(DataBaseNameWrite(common::kCircuitSymbolUnit, 2, 7, "Frame 7"), 0);
    ASSERT_GE(DataBaseSegmensWrite(common::kCircuitSymbolUnit, 2, 7, 1, &frame, sizeof frame), 0);
  }
  // The field store of a project's field 1, opened: its unit.
  int OpenPlanFieldStore() {
    MakeProject(nullptr);
    settings.current_field = 1;
    // An ASSERT cannot stand here, since it returns without a value and this function returns the
    // unit. A failed open is therefore recorded and the test runs on.
    EXPECT_EQ(OpenFieldDataFile(nullptr, 0), 0);
    return common::Stores().fieldUnit;
  }
  // The current device as a new one has it, the one before forgotten.
  static DeviceWorkRecord& NewCurrentDevice() {
    // The tests fill the shared current records, and WriteDeviceWorkRecord then stores them under
    // an element number. Without this reset the texts, parts and boxes of one device would be
    // stored with the next one too.
    common::Devices() = common::DeviceModelState();
    ResetDeviceWorkRecords(1, 1, 1);
    return common::CurrentDevice();
  }
  // A plain symbol anchor, a device part anchor.
  static void DevicePart(int c, int r, int device, int part) {
    // The Leir cell packs the device from bit 9 and the part from bit 1: device 7, part 3 gives
    // 3584 + 6 = 3590. With part 0 the upper number is a symbol number instead. Both cells are
    // assigned whole, so the box bit 22 and the rotation bit 18 must be or-ed in after this call.
    Cell(kHalo, c, r) = 1u | (1u << 17);
    Cell(kLeir, c, r) = (static_cast<uint32_t>(device) << 9) | (static_cast<uint32_t>(part) << 1);
  }
};

// Copies the bytes as they lie in memory, so numbers get the byte order of the host. The overloads
// below build on this one.
void Append(Bytes& b, const void* data, size_t size) {
  const uint8_t* p = static_cast<const uint8_t*>(data);
  b.insert(b.end(), p, p + size);
}
// The length comes from strlen, so no NUL follows the text. The tags stand in the file without an
// end mark, ten characters each.
void Append(Bytes& b, const char* text) { Append(b, text, strlen(text)); }
void Append32(Bytes& b, uint32_t v) { Append(b, &v, 4); }
// Copies a fixed number of bytes whatever the text's own length, so the constant passed must be at
// least kBlockHeaderBytes long. The bytes after the visible text count too: the test of foreign
// files changes byte 29 alone and the file is refused.
Bytes Header(const char* text) {
  Bytes b;
  Append(b, text, schemora::kBlockHeaderBytes);
  return b;
}
// Builds a sparse section: the tag, a 16-bit count, then six bytes per entry (column, row, 32-bit
// value). The entry {1, 0, 0x01020304} makes 10 + 2 + 6 = 18 bytes. Each entry needs its three
// values, as they are read without a check, and columns and rows are cut to a byte.
void Sparse(Bytes& b, const char* tag, std::vector<std::vector<uint32_t>> entries) {
  Append(b, tag);
  const uint16_t n = static_cast<uint16_t>(entries.size());
  Append(b, &n, 2);
  for (const auto& e : entries) {
    b.push_back(static_cast<uint8_t>(e[0]));
    b.push_back(static_cast<uint8_t>(e[1]));
    Append32(b, e[2]);
  }
}

// Compares the whole file, so a stray byte anywhere fails it. After the header come 12 bytes of
// sizes, 18 for the one Kieg cell and 10 for the XML tag. The planes without content leave no tag,
// while the XML tag is written even with no text behind it.
TEST_F(BlockFileTest, WritesTheHeaderSizesTheSparseCellAndTheXmlTagAndNothingElse) {
  Size(1, 1);
  Cell(kKieg, 1, 0) = 0x01020304;
  ASSERT_EQ(Save("two.Lbk"), 0);
  Bytes want = Header(schemora::kBlockHeaderV900);
  Append(want, "<BLK_Size>");
  want.push_back(1);
  want.push_back(1);
  Sparse(want, "<LOG_Kieg>", {{1, 0, 0x01020304}});
  Append(want, "<XML_Data>");
  EXPECT_EQ(Read("two.Lbk"), want);
}

// Three cells separate the two conditions: a connection point whose low byte is 0, one whose low
// byte is 7, and a number at a cell without the connection-point bit 16. Only the middle one may
// reach the file.
TEST_F(BlockFileTest, WritesOnlyConnectionPointsWithATerminalNumberInTheLowByte) {
  Size(2, 1);
  Cell(kHalo, 0, 0) = 1u << 16;
  Cell(kTerm, 0, 0) = 0x00000500;  // low byte 0: not kept
  Cell(kHalo, 1, 0) = 1u << 16;
  Cell(kTerm, 1, 0) = 0x00000507;
  Cell(kTerm, 2, 1) = 9;  // no connection point
  ASSERT_EQ(Save("term.Lbk"), 0);
  const Bytes file = Read("term.Lbk");
  const std::string text(file.begin(), file.end());
  const size_t at = text.find("<LOG_Term>");
  ASSERT_NE(at, std::string::npos);
  // The tag takes ten bytes, so offset 10 is the low byte of the entry count and offset 12, behind
  // the two count bytes, is the column of the first entry.
  EXPECT_EQ(file[at + 10], 1) << "one entry";
  EXPECT_EQ(file[at + 12], 1) << "column 1";
}

// The three sizes are one column of four rows, one row of five columns and a single cell. A last
// index of 0 is thus a valid size in the present layout, while the old layout takes a first size
// of 0 as the end of the file's content.
TEST_F(BlockFileTest, BlocksOfOneColumnOrRowRoundTripTheirCells) {
  for (auto size : {std::pair<int, int>{0, 3}, {4, 0}, {0, 0}}) {
    schemora::ClearBlockPlanes();
    Size(size.first, size.second);
    Cell(kHalo, size.first, size.second) = 0x11;
    Cell(kWire, 0, 0) = 0x22;
    ASSERT_EQ(Save("line.Lbk"), 0);
    schemora::ClearBlockPlanes();
    // Puts in sizes that differ from those in the file, so the checks below pass only if the load
    // itself sets the last column and row.
    Size(7, 7);
    ASSERT_EQ(Load("line.Lbk"), 0);
    EXPECT_EQ(schemora::Blocks().lastColumn, size.first);
    EXPECT_EQ(schemora::Blocks().lastRow, size.second);
    EXPECT_EQ(Cell(kHalo, size.first, size.second), 0x11u);
    EXPECT_EQ(Cell(kWire, 0, 0), 0x22u);
    EXPECT_EQ(schemora::Blocks().contentState, 1024);
  }
}

// The old layout has two 32-bit last indexes after the header, then for each row one run of cells
// per plane. It has no tags and no counts, so the position in the file alone tells which plane a
// value belongs to.
TEST_F(BlockFileTest, ReadsOldLayoutFiles) {
  // Sizes 0 or below: nothing more is read.
  for (int32_t size : {0, -1}) {
    Bytes b = Header(schemora::kBlockHeaderV600);
    Append32(b, static_cast<uint32_t>(size));
    // Only the first size is 0 or below; the 3 after it would be valid. The load still succeeds
    // and reports the old layout.
    Append32(b, 3);
    Write("old.Lbk", b);
    int old = 0;
    EXPECT_EQ(Load("old.Lbk", &old), 0) << size;
    EXPECT_EQ(old, 1);
  }
  // A 2 x 1 block, its four planes interleaved row by row, its terminal rows missing.
  Bytes b = Header(schemora::kBlockHeaderV600);
  Append32(b, 1);
  Append32(b, 1);
  for (int r = 0; r < 2; ++r)
    for (uint32_t plane = 1; plane <= 4; ++plane) {
      // The value tells plane and row apart: the third plane in row 1 is 3 * 16 + 1 = 49, which
      // the checks below expect in Kieg, and the fourth is 65, expected in Wire.
      Append32(b, plane * 16 + static_cast<uint32_t>(r));
      Append32(b, 0);
    }
  Write("old.Lbk", b);
  EXPECT_EQ(Load("old.Lbk"), 0);
  EXPECT_EQ(Cell(kHalo, 0, 1), 17u);
  EXPECT_EQ(Cell(kLeir, 0, 1), 33u);
  EXPECT_EQ(Cell(kKieg, 0, 1), 49u);
  EXPECT_EQ(Cell(kWire, 0, 1), 65u);
  EXPECT_EQ(schemora::Blocks().contentState, 1024);
}

// The sizes have to come first because the dense sections carry no count of their own: their
// length follows from the block's size. The order of the other tags is free.
TEST_F(BlockFileTest, SkipsUnknownTagsAndTakesTagsInAnyOrderAfterTheSizes) {
  Bytes b = Header(schemora::kBlockHeaderV900);
  Append(b, "<BLK_Size>");
  b.push_back(1);
  b.push_back(0);
  Sparse(b, "<LOG_Wire>", {{1, 0, 5}});
  Append(b, "<LOG_Xtra>");
  // Leir is a dense section: one 32-bit value for each cell of the block. With sizes 1 and 0 that
  // is two values, so 7 lands in column 0 and 8 in column 1.
  Append(b, "<LOG_Leir>");
  Append32(b, 7);
  Append32(b, 8);
  Sparse(b, "<LOG_Kieg>", {{0, 0, 6}});
  Write("order.Lbk", b);
  ASSERT_EQ(Load("order.Lbk"), 0);
  EXPECT_EQ(Cell(kWire, 1, 0), 5u);
  EXPECT_EQ(Cell(kLeir, 0, 0), 7u);
  EXPECT_EQ(Cell(kLeir, 1, 0), 8u);
  EXPECT_EQ(Cell(kKieg, 0, 0), 6u);
}

// Two kinds of refusal are kept apart. A foreign header gives a message and leaves the planes
// alone, whereas a file with a good header and bad content returns 1 without a message and leaves
// a cleared block.
TEST_F(BlockFileTest, RefusesForeignAndDamagedFilesAndNeverWritesOutsideThePlanes) {
  Bytes notNul = Header(schemora::kBlockHeaderV900);
  notNul[29] = 'X';
  Write("foreign.Lbk", notNul);
  Cell(kHalo, 3, 3) = 1;
  EXPECT_EQ(Load("foreign.Lbk"), 1);
  EXPECT_EQ(Messages(), std::vector<int>{schemora::kMsgNotBlockFile});
  EXPECT_EQ(Cell(kHalo, 3, 3), 1u) << "the planes stay as the caller prepared them";

  struct Case {
    const char* what;
    Bytes file;
    int result;
  };
  Bytes big = Header(schemora::kBlockHeaderV900);
  Append(big, "<BLK_Size>");
  big.push_back(200);
  big.push_back(200);
  Append(big, "<LOG_Halo>");
  // The data for 201 x 201 cells is really there, 161604 bytes, so the file is not short. What
  // gets it refused is its size, which the 80 x 50 grid cannot hold.
  big.resize(big.size() + 201 * 201 * 4, 0xAB);
  Bytes old = Header(schemora::kBlockHeaderV600);
  Append32(old, 1000);
  Append32(old, 1000);
  old.resize(old.size() + 4000 * 4, 0xCD);
  Bytes shortRow = Header(schemora::kBlockHeaderV900);
  Append(shortRow, "<BLK_Size>");
  shortRow.push_back(3);
  shortRow.push_back(3);
  Append(shortRow, "<LOG_Halo>");
  // A 4 x 4 block needs 64 bytes here and gets four. The value 1 is the one for cell 0, 0, so the
  // last check of the loop also shows that nothing read before the failure stays in the plane.
  Append32(shortRow, 1);
  const Case cases[] = {{"sizes 200/200", big, 1}, {"old sizes 1000/1000", old, 1}, {"a short dense row", shortRow, 1}};
  for (const Case& c : cases) {
    // Each case needs an empty message list of its own; the foreign file above has already put one
    // message there.
    hubrix_double::Reset();
    Size(0, 0);
    Write("bad.Lbk", c.file);
    EXPECT_EQ(Load("bad.Lbk"), c.result) << c.what;
    EXPECT_TRUE(Messages().empty()) << c.what;
    EXPECT_EQ(schemora::Blocks().lastColumn, 0) << c.what;
    EXPECT_EQ(schemora::Blocks().contentState, 0) << c.what;
    EXPECT_EQ(Cell(kHalo, 0, 0), 0u) << c.what << ": the block is cleared";
  }
}

// Entries off the grid are dropped singly and the load still succeeds. Column 90 of row 1 would be
// index 80 + 90 = 170, which is column 10 of row 2, so a check of the index alone would let it
// through. Row 60 lies below the last row, 49.
TEST_F(BlockFileTest, DropsSparseEntriesOffTheGridAndKeepsTheRest) {
  Bytes far = Header(schemora::kBlockHeaderV900);
  Append(far, "<BLK_Size>");
  far.push_back(3);
  far.push_back(3);
  Sparse(far, "<LOG_Kieg>", {{90, 1, 0xEE}, {2, 60, 0xEE}, {2, 2, 0x44}});
  Write("far.Lbk", far);
  ASSERT_EQ(Load("far.Lbk"), 0);
  EXPECT_EQ(Cell(kKieg, 2, 2), 0x44u);
  EXPECT_EQ(Cell(kKieg, 10, 2), 0u) << "column 90 does not wrap into row 2";
}

// X and Y are the column and row of an anchor, D and P its device and part, and B is written only
// for a part with bit 22 in its Leir cell. The points come out in the order of the rows.
TEST_F(BlockFileTest, RasterPointsRoundTripAndKeepPlainSymbols) {
  Size(5, 3);
  DevicePart(2, 1, 7, 3);  // part 3 of device 7
  DevicePart(4, 2, 7, 1);
  Cell(kLeir, 4, 2) |= 1u << 22;  // a box part
  ASSERT_EQ(Save("raster.Lbk"), 0);
  const Bytes file = Read("raster.Lbk");
  const std::string text(file.begin(), file.end());
  EXPECT_NE(text.find("<XML_Data>\r\n<Raster>\r\n\t<Point X=\"2\" Y=\"1\" D=\"7\" P=\"3\"/>"), std::string::npos)
      << text;
  EXPECT_NE(text.find("<Point X=\"4\" Y=\"2\" D=\"7\" P=\"1\" B=\"y\"/>\r\n</Raster>"), std::string::npos);
  // A load adds its points to a raster table that is already there. Freed first, the table holds
  // what the file brought and nothing else.
  schemora::FreeBlockDataRecords();
  ASSERT_EQ(Load("raster.Lbk"), 0);
  const schemora::BlockRasterTable& t = *schemora::BlockData().raster;
  ASSERT_EQ(t.count, 2);
  EXPECT_EQ(t.points[0].number, 7);
  EXPECT_EQ(t.points[0].part, 3);
  EXPECT_EQ(t.points[1].box, 1);
}

// Device 7 is not in the field's store: its part keeps no symbol, also when the device read
// before it left its parts behind (a symbol without a frame here, which the save would refuse).
TEST_F(BlockFileTest, ADevicePartOutsideTheStoreTakesNoSymbolOfTheDeviceReadBefore) {
  const DevicePartTable kept = common::CurrentParts();
  common::CurrentParts().parts[0].symbolNumber = 3;
  Size(5, 3);
  // Part numbers start at 1 and the parts array at 0, so part 1 is parts[0], the entry given the
  // stale symbol above.
  DevicePart(2, 1, 7, 1);
  EXPECT_EQ(Save("stale.Lbk"), 0);
  EXPECT_EQ(Messages(), std::vector<int>{});
  common::CurrentParts() = kept;
}

// Part 0 makes 12 a symbol number. A plain symbol needs its frame in the file, so the save fails
// with a message and leaves no file, unlike a device part whose device is not in the store.
TEST_F(BlockFileTest, RefusesAPlainSymbolWithoutItsFrame) {
  Size(3, 3);
  DevicePart(1, 1, 12, 0);  // a plain symbol the symbol database does not hold
  EXPECT_EQ(Save("plain.Lbk"), 1);
  EXPECT_EQ(Messages(), std::vector<int>{schemora::kMsgSymbolWithoutFrame});
  EXPECT_TRUE(Read("plain.Lbk").empty());
}

TEST_F(BlockFileTest, RasterReaderCountsEveryPointAndClampsItsValues) {
  Bytes b = Header(schemora::kBlockHeaderV900);
  Append(b, "<BLK_Size>");
  b.push_back(9);
  b.push_back(9);
  Append(b, "<XML_Data>");
  std::string xml = "\r\n<Raster>\r\n\t<Point Y=\"4\" D=\"5\"/>\r\n\t<Point X=\"50\" Y=\"2\" D=\"9999\"/>"
                    "<Point X=\"1\" Y=\"1\" D=\"3\" P=\"0\"/>";
  // With the three points above this makes 303, and the table ends at 256. The 47 beyond it are
  // dropped without failing the load.
  for (int k = 0; k < 300; ++k) xml += "<Point X=\"1\" Y=\"1\" D=\"1\" P=\"1\"/>";
  xml += "\r\n</Raster>";
  Append(b, xml.c_str());
  Write("points.Lbk", b);
  ASSERT_EQ(Load("points.Lbk"), 0);
  const schemora::BlockRasterTable& t = *schemora::BlockData().raster;
  EXPECT_EQ(t.count, 256) << "further points are dropped";
  EXPECT_EQ(t.points[0].column, 0);
  EXPECT_EQ(t.points[0].row, 0) << "a point without X reads all zero";
  EXPECT_EQ(t.points[0].number, 0);
  EXPECT_EQ(t.points[1].column, 9) << "clamped to the block";
  EXPECT_EQ(t.points[1].number, 4090);
  EXPECT_EQ(t.points[1].part, 1) << "absent P gives part 1";
  EXPECT_EQ(t.points[2].part, 0) << "P=0 is a plain symbol";
  EXPECT_EQ(t.points[2].partCopy, 0);
}

// A block file of a 10 x 10 block with the XML text given.
Bytes WithXml(const std::string& xml) {
  // Builds a valid file around the text: 10 x 10 cells, a dense Halo section of 400 bytes and the
  // XML part at the end. The tests that use it can therefore lay a refusal to the XML alone.
  Bytes b = Header(schemora::kBlockHeaderV900);
  Append(b, "<BLK_Size>");
  b.push_back(9);
  b.push_back(9);
  Append(b, "<LOG_Halo>");
  b.resize(b.size() + 100 * 4, 0);
  // The Halo section is the last thing in the buffer at this point, so 400 bytes back is the low
  // byte of cell 0, 0, which gets the value 1. The line has to stay before the XML tag is
  // appended.
  b[b.size() - 400] = 1;
  Append(b, "<XML_Data>");
  Append(b, xml.c_str());
  return b;
}

// Entries are found by symbol number less one, and inside an entry the frame and its points are
// kept by rotation R. Ya=-90 is brought to -80 and Value N="2" falls away, because C="2" allows
// the points 0 and 1 only.
TEST_F(BlockFileTest, ReadsSymbolsWithTheirFramesPerRotation) {
  Write("symbols.Lbk", WithXml("\r\n<Symbols>\r\n\t<Symbol N=\"3\">\r\n\t\t<Name>Contact &lt;NO&gt;</Name>"
                               "<Frame N=\"7\" C=\"2\"><Name>Frame 7</Name>"
                               "<Data R=\"1\" Xa=\"-5\" Ya=\"-90\" Xf=\"5\" Yf=\"10\">"
                               "<Value N=\"0\" X=\"0\" Y=\"5\"/><Value N=\"1\" X=\"0\" Y=\"-5\"/>"
                               "<Value N=\"2\" X=\"9\" Y=\"9\"/></Data><Data Xa=\"1\"/></Frame>"
                               "\r\n\t</Symbol>\r\n<Symbol N=\"4096\"><Frame N=\"2000\"/></Symbol></Symbols>"));
  ASSERT_EQ(Load("symbols.Lbk"), 0);
  const schemora::BlockSymbolTable& t = *schemora::BlockData().symbols;
  // Symbol 4096 brings a frame number but no name and no Data. It does not count as used, yet its
  // frame number is stored, as the last check shows.
  EXPECT_EQ(t.used, 1);
  const schemora::BlockSymbolEntry& e = t.entries[2];
  EXPECT_EQ(e.inUse, 1) << "symbol 3 is entry 2";
  EXPECT_STREQ(e.name, "Contact <NO>");
  EXPECT_STREQ(e.frameName, "Frame 7");
  EXPECT_EQ(e.frameNumber, 7);
  EXPECT_EQ(e.pointCount, 2);
  EXPECT_EQ(e.rotationUsed[1], 1);
  EXPECT_EQ(e.rotationUsed[0], 0) << "a Data without R is ignored";
  EXPECT_EQ(e.frame[1][1], -80.0f) << "clamped";
  EXPECT_EQ(e.points[1][1][1], -5.0f);
  EXPECT_EQ(e.points[1][2][0], 0.0f) << "a point beyond C is dropped";
  EXPECT_EQ(t.entries[4095].frameNumber, 2000);
}

// The file gets frame data for a rotation that occurs in the block and for no other. One step in
// the rotation bits, 1 << 18, makes that R="1" here, and reading it back fills index 1 of the
// rotation arrays.
TEST_F(BlockFileTest, WritesThePlainSymbolsWithTheirFramesForTheRotationsUsed) {
  SymbolsWithFrame({3});

  Size(5, 5);
  DevicePart(1, 1, 3, 0);
  Cell(kHalo, 1, 1) |= 1u << 18;  // turned once
  // The result is kept and checked after the unit is closed. An ASSERT on the save itself would
  // leave the test at once, with the symbol unit still open for the next one.
  const int saved = Save("symbol.Lbk");
  DataBaseUnitClose(common::kCircuitSymbolUnit);
  ASSERT_EQ(saved, 0);
  const Bytes file = Read("symbol.Lbk");
  const std::string text(file.begin(), file.end());
  EXPECT_NE(text.find("<Symbols>\r\n\t<Symbol N=\"3\">\r\n\t\t<Name>Contact</Name>\r\n\t\t<Frame N=\"7\" C=\"2\">"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("<Data R=\"1\" Xa=\"-5\" Ya=\"-10\" Xf=\"5\" Yf=\"10\">\r\n\t\t\t\t<Value N=\"0\" X=\"0\" Y=\"10\"/>"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("R=\"0\""), std::string::npos) << "only the rotation used";

  schemora::FreeBlockDataRecords();
  ASSERT_EQ(Load("symbol.Lbk"), 0);
  const schemora::BlockSymbolEntry& e = schemora::BlockData().symbols->entries[2];
  EXPECT_EQ(e.frameNumber, 7);
  EXPECT_STREQ(e.frameName, "Frame 7");
  EXPECT_EQ(e.points[1][1][1], -10.0f);
  EXPECT_EQ(schemora::BlockData().raster->points[0].part, 0) << "the plain symbol's raster point";
}

// The load fails in both rounds and counts one unresolved symbol. The reportMissingFrames switch
// decides only whether a message is shown as well.
TEST_F(BlockFileTest, ASymbolWithoutItsFrameFailsTheLoad) {
  for (int report : {0, 1}) {
    hubrix_double::Reset();
    schemora::BlockReports().reportMissingFrames = report;
    Write("noframe.Lbk", WithXml("<Symbols><Symbol N=\"3\"><Name>Lamp</Name></Symbol></Symbols>"));
    EXPECT_EQ(Load("noframe.Lbk"), 1) << report;
    EXPECT_EQ(schemora::BlockReports().unresolvedSymbols, 1);
    EXPECT_EQ(Messages(), report ? std::vector<int>{schemora::kMsgSymbolWithoutFrame} : std::vector<int>{}) << report;
    EXPECT_EQ(schemora::BlockData().symbols, nullptr) << "the block data set is freed";
    EXPECT_EQ(schemora::Blocks().contentState, 0);
  }
  // The reports are shared state, and the last round leaves the switch on. Putting the defaults
  // back keeps later loads in this program from showing the message.
  schemora::BlockReports() = schemora::BlockLoadReports();
}

// Checks both sides of the limit: 129 devices are refused with nothing written, 128 are saved and
// come back. The refused save goes first, so the empty file check cannot meet a file of the good
// one.
TEST_F(BlockFileTest, RefusesABlockOfMoreThan128DevicesAndWritesNothing) {
  auto fill = [&](int devices) {
    schemora::ClearBlockPlanes();
    Size(79, 49);
    // Gives each device one anchor, running along the rows: device 81 starts row 1, and device 129
    // stands at column 48 of row 1. Part 1 makes them device parts; with part 0 they would be
    // plain symbols and need frames.
    for (int d = 0; d < devices; ++d) DevicePart(d % 80, d / 80, d + 1, 1);
  };
  fill(129);
  EXPECT_EQ(Save("many.Lbk"), 1);
  EXPECT_EQ(Messages(), std::vector<int>{21120});
  EXPECT_TRUE(Read("many.Lbk").empty());
  hubrix_double::Reset();
  fill(128);
  EXPECT_EQ(Save("many.Lbk"), 0);
  EXPECT_EQ(Messages(), std::vector<int>{});
  schemora::FreeBlockDataRecords();
  ASSERT_EQ(Load("many.Lbk"), 0);
  EXPECT_EQ(schemora::BlockData().raster->count, 128);
  ASSERT_NE(schemora::BlockData().devices, nullptr);
  EXPECT_EQ(schemora::BlockData().devices->count, 128);
  EXPECT_EQ(schemora::BlockData().devices->entries[127]->device, 128);
}

// A save that breaks off must leave the earlier file byte for byte. The cell is changed from 3 to
// 4 after the first save, so a file replaced even in part would differ from the bytes kept in
// before.
TEST_F(BlockFileTest, AFailedWriteLeavesNoFileAndReportsAFailure) {
  Size(1, 1);
  Cell(kHalo, 0, 0) = 3;
  ASSERT_EQ(Save("keep.Lbk"), 0);
  const Bytes before = Read("keep.Lbk");
  Cell(kHalo, 0, 0) = 4;
  // Each n has to hit a write of the save; if the save made fewer writes than n, it would succeed
  // and the check would fail. The upper bound therefore depends on how many writes this small
  // block takes.
  for (unsigned n = 1; n <= 4; ++n) {
    // Clears the fault of the round before, so that the count of writes for the new one starts
    // afresh.
    standin::ResetFileFaults();
    standin::FailNthFileCall(standin::FileCall::Write, n);
    EXPECT_EQ(Save("keep.Lbk"), 1) << n;
    EXPECT_EQ(Read("keep.Lbk"), before) << n << ": the file before stays whole";
    EXPECT_FALSE(xml::IsXmlFileOpen());
  }
}

// The device entry of a loaded block for a source device number (null when there is none).
const schemora::BlockDeviceEntry* LoadedDevice(int number) {
  // Searches by the number the device had in its source plan, which is not its index in the table.
  // Both the table and a single entry may be null, and with a repeated number the first entry is
  // returned.
  const schemora::BlockDeviceTable* t = schemora::BlockData().devices;
  for (int i = 0; t && i < t->count; ++i)
    if (t->entries[i] && t->entries[i]->device == number) return t->entries[i];
  return nullptr;
}

// The devices of a block travel with it: a typed device of symbol parts with its texts, flags,
// material and a part's text block and functions, and a box device whose terminal points carry
// their places and function texts. The copy keeps none of the parts' placements.
TEST_F(BlockFileTest, DevicesRoundTripWithTheirDataPartsBoxesAndFunctions) {
  const int unit = OpenPlanFieldStore();
  DeviceWorkRecord& w = NewCurrentDevice();
  w.typeReference = 12;
  w.nominalReference = 3;
  strcpy(w.typeName, "Relay");
  JoinNominalValues(w.nominalText, "24V", "2A", "", 2);
  strcpy(w.deviceName, "Pump relay");
  strcpy(w.designationCode, "K");
  strcpy(w.typeSource, "Maker");
  w.flags[0] = w.flags[1] = 1;  // cable-able, terminal-type
  // Only the fact of being in such a group travels: the 4 is written as F="y" and reads back as 1.
  w.flags[2] = 4;                // in a main-apparatus group
  w.flags[3] = 2;                // the construction state, which belongs to the plan
  w.value_14269 = 1;             // mounted on the opposite side
  w.useMode = 3;                 // symbol parts only
  w.value_5861 = 2;              // the dialogs' state switches, which belong to the plan
  w.costNumbers[0] = 5;
  w.costAmounts[0] = 2.5;
  w.symbolPartCount = 2;
  w.terminalPointCount = 0;
  // The parts array and the P attributes both count from 0, so this entry is P="1" in the file,
  // while the cell that places it names part 2.
  DevicePartRecord& part = common::CurrentParts().parts[1];
  part.symbolNumber = 40;
  part.state = 2;
  part.pageNumber = 6;
  part.column = 2;
  part.optionA = 4;
  part.textBlock.flags = DEVICE_TEXT_BLOCK_DRAW | DEVICE_TEXT_BLOCK_TYPE_TEXTS;
  part.textBlock.angle = 90;
  part.textBlock.positionCode = 7;
  strcpy(part.textBlock.text, "Coil");
  strcpy(part.descriptions[2].text, "Start");
  // The value joins two switches of the file: V="y" stands for 1 and U="y" for 2, so 3 writes
  // both.
  part.optionE = 3;
  ASSERT_GE(WriteDeviceWorkRecord(unit, 7, 1, 1, 1), 0);
  NewCurrentDevice().typeReference = -1;
  common::CurrentDevice().symbolPartCount = 0;
  common::CurrentDevice().terminalPointCount = 2;
  DeviceBoxTable& boxes = common::CurrentBoxes();
  boxes.boxes[0].state = 2;
  boxes.boxes[0].width = 30;
  boxes.boxes[0].height = 20;
  boxes.boxes[0].pageNumber = 6;
  boxes.boxes[0].optionD = 2;
  for (int k = 0; k < 2; ++k) {
    // Owner boxes are counted from 1, so 1 here is boxes[0], written as Box P="0". An owner of 0
    // would leave the point without a box.
    boxes.points[k].ownerBox = 1;
    boxes.points[k].side = static_cast<int16_t>(k ? 32000 : -1);
    boxes.points[k].position = static_cast<int16_t>(5 + k);
  }
  strcpy(boxes.points[1].secondText, "Supply");
  ASSERT_GE(WriteDeviceWorkRecord(unit, 9, 1, 1, 1), 0);
  // A device of one typed sub-device of its own maker, which uses its terminal points only.
  DeviceWorkRecord& composed = NewCurrentDevice();
  composed.typeReference = 3;
  composed.symbolPartCount = 1;
  composed.terminalPointCount = 0;
  common::CurrentParts().parts[0].symbolNumber = 40;
  composed.subTypeReferences[0] = 6;
  composed.subSecondReferences[0] = 2;
  composed.subPartCounts[0] = 1;
  strcpy(composed.subTypeNames[0], "Contact");
  strcpy(composed.subTypeSources[0], "SubMaker");
  // The part use is written as a word: 5 becomes Only="Box" for this sub-device, as 3 becomes
  // Only="Symbol" for the relay above.
  composed.subUseModes[0] = 5;
  composed.subBytes[0] = 3;  // its construction state, which belongs to the plan
  ASSERT_GE(WriteDeviceWorkRecord(unit, 11, 1, 1, 1), 0);
  // The three devices are now in the store alone. With the current records emptied, the save has
  // to read each device by the number in its cell.
  common::Devices() = common::DeviceModelState();

  Size(9, 9);
  DevicePart(2, 2, 7, 2);
  DevicePart(5, 5, 9, 1);
  Cell(kLeir, 5, 5) |= 1u << 22;
  DevicePart(8, 8, 11, 1);
  // Both the relay's part and the composed device's part use symbol 40. Without its frame in the
  // store the save would be refused, as for a plain symbol.
  SymbolsWithFrame({40});
  const int saved = Save("devices.Lbk");
  DataBaseUnitClose(common::kCircuitSymbolUnit);
  ASSERT_EQ(saved, 0);
  // The stored block keeps a device part as its symbol and a box part as an untyped box; the
  // raster points name the devices and parts.
  EXPECT_EQ((std::vector<uint32_t>{Cell(kLeir, 2, 2), Cell(kLeir, 5, 5), Cell(kLeir, 8, 8)}),
            (std::vector<uint32_t>{40u << 9, 1u << 22, 40u << 9}));
  const Bytes file = Read("devices.Lbk");
  const std::string text(file.begin(), file.end());
  for (const char* piece :
       {"<Devices>\r\n\t<Physical>\r\n\t\t<Data I=\"7\" T=\"12\" N=\"3\" S=\"2\" C=\"y\" E=\"y\" F=\"y\" "
        "Opposite=\"y\" Only=\"Symbol\"/>\r\n\t\t<Sign>K</Sign>\r\n\t\t<Manufacturer>Maker</Manufacturer>\r\n\t\t<Type>Relay</Type>"
        "\r\n\t\t<Nominal N=\"1\">24V</Nominal>\r\n\t\t<Nominal N=\"2\">2A</Nominal>\r\n\t\t<Name>Pump relay</Name>",
        "<Material P=\"0\" T=\"5\" Q=\"2.500\"/>\r\n\t\t<Symbol P=\"1\" S=\"4\"/>\r\n\t\t<Part P=\"1\">\r\n\t\t\t"
        "<PartSet K=\"7\" V=\"y\" D=\"y\" T=\"y\"/>\r\n\t\t\t<PartName>Coil</PartName>\r\n\t\t\t"
        "<Function N=\"2\">Start</Function>\r\n\t\t\t<FunctionSet V=\"y\" U=\"y\"/>\r\n\t\t</Part>",
        "<Data I=\"9\" T=\"-1\" N=\"0\" B=\"2\"/>", "<Box P=\"0\" H=\"20\" W=\"30\">\r\n\t\t\t<Value B=\"0\" H=\"5\" D=\"-1\"/>",
        "<FunctionSet T=\"y\"/>\r\n\t\t</Box>\r\n\t\t<Functions>\r\n\t\t\t<Function N=\"1\">Supply</Function>",
        "<Device P=\"0\">\r\n\t\t\t<Data T=\"6\" N=\"2\" S=\"1\" Only=\"Box\"/>\r\n\t\t\t"
        "<Manufacturer>SubMaker</Manufacturer>\r\n\t\t\t<Type>Contact</Type>\r\n\t\t</Device>"})
    EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;

  schemora::FreeBlockDataRecords();
  ASSERT_EQ(Load("devices.Lbk"), 0);
  ASSERT_EQ(schemora::BlockData().devices->count, 3);
  const schemora::BlockDeviceEntry* relay = LoadedDevice(7);
  ASSERT_NE(relay, nullptr);
  const DeviceWorkRecord& r = relay->work[0];
  EXPECT_EQ((std::vector<int>{r.typeReference, r.nominalReference, r.symbolPartCount, r.terminalPointCount,
                              r.flags[0], r.flags[1], r.flags[2], r.flags[3], r.value_14269, r.useMode, r.value_5861,
                              r.costNumbers[0]}),
            (std::vector<int>{12, 3, 2, 0, 1, 1, 1, 0, 1, 3, 0, 5}))
      << "the flags, the opposite side and the parts used; neither the state nor the dialogs' switches";
  EXPECT_STREQ(r.typeName, "Relay");
  char nominal[63] = {0};
  JoinNominalValues(nominal, "24V", "2A", "", 2);
  EXPECT_STREQ(r.nominalText, nominal);
  EXPECT_STREQ(r.deviceName, "Pump relay");
  EXPECT_STREQ(r.designation, "K1") << "read as \"K-?\", then numbered in the plan provisionally";
  EXPECT_STREQ(r.typeSource, "Maker");
  EXPECT_DOUBLE_EQ(r.costAmounts[0], 2.5);
  const DevicePartRecord& p = relay->parts[0].parts[1];
  EXPECT_EQ((std::vector<int>{p.optionA, p.optionE, p.textBlock.flags, p.textBlock.positionCode, p.state,
                              p.pageNumber, p.column}),
            (std::vector<int>{4, 3, DEVICE_TEXT_BLOCK_DRAW | DEVICE_TEXT_BLOCK_TYPE_TEXTS, 7, 0, 0, 0}));
  EXPECT_FLOAT_EQ(p.textBlock.angle, 90);
  EXPECT_STREQ(p.textBlock.text, "Coil");
  EXPECT_STREQ(p.descriptions[2].text, "Start");
  const schemora::BlockDeviceEntry* box = LoadedDevice(9);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->work[0].terminalPointCount, 2);
  const DeviceBoxTable& b = box->boxes;
  EXPECT_EQ((std::vector<int>{b.boxes[0].width, b.boxes[0].height, b.boxes[0].optionD, b.boxes[0].pageNumber}),
            (std::vector<int>{30, 20, 2, 0}));
  EXPECT_EQ((std::vector<int>{b.points[0].ownerBox, b.points[0].side, b.points[0].position, b.points[1].side,
                              b.points[1].position}),
            (std::vector<int>{1, -1, 5, 32000, 6}));
  EXPECT_STREQ(b.points[1].secondText, "Supply");
  const schemora::BlockDeviceEntry* sub = LoadedDevice(11);
  ASSERT_NE(sub, nullptr);
  const DeviceWorkRecord& c = sub->work[0];
  EXPECT_EQ((std::vector<int>{c.subTypeReferences[0], c.subSecondReferences[0], c.subUseModes[0], c.subBytes[0]}),
            (std::vector<int>{6, 2, 5, 0}));
  EXPECT_STREQ(c.subTypeSources[0], "SubMaker") << "the sub-device's maker";
  EXPECT_STREQ(c.subTypeNames[0], "Contact");
}

// What the reader takes of a "Physical": clamped values, the nominal values by their N only, part
// set flags only under the one before, the counts from what is in use, a sub-device with its
// nominal text; part names and functions only as the block settings say; 128 devices at most.
TEST_F(BlockFileTest, DeviceReaderRangesFlagsSettingsAndLimit) {
  // Numbers out of range are brought to the nearest limit: I 99999 to 4090, T 9000 to 8192, N -5
  // to -1, H 999 to 50, W 1 to 15. The part counts come from the highest index used: Symbol P="3"
  // gives 4 symbol parts, and Value B="4" gives 5 terminal points.
  std::string xml =
      "\r\n<Devices><Physical><Data I=\"99999\" T=\"9000\" N=\"-5\" Opposite=\"y\"/><Sign>KMXY</Sign>"
      "<Nominal N=\"4\">bad</Nominal><Nominal N=\"1\">10k</Nominal><Symbol P=\"0\"/><Symbol P=\"3\" T=\"300\"/>"
      "<Part P=\"3\"><PartSet K=\"99\" T=\"y\" N=\"y\"/><PartName>Coil</PartName><Function N=\"1\">Start</Function>"
      "<FunctionSet V=\"y\"/></Part><Box P=\"0\" H=\"999\" W=\"1\"><Value B=\"4\" H=\"7\" D=\"32000\"/></Box>"
      "<Device P=\"1\"><Data T=\"4\" N=\"6\" S=\"2\" Only=\"Box\"/><Sign>M1</Sign>"
      "<Manufacturer>A maker of a long name, cut</Manufacturer><Nominal N=\"1\">1</Nominal>"
      "<Nominal N=\"2\">2</Nominal></Device></Physical>";
  // With the device above this makes 131, three more than the table holds. That first device stays
  // entry 0, which the checks below read.
  for (int k = 0; k < 130; ++k) xml += "<Physical><Data I=\"9\"/></Physical>";
  xml += "</Devices>";
  Write("reader.Lbk", WithXml(xml));
  for (int taken : {1, 0}) {
    SCOPED_TRACE(taken);
    // Both settings must be set before the load, since they decide what the reader takes from the
    // text. The second round runs with both off and expects the part's name, functions and text
    // position to stay at their defaults.
    schemora::Blocks().settings.function = schemora::Blocks().settings.partName = taken;
    schemora::FreeBlockDataRecords();
    ASSERT_EQ(Load("reader.Lbk"), 0);
    EXPECT_EQ(schemora::BlockData().devices->count, 128) << "further devices are read and dropped";
    const schemora::BlockDeviceEntry& e = *schemora::BlockData().devices->entries[0];
    const DeviceWorkRecord& w = e.work[0];
    EXPECT_EQ((std::vector<int>{e.device, w.typeReference, w.nominalReference, w.symbolPartCount,
                                w.terminalPointCount}),
              (std::vector<int>{4090, 8192, -1, 4, 5}));
    EXPECT_STREQ(w.designationCode, "KMX");
    EXPECT_STREQ(w.designation, "KMX-?");
    EXPECT_STREQ(w.nominalText, "10k") << "N=4 is ignored";
    EXPECT_EQ((std::vector<int>{w.subTypeReferences[1], w.subSecondReferences[1], w.subPartCounts[1],
                                w.subUseModes[1], w.subBytes[1]}),
              (std::vector<int>{4, 6, 2, 5, 0}));
    EXPECT_STREQ(w.subPrefixes[1], "M1");
    EXPECT_STREQ(w.subTypeSources[1], "A maker of a long name,") << "the maker's 23 characters";
    EXPECT_EQ(w.value_14269, 0) << "\"Opposite\" counts only for a terminal-type device";
    char joined[63] = {0};
    JoinNominalValues(joined, "1", "2", "", 2);
    EXPECT_STREQ(w.subNominalTexts[1], joined);
    const DevicePartRecord& p = e.parts[0].parts[3];
    EXPECT_EQ(p.optionB, 255);
    EXPECT_EQ(p.textBlock.flags, 0) << "T and N without V set nothing";
    // K="99" is limited to 24 when part names are taken. Otherwise the value must equal that of
    // part 2, which the file does not mention and which thus shows the default.
    EXPECT_EQ(p.textBlock.positionCode, taken ? 24 : e.parts[0].parts[2].textBlock.positionCode);
    EXPECT_STREQ(p.textBlock.text, taken ? "Coil" : "");
    EXPECT_STREQ(p.descriptions[1].text, taken ? "Start" : "");
    EXPECT_EQ(p.optionE, taken ? 1 : 0);
    const DeviceBoxTable& b = e.boxes;
    EXPECT_EQ((std::vector<int>{b.boxes[0].height, b.boxes[0].width, b.points[4].ownerBox, b.points[4].position,
                                b.points[4].side}),
              (std::vector<int>{50, 15, 1, 7, 32000}));
  }
}

// A block's devices placed with the carry-device-data option become new devices of the plan: the
// relay (a symbol part) and the terminal box (a box part with its points) of the saved block take
// the next free device elements and designations of their prefixes, their parts placed at the
// cells the block put them on, and carry what the block file brought (the parts used, the opposite
// side, the flags). The placed cells name the new devices. Placed again, the block makes two more.
TEST_F(BlockFileTest, PlacedBlockDevicesBecomeNewDevicesOfThePlan) {
  const int unit = OpenPlanFieldStore();
  DeviceWorkRecord& w = NewCurrentDevice();
  // This designation belongs to the source plan and must not come back: after the load the device
  // reads "K1", built from its code and the numbering of the plan it goes to.
  strcpy(w.designation, "K7");
  strcpy(w.designationCode, "K");
  w.typeReference = -1;
  w.symbolPartCount = 1;
  w.terminalPointCount = 0;
  w.flags[0] = w.flags[1] = 1;
  w.value_14269 = 1;
  w.useMode = 3;
  common::CurrentParts().parts[0].symbolNumber = 40;
  common::CurrentParts().parts[0].state = 2;
  ASSERT_GE(WriteDeviceWorkRecord(unit, 7, 1, 1, 1), 0);
  DeviceWorkRecord& x = NewCurrentDevice();
  strcpy(x.designationCode, "X");
  x.typeReference = -1;
  x.symbolPartCount = 0;
  x.terminalPointCount = 2;
  DeviceBoxTable& boxes = common::CurrentBoxes();
  boxes.boxes[0].state = 2;
  boxes.boxes[0].width = 10;
  boxes.boxes[0].height = 15;
  for (int k = 0; k < 2; ++k) {
    boxes.points[k].ownerBox = 1;
    boxes.points[k].side = static_cast<int16_t>(k ? 32000 : -1);
    boxes.points[k].position = 5;
  }
  ASSERT_GE(WriteDeviceWorkRecord(unit, 9, 1, 1, 1), 0);
  common::Devices() = common::DeviceModelState();

  Size(9, 9);
  DevicePart(2, 2, 7, 1);
  DevicePart(5, 5, 9, 1);
  Cell(kLeir, 5, 5) |= 1u << 22;
  SymbolsWithFrame({40});
  const int saved = Save("carried.Lbk");
  DataBaseUnitClose(common::kCircuitSymbolUnit);
  ASSERT_EQ(saved, 0);
  // Drops the tables and cells the save worked on, so that what is placed below can come only from
  // the file.
  schemora::FreeBlockDataRecords();
  schemora::ClearBlockPlanes();
  schemora::Blocks().settings.identified = 1;
  schemora::Blocks().mode = schemora::kBlockInsert;
  ASSERT_EQ(Load("carried.Lbk"), 0);
  EXPECT_STREQ(LoadedDevice(7)->work[0].designation, "K1") << "a provisional designation of the plan";

  // Placed at columns 30..39, rows 10..19, then at columns 50..59, rows 30..39.
  struct Placement { int column, top, relay, box; const char *relaySign, *boxSign; };
  // Devices 7 and 9 are still in the field store, but the new ones take the free elements from 1
  // on: 1 and 2 in the first placement, 3 and 4 in the second.
  const Placement placements[] = {{30, 10, 1, 2, "K1", "X1"}, {50, 30, 3, 4, "K2", "X2"}};
  for (const Placement& at : placements) {
    SCOPED_TRACE(at.relaySign);
    schemora::CopyBlockCellsToPage(0, at.column, at.top);
    // The arguments run left, bottom, right, top, so the bottom row, top + 9, comes before the
    // right column. The cells must already be on the page, because the devices are made for the
    // area just copied. The second placement uses the same loaded block without another load.
    schemora::InsertBlockDevices(at.column, at.top + 9, at.column + 9, at.top);
    schemora::RebuildBlockDeviceData(1);
    schemora::RebuildBlockDeviceData(0);
    // The cell now names the new element and not the symbol the block stored: relay 1 gives 512 +
    // 2 = 514. The box cell below has bit 22 as well.
    EXPECT_EQ(Leir(at.column + 2, at.top + 2), (static_cast<uint32_t>(at.relay) << 9) | (1u << 1));
    EXPECT_EQ(Leir(at.column + 5, at.top + 5), (static_cast<uint32_t>(at.box) << 9) | (1u << 1) | (1u << 22));
    ASSERT_GE(ReadDeviceWorkRecord(unit, at.relay, 1, 1), 0);
    const DeviceWorkRecord& relay = common::CurrentDevice();
    EXPECT_STREQ(relay.designation, at.relaySign);
    EXPECT_EQ((std::vector<int>{relay.useMode, relay.value_14269, relay.flags[0], relay.flags[1], relay.symbolPartCount}),
              (std::vector<int>{3, 1, 1, 1, 1}));
    const DevicePartRecord& part = common::CurrentParts().parts[0];
    EXPECT_EQ((std::vector<int>{part.symbolNumber, part.state, part.column, part.row, part.placedIndex}),
              (std::vector<int>{40, 2, at.column + 2, at.top + 2, 1}));
    // This read replaces the current device, which the references above are bound to, so the
    // relay's checks have to be finished before it.
    ASSERT_GE(ReadDeviceWorkRecord(unit, at.box, 1, 1), 0);
    EXPECT_STREQ(common::CurrentDevice().designation, at.boxSign);
    const DeviceBoxTable& placedBoxes = common::CurrentBoxes();
    EXPECT_EQ((std::vector<int>{placedBoxes.boxes[0].state, placedBoxes.boxes[0].column, placedBoxes.boxes[0].row,
                                placedBoxes.points[1].ownerBox, placedBoxes.points[1].side}),
              (std::vector<int>{2, at.column + 5, at.top + 5, 1, 32000}));
  }
  // The plan's code groups hold the new devices under their designations.
  ASSERT_GE(ReadGroupIndexTable(unit), 0);
  const common::DeviceModelState& s = common::Devices();
  ASSERT_EQ(s.codeCount, 2);
  EXPECT_STREQ(s.codes[0].code, "K");
  // Fills the group list with the devices of one code, so the checks below see the two relays,
  // elements 1 and 3, and not the boxes, which are filed under the other code.
  ASSERT_GE(ReadDeviceGroupItems(unit, s.codes[0].groupElement), 0);
  ASSERT_EQ(s.groupCount, 2);
  EXPECT_EQ((std::vector<int>{s.group[0].device, s.group[1].device}), (std::vector<int>{1, 3}));
  EXPECT_STREQ(s.group[1].designation, "K2");
  common::Devices() = common::DeviceModelState();
}

// The plan tables a block uses travel with it: a place (panels, signs, terminal numbers, its field),
// a bus wire numbered above 128 with its group, a typed and an untyped terminal strip and a wire
// type of a line record; read back, each finds its default target in the plan.
class BlockTablesTest : public BlockFileTest {
 protected:
  // The plan's wire table is a plain buffer owned by the fixture, and the code under test reaches
  // it through a shared pointer. It must have its full size before the pointer is set, and must
  // not be resized afterwards.
  void SetUp() override {
    BlockFileTest::SetUp();
    wireTable.assign(schemora::kPlanWireTableBytes, 0);
    schemora::WireTypes().buffer = wireTable.data();
    ProjectSettingsRecord* settings = schemora::Settings();
    ASSERT_NE(settings, nullptr);
    settings->current_field = 11;
    // The names are indexed from 0 and field numbers start at 1, so entry 11 names field 12.
    // "Hall" is therefore not the current field 11, which lets the tests tell a field read from
    // the file from the default.
    strcpy(settings->cable_identifiers[11], "Hall");
    schemora::ClearBlockRedirectState();
  }
  // The shared pointer is cleared because the buffer goes away with the fixture. The bus wires and
  // strips are emptied for the same reason: they are plan data that later tests would otherwise
  // find filled.
  void TearDown() override {
    schemora::ClearBlockRedirectState();
    schemora::WireTypes().buffer = nullptr;
    common::PlanData().busWires = BusWireTable{};
    common::PlanData().strips = TerminalStripList{};
    BlockFileTest::TearDown();
  }
  // The plan: two places, bus wire 200 in group 3, strips 5 (typed) and 6 (untyped), wire types
  // "Base" and "Red".
  void Plan() {
    strcpy(placeBlock[0].designation, "+A1");
    strcpy(placeBlock[1].designation, "+B2");
    placeBlock[0].planned_flag = 0;
    MountingPlaceRecord& p = placeBlock[1];
    strcpy(p.name, "Pump room");
    p.planned_flag = 1;
    p.panel_kind = 2;
    strcpy(p.panel_names[0], "Front");
    // This is the name panel 1 has by default, so no Panel element is written for it, yet it reads
    // back the same. The defaults run like spreadsheet columns: index 27 gives "./AB" and index 61
    // gives "./BJ".
    strcpy(p.panel_names[1], "./B");
    strcpy(p.rail_signs[3], "XT");
    // Also a default, an X with the index plus one, so the file leaves it out. The sign "XT" at
    // index 3 differs from its default "X4" and is written.
    strcpy(p.rail_signs[4], "X5");
    p.strip_number_offsets[3] = 12;
    BusWireTable& t = common::PlanData().busWires;
    t = BusWireTable{};
    // Bus wires and groups are numbered from 1 and stored from 0: wire 200 is entry 199, and its
    // group 3 is entry 2. The group number kept with the wire is the one counted from 1.
    t.wire_order[199] = 1;
    t.wire_group[199] = 3;
    strcpy(t.wire_names[199], "L1");
    strcpy(t.wire_descriptions[199], "Phase");
    t.group_order[2] = 1;
    strcpy(t.group_names[2], "Power");
    t.group_flags[2] = 3;
    // The values are style, colour and width in this order, written as S="2", C="4" and W="3".
    t.group_line_styles[2] = LineStyleData{2, 4, 3};
    TerminalStripList& s = common::PlanData().strips;
    s = TerminalStripList{};
    for (int k : {4, 5}) {
      // Entries 4 and 5 get the list places 1 and 2. Their strip numbers are 5 and 6, the index
      // plus one, and those are what the file writes as I.
      s.order[k] = static_cast<int8_t>(k - 3);
      s.function[k] = 2;
      s.type_numbers[k] = s.part_numbers[k] = -1;
    }
    s.type_numbers[4] = 17;
    s.part_numbers[4] = 300;
    strcpy(s.maker_references[4].name, "Acme");
    strcpy(s.names[4], "UK 5");
    const SymbolStyleData drawn{2, 3, {1, 0, 0}, 6.0, 6.0}, unusable{6, 3, {0, 0, 0}, 6.0, 6.0};
    // The strip table keeps its styles as raw bytes, so they are copied in, and the test copies
    // them out again the same way before reading a member.
    memcpy(s.first_styles[4].bytes, &drawn, sizeof drawn);
    memcpy(s.second_styles[4].bytes, &unusable, sizeof unusable);
    schemora::ResetPlanWireTable();
    schemora::InitWireTypeRecord(1);
    schemora::WireTypeRecord* red = schemora::WireTypeAt(1);
    red->number = 2;
    strcpy(red->name, "Red");
    strcpy(red->short_name, "RD");
    red->mark_kind = 1;
    red->line_style = LineStyleData{0, 3, 0};
    red->mark_symbol_style = SymbolStyleData{0, 7, {0, 0, 0}, 5.0, 5.0};
    red->mark_text_style = TextStyleData{};
    red->mark_text_style.TextDirection = 45.0;
    red->mark_text_style.TextWidht = 2.0;
    red->mark_text_style.TextHeigth = 3.5;
    red->mark_text_style.TextBold = 1;
    // The count and the index come last, when record 1 already has its number and names. Record 0
    // is the base type, so the count is 2.
    schemora::SetWireTableCount(2);
    schemora::IndexPlanWireTypes();
    schemora::Blocks().selection.placeNumber = 2;
    schemora::Blocks().selection.placeSubNumber = 1;
  }
  // The block: place 2 at a cell, bus wire 200 at a cell, terminals of strips 5 and 6, a red line.
  void Block() {
    Size(5, 3);
    Cell(kHalo, 1, 1) = 2u << 2;
    // The bus wire number starts at bit 8 of the Kieg cell, beside the mark 16: 16 + 200 * 256 =
    // 51216.
    Cell(kKieg, 2, 1) = 16u | (200u << 8);
    Cell(kHalo, 3, 1) = 1u << 16;
    // The strip is held from bit 3 as its number plus one, so 6 stands for strip 5, and the 7
    // below for strip 6. The connection-point bit in Halo is set at both cells.
    Cell(kLeir, 3, 1) = 6u << 3;
    Cell(kHalo, 4, 1) = 1u << 16;
    Cell(kLeir, 4, 1) = 7u << 3;
    SheetLine(800001, 1, 1, 3, 1);
  }
  std::string Text(const char* name) {
    const Bytes file = Read(name);
    return std::string(file.begin(), file.end());
  }
  std::vector<uint8_t> wireTable;
};

TEST_F(BlockTablesTest, WritesThePlanTablesTheBlockUsesAndReadsThemBackWithTheirTargets) {
  Plan();
  Block();
  ASSERT_EQ(Save("tables.Lbk"), 0);
  const std::string text = Text("tables.Lbk");
  // Values equal to a default are left out, so the pieces show what a reader must fill in for
  // itself. Place 1 is listed too, although only place 2 stands at a cell; it gets no name and no
  // field.
  for (const char* want :
       {"<Places>\r\n\t<Place I=\"1\" D=\"N\">\r\n\t\t<Indent>+A1</Indent>\r\n\t</Place>",
        "<Place I=\"2\" P=\"Y\" B=\"y\">\r\n\t\t<Indent>+B2</Indent>\r\n\t\t<Name>Pump room</Name>"
        "\r\n\t\t<Field N=\"12\">Hall</Field>\r\n\t\t<Panel P=\"0\" B=\"y\">Front</Panel>\r\n\t\t<Sign P=\"3\">XT</Sign>\r\n\t\t<Terminal P=\"3\">12</Terminal>"
        "\r\n\t</Place>\r\n</Places>",
        "<BusGroups>\r\n\t<BusGroup I=\"3\">\r\n\t\t<Indent>Power</Indent>\r\n\t\t<Line C=\"4\" S=\"2\" W=\"3\" Text=\"Yes\"/>",
        "<BusWires>\r\n\t<BusWire I=\"200\" G=\"3\">\r\n\t\t<Indent>L1</Indent>\r\n\t\t<Name>Phase</Name>",
        "<Terminal I=\"5\" F=\"2\" T=\"17\" C=\"300\">\r\n\t\t<Manufacturer>Acme</Manufacturer>"
        "\r\n\t\t<Symbol T=\"2\" N=\"3\" C=\"1\"/>\r\n\t</Terminal>\r\n\t<Terminal I=\"6\" F=\"2\">\r\n\t</Terminal>",
        "<Wires>\r\n\t<Wire I=\"2\" M=\"1\">\r\n\t\t<Indent>Red</Indent>\r\n\t\t<Name>RD</Name>\r\n\t\t<Line C=\"3\"/>"
        "\r\n\t\t<Symbol T=\"0\" N=\"7\"/>\r\n\t\t<Text B=\"y\" W=\"2.00\" H=\"3.50\" D=\"45.00\"/>\r\n\t</Wire>\r\n</Wires>"})
    EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
  EXPECT_EQ(text.find("<Wire I=\"1\""), std::string::npos) << "the base type has no line in the block";

  // The plan the block goes to: the maker of strip 5 differs, the rest stays.
  strcpy(common::PlanData().strips.maker_references[4].name, "Other");
  ASSERT_EQ(Load("tables.Lbk"), 0);
  // The source numbers and the targets are kept side by side by position in the file: entry 0 of
  // the strips is strip 5, and its target sits in entry 0 of the defaults. A target of 0 means
  // that a new element will be needed.
  const schemora::BlockRedirectState& st = schemora::BlockRedirects();
  ASSERT_EQ(st.placeCount, 2);
  const MountingPlaceRecord& p = st.places[1];
  EXPECT_EQ(p.list_element, 2);
  EXPECT_EQ(p.field_number, 12);
  EXPECT_EQ(st.places[0].field_number, 11) << "no field written: the current one";
  EXPECT_EQ(st.places[0].planned_flag, 0) << "not planned";
  EXPECT_EQ(p.planned_flag, 1);
  EXPECT_STREQ(p.designation, "+B2");
  EXPECT_STREQ(p.name, "Pump room");
  EXPECT_STREQ(st.places[0].name, "Nincs elnevezve...") << "no name written, the default read";
  EXPECT_EQ(p.panel_kind, 2);
  EXPECT_STREQ(p.panel_names[0], "Front");
  EXPECT_STREQ(p.panel_names[1], "./B");
  EXPECT_STREQ(p.panel_names[27], "./AB");
  EXPECT_STREQ(p.panel_names[61], "./BJ");
  EXPECT_STREQ(p.rail_signs[3], "XT");
  EXPECT_STREQ(p.rail_signs[4], "X5");
  EXPECT_EQ(p.strip_number_offsets[3], 12);
  EXPECT_EQ(st.placeDefault[0], 1);
  EXPECT_EQ(st.placeDefault[1], 2);
  EXPECT_EQ(schemora::Blocks().selection.basePlace, 2);
  EXPECT_EQ(schemora::Blocks().selection.basePlaceFlag, 1);
  EXPECT_EQ(schemora::Blocks().selection.baseSubPlace, 1);

  ASSERT_EQ(st.busWireCount, 1);
  EXPECT_EQ(st.busWires->wire_order[0], 200) << "bus wires above 128 keep their number";
  EXPECT_EQ(st.busWireDefault[0], 200) << "and are matched over all 255 plan slots";
  EXPECT_EQ(st.busWireGroup[0], 3);
  ASSERT_EQ(st.groupCount, 1);
  EXPECT_EQ(st.groupTarget[0], 3);
  EXPECT_EQ(st.busWires->group_flags[0], 3);
  EXPECT_EQ(st.busWires->group_line_styles[0].LineColor, 4);

  ASSERT_EQ(st.stripCount, 2);
  EXPECT_EQ(st.strips->type_numbers[0], 17);
  EXPECT_EQ(st.strips->part_numbers[0], 300);
  EXPECT_EQ(st.stripDefault[0], 0) << "another maker: a new strip";
  EXPECT_EQ(st.strips->type_numbers[1], -1) << "an untyped strip stays untyped";
  EXPECT_EQ(st.strips->part_numbers[1], -1);
  EXPECT_EQ(st.stripDefault[1], 6);
  SymbolStyleData sign;
  memcpy(&sign, st.strips->second_styles[0].bytes, sizeof sign);
  EXPECT_EQ(sign.symbol_set, 0) << "a style of kind 6 is not written and reads back cleared";
  EXPECT_EQ(sign.width, 0.0);

  ASSERT_EQ(st.wireCount, 1);
  // The wire type records begin seven bytes into the buffer, so the first one is read at that
  // offset and not at its start.
  const schemora::WireTypeRecord* w = reinterpret_cast<const schemora::WireTypeRecord*>(st.wires + 7);
  EXPECT_EQ(w->number, 2);
  EXPECT_STREQ(w->name, "Red");
  EXPECT_STREQ(w->short_name, "RD");
  EXPECT_EQ(w->line_style.LineColor, 3);
  EXPECT_EQ(w->mark_text_style.TextDirection, 45.0);
  EXPECT_EQ(w->mark_text_style.TextBold, 1);
  EXPECT_EQ(st.wireDefault[0], 2);
  EXPECT_TRUE(schemora::CarriedBlockData().wireTypes);
}

TEST_F(BlockTablesTest, WritesNoSectionOfATableTheBlockDoesNotUse) {
  Plan();
  Size(5, 3);
  // Takes the bus wire out of its group. The wire itself is still in use at a cell, so the file
  // must have the BusWires section without a BusGroups one.
  common::PlanData().busWires.wire_group[199] = 0;
  Cell(kKieg, 2, 1) = 16u | (200u << 8);
  // A place without a designation is not written, so emptying all of them removes the section.
  // Terminals and wires are missing because this block has no connection point and no line.
  for (MountingPlaceRecord& p : placeBlock) p.designation[0] = 0;
  ASSERT_EQ(Save("plain.Lbk"), 0);
  const std::string text = Text("plain.Lbk");
  EXPECT_EQ(text.find("BusGroups"), std::string::npos) << text;
  EXPECT_NE(text.find("<BusWires>"), std::string::npos);
  for (const char* section : {"<Places>", "<Terminals>", "<Wires>"}) EXPECT_EQ(text.find(section), std::string::npos);
}

TEST_F(BlockTablesTest, ReaderRangesLimitsAndDefaults) {
  Plan();
  // The plan has "+A1" in field 11 and in field 12: the block's place of field 12 goes to the second.
  strcpy(placeBlock[1].designation, "+A1");
  // Two rules meet here. Amounts go to the nearest limit: I 500 to 127, M 9 to 2, D 120 to 90, W
  // 50 to 20, strip F 9 to 6 and T 5000 to 4096. Choices the program does not have become 0:
  // colour 40, font 9 and symbol set 7.
  std::string xml = "<Places><Place I=\"500\"><Indent>+A1</Indent><Field N=\"3\">Hall</Field>"
                    "<Terminal P=\"70\">9000</Terminal><Terminal P=\"2\">x</Terminal></Place>"
                    "<Place><Indent>+A1</Indent></Place></Places>"
                    "<Wires><Wire I=\"3\" M=\"9\"><Indent>Blue</Indent><Text D=\"120.00\" W=\"50\" C=\"40\" P=\"3\" F=\"9\"/>"
                    "<Line C=\"40\" S=\"2\"/><Symbol T=\"7\" N=\"36\"/></Wire></Wires>"
                    "<Terminals><Terminal F=\"9\" T=\"5000\"/></Terminals><BusWires>";
  // The numbers run from 121 to 249, which is 129 wires for 128 places. The last one kept is
  // therefore 248, and wire 249 is dropped while the load succeeds.
  for (int k = 1; k <= 129; ++k) xml += "<BusWire I=\"" + std::to_string(k + 120) + "\"><Indent>B</Indent></BusWire>";
  xml += "</BusWires>";
  Write("limits.Lbk", WithXml(xml));
  ASSERT_EQ(Load("limits.Lbk"), 0);
  const schemora::BlockRedirectState& st = schemora::BlockRedirects();
  ASSERT_EQ(st.placeCount, 2);
  EXPECT_EQ(st.places[0].list_element, 127);
  EXPECT_EQ(st.places[0].field_number, 12) << "the field's name wins over its number";
  EXPECT_EQ(st.places[0].strip_number_offsets[61], 0) << "9000 is no terminal number";
  EXPECT_EQ(st.places[0].strip_number_offsets[2], 0);
  EXPECT_EQ(st.placeDefault[0], 2) << "the same identifier in the same field";
  EXPECT_EQ(st.places[1].list_element, -1);
  EXPECT_EQ(st.places[1].place_number, 2);
  EXPECT_EQ(st.placeDefault[1], 1);
  const schemora::WireTypeRecord* w = reinterpret_cast<const schemora::WireTypeRecord*>(st.wires + 7);
  EXPECT_EQ(w->mark_kind, 2);
  EXPECT_EQ(w->mark_text_style.TextDirection, 90.0);
  EXPECT_EQ(w->mark_text_style.TextWidht, 20.0);
  EXPECT_EQ(w->mark_text_style.TextHeigth, 5.0);
  EXPECT_EQ(w->mark_text_style.TextColor, 0);
  EXPECT_EQ(w->mark_text_style.TextPosition, 3);
  EXPECT_EQ(w->mark_text_style.font_number, 0);
  EXPECT_EQ(w->line_style.LineColor, 0);
  EXPECT_EQ(w->line_style.LineStyle, 2);
  EXPECT_EQ(w->mark_symbol_style.symbol_set, 0);
  EXPECT_EQ(w->mark_symbol_style.symbol_number, 36);
  EXPECT_EQ(st.wireDefault[0], 0) << "no plan type of that identifier: a new one";
  ASSERT_EQ(st.stripCount, 1);
  EXPECT_EQ(st.strips->function[0], 6);
  EXPECT_EQ(st.strips->type_numbers[0], 4096);
  EXPECT_EQ(st.strips->part_numbers[0], -1);
  EXPECT_STREQ(st.strips->names[0], "Nincs tipusa");
  EXPECT_EQ(st.busWireCount, 128) << "the block holds 128 bus wires";
  EXPECT_EQ(st.busWires->wire_order[127], 248);
  EXPECT_EQ(st.busWires->wire_order[0], 121);
}

// The function drops the folder and puts the filter's extension in place of the file's own. When
// no name is left, as for a path that ends in a backslash or a bare ".Lbk", it returns 1 and the
// path stays as it was.
TEST(BlockFileNames, BaseNameWithExtension) {
  struct Case {
    const char* path;
    const char* filter;
    int result;
    const char* want;
  } cases[] = {{"C:\\Blocks\\Pump.Lbk", "*.Blk", 0, "Pump.Blk"},
               {"C:\\Blocks\\", "*.Blk", 1, "C:\\Blocks\\"},
               {"Motor.txt", "*.Lbk", 0, "Motor.Lbk"},
               {"Motor", "*.Lbk", 0, "Motor.Lbk"},
               {"C:\\a.b\\Pump", "*.Lbk", 0, "Pump.Lbk"},
               {".Lbk", "*.Lbk", 1, ".Lbk"}};
  for (const Case& c : cases) {
    // The path is changed in place, so each case works on its own writable copy with room for a
    // longer name: "Motor" grows to "Motor.Lbk".
    char path[MAX_PATH];
    strcpy(path, c.path);
    EXPECT_EQ(schemora::MakeBaseNameWithExtension(path, c.filter), c.result) << c.path;
    EXPECT_STREQ(path, c.want) << c.path;
  }
}

}  // namespace
}  // namespace schemoratest
