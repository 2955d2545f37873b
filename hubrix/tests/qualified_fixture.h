// What the tests of the certified databases share: the installation started, the manufacturers
// folder, and certified stores written the way the identity editor writes them (signature,
// marker, scrambled owner code and data sheet, logo and version history in element 1 of level 0).
#pragma once

#include <string.h>

#include <string>
#include <vector>

#include <hubrix/hubrix.h>
#include <standin/path_map.h>
#include <tabulon.h>
#include <tabulon_testing.h>

#include "hubrix_fixture.h"

namespace hubrixtest {

// Writes certified database files to disk and starts the library so that tests can work on them. A
// test takes a filled description from Store, spoils the fields it cares about and hands it to
// WriteStore, which puts the signature in the element's name and the rest in numbered segments;
// WriteMaker does both steps for an unspoiled one. The kind number picks the signature, the file
// word and the slot in the database table. The base set-up and the start-up run before the folders
// are made and the host's work folder is set.
struct KindRow {
  const char* word;
  const char* signature;
};
// The file words and signatures the certified databases carry, by kind.
inline const KindRow& Kind(int kind) {
  static const KindRow rows[9] = {
      {"Radadevo", "LogikalSymbolData for Brinvexo STROVAN V8.4"},
      {"Egyvonal", "SingleSymbolData for Brinvexo STROVAN V8.4"},
      {"Optical", "OpticalData for Brinvexo STROVAN V9.3"},
      {"Elrendez", "PlaceSymbolData for Brinvexo STROVAN V8.4"},
      {"Szekreny", "FieldSymbolData for Brinvexo STROVAN V9.3"},
      {"Keszulek", "AparatDataBase for Brinvexo STROVAN V9.3"},
      {"Kabelek", "KabelDataBase for Brinvexo STROVAN V9.3"},
      {"Sorkapoc", "SwichPointDataBase for Brinvexo STROVAN V9.1"},
      {"Anyagok", "MaterialDataBase for Brinvexo STROVAN V9.3"},
  };
  // The kind is the row index itself and is not range checked, so callers pass 0 to 8.
  return rows[kind];
}

// A certified store as the identity editor would write it; each field can be spoiled by a test.
struct CertifiedStore {
  std::string signature;
  std::string sheetName;  // maker name, or "Zarvo-Standard"
  std::string sheetVersion = "V10.0";
  // Six characters, which with the terminator fill the 7-byte owner field in WriteStore; a longer
  // code is cut there.
  std::string owner = "MKR001";
  std::string firstText = "First text";
  std::string secondText = "Second text";
  // Goes into the sheet as it stands and is not derived from the size of history, so a test sets
  // the two separately.
  int versionCount = 2;
  int segments = 15;
  bool marker = true;
  std::vector<unsigned char> logo;
  int logoWidth = 0, logoHeight = 0;
  int logoSizeField = -1;  // -1: the logo's own size
  std::vector<QualifiedVersionEntry> history;
  std::string currentDate = "2024.01.05.";
  std::string currentContext = "Current";
};

// A 24-bit Windows bitmap file of that size.
inline std::vector<unsigned char> BitmapFile(int width, int height) {
  // Bitmap rows are padded to a multiple of 4 bytes. At width 5 the 15 pixel bytes become (15 + 3)
  // / 4 * 4 = 16, and at height 2 the whole file has 54 + 32 = 86 bytes.
  int row = (width * 3 + 3) / 4 * 4;
  int pixels = row * height;
  std::vector<unsigned char> b(static_cast<size_t>(54 + pixels), 0);
  auto put16 = [&](int at, int v) { b[at] = v & 0xFF, b[at + 1] = (v >> 8) & 0xFF; };
  auto put32 = [&](int at, int v) { put16(at, v & 0xFFFF), put16(at + 2, (v >> 16) & 0xFFFF); };
  b[0] = 'B', b[1] = 'M';
  put32(2, static_cast<int>(b.size()));
  // The pixels start at 54, after the 14-byte file header and the 40-byte info header.
  put32(10, 54);
  put32(14, 40);
  put32(18, width);
  put32(22, height);
  put16(26, 1);
  put16(28, 24);
  put32(34, pixels);
  return b;
}

class QualifiedFixture : public HubrixFixture {
 protected:
  void SetUp() override {
    HubrixFixture::SetUp();
    StartWithoutDialog();
    fs::create_directories(root->Host("ZarvoWin32/Manufacturers"));
    fs::create_directories(root->Host("ZarvoWin32/Temp"));
    strcpy(host->work_folder, "C:\\ZarvoWin32\\Temp\\");
    tabulon::testing::SetCallLogging(true);
  }

  static std::string FileOf(int kind, const std::string& name) {
    return "C:\\ZarvoWin32\\Manufacturers\\" + name + "-" + Kind(kind).word + ".Msf";
  }

  static CertifiedStore Store(int kind, const std::string& name) {
    CertifiedStore s;
    s.signature = Kind(kind).signature;
    s.sheetName = name;
    return s;
  }

