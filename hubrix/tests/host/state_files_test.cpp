// The state files: "ZarvoStrovan.ini" read at installation (another version, a truncated file, the
// fields a load keeps, the colours of an older host), written whole or patched in its changed
// flag, a write that fails; the data-system state record "Tabulon.Ini" with its defaults and
// repairs; and a child process killed while it writes the state files.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <standin/debug_output.h>
#include <standin/path_map.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "shell_fixture.h"

// POSIX leaves the declaration of environ to the program. The crash test copies its entries so
// that the child gets this process's environment plus two variables.
extern char** environ;

namespace hubrixtest {
namespace {

// The header text "SystemState=V8.40" has 17 characters; with its terminating zero it takes 18
// bytes, and the settings block starts right after it.
constexpr size_t kHeader = 18;
// A file without the drawing block is 18 + 12256 = 12274 bytes long, one with it 12274 + 15488 =
// 27762.
constexpr size_t kSettings = 12256;
constexpr size_t kDrawing = 15488;
const char kStateFile[] = "C:\\ZarvoWin32\\Strovan\\ZarvoStrovan.ini";
const char kStateRelative[] = "ZarvoWin32/Strovan/ZarvoStrovan.ini";

// Copied with memcpy because the offsets, 18 or 61 for instance, need not be aligned for an int.
// There is no bounds check: callers assert the size of a file before they read from it.
int32_t IntAt(const std::string& bytes, size_t at) {
  int32_t v;
  memcpy(&v, bytes.data() + at, sizeof v);
  return v;
}
double RealAt(const unsigned char* bytes, size_t at) {
  double v;
  memcpy(&v, bytes + at, sizeof v);
  return v;
}

// Block offsets in these tests count from the start of the settings block. The same field lies
// kHeader bytes further on in the file: gridStepX is at 130 in the block and at 148 in the file.
class StateFilesTest : public ShellFixture {
 protected:
  uint8_t* Settings() { return reinterpret_cast<uint8_t*>(host->drawing_settings); }
  // A state file of the given header whose settings block is `fill` but for the fields named.
  std::string StateFile(const char* header, uint8_t fill, size_t size = kHeader + kSettings) {
    // The order matters: the fill goes in first, then the header area is cleared, then the text is
    // copied without its terminator. The byte after the text thus stays zero and not `fill`. The
    // size must be at least kHeader.
    std::string file(size, static_cast<char>(fill));
    memset(&file[0], 0, kHeader);
    memcpy(&file[0], header, strlen(header));
    return file;
  }
  // The offset counts from the settings block, so 1194 writes the file's bytes 1212 to 1215. The
  // file must already be long enough, since nothing here extends it.
  void PutInt(std::string& file, size_t blockOffset, int32_t v) { memcpy(&file[kHeader + blockOffset], &v, 4); }
  // A log that does not exist yet reads as an empty text, so a test can compare the log before and
  // after a call without asking whether it was there.
  std::string SystemLog() {
    const char* log = "ZarvoWin32/Strovan/Config/System.Map";
    return root->Exists(log) ? root->ReadFile(log) : std::string();
  }
};

TEST_F(StateFilesTest, FileOfAnotherVersionIsNotReadAndIsWrittenAnew) {
  // The file has to be in place before the start, which is what reads it. Had the 0x5A fill been
  // copied, gridStepX would no longer be 7.25.
  root->WriteFile(kStateRelative, StateFile("SystemState=V8.39", 0x5A, kHeader + kSettings + kDrawing));
  host->drawing_settings->gridStepX = 7.25;
  // Cleared here so that the 1 found after the start can come only from the refused load and its
  // rewrite.
  host->drawing_settings->changed = 0;
  StartWithoutDialog();
  EXPECT_DOUBLE_EQ(host->drawing_settings->gridStepX, 7.25) << "the host block keeps its values";
  EXPECT_EQ(host->drawing_settings->changed, 1);
  std::string file = root->ReadFile(kStateRelative);
  ASSERT_EQ(file.size(), kHeader + kSettings) << "the old drawing block of another version is not kept";
  // The length argument takes 18 characters of the literal, its terminator included, so the zero
  // that ends the header is compared as well.
  EXPECT_EQ(file.substr(0, kHeader), std::string("SystemState=V8.40", kHeader));
  EXPECT_EQ(IntAt(file, kHeader), 1) << "written with the changed flag";
  EXPECT_EQ(memcmp(file.data() + kHeader + 130, &host->drawing_settings->gridStepX, 8), 0);
}

TEST_F(StateFilesTest, TruncatedFileLeavesTheHostBlockWhole) {
  // 5000 bytes hold the header and the first 4982 bytes of the settings block. A load that copied
  // what is there would change gridStepX at 130 and leave scaleX at 11478 alone, hence a check on
  // both sides of the cut.
  std::string file = StateFile("SystemState=V8.40", 0x33, 5000);
  root->WriteFile(kStateRelative, file);
  host->drawing_settings->gridStepX = 3.5;  // at 130: inside the part the file holds
  host->drawing_settings->scaleX = 2.0;     // at 11478: beyond it
  StartWithoutDialog();
  EXPECT_DOUBLE_EQ(host->drawing_settings->gridStepX, 3.5) << "nothing of the short file is copied";
  EXPECT_DOUBLE_EQ(host->drawing_settings->scaleX, 2.0);
  EXPECT_EQ(host->drawing_settings->changed, 1);
  std::string rewritten = root->ReadFile(kStateRelative);
  ASSERT_EQ(rewritten.size(), kHeader + kSettings);
  EXPECT_EQ(memcmp(rewritten.data() + kHeader + 130, &host->drawing_settings->gridStepX, 8), 0)
      << "the host's own values are written back, not a mix";
}

TEST_F(StateFilesTest, LoadKeepsTheHostsFieldsAndDefaultsTheColoursOfAnOlderHost) {
  std::string file = StateFile("SystemState=V8.40", 0);
  double grid = 12.5;
  memcpy(&file[kHeader + 130], &grid, 8);
  // The stored flag is 1 so that the later save, with the host's flag at 0, has a difference to
  // patch.
  PutInt(file, 0, 1);  // stored changed flag
  PutInt(file, 11787, 111);
  PutInt(file, 11810, 222);
  PutInt(file, 11814, 333);
  // A pattern for the view bytes: if the load copied them, the comparison with the copy taken from
  // the live block before the start would fail.
  memset(&file[kHeader + 282], 0x77, 16);
  root->WriteFile(kStateRelative, file);
  host->drawing_settings->drawingStoreSize = 4096;
  // The pointer is noted before the start because the start runs the load. A stored pointer has no
  // meaning in another process, so the live one must survive.
  uint8_t* groupHead = host->drawing_settings->groupHead;
  uint8_t view[16];
  memcpy(view, Settings() + 282, 16);
  StartWithoutDialog();

  const DrawingSettingsBlock& s = *host->drawing_settings;
  EXPECT_DOUBLE_EQ(s.gridStepX, 12.5) << "read";
  EXPECT_EQ(s.drawingStoreSize, 4096) << "kept: the host's drawing memory";
  EXPECT_EQ(s.groupHead, groupHead) << "kept: the host's buffer, not another run's address";
  EXPECT_EQ(memcmp(Settings() + 282, view, 16), 0) << "kept: 16 bytes of the view";
  EXPECT_EQ(s.displayColours[5], 0xFFFFFF) << "12100..12108 all 0 in the file: white";
  EXPECT_EQ(s.displayColours[6], 0xFFFFFF);
  EXPECT_EQ(s.displayColours[7], 0xFFFFFF);
  // The next colour is 0 in the file too and stays 0, which shows that the white default ends at
  // index 7.
  EXPECT_EQ(s.displayColours[8], 0);

  // The host marks the block unchanged: only the changed flag is rewritten, to 0.
  host->drawing_settings->changed = 0;
  // This copy becomes the expected result: its flag is set to 0 below and the whole text compared,
  // so one changed byte elsewhere would fail the test.
  std::string before = root->ReadFile(kStateRelative);
  EXPECT_EQ(SaveApplicationState(kStateFile, 0), 0);
  std::string after = root->ReadFile(kStateRelative);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(IntAt(after, kHeader), 0);
  PutInt(before, 0, 0);
  EXPECT_EQ(after, before) << "nothing but the four bytes at offset 18";

  // Unchanged, and the file says so already: nothing is written.
  fs::remove(root->Host(kStateRelative));
  EXPECT_EQ(SaveApplicationState(kStateFile, 0), 0);
  // With the file removed first, even a write of identical bytes would show, because it would
  // bring the file back.
  EXPECT_FALSE(root->Exists(kStateRelative));
}

// Stored fields the host uses as a size, count or index, or divides by, are checked as they are
// read: a view rectangle across the whole int range, a point count beyond its buffer, a negative
// transform level and a NaN grid keep the host's own values; the rest of the file is read, the
// file stays as it was, and the system log and the debug output name the file and the fields.
TEST_F(StateFilesTest, StoredFieldsOutOfRangeKeepTheHostsValuesAndAreReported) {
  std::string file = StateFile("SystemState=V8.40", 0);
  // The distance from INT32_MIN to INT32_MAX is 4294967295, which does not fit an int32_t; a width
  // computed from such a rectangle would overflow.
  const int32_t rect[4] = {INT32_MIN, 0, INT32_MAX, 600};
  memcpy(&file[kHeader + 170], rect, sizeof rect);
  PutInt(file, 1194, 100000);  // element point count
  PutInt(file, 10526, -7);     // transform level
  // NaN makes every ordered comparison false, so a check of the form "below the low limit or above
  // the high one" would let it pass.
  const double grid = 12.5, nan = std::nan("");
  memcpy(&file[kHeader + 130], &grid, 8);
  memcpy(&file[kHeader + 138], &nan, 8);
  // A valid window, 420 wide and 297 high, beside the refused fields: it shows that refusal goes
  // field by field and gives ViewSet something usable to work with.
  const DrawPoint low{-10, -20}, high{410, 277};
  memcpy(&file[kHeader + 11385], &low, sizeof low);
  memcpy(&file[kHeader + 11401], &high, sizeof high);
  // The start comes before the file is written here, so the explicit load below is the one that
  // meets these values and its result can be checked.
  StartWithoutDialog();
  root->WriteFile(kStateRelative, file);
  DrawingSettingsBlock& s = *host->drawing_settings;
  int32_t hostRect[4];
  // The host's values are taken after the start and before the load, as they are what the refused
  // fields must still hold.
  memcpy(hostRect, s.viewRect, sizeof hostRect);
  const int32_t hostPoints = s.elementPointCount, hostLevel = s.transformLevel;
  const double hostGridY = s.gridStepY;
  // Called to drop what the start has put out, so that the notes taken after the load belong to
  // the load.
  standin::TakeDebugOutput();
  // The result is 1, "read", although four fields were refused. A file refused as a whole gives 0.
  EXPECT_EQ(LoadApplicationState(kStateFile, 0), 1);

  EXPECT_EQ(memcmp(s.viewRect, hostRect, sizeof hostRect), 0) << "the host's view rectangle";
  EXPECT_EQ(s.elementPointCount, hostPoints);
  EXPECT_EQ(s.transformLevel, hostLevel);
  EXPECT_DOUBLE_EQ(s.gridStepY, hostGridY);
  EXPECT_DOUBLE_EQ(s.gridStepX, 12.5) << "a field in range is read";
  EXPECT_DOUBLE_EQ(DrawPoint(s.viewWindowMax).x, 410) << "so is the view window";
  EXPECT_EQ(root->ReadFile(kStateRelative), file) << "the file is left as it was";
  ViewSet();
  // The unary plus passes a copy of the value and not a reference into the block, where fields lie
  // at unaligned offsets such as 11385.
  EXPECT_TRUE(std::isfinite(+s.unitsPerPixel) && s.unitsPerPixel > 0);

  // The order of the names is part of the expected text and does not follow the offsets: gridStepY
  // lies at 138, before the other three, and is named last.
  const std::string line = std::string("File refused: ") + kStateFile +
                           " (out of range: viewRect, elementPointCount, transformLevel, gridStepY); the host's own "
                           "values are used for these, the rest of the file is read";
  EXPECT_NE(SystemLog().find(line), std::string::npos) << SystemLog();
  const std::vector<std::string> notes = standin::TakeDebugOutput();
  EXPECT_NE(std::find(notes.begin(), notes.end(), line), notes.end()) << "the host is told the same";
}

// A file that is no state file, or shorter than its settings block, says so in the system log
// before the host's values are written to it.
TEST_F(StateFilesTest, AForeignOrShortFileIsReported) {
  StartWithoutDialog();
  struct Case {
    std::string bytes;
    const char* problem;
  };
  // One fault per case: the first file has the full 12274 bytes and a wrong version, the second
  // the right version and too few bytes.
  const Case kCases[] = {
      {StateFile("SystemState=V8.39", 0x5A), "not an application state file"},
      {StateFile("SystemState=V8.40", 0x33, 5000), "shorter than its settings block"},
  };
  for (const Case& c : kCases) {
    // Written again for each case, because a refused load without the drawing flag replaces the
    // file with the host's own values.
    root->WriteFile(kStateRelative, c.bytes);
    EXPECT_EQ(LoadApplicationState(kStateFile, 0), 0) << c.problem;
    EXPECT_NE(SystemLog().find(std::string("File refused: ") + kStateFile + " (" + c.problem +
                               "); the host's drawing settings are kept and written to it"),
              std::string::npos)
        << SystemLog();
  }
  fs::remove(root->Host(kStateRelative));
  const std::string before = SystemLog();
  // The result is 0 as for a refused file, so the unchanged log is what tells a missing file from
  // a bad one.
  EXPECT_EQ(LoadApplicationState(kStateFile, 0), 0);
  EXPECT_EQ(SystemLog(), before) << "a file that is not there yet is the first start, not a refusal";
}

TEST_F(StateFilesTest, DrawingBlockIsWrittenWithTheFlagAndKeptByAWriteWithout) {
  StartWithoutDialog();
  host->drawing_size->sheetWidth = 420;
  host->drawing_settings->changed = 1;
  ASSERT_EQ(SaveApplicationState(kStateFile, 1), 0);
  ASSERT_EQ(root->ReadFile(kStateRelative).size(), kHeader + kSettings + kDrawing);
  host->drawing_settings->gridStepY = 8.0;
  // This save writes the settings anew, gridStepY included, and must carry over the 15488 bytes of
  // the drawing block already in the file.
  ASSERT_EQ(SaveApplicationState(kStateFile, 0), 0);
  std::string file = root->ReadFile(kStateRelative);
  ASSERT_EQ(file.size(), kHeader + kSettings + kDrawing) << "the file is not cut";
  EXPECT_EQ(memcmp(file.data() + kHeader + 138, &host->drawing_settings->gridStepY, 8), 0);

  // Both live values are spoiled first, so that finding 420 and 8.0 afterwards proves they came
  // from the file.
  host->drawing_size->sheetWidth = 0;
  host->drawing_settings->gridStepY = 1.0;
  EXPECT_EQ(LoadApplicationState(kStateFile, 1), 1);
  EXPECT_EQ(host->drawing_size->sheetWidth, 420);
  EXPECT_DOUBLE_EQ(host->drawing_settings->gridStepY, 8.0);

  // With the flag, a file without the drawing block is not read at all.
  root->WriteFile(kStateRelative, file.substr(0, kHeader + kSettings));
  host->drawing_settings->gridStepY = 1.0;
  host->drawing_settings->changed = 0;
  EXPECT_EQ(LoadApplicationState(kStateFile, 1), 0);
  EXPECT_DOUBLE_EQ(host->drawing_settings->gridStepY, 1.0);
  EXPECT_EQ(host->drawing_settings->changed, 1);
  // A refused load without the flag rewrites the file at once. With the flag it just marks the
  // host's block as changed and leaves the file at its size.
  EXPECT_EQ(root->ReadFile(kStateRelative).size(), kHeader + kSettings) << "not written with the flag";
}

// A directory takes the name of the temporary file. This blocks the write even when the tests run
// as root, which a read-only permission would not.
TEST_F(StateFilesTest, FailedWriteLeavesTheOldFileAndIsReported) {
  StartWithoutDialog();
  std::string old = root->ReadFile(kStateRelative);
  // The temporary file beside it cannot be made.
  fs::create_directories(root->Host(std::string(kStateRelative) + ".~tmp"));
  host->drawing_settings->changed = 1;
  host->drawing_settings->gridStepX = 99.0;
  EXPECT_EQ(SaveApplicationState(kStateFile, 0), 1);
  EXPECT_EQ(root->ReadFile(kStateRelative), old);
  EXPECT_GE(BoxesWith("ZarvoStrovan.ini"), 1) << "message 25 names the file";
}

// ---- "Tabulon.Ini" ----

// A raw state block read from a file shorter than the block (cut off by a crash of another
// program, or copied half): what the file holds is read, the rest keeps its values, and the log
// names the file and how much it held.
TEST_F(StateFilesTest, AShortStateBlockFileFillsWhatItHoldsAndIsReported) {
  StartWithoutDialog();
  // The literal is split because a hex escape takes every hex digit that follows: in one piece,
  // "abcdef" would become part of the escape. The file has 10 bytes for a block of 40.
  root->WriteFile("ZarvoWin32/Strovan/Short.Sta", std::string("\x01" "abcdefghi", 10));
  unsigned char block[40];
  memset(block, 0xCC, sizeof block);
  EXPECT_EQ(LoadDataState("C:\\ZarvoWin32\\Strovan\\Short.Sta", block, sizeof block), 1);
  // The file holds 1 here, but after a load the first byte is 255: it is a state mark that the
  // load sets, so the comparison of contents starts at byte 1.
  EXPECT_EQ(block[0], 255);
  EXPECT_EQ(memcmp(block + 1, "abcdefghi", 9), 0);
  EXPECT_EQ(block[10], 0xCC) << "beyond the file the block keeps its values";
  EXPECT_EQ(block[39], 0xCC);
  EXPECT_NE(SystemLog().find("File refused: C:\\ZarvoWin32\\Strovan\\Short.Sta (10 of its 40 bytes); the rest of "
                             "the block keeps its values"),
            std::string::npos)
      << SystemLog();
}

class DataBaseStateTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    StartWithoutDialog();
    // Filled after the start with 0xCC, so that a byte the load under test leaves out shows up
    // instead of passing as a zero.
    memset(record, 0xCC, sizeof record);
  }
  // Reads up to the first zero byte, so it suits only offsets where a terminated text is expected;
  // the five bytes at 404 have no terminator of their own and are compared by length.
  std::string Text(size_t at) { return std::string(reinterpret_cast<char*>(record + at)); }
  std::string SystemLog() {
    const char* log = "ZarvoWin32/Strovan/Config/System.Map";
    return root->Exists(log) ? root->ReadFile(log) : std::string();
  }
  unsigned char record[955];
};

