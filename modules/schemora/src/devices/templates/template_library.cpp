// The terminal template libraries (see template_library.h).
#include "template_library.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <new>

#include <commctrl.h>
#include <commdlg.h>
#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/base/small_routines.h"
#include "common/devices/device_checks.h"
#include "common/entry/module_open.h"
#include "common/lists/tab_tree_tools.h"
#include "devices/device_modify_dialog.h"
#include "devices/templates/template_pages.h"
#include "frame/circuit_state.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {
namespace {

// Runs the common open and save dialogs, widened by a child dialog, for the box terminal and
// function templates, in load and save direction. RunLibrary fills the shared state, opens the
// dialog modally and then applies the result or puts the start values back. While the dialog is
// open, Hook takes its messages: browsing changes the set's folder and file and reloads the rows,
// and OK goes through FileOk, which loads or writes the template. The kind and direction live in
// one shared state that the hook, title and preview pages read, so they must be set before the
// dialog opens.
constexpr int kContentControl = 10204, kTabs = 1651, kEmptySwitch = 32110;
constexpr int kMsgOverwrite = 983, kMsgNoRows = 686;
constexpr int kStopIcon = 16, kOkOnly = 0, kYesNo = 4;
constexpr COLORREF kInfoBack = RGB(248, 240, 200);

const char kBoxSection[] = "DeviceConnectsLibrary";
const char kFunctionSection[] = "DeviceFunctionsLibrary";
// The accented letters are single ANSI bytes for the A functions. A hex escape swallows following
// hex digits, so a text where 0-9 or a-f comes right after an escape has to be split into two
// literals.
const char kBoxLoadTitle[] = "Doboz k\xe9sz\xfcl\xe9k kapocspontok bet\xf6lt\xe9se:";
const char kBoxSaveTitle[] = "Doboz k\xe9sz\xfcl\xe9k kapocspontok ment\xe9se:";
const char kFunctionLoadTitle[] = "K\xe9sz\xfcl\xe9k funkci\xf3le\xedr\xe1sok bet\xf6lt\xe9se:";
const char kFunctionSaveTitle[] = "K\xe9sz\xfcl\xe9k funkci\xf3le\xedr\xe1sok ment\xe9se:";
const char kLoadOk[] = "Bet\xf6lt\xe9s";
const char kSaveOk[] = "T\xe1rol\xe1s";
// The filters with their NUL separators and the closing double NUL.
const char kBoxFilter[] = "Doboz kapocspont sablonok (*.Csv)\0*.Csv\0Minden f\xe1jl (*.*)\0*.*\0";
const char kFunctionFilter[] =
    "K\xe9sz\xfcl\xe9k funkci\xf3le\xedr\xe1s sablonok (*.Csv)\0*.Csv\0Minden f\xe1jl (*.*)\0*.*\0";

bool IsBox(TemplateKind kind) { return kind == TemplateKind::kBox; }
// Gives the live set, not a copy: what is written through it is what the title, the preview pages
// and the load and save routines see.
TerminalTemplateSet& SetOf(TemplateKind kind) { return IsBox(kind) ? BoxTemplate() : FunctionTemplate(); }

// Null when there is no host or its path is empty.
const char* SettingsIni() {
  ApplDllVezMu* host = Host();
  return host && host->settings_ini_path[0] ? host->settings_ini_path : nullptr;
}

// Cuts a text that is too long to size - 1 characters and still ends it with a NUL.
void Copy(char* out, size_t size, const std::string& text) { snprintf(out, size, "%s", text.c_str()); }

// "C:\T" becomes "C:\T\" and "C:\" stays as it is. An empty folder stays empty, so that it does
// not turn into the root of the drive.
std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  return folder;
}

// The first character alone decides: "+" is on, anything else is off. An absent key reads as "-",
// so it is off too.
bool Switch(const char* key) {
  char value[8] = "";
  GetPrivateProfileStringA(kFunctionSection, key, "-", value, sizeof value, SettingsIni());
  return value[0] == '+';
}

// What a run started with, put back when the dialog does not end with OK.
struct RunStart {
  // The arrays are copied whole with memcpy, out by this size and back by the set's size, so both
  // sides must keep the same length.
  char folder[MAX_PATH] = {};
  char file[MAX_PATH] = {};
  bool emptyRead = false;
  bool emptyWrite = false;
};

// Builds the title from the set, so it has to run after the folder or file was changed.
void SetTitle(HWND dialog) {
  const TemplateLibraryState& s = TemplateLibrary();
  SetWindowTextA(dialog, TemplateDialogTitle(s.kind, s.save).c_str());
}

