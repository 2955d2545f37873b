// Master-data store files: the signature ladder of each kind, creating, stamping and closing
// files, the material code index with the material number resolution, the terminal type data,
// the symbol list with its group tables and the symbol choice.
#include <string>
#include <vector>

#include <standin/fault.h>

#include <testsupport/module_fixture.h>

#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/project/project_paths.h"

namespace {

// Fields of the packed records are compared by value (a unary plus), never bound to a reference.

const char kFolder[] = "C:\\Md\\";

class MasterDataFilesTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    CreateDirectoryA("C:\\Md", nullptr);
    common::MasterData() = common::MasterDataState();
  }
  void TearDown() override {
    FreeMaterialIndex();
    FreeSymbolList();
    common::MasterData() = common::MasterDataState();
    common::SetDataFolder("ZarvoWin32\\Data\\");
    ModuleFixture::TearDown();
  }
  // A store "<folder><name>.Msf" whose signature is the given one, left open on the unit when asked.
  void MakeStore(int unit, const char* name, const char* signature, bool keepOpen = false) {
    const short levels[] = {256, 255, 255, 8192, 255, 0};
    std::string path = std::string(kFolder) + name + ".Msf";
    ASSERT_EQ(DataBaseUnitNewOpen(unit, path.c_str(), levels), 0);
    if (signature) DataBaseNameWrite(unit, 0, 1, signature);
    if (!keepOpen) DataBaseUnitClose(unit);
  }
  std::vector<hubrix_double::Call> Boxes70() {
    std::vector<hubrix_double::Call> out;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
      if (c.numbers[2] == 70) out.push_back(c);
    return out;
  }
};

TEST_F(MasterDataFilesTest, EachKindAcceptsItsLadder) {
  struct Case {
    int kind;
    const char* expected;
    const char* stored;
    int level;  // -1: refused as a foreign file
  };
  const Case cases[] = {
      {6, common::kDeviceSignature, "AparatDataBase for Brinvexo STROVAN V9.3", 5},
      {6, common::kDeviceSignature, "AparatDataBase for Brinvexo STROVAN V9.0", 1},
      {6, common::kDeviceSignature, "AparatDataBase for Brinvexo STROVAN V8.6", 3},
      {6, common::kDeviceSignature, "AparatDataBase for Brinvexo STROVAN V8.0", 1},
      {6, common::kDeviceSignature, "AparatDataBase for Brinvexo STROVAN V6.0", 0},
      {7, common::kCableSignature, "KabelDataBase for Brinvexo STROVAN V8.6", 3},
      {8, common::kTerminalSignature, "SwichPointDataBase for Brinvexo STROVAN V9.1", 4},
      {8, common::kTerminalSignature, "SwichPointDataBase for Brinvexo STROVAN V8.6", 3},
      {8, common::kTerminalSignature, "SwichPointDataBase for Brinvexo STROVAN V9.0", -1},
      {8, common::kTerminalSignature, "SwichPointDataBase for Brinvexo STROVAN V6.0", 0},
      {5, common::kCabinetSymbolSignature, "FieldSymbolData for Brinvexo STROVAN V8.4", 2},
      {5, common::kCabinetSymbolSignature, "FieldSymbolData for Brinvexo STROVAN V9.0", -1},
      {2, common::kCircuitSymbolSignature, "LogikalSymbolData for Brinvexo STROVAN V8.4", 2},
      {2, common::kCircuitSymbolSignature, "LogikalSymbolData for Brinvexo STROVAN V8.0", 1},
      {3, common::kSingleLineSymbolSignature, "SingleSymbolData for Brinvexo STROVAN V8.0", -1},
      {4, common::kArrangementSymbolSignature, "PlaceSymbolData for Brinvexo STROVAN V6.0", 0},
      {9, common::kMaterialSignature, "MaterialDataBase for Brinvexo STROVAN V9.3", 5},
      {9, common::kMaterialSignature, "KabelDataBase for Brinvexo STROVAN V9.3", -1},
      {10, "BoxData V1.2", "BoxData V1.2", 0},
  };
  for (const Case& c : cases) {
    hubrix_double::Reset();
    MakeStore(21, "File", c.stored);
    common::MasterData().versionLevel = 99;
    int result = OpenMasterDataFile(21, kFolder, c.kind, "File", c.expected, 0);
    if (c.level >= 0) {
      EXPECT_EQ(result, 0) << c.stored;
      EXPECT_EQ(common::MasterData().versionLevel, c.level) << c.stored;
      EXPECT_TRUE(Boxes70().empty()) << c.stored;
    } else {
      EXPECT_EQ(result, -1) << c.stored;
      ASSERT_EQ(Boxes70().size(), 1u) << c.stored;
      EXPECT_EQ(Boxes70()[0].texts[0], "C:\\Md\\File.Msf");
      EXPECT_EQ(Boxes70()[0].numbers[3], 16) << "stop icon";
    }
    EXPECT_EQ(DataBaseUnitClose(21), c.level >= 0 ? 0 : -TABULON_ERROR_NOT_OPEN)
        << "accepted files stay open, refused ones are closed: " << c.stored;
    std::string path = std::string(kFolder) + "File.Msf";
    DeleteFileA(path.c_str());
  }
}

