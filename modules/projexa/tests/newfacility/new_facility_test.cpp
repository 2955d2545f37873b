// Command 2011: the name check, the facility's folder, project store and copies, the refusals,
// the failures that must leave the project store unit free, and the new facility opened with
// field 1's store.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>
#include <tabulon_testing.h>

#include "common/project/project_store.h"
#include "libs/datascope/data_scope.h"
#include "newfacility/new_facility.h"
#include "new_facility_fixture.h"

namespace projexatest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;

// Runs command 2011, or the CheckLetesitName and CreateLetesitFiles steps on their own, and then
// checks the outcome from outside the module. Stores are reopened on unit 9 and copied files are
// compared with the bytes the fixture wrote into the source folder. Tests of the whole command
// queue the dialog answers through RunNewFacility before the command consumes them; tests that
// need only the return value, the messages and the files call CreateLetesitFiles directly. The
// double's call record is shared by the cases of a test, so loops reset it before reading
// Messages(). The store-reading helpers close unit 9 before they return and can therefore follow
// one another.
const char kUnnamed[] = "Nincs elnevezve.....";

class NewFacilityTest : public NewFacilityFixture {};

// What control 2001 of the creation dialog showed, in order: each target path is shown just
// before its copy.
std::vector<std::string>& Shown() {
  // A function-local static is reachable from the window procedure, which receives no test object.
  // It outlives the test that fills it, so it has to be cleared before a recording starts.
  static std::vector<std::string> shown;
  return shown;
}
// The control's former procedure, as SetWindowLongPtrA hands it back; RecordingStatic needs it to
// pass messages on.
WNDPROC g_staticProc = nullptr;
LRESULT CALLBACK RecordingStatic(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  // The text pointer belongs to the sender of WM_SETTEXT, so the string is copied at once. A null
  // pointer is left out, because no std::string can be built from it.
  if (m == WM_SETTEXT && lp) Shown().push_back(reinterpret_cast<const char*>(lp));
  // Forwarding keeps the control working as a normal static: without it the text would be recorded
  // but never set.
  return CallWindowProcA(g_staticProc, w, m, wp, lp);
}

// Without a backslash rfind gives npos, and npos + 1 wraps to 0, so the whole string comes back.
// "C:\Projects\Order.All\Order.Let" gives "Order.Let".
std::string Tail(const std::string& path) { return path.substr(path.rfind('\\') + 1); }

std::vector<int> Levels(const std::string& path, int count) {
  std::vector<int> out;
  // EXPECT and not ASSERT, here and in the helpers below: the fatal macros work only in functions
  // returning void. A store that does not open is reported with its path and the reading goes on.
  EXPECT_GE(DataBaseUnitOpen(9, path.c_str(), 0), 0) << path;
  for (int level = 0; level < count; ++level) {
    // Set to 0 anew for each level, so a level the call does not fill in shows as 0 and not as the
    // capacity of the level before.
    int capacity = 0;
    GetHiearcElems(9, level, &capacity);
    out.push_back(capacity);
  }
  DataBaseUnitClose(9);
  return out;
}

int Segments(const std::string& path, int level, int element) {
  EXPECT_GE(DataBaseUnitOpen(9, path.c_str(), 0), 0) << path;
  int count = 0;
  // Passing no list and a size of 0 asks for the number of segments alone.
  DataBaseGetSegmens(9, level, element, &count, nullptr, 0);
  DataBaseUnitClose(9);
  return count;
}

std::string Segment(const std::string& path, int level, int element, int segment) {
  EXPECT_GE(DataBaseUnitOpen(9, path.c_str(), 0), 0) << path;
  // The buffer is far larger than the 436 and 454 byte records compared here and is cut to the
  // length the read reports. A size check on the result therefore tests the stored length.
  std::string bytes(40000, '\0');
  int length = 0;
  DataBaseSegmensRead(9, level, element, segment, bytes.data(), static_cast<int>(bytes.size()), &length);
  DataBaseUnitClose(9);
  bytes.resize(static_cast<size_t>(length));
  return bytes;
}

