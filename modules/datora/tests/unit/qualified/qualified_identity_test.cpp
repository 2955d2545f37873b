// Qualified and manufacturer databases in the module, against the central library's recording
// double: the manufacturer scope without a maker's database, the maker name rules, the new
// version of the identity dialog saved into a store, the logo files and the take-over sources.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <commctrl.h>
#include <string.h>
#include <tabulon.h>

#include "common/base/user_ini.h"
#include "common/masterdata/masterdata_files.h"
#include "datora_fixture.h"
#include "libs/datascope/data_scope.h"
#include "libs/datascope/qualified_versions.h"
#include "shell/master_stores.h"
#include "shell/qualified_identity.h"

namespace datoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

// Checks the module's side of the qualified databases with a double in place of the central
// library: SetResult presets its answers, CallsOf and CountOf tell what it was asked. Dialog
// scripts are queued first, then the dialog function is called and returns when the script has
// closed the window. Tests that save start with OpenCableStore and read the raw header segments
// back through Segment, so the stored bytes are judged and not the module's memory. Reset drops
// recorded calls and preset answers alike, so answers are set after it.
constexpr int kQualifiedIdentityUnit = 20;

// A box without texts still gives an entry, so the size of the result is the number of boxes
// shown.
std::vector<std::string> BoxTexts() {
  std::vector<std::string> texts;
  for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
    texts.push_back(c.texts.empty() ? "" : c.texts[0]);
  return texts;
}