TEST_F(MasterDataFilesTest, ANewerVersionIsReportedAsSuchAndLeftAlone) {
  MakeStore(21, "Keszulek", "AparatDataBase for Brinvexo STROVAN V9.4");
  EXPECT_EQ(OpenMasterDataFile(21, kFolder, 6, "Keszulek", common::kDeviceSignature, 1), -1);
  EXPECT_EQ(hubrix_double::CountOf("NewVersionDetectedError"), 1);
  EXPECT_TRUE(Boxes70().empty());
  EXPECT_EQ(DataBaseUnitClose(21), -TABULON_ERROR_NOT_OPEN);
}

TEST_F(MasterDataFilesTest, OpenFailuresGiveTabulonResultsWithoutMessages) {
  EXPECT_LT(OpenMasterDataFile(21, kFolder, 6, "Missing", common::kDeviceSignature, 0), -1);
  MakeStore(22, "Empty", nullptr);
  EXPECT_LT(OpenMasterDataFile(22, kFolder, 6, "Empty", common::kDeviceSignature, 0), -1)
      << "a store without a signature";
  EXPECT_EQ(DataBaseUnitClose(22), -TABULON_ERROR_NOT_OPEN) << "no unit stays open behind a failure";
  EXPECT_EQ(OpenMasterDataFile(21, kFolder, 10, "..\\Other", "x", 0), -TABULON_ERROR_PATH)
      << "a base name is a plain file name";
  EXPECT_EQ(OpenMasterDataFile(21, kFolder, 10, std::string(300, 'a').c_str(), "x", 0), -TABULON_ERROR_PATH);
  EXPECT_EQ(hubrix_double::CountOf("StrovanBoxQuestion"), 0) << "no message of the master-data files";

  common::SetDataFolder("C:\\Md\\");
  MakeStore(21, "Kabelek", common::kCableSignature);
  EXPECT_EQ(OpenMasterDataFile(21, nullptr, 7, "Kabelek", common::kCableSignature, 0), 0)
      << "without a folder the master-data folder";
  size_t boxes = Boxes().size();
  EXPECT_EQ(CloseDataBaseUnitQuiet(21), 0);
  EXPECT_EQ(CloseDataBaseUnitQuiet(21), -TABULON_ERROR_NOT_OPEN);
  EXPECT_EQ(Boxes().size(), boxes) << "the quiet close reports nothing";
  DataBaseUnitClose(21);
  EXPECT_EQ(Boxes().size(), boxes + 1) << "a plain close of a closed unit is reported";
}

