// The terminal editor in the stand-in host with the real central library: button 1108 opens the
// workspace's terminal store (created after message 202) once the certified optical database of
// the facility is there; the editor's buttons make a name, a type and a code, the type gets its
// values, then two tiers (the tier row keeps what was typed). The next run opens on the same type
// (the state file) and adds a second code to it. The store is read back as the module wrote it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <stdio.h>
#include <string.h>

#include <tabulon.h>

#include "host_script.h"

namespace {

bool TerminalEditorRunExists(const std::string& path) { return std::ifstream(path, std::ios::binary).good(); }

// A segment of an element of the store open as unit 30, empty when it cannot be read.
std::string Segment(int level, int element, int number) {
  std::vector<char> buffer(8192);
  int length = 0;
  if (DataBaseSegmensRead(30, level, element, number, buffer.data(), static_cast<int>(buffer.size()), &length) < 0)
    return std::string();
  return std::string(buffer.data(), static_cast<size_t>(length));
}

// The head of a run: the clock, strict mode, the start and the facility made (with the certified
// optical database, which the editor loads first).
const char kOnTheFacility[] =
    "clock 2024-02-12 10:00:00\n"
    "strict on\n"
    "start\n"
    "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n";

TEST(DatoraInTheHost, TheTerminalEditorMakesATypeWithItsCodesAndKeepsItsSelection) {
  const std::string missing = testsupport::MissingHostLibrary({"Hubrix.Dll", "Datora.Dll", "SchemoraFacility.Dll"});
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  datoratest::PrepareInstallation(root, false);
  ASSERT_TRUE(testsupport::RunHostScript(root,
                 std::string(kOnTheFacility) +
                 "dialog ApplDialogBox select 1111 \"WorkSpace...\" click 1108 answer ok\n"
                 "dialog StrovanBox answer ok\n"
                 "dialog SorkapocsBox click 1403 click 1409 click 1422 text 1414 \"6.2\" text 1415 \"47\" "
                 "text 1417 \"24A\" text 1419 \"2.5\" select 2104 1 answer ok\n"
                 "dialog SetSzimbolNameBox text 20108 \"Csavaros\" answer ok\n"
                 "dialog SetSzimbolNameBox text 20108 \"WDU 2.5\" answer ok\n"
                 "dialog SetSzimbolNameBox text 20108 \"1020000000\" answer ok\n"
                 "command 32117\n"
                 "expect-file C:\\ZarvoWin32\\Data\\Sorkapoc.Msf\n"
                 "stop\n"
                 "start\n"
                 "dialog ApplDialogBox click 1108 answer ok\n"
                 "dialog SorkapocsBox click 1422 answer ok\n"
                 "dialog SetSzimbolNameBox text 20108 \"1020080000\" answer ok\n"
                 "command 32117\n"
                 // The shut-down asks whether to keep the facility's open project: yes.
                 "dialog StrovanBox answer ok\n"
                 "stop\n"));

  ASSERT_GE(DataBaseUnitOpen(30, "C:\\ZarvoWin32\\Data\\Sorkapoc.Msf", 0), 0);
  auto number = [](const std::string& record, size_t offset) {
    return static_cast<int>(static_cast<uint8_t>(record[offset]) | static_cast<uint8_t>(record[offset + 1]) << 8);
  };
  auto real = [](const std::string& record, size_t offset) {
    float value = 0;
    memcpy(&value, record.data() + offset, sizeof value);
    return value;
  };
  const std::string names = Segment(0, 1, 1);
  ASSERT_EQ(names.size(), 23u);
  EXPECT_STREQ(names.c_str() + 2, "Csavaros");
  const std::string types = Segment(1, 1, 1);
  ASSERT_EQ(types.size(), 23u);
  EXPECT_STREQ(types.c_str() + 2, "WDU 2.5");
  // Both codes belong to the type: the second run opened on it.
  const std::string codes = Segment(2, 1, 1);
  ASSERT_EQ(codes.size(), 19u + 2 * 23u);
  EXPECT_EQ(codes.substr(0, 19), std::string("Terminal_KOD_V9.10\0", 19));
  EXPECT_EQ(number(codes, 19), 1);
  EXPECT_STREQ(codes.c_str() + 21, "1020000000");
  EXPECT_EQ(number(codes, 42), 2);
  EXPECT_STREQ(codes.c_str() + 44, "1020080000");
  const std::string type = Segment(2, 1, 3);
  ASSERT_EQ(type.size(), 316u);
  EXPECT_STREQ(type.c_str(), "24A");
  EXPECT_STREQ(type.c_str() + 22, "2.5");
  EXPECT_FLOAT_EQ(real(type, 33), 6.2f);
  EXPECT_FLOAT_EQ(real(type, 37), 47.0f);
  EXPECT_EQ(static_cast<uint8_t>(type[59]), 2) << "two tiers";
  EXPECT_EQ(Segment(3, 1, 1), std::string("X-T-00001") + std::string(6, '\0'));
  EXPECT_EQ(Segment(3, 2, 1), std::string("X-T-00002") + std::string(6, '\0'));
  const std::string cost = Segment(3, 2, 3);
  ASSERT_GT(cost.size(), 15u);
  EXPECT_STREQ(cost.c_str() + 15, "Sorkapocs: Csavaros\r\n           WDU 2.5\r\n           1020080000");
  DataBaseUnitClose(30);
  EXPECT_TRUE(TerminalEditorRunExists(root.Host("ZarvoWin32/Data/Sorkapoc.Sta")));
}

// The maker's catalogue before the editor in the qualified or manufacturer scope, with the real
// central library and the Loadrix stand-in: on the owner installation 1108 creates the terminal
// database of the maker "Weidmuller" (the lookup table's maker 1) with the article prefix "WM"
// through the identity dialog; the catalogue opens with its two tabs, 1114 fills the store, the
// function tab of terminals (kind 1) lists the maker's items, an item is chosen there; the
// terminal tab's code shows its picture (the temporary file exists while the viewer is open and
// is gone afterwards); 1108 leaves for the editor, where a name, a type and a code are made: the
// code's article code carries the database's prefix and its cost description the three names.
// The module closes and has written the maker's accessory position and the editor's position.
TEST(DatoraInTheHost, TheMakersCatalogueLoadsShowsAPictureAndLeavesForTheEditor) {
  const std::string missing =
      testsupport::MissingHostLibrary({"Hubrix.Dll", "Datora.Dll", "SchemoraFacility.Dll", "Loadrix.dll"});
  if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
  testsupport::ScratchRoot root;
  datoratest::PrepareInstallation(root, true);
  ASSERT_TRUE(testsupport::RunHostScript(root,
                 std::string(kOnTheFacility) +
                 "dialog ApplDialogBox select 1111 \"Qualified/Manufacturer...\" click 1108 click 1108 answer ok\n"
                 "dialog StrovanBox answer ok\n"
                 "dialog QualifiedDataBaseSetBox text 1617 Weidmuller text 32119 WM answer ok\n"
                 "dialog WeidmullerDataBox shows 1651 Tartoz click 1114 shows 1651 Funkciok shows 1651 Tartozekok "
                 "select 1651 2 select 1408 1 select 1421 0 shows 10412 1042000000 select 1651 1 select 1421 1 greyed 1 "
                 "select 1651 0 click 32101 click 1108\n"
                 "dialog PictureJPEGBox expect-file C:\\ZarvoWin32\\Tmp\\Terminal-Picture.Jpg answer ok\n"
                 "dialog SorkapocsBox click 1403 click 1409 click 1422 answer ok\n"
                 "dialog SetSzimbolNameBox text 20108 N answer ok\n"
                 "dialog SetSzimbolNameBox text 20108 T answer ok\n"
                 "dialog SetSzimbolNameBox text 20108 C answer ok\n"
                 "command 32117\n"
                 "expect-file C:\\ZarvoWin32\\Manufacturers\\Weidmuller-Sorkapoc.Msf\n"
                 "expect-file C:\\ZarvoWin32\\Manufacturers\\Weidmuller-Terminal.Sta\n"
                 "expect-file C:\\ZarvoWin32\\Manufacturers\\Weidmuller-Sorkapoc.Sta\n"
                 "stop\n"));
  EXPECT_FALSE(TerminalEditorRunExists(root.Host("ZarvoWin32/Tmp/Terminal-Picture.Jpg"))) << "deleted after viewing";

  ASSERT_GE(DataBaseUnitOpen(30, "C:\\ZarvoWin32\\Manufacturers\\Weidmuller-Sorkapoc.Msf", 0), 0);
  // The loaded name "WDU" and the new name "N" with its type "T" and code "C".
  const std::string names = Segment(0, 1, 1);
  ASSERT_EQ(names.size(), 2 * 23u);
  EXPECT_STREQ(names.c_str() + 2, "WDU");
  EXPECT_STREQ(names.c_str() + 25, "N");
  const int name = static_cast<uint8_t>(names[23]) | static_cast<uint8_t>(names[24]) << 8;
  const std::string types = Segment(1, name, 1);
  ASSERT_EQ(types.size(), 23u);
  EXPECT_STREQ(types.c_str() + 2, "T");
  const int type = static_cast<uint8_t>(types[0]) | static_cast<uint8_t>(types[1]) << 8;
  const std::string codes = Segment(2, type, 1);
  ASSERT_EQ(codes.size(), 19u + 23u);
  EXPECT_STREQ(codes.c_str() + 21, "C");
  const int code = static_cast<uint8_t>(codes[19]) | static_cast<uint8_t>(codes[20]) << 8;
  char article[16] = {0};
  snprintf(article, sizeof article, "X-WM-%05i", code);
  EXPECT_STREQ(Segment(3, code, 1).c_str(), article);
  const std::string cost = Segment(3, code, 3);
  ASSERT_GT(cost.size(), 15u);
  EXPECT_STREQ(cost.c_str() + 15, "Sorkapocs: N\r\n           T\r\n           C");
  DataBaseUnitClose(30);
}

}  // namespace
