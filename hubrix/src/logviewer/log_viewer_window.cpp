// The log viewer: a floating, always-on-top window that lists the lines of a report, filters them
// by message code, steps through the lines with a position and leads from a line to its sheet and
// point, where the drawing modules show marks. The viewer and the modules talk through host
// commands: 2050 opens or reloads it, 2051 with "Viewer %c" makes the active drawing module go to
// the selected line, 21004 and a module id switch modules first.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include <commctrl.h>
#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/log_viewer.h>
#include <hubrix/messages.h>
#include <hubrix/navigator.h>
#include <hubrix/page_services.h>
#include <hubrix/tooltips.h>
#include <windows.h>

#include "core/core.h"
#include "log_viewer_model.h"
#include "log_viewer_service.h"
#include "messages/messages_internal.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

using hubrix::logview::LogElement;
using hubrix::logview::LogModel;
using hubrix::logview::PageKey;

namespace {

// Lists a report in one window and turns clicks, keys and menu choices into commands for the
// drawing modules, and paints the resulting marks. The state sits in one Viewer reached through
// V(), and it outlives the window. OpenLogFile stores the path and posts 2050, LogViewerMessage
// opens or reloads the window, and LoadLogFile fills the model and the rows together.
// LogViewerGoTo does not touch the marks: it posts 2051, and the marks change when
// ViewerAddSerchElem is called with the letter. Closing the window clears the model but keeps the
// settings and the report path.
constexpr char kViewerClass[] = "ZarvoViewer";
constexpr char kToolbarClass[] = "ZarvoViewerToolbar";
constexpr char kTitle[] = "Brinvexo Viewer";
constexpr char kSettings[] = "LogWiewer";
constexpr int kOpenCommand = 2050;
constexpr int kGoToCommand = 2051;
constexpr int kCloseModuleCommand = 21004;
constexpr int kAboutCommand = 32121;
constexpr int kListId = 101;
constexpr int kInfoId = 102;
constexpr int kToolbarId = 2000;
constexpr int kFilterId = 1009;
constexpr int kEditorItem = 1010;
constexpr int kMenuClose = 101;
constexpr int kMenuAbout = 102;
constexpr int kMenuHelp = 103;
constexpr int kHelpTopic = 108;
constexpr int kFirstMarkItem = 32101;  // 32101 .. 32110 run 'A' .. 'J'
constexpr int kToolbarHeight = 34;
constexpr int kPositionSymbol = 567;
constexpr int kPositionSymbolSize = 20;
constexpr double kInsideMargin = 5.0;
constexpr int kProjectMessage = 52;
constexpr int kEditorMessage = 71;

// Toolbar buttons in their order; 0 is a separator.
constexpr int kFirstLine = 2001, kPageUp = 2002, kLastPage = 2003, kPageDown = 2005, kPrevious = 2006,
              kNext = 2007;
constexpr int kToolbarButtons[] = {kFirstLine, kPageUp, kLastPage, kPageDown, kPrevious, kNext};

// Plan kinds and the modules that show them.
struct KindModule {
  int kind;
  int module;
};
// Read in both directions: kind 3 leads to module 32110 and back. A kind or module missing here
// gives 0, which ActivePage takes as no page and LogViewerGoTo answers with a beep.
constexpr KindModule kKindModules[] = {{1, 32106}, {2, 32105}, {3, 32110}, {4, 32119}, {5, 32120}, {6, 32111}};

int ModuleOfKind(int kind) {
  for (const KindModule& k : kKindModules)
    if (k.kind == kind) return k.module;
  return 0;
}
int KindOfModule(int module) {
  for (const KindModule& k : kKindModules)
    if (k.module == module) return k.kind;
  return 0;
}

// Two indexes run side by side: selectedRow counts list rows, model.selected counts elements, and
// rows translates between them. With the codes 7, 9, 7, 9, 9 and the filter 9, rows holds 1, 3, 4,
// and selecting row 1 selects element 3. Code that fills or empties the list must do the same to
// rows, or clicks lead to the wrong line.
struct Viewer {
  LogModel model;
  std::vector<int> rows;   // the element index of each list row (-1: the placeholder row)
  int selectedRow = -1;
  int filter = -1;         // the message code shown, -1 = all
  char reportPath[MAX_PATH] = {0};
  char logProject[33] = {0};  // the project current when the report was loaded
  RECT rect{0, 0, 0, 0};
  int columns[3] = {36, 36, 36};
  bool settingsRead = false;
  char helpFile[MAX_PATH] = {0};
  HWND window = nullptr;
  HWND list = nullptr;
  HWND toolbar = nullptr;
  HWND combo = nullptr;
  HWND info = nullptr;
  bool classesRegistered = false;
  HBITMAP markFirst = nullptr;
  HBITMAP markSecond = nullptr;
  HICON icons[3] = {nullptr, nullptr, nullptr};  // "IconQuest", "IconOk", "IconStop"
  ToolTipSet tips{};
  bool tipsSetUp = false;
  char goToText[16] = {0};  // "Viewer %c", the text 2051 carries
};

Viewer& V() {
  static Viewer v;
  return v;
}

using hubrix::ActiveModule;
using hubrix::DrawingSettings;
using hubrix::HostFrame;

// Returns a pointer into the system state, not a copy, so its text changes with the project;
// LoadLogFile copies it for later comparison.
const char* CurrentProject() {
  Ond& ond = hubrix::TheOnd();
  return ond.system_state ? ond.system_state->project_name : "";
}
bool HasProject(const char* name) { return name[0] != 0 && name[0] != '.'; }
// Without the HasProject test, two empty names would compare equal and an absent project would
// pass for the report's.
bool IsLogProject() {
  const char* current = CurrentProject();
  return HasProject(current) && strncmp(current, V().logProject, sizeof V().logProject) == 0;
}

// The page the active page module shows, or none.
bool ActivePage(PageKey& key) {
  int kind = KindOfModule(ActiveModule());
  Ond& ond = hubrix::TheOnd();
  // key is written only after this test, so ReferencePage can go on with an untouched, zeroed key.
  if (!kind || !ond.plan_state || !ond.project_settings) return false;
  key.kind = kind;
  key.field = ond.project_settings->current_field;
  key.sub = kind <= 3 ? 0 : ond.plan_state->place_number;
  key.page = ond.plan_state->current_page;
  return true;
}

// The reference page of the mark menu: the active module's page, else the selected line's.
PageKey ReferencePage() {
  PageKey key;
  if (ActivePage(key)) return key;
  const Viewer& v = V();
  if (v.model.HasPosition(v.model.selected)) {
    const LogElement& e = v.model.elements[v.model.selected];
    key = PageKey{e.kind, e.field, e.sub, e.page};
  }
  // Still zero when there is neither a page nor a positioned line; such a key matches no line,
  // because accepted kinds, fields and pages start at 1.
  return key;
}

void RedrawRows() {
  if (V().list) InvalidateRect(V().list, nullptr, FALSE);
}

void DestroyTip() {
  Viewer& v = V();
  // tipsSetUp stays set afterwards: it says that the tip set was filled once, not that a tip is
  // showing.
  if (v.tipsSetUp) CloseToolTipWindow(&v.tips, hubrix::MainWindow());
}

void LetPageToolRedraw() { ApplPageToolSet(-3, 0, 0); }

// ---- Settings ----

void ReadSettings() {
  Viewer& v = V();
  int top = GetSystemMetrics(SM_YVIRTUALSCREEN) - 16, height = GetSystemMetrics(SM_CYMAXTRACK) + 16;
  int left = GetSystemMetrics(SM_XVIRTUALSCREEN) - 16, width = GetSystemMetrics(SM_CXMAXTRACK) + 16;
  int value = 0;
  UserState_Int(kSettings, "Top", "%i", 0, &value, 0, top, height), v.rect.top = value;
  UserState_Int(kSettings, "Bottom", "%i", 0, &value, 0, top, height), v.rect.bottom = value;
  UserState_Int(kSettings, "Left", "%i", 0, &value, 0, left, width), v.rect.left = value;
  UserState_Int(kSettings, "Right", "%i", 0, &value, 0, left, width), v.rect.right = value;
  // The middle column is not stored, because LayOut derives it from the window width and the outer
  // two.
  UserState_Int(kSettings, "Colum1", "%i", 0, &value, 0, 0, 1024), v.columns[0] = value;
  UserState_Int(kSettings, "Colum3", "%i", 36, &value, 0, 0, 1024), v.columns[2] = value;
  // A rectangle under 50 pixels in either direction, such as all zeros, gives way to 540 by 480
  // centred on the primary screen: on 1920 by 1080 that is left 690, top 300, right 1230, bottom
  // 780.
  if (v.rect.right - v.rect.left < 50 || v.rect.bottom - v.rect.top < 50) {
    v.rect.left = GetSystemMetrics(SM_CXSCREEN) / 2 - 270;
    v.rect.top = GetSystemMetrics(SM_CYSCREEN) / 2 - 240;
    v.rect.right = v.rect.left + 540;
    v.rect.bottom = v.rect.top + 480;
  }
}

// On the first open: the viewer's help file and its saved settings.
void ReadSettingsOnce() {
  Viewer& v = V();
  // Later openings use the values in the Viewer, which WM_MOVE and WM_SIZE keep current; reading
  // again would bring back the stored place.
  if (v.settingsRead) return;
  SetSystemHelpName("Analyze", v.helpFile, sizeof v.helpFile);
  ReadSettings();
  v.settingsRead = true;
}

void WriteSettings() {
  Viewer& v = V();
  // The widths come from the live list, so this has to run before WM_DESTROY clears the handles;
  // without a list the values read earlier are written.
  if (v.list) {
    v.columns[0] = ListView_GetColumnWidth(v.list, 0);
    v.columns[2] = ListView_GetColumnWidth(v.list, 2);
  }
  const struct {
    const char* key;
    int value, low, high;
  } values[] = {{"Top", static_cast<int>(v.rect.top), -100000, 100000},
                {"Bottom", static_cast<int>(v.rect.bottom), -100000, 100000},
                {"Left", static_cast<int>(v.rect.left), -100000, 100000},
                {"Right", static_cast<int>(v.rect.right), -100000, 100000},
                {"Colum1", v.columns[0], 0, 1024},
                {"Colum3", v.columns[2], 0, 1024}};
  for (const auto& s : values) {
    int value = s.value;
    UserState_Int(kSettings, s.key, "%i", 0, &value, 1, s.low, s.high);
  }
}

// ---- Toolbar, info button and filter ----

bool RowHasPosition(int row) {
  const Viewer& v = V();
  return row >= 0 && row < static_cast<int>(v.rows.size()) && v.model.HasPosition(v.rows[row]);
}

// The nearest row above (step -1) or below (+1) the selected one whose line has a position.
int NextPositionRow(int step) {
  const Viewer& v = V();
  int n = static_cast<int>(v.rows.size());
  // The selected row itself is left out. With positions in rows 1 and 4 and row 2 selected, step
  // -1 gives 1 and +1 gives 4; with nothing selected (-1), +1 starts at row 0 and -1 finds
  // nothing.
  for (int r = v.selectedRow + step; r >= 0 && r < n; r += step)
    if (RowHasPosition(r)) return r;
  return -1;
}

void EnableButton(int id, bool on) {
  if (V().toolbar) EnableWindow(GetDlgItem(V().toolbar, id), on ? TRUE : FALSE);
}

void UpdateButtons() {
  Viewer& v = V();
  if (!v.list) return;
  int count = ListView_GetItemCount(v.list);
  int top = ListView_GetTopIndex(v.list);
  int page = std::max(1, ListView_GetCountPerPage(v.list));
  bool lines = !v.model.elements.empty();
  EnableButton(kFirstLine, lines && top > 0);
  EnableButton(kPageUp, lines && top >= page);
  // The last-page button needs one row below the visible ones, the page-down button a full further
  // page. With 30 rows and 10 to a page, top 10 enables both (10 + 20 <= 30), top 15 just the last
  // page.
  EnableButton(kLastPage, lines && top + page < count);
  EnableButton(kPageDown, lines && top + 2 * page <= count);
  EnableButton(kPrevious, lines && NextPositionRow(-1) >= 0);
  EnableButton(kNext, lines && NextPositionRow(+1) >= 0);
}

void FillFilter() {
  Viewer& v = V();
  if (!v.combo) return;
  SendMessageA(v.combo, CB_RESETCONTENT, 0, 0);
  if (v.model.codes.Any()) {
    char text[64] = {0};
    VrSysString(1577, text, sizeof text);
    SendMessageA(v.combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    // Walking the range lists the codes in ascending order, while counts has them in order of
    // appearance; the hash lookup keeps the gaps cheap, at 32000 steps at most.
    for (int code = v.model.codes.lowest; code <= v.model.codes.highest; ++code) {
      int count = v.model.codes.CountOf(code);
      if (!count) continue;
      // The code has to stand first, because OnCommand gets it back from the text with atoi: "1045
      // [*3]" gives 1045.
      snprintf(text, sizeof text, "%i  [*%i]", code, count);
      SendMessageA(v.combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
    // CB_SETCURSEL sends no CBN_SELCHANGE, so filling the box does not start the filter;
    // LoadLogFile resets v.filter itself.
    SendMessageA(v.combo, CB_SETCURSEL, 0, 0);
    EnableWindow(v.combo, TRUE);
  } else {
    SendMessageA(v.combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("---"));
    SendMessageA(v.combo, CB_SETCURSEL, 0, 0);
    EnableWindow(v.combo, FALSE);
  }
}

void UpdateInfo() {
  if (V().info) InvalidateRect(V().info, nullptr, TRUE);
}

void DrawInfo(const DRAWITEMSTRUCT* item) {
  Viewer& v = V();
  static const char* const kIcons[] = {"IconQuest", "IconOk", "IconStop"};
  // 0 no lines, 1 lines without an error, 2 errors; the number also picks the icon, which is
  // loaded at its first use and kept.
  int state = v.model.elements.empty() ? 0 : v.model.ErrorCount() == 0 ? 1 : 2;
  if (!v.icons[state]) v.icons[state] = LoadIconA(hubrix::Resources(), kIcons[state]);
  RECT rc = item->rcItem;
  FillRect(item->hDC, &rc, GetSysColorBrush(COLOR_BTNFACE));
  if (v.icons[state]) DrawIcon(item->hDC, rc.left + 2, rc.top + 2, v.icons[state]);
  char text[128] = {0};
  if (state == 1) {
    VrSysString(28, text, sizeof text);
  } else if (state == 2) {
    char format[96] = {0};
    VrSysString(118, format, sizeof format);
    snprintf(text, sizeof text, "%s %i.", format, v.model.ErrorCount());
  }
  if (!text[0]) return;
  rc.left += 40;
  SetBkMode(item->hDC, TRANSPARENT);
  SetTextColor(item->hDC, RGB(192, 0, 0));
  DrawTextA(item->hDC, text, -1, &rc, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

// ---- The list ----

void InsertRow(int element) {
  Viewer& v = V();
  LVITEMA item;
  memset(&item, 0, sizeof item);
  item.mask = LVIF_TEXT | LVIF_PARAM;
  // Appending at rows.size() and pushing afterwards keeps list row and rows index equal. The text
  // stays empty because DrawRow paints from the model and finds the element through lParam.
  item.iItem = static_cast<int>(v.rows.size());
  item.pszText = const_cast<char*>("");
  item.lParam = element;
  SendMessageA(v.list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  v.rows.push_back(element);
}

void SelectRow(int row) {
  Viewer& v = V();
  // Set before the list is told: the state change sends LVN_ITEMCHANGED at once, and OnNotify then
  // writes the same two values and updates the buttons.
  v.selectedRow = row;
  v.model.selected = row >= 0 && row < static_cast<int>(v.rows.size()) ? v.rows[row] : -1;
  if (v.list && row >= 0) {
    ListView_SetItemState(v.list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_EnsureVisible(v.list, row, FALSE);
  }
}

// The list shows the lines of the filter's code, or all; the selection goes back to the first row.
void RebuildRows() {
  Viewer& v = V();
  ListView_DeleteAllItems(v.list);
  v.rows.clear();
  for (int i = 0; i < static_cast<int>(v.model.elements.size()); ++i)
    if (v.filter < 0 || v.model.elements[i].code == v.filter) InsertRow(i);
  // Marks refer to elements, not rows, so they outlast a change of the filter. With no matching
  // line nothing stays selected.
  v.selectedRow = -1;
  v.model.selected = -1;
  if (!v.rows.empty()) SelectRow(0);
  UpdateButtons();
}

void SetTitle() {
  Viewer& v = V();
  std::string title = kTitle;
  if (v.reportPath[0]) {
    const char* project = CurrentProject();
    // The title shows the path from the project name on: D:\Work\Plant7\log.txt in the project
    // Plant7 adds ": \Plant7\log.txt". If the name does not occur in the path, the whole path
    // follows.
    const char* at = HasProject(project) ? strstr(v.reportPath, project) : nullptr;
    if (at) title += std::string(": \\") + at;
    else title += std::string(":") + v.reportPath;
  }
  SetWindowTextA(v.window, title.c_str());
}

// Reads the report into the list; a report that cannot be opened leaves the placeholder row.
void LoadLogFile(const char* path) {
  Viewer& v = V();
  ListView_DeleteAllItems(v.list);
  v.rows.clear();
  v.model.Clear();
  v.selectedRow = -1;
  // The old filter goes too, since its code need not occur in the new report; the controls then
  // show the empty state before the file is opened.
  v.filter = -1;
  DestroyTip();
  UpdateButtons();
  UpdateInfo();
  FillFilter();
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    v.reportPath[0] = 0;
    InsertRow(-1);
    SetWindowTextA(v.window, kTitle);
    LetPageToolRedraw();
    return;
  }
  // IsLogProject compares with this name, so the report belongs to the project that is current at
  // the load, whatever its path says.
  hubrix::CopySlot(v.logProject, sizeof v.logProject, CurrentProject());
  // Both callers pass v.reportPath itself, and the test skips copying the buffer onto itself.
  if (path != v.reportPath) hubrix::CopySlot(v.reportPath, sizeof v.reportPath, path);
  hubrix::logview::LogLineReader reader(file);
  std::string text, locator;
  try {
    while (reader.ReadLine(text, locator)) {
      LogElement e = hubrix::logview::MakeElement(text, locator);
      // Counting first lines makes the filter's number one of messages, while the filtered list
      // shows their further lines of that code too.
      if (e.firstLine) v.model.codes.Count(e.code);
      v.model.elements.push_back(std::move(e));
      InsertRow(static_cast<int>(v.model.elements.size()) - 1);
    }
  } catch (const std::exception&) {
    // The reader has no file: what was read stays listed.
  }
  CloseHandle(file);
  FillFilter();
  SetTitle();
  if (!v.rows.empty()) SelectRow(0);
  UpdateButtons();
  UpdateInfo();
  LetPageToolRedraw();
}

void LayOut() {
  Viewer& v = V();
  RECT client;
  GetClientRect(v.window, &client);
  int width = client.right - client.left;
  if (v.toolbar) MoveWindow(v.toolbar, 0, 0, width, kToolbarHeight, TRUE);
  if (v.list) {
    MoveWindow(v.list, 0, kToolbarHeight, width, std::max(0, static_cast<int>(client.bottom) - kToolbarHeight), TRUE);
    int first = ListView_GetColumnWidth(v.list, 0), third = ListView_GetColumnWidth(v.list, 2);
    // The middle column takes what is left: 540 - 36 - 36 - 18 = 450. The outer widths are read
    // back from the list, so a width the user dragged survives resizing.
    ListView_SetColumnWidth(v.list, 1, std::max(0, width - first - third - 18));
  }
}

void DrawRow(const DRAWITEMSTRUCT* item) {
  Viewer& v = V();
  int element = static_cast<int>(item->itemData);
  bool placeholder = element < 0;
  bool valid = v.model.Valid(element);
  bool selected = (item->itemState & ODS_SELECTED) != 0;
  bool focused = (item->itemState & ODS_FOCUS) != 0;
  bool marked = valid && v.model.IsMarked(element);
  bool positioned = valid && v.model.HasPosition(element);
  const LogElement* sel = v.model.Valid(v.model.selected) ? &v.model.elements[v.model.selected] : nullptr;
  // Lines without a locator have group 0; the test for a group above 0 keeps them from lighting up
  // together.
  bool sameGroup = valid && sel && sel->group > 0 && v.model.elements[element].group == sel->group;
  COLORREF back = GetSysColor(COLOR_WINDOW), fore = RGB(0, 0, 0);
  // The first match wins: placeholder, selected, focused, same message group, marked. In the first
  // two cases the comma makes both colours part of the branch.
  if (placeholder) back = RGB(192, 192, 192), fore = RGB(192, 0, 0);
  else if (selected) back = marked ? RGB(236, 0, 0) : positioned ? RGB(127, 0, 0) : RGB(0, 0, 127), fore = RGB(255, 255, 255);
  else if (focused) back = marked ? RGB(187, 127, 127) : positioned ? RGB(167, 127, 127) : RGB(127, 127, 127);
  else if (sameGroup) back = marked ? RGB(196, 196, 255) : RGB(230, 230, 255);
  else if (marked) back = RGB(255, 240, 240);
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(item->hDC, &item->rcItem, brush);
  DeleteObject(brush);
  SetBkMode(item->hDC, TRANSPARENT);
  SetTextColor(item->hDC, fore);
  RECT rc = item->rcItem;
  int first = ListView_GetColumnWidth(v.list, 0), second = ListView_GetColumnWidth(v.list, 1),
      third = ListView_GetColumnWidth(v.list, 2);
  if (placeholder) {
    DrawTextA(item->hDC, " - - - ", -1, &rc, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    return;
  }
  char number[16];
  snprintf(number, sizeof number, "%i.", element + 1);
  RECT cell{rc.left, rc.top, rc.left + first, rc.bottom};
  DrawTextA(item->hDC, number, -1, &cell, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
  cell = RECT{rc.left + first + 2, rc.top, rc.left + first + second, rc.bottom};
  const char* text = valid ? v.model.elements[element].text.c_str() : " ???";
  DrawTextA(item->hDC, text, -1, &cell, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
  if (positioned) {
    int left = rc.left + first + second;
    RECT symbol{left, rc.top, left + third, rc.bottom};
    // In a third column of 36 pixels the box runs from 6 to 30; the click test in OnNotify covers
    // 6 to 25 there, so the two must change together.
    if (third > 24) {
      int middle = left + third / 2;
      symbol.right = middle + 12;
      symbol.left = symbol.right - kPositionSymbolSize - 4;
    }
    DrawTextPozitionBMP(item->hDC, &symbol, kPositionSymbol, kPositionSymbolSize, IsLogProject() ? 0 : 1);
  }
}

// ---- Going to a line ----

void PostGoTo(char letter) {
  Viewer& v = V();
  // The post returns before the command is handled and carries just a pointer, so the text must
  // lie in the Viewer and not on the stack.
  snprintf(v.goToText, sizeof v.goToText, "Viewer %c", letter);
  PostMessageA(HostFrame(), WM_COMMAND, kGoToCommand, reinterpret_cast<LPARAM>(v.goToText));
}

// The go-to dispatch of the menus, keys, clicks and step buttons: checks the line and the project,
// switches the field or the module the line needs, then asks the module to go there.
void LogViewerGoTo(int element, char letter) {
  Viewer& v = V();
  if (!v.model.Valid(element) || (hubrix::logview::NeedsPosition(letter) && !v.model.HasPosition(element))) {
    MessageBeep(MB_OK);
    return;
  }
  if (!IsLogProject()) {
    StrovanBoxQuestion(hubrix::MainWindow(), hubrix::Resources(), kProjectMessage, "", 16, 0);
    return;
  }
  if (NAVIGATOR_Funkcion_Check() == 1) return;
  int active = ActiveModule();
  // These four work on lines of any code, so the selection does not matter to them. If a plan
  // module is active they run on it as it is; otherwise the selected line decides which module to
  // open.
  bool wholePage = letter == 'E' || letter == 'F' || letter == 'I' || letter == 'J';
  if (!(wholePage && KindOfModule(active))) {
    if (!v.model.HasPosition(element)) {
      MessageBeep(MB_OK);
      return;
    }
    const LogElement& e = v.model.elements[element];
    int module = ModuleOfKind(e.kind);
    if (!module) {
      MessageBeep(MB_OK);
      return;
    }
    Ond& ond = hubrix::TheOnd();
    HWND main = hubrix::MainWindow();
    if (ond.project_settings_loaded && ond.project_settings && e.field >= 1 && e.field <= 255 &&
        e.field != ond.project_settings->current_field) {
      // The field is stored before the commands are posted, so the module starts with the new one
      // already in place. A module that is already active is closed and started again for it,
      // since the switch below skips that case.
      ond.project_settings->current_field = static_cast<uint8_t>(e.field);
      ond.project_settings->change_marker = 1;
      if (module == active) {
        PostMessageA(main, WM_COMMAND, kCloseModuleCommand, 0);
        PostMessageA(main, WM_COMMAND, module, 0);
      }
    }
    if (module != active) {
      // Closing comes before opening. For a line of kind 2 with module 32106 active the posts are
      // 21004, 32105 and last 2051 with the letter.
      if (active > 0) PostMessageA(main, WM_COMMAND, kCloseModuleCommand, 0);
      PostMessageA(main, WM_COMMAND, module, 0);
    }
  }
  PostGoTo(letter);
}

void Step(int direction) {
  int row = NextPositionRow(direction);
  if (row < 0) {
    MessageBeep(MB_OK);
    return;
  }
  SelectRow(row);
  // Old marks go first, so stepping leaves the mark of one line at a time. The row is selected
  // before the posts because LogViewerGetPosition reads the selection later, when it is called.
  V().model.RemoveAllMarks();
  RedrawRows();
  LogViewerGoTo(V().model.selected, '-');
  UpdateButtons();
}

void Scroll(int id) {
  Viewer& v = V();
  int count = ListView_GetItemCount(v.list);
  int top = ListView_GetTopIndex(v.list);
  int page = std::max(1, ListView_GetCountPerPage(v.list));
  int target = top;
  switch (id) {
    case kFirstLine: target = 0; break;
    case kPageUp: target = std::max(0, top - page); break;
    case kLastPage: target = std::max(0, count - page); break;
    case kPageDown: target = std::min(std::max(0, count - page), top + page); break;
  }
  RECT row{0, 0, 0, 0};
  ListView_GetItemRect(v.list, 0, &row, LVIR_BOUNDS);
  int height = std::max(1, static_cast<int>(row.bottom - row.top));
  // A list in report view scrolls by pixels, not rows: from top 12 to target 2 with rows 17 high
  // the distance is -170.
  ListView_Scroll(v.list, 0, (target - top) * height);
  UpdateButtons();
}

// ---- Mark menu ----

void AppendMarkItems(HMENU menu, bool popup) {
  Viewer& v = V();
  PageKey page = ReferencePage();
  char hint[64] = {0};
  const ApplDllVezMu* host = hubrix::Host();
  if (host) LoadStringA(host->resource_instance, 208, hint, sizeof hint);
  // With popup set, an empty menu is filled from the string table; otherwise the items the menu
  // already has are relabelled in place.
  for (int i = 0; i < 10; ++i) {
    int id = kFirstMarkItem + i;
    char letter = static_cast<char>('A' + i);
    bool enabled = v.model.WouldChange(letter, page);
    char text[160] = {0};
    if (popup) {
      VrSysString(1563 + i, text, sizeof text);
    } else {
      // Cuts off the key hint added at the last opening; otherwise the label would grow each time
      // the menu opens.
      GetMenuStringA(menu, id, text, sizeof text, MF_BYCOMMAND);
      if (char* cut = strstr(text, " /")) *cut = 0;
    }
    // The Insert and Delete keys run 'C' and 'D', so their hints stand beside those items.
    const char* key = (id == 32101 || id == 32102) && enabled ? hint : id == 32103 ? "Insert" : id == 32104 ? "Delete" : "";
    std::string label = text;
    if (key[0]) label += std::string(popup ? "\t " : " /") + key;
    UINT flags = MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED);
    if (popup) {
      AppendMenuA(menu, flags, id, label.c_str());
      if (i == 1 || i == 5) AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    } else {
      ModifyMenuA(menu, id, MF_BYCOMMAND | flags, id, label.c_str());
    }
  }
}

void RunMarkCommand(int id) {
  char letter = static_cast<char>('A' + (id - kFirstMarkItem));
  LogViewerGoTo(V().model.selected, letter);
}

void ShowMarkMenu() {
  HMENU menu = CreatePopupMenu();
  AppendMarkItems(menu, true);
  POINT at;
  GetCursorPos(&at);
  // TPM_RETURNCMD hands the choice back instead of sending WM_COMMAND, so it is run here; a
  // dismissed menu gives 0 and falls outside the range.
  int id = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, V().window, nullptr);
  DestroyMenu(menu);
  if (id >= kFirstMarkItem && id < kFirstMarkItem + 10) RunMarkCommand(id);
}

// ---- Editor ----

std::string EditorCommand() {
  char editor[MAX_PATH] = {0};
  // Read anew at each call, so a changed entry counts from the next use. No entry, an empty one or
  // "*" means Notepad in the Windows directory, and that directory is also what is passed in for a
  // "%s" in the entry.
  GetPrivateProfileStringA("Editor", "Editor", "*", editor, sizeof editor, hubrix::HostIniPath());
  char windows[MAX_PATH] = {0};
  GetWindowsDirectoryA(windows, sizeof windows);
  if (!editor[0] || strcmp(editor, "*") == 0) return std::string(windows) + "\\NotePad.exe";
  if (strstr(editor, "%s")) {
    char out[MAX_PATH] = {0};
    hubrix::FormatMessageText(editor, windows, out, sizeof out);
    return out;
  }
  return editor;
}

void OpenEditor() {
  Viewer& v = V();
  // A report path with spaces stays one argument.
  std::string path = v.reportPath;
  if (path.find(' ') != std::string::npos) path = "\"" + path + "\"";
  std::string command = EditorCommand() + " " + path;
  if (WinExec(command.c_str(), SW_SHOWNORMAL) > 31) {
    v.model.RemoveAllMarks();
    RedrawRows();
  } else {
    StrovanBoxQuestion(v.window, hubrix::Resources(), kEditorMessage, v.reportPath, 16, 0);
  }
}

void SetEditorItemText(HMENU menu) {
  char text[MAX_PATH + 64] = {0};
  // A menu without the editor item is left as it is, so the caller need not know which one holds
  // it.
  if (!GetMenuStringA(menu, kEditorItem, text, sizeof text, MF_BYCOMMAND)) return;
  if (char* colon = strchr(text, ':')) *colon = 0;
  std::string label = std::string(text) + ": " + EditorCommand();
  ModifyMenuA(menu, kEditorItem, MF_BYCOMMAND | MF_STRING, kEditorItem, label.c_str());
}

void ShowHelp() { HtmlHelpA(V().window, V().helpFile, HH_HELP_CONTEXT, kHelpTopic); }

// ---- Window procedures ----

void CreateChildren(HWND window) {
  Viewer& v = V();
  HINSTANCE self = hubrix::TheCore().self;
  v.toolbar = CreateWindowExA(0, kToolbarClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 540, kToolbarHeight, window,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(kToolbarId)), self, nullptr);
  // The buttons in their order; sixteen separators leave room for the filter and the info button.
  int x = 2;
  for (int id : kToolbarButtons) {
    // From x = 2 the first four stand at 2, 25, 55 and 78, the step after page-up being wider; the
    // last two stand at 524 and 547, right of the filter (136 to 236) and the info button (320 to
    // 520).
    if (id == kPrevious) x = 524;
    HWND b = CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | WS_DISABLED | BS_PUSHBUTTON, x, 4, 22, 22,
                             v.toolbar, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), self, nullptr);
    SendMessageA(b, BM_SETIMAGE, IMAGE_BITMAP,
                 reinterpret_cast<LPARAM>(LoadBitmapA(hubrix::Resources(), MAKEINTRESOURCEA(id))));
    x += id == kPageUp ? 30 : 23;
  }
  // No sorting style, so the entries keep the order FillFilter adds them in. The height of 200
  // includes the dropped-down list.
  v.combo = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, 136, 4, 100,
                            200, v.toolbar, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFilterId)), self, nullptr);
  v.info = CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 320, 1, 200, 30, v.toolbar,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(kInfoId)), self, nullptr);
  v.list = CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTVIEWA, "",
                           WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SINGLESEL |
                               LVS_NOSORTHEADER | LVS_SHOWSELALWAYS,
                           0, kToolbarHeight, 540, 400, window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kListId)),
                           self, nullptr);
  const ApplDllVezMu* host = hubrix::Host();
  if (host && host->menu_font) SendMessageA(v.list, WM_SETFONT, reinterpret_cast<WPARAM>(host->menu_font), 0);
  for (int c = 0; c < 3; ++c) {
    char title[64] = {0};
    VrSysString(1573 + c, title, sizeof title);
    LVCOLUMNA column;
    memset(&column, 0, sizeof column);
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = title;
    column.cx = v.columns[c];
    SendMessageA(v.list, LVM_INSERTCOLUMNA, c, reinterpret_cast<LPARAM>(&column));
  }
}