std::string Name(const std::string& path) {
  EXPECT_GE(DataBaseUnitOpen(9, path.c_str(), 0), 0) << path;
  char name[64] = {0};
  DataBaseNameRead(9, 0, 1, name, sizeof name);
  DataBaseUnitClose(9);
  return name;
}

std::vector<std::string> FolderFiles(const std::string& folder) {
  std::vector<std::string> out;
  WIN32_FIND_DATAA found;
  HANDLE h = FindFirstFileA((folder + "\\*").c_str(), &found);
  // A missing folder gives the same empty list as an empty one.
  if (h == INVALID_HANDLE_VALUE) return out;
  do {
    // Subfolders are listed along with files, so an expected list of one store name also rules out
    // a MEZO_1 folder.
    if (strcmp(found.cFileName, ".") && strcmp(found.cFileName, "..")) out.push_back(found.cFileName);
  } while (FindNextFileA(h, &found));
  FindClose(h);
  return out;
}

TEST_F(NewFacilityTest, NameCheckTestsEveryCharacter) {
  struct Case {
    const char* name;
    int message;  // 0: accepted
  };
  // A hex escape swallows the hex digits that follow it, so the character after \xe1 or \xe9 must
  // not be 0-9 or a-f. Here l, s, the colon and the backslash end the escapes.
  const Case kCases[] = {
      {"", 73},
      {"Alpha(1", 72},
      {"Alpha_1-b", 0},
      {"Al\xe1llom\xe1s", 0},
      // An accented letter no longer ends the check: what follows it is tested too.
      {"A\xe9\\..\\x", 72},
      {"\xe9:\\x", 72},
      {"Abc.Def", 72},
      {"Abc def", 72},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    hubrix_double::Reset();
    const int result = projexa::CheckLetesitName(c.name, mainWindow);
    if (c.message == 0) {
      EXPECT_EQ(result, 0);
      EXPECT_TRUE(Messages().empty());
      continue;
    }
    // With no answer queued for the box a refused name gives IDOK, which is 1 and so cannot be
    // confused with the 0 of an accepted name.
    EXPECT_EQ(result, IDOK);
    const std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].numbers[2], c.message);
    EXPECT_EQ(boxes[0].numbers[3], 16);
    EXPECT_EQ(boxes[0].numbers[4], 1) << "two buttons";
    EXPECT_EQ(boxes[0].texts[0], c.name);
  }
}

