// The setting of the database lists module's tests: the module framework's fixture (scratch root
// with a copy of the installation, host record, application record, main window, the central
// library as its recording double), the scope folders of the system state block, a host settings
// INI, and the module entered as the central library enters it and driven through the procedure
// it puts into the host's window-procedure slot.
#pragma once

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <standin/call_log.h>
#include <standin/clock.h>
#include <tabulon.h>
#include <testsupport/module_fixture.h>

#include "common/entry/module_entry.h"
#include "common/report/error_report.h"
#include "libs/datascope/data_scope.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "shell/module_shell.h"
#include "store/list_page_store.h"
#include "store/list_state.h"
#include "textlists/text_list_lines.h"
#include "textlists/text_list_pages.h"

namespace listoratest {

inline LRESULT CALLBACK HostMainProc(HWND, UINT m, WPARAM wp, LPARAM) {
  if (m == WM_COMMAND) standin::RecordCall("host command " + std::to_string(LOWORD(wp)));
  return 77;
}

class ListoraFixture : public testsupport::ModuleFixture {
 public:
  void SetUp() override {
    ModuleFixture::SetUp();
    datascope::Scope() = datascope::ScopeState();
    root->CopyInstallation();
    UseScopeFolders();
    host->window_proc_slot = HostMainProc;
    host->module_command_id = 32115;
    standin::ClearCallLog();
  }
  void TearDown() override {
    if (Loaded()) Command(21002);
    ModuleFixture::TearDown();
  }

  void HostIni(const char* section, const char* key, const char* value) {
    WritePrivateProfileStringA(section, key, value, host->settings_ini_path);
  }
  // "Tabulon.Sta" with the scope in byte 1.
  void WriteScopeChoice(uint8_t scope) {
    std::string bytes(14, '\1');
    bytes[0] = static_cast<char>(255);
    bytes[1] = static_cast<char>(scope);
    root->WriteFile("ZarvoWin32/Strovan/Tabulon.Sta", bytes);
  }
  std::string FileBytes(const std::string& path) {
    HANDLE f = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return "";
    std::string out;
    char buffer[4096];
    DWORD got = 0;
    while (::ReadFile(f, buffer, sizeof buffer, &got, nullptr) && got > 0) out.append(buffer, got);
    CloseHandle(f);
    return out;
  }
  // The lines of a text file, split at every CR LF (the last one after the last CR LF).
  static std::vector<std::string> CrLfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t at = 0;
    for (size_t next; (next = bytes.find("\r\n", at)) != std::string::npos; at = next + 2)
      lines.push_back(bytes.substr(at, next - at));
    lines.push_back(bytes.substr(at));
    return lines;
  }
  // A text a list line holds at a column.
  struct Column {
    size_t at;
    std::string text;
  };
  // Each text at its column of the line; a line too short for a column holds nothing there.
  static void ExpectColumns(const std::string& line, const std::vector<Column>& columns) {
    for (const Column& c : columns)
      EXPECT_EQ(c.at <= line.size() ? line.substr(c.at, c.text.size()) : std::string(), c.text) << "column " << c.at;
  }
  // The data lines of a text list whose one page has a head of 9 lines and a foot of 4, the foot
  // written and the list put in place first.
  std::vector<std::string> DataLines(const std::string& path) {
    WriteListPageFoot();
    EXPECT_TRUE(listora::CloseTextListFile());
    const std::vector<std::string> lines = CrLfLines(FileBytes(path));
    if (lines.size() < 13) return {};
    return std::vector<std::string>(lines.begin() + 9, lines.end() - 4);
  }
  bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
  // A list page store with the given signature in the list subfolder of the data folder.
  void MakeStore(const char* signature) {
    CreateDirectoryA("C:\\ZarvoWin32\\Data\\List", nullptr);
    const short levels[] = {1, 6, 0, 0, 0, 0};
    const int unit = GetFirstFreeUnit();
    ASSERT_EQ(DataBaseUnitNewOpen(unit, "C:\\ZarvoWin32\\Data\\List\\DataList.Dat", levels), 0);
    DataBaseNameWrite(unit, 0, 1, signature);
    for (int kind = 1; kind <= 6; ++kind) DataBaseSetSegmens(unit, 1, kind, 5);
    DataBaseUnitClose(unit);
  }