TEST_F(DataBaseStateTest, MissingFileGivesTheDefaults) {
  LoadDataBaseState("C:\\ZarvoWin32\\Nincs\\", record);
  EXPECT_EQ(record[0], 0);
  EXPECT_EQ(IntAt(std::string(reinterpret_cast<char*>(record), 955), 5), 7);
  EXPECT_EQ(IntAt(std::string(reinterpret_cast<char*>(record), 955), 61), 0);
  EXPECT_DOUBLE_EQ(RealAt(record, 69), 1.5);
  EXPECT_DOUBLE_EQ(RealAt(record, 126), 1.75);
  EXPECT_EQ(Text(150), "-TTTTT");
  EXPECT_DOUBLE_EQ(RealAt(record, 203), 20.0);
  EXPECT_EQ(Text(283), "+HHHHH");
  EXPECT_DOUBLE_EQ(RealAt(record, 356), 90.0);
  EXPECT_EQ(Text(364), "[");
  EXPECT_EQ(Text(373), ".]");
  EXPECT_EQ(Text(398), "V8.00");
  EXPECT_EQ(std::string(reinterpret_cast<char*>(record + 404), 5), std::string(5, '\0'))
      << "the empty five bytes of +93 moved there";
  // The expected value is the float 1.3f widened to double, about 1.29999995. Compared with the
  // double 1.3 the check would fail.
  EXPECT_DOUBLE_EQ(RealAt(record, 441), static_cast<double>(1.3f));
  EXPECT_DOUBLE_EQ(RealAt(record, 449), static_cast<double>(2.8f));
  EXPECT_EQ(Text(465), "NNNNNN");
  EXPECT_EQ(Text(497), "V10.0");
  // The extension at 497 starts with a six-byte version text, terminator included, so its first
  // number is at 503.
  EXPECT_DOUBLE_EQ(RealAt(record, 497 + 6), 1.5);

  unsigned char defaults[955];
  LoadDataGrafState(defaults);
  // The template holds "CCCCC" at 404, while a load without a file ends with zeros there. From 409
  // to the end the two records must agree.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(defaults + 404), 5), "CCCCC");
  EXPECT_EQ(memcmp(defaults + 409, record + 409, 955 - 409), 0);
  LoadDataGrafState(nullptr);
  LoadDataBaseState("C:\\", nullptr);
}