TEST_F(NewFacilityTest, CreatesTheFacilityCopiesInOrderAndOpensItWithFieldOne) {
  Enter();
  std::string selected, fieldNumber;
  // The RunCode step runs after the click on 2011 while the main dialog still exists. Its controls
  // are read into locals there and compared once the dialog is gone.
  RunNewFacility([] { QueueNameAndCreation("Alpha1"); }, {RunCode([&](HWND dialog) {
                   selected = Cell(dialog, projexa::State().projectList.current_item, 0);
                   fieldNumber = Item(dialog, 2021);
                 })});

  const std::string folder = Projects("Alpha1.All");
  const std::string store = folder + "\\Alpha1.Let";
  // Level 2 is addressed by field number, element (2, 1) being field 1, so a capacity of 255 is
  // also the highest field number the store can hold.
  EXPECT_EQ(Levels(store, 3), (std::vector<int>{1, 8, 255}));
  EXPECT_EQ(Name(store), kCurrentSignature);
  EXPECT_EQ(Segments(store, 1, 1), 8);
  EXPECT_EQ(Segments(store, 2, 1), 5);
  const std::string header = Segment(store, 1, 1, 1);
  // Must hold before the memcpy below, which reads sizeof h bytes whatever the string's length is.
  ASSERT_EQ(header.size(), 436u);
  ProjectHeaderRecord h;
  memcpy(&h, header.data(), sizeof h);
  EXPECT_STREQ(h.version, "V7.00");
  EXPECT_STREQ(h.name, kUnnamed);
  EXPECT_STREQ(h.second_name, kUnnamed);
  EXPECT_STREQ(h.text_84, "Kiss Anna");
  EXPECT_STREQ(h.text_219, "Boss B");
  EXPECT_STREQ(h.text_157, "Designer D");
  EXPECT_STREQ(h.text_126, "Controller C");
  EXPECT_STREQ(h.text_188, "Editor E");
  // These ranges, bytes 115 to 125 and 250 to 373, are compared as raw bytes. A string comparison
  // would stop at the first null and miss leftovers behind it.
  EXPECT_EQ(header.substr(115, 11), std::string(11, '\0'));
  EXPECT_EQ(header.substr(250, 124), std::string(124, '\0'));

  // ReadBytes answers "<missing>" for a file that is not there, so an absent copy fails here as
  // well as a damaged one.
  for (const SourceFile& f : CopyOrder()) EXPECT_EQ(ReadBytes(folder + "\\" + f.name), "data of " + f.name);

  // The new facility is the current one, opened from the refilled list with field 1's store.
  EXPECT_STREQ(system.project_name, "Alpha1");
  EXPECT_EQ(selected, "Alpha1");
  EXPECT_EQ(fieldNumber, "1.");
  const std::string fieldStore = folder + "\\MEZO_1\\Mezo.Dat";
  EXPECT_EQ(Levels(fieldStore, 5), (std::vector<int>{16, 255, 256, 4090, 513}));
  EXPECT_EQ(Name(fieldStore), kFieldSignature);
  const int kSegments[][2] = {{2, 2}, {3, 2}, {4, 2}, {5, 10}, {6, 4}, {7, 4}, {8, 4}, {9, 4}};
  for (const auto& [element, count] : kSegments) EXPECT_EQ(Segments(fieldStore, 0, element), count) << element;
  const std::string fieldHeader = Segment(fieldStore, 0, 1, 1);
  ASSERT_EQ(fieldHeader.size(), 454u);
  // Byte 6 is the state, 2 for a field with its own store, and bytes 7 to 12 are the id with its
  // closing null. The length 6 is given because a string built from the literal alone would end
  // before that null.
  EXPECT_EQ(fieldHeader[6], 2);
  EXPECT_EQ(fieldHeader.substr(7, 6), std::string("ME001\0", 6));
  const std::string settingsFile = ReadBytes(folder + "\\Alpha1.Sta");
  // Keeps the index below inside the string: a missing file would read as the nine characters of
  // "<missing>".
  ASSERT_GT(settingsFile.size(), 4528u);
  EXPECT_EQ(settingsFile[4528], 2);
  // The opening's register walk registered field 1's store; the close wrote the descriptions.
  const std::string registered = Segment(store, 2, 1, 1);
  ASSERT_EQ(registered.size(), 454u);
  EXPECT_EQ(registered[6], 2);
  EXPECT_EQ(Segment(store, 1, 1, 4)[6], 2);
  EXPECT_EQ(hubrix_double::CallsOf("ClearProjectTreePagesState").size() > 0, true);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(NewFacilityTest, TheCopiesFollowTheTablesOrder) {
  Enter();
  // The creation dialog's 2001 shows the folder, the store, then each target just before its copy.
  HWND dialog = CreateWindowExA(0, "CommonTestMain", "Made", WS_OVERLAPPEDWINDOW, 0, 0, 300, 100, mainWindow,
                                nullptr, nullptr, nullptr);
  // For a child window the menu argument is the control id, so the creation finds this static as
  // 2001 of the dialog it is given.
  HWND line = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 200, 10, dialog,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(2001)), nullptr, nullptr);
  g_staticProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(line, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordingStatic)));
  // Texts recorded up to here are dropped, so the list holds only what the creation itself shows.
  Shown().clear();
  EXPECT_EQ(projexa::CreateLetesitFiles(dialog, "Order"), 1);
  DestroyWindow(dialog);
  std::vector<std::string> order;
  for (const std::string& path : Shown()) order.push_back(Tail(path));
  // The folder, the store and the 44 copies make 46 texts. Tails alone would not show where the
  // copies go, so the last one is also compared with its full path.
  std::vector<std::string> expected = {"Order.All", "Order.Let"};
  for (const SourceFile& f : CopyOrder()) expected.push_back(f.name);
  EXPECT_EQ(order, expected);
  EXPECT_EQ(Shown().back(), "C:\\Projects\\Order.All\\Tabulon.Ini");
}

