// The three terminal data search dialogs on one procedure: "SorkapAdatKeresesBox" (every
// property), "SorkapLecKeresesBox" (by strip) and "SorkapTipusKeresesBox" (by type). Each shows
// what the sheet scan found, ends with a search kind to highlight, or highlights at once.
#include <stdio.h>
#include <string.h>

#include <string>

#include <commctrl.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "frame/circuit_state.h"
#include "grid/highlight_markers.h"
#include "terminals/junction_search.h"
#include "terminals/strip_lists.h"
#include "terminals/terminal_data_search.h"

namespace schemora {

namespace {

// Fills the strip and type lists from the shared scan result, SheetScan(), picks the first found
// entry of each, and lets later selections change that choice. After a choice, ShowFound works out
// again which buttons and boxes apply. A result button stores its kind in the scan and ends the
// dialog with 1, while a highlight button marks cells and leaves the dialog open. A template may
// lack some controls, so the helpers look a control up before using it. The scan must be filled
// before the dialog opens: OpenTerminalDataSearch does that, ShowTerminalSearchDialog alone does
// not.
constexpr int kStripList = 10207, kTypeList = kStripListControl, kPagesButton = 10414, kClearMarkers = 26018;
constexpr int kStripFound = 29006, kTypeFound = 29007, kStripHighlight = 29011, kTypeHighlight = 29012;
constexpr int kHelpButton = 2082, kResetItem = 1006, kYesNo = 4, kQuestionIcon = 32;
constexpr int kFoundText = 156, kNotFoundText = 157, kStripWord = 180;

// One static instance serves the three templates. The default widths and the measured flag outlive
// a dialog; the list handle and tooltips are set anew at each opening.
struct SearchDialogMemory {
  bool measured = false;
  int32_t defaults[kListMaxColumns] = {};
  int helpTopic = 129;
  HWND list = nullptr;
  ToolTipSet tips{};
};
SearchDialogMemory& Memory() {
  static SearchDialogMemory memory;
  return memory;
}

std::string FoundText(bool found) {
  return found ? SearchText(kFoundText, false, "Van......") : SearchText(kNotFoundText, false, "Nincs.......");
}

void Enable(HWND dialog, int id, bool on) {
  if (HWND c = GetDlgItem(dialog, id)) EnableWindow(c, on ? TRUE : FALSE);
}
// A null text leaves the caption as it stands.
void Check(HWND dialog, int id, bool on, const char* text) {
  if (!GetDlgItem(dialog, id)) return;
  CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED);
  if (text) SetDlgItemTextA(dialog, id, text);
}

// The property of each search kind: whether the sheet has it.
bool KindFound(int kind) {
  const TerminalScan& s = SheetScan();
  // Type and strip depend on the current choice as well as on the scan; the other kinds read scan
  // totals alone.
  switch (kind) {
    case kSearchType: return s.chosenType >= 0 && s.chosenTypeFound;
    case kSearchStrip: return s.chosenStrip >= 0 && s.chosenStripFound;
    case kSearchNumbered: return s.numbered != 0;
    case kSearchFixed: return s.fixed != 0;
    case kSearchFirstJumper: return s.firstJumper != 0;
    case kSearchFirstRail: return s.firstRail != 0;
    case kSearchSecondJumper: return s.secondJumper != 0;
    case kSearchSecondRail: return s.secondRail != 0;
    default: return false;
  }
}

// The result buttons with their kind and the message asked when the sheet has none; the highlight
// buttons with their kind.
struct KindButton {
  int button, kind, message;
};
// The order matters: the double-click handlers take index 0 as the type button and index 1 as the
// strip button.
constexpr KindButton kResultButtons[] = {{22102, kSearchType, 808},         {22101, kSearchStrip, 807},
                                         {22103, kSearchNumbered, 809},     {26014, kSearchFixed, 810},
                                         {22104, kSearchFirstJumper, 820},  {22105, kSearchFirstRail, 821},
                                         {22107, kSearchSecondJumper, 822}, {22108, kSearchSecondRail, 823}};
constexpr KindButton kHighlightButtons[] = {{29012, kSearchType, 0},         {29011, kSearchStrip, 0},
                                            {29013, kSearchNumbered, 0},     {29014, kSearchFixed, 0},
                                            {29015, kSearchFirstJumper, 0},  {29016, kSearchFirstRail, 0},
                                            {29019, kSearchSecondJumper, 0}, {29020, kSearchSecondRail, 0}};

void ShowFound(HWND dialog) {
  const TerminalScan& s = SheetScan();
  for (const KindButton& b : kHighlightButtons) Enable(dialog, b.button, KindFound(b.kind));
  Check(dialog, kTypeFound, KindFound(kSearchType), FoundText(KindFound(kSearchType)).c_str());
  Check(dialog, kStripFound, KindFound(kSearchStrip), FoundText(KindFound(kSearchStrip)).c_str());
  const struct {
    int box;
    int found;
  } boxes[] = {{29008, s.numbered}, {29009, s.fixed}, {29000, s.firstJumper}, {29010, s.firstRail},
               {29017, s.secondJumper}, {29018, s.secondRail}};
  // A property that is not found passes null, so its box is unchecked but keeps its caption.
  for (const auto& b : boxes) Check(dialog, b.box, b.found != 0, b.found ? FoundText(true).c_str() : nullptr);
}

void FillStripList(HWND dialog) {
  TerminalScan& s = SheetScan();
  HWND list = GetDlgItem(dialog, kStripList);
  if (!list) return;
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  const std::string word = SearchText(kStripWord, true, "l\xe9\x63.......");
  const std::string found = FoundText(true);
  int first = -1;
  for (int i = 0; i < 62; ++i) {
    char line[96];
    const bool on = s.stripFound[i + 1] != 0;
    snprintf(line, sizeof line, "%-2i.%s%s%s", i + 1, word.c_str(), on ? "\t-> " : "", on ? found.c_str() : "");
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
    if (on && first < 0) first = i;
  }
  // LB_SETCURSEL sends no LBN_SELCHANGE, so the choice is stored here directly. The buttons follow
  // when InitSearchDialog goes on to ChooseType.
  s.chosenStrip = first;
  s.chosenStripFound = first >= 0;
  if (first >= 0) SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(first), 0);
}