TEST_F(DataBaseStateTest, StoredFileIsReadAndItsOldFormsRepaired) {
  unsigned char stored[955];
  LoadDataGrafState(stored);
  stored[0] = 255;
  // 9 instead of the default 7, so a record read from the file can be told from one filled with
  // defaults.
  memcpy(stored + 5, "\x09\0\0\0", 4);
  struct Case {
    const char* why;
    void (*change)(unsigned char*);
    void (*check)(const unsigned char*);
  };
  const Case cases[] = {
      {"a current file is read as it is", [](unsigned char*) {},
       [](const unsigned char* r) {
         EXPECT_EQ(r[0], 255);
         EXPECT_EQ(r[5], 9);
         EXPECT_EQ(memcmp(r + 404, "CCCCC", 5), 0);
       }},
      {"a file before V8.00 keeps its text at +93",
       [](unsigned char* r) {
         // Clearing the version text at 398 is what makes the record an old one; the load then
         // moves the five bytes from 93 to 404 and clears the old place.
         memset(r + 398, 0, 6);
         memcpy(r + 93, "ABCDE", 5);
       },
       [](const unsigned char* r) {
         EXPECT_EQ(memcmp(r + 398, "V8.00", 6), 0);
         EXPECT_EQ(memcmp(r + 404, "ABCDE", 5), 0);
         EXPECT_EQ(memcmp(r + 93, "\0\0\0\0\0", 5), 0);
       }},
      {"\"LLLL\" texts get their defaults back and mark the record changed",
       [](unsigned char* r) {
         // Nine bytes fill the field from 364 up to the next one at 373. The second text, "LLLLx",
         // shows that four leading L's are enough for the default.
         memcpy(r + 364, "LLLLLLLLL", 9);
         memcpy(r + 373, "LLLLx", 5);
       },
       [](const unsigned char* r) {
         EXPECT_STREQ(reinterpret_cast<const char*>(r + 364), "[");
         EXPECT_EQ(memcmp(r + 365, "\0\0\0\0\0\0\0\0", 8), 0);
         EXPECT_STREQ(reinterpret_cast<const char*>(r + 373), ".]");
         // The repair leaves 1 in the first byte, where a record read without this repair has 255.
         EXPECT_EQ(r[0], 1);
       }},
      {"an extension of another version is replaced by the template",
       [](unsigned char* r) { memcpy(r + 497, "V9.99", 6); },
       [](const unsigned char* r) {
         EXPECT_EQ(memcmp(r + 497, "V10.0", 6), 0);
         EXPECT_DOUBLE_EQ(RealAt(r, 497 + 70), 600.0);
       }},
  };
  for (const Case& c : cases) {
    unsigned char file[955];
    // Each case starts from a fresh copy, so the changes of one do not reach the next.
    memcpy(file, stored, sizeof file);
    c.change(file);
    root->WriteFile("ZarvoWin32/Projektek/Tabulon.Ini", std::string(reinterpret_cast<char*>(file), sizeof file));
    LoadDataBaseState("C:\\ZarvoWin32\\Projektek\\", record);
    SCOPED_TRACE(c.why);
    c.check(record);
  }
}

