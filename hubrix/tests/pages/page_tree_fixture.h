// The page tree's fixtures: the module started with the tree's settings, and the filler run on its
// own thread through the window over a facility built in the scratch stores (shared with the
// filler's benchmark).
#pragma once

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <commctrl.h>
#include <hubrix/page_services.h>
#include <hubrix/page_tree.h>
#include <tabulon.h>

#include "hubrix_fixture.h"

namespace hubrixtest {

inline constexpr const char* kUserIni = "C:\\ZarvoWin32\\UserSettings\\User.ini";

class PageTreeTest : public HubrixFixture {
 protected:
  void SetUp() override {
    HubrixFixture::SetUp();
    HubrixResetPageTree();
  }
  void TearDown() override {
    HubrixResetPageTree();
    HubrixFixture::TearDown();
  }
  HubrixPageTreeProbe Probe() {
    HubrixPageTreeProbe p;
    HubrixPageTreeProbeState(&p);
    return p;
  }
  void UserIni(const char* key, const char* value) {
    WritePrivateProfileStringA("ProjectPlanList", key, value, kUserIni);
  }
  std::string UserIniValue(const char* key) {
    char value[64] = {0};
    GetPrivateProfileStringA("ProjectPlanList", key, "", value, sizeof value, kUserIni);
    return value;
  }
  int CommandsSeen(int id) {
    const auto& c = WindowLog().commands;
    return static_cast<int>(std::count_if(c.begin(), c.end(), [id](const HostWindowLog::Command& x) {
      return x.id == id;
    }));
  }
  // Starts, runs a module that closes with 21002 and unloads it: the 8802 requests that caused.
  int TreeRequestsAfterAClose(const char* startLoad) {
    UserIni("StartLoad", startLoad);
    StartAndSettle();
    InstallModule("HubrixTestModul", "Schemora");
    SubSystemFukction(32106);
    int before = CommandsSeen(8802);
    SetPlansWiewCommand(21002);
    SubSystemFukction(31999);
    return CommandsSeen(8802) - before;
  }
  void StartAndSettle() {
    StartWithoutDialog();
    ASSERT_EQ(HubrixWaitStartupThread(60000), 1);
  }
};

// The filler on its own thread, through the window: what the tree shows for a missing, an unsafe
// and an unreadable project, and the close that waits for a running filler.
class PageTreeFillTest : public PageTreeTest {
 protected:
  void SetUp() override {
    PageTreeTest::SetUp();
    UserIni("StartLoad", "-");
    StartAndSettle();
  }
  void Project(const char* name) {
    char* slot = ond().system_state->project_name;
    memset(slot, 0, sizeof ond().system_state->project_name);
    strncpy(slot, name, sizeof ond().system_state->project_name - 1);
  }
  // Pumps this thread until the filler has run and ended (it sends to the window's controls).
  bool PumpUntilFilled(int rounds = 3000) {
    for (int i = 0; i < rounds; ++i) {
      MSG m;
      while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
      if (Root() && !Probe().fillerRunning && HubrixPageTreeWaitFiller(5) == 1) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ADD_FAILURE() << "no filling: window " << HubrixPageTreeWindow() << ", filler running " << Probe().fillerRunning;
    return false;
  }
  // Asks for a whole new filling of the open tree (or opens it).
  bool Fill() {
    ClearProjectTreePagesState(0);
    SendMessageA(mainWindow, WM_COMMAND, 8802, 0);
    return PumpUntilFilled();
  }
  HWND Tree() { return HubrixPageTreeWindow() ? GetDlgItem(HubrixPageTreeWindow(), 8001) : nullptr; }
  HTREEITEM Root() {
    return Tree() ? reinterpret_cast<HTREEITEM>(SendMessageA(Tree(), TVM_GETNEXTITEM, TVGN_ROOT, 0)) : nullptr;
  }
  HTREEITEM Next(HTREEITEM item, int how) {
    return reinterpret_cast<HTREEITEM>(SendMessageA(Tree(), TVM_GETNEXTITEM, how, reinterpret_cast<LPARAM>(item)));
  }
  std::string ItemText(HTREEITEM item) {
    char text[300] = {0};
    TVITEMA tv;
    memset(&tv, 0, sizeof tv);
    tv.mask = TVIF_TEXT;
    tv.hItem = item;
    tv.pszText = text;
    tv.cchTextMax = sizeof text;
    SendMessageA(Tree(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&tv));
    return text;
  }
  int ItemImage(HTREEITEM item) {
    TVITEMA tv;
    memset(&tv, 0, sizeof tv);
    tv.mask = TVIF_IMAGE;
    tv.hItem = item;
    SendMessageA(Tree(), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&tv));
    return tv.iImage;
  }
  // The first item below `from` (depth first) whose text ends with `text`.
  HTREEITEM Find(HTREEITEM from, const std::string& text) {
    for (HTREEITEM item = from; item; item = Next(item, TVGN_NEXT)) {
      const std::string t = ItemText(item);
      if (t.size() >= text.size() && t.compare(t.size() - text.size(), text.size(), text) == 0) return item;
      if (HTREEITEM found = Find(Next(item, TVGN_CHILD), text)) return found;
    }
    return nullptr;
  }
  std::vector<std::string> Children(HTREEITEM item) {
    std::vector<std::string> texts;
    for (HTREEITEM c = Next(item, TVGN_CHILD); c; c = Next(c, TVGN_NEXT)) texts.push_back(ItemText(c));
    return texts;
  }
  // Selecting an item lists its pages: the list's row count.
  int RowsOf(HTREEITEM item) {
    SendMessageA(Tree(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
    int rows = 0, compared = 0, param = 0;
    HubrixPageTreeListState(&rows, &compared, &param);
    return rows;
  }
  static std::string FieldStore(int field) {
    char folder[16];
    snprintf(folder, sizeof folder, "%2i", field);
    if (folder[0] == ' ') folder[0] = '_';
    return std::string("C:\\ZarvoWin32\\Projects\\Plant.All\\MEZO") + folder + "\\Mezo.Dat";
  }
  // The circuit pages (kind 2) and the plan register pages (kind 16) of a field's store.
  void FieldPages(int field, int circuit, int registerPages) {
    ASSERT_GE(DataBaseUnitOpen(9, FieldStore(field).c_str(), 1), 0);
    const int16_t counts[5] = {0, static_cast<int16_t>(circuit), 0, 0, 0};
    const int16_t registerCounts[5] = {static_cast<int16_t>(registerPages), 0, 0, 0, 0};
    DataBaseSetSegmens(9, 0, 5, 14);
    DataBaseSetSegmens(9, 0, 7, 5);
    ASSERT_GE(DataBaseSegmensWrite(9, 0, 5, 2, counts, sizeof counts), 0);
    ASSERT_GE(DataBaseSegmensWrite(9, 0, 7, 2, registerCounts, sizeof registerCounts), 0);
    DataBaseUnitClose(9);
  }
  // Project "Plant" with the fields given (1..255; 255 = the common plans), each with its header,
  // its place in the field table and descriptions and an empty field store.
  void MakeFacility(const std::vector<int>& fields) {
    MakeProjectStore("Plant", "ProjectData for Brinvexo STROVAN V100L", "New plant");
    const std::string project = "C:\\ZarvoWin32\\Projects\\Plant.All\\Plant.Let";
    std::vector<uint8_t> table(12337, 0), descriptions(27036, 0);
    memcpy(table.data(), "V10.0", 6);
    memcpy(descriptions.data(), "V8.40", 6);
    ASSERT_GE(DataBaseUnitOpen(9, project.c_str(), 1), 0);
    for (int field : fields) {
      char id[17] = {0};
      snprintf(id, sizeof id, "ME%03i", field == 255 ? 0 : field);
      memcpy(table.data() + 6 + 17 * (field - 1), id, sizeof id);
      descriptions[6 + field - 1] = 2;
      snprintf(reinterpret_cast<char*>(descriptions.data()) + 6 + 255 + 37 * (field - 1), 37, "Field %i", field);
      uint8_t header[454] = {0};
      memcpy(header, "V7.00", 6);
      header[6] = 2;
      memcpy(header + 7, id, sizeof id);
      DataBaseSetSegmens(9, 2, field, 1);
      ASSERT_GE(DataBaseSegmensWrite(9, 2, field, 1, header, sizeof header), 0);
    }
    ASSERT_GE(DataBaseSegmensWrite(9, 1, 1, 3, table.data(), static_cast<int>(table.size())), 0);
    ASSERT_GE(DataBaseSegmensWrite(9, 1, 1, 4, descriptions.data(), static_cast<int>(descriptions.size())), 0);
    DataBaseUnitClose(9);
    for (int field : fields) {
      const std::string store = FieldStore(field);
      CreateDirectoryA(store.substr(0, store.rfind('\\')).c_str(), nullptr);
      const short levels[] = {256, 255, 255, 255, 513, 0};
      ASSERT_EQ(DataBaseUnitNewOpen(9, store.c_str(), levels), 0);
      ASSERT_GE(DataBaseNameWrite(9, 0, 1, "FieldData for Brinvexo STROVAN V100L"), 0);
      DataBaseUnitClose(9);
    }
  }
  // A project store with the signature and the facility name, as an older program left it.
  void MakeProjectStore(const char* name, const char* signature, const char* facility) {
    const std::string folder = std::string("C:\\ZarvoWin32\\Projects\\") + name + ".All\\";
    CreateDirectoryA("C:\\ZarvoWin32\\Projects", nullptr);
    CreateDirectoryA(folder.c_str(), nullptr);
    const short levels[] = {256, 255, 255, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(9, (folder + name + ".Let").c_str(), levels), 0);
    ASSERT_GE(DataBaseNameWrite(9, 0, 1, signature), 0);
    char header[300] = {0};
    memcpy(header, "V7.00", 6);
    strcpy(header + 6, facility);
    DataBaseSetSegmens(9, 1, 1, 4);
    ASSERT_GE(DataBaseSegmensWrite(9, 1, 1, 1, header, sizeof header), 0);
    DataBaseUnitClose(9);
  }
};

}  // namespace hubrixtest