LRESULT OnNotify(NMHDR* header) {
  Viewer& v = V();
  if (header->idFrom != kListId) return 0;
  switch (header->code) {
    case LVN_ITEMCHANGED: {
      auto* change = reinterpret_cast<NMLISTVIEW*>(header);
      // Reacts to the row that gains the selection and ignores the one losing it, so clicking
      // empty space leaves the last line selected in the model. This is how a selection made by
      // mouse or arrow keys reaches the model.
      if ((change->uNewState & LVIS_SELECTED) && !(change->uOldState & LVIS_SELECTED)) {
        v.selectedRow = change->iItem;
        v.model.selected = change->iItem >= 0 && change->iItem < static_cast<int>(v.rows.size()) ? v.rows[change->iItem] : -1;
        RedrawRows();
        UpdateButtons();
      }
      return 0;
    }
    case NM_CLICK: {
      auto* click = reinterpret_cast<NMITEMACTIVATE*>(header);
      int first = ListView_GetColumnWidth(v.list, 0), second = ListView_GetColumnWidth(v.list, 1),
          third = ListView_GetColumnWidth(v.list, 2);
      int middle = first + second + third / 2;
      if (click->iItem >= 0 && click->ptAction.x >= middle - 12 && click->ptAction.x < middle + 8 &&
          RowHasPosition(click->iItem))
        LogViewerGoTo(v.model.selected, '-');
      return 0;
    }
    case NM_DBLCLK:
      // Double-clicking switches the line's mark: 'B' takes an existing one away, 'A' sets a new
      // one.
      if (!v.model.HasPosition(v.model.selected)) MessageBeep(MB_OK);
      else LogViewerGoTo(v.model.selected, v.model.IsMarked(v.model.selected) ? 'B' : 'A');
      return 0;
    case NM_RCLICK: ShowMarkMenu(); return 0;
    case LVN_KEYDOWN: {
      auto* key = reinterpret_cast<NMLVKEYDOWN*>(header);
      if (key->wVKey == VK_INSERT) LogViewerGoTo(v.model.selected, 'C');
      if (key->wVKey == VK_DELETE) LogViewerGoTo(v.model.selected, 'D');
      return 0;
    }
  }
  return 0;
}

