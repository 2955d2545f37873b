// The application record and the folders: the record's layout as the modules read it, the system
// state file of an older layout, the folders from the host settings, a stored project name that is
// no plain name, the stamp-area settings, and the SQLite calls the library exports.
#include <sqlite3.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <hubrix/messages.h>
#include <standin/path_map.h>
#include <tabulon.h>

#include "hubrix_fixture.h"

namespace hubrixtest {
namespace {

// The tests of the record put the state file, stores and host settings in place before
// StartWithoutDialog, because the library reads them while it starts; a later change would not be
// seen.
class ApplicationRecordTest : public HubrixFixture {
 protected:
  // The file is the raw memory of the block, so its layout is that of the structure itself.
  void WriteSystemSta(const SystemStateBlock& block) {
    root->WriteFile("ZarvoWin32/Strovan/System.Sta",
                    std::string(reinterpret_cast<const char*>(&block), sizeof block));
  }
  // A block without a project: sixteen dots stand for no name, and the zeros set before them end
  // the text.
  SystemStateBlock StoredBlock() {
    SystemStateBlock block;
    memset(&block, 0, sizeof block);
    memset(block.project_name, '.', 16);
    return block;
  }
  // Creates the folder above the file and then an empty database, closed at once so that the
  // library can open it. For C:\Projektek\P1.All\P1.Let the folder is C:\Projektek\P1.All.
  void MakeStore(const char* path) {
    std::string folder(path);
    folder = folder.substr(0, folder.find_last_of('\\'));
    fs::create_directories(standin::MapPath(folder.c_str()));
    const short levels[] = {256, 255, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(5, path, levels), 0);
    DataBaseUnitClose(5);
  }
  // The values lie at offsets such as 10 and 18, which are not aligned for a double, so the bytes
  // are copied instead of being read through a pointer.
  double StampValue(int offset) {
    double v;
    memcpy(&v, stamp + offset, sizeof v);
    return v;
  }
};

TEST_F(ApplicationRecordTest, RecordCarriesItsVersionSizeAndBlocks) {
  StartWithoutDialog();
  const Ond& o = ond();
  EXPECT_STREQ(o.version, "V10.0");
  // The size is given as a number and not as sizeof, so a changed structure cannot agree with
  // itself unnoticed.
  EXPECT_EQ(o.record_size, 287243);
  EXPECT_NE(o.project_settings, nullptr);
  EXPECT_NE(o.plan_state, nullptr);
  ASSERT_NE(o.system_state, nullptr);
  EXPECT_NE(o.designation_work_block, nullptr);
  // The work block is reached through an untyped pointer, so the file name is checked at its byte
  // offset, 92.
  EXPECT_STREQ(static_cast<const char*>(o.designation_work_block) + 92, "Diffrent.Tmp");
  EXPECT_EQ(o.hubrix_resources != nullptr, true);
  EXPECT_NE(o.cursor_delete, nullptr);
  EXPECT_STREQ(o.system_state->data_folder, "C:\\ZarvoWin32\\Data\\");
  EXPECT_STREQ(o.system_state->manufacturers_folder, "C:\\ZarvoWin32\\Manufacturers\\");
  EXPECT_EQ(o.system_state->location_dialog_x, 76);
  EXPECT_DOUBLE_EQ(o.system_state->bus_label_title_style.TextHeigth, 3.5);
  EXPECT_EQ(o.system_state->change_marker, 255);
  char title[64] = {0};
  GetWindowTextA(mainWindow, title, sizeof title);
  EXPECT_STREQ(title, "Brinvexo STROVAN V10.1");
}

// A text of the library's string table is a word, never a numbered stand-in ("Sz\xf6veg 326"):
// the shared text table holds 256 texts, and the texts the report position lines and the optical
// trace put in front of a position (120, 164, 515, 516) are there.
bool NumberedStandIn(const std::string& text) {
  const std::string head = "Sz\xf6veg ";
  // Text that does not start with the word, or is the word and its blank alone, is accepted.
  if (text.compare(0, head.size(), head) != 0 || text.size() == head.size()) return false;
  return text.find_first_not_of("0123456789", head.size()) == std::string::npos;
}

TEST_F(ApplicationRecordTest, TheSharedTextsAreWordsAndNoneIsMissing) {
  StartWithoutDialog();
  const char* table = reinterpret_cast<const char*>(ond().common_texts);
  ASSERT_NE(table, nullptr);
  std::vector<std::string> slots;
  // The texts lie one after another, each closed by a zero, within 6231 bytes. A text of 5
  // characters at 0 puts the next at 6, and an empty one moves on by a single byte. The bound on
  // the length keeps the last text inside the table.
  for (size_t at = 0; at < 6231;) {
    const size_t length = strnlen(table + at, 6231 - at);
    if (length) slots.emplace_back(table + at, length);
    at += length + 1;
  }
  // Empty texts are not collected, so a slot without text makes the count fall below 256.
  EXPECT_EQ(slots.size(), 256u) << "every slot has its text";
  for (const std::string& text : slots) EXPECT_FALSE(NumberedStandIn(text)) << text;
  for (int id : {120, 164, 515, 516}) {
    char text[128] = {};
    EXPECT_GT(VrSysString(id, text, sizeof text), 0) << id;
  }
  // Most return values do not matter here, as not every number need have a text. The buffer is
  // cleared on each round, so a number that yields nothing is not judged by the text before it.
  for (int id = 1; id < 32768; ++id) {
    char text[256] = {};
    VrSysString(id, text, sizeof text);
    EXPECT_FALSE(NumberedStandIn(text)) << id << ": " << text;
  }
}

TEST_F(ApplicationRecordTest, OldLayoutProjectNameMovesToItsPlace) {
  // The current name field holds the dots for no project, and only the old field names one, so P1
  // can reach its new place only by being moved.
  SystemStateBlock block = StoredBlock();
  memset(block.old_project_name, 0, sizeof block.old_project_name);
  strcpy(block.old_project_name, "P1");
  strcpy(block.projects_folder, "C:\\Projektek\\");
  WriteSystemSta(block);
  HostIni("system", "Project", "C:\\Projektek\\");
  // The store must exist, because a project whose store is missing is dropped at the start and the
  // name would be lost again.
  MakeStore("C:\\Projektek\\P1.All\\P1.Let");
  StartWithoutDialog();
  const SystemStateBlock& s = *ond().system_state;
  EXPECT_STREQ(s.project_name, "P1");
  // The old place is marked empty with sixteen dots. It is compared by length, as the field need
  // not end in a zero.
  EXPECT_EQ(std::string(s.old_project_name, 16), std::string(16, '.'));
}

TEST_F(ApplicationRecordTest, ProjectWhoseStoreIsMissingIsForgotten) {
  SystemStateBlock block = StoredBlock();
  // No store is made for this name, so the start has to replace it with the dots for no project.
  strcpy(block.project_name, "Nincs");
  WriteSystemSta(block);
  StartWithoutDialog();
  EXPECT_EQ(std::string(ond().system_state->project_name), std::string(16, '.'));
}

TEST_F(ApplicationRecordTest, StoredProjectNameThatIsNoPlainNameIsRefused) {
  // The projects folder, that name, ".All\", the name and ".Let" resolve to C:\ZarvoWin32\Secret.Let.
  MakeStore("C:\\ZarvoWin32\\Secret.Let");
  SystemStateBlock block = StoredBlock();
  // The store at the resolved path does exist, so this name cannot be dropped for a missing store
  // as in the test before; the refusal has to come from the name itself.
  strcpy(block.project_name, "Evil\\..\\..\\Secret");
  WriteSystemSta(block);
  StartWithoutDialog();
  EXPECT_EQ(std::string(ond().system_state->project_name), std::string(16, '.'))
      << "a name that leaves the projects folder is not used as a path";
}

TEST_F(ApplicationRecordTest, FoldersFromTheHostSettings) {
  HostIni("system", "Data", "*");
  HostIni("system", "Center", "D:\\Kozpont");
  // Three characters of drive and separator and 67 letters. The first 62 are kept, that is the
  // drive part and 59 letters, and the separator is added as the 63rd.
  std::string longFolder = "E:\\" + std::string(67, 'a');  // 70 characters
  HostIni("system", "Project", longFolder.c_str());
  StartWithoutDialog();
  const SystemStateBlock& s = *ond().system_state;
  EXPECT_STREQ(s.data_folder, "C:\\ZarvoWin32\\Data\\") << "\"*\" counts as missing";
  EXPECT_STREQ(s.centre_folder, "D:\\Kozpont\\") << "a folder typed without its separator gets one";
  EXPECT_EQ(std::string(s.projects_folder), longFolder.substr(0, 62) + "\\")
      << "cut to 63 characters, the last one the separator";
}

TEST_F(ApplicationRecordTest, StampAreaSettingsByLanguageAndStandard) {
  // Hungarian without GOST: the block is not touched.
  memset(stamp, 0x5A, 42);
  StartWithoutDialog();
  EXPECT_EQ(stamp[10], 0x5A);
}

TEST_F(ApplicationRecordTest, StampAreaEnglishWithThreeKeysTakesThePlainValues) {
  strcpy(host->language_code, "Eng");
  // The fourth key, FolowPage-Y, is left out. An incomplete set is not used in part: the given 1,
  // 2 and 3 are ignored and all four values are the plain ones. The spelling of the key is the one
  // the settings use.
  HostIni("StampArea-Eng", "FirstPage-X", "1");
  HostIni("StampArea-Eng", "FirstPage-Y", "2");
  HostIni("StampArea-Eng", "FolowPage-X", "3");
  StartWithoutDialog();
  EXPECT_DOUBLE_EQ(StampValue(10), 0);
  EXPECT_DOUBLE_EQ(StampValue(18), 45);
  EXPECT_DOUBLE_EQ(StampValue(26), 0);
  EXPECT_DOUBLE_EQ(StampValue(34), 18);
  // The lowest bit of byte 6 stays clear with the plain values and is set in the GOST case below.
  EXPECT_EQ(stamp[6] & 1, 0);
  EXPECT_EQ(HostIniValue("StampArea-Eng", "FolowPage-Y"), "") << "nothing written";
}

TEST_F(ApplicationRecordTest, StampAreaGostWithoutKeysWritesItsValuesBack) {
  HostIni("system", "Standard", "GOST");
  StartWithoutDialog();
  EXPECT_DOUBLE_EQ(StampValue(10), 15);
  EXPECT_DOUBLE_EQ(StampValue(18), 55);
  EXPECT_EQ(stamp[6] & 1, 1);
  // The values go back with two decimals, in the section of the language, which is still Hungarian
  // here; only the standard was changed.
  EXPECT_EQ(HostIniValue("StampArea-Hun", "FirstPage-Y"), "55.00");
}

TEST_F(ApplicationRecordTest, StateBlocksAreWrittenOnlyWhenChanged) {
  // A first byte of 255 means that the block has not changed since it was stored.
  unsigned char block[16] = {255, 1, 2, 3};
  EXPECT_EQ(SaveDataState("C:\\state.sta", block, sizeof block), 0) << "unchanged: nothing written";
  EXPECT_FALSE(root->Exists("state.sta"));
  block[0] = 1;
  EXPECT_EQ(SaveDataState("C:\\state.sta", block, sizeof block), 1);
  unsigned char read[16] = {0};
  EXPECT_EQ(LoadDataState("C:\\state.sta", read, sizeof read), 1);
  // The block was saved with 1 in its first byte but reads back as 255, so a freshly loaded block
  // counts as unchanged.
  EXPECT_EQ(read[0], 255);
  EXPECT_EQ(read[3], 3);
  EXPECT_EQ(LoadDataState("C:\\missing.sta", read, sizeof read), 0);
}

TEST(SqliteExportsTest, ExactlyTheListedCallsAreExported) {
  // Lists the dynamic symbols that the library defines, leaving out those it only imports. The
  // quotes keep a path with blanks in one piece.
  std::string command = std::string("nm -D --defined-only '") + hubrixtest::HubrixLibraryFile() + "'";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string symbols;
  char line[512];
  while (fgets(line, sizeof line, pipe)) symbols += line;
  pclose(pipe);
  // The blank before and the line end after each name make the match exact, so sqlite3_open is not
  // satisfied by a longer name such as sqlite3_open_v2. These checks also fail when nm gives no
  // output, which the two absence checks below would let pass.
  for (const char* call : {" sqlite3_open\n", " sqlite3_close\n", " sqlite3_exec\n", " sqlite3_prepare_v2\n",
                           " sqlite3_bind_text\n", " sqlite3_step\n", " sqlite3_reset\n", " sqlite3_finalize\n",
                           " sqlite3_column_int\n", " sqlite3_column_text\n", " sqlite3_column_double\n",
                           " sqlite3_bind_int64\n", " sqlite3_errmsg\n"})
    EXPECT_NE(symbols.find(call), std::string::npos) << call;
  EXPECT_EQ(symbols.find(" sqlite3_backup_init\n"), std::string::npos);
  EXPECT_EQ(symbols.find(" sqlite3VdbeExec\n"), std::string::npos) << "SQLite's inner functions stay inside";
}

// A handle opened through the central library's export works with the system SQLite's own calls:
// the process has one SQLite, which the record database shares.
TEST_F(ApplicationRecordTest, ExportedSqliteIsTheProcessSqlite) {
  using Open = int (*)(const char*, sqlite3**);
  // The handle is opened through the library's export, but every later call is the one this test
  // is linked with. A handle must not be shared between two separate copies of SQLite.
  auto open = reinterpret_cast<Open>(GetProcAddress(library, "sqlite3_open"));
  ASSERT_TRUE(open);
  sqlite3* db = nullptr;
  ASSERT_EQ(open(":memory:", &db), SQLITE_OK);
  // A new connection has no open transaction, so autocommit is on and the answer is 1.
  EXPECT_EQ(sqlite3_get_autocommit(db), 1) << "a call the central library does not export";
  EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE t(a)", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_EQ(sqlite3_close_v2(db), SQLITE_OK);
}

TEST_F(ApplicationRecordTest, ExportedSqliteCallsWork) {
  using Open = decltype(&sqlite3_open);  // each export is called with SQLite's own signature
  using Exec = decltype(&sqlite3_exec);
  using Close = decltype(&sqlite3_close);
  auto open = reinterpret_cast<Open>(GetProcAddress(library, "sqlite3_open"));
  auto exec = reinterpret_cast<Exec>(GetProcAddress(library, "sqlite3_exec"));
  auto close = reinterpret_cast<Close>(GetProcAddress(library, "sqlite3_close"));
  // All three pointers are checked before the first call, since a missing export comes back as
  // null.
  ASSERT_TRUE(open && exec && close);
  EXPECT_EQ(GetProcAddress(library, "sqlite3_backup_init"), nullptr);
  sqlite3* db = nullptr;
  ASSERT_EQ(open(":memory:", &db), 0);
  EXPECT_EQ(exec(db, "CREATE TABLE t(a); INSERT INTO t VALUES(1);", nullptr, nullptr, nullptr), 0);
  // SQLite refuses to close a connection with unfinished statements, so the 0 also shows that exec
  // left none behind.
  EXPECT_EQ(close(db), 0);
}

}  // namespace
}  // namespace hubrixtest
