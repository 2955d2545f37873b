// The data refresh: the files of each group in their order with their ask flags, the choice
// dialog with its source list and stored bytes, the progress dialog that only the worker's end
// closes, the questions of missing stores (Cancel ends the refresh, OK goes on), the symbol table
// made from the installation's default first, the stamp files in the open project's first field
// when its field table numbers it.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <standin/threads.h>

#include "common/project/project_records.h"
#include "datora_fixture.h"
#include "libs/datascope/data_scope.h"
#include "refresh/data_refresh.h"

namespace datoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;

// Runs the refresh against a scratch file tree: a test puts files in Center, sets the group flags,
// queues answers for the choice and progress dialogs, calls RunDataRefresh and then checks what
// arrived in Data. The answers are queued before the call, because the dialogs open and close
// inside it. Other tests go straight to RefreshGroupFiles or CopyRefreshGroups, without dialogs.
// The refresh run and the program state are globals that outlive a test, so SetUp brings them back
// to a known form.
class DataRefreshTest : public DatoraFixture {
 public:
  // The run is replaced whole because a test may end with its running flag at 1, and the next
  // refresh would then only beep. The folder text is written last, so it stands whatever the calls
  // before it leave there.
  void SetUp() override {
    DatoraFixture::SetUp();
    datora::Refresh() = datora::RefreshRun();
    Enter();
    datora::SetScope(datascope::kScopeWorkspace, false);
    strcpy(datora::State().scopeFolder, "C:\\ZarvoWin32\\Data\\");
  }
  // Clears every flag first, so no earlier choice lingers and Choose({}) means no group at all.
  // The group number is the array index itself and must lie within the array.
  static void Choose(std::initializer_list<int> groups) {
    memset(datora::State().block.refresh, 0, sizeof datora::State().block.refresh);
    for (int g : groups) datora::State().block.refresh[g] = 1;
  }
  bool InData(const std::string& name) const {
    return std::ifstream(root->Host("ZarvoWin32/Data/" + name)).good();
  }
  // The boxes shown since the count given.
  static std::vector<std::string> AskedBoxes(size_t from = 0) {
    std::vector<std::string> out;
    const std::vector<hubrix_double::Call> calls = hubrix_double::CallsOf("StrovanBoxQuestion");
    // An entry is the box number and its first text, such as "76
    // C:\ZarvoWin32\Center\Radadevo.Msf". The recorded calls add up over a test, so a test that
    // loops passes the count it took before the round.
    for (size_t i = from; i < calls.size(); ++i) out.push_back(std::to_string(calls[i].numbers[2]) + " " + calls[i].texts[0]);
    return out;
  }
};

TEST_F(DataRefreshTest, EachGroupCopiesItsFilesInOrderWithTheirAskFlags) {
  // Flattens a group into one string, so names, order and ask flags are compared at once; "!"
  // marks a file whose ask flag is set.
  auto names = [](int group) {
    std::string out;
    for (const datora::RefreshFile& f : datora::RefreshGroupFiles(group))
      out += f.name + (f.ask ? "!" : "") + " ";
    return out;
  };
  EXPECT_EQ(names(0), "Keretek.Sta Radadevo.Sta Radadevo.Ini Radadevo.Msf! ");
  EXPECT_EQ(names(3), "Szekreny.Sta Szekreny.Ini Szekreny.Msf! ");
  EXPECT_EQ(names(4), "Keszulek.Sta Keszulek.Msf! Tabulon.Ini ");
  EXPECT_EQ(names(7), "Anyagok.Sta Anyagok.Msf! ");
  EXPECT_EQ(names(9), "GrfSymbol.Dat! ");
  const std::vector<datora::RefreshFile> stamps = datora::RefreshGroupFiles(datora::kStampGroup);
  ASSERT_EQ(stamps.size(), 17u);
  EXPECT_EQ(stamps[0].name, "AramElso_1.Emb");
  // The sampled names have suffix _1 at 0 and 14 and _2 at 3 and 13, so an entry added or dropped
  // ahead of one of them puts another name there.
  EXPECT_EQ(stamps[3].name, "AramKabel_2.Emb");
  EXPECT_EQ(stamps[13].name, "AdatLista_2.Emb");
  EXPECT_EQ(stamps[13].ask, 1);
  EXPECT_EQ(stamps[14].name, "Lista_1.Emb");
  EXPECT_EQ(stamps[14].ask, 0) << "the last two stamps are skipped silently";
  EXPECT_EQ(stamps[16].name, "Cegjel.dat");
  EXPECT_EQ(stamps[16].ask, 1);
}