void OnCommand(HWND window, int id, int code) {
  Viewer& v = V();
  if (id >= kFirstMarkItem && id < kFirstMarkItem + 10) return RunMarkCommand(id);
  switch (id) {
    case kMenuClose: DestroyWindow(window); return;
    case kMenuAbout: PostMessageA(hubrix::MainWindow(), WM_COMMAND, kAboutCommand, 0); return;
    case kMenuHelp: ShowHelp(); return;
    case kEditorItem: OpenEditor(); return;
    case kFirstLine:
    case kPageUp:
    case kLastPage:
    case kPageDown: Scroll(id); return;
    case kPrevious: Step(-1); return;
    case kNext: Step(+1); return;
    case kFilterId: {
      if (code != CBN_SELCHANGE) return;
      char text[64] = {0};
      int at = static_cast<int>(SendMessageA(v.combo, CB_GETCURSEL, 0, 0));
      if (at >= 0) SendMessageA(v.combo, CB_GETLBTEXT, at, reinterpret_cast<LPARAM>(text));
      int filter = atoi(text);
      // Text that starts with no number, such as "---", gives 0 and so means all codes.
      if (filter < 1 || filter > 32000) filter = -1;
      if (filter != v.filter) {
        v.filter = filter;
        RebuildRows();
      }
      return;
    }
  }
}

