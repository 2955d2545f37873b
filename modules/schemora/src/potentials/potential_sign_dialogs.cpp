// The potential sign dialogs: "PotencialSignSet" with its four pages (AC series, DC numbers, bus
// wire, unique name), the placement and designation choices and a live preview of the sign on the
// sheet; "PotencialSignSave", in which OK lets the user choose the signs of the net that follow;
// "PotencialSignSearch", the list of the potentials by name or by net to jump to.
#include <stdio.h>
#include <string.h>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>
#include <htmlhelp.h>

#include "cell_potential_editor.h"
#include "common/base/combo_history.h"
#include "common/base/dialog_placement.h"
#include "common/base/drawing_records.h"
#include "common/lists/field_groups.h"
#include "common/lists/list_control.h"
#include "common/lists/tab_tree_tools.h"
#include "dialog_controls.h"
#include "frame/circuit_state.h"
#include "frame/module_frame.h"
#include "potential_lists.h"
#include "potential_search_dialog.h"
#include "potential_sign_dialogs.h"
#include "records/appl_dll_vez_mu.h"
#include "sign_dialog_state.h"

namespace schemora {

namespace {

constexpr char kHistoryFile[] = "Potential.Ini";
constexpr int kTab = 1651, kList = 1652, kHelp = 2082;
// Control ids count per window: 105 is the prefix combo on the sign dialog and the number combo on
// the AC and DC pages, and the bus wire and unique pages have a control 105 of their own. An id is
// therefore only meaningful together with the window handle it is sent through.
constexpr int kPrefixCombo = 105, kFieldButton = 1616, kHistoryRemove = 32201, kHistoryAdd = 32301;
constexpr int kSearchByName = 32121, kSearchByNet = 32123;
constexpr int kStatusIcon = 10304;
constexpr int kNumberCombo = 105;

using namespace dialogcontrols;

int ComboIndex(HWND d, int id) { return static_cast<int>(SendDlgItemMessageA(d, id, CB_GETCURSEL, 0, 0)); }

ToolTipSet& Tips() {
  static ToolTipSet set;
  return set;
}

// The dialogs are opened with a creation parameter of 0, so their procedures find the shared
// window handles here. The page handle is null while no page stands, and the code that refills the
// page's number combo tests it first.
struct SignDialogWindows {
  HWND dialog = nullptr;
  HWND page = nullptr;
  int pageIndex = 0;
  int filter = 0;
  HWND saveList = nullptr;
  HWND searchList = nullptr;
  bool saveFilled = false, searchFilled = false;
  bool defaultsKept = false;
  int32_t saveDefaults[kListMaxColumns] = {}, searchDefaults[kListMaxColumns] = {};
};
SignDialogWindows& Windows() {
  static SignDialogWindows w;
  return w;
}

// Static because the list control keeps run-time values in the descriptor, such as current_item
// and saved_widths. The widths are the five of SearchDesc with one more column of 22 in front.
ListControlDesc& SaveDesc() {
  static ListControlDesc desc = {"PotencialC1", 0, 6, 0, -1, 1114, kList, {0}, {22, 58, 59, 70, 70, 86}, {22, 58, 59, 70, 70, 86}};
  return desc;
}
ListControlDesc& SearchDesc() {
  static ListControlDesc desc = {"PotencialS1", 0, 5, 0, -1, 1115, kList, {0}, {58, 59, 70, 70, 86}, {58, 59, 70, 70, 86}};
  return desc;
}

// Row i of the combo must stay entry i of the list, since the page handlers use the combo index
// directly on the same vector; a sorting combo would break that. If no entry has the current id,
// selected stays -1, and CB_SETCURSEL with -1 leaves the combo without a selection.
template <typename Entity>
void FillEntityCombo(HWND d, int id, const std::vector<Entity>& list, int32_t current, bool description) {
  SendDlgItemMessageA(d, id, CB_RESETCONTENT, 0, 0);
  int selected = -1;
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string& t = description ? list[i].description : list[i].name;
    SendDlgItemMessageA(d, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t.c_str()));
    if (list[i].id == current) selected = static_cast<int>(i);
  }
  SendDlgItemMessageA(d, id, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

// Only reports the error. The callers carry on afterwards and fill their controls from whatever
// was loaded before the exception.
void StructureError(HWND owner) {
  StrovanBoxQuestion(owner, Resources(), 0, "STROVAN System Error!\nCan not load Potencial structure! [LOG:002]", 16, 0);
}

// Keeps a number within the subgroup, whose highest ordinal is delta + 1. With delta 5, 9 becomes
// 6, 3 stays 3 and 0 (the "*" entry) stays 0; with delta below 1 the result is 1 whatever was
// passed, 0 included.
int LimitNumber(int number, const Potencial_SubGroup& sub) {
  if (sub.delta < 1) return 1;
  return number < sub.delta + 1 ? number : sub.delta + 1;
}

// The number entries of the open page, as the owner-drawn combo shows them.
std::vector<NumberEntry>& PageNumbers() {
  static std::vector<NumberEntry> entries;
  return entries;
}

// Rebuilds the entries and the combo rows together, so that a row index is also an index into
// PageNumbers; the drawing and the selection handlers rely on this. The module's subgroup, its
// series and seriesPotencials must be loaded for the current choice before the call, because the
// entries are computed from them.
void FillNumberCombo(HWND page) {
  PotencialSignRecord& r = WorkingSignRecord();
  std::vector<NumberEntry>& entries = PageNumbers();
  entries = SignNumberEntries(r, ModuleSubGroup(), ModuleAlphabetic(), SignEditor().seriesPotencials);
  SendDlgItemMessageA(page, kNumberCombo, CB_RESETCONTENT, 0, 0);
  int selected = 0;
  const int n = r.mainGroup == 1 ? r.acNumber : r.dcNumber;
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string text = entries[i].number == 0 ? "*" : std::to_string(entries[i].number);
    SendDlgItemMessageA(page, kNumberCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    // The record holds the ordinal within the subgroup, counted from 1, while the entries hold the
    // real number. With first = 21, entry 23 has ordinal 3. 0 stands for "*" on both sides. If
    // nothing matches, row 0 is shown and the record is left as it was.
    const int entryNumber = entries[i].number == 0 ? 0 : entries[i].number - ModuleSubGroup().first + 1;
    if (entryNumber == n) selected = static_cast<int>(i);
  }
  SendDlgItemMessageA(page, kNumberCombo, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
  if (r.mainGroup == 1) {
    char name[64];
    // The sample name is the series name followed by the real number: with first = 21, ordinal 3
    // gives 21 + 3 - 1 = 23. For "*" the first number, 21, is shown.
    snprintf(name, sizeof name, "%s%i", ModuleAlphabetic().name.c_str(),
             ModuleSubGroup().first + (n == 0 ? 1 : n) - 1);
    name[31] = 0;
    SetDlgItemTextA(page, 106, name);
  }
}

// The page's refresh: the name, the sheet, the preview, the status.
void RefreshPage() {
  // The name is built first so that the following steps work from the current record. The sheet is
  // refreshed before the preview because the preview is drawn over it; in the other order the
  // refresh would cover the sign.
  BuildPotencialName(&WorkingSignRecord());
  RajzFrissitVirtKeprol();
  DrawPotencialSignPreview();
  UpdateSignDialogStatus(false);
}

// Used when only the position of the sign changes. The radios are set again from the record
// because one choice can disable others; the name, the number entries and the status are left
// alone, unlike in RefreshPage.
void RefreshPlacement(HWND d) {
  ShowPotencialPlacementRadios(d, WorkingSignRecord());
  RajzFrissitVirtKeprol();
  DrawPotencialSignPreview();
}

// After a change of the designation: the used-number marks follow it.
void RefreshDesignation(HWND d) {
  SetPotencialPrefixControls(d, WorkingSignRecord(), true);
  SignDialogWindows& w = Windows();
  // Only the AC and DC pages have a number combo; on the other two pages control 105 is something
  // else and must not be filled with numbers.
  if (w.page && (WorkingSignRecord().mainGroup == 1 || WorkingSignRecord().mainGroup == 2)) FillNumberCombo(w.page);
  RefreshPage();
}

// Bit 8 of prefixCode, set by button 32528 and cleared by 32527. While it is set the prefix combo
// and its history buttons work and the field button beeps; while it is clear it is the other way
// round.
bool OwnPrefix() { return (WorkingSignRecord().prefixCode & 8) != 0; }

void DrawNumberItem(const DRAWITEMSTRUCT* item) { DrawPotencialNumberItem(item); }

}  // namespace

// Translates the two bit codes into radio groups. In directionCode bits 4 and 8 choose the axis
// and bits 1 and 2 the side, no bit meaning automatic; if both bits of a pair are set, the lower
// one wins. Example: 6 (4 + 2) checks 32502 and 32506, and disables 32504, 32509 and 32510.
void ShowPotencialPlacementRadios(HWND d, PotencialSignRecord r) {
  const int dir = r.directionCode, place = r.placeCode;
  const bool sideAuto = !(dir & 12), vertical = (dir & 4) != 0, horizontal = !vertical && (dir & 8);
  Check(d, 32501, sideAuto);
  Check(d, 32502, vertical);
  Check(d, 32503, horizontal);
  Check(d, 32504, !(dir & 3));
  Check(d, 32505, (dir & 1) != 0);
  Check(d, 32506, !(dir & 1) && (dir & 2));
  Enable(d, 32504, sideAuto);
  // In placeCode only bits 2 and 8 are tested, so a code of 0 shows the same choice as one with
  // bits 1 and 4. Each pair is enabled for its own axis, and both pairs are enabled while the axis
  // is automatic.
  Check(d, 32507, !(place & 2));
  Check(d, 32508, (place & 2) != 0);
  Enable(d, 32507, sideAuto || vertical);
  Enable(d, 32508, sideAuto || vertical);
  Check(d, 32509, !(place & 8));
  Check(d, 32510, (place & 8) != 0);
  Enable(d, 32509, sideAuto || horizontal);
  Enable(d, 32510, sideAuto || horizontal);
}

// The preview is drawn in the highlight colour alone; the output colours are put back afterwards,
// so that the sheet drawn next keeps its own colours.
void DrawPotencialSignPreview() {
  ApplDllVezMu* host = Host();
  if (!host) return;
  // Cleared while drawing, so that the host has no preview callback to run in the middle of this
  // one; it is set again as the last step.
  host->rubber_redraw_callback = nullptr;
  DrawingSettingsBlock* d = host->drawing_settings;
  int32_t colours[32] = {};
  int32_t colourMode = 0;
  if (d) {
    memcpy(colours, d->colourTable, sizeof colours);
    colourMode = d->colourMode;
  }
  // Kept and put back like the colours, so that whatever the drawing calls do to the host's flags
  // does not outlast the preview.
  const int32_t hostFlags = host->host_flags;
  SetUniformDrawColor(static_cast<int>(host->highlight_colour));
  const SignEditorState& e = SignEditor();
  DrawPotencialSignAtCell(1, e.column, e.row, WorkingSignRecord());
  SetDrawLight();
  if (d) {
    memcpy(d->colourTable, colours, sizeof colours);
    d->colourMode = colourMode;
  }
  host->host_flags = hostFlags;
  // From here on the host holds this function as its redraw callback. It takes no arguments and
  // reads the cell and the record at the time of the call, so a later redraw shows the sign as it
  // stands then.
  host->rubber_redraw_callback = DrawPotencialSignPreview;
}

void DrawPotencialNumberItem(const DRAWITEMSTRUCT* item) {
  // An owner-drawn combo without a selection sends itemID as (UINT)-1. The cast turns that into a
  // negative value, and nothing is drawn.
  if (!item || static_cast<int>(item->itemID) < 0) return;
  const PotencialSignRecord& r = WorkingSignRecord();
  const std::vector<NumberEntry>& entries = PageNumbers();
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  // Selection takes precedence over grey in the choice of the background below, so a row that is
  // both selected and focused is drawn dark blue with white text.
  const bool grey = (item->itemState & (ODS_DISABLED | ODS_FOCUS)) != 0;
  const COLORREF back = selected ? RGB(0, 0, 127) : grey ? RGB(192, 192, 192) : GetSysColor(COLOR_WINDOW);
  HDC dc = item->hDC;
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(dc, &item->rcItem, brush);
  DeleteObject(brush);
  SetBkColor(dc, back);
  SetTextColor(dc, selected ? RGB(255, 255, 255) : RGB(0, 0, 0));
  const size_t index = item->itemID;
  char text[32] = "???";
  const NumberEntry* e = index < entries.size() ? &entries[index] : nullptr;
  // The AC page shows the ordinal within the subgroup and the DC page the real number: for entry
  // 23 with first = 21 the row reads 3 on AC and 23 on DC. A missing entry is drawn as "*", the
  // same as entry 0.
  if (r.mainGroup == 1 || r.mainGroup == 2) {
    if (!e || e->number == 0) snprintf(text, sizeof text, "*");
    else if (r.mainGroup == 1) snprintf(text, sizeof text, "%i", e->number - ModuleSubGroup().first + 1);
    else snprintf(text, sizeof text, "%i", e->number);
  }
  RECT rect = item->rcItem;
  rect.left += 2;
  DrawTextEllipsis(dc, text, static_cast<int>(strlen(text)), sizeof text, &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  // "*" stands for no particular number, so it has no use marks, and the remaining code can rely
  // on a valid entry.
  if (!e || e->number == 0 || (r.mainGroup != 1 && r.mainGroup != 2)) return;
  const int height = item->rcItem.bottom - item->rcItem.top;
  // The size follows the row height: a row 18 pixels high gives 18 / 3 - 2 = 4. At 6 pixels or
  // less the radius would no longer be positive.
  const double radius = height / 3.0 - 2;
  const int cy = (item->rcItem.top + item->rcItem.bottom) / 2;
  int x = item->rcItem.left + (r.mainGroup == 1 ? 30 : 40);
  auto octagon = [&](int cx, COLORREF colour) {
    // A small filled octagon: flat sides of half the radius.
    const double a = radius, b = radius / 2;
    // The corners go round clockwise from the upper left, as Polygon joins them in order. With cx
    // = 30 and radius 4 the top side runs from x = 28 to x = 32.
    POINT p[8] = {{static_cast<LONG>(cx - b), static_cast<LONG>(cy - a)}, {static_cast<LONG>(cx + b), static_cast<LONG>(cy - a)},
                  {static_cast<LONG>(cx + a), static_cast<LONG>(cy - b)}, {static_cast<LONG>(cx + a), static_cast<LONG>(cy + b)},
                  {static_cast<LONG>(cx + b), static_cast<LONG>(cy + a)}, {static_cast<LONG>(cx - b), static_cast<LONG>(cy + a)},
                  {static_cast<LONG>(cx - a), static_cast<LONG>(cy + b)}, {static_cast<LONG>(cx - a), static_cast<LONG>(cy - b)}};
    HBRUSH fill = CreateSolidBrush(colour);
    // The old brush has to be selected back before DeleteObject, because GDI does not delete a
    // brush that is still selected into a device context.
    HGDIOBJ old = SelectObject(dc, fill);
    Polygon(dc, p, 8);
    SelectObject(dc, old);
    DeleteObject(fill);
  };
  // Red marks a number used with its number, green one used without it. When both apply the green
  // mark moves 10 pixels to the right; alone it takes the first place, so the colour tells them
  // apart and not the position.
  if (e->usedWithNumber) {
    octagon(x, RGB(180, 0, 0));
    x += 10;
  }
  if (e->usedWithoutNumber) octagon(x, RGB(0, 180, 0));
}

// ---- The pages ----

namespace {

// The page for main group 1. The choices form a chain: a group decides the subgroups and series,
// and a subgroup with a series decides the potentials from which the number entries are made. A
// change higher in the chain therefore reloads what lies below it, and each handled change ends in
// RefreshPage.
INT_PTR CALLBACK PageAC(HWND p, UINT message, WPARAM wParam, LPARAM lParam) {
  SignEditorState& e = SignEditor();
  PotencialSignRecord& r = WorkingSignRecord();
  if (message == WM_DRAWITEM) {
    const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (item && static_cast<int>(item->CtlID) == kNumberCombo) DrawNumberItem(item);
    return TRUE;
  }
  if (message == WM_INITDIALOG) {
    Enable(Windows().dialog, 32120, true);
    Enable(Windows().dialog, 10307, true);
    try {
      // If the record is already in main group 1 nothing is loaded here, and the page shows the
      // lists already held in SignEditor and the module's entities. Whoever opens the dialog on an
      // AC sign must have filled them beforehand.
      if (r.mainGroup != 1) {
        r.mainGroup = 1;
        Potencial_Group& g = ModuleGroup();
        g.Reset();
        g.SetEntityOrder(EntityOrder::Seq);
        e.groups = g.GetGroupsOfMainGroup(1);
        Potencial_SubGroup lister;
        lister.SetEntityOrder(EntityOrder::Seq);
        e.subGroups = lister.GetSubGroupsOfGroup(r.acGroup);
        Potencial_Alphabetic seriesLister;
        seriesLister.SetEntityOrder(EntityOrder::Seq);
        e.series = seriesLister.GetAlphabeticsOfGroup(r.acGroup);
        ModuleSubGroup().LoadEntityById(r.acSubGroup);
        ModuleAlphabetic().LoadEntityById(r.acSeries);
      }
    } catch (const EntityError&) {
      StructureError(p);
    }
    // Groups are listed by description, series and subgroups by name.
    FillEntityCombo(p, 100, e.groups, r.acGroup, true);
    FillEntityCombo(p, 101, e.series, r.acSeries, false);
    FillEntityCombo(p, 103, e.subGroups, r.acSubGroup, false);
    char label[64] = {0};
    LoadStringA(Resources(), r.acGroup == 1 ? 1001 : 1002, label, sizeof label);
    SetDlgItemTextA(p, 104, label);
    // Must precede FillNumberCombo, which reads seriesPotencials to work out which numbers are in
    // use.
    SignEditor().seriesPotencials = LoadSeriesPotencials(p, r.acSubGroup, r.acSeries);
    FillNumberCombo(p);
    RefreshPage();
    return TRUE;
  }
  // The test of the notification code keeps other combo messages, such as focus changes and
  // drop-downs, from reloading the lists.
  if (message != WM_COMMAND || HIWORD(wParam) != CBN_SELCHANGE) return FALSE;
  const int id = LOWORD(wParam);
  const int index = ComboIndex(p, id);
  try {
    if (id == 100) {
      if (index < 0 || index >= static_cast<int>(e.groups.size())) return MessageBeep(0), TRUE;
      if (e.groups[index].id != r.acGroup) {
        r.acGroup = e.groups[index].id;
        Potencial_SubGroup lister;
        lister.SetEntityOrder(EntityOrder::Seq);
        e.subGroups = lister.GetSubGroupsOfGroup(r.acGroup);
        Potencial_Alphabetic seriesLister;
        seriesLister.SetEntityOrder(EntityOrder::Seq);
        e.series = seriesLister.GetAlphabeticsOfGroup(r.acGroup);
        // The old subgroup and series belong to the former group, so the first of each new list
        // takes their place, or 0 when the list is empty. The module's entities are then loaded by
        // these ids, since the limit and the number entries below are computed from them.
        r.acSubGroup = e.subGroups.empty() ? 0 : e.subGroups.front().id;
        r.acSeries = e.series.empty() ? 0 : e.series.front().id;
        ModuleSubGroup().LoadEntityById(r.acSubGroup);
        ModuleAlphabetic().LoadEntityById(r.acSeries);
        // The new subgroup may hold fewer numbers. With delta 3 an earlier choice of 8 is reduced
        // to 4, so that the record does not point past the end of the range.
        r.acNumber = LimitNumber(r.acNumber, ModuleSubGroup());
        FillEntityCombo(p, 101, e.series, r.acSeries, false);
        FillEntityCombo(p, 103, e.subGroups, r.acSubGroup, false);
        SignEditor().seriesPotencials = LoadSeriesPotencials(p, r.acSubGroup, r.acSeries);
        FillNumberCombo(p);
      }
    } else if (id == 101) {
      if (index < 0 || index >= static_cast<int>(e.series.size())) return MessageBeep(0), TRUE;
      if (e.series[index].id != r.acSeries) {
        r.acSeries = e.series[index].id;
        ModuleAlphabetic().LoadEntityById(r.acSeries);
        SignEditor().seriesPotencials = LoadSeriesPotencials(p, r.acSubGroup, r.acSeries);
        FillNumberCombo(p);
      }
    } else if (id == 103) {
      if (index < 0 || index >= static_cast<int>(e.subGroups.size())) return MessageBeep(0), TRUE;
      if (e.subGroups[index].id != r.acSubGroup) {
        r.acSubGroup = e.subGroups[index].id;
        ModuleSubGroup().LoadEntityById(r.acSubGroup);
        r.acNumber = LimitNumber(r.acNumber, ModuleSubGroup());
        SignEditor().seriesPotencials = LoadSeriesPotencials(p, r.acSubGroup, r.acSeries);
        FillNumberCombo(p);
      }
    } else if (id == kNumberCombo) {
      if (index < 0 || index >= static_cast<int>(PageNumbers().size())) return MessageBeep(0), TRUE;
      // The row index itself is stored as the ordinal. This agrees with the matching in
      // FillNumberCombo only while row 0 is "*" and the numbers after it run on without gaps from
      // the subgroup's first.
      r.acNumber = index;
      FillNumberCombo(p);
    } else {
      return FALSE;
    }
  } catch (const EntityError&) {
    StructureError(p);
  }
  RefreshPage();
  return TRUE;
}

// The page for main group 2. It works like the AC page but has no series: the subgroup alone
// decides the number entries, and the record's dc fields are used, so the AC choice survives a
// change of tab.
INT_PTR CALLBACK PageDC(HWND p, UINT message, WPARAM wParam, LPARAM lParam) {
  SignEditorState& e = SignEditor();
  PotencialSignRecord& r = WorkingSignRecord();
  if (message == WM_DRAWITEM) {
    const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (item && static_cast<int>(item->CtlID) == kNumberCombo) DrawNumberItem(item);
    return TRUE;
  }
  if (message == WM_INITDIALOG) {
    Enable(Windows().dialog, 32120, true);
    Enable(Windows().dialog, 10307, true);
    try {
      if (r.mainGroup != 2) {
        r.mainGroup = 2;
        Potencial_Group& g = ModuleGroup();
        g.Reset();
        g.SetEntityOrder(EntityOrder::Seq);
        e.groups = g.GetGroupsOfMainGroup(2);
        // A record without a DC group yet gets its first choice from SelectFirstSubGroup;
        // otherwise the lists are reloaded around the group and subgroup the record already has.
        if (r.dcGroup < 1) {
          SelectFirstSubGroup(p, &r);
        } else {
          Potencial_SubGroup lister;
          lister.SetEntityOrder(EntityOrder::Seq);
          e.subGroups = lister.GetSubGroupsOfGroup(r.dcGroup);
          ModuleSubGroup().LoadEntityById(r.dcSubGroup);
        }
      }
    } catch (const EntityError&) {
      StructureError(p);
    }
    FillEntityCombo(p, 100, e.groups, r.dcGroup, true);
    FillEntityCombo(p, 103, e.subGroups, r.dcSubGroup, false);
    // 0 is passed for the series, which a DC potential does not have.
    SignEditor().seriesPotencials = LoadSeriesPotencials(p, r.dcSubGroup, 0);
    FillNumberCombo(p);
    RefreshPage();
    return TRUE;
  }
  if (message != WM_COMMAND || HIWORD(wParam) != CBN_SELCHANGE) return FALSE;
  const int id = LOWORD(wParam);
  const int index = ComboIndex(p, id);
  try {
    if (id == 100) {
      if (index < 0 || index >= static_cast<int>(e.groups.size())) return MessageBeep(0), TRUE;
      // Choosing the same group again leaves at once, without the refresh that the other branches
      // reach at the end.
      if (e.groups[index].id == r.dcGroup) return TRUE;
      r.dcGroup = e.groups[index].id;
      Potencial_SubGroup lister;
      lister.SetEntityOrder(EntityOrder::Seq);
      e.subGroups = lister.GetSubGroupsOfGroup(r.dcGroup);
      r.dcSubGroup = e.subGroups.empty() ? 0 : e.subGroups.front().id;
      ModuleSubGroup().LoadEntityById(r.dcSubGroup);
      r.dcNumber = LimitNumber(r.dcNumber, ModuleSubGroup());
      FillEntityCombo(p, 103, e.subGroups, r.dcSubGroup, false);
      SignEditor().seriesPotencials = LoadSeriesPotencials(p, r.dcSubGroup, 0);
      FillNumberCombo(p);
    } else if (id == 103) {
      if (index < 0 || index >= static_cast<int>(e.subGroups.size())) return MessageBeep(0), TRUE;
      if (e.subGroups[index].id != r.dcSubGroup) {
        r.dcSubGroup = e.subGroups[index].id;
        ModuleSubGroup().LoadEntityById(r.dcSubGroup);
        r.dcNumber = LimitNumber(r.dcNumber, ModuleSubGroup());
        SignEditor().seriesPotencials = LoadSeriesPotencials(p, r.dcSubGroup, 0);
        FillNumberCombo(p);
      }
    } else if (id == kNumberCombo) {
      if (index < 0 || index >= static_cast<int>(PageNumbers().size())) return MessageBeep(0), TRUE;
      const NumberEntry& entry = PageNumbers()[index];
      // Converted from the entry's real number and not taken from the row: with first = 21, entry
      // 23 is stored as 3 and "*" as 0. The reference into PageNumbers must not be used after
      // FillNumberCombo, which replaces the entries.
      r.dcNumber = entry.number == 0 ? 0 : entry.number - ModuleSubGroup().first + 1;
      FillNumberCombo(p);
    } else {
      return FALSE;
    }
  } catch (const EntityError&) {
    StructureError(p);
  }
  RefreshPage();
  return TRUE;
}

// The page for main group 3 only shows values: it fills its texts when created and handles no
// commands, so the bus wire name in the record is not changed from here.
INT_PTR CALLBACK PageBusWire(HWND p, UINT message, WPARAM, LPARAM) {
  if (message != WM_INITDIALOG) return FALSE;
  PotencialSignRecord& r = WorkingSignRecord();
  // These two controls of the sign dialog are enabled by the AC and DC pages and disabled by this
  // page and the unique page. A new page has to set them too, otherwise they keep the state of the
  // page before.
  Enable(Windows().dialog, 32120, false);
  Enable(Windows().dialog, 10307, false);
  r.mainGroup = 3;
  SetDlgItemTextA(p, 103, Bounded(r.busWireName, sizeof r.busWireName).c_str());
  // Under the GOST setting control 105 shows the number when it is at least 1 and falls back to
  // the name otherwise. Without the setting 105 and 107 are hidden.
  if (GostStandardOn()) {
    if (r.gostBusWireNumber >= 1) SetDlgItemTextA(p, 105, std::to_string(r.gostBusWireNumber).c_str());
    else SetDlgItemTextA(p, 105, Bounded(r.busWireName, sizeof r.busWireName).c_str());
  } else {
    Show(p, 105, false);
    Show(p, 107, false);
  }
  RefreshPage();
  return TRUE;
}

// Separate from Tips() because the page and the sign dialog exist at the same time and both
// register tooltips for the ids kHistoryRemove and kHistoryAdd.
ToolTipSet& PageTips() {
  static ToolTipSet set;
  return set;
}

INT_PTR CALLBACK PageUnique(HWND p, UINT message, WPARAM wParam, LPARAM lParam) {
  PotencialSignRecord& r = WorkingSignRecord();
  switch (message) {
    case WM_SETCURSOR:
    // The tooltip calls only look on; returning FALSE leaves the message to the normal dialog
    // handling.
    case WM_MOUSEACTIVATE: CallToolTipWindow(&PageTips(), p, wParam, lParam); return FALSE;
    case WM_TIMER: CallTimerToolTipWindow(&PageTips(), p); return FALSE;
    case WM_DESTROY: CloseToolTipWindow(&PageTips(), p); return FALSE;
    default: break;
  }
  if (message == WM_INITDIALOG) {
    SetToolTipWindow(&PageTips(), p, kHistoryRemove, 15002, TOOLTIP_SOURCE_MODULE);
    SetToolTipWindow(&PageTips(), p, kHistoryAdd, 15001, TOOLTIP_SOURCE_MODULE);
    Enable(Windows().dialog, 32120, false);
    Enable(Windows().dialog, 10307, false);
    r.mainGroup = 4;
    // 31 characters and the terminating zero make up the 32 that the reading and the history calls
    // below work with.
    SendDlgItemMessageA(p, 105, CB_LIMITTEXT, 31, 0);
    LoadComboHistory(p, 105, "UnigueName", kHistoryFile);
    SetDlgItemTextA(p, 105, Bounded(r.uniqueName, sizeof r.uniqueName).c_str());
    RefreshPage();
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  if (id == 105 && (code == CBN_EDITCHANGE || code == CBN_SELCHANGE)) {
    char text[64] = {0};
    // While typing, the text is read from the edit field. On CBN_SELCHANGE the edit field still
    // holds the previous text, so the chosen row is read from the list instead.
    if (code == CBN_EDITCHANGE) {
      GetDlgItemTextA(p, 105, text, 32);
    } else {
      const int index = ComboIndex(p, 105);
      if (index < 0) return TRUE;
      SendDlgItemMessageA(p, 105, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    }
    text[31] = 0;
    // Refreshing redraws the sheet and the preview, so this is done only when the name really
    // differs from the one in the record.
    if (Bounded(r.uniqueName, sizeof r.uniqueName) != text) {
      Text(r.uniqueName, sizeof r.uniqueName, text);
      RefreshPage();
    }
    return TRUE;
  }
  if (id == kHistoryRemove || id == kHistoryAdd) {
    int changed = 0;
    // The key "UnigueName" has to be spelled the same in the load, delete and add calls; a
    // different spelling would address another history list. The prefix history uses its own key
    // in the same file.
    if (id == kHistoryRemove) DeleteComboTextFromHistory(p, 105, "UnigueName", kHistoryFile, 32, &changed);
    else AddComboTextToHistory(p, 105, "UnigueName", kHistoryFile, 32, &changed);
    return TRUE;
  }
  return FALSE;
}

}  // namespace

// Creates the page for a tab; index is mainGroup - 1, and the two arrays must keep the same order.
// Called for the first page by WM_INITDIALOG and afterwards through TabControlNotify. Creating a
// page also sets mainGroup in the working record, so changing the tab changes the kind of the
// sign.
HWND CreatePotencialSignPage(HWND tab, int index) {
  static const char* const names[] = {"PotencialSignSet_A", "PotencialSignSet_B", "PotencialSignSet_C",
                                      "PotencialSignSet_D"};
  static const DLGPROC procs[] = {PageAC, PageDC, PageBusWire, PageUnique};
  if (index < 0 || index > 3) return nullptr;
  SignDialogWindows& w = Windows();
  w.pageIndex = index;
  // CreateDialogParamA runs the page's WM_INITDIALOG before it returns. Windows().page does not
  // yet hold the new page during that time, which is why the page procedures use their own handle.
  HWND page = CreateDialogParamA(Resources(), names[index], tab, procs[index], 0);
  if (page) {
    RECT r;
    GetClientRect(tab, &r);
    // With FALSE the call reduces the tab control's client area to the part below the tabs. Only
    // its upper left corner is used, as the page keeps the size of its template.
    TabCtrl_AdjustRect(tab, FALSE, &r);
    SetWindowPos(page, nullptr, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(page, SW_SHOW);
  }
  // Also stored when creation failed; the null then keeps the refresh code from sending messages
  // to a page that does not exist.
  w.page = page;
  return page;
}

// ---- "PotencialSignSave" ----

namespace {

// Has to run after each change of the marks, since OK is available only while at least one
// potential is marked.
void UpdateMarkListOk(HWND d) { Enable(d, IDOK, AnyPotencialMarked(SignEditor().saveList)); }

// The marks live in the save list and not in the control, so the control has to be told which row
// to draw again.
void RedrawSaveItem(int item) {
  HWND list = Windows().saveList;
  if (list) SendMessageA(list, LVM_REDRAWITEMS, static_cast<WPARAM>(item), static_cast<LPARAM>(item));
}

// Walks over the rows and asks the control for the selection, so several selected rows are changed
// at once. unmark and mark are handed on to SetPotencialListMark; the callers here set exactly one
// of them.
void MarkSelected(HWND d, bool unmark, bool mark) {
  HWND list = Windows().saveList;
  std::vector<Potencial>& items = SignEditor().saveList;
  for (int i = 0; i < static_cast<int>(items.size()); ++i)
    if (list && (SendMessageA(list, LVM_GETITEMSTATE, static_cast<WPARAM>(i), LVIS_SELECTED) & LVIS_SELECTED)) {
      SetPotencialListMark(items, i, unmark, mark);
      RedrawSaveItem(i);
    }
  UpdateMarkListOk(d);
}

}  // namespace

void OnMarkListClick(HWND d, LPARAM) {
  const ListControlDesc& desc = SaveDesc();
  HWND list = Windows().saveList;
  const int item = desc.current_item;
  if (!list || item < 0) return;
  RECT rect{};
  // LVM_GETITEMRECT takes the wanted kind of rectangle in the left member and overwrites it with
  // the result, so this must be set before the call.
  rect.left = LVIR_BOUNDS;
  SendMessageA(list, LVM_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&rect));
  POINT at;
  GetCursorPos(&at);
  ScreenToClient(list, &at);
  // The click is measured from the left edge of the row, which moves when the list is scrolled
  // sideways. With the row starting at -40 and the mouse at 5 the value is 45, well into the row,
  // and not 5.
  if (IsMarkColumnClick(at.x - rect.left)) {
    // Both flags together are the form the toggle command 32103 uses too: the mark is switched
    // over.
    SetPotencialListMark(SignEditor().saveList, item, true, true);
    RedrawSaveItem(item);
  }
  UpdateMarkListOk(d);
}

void MarkSelectedPotencials(HWND d) { MarkSelected(d, false, true); }
void UnmarkSelectedPotencials(HWND d) { MarkSelected(d, true, false); }

void SetAllPotencialMarks(HWND d, int mark) {
  std::vector<Potencial>& items = SignEditor().saveList;
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    SetPotencialListMark(items, i, mark == 0, mark != 0);
    RedrawSaveItem(i);
  }
  UpdateMarkListOk(d);
}

void ShowMarkListMenu(HWND d) {
  static char mark[24] = "Kijel\xf6l\xe9s..............";
  static char unmark[40] = "Kijel\xf6l\xe9s megsz\xfcntet\xe9se................";
  static char toggle[40] = "Kijel\xf6l\xe9s megford\xedt\xe1sa.................";
  static char all[34] = "Mind kijel\xf6l\xe9se..................";
  static char none[50] = "Minden kijel\xf6l\xe9s megsz\xfcntet\xe9se...................";
  static char dupla[16] = "Dupla..........";
  static bool loaded = false;
  // The texts are read once per module run into the static buffers. LoadStringA cuts a longer text
  // to the buffer, so mark holds at most 23 characters.
  if (!loaded) {
    loaded = true;
    LoadStringA(Resources(), 284, mark, sizeof mark);
    LoadStringA(Resources(), 285, unmark, sizeof unmark);
    LoadStringA(Resources(), 286, toggle, sizeof toggle);
    LoadStringA(Resources(), 287, all, sizeof all);
    LoadStringA(Resources(), 289, none, sizeof none);
    VrSysString(208, dupla, sizeof dupla);
  }
  const std::vector<Potencial>& items = SignEditor().saveList;
  HWND list = Windows().saveList;
  bool selectedUnmarked = false, selectedMarked = false, anyUnmarked = false, anyMarked = false, currentMarkable = false;
  const int current = SaveDesc().current_item;
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    const int32_t s = items[i].state;
    // The edited sign's own row and the rows marked as the same do not count, so a command is
    // greyed when it would concern only such rows.
    if (s & (kMarkOwn | kMarkSame)) continue;
    const bool on = (s & kMarkOn) != 0;
    const bool selected = list && (SendMessageA(list, LVM_GETITEMSTATE, static_cast<WPARAM>(i), LVIS_SELECTED) & LVIS_SELECTED);
    // Selected rows may be mixed: with one marked and one unmarked row selected, both the mark and
    // the unmark command are enabled.
    if (selected && on) selectedMarked = true;
    if (selected && !on) selectedUnmarked = true;
    if (on) anyMarked = true;
    else anyUnmarked = true;
    if (i == current) currentMarkable = true;
  }
  HMENU menu = CreatePopupMenu();
  auto add = [&](const std::string& text, int command, bool enabled) {
    AppendMenuA(menu, MF_STRING | (enabled ? 0 : MF_GRAYED), static_cast<UINT_PTR>(command), text.c_str());
  };
  add(std::string(mark) + "\t  /Insert", 32101, selectedUnmarked);
  add(std::string(unmark) + "\t  /Delete", 32102, selectedMarked);
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  add(std::string(toggle) + "\t  /" + dupla, 32103, currentMarkable);
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  add(all, 32104, anyUnmarked);
  add(none, 32105, anyMarked);
  POINT at;
  GetCursorPos(&at);
  // Without TPM_RETURNCMD the choice arrives at the dialog as WM_COMMAND, so the ids 32101 to
  // 32105 must match the cases in SaveDialogProc.
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, d, nullptr);
  // The menu belongs to no window, so nobody else would release it.
  DestroyMenu(menu);
}

namespace {

INT_PTR CALLBACK SaveDialogProc(HWND d, UINT message, WPARAM wParam, LPARAM lParam) {
  SignDialogWindows& w = Windows();
  ListControlDesc& desc = SaveDesc();
  switch (message) {
    case WM_INITDIALOG:
      w.saveList = InitListControlColumns(d, Resources(), &desc, kUserListIni);
      w.saveFilled = false;
      ListControlResetItems(w.saveList, &desc, static_cast<int>(SignEditor().saveList.size()), 0);
      w.saveFilled = true;
      UpdateMarkListOk(d);
      return TRUE;
    case WM_DRAWITEM: {
      // The rows show the save list, whose items are the list's own potentials.
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      std::vector<Potencial> kept;
      // The row drawing works on LoadedPotencials, so the save list is put there for the one call
      // and the former content is swapped back. Leaving between the two swaps would lose the
      // loaded list.
      kept.swap(LoadedPotencials());
      LoadedPotencials() = SignEditor().saveList;
      DrawPotencialListRow(item, w.saveList, &desc, true);
      LoadedPotencials().swap(kept);
      return TRUE;
    }
    case WM_NOTIFY:
      // Of the two key callbacks the unmarking one comes first and the marking one second; the
      // menu shows them as Delete and Insert.
      ListControlNotify(d, kList, reinterpret_cast<const NMHDR*>(lParam), &desc, OnMarkListClick,
                        UnmarkSelectedPotencials, MarkSelectedPotencials, nullptr, ShowMarkListMenu, 0);
      return TRUE;
    case WM_HELP: Help(d, 235); return TRUE;
    case WM_SYSCOMMAND:
      if (wParam == 1006) {
        SetListControlColumnWidths(w.saveList, desc, w.saveDefaults);
        return TRUE;
      }
      return FALSE;
    case WM_DESTROY: CloseListControl(&w.saveList, &desc, kUserListIni); return FALSE;
    case WM_COMMAND: break;
    default: return FALSE;
  }
  switch (LOWORD(wParam)) {
    case IDOK:
      // OK and button 7 both close with 1, and this flag is the only difference: it tells the rest
      // of the program that the marked signs are to follow the change.
      SignEditor().applyToMarked = true;
      EndDialog(d, 1);
      return TRUE;
    case 7: EndDialog(d, 1); return TRUE;
    // 0 makes ConfirmPotencialSignSave return true, which keeps the sign dialog open.
    case IDCANCEL: EndDialog(d, 0); return TRUE;
    case 32101: MarkSelectedPotencials(d); return TRUE;
    case 32102: UnmarkSelectedPotencials(d); return TRUE;
    case 32103: {
      const int item = desc.current_item;
      SetPotencialListMark(SignEditor().saveList, item, true, true);
      RedrawSaveItem(item);
      UpdateMarkListOk(d);
      return TRUE;
    }
    case 32104: SetAllPotencialMarks(d, 1); return TRUE;
    case 32105: SetAllPotencialMarks(d, 0); return TRUE;
    case kHelp: Help(d, 235); return TRUE;
    default: return FALSE;
  }
}

}  // namespace

// Returns true when the user cancelled and the sign dialog must stay open, and false when it may
// close, whether or not a question was asked. What was chosen is left in applyToMarked and in the
// kMarkOn bits of netPotencials.
bool ConfirmPotencialSignSave(HWND owner) {
  SignEditorState& e = SignEditor();
  e.applyToMarked = false;
  // There is nothing to ask when the sign has no net, when the net has no potentials, or when its
  // single potential is that of the edited cell.
  if (e.netId <= 0 || e.netPotencials.empty() ||
      (e.netPotencials.size() == 1 && e.netPotencials[0].id == e.cellPotencial))
    return false;
  if (!BuildSignSaveList(WorkingSignRecord(), e.netPotencials, e.cellPotencial, &e.saveList)) {
    e.saveList.clear();
    return false;
  }
  SignDialogWindows& w = Windows();
  // Taken once, before this function first opens the list, so that system command 1006 can bring
  // back the widths from before the user's changes.
  if (!w.defaultsKept) {
    memcpy(w.saveDefaults, SaveDesc().saved_widths, sizeof w.saveDefaults);
    memcpy(w.searchDefaults, SearchDesc().saved_widths, sizeof w.searchDefaults);
    w.defaultsKept = true;
  }
  const INT_PTR result = DialogBoxParamA(Resources(), "PotencialSignSave", owner, SaveDialogProc, 0);
  if (result == 0) return true;
  // The save list runs parallel to netPotencials, so the marks go back by position. Only kMarkOn
  // is taken over; the other state bits of the net's potentials stay as they are.
  for (size_t i = 0; i < e.saveList.size() && i < e.netPotencials.size(); ++i)
    e.netPotencials[i].state = (e.netPotencials[i].state & ~kMarkOn) | (e.saveList[i].state & kMarkOn);
  e.saveList.clear();
  return false;
}

// ---- "PotencialSignSearch" ----

namespace {

// Copies the place of the chosen row into the shared search hit, which outlives the dialog and its
// list. Without a valid row and a potential with an id above 0 the hit is emptied and OK is
// disabled, so an old target cannot remain.
void OnSignListSelect(HWND d, LPARAM index) {
  const std::vector<Potencial>& loaded = LoadedPotencials();
  const ListControlDesc& desc = SearchDesc();
  if (desc.item_count > 0 && desc.current_item >= 0 && index >= 0 && static_cast<size_t>(index) < loaded.size() &&
      loaded[index].id > 0) {
    PotencialSearchHit& hit = SearchHit();
    hit.field = loaded[index].field;
    hit.page = loaded[index].page;
    hit.x = loaded[index].x;
    hit.y = loaded[index].y;
    Enable(d, IDOK, true);
  } else {
    ClearSearchHit();
    Enable(d, IDOK, false);
  }
}

INT_PTR CALLBACK SearchDialogProc(HWND d, UINT message, WPARAM wParam, LPARAM lParam) {
  SignDialogWindows& w = Windows();
  ListControlDesc& desc = SearchDesc();
  switch (message) {
    case WM_INITDIALOG: {
      // Places the dialog by the button that the sign dialog handed to SetDialogAnchor just before
      // opening it.
      PlaceDialogBelowAnchor(d);
      ClearSearchHit();
      LoadedPotencials().clear();
      w.searchList = InitListControlColumns(d, Resources(), &desc, kUserListIni);
      const PotencialSignRecord& r = WorkingSignRecord();
      const int filter = r.equalId > 0 ? w.filter : kFilterByNet;
      LoadPotencialsByFilter(d, r, filter);
      FillPotencialList(w.searchList, &desc, r, filter == kFilterByNet);
      // Nothing is chosen yet; OnSignListSelect enables OK once a row with a potential is
      // selected.
      Enable(d, IDOK, false);
      return TRUE;
    }
    case WM_DRAWITEM: DrawPotencialListRow(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), w.searchList, &desc, false); return TRUE;
    case WM_NOTIFY:
      ListControlNotify(d, kList, reinterpret_cast<const NMHDR*>(lParam), &desc, OnSignListSelect, nullptr, nullptr,
                        OnPotencialListDoubleClick, ShowPotencialListMenu, 0);
      return TRUE;
    case WM_HELP: Help(d, 233); return TRUE;
    case WM_SYSCOMMAND:
      if (wParam == 1006) {
        SetListControlColumnWidths(w.searchList, desc, w.searchDefaults);
        return TRUE;
      }
      return FALSE;
    case WM_DESTROY:
      CloseListControl(&w.searchList, &desc, kUserListIni);
      // The loaded list is shared with other code of the module, so it is emptied here; the chosen
      // hit was copied out of it and stays valid.
      LoadedPotencials().clear();
      return FALSE;
    case WM_COMMAND: break;
    default: return FALSE;
  }
  switch (LOWORD(wParam)) {
    case IDOK: EndDialog(d, 1); return TRUE;
    case IDCANCEL:
      // A row may have been selected before the cancel, so its hit has to go.
      ClearSearchHit();
      EndDialog(d, 2);
      return TRUE;
    case kHelp: Help(d, 233); return TRUE;
    default: return FALSE;
  }
}

}  // namespace

// ---- "PotencialSignSet" ----

namespace {

// Sets bits and then clears others, so a bit given in both ends up clear. Button 32502 on code 9
// (8 + 1) gives (9 | 4) & ~8 = 5: the axis changes and side bit 1 stays.
void SetCode(int16_t* code, int set, int clear) { *code = static_cast<int16_t>((*code | set) & ~clear); }

// The controls write straight into the working record and the preview follows. The dialog ends
// with 1 for OK, 2 for cancel, 6 for a jump to a search hit and 7 for button 7; the record is not
// restored on cancel here.
INT_PTR CALLBACK SignDialogProc(HWND d, UINT message, WPARAM wParam, LPARAM lParam) {
  SignEditorState& e = SignEditor();
  SignDialogWindows& w = Windows();
  PotencialSignRecord& r = WorkingSignRecord();
  switch (message) {
    case WM_INITDIALOG: {
      // Must be set before the first page is created, because the pages enable and disable
      // controls of this dialog through it while they initialise.
      w.dialog = d;
      e.signDialog = d;
      ClearSearchHit();
      // Main groups 1 to 4 stand for tabs 0 to 3. For a value outside that range
      // CreatePotencialSignPage creates no page.
      w.pageIndex = r.mainGroup - 1;
      Show(d, 7, e.modeValue != 0);
      POINT cursor;
      GetCursorPos(&cursor);
      DialogBoxPontMelleIgazit(d, &cursor, 64, 64);
      SendDlgItemMessageA(d, kPrefixCombo, CB_LIMITTEXT, 15, 0);
      LoadComboHistory(d, kPrefixCombo, "Prefix", kHistoryFile);
      ShowPotencialPlacementRadios(d, r);
      SetPotencialPrefixControls(d, r, true);
      HWND tab = FillTabControl(d, Resources(), kTab, 4, 1100);
      if (tab) {
        // The pages are part of the dialog's keyboard and control order.
        SetWindowLongA(tab, GWL_EXSTYLE, GetWindowLongA(tab, GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
        TabCtrl_SetCurSel(tab, w.pageIndex);
        // TabCtrl_SetCurSel sends no change notification, so the first page has to be created
        // explicitly.
        CreatePotencialSignPage(tab, w.pageIndex);
      }
      Enable(d, kSearchByNet, r.equalId > 0);
      SetModulRc(Resources());
      SetToolTipWindow(&Tips(), d, kFieldButton, 4630, TOOLTIP_SOURCE_MODULE);
      SetToolTipWindow(&Tips(), d, kHistoryRemove, 15002, TOOLTIP_SOURCE_MODULE);
      SetToolTipWindow(&Tips(), d, kHistoryAdd, 15001, TOOLTIP_SOURCE_MODULE);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (n && static_cast<int>(n->idFrom) == kTab) {
        // The new index is not read from this local variable; CreatePotencialSignPage, passed as
        // the callback, stores it in w.pageIndex itself.
        int selected = w.pageIndex;
        TabControlNotify(&w.page, Resources(), w.pageIndex, n, &selected, CreatePotencialSignPage, 1110);
      }
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item && static_cast<int>(item->CtlID) == kStatusIcon) UpdateSignDialogStatus(true);
      return TRUE;
    }
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE: CallToolTipWindow(&Tips(), d, wParam, lParam); return FALSE;
    case WM_TIMER: CallTimerToolTipWindow(&Tips(), d); return FALSE;
    case WM_HELP: Help(d, 232); return TRUE;
    case WM_DESTROY:
      if (ApplDllVezMu* host = Host()) host->host_flags |= 512;
      // The page goes first, while the dialog handle is still set, and its handle is cleared so
      // that nothing refreshes a destroyed window.
      if (w.page) DestroyWindow(w.page);
      w.page = nullptr;
      CloseToolTipWindow(&Tips(), d);
      w.dialog = nullptr;
      e.signDialog = nullptr;
      return FALSE;
    case WM_COMMAND: break;
    default: return FALSE;
  }
  const int id = LOWORD(wParam), code = HIWORD(wParam);
  switch (id) {
    case IDOK:
      // True means that the user backed out of the save question, so the dialog stays open with
      // the record as edited.
      if (!ConfirmPotencialSignSave(d)) EndDialog(d, 1);
      return TRUE;
    case IDCANCEL: EndDialog(d, 2); return TRUE;
    case 7: EndDialog(d, 7); return TRUE;
    case kPrefixCombo: {
      if (code != CBN_EDITCHANGE && code != CBN_SELCHANGE) return FALSE;
      // A prefix of one's own can be typed only while bit 8 is set; otherwise the prefix comes
      // from the field chosen with the field button. The beep refuses the input and the message
      // counts as handled.
      if (!OwnPrefix()) return MessageBeep(0), TRUE;
      char text[64] = {0};
      if (code == CBN_EDITCHANGE) {
        GetDlgItemTextA(d, kPrefixCombo, text, 16);
      } else {
        const int index = ComboIndex(d, kPrefixCombo);
        if (index < 0) return TRUE;
        SendDlgItemMessageA(d, kPrefixCombo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
      }
      text[15] = 0;
      if (Bounded(r.prefix, sizeof r.prefix) != text) {
        Text(r.prefix, sizeof r.prefix, text);
        // The number entries are computed from the record, prefix included, so they are rebuilt
        // before the refresh.
        if (w.page && (r.mainGroup == 1 || r.mainGroup == 2)) FillNumberCombo(w.page);
        RefreshPage();
      }
      return TRUE;
    }
    case kFieldButton: {
      if (OwnPrefix()) return MessageBeep(0), TRUE;
      const int field = SelectFieldDialog(d, 0, 0, r.prefixField);
      // A result below 1 means no field was chosen, and the former one is kept.
      if (field >= 1) {
        r.prefixField = static_cast<int16_t>(field);
        RefreshDesignation(d);
      }
      return TRUE;
    }
    case kSearchByName:
    case kSearchByNet: {
      // The anchor and the filter must be set before the dialog opens, as its WM_INITDIALOG uses
      // both.
      SetDialogAnchor(GetDlgItem(d, id));
      w.filter = id == kSearchByName ? kFilterByName : kFilterByNet;
      const INT_PTR result = DialogBoxParamA(Resources(), "PotencialSignSearch", d, SearchDialogProc, 0);
      // Only a confirmed search with a real hit closes the sign dialog. After a cancel, which
      // empties the hit, editing goes on.
      if (result == 1 && SearchHit().field >= 1) {
        if (ApplDllVezMu* host = Host()) host->host_flags |= 512 | 4096;
        EndDialog(d, 6);
      }
      return TRUE;
    }
    case kHistoryRemove:
    case kHistoryAdd: {
      if (!OwnPrefix()) return MessageBeep(0), TRUE;
      int changed = 0;
      if (id == kHistoryRemove) DeleteComboTextFromHistory(d, kPrefixCombo, "Prefix", kHistoryFile, 16, &changed);
      else AddComboTextToHistory(d, kPrefixCombo, "Prefix", kHistoryFile, 16, &changed);
      return TRUE;
    }
    // Automatic is the absence of both axis bits, so they are only cleared; the side bits 1 and 2
    // are kept. The five direction and four place buttons that follow set one bit of a pair and
    // clear its partner, except 32504, which clears both side bits.
    case 32501: SetCode(&r.directionCode, 0, 4 | 8); RefreshPlacement(d); return TRUE;
    case 32502: SetCode(&r.directionCode, 4, 8); RefreshPlacement(d); return TRUE;
    case 32503: SetCode(&r.directionCode, 8, 4); RefreshPlacement(d); return TRUE;
    case 32504: SetCode(&r.directionCode, 0, 1 | 2); RefreshPlacement(d); return TRUE;
    case 32505: SetCode(&r.directionCode, 1, 2); RefreshPlacement(d); return TRUE;
    case 32506: SetCode(&r.directionCode, 2, 1); RefreshPlacement(d); return TRUE;
    case 32507: SetCode(&r.placeCode, 1, 2); RefreshPlacement(d); return TRUE;
    case 32508: SetCode(&r.placeCode, 2, 1); RefreshPlacement(d); return TRUE;
    case 32509: SetCode(&r.placeCode, 4, 8); RefreshPlacement(d); return TRUE;
    case 32510: SetCode(&r.placeCode, 8, 4); RefreshPlacement(d); return TRUE;
    // prefixCode is made of two independent pairs: bits 1 and 2 for these three buttons, bits 4
    // and 8 for the next two. Changing one pair leaves the other untouched.
    case 32521: SetCode(&r.prefixCode, 0, 1 | 2); RefreshDesignation(d); return TRUE;
    case 32522: SetCode(&r.prefixCode, 1, 2); RefreshDesignation(d); return TRUE;
    case 32523: SetCode(&r.prefixCode, 2, 1); RefreshDesignation(d); return TRUE;
    case 32527: SetCode(&r.prefixCode, 4, 8); RefreshDesignation(d); return TRUE;
    case 32528: SetCode(&r.prefixCode, 8, 4); RefreshDesignation(d); return TRUE;
    case kHelp: Help(d, 232); return TRUE;
    default: return FALSE;
  }
}

}  // namespace

// Runs modally and returns the dialog's end code. The working record and the SignEditor state must
// be prepared before the call, since the dialog reads both from its first message on.
int RunPotencialSignSetDialog(HWND parent) {
  return static_cast<int>(DialogBoxParamA(Resources(), "PotencialSignSet", parent, SignDialogProc, 0));
}

}  // namespace schemora
