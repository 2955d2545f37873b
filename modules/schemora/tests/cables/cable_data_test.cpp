// The cable data dialog "KabelAdatBox": the type choice through the selection library's stand-in
// (the spare-core rule, the core names cut to their field, Cancel putting the record back), the
// write of a cable that is already in the file (appended when it grew, in place otherwise), the
// designation's mark character, the length check at OK, the core list, and the library that is
// missing, lacks its entry and is freed after every call.
#include <fstream>
#include <sstream>

#include <testsupport/scratch.h>

#include "cable_fixture.h"
#include "cables/cable_data_dialog.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::ClickOn;
using standin::ui::ControlAction;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Each test runs the dialog, or a single function under it, against one stored cable and then
// compares three places: the live work record, the table in memory and the bytes of the cable
// file. The selection library is a double copied into the scratch installation, and its answer is
// read from an ini file, so library and answer must both be in place before the dialog opens.
// Dialog input is queued first and played while the dialog runs. Most tests rely on the cable that
// the set-up stores with three cores in entry 4.
constexpr int kTable = 25616;

// Binary mode keeps the library's bytes exact. A file that cannot be opened gives an empty string,
// with no error raised here.
std::string PlatformLibrary(const char* name) {
  std::ifstream in(testsupport::InstallationDir() + "/../lib/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class CableDataTest : public CableFixture {
 protected:
  // The order matters: the table is loaded before an entry is stored in it, and saved before
  // UseCable reads the record back. Entry 4 therefore exists both in memory and in the file when a
  // test starts.
  void SetUp() override {
    CableFixture::SetUp();
    ASSERT_EQ(LoadPlaceCableTable(1), -1);
    StoreCable(4, 1, 2, 3, "K-5");
    ASSERT_EQ(SavePlaceCableTable(), 2);
    UseCable(4);
  }
  // Makes a stored cable the current one and reads its record again, which discards what an
  // earlier run left in the work record. CurrentCable counts from 1 while the read takes the index
  // from 0, so index 4 gives CurrentCable 5. It returns void because ASSERT_EQ can only be used in
  // such a function.
  void UseCable(int index) {
    CableEditState& w = CableWork();
    w.CableField = 1;
    w.CableNumberBase = 0;
    w.CurrentCable = index + 1;
    w.CableMatchesEnds = 1;
    w.CoreNumber = 1;
    ASSERT_EQ(ReadCableRecord(index, 2), 2);
  }
  void GivePickora(const char* library = "libPickoraDouble.so") {
    root->WriteFile("ZarvoWin32/Strovan/Pickora.dll", PlatformLibrary(library));
  }
  // The type the stand-in's cable type choice answers with.
  void PickType(int type, const std::vector<std::string>& cores) {
    // Core keys count from 1 and must agree with the Cores value: {"BK", "BN"} writes Cores=2,
    // Core1=BK and Core2=BN.
    std::string ini = "[SetKabelTipus]\nChosen=1\nType=" + std::to_string(type) +
                      "\nConstruction=2\nTypeName=NYY-J\nConstructionName=3x1.5\nCores=" +
                      std::to_string(cores.size()) + "\n";
    for (size_t k = 0; k < cores.size(); ++k) ini += "Core" + std::to_string(k + 1) + "=" + cores[k] + "\n";
    root->WriteFile("PickoraAnswer.ini", ini);
  }
  // The answer is queued before the call because the dialog does not return until it is closed.
  // The actions play first, then the button ends it: 1 comes back after OK, 0 after Cancel.
  int RunDialog(const std::vector<ControlAction>& actions, INT_PTR button = IDOK) {
    standin::ui::AnswerNextDialog("KabelAdatBox", button, actions);
    return OpenCableDataDialog(MainWindow());
  }
  // Reads the entry from the file, not from memory, so it shows whether the table was really
  // saved. Entries are 25 bytes apart after 41 bytes, so entry 4 starts at 41 + 100 = 141; memcpy
  // avoids any demand on alignment.
  CableTableEntry StoredEntry(int entry) {
    CableTableEntry e{};
    memcpy(&e, ReadCableFile(1).data() + 41 + 25 * entry, sizeof e);
    return e;
  }
};

TEST_F(CableDataTest, ATypeChoiceTakesTheTypeAndItsCoresWithTheSpareRule) {
  GivePickora();
  const struct {
    int cores, spares, expected;
    // Worked through: with 1 core and 2 spares, 2 is not below 1, the forced 2 is not either, so 0
    // results. With 4 cores, 5 becomes 2 and stays, as 2 is below 4.
    const char* why;
  } cases[] = {
      {1, 2, 0, "a spare count not below the cores becomes 2, and 0 when still not below"},
      {4, 5, 2, "a spare count not below the cores becomes 2"},
      {4, 1, 1, "a spare count below the cores stays"},
  };
  for (const auto& c : cases) {
    UseCable(4);
    // Set after UseCable, whose read would overwrite it.
    WorkCable().record.core_setting = static_cast<uint8_t>(c.spares);
    PickType(17, std::vector<std::string>(static_cast<size_t>(c.cores), "BK"));
    ASSERT_EQ(RunDialog({ClickOn(1801)}), 1) << c.why;
    const CableRecord& r = WorkCable().record;
    EXPECT_EQ(r.core_setting, c.expected) << c.why;
    EXPECT_EQ(r.type_index, 17);
    EXPECT_EQ(r.construction_index, 2);
    EXPECT_STREQ(r.type_name, "NYY-J");
    EXPECT_EQ(r.core_count, c.cores);
    EXPECT_EQ(CableWork().MaxCoreNumber, c.cores);
    EXPECT_EQ(CableWork().CableChanges & 3, 3) << "type chosen, and confirmed at OK";
  }
}

TEST_F(CableDataTest, APickedCoreNameLongerThanItsFieldIsCutToFifteenCharacters) {
  GivePickora();
  PickType(17, {"ABCDEFGHIJKLMNOPQRST", "BN"});
  ASSERT_EQ(RunDialog({ClickOn(1801)}), 1);
  const CableRecordBuffer& b = WorkCable();
  // Sixteen bytes are compared, so the terminator itself is part of the check: 20 letters go in,
  // 15 and a zero remain.
  EXPECT_EQ(std::string(b.cores[0].name, 16), std::string("ABCDEFGHIJKLMNO\0", 16)) << "terminated inside its field";
  EXPECT_EQ(b.cores[0].start_target[0], 0) << "nothing ran into the next field";
  EXPECT_STREQ(b.cores[1].name, "BN");
}

TEST_F(CableDataTest, AStoredCableThatGrowsIsAppendedAndOneThatDoesNotIsRewrittenInPlace) {
  GivePickora();
  const size_t before = ReadCableFile(1).size();
  // A record takes 1003 bytes plus 100 for each core, and the first one follows the table: 25616 +
  // 1003 + 300 = 26919, which is also the offset expected for the appended record.
  ASSERT_EQ(before, static_cast<size_t>(kTable + 1003 + 3 * 100));
  PickType(17, {"BK", "BN", "GY", "BU", "GNYE"});
  ASSERT_EQ(RunDialog({ClickOn(1801)}), 1);
  // Five cores need 1503 bytes where the old record has 1303, so the file grows by the whole new
  // record to 28422. The old bytes stay where they were.
  EXPECT_EQ(ReadCableFile(1).size(), before + 1003 + 5 * 100);
  EXPECT_EQ(CableEntry(4).record_offset, static_cast<int32_t>(before)) << "the entry points at the old end";
  EXPECT_EQ(StoredEntry(4).record_offset, static_cast<int32_t>(before)) << "and the table was saved with it";

  const size_t grown = ReadCableFile(1).size();
  PickType(18, {"BK", "BN"});
  ASSERT_EQ(RunDialog({ClickOn(1801)}), 1);
  EXPECT_EQ(ReadCableFile(1).size(), grown) << "fewer cores: in place";
  EXPECT_EQ(CableEntry(4).record_offset, static_cast<int32_t>(before));
  ASSERT_EQ(RunDialog({TypeText(1805, "W-9")}), 1);
  EXPECT_EQ(ReadCableFile(1).size(), grown) << "as many cores: in place";
  // The designation lies 131 bytes into the record. Finding it at the appended offset shows that
  // the rewrite went to the moved record and not to the first one.
  EXPECT_EQ(ReadCableFile(1).substr(before + 131, 4), std::string("W-9\0", 4));
}

TEST_F(CableDataTest, CancelAfterATypeChoiceLeavesTheWorkRecordAsItWas) {
  GivePickora();
  PickType(17, {"BK", "BN", "GY", "BU"});
  // A copy, since WorkCable() gives the live record that the dialog changes.
  const CableRecordBuffer before = WorkCable();
  const std::string file = ReadCableFile(1);
  EXPECT_EQ(RunDialog({ClickOn(1801), TypeText(1805, "X"), TypeText(1833, "12")}, IDCANCEL), 0);
  EXPECT_EQ(memcmp(&WorkCable(), &before, sizeof before), 0);
  EXPECT_EQ(ReadCableFile(1), file);
}

TEST_F(CableDataTest, AStarAsTheSixthCharacterOfTheDesignationSetsTheMarkAtOnceAndAtOk) {
  WorkCable().record.mark = ' ';
  char markWhileTyping = 0;
  int checked = -1;
  ASSERT_EQ(RunDialog({TypeText(1805, "=W1-K*7"), RunCode([&](HWND dialog) {
                         markWhileTyping = WorkCable().record.mark;
                         checked = static_cast<int>(IsDlgButtonChecked(dialog, 22033));
                         // Cleared again after the typing has been observed, so a star found after
                         // the dialog closes can only come from the OK handling.
                         WorkCable().record.mark = ' ';
                       })}),
            1);
  EXPECT_EQ(markWhileTyping, '*');
  EXPECT_EQ(checked, BST_CHECKED);
  EXPECT_EQ(WorkCable().record.mark, '*') << "set again at OK";
  EXPECT_EQ(CableWork().CableChanges & 4, 4);
}

// Three questions are expected from two clicks on OK. Leaving the edit asks first; the first OK
// asks again and is answered with Cancel, which keeps the dialog open; the second OK is accepted
// and stores 0. The starting length of 7 makes the stored 0 distinguishable from an untouched
// field.
TEST_F(CableDataTest, ALengthOutOfRangeAtOkAsksAndTheFirstAnswerStoresZero) {
  double stored = 7;
  memcpy(&WorkCable().record.length, &stored, sizeof stored);
  // Button 0 leaves the closing to the script, which needs two clicks on OK.
  standin::ui::AnswerNextDialog("KabelAdatBox", 0, {TypeText(1833, "-5"), ClickOn(IDOK), ClickOn(IDOK)});
  standin::ui::AnswerNextBox(IDOK, "#198");      // the edit losing the focus: one button
  standin::ui::AnswerNextBox(IDCANCEL, "#198");  // OK: keep editing
  standin::ui::AnswerNextBox(IDOK, "#198");      // OK: take 0
  ASSERT_EQ(OpenCableDataDialog(MainWindow()), 1);
  const std::vector<hubrix_double::Call> asked = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(asked.size(), 3u) << "the second answer kept the dialog open";
  EXPECT_EQ(asked[0].numbers[2], 198);
  EXPECT_EQ(asked[0].numbers[4], 0) << "on losing the focus: one button";
  EXPECT_EQ(asked[1].numbers[4], 1) << "at OK: two buttons";
  double length = -1;
  memcpy(&length, &WorkCable().record.length, sizeof length);
  EXPECT_EQ(length, 0.0);
}

TEST_F(CableDataTest, TheLastSpareCoresOfTheCoreListAreMarked) {
  CableRecordBuffer b{};
  b.record.core_count = 12;
  b.record.core_setting = 3;
  b.cores[0].used = 1;
  b.cores[0].placed = 1;
  b.cores[1].used = 1;
  char text[64];
  for (int k = 0; k < 12; ++k) {
    CoreRowText(b, k, 2, true, text, sizeof text);
    // With 12 cores and 3 spares the mark starts at index 12 - 3 = 9, so items 10 to 12 carry it.
    // The hex escape ends before the k, which is no hex digit.
    EXPECT_EQ(std::string(text).find("-tartal\xe9k......") != std::string::npos, k >= 9) << "item " << k + 1;
  }
  CoreRowText(b, 0, 2, true, text, sizeof text);
  EXPECT_STREQ(text, "P");
  CoreRowText(b, 1, 1, false, text, sizeof text);
  EXPECT_STREQ(text, "f") << "without the core names the state is the second column";
  CoreRowText(b, 11, 0, true, text, sizeof text);
  EXPECT_STREQ(text, "12.");
  int items = -1;
  WorkCable().record.core_count = 12;
  ASSERT_EQ(RunDialog({RunCode([&](HWND dialog) { items = ListView_GetItemCount(GetDlgItem(dialog, 1831)); })},
                      IDCANCEL),
            0);
  EXPECT_EQ(items, 12);
}

TEST_F(CableDataTest, AMissingLibraryOrEntryShowsMessageElevenAndChangesNothing) {
  const struct {
    const char* library;
    const char* text;
  } cases[] = {{nullptr, "Pickora.Dll"}, {"libPickoraDoubleNoCable.so", "Proc: SetKabelTipus"},
               {"libPrintelDouble.so", "Proc: SetTorzsMain"}};
  for (const auto& c : cases) {
    // Clears the recorded calls so that the single question counted below belongs to this case.
    hubrix_double::Reset();
    // The installation lays out the selection library itself: without one means none at all.
    std::remove(root->Host("ZarvoWin32/Strovan/Pickora.Dll").c_str());
    // Both spellings are removed because the host's file system may tell upper and lower case
    // apart.
    std::remove(root->Host("ZarvoWin32/Strovan/Pickora.dll").c_str());
    if (c.library) GivePickora(c.library);
    PickType(17, {"BK"});
    const CableRecordBuffer before = WorkCable();
    EXPECT_EQ(ChooseCableTypeFromMasterData(MainWindow()), 0) << c.text;
    EXPECT_EQ(memcmp(&WorkCable(), &before, sizeof before), 0) << c.text;
    const std::vector<hubrix_double::Call> asked = hubrix_double::CallsOf("StrovanBoxQuestion");
    ASSERT_EQ(asked.size(), 1u) << c.text;
    EXPECT_EQ(asked[0].numbers[2], 11);
    EXPECT_EQ(asked[0].texts[0], c.text);
    char path[MAX_PATH] = {0};
    InsertDriveName("\\ZarvoWin32\\Strovan\\Pickora.dll", path, sizeof path);
    EXPECT_EQ(GetModuleHandleA(path), nullptr) << "freed: " << c.text;
  }
  GivePickora();
  // The answer file of the last case is still there, so a complete library is all that this choice
  // needs to succeed.
  ASSERT_EQ(ChooseCableTypeFromMasterData(MainWindow()), 1);
  char path[MAX_PATH] = {0};
  InsertDriveName("\\ZarvoWin32\\Strovan\\Pickora.dll", path, sizeof path);
  EXPECT_EQ(GetModuleHandleA(path), nullptr) << "freed after a choice too";
}

}  // namespace
}  // namespace schemoratest