TEST_F(NewFacilityTest, RefusalsCreateNothing) {
  // A facility of that name exists already: message 81, the creation dialog never comes.
  MakeFacility("Alpha1", "Alpha1", kCurrentSignature);
  Enter();
  RunNewFacility([] {
    standin::ui::AnswerNextDialog("LetesitmenyNameBox", IDOK, {standin::ui::TypeText(2002, "Alpha1")});
  });
  EXPECT_EQ(Messages(), std::vector<int>{81});
  for (const standin::ui::Event& e : standin::ui::Events()) EXPECT_NE(e.name, "MadeLetesitmenyBox");
  // Keretek.Sta is the first file of the copy order, so its absence shows that copying never
  // began.
  EXPECT_FALSE(Exists(Projects("Alpha1.All\\Keretek.Sta")));

  // A folder without a store: message 74, the folder as it was.
  hubrix_double::Reset();
  CreateDirectoryA(Projects("Beta.All").c_str(), nullptr);
  WriteBytes(Projects("Beta.All\\Notes.txt"), "kept");
  EXPECT_EQ(projexa::CreateLetesitFiles(mainWindow, "Beta"), 0);
  EXPECT_EQ(Messages(), std::vector<int>{74});
  // One entry proves both halves: nothing was added to the folder and what it held was not
  // removed.
  EXPECT_EQ(FolderFiles(Projects("Beta.All")), std::vector<std::string>{"Notes.txt"});

  // A rejected name answered with Cancel ends the command.
  hubrix_double::Reset();
  standin::ui::ClearEvents();
  RunNewFacility([] {
    standin::ui::AnswerNextDialog("LetesitmenyNameBox", IDOK, {standin::ui::TypeText(2002, "Bad(1")});
    standin::ui::AnswerNextBox(IDCANCEL, "#72");
  });
  EXPECT_EQ(Messages(), std::vector<int>{72});
  EXPECT_FALSE(Exists(Projects("Bad(1.All")));
}

TEST_F(NewFacilityTest, ARejectedNameAnsweredWithOkBringsTheNameDialogBack) {
  Enter();
  // The answers are consumed in this order: empty name, OK on message 73, the name Gamma, the
  // creation dialog. If the command ended at the first refusal, Gamma would not exist.
  RunNewFacility([] {
    standin::ui::AnswerNextDialog("LetesitmenyNameBox", IDOK, {standin::ui::TypeText(2002, "")});
    standin::ui::AnswerNextBox(IDOK, "#73");
    QueueNameAndCreation("Gamma");
  });
  EXPECT_EQ(Messages(), std::vector<int>{73});
  EXPECT_TRUE(Exists(Projects("Gamma.All\\Gamma.Let")));
  EXPECT_STREQ(system.project_name, "Gamma");
}

// The ident as the central library reads it: the text at the start of (0, 1)'s attribute record.
std::string Ident(const std::string& store) {
  // An ordinary facility gives an empty string here, which is how the tests tell it from a
  // single-line one.
  EXPECT_GE(DataBaseUnitOpen(9, store.c_str(), 0), 0);
  char kind[129] = {0};
  DataBaseJellemzoRead(9, 0, 1, kind, 64);
  DataBaseUnitClose(9);
  return kind;
}