LRESULT CALLBACK ToolbarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The buttons, the filter and the info button report to the viewer.
  if (message == WM_COMMAND || message == WM_DRAWITEM || message == WM_NOTIFY)
    return SendMessageA(GetParent(window), message, wParam, lParam);
  return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK LogViewerWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Viewer& v = V();
  switch (message) {
    case WM_CREATE: {
      // The helpers below use v.window before CreateWindowExA has returned the handle. The order
      // counts: children, then placement and layout, then the report, which needs the list.
      v.window = window;
      CreateChildren(window);
      WINDOWPLACEMENT place;
      memset(&place, 0, sizeof place);
      place.length = sizeof place;
      place.showCmd = SW_SHOWNORMAL;
      place.rcNormalPosition = v.rect;
      SetWindowPlacement(window, &place);
      LayOut();
      LoadLogFile(v.reportPath);
      return 0;
    }
    case WM_MOVE:
    case WM_SIZE: {
      RECT rc;
      GetWindowRect(window, &rc);
      // A minimised window is lower than 150 pixels, so rect keeps its last usable place for the
      // next opening and the settings.
      if (rc.right - rc.left > 150 && rc.bottom - rc.top > 150) v.rect = rc;
      LayOut();
      return 0;
    }
    case WM_SETFOCUS: DestroyTip(); return 0;
    case WM_MOUSEMOVE: SetFocus(window); return 0;
    case WM_PAINT: ValidateRect(window, nullptr); return 0;
    case WM_KEYDOWN:
      if (wParam == VK_F1) ShowHelp();
      if (wParam == VK_INSERT) LogViewerGoTo(v.model.selected, 'C');
      if (wParam == VK_DELETE) LogViewerGoTo(v.model.selected, 'D');
      return 0;
    case WM_INITMENUPOPUP: {
      HMENU menu = reinterpret_cast<HMENU>(wParam);
      int index = LOWORD(lParam);
      if (index == 1) AppendMarkItems(menu, false);
      if (index == 0 || index == 2) SetEditorItemText(menu);
      return 0;
    }
    case WM_NOTIFY: return OnNotify(reinterpret_cast<NMHDR*>(lParam));
    case WM_DRAWITEM: {
      auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
      if (item->CtlType == ODT_LISTVIEW) DrawRow(item);
      else if (item->CtlID == kInfoId) DrawInfo(item);
      return TRUE;
    }
    case WM_COMMAND: OnCommand(window, LOWORD(wParam), HIWORD(wParam)); return 0;
    case WM_DESTROY:
      DestroyTip();
      // The children still exist at this point, so column widths can be read. The handles go to
      // null after that, which makes RedrawRows and EnableButton do nothing and OpenViewer create
      // a new window. The page tool is told last, when HasLogElementOnPage finds no window and
      // returns 0.
      WriteSettings();
      v.model.Clear();
      v.rows.clear();
      v.selectedRow = -1;
      v.window = v.list = v.toolbar = v.combo = v.info = nullptr;
      LetPageToolRedraw();
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// Registers a class; a failed registration is undone and tried once more.
bool Register(const char* name, WNDPROC proc, UINT style, HICON icon, const char* caption) {
  WNDCLASSA wc;
  memset(&wc, 0, sizeof wc);
  wc.style = style;
  wc.lpfnWndProc = proc;
  wc.hInstance = hubrix::TheCore().self;
  wc.hIcon = icon;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = name;
  if (RegisterClassA(&wc)) return true;
  UnregisterClassA(name, wc.hInstance);
  if (RegisterClassA(&wc)) return true;
  BaseMessageBox(hubrix::MainWindow(), "Window ERROR!!!", caption, MB_OK);
  return false;
}

bool RegisterClasses() {
  Viewer& v = V();
  if (v.classesRegistered) return true;
  HICON icon = LoadIconA(hubrix::Resources(), "ZarvoWin");
  if (!Register(kViewerClass, LogViewerWndProc, CS_DBLCLKS | CS_SAVEBITS | CS_HREDRAW | CS_VREDRAW, icon,
                "Create ZarvoViewerWnd"))
    return false;
  if (!Register(kToolbarClass, ToolbarProc, 0, nullptr, "Create ZarvoViewerToolbar")) return false;
  v.classesRegistered = true;
  return true;
}

void OpenViewer() {
  Viewer& v = V();
  if (v.window) {
    // OpenLogFile has already stored the new path, so an open window reloads in place.
    LoadLogFile(v.reportPath);
    ShowWindow(v.window, SW_SHOWNORMAL);
    return;
  }
  if (!RegisterClasses()) return;
  HMENU menu = LoadMenuA(hubrix::Resources(), "ZarvoViewer");
  // WM_CREATE runs within this call, stores the handle and loads the report, so the result is not
  // needed here.
  CreateWindowExA(WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE | WS_EX_TOPMOST, kViewerClass, kTitle, WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                  v.rect.left, v.rect.top, v.rect.right - v.rect.left, v.rect.bottom - v.rect.top, nullptr, menu,
                  hubrix::TheCore().self, nullptr);
}

// ---- Marks on the drawing ----

// A mark bitmap of the resource library with its white pixels in the drawing's background.
HBITMAP LoadMarkBitmap(const char* name, COLORREF background) {
  HBITMAP bitmap = LoadBitmapA(hubrix::Resources(), name);
  if (!bitmap) return nullptr;
  BITMAP info;
  if (!GetObjectA(bitmap, sizeof info, &info)) return bitmap;
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  for (int y = 0; y < info.bmHeight; ++y)
    for (int x = 0; x < info.bmWidth; ++x)
      if (GetPixel(dc, x, y) == RGB(255, 255, 255)) SetPixel(dc, x, y, background);
  SelectObject(dc, old);
  DeleteDC(dc);
  return bitmap;
}

// True when the point lies at least 5 drawing units inside the visible drawing area.
bool WellInsideView(double x, double y) {
  const DrawingSettingsBlock* s = DrawingSettings();
  // Without settings nothing counts as visible: LogViewerDrawLogElem draws no mark, and
  // ViewerAddSerchElem treats the point as out of view.
  if (!s) return false;
  return x >= s->viewWindowMin.x + kInsideMargin && x <= s->viewWindowMax.x - kInsideMargin &&
         y >= s->viewWindowMin.y + kInsideMargin && y <= s->viewWindowMax.y - kInsideMargin;
}

}  // namespace