TEST_F(MasterDataFilesTest, CreatedFilesAreShapedByTheCurrentKind) {
  const short levels[] = {256, 255, 255, 255, 0};
  for (int kind : {6, 2, 9}) {
    common::MasterData().currentKind = kind;
    std::string name = "New" + std::to_string(kind);
    ASSERT_EQ(CreateMasterDataFile(23, kFolder, name.c_str(), levels, "Sig V1.0"), 0);
    int count = 0;
    DataBaseGetSegmens(23, 0, 1, &count, nullptr, 0);
    EXPECT_EQ(count, kind == 6 ? 3 : 1) << kind;
    int second = 0;
    DataBaseGetSegmens(23, 0, 2, &second, nullptr, 0);
    EXPECT_EQ(second, kind == 2 ? 2 : 0) << kind;
    char signature[64] = {0};
    DataBaseNameRead(23, 0, 1, signature, sizeof signature);
    EXPECT_STREQ(signature, "Sig V1.0");
    DataBaseUnitClose(23);
    EXPECT_LT(CreateMasterDataFile(23, kFolder, name.c_str(), levels, "Sig V1.0"), 0) << "an existing file stays";
  }
}

TEST_F(MasterDataFilesTest, StampingWritesOnceAndShowsTheVersionInTheTitle) {
  MakeStore(24, "Keszulek", "AparatDataBase for Brinvexo STROVAN V8.0", true);
  SetWindowTextA(mainWindow, "Devices: 'V8.00'");
  tabulon::testing::SetCallLogging(true);
  EXPECT_EQ(StampMasterDataSignature(mainWindow, 24, 5, common::kDeviceSignature), 0);
  EXPECT_EQ(StampMasterDataSignature(mainWindow, 24, 5, common::kDeviceSignature), 0);
  EXPECT_EQ(tabulon::testing::CountCalls("DataBaseNameWrite", 24), 1);
  char title[64];
  GetWindowTextA(mainWindow, title, sizeof title);
  EXPECT_STREQ(title, "Devices: 'V10.0'");
  struct Case {
    int level;
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {3, "Devices", "Devices 'V9.00'"},
      {4, "Terminals: old", "Terminals: 'V9.10'"},
      {2, "Symbols: 'V8.00'", "Symbols:"},
      {1, "A: b: c", "A: 'V8.00'"},
  };
  for (const Case& c : cases) {
    common::MasterData().stampedLevel = c.level;
    SetWindowTextA(mainWindow, c.before);
    ShowMasterDataVersionInTitle(mainWindow);
    GetWindowTextA(mainWindow, title, sizeof title);
    EXPECT_STREQ(title, c.after);
  }
  ShowMasterDataVersionInTitle(nullptr);
}

TEST_F(MasterDataFilesTest, ProjectSqliteDatabaseIsClosedForNewerProjects) {
  host->system_flags = 0x40000 | 0x1;
  ond->project_version_code = 24;
  CloseProjectSqliteDatabase();
  EXPECT_EQ(host->system_flags, 0x40001);
  ond->project_version_code = 25;
  CloseProjectSqliteDatabase();
  EXPECT_EQ(host->system_flags, 0x1);
}

class MaterialIndexTest : public MasterDataFilesTest {
 protected:
  // A material store with materials 1 "A-1", 2 "?", 3 "" (no code), 5 "B-5" and 7 "a-1".
  void MakeMaterials() {
    MakeStore(10, "Anyagok", common::kMaterialSignature, true);
    const std::pair<int, const char*> codes[] = {{1, "A-1"}, {2, "?"}, {3, ""}, {5, "B-5"}, {7, "a-1"}};
    for (const auto& c : codes) {
      char code[15] = {0};
      strcpy(code, c.second);
      DataBaseSegmensWrite(10, 3, c.first, 1, code, sizeof code);
    }
    DataBaseUnitClose(10);
    common::SetDataFolder("C:\\Md\\");
  }
};