TEST_F(NewFacilityTest, TheSingleLineEditionOfThePreviousFacilityIsKeptOrDropped) {
  struct Case {
    int answer;
    const char* ident;
    bool copies;
  };
  // Yes carries the ident over and copies no files; No leaves the ident empty and makes an
  // ordinary facility with its copies.
  const Case kCases[] = {{IDYES, "<Corvel SingleLine:V2.00>", false}, {IDNO, "", true}};
  MakeFacility("Abc", "Abc", kCurrentSignature);
  hubrix_double::SetResult("GetSingleLineProjectIndent", 1);
  Enter();
  int n = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.answer);
    const std::string name = "Line" + std::to_string(++n);
    // The previous round made its own new facility the current one, so "Abc" has to be put back
    // for the question to be about it.
    strcpy(system.project_name, "Abc");
    hubrix_double::Reset();
    // Set again after Reset, so that the round does not rely on a prepared result surviving it.
    hubrix_double::SetResult("GetSingleLineProjectIndent", 1);
    RunNewFacility([&] {
      standin::ui::AnswerNextDialog("LetesitmenyNameBox", IDOK, {standin::ui::TypeText(2002, name)});
      // The question comes between the name dialog and the creation dialog, which is why
      // QueueNameAndCreation cannot be used here.
      standin::ui::AnswerNextBox(c.answer, "Corvel/Taldor 'Lumet'");
      standin::ui::AnswerNextDialog("MadeLetesitmenyBox", 0, {});
    });
    const std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
    ASSERT_FALSE(boxes.empty());
    EXPECT_NE(boxes[0].texts[0].find("'Abc'"), std::string::npos) << boxes[0].texts[0];
    EXPECT_NE(boxes[0].texts[0].find("'" + name + "'"), std::string::npos);
    EXPECT_EQ(boxes[0].numbers[4], 3) << "Yes, No and Cancel";
    const std::string folder = Projects(name + ".All");
    EXPECT_EQ(Ident(folder + "\\" + name + ".Let"), c.ident);
    // Tabulon.Ini is the last of the copy order, so it stands for a copying that ran to its end.
    // Field 1's store is expected with either answer.
    EXPECT_EQ(Exists(folder + "\\Tabulon.Ini"), c.copies);
    EXPECT_TRUE(Exists(folder + "\\MEZO_1\\Mezo.Dat"));
  }
}

// The leftover kind must have no effect by itself: no question, no ident, and the ordinary copies.
TEST_F(NewFacilityTest, WithoutAnOpenFacilityTheNewOneIsOrdinary) {
  Enter();
  ond->single_line_project_kind = 1;  // left from a facility that is no longer open
  RunNewFacility([] { QueueNameAndCreation("Plain"); });
  EXPECT_TRUE(Messages().empty()) << "no question";
  EXPECT_EQ(Ident(Projects("Plain.All\\Plain.Let")), "");
  EXPECT_TRUE(Exists(Projects("Plain.All\\Tabulon.Ini")));
}

TEST_F(NewFacilityTest, WithASingleLineIdentTheCreationMakesOnlyTheStore) {
  Enter();
  ond->single_line_project_kind = 2;
  // Called directly, so the kind is taken from ond without a question. Field 1's store comes only
  // with the opening, which leaves the project store as the sole entry.
  EXPECT_EQ(projexa::CreateLetesitFiles(mainWindow, "Quarn1"), 1);
  EXPECT_EQ(FolderFiles(Projects("Quarn1.All")), std::vector<std::string>{"Quarn1.Let"});
  EXPECT_EQ(Ident(Projects("Quarn1.All\\Quarn1.Let")), "<Quarn Egyvonalas: V1.00>");
}

TEST_F(NewFacilityTest, MissingSourcesArePassedOverAskedAboutOrStopTheCreation) {
  struct Case {
    const char* why;
    const char* missing;
    int answer;  // of message 76; 0: none expected
    int result;
  };
  // AramElso_1.Emb is the 26th of the 44 files. Cancel there returns 0 before Tabulon.Ini, the
  // 44th, is reached, while OK skips that one file and goes on.
  const Case kCases[] = {
      {"a frame set that is not asked about", "Keretek.Sta", 0, 1},
      {"a stamp passed over", "AramElso_1.Emb", IDOK, 1},
      {"a stamp that stops the creation", "AramElso_1.Emb", IDCANCEL, 0},
  };
  Enter();
  int n = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    // A new name for each case, so that none meets the folder an earlier one left behind.
    const std::string name = "Copy" + std::to_string(++n);
    hubrix_double::Reset();
    DeleteFileA((std::string("C:\\Data\\") + c.missing).c_str());
    if (c.answer) standin::ui::AnswerNextBox(c.answer, "#76");
    EXPECT_EQ(projexa::CreateLetesitFiles(mainWindow, name.c_str()), c.result);
    EXPECT_EQ(Messages(), c.answer ? std::vector<int>{76} : std::vector<int>{});
    const std::string folder = Projects(name + ".All");
    EXPECT_TRUE(Exists(folder + "\\" + name + ".Let")) << "the store stays";
    EXPECT_FALSE(Exists(folder + "\\" + c.missing));
    EXPECT_EQ(Exists(folder + "\\Tabulon.Ini"), c.result == 1);
    // Puts back the same bytes the fixture wrote, so the next case starts from a full source set.
    WriteBytes(std::string("C:\\Data\\") + c.missing, std::string("data of ") + c.missing);
  }
}