void ChooseStripLine(HWND dialog, int line) {
  TerminalScan& s = SheetScan();
  // LB_GETCURSEL gives -1 when nothing is selected, which ends here with a beep and the old choice
  // kept.
  if (line < 0 || line >= 62) {
    MessageBeep(0);
    return;
  }
  s.chosenStripFound = s.stripFound[line + 1] != 0;
  // Picking a strip the sheet does not have drops the choice to -1, which disables the strip
  // highlight button.
  s.chosenStrip = s.chosenStripFound ? line : -1;
  ShowFound(dialog);
}

// The type chosen (-1: the first used entry found on the sheet); an entry not found counts as none.
void ChooseType(HWND dialog, int entry) {
  TerminalScan& s = SheetScan();
  const int count = TerminalList().entryCount;
  if (entry < 0) {
    // The walk follows display positions, so "first" means the first in the list as shown, not the
    // lowest entry number.
    for (int p = 0; p < count && entry < 0; ++p) {
      const int e = StripEntryAt(p);
      if (e >= 0 && e + 2 < 32 && s.typeFound[e + 2]) entry = e;
    }
  }
  // Found flags are indexed by type, which is entry + 2: entry 0 reads slot 2, and entry 29 reads
  // slot 31, the last one allowed.
  s.chosenTypeFound = entry >= 0 && entry + 2 < 32 && s.typeFound[entry + 2];
  s.chosenType = s.chosenTypeFound ? entry : -1;
  HWND list = GetDlgItem(dialog, kTypeList);
  // The list control selects by row, so the chosen entry is mapped back to its position.
  if (list && s.chosenType >= 0)
    for (int p = 0; p < count; ++p)
      if (StripEntryAt(p) == s.chosenType) ListControlSetSingleSelection(list, StripListDesc(kStripListSearch), p, 1);
  ShowFound(dialog);
}

void OnTypeSelect(HWND dialog, LPARAM item) {
  if (item < 0 || item >= TerminalList().entryCount || StripEntryAt(static_cast<int>(item)) < 0) {
    MessageBeep(0);
    return;
  }
  ChooseType(dialog, StripEntryAt(static_cast<int>(item)));
}

// A found kind is stored before the dialog ends with 1. Otherwise the user is asked: Yes closes
// with 0 and resultKind still -1, any other answer keeps the dialog open.
void ResultButton(HWND dialog, const KindButton& b) {
  if (KindFound(b.kind)) {
    SheetScan().resultKind = b.kind;
    EndDialog(dialog, 1);
    return;
  }
  if (StrovanBoxQuestion(dialog, Resources(), b.message, "", kQuestionIcon, kYesNo) == IDYES) EndDialog(dialog, 0);
}

void OnTypeDoubleClick(HWND dialog) { ResultButton(dialog, kResultButtons[0]); }