// The preview page of the chosen tab made anew (after every load, so that it shows the rows and
// their flags as they are now).
void RecreatePage(HWND child) {
  TemplateLibraryState& s = TemplateLibrary();
  if (s.pageWindow) DestroyWindow(s.pageWindow);
  // Cleared before the early return below, so that a destroyed window is not destroyed again in
  // WM_DESTROY.
  s.pageWindow = nullptr;
  HWND tabs = GetDlgItem(child, kTabs);
  if (!tabs) return;
  const int pages = IsBox(s.kind) ? 2 : 3;
  // The page number is shared by both kinds: tab 2 left by the function library becomes tab 1 for
  // the box library, which has two tabs. The shared number itself stays 2 here.
  const int page = s.page < pages ? s.page : pages - 1;
  // Selecting a tab by message sends no TCN_SELCHANGE, so the page has to be created here
  // directly.
  TabCtrl_SetCurSel(tabs, page);
  s.pageWindow = IsBox(s.kind) ? CreateBoxTemplatePage(tabs, page) : CreateFunctionTemplatePage(tabs, page);
}

// The page maker handed to TabControlNotify. It stores the index in the shared state before the
// page is built.
HWND MakePage(HWND tabs, int index) {
  TemplateLibraryState& s = TemplateLibrary();
  s.page = index;
  return IsBox(s.kind) ? CreateBoxTemplatePage(tabs, index) : CreateFunctionTemplatePage(tabs, index);
}

// Browsing and the empty switch load with interactive 0, OK with 1. FileOk is the one caller that
// looks at the answer.
int Load(HWND child, int interactive) {
  return IsBox(TemplateLibrary().kind) ? LoadBoxTemplateFile(child, interactive) : LoadFunctionTemplateFile(child, interactive);
}

void ShowCounts(HWND child) {
  IsBox(TemplateLibrary().kind) ? ShowBoxTerminalCounts(child) : ShowFunctionTerminalCounts(child);
}

// The folder (with its backslash) and, unless it is a folder, the selected name taken from the
// dialog; true when either changed.
bool TakeChoice(HWND child, bool folderToo) {
  HWND dialog = GetParent(child);
  TerminalTemplateSet& set = SetOf(TemplateLibrary().kind);
  // Kept as a string of its own, because the set is overwritten below and the comparison at the
  // end needs the old path.
  const std::string before = TemplatePath(set);
  char text[MAX_PATH] = "";
  // The CDM messages give a negative number on failure, and then the folder stays as it was.
  if (folderToo && SendMessageA(dialog, CDM_GETFOLDERPATH, sizeof text, reinterpret_cast<LPARAM>(text)) > 0)
    Copy(set.folder, sizeof set.folder, WithSlash(text));
  // The buffer still holds the folder path; without this a failed CDM_GETSPEC could leave it to be
  // taken for a file name.
  text[0] = 0;
  if (SendMessageA(dialog, CDM_GETSPEC, sizeof text, reinterpret_cast<LPARAM>(text)) > 0 && text[0]) {
    const std::string path = std::string(set.folder) + text;
    const DWORD attributes = GetFileAttributesA(path.c_str());
    // A name that does not exist yet is accepted, so a new file name works as well. Selecting a
    // subfolder such as "Sub" leaves the file name as it was.
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) Copy(set.file, sizeof set.file, text);
  }
  SetTitle(dialog);
  return TemplatePath(set) != before;
}

// An Explorer-style file dialog takes the verdict on CDN_FILEOK from DWL_MSGRESULT, where nonzero
// refuses the OK. The hook has to return nonzero as well, which its CDN_FILEOK case does.
void KeepOpen(HWND child) { SetWindowLongA(child, DWL_MSGRESULT, 1); }

