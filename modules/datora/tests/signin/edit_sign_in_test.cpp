// The edit sign-in of the device store: the record's layout as the first user's registration
// writes it, the check-in of a registered editor with its wrong-password message, the entries of
// the older form, the read-only paths, and a record of another version left as it was.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include <tabulon.h>

#include "datora_fixture.h"
#include "libs/datascope/data_scope.h"
#include "shell/master_stores.h"
#include "signin/edit_sign_in.h"

namespace datoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Builds device stores holding a hand-made sign-in record, opens them through OpenStoreByScope and
// checks three results: the edit permission, the user flags and the record bytes read back from
// the store. Dialog answers, and the keystrokes typed into them, are queued before Open(), since
// the dialogs run inside it. The signed-in and read-only choices live in the global user flags, so
// a second opening within a test depends on the first. The name list is also tested directly on a
// record in memory, without a store.
constexpr char kEditSignInDataFolder[] = "C:\\ZarvoWin32\\Data\\";
constexpr char kEditSignInDeviceStore[] = "C:\\ZarvoWin32\\Data\\Keszulek.Msf";
// The helpers write and reread the store in this unit. It must also be the one OpenStoreByScope
// uses for store 6, because TearDown and the Cancel test rely on it to find the store open or
// closed.
constexpr int kUnit = 20;

class EditSignInTest : public DatoraFixture {
 public:
  // "Kovacs" is the name looked up among the entries, so a record made for "Szabo" means an
  // unlisted user. The flags start at 0, or a sign-in from an earlier test would suppress the
  // dialogs.
  void SetUp() override {
    DatoraFixture::SetUp();
    EnterInTheWorkspace();
    strcpy(ond->user_name, "Kovacs");
    ond->user_flags = 0;
  }
  // Open() normally leaves the store open, so it is closed before the base fixture goes. After a
  // Cancel it is closed already, which is why the not-open error is announced as acceptable first.
  void TearDown() override {
    DataBaseSetNoError(TABULON_ERROR_NOT_OPEN);
    DataBaseUnitClose(kUnit);
    DatoraFixture::TearDown();
  }
  // A device store with five header segments and the bytes as its sign-in record.
  static void MakeStore(const std::string& record, int segments = 5) {
    const short levels[] = {2, 16, 16, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(kUnit, kEditSignInDeviceStore, levels), 0);
    ASSERT_GE(DataBaseSetSegmens(kUnit, 0, 1, segments), 0);
    ASSERT_GE(DataBaseNameWrite(kUnit, 0, 1, "AparatDataBase for Brinvexo STROVAN V9.3"), 0);
    // The record is segment 5 of the header. An empty string leaves that segment unwritten, and a
    // store made with 3 segments has no place for it at all.
    if (!record.empty()) { ASSERT_GE(DataBaseSegmensWrite(kUnit, 0, 1, 5, record.data(), static_cast<int>(record.size())), 0); }
    DataBaseUnitClose(kUnit);
  }
  // The record starts with a two-byte size, then the tag with its terminating zero in bytes 2 to
  // 7. Zeroing the whole struct leaves all entries without name or password.
  static std::string EmptyRecord() {
    datora::EditSignInRecord r;
    memset(&r, 0, sizeof r);
    r.size = 423;
    strcpy(r.tag, "V8.40");
    return std::string(reinterpret_cast<const char*>(&r), sizeof r);
  }
  // Returns exactly the stored length, zeros included, so records can be compared byte for byte.
  // The buffer is larger than a record, so an overlong one would show, and a negative length gives
  // an empty string.
  static std::string StoredRecord() {
    EXPECT_GE(DataBaseUnitOpen(kUnit, kEditSignInDeviceStore, 0), 0);
    std::vector<char> buffer(1024);
    int length = 0;
    DataBaseSegmensRead(kUnit, 0, 1, 5, buffer.data(), static_cast<int>(buffer.size()), &length);
    DataBaseUnitClose(kUnit);
    return std::string(buffer.data(), static_cast<size_t>(std::max(length, 0)));
  }
  // A record whose entry 1 is the user with the password in the hashed form.
  static std::string RecordWithUser(const char* name, const char* password) {
    datora::EditSignInRecord r;
    const std::string empty = EmptyRecord();
    memcpy(&r, empty.data(), sizeof r);
    strcpy(r.entries[0].name, name);
    datora::SetEntryPassword(&r.entries[0], password);
    return std::string(reinterpret_cast<const char*>(&r), sizeof r);
  }
  // Gives 1 when the store opens, even if only for reading, and 0 when the check-in is cancelled;
  // edit_permission tells the first two apart.
  int Open() { return datora::OpenStoreByScope(mainWindow, 6); }
  static int Dialogs(const char* name) {
    int n = 0;
    for (const std::string& e : standin::CallLog()) n += e.find(name) != std::string::npos && e.rfind("DialogBox", 0) == 0;
    return n;
  }
};