  // One text record on the sheet store, as drawing it leaves it.
  void PutText(const char* text, double x, double y) {
    DrawingSettingsBlock* s = host->drawing_settings;
    DrawingDataAdress(1);
    memset(s->elementText, 0, sizeof s->elementText);
    strncpy(s->elementText, text, sizeof s->elementText - 1);
    s->elementTextLength = static_cast<int32_t>(strlen(s->elementText));
    s->elementTextPoint.x = x;
    s->elementTextPoint.y = y;
    s->elementTextStyle.TextHeigth = 3.0;
    ASSERT_EQ(record_write(DC_REC_TEXT), 1);
  }
  // "DataList.Sta" of the data folder's list subfolder with this list kind and page.
  void WriteListState(uint8_t kind, int16_t page) {
    std::string bytes(695, '\0');
    bytes[0] = static_cast<char>(255);
    bytes[1] = static_cast<char>(kind);
    memcpy(&bytes[3], &page, sizeof page);
    root->WriteFile("ZarvoWin32/Data/List/DataList.Sta", bytes);
  }

  // The walker's hand-over of a device line: "Main", "Group", "Contactor" and the type "DS12" as
  // elements 1 to 4, all new, the plan designation code "K" and the article code "ART-1".
  static listora::ListLineInput& DeviceLineInput(int unit = -1) {
    listora::ListLineInput& in = listora::LineInput();
    in = listora::ListLineInput();
    in.unit = unit;
    const char* names[] = {"Main", "Group", "Contactor", "DS12"};
    for (int level = 0; level < 4; ++level) {
      strcpy(in.names[level], names[level]);
      in.numbers[level] = level + 1;
      in.isNew[level] = true;
    }
    strcpy(in.designationCode, "K");
    strcpy(in.articleCode, "ART-1");
    return in;
  }

  // The run's error report "DataListError.Txt" of the data folder's list subfolder, opened anew.
  static constexpr const char* kListReport = "C:\\ZarvoWin32\\Data\\List\\DataListError.Txt";
  void OpenListReport() {
    DeleteFileA(kListReport);
    settings.run_write_report = 1;
    settings.report_new_file = 1;
    ASSERT_EQ(OpenErrorReport(nullptr, REPORT_FOLDER_FULL_PATH, kListReport, "Lists"), 0);
  }
  // The clock at 23:30 UTC on 14 March 2026, one hour east: the 15th locally.
  static void SetLateEveningClock() {
    SYSTEMTIME day = {2026, 3, 0, 14, 23, 30, 0, 0};
    ZarvoClockSet(&day);
    ZarvoClockSetLocalOffset(60);
  }

  void Enter() { ASSERT_EQ(OndApplMain(host, ond), 0); }
  bool Loaded() { return host && host->window_proc_slot && host->window_proc_slot != HostMainProc; }
  LRESULT Command(WPARAM wParam, LPARAM lParam = 0) {
    return host->window_proc_slot(mainWindow, WM_COMMAND, wParam, lParam);
  }
  // The commands posted to the main window (taken off the queue).
  std::vector<WPARAM> PostedCommands() {
    std::vector<WPARAM> out;
    MSG msg;
    while (PeekMessageA(&msg, mainWindow, 0, 0, PM_REMOVE))
      if (msg.message == WM_COMMAND) out.push_back(msg.wParam);
    return out;
  }
  bool Logged(const std::string& prefix) {
    for (const std::string& e : standin::CallLog())
      if (e.rfind(prefix, 0) == 0) return true;
    return false;
  }
};

}  // namespace listoratest