// OK of the dialog: true when it may close.
bool FileOk(HWND child) {
  // The folder and name are read from the dialog again, so a name typed without any selection
  // change counts too. On refusal the set keeps what was taken so far; a later Cancel puts back
  // the start values.
  TemplateLibraryState& s = TemplateLibrary();
  TerminalTemplateSet& set = SetOf(s.kind);
  HWND dialog = GetParent(child);
  char text[MAX_PATH] = "";
  if (SendMessageA(dialog, CDM_GETFOLDERPATH, sizeof text, reinterpret_cast<LPARAM>(text)) > 0)
    Copy(set.folder, sizeof set.folder, WithSlash(text));
  text[0] = 0;
  SendMessageA(dialog, CDM_GETSPEC, sizeof text, reinterpret_cast<LPARAM>(text));
  // A nonzero answer keeps the dialog open and leaves the set's file name unchanged.
  if (MakeBaseNameWithExtension(text, "*.Csv") != 0) return false;
  Copy(set.file, sizeof set.file, text);
  SetTitle(dialog);
  if (!s.save) {
    // The answer IDOK keeps the dialog open; any other answer closes it, and RunLibrary then
    // applies the rows. The page is made anew in both cases, since the load may have changed the
    // rows.
    const int answer = Load(child, 1);
    RecreatePage(child);
    return answer != IDOK;
  }
  // With nothing to write the user gets a message and the dialog closes as accepted, so RunLibrary
  // still stores a changed folder and file name.
  if (set.rows.empty()) {
    StrovanBoxQuestion(child, Resources(), kMsgNoRows, "", kStopIcon, kOkOnly);
    return true;
  }
  const std::string path = TemplatePath(set);
  // The question is asked here because the dialog is opened without OFN_OVERWRITEPROMPT. Anything
  // but Yes returns to the dialog.
  if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES &&
      StrovanBoxQuestion(child, Resources(), kMsgOverwrite, path.c_str(), kStopIcon, kYesNo) != IDYES)
    return false;
  // The file is written while the dialog is still open, which is why RunLibrary has nothing left
  // to write after a save.
  const int failed = IsBox(s.kind) ? SaveBoxTemplateFile(child) : SaveFunctionTemplateFile(child);
  // A template that could not be written keeps the dialog open for another name or folder.
  return failed == 0;
}

void ToggleEmptySwitch(HWND child) {
  TemplateLibraryState& s = TemplateLibrary();
  FunctionTemplateSwitches& w = FunctionSwitches();
  bool& value = s.save ? w.emptyWrite : w.emptyRead;
  // The value in memory leads and the check box is set from it, not the other way round.
  value = !value;
  CheckDlgButton(child, kEmptySwitch, value ? BST_CHECKED : BST_UNCHECKED);
  // The rows depend on the switch. For a save they are dropped and collected from the device
  // again; for a load the file is read again without interaction. The page follows last, so it
  // shows the new rows.
  if (s.save) {
    ClearFunctionTemplate();
    CollectFunctionTemplateRows();
    ShowFunctionTerminalCounts(child);
  } else {
    LoadFunctionTemplateFile(child, 0);
  }
  RecreatePage(child);
}

// The statics on the informational background and the red texts of the marks.
UINT_PTR StaticColour(HWND child, HDC dc, HWND control) {
  // Returning 0 leaves the control to the default colours, so the device context is touched only
  // after the control is known to be an informational one.
  const TemplateLibraryState& s = TemplateLibrary();
  const int id = GetDlgCtrlID(control);
  const bool box = IsBox(s.kind);
  const TerminalTemplateSet& set = SetOf(s.kind);
  const TemplateMarks& marks = TemplateTextMarks();
  bool informational, red = false;
  if (s.save) {
    informational = id >= 32101 && id <= 32105;
    red = !box && id == 32104 && set.rows.empty();
  } else {
    // The box child dialog has two more informational texts than the function one, so its range
    // ends at 32109 instead of 32107, and the red rules use different ids per kind.
    informational = id == kContentControl || (id >= 32101 && id <= (box ? 32109 : 32107));
    if (id == kContentControl) red = marks.contentError;
    else if (box ? (id == 32106 || id == 32107) : id == 32106) red = set.rows.empty();
    else if (box ? (id == 32108 || id == 32109) : id == 32107) red = marks.comparisonRed;
  }
  if (!informational || !s.brush) return 0;
  (void)child;
  SetBkColor(dc, kInfoBack);
  SetTextColor(dc, red ? RGB(255, 0, 0) : RGB(0, 0, 0));
  // The brush stays owned by the shared state; the dialog paints with it but does not free it.
  return reinterpret_cast<UINT_PTR>(s.brush);
}

int HelpTopic() {
  const TemplateLibraryState& s = TemplateLibrary();
  if (IsBox(s.kind)) return s.save ? 276 : 277;
  return s.save ? 270 : 271;
}

