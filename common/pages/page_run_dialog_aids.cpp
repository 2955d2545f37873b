// Small aids of the run dialogs and the module's own message dialogs: remembered dialog positions
// and sizes in User.ini, the message icons, the common file-open dialog and a log line.
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include <map>
#include <string>

#include <commdlg.h>

#include "common/base/dialog_placement.h"
#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "common/pages/page_runs.h"

namespace common {
namespace {

struct Pair {
  int first;
  int second;
};

// The values read so far, by section and key pair ("Point" or "Size"); read once per library.
std::map<std::string, Pair>& Remembered() {
  static std::map<std::string, Pair> values;
  return values;
}

// A value left of or above the virtual screen counts as not set.
int ScreenValue(int value, int virtualStart) { return value < virtualStart ? kUnsetWindowPosition : value; }

Pair ReadPair(const char* section, const char* kind, int defaultFirst, int defaultSecond, bool position) {
  const std::string id = std::string(section ? section : "") + "|" + kind;
  auto it = Remembered().find(id);
  if (it != Remembered().end()) return it->second;
  const std::string x = std::string(kind) + ".X";
  const std::string y = std::string(kind) + ".Y";
  int32_t first = defaultFirst, second = defaultSecond;
  int32_t firstDefault = defaultFirst, secondDefault = defaultSecond;
  ReadUserIniInt(section, x.c_str(), &first, &firstDefault, kUnsetWindowPosition, GetSystemMetrics(SM_CXMAXTRACK));
  ReadUserIniInt(section, y.c_str(), &second, &secondDefault, kUnsetWindowPosition, GetSystemMetrics(SM_CYMAXTRACK));
  if (position) {
    first = ScreenValue(first, GetSystemMetrics(SM_XVIRTUALSCREEN));
    second = ScreenValue(second, GetSystemMetrics(SM_YVIRTUALSCREEN));
  }
  Pair p = {first, second};
  Remembered()[id] = p;
  return p;
}

void WritePair(const char* section, const char* kind, int first, int second) {
  const std::string id = std::string(section ? section : "") + "|" + kind;
  auto it = Remembered().find(id);
  // Unknown before: written whatever it is.
  const Pair old = it != Remembered().end() ? it->second : Pair{first - 1, second - 1};
  WriteUserIniInt(section, (std::string(kind) + ".X").c_str(), old.first, first);
  WriteUserIniInt(section, (std::string(kind) + ".Y").c_str(), old.second, second);
  Remembered()[id] = Pair{first, second};
}

struct IconSet {
  bool loaded = false;
  HICON icons[4] = {nullptr, nullptr, nullptr, nullptr};
};

IconSet& Icons() {
  static IconSet set;
  return set;
}

// What the file-open hook is told: the file-name edit disabled, the caption of the OK button.
struct OpenHookData {
  bool selectionOnly;
  const char* okText;
};

UINT_PTR CALLBACK OpenFileHook(HWND child, UINT message, WPARAM, LPARAM lParam) {
  static OpenHookData* data = nullptr;
  if (message == WM_INITDIALOG) {
    const OPENFILENAMEA* ofn = reinterpret_cast<const OPENFILENAMEA*>(lParam);
    data = ofn ? reinterpret_cast<OpenHookData*>(ofn->lCustData) : nullptr;
    return TRUE;
  }
  if (message == WM_NOTIFY && data) {
    const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
    if (nm && nm->code == CDN_INITDONE) {
      HWND dialog = GetParent(child);
      if (data->selectionOnly) EnableWindow(GetDlgItem(dialog, 1152), FALSE);
      if (data->okText && data->okText[0]) SetDlgItemTextA(dialog, IDOK, data->okText);
    }
  }
  return FALSE;
}

void Copy(char* out, int size, const std::string& text) {
  if (!out || size <= 0) return;
  const size_t n = text.size() < static_cast<size_t>(size - 1) ? text.size() : static_cast<size_t>(size - 1);
  memcpy(out, text.data(), n);
  out[n] = 0;
}

}  // namespace

// The chosen name with the default extension (none for "*.*" or an empty one).
std::string WithDefaultExtension(const std::string& name, const char* extension) {
  if (!extension || !extension[0] || strcmp(extension, "*.*") == 0) return name;
  const size_t dot = name.rfind('.');
  const std::string base = dot == std::string::npos ? name : name.substr(0, dot);
  if (dot != std::string::npos && strcasecmp(name.c_str() + dot + 1, extension) == 0) return name;
  return base + "." + extension;
}

}  // namespace common