namespace hubrix {

void CloseLogViewer() {
  DestroyTip();
  // WM_DESTROY is handled within this call, so the settings are written before it returns.
  if (V().window) DestroyWindow(V().window);
}

int HasLogElementOnPage(int page, int* kind) {
  PageKey key;
  bool active = ActivePage(key);
  if (kind) *kind = active ? key.kind : 0;
  // kind is already set here, so the caller learns it even without a viewer. The answer depends on
  // the lines of the report, not on marks or the filter.
  if (!active || !V().window) return 0;
  key.page = page;
  for (int i = 0; i < static_cast<int>(V().model.elements.size()); ++i)
    if (V().model.IsOnPage(i, key)) return 1;
  return 0;
}

}  // namespace hubrix

int OpenLogFile(const char* fileName, int* closeRequest) {
  if (!fileName || !fileName[0]) {
    if (closeRequest) *closeRequest = 0;
    return 1;
  }
  Viewer& v = V();
  ReadSettingsOnce();
  hubrix::CopySlot(v.reportPath, sizeof v.reportPath, fileName);
  // The window opens later, when 2050 reaches LogViewerMessage. The path is copied first, so the
  // caller's buffer need not last. Both outcomes return 1; closeRequest tells an accepted name (1)
  // from an empty one (0).
  PostMessageA(HostFrame(), WM_COMMAND, kOpenCommand, 0);
  if (closeRequest) *closeRequest = 1;
  return 1;
}