TEST_F(DataRefreshTest, TheChoiceStoresItsBytesAndTheWorkerCopiesFromTheCentre) {
  root->WriteFile("ZarvoWin32/Center/Kabelek.Msf", "central cables");
  root->WriteFile("ZarvoWin32/Center/Kabelek.Sta", "state");
  root->WriteFile("ZarvoWin32/Data/Anyagok.Msf", "workspace materials");
  root->WriteFile("ZarvoWin32/Center/Anyagok.Msf", "central materials");
  Choose({7});
  datora::State().block.changed = 255;
  // A choice left from an earlier run. The workspace list has one row, so the run must bring this
  // back to 0.
  datora::Refresh().source = 1;
  std::vector<std::string> sources;
  // Cables on, materials off; the progress dialog is ended by the worker, not by the script.
  standin::ui::AnswerNextDialog("FreshDataBox", IDOK,
                                {RunCode([&](HWND dialog) {
                                   const LRESULT n = SendDlgItemMessageA(dialog, 1111, CB_GETCOUNT, 0, 0);
                                   for (LRESULT i = 0; i < n; ++i) {
                                     char text[64] = {0};
                                     SendDlgItemMessageA(dialog, 1111, CB_GETLBTEXT, static_cast<WPARAM>(i),
                                                         reinterpret_cast<LPARAM>(text));
                                     sources.push_back(text);
                                   }
                                   // Choose preset group 7, so its box opens checked. For the two
                                   // groups used here the checkbox id is 1102 plus the group: the
                                   // clicks turn 1107 (group 5) on and 1109 (group 7) off.
                                   EXPECT_EQ(IsDlgButtonChecked(dialog, 1109), BST_CHECKED);
                                 }),
                                 ClickOn(1107), ClickOn(1109)});
  standin::ui::AnswerNextDialog("DataFreshBox", 0);
  datora::RunDataRefresh(mainWindow);
  EXPECT_EQ(sources, std::vector<std::string>{"Central..."}) << "the workspace refreshes from the centre only";
  EXPECT_EQ(datora::Refresh().source, 0);
  EXPECT_EQ(datora::State().block.refresh[5], 1);
  EXPECT_EQ(datora::State().block.refresh[7], 0);
  EXPECT_EQ(datora::State().block.changed, 1);
  EXPECT_EQ(root->ReadFile("ZarvoWin32/Data/Kabelek.Msf"), "central cables");
  EXPECT_EQ(root->ReadFile("ZarvoWin32/Data/Kabelek.Sta"), "state");
  EXPECT_EQ(root->ReadFile("ZarvoWin32/Data/Anyagok.Msf"), "workspace materials");
  EXPECT_EQ(datora::Refresh().running, 0);
  EXPECT_TRUE(standin::ui::Failures().empty());
}

TEST_F(DataRefreshTest, CancelOfTheChoiceStoresNothingAndTheCentralScopeBeeps) {
  Choose({7});
  // The click turns group 5 on in the dialog only. Its stored flag must still be 0 after Cancel,
  // so the bytes may not be written click by click.
  standin::ui::AnswerNextDialog("FreshDataBox", IDCANCEL, {ClickOn(1107)});
  datora::RunDataRefresh(mainWindow);
  EXPECT_EQ(datora::State().block.refresh[5], 0);
  datora::SetScope(datascope::kScopeCentral, false);
  const int before = Beeps();
  // No dialog answer is queued for this call or the next one: both have to be refused before the
  // choice dialog opens.
  datora::RunDataRefresh(mainWindow);
  EXPECT_EQ(Beeps(), before + 1);
  datora::SetScope(datascope::kScopeWorkspace, false);
  datora::Refresh().running = 1;
  datora::RunDataRefresh(mainWindow);
  EXPECT_EQ(Beeps(), before + 2) << "a second refresh while one runs";
  for (const standin::ui::Event& e : standin::ui::Events()) EXPECT_NE(e.name, "DataFreshBox");
}

