// The redirection catalogue: the lists loaded from the master device store and the circuit symbol
// store, the remembered redirections of the installation (created when missing, read with their
// numbers clamped into the lists, written only when something changed), the device rows of a
// loaded block and the look-ups of the fit tests.
#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tabulon.h>

#include "block_fixture.h"
#include "blocks/block_data.h"
#include "blocks/block_device_types.h"
#include "blocks/block_tables.h"
#include "blocks/redirect_catalog.h"
#include "common/devices/device_model.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/project/project_paths.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace schemoratest {
namespace {

using schemora::Catalog;

// Ends without a line break. The expected files add it in front of the comment line, and one test
// leaves it out to show that reading does not depend on it.
constexpr char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"windows-1250\" standalone=\"yes\" ?>";

// Each test starts with an empty catalogue, no remembered files and a small symbol store, and
// builds the device store it needs. Numbers in the stores count from 1 while the catalogue's lists
// count from 0, so number n is found at index n - 1 throughout.
class RedirectCatalogTest : public BlockFixture {
 protected:
  void SetUp() override {
    BlockFixture::SetUp();
    // Kept as a string of its own, because the folder is replaced on the next line and TearDown
    // has to restore the old one.
    keptDataFolder = common::DataFolder();
    common::SetDataFolder("C:\\CatalogueData\\");
    CreateDirectoryA("C:\\CatalogueData", nullptr);
    schemora::Catalog() = schemora::RedirectCatalog();
    const std::string devices = schemora::RememberedDevicesPath();
    // Creates the folder of the remembered files by cutting the path at its last backslash. The
    // files themselves are then deleted, so a test finds them missing unless it writes them.
    CreateDirectoryA(devices.substr(0, devices.rfind('\\')).c_str(), nullptr);
    DeleteFileA(devices.c_str());
    DeleteFileA(schemora::RememberedSymbolsPath());
    // The circuit symbol store: its general table and ten symbols, symbol 2 with frame 3.
    const short symbolLevels[] = {4, 2048, 1024, 0};
    // The level list ends with a zero. Level 1 has room for 2048 symbols and level 2 for 1024
    // frames, the sizes the opening test finds again in the catalogue, though just ten symbols and
    // two frames are filled.
    ASSERT_GE(DataBaseUnitNewOpen(common::kCircuitSymbolUnit, "C:\\CatSymbols.Msf", symbolLevels), 0);
    const char table[16] = "general";
    ASSERT_GE(DataBaseSetSegmens(common::kCircuitSymbolUnit, 0, 1, 1), 0);
    ASSERT_GE(DataBaseSegmensWrite(common::kCircuitSymbolUnit, 0, 1, 1, table, sizeof table), 0);
    for (int n = 1; n <= 10; ++n) {
      ASSERT_GE(DataBaseSetSegmens(common::kCircuitSymbolUnit, 1, n, 4), 0);
      ASSERT_GE(DataBaseNameWrite(common::kCircuitSymbolUnit, 1, n, ("Symbol " + std::to_string(n)).c_str()), 0);
    }
    const int16_t frame = 3;
    // The symbol's attribute carries the number of its frame. The other nine symbols get none, and
    // the catalogue is expected to show them with frame -1.
    ASSERT_GE(DataBaseJellemzoWrite(common::kCircuitSymbolUnit, 1, 2, &frame, 1), 0);
    SymbolFrameRecord record;
    // Zeroed first so that the connection point count is the one value in the record that differs
    // from zero.
    memset(&record, 0, sizeof record);
    record.connectPointCount = 2;
    ASSERT_GE(DataBaseSetSegmens(common::kCircuitSymbolUnit, 2, 3, 1), 0);
    ASSERT_GE(DataBaseNameWrite(common::kCircuitSymbolUnit, 2, 3, "Frame 3"), 0);
    ASSERT_GE(DataBaseSegmensWrite(common::kCircuitSymbolUnit, 2, 3, 1, &record, sizeof record), 0);
    ASSERT_GE(DataBaseSetSegmens(common::kCircuitSymbolUnit, 2, 5, 1), 0);  // a frame no symbol names
  }
  void TearDown() override {
    // The catalogue is global, so its lists would otherwise reach the next test. Both stores are
    // closed here as well, for a test that stopped before closing its own.
    schemora::Catalog() = schemora::RedirectCatalog();
    DataBaseUnitClose(common::kCircuitSymbolUnit);
    DataBaseUnitClose(schemora::kMasterDeviceUnit);
    common::SetDataFolder(keptDataFolder.c_str());
    BlockFixture::TearDown();
  }
  // The master device store with `types` type elements (those listed with segments) and
  // nominal data elements 1..3 of the owners given.
  void DeviceStore(int types, std::vector<int> withSegments, std::vector<int16_t> owners) {
    const std::string path = std::string(common::MasterDataFolder()) + "Keszulek.Msf";
    // A store left by an earlier test would bring its types along, so it is removed before the new
    // one is created.
    DeleteFileA(path.c_str());
    const short levels[] = {4, 4, 4, static_cast<short>(types), 64, 0};
    // A failed ASSERT leaves this helper and not the test, which is why the callers wrap the call
    // in ASSERT_NO_FATAL_FAILURE.
    ASSERT_GE(DataBaseUnitNewOpen(schemora::kMasterDeviceUnit, path.c_str(), levels), 0);
    // Types that are not listed keep an empty element without segments, and the catalogue has to
    // treat those as invalid.
    for (int n : withSegments) {
      ASSERT_GE(DataBaseSetSegmens(schemora::kMasterDeviceUnit, 3, n, 12), 0);
      ASSERT_GE(DataBaseNameWrite(schemora::kMasterDeviceUnit, 3, n, ("Type " + std::to_string(n)).c_str()), 0);
    }
    for (size_t k = 0; k < owners.size(); ++k) {
      // Element k + 1 belongs to owners[k]. Its name is made of two fields with a tab between
      // them, and its segment 2 holds the owning type's number in two bytes. With owners {7, 500,
      // 1}, element 2 names type 500.
      const int n = static_cast<int>(k + 1);
      ASSERT_GE(DataBaseSetSegmens(schemora::kMasterDeviceUnit, 4, n, 2), 0);
      ASSERT_GE(DataBaseNameWrite(schemora::kMasterDeviceUnit, 4, n, ("10\t" + std::to_string(n)).c_str()), 0);
      ASSERT_GE(DataBaseSegmensWrite(schemora::kMasterDeviceUnit, 4, n, 2, &owners[k], 2), 0);
    }
  }
  // The tests call this before OpenRedirectCatalog, so that the unit is free when the catalogue
  // reads the store.
  void CloseDeviceStore() { DataBaseUnitClose(schemora::kMasterDeviceUnit); }
  static std::string ReadText(const char* path) {
    HANDLE in = CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A missing file gives a text no real file here has, so it can be told from an empty one. The
    // bytes are read untranslated, which keeps the line ends comparable, and the buffer is cut to
    // what was read.
    if (in == INVALID_HANDLE_VALUE) return "(missing)";
    std::string text(200000, '\0');
    DWORD read = 0;
    ReadFile(in, text.data(), static_cast<DWORD>(text.size()), &read, nullptr);
    CloseHandle(in);
    text.resize(read);
    return text;
  }
  static void WriteText(const char* path, const std::string& text) {
    // An existing file is replaced and not extended, so a shorter text leaves no tail of the old
    // one.
    HANDLE out = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(out);
  }
  std::string keptDataFolder;
};

TEST_F(RedirectCatalogTest, OpeningLoadsTheListsAndCreatesTheMissingRememberedFiles) {
  ASSERT_NO_FATAL_FAILURE(DeviceStore(100, {1, 7}, {7, 500, 1}));
  CloseDeviceStore();
  ASSERT_EQ(schemora::OpenRedirectCatalog(), 0);
  const schemora::RedirectCatalog& c = Catalog();
  EXPECT_TRUE(c.open);
  // The list never gets shorter than 8191 entries here, however few types the store has, while a
  // larger store sets its own length. Numbers above 100 are therefore valid positions without a
  // type.
  ASSERT_EQ(c.types.size(), 8191u) << "a store of 100 types";
  EXPECT_EQ(c.types[6].valid, 1);
  EXPECT_STREQ(c.types[6].name, "Type 7");
  EXPECT_EQ(c.types[1].valid, 0);
  ASSERT_EQ(c.datas.size(), 64u);
  EXPECT_EQ((std::vector<int>{c.datas[0].owner, c.datas[1].owner, c.datas[2].owner}), (std::vector<int>{7, 0, 1}))
      << "an owner beyond the store's types is none";
  EXPECT_STREQ(c.datas[0].name, "10\t1");
  ASSERT_EQ(c.symbols.size(), 4096u) << "the own ten symbols, then the certified ones from position 2048";
  EXPECT_STREQ(c.symbols[9].name, "Symbol 10");
  // Symbol 2 names frame 3, which stands at index 2 of the frames. The frame number itself stays
  // counted from 1.
  EXPECT_EQ(c.symbols[1].frame, 3);
  EXPECT_EQ(c.symbols[0].frame, -1);
  EXPECT_EQ(c.symbols[10].valid, 0);
  EXPECT_EQ(c.symbols[2048].valid, 0) << "no certified store open";
  ASSERT_EQ(c.frames.size(), 1024u);
  EXPECT_EQ(c.frames[2].used, 1);
  EXPECT_STREQ(c.frames[2].name, "Frame 3");
  EXPECT_EQ(c.frames[2].frame.connectPointCount, 2);
  EXPECT_EQ(c.frames[4].used, 0) << "a frame no symbol names";

  // The files were deleted in SetUp, so opening alone created them, with empty sections.
  EXPECT_EQ(ReadText(schemora::RememberedDevicesPath()),
            std::string(kDeclaration) + "\r\n<!-- Brinvexo STROVAN: Block Devices ReDirect: V9.04.150401 -->"
                                        "\r\n<Devices>\r\n</Devices>\r\n<Datas>\r\n</Datas>");
  EXPECT_EQ(ReadText(schemora::RememberedSymbolsPath()),
            std::string(kDeclaration) + "\r\n<!-- Brinvexo STROVAN: Block Symbols ReDirect: V9.04.150401 -->"
                                        "\r\n<Symbols>\r\n</Symbols>");
  // The buffer is filled beforehand so that a call that should copy nothing can be told from one
  // that copies an empty name. Number 2 is inside the list but has no type; 9000 lies beyond its
  // 8191 entries.
  char name[64] = "kept";
  schemora::GetDeviceTypeName(2, name);
  EXPECT_STREQ(name, "kept") << "an invalid type copies nothing";
  schemora::GetDeviceTypeName(9000, name);
  EXPECT_STREQ(name, "kept");
  schemora::GetDeviceTypeName(7, name);
  EXPECT_STREQ(name, "Type 7");
  schemora::GetDeviceDataName(1, name);
  EXPECT_STREQ(name, "10\t1");
}

// 9000 is above the least length of 8191, so here the store decides and the list is not cut.
TEST_F(RedirectCatalogTest, ALargeStoreKeepsItsTypeCount) {
  ASSERT_NO_FATAL_FAILURE(DeviceStore(9000, {}, {}));
  CloseDeviceStore();
  ASSERT_EQ(schemora::OpenRedirectCatalog(), 0);
  EXPECT_EQ(Catalog().types.size(), 9000u);
}

TEST_F(RedirectCatalogTest, RememberedNumbersAreClampedIntoTheListsAndAStrayToChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(DeviceStore(100, {1}, {1, 1}));
  CloseDeviceStore();
  // Damaged on purpose. The first To stands outside a Device, two numbers lie beyond the list, one
  // is 0, one Device has no number, and a second Devices section follows where reading should have
  // ended.
  WriteText(schemora::RememberedDevicesPath(),
            std::string(kDeclaration) + "\r\n<!-- x -->\r\n<Devices>\r\n\t<To N=\"77\"/>"
                                        "\r\n\t<Device N=\"99999\">\r\n\t\t<To N=\"5\"/>\r\n\t</Device>"
                                        "\r\n\t<Device N=\"0\">\r\n\t\t<To N=\"99999\"/>\r\n\t</Device>"
                                        "\r\n\t<Device>\r\n\t\t<To N=\"6\"/>\r\n\t</Device>"
                                        "\r\n</Devices>\r\n<Datas>\r\n\t<Data N=\"2\">\r\n\t\t<To N=\"1\"/>\r\n\t</Data>"
                                        "\r\n</Datas>\r\n<Devices><Device N=\"3\"><To N=\"3\"/></Device></Devices>");
  // Taken before the catalogue opens, to compare the file byte for byte after closing.
  const std::string before = ReadText(schemora::RememberedDevicesPath());
  ASSERT_EQ(schemora::OpenRedirectCatalog(), 0);
  const schemora::RedirectCatalog& c = Catalog();
  EXPECT_EQ(c.types[8190].target, 5) << "beyond the list: its last entry";
  EXPECT_EQ(c.types[0].target, 8191) << "N 0 names entry 1, the target clamped into the list";
  // The loaded value is kept after clamping, 8191 and not 99999. Otherwise the entry would look
  // changed and closing would rewrite the file although nobody touched it.
  EXPECT_EQ(c.types[0].loadedTarget, 8191);
  EXPECT_EQ(c.datas[1].target, 1);
  EXPECT_EQ(c.types[2].target, 0) << "nothing is read behind the closing Datas";
  // The two that remain are entries 8191 and 1. A third would mean that the 77 or the 6 had landed
  // on a device.
  int targets = 0;
  for (const auto& t : c.types) targets += t.target != 0;
  EXPECT_EQ(targets, 2) << "the stray To and the Device without N change nothing";

  // Nothing changed: closing writes neither file.
  DeleteFileA(schemora::RememberedSymbolsPath());
  schemora::CloseRedirectCatalog();
  EXPECT_FALSE(Catalog().open);
  EXPECT_EQ(ReadText(schemora::RememberedDevicesPath()), before);
  EXPECT_EQ(ReadText(schemora::RememberedSymbolsPath()), "(missing)");
}

TEST_F(RedirectCatalogTest, AChangedDataTargetWritesTheDeviceFileWithBothSections) {
  ASSERT_NO_FATAL_FAILURE(DeviceStore(100, {1}, {1, 1, 1}));
  CloseDeviceStore();
  // Has no comment line, no line breaks and an empty Datas section. Type 4 has no element in this
  // store, yet its remembered target must survive the rewriting.
  WriteText(schemora::RememberedDevicesPath(),
            std::string(kDeclaration) + "<Devices><Device N=\"4\"><To N=\"1\"/></Device></Devices><Datas></Datas>");
  ASSERT_EQ(schemora::OpenRedirectCatalog(), 0);
  // Index 2 is data number 3. It is the one change, but both sections share a file, so the
  // untouched device entry has to be written out again with it.
  Catalog().datas[2].target = 2;
  schemora::CloseRedirectCatalog();
  EXPECT_EQ(ReadText(schemora::RememberedDevicesPath()),
            std::string(kDeclaration) +
                "\r\n<!-- Brinvexo STROVAN: Block Devices ReDirect: V9.04.150401 -->"
                "\r\n<Devices>\r\n\t<Device N=\"4\">\r\n\t\t<To N=\"1\"/>\r\n\t</Device>\r\n</Devices>"
                "\r\n<Datas>\r\n\t<Data N=\"3\">\r\n\t\t<To N=\"2\"/>\r\n\t</Data>\r\n</Datas>");
  // The symbols did not change, so their file still has the content that opening gave it.
  EXPECT_EQ(ReadText(schemora::RememberedSymbolsPath()),
            std::string(kDeclaration) + "\r\n<!-- Brinvexo STROVAN: Block Symbols ReDirect: V9.04.150401 -->"
                                        "\r\n<Symbols>\r\n</Symbols>")
      << "the symbol file as it was created";

  // A symbol target round-trips through its own file.
  ASSERT_EQ(schemora::OpenRedirectCatalog(), 0);
  EXPECT_EQ(Catalog().datas[2].target, 2);
  // Position 2048 is where the certified symbols begin, so number 2049 is the first of them. It
  // lies within the 4096 entries and must come back unclamped, even though no certified store is
  // open.
  Catalog().symbols[4].target = 2049;
  schemora::CloseRedirectCatalog();
  ASSERT_EQ(schemora::OpenRedirectCatalog(), 0);
  EXPECT_EQ(Catalog().symbols[4].target, 2049);
}

TEST_F(RedirectCatalogTest, WithoutTheSymbolStoreTheCatalogueStaysClosed) {
  // Takes away the unit that SetUp opened. The failure is reported by a negative result alone: the
  // catalogue stays closed and no message appears.
  DataBaseUnitClose(common::kCircuitSymbolUnit);
  EXPECT_LT(schemora::OpenRedirectCatalog(), 0);
  EXPECT_FALSE(Catalog().open);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(RedirectCatalogTest, TheConnectionPointsOfATypeComeFromTheCatalogue) {
  ASSERT_NO_FATAL_FAILURE(DeviceStore(10, {2, 3}, {}));
  // The shared lists serve twice: first as the source for writing the points into the store, later
  // as the place the catalogue loads them into.
  DeviceConnectPointList& list = common::DeviceConnectPoints();
  memset(&list, 0, sizeof list);
  list.count = 2;
  strcpy(list.items[0].name, "A1");
  strcpy(list.items[1].name, "A2");
  ASSERT_GE(WriteDeviceSymbolConnectPoints(schemora::kMasterDeviceUnit, 3, 0), 0);
  BoxConnectPointList& boxes = common::BoxConnectPoints();
  memset(&boxes, 0, sizeof boxes);
  boxes.count = 1;
  strcpy(boxes.items[0].name, "X1");
  // Type 2 gets box points and type 3 symbol points, so a load that mixes up the two kinds or the
  // two types gives the wrong count.
  ASSERT_GE(WriteDeviceBoxConnectPoints(schemora::kMasterDeviceUnit, 2, 0), 0);
  CloseDeviceStore();
  ASSERT_EQ(schemora::OpenRedirectCatalog(), 0);
  // The store is closed: what follows comes from memory.
  schemora::LoadSymbolConnectPointsOfType(3);
  ASSERT_EQ(list.count, 2);
  EXPECT_STREQ(list.items[1].name, "A2");
  // The box list still holds X1 from the writing above. Type 3 has no box points, so the count
  // must drop to 0, and the X1 found after the next load can only have been loaded.
  schemora::LoadBoxConnectPointsOfType(3);
  EXPECT_EQ(boxes.count, 0);
  schemora::LoadBoxConnectPointsOfType(2);
  ASSERT_EQ(boxes.count, 1);
  EXPECT_STREQ(boxes.items[0].name, "X1");
  // Number 0 names no type. The list is emptied and does not keep the points of the type before.
  schemora::LoadSymbolConnectPointsOfType(0);
  EXPECT_EQ(list.count, 0);
}

TEST_F(RedirectCatalogTest, DeviceRowsOfABoxDeviceAndOfADeviceWithItsOwnMaker) {
  ASSERT_NO_FATAL_FAILURE(DeviceStore(10, {1, 2, 3}, {1, 1}));
  CloseDeviceStore();
  ASSERT_EQ(schemora::OpenRedirectCatalog(), 0);
  // Remembered by number: type 2 goes to type 3 and nominal data 1 to data 2. Both must be set
  // before the rows are built, as the rows take their proposals from here.
  Catalog().types[1].target = 3;
  Catalog().datas[0].target = 2;
  ASSERT_EQ(schemora::AllocateBlockDataRecords(), 0);
  schemora::BlockDeviceEntry* box = schemora::AppendBlockDevice();
  ASSERT_NE(box, nullptr);
  strcpy(box->work[0].designationCode, "KAB");
  box->work[0].typeReference = 2;
  box->work[0].nominalReference = 1;
  // Three contained types, numbers 1, 2 and 3. Just the middle one has a remembered target.
  for (int n = 0; n < 3; ++n) box->work[0].subTypeReferences[n] = static_cast<int16_t>(n + 1);
  schemora::BlockDeviceEntry* own = schemora::AppendBlockDevice();
  // The same type number 2 as the box, but with a maker named as its source. The number then
  // belongs to that maker's types, and the target remembered for the master store's type 2 must
  // not apply.
  strcpy(own->work[0].designationCode, "Q");
  own->work[0].typeReference = 2;
  strcpy(own->work[0].typeSource, "Maker");
  schemora::BuildDeviceRedirectRows();
  const auto& rows = Catalog().rows;
  // One row for the box, three for what it contains and one for the second device. A device's own
  // row has -1 as its contained index; the others count from 0.
  ASSERT_EQ(rows.size(), 5u);
  std::vector<int> contained;
  for (const auto& r : rows) contained.push_back(r.contained);
  EXPECT_EQ(contained, (std::vector<int>{-1, 0, 1, 2, -1}));
  EXPECT_STREQ(rows[0].letters, "KAB");
  EXPECT_EQ((std::vector<int>{rows[0].storedType, rows[0].manualType, rows[0].manualData}), (std::vector<int>{2, 3, 2}));
  EXPECT_EQ((std::vector<int>{rows[2].storedType, rows[2].manualType}), (std::vector<int>{2, 3}));
  EXPECT_EQ(rows[1].manualType, 0) << "type 1 has no remembered target";
  EXPECT_EQ(rows[4].kind, 0x80);
  EXPECT_EQ(rows[4].manualType, 0) << "a device of its own maker takes no remembered target";
  schemora::FreeBlockDataRecords();
}

// The block strips left unmatched read their type data again: from the terminal master data, or
// from the maker's certified database; what is no longer there becomes -1.
TEST_F(RedirectCatalogTest, UnmatchedBlockStripsReadTheirTypeDataAgain) {
  const short levels[] = {4, 4, 64, 512, 0};
  const std::string own = std::string(common::MasterDataFolder()) + "Sorkapoc.Msf";
  ASSERT_GE(DataBaseUnitNewOpen(9, own.c_str(), levels), 0);
  // The signature stands in the store's first element; the data that follow use level 2 for types
  // and level 3 for parts.
  ASSERT_GE(DataBaseNameWrite(9, 0, 1, common::kTerminalSignature), 0);
  ASSERT_GE(DataBaseSetSegmens(9, 2, 17, 3), 0);
  ASSERT_GE(DataBaseNameWrite(9, 2, 17, "UK 5 N"), 0);
  // The type's record: its optical jack code at 47 and its level data at 59.
  uint8_t typeRecord[316] = {0};
  // Twelve different bytes at 47 to 58 and the level data right behind them from 59, so a copy
  // that starts one byte off or runs too long is noticed.
  for (int i = 0; i < 12; ++i) typeRecord[47 + i] = static_cast<uint8_t>(0xA0 + i);
  typeRecord[59] = 3;
  typeRecord[60] = 0x5C;
  ASSERT_GE(DataBaseSegmensWrite(9, 2, 17, 3, typeRecord, sizeof typeRecord), 0);
  ASSERT_GE(DataBaseSetSegmens(9, 3, 301, 1), 0);
  ASSERT_GE(DataBaseNameWrite(9, 3, 301, "3004362"), 0);
  // Closed before the load, while the maker's store below stays open on unit 20, because the
  // double hands that number out as the result of opening it.
  DataBaseUnitClose(9);
  ASSERT_GE(DataBaseUnitNewOpen(20, "C:\\CatalogueData\\Maker.Msf", levels), 0);
  ASSERT_GE(DataBaseSetSegmens(20, 2, 5, 3), 0);
  // This type has a name but no record is written for it, which is the case of strip 3 below.
  ASSERT_GE(DataBaseNameWrite(20, 2, 5, "Maker type"), 0);
  hubrix_double::SetResult("OpenQualifiedDataBase_Manufacturer", 20);

  schemora::BlockRedirectState& st = schemora::BlockRedirects();
  schemora::ClearBlockRedirectState();
  // The strip table has to be taken before the reference to it is formed on the next line.
  ASSERT_TRUE(schemora::TakeBlockTable(&st.stripMemory, &st.strips));
  TerminalStripList& t = *st.strips;
  // In order: type and part both found, part missing, type missing, a type from the maker's store,
  // a strip the user has chosen, and a strip without a type.
  struct Strip {
    int type, part;
    const char* maker;
  } strips[] = {{17, 301, ""}, {17, 300, ""}, {18, 1, ""}, {5, 9, "Acme"}, {17, 301, ""}, {-1, -1, ""}};
  st.stripCount = 6;
  for (int k = 0; k < 6; ++k) {
    t.order[k] = static_cast<int8_t>(k + 1);
    t.type_numbers[k] = strips[k].type;
    t.part_numbers[k] = strips[k].part;
    strcpy(t.maker_references[k].name, strips[k].maker);
    // Old texts in each strip show which ones were read again and which were left as they were.
    strcpy(t.names[k], "old");
    strcpy(t.part_codes[k], "old");
  }
  st.stripOverride[4] = 1;  // chosen by the user: left alone
  // Strips whose type or part is not found do not make the call fail; they are marked with -1 and
  // the result is still 0.
  ASSERT_EQ(schemora::LoadBlockTerminalTypes(), 0);
  EXPECT_STREQ(t.names[0], "UK 5 N");
  EXPECT_STREQ(t.part_codes[0], "3004362");
  EXPECT_EQ(memcmp(t.optical_jack_codes[0], typeRecord + 47, 12), 0) << "the jack code of the type";
  EXPECT_EQ(memcmp(t.level_data[0], typeRecord + 59, 9), 0) << "the level data of the type";
  EXPECT_EQ(t.level_data[3][0], 0) << "a type without its record keeps what it had";
  EXPECT_STREQ(t.names[1], "UK 5 N");
  EXPECT_EQ(t.part_numbers[1], -1) << "the part is no longer there";
  EXPECT_EQ((std::vector<int>{t.type_numbers[2], t.part_numbers[2]}), (std::vector<int>{-1, -1}));
  EXPECT_STREQ(t.names[3], "Maker type") << "from the maker's database";
  // Part 9 is not in the maker's store. The type is kept all the same, as the two numbers are
  // resolved one after the other.
  EXPECT_EQ(t.part_numbers[3], -1);
  EXPECT_STREQ(t.names[4], "old");
  EXPECT_EQ(t.type_numbers[5], -1);
  // A maker whose database cannot be opened is cleared.
  hubrix_double::SetResult("OpenQualifiedDataBase_Manufacturer", -1);
  // The first load changed this strip, so type and maker are given again before the second one.
  t.type_numbers[3] = 5;
  strcpy(t.maker_references[3].name, "Acme");
  ASSERT_EQ(schemora::LoadBlockTerminalTypes(), 0);
  EXPECT_EQ(t.maker_references[3].name[0], 0);
  EXPECT_EQ(t.type_numbers[3], -1);
  DataBaseUnitClose(20);
  // Without the terminal master data nothing is read.
  DeleteFileA(own.c_str());
  // A number that exists nowhere, which a normal load would turn into -1. That it is still 99
  // afterwards shows that the load gave up before it reached the strips.
  t.type_numbers[0] = 99;
  EXPECT_LT(schemora::LoadBlockTerminalTypes(), 0);
  EXPECT_EQ(t.type_numbers[0], 99);
  schemora::ClearBlockRedirectState();
}

// A device's parts and points from a maker's certified database: the type's lists, and when the
// type's options say the device uses one of them, which one by the device's only-flags (or by what
// the device had); no maker changes nothing, a database that cannot be opened gives 1.
TEST_F(RedirectCatalogTest, DevicePointsFromTheMakersDatabase) {
  const short levels[] = {4, 4, 4, 16, 0};
  ASSERT_GE(DataBaseUnitNewOpen(20, "C:\\CatalogueData\\Devices.Msf", levels), 0);
  DeviceConnectPointList& symbols = common::DeviceConnectPoints();
  BoxConnectPointList& boxes = common::BoxConnectPoints();
  // Three types with the same two symbol parts. Types 2 and 3 also have three box points and type
  // 4 has none, and type 3 alone carries the option for using one list.
  for (int type : {2, 3, 4}) {
    ASSERT_GE(DataBaseSetSegmens(20, 3, type, 12), 0);
    // Cleared in each pass, so that nothing from the type before is written along with the next
    // one.
    memset(&symbols, 0, sizeof symbols);
    symbols.count = 2;
    strcpy(symbols.items[0].name, "A1 A2");
    strcpy(symbols.items[0].points[1].name, "A2");
    strcpy(symbols.items[0].text, "Coil");
    symbols.items[0].symbol_number = 40;
    symbols.items[0].pointCount = 2;
    symbols.items[1].symbol_number = 41;
    ASSERT_GE(WriteDeviceSymbolConnectPoints(20, type, 0), 0);
    memset(&boxes, 0, sizeof boxes);
    boxes.count = type == 4 ? 0 : 3;
    strcpy(boxes.items[2].name, "X3");
    strcpy(boxes.items[2].text, "Supply");
    ASSERT_GE(WriteDeviceBoxConnectPoints(20, type, 0), 0);
    char options[39] = "V10.0";
    // The text takes bytes 0 to 5 with its terminator, so byte 6 is the first one behind it. A 1
    // there says that a device of this type uses one of its two lists.
    options[6] = type == 3 ? 1 : 0;
    ASSERT_GE(DataBaseSegmensWrite(20, 3, type, 12, options, sizeof options), 0);
  }
  hubrix_double::SetResult("OpenQualifiedDataBase_Manufacturer", 20);
  // As the cases show, flags 3 select the symbol parts and 5 the box. With flags 0 the device's
  // earlier counts decide, parts before points: 4 and 9 give flags 3, 0 and 9 give flags 5, and 0
  // and 0 leave both lists in use. Type 4 has one list anyway, so its flags go back to 0.
  struct Case {
    const char* why;
    const char* maker;
    int type, only, parts, points;  // the device before
    int result, onlyAfter, partsAfter, pointsAfter;
  } cases[] = {
      {"no maker", "", 2, 1, 7, 7, 0, 1, 7, 7},
      {"both lists, used as they are", "Acme", 2, 0, 0, 0, 0, 0, 2, 3},
      {"one list by the only-flags: symbol parts", "Acme", 3, 3, 0, 0, 0, 3, 2, 0},
      {"one list by the only-flags: the box", "Acme", 3, 5, 0, 0, 0, 5, 0, 3},
      {"one list by what the device had: parts", "Acme", 3, 0, 4, 9, 0, 3, 2, 0},
      {"one list by what the device had: points", "Acme", 3, 0, 0, 9, 0, 5, 0, 3},
      {"one list, the device had neither", "Acme", 3, 0, 0, 0, 0, 0, 2, 3},
      {"a type of one list clears the only-flags", "Acme", 4, 3, 0, 0, 0, 0, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The state is replaced before the reference to the current device is taken, so a case sees
    // nothing of the points loaded by the one before.
    common::Devices() = common::DeviceModelState();
    DeviceWorkRecord& w = common::CurrentDevice();
    w.useMode = static_cast<uint8_t>(c.only);
    w.symbolPartCount = static_cast<int16_t>(c.parts);
    w.terminalPointCount = static_cast<int16_t>(c.points);
    EXPECT_EQ(schemora::LoadDeviceTypePointsFromMaker(c.maker, c.type), c.result);
    EXPECT_EQ((std::vector<int>{w.useMode, w.symbolPartCount, w.terminalPointCount}),
              (std::vector<int>{c.onlyAfter, c.partsAfter, c.pointsAfter}));
    // Without a maker the counts of 7 are what the test itself set, with no loaded records behind
    // them, so the contents are checked just for the cases that read the store.
    if (c.partsAfter > 0 && c.maker[0]) {
      // Two parts are looked at because their symbol numbers 40 and 41 differ, which shows that
      // the order of the list was kept.
      const DevicePartRecord& p = common::CurrentParts().parts[0];
      EXPECT_EQ((std::vector<int>{p.symbolNumber, p.terminalCount, common::CurrentParts().parts[1].symbolNumber}),
                (std::vector<int>{40, 2, 41}));
      EXPECT_STREQ(p.connectionList, "A1 A2");
      EXPECT_STREQ(p.freeText, "Coil");
      EXPECT_STREQ(p.terminals[1].name, "A2");
    }
    if (c.pointsAfter > 0 && c.maker[0]) {
      EXPECT_STREQ(common::CurrentBoxes().points[2].name, "X3");
      EXPECT_STREQ(common::CurrentBoxes().points[2].description, "Supply");
    }
  }
  // A database that cannot be opened leaves the device as it was.
  hubrix_double::SetResult("OpenQualifiedDataBase_Manufacturer", -1);
  common::Devices() = common::DeviceModelState();
  // A count that differs from the 2 parts a successful load would give, so a device that was
  // overwritten would be noticed.
  common::CurrentDevice().symbolPartCount = 5;
  EXPECT_EQ(schemora::LoadDeviceTypePointsFromMaker("Acme", 2), 1);
  EXPECT_EQ(common::CurrentDevice().symbolPartCount, 5);
  // TearDown closes the symbol and device stores but not this unit, so it has to be closed here.
  DataBaseUnitClose(20);
}

}  // namespace
}  // namespace schemoratest