int LogViewerMessage(int command) {
  if (command != kOpenCommand) return 0;
  ReadSettingsOnce();
  OpenViewer();
  return 1;
}

int LogViewerGetPosition(int* kind, int* field, int* sub, int* page, double* x, double* y) {
  const LogModel& m = V().model;
  // On 0 the outputs are left untouched; each may be null if not wanted.
  if (!m.HasPosition(m.selected)) return 0;
  const LogElement& e = m.elements[m.selected];
  if (kind) *kind = e.kind;
  if (field) *field = e.field;
  if (sub) *sub = e.sub;
  if (page) *page = e.page;
  if (x) *x = e.x;
  if (y) *y = e.y;
  return 1;
}

int ViewerAddSerchElem(int letter, int kind, int field, int sub, int page) {
  LogModel& m = V().model;
  char l = static_cast<char>(letter);
  if ((l == '-' || l == 'A' || l == 'B') && !m.HasPosition(m.selected)) return 0;
  bool matched = m.Apply(l, PageKey{kind, field, sub, page});
  RedrawRows();
  if (!matched || !m.HasPosition(m.selected)) return 0;
  const LogElement& e = m.elements[m.selected];
  // 1 means that the operation found a line and the selected point is not well inside the view; in
  // a view from 0 to 200, x = 197 gives 1 because it is past 195. Anything else returns 0, also
  // when nothing matched.
  return WellInsideView(e.x, e.y) ? 0 : 1;
}