TEST_F(DataRefreshTest, ThatProgressDialogClosesOnlyWhenTheWorkerEnds) {
  root->WriteFile("ZarvoWin32/Center/Kabelek.Msf", "central cables");
  // With nothing chosen the worker ends at once and its end closes the dialog.
  Choose({});
  standin::ui::AnswerNextDialog("FreshDataBox", IDOK);
  standin::ui::AnswerNextDialog("DataFreshBox", 0);
  datora::RunDataRefresh(mainWindow);
  EXPECT_EQ(datora::Refresh().progress, nullptr);
  EXPECT_FALSE(InData("Kabelek.Msf"));
  // With the cables chosen: once this worker is done, a worker that still runs is stood for by
  // the running flag; Cancel and OK then leave the dialog open, and only a worker's end closes it.
  Choose({5});
  standin::ui::AnswerNextDialog("FreshDataBox", IDOK);
  bool openAfterCancel = false;
  // The worker starts only once the script has its turn: a quick one would end the dialog first.
  standin::ThreadStartHold hold;
  standin::ui::AnswerNextDialog(
      "DataFreshBox", 0,
      {RunCode([&](HWND) {
         hold.Release();
         // The worker's text updates are sent to this thread: delivered while it waits.
         MSG none;
         // Waits until the worker clears the flag. PeekMessage is called for its side effect of
         // delivering messages sent from other threads; without it a worker blocked in SendMessage
         // and this loop would wait for each other forever. PM_NOREMOVE leaves posted messages in
         // the queue for the dialog.
         while (datora::Refresh().running) {
           PeekMessageA(&none, nullptr, WM_APP + 999, WM_APP + 999, PM_NOREMOVE);
           std::this_thread::yield();
         }
         datora::Refresh().running = 1;
       }),
       ClickOn(IDCANCEL), ClickOn(IDOK), RunCode([&](HWND dialog) { openAfterCancel = IsWindow(dialog) != FALSE; }),
       RunCode([](HWND dialog) {
         // The flag goes down before the message is posted, so the dialog finds no running worker
         // when it handles the end. PostMessage returns at once and lets this step finish first.
         datora::Refresh().running = 0;
         PostMessageA(dialog, WM_COMMAND, datora::kRefreshWorkerEnd, 0);
       })});
  datora::RunDataRefresh(mainWindow);
  // Starts as false and is set by the step after both clicks, so this also fails if that step
  // never ran.
  EXPECT_TRUE(openAfterCancel);
  EXPECT_EQ(datora::Refresh().progress, nullptr);
  EXPECT_EQ(root->ReadFile("ZarvoWin32/Data/Kabelek.Msf"), "central cables");
  EXPECT_TRUE(standin::ui::Failures().empty()) << "every action found the dialog open";
}

TEST_F(DataRefreshTest, AMissingStoreAsksAndCancelEndsTheRefresh) {
  // Group 0 gets its first file but none of the three Radadevo files, and group 5 comes later. The
  // question therefore falls between a copy already done and one still ahead.
  root->WriteFile("ZarvoWin32/Center/Keretek.Sta", "frames state");
  root->WriteFile("ZarvoWin32/Center/Kabelek.Msf", "central cables");
  struct Case {
    int answer;
    int result;
    bool cablesCopied;
  };
  // Cancel gives 0 and group 5 is not reached, while Keretek.Sta, copied earlier, stays. OK gives
  // 1, the missing file is skipped and Kabelek.Msf arrives.
  for (const Case& c : {Case{IDCANCEL, 0, false}, Case{IDOK, 1, true}}) {
    SCOPED_TRACE(c.answer == IDOK ? "OK" : "Cancel");
    DeleteFileA("C:\\ZarvoWin32\\Data\\Kabelek.Msf");
    const size_t before = hubrix_double::CallsOf("StrovanBoxQuestion").size();
    Choose({0, 5});
    standin::ui::AnswerNextBox(c.answer, "#76");
    EXPECT_EQ(datora::CopyRefreshGroups(mainWindow), c.result);
    // "Radadevo.Sta" and ".Ini" are missing too, and passed over without a word.
    EXPECT_EQ(AskedBoxes(before), std::vector<std::string>{"76 C:\\ZarvoWin32\\Center\\Radadevo.Msf"});
    EXPECT_EQ(root->ReadFile("ZarvoWin32/Data/Keretek.Sta"), "frames state");
    EXPECT_EQ(InData("Kabelek.Msf"), c.cablesCopied);
  }
}

