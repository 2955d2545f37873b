// The project lists' dialog "FieldList" and its pages (see project_list_dialog.h).
#include "lists/project_list_dialog.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <commctrl.h>
#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/tooltips.h>

#include "common/base/dialog_values.h"
#include "common/lists/tab_tree_tools.h"
#include "common/report/error_report.h"
#include "core/docuvane_state.h"
#include "libs/dbase/code_page_conversion.h"
#include "lists/project_list_ruler.h"
#include "lists/project_list_run.h"
#include "lists/project_list_settings.h"
#include "lists/project_list_source.h"
#include "lists/project_list_text.h"
#include "records/ond.h"

namespace docuvane {

// Runs the modal project list dialog: six tab pages, a text preview and a ruler over it. The
// controls write straight into the live settings, and the preview is rebuilt or its tab stops
// reset from them, so a change shows before anything is saved. The windows, the font and the page
// index sit in one static state, and the page procedure uses that index to decide which page it
// serves, so it must match the page being created or destroyed. Tab stops are stored as running
// sums but edited as single widths.
void TabStopsToWidths(const int32_t* stops, int32_t* widths) {
  // Stops 20, 30, 35 give the widths 20, 10, 5; the first width is measured from zero.
  for (int k = 0; k < kTabStops; ++k) widths[k] = stops[k] - (k ? stops[k - 1] : 0);
}

// The inverse of TabStopsToWidths: each stop is the sum of all widths up to it, so changing one
// width shifts every later stop by the same amount.
void WidthsToTabStops(const int32_t* widths, int32_t* stops) {
  int32_t sum = 0;
  for (int k = 0; k < kTabStops; ++k) stops[k] = sum += widths[k];
}

namespace {

constexpr int kPreview = 1670, kTabs = 1651, kWriteText = 1623, kOpenText = 1625, kListHelp = 2082, kRulerId = 1671;
constexpr int kPages = 6;
constexpr int kPageA = 0, kPageB = 1, kPageC = 2, kPageD = 3, kPageE = 4, kPageF = 5;
constexpr int kListHelpContext = 900;
constexpr int kRulerHeight = 12;
constexpr UINT_PTR kWidthRepeatTimer = 32000;  // Drawcore's repeat of a held spin button
const char* const kPageTemplates[kPages] = {"FieldListBox_A", "FieldListBox_B", "FieldListBox_C",
                                            "FieldListBox_D", "FieldListBox_E", "FieldListBox_F"};

// The single instance outlives the dialog. CloseFieldList sets the handles back to null, and the
// preview functions take a null dialog as closed and do nothing.
struct FieldListDialogState {
  HWND dialog = nullptr;
  HWND page = nullptr;
  HWND ruler = nullptr;
  HFONT font = nullptr;
  int pageIndex = 0;  // remembered for the module's lifetime
  // False until InitFieldList has finished, so the moves and sizes of the setup itself are not
  // recorded as the user's placement.
  bool placed = false;
  ToolTipSet pageTips{};  // page D's tooltips
};
FieldListDialogState& ListDialog() {
  static FieldListDialogState state;
  return state;
}
ProjectListSettings& LiveLists() { return ProjectLists().live; }

// ---- The check boxes of pages A, B and C ----

struct PageCheck {
  // The pages reuse the same control numbers (32101 exists on A, B, C and D), so a box is
  // identified only by page and control together.
  int page, control;
  int32_t ProjectListSettings::*member;
};
// InitPage reads this table to set the boxes and PageCommand to store them, so a new plain check
// box needs just an entry here. Box 32107 of page C is absent because its value lies outside
// ProjectListSettings.
const PageCheck kChecks[] = {
    {kPageA, 32101, &ProjectListSettings::ProjetIndent},     {kPageA, 32102, &ProjectListSettings::ProjetName},
    {kPageA, 32103, &ProjectListSettings::ProjetDesigner},   {kPageA, 32104, &ProjectListSettings::HeadLine},
    {kPageA, 32105, &ProjectListSettings::FieldList},        {kPageA, 32106, &ProjectListSettings::NoUsedFieldList},
    {kPageA, 32107, &ProjectListSettings::NoUsedFieldNoList}, {kPageA, 32108, &ProjectListSettings::UsedNosetFieldList},
    {kPageA, 32109, &ProjectListSettings::PlaceList},        {kPageB, 32101, &ProjectListSettings::FieldNumber},
    {kPageB, 32103, &ProjectListSettings::FieldName_1},      {kPageB, 32104, &ProjectListSettings::FieldName_2},
    {kPageB, 32105, &ProjectListSettings::FieldWiewd},       {kPageB, 32106, &ProjectListSettings::FieldState},
    {kPageB, 32107, &ProjectListSettings::FieldDesigner},    {kPageB, 32108, &ProjectListSettings::FieldKabel},
    {kPageB, 32109, &ProjectListSettings::FieldLogPlan},     {kPageB, 32110, &ProjectListSettings::FieldEmblema},
    {kPageC, 32101, &ProjectListSettings::PlaceField},       {kPageC, 32103, &ProjectListSettings::PlaceName},
    {kPageC, 32104, &ProjectListSettings::PlaceState},       {kPageC, 32105, &ProjectListSettings::PlacePanel},
    {kPageC, 32106, &ProjectListSettings::PlaceElrePlan},    {kPageD, 32101, &ProjectListSettings::ProjectListDBASE},
    {kPageD, 32103, &ProjectListSettings::FieldListDBASE},
};

void CheckListButton(HWND dialog, int control, bool on) { CheckDlgButton(dialog, control, on ? BST_CHECKED : BST_UNCHECKED); }
void EnableListControl(HWND dialog, int control, bool on) { EnableWindow(GetDlgItem(dialog, control), on ? TRUE : FALSE); }

// ---- The preview and the ruler ----

int RulerUnit() { return LiveLists().Font ? LOWORD(GetDialogBaseUnits()) : 6; }

void ShowTabStops() {
  FieldListDialogState& d = ListDialog();
  if (!d.dialog) return;
  HWND preview = GetDlgItem(d.dialog, kPreview);
  SendMessageA(preview, EM_SETTABSTOPS, kTabStops, reinterpret_cast<LPARAM>(LiveLists().TabStops));
  // An edit control does not redraw itself after EM_SETTABSTOPS, so the preview is invalidated
  // here, and the ruler with it to keep both in step.
  InvalidateRect(preview, nullptr, TRUE);
  if (d.ruler) InvalidateRect(d.ruler, nullptr, TRUE);
}

// Builds the list from the live settings into one string and replaces the whole preview text.
// Without an open dialog it does nothing.
void RebuildPreview() {
  FieldListDialogState& d = ListDialog();
  if (!d.dialog) return;
  std::string text;
  StoreListSource source(d.dialog);
  BuildProjectTextList(LiveLists(), ProjectLists().mountingColumn, source, LoadProjectListTexts(), nullptr,
                       [&text](const std::string& line) { text += line + "\r\n"; });
  HWND preview = GetDlgItem(d.dialog, kPreview);
  SetWindowTextA(preview, text.c_str());
  ShowTabStops();
  // The caret at the start, scrolled to it.
  SendMessageA(preview, EM_SETSEL, 0, 0);
  SendMessageA(preview, EM_SCROLLCARET, 0, 0);
}

// The small font is created the first time it is needed and kept until the dialog closes, so
// switching back and forth makes no further fonts. With Font off the preview takes the dialog's
// own font.
void ApplyFont() {
  FieldListDialogState& d = ListDialog();
  if (!d.dialog) return;
  if (LiveLists().Font && !d.font)
    d.font = CreateFontA(6, 2, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                         DEFAULT_QUALITY, FIXED_PITCH, "Fixedsys");
  SendDlgItemMessageA(d.dialog, kPreview, WM_SETFONT,
                      reinterpret_cast<WPARAM>(LiveLists().Font ? d.font : reinterpret_cast<HFONT>(SendMessageA(d.dialog, WM_GETFONT, 0, 0))),
                      TRUE);
  // RulerUnit depends on Font, so the ruler has to be redrawn along with the preview.
  ShowTabStops();
}

// Used by ShowPage and also handed to TabControlNotify as the page factory. An index out of range
// falls back to page A.
HWND CreatePage(HWND tabControl, int index) {
  if (index < 0 || index >= kPages) index = 0;
  // The page's controls are set from the index while it is created.
  ListDialog().pageIndex = index;
  return CreateTabPageDialog(tabControl, Resources(), kPageTemplates[index], FieldListPageDlgProc);
}

void ShowPage(int index) {
  FieldListDialogState& d = ListDialog();
  HWND tabs = GetDlgItem(d.dialog, kTabs);
  // The old page goes before pageIndex changes: its WM_DESTROY looks at pageIndex to decide
  // whether to release page D's tooltips or stop page E's timer.
  if (d.page) DestroyWindow(d.page);
  d.page = nullptr;
  d.pageIndex = index;
  // Selecting a tab by message sends no TCN_SELCHANGE, so the page has to be created explicitly
  // afterwards.
  TabCtrl_SetCurSel(tabs, index);
  d.page = CreatePage(tabs, index);
}

// ---- The ruler's calls ----

const int32_t* RulerStops() { return LiveLists().TabStops; }
bool RulerTabs() { return LiveLists().Space != 0; }
// Dragging needs page E, because a moved stop is passed on through that page's width edits.
bool RulerDragAllowed() { return ListDialog().pageIndex == kPageE; }
void RulerSwitchToLayout() {
  // Set before the page is created, since ShowLayoutPage enables the width edits and their buttons
  // by Space.
  LiveLists().Space = 1;
  ShowPage(kPageE);
  RebuildPreview();
}
void RulerStopMoved(int index, int stop) {
  FieldListDialogState& d = ListDialog();
  // With stops 20, 30, 35, moving index 2 to 42 gives the width 42 - 30 = 12, which goes into edit
  // 32105.
  const int width = stop - (index ? LiveLists().TabStops[index - 1] : 0);
  // The width goes into page E's edit, whose change moves the stops and the preview with it.
  if (d.page && d.pageIndex == kPageE) SetDlgItemInt(d.page, 32103 + index, static_cast<UINT>(width), FALSE);
}

// Puts the ruler as a strip directly above the preview and as wide as it. If the class cannot be
// registered, d.ruler stays null and the dialog goes on without a ruler.
void PlaceRuler(HWND dialog) {
  FieldListDialogState& d = ListDialog();
  const RulerHost host{RulerUnit, RulerStops, RulerTabs, RulerDragAllowed, RulerSwitchToLayout, RulerStopMoved};
  if (!RegisterRulerClass(Resources(), host)) {
    BaseMessageBox(dialog, "Dlg ERROR!!!", "Create TabSetWindow", MB_OK | MB_ICONSTOP);
    return;
  }
  RECT r;
  HWND preview = GetDlgItem(dialog, kPreview);
  GetWindowRect(preview, &r);
  POINT at{r.left, r.top};
  // GetWindowRect gives screen coordinates, while a child window is placed in its parent's client
  // coordinates.
  ScreenToClient(dialog, &at);
  d.ruler = CreateWindowExA(0, kRulerClass, "", WS_CHILD | WS_VISIBLE, at.x, at.y - kRulerHeight - 1, r.right - r.left,
                            kRulerHeight, dialog, reinterpret_cast<HMENU>(kRulerId), Resources(), nullptr);
}

// ---- Placement ----

void RestorePlacement(HWND dialog) {
  const ProjectListSettings& s = LiveLists();
  // One unset value is enough to leave the dialog where its template puts it; a partly known
  // placement is not applied.
  if (s.PointX == kKeepPlacement || s.PointY == kKeepPlacement || s.SizeX == kKeepPlacement ||
      s.SizeY == kKeepPlacement)
    return;
  MoveWindow(dialog, s.PointX, s.PointY, s.SizeX, s.SizeY, TRUE);
}

// Runs on every move and size and writes to the live settings; the values reach the file with the
// next save.
void RememberPlacement(HWND dialog) {
  if (!ListDialog().placed) return;
  RECT r;
  if (!GetWindowRect(dialog, &r)) return;
  ProjectListSettings& s = LiveLists();
  s.PointX = r.left;
  s.PointY = r.top;
  s.SizeX = r.right - r.left;
  s.SizeY = r.bottom - r.top;
}

void OpenHelp(int context) {
  char help[MAX_PATH] = {0};
  if (SetSystemHelpName("Project", help, sizeof help)) HtmlHelpA(GetDesktopWindow(), help, HH_HELP_CONTEXT, context);
}

// ---- Pages D, E and F ----

bool StoreWritable() {
  const Ond* ond = TheOnd();
  return ond && ond->project_writable != 0;
}

void ShowTablePage(HWND page) {
  const ProjectListSettings& s = LiveLists();
  const bool writable = StoreWritable();
  EnableListControl(page, 32102, s.ProjectListDBASE && writable);
  EnableListControl(page, 32104, s.FieldListDBASE && writable);
  // On page D the number kTabs belongs to the button that writes both tables, not to the tab
  // control. One ticked table is enough to enable it.
  EnableListControl(page, kTabs, (s.ProjectListDBASE || s.FieldListDBASE) && writable);
  SetDlgItemTextA(page, 32107,
                  s.ProjectListDBASE ? ProjectListFilePath(s.ProjectListDBASEName, ".Dbf").c_str() : " - ");
  SetDlgItemTextA(page, 32108, s.FieldListDBASE ? ProjectListFilePath(s.FieldListDBASEName, ".Dbf").c_str() : " - ");
  dbase::ShowDbaseCodePageChoice(page, 1617, 1515);
}

void ShowLayoutPage(HWND page) {
  const ProjectListSettings& s = LiveLists();
  CheckRadioButton(page, 32101, 32102, s.Space ? 32102 : 32101);
  CheckRadioButton(page, 32111, 32112, s.Font ? 32112 : 32111);
  int32_t widths[kTabStops];
  TabStopsToWidths(s.TabStops, widths);
  for (int k = 0; k < kTabStops; ++k) {
    // Setting the text sends EN_CHANGE, which comes back through PageCommand to WidthChanged. A
    // width within 5..500 equals the stored one there, so nothing is altered while the page is
    // being filled.
    SetDlgItemInt(page, 32103 + k, static_cast<UINT>(widths[k]), FALSE);
    EnableListControl(page, 32103 + k, s.Space != 0);
    // The plus button is disabled at 500 and the minus button at 5, the same limits WidthChanged
    // applies.
    EnableListControl(page, 32203 + k, s.Space && widths[k] < 500);
    EnableListControl(page, 32303 + k, s.Space && widths[k] > 5);
  }
}

void ShowTextFilePage(HWND page) {
  SetDlgItemInt(page, 32102, static_cast<UINT>(LiveLists().ValueDelta), FALSE);
  SetDlgItemTextA(page, 32104, ProjectListFilePath(LiveLists().ProjectListTxtName, ".Txt").c_str());
}

// Runs inside the page's WM_INITDIALOG and fills the controls from the live settings, so a page
// shown again reflects changes made elsewhere in the meantime.
void InitPage(HWND page, int index) {
  const ProjectListSettings& s = LiveLists();
  for (const PageCheck& c : kChecks)
    if (c.page == index) CheckListButton(page, c.control, s.*c.member != 0);
  if (index == kPageB || index == kPageC) {
    // The field name and the place designation are always written.
    CheckListButton(page, 32102, true);
    EnableListControl(page, 32102, false);
  }
  if (index == kPageC) CheckListButton(page, 32107, ProjectLists().mountingColumn != 0);
  if (index == kPageD) {
    // The tooltips of the conversion choice and of the two table buttons, from the module's strings.
    ToolTipSet& tips = ListDialog().pageTips;
    // The tooltip set is shared by every creation of page D, so what the previous page left in it
    // is cleared first.
    memset(&tips, 0, sizeof tips);
    SetModulRc(Resources());
    SetToolTipWindow(&tips, page, 1516, 12001, TOOLTIP_SOURCE_MODULE);
    SetToolTipWindow(&tips, page, 32102, 823, TOOLTIP_SOURCE_MODULE);
    SetToolTipWindow(&tips, page, 32104, 824, TOOLTIP_SOURCE_MODULE);
    // The limit of 20 characters matches the 21 bytes, terminator included, with which PageCommand
    // reads the names back.
    SendDlgItemMessageA(page, 32105, EM_LIMITTEXT, 20, 0);
    SendDlgItemMessageA(page, 32106, EM_LIMITTEXT, 20, 0);
    SetDlgItemTextA(page, 32105, s.ProjectListDBASEName);
    SetDlgItemTextA(page, 32106, s.FieldListDBASEName);
    ShowTablePage(page);
  }
  if (index == kPageE) ShowLayoutPage(page);
  if (index == kPageF) {
    SendDlgItemMessageA(page, 32103, EM_LIMITTEXT, 20, 0);
    SetDlgItemTextA(page, 32103, s.ProjectListTxtName);
    ShowTextFilePage(page);
  }
}

// Every width change ends here, whether typed, clicked or dragged on the ruler. With stops 20, 30,
// 35, typing 12 for k = 1 gives 20, 32, 37.
void WidthChanged(HWND page, int k) {
  BOOL ok = FALSE;
  const UINT typed = GetDlgItemInt(page, 32103 + k, &ok, FALSE);
  // An empty or unreadable edit, as happens in the middle of typing, leaves the stops as they are.
  if (!ok) return;
  int32_t widths[kTabStops];
  TabStopsToWidths(LiveLists().TabStops, widths);
  // A typed 3 counts as 5 and 700 as 500. The edit keeps the typed text, since rewriting it would
  // disturb the typing.
  const int32_t width = static_cast<int32_t>(typed < 5 ? 5 : (typed > 500 ? 500 : typed));
  // Also ends the notifications caused by the program's own writes to the edits.
  if (widths[k] == width) return;
  widths[k] = width;
  WidthsToTabStops(widths, LiveLists().TabStops);
  EnableListControl(page, 32203 + k, LiveLists().Space && width < 500);
  EnableListControl(page, 32303 + k, LiveLists().Space && width > 5);
  ShowTabStops();
}

// The check boxes are handled first through the table, since they work alike on every page that
// has them; the switch then deals with what is special to each page.
INT_PTR PageCommand(HWND page, int id, int code) {
  FieldListDialogState& d = ListDialog();
  ProjectListSettings& s = LiveLists();
  const int index = d.pageIndex;
  for (const PageCheck& c : kChecks)
    if (c.page == index && c.control == id) {
      s.*c.member = IsDlgButtonChecked(page, id) == BST_CHECKED ? 1 : 0;
      // Page D's boxes decide which buttons are enabled and which paths are shown, so that page is
      // refreshed instead of the preview.
      if (index == kPageD) ShowTablePage(page);
      else RebuildPreview();
      return TRUE;
    }
  switch (index) {
    case kPageC:
      if (id == 32107) {
        ProjectLists().mountingColumn = IsDlgButtonChecked(page, id) == BST_CHECKED ? 1 : 0;
        RebuildPreview();
      }
      return TRUE;
    case kPageD:
      if (id == 32102) StartProjectListRun(d.dialog, kListFieldTable);
      else if (id == 32104) StartProjectListRun(d.dialog, kListPlaceTable);
      else if (id == kTabs) StartProjectListRun(d.dialog, kListBothTables);
      else if ((id == 32105 || id == 32106) && code == EN_CHANGE) {
        GetDlgItemTextA(page, id, id == 32105 ? s.ProjectListDBASEName : s.FieldListDBASEName, 21);
        // Shows the resulting path while the name is being typed. It writes to the path fields and
        // not to the name edits, so it does not trigger itself.
        ShowTablePage(page);
      } else if (id == 1516) {
        int changed = 0;
        dbase::ChooseDbaseCodePageDlg(page, Resources(), &changed, 1516);
        ShowTablePage(page);
      }
      return TRUE;
    case kPageE:
      if (id == 32101 || id == 32102) {
        s.Space = id == 32102 ? 1 : 0;
        ShowLayoutPage(page);
        RebuildPreview();
      } else if (id == 32111 || id == 32112) {
        s.Font = id == 32112 ? 1 : 0;
        // The font does not change the list's text, so the preview is not rebuilt.
        ApplyFont();
      } else if (id >= 32103 && id <= 32110 && code == EN_CHANGE) {
        WidthChanged(page, id - 32103);
      } else if (((id >= 32203 && id <= 32210) || (id >= 32303 && id <= 32310)) && code == BN_CLICKED) {
        const bool plus = id < 32300;
        // Plus buttons start at 32203 and minus buttons at 32303. Control 32305 is a minus button
        // with k = 2 and acts on edit 32105.
        const int k = id - (plus ? 32203 : 32303);
        int width = 0;
        SpinDlgItemInt(page, 32103 + k, plus ? s.ValueDelta : -s.ValueDelta, 5, 500, &width);
        // If the edit's change notification has already applied the new width, this call finds it
        // equal and returns.
        WidthChanged(page, k);
      }
      return TRUE;
    case kPageF:
      if (id == 32101) {
        ResetProjectListSettings();
        // The reset replaces the settings under the open page, so its controls are filled again,
        // followed by the font and the preview. Other pages read the new values when they are next
        // created.
        InitPage(page, kPageF);
        ApplyFont();
        RebuildPreview();
      } else if (id == 32202 || id == 32302) {
        int delta = s.ValueDelta;
        SpinDlgItemInt(page, 32102, id == 32202 ? 1 : -1, 1, 10, &delta);
        s.ValueDelta = delta;
      } else if (id == 32103 && code == EN_CHANGE) {
        GetDlgItemTextA(page, 32103, s.ProjectListTxtName, 21);
        ShowTextFilePage(page);
      }
      return TRUE;
  }
  return FALSE;
}

// ---- The dialog ----

void InitFieldList(HWND dialog) {
  FieldListDialogState& d = ListDialog();
  // Must be set first: the font, tab stop and preview functions called below return at once while
  // it is null.
  d.dialog = dialog;
  d.placed = false;
  // Loaded before everything that depends on it: the placement, the font, the page's controls and
  // the preview.
  LoadProjectListSettings();
  dbase::LoadDbaseTxtKonvert();
  RestorePlacement(dialog);
  FillTabControl(dialog, Resources(), kTabs, kPages, 800);
  PlaceRuler(dialog);
  ApplyFont();
  // Reopens the page shown last, because pageIndex survives the closing of the dialog.
  ShowPage(d.pageIndex);
  RebuildPreview();
  d.placed = true;
}

// Ends the dialog for both OK (1) and Cancel (0) and releases what InitFieldList and the pages
// created.
void CloseFieldList(HWND dialog, INT_PTR result) {
  FieldListDialogState& d = ListDialog();
  if (d.page && d.pageIndex == kPageF) {
    // The step is read back when the page closes.
    BOOL ok = FALSE;
    const UINT delta = GetDlgItemInt(d.page, 32102, &ok, FALSE);
    // Typing in the step edit is not handled as it happens, so the value is fetched here and
    // limited: 0 becomes 1 and 15 becomes 10. This comes before the save so that it is included.
    if (ok) LiveLists().ValueDelta = static_cast<int32_t>(delta < 1 ? 1 : (delta > 10 ? 10 : delta));
  }
  // The list settings are written with OK alone, while the dBASE conversion choice below is saved
  // either way.
  if (result == 1) SaveProjectListSettings();
  dbase::SaveDbaseTxtKonvert();
  if (d.page) DestroyWindow(d.page);
  d.page = nullptr;
  if (d.ruler) DestroyWindow(d.ruler);
  d.ruler = nullptr;
  if (d.font) DeleteObject(d.font);
  d.font = nullptr;
  d.dialog = nullptr;
  EndDialog(dialog, result);
}

}  // namespace

// Closes no window and frees no font, so it belongs after CloseFieldList has released them. It
// also makes page A the first page again.
void ForgetFieldListDialog() { ListDialog() = FieldListDialogState(); }

void ShowProjectLists(HWND owner) {
  DialogBoxParamA(Resources(), "FieldList", owner, FieldListDlgProc, 0);
}

INT_PTR CALLBACK FieldListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  FieldListDialogState& d = ListDialog();
  switch (message) {
    case WM_INITDIALOG:
      InitFieldList(dialog);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (n && static_cast<int>(n->idFrom) == kTabs) {
        // Starts as the current page, so a notification that leaves it untouched keeps the index.
        int selected = d.pageIndex;
        TabControlNotify(&d.page, Resources(), d.pageIndex, n, &selected, CreatePage, 810);
        d.pageIndex = selected;
      }
      return TRUE;
    }
    case WM_MOVE:
    case WM_SIZE:
      RememberPlacement(dialog);
      return FALSE;
    case WM_HELP:
      // Page A has help context 901 and page F 906; 900 is the dialog's general help.
      OpenHelp(kListHelpContext + 1 + d.pageIndex);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kWriteText:
          StartProjectListRun(dialog, kListTextFile);
          return TRUE;
        case kOpenText:
          OpenErrorReportFile(dialog, 0, -1, LiveLists().ProjectListTxtName);
          return TRUE;
        case kListHelp:
          OpenHelp(kListHelpContext);
          return TRUE;
        case IDOK:
        case IDCANCEL:
          // While a run is active, OK and Cancel are swallowed, so the window handed to the run is
          // not closed beneath it.
          if (ListRun().running) return TRUE;
          CloseFieldList(dialog, LOWORD(wParam) == IDOK ? 1 : 0);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

INT_PTR CALLBACK FieldListPageDlgProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  FieldListDialogState& d = ListDialog();
  switch (message) {
    case WM_INITDIALOG:
      // Relies on CreatePage having stored the index before creating the window.
      InitPage(page, d.pageIndex);
      return TRUE;
    case WM_SETCURSOR:
      if (d.pageIndex == kPageD) CallToolTipWindow(&d.pageTips, page, wParam, lParam);
      return FALSE;
    case WM_DRAWITEM: {
      // Page E's width buttons: "+" and "-", repeating their click while held (Drawcore's timer).
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || d.pageIndex != kPageE) return FALSE;
      // The same split as in PageCommand: numbers below 32300 are plus buttons.
      const bool plus = item->CtlID < 32300;
      RECT place = item->rcItem;
      DrawFrameControl(item->hDC, &place, DFC_BUTTON,
                       DFCS_BUTTONPUSH | ((item->itemState & ODS_SELECTED) ? DFCS_PUSHED : 0u) |
                           ((item->itemState & ODS_DISABLED) ? DFCS_INACTIVE : 0u));
      DrawTextA(item->hDC, plus ? "+" : "-", 1, &place, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      CheckIncrementButton(item, plus ? 1 : 2, page);
      return TRUE;
    }
    case WM_TIMER:
      if (d.pageIndex == kPageD && wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&d.pageTips, page);
      if (d.pageIndex == kPageE && wParam == kWidthRepeatTimer) IncrementButtonTimer(1, page);
      return TRUE;
    // Cleans up by the current index, so pageIndex must still name the page being destroyed.
    case WM_DESTROY:
      if (d.pageIndex == kPageD) DestroyToolTipWindow(&d.pageTips, page);
      if (d.pageIndex == kPageE) KillTimer(page, kWidthRepeatTimer);
      return FALSE;
    case WM_COMMAND:
      return PageCommand(page, LOWORD(wParam), HIWORD(wParam));
  }
  return FALSE;
}

}  // namespace docuvane