void LogViewerDrawLogElem(HDC dc, int field, int sub, int page) {
  Viewer& v = V();
  if (!dc || v.model.marks.empty()) return;
  DrawingSettingsBlock* s = DrawingSettings();
  COLORREF background = s ? static_cast<COLORREF>(s->backgroundColour) : RGB(255, 255, 255);
  if (!v.markFirst) v.markFirst = LoadMarkBitmap("Marker_First", background);
  if (!v.markSecond) v.markSecond = LoadMarkBitmap("Marker_Second", background);
  // The zoom ratio: the visible width against the frame's width, kept within 0.5 .. 4.
  double ratio = 1.0;
  if (s) {
    double visible = s->viewWindowMax.x - s->viewWindowMin.x, reference = s->frameMaxX - s->frameMinX;
    // The wider the view, the smaller the mark: 840 visible over a frame of 420 gives 2, and a
    // 32-pixel bitmap is drawn 32 / (2 * 2) = 8 pixels wide. A close view of 100 is held at 0.5
    // and gives 32.
    if (visible > 0 && reference > 0) ratio = std::clamp(visible / reference, 0.5, 4.0);
  }
  // One channel under 128 is enough to count as dark. Dark backgrounds are combined by OR, light
  // ones by AND; pixels of the background's own colour then leave an empty background unchanged.
  bool dark = GetRValue(background) < 128 || GetGValue(background) < 128 || GetBValue(background) < 128;
  HDC source = CreateCompatibleDC(dc);
  for (const hubrix::logview::LogMark& mark : v.model.marks) {
    if (!v.model.HasPosition(mark.element)) continue;
    const LogElement& e = v.model.elements[mark.element];
    if (e.field != field || e.sub != sub || e.page != page || !WellInsideView(e.x, e.y)) continue;
    HBITMAP bitmap = mark.current ? v.markFirst : v.markSecond;
    BITMAP info;
    if (!bitmap || !GetObjectA(bitmap, sizeof info, &info)) continue;
    POINT at;
    PointFromUserToSreen(e.x, e.y, &at);
    int w = static_cast<int>(info.bmWidth / (2 * ratio)), h = static_cast<int>(info.bmHeight / (2 * ratio));
    HGDIOBJ old = SelectObject(source, bitmap);
    // The lower left corner of the bitmap lies on the point, hence at.y - h.
    StretchBlt(dc, at.x, at.y - h, w, h, source, 0, 0, info.bmWidth, info.bmHeight, dark ? SRCPAINT : SRCAND);
    SelectObject(source, old);
  }
  DeleteDC(source);
}