bool EndsWith(const std::string& text, const std::string& end) {
  // The size is compared first: with a shorter text the subtraction would wrap round and compare
  // would throw.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A bitmap file of this size (24 bits a pixel) as its bytes.
std::string Bitmap(int width, int height, const char* type = "BM") {
  // Bitmap rows are padded to a multiple of four bytes: 10 pixels take 30 bytes and become 32, 104
  // pixels take 312 and stay so.
  const int row = (width * 3 + 3) / 4 * 4;
  // 54 is the file header of 14 bytes and the info header of 40; a 104x18 picture has 54 + 312 *
  // 18 = 5670 bytes. Header fields not set below stay zero.
  std::string bytes(54 + static_cast<size_t>(row * height), '\0');
  // Copied bytewise because the fields at 2, 10, 14, 18 and 22 are not aligned for a 32-bit write.
  auto put32 = [&](size_t at, uint32_t v) { memcpy(&bytes[at], &v, 4); };
  memcpy(&bytes[0], type, 2);
  put32(2, static_cast<uint32_t>(bytes.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(width));
  put32(22, static_cast<uint32_t>(height));
  bytes[26] = 1;
  bytes[28] = 24;
  // Varying pixel bytes make a shifted or shortened copy differ from the file.
  for (size_t i = 54; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  return bytes;
}

class QualifiedIdentityTest : public DatoraFixture {
 public:
  void SetUp() override {
    DatoraFixture::SetUp();
    Enter();  // the module's resource library with the identity dialogs
    // The identity is shared by the whole module, so a maker name or logo size left by an earlier
    // test would show up in the next.
    datora::Identity() = datora::IdentityState();
  }
  void TearDown() override {
    // Closed here because OpenCableStore leaves the store open; this must come before the base
    // ends the setting.
    DataBaseUnitClose(kQualifiedIdentityUnit);
    DatoraFixture::TearDown();
  }

  // A manufacturer cable store with its 15 header segments, open on kQualifiedIdentityUnit.
  void OpenCableStore() {
    const short levels[] = {1, 128, 8192, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(kQualifiedIdentityUnit, "C:\\ZarvoWin32\\Gyarto\\Acme-Kabelek.Msf", levels), 0);
    ASSERT_GE(DataBaseSetSegmens(kQualifiedIdentityUnit, 0, 1, datora::kQualifiedHeaderSegments), 0);
    // The identity dialog is given just a window; the store it works on comes from this current
    // kind and unit, 7 being the kind of the maker's \"Kabelek\" store.
    common::MasterData().currentKind = 7;
    common::MasterData().currentUnit = kQualifiedIdentityUnit;
  }

  // A failed read and an empty segment both give \"\", which the tests take as nothing written.
  // The string is built by length, so zero bytes inside a record or a bitmap are kept.
  static std::string Segment(int segment) {
    std::vector<char> buffer(64 * 1024);
    int length = 0;
    if (DataBaseSegmensRead(kQualifiedIdentityUnit, 0, 1, segment, buffer.data(), static_cast<int>(buffer.size()), &length) < 0) return "";
    return std::string(buffer.data(), static_cast<size_t>(length));
  }
};

// A maker's database is asked for writing; the permission the central library gives (only with
// the owner's rights) becomes the edit permission of the editor.
TEST_F(QualifiedIdentityTest, AMakersDatabaseIsAskedForWritingAndTheGivenPermissionHolds) {
  datora::SetScope(datascope::kScopeQualified, false);
  strcpy(datora::State().scopeFolder, "C:\\ZarvoWin32\\Gyarto\\");
  hubrix_double::SetResult("SetQualifiedDataBaseType_Manufacturer", 2);
  hubrix_double::SetResult("SetQualifiedDataBaseType_Manufacturer.unit", 20);
  hubrix_double::SetResult("LoadQualifiedDataBase_ManufacturerData", 1);  // the open ends after the permission
  for (int given : {1, 0}) {
    hubrix_double::SetResult("SetQualifiedDataBaseType_Manufacturer.write", given);
    // Neither of the two permissions, so the check below cannot pass on a value left from the
    // round before.
    ond->edit_permission = -1;
    datora::OpenStoreByScope(nullptr, 8);
    const std::vector<hubrix_double::Call> calls = hubrix_double::CallsOf("SetQualifiedDataBaseType_Manufacturer");
    ASSERT_FALSE(calls.empty());
    // The double's records are not reset between the rounds, so the last call is the one of this
    // round; its third number is the request for writing.
    EXPECT_EQ(calls.back().numbers[2], 1) << "write access asked for";
    EXPECT_EQ(ond->edit_permission, given);
  }
}

TEST_F(QualifiedIdentityTest, WithoutAMakersDatabaseOnlyTheOwnerIsOfferedANewOne) {
  datora::SetScope(datascope::kScopeQualified, false);
  strcpy(datora::State().scopeFolder, "C:\\ZarvoWin32\\Gyarto\\");
  // No answer is preset for the maker's databases, so none is found, and without the owner's
  // installation the box ends with the advice to install them.
  EXPECT_EQ(datora::OpenStoreByScope(nullptr, 7), 0);
  std::vector<std::string> texts = BoxTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].rfind("Nincs egyetlen '****-Kabelek'", 0), 0u) << texts[0];
  EXPECT_TRUE(EndsWith(texts[0], "Vagy telep\xedtse ide a gy\xe1rt\xf3i adatb\xe1zisokat!")) << texts[0];

  // Drops the first box from the records, so that exactly one is expected again, and must come
  // before the new answer is set.
  hubrix_double::Reset();
  hubrix_double::SetResult("IsQualifiedOwnerInstallation", 1);
  standin::ui::AnswerNextBox(IDNO, "L\xe9trehozzunk");
  EXPECT_EQ(datora::OpenStoreByScope(nullptr, 7), 0);
  texts = BoxTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_TRUE(EndsWith(texts[0], "L\xe9trehozzunk egy \xfajat?")) << texts[0];
  for (const standin::ui::Event& e : standin::ui::Events())
    EXPECT_NE(e.kind, standin::ui::StepKind::Dialog) << "No: no identity dialog";
}

TEST_F(QualifiedIdentityTest, MakerNamesNeedOneToTwentyThreeAllowedCharacters) {
  struct Case {
    std::string name;
    bool good;
  };
  // The limits are tried on both sides: 23 characters pass, 24 and none fail. Space and dot are
  // allowed; the hyphen, which parts maker and kind in names such as \"Acme-Kabelek\", is not, nor
  // are a tab and the characters Windows forbids in file names.
  const Case cases[] = {{"ACME", true},     {"Zarvo Kft.", true}, {std::string(23, 'a'), true},
                        {"AC-ME", false},   {"", false},          {std::string(24, 'a'), false},
                        {"A<B>", false},    {"A\tB", false},      {"a/b", false},
                        {"\"x\"", false},   {"x:y", false},       {"x|y*?", false}};
  for (const Case& c : cases) {
    hubrix_double::Reset();
    EXPECT_EQ(datora::CheckMakerName(mainWindow, c.name.c_str()), c.good) << "'" << c.name << "'";
    const std::vector<std::string> texts = BoxTexts();
    ASSERT_EQ(texts.size(), c.good ? 0u : 1u) << c.name;
    if (!c.good) { EXPECT_EQ(texts[0].rfind("A '" + c.name + "' f\xe1jln\xe9v nem megengedett", 0), 0u) << texts[0]; }
  }
}

TEST_F(QualifiedIdentityTest, ANewVersionNeedsTwelveCharactersAndIsSavedOnce) {
  OpenCableStore();
  ond->edit_permission = 1;
  hubrix_double::SetResult("LoadQualifiedDataBase_ManufacturerData", 0);
  hubrix_double::SetResult("GetQualifiedOwnerRights", datora::kEditor);
  bool disabledAfter = false;
  std::string number;
  // The first text has 11 characters, one too few, so the first click on 32113 brings the message
  // and makes no version; the dialog stays usable and the second text, with 12, is accepted.
  standin::ui::AnswerNextDialog(
      "QualifiedDataBaseSetBox", IDOK,
      {TypeText(32115, "2020.01.01."), TypeText(32109, "Service desk"), TypeText(32117, "eleven char"),
       ClickOn(32113), RunCode([&](HWND dialog) {
         const std::vector<std::string> texts = BoxTexts();
         ASSERT_EQ(texts.size(), 1u);
         // The literal is split because a hex escape takes all hex digits that follow: unsplit,
         // the two letters b would belong to the character before them.
         EXPECT_TRUE(EndsWith(texts[0], "[A le\xedr\xe1s legal\xe1" "bb 12 karakter legyen!]"));
         EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, 32101)));
       }),
       TypeText(32117, "twelve chars"), ClickOn(32113), RunCode([&](HWND dialog) {
         char text[16] = {0};
         GetDlgItemTextA(dialog, 32112, text, sizeof text);
         number = text;
         disabledAfter = !IsWindowEnabled(GetDlgItem(dialog, 32113));
       })});
  EXPECT_EQ(datora::QualifiedDataBaseIdentityDlg(mainWindow), 1);
  EXPECT_EQ(number, "V-0001");
  EXPECT_TRUE(disabledAfter) << "one new version a dialog";

  const std::string versions = Segment(datora::kVersionSegment);
  // Asserted before the copy below, which reads a whole entry from the string; the literal pins
  // the stored size of a list with one version.
  ASSERT_EQ(versions.size(), 252u);
  datora::VersionEntry entry;
  memcpy(&entry, versions.data(), sizeof entry);
  EXPECT_STREQ(entry.description, "twelve chars");
  EXPECT_STREQ(entry.dateText, "2020.01.01.");
  EXPECT_STREQ(entry.service, "Service desk");
  EXPECT_NE(entry.released.wYear, 0);
  const std::string identity = Segment(datora::kIdentitySegment);
  // An odd size, which a record with 32-bit fields can have only when it is packed; a change of
  // packing or fields shows here.
  ASSERT_EQ(identity.size(), 1161u);
  datora::IdentityRecord record;
  memcpy(&record, identity.data(), sizeof record);
  EXPECT_STREQ(record.tag, "V10.0");
  EXPECT_EQ(record.versionCount, 1);
  EXPECT_EQ(Segment(datora::kOwnerCodeSegment), "") << "an editor does not write the owner code";
  EXPECT_EQ(hubrix_double::CountOf("ReLoadDataQualifiedDataBase_Manufacturer"), 1);
}