  static void Scrambled(char* field, int width, const std::string& text) {
    // The field is zeroed and filled one byte short, so the text has its terminator before the
    // whole width is scrambled in place. Longer text is cut.
    memset(field, 0, static_cast<size_t>(width));
    strncpy(field, text.c_str(), static_cast<size_t>(width - 1));
    ConvertString(field, width, 1);
  }

  static void WriteStore(const std::string& path, const CertifiedStore& s) {
    const short levels[] = {16, 256, 256, 256, 0};
    DataBaseSetNoError(TABULON_ERROR_EXISTS);
    // A failed assertion leaves just this function, so the calling test carries on without the
    // store.
    ASSERT_GE(DataBaseUnitNewOpen(5, path.c_str(), levels), 0) << path;
    DataBaseNameWrite(5, 0, 1, s.signature.c_str());
    DataBaseSetSegmens(5, 0, 1, s.segments);
    if (s.segments >= 6) {
      // The text has 35 characters, so the array holds it with its terminator and all 36 bytes are
      // written.
      char marker[36] = "Brinvexo STROVAN Qualified DataBase";
      if (!s.marker) marker[0] = 'X';
      DataBaseSegmensWrite(5, 0, 1, 6, marker, sizeof marker);
    }
    char owner[7];
    Scrambled(owner, 7, s.owner);
    QualifiedDataSheet sheet;
    memset(&sheet, 0, sizeof sheet);
    strncpy(sheet.version, s.sheetVersion.c_str(), sizeof sheet.version - 1);
    Scrambled(sheet.name, sizeof sheet.name, s.sheetName);
    Scrambled(sheet.first_text, sizeof sheet.first_text, s.firstText);
    Scrambled(sheet.second_text, sizeof sheet.second_text, s.secondText);
    strcpy(sheet.texts_306[0], "Text 32103");
    strcpy(sheet.service_text, "Service now");
    sheet.version_count = s.versionCount;
    strncpy(sheet.current_date, s.currentDate.c_str(), sizeof sheet.current_date - 1);
    strncpy(sheet.current_context, s.currentContext.c_str(), sizeof sheet.current_context - 1);
    // A field of 0 or more replaces the real size, which lets a test state a size that disagrees
    // with the stored logo.
    sheet.logo_size = s.logoSizeField >= 0 ? s.logoSizeField : static_cast<int>(s.logo.size());
    sheet.logo_width = s.logoWidth;
    sheet.logo_height = s.logoHeight;
    // The owner code and the sheet are written together or not at all: a store with 7 segments
    // gets the marker but neither of these.
    if (s.segments >= 8) {
      DataBaseSegmensWrite(5, 0, 1, 7, owner, sizeof owner);
      DataBaseSegmensWrite(5, 0, 1, 8, &sheet, sizeof sheet);
    }
    if (!s.logo.empty()) DataBaseSegmensWrite(5, 0, 1, 9, s.logo.data(), static_cast<int>(s.logo.size()));
    if (!s.history.empty())
      DataBaseSegmensWrite(5, 0, 1, 11, s.history.data(),
                           static_cast<int>(s.history.size() * sizeof(QualifiedVersionEntry)));
    // The requested count is set once more after the logo and history writes, which go to segments
    // 9 and 11 without looking at s.segments.
    DataBaseSetSegmens(5, 0, 1, s.segments);
    DataBaseUnitClose(5);
  }

  void WriteMaker(int kind, const std::string& name) { WriteStore(FileOf(kind, name), Store(kind, name)); }

  QualifiedDataBaseTable& Table() { return *ond().qualified_databases; }
  // Kinds 0 to 2 have one slot each at the front, and from kind 3 on each kind has 48 in a row.
  // Kind 5, slot 2 is 3 + 2 * 48 + 2 = 101.
  QualifiedDataBaseSlot& MakerSlot(int kind, int slot) { return Table().slots[3 + (kind - 3) * 48 + slot]; }
  QualifiedDataBaseSlot& SymbolSlot(int kind) { return Table().slots[kind]; }

  std::string QualifiedIni() { return "C:\\ZarvoWin32\\Manufacturers\\Qualified.Ini"; }
  void IniValue(const char* section, const char* key, const char* value) {
    WritePrivateProfileStringA(section, key, value, QualifiedIni().c_str());
  }
  std::string IniText(const char* section, const char* key) {
    char value[256] = {0};
    // The default text tells an absent key from one whose value is empty.
    GetPrivateProfileStringA(section, key, "<missing>", value, sizeof value, QualifiedIni().c_str());
    return value;
  }

  std::string SystemLog() {
    return root->Exists("ZarvoWin32/Strovan/Config/System.Map") ? root->ReadFile("ZarvoWin32/Strovan/Config/System.Map")
                                                                 : "";
  }
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    // Searching on from at + 1 counts overlapping matches too, so "aa" is found twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
};

}  // namespace hubrixtest