int LogViewerErrorToolTip(int sub, int page) {
  Viewer& v = V();
  if (v.model.marks.empty() || !v.window) return 0;
  DestroyTip();
  HWND main = hubrix::MainWindow();
  POINT cursor;
  GetCursorPos(&cursor);
  ScreenToClient(main, &cursor);
  double x = 0, y = 0;
  PointFromSreenToUser(&cursor, &x, &y);
  const ApplDllVezMu* host = hubrix::Host();
  double scale = host && host->drawing_size ? host->drawing_size->drawingScale : 1.0;
  // The hit area is a square around the cursor, 9 units each way times the drawing scale: 18 at a
  // scale of 2.
  double pick = 9 * scale;
  std::string text;
  for (const hubrix::logview::LogMark& mark : v.model.marks) {
    if (!v.model.HasPosition(mark.element)) continue;
    const LogElement& e = v.model.elements[mark.element];
    if (e.sub != sub || e.page != page || std::abs(e.x - x) > pick || std::abs(e.y - y) > pick) continue;
    if (!text.empty()) text += '\n';
    text += v.model.MessageText(mark.element);
    if (text.size() >= 2048) {
      text.resize(2048);
      text += "...";
      break;
    }
  }
  // The old tip was closed above, so a call away from the marks leaves none.
  if (text.empty()) return 0;
  SetToolTipText(text.c_str());
  if (!v.tipsSetUp) {
    memset(&v.tips, 0, sizeof v.tips);
    v.tips.count = 1;
    v.tips.controls[0] = main;
    v.tips.sources[0] = TOOLTIP_SOURCE_SHARED;
    v.tipsSetUp = true;
  }
  v.tips.current = 1;
  CallTimerToolTipWindow(&v.tips, main);
  return 1;
}

void LogViewerClearDrawLogElem(void) {
  // The lines and the selection stay; the rows lose their mark colours, and a tip of a removed
  // mark is closed.
  V().model.RemoveAllMarks();
  RedrawRows();
  DestroyTip();
}
