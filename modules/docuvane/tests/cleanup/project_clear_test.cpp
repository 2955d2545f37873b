// The project folder cleanup through its dialog: the inventory of the fields' facility with files
// of its own added (unclassified files, a folder holding only a dot-file, an empty folder tree,
// two record stores, a link that leads out of the project), the marks, the settings and the run.
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <commctrl.h>
#include <standin/call_log.h>
#include <standin/fault.h>
#include <standin/threads.h>
#include <standin/ui_script.h>
#include <tabulon.h>

#include "cleanup/clear_dialog.h"
#include "cleanup/page_list_pruning.h"
#include "cleanup/project_inventory.h"
#include "common/base/sent_message_wait.h"
#include "common/devices/device_model.h"
#include "common/pages/technical_plan_store.h"
#include "common/titleblock/stamp_data.h"
#include "core/docuvane_state.h"
#include "fields/fields_fixture.h"
#include "libs/planregistry/document_store.h"
#include "records/ond.h"

namespace docuvanetest {
namespace {

using standin::ui::AnswerNextDialog;
using standin::ui::RunCode;

// Host-side spelling of the project folder that the Windows calls name as
// "C:\\Projects\\Doc.All\\". It ends in a slash, so a relative name can be appended directly.
constexpr char kAll[] = "Projects/Doc.All/";

// Each test runs against the tree built in SetUp and does its work in a callback that RunClear
// plays inside the dialog. An ASSERT in such a callback leaves just the callback, so results that
// matter are carried out in locals and checked again after the dialog has closed.
class ProjectClearTest : public FieldsFixture {
 protected:
  // The base class goes first: root and the MEZO_1 folder used below come from it.
  void SetUp() override {
    FieldsFixture::SetUp();
    Write("notes.txt", "notes");
    // ".TXT" stands in the middle of this name, so a match anywhere in the name would wrongly give
    // it the text kind. Having no kind, it is deleted when marked by hand.
    Write("archive.TXT.bak", "old");
    CreateDirectoryA("C:\\Projects\\Doc.All\\Keep", nullptr);
    // An empty file whose name starts with a dot. It still makes the folder non-empty, so the run
    // has to leave Keep alone.
    Write("Keep/.keep", "");
    CreateDirectoryA("C:\\Projects\\Doc.All\\Empty", nullptr);
    // Nested on purpose: Empty holds no file, but it can be removed only after Inner has gone,
    // which fixes the order in which a run must take folders.
    CreateDirectoryA("C:\\Projects\\Doc.All\\Empty\\Inner", nullptr);
    Write("MEZO_2/Materials.Lis", "materials of field 2");
    // The field store of field 1 under a name in other letter case.
    ASSERT_EQ(rename(root->Host(std::string(kAll) + "MEZO_1/Mezo.Dat").c_str(),
                     root->Host(std::string(kAll) + "MEZO_1/mezo.dat").c_str()),
              0);
    // Outside the project, reached from inside it through two links.
    CreateDirectoryA("C:\\Elsewhere", nullptr);
    // The target lies beside Projects, not below it, so its survival after a run shows that
    // nothing was deleted through a link.
    FILE* f = fopen(root->Host("Elsewhere/secret.txt").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fputs("not the project's", f);
    fclose(f);
    // One link to a folder and one to a file, because a walk can go wrong on either: by entering
    // the first or by listing the second.
    ASSERT_EQ(symlink(root->Host("Elsewhere").c_str(), root->Host(std::string(kAll) + "Linked").c_str()), 0);
    ASSERT_EQ(symlink(root->Host("Elsewhere/secret.txt").c_str(), root->Host(std::string(kAll) + "link.txt").c_str()), 0);
    // A store with lost space and one without.
    MakeStore("Keretek.Msf", true);
    // The counterpart of Keretek.Msf: with nothing to win back, the run must leave this file byte
    // for byte as it is.
    MakeStore("Egyvonal.Msf", false);
  }
  // The inventory and the stop and running values live in docuvane::Cleanup(), outside the
  // fixture. They are reset here so that a cancelled or stopped inventory in one test does not
  // carry over into the next.
  void TearDown() override {
    docuvane::ResetProjectInventory();
    docuvane::Cleanup().stop = 0;
    docuvane::Cleanup().running = 0;
    FieldsFixture::TearDown();
  }

  // Replaces the file if it exists. The folder must be there already, since fopen creates none. A
  // failed ASSERT leaves this helper but not the calling test.
  void Write(const std::string& relative, const std::string& text) {
    FILE* f = fopen(root->Host(kAll + relative).c_str(), "wb");
    ASSERT_NE(f, nullptr) << relative;
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
  }
  // The path is relative to the scratch root and not to the project, so callers put kAll in front
  // for project files. access follows links, so a link counts as existing when its target does.
  bool HostExists(const std::string& relative) { return access(root->Host(relative).c_str(), F_OK) == 0; }
  // A record's file below the scratch root (the walk roots of these tests are the project's).
  static std::string HostRelative(const docuvane::ProjectFileRecord& r) {
    // Folder carries its own trailing backslash, as in "MEZO_1\\", or is empty for the project
    // folder itself, so plain joining is enough. This does not suit the records of removed
    // folders, whose Folder is the text "<Root>".
    return std::string(kAll) + std::string(r.Folder) + r.Name;
  }
  // Folder is written with backslashes, which a host path does not treat as separators:
  // "MEZO_1\\mezo.dat" has to become "MEZO_1/mezo.dat" before the file can be read.
  std::string HostOf(const docuvane::ProjectFileRecord& r) {
    std::string path = root->Host(HostRelative(r));
    for (char& c : path)
      if (c == '\\') c = '/';
    return path;
  }

  // Builds the store through unit 9, which the tests also use for their own access, so it has to
  // be closed again before returning.
  void MakeStore(const char* name, bool withLostSpace) {
    const std::string path = std::string("C:\\Projects\\Doc.All\\") + name;
    const short levels[] = {256, 256, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(9, path.c_str(), levels), 0);
    // This name is read back after the compaction to show that the rewritten store kept it.
    DataBaseNameWrite(9, 0, 1, "Master data for Brinvexo STROVAN V10.0");
    const std::string block(20000, 'S');
    for (int e = 1; e <= 12; ++e) DataBaseSegmensWrite(9, 1, e, 1, block.data(), static_cast<int>(block.size()));
    // Twelve elements of 20000 bytes were written. Deleting the first ten frees 200000 of the
    // 240000 bytes inside the file, while elements 11 and 12 stay as content that a compaction has
    // to carry over.
    if (withLostSpace)
      for (int e = 1; e <= 10; ++e) DataBaseDeleteElem(9, 1, e);
    DataBaseUnitClose(9);
  }

  // Waits for the dialog's worker and delivers what it posted.
  static void Settle() {
    // The wait comes before the message loop, because only once the worker has ended is everything
    // it posted sure to be in the queue. Without a worker handle the wait is skipped and just the
    // queue is emptied.
    if (HANDLE worker = docuvane::State().ModuleWorkerThread) common::WaitDeliveringSentMessages(worker, 30000);
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
  }
  // The list's first drawing starts the inventory.
  static void TakeInventory(HWND dialog) {
    // UpdateWindow has the list paint at once instead of when the queue runs empty, so the worker
    // has been started by the time Settle looks for its handle.
    UpdateWindow(GetDlgItem(dialog, 1651));
    Settle();
  }

  // The record of a file by its name (and folder), or null.
  static const docuvane::ProjectFileRecord* Record(const std::string& name, const std::string& folder = "") {
    // Name and folder are compared exactly, letter case included, and the default folder "" means
    // the project folder itself. The pointer goes into the live vector, so it must not be kept
    // across anything that adds records or takes a new inventory.
    for (const docuvane::ProjectFileRecord& r : docuvane::Cleanup().files)
      if (name == r.Name && folder == r.Folder) return &r;
    return nullptr;
  }
  // Gives the position that ToggleProjectFileMark expects. A file without a record yields
  // files.size(), which tests use as "not listed" and which must not be used as an index.
  static size_t IndexOf(const std::string& name, const std::string& folder = "") {
    const auto& files = docuvane::Cleanup().files;
    for (size_t i = 0; i < files.size(); ++i)
      if (name == files[i].Name && folder == files[i].Folder) return i;
    return files.size();
  }

  // Opens the cleanup dialog from the main dialog, plays the code in it and ends it with the button.
  void RunClear(std::function<void(HWND)> code, INT_PTR button = IDCANCEL) {
    // The answer for the box is set up before the button is pressed, since the press is what opens
    // the box. Capturing by reference is fine here because the scripts have been played when
    // RunMainDialog returns.
    RunMainDialog({RunCode([&](HWND dialog) {
      AnswerNextDialog("ProjectClearBox", button, {RunCode(code)});
      PressOn(dialog, docuvane::kProjectCleanupButton);
    })});
    Unload();
  }

  std::string UserIni() { return ReadAll(root->Host("ZarvoWin32/UserSettings/User.ini")); }
};

// Covers one file for each way of being judged: by catalogue name, by extension, by neither, by
// belonging to a second field, and by a plan that is not in use.
TEST_F(ProjectClearTest, TheInventoryJudgesTheFilesOfEveryFieldAndFollowsNoLink) {
  std::vector<docuvane::ProjectFileRecord> files;
  RunClear([&](HWND d) {
    TakeInventory(d);
    // Copied out of the shared state so that the check after RunClear can tell whether the
    // callback got this far at all.
    files = docuvane::Cleanup().files;
    const docuvane::ProjectFileRecord* store = Record("mezo.dat", "MEZO_1\\");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Flags, 0x0021) << "a catalogue name matches in any letter case";
    EXPECT_EQ(store->Origin, 1);
    const docuvane::ProjectFileRecord* notes = Record("notes.txt");
    ASSERT_NE(notes, nullptr);
    // The whole value is compared: the file carries its kind and nothing else, so it is neither
    // needed nor not needed, and the setting for its kind decides.
    EXPECT_EQ(notes->Flags, docuvane::kFileKindTxt) << "unclassified, of the text kind";
    EXPECT_STREQ(notes->Description, "");
    EXPECT_EQ(notes->Size, 5);
    ASSERT_NE(Record("archive.TXT.bak"), nullptr);
    EXPECT_EQ(Record("archive.TXT.bak")->Flags, 0) << "no kind: the extension is .bak";
    const docuvane::ProjectFileRecord* other = Record("Materials.Lis", "MEZO_2\\");
    ASSERT_NE(other, nullptr) << "field 2 is walked as a field";
    // Origin follows the number of the field's folder: 1 for files of MEZO_1, 2 for those of
    // MEZO_2.
    EXPECT_EQ(other->Origin, 2);
    EXPECT_TRUE(other->Flags & docuvane::kFileNeeded) << "and its files are judged, not left to the kind rule";
    const docuvane::ProjectFileRecord* technical = Record("Muszaki.Dat", "MEZO_1\\");
    ASSERT_NE(technical, nullptr);
    EXPECT_EQ(technical->Flags, 0x4002) << "neither technical plan has a title: none is in use";
    EXPECT_EQ(Record("Keretek.Msf")->Flags, 0x0021);
    // Every record is searched, since a followed link could bring its target in under any folder
    // name. The last check catches anything listed below Linked, whatever the file is called.
    for (const docuvane::ProjectFileRecord& r : files) {
      EXPECT_STRNE(r.Name, "secret.txt") << "the linked folder is not walked";
      EXPECT_STRNE(r.Name, "link.txt") << "a linked file is not listed";
      EXPECT_EQ(std::string(r.Folder).find("Linked"), std::string::npos);
    }
    EXPECT_TRUE(IsOn(d, 32111)) << "the options are on once the inventory ended";
    char text[64];
    GetDlgItemTextA(d, 32207, text, sizeof text);
    EXPECT_NE(std::string(text).find(std::to_string(files.size())), std::string::npos) << text;
  });
  EXPECT_FALSE(files.empty());
  EXPECT_EQ(UserIni().find("[ProjectClear]"), std::string::npos) << "Cancel writes no settings";
}

// Two files lie side by side in Docs and one of them is named by a document record, so that the
// record alone accounts for the different judgement.
TEST_F(ProjectClearTest, AnAttachedDocumentInTheProjectFolderIsTheProjects) {
  CreateDirectoryA("C:\\Projects\\Doc.All\\Docs", nullptr);
  Write("Docs/Manual.pdf", "manual");
  Write("Docs/Other.pdf", "not attached");
  const short levels[] = {1, 128, 0};
  ASSERT_EQ(DataBaseUnitNewOpen(9, "C:\\Projects\\Doc.All\\MEZO_1\\Document.Dat", levels), 0);
  DataBaseNameWrite(9, 0, 1, planregistry::kDocumentStoreSignature);
  const int16_t count = 1, list[1] = {1};
  // Count and list belong together: a count of 1 and the list {1} say that one document exists and
  // that its record is element 1 of the next level, which is written below.
  DataBaseJellemzoWrite(9, 0, 1, &count, 1);
  DataBaseSegmensWrite(9, 0, 1, 1, list, sizeof list);
  planregistry::DocumentRecord record;
  // The fresh record is filled in first and the three fields are set afterwards, so that the
  // filling cannot overwrite them.
  planregistry::MakeNewDocumentRecord(record);
  strcpy(record.fileName, "Manual.pdf");
  strcpy(record.folder, "Docs\\");
  // With this set the folder is taken from the project folder, so "Docs\\" and "Manual.pdf"
  // together mean C:\\Projects\\Doc.All\\Docs\\Manual.pdf, the file written above.
  record.relative = 1;
  DataBaseSegmensWrite(9, 1, 1, 1, &record, sizeof record);
  DataBaseUnitClose(9);
  RunClear([&](HWND d) {
    TakeInventory(d);
    ASSERT_NE(Record("Manual.pdf", "Docs\\"), nullptr);
    EXPECT_EQ(Record("Manual.pdf", "Docs\\")->Flags, docuvane::kFileNeeded);
    EXPECT_EQ(Record("Other.pdf", "Docs\\")->Flags, 0) << "a file no document names stays unclassified";
    EXPECT_EQ(Record("Document.Dat", "MEZO_1\\")->Flags, 0x0021);
  });
}

// The script's closing button is OK on purpose. If the worker's Cancel did not end the dialog, the
// recorded answer would be that of OK and the test would fail.
TEST_F(ProjectClearTest, CancelDuringTheInventoryClosesOnceTheWorkerHasSeenIt) {
  bool stayedWhileHeld = false;
  RunClear([&](HWND d) {
    // Has to exist before the list is drawn. It keeps the new worker from starting its work, so
    // Cancel is sure to arrive during the inventory however fast the machine is.
    standin::ThreadStartHold hold;
    UpdateWindow(GetDlgItem(d, 1651));
    PressOn(d, IDCANCEL);
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
    // Taken after the queue was emptied, so a Cancel that closed the dialog directly would show
    // here as a missing window. The value 2 in stop is what Cancel leaves there.
    stayedWhileHeld = IsWindow(d) && docuvane::Cleanup().running && docuvane::Cleanup().stop == 2;
    // The release must come before Settle, which would otherwise wait for a worker that is still
    // held.
    hold.Release();
    Settle();
  }, IDOK);
  EXPECT_TRUE(stayedWhileHeld) << "Cancel only asks the worker to stop";
  // Starts at a value that differs from the expected 0, so a box that was not recorded at all
  // fails the check too.
  INT_PTR answer = -1;
  for (const standin::ui::Event& e : standin::ui::Events())
    if (e.name == "ProjectClearBox") answer = e.answer;
  EXPECT_EQ(answer, 0) << "the worker's posted Cancel ended the dialog, before the script's OK";
  EXPECT_EQ(UserIni().find("[ProjectClear]"), std::string::npos);
}

// OK has two meanings here: during the inventory it asks the worker to stop, and after that stop
// it closes the dialog. The second OK is the one RunClear gives, and it must not lead to the
// question that starts a run.
TEST_F(ProjectClearTest, AStoppedInventoryStartsNoRun) {
  RunClear([&](HWND d) {
    standin::ThreadStartHold hold;
    UpdateWindow(GetDlgItem(d, 1651));
    PressOn(d, IDOK);  // the stop
    hold.Release();
    Settle();
    EXPECT_FALSE(IsOn(d, 32111)) << "the options stay off";
  }, IDOK);
  for (const standin::ui::Event& e : standin::ui::Events())
    EXPECT_NE(e.name, "QuestionForBarBox") << "OK after a stop only closes";
  EXPECT_TRUE(HostExists(std::string(kAll) + "notes.txt"));
  EXPECT_TRUE(HostExists(std::string(kAll) + "MEZO_2/Materials.Lis"));
}

TEST_F(ProjectClearTest, KeepClosesAndWritesTheSettings) {
  RunClear([&](HWND d) {
    TakeInventory(d);
    // Recycling is on by default, so one press turns it off. A changed value is needed because "-"
    // in the settings file then proves that the state of this dialog was written.
    PressOn(d, 32123);
    // 7 is the button that keeps the settings and closes without running anything.
    PressOn(d, 7);
  }, IDCANCEL);
  const std::string ini = UserIni();
  EXPECT_NE(ini.find("To-Recycle=-"), std::string::npos) << ini;
  EXPECT_TRUE(HostExists(std::string(kAll) + "notes.txt"));
}

// A circuit plan titled "?" (its title block never set) is kept while a device of the field is
// placed on circuit pages, and judged not in use when none is.
TEST_F(ProjectClearTest, AQuestionedCircuitPlanFollowsTheFieldsDevices) {
  // The page file has to be on disk, as the inventory makes records of files it finds there. Its
  // flags are what the test compares.
  Write("MEZO_1/Aram_1.Grf", "page");
  struct Case {
    bool device;
    uint16_t flags;
  };
  // The order of the cases matters: the device written for the second one stays in the field's
  // store, so the case without a device must come first.
  for (const Case& c : {Case{false, 0x4002}, Case{true, 0x0001}}) {
    if (c.device) {
      // The file is called mezo.dat since SetUp, and opening it as Mezo.Dat works because file
      // names match in any letter case. The last argument is 1 where a test writes to the store
      // and 0 where it just reads.
      ASSERT_GE(DataBaseUnitOpen(9, "C:\\Projects\\Doc.All\\MEZO_1\\Mezo.Dat", 1), 0);
      common::DeviceModelState& d = common::Devices();
      // Clears the work records first, so that nothing left from earlier use of the shared device
      // model is written along with the new device.
      ResetDeviceWorkRecords(1, 1, 1);
      d.work.symbolPartCount = 1;
      d.parts.parts[0].state = 2;
      ASSERT_GE(WriteDeviceWorkRecord(9, 1, 1, 1, 1), 0);
      // Each write stores what the model holds at that moment. The code entry must therefore be
      // filled before the index table is written, and the group's item before the group items.
      d.codeCount = 1;
      d.codes[0].groupElement = 1;
      // Two bytes: the letter and its terminating NUL.
      memcpy(d.codes[0].code, "K", 2);
      ASSERT_GE(WriteGroupIndexTable(9), 0);
      d.groupCount = 1;
      d.group[0].device = 1;
      ASSERT_GE(WriteDeviceGroupItems(9, 1), 0);
      // Closed before the dialog opens, so that the inventory reads a finished store.
      DataBaseUnitClose(9);
    }
    // Zero is neither of the expected values, so if the page has no record and the ASSERT leaves
    // the callback, the comparison after it still fails.
    uint16_t flags = 0;
    RunClear([&](HWND d) {
      TakeInventory(d);
      const docuvane::ProjectFileRecord* page = Record("Aram_1.Grf", "MEZO_1\\");
      ASSERT_NE(page, nullptr);
      flags = page->Flags;
    });
    EXPECT_EQ(flags, c.flags) << (c.device ? "with a placed device" : "without devices");
  }
  // The device model is the library's: left as a fresh one finds it.
  ResetDeviceWorkRecords(1, 1, 1);
  common::Devices().codeCount = common::Devices().groupCount = 0;
}

// Goes through three states: moved, put back by the system menu command, and moved again before
// the settings are kept. A second dialog then shows whether the kept place is used on opening.
TEST_F(ProjectClearTest, PlacementKeptOnKeepAndTheTemplatePlaceOnTheSystemMenu) {
  RECT first{}, restored{};
  int width = 0;
  RunClear([&](HWND d) {
    GetWindowRect(d, &first);
    MoveWindow(d, first.left + 40, first.top + 30, 700, 500, TRUE);
    // A width that differs from the built-in 54, so that the measurement after the command shows a
    // real reset and not an untouched column.
    ListView_SetColumnWidth(GetDlgItem(d, 1651), 0, 150);
    SendMessageA(d, WM_SYSCOMMAND, 397, 0);
    GetWindowRect(d, &restored);
    width = ListView_GetColumnWidth(GetDlgItem(d, 1651), 0);
    // The command has just undone the first move, so the window is moved once more to give the
    // Keep button a place that differs from the default.
    MoveWindow(d, first.left + 40, first.top + 30, 700, 500, TRUE);
    TakeInventory(d);
    PressOn(d, 7);
  }, IDCANCEL);
  EXPECT_EQ(restored.left, first.left);
  EXPECT_EQ(restored.right - restored.left, first.right - first.left);
  EXPECT_EQ(width, 54) << "the built-in width of the first column";
  const std::string ini = UserIni();
  EXPECT_NE(ini.find("Size.X=700"), std::string::npos) << ini;
  // The second dialog is a new one and can know the position only through what the first one kept.
  RECT again{};
  RunClear([&](HWND d) { GetWindowRect(d, &again); });
  EXPECT_EQ(again.left, first.left + 40) << "opened where it was kept";
  EXPECT_EQ(again.right - again.left, 700);
}

// The upper left corner of the window stays where it was while the size grows by 120 each way. The
// rectangles are in screen coordinates, so any difference between the two readings comes from the
// layout alone.
TEST_F(ProjectClearTest, ALargerWindowGivesTheListTheRoomAndMovesTheButtons) {
  RECT list0{}, list1{}, ok0{}, ok1{}, radio0{}, radio1{};
  int grownBy = 0;
  RunClear([&](HWND d) {
    GetWindowRect(GetDlgItem(d, 1651), &list0);
    GetWindowRect(GetDlgItem(d, IDOK), &ok0);
    GetWindowRect(GetDlgItem(d, 32103), &radio0);
    RECT w{};
    GetWindowRect(d, &w);
    grownBy = 120;
    MoveWindow(d, w.left, w.top, w.right - w.left + grownBy, w.bottom - w.top + grownBy, TRUE);
    GetWindowRect(GetDlgItem(d, 1651), &list1);
    GetWindowRect(GetDlgItem(d, IDOK), &ok1);
    GetWindowRect(GetDlgItem(d, 32103), &radio1);
  });
  EXPECT_EQ(list1.right - list1.left, list0.right - list0.left + grownBy);
  EXPECT_EQ(list1.bottom - list1.top, list0.bottom - list0.top + grownBy);
  EXPECT_EQ(ok1.left - ok0.left, grownBy) << "OK keeps its place at the right";
  EXPECT_EQ(ok1.top - ok0.top, grownBy);
  EXPECT_EQ(radio1.left, radio0.left) << "the views stay at the left";
  EXPECT_EQ(radio1.top - radio0.top, grownBy);
}

TEST_F(ProjectClearTest, MarkingRules) {
  RunClear([&](HWND d) {
    TakeInventory(d);
    const size_t store = IndexOf("Keretek.Msf");
    // The beep count is compared with an earlier reading because it may already have a value from
    // before.
    const int beeps = Beeps();
    docuvane::ToggleProjectFileMark(store);
    EXPECT_EQ(Beeps(), beeps + 1) << "a needed file beeps";
    EXPECT_FALSE(docuvane::Cleanup().files[store].Flags & docuvane::kFileMarkedForDelete);
    // Marks everything that may be marked freely. A file that is needed, has a kind, or belongs to
    // a plan not in use is passed over, since something other than a mark decides about it.
    PressOn(d, 32120);
    const auto& files = docuvane::Cleanup().files;
    EXPECT_TRUE(files[IndexOf("archive.TXT.bak")].Flags & docuvane::kFileMarkedForDelete);
    EXPECT_FALSE(files[IndexOf("notes.txt")].Flags & docuvane::kFileMarkedForDelete) << "its kind decides";
    EXPECT_FALSE(files[IndexOf("Muszaki.Dat", "MEZO_1\\")].Flags & docuvane::kFileMarkedForDelete)
        << "a part of a plan kind not in use follows its setting";
    for (const docuvane::ProjectFileRecord& r : files)
      if (r.Flags & docuvane::kFileNeeded) { EXPECT_FALSE(r.Flags & docuvane::kFileMarkedForDelete) << r.Name; }
    EXPECT_TRUE(IsOn(d, 32122));
    // Takes all marks away again. The loop further down relies on it, as archive.TXT.bak was
    // marked just before.
    PressOn(d, 32122);
    // A row picked in the list (a click into its first column) flips its mark; the row is found
    // by the file's name.
    ASSERT_TRUE(standin::ui::Play(d, {standin::ui::PickRowText(1651, "notes.txt")}));
    // A single pick may mark notes.txt although "mark all" leaves it out: the kind rule limits the
    // bulk action, not the choice of one row.
    EXPECT_TRUE(docuvane::Cleanup().files[IndexOf("notes.txt")].Flags & docuvane::kFileMarkedForDelete);
    ASSERT_TRUE(standin::ui::Play(d, {standin::ui::PickRowText(1651, "notes.txt")}));
    EXPECT_FALSE(docuvane::Cleanup().files[IndexOf("notes.txt")].Flags & docuvane::kFileMarkedForDelete);
    for (const docuvane::ProjectFileRecord& r : docuvane::Cleanup().files)
      EXPECT_FALSE(r.Flags & docuvane::kFileMarkedForDelete) << r.Name;
    // With the project store not writable nothing may be started.
    docuvane::TheOnd()->project_writable = 0;
    // Changing the value does not reach the dialog by itself; OK is switched when the totals are
    // worked out again. The value is shared, so it is set back to 1 before the test ends.
    docuvane::UpdateCleanupTotals();
    EXPECT_FALSE(IsOn(d, IDOK));
    docuvane::TheOnd()->project_writable = 1;
    docuvane::UpdateCleanupTotals();
    EXPECT_TRUE(IsOn(d, IDOK)) << "the default kinds delete notes.txt";
  });
}

// Three dialogs follow one another, and each starts from what the one before left in the settings
// file: nothing after the first, the changed setting after the second.
TEST_F(ProjectClearTest, AFreshSectionReadsAsTheTableDefaultsAndTheAnswersDecideTheWrite) {
  EXPECT_EQ(docuvane::LoadProjectClearSettings(), 0x9F9) << "no plan parts deleted by default";
  // Answer 7 of the question box returns to the dialog and writes nothing.
  RunClear([&](HWND d) {
    TakeInventory(d);
    AnswerNextDialog("QuestionForBarBox", 7);
    PressOn(d, IDOK);
    // Checked while the dialog is still open, so this is the effect of answer 7 and not of the
    // Cancel that follows.
    EXPECT_EQ(UserIni().find("[ProjectClear]"), std::string::npos);
    // Gives the closing Cancel a change to throw away; without one, the check after it would prove
    // little.
    PressOn(d, 32116);  // no .Dbf deletion
  });
  EXPECT_EQ(UserIni().find("[ProjectClear]"), std::string::npos) << "Cancel keeps nothing";
  // Answer 2 keeps the settings and closes.
  RunClear([&](HWND d) {
    TakeInventory(d);
    // One press turns the setting off because the Cancel before kept nothing. Had it been kept,
    // this press would turn it on again.
    PressOn(d, 32116);
    AnswerNextDialog("QuestionForBarBox", IDCANCEL);
    PressOn(d, IDOK);
  }, IDCANCEL);
  const std::string ini = UserIni();
  EXPECT_NE(ini.find("[ProjectClear]"), std::string::npos);
  EXPECT_NE(ini.find("DBF-Delete=-"), std::string::npos) << ini;
  // The .Dbf setting is the bit 0x100, so 0x9F9 becomes 0x8F9 and the other settings come back
  // unchanged.
  EXPECT_EQ(docuvane::LoadProjectClearSettings(), 0x9F9 & ~0x100) << "read back under the other spelling";
  EXPECT_TRUE(HostExists(std::string(kAll) + "notes.txt")) << "nothing deleted";
}

// The run happens in a worker, like the inventory. The records are examined inside the dialog once
// it has settled, the files on disk after the dialog has closed.
TEST_F(ProjectClearTest, TheRunRecyclesTheMarkedFilesRemovesEmptyFoldersAndCompactsStores) {
  const std::string untouched = ReadAll(root->Host(std::string(kAll) + "Egyvonal.Msf"));
  const long before = static_cast<long>(ReadAll(root->Host(std::string(kAll) + "Keretek.Msf")).size());
  std::string notesText, folderText;
  RunClear([&](HWND d) {
    TakeInventory(d);
    // Marked by hand because it has no kind: with the default settings alone it would stay, while
    // notes.txt goes by its kind.
    docuvane::ToggleProjectFileMark(IndexOf("archive.TXT.bak"));
    AnswerNextDialog("QuestionForBarBox", IDOK);
    PressOn(d, IDOK);
    Settle();
    notesText = docuvane::Cleanup().files[IndexOf("notes.txt")].Description;
    // A removed folder gets a record of its own: Folder is the text "<Root>", and Name is the path
    // below the project without a trailing backslash.
    const size_t folder = IndexOf("Empty\\Inner", "<Root>");
    ASSERT_LT(folder, docuvane::Cleanup().files.size()) << "the inner folder has a record";
    EXPECT_TRUE(docuvane::Cleanup().files[folder].Flags & docuvane::kFileDeleted);
    EXPECT_LT(IndexOf("Empty", "<Root>"), docuvane::Cleanup().files.size()) << "then the folder above it";
    EXPECT_EQ(IndexOf("Keep", "<Root>"), docuvane::Cleanup().files.size()) << "a folder holding a dot-file stays";
    // A description containing "%]" is the sign of a compacted store.
    EXPECT_NE(std::string(docuvane::Cleanup().files[IndexOf("Keretek.Msf")].Description).find("%]"), std::string::npos);
    char result[512];
    GetDlgItemTextA(d, 1653, result, sizeof result);
    folderText = result;
    const int beeps = Beeps();
    docuvane::ToggleProjectFileMark(IndexOf("archive.TXT.bak"));
    EXPECT_EQ(Beeps(), beeps + 1) << "no marking after a run";
  }, IDOK);
  // The expected ending has 17 characters, each \xf6 being a single byte. The length is tested
  // first because substr with a start beyond the end would throw on a shorter description.
  EXPECT_EQ(notesText.size() >= 17 ? notesText.substr(notesText.size() - 17) : notesText, " -T\xf6r\xf6lve!!!.....");
  EXPECT_FALSE(HostExists(std::string(kAll) + "notes.txt"));
  EXPECT_FALSE(HostExists(std::string(kAll) + "archive.TXT.bak"));
  bool recycled = false;
  // The number of the folder inside the recycle bin is not fixed, so the first twenty are
  // searched.
  for (int n = 0; n < 20 && !recycled; ++n)
    recycled = HostExists("ZarvoWin32/RecycleBin/" + std::to_string(n) + "/notes.txt");
  EXPECT_TRUE(recycled) << "to the recycle bin, by the default setting";
  EXPECT_FALSE(HostExists(std::string(kAll) + "Empty"));
  EXPECT_TRUE(HostExists(std::string(kAll) + "Keep/.keep"));
  EXPECT_TRUE(HostExists("Elsewhere/secret.txt")) << "nothing outside the project is touched";
  EXPECT_TRUE(HostExists(std::string(kAll) + "MEZO_2/Materials.Lis"));
  EXPECT_EQ(ReadAll(root->Host(std::string(kAll) + "Egyvonal.Msf")), untouched) << "no lost space: not rewritten";
  EXPECT_LT(static_cast<long>(ReadAll(root->Host(std::string(kAll) + "Keretek.Msf")).size()), before);
  // The compacted copy is written under this name and takes the store's place by a rename, so none
  // may be left over.
  EXPECT_FALSE(HostExists(std::string(kAll) + "Keretek.Tmp"));
  ASSERT_EQ(DataBaseUnitOpen(9, "C:\\Projects\\Doc.All\\Keretek.Msf", 0), 0) << "the compacted store opens";
  char name[64] = {0};
  EXPECT_EQ(DataBaseNameRead(9, 0, 1, name, sizeof name), 0);
  EXPECT_STREQ(name, "Master data for Brinvexo STROVAN V10.0");
  DataBaseUnitClose(9);
  EXPECT_NE(UserIni().find("[ProjectClear]"), std::string::npos) << "answer 1 keeps the settings";
  EXPECT_FALSE(folderText.empty());
}

TEST_F(ProjectClearTest, AFailedRenameOfTheCompactedCopyLeavesTheStoreAndNoCopy) {
  std::map<std::string, std::string> before;
  std::vector<docuvane::ProjectFileRecord> after;
  RunClear([&](HWND d) {
    TakeInventory(d);
    // Deletion of text files is on by default and this press turns it off. With no file to delete,
    // the first Move call of the run is the rename of a compacted copy, which is the call meant to
    // fail.
    PressOn(d, 32111);  // keep notes.txt: nothing is deleted, only the stores are compacted
    // Read after the inventory, which sets the flag that tells stores from other files, and before
    // the run, which may rewrite them.
    for (const docuvane::ProjectFileRecord& r : docuvane::Cleanup().files)
      if (r.Flags & docuvane::kFileDataBaseFile) before[r.Name] = ReadAll(HostOf(r));
    AnswerNextDialog("QuestionForBarBox", IDOK);
    // Armed right before OK, so that no earlier file call uses up the failure.
    standin::FailNthFileCall(standin::FileCall::Move, 1);
    PressOn(d, IDOK);
    Settle();
    after = docuvane::Cleanup().files;
  }, IDOK);
  // Switches the failure off, so that it cannot reach a later test if the run made no such call.
  standin::FailNthFileCall(standin::FileCall::Move, 0);
  int failed = 0, compacted = 0;
  for (const docuvane::ProjectFileRecord& r : after) {
    // Leaves the stores that the run dealt with. Any other record says nothing about compaction.
    if (!(r.Flags & docuvane::kFileDataBaseFile) || !(r.Flags & docuvane::kFileCompressed)) continue;
    const std::string text = r.Description;
    // Swaps the three letters of the extension: Keretek.Msf gives Keretek.Tmp.
    EXPECT_FALSE(HostExists(HostRelative(r).substr(0, HostRelative(r).size() - 3) + "Tmp")) << r.Name;
    if (text.find("%]") != std::string::npos) ++compacted;
    // " :" in the description is the sign of a failed compaction. Such a store must still have the
    // bytes read before the run.
    if (text.find(" :") == std::string::npos) continue;
    ++failed;
    EXPECT_EQ(ReadAll(HostOf(r)), before[r.Name]) << r.Name << ": the store as it was";
  }
  EXPECT_EQ(failed, 1) << "the one rename that failed";
  EXPECT_GE(compacted, 1) << "Keretek.Msf at least has lost space";
}

TEST_F(ProjectClearTest, WithoutTheRecycleBinFilesGoForGood) {
  RunClear([&](HWND d) {
    TakeInventory(d);
    PressOn(d, 32123);
    AnswerNextDialog("QuestionForBarBox", IDOK);
    PressOn(d, IDOK);
    Settle();
    // The record is flagged in the same way as with the recycle bin; where the file went shows on
    // disk, not in the flag.
    EXPECT_TRUE(docuvane::Cleanup().files[IndexOf("notes.txt")].Flags & docuvane::kFileDeleted);
  }, IDOK);
  EXPECT_FALSE(HostExists(std::string(kAll) + "notes.txt"));
  EXPECT_FALSE(HostExists("ZarvoWin32/RecycleBin/1/notes.txt"));
  EXPECT_FALSE(HostExists(std::string(kAll) + "Empty")) << "empty folders are removed";
  EXPECT_TRUE(HostExists(std::string(kAll) + "Keep/.keep"));
}

}  // namespace
}  // namespace docuvanetest