// Serves all four library dialogs and tells them apart by the shared state. The child is the
// embedded template; the file dialog itself is its parent, and the CDM messages have to go there.
UINT_PTR Hook(HWND child, UINT message, WPARAM wParam, LPARAM lParam) {
  TemplateLibraryState& s = TemplateLibrary();
  const bool box = IsBox(s.kind);
  switch (message) {
    case WM_INITDIALOG: {
      s.brush = CreateSolidBrush(kInfoBack);
      SendMessageA(GetParent(child), CDM_SETCONTROLTEXT, IDOK, reinterpret_cast<LPARAM>(s.save ? kSaveOk : kLoadOk));
      if (s.save) SendDlgItemMessageA(child, kContentControl, EM_LIMITTEXT, kTemplateContentChars + 1, 0);
      SetDlgItemTextA(child, kContentControl, SetOf(s.kind).content.c_str());
      ShowCounts(child);
      FillTabControl(child, Resources(), kTabs, box ? 2 : 3, box ? 21041 : 20881);
      if (!box) {
        const FunctionTemplateSwitches& w = FunctionSwitches();
        CheckDlgButton(child, kEmptySwitch, (s.save ? w.emptyWrite : w.emptyRead) ? BST_CHECKED : BST_UNCHECKED);
      }
      // Comes after the tabs are filled, because it selects one of them.
      RecreatePage(child);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n) return 0;
      // Tab notifications are sorted out by control id first; the codes below belong to the file
      // dialog itself.
      if (static_cast<int>(n->idFrom) == kTabs) {
        const int pages = box ? 2 : 3;
        int page = s.page < pages ? s.page : pages - 1;
        TabControlNotify(&s.pageWindow, Resources(), TabCtrl_GetCurSel(n->hwndFrom), n, &page, MakePage,
                         box ? 21041 : 20881);
        s.page = page;
        return 0;
      }
      switch (n->code) {
        case CDN_SELCHANGE:
        case CDN_FOLDERCHANGE: {
          const bool changed = TakeChoice(child, n->code == CDN_FOLDERCHANGE);
          // A save takes over the name but keeps its rows, which come from the device. A load
          // reads the file when the path changed, and after a folder change even if the path came
          // out the same.
          if (!s.save && (changed || n->code == CDN_FOLDERCHANGE)) {
            Load(child, 0);
            RecreatePage(child);
          }
          return 0;
        }
        case CDN_FILEOK:
          if (!FileOk(child)) KeepOpen(child);
          return 1;
        case CDN_HELP:
          OpenDeviceHelp(child, HelpTopic());
          return 1;
        default:
          return 0;
      }
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == 2082) {
        OpenDeviceHelp(child, HelpTopic());
        return TRUE;
      }
      if (LOWORD(wParam) == kEmptySwitch && !box) {
        ToggleEmptySwitch(child);
        return TRUE;
      }
      return FALSE;
    case WM_HELP:
      OpenDeviceHelp(child, HelpTopic());
      return TRUE;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
      return StaticColour(child, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DESTROY:
      // The shared state outlives the dialog, so both handles are cleared; otherwise the next run
      // would destroy a stale window or paint with a deleted brush.
      if (s.pageWindow) DestroyWindow(s.pageWindow);
      s.pageWindow = nullptr;
      if (s.brush) DeleteObject(s.brush);
      s.brush = nullptr;
      return FALSE;
    default:
      return FALSE;
  }
}