TEST_F(EditSignInTest, AStoreWithoutTheRecordOpensWithoutADialog) {
  MakeStore("", 3);
  EXPECT_EQ(Open(), 1);
  EXPECT_EQ(ond->edit_permission, 1);
  EXPECT_EQ(hubrix_double::CountOf("StrovanBoxQuestion"), 0);
}

TEST_F(EditSignInTest, TheFirstUserRegistersWithAHashedPassword) {
  MakeStore(EmptyRecord());
  // Each flag starts at the value its check rejects, so a script step that never ran fails the
  // test too.
  bool okAtThree = true, okAtFour = false, confirmWrong = true;
  standin::ui::AnswerNextDialog("ProtectionDataBox", IDOK,
                                {TypeText(103, "abc"), RunCode([&](HWND d) { okAtThree = Enabled(d, IDOK); }),
                                 TypeText(103, "abcd"), RunCode([&](HWND d) { okAtFour = Enabled(d, IDOK); }),
                                 TypeText(103, "0123456789")});
  standin::ui::AnswerNextDialog("PassWordOnceMoreBox", IDOK,
                                {TypeText(103, "012345678"), RunCode([&](HWND d) { confirmWrong = Enabled(d, IDOK); }),
                                 TypeText(103, "0123456789")});
  EXPECT_EQ(Open(), 1);
  EXPECT_FALSE(okAtThree);
  EXPECT_TRUE(okAtFour);
  EXPECT_FALSE(confirmWrong) << "only the same text confirms";
  EXPECT_EQ(ond->edit_permission, 1);
  EXPECT_EQ(ond->user_flags & datora::kSignedInForEditing, datora::kSignedInForEditing);
  EXPECT_EQ(ond->password[0], 0) << "no password is kept after the central library's call";

  const std::string stored = StoredRecord();
  ASSERT_EQ(stored.size(), 423u);
  int16_t size = 0;
  memcpy(&size, stored.data(), 2);
  EXPECT_EQ(size, 423);
  EXPECT_EQ(stored.substr(2, 6), std::string("V8.40\0", 6));
  datora::EditSignInRecord r;
  memcpy(&r, stored.data(), sizeof r);
  EXPECT_STREQ(r.entries[0].name, "Kovacs") << "scrambled by the central library (its double keeps the text)";
  EXPECT_EQ(std::string(r.entries[0].oldPassword, 11), std::string(11, '\0'));
  EXPECT_EQ(stored.find("0123456789"), std::string::npos) << "the password is nowhere in the record";
  // Covers record bytes 125 to 140, 16 bytes in all; one that is not zero is enough. The offsets
  // are written as numbers, so a field moved in the struct shows up here.
  EXPECT_FALSE(std::all_of(stored.begin() + 72 + 53, stored.begin() + 72 + 69, [](char c) { return c == 0; })) << "salt";
  EXPECT_TRUE(datora::EntryPasswordMatches(r.entries[0], "0123456789"));
  EXPECT_FALSE(datora::EntryPasswordMatches(r.entries[0], "0123456788"));
}