TEST_F(QualifiedIdentityTest, AViewerSeesTheIdentityReadOnly) {
  OpenCableStore();
  ond->edit_permission = 1;
  hubrix_double::SetResult("LoadQualifiedDataBase_ManufacturerData", 0);
  // No owner rights are preset, so the template for viewing opens instead of
  // \"QualifiedDataBaseSetBox\", although the edit permission is 1. Control 32101 is disabled here
  // and enabled for an editor.
  standin::ui::AnswerNextDialog("QualifiedDataBaseBox", IDOK, {RunCode([&](HWND dialog) {
                                  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, 32101)));
                                })});
  EXPECT_EQ(datora::QualifiedDataBaseIdentityDlg(mainWindow), 0) << "OK without a right is Cancel";
  EXPECT_EQ(Segment(datora::kIdentitySegment), "");

  hubrix_double::SetResult("LoadQualifiedDataBase_ManufacturerData", 1);
  // No script is queued for this call: it has to give up before a dialog opens.
  EXPECT_EQ(datora::QualifiedDataBaseIdentityDlg(mainWindow), 0) << "an identity that does not read shows nothing";
}

// 1237 shows the store data of the identity's database under its qualified name: the standard
// databases (circuit, box device and single-line symbols) under "Zarvo-Standard", the optical data
// as "Zarvo-Standard-Optical", a maker's database under the maker's name.
TEST_F(QualifiedIdentityTest, TheStoreDataButtonShowsTheDatabaseUnderItsQualifiedName) {
  struct Case { int kind; const char* maker; const char* name; };
  const Case cases[] = {{1, "", "Zarvo-Standard-Radadevo"}, {3, "", "Zarvo-Standard-Egyvonal"},
                        {10, "", "Zarvo-Standard-Radadevo"}, {12, "", "Zarvo-Standard-Optical"},
                        {7, "Acme", "Acme-Kabelek"},        {4, "Acme", "Acme-Elrendez"}};
  for (const Case& c : cases) EXPECT_EQ(datora::IdentityStoreName(c.kind, c.maker), c.name) << c.kind;

  OpenCableStore();
  datora::SetScope(datascope::kScopeQualified, false);
  strcpy(datora::State().scopeFolder, "C:\\ZarvoWin32\\Gyarto\\");
  ond->edit_permission = 1;
  hubrix_double::SetResult("LoadQualifiedDataBase_ManufacturerData", 0);
  std::string path, title;
  standin::ui::AnswerNextDialog("QualifiedDataBaseBox", IDOK, {RunCode([&](HWND dialog) {
    strcpy(datora::Identity().makerName, "ACME");  // the maker of the identity the dialog shows
    // The inner dialog's script is queued before the button is pressed, since SendMessageA returns
    // only when that dialog has closed.
    standin::ui::AnswerNextDialog("SzimbolDataBox", 2, {RunCode([&](HWND d) {
      char shown[MAX_PATH] = {0};
      GetDlgItemTextA(d, 20208, shown, sizeof shown);
      path = shown;
      GetDlgItemTextA(d, 20207, shown, sizeof shown);
      title = shown;
    })});
    SendMessageA(dialog, WM_COMMAND, 1237, 0);
  })});
  datora::QualifiedDataBaseIdentityDlg(mainWindow);
  // The open store's file is \"Acme-Kabelek.Msf\"; the capitals show that the path is built from
  // the scope's folder and the identity's maker name, not taken from the open file.
  EXPECT_EQ(path, "C:\\ZarvoWin32\\Gyarto\\ACME-Kabelek.Msf");
  EXPECT_NE(title.find(" - ACME - "), std::string::npos) << title;
}

