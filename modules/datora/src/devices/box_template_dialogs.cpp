/*
 * Runs the standard Windows open and save dialogs with an extra child dialog that previews box
 * terminal points on two tab pages. LoadBoxTemplate and SaveBoxTemplate each put a Run on the
 * stack, and RunFileDialog publishes it through Current() so that the hook and page callbacks can
 * reach it. While the user browses, the load dialog reads the file under the cursor into Run::rows
 * and rebuilds the page. Accepting sets Run::chosen, and only then does the caller change the
 * device's points or write the template. Library settings, the last description and the last tabs
 * live in function statics and outlast a single dialog.
 */
#include "devices/box_template_dialogs.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <commdlg.h>
#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "common/lists/list_control.h"
#include "common/lists/tab_tree_tools.h"
#include "common/masterdata/connect_points.h"
#include "devices/box_points.h"
#include "devices/box_templates.h"
#include "editors/editor_pattern.h"
#include "libs/dialogmodule/dialog_module.h"
#include "records/appl_dll_vez_mu.h"
#include "shell/datora_state.h"

namespace datora {
namespace {

constexpr char kSection[] = "DeviceConnectsLibrary";
constexpr char kUserSection[] = "MadeBoxDataDlg";
constexpr int kDescription = 1617;
// kMsgNotOpened serves both a template that cannot be opened for loading and a failed write in
// SaveBoxTemplate.
constexpr int kMsgNotOpened = 984, kMsgNotTemplate = 690, kMsgEmptyTemplate = 691, kMsgReplace = 983;
// The file dialog expects pairs of strings closed by two zero bytes: the last \0 written here and
// the literal's own terminator make up that pair.
constexpr char kFilter[] = "Doboz kapocspont sablonok (*.Csv)\0*.Csv\0Minden f\xe1jl (*.*)\0*.*\0";

// Carried from one dialog to the next: a successful read replaces it, the store dialog replaces it
// with the typed text, and either dialog opens with it in field 1617. A template loaded and then
// stored thus keeps its description.
std::string& Description() {
  static std::string text;
  return text;
}

// The path field may fill its array without a terminator, so the length is bounded by the array's
// size. Without a host the result is empty.
std::string HostIni() {
  const ApplDllVezMu* host = common::Module().host;
  return host ? std::string(host->settings_ini_path, strnlen(host->settings_ini_path, sizeof host->settings_ini_path)) : "";
}

// Asks for the user settings path with an empty file name and cuts the known tail off by length,
// without comparing it: "C:\X\ZarvoWin32\UserSettings\" becomes "C:\X\". The result is right only
// while that path ends in this folder.
std::string InstallationRoot() {
  char root[MAX_PATH] = {0};
  common::UserSettingsFilePath("", root, sizeof root);
  std::string text = root;
  const std::string tail = "ZarvoWin32\\UserSettings\\";
  if (text.size() >= tail.size()) text.erase(text.size() - tail.size());
  return text;
}

// The `read` flag makes later calls return at once, so values changed in a dialog are not
// overwritten from the ini files by the next BoxTemplateFolder call.
void ReadSettings() {
  BoxTemplateSettings& s = BoxTemplateLibrary();
  if (s.read) return;
  s.read = true;
  const std::string ini = HostIni();
  char text[MAX_PATH] = {0};
  GetPrivateProfileStringA(kSection, "Path", ".", text, sizeof text, ini.c_str());
  s.path = text;
  GetPrivateProfileStringA(kSection, "File", "Box.Csv", text, sizeof text, ini.c_str());
  s.file = text;
  int32_t value = 0, fallback = 0;
  ReadUserIniInt(kUserSection, "SablonNumber", &value, &fallback, 0, 1);
  s.takeCount = value;
}

void WriteSettings(const BoxTemplateSettings& before) {
  const BoxTemplateSettings& s = BoxTemplateLibrary();
  const std::string ini = HostIni();
  if (s.path != before.path) WritePrivateProfileStringA(kSection, "Path", s.path.c_str(), ini.c_str());
  if (s.file != before.file) WritePrivateProfileStringA(kSection, "File", s.file.c_str(), ini.c_str());
  WriteUserIniInt(kUserSection, "SablonNumber", before.takeCount, s.takeCount);
}

// What one dialog works on.
struct Run {
  // Holds the device's points before the store dialog opens; in the load dialog every read clears
  // and refills it, so it matches the file read last.
  std::unique_ptr<BoxTemplate> rows{new BoxTemplate()};
  bool save = false;
  // Set when the hook lets CDN_FILEOK through; empty means that there is nothing to load or store.
  std::string chosen;  // the accepted path
  std::string title;   // the title without its path
  // Compared with the path of each folder or selection notice, so that repeated notices for the
  // same path do not read the file again.
  std::string shown;   // the path the dialog shows now
  HWND hook = nullptr;  // the hook's child dialog
  HWND page = nullptr;  // the tab page shown
  HWND pageList = nullptr;
  // Kept from the page's WM_INITDIALOG to its WM_DESTROY, so the list is painted and closed with
  // the descriptor it was built from even if LastTab has already moved on.
  ListControlDesc* pageDesc = nullptr;  // the descriptor of the page's list
  bool readFailed = false;
  TemplateComparisonText comparison;
};
// Null except while RunFileDialog has its dialog open. There is one pointer for both dialogs, so
// only one of them can run at a time.
Run*& Current() {
  static Run* run = nullptr;
  return run;
}

constexpr int kTabs = 1651;
constexpr int kPageList = 1650;
constexpr COLORREF kStaticBackground = RGB(248, 240, 200);

// The tab shown last, per dialog (load, save), for the module's run.
int& LastTab(bool save) {
  static int tabs[2] = {0, 0};
  return tabs[save ? 1 : 0];
}

// The lists of the tab pages: the template's rows (load 0), the comparison (load 1), the rows to
// be stored (save 0); save 1 shows the device's points as the box point editor draws them.
ListControlDesc& RowsDesc(bool save) {
  // Static because Run::pageDesc and the list functions work with pointers to the descriptors,
  // which must outlive the page.
  static ListControlDesc load = {"BoxConnectsList", 0, 2, 0, -1, 20722, kPageList, {0, 0}, {90, 260}, {90, 260}};
  static ListControlDesc store = {"BoxConnectedList", 0, 2, 0, -1, 20729, kPageList, {0, 0}, {90, 260}, {90, 260}};
  return save ? store : load;
}
ListControlDesc& ComparisonDesc() {
  static ListControlDesc desc = {"BoxFromSablonList", 0, 5, 0, -1, 20724, kPageList, {0, 0, 1, 0, 0},
                                 {70, 150, 36, 70, 150}, {70, 150, 36, 70, 150}};
  return desc;
}

// The descriptor, the row count of PageRows and the painting of DrawPageRow are chosen by the same
// pair of dialog and tab. A new or exchanged tab has to be changed in all three.
ListControlDesc* PageDesc(const Run& r, int tab) {
  if (tab == 0) return &RowsDesc(r.save);
  return r.save ? &BoxPointListDesc() : &ComparisonDesc();
}

std::string RowText(const BoxTemplate& rows, int row, int column) {
  if (row < 0 || row >= rows.count) return std::string();
  const BoxTemplateRow& r = rows.rows[row];
  return column == 0 ? std::string(r.name, strnlen(r.name, sizeof r.name)) : std::string(r.text, strnlen(r.text, sizeof r.text));
}

// The comparison's count depends on the point count option, which is why clicking the option has
// to rebuild that page.
int PageRows(const Run& r, int tab) {
  const BoxConnectPointList& device = common::BoxConnectPoints();
  if (tab == 0) return r.rows->count;
  if (r.save) return std::clamp<int>(device.count, 0, BOX_CONNECT_POINTS_MAX);
  return TemplateComparisonRowCount(*r.rows, device, BoxTemplateLibrary().takeCount == 1);
}

void FillPage(Run& r) {
  if (!r.pageList) return;
  const int tab = LastTab(r.save);
  ListControlResetItems(r.pageList, PageDesc(r, tab), PageRows(r, tab), -1);
}

// The cell is filled before its left edge moves in by 2 pixels, so the margin has the background
// too. `cell` is a copy, so the caller's column position does not shift. Text beyond 259
// characters is cut to fit the buffer.
void PaintText(HDC dc, RECT cell, const std::string& text, COLORREF background, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(background);
  FillRect(dc, &cell, brush);
  DeleteObject(brush);
  SetBkColor(dc, background);
  SetTextColor(dc, colour);
  char buffer[260] = {0};
  const int length = static_cast<int>(std::min(text.size(), sizeof buffer - 1));
  memcpy(buffer, text.data(), static_cast<size_t>(length));
  cell.left += 2;
  DrawTextEllipsis(dc, buffer, length, sizeof buffer, &cell, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

// A row of a page: the template's rows plain, the comparison in its colours, the device's points
// as the box point editor draws them.
void DrawPageRow(const Run& r, const DRAWITEMSTRUCT* item) {
  const int tab = LastTab(r.save);
  ListControlDesc* desc = r.pageDesc ? r.pageDesc : PageDesc(r, tab);
  if (r.save && tab == 1) {
    // The -1 means no current row: a selected row here gets the blue of the other selected rows.
    DrawBoxPointRow(item, desc, -1, BoxPointEditorCell);
    return;
  }
  // Fills current_widths, from which the loop below places the cells; column 1 starts where the
  // width of column 0 ends.
  ReadListColumnWidths(item, desc);
  const int row = static_cast<int>(item->itemID);
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  RECT cell = item->rcItem;
  for (int column = 0; column < desc->column_count; ++column) {
    cell.right = cell.left + desc->current_widths[column];
    TemplateComparisonCell c;
    if (tab == 0) c.text = RowText(*r.rows, row, column);
    else c = TemplateComparisonCellOf(*r.rows, common::BoxConnectPoints(), row, column);
    PaintText(item->hDC, cell, c.text, selected ? RGB(0, 0, 127) : c.background, selected ? RGB(255, 255, 255) : c.colour);
    cell.left = cell.right;
  }
}

INT_PTR CALLBACK TemplatePageProc(HWND page, UINT message, WPARAM, LPARAM lParam) {
  Run* r = Current();
  // A page message that arrives outside a dialog run has no Run to work on.
  if (!r) return 0;
  switch (message) {
    case WM_INITDIALOG: {
      // Has to be set before the list is created, since InitListControlColumns takes it and row
      // painting looks at it.
      r->pageDesc = PageDesc(*r, LastTab(r->save));
      r->pageList = InitListControlColumns(page, Resources(), r->pageDesc, kUserListIni);
      RECT area{};
      GetClientRect(page, &area);
      if (r->pageList) MoveWindow(r->pageList, 0, 0, area.right, area.bottom, TRUE);
      FillPage(*r);
      return 1;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || static_cast<int>(item->CtlID) != kPageList) return 0;
      DrawPageRow(*r, item);
      return 1;
    }
    case WM_DESTROY:
      // Needs the same descriptor the list was opened with. Clearing both fields afterwards makes
      // FillPage do nothing until another page exists.
      if (r->pageList && r->pageDesc) CloseListControl(&r->pageList, r->pageDesc, kUserListIni);
      r->pageList = nullptr;
      r->pageDesc = nullptr;
      return 0;
    default:
      return 0;
  }
}

// Also handed to TabControlNotify as the function that makes a page. The index is stored before
// the dialog is created because WM_INITDIALOG, which runs during creation, picks the list through
// LastTab.
HWND CreatePage(HWND tabControl, int index) {
  LastTab(Current()->save) = index;
  return CreateTabPageDialog(tabControl, Resources(), Current()->save ? "BoxDeviceListBox" : "BoxDeviceListFromBox",
                             TemplatePageProc);
}

// The page of the tab shown last made anew (after a read or an option change).
void RebuildPage(Run& r) {
  // The old page goes first: its WM_DESTROY clears pageList and pageDesc in the shared Run, which
  // would wipe the new page's values if the order were reversed.
  if (r.page) DestroyWindow(r.page);
  r.page = nullptr;
  if (HWND tab = GetDlgItem(r.hook, kTabs)) r.page = CreatePage(tab, LastTab(r.save));
}

// The template count and the comparison lines of the load dialog.
void ShowComparison(HWND hook, Run& r, const TemplateDifferences& found) {
  char text[32];
  SetDlgItemTextA(hook, 32106, "Doboz sablon kapocspontok sz\xe1ma:");
  snprintf(text, sizeof text, "%idb", r.rows->count);
  SetDlgItemTextA(hook, 32107, text);
  // Stored before the two texts are set, because repainting fields 32108 and 32109 asks the hook
  // for a colour and that answer comes from comparison.red.
  r.comparison = TemplateComparisonLines(*r.rows, common::BoxConnectPoints(), found);
  SetDlgItemTextA(hook, 32108, r.comparison.head.c_str());
  SetDlgItemTextA(hook, 32109, r.comparison.counts.c_str());
}

// The hook's window is a child of the file dialog, so the caption belongs to its parent. Recording
// the path here is what lets the next notice see that nothing changed.
void ShowTitle(HWND hook, Run& r, const std::string& path) {
  r.shown = path;
  SetWindowTextA(GetParent(hook), (r.title + " -" + path).c_str());
}

// A point counts as explained when its text is neither empty nor starts with "?": for the texts
// "?", "" and "N" the fields show 3 and 1.
void ShowSummary(HWND page) {
  const BoxConnectPointList& device = common::BoxConnectPoints();
  int explained = 0;
  for (int i = 0; i < device.count && i < BOX_CONNECT_POINTS_MAX; ++i)
    if (device.items[i].text[0] && device.items[i].text[0] != '?') ++explained;
  char text[32];
  SetDlgItemTextA(page, 32102, "K\xe9sz\xfcl\xe9k doboz kapocspontjainak sz\xe1ma:");
  snprintf(text, sizeof text, "%i db", device.count);
  SetDlgItemTextA(page, 32103, text);
  SetDlgItemTextA(page, 32104, "Ebb\xf5l magyar\xe1zattal ell\xe1tott kapocspontok:");
  snprintf(text, sizeof text, "%i db", explained);
  SetDlgItemTextA(page, 32105, text);
}

// Swaps whatever extension was chosen for ".Csv" and keeps the folder: "C:\T\box.txt" gives
// "C:\T\box.Csv". ForceCsvExtension drops folders from its argument, so only the part after the
// last backslash is passed to it. An empty name stays empty.
std::string ChosenPath(HWND page) {
  char path[MAX_PATH] = {0};
  SendMessageA(GetParent(page), CDM_GETFILEPATH, sizeof path, reinterpret_cast<LPARAM>(path));
  std::string text = path;
  const size_t slash = text.find_last_of('\\');
  char name[MAX_PATH] = {0};
  snprintf(name, sizeof name, "%s", slash == std::string::npos ? text.c_str() : text.c_str() + slash + 1);
  ForceCsvExtension(name, sizeof name);
  return (slash == std::string::npos ? std::string() : text.substr(0, slash + 1)) + name;
}

// Reads the file for the load dialog; the answer of its question, 0 when the template is taken.
int ReadForLoad(HWND page, const std::string& path, bool ask) {
  Run& r = *Current();
  char description[kTemplateDescriptionBytes];
  const TemplateRead read = ReadBoxTemplateFile(path.c_str(), *r.rows, description);
  SetDlgItemTextA(page, kDescription, description);
  r.readFailed = read != TemplateRead::kRead;
  // Also runs after a failed read: the rows are zeroed by then, so the count shows 0 and the
  // comparison lines become blank.
  const TemplateDifferences found = CompareTemplateRows(*r.rows, common::BoxConnectPoints());
  ShowComparison(page, r, found);
  if (read == TemplateRead::kRead) {
    // Only a successful read replaces the kept description; the failure text stays in the dialog's
    // field.
    Description() = description;
    if (ask && r.rows->count == 0) return StrovanBoxQuestion(page, Resources(), kMsgEmptyTemplate, path.c_str(), 32, 1);
    return 0;
  }
  if (!ask) return 0;
  return StrovanBoxQuestion(page, Resources(), read == TemplateRead::kNotOpened ? kMsgNotOpened : kMsgNotTemplate,
                            path.c_str(), 16, 1);
}

// Works on the child dialog made from this module's template; GetParent gives the file dialog
// itself, which takes the CDM_ messages. Current() is used without a test, so it must be set
// before the dialog opens.
UINT_PTR CALLBACK TemplateHook(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  Run& r = *Current();
  switch (message) {
    case WM_INITDIALOG: {
      r.hook = page;
      SendMessageA(GetParent(page), CDM_SETCONTROLTEXT, IDOK,
                   reinterpret_cast<LPARAM>(r.save ? "T\xe1rol\xe1s" : "Bet\xf6lt\xe9s"));
      // One less than the buffer, leaving room for the terminator when the field is read on
      // acceptance.
      SendDlgItemMessageA(page, kDescription, EM_LIMITTEXT, kTemplateDescriptionBytes - 1, 0);
      SetDlgItemTextA(page, kDescription, Description().c_str());
      CheckDlgButton(page, BoxTemplateLibrary().takeCount ? 32111 : 32110, BST_CHECKED);
      ShowSummary(page);
      if (HWND tab = FillTabControl(page, Resources(), kTabs, 2, r.save ? 21043 : 21041)) {
        // TCM_SETCURSEL sends no change notification, so the first page has to be created by hand.
        SendMessageA(tab, TCM_SETCURSEL, static_cast<WPARAM>(LastTab(r.save)), 0);
        r.page = CreatePage(tab, LastTab(r.save));
      }
      return 1;
    }
    case WM_COMMAND:
      // The option: the number of points taken from the template or kept; the comparison follows.
      if ((LOWORD(wParam) == 32110 || LOWORD(wParam) == 32111) && HIWORD(wParam) == BN_CLICKED) {
        // Stored at the click, not on acceptance, because the rebuilt comparison page takes its
        // number of rows from it.
        BoxTemplateLibrary().takeCount = LOWORD(wParam) == 32111 ? 1 : 0;
        if (LastTab(r.save) == 1) RebuildPage(r);
        return 1;
      }
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
      const bool red = (id == kDescription && r.readFailed) || (id == 32107 && !r.save && r.rows->count == 0) ||
                       ((id == 32108 || id == 32109) && r.comparison.red);
      SetTextColor(dc, red ? RGB(255, 0, 0) : RGB(0, 0, 0));
      if (message == WM_CTLCOLOREDIT) return 0;
      // Created once and kept: the window system paints with the returned brush but does not take
      // it over, so a new one per message would pile up.
      static HBRUSH brush = CreateSolidBrush(kStaticBackground);
      SetBkColor(dc, kStaticBackground);
      return reinterpret_cast<UINT_PTR>(brush);
    }
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(r.save ? 149 : 150);
      return 1;
    case WM_NOTIFY: {
      const NMHDR* head = reinterpret_cast<const NMHDR*>(lParam);
      // The tab control's notices are told apart by their control id; everything else falls
      // through to the file dialog's own CDN_ notices.
      if (head && static_cast<int>(head->idFrom) == kTabs) {
        int selected = LastTab(r.save);
        TabControlNotify(&r.page, Resources(), LastTab(r.save), head, &selected, CreatePage, 0);
        LastTab(r.save) = selected;
        return 1;
      }
      const OFNOTIFYA* note = reinterpret_cast<const OFNOTIFYA*>(lParam);
      if (note && (note->hdr.code == CDN_FOLDERCHANGE || note->hdr.code == CDN_SELCHANGE)) {
        // Another folder or file: the title follows it, and the load dialog reads it without
        // questions and shows it on the pages.
        const std::string path = ChosenPath(page);
        if (path != r.shown) {
          ShowTitle(page, r, path);
          if (!r.save) {
            ReadForLoad(page, path, false);
            RebuildPage(r);
          }
        }
        return 0;
      }
      if (!note || note->hdr.code != CDN_FILEOK) return 0;
      const std::string path = ChosenPath(page);
      ShowTitle(page, r, path);
      LRESULT keep = 0;
      if (r.save) {
        std::vector<char> text(kTemplateDescriptionBytes, 0);
        GetDlgItemTextA(page, kDescription, text.data(), static_cast<int>(text.size()));
        // Kept before the checks below, so the typed text survives even when storing is refused.
        Description() = text.data();
        if (common::BoxConnectPoints().count <= 0) {
          StrovanBoxQuestion(page, Resources(), 0,
                             "A k\xe9sz\xfcl\xe9knek nincs doboz kapocspontja!\n\xcdgy nem lehet sablon \xe1llom\xe1nyba t\xe1rolni!",
                             16, 0);
          keep = 1;
        } else if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES &&
                   StrovanBoxQuestion(page, Resources(), kMsgReplace, path.c_str(), 32, 4) != IDYES) {
          keep = 1;
        }
      } else {
        BoxTemplateLibrary().takeCount = IsDlgButtonChecked(page, 32111) == BST_CHECKED ? 1 : 0;
        keep = ReadForLoad(page, path, true) == IDOK ? 1 : 0;
      }
      // A refused path must not get here, or a later cancel in the dialog would leave an old path
      // in `chosen`.
      if (!keep) r.chosen = path;
      // For CDN_FILEOK a nonzero DWLP_MSGRESULT, together with a nonzero return, keeps the file
      // dialog open; 0 lets it close.
      SetWindowLongPtrA(page, DWLP_MSGRESULT, keep);
      return 1;
    }
    default:
      return 0;
  }
}

// The file dialog over the library's folder and file; the accepted path, or empty.
std::string RunFileDialog(HWND owner, Run& run, const char* title, const char* templateName) {
  BoxTemplateSettings& s = BoxTemplateLibrary();
  const BoxTemplateSettings before = s;
  // Has to come before s.file is used below: this call reads the settings from the ini files the
  // first time.
  const std::string folder = BoxTemplateFolder();
  const std::string caption = std::string(title) + " -" + folder + s.file;
  char file[MAX_PATH] = {0};
  snprintf(file, sizeof file, "%s", s.file.c_str());
  OPENFILENAMEA ofn;
  memset(&ofn, 0, sizeof ofn);
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.hInstance = Resources();
  ofn.lpTemplateName = templateName;
  ofn.lpfnHook = TemplateHook;
  ofn.lpstrFilter = kFilter;
  ofn.lpstrFile = file;
  ofn.nMaxFile = sizeof file;
  ofn.lpstrInitialDir = folder.c_str();
  ofn.lpstrTitle = caption.c_str();
  ofn.lpstrDefExt = "Csv";
  // OFN_OVERWRITEPROMPT is absent because the hook asks about replacing a file itself, for the
  // name with the forced extension.
  ofn.Flags = OFN_EXPLORER | OFN_ENABLETEMPLATE | OFN_ENABLEHOOK | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST |
              (run.save ? 0 : OFN_FILEMUSTEXIST);
  run.title = title;
  run.shown.clear();  // the first folder notice reads the file the dialog opens on
  Current() = &run;
  char drive[MAX_PATH] = {0};
  // OFN_NOCHANGEDIR has no effect on GetOpenFileName, so the process's current directory is saved
  // here and put back after the dialog.
  GetCurrentDirectoryA(sizeof drive, drive);
  const BOOL accepted = run.save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn);
  SetCurrentDirectoryA(drive);
  run.page = nullptr;
  run.hook = nullptr;
  Current() = nullptr;
  if (!accepted || run.chosen.empty()) {
    // The option buttons change the shared settings while the dialog is open; a cancel takes that
    // back.
    s = before;
    return std::string();
  }
  const size_t slash = run.chosen.find_last_of('\\');
  if (slash != std::string::npos) {
    const std::string chosenFolder = run.chosen.substr(0, slash + 1);
    // Staying in the folder offered leaves the setting alone, so "." goes on meaning the
    // installation's default folder instead of turning into a fixed path.
    if (chosenFolder != folder) s.path = chosenFolder;
    s.file = run.chosen.substr(slash + 1);
  }
  WriteSettings(before);
  return run.chosen;
}

}  // namespace