void InitSearchDialog(HWND dialog) {
  SearchDialogMemory& m = Memory();
  ListControlDesc* desc = StripListDesc(kStripListSearch);
  // The widths are copied once, before InitListControlColumns first runs, so the reset command can
  // return to them in later dialogs too.
  if (!m.measured) {
    m.measured = true;
    memcpy(m.defaults, desc->saved_widths, sizeof m.defaults);
  }
  SetDlgSysMenu(dialog);
  const int stops[1] = {12};
  SendDlgItemMessageA(dialog, kStripList, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(stops));
  // The order is rebuilt before the list is filled and before ChooseType walks it by position.
  RebuildTerminalStripOrder();
  m.list = GetDlgItem(dialog, kTypeList) ? InitListControlColumns(dialog, Resources(), desc, kUserListIni) : nullptr;
  if (m.list) FillTerminalStripListView(m.list, desc, 0);
  FillStripList(dialog);
  // Comes after FillStripList because it ends in ShowFound, which displays the strip choice as
  // well as the type choice.
  ChooseType(dialog, -1);
  // The memory is shared between openings, so the old tooltip data is wiped before new tools are
  // added.
  memset(&m.tips, 0, sizeof m.tips);
  SetModulRc(Resources());
  // Pairs of control and tip text. The result and highlight buttons of one kind share a text, as
  // 22102 and 29012 share 4813.
  static const int tips[][2] = {{26018, 4801}, {29012, 4813}, {22102, 4813}, {29011, 4814}, {22101, 4814},
                                {29013, 4815}, {29014, 4816}, {29015, 4817}, {29016, 4818}, {22103, 4815},
                                {26014, 4816}, {22104, 4817}, {22105, 4818}, {22107, 4819}, {29019, 4819},
                                {22108, 4820}, {29020, 4820}, {10414, 4821}};
  for (const auto& t : tips)
    if (GetDlgItem(dialog, t[0])) SetToolTipWindow(&m.tips, dialog, t[0], t[1], TOOLTIP_SOURCE_MODULE);
}

bool OnCommand(HWND dialog, int id, int code) {
  const TerminalScan& s = SheetScan();
  if (id == kStripList) {
    const int line = static_cast<int>(SendDlgItemMessageA(dialog, kStripList, LB_GETCURSEL, 0, 0));
    // A click that moves the selection sends LBN_SELCHANGE before the double click arrives, so the
    // result button sees the new choice.
    if (code == LBN_SELCHANGE) ChooseStripLine(dialog, line);
    else if (code == LBN_DBLCLK) ResultButton(dialog, kResultButtons[1]);
    return true;
  }
  for (const KindButton& b : kResultButtons)
    if (b.button == id) {
      ResultButton(dialog, b);
      return true;
    }
  for (const KindButton& b : kHighlightButtons)
    if (b.button == id) {
      // Passes the current type and strip along with the kind; ShowFound keeps the button disabled
      // while its kind is not found.
      HighlightTerminalCells(b.kind, s.chosenType, s.chosenStrip);
      return true;
    }
  switch (id) {
    case kPagesButton:
      // Needs a chosen type. A return of 1 closes this dialog with 0, so the caller gets no result
      // kind.
      if (s.chosenType < 0) MessageBeep(0);
      else if (ShowTerminalTypeInPages(dialog) == 1) EndDialog(dialog, 0);
      return true;
    case kClearMarkers: ClearHighlightMarkers(1); return true;
    case IDOK:
    case IDCANCEL: EndDialog(dialog, 0); return true;
    case kHelpButton: OpenLogicalHelp(dialog, Memory().helpTopic); return true;
    default: return false;
  }
}

INT_PTR CALLBACK TerminalSearchDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  SearchDialogMemory& m = Memory();
  ListControlDesc* desc = StripListDesc(kStripListSearch);
  switch (message) {
    case WM_INITDIALOG: InitSearchDialog(dialog); return TRUE;
    case WM_COMMAND: return OnCommand(dialog, LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    case WM_NOTIFY:
      ListControlNotify(dialog, kTypeList, reinterpret_cast<const NMHDR*>(lParam), desc, OnTypeSelect, nullptr, nullptr,
                        OnTypeDoubleClick, nullptr, 0);
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item && static_cast<int>(item->CtlID) == kTypeList) DrawTerminalStripListItem(item, m.list, desc, 1);
      return TRUE;
    }
    case WM_HELP: OpenLogicalHelp(dialog, m.helpTopic); return TRUE;
    case WM_SYSCOMMAND:
      // Puts back the widths saved at the first opening. Other system commands return FALSE and
      // get their default handling.
      if (wParam == kResetItem) {
        if (m.list) SetListControlColumnWidths(m.list, *desc, m.defaults);
        return TRUE;
      }
      return FALSE;
    // FALSE lets the normal cursor and activation handling go on after the tooltips have seen the
    // message.
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE: CallToolTipWindow(&m.tips, dialog, wParam, lParam); return FALSE;
    case WM_TIMER: CallTimerToolTipWindow(&m.tips, dialog); return FALSE;
    case WM_DESTROY:
      CloseListControl(&m.list, desc, kUserListIni);
      DestroyToolTipWindow(&m.tips, dialog);
      return FALSE;
    default: return FALSE;
  }
}

}  // namespace

INT_PTR ShowTerminalSearchDialog(HWND parent, const char* name, int helpTopic) {
  Memory().helpTopic = helpTopic;
  // Cleared first, so a kind other than -1 afterwards can only come from a result button of this
  // run.
  SheetScan().resultKind = -1;
  return DialogBoxParamA(Resources(), name, parent, TerminalSearchDlg, 0);
}

int OpenTerminalDataSearch(HWND parent) {
  // Must precede the dialog, whose setup reads the found flags.
  ScanSheetTerminals();
  return static_cast<int>(ShowTerminalSearchDialog(parent, "SorkapAdatKeresesBox", 129));
}

}  // namespace schemora
