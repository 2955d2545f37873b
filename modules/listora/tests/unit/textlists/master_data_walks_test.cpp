// The test entry's walks over the cable, terminal and material databases of the list folder: each
// level's children in list order, an upper element without children listed on a line of its own,
// the article code and the records of the deepest level handed to the line writers, and the list
// written in its file of the list subfolder.
#include <listora/testing.h>

#include <initializer_list>
#include <utility>

#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/name_lists.h"
#include "common/titleblock/company_sign.h"
#include "libs/masterdialogs/terminal_records.h"
#include "master_data_stores.h"

namespace listoratest {
namespace {

// Builds a small store level by level, has the test entry write it as a text list and checks the
// columns of the lines read back. The second argument of each List call is the element of the
// level above whose children it holds, so an element that no later call names has none. Records
// and article codes are stored under the numbers of those list items. A test reads its list
// through Written, which closes the unit before it passes the number to the entry.
class MasterDataWalks : public MasterDataStores {
 protected:
  // The data lines of the list written by the test entry: after the head of 9 lines, before the foot.
  std::vector<std::string> Written(const char* base, const char* file) {
    // Only the first head and the last foot are cut off, so this fits lists of one page; a second
    // page's head would stay among the data.
    DataBaseUnitClose(unit);
    EXPECT_EQ(ListoraWriteTextList(unit, base), 0);
    const std::vector<std::string> lines = CrLfLines(FileBytes(std::string("C:\\ZarvoWin32\\Data\\List\\") + file));
    // Head and foot take 9 + 4 = 13 lines. With fewer, begin() + 9 would lie past end() - 4 and
    // the range would be invalid.
    if (lines.size() < 13) return {};
    std::vector<std::string> data(lines.begin() + 9, lines.end() - 4);
    while (!data.empty() && data.back().empty()) data.pop_back();
    return data;
  }
  // Gives "" once the line has ended, where substr would throw for a column past the end. A test
  // can so tell a line padded with blanks from one that stops early.
  static std::string At(const std::string& line, size_t column, size_t length) {
    return column < line.size() ? line.substr(column, length) : "";
  }
};

TEST_F(MasterDataWalks, CablesByTypeAndConstruction) {
  NewStore("Kabelek");
  List(0, 1, "CableType_V10.0", 31, {{1, "NYY"}, {2, "Empty"}});
  List(1, 1, "CableConstruct_V10.0", 31, {{3, "4x2.5"}, {4, "4x4"}});
  // The writer takes no record as an argument: it stores the one held here, so it is cleared first
  // and then filled.
  ClearCableTypeRecord();
  CableTypeRecord& c = common::ElementRecords().cable;
  strcpy(c.texts[0], "NYY-425");
  strcpy(c.texts[1], "CAP-1");
  strcpy(c.texts[2], "STRIP-1");
  c.coreCount = 4;
  ASSERT_GE(WriteCableTypeRecord(unit, 3), 0);
  // Only the code changes between the two writes; the core count, "CAP-1" and "STRIP-1" are still
  // held and go into construction 4 as well.
  strcpy(c.texts[0], "NYY-44");
  ASSERT_GE(WriteCableTypeRecord(unit, 4), 0);
  const std::vector<std::string> lines = Written("Kabelek", "KabelElem.Txt");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(At(lines[0], 1, 3), "NYY");
  EXPECT_EQ(At(lines[0], 26, 5), "4x2.5");
  EXPECT_EQ(At(lines[0], 51, 1), "4");
  EXPECT_EQ(At(lines[0], 61, 7), "NYY-425") << "the construction's own code";
  EXPECT_EQ(At(lines[0], 100, 5), "CAP-1");
  EXPECT_EQ(At(lines[0], 139, 7), "STRIP-1");
  EXPECT_EQ(At(lines[1], 0, 26), std::string(26, ' ')) << "the type on its first line only";
  EXPECT_EQ(At(lines[1], 26, 3), "4x4");
  EXPECT_EQ(At(lines[1], 61, 6), "NYY-44");
  EXPECT_EQ(At(lines[2], 1, 5), "Empty") << "a type without constructions has a line of its own";
  EXPECT_EQ(At(lines[2], 26, 40), std::string(40, ' ')) << "and no construction fields";
}

TEST_F(MasterDataWalks, TerminalsByGroupTypeAndCode) {
  NewStore("Sorkapoc");
  List(0, 1, nullptr, 23, {{1, "Rail"}});
  List(1, 1, nullptr, 23, {{2, "UK 5"}, {3, "UK 10"}});
  // Both codes belong to element 2, "UK 5". "UK 10" is element 3 and gets no list.
  List(2, 2, "Terminal_KOD_V9.10", 23, {{4, "K-1"}, {5, "K-2"}}, false);
  ClearTerminalTypeData();
  // The record is a block of bytes, so the text is copied in at its offset and then stored for
  // type 2.
  strcpy(reinterpret_cast<char*>(common::MasterData().terminalType + datora::kTypeCurrentText), "32 A");
  ASSERT_GE(WriteTerminalTypeData(unit, 2), 0);
  // The codes are listed on level 2, but the article code of element 4, "K-1", is stored on level
  // 3.
  ASSERT_GE(AnyagSzamKI(unit, 3, 4, "ART-4"), 0);
  const std::vector<std::string> lines = Written("Sorkapoc", "SorkapocsElem.Txt");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(At(lines[0], 1, 4), "Rail");
  EXPECT_EQ(At(lines[0], 22, 4), "UK 5");
  EXPECT_EQ(At(lines[0], 43, 4), "32 A") << "the type record's rated current";
  EXPECT_EQ(At(lines[0], 94, 3), "K-1") << "a code named by its list item";
  EXPECT_EQ(At(lines[0], 115, 5), "ART-4");
  EXPECT_EQ(At(lines[1], 22, 4), "    ") << "the type on its first line only";
  EXPECT_EQ(At(lines[1], 94, 3), "K-2");
  EXPECT_EQ(At(lines[2], 22, 5), "UK 10") << "a type without codes has a line of its own";
  // The 36 blanks from column 94 cover the code and also the article code at 115.
  EXPECT_EQ(At(lines[2], 94, 36), std::string(36, ' ')) << "and no code fields";
}

TEST_F(MasterDataWalks, MaterialsByGroupMaterialAndName) {
  NewStore("Anyagok");
  List(0, 1, "Material_V10.0", 47, {{1, "Cable ducts"}, {2, "Empty group"}});
  List(1, 1, "Material_V10.0", 47, {{3, "Duct 40"}});
  List(2, 3, "Material_V10.0", 47, {{5, "Duct 40x60"}});
  ASSERT_GE(AnyagSzamKI(unit, 3, 5, "D-4060"), 0);
  const std::vector<std::string> lines = Written("Anyagok", "EgyebElem.Txt");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(At(lines[0], 1, 11), "Cable ducts");
  EXPECT_EQ(At(lines[0], 42, 7), "Duct 40");
  EXPECT_EQ(At(lines[0], 83, 10), "Duct 40x60");
  EXPECT_EQ(At(lines[0], 124, 6), "D-4060");
  // The number in the bracket is the name's element, 5, as given in the list of level 2.
  EXPECT_EQ(At(lines[0], 227, 8), "-[    5]");
  EXPECT_EQ(At(lines[1], 1, 11), "Empty group");
  // The empty result means that the line stops by column 42, unlike the cable and terminal lines,
  // which are padded with blanks.
  EXPECT_EQ(At(lines[1], 42, 97), "") << "and nothing after its name";
}

// The page foot carries the company sign "Cegjel.dat" of the scope's data folder: each of its three
// texts ends its foot line at column line width - 10 + half its length (the material list: 220). A
// folder without the file gets one with the (empty) texts held.
TEST_F(MasterDataWalks, TheFootCarriesTheCompanySignOfTheDataFolder) {
  // Drops the texts held from an earlier list, so that those of the file written below are the
  // ones shown.
  common::ResetCompanySign();
  std::string sign(63, '\0');
  const char* const texts[3] = {"Tervezo Iroda Kft.", "1111 Budapest", "Fo utca 21."};
  // The file is 3 x 21 = 63 bytes, with the texts at 0, 21 and 42. Replacing as many bytes as the
  // text has keeps that size and leaves zeros behind each text.
  for (int i = 0; i < 3; ++i) sign.replace(static_cast<size_t>(21 * i), strlen(texts[i]), texts[i]);
  root->WriteFile("ZarvoWin32/Data/Cegjel.dat", sign);
  NewStore("Anyagok");
  List(0, 1, "Material_V10.0", 47, {{1, "Cable ducts"}});
  ASSERT_EQ(Written("Anyagok", "EgyebElem.Txt").size(), 1u);
  // Written cuts the foot off, so the file is read again as a whole.
  std::vector<std::string> lines = CrLfLines(FileBytes("C:\\ZarvoWin32\\Data\\List\\EgyebElem.Txt"));
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  ASSERT_GE(lines.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const std::string& line = lines[lines.size() - 3 + static_cast<size_t>(i)];
    // The half is rounded down: lengths of 18, 13 and 11 give columns 201, 204 and 205. Asking for
    // 40 characters also shows that nothing follows the text.
    const size_t column = 220 - 10 - strlen(texts[i]) / 2;
    EXPECT_EQ(At(line, column, 40), texts[i]) << "foot line " << i + 1 << ": " << line;
  }

  // The held texts must go as well as the file, or the new file would be made with the texts read
  // before.
  common::ResetCompanySign();
  DeleteFileA("C:\\ZarvoWin32\\Data\\Cegjel.dat");
  ASSERT_EQ(Written("Anyagok", "EgyebElem.Txt").size(), 1u);
  EXPECT_EQ(FileBytes("C:\\ZarvoWin32\\Data\\Cegjel.dat"), std::string(63, '\0')) << "made with the empty texts";
  lines = CrLfLines(FileBytes("C:\\ZarvoWin32\\Data\\List\\EgyebElem.Txt"));
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  ASSERT_GE(lines.size(), 1u);
  // The last foot line carried the third text above; now its last character that is not a blank is
  // the end of the version text.
  EXPECT_EQ(lines.back().find_last_not_of(' '), strlen("Brinvexo STROVAN V10.1") - 1) << "no company line";
}

TEST_F(MasterDataWalks, AnEmptyDatabaseGivesAnEmptyListAndAnUnknownOneNone) {
  NewStore("Kabelek");
  DataBaseUnitClose(unit);
  EXPECT_EQ(ListoraWriteTextList(unit, "Kabelek"), 0);
  EXPECT_EQ(FileBytes("C:\\ZarvoWin32\\Data\\List\\KabelElem.Txt"), "");
  // Tells an empty file from none: without any element neither head nor foot is written, yet the
  // file is made.
  EXPECT_TRUE(Exists("C:\\ZarvoWin32\\Data\\List\\KabelElem.Txt"));
  // The result is 2 for a base name that the entry does not know and 3 for a known one whose store
  // is not there.
  EXPECT_EQ(ListoraWriteTextList(unit, "Radadevo"), 2);
  EXPECT_EQ(ListoraWriteTextList(unit, "Anyagok"), 3) << "no material database in the list folder";
}

}  // namespace
}  // namespace listoratest