BoxTemplateSettings& BoxTemplateLibrary() {
  static BoxTemplateSettings settings;
  return settings;
}

std::string BoxTemplateFolder() {
  ReadSettings();
  std::string path = BoxTemplateLibrary().path;
  if (path.empty() || path == ".") {
    // CreateDirectoryA makes only the last folder of a path, hence Template first and
    // DeviceConnects after it. When a folder already exists the call fails, and that result is
    // ignored.
    const std::string root = InstallationRoot() + "ZarvoWin32\\Template\\";
    CreateDirectoryA(root.c_str(), nullptr);
    path = root + "DeviceConnects\\";
    CreateDirectoryA(path.c_str(), nullptr);
  }
  // The path cannot be empty here, since an empty one was replaced above, so back() is valid.
  if (path.back() != '\\') path += '\\';
  return path;
}

// The template is already in run.rows when the dialog closes, read by the hook on acceptance. The
// device's points stay untouched until then, so a cancel changes none of them.
int LoadBoxTemplate(HWND owner) {
  Run run;
  if (!run.rows) return 0;
  run.save = false;
  if (RunFileDialog(owner, run, "Doboz k\xe9sz\xfcl\xe9k kapocspontok bet\xf6lt\xe9se:", "BoxDeviceConnectsFromLibraryBox").empty())
    return 0;
  ApplyTemplateToDevice(*run.rows, BoxTemplateLibrary().takeCount == 1, common::BoxConnectPoints());
  return 1;
}

void SaveBoxTemplate(HWND owner) {
  Run run;
  if (!run.rows) return;
  run.save = true;
  // Copied before the dialog opens, because its first tab shows these rows and the same rows are
  // written afterwards.
  CopyDevicePointsToTemplate(common::BoxConnectPoints(), *run.rows);
  const std::string path =
      RunFileDialog(owner, run, "Doboz k\xe9sz\xfcl\xe9k kapocspontok ment\xe9se:", "BoxDeviceConnectsToLibraryBox");
  if (path.empty()) return;
  if (!WriteBoxTemplateFile(path.c_str(), *run.rows, Description().c_str()))
    StrovanBoxQuestion(owner, Resources(), kMsgNotOpened, path.c_str(), 16, 0);
}

}  // namespace datora