// The eight steps of a library operation; the load result (0 for a save and a cancel).
int RunLibrary(TemplateKind kind, int save, HWND owner, const TemplateTargets& targets) {
  TemplateLibraryState& s = TemplateLibrary();
  const bool box = IsBox(kind);
  // The kind and direction come first, because the hook and the pages read them from the state and
  // not from parameters.
  s.save = save;
  s.kind = kind;
  SetTemplateTargets(targets);
  box ? ClearBoxTemplate() : ClearFunctionTemplate();
  ReadTemplateLibrarySettings(kind);
  TerminalTemplateSet& set = SetOf(kind);
  // Taken after the settings are read. They are read once per kind, so an earlier snapshot would
  // make a Cancel in the first run put back an empty folder that is not read again.
  RunStart start;
  memcpy(start.folder, set.folder, sizeof start.folder);
  memcpy(start.file, set.file, sizeof start.file);
  start.emptyRead = FunctionSwitches().emptyRead;
  start.emptyWrite = FunctionSwitches().emptyWrite;
  // The common way out, also when memory runs out. The targets point to the caller's working
  // copies, so they are reset and nothing refers to them after the return.
  auto finish = [&](int result) {
    box ? ClearBoxTemplate() : ClearFunctionTemplate();
    FunctionMatches() = FunctionMatchTables();
    SetTemplateTargets(TemplateTargets());
    return result;
  };
  if (!box) {
    try {
      // One entry per terminal of each symbol part and one per box point. 0 means unmatched; a
      // positive number is the template row counted from 1.
      FunctionMatches().symbol.assign(DEVICE_SYMBOL_PARTS * DEVICE_PART_TERMINALS, 0);
      FunctionMatches().box.assign(DEVICE_TERMINAL_POINTS, 0);
    } catch (const std::bad_alloc&) {
      return finish(0);
    }
    // Needed before the dialog opens, because the list asks for its row height while it is
    // created. Parts with 4 and 12 terminals give 12 lines; parts with at most 8 give 8.
    s.symbolLines = 8;
    for (int p = 0; p < TemplateSymbolParts(); ++p) s.symbolLines = std::max(s.symbolLines, TemplatePartTerminals(p));
    PackBoxDeviceOptionFlags();
  }
  // Collected before the dialog opens, since its counts and first page already show these rows. A
  // load gets its rows later, through the hook.
  if (save) box ? CollectBoxTemplateRows() : CollectFunctionTemplateRows();

  char file[MAX_PATH] = "", folder[MAX_PATH] = "";
  // The dialog works on copies. The chosen folder and name come back through the set, which the
  // hook keeps up to date, and not through this buffer.
  Copy(file, sizeof file, set.file);
  Copy(folder, sizeof folder, set.folder);
  // Kept in a variable because the dialog structure stores just the pointer to its text.
  const std::string title = TemplateDialogTitle(kind, save);
  OPENFILENAMEA ofn;
  memset(&ofn, 0, sizeof ofn);
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.hInstance = Resources();
  ofn.lpstrFilter = box ? kBoxFilter : kFunctionFilter;
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file;
  ofn.nMaxFile = sizeof file;
  ofn.lpstrInitialDir = folder;
  ofn.lpstrTitle = title.c_str();
  ofn.lpstrDefExt = "Csv";
  // The first index is 0 for box and 1 for functions, the second 0 for load and 1 for save. The
  // hook table below must keep the same order.
  static const char* const kTemplates[2][2] = {{"BoxDeviceConnectsFromLibraryBox", "BoxDeviceConnectsToLibraryBox"},
                                               {"DeviceFunctionsFromLibraryBox", "DeviceFunctionsToLibraryBox"}};
  ofn.lpTemplateName = kTemplates[box ? 0 : 1][save ? 1 : 0];
  static const LPOFNHOOKPROC kHooks[2][2] = {{BoxTemplateOpenHook, BoxTemplateSaveHook},
                                             {FunctionTemplateOpenHook, FunctionTemplateSaveHook}};
  ofn.lpfnHook = kHooks[box ? 0 : 1][save ? 1 : 0];
  // OFN_EXPLORER together with the hook flag is what makes the dialog send the CDN notifications
  // that the hook relies on.
  ofn.Flags = OFN_EXPLORER | OFN_ENABLETEMPLATE | OFN_ENABLEHOOK | OFN_HIDEREADONLY | OFN_EXTENSIONDIFFERENT;
  char drive[MAX_PATH] = "";
  // The file dialog can change the process's current directory, so it is noted here and set back
  // afterwards.
  GetCurrentDirectoryA(sizeof drive, drive);
  const BOOL ok = save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn);
  if (drive[0]) SetCurrentDirectoryA(drive);

  int result = 0;
  if (ok) {
    // The device tables are changed only after OK, from the rows that the hook loaded; browsing
    // alone changes the set and the preview.
    if (!save) result = box ? ApplyBoxTemplate() : ApplyFunctionTemplate();
    const char* section = box ? kBoxSection : kFunctionSection;
    // Just the values that differ from the start are written: another file in the same folder
    // writes "File" and leaves "Path" alone.
    if (strcmp(start.folder, set.folder) != 0) WritePrivateProfileStringA(section, "Path", set.folder, SettingsIni());
    if (strcmp(start.file, set.file) != 0) WritePrivateProfileStringA(section, "File", set.file, SettingsIni());
    if (!box && start.emptyRead != FunctionSwitches().emptyRead)
      WritePrivateProfileStringA(section, "EmptyFunctionRead", FunctionSwitches().emptyRead ? "+" : "-", SettingsIni());
    if (!box && start.emptyWrite != FunctionSwitches().emptyWrite)
      WritePrivateProfileStringA(section, "EmptyFunctionWrite", FunctionSwitches().emptyWrite ? "+" : "-", SettingsIni());
  } else {
    // Browsing and the check box have already changed the shared values, so a Cancel has to put
    // them back.
    memcpy(set.folder, start.folder, sizeof set.folder);
    memcpy(set.file, start.file, sizeof set.file);
    FunctionSwitches().emptyRead = start.emptyRead;
    FunctionSwitches().emptyWrite = start.emptyWrite;
  }
  return finish(result);
}

}  // namespace

