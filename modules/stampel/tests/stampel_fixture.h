// The setting of the stamp editor's tests: the drawing modules' fixture on a copy of the
// installation, the scope folders of the system state block, and the two state files removed.
#pragma once

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <standin/call_log.h>
#include <testsupport/drawing_module_fixture.h>

#include "base/stampel_module.h"
#include "libs/datascope/data_scope.h"
#include "libs/listmakers/data_list_makers.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace stampeltest {

// Gives each test a copied installation, fresh shared state and no state files, so that the editor
// starts from what the test itself writes. SetUp does not enter the module: a test writes
// "Tabulon.Sta" or "EmblemaSys.Sta" first, enters, and then reaches the editor through the host's
// window procedure slot. TearDown unloads an editor that is still loaded before the base fixture
// goes down.
class StampelFixture : public testsupport::DrawingModuleFixture {
 public:
  static constexpr const char* kChoiceFile = "C:\\ZarvoWin32\\Strovan\\Tabulon.Sta";
  static constexpr const char* kStateFile = "C:\\ZarvoWin32\\Strovan\\EmblemaSys.Sta";

  void SetUp() override {
    DrawingModuleFixture::SetUp();
    SetUpDrawingModule(stampel::kStampEditorModuleCommand);
    // Both states are reached by reference and outlive a test, so values of an earlier test would
    // carry over without this assignment.
    datascope::Scope() = datascope::ScopeState();
    listmakers::DataListMakers() = listmakers::DataListMakerState();
    root->CopyInstallation();
    UseScopeFolders();
    // Deleted after the copy, so that a state file brought in by the installation goes too.
    DeleteFileA(kChoiceFile);
    DeleteFileA(kStateFile);
    standin::ClearCallLog();
  }
  void TearDown() override {
    if (Loaded()) Command(21002);
    DrawingModuleFixture::TearDown();
  }

  // "Tabulon.Sta" with the scope in byte 1 and the page kind in byte 2.
  void WriteScopeChoice(uint8_t scope, uint8_t pageKind) {
    // Bytes 3 to 13 stay 1: scope 3 with page kind 13 gives 255, 3, 13, 1 and so on.
    std::string bytes(14, '\1');
    bytes[0] = static_cast<char>(255);
    bytes[1] = static_cast<char>(scope);
    bytes[2] = static_cast<char>(pageKind);
    root->WriteFile("ZarvoWin32/Strovan/Tabulon.Sta", bytes);
  }
  void WriteEditorState(const stampel::EmblemEditorState& state) {
    root->WriteFile("ZarvoWin32/Strovan/EmblemaSys.Sta", std::string(reinterpret_cast<const char*>(&state), sizeof state));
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
  static int32_t IntAt(const std::string& bytes, size_t offset) {
    int32_t value = 0;
    // Bytes too short for the offset give 0, which looks like a stored 0, so check the size first.
    if (bytes.size() >= offset + sizeof value) memcpy(&value, &bytes[offset], sizeof value);
    return value;
  }

  bool Loaded() { return host && host->window_proc_slot && host->window_proc_slot != testsupport::RecordingHostProc; }
  LRESULT Message(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return host->window_proc_slot(mainWindow, message, wParam, lParam);
  }
};

}  // namespace stampeltest