TEST_F(QualifiedIdentityTest, LogosAreCheckedBeforeTheyAreStoredWhole) {
  OpenCableStore();
  root->WriteFile("Logo/wide.bmp", Bitmap(120, 18));
  root->WriteFile("Logo/small.bmp", Bitmap(104, 18));
  root->WriteFile("Logo/other.bmp", Bitmap(10, 10, "XX"));
  // 30 bytes end inside the headers, before any pixel.
  root->WriteFile("Logo/short.bmp", Bitmap(10, 10).substr(0, 30));
  // The headers are those of the good 104x18 file; just the 4 MB behind them make it too large.
  root->WriteFile("Logo/huge.bmp", Bitmap(104, 18) + std::string(4 * 1024 * 1024, 'x'));
  // Stored top down: the height negative; the lowest value is no height.
  for (const auto& [file, height] : {std::pair<const char*, uint32_t>{"Logo/topdown.bmp", static_cast<uint32_t>(-18)},
                                     {"Logo/lowest.bmp", 0x80000000u}}) {
    std::string bytes = Bitmap(104, 18);
    // Offset 22 is the height, read as a signed number: -18 means 18 rows stored from the top,
    // while 0x80000000 is the lowest 32-bit value and has no positive counterpart.
    memcpy(&bytes[22], &height, 4);
    root->WriteFile(file, bytes);
  }
  struct Case {
    const char* file;
    INT_PTR answer;  // of the size question, 0 when none is asked
    int result;
    int message;     // the string id of the message shown, 0 none
  };
  // Result 0 means stored, 1 refused. Another size than 104x18 is a question, so wide.bmp comes
  // twice, refused without a message on Cancel and stored on OK. Message 320 answers a wrong type
  // or height, 321 a file too short or too large, 1615 a missing one.
  const Case cases[] = {
      {"C:\\Logo\\wide.bmp", IDCANCEL, 1, 0}, {"C:\\Logo\\wide.bmp", IDOK, 0, 0},   {"C:\\Logo\\small.bmp", 0, 0, 0},
      {"C:\\Logo\\other.bmp", 0, 1, 320},     {"C:\\Logo\\short.bmp", 0, 1, 321},   {"C:\\Logo\\huge.bmp", 0, 1, 321},
      {"C:\\Logo\\none.bmp", 0, 1, 1615},     {"C:\\Logo\\topdown.bmp", 0, 0, 0},
      {"C:\\Logo\\lowest.bmp", 0, 1, 320},
  };
  for (const Case& c : cases) {
    hubrix_double::Reset();
    // Cleared for each case, so that the size checked below was set by this load and not by an
    // earlier one.
    datora::Identity().record.logoSize = 0;
    if (c.answer) standin::ui::AnswerNextBox(static_cast<int>(c.answer), "104x18");
    EXPECT_EQ(datora::LoadIdentityLogo(mainWindow, kQualifiedIdentityUnit, c.file, true), c.result) << c.file;
    const std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
    ASSERT_EQ(boxes.size(), (c.answer || c.message) ? 1u : 0u) << c.file;
    if (c.answer) { EXPECT_NE(boxes[0].texts[0].find("nem 104x18 k\xe9ppont"), std::string::npos); }
    if (c.message) { EXPECT_EQ(boxes[0].numbers[2], c.message) << c.file; }
    if (c.result == 0) {
      const std::string stored = Segment(datora::kLogoSegment);
      // Skips \"C:\\\" and, with the slashes turned below, gives the path as the test root knows
      // it.
      std::string relative = c.file + 3;
      for (char& ch : relative)
        if (ch == '\\') ch = '/';
      EXPECT_EQ(stored, root->ReadFile(relative)) << "the whole file";
      EXPECT_EQ(datora::Identity().record.logoSize, static_cast<int32_t>(stored.size()));
    }
  }
}