TemplateLibraryState& TemplateLibrary() {
  static TemplateLibraryState state;
  return state;
}

void ReadTemplateLibrarySettings(TemplateKind kind) {
  TemplateLibraryState& s = TemplateLibrary();
  bool& read = IsBox(kind) ? s.boxRead : s.functionsRead;
  // One read per kind; later runs go on with the values in memory, including a folder chosen
  // since.
  if (read) return;
  read = true;
  TerminalTemplateSet& set = SetOf(kind);
  const char* section = IsBox(kind) ? kBoxSection : kFunctionSection;
  char folder[MAX_PATH] = "", file[MAX_PATH] = "";
  GetPrivateProfileStringA(section, "Path", ".", folder, sizeof folder, SettingsIni());
  GetPrivateProfileStringA(section, "File", IsBox(kind) ? "Box.Csv" : "Functions.Csv", file, sizeof file, SettingsIni());
  std::string path = folder;
  if (path.empty() || path == ".") {
    const std::string templates = common::HostInstallRoot() + "ZarvoWin32\\Template\\";
    // CreateDirectoryA makes one level per call, so "Template" has to come before its subfolder. A
    // folder that already exists makes the call fail, and that result is ignored.
    CreateDirectoryA(templates.c_str(), nullptr);
    path = templates + (IsBox(kind) ? "DeviceConnects\\" : "DeviceFunctions\\");
    CreateDirectoryA(path.c_str(), nullptr);
  }
  // The closing backslash is a rule for the set's folder: paths and titles are made by simply
  // joining folder and file.
  Copy(set.folder, sizeof set.folder, WithSlash(path));
  Copy(set.file, sizeof set.file, file);
  if (!IsBox(kind)) {
    FunctionSwitches().emptyRead = Switch("EmptyFunctionRead");
    FunctionSwitches().emptyWrite = Switch("EmptyFunctionWrite");
  }
}

std::string TemplateDialogTitle(TemplateKind kind, int save) {
  const TerminalTemplateSet& set = SetOf(kind);
  const char* text = IsBox(kind) ? (save ? kBoxSaveTitle : kBoxLoadTitle) : (save ? kFunctionSaveTitle : kFunctionLoadTitle);
  // With the title text "X:" and the file "C:\T\Box.Csv", a load shows "X: C:\T\Box.Csv" and a
  // save "X: -C:\T\Box.Csv".
  return std::string(text) + (save ? " -" : " ") + set.folder + set.file;
}

int LoadBoxTerminalsFromLibrary(HWND owner, const TemplateTargets& targets) {
  return RunLibrary(TemplateKind::kBox, 0, owner, targets);
}
// The result is dropped, because it is 0 for any save.
void SaveBoxTerminalsToLibrary(HWND owner, const TemplateTargets& targets) {
  RunLibrary(TemplateKind::kBox, 1, owner, targets);
}
int LoadDeviceFunctionsFromLibrary(HWND owner, const TemplateTargets& targets) {
  return RunLibrary(TemplateKind::kFunctions, 0, owner, targets);
}
void SaveDeviceFunctionsToLibrary(HWND owner, const TemplateTargets& targets) {
  RunLibrary(TemplateKind::kFunctions, 1, owner, targets);
}

// The four hooks share one body; the kind and direction come from the shared state, so the hook
// chosen in RunLibrary must match what was set there.
UINT_PTR CALLBACK BoxTemplateOpenHook(HWND child, UINT message, WPARAM wParam, LPARAM lParam) {
  return Hook(child, message, wParam, lParam);
}
UINT_PTR CALLBACK BoxTemplateSaveHook(HWND child, UINT message, WPARAM wParam, LPARAM lParam) {
  return Hook(child, message, wParam, lParam);
}
UINT_PTR CALLBACK FunctionTemplateOpenHook(HWND child, UINT message, WPARAM wParam, LPARAM lParam) {
  return Hook(child, message, wParam, lParam);
}
UINT_PTR CALLBACK FunctionTemplateSaveHook(HWND child, UINT message, WPARAM wParam, LPARAM lParam) {
  return Hook(child, message, wParam, lParam);
}

}  // namespace schemora
