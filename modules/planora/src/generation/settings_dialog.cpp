// The registry layout settings dialog (see settings_dialog.h).
#include "settings_dialog.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <drawcore.h>
#include <drawcore/dialogs.h>
#include <drawcore/host_blocks.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>

#include "common/lists/list_control.h"
#include "common/lists/tab_tree_tools.h"
#include "frame/later_parts.h"
#include "frame/planora_state.h"
#include "libs/planregistry/plan_type_sort_dialog.h"
#include "records/appl_dll_vez_mu.h"
#include "libs/planregistry/plans_lists_settings.h"
#include "template_exchange.h"

namespace planora {
namespace {

using Settings = planregistry::PlansListsSettings;

constexpr int kSettingsTabs = 1651;
constexpr int kSettingsHelpButton = 2082;
constexpr int kPageCaptionString = 800;
// These numbers are at once the tab positions, the indexes of kSettingsPageTemplates and, plus
// one, the help topics, so a page that moves must move in all of them.
constexpr int kPageTab = 0, kPageTitles = 1, kPageColumns = 2, kPageDistances = 3, kPagePlanTypes = 4,
              kPageVolumes = 5, kPageContents = 6, kPageList = 7;
const char* const kSettingsPageTemplates[kRegistrySettingsPages] = {
    "RajzLapBeallitBox",   "RajzBeallitBox_I", "RajzBeallitBox_II", "RajzBeallitBox_III",
    "RajzBeallitBox_IV",   "RegistryBreakBox", "RajzTartalomBox",   "RajzListaSetBox"};

// A check box of a page and the switch it shows.
struct SettingsCheck {
  // The page is part of the key because control numbers repeat: 32101 is a different switch on the
  // titles, volumes and contents pages.
  int page, control;
  int32_t Settings::*value;
};
const SettingsCheck kSettingsChecks[] = {
    {kPageTitles, 32101, &Settings::ElrendezSzerel},  {kPageTitles, 32102, &Settings::TervtipusKulon},
    {kPageTitles, 32103, &Settings::MindenValtozas},  {kPageTitles, 32104, &Settings::LeptekLapMeret},
    {kPageTitles, 32105, &Settings::MindenLapMeret},  {kPageTitles, 32106, &Settings::MindenLapArany},
    {kPageTitles, 32107, &Settings::MindenMezoUjLap}, {kPageVolumes, 32101, &Settings::AutomatikBreak},
    {kPageVolumes, 32112, &Settings::NexVolumeNewPage}, {kPageContents, 32101, &Settings::ContextEmblema},
    {kPageContents, 32102, &Settings::ContextRefresh}, {kPageContents, 32103, &Settings::ContextName},
};

// A text box of a page and the text it edits (its field's width less the terminator).
struct SettingsText {
  // The texts are arrays of different widths, which one member pointer type can't cover, so each
  // is found by its byte offset in the settings; the size bounds every copy into it.
  int page, control;
  size_t offset, size;
};
const SettingsText kSettingsTexts[] = {
    {kPageTitles, 32110, offsetof(Settings, HeadLine), sizeof(Settings::HeadLine)},
    {kPageTitles, 32112, offsetof(Settings, FittingPlans), sizeof(Settings::FittingPlans)},
    {kPageVolumes, 32106, offsetof(Settings, BreakSeparator), sizeof(Settings::BreakSeparator)},
    {kPageVolumes, 32108, offsetof(Settings, BreakPreText), sizeof(Settings::BreakPreText)},
    {kPageVolumes, 32110, offsetof(Settings, BreakPostText), sizeof(Settings::BreakPostText)},
};

// A distance of page 3 ("%-5.2f", 6 characters), its spin buttons (down, up) moving it by the
// increment step, and its range.
struct SettingsDistance {
  int control, down, up;
  double Settings::*value;
  double min;
};
const SettingsDistance kSettingsDistances[] = {
    {32102, 32302, 32202, &Settings::HeaderDist, 1},   {32104, 32304, 32204, &Settings::FieldDist, 1},
    {32106, 32306, 32206, &Settings::FieldDistXpl, 0}, {32108, 32308, 32208, &Settings::MainDist, 1},
    {32110, 32310, 32210, &Settings::DataDist, 1},
};
constexpr double kMaxDistance = 200;

// The style buttons of page 3: the four text styles and the two frame line styles, edited in the
// host's choosers.
constexpr int kHeaderTextStyle = 32101, kFieldTextStyle = 32103, kMainTextStyle = 32107, kDataTextStyle = 32109;
constexpr int kHeadingFrameStyle = 32111, kRowFrameStyle = 32112;

constexpr int kMaxVolumePagesBox = 32103, kMaxVolumePagesDown = 32303, kMaxVolumePagesUp = 32203;
constexpr int kSeparatorSwitch = 32104, kBreakSample = 32111;
constexpr int kValueDeltaBox = 32102, kValueDeltaDown = 32302, kValueDeltaUp = 32202;
constexpr int kFactoryDefaults = 32101, kExportTemplate = 32110, kImportTemplate = 32111;
constexpr int kMinVolumePages = 50, kMaxVolumePages = 5000;

// The plan type list of page 4 (list state "PlanTypeContextList"): per position the type shown
// there, listed or not, and its heading.
constexpr int kPlanTypeList = 32120;
constexpr int kPlanTypeListed = 32101, kPlanTypeHeading = 32102, kPlanTypeReorder = 32105;
constexpr int kPlanTypeListTitles = 23621;
const int32_t kPlanTypeListWidths[2] = {40, 300};

// PlanTypeSource keeps the address of this description, so it has to be a static that outlives
// each opening of the page.
ListControlDesc& PlanTypeContextList() {
  static ListControlDesc desc = {"PlanTypeContextList", 0, 2, 0, -1, kPlanTypeListTitles, kPlanTypeList, {1, 0},
                                 {kPlanTypeListWidths[0], kPlanTypeListWidths[1]},
                                 {kPlanTypeListWidths[0], kPlanTypeListWidths[1]}};
  return desc;
}

struct PlanTypePageState {
  int selected = 0;  // the display position chosen
};
PlanTypePageState& PlanTypePage() {
  static PlanTypePageState state;
  return state;
}

// The type number at a display position (0..7), or -1.
int PlanTypeAt(int position) {
  // One array serves two purposes: the entry at a position gives only the type number shown there,
  // and the entry at that number holds the type's switch and heading. With
  // planTypes[0].PlanTypeSort at 3, the first row shows planTypes[3]. Callers must index by the
  // result and check it for -1 first.
  if (position < 0 || position >= planregistry::kPlanTypes) return -1;
  const int type = planregistry::PlansLists().planTypes[position].PlanTypeSort;
  return type >= 0 && type < planregistry::kPlanTypes ? type : -1;
}

int PlanTypeSelected() { return PlanTypePage().selected; }
void PlanTypeSelect(int position) { PlanTypePage().selected = position; }
// The text always ends with a terminator and is cut to the given size; a position that names no
// type gives an empty row.
void PlanTypeRowText(int row, int column, char* out, int size) {
  if (size <= 0) return;
  const int type = PlanTypeAt(row);
  if (type < 0) {
    out[0] = 0;
    return;
  }
  const planregistry::PlanTypeSection& t = planregistry::PlansLists().planTypes[type];
  snprintf(out, static_cast<size_t>(size), "%s", column == 0 ? (t.PlanTypeIs ? "+" : "-") : t.PlanTypeName);
}
// The selection follows the moved type to its new position, so the page goes on editing the same
// type. A refused move leaves the selection alone.
bool PlanTypeMove(int position) {
  if (!planregistry::ReorderRegistryPlanType(planregistry::PlansLists(), PlanTypePage().selected, position)) return false;
  PlanTypePage().selected = position;
  return true;
}

// The shared list code knows nothing of plan types: it gets the row count and works through these
// functions, which read the live settings and the page's selection.
const planregistry::OrderListSource& PlanTypeSource() {
  static const planregistry::OrderListSource source = {&PlanTypeContextList(), planregistry::kPlanTypes,
                                                          PlanTypeSelected,       PlanTypeSelect,
                                                          PlanTypeRowText,        PlanTypeMove};
  return source;
}

// The column list of page 2 (list state "PlanContextList"): per display position the column shown
// there, on or off, its heading, width and text offset.
constexpr int kColumnList = 32120;
constexpr int kColumnOn = 32101, kColumnHeading = 32102, kColumnWidth = 32103, kColumnOffset = 32104;
constexpr int kColumnWidthDown = 32303, kColumnWidthUp = 32203, kColumnOffsetDown = 32304, kColumnOffsetUp = 32204;
constexpr int kColumnReorder = 32105;
constexpr int kColumnListTitles = 23631;
constexpr double kMaxColumnValue = 200;
constexpr int kDefaultWidthsCommand = 1006;
// Used both as the starting widths and as the ones the system menu command 1006 puts back.
const int32_t kColumnListWidths[4] = {30, 150, 70, 70};

ListControlDesc& PlanContextList() {
  static ListControlDesc desc = {"PlanContextList", 0, 4, 0, -1, kColumnListTitles, kColumnList, {1, 0, 2, 2},
                                 {kColumnListWidths[0], kColumnListWidths[1], kColumnListWidths[2], kColumnListWidths[3]},
                                 {kColumnListWidths[0], kColumnListWidths[1], kColumnListWidths[2], kColumnListWidths[3]}};
  return desc;
}

struct ColumnPageState {
  int selected = 0;  // the display position chosen
};
ColumnPageState& ColumnPage() {
  static ColumnPageState state;
  return state;
}

// The column number at a display position (0..14), or -1 (a position naming no column).
int ColumnAt(int position) {
  // Same scheme as PlanTypeAt: ColumnSort of the entry at a position names the column whose entry
  // holds the switch, heading, width and offset.
  if (position < 0 || position >= planregistry::kRegistryColumns) return -1;
  const int column = planregistry::PlansLists().columns[position].ColumnSort;
  return column >= 0 && column < planregistry::kRegistryColumns ? column : -1;
}

int ColumnSelected() { return ColumnPage().selected; }
void ColumnSelect(int position) { ColumnPage().selected = position; }
// The buffer is emptied first, so a position without a column gives an empty cell. A width of 5
// reads " 5.00 [mm]", padded so that the decimals line up with 25.00 in a fixed-width font.
void ColumnRowText(int row, int column, char* out, int size) {
  if (size <= 0) return;
  out[0] = 0;
  const int c = ColumnAt(row);
  if (c < 0) return;
  const planregistry::RegistryColumn& r = planregistry::PlansLists().columns[c];
  switch (column) {
    case 0: snprintf(out, static_cast<size_t>(size), "%s", r.ColumnIs ? "+" : "-"); break;
    case 1: snprintf(out, static_cast<size_t>(size), "%s", r.ColumnName); break;
    case 2: snprintf(out, static_cast<size_t>(size), "%5.2f [mm]", r.ColumnSize); break;
    default: snprintf(out, static_cast<size_t>(size), "%5.2f [mm]", r.ColumnPlace); break;
  }
}
// As with the plan types, the selection goes with the moved column, and only when the move was
// accepted.
bool ColumnMove(int position) {
  if (!planregistry::ReorderRegistryColumn(planregistry::PlansLists(), ColumnPage().selected, position)) return false;
  ColumnPage().selected = position;
  return true;
}

const planregistry::OrderListSource& ColumnSource() {
  static const planregistry::OrderListSource source = {&PlanContextList(), planregistry::kRegistryColumns,
                                                       ColumnSelected,     ColumnSelect,
                                                       ColumnRowText,      ColumnMove};
  return source;
}

// The pages write straight into the live settings, so each page and the sample see a change at
// once. The copies taken at the opening are what makes Cancel possible. The state is shared by the
// frame dialog and the page inside it: pageIndex tells the common page procedure which page it
// serves, and filling tells it that a text change comes from the code and not from the user.
struct SettingsDialogState {
  TextStyleData hostText{};                   // the host's chooser slots, lent to the style editors
  LineStyleData hostLine{};
  HWND dialog = nullptr;
  HWND page = nullptr;
  int pageIndex = 0;
  bool filling = false;
  Settings kept{};                            // the live settings as the dialog found them
  planregistry::PlansListsExtraValues keptExtras;
};
SettingsDialogState& SettingsDialog() {
  static SettingsDialogState state;
  return state;
}

char* SettingsTextField(const SettingsText& t) {
  return reinterpret_cast<char*>(&planregistry::PlansLists()) + t.offset;
}

// Setting the text of an edit box sends EN_CHANGE before the call returns. Without the flag the
// handlers would read the rounded text back as if it had been typed: a stored 12.346 is shown as
// 12.35 and would become 12.35. Edit boxes whose changes are stored must be filled through here.
void SettingsItemText(HWND page, int control, const char* text) {
  SettingsDialog().filling = true;
  SetDlgItemTextA(page, control, text);
  SettingsDialog().filling = false;
}

void EnableSettingsItem(HWND page, int control, bool on) { EnableWindow(GetDlgItem(page, control), on ? TRUE : FALSE); }

void ShowBreakSample(HWND page) {
  const Settings& s = planregistry::PlansLists();
  const std::string sample =
      BreakTextSample(s.BreakPreText, s.BreakSeparator, s.BreakPostText, planregistry::PlansListsExtras().separatorOn != 0);
  SetDlgItemTextA(page, kBreakSample, sample.c_str());
}

// Brings the whole page in line with the live settings: first the switches and texts of the two
// tables, then what is particular to the page. It only reads the settings, so it can be called
// after any change. The contents page has nothing beyond its switches and so needs no case below.
void ShowSettingsPage(HWND page, int index) {
  const Settings& s = planregistry::PlansLists();
  for (const SettingsCheck& c : kSettingsChecks)
    if (c.page == index) CheckDlgButton(page, c.control, s.*c.value ? BST_CHECKED : BST_UNCHECKED);
  for (const SettingsText& t : kSettingsTexts) {
    if (t.page != index) continue;
    SendDlgItemMessageA(page, t.control, EM_LIMITTEXT, t.size - 1, 0);
    SettingsItemText(page, t.control, SettingsTextField(t));
  }
  char number[32];
  switch (index) {
    case kPageTab:
      CheckRadioButton(page, 32101, 32102, s.PageScape ? 32102 : 32101);
      CheckRadioButton(page, 32103, 32104, s.PageStep ? 32104 : 32103);
      break;
    case kPageTitles:
      // These two controls belong to the switch 32101 of the same page; toggling it fills the page
      // again, which is what updates them.
      EnableSettingsItem(page, 32111, s.ElrendezSzerel != 0);
      EnableSettingsItem(page, 32112, s.ElrendezSzerel != 0);
      break;
    case kPageVolumes: {
      const bool on = planregistry::PlansListsExtras().separatorOn != 0;
      snprintf(number, sizeof number, "%i", s.MaxVolumePages);
      // Four characters are enough for the upper limit of 5000.
      SendDlgItemMessageA(page, kMaxVolumePagesBox, EM_LIMITTEXT, 4, 0);
      SettingsItemText(page, kMaxVolumePagesBox, number);
      CheckDlgButton(page, kSeparatorSwitch, on ? BST_CHECKED : BST_UNCHECKED);
      // Two separate switches govern this page: the automatic break enables the page count with
      // its spin buttons, the separator switch enables the separator text.
      for (int id : {32102, kMaxVolumePagesBox, kMaxVolumePagesDown, kMaxVolumePagesUp})
        EnableSettingsItem(page, id, s.AutomatikBreak != 0);
      EnableSettingsItem(page, 32105, on);
      EnableSettingsItem(page, 32106, on);
      ShowBreakSample(page);
      break;
    }
    case kPageColumns: {
      // The chosen position is turned into a column anew at each call, so the fields are right
      // after a move or a new selection. If the position names no column, the fields are emptied
      // and all of them disabled.
      const int c = ColumnAt(ColumnPage().selected);
      const planregistry::RegistryColumn* r = c >= 0 ? &s.columns[c] : nullptr;
      CheckDlgButton(page, kColumnOn, r && r->ColumnIs ? BST_CHECKED : BST_UNCHECKED);
      SendDlgItemMessageA(page, kColumnHeading, EM_LIMITTEXT, sizeof s.columns[0].ColumnName - 1, 0);
      SettingsItemText(page, kColumnHeading, r ? r->ColumnName : "");
      snprintf(number, sizeof number, "%-5.2f", r ? r->ColumnSize : 0.0);
      SettingsItemText(page, kColumnWidth, number);
      snprintf(number, sizeof number, "%-5.2f", r ? r->ColumnPlace : 0.0);
      SettingsItemText(page, kColumnOffset, number);
      for (int id : {kColumnOn, kColumnHeading, kColumnWidth, kColumnOffset, kColumnWidthDown, kColumnWidthUp,
                     kColumnOffsetDown, kColumnOffsetUp})
        EnableSettingsItem(page, id, r != nullptr);
      break;
    }
    case kPageDistances:
      for (const SettingsDistance& t : kSettingsDistances) {
        snprintf(number, sizeof number, "%-5.2f", s.*t.value);
        // Six characters hold the largest distance, "200.00".
        SendDlgItemMessageA(page, t.control, EM_LIMITTEXT, 6, 0);
        SettingsItemText(page, t.control, number);
      }
      break;
    case kPagePlanTypes: {
      const int type = PlanTypeAt(PlanTypePage().selected);
      // Without a valid type the box is unchecked and the heading empty; the command handler
      // ignores both controls in that case.
      CheckDlgButton(page, kPlanTypeListed, type >= 0 && s.planTypes[type].PlanTypeIs ? BST_CHECKED : BST_UNCHECKED);
      SendDlgItemMessageA(page, kPlanTypeHeading, EM_LIMITTEXT, sizeof s.planTypes[0].PlanTypeName - 1, 0);
      SettingsItemText(page, kPlanTypeHeading, type >= 0 ? s.planTypes[type].PlanTypeName : "");
      break;
    }
    case kPageList:
      snprintf(number, sizeof number, "%-5.2f", s.ValueDelta);
      SendDlgItemMessageA(page, kValueDeltaBox, EM_LIMITTEXT, 6, 0);
      SettingsItemText(page, kValueDeltaBox, number);
      break;
  }
}

// A step past either end is refused with a beep and not clamped: at 5000 a step up would give
// 5001, so the value stays and the page isn't filled again.
void StepMaxVolumePages(HWND page, int step) {
  int32_t& pages = planregistry::PlansLists().MaxVolumePages;
  const int next = pages + step;
  if (next < kMinVolumePages || next > kMaxVolumePages) {
    MessageBeep(MB_OK);
    return;
  }
  pages = next;
  ShowSettingsPage(page, kPageVolumes);
}

// Takes a number as it is being typed. Text that doesn't parse, such as an emptied box, leaves the
// last value in force.
void TakeSettingsNumber(HWND page, int control) {
  char text[32] = {0};
  GetDlgItemTextA(page, control, text, sizeof text);
  Settings& s = planregistry::PlansLists();
  if (control == kMaxVolumePagesBox) {
    int pages = 0;
    if (sscanf(text, "%i", &pages) != 1) return;
    // The limit is applied to the setting but not written back to the box, so typing isn't
    // disturbed. Typing "120" gives 50 after "1", still 50 after "12", and 120 at the end.
    s.MaxVolumePages = pages < kMinVolumePages ? kMinVolumePages : (pages > kMaxVolumePages ? kMaxVolumePages : pages);
  } else {
    double delta = 0;
    if (sscanf(text, "%lf", &delta) != 1) return;
    // The increment never falls below 0.05, so a spin button that uses it has a step to move by.
    s.ValueDelta = delta < 0.05 ? 0.05 : (delta > 100 ? 100 : delta);
  }
}

// The lower limit comes from the row of the table: FieldDistXpl may go down to 0, the other
// distances only to 1.
double ClampDistance(const SettingsDistance& t, double value) {
  return value < t.min ? t.min : (value > kMaxDistance ? kMaxDistance : value);
}

// A style of the layout edited in the host's chooser of its kind: the chooser slot given the style,
// and the slot's style taken back when the chooser is accepted.
void EditSettingsTextStyle(HWND page, TextStyleData& style) {
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* e = host ? host->drawing_settings : nullptr;
  if (!e) return;
  // The slot still holds the layout's style after the chooser closes; EndSettingsDialog gives the
  // host its own style back. The layout's style changes only when the chooser is accepted.
  e->currentTextStyle = style;
  if (SetTextAttrib(page)) style = e->currentTextStyle;
}

void EditSettingsLineStyle(HWND page, LineStyleData& style) {
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* e = host ? host->drawing_settings : nullptr;
  if (!e) return;
  e->currentLineStyle = style;
  if (SetLineAttrib(page)) style = e->currentLineStyle;
}

// Looks for the control in the distance table first, as a box or a spin button, and then among the
// style buttons. False means that the page doesn't know the control.
bool OnDistancesCommand(HWND page, int control, int code) {
  Settings& s = planregistry::PlansLists();
  for (const SettingsDistance& t : kSettingsDistances) {
    if (control == t.control) {
      // Focus changes and the other notifications of the box are taken as handled without reading
      // it; so are changes made while the page is being filled.
      if (code != EN_CHANGE || SettingsDialog().filling) return true;
      char text[32] = {0};
      GetDlgItemTextA(page, control, text, sizeof text);
      double value = 0;
      if (sscanf(text, "%lf", &value) == 1) s.*t.value = ClampDistance(t, value);
      return true;
    }
    if (control == t.down || control == t.up) {
      // The step is the increment set on the list page. With HeaderDist at 1.20 and an increment
      // of 0.50, one step down gives 0.70, which is raised to the minimum of 1.
      s.*t.value = ClampDistance(t, s.*t.value + (control == t.up ? s.ValueDelta : -s.ValueDelta));
      ShowSettingsPage(page, kPageDistances);
      return true;
    }
  }
  switch (control) {
    case kHeaderTextStyle: EditSettingsTextStyle(page, s.headerText); return true;
    case kFieldTextStyle: EditSettingsTextStyle(page, s.fieldText); return true;
    case kMainTextStyle: EditSettingsTextStyle(page, s.mainText); return true;
    case kDataTextStyle: EditSettingsTextStyle(page, s.dataText); return true;
    // This frame style is kept in the extras, not in the settings block, which is one reason why
    // the dialog has to keep and restore both.
    case kHeadingFrameStyle: EditSettingsLineStyle(page, planregistry::PlansListsExtras().headingFrame); return true;
    case kRowFrameStyle: EditSettingsLineStyle(page, s.separatorLine); return true;
  }
  return false;
}

double ClampColumnValue(double value) { return value < 0 ? 0 : (value > kMaxColumnValue ? kMaxColumnValue : value); }

// The chosen column's fields: on or off, the heading, the width and offset typed or moved by the
// increment step; "ListaRendezesBox" moves the chosen column to another position.
bool OnColumnsCommand(HWND page, int control, int code) {
  Settings& s = planregistry::PlansLists();
  // This is a column number and not the list position, so it must be looked up through ColumnAt
  // before any entry is changed.
  const int c = ColumnAt(ColumnPage().selected);
  // Tested before the check for a valid column, because the order can be changed even when the
  // chosen position names none. The number looked up above may be out of date after the move, but
  // nothing below uses it in this branch.
  if (control == kColumnReorder) {
    planregistry::RunOrderReorderDialog(page, Resources(), "ListaRendezesBox", ColumnSource());
  } else if (c < 0) {
    return false;
  } else if (control == kColumnOn) {
    s.columns[c].ColumnIs = s.columns[c].ColumnIs ? 0 : 1;
  } else if (control == kColumnHeading || control == kColumnWidth || control == kColumnOffset) {
    if (code != EN_CHANGE || SettingsDialog().filling) return true;
    char text[64] = {0};
    GetDlgItemTextA(page, control, text, sizeof text);
    double value = 0;
    if (control == kColumnHeading) snprintf(s.columns[c].ColumnName, sizeof s.columns[c].ColumnName, "%s", text);
    else if (sscanf(text, "%lf", &value) == 1)
      (control == kColumnWidth ? s.columns[c].ColumnSize : s.columns[c].ColumnPlace) = ClampColumnValue(value);
    // Only the list is refreshed while the user types. Filling the page here would rewrite the box
    // under the caret, turning a typed "5" into "5.00" before the next digit.
    planregistry::RefillOrderList();
    return true;
  } else if (control == kColumnWidthDown || control == kColumnWidthUp) {
    // The direction is multiplied by the increment and the sum is kept within 0..200: a width of
    // 199.80 with an increment of 0.50 stops at 200.
    s.columns[c].ColumnSize = ClampColumnValue(s.columns[c].ColumnSize + (control == kColumnWidthUp ? 1 : -1) * s.ValueDelta);
  } else if (control == kColumnOffsetDown || control == kColumnOffsetUp) {
    s.columns[c].ColumnPlace =
        ClampColumnValue(s.columns[c].ColumnPlace + (control == kColumnOffsetUp ? 1 : -1) * s.ValueDelta);
  } else {
    return false;
  }
  // Reached by the switch, the spin buttons and a reorder: the row and the fields beside the list
  // are both shown anew.
  planregistry::RefillOrderList();
  ShowSettingsPage(page, kPageColumns);
  return true;
}

// Commands go through the switch table, then the text table, then the page's own controls, and the
// first match ends the search. Both tables compare the page as well as the control, because the
// numbers repeat between pages.
bool OnSettingsPageCommand(HWND page, int index, int control, int code) {
  SettingsDialogState& d = SettingsDialog();
  Settings& s = planregistry::PlansLists();
  for (const SettingsCheck& c : kSettingsChecks) {
    if (c.page != index || c.control != control) continue;
    // The setting is inverted instead of reading the button, and the page is then filled from it,
    // so the check mark follows the setting whatever state the click left it in.
    s.*c.value = s.*c.value ? 0 : 1;
    ShowSettingsPage(page, index);
    return true;
  }
  for (const SettingsText& t : kSettingsTexts) {
    if (t.page != index || t.control != control) continue;
    if (code != EN_CHANGE || d.filling) return true;
    char text[256] = {0};
    GetDlgItemTextA(page, control, text, sizeof text);
    // The copy is bounded by the field's own size, not by the larger local buffer, so a long text
    // is cut and still terminated.
    snprintf(SettingsTextField(t), t.size, "%s", text);
    // The sample alone is updated, which leaves the box being typed in untouched.
    if (index == kPageVolumes) ShowBreakSample(page);
    return true;
  }
  switch (index) {
    case kPageTab:
      if (control == 32101 || control == 32102) s.PageScape = control == 32102 ? 1 : 0;
      else if (control == 32103 || control == 32104) s.PageStep = control == 32104 ? 1 : 0;
      else return false;
      ShowSettingsPage(page, index);
      return true;
    case kPageVolumes:
      if (control == kMaxVolumePagesBox) {
        if (code == EN_CHANGE && !d.filling) TakeSettingsNumber(page, control);
      } else if (control == kMaxVolumePagesDown || control == kMaxVolumePagesUp) {
        // The page is filled by StepMaxVolumePages itself, and only when the step was accepted.
        StepMaxVolumePages(page, control == kMaxVolumePagesUp ? 1 : -1);
      } else if (control == kSeparatorSwitch) {
        int& on = planregistry::PlansListsExtras().separatorOn;
        on = on ? 0 : 1;
        ShowSettingsPage(page, index);
      } else {
        return false;
      }
      return true;
    case kPageColumns:
      return OnColumnsCommand(page, control, code);
    case kPageDistances:
      return OnDistancesCommand(page, control, code);
    case kPagePlanTypes: {
      // Read before the command is carried out and used only by the switch and the heading. After
      // a reorder ShowSettingsPage looks the type up again.
      const int type = PlanTypeAt(PlanTypePage().selected);
      if (control == kPlanTypeListed && type >= 0) {
        s.planTypes[type].PlanTypeIs = s.planTypes[type].PlanTypeIs ? 0 : 1;
      } else if (control == kPlanTypeHeading && type >= 0) {
        if (code != EN_CHANGE || d.filling) return true;
        char text[128] = {0};
        GetDlgItemTextA(page, control, text, sizeof text);
        snprintf(s.planTypes[type].PlanTypeName, sizeof s.planTypes[type].PlanTypeName, "%s", text);
      } else if (control == kPlanTypeReorder) {
        planregistry::RunOrderReorderDialog(page, Resources(), "TypeRendezesBox", PlanTypeSource());
      } else {
        return false;
      }
      planregistry::RefillOrderList();
      // The list shows the heading as it is typed, but the heading box itself must not be
      // rewritten during typing.
      if (control != kPlanTypeHeading) ShowSettingsPage(page, index);
      return true;
    }
    case kPageList:
      if (control == kValueDeltaBox) {
        if (code == EN_CHANGE && !d.filling) TakeSettingsNumber(page, control);
      } else if (control == kValueDeltaDown || control == kValueDeltaUp) {
        s.ValueDelta = StepValueDelta(s.ValueDelta, control == kValueDeltaUp ? 1 : -1);
        ShowSettingsPage(page, index);
      } else if (control == kFactoryDefaults) {
        // The defaults go into the live settings at once, so the other pages show them when they
        // are opened, and Cancel still brings the former settings back.
        s = planregistry::DefaultPlansListsSettings();
        ShowSettingsPage(page, index);
      } else if (control == kExportTemplate || control == kImportTemplate) {
        ExchangeRegistryTemplateFile(page, control == kExportTemplate ? kExportRegistryTemplate : kImportRegistryTemplate);
        // The page is filled again after the exchange, so that it agrees with the live settings
        // whatever the exchange did to them.
        ShowSettingsPage(page, index);
      } else {
        return false;
      }
      return true;
  }
  return false;
}

// One procedure serves all the pages and learns from the shared pageIndex which one it is, not
// from the window. Commands are dealt with here; on the two pages with a list, the other messages
// go on to the shared list code.
INT_PTR CALLBACK RegistrySettingsPageDlgProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  const int index = SettingsDialog().pageIndex;
  switch (message) {
    case WM_INITDIALOG:
      if (index == kPagePlanTypes) {
        // The selection is reset before the list is set up, because the list reads it through its
        // source; a position left from an earlier opening would otherwise still be chosen.
        PlanTypePage().selected = 0;
        planregistry::InitOrderList(page, Resources(), PlanTypeSource());
      } else if (index == kPageColumns) {
        ColumnPage().selected = 0;
        planregistry::InitOrderList(page, Resources(), ColumnSource());
      }
      ShowSettingsPage(page, index);
      return TRUE;
    case WM_COMMAND:
      return OnSettingsPageCommand(page, index, LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
  }
  if (index != kPagePlanTypes && index != kPageColumns) return FALSE;
  int& selected = index == kPagePlanTypes ? PlanTypePage().selected : ColumnPage().selected;
  // The list code moves the selection through the source's function and doesn't know the fields
  // beside the list. Comparing the position before and after the message shows when those fields
  // have to be filled for another row.
  const int before = selected;
  const INT_PTR taken = planregistry::OrderListMessage(page, message, wParam, lParam);
  if (selected != before) ShowSettingsPage(page, index);
  return taken;
}

HWND CreateRegistrySettingsPage(HWND tabControl, int index) {
  // An index outside the pages falls back to the first one, so the template table is never read
  // past its ends.
  if (index < 0 || index >= kRegistrySettingsPages) index = 0;
  // Must be set before the window is created: WM_INITDIALOG arrives during the creation and
  // already reads it.
  SettingsDialog().pageIndex = index;
  return CreateTabPageDialog(tabControl, Resources(), kSettingsPageTemplates[index], RegistrySettingsPageDlgProc);
}

void ShowSettingsHelp() {
  // The topics follow the page order from 1: the first page opens topic 1, the page numbered 7
  // opens topic 8.
  HtmlHelpA(GetDesktopWindow(), State().helpPath, HH_HELP_CONTEXT, SettingsDialog().pageIndex + 1);
}

// The single way out of the dialog. The changes are already in the live settings, so OK has
// nothing to store, while any other result puts back both copies taken at the opening.
void EndSettingsDialog(HWND dialog, INT_PTR result) {
  SettingsDialogState& d = SettingsDialog();
  if (result != IDOK) {
    planregistry::PlansLists() = d.kept;
    planregistry::PlansListsExtras() = d.keptExtras;
  }
  // The host's chooser slots given back either way.
  if (DrawingSettingsBlock* e = Host() ? Host()->drawing_settings : nullptr) {
    e->currentTextStyle = d.hostText;
    e->currentLineStyle = d.hostLine;
  }
  // The page goes before the frame dialog ends, and its handle is cleared, so the next opening
  // doesn't start with a window that no longer exists.
  if (d.page) DestroyWindow(d.page);
  d.page = nullptr;
  d.dialog = nullptr;
  EndDialog(dialog, result);
}

}  // namespace

// Builds an example of a break text with "x" and "y" in place of the values. With "(", "-" and ")"
// it gives "(x-y)", or "(x)" when the separator is off. A null part counts as empty.
std::string BreakTextSample(const char* pre, const char* separator, const char* post, bool separatorOn) {
  std::string sample = std::string(pre ? pre : "") + "x";
  if (separatorOn) sample += std::string(separator ? separator : "") + "y";
  return sample + (post ? post : "");
}

// Moves by half a unit per step and clamps to 0.05..100. From 0.50 a step down gives 0, raised to
// 0.05; the next step up gives 0.55 and not 0.50.
double StepValueDelta(double value, int step) {
  const double next = value + 0.5 * step;
  return next < 0.05 ? 0.05 : (next > 100 ? 100 : next);
}

INT_PTR RunRegistrySettingsDialog(HWND owner) {
  SettingsDialogState& d = SettingsDialog();
  // Everything that Cancel and the closing restore must be saved before the dialog appears, as the
  // pages change the live settings from the first click. The copies are taken anew at each
  // opening.
  d.kept = planregistry::PlansLists();
  d.keptExtras = planregistry::PlansListsExtras();
  if (const DrawingSettingsBlock* e = Host() ? Host()->drawing_settings : nullptr) {
    d.hostText = e->currentTextStyle;
    d.hostLine = e->currentLineStyle;
  }
  d.pageIndex = 0;
  return DialogBoxParamA(Resources(), "GeneralasBeallitBox", owner, GeneralasBeallitDlgProc, 0);
}

// The frame around the pages: it owns the tabs, the help and the two ways of closing, while the
// controls on a page report to the page's own procedure.
INT_PTR CALLBACK GeneralasBeallitDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  SettingsDialogState& d = SettingsDialog();
  switch (message) {
    case WM_INITDIALOG: {
      d.dialog = dialog;
      SetDlgSysMenu(dialog);
      HWND tabs = FillTabControl(dialog, Resources(), kSettingsTabs, kRegistrySettingsPages, kPageCaptionString);
      TabCtrl_SetCurSel(tabs, d.pageIndex);
      d.page = CreateRegistrySettingsPage(tabs, d.pageIndex);
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || static_cast<int>(n->idFrom) != kSettingsTabs) return FALSE;
      // Starts as the present page, so pageIndex keeps its value unless the tab code reports
      // another one.
      int selected = d.pageIndex;
      TabControlNotify(&d.page, Resources(), d.pageIndex, n, &selected, CreateRegistrySettingsPage, 0);
      d.pageIndex = selected;
      return TRUE;
    }
    case WM_HELP:
      ShowSettingsHelp();
      return TRUE;
    // Only the command for the default widths is taken. The rest returns FALSE, so that moving and
    // closing through the system menu go on working.
    case WM_SYSCOMMAND:
      // The default column widths of the list page shown.
      if (LOWORD(wParam) != kDefaultWidthsCommand) return FALSE;
      if (d.pageIndex == kPageColumns) planregistry::ResetOrderListWidths(kColumnListWidths);
      else if (d.pageIndex == kPagePlanTypes) planregistry::ResetOrderListWidths(kPlanTypeListWidths);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case kSettingsHelpButton:
          ShowSettingsHelp();
          return TRUE;
        case IDOK:
          EndSettingsDialog(dialog, IDOK);
          return TRUE;
        // Esc and the title bar's close button arrive as this command too, so they restore the
        // kept settings like the button does.
        case IDCANCEL:
          EndSettingsDialog(dialog, IDCANCEL);
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

}  // namespace planora