TEST_F(QualifiedIdentityTest, TheOwnerChoosesALogoAndItIsStoredWithTheIdentity) {
  OpenCableStore();
  ond->edit_permission = 1;
  root->WriteFile("Logo/acme.bmp", Bitmap(120, 18));
  hubrix_double::SetResult("LoadQualifiedDataBase_ManufacturerData", 0);
  hubrix_double::SetResult("GetQualifiedOwnerRights", datora::kOwner);
  // The file is chosen without an extension: it gets "Bmp".
  standin::ui::AnswerNextDialog("QualifiedDataBaseSetBox", IDOK,
                                {TypeText(3200, "OWN123"), TypeText(32101, "ACME Kft."), ClickOn(2076)});
  // The file picker opens during the script's click on 2076, so its answer and that of the size
  // question are queued before the dialog function is called.
  standin::ui::AnswerNextCommonDialog(TRUE, "C:\\Logo\\acme");
  standin::ui::AnswerNextBox(IDOK, "104x18");
  EXPECT_EQ(datora::QualifiedDataBaseIdentityDlg(mainWindow), 1);
  const std::string file = root->ReadFile("Logo/acme.bmp");
  EXPECT_EQ(Segment(datora::kLogoSegment), file) << "the whole file";
  datora::IdentityRecord record;
  const std::string identity = Segment(datora::kIdentitySegment);
  // Must hold before the copy, which would otherwise read past the string or leave fields unset.
  ASSERT_EQ(identity.size(), sizeof record);
  memcpy(&record, identity.data(), sizeof record);
  EXPECT_EQ(record.logoSize, static_cast<int32_t>(file.size()));
  EXPECT_EQ(record.logoHandle, record.logoSize) << "where the central library reads the size";
  // The logo is 120 wide and was accepted as it is: the record keeps the file's own size, not 104.
  EXPECT_EQ(record.logoWidth, 120);
  EXPECT_EQ(record.logoHeight, 18);
  EXPECT_STREQ(record.company, "ACME Kft.");
  // The length 7 takes in the closing zero, which is stored with the six characters; without it
  // the literal would end at the zero.
  EXPECT_EQ(Segment(datora::kOwnerCodeSegment), std::string("OWN123\0", 7)) << "the owner writes the owner code";
  char kept[MAX_PATH] = {0}, fallback[MAX_PATH] = {0};
  ReadUserIniString("LogoState", "FileName", kept, fallback, sizeof kept);
  EXPECT_STREQ(kept, "C:\\Logo\\acme.Bmp");
  ReadUserIniString("LogoState", "Path", kept, fallback, sizeof kept);
  EXPECT_STREQ(kept, "C:\\Logo\\");
}