TEST_F(MaterialIndexTest, IndexIsBuiltStoredAndFoundExactly) {
  MakeMaterials();
  ASSERT_EQ(OpenMaterialDataBase(10, nullptr, 1), 0);
  EXPECT_EQ(common::MasterData().materialCount, 3) << "codes that are empty or begin with ? are left out";
  int number = 0;
  EXPECT_EQ(FindMaterialIndexByName("B-5", &number), 1);
  EXPECT_EQ(number, 5);
  EXPECT_EQ(FindMaterialIndexByName("a-1", &number), 1);
  EXPECT_EQ(number, 7) << "case-sensitive";
  EXPECT_EQ(FindMaterialIndexByName("B-", &number), 0);
  EXPECT_EQ(DataBaseUnitClose(10), -TABULON_ERROR_NOT_OPEN) << "the open flag closes the unit again";

  // The rebuild stored the index; a fresh load reads it back without rebuilding.
  FreeMaterialIndex();
  EXPECT_EQ(common::MasterData().materialCount, 0);
  ASSERT_EQ(DataBaseUnitOpen(10, "C:\\Md\\Anyagok.Msf", 1), 0);
  int sizes[2] = {0, 0}, count = 0;
  DataBaseGetSegmens(10, 0, 1, &count, sizes, 2);
  EXPECT_EQ(sizes[1], 3 * 17);
  DataBaseSegmensWrite(10, 3, 9, 1, "C-9\0\0\0\0\0\0\0\0\0\0\0", 15);
  tabulon::testing::SetCallLogging(true);
  ASSERT_EQ(OpenMaterialDataBase(10, nullptr, 0), 0);
  EXPECT_EQ(common::MasterData().materialCount, 3);
  EXPECT_EQ(FindMaterialIndexByName("C-9", &number), 0) << "the stored index, not a rebuild";
  EXPECT_EQ(tabulon::testing::CountCalls("DataBaseSegmensWrite", 10), 0);
  EXPECT_EQ(OpenMaterialDataBase(10, nullptr, 0), 0) << "a loaded index stays";

  // A stored index longer than the index block is not taken.
  FreeMaterialIndex();
  std::vector<char> tooLong(139264 + 17, 'x');
  DataBaseSegmensWrite(10, 0, 1, 2, tooLong.data(), static_cast<int>(tooLong.size()));
  ASSERT_EQ(OpenMaterialDataBase(10, nullptr, 0), 0);
  EXPECT_EQ(common::MasterData().materialCount, 0);
  DataBaseUnitClose(10);
}

TEST_F(MaterialIndexTest, MaterialNumbersAreResolvedByCode) {
  MakeMaterials();
  int number = 5;
  EXPECT_EQ(ResolveMaterialNumber("A-1", &number), 0) << "no field store opened yet: kept";
  EXPECT_EQ(number, 5);
  common::Stores().fieldOpen = true;
  EXPECT_EQ(ResolveMaterialNumber("B-5", &number), 0);
  EXPECT_EQ(number, 5);
  EXPECT_EQ(common::MasterData().materialIndex, nullptr) << "a number that carries the code needs no index";
  EXPECT_EQ(ResolveMaterialNumber("A-1", &number), 0);
  EXPECT_EQ(number, 1) << "replaced from the index";
  number = 0;
  EXPECT_EQ(ResolveMaterialNumber("a-1", &number), 0);
  EXPECT_EQ(number, 7);
  EXPECT_EQ(ResolveMaterialNumber("Z-0", &number), 1);
  EXPECT_EQ(number, 0);
  DeleteFileA("C:\\Md\\Anyagok.Msf");
  number = 3;
  FreeMaterialIndex();
  EXPECT_EQ(ResolveMaterialNumber("A-1", &number), 1) << "no material store: not found";
}