TEST_F(EditSignInTest, AWrongPasswordKeepsTheCheckInOpen) {
  MakeStore(RecordWithUser("Kovacs", "titok"));
  // The click on OK with "rossz" must bring the message and leave the dialog open, or the second
  // text would have no field to go into. The closing IDOK then submits "titok".
  standin::ui::AnswerNextDialog("ProtectionCheckInBox", IDOK, {TypeText(103, "rossz"), ClickOn(IDOK), TypeText(103, "titok")});
  EXPECT_EQ(Open(), 1);
  const std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].numbers[2], 1908);
  EXPECT_EQ(ond->edit_permission, 1);
  EXPECT_EQ(ond->user_flags & datora::kSignedInForEditing, datora::kSignedInForEditing);
  // Signed in for this run: the next opening asks nothing.
  standin::ClearCallLog();
  EXPECT_EQ(Open(), 1);
  EXPECT_EQ(ond->edit_permission, 1);
}

TEST_F(EditSignInTest, AnEntryOfTheOlderFormSignsInAndIsRewrittenHashed) {
  datora::EditSignInRecord r;
  const std::string empty = EmptyRecord();
  memcpy(&r, empty.data(), sizeof r);
  strcpy(r.entries[0].name, "Kovacs");
  strcpy(r.entries[0].oldPassword, "regi1");
  MakeStore(std::string(reinterpret_cast<const char*>(&r), sizeof r));
  standin::ui::AnswerNextDialog("ProtectionCheckInBox", IDOK, {TypeText(103, "regi1")});
  EXPECT_EQ(Open(), 1);
  EXPECT_EQ(ond->edit_permission, 1);
  datora::EditSignInRecord after;
  const std::string stored = StoredRecord();
  ASSERT_EQ(stored.size(), 423u);
  memcpy(&after, stored.data(), sizeof after);
  EXPECT_EQ(std::string(after.entries[0].oldPassword, 11), std::string(11, '\0'));
  EXPECT_EQ(stored.find("regi1"), std::string::npos);
  EXPECT_TRUE(datora::EntryPasswordMatches(after.entries[0], "regi1"));
}

TEST_F(EditSignInTest, ReadOnlyPaths) {
  // A user not in the list who asked not to be asked again: read-only without a dialog.
  MakeStore(RecordWithUser("Szabo", "titok"));
  HostIni("User", "CheckIn", "No");
  EXPECT_EQ(Open(), 1);
  EXPECT_EQ(ond->edit_permission, 0);
  EXPECT_EQ(ond->user_flags & datora::kReadOnlyChosen, datora::kReadOnlyChosen);
  EXPECT_EQ(hubrix_double::CountOf("StrovanBoxQuestion"), 0);
  // Read-only chosen in this run: the registered user is not asked either.
  DataBaseSetNoError(TABULON_ERROR_NOT_OPEN);
  std::remove(root->Host("ZarvoWin32/Data/Keszulek.Msf").c_str());
  MakeStore(RecordWithUser("Kovacs", "titok"));
  // The user flags are not reset after the first half: the read-only choice they carry is what
  // this opening depends on.
  EXPECT_EQ(Open(), 1);
  EXPECT_EQ(ond->edit_permission, 0);
}

TEST_F(EditSignInTest, CancelInTheCheckInStopsTheOpening) {
  MakeStore(RecordWithUser("Kovacs", "titok"));
  standin::ui::AnswerNextDialog("ProtectionCheckInBox", IDCANCEL);
  EXPECT_EQ(Open(), 0);
  EXPECT_EQ(DataBaseUnitClose(kUnit), -TABULON_ERROR_NOT_OPEN) << "the store was closed";
}

