// A fake central library for the host's tests, laid out as "ZarvoWin32\Strovan\Hubrix.Dll" in a
// scratch drive root. Each host entry appends a line to "C:\ZarvoWin32\FakeHubrix.log" so that a
// test reads the calls and their order. It plays the few parts of the real library that the
// host's behaviour depends on:
// - SubSystemMain overwrites the system flags word with 0x0B, as the real one does, and logs the
//   first and the last slot of the host's font table (face and character set);
// - SubSystemDestroy sends command 8802 to the window +133 points to while it runs;
// - SubsSystemOk consumes 8802 and refuses 500, and passes everything else;
// - SubSystemFukction(32106) hooks a module window procedure into the slot; 31999 unloads it
//   without giving the slot back (the host must take it back); 32121 shows a message box;
//   32118 opens the modeless window "FakeWindow" (edit 101, button 102, which logs the edit's
//   text; OK destroys it); 32119 starts a thread that logs "worker ended" after a while;
// - SubsSystemHelp is not exported.

#include <stdio.h>
#include <string.h>
#include <sys/stat.h>

#include <chrono>
#include <string>
#include <thread>

#include <windows.h>

#include "drawcore/host_blocks.h"
#include "records/appl_dll_vez_mu.h"
#include "standin/path_map.h"
#include "standin/resources.h"
#include "standin/ui_script.h"

namespace {

ApplDllVezMu* g_record = nullptr;
WNDPROC g_savedProc = nullptr;

void Log(const std::string& line) {
  FILE* f = fopen(standin::MapPath("C:\\ZarvoWin32\\FakeHubrix.log").c_str(), "ab");
  if (!f) return;
  fprintf(f, "%s\n", line.c_str());
  fclose(f);
}

std::string Text(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

LRESULT CALLBACK FakeModuleProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) Log("WndProc " + std::to_string(LOWORD(wParam)));
  return CallWindowProcA(g_savedProc, window, message, wParam, lParam);
}

INT_PTR CALLBACK FakeWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM) {
  if (message != WM_COMMAND) return message == WM_INITDIALOG;
  if (LOWORD(wParam) == 102) {
    char text[64] = {0};
    GetDlgItemTextA(window, 101, text, sizeof text);
    Log(std::string("FakeWindow 102 text=") + text);
  } else if (LOWORD(wParam) == IDOK) {
    Log("FakeWindow closed");
    DestroyWindow(window);
  }
  return TRUE;
}

void OpenFakeWindow() {
  standin::res::DialogTemplate t;
  t.name = "FakeWindow";
  t.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
  t.cx = 120;
  t.cy = 60;
  standin::res::DialogItem edit;
  edit.className = "EDIT";
  edit.id = 101;
  edit.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
  edit.cx = 80;
  edit.cy = 12;
  standin::res::DialogItem button;
  button.className = "BUTTON";
  button.id = 102;
  button.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
  button.y = 20;
  button.cx = 40;
  button.cy = 14;
  t.items = {edit, button};
  standin::ui::CreateDialogFromTemplate(t, nullptr, g_record->main_window, FakeWindowProc, 0);
}

DWORD WINAPI FakeWorker(LPVOID) {
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Log("worker ended");
  return 0;
}

}  // namespace

WIN32_API int SubSystemMain(ApplDllVezMu* r) {
  g_record = r;
  const char* const* texts = static_cast<const char* const*>(r->text_table);
  char prompt[64] = {0};
  LoadStringA(r->resource_instance, 114, prompt, sizeof prompt);
  Log("SubSystemMain size=" + std::to_string(r->record_size) + " version=" + Text(r->version, sizeof r->version) +
      " lang=" + Text(r->language_code, sizeof r->language_code) + "/" +
      Text(r->second_language_code, sizeof r->second_language_code) +
      " root=" + Text(r->install_root, sizeof r->install_root) + " ini=" +
      Text(r->settings_ini_path, sizeof r->settings_ini_path) + " module=" + std::to_string(r->module_command_id) +
      " slot=" + (r->window_proc_slot ? "set" : "null") + " prompt114=" + prompt +
      " yes=" + (texts ? texts[1] : "?"));
  if (const DrawingSizeBlock* z = r->drawing_size)
    Log("font 0=" + Text(z->fonts[0], 41) + " set " + std::to_string(static_cast<unsigned char>(z->fonts[0][41])) +
        ", font 7 set " + std::to_string(static_cast<unsigned char>(z->fonts[7][41])));
  if (strcmp(r->version, "V9.11") != 0) {
    PostMessageA(r->main_window, WM_COMMAND, 104, 0);
    return 0;
  }
  r->system_flags = 0x0B;
  r->record_accepted = 1;
  return 1;
}

WIN32_API int SubSystemDestroy(void) {
  char flags[32];
  snprintf(flags, sizeof flags, "0x%x", static_cast<unsigned>(g_record->system_flags));
  Log(std::string("SubSystemDestroy flags=") + flags);
  Log("send 8802");
  SendMessageA(*g_record->command_window, WM_COMMAND, 8802, 0);
  Log("8802 returned");
  return 1;
}

WIN32_API void SubSystemStartLoad(void) {
  Log("SubSystemStartLoad");
  mkdir(standin::MapPath("C:\\ZarvoWin32\\Strovan\\Config").c_str(), 0755);
  FILE* f = fopen(standin::MapPath("C:\\ZarvoWin32\\Strovan\\Config\\System.Map").c_str(), "ab");
  if (f) {
    fprintf(f, "ZRV911: 2024.02.12. 10:00 [0]: System start");
    fclose(f);
  }
}

WIN32_API int SubsSystemOk(int command, LPARAM extra) {
  (void)extra;
  Log("Ok " + std::to_string(command & 0xFFFF));
  return (command == 8802 || command == 500) ? 1 : 0;
}

WIN32_API int SubSystemFukction(int command) {
  Log("Fukction " + std::to_string(command));
  if (command == 32106 && g_record->module_command_id != 32106) {
    g_savedProc = g_record->window_proc_slot;
    g_record->window_proc_slot = FakeModuleProc;
    g_record->hook_count = 1;
    g_record->module_command_id = 32106;
  } else if (command == 31999) {
    g_record->module_command_id = -1;
    g_record->procedure_restored = 0;
  } else if (command == 32118) {
    OpenFakeWindow();
  } else if (command == 32119) {
    DWORD id = 0;
    if (HANDLE worker = CreateThread(nullptr, 0, FakeWorker, nullptr, 0, &id)) CloseHandle(worker);
  } else if (command == 32121) {
    MessageBoxA(g_record->main_window, "Brinvexo STROVAN V10.1.240212", "About", MB_OK);
  }
  return 0;
}

WIN32_API int SubSystemSave(int ask) {
  Log("SubSystemSave " + std::to_string(ask));
  return 0;
}

WIN32_API void SubSystemClose(void) { Log("SubSystemClose"); }