namespace docuvanetest {
namespace {

// Result 0 means moved, 1 means nothing changed. Moving 0 to 2 in {10, 20, 30, 40} takes 10 out,
// shifts 20 and 30 one place left and puts 10 at index 2. With four entries the valid positions
// are 0 to 3, so -1 and 4 are refused, as is a move onto itself.
TEST(TechnicalPlanEntries, OneEntryMovesAndTheOthersShift) {
  struct Case {
    int from, to, result;
    std::vector<int16_t> after;
  };
  const Case kCases[] = {
      {0, 2, 0, {20, 30, 10, 40}}, {3, 1, 0, {10, 40, 20, 30}}, {1, 1, 1, {10, 20, 30, 40}},
      {-1, 2, 1, {10, 20, 30, 40}}, {0, 4, 1, {10, 20, 30, 40}},
  };
  common::TechnicalPlanState& plans = common::TechnicalPlans();
  // The plan table is shared, so it is copied here and put back at the end. The loop uses EXPECT,
  // which lets the test go on to that last step after a failure.
  const common::TechnicalPlanState kept = plans;
  for (const Case& c : kCases) {
    // Refilled for each case, because the move before may have changed the order.
    plans.count = 4;
    const int16_t start[4] = {10, 20, 30, 40};
    memcpy(plans.plans, start, sizeof start);
    EXPECT_EQ(docuvane::MoveTechnicalPlanEntry(c.from, c.to), c.result) << c.from << "->" << c.to;
    EXPECT_EQ(std::vector<int16_t>(plans.plans, plans.plans + 4), c.after) << c.from << "->" << c.to;
  }
  plans = kept;
}

// Uses the same project tree but gives field 1 a plan store of known content, then compares the
// plan list that is left in it.
class UnusedPlansTest : public ProjectClearTest {
 protected:
  // Field 1's technical plans become the given ones: each entry the plan's pages and title.
  static void SetTechnicalPlans(const std::vector<std::pair<int16_t, const char*>>& plans) {
    const char* path = "C:\\Projects\\Doc.All\\MEZO_1\\Muszaki.Dat";
    ASSERT_GE(DataBaseUnitOpen(9, path, 1), 0);
    const int16_t count = static_cast<int16_t>(plans.size());
    // The number of plans is stored apart from the list itself. StoredPlans reads both and cuts
    // the list to this count.
    DataBaseJellemzoWrite(9, 0, 1, &count, 1);
    std::vector<int16_t> list;
    for (size_t i = 0; i < plans.size(); ++i) {
      const int16_t number = static_cast<int16_t>(i + 1);
      list.push_back(number);
      // The first of the five values is the plan's page count from the test's table; it is the one
      // the last test expects to become 0.
      const int16_t pages[5] = {plans[i].first, 0, 0, 0, 0};
      DataBaseSegmensWrite(9, 1, number, 2, pages, sizeof pages);
      // A null title writes no title block at all, while "?" writes one that holds just the
      // question mark. Both must be judged as not in use.
      if (plans[i].second) {
        PlanStampData stamp;
        // Zeroed first, so that the fields not set below are blank instead of holding whatever was
        // on the stack.
        memset(&stamp, 0, sizeof stamp);
        memcpy(stamp.version, "V8.10", 6);
        stamp.record_size = sizeof stamp;
        strcpy(stamp.drawing_number, plans[i].second);
        DataBaseSegmensWrite(9, 1, number, 1, &stamp, sizeof stamp);
      }
    }
    // Written after the loop that collects the numbers. The length is in bytes, two for each
    // entry.
    DataBaseSegmensWrite(9, 0, 1, 1, list.data(), static_cast<int>(list.size() * 2));
    DataBaseUnitClose(9);
  }
  // The stored plan list of field 1.
  static std::vector<int16_t> StoredPlans() {
    // Room for eight entries, which are the 16 bytes requested below. A store that does not open
    // gives {-1}, distinct from an empty list and from real plan numbers, which start at 1. A
    // count outside 1 to 8 gives an empty list.
    std::vector<int16_t> list(8, 0);
    if (DataBaseUnitOpen(9, "C:\\Projects\\Doc.All\\MEZO_1\\Muszaki.Dat", 0) < 0) return {-1};
    int16_t count = 0;
    DataBaseJellemzoRead(9, 0, 1, &count, 1);
    int length = 0;
    DataBaseSegmensRead(9, 0, 1, 1, list.data(), 16, &length);
    DataBaseUnitClose(9);
    list.resize(count > 0 && count <= 8 ? static_cast<size_t>(count) : 0);
    return list;
  }
  void RunWithPlanDeletion() {
    RunClear([&](HWND d) {
      TakeInventory(d);
      PressOn(d, 32111);  // only the plan parts go
      // Deletion of plan parts is off by default, so this press turns it on, while the press
      // before turns text files off.
      PressOn(d, 32117);
      AnswerNextDialog("QuestionForBarBox", IDOK);
      PressOn(d, IDOK);
      Settle();
    }, IDOK);
  }
};

TEST_F(UnusedPlansTest, PlansNotInUseAreDroppedAndTheLastOneKept) {
  SetTechnicalPlans({{2, nullptr}, {1, "?"}, {1, "T3"}});
  RunWithPlanDeletion();
  // The plan that stays keeps its number 3: the list gets shorter but is not numbered anew.
  EXPECT_EQ(StoredPlans(), std::vector<int16_t>{3}) << "the two plans before the used one go";
  ASSERT_GE(DataBaseUnitOpen(9, "C:\\Projects\\Doc.All\\MEZO_1\\Muszaki.Dat", 0), 0);
  // A negative answer means that the element is missing, so the plans have gone from the store
  // itself and not just from the list.
  EXPECT_LT(DataBaseCheck(9, 1, 1), 0) << "plan 1 deleted from the store";
  EXPECT_LT(DataBaseCheck(9, 1, 2), 0);
  DataBaseUnitClose(9);
}

TEST_F(UnusedPlansTest, ALonePlanNotInUseStaysWithoutPages) {
  // A run deletes the store of a field without a plan in use before it prunes; the pruning alone
  // on a store that is still there keeps the last plan.
  SetTechnicalPlans({{2, nullptr}, {3, nullptr}});
  RunMainDialog({RunCode([&](HWND) {
    // The cleanup dialog is not opened here, so the settings and the project folder that the
    // pruning works from are filled in by hand.
    docuvane::Cleanup().settings = docuvane::kDefaultClearSettings | docuvane::kDeleteNoPlan;
    docuvane::Cleanup().projectFolder = docuvane::State().ProjectFolderPath;
    docuvane::ClearUnusedPageLists();
  })});
  Unload();
  EXPECT_EQ(StoredPlans(), std::vector<int16_t>{2}) << "the first dropped, the last one kept";
  // Filled with nines, so that a 0 afterwards must have come from the store. Plan 2 was written
  // with 3 pages.
  int16_t pages[5] = {9, 9, 9, 9, 9};
  int length = 0;
  ASSERT_GE(DataBaseUnitOpen(9, "C:\\Projects\\Doc.All\\MEZO_1\\Muszaki.Dat", 0), 0);
  DataBaseSegmensRead(9, 1, 2, 2, pages, sizeof pages, &length);
  DataBaseUnitClose(9);
  EXPECT_EQ(pages[0], 0) << "a plan not in use keeps no pages";
}

}  // namespace
}  // namespace docuvanetest