TEST_F(DataBaseStateTest, ANumberOffsetOutsideItsRangeRefusesTheFileForTheDefaults) {
  unsigned char stored[955];
  LoadDataGrafState(stored);
  stored[0] = 255;
  // A marker text in place of "-TTTTT": what Text(150) returns afterwards tells whether the file
  // or the defaults were used.
  memcpy(stored + 150, "-XY\0", 4);
  for (double offset : {25.0, -10.5, std::numeric_limits<double>::quiet_NaN()}) {
    memcpy(stored + 390, &offset, sizeof offset);
    root->WriteFile("ZarvoWin32/Projektek/Tabulon.Ini", std::string(reinterpret_cast<char*>(stored), sizeof stored));
    LoadDataBaseState("C:\\ZarvoWin32\\Projektek\\", record);
    EXPECT_EQ(Text(150), "-TTTTT") << offset << ": the defaults apply";
    EXPECT_NE(SystemLog().find("File refused: C:\\ZarvoWin32\\Projektek\\Tabulon.Ini (a number offset outside -10..10)"),
              std::string::npos)
        << SystemLog();
  }
  const double inside = -10.0;
  memcpy(stored + 390, &inside, sizeof inside);
  root->WriteFile("ZarvoWin32/Projektek/Tabulon.Ini", std::string(reinterpret_cast<char*>(stored), sizeof stored));
  LoadDataBaseState("C:\\ZarvoWin32\\Projektek\\", record);
  EXPECT_EQ(Text(150), "-XY") << "the limit itself is taken";
}