TEST_F(DataRefreshTest, AMissingSymbolTableIsMadeFromTheDefaultFirst) {
  root->WriteFile("ZarvoWin32/QmSymbl.dat", "default symbols");
  Choose({datora::kSymbolTableGroup});
  datascope::Scope().lastLoaded = datascope::kScopeWorkspace;
  EXPECT_EQ(datora::CopyRefreshGroups(mainWindow), 1);
  EXPECT_EQ(root->ReadFile("ZarvoWin32/Center/GrfSymbol.Dat"), "default symbols");
  EXPECT_EQ(root->ReadFile("ZarvoWin32/Data/GrfSymbol.Dat"), "default symbols");
  EXPECT_EQ(datascope::Scope().lastLoaded, datascope::kScopeWorkspace) << "the scope's table loaded again";
  // GrfSymbol.Dat carries the ask flag, so an empty list shows that the central file was already
  // made when the group's copy looked for it.
  EXPECT_TRUE(AskedBoxes().empty());
}

TEST_F(DataRefreshTest, ProjectScopeOffersBothSourcesAndTakesTheChosenOne) {
  datora::SetScope(datascope::kScopeProject, false);
  // Samples the run's source inside the dialog: 0 at opening, 1 after row 1 is picked, 0 after row
  // 0. The pick takes effect at once, without waiting for OK.
  std::vector<int> sources;
  standin::ui::AnswerNextDialog("FreshDataBox", IDCANCEL,
                                {RunCode([&](HWND) { sources.push_back(datora::Refresh().source); }),
                                 standin::ui::PickRow(1111, 1),
                                 RunCode([&](HWND) { sources.push_back(datora::Refresh().source); }),
                                 standin::ui::PickRow(1111, 0),
                                 RunCode([&](HWND) { sources.push_back(datora::Refresh().source); })});
  datora::RunDataRefresh(mainWindow);
  EXPECT_EQ(sources, (std::vector<int>{0, 1, 0}));
}

TEST_F(DataRefreshTest, TheStampsGoToTheFirstFieldsFolderWhenTheOpenProjectNumbersIt) {
  // Project "Proj", opened with field 1 current as every opening of its settings copy does.
  MakeProject("ProjectData for Brinvexo STROVAN V100L", 1);
  // Unit 0 has to be free, because each round below opens the project file in it again to write a
  // new field table.
  DataBaseUnitClose(0);
  common::Stores().projectOpen = false;
  for (const datora::RefreshFile& f : datora::RefreshGroupFiles(datora::kStampGroup))
    root->WriteFile("ZarvoWin32/Center/" + f.name, "stamp " + f.name);
  root->WriteFile("ZarvoWin32/Center/Kabelek.Msf", "central cables");
  struct Case {
    int number;  // of field 1 in the project's field table
    const char* folder;
  };
  const Case cases[] = {{1, "Projects/Proj.All/MEZO_1/"}, {0, "ZarvoWin32/Data/"}};
  for (const Case& c : cases) {
    static ProjectFieldTable table;
    memset(&table, 0, sizeof table);
    memcpy(table.version, "V10.0", 6);
    table.field_numbers[0] = c.number;
    ASSERT_EQ(DataBaseUnitOpen(0, "C:\\Projects\\Proj.All\\Proj.Let", 1), 0);
    ASSERT_EQ(DataBaseSegmensWrite(0, 1, 1, 3, &table, sizeof table), 0);
    DataBaseUnitClose(0);
    // The rounds share one tree. Without this, files from the first round could satisfy the
    // second, or look like stamps put in the wrong folder.
    for (const char* folder : {"Projects/Proj.All/MEZO_1/", "ZarvoWin32/Data/"})
      for (const char* name : {"AramElso_1.Emb", "Cegjel.dat", "Kabelek.Msf"})
        std::remove(root->Host(std::string(folder) + name).c_str());
    datora::Refresh() = datora::RefreshRun();
    // Cleared so that the second round does not go on with settings loaded for the first round's
    // table.
    ond->project_settings_loaded = 0;
    Choose({5, datora::kStampGroup});
    datora::Refresh().source = 1;
    standin::ui::AnswerNextDialog("FreshDataBox", IDOK, {});
    standin::ui::AnswerNextDialog("DataFreshBox", 0);
    datora::RunDataRefresh(mainWindow);
    EXPECT_EQ(root->ReadFile(std::string(c.folder) + "AramElso_1.Emb"), "stamp AramElso_1.Emb") << c.number;
    EXPECT_EQ(root->ReadFile(std::string(c.folder) + "Cegjel.dat"), "stamp Cegjel.dat") << c.number;
    EXPECT_EQ(InData("AramElso_1.Emb"), c.number == 0) << c.number;
    EXPECT_EQ(root->ReadFile("ZarvoWin32/Data/Kabelek.Msf"), "central cables") << "the stores go to the scope folder";
  }
}

}  // namespace
}  // namespace datoratest