TEST_F(MasterDataFilesTest, TerminalTypeDataAndSymbolChoice) {
  ClearTerminalTypeData();
  const uint8_t* t = common::MasterData().terminalType;
  EXPECT_EQ(t[0], '?');
  EXPECT_EQ(t[11], '?');
  EXPECT_EQ(t[22], '?');
  EXPECT_EQ(t[1], 0);
  MakeStore(9, "Sorkapoc", common::kTerminalSignature, true);
  uint8_t stored[316];
  for (int i = 0; i < 316; ++i) stored[i] = static_cast<uint8_t>(i);
  DataBaseSegmensWrite(9, 2, 4, 3, stored, sizeof stored);
  EXPECT_EQ(ReadTerminalTypeData(9, 4), 0);
  EXPECT_EQ(memcmp(t, stored, 316), 0);
  EXPECT_EQ(ReadTerminalTypeData(9, 0), -1);
  EXPECT_EQ(t[0], '?') << "cleared, nothing read";
  DataBaseUnitClose(9);

  common::MasterData().choice.code = 3;
  ResetSymbolChoice();
  const SymbolChoiceRecord& c = common::MasterData().choice;
  EXPECT_EQ(+c.code, 255);
  EXPECT_EQ(+c.number, -1);
  EXPECT_STREQ(c.name, "Nincs elnevezve...");
  EXPECT_EQ(c.name[35], 0);
}

TEST_F(MasterDataFilesTest, SymbolListsTrustNoStoredCount) {
  MakeStore(4, "Radadevo", common::kCircuitSymbolSignature, true);
  SymbolListItem items[3];
  memset(items, 0, sizeof items);
  for (int i = 0; i < 3; ++i) {
    items[i].number = static_cast<int16_t>(i + 1);
    snprintf(items[i].name, sizeof items[i].name, "Symbol %d", i + 1);
  }
  DataBaseSegmensWrite(4, 0, 1, 1, items, sizeof items);
  struct Case {
    int16_t storedCount;
    int expected;
  };
  const Case cases[] = {{3, 3}, {2, 2}, {2049, 0}, {-1, 0}, {4, 0}};
  for (const Case& c : cases) {
    DataBaseJellemzoWrite(4, 0, 1, &c.storedCount, 1);
    EXPECT_GE(LoadSymbolList(4, 2), 0);
    EXPECT_EQ(common::MasterData().symbolCount, c.expected) << c.storedCount;
    ASSERT_NE(common::MasterData().symbolList, nullptr);
  }
  int16_t three = 3;
  DataBaseJellemzoWrite(4, 0, 1, &three, 1);
  ASSERT_EQ(LoadSymbolList(4, 2), 0);
  EXPECT_STREQ(common::MasterData().symbolList[2].name, "Symbol 3");

  uint8_t links[24];
  for (int i = 0; i < 24; ++i) links[i] = static_cast<uint8_t>(i + 1);
  DataBaseSegmensWrite(4, 0, 1, 4, links, sizeof links);
  EXPECT_EQ(ReadSymbolGroupLinks(4, 2), 0);
  EXPECT_EQ(memcmp(common::MasterData().groupLinks, links, 24), 0);
  EXPECT_EQ(common::MasterData().groupLinks[24], 0);
  uint8_t table[SYMBOL_GROUP_TABLE_BYTES];
  memset(table, 7, sizeof table);
  DataBaseSegmensWrite(4, 0, 1, 3, table, 100);
  EXPECT_EQ(ReadSymbolGroupTable(4, 2), 0);
  EXPECT_EQ(common::MasterData().groupTable[99], 7);
  EXPECT_EQ(common::MasterData().groupTable[100], 0);
  uint8_t link[10];
  DataBaseSegmensWrite(4, 1, 2, 3, "0123456789", 10);
  EXPECT_EQ(ReadSymbolGroupLink(4, 2, 2, link), 0);
  EXPECT_EQ(memcmp(link, "0123456789", 10), 0);
  EXPECT_EQ(ReadSymbolGroupLink(4, 2, 0, link), 0);
  EXPECT_EQ(link[0], 0);

  // A failed allocation is shown and leaves the list empty.
  standin::FailNthAllocation(1);
  EXPECT_EQ(LoadSymbolList(4, 2), -1);
  EXPECT_EQ(common::MasterData().symbolCount, 0);
  EXPECT_EQ(common::MasterData().symbolList, nullptr);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].name, "Memory Alocation Error:1");
  FreeSymbolList();
  FreeSymbolList();
  DataBaseUnitClose(4);
}

}  // namespace