// ---- A child killed while it writes the state files ----

// The writer: runs only as the child of the test below, writes "ZarvoStrovan.ini" and
// "System.Sta" of the parent's drive root with ever new contents, and signals each round on the
// pipe before it starts writing.
TEST_F(StateFilesTest, WriterChildOfTheCrashTest) {
  const char* parentRoot = getenv("HUBRIX_CRASH_ROOT");
  const char* pipe = getenv("HUBRIX_CRASH_PIPE");
  if (!parentRoot || !pipe) GTEST_SKIP() << "runs only as the child of the crash test";
  // The spawned child inherits the pipe's write end under the number it has in the parent, so the
  // number alone is enough.
  int fd = atoi(pipe);
  StartWithoutDialog();
  // The startup thread has to finish before the drive root changes; otherwise its remaining work
  // could land in the parent's directory.
  ASSERT_TRUE(HubrixWaitStartupThread(60000));
  ZarvoSetDriveRoot(parentRoot);
  // Everything is loaded: the child's own installation copy goes now, as a killed child leaves
  // nothing behind.
  fs::remove_all(root->path());
  unsigned char* state = reinterpret_cast<unsigned char*>(ond().system_state);
  for (unsigned round = 1;; ++round) {
    const uint8_t fill = static_cast<uint8_t>(round);
    // Signalled before the two saves, so when the parent has read byte n, rounds 1 to n-1 are
    // complete and round n is starting.
    if (write(fd, &fill, 1) != 1) return;
    memset(Settings() + 300, fill, 11400);
    // Asks for a full write of the block. With the flag at 0 a save patches at most the four flag
    // bytes, and there would be little to interrupt.
    host->drawing_settings->changed = 1;
    SaveApplicationState(kStateFile, 0);
    memset(state + 1, fill, 880);
    state[0] = 0;
    SaveDataState("C:\\ZarvoWin32\\Strovan\\System.Sta", state, 881);
  }
}

