// The logical block file: the bytes the writer puts down, what the reader takes from good, old,
// damaged and hostile files, the "Raster" section, the limits of a block and a failed write.
#include <stdint.h>
#include <string.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <standin/fault.h>
#include <tabulon.h>

#include "block_fixture.h"
#include "blocks/block_data.h"
#include "blocks/block_file.h"
#include "blocks/block_files.h"
#include "common/devices/device_model.h"
#include "common/masterdata/symbol_records.h"
#include "common/xml/xml_file.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace schemoratest {
namespace {

using Bytes = std::vector<uint8_t>;
enum { kHalo = 0, kLeir = 1, kWire = 2, kKieg = 3, kTerm = 4 };

class BlockFileTest : public BlockFixture {
 protected:
  void SetUp() override {
    BlockFixture::SetUp();
    ASSERT_EQ(schemora::AllocateBlockBuffers(), 0);
    schemora::ClearBlockPlanes();
    hubrix_double::Reset();
  }
  void TearDown() override {
    schemora::FreeBlockDataRecords();
    standin::ResetFileFaults();
    BlockFixture::TearDown();
  }
  static uint32_t& Cell(int plane, int c, int r) {
    return schemora::Blocks().blockPlanes.plane[plane][sheet::CellIndex(c, r)];
  }
  static void Size(int lastColumn, int lastRow) {
    schemora::Blocks().lastColumn = lastColumn;
    schemora::Blocks().lastRow = lastRow;
  }
  std::string Path(const char* name) { return std::string("C:\\") + name; }
  Bytes Read(const char* name) {
    std::ifstream in(root->Host(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void Write(const char* name, const Bytes& bytes) {
    std::ofstream out(root->Host(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  int Save(const char* name) { return schemora::SaveLogicalBlockFile(Path(name).c_str(), nullptr); }
  int Load(const char* name, int* old = nullptr) {
    return schemora::LoadLogicalBlockFile(Path(name).c_str(), nullptr, old);
  }
  static std::vector<int> Messages() {
    std::vector<int> ids;
    for (const auto& c : hubrix_double::CallsOf("StrovanBoxQuestion")) ids.push_back(static_cast<int>(c.numbers[2]));
    return ids;
  }
  // A plain symbol anchor, a device part anchor.
  static void DevicePart(int c, int r, int device, int part) {
    Cell(kHalo, c, r) = 1u | (1u << 17);
    Cell(kLeir, c, r) = (static_cast<uint32_t>(device) << 9) | (static_cast<uint32_t>(part) << 1);
  }
};

void Append(Bytes& b, const void* data, size_t size) {
  const uint8_t* p = static_cast<const uint8_t*>(data);
  b.insert(b.end(), p, p + size);
}
void Append(Bytes& b, const char* text) { Append(b, text, strlen(text)); }
void Append32(Bytes& b, uint32_t v) { Append(b, &v, 4); }
Bytes Header(const char* text) {
  Bytes b;
  Append(b, text, schemora::kBlockHeaderBytes);
  return b;
}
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
  EXPECT_EQ(file[at + 10], 1) << "one entry";
  EXPECT_EQ(file[at + 12], 1) << "column 1";
}

TEST_F(BlockFileTest, BlocksOfOneColumnOrRowRoundTripTheirCells) {
  for (auto size : {std::pair<int, int>{0, 3}, {4, 0}, {0, 0}}) {
    schemora::ClearBlockPlanes();
    Size(size.first, size.second);
    Cell(kHalo, size.first, size.second) = 0x11;
    Cell(kWire, 0, 0) = 0x22;
    ASSERT_EQ(Save("line.Lbk"), 0);
    schemora::ClearBlockPlanes();
    Size(7, 7);
    ASSERT_EQ(Load("line.Lbk"), 0);
    EXPECT_EQ(schemora::Blocks().lastColumn, size.first);
    EXPECT_EQ(schemora::Blocks().lastRow, size.second);
    EXPECT_EQ(Cell(kHalo, size.first, size.second), 0x11u);
    EXPECT_EQ(Cell(kWire, 0, 0), 0x22u);
    EXPECT_EQ(schemora::Blocks().status, 1024);
  }
}

TEST_F(BlockFileTest, ReadsOldLayoutFiles) {
  // Sizes 0 or below: nothing more is read.
  for (int32_t size : {0, -1}) {
    Bytes b = Header(schemora::kBlockHeaderV600);
    Append32(b, static_cast<uint32_t>(size));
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
      Append32(b, plane * 16 + static_cast<uint32_t>(r));
      Append32(b, 0);
    }
  Write("old.Lbk", b);
  EXPECT_EQ(Load("old.Lbk"), 0);
  EXPECT_EQ(Cell(kHalo, 0, 1), 17u);
  EXPECT_EQ(Cell(kLeir, 0, 1), 33u);
  EXPECT_EQ(Cell(kKieg, 0, 1), 49u);
  EXPECT_EQ(Cell(kWire, 0, 1), 65u);
  EXPECT_EQ(schemora::Blocks().status, 1024);
}

TEST_F(BlockFileTest, SkipsUnknownTagsAndTakesTagsInAnyOrderAfterTheSizes) {
  Bytes b = Header(schemora::kBlockHeaderV900);
  Append(b, "<BLK_Size>");
  b.push_back(1);
  b.push_back(0);
  Sparse(b, "<LOG_Wire>", {{1, 0, 5}});
  Append(b, "<LOG_Xtra>");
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
  Append32(shortRow, 1);
  const Case cases[] = {{"sizes 200/200", big, 1}, {"old sizes 1000/1000", old, 1}, {"a short dense row", shortRow, 1}};
  for (const Case& c : cases) {
    hubrix_double::Reset();
    Size(0, 0);
    Write("bad.Lbk", c.file);
    EXPECT_EQ(Load("bad.Lbk"), c.result) << c.what;
    EXPECT_TRUE(Messages().empty()) << c.what;
    EXPECT_EQ(schemora::Blocks().lastColumn, 0) << c.what;
    EXPECT_EQ(schemora::Blocks().status, 0) << c.what;
    EXPECT_EQ(Cell(kHalo, 0, 0), 0u) << c.what << ": the block is cleared";
  }
}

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
  schemora::FreeBlockDataRecords();
  ASSERT_EQ(Load("raster.Lbk"), 0);
  const schemora::BlockRasterTable& t = *schemora::BlockData().raster;
  ASSERT_EQ(t.count, 2);
  EXPECT_EQ(t.points[0].number, 7);
  EXPECT_EQ(t.points[0].part, 3);
  EXPECT_EQ(t.points[1].box, 1);
}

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
  Bytes b = Header(schemora::kBlockHeaderV900);
  Append(b, "<BLK_Size>");
  b.push_back(9);
  b.push_back(9);
  Append(b, "<LOG_Halo>");
  b.resize(b.size() + 100 * 4, 0);
  b[b.size() - 400] = 1;
  Append(b, "<XML_Data>");
  Append(b, xml.c_str());
  return b;
}

TEST_F(BlockFileTest, ReadsSymbolsWithTheirFramesPerRotation) {
  Write("symbols.Lbk", WithXml("\r\n<Symbols>\r\n\t<Symbol N=\"3\">\r\n\t\t<Name>Contact &lt;NO&gt;</Name>"
                               "<Frame N=\"7\" C=\"2\"><Name>Frame 7</Name>"
                               "<Data R=\"1\" Xa=\"-5\" Ya=\"-90\" Xf=\"5\" Yf=\"10\">"
                               "<Value N=\"0\" X=\"0\" Y=\"5\"/><Value N=\"1\" X=\"0\" Y=\"-5\"/>"
                               "<Value N=\"2\" X=\"9\" Y=\"9\"/></Data><Data Xa=\"1\"/></Frame>"
                               "\r\n\t</Symbol>\r\n<Symbol N=\"4096\"><Frame N=\"2000\"/></Symbol></Symbols>"));
  ASSERT_EQ(Load("symbols.Lbk"), 0);
  const schemora::BlockSymbolTable& t = *schemora::BlockData().symbols;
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

TEST_F(BlockFileTest, WritesThePlainSymbolsWithTheirFramesForTheRotationsUsed) {
  // Circuit symbol 3 "Contact" with frame 7 of two connection points.
  const short levels[] = {256, 255, 255, 0};
  ASSERT_GE(DataBaseUnitNewOpen(common::kCircuitSymbolUnit, "C:\\Symbols.Msf", levels), 0);
  ASSERT_GE(DataBaseSetSegmens(common::kCircuitSymbolUnit, 1, 3, 4), 0);
  ASSERT_GE(DataBaseNameWrite(common::kCircuitSymbolUnit, 1, 3, "Contact"), 0);
  const int16_t frameNumber = 7;
  ASSERT_GE(DataBaseJellemzoWrite(common::kCircuitSymbolUnit, 1, 3, &frameNumber, 1), 0);
  SymbolFrameRecord frame;
  memset(&frame, 0, sizeof frame);
  frame.connectPointCount = 2;
  for (int r = 0; r < 4; ++r) {
    frame.frame.left[r] = -5;
    frame.frame.lower[r] = -10;
    frame.frame.right[r] = 5;
    frame.frame.upper[r] = 10;
    frame.connectPoints[0].position[r][1] = 10;
    frame.connectPoints[1].position[r][1] = -10;
  }
  ASSERT_GE(DataBaseSetSegmens(common::kCircuitSymbolUnit, 2, 7, 1), 0);
  ASSERT_GE(DataBaseNameWrite(common::kCircuitSymbolUnit, 2, 7, "Frame 7"), 0);
  ASSERT_GE(DataBaseSegmensWrite(common::kCircuitSymbolUnit, 2, 7, 1, &frame, sizeof frame), 0);

  Size(5, 5);
  DevicePart(1, 1, 3, 0);
  Cell(kHalo, 1, 1) |= 1u << 18;  // turned once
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

TEST_F(BlockFileTest, ASymbolWithoutItsFrameFailsTheLoad) {
  for (int report : {0, 1}) {
    hubrix_double::Reset();
    schemora::BlockReports().reportMissingFrames = report;
    Write("noframe.Lbk", WithXml("<Symbols><Symbol N=\"3\"><Name>Lamp</Name></Symbol></Symbols>"));
    EXPECT_EQ(Load("noframe.Lbk"), 1) << report;
    EXPECT_EQ(schemora::BlockReports().unresolvedSymbols, 1);
    EXPECT_EQ(Messages(), report ? std::vector<int>{schemora::kMsgSymbolWithoutFrame} : std::vector<int>{}) << report;
    EXPECT_EQ(schemora::BlockData().symbols, nullptr) << "the block data set is freed";
    EXPECT_EQ(schemora::Blocks().status, 0);
  }
  schemora::BlockReports() = schemora::BlockLoadReports();
}

TEST_F(BlockFileTest, RefusesABlockOfMoreThan128DevicesAndWritesNothing) {
  auto fill = [&](int devices) {
    schemora::ClearBlockPlanes();
    Size(79, 49);
    for (int d = 0; d < devices; ++d) DevicePart(d % 80, d / 80, d + 1, 1);
  };
  fill(129);
  EXPECT_EQ(Save("many.Lbk"), 1);
  EXPECT_EQ(Messages(), std::vector<int>{21120});
  EXPECT_TRUE(Read("many.Lbk").empty());
  hubrix_double::Reset();
  fill(128);
  EXPECT_EQ(Save("many.Lbk"), 0);
  EXPECT_TRUE(Messages().empty());
  schemora::FreeBlockDataRecords();
  ASSERT_EQ(Load("many.Lbk"), 0);
  EXPECT_EQ(schemora::BlockData().raster->count, 128);
}

TEST_F(BlockFileTest, AFailedWriteLeavesNoFileAndReportsAFailure) {
  Size(1, 1);
  Cell(kHalo, 0, 0) = 3;
  ASSERT_EQ(Save("keep.Lbk"), 0);
  const Bytes before = Read("keep.Lbk");
  Cell(kHalo, 0, 0) = 4;
  for (unsigned n = 1; n <= 4; ++n) {
    standin::ResetFileFaults();
    standin::FailNthFileCall(standin::FileCall::Write, n);
    EXPECT_EQ(Save("keep.Lbk"), 1) << n;
    EXPECT_EQ(Read("keep.Lbk"), before) << n << ": the file before stays whole";
    EXPECT_FALSE(xml::IsXmlFileOpen());
  }
}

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
    char path[MAX_PATH];
    strcpy(path, c.path);
    EXPECT_EQ(schemora::MakeBaseNameWithExtension(path, c.filter), c.result) << c.path;
    EXPECT_STREQ(path, c.want) << c.path;
  }
}

}  // namespace
}  // namespace schemoratest