TEST_F(NewFacilityTest, ADataFolderWithoutASymbolTableGetsTheCommonOneFirst) {
  Enter();
  DeleteFileA("C:\\Data\\GrfSymbol.Dat");
  // A missing GrfSymbol.Dat is not asked about, so a table that was never supplied would pass
  // without a message. That is why its contents are compared in both folders.
  EXPECT_EQ(projexa::CreateLetesitFiles(mainWindow, "Sym"), 1);
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(ReadBytes("C:\\Data\\GrfSymbol.Dat"), "common symbols");
  EXPECT_EQ(ReadBytes(Projects("Sym.All\\GrfSymbol.Dat")), "common symbols");
  // One that is there is left as it is.
  WriteBytes("C:\\ZarvoWin32\\QmSymbl.dat", "other symbols");
  // The new common text has 13 bytes and the table in place 14. Keep it no longer than the table:
  // SymbolTableCopyTest expects a table shorter than the common one to be replaced.
  EnsureSymbolFile("C:\\Data\\GrfSymbol.Dat");
  EXPECT_EQ(ReadBytes("C:\\Data\\GrfSymbol.Dat"), "common symbols");
}

TEST_F(NewFacilityTest, WithoutTheWorkspaceTheCentreFolderIsTheSource) {
  const std::string ini = "C:\\Host.ini";
  WriteBytes(ini, "[DataHandle]\r\nIsWork=0\r\nIsCenter=0\r\nProject=0\r\n");
  strcpy(host->settings_ini_path, ini.c_str());
  // This text differs from the "data of Tabulon.Ini" in the data folder, so the copy shows which
  // folder it came from. Keretek.Sta lies only in the data folder and must not turn up.
  WriteBytes("C:\\Central\\Tabulon.Ini", "central settings");
  Enter();
  EXPECT_EQ(projexa::CreateLetesitFiles(mainWindow, "Cen"), 1);
  EXPECT_EQ(ReadBytes(Projects("Cen.All\\Tabulon.Ini")), "central settings");
  EXPECT_FALSE(Exists(Projects("Cen.All\\Keretek.Sta")));
  const datascope::ScopeState& d = datascope::Scope();
  EXPECT_EQ(d.workInUse, 0);
  EXPECT_EQ(d.centerInUse, 1) << "without the workspace the centre is in use";
}

// A failure after the project store opened closes it again and takes back the open mark and the
// write permission, so that the next facility opens on the unit.
TEST_F(NewFacilityTest, AFailedCreationLeavesTheProjectStoreUnitFree) {
  struct Case {
    const char* why;
    int failingWrite;  // the k-th changing call on the project store unit
  };
  const Case kCases[] = {{"the signature", 1}, {"the facility header", 3}, {"field 1's segments", 4}};
  Enter();
  int n = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    const std::string name = "Fail" + std::to_string(++n);
    tabulon::testing::FailWrite(0, c.failingWrite);
    EXPECT_EQ(projexa::CreateLetesitFiles(mainWindow, name.c_str()), 0);
    // A count of 0 disarms the failure before the store is opened again below.
    tabulon::testing::FailWrite(0, 0);
    EXPECT_FALSE(projexa::State().facility.open);
    EXPECT_FALSE(common::Stores().projectOpen);
    EXPECT_EQ(ond->project_writable, 0);
    // Opened on unit 0 itself and not on the helpers' unit 9, since the point is that the creation
    // let go of that very unit.
    EXPECT_EQ(DataBaseUnitOpen(0, Projects(name + ".All\\" + name + ".Let").c_str(), 0), 0) << "unit 0 is free";
    DataBaseUnitClose(0);
  }
}

}  // namespace
}  // namespace projexatest