void ReadDialogPosition(const char* section, int defaultX, int defaultY, int* x, int* y) {
  const common::Pair p = common::ReadPair(section, "Point", defaultX, defaultY, true);
  if (x) *x = p.first;
  if (y) *y = p.second;
}

void ReadDialogSize(const char* section, int defaultWidth, int defaultHeight, int* width, int* height) {
  const common::Pair p = common::ReadPair(section, "Size", defaultWidth, defaultHeight, false);
  if (width) *width = p.first;
  if (height) *height = p.second;
}

void WriteDialogPosition(const char* section, int x, int y) { common::WritePair(section, "Point", x, y); }

void WriteDialogSize(const char* section, int width, int height) { common::WritePair(section, "Size", width, height); }

void DrawMessageIcon(HWND dialog, int type) {
  common::IconSet& set = common::Icons();
  if (!set.loaded) {
    static const char* const kNames[4] = {"IconOk", "IconHand", "IconStop", "IconQuest"};
    for (int i = 0; i < 4; ++i) set.icons[i] = LoadIconA(common::Module().resources, kNames[i]);
    set.loaded = true;
  }
  if (type < 1 || type > 4 || !set.icons[type - 1]) return;
  HWND control = GetDlgItem(dialog, common::kMessageIconItem);
  if (!control) return;
  HDC dc = GetDC(control);
  RECT face = {0, 0, GetSystemMetrics(SM_CXICON) + 1, GetSystemMetrics(SM_CYICON) + 1};
  FillRect(dc, &face, GetSysColorBrush(COLOR_BTNFACE));
  DrawIcon(dc, 0, 0, set.icons[type - 1]);
  ReleaseDC(control, dc);
}

std::string common::FileDialogFilter(const char* text) {
  std::string filter = text ? text : "";
  for (char& c : filter)
    if (c == '|') c = '\0';
  filter.append(2, '\0');
  return filter;
}

int ShowOpenFileDialog(HWND owner, char* file, char* folder, int size, const char* filter, int filterIndex,
                       const char* defaultExtension, const char* title, const char* okText) {
  if (!file || !folder || size <= 1) return 0;
  std::string buffer(static_cast<size_t>(size) + MAX_PATH, '\0');
  strncpy(&buffer[0], file, buffer.size() - 1);
  common::OpenHookData data = {filterIndex < 0, okText};
  OPENFILENAMEA ofn;
  memset(&ofn, 0, sizeof ofn);
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.hInstance = common::Module().resources;
  ofn.lpstrFilter = filter;
  ofn.nFilterIndex = static_cast<DWORD>(filterIndex < 0 ? -filterIndex : filterIndex);
  ofn.lpstrFile = &buffer[0];
  ofn.nMaxFile = static_cast<DWORD>(buffer.size());
  ofn.lpstrInitialDir = folder[0] ? folder : nullptr;
  ofn.lpstrTitle = title;
  const bool anyExtension = !defaultExtension || !defaultExtension[0] || strcmp(defaultExtension, "*.*") == 0;
  ofn.lpstrDefExt = anyExtension ? nullptr : defaultExtension;
  ofn.Flags = OFN_EXPLORER | OFN_ENABLEHOOK | OFN_HIDEREADONLY;
  ofn.lpfnHook = common::OpenFileHook;
  ofn.lCustData = reinterpret_cast<LPARAM>(&data);
  char current[MAX_PATH] = {0};
  GetCurrentDirectoryA(sizeof current, current);
  const BOOL ok = GetOpenFileNameA(&ofn);
  if (current[0]) SetCurrentDirectoryA(current);
  if (!ok) return 0;
  const std::string path(buffer.c_str());
  const size_t slash = path.find_last_of("\\/");
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  common::Copy(folder, size, slash == std::string::npos ? std::string() : path.substr(0, slash + 1));
  common::Copy(file, size, common::WithDefaultExtension(name, defaultExtension));
  return 1;
}

void AppendDialogLogLine(HWND dialog, int newLine, const char* text) {
  HWND item = GetDlgItem(dialog, common::kDialogLogItem);
  if (!item) return;
  const int length = GetWindowTextLengthA(item);
  std::string all(static_cast<size_t>(length) + 1, '\0');
  GetWindowTextA(item, &all[0], length + 1);
  all.resize(static_cast<size_t>(length));
  if (newLine && !all.empty()) all += "\r\n";
  all += text ? text : "";
  SetWindowTextA(item, all.c_str());
}