TEST_F(StateFilesTest, ChildKilledWhileWritingLeavesOldOrNewFilesEachWhole) {
  // The files as a finished run left them.
  root->WriteFile(kStateRelative, StateFile("SystemState=V8.40", 0));
  // Both files must exist and be valid beforehand, since a child killed in round 1 may not have
  // replaced either of them.
  std::string state(881, '\0');
  state[0] = static_cast<char>(255);
  root->WriteFile("ZarvoWin32/Strovan/System.Sta", state);
  for (int killAfter : {1, 2, 3, 5, 8, 13}) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.push_back(*e);
    env.push_back("HUBRIX_CRASH_ROOT=" + root->path());
    env.push_back("HUBRIX_CRASH_PIPE=" + std::to_string(fds[1]));
    std::vector<char*> envp;
    // Pointers are taken only once the vector is complete: a later push_back could move the
    // strings and leave earlier pointers dangling.
    for (std::string& e : env) envp.push_back(&e[0]);
    envp.push_back(nullptr);
    std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=StateFilesTest.WriterChildOfTheCrashTest";
    char* argv[] = {&self[0], &filter[0], nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child gives up the read end, so it does not itself keep the pipe open for reading once
    // the parent is gone.
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, self.c_str(), &actions, nullptr, argv, envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its own write end. Otherwise a child that died early would leave the
    // read below blocked for good instead of returning 0.
    close(fds[1]);
    uint8_t signalled = 0;
    for (int i = 0; i < killAfter; ++i) ASSERT_EQ(read(fds[0], &signalled, 1), 1) << "the writer runs";
    // SIGKILL cannot be caught, so the child gets no chance to finish a write or tidy up.
    kill(child, SIGKILL);
    int status = 0;
    // Waiting here ensures that the writer has ended before the files are examined, and leaves no
    // zombie process behind.
    waitpid(child, &status, 0);
    close(fds[0]);

    SCOPED_TRACE("killed in round " + std::to_string(killAfter));
    std::string application = root->ReadFile(kStateRelative);
    ASSERT_EQ(application.size(), kHeader + kSettings);
    EXPECT_EQ(application.substr(0, kHeader), std::string("SystemState=V8.40", kHeader));
    std::string block = application.substr(kHeader + 300, 11400);
    // The writer fills this range with one value per round, so two different bytes would mean a
    // mix of rounds. Which round it is does not matter, nor need it match that of "System.Sta".
    EXPECT_EQ(block, std::string(block.size(), block[0])) << "one round's contents, whole";
    std::string stored = root->ReadFile("ZarvoWin32/Strovan/System.Sta");
    ASSERT_EQ(stored.size(), 881u);
    // The writer sets this byte to 0 before saving, yet 255 is what the finished file carries.
    EXPECT_EQ(static_cast<uint8_t>(stored[0]), 255);
    EXPECT_EQ(stored.substr(1), std::string(880, stored[1]));
  }
}

}  // namespace
}  // namespace hubrixtest