TEST_F(EditSignInTest, ARecordOfAnotherVersionOrSizeIsLeftAsItWas) {
  std::string newer = RecordWithUser("Szabo", "titok");
  // Bytes 2 to 7 hold the tag, so six bytes replace it together with its terminating zero, and the
  // size stays 423.
  memcpy(&newer[2], "V8.41", 6);
  std::string shorter = EmptyRecord().substr(0, 300);
  // The order matters. The double is reset for each record, so the count after the loop belongs to
  // the last one only, which has to be the shorter record.
  for (const std::string& record : {newer, shorter}) {
    std::remove(root->Host("ZarvoWin32/Data/Keszulek.Msf").c_str());
    hubrix_double::Reset();
    MakeStore(record);
    EXPECT_EQ(Open(), 1);
    EXPECT_EQ(ond->edit_permission, 0) << "read-only";
    EXPECT_EQ(StoredRecord(), record) << "byte for byte";
    const int told = hubrix_double::CountOf("NewVersionDetectedError") + hubrix_double::CountOf("StrovanBoxQuestion");
    EXPECT_EQ(told, 1);
  }
  EXPECT_EQ(hubrix_double::CountOf("StrovanBoxQuestion"), 1) << "the shorter record: a message";
}

}  // namespace
}  // namespace datoratest