TEST_F(QualifiedIdentityTest, TakeOverSourcesAreTheOtherScopes) {
  datora::SetScope(datascope::kScopeWorkspace, false);
  strcpy(system.project_name, "Abc");
  // A scope is not offered as its own source: going from workspace to central below swaps 0x8 for
  // 0x4, while 0x2 and 0x100 stay.
  EXPECT_EQ(datora::GetTakeOverSourceFlags(mainWindow, 6), 0x2 | 0x8 | 0x100);
  EXPECT_TRUE(BoxTexts().empty());

  datora::SetScope(datascope::kScopeCentral, false);
  EXPECT_EQ(datora::GetTakeOverSourceFlags(mainWindow, 6), 0x2 | 0x4 | 0x100);
  hubrix_double::SetResult("SetQualifiedDataBaseType_Manufacturer", 2);
  // A maker's database that is found adds 0x20 and changes nothing else.
  EXPECT_EQ(datora::GetTakeOverSourceFlags(mainWindow, 6), 0x2 | 0x4 | 0x20 | 0x100);

  // Takes the maker's database away again; with this project name and the centre not in use no
  // source is left, which gives 0 and one message.
  hubrix_double::Reset();
  datora::SetScope(datascope::kScopeWorkspace, false);
  strcpy(system.project_name, "................");
  datascope::Scope().centerInUse = 0;
  EXPECT_EQ(datora::GetTakeOverSourceFlags(mainWindow, 6), 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Nincs \xe1temel\xe9s forr\xe1s adatb\xe1zis!"});
  // The scope is shared state, so the flag is put back for whatever runs next.
  datascope::Scope().centerInUse = 1;
}

}  // namespace
}  // namespace datoratest

namespace datoratest {
namespace {

// The identity's version list on the module's template: the fourth version is "V-0003" with its
// texts, a list that could not be read shows the placeholders, and a column width the user changed
// is kept under "DataVersionsLists".
TEST_F(QualifiedIdentityTest, TheVersionListShowsTheIdentitysVersionsAndKeepsItsWidths) {
  std::vector<datascope::VersionEntry> versions(4);
  memset(versions.data(), 0, versions.size() * sizeof(datascope::VersionEntry));
  // Just the last row gets texts, so a cell read from a wrong row would come back empty. Rows
  // count from 0, and row 3 is \"V-0003\".
  strcpy(versions[3].dateText, "2024.02.12.");
  strcpy(versions[3].description, "The fourth version");
  std::string number, description, placeholder;
  auto cell = [](HWND dialog, int row, int column) {
    char text[128] = {0};
    ListView_GetItemText(GetDlgItem(dialog, 1651), row, column, text, sizeof text);
    return std::string(text);
  };
  standin::ui::AnswerNextDialog("QualifiedDataBaseVersionsBox", IDOK, {RunCode([&](HWND dialog) {
                                  number = cell(dialog, 3, 0);
                                  description = cell(dialog, 3, 2);
                                  // Changed while the dialog is open; closing it must write the
                                  // width under the column's index, \"Button2\" for column 2.
                                  ListView_SetColumnWidth(GetDlgItem(dialog, 1651), 2, 300);
                                })});
  datascope::ShowIdentityVersionsBox(mainWindow, 0, common::Module().resources, &versions);
  EXPECT_EQ(number, "V-0003");
  EXPECT_EQ(description, "The fourth version");
  char width[16] = {0};
  GetPrivateProfileStringA("DataVersionsLists", "Button2", "", width, sizeof width,
                           "C:\\ZarvoWin32\\UserSettings\\UserList.ini");
  EXPECT_STREQ(width, "300");
  standin::ui::AnswerNextDialog("QualifiedDataBaseVersionsBox", IDOK, {RunCode([&](HWND dialog) {
                                  // Columns 1 to 3 joined, so one comparison covers the three
                                  // placeholders and their order.
                                  placeholder = cell(dialog, 0, 1) + cell(dialog, 0, 2) + cell(dialog, 0, 3);
                                })});
  datascope::ShowIdentityVersionsBox(mainWindow, 0, common::Module().resources, nullptr);
  EXPECT_EQ(placeholder, "<Date><Context><Service>");
}

}  // namespace
}  // namespace datoratest
