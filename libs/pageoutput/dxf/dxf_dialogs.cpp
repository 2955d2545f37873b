// The DXF writer's user-interface pieces: the file-name dialog, the progress window's procedure and
// its turning text, and the About box.
#include <stdio.h>
#include <string.h>

#include <string>

#include <commdlg.h>

#include "common/base/module_state.h"
#include "libs/pageoutput/dxf/dxf_writer.h"
#include "records/appl_dll_vez_mu.h"

namespace pageoutput {

namespace {

// Each dialog here works on state that outlives it. The file chooser leaves name and folder in the
// writer state, and the progress procedure registers its window there, which ShowDxfProgress looks
// up on each step, doing nothing visible when none is open. The About box takes its title from a
// file-level buffer that ShowDxfAbout must fill before it opens the dialog.
constexpr int kFolderControl = 2002, kFileControl = 2001, kProgressControl = 10211;

std::string ModuleString(int id) {
  char text[256] = "";
  // Without a resource module, or when the string is not found, the buffer keeps its initial empty
  // text, so callers get "" and need no check.
  if (common::Module().resources) LoadStringA(common::Module().resources, id, text, sizeof text);
  return text;
}

// The About box's title, kept for its WM_INITDIALOG.
char g_aboutTitle[64];

INT_PTR CALLBACK AboutProc(HWND dialog, UINT message, WPARAM, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      SetDlgItemTextA(dialog, 3204, g_aboutTitle);
      const std::string product = ModuleString(1);
      SetDlgItemTextA(dialog, 3202, product.c_str());
      char base[32] = "", own[128] = "", line[160];
      GetBaseSystemVersion(base, sizeof base);
      // Control 1902 supplies its own prefix: its template text is read first and written back
      // with the base version behind it.
      GetDlgItemTextA(dialog, 1902, own, sizeof own);
      snprintf(line, sizeof line, "%s %s", own, base);
      SetDlgItemTextA(dialog, 1902, line);
      char version[16];
      GetDxfVersionText(version, sizeof version);
      snprintf(line, sizeof line, "%s %s", product.c_str(), version);
      SetDlgItemTextA(dialog, 1903, line);
      const ApplDllVezMu* host = common::Module().host;
      DialogBoxKozepre(host ? host->main_window : nullptr, dialog);
      return TRUE;
    }
    case WM_CLOSE:
    case WM_COMMAND: EndDialog(dialog, 0); return TRUE;
    default: return FALSE;
  }
}

}  // namespace

int ChooseDxfFileName(HWND owner) {
  DxfWriterState& w = Dxf();
  char path[MAX_PATH];
  snprintf(path, sizeof path, "%s", w.fileName);
  const std::string title = ModuleString(1005);
  static const char kFilter[] = "*.DXF\0*.DXF\0*.*\0*.*\0";
  OPENFILENAMEA ofn;
  memset(&ofn, 0, sizeof ofn);
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = kFilter;
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = path;
  ofn.nMaxFile = sizeof path;
  ofn.lpstrInitialDir = w.folder[0] ? w.folder : nullptr;
  ofn.lpstrTitle = title.c_str();
  ofn.Flags = OFN_HIDEREADONLY;
  ofn.lpstrDefExt = "DXF";
  char drive[MAX_PATH] = "";
  // The file dialog can change the process's current directory, so it is saved here and restored
  // before the result is tested, which covers a cancelled dialog too.
  GetCurrentDirectoryA(sizeof drive, drive);
  const BOOL chosen = GetOpenFileNameA(&ofn);
  if (drive[0]) SetCurrentDirectoryA(drive);
  if (!chosen) return 0;
  // A name typed with another extension keeps it: "a.txt" becomes "a.txt.DXF". The longest path
  // let through, 255 characters, grows to 259 and still leaves room for the terminator in MAX_PATH
  // (260).
  if ((ofn.Flags & OFN_EXTENSIONDIFFERENT) && strlen(path) < 256) strcat(path, ".DXF");
  // Splits the path where the file name starts: "C:\out\plan.DXF" has offset 7, so the folder is
  // "C:\out\" with its trailing backslash and the name "plan.DXF".
  const size_t at = ofn.nFileOffset < strlen(path) ? ofn.nFileOffset : 0;
  snprintf(w.fileName, sizeof w.fileName, "%s", path + at);
  snprintf(w.folder, sizeof w.folder, "%.*s", static_cast<int>(at), path);
  SetDlgItemTextA(owner, kFolderControl, w.folder);
  SetDlgItemTextA(owner, kFileControl, w.fileName);
  return 1;
}

INT_PTR CALLBACK DxfProgressDlgProc(HWND dialog, UINT message, WPARAM, LPARAM) {
  DxfWriterState& w = Dxf();
  // A window that is gone shows no more progress.
  if (message == WM_DESTROY && w.progressWindow == dialog) w.progressWindow = nullptr;
  if (message != WM_INITDIALOG) return 0;
  w.progressWindow = dialog;
  w.progressIndex = 0;
  SetDlgItemTextA(dialog, kFileControl, w.fileName);
  return 1;
}

void ShowDxfProgress() {
  static const char* const kTexts[4] = {"--", "\\", "|", "/"};
  DxfWriterState& w = Dxf();
  if (w.progressWindow) SetDlgItemTextA(w.progressWindow, kProgressControl, kTexts[w.progressIndex]);
  // The mask keeps the index within the four texts, 3 going back to 0; it advances even with no
  // window open.
  w.progressIndex = (w.progressIndex + 1) & 3;
}

int ShowDxfAbout(HWND owner, HINSTANCE instance, int titleId, const char* version) {
  char title[64] = "";
  if (instance) LoadStringA(instance, titleId, title, sizeof title);
  // Must come before DialogBoxParamA, which runs WM_INITDIALOG inside the call and returns only
  // when the box is closed.
  snprintf(g_aboutTitle, sizeof g_aboutTitle, "%s %s", title, version ? version : "");
  return static_cast<int>(DialogBoxParamA(common::Module().resources, "AboutBox", owner, AboutProc, 0));
}

}  // namespace pageoutput