namespace datoratest {
namespace {

// The editor list after "OtherUserModificBox": entry names in order (an empty one as "-") and
// which entries kept their password.
std::string ListOf(const datora::EditSignInRecord& r) {
  std::string out;
  for (const datora::SignInEntry& e : r.entries) {
    out += e.name[0] ? e.name : "-";
    // Only entries prepared with "jelszo" can get the star. It shows whether a password moved with
    // its name; "Kovacs" has none here and stays bare.
    if (datora::EntryPasswordMatches(e, "jelszo")) out += "*";
    out += " ";
  }
  return out;
}

TEST(EditorListTest, TheOtherUsersNamesKeepTheListInOrder) {
  struct Case {
    std::vector<const char*> before;  // users 2 and 3 (empty: none), each with the password "jelszo"
    const char* second;
    const char* third;
    const char* after;
  };
  // With Nagyp and Szabo listed, an empty second name moves Szabo up with the password. "Toth" in
  // place of Nagyp starts without one, so passwords follow names and not positions. "abc" has 3
  // characters and empties the third place, while "Kiss" with 4 is accepted. A third name given
  // alone lands in the second place.
  const Case cases[] = {
      {{"Nagyp", "Szabo"}, "Nagyp", "Szabo", "Kovacs Nagyp* Szabo* "},
      {{"Nagyp", "Szabo"}, "", "Szabo", "Kovacs Szabo* - "},
      {{"Nagyp", "Szabo"}, "Toth", "Szabo", "Kovacs Toth Szabo* "},
      {{"Nagyp", "Szabo"}, "Nagyp", "abc", "Kovacs Nagyp* - "},
      {{"Nagyp", "Szabo"}, "Nagyp", "Kiss", "Kovacs Nagyp* Kiss "},
      {{"", ""}, "", "Toth", "Kovacs Toth - "},
      {{"", ""}, "Toth", "Kiss", "Kovacs Toth Kiss "},
  };
  for (const Case& c : cases) {
    datora::EditSignInRecord r;
    memset(&r, 0, sizeof r);
    strcpy(r.entries[0].name, "Kovacs");
    for (int i = 0; i < 2; ++i)
      if (c.before[i][0]) {
        strcpy(r.entries[i + 1].name, c.before[i]);
        datora::SetEntryPassword(&r.entries[i + 1], "jelszo");
      }
    datora::ApplyOtherUserNames(&r, c.second, c.third);
    EXPECT_EQ(ListOf(r), c.after) << c.second << " / " << c.third;
  }
}

TEST_F(EditSignInTest, TheFirstUserNamesTheOthersAndChangesTheOwnPassword) {
  MakeStore(RecordWithUser("Kovacs", "titok1"));
  bool okAtThree = true, thirdAtThree = true, okAtFour = false;
  // Button 32101 checks the password just as OK does: the first click, with "rossz1", gives the
  // single 1908 box, and the second goes on to the list. The answers below are queued in the order
  // in which the nested dialogs open.
  standin::ui::AnswerNextDialog("ProtectionCheckInBox", IDOK,
                                {TypeText(103, "rossz1"), ClickOn(32101), TypeText(103, "titok1"), ClickOn(32101)});
  standin::ui::AnswerNextDialog("FirstUserModificBox", IDOK, {ClickOn(32102), ClickOn(32101)});
  standin::ui::AnswerNextDialog("OtherUserModificBox", IDOK,
                                {TypeText(32101, "Nag"), RunCode([&](HWND d) {
                                   okAtThree = Enabled(d, IDOK);
                                   thirdAtThree = Enabled(d, 32102);
                                 }),
                                 TypeText(32101, "Nagy Janos"), RunCode([&](HWND d) { okAtFour = Enabled(d, IDOK); })});
  standin::ui::AnswerNextDialog("PassWordModificBox", IDOK, {TypeText(103, "uj-jelszo")});
  standin::ui::AnswerNextDialog("PassWordOnceMoreBox", IDOK, {TypeText(103, "uj-jelszo")});
  EXPECT_EQ(Open(), 1);
  EXPECT_FALSE(okAtThree) << "a name of 3 characters";
  EXPECT_FALSE(thirdAtThree);
  EXPECT_TRUE(okAtFour);
  const std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(boxes.size(), 1u) << "the wrong password before the list";
  EXPECT_EQ(boxes[0].numbers[2], 1908);
  EXPECT_EQ(ond->user_flags & datora::kSignedInForEditing, datora::kSignedInForEditing);
  ASSERT_GE(DataBaseUnitOpen(kUnit, kEditSignInDeviceStore, 0), 0);
  datora::EditSignInRecord r;
  // Read back from the store and not from memory, so the new name and password must have been
  // written during the opening.
  EXPECT_EQ(datora::LoadSignInRecord(kUnit, &r), datora::kSignInRecordLoaded);
  DataBaseUnitClose(kUnit);
  EXPECT_STREQ(r.entries[1].name, "Nagy Janos") << "saved with the sign-in";
  EXPECT_TRUE(datora::EntryPasswordMatches(r.entries[0], "uj-jelszo"));
  EXPECT_FALSE(datora::EntryPasswordMatches(r.entries[0], "titok1"));
}

TEST_F(EditSignInTest, ASecondUserChangesOnlyTheOwnPassword) {
  datora::EditSignInRecord r;
  const std::string empty = EmptyRecord();
  memcpy(&r, empty.data(), sizeof r);
  strcpy(r.entries[0].name, "Nagyp");
  datora::SetEntryPassword(&r.entries[0], "elso1");
  strcpy(r.entries[1].name, "Kovacs");
  datora::SetEntryPassword(&r.entries[1], "titok1");
  MakeStore(std::string(reinterpret_cast<const char*>(&r), sizeof r));
  standin::ui::AnswerNextDialog("ProtectionCheckInBox", IDOK, {TypeText(103, "titok1"), ClickOn(32101)});
  standin::ui::AnswerNextDialog("PassWordModificBox", IDOK, {TypeText(103, "masik2")});
  standin::ui::AnswerNextDialog("PassWordOnceMoreBox", IDOK, {TypeText(103, "masik2")});
  EXPECT_EQ(Open(), 1);
  // The same button 32101 leads the second user straight to the password dialog; the list of the
  // others belongs to entry 1.
  EXPECT_EQ(Dialogs("FirstUserModificBox"), 0);
  ASSERT_GE(DataBaseUnitOpen(kUnit, kEditSignInDeviceStore, 0), 0);
  EXPECT_EQ(datora::LoadSignInRecord(kUnit, &r), datora::kSignInRecordLoaded);
  DataBaseUnitClose(kUnit);
  EXPECT_TRUE(datora::EntryPasswordMatches(r.entries[1], "masik2"));
  // The whole record is written back, so the first user's password has to survive the second
  // user's change.
  EXPECT_TRUE(datora::EntryPasswordMatches(r.entries[0], "elso1"));
}

}  // namespace
}  // namespace datoratest
