// Command 13010: the layout dialog "TartalomBox" of the contents table, building the table when
// it ends with OK, and placing the drawn table on the page.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/base/dialog_values.h"
#include "common/base/memory_blocks.h"
#include "common/base/module_records.h"
#include "common/base/module_state.h"
#include "common/pages/page_manager.h"
#include "common/pagetexts/contents_table.h"
#include "common/project/project_settings.h"
#include "common/titleblock/dialog_support.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace common {
namespace {

constexpr int kCommand = 13010;
constexpr int kAutoColumns = 12009, kFixedColumns = 12010, kColumnEdit = 12011, kColumnUp = 12012,
              kColumnDown = 12013;
constexpr int kMeasuredWidth = 12014, kFixedWidth = 12015, kWidthEdit = 12016, kWidthUp = 12017, kWidthDown = 12018;
constexpr int kFrameLine = 12019, kPageLine = 12020, kHeadingStyle = 12021, kEntryStyle = 12022;
constexpr int kHeadingEdit = 12024, kHeadingUp = 12025, kHeadingDown = 12026;
constexpr int kRowEdit = 12027, kRowUp = 12028, kRowDown = 12029;
constexpr int kExample = 1673;
constexpr int kHelpButton = 2082;
constexpr int kHelpContext = 302;
constexpr int kSpinTimer = 32000;
constexpr int kPlacePrompt = 1201;

// The edits of a double with their spin buttons and ranges.
struct RealEdit {
  int edit, up, down;
  double min, max;
  double ContentsSettings::*value;
};
const RealEdit kReals[3] = {
    {kWidthEdit, kWidthUp, kWidthDown, 5, 210, &ContentsSettings::titleWidth},
    {kHeadingEdit, kHeadingUp, kHeadingDown, 1, 20, &ContentsSettings::headingHeight},
    {kRowEdit, kRowUp, kRowDown, 1, 20, &ContentsSettings::rowHeight},
};


const char* UnitText() {
  static char unit[9];
  const ApplDllVezMu* host = Host();
  memset(unit, 0, sizeof unit);
  if (host && host->drawing_size) memcpy(unit, host->drawing_size->unitText, sizeof host->drawing_size->unitText);
  return unit;
}

void ShowReal(HWND dialog, const RealEdit& r) {
  char text[48];
  snprintf(text, sizeof text, "%.2f%s", Contents().settings.*r.value, UnitText());
  SetDlgItemTextA(dialog, r.edit, text);
}

void ShowColumnCount(HWND dialog) {
  char text[16];
  snprintf(text, sizeof text, "%3i", Contents().settings.fixedColumns);
  SetDlgItemTextA(dialog, kColumnEdit, text);
}

void EnableColumnControls(HWND dialog) {
  const ContentsSettings& s = Contents().settings;
  const BOOL fixed = s.autoColumns ? FALSE : TRUE;
  EnableWindow(GetDlgItem(dialog, kColumnEdit), fixed);
  EnableWindow(GetDlgItem(dialog, kColumnDown), fixed && s.fixedColumns > 1);
  EnableWindow(GetDlgItem(dialog, kColumnUp), fixed && s.fixedColumns < 5);
  CheckRadioButton(dialog, kAutoColumns, kFixedColumns, s.autoColumns ? kAutoColumns : kFixedColumns);
}

void EnableWidthControls(HWND dialog) {
  const ContentsSettings& s = Contents().settings;
  const BOOL fixed = s.measuredWidth ? FALSE : TRUE;
  for (int id : {kWidthEdit, kWidthUp, kWidthDown}) EnableWindow(GetDlgItem(dialog, id), fixed);
  CheckRadioButton(dialog, kMeasuredWidth, kFixedWidth, s.measuredWidth ? kMeasuredWidth : kFixedWidth);
}

void Changed(HWND dialog) {
  Contents().changed = true;
  InvalidateRect(GetDlgItem(dialog, kExample), nullptr, FALSE);
  PaintContentsExample(dialog, kExample);
}

void SetColumnCount(HWND dialog, int count) {
  ContentsSettings& s = Contents().settings;
  if (count != s.fixedColumns) {
    s.fixedColumns = count;
    Changed(dialog);
  }
  EnableColumnControls(dialog);
}

// The column count as typed: a number outside 1..5 beeps and becomes the nearer bound.
void OnColumnEdit(HWND dialog, int code) {
  char text[16] = {0};
  GetDlgItemTextA(dialog, kColumnEdit, text, sizeof text);
  if (code == EN_CHANGE) {
    int value = atoi(text);
    if (value < 1 || value > 5) {
      MessageBeep(0);
      value = value < 1 ? 1 : 5;
    }
    SetColumnCount(dialog, value);
  } else if (code == EN_KILLFOCUS) {
    if (atoi(text) != Contents().settings.fixedColumns) {
      MessageBeep(0);
      ShowColumnCount(dialog);
    }
  }
}

void StepColumns(HWND dialog, int step) {
  const int value = Contents().settings.fixedColumns + step;
  if (value < 1 || value > 5) {
    MessageBeep(0);
    return;
  }
  SetColumnCount(dialog, value);
  ShowColumnCount(dialog);
}

void OnReal(HWND dialog, const RealEdit& r, int id, WPARAM wParam) {
  double& value = Contents().settings.*r.value;
  const double before = value;
  if (id == r.edit) {
    GetDlgItemDoubleClamped(dialog, wParam, r.min, r.max, &value);
  } else {
    SpinDlgItemDouble(dialog, r.edit, id == r.up ? 1 : -1, r.min, r.max, &value);
  }
  if (value != before) Changed(dialog);
}

// A host chooser on one of the styles: the style goes into the chooser's slot and comes back
// when the chooser accepted (a text style then takes the position its part of the table uses).
void ChooseLine(HWND dialog, LineStyleData& style, LineStyleData& slot) {
  const LineStyleData saved = slot;
  slot = style;
  if (SetLineAttrib(dialog)) {
    style = slot;
    Changed(dialog);
  }
  slot = saved;
}

void ChooseText(HWND dialog, TextStyleData& style, TextStyleData& slot, int position) {
  const TextStyleData saved = slot;
  slot = style;
  if (SetTextAttrib(dialog)) {
    style = slot;
    style.TextPosition = position;
    Changed(dialog);
  }
  slot = saved;
}

void OnInitDialog(HWND dialog) {
  ShowColumnCount(dialog);
  for (const RealEdit& r : kReals) ShowReal(dialog, r);
  EnableColumnControls(dialog);
  EnableWidthControls(dialog);
}

void OnCommand(HWND dialog, WPARAM wParam) {
  ContentsState& c = Contents();
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  for (const RealEdit& r : kReals)
    if (id == r.edit || id == r.up || id == r.down) {
      OnReal(dialog, r, id, wParam);
      return;
    }
  DrawingSettingsBlock* d = Host() ? Host()->drawing_settings : nullptr;
  switch (id) {
    case IDOK:
      BuildContentsTable(dialog);
      EndDialog(dialog, 1);
      return;
    case IDCANCEL: EndDialog(dialog, 0); return;
    case kHelpButton: OpenRegisterHelp(dialog, kHelpContext); return;
    case kAutoColumns:
    case kFixedColumns:
      if (c.settings.autoColumns != (id == kAutoColumns ? 1 : 0)) {
        c.settings.autoColumns = id == kAutoColumns ? 1 : 0;
        Changed(dialog);
      }
      EnableColumnControls(dialog);
      return;
    case kMeasuredWidth:
    case kFixedWidth:
      if (c.settings.measuredWidth != (id == kMeasuredWidth ? 1 : 0)) {
        c.settings.measuredWidth = id == kMeasuredWidth ? 1 : 0;
        Changed(dialog);
      }
      EnableWidthControls(dialog);
      return;
    case kColumnEdit: OnColumnEdit(dialog, code); return;
    case kColumnUp: StepColumns(dialog, 1); return;
    case kColumnDown: StepColumns(dialog, -1); return;
    case kFrameLine:
      if (d) ChooseLine(dialog, c.settings.frameLine, d->currentLineStyle);
      return;
    case kPageLine:
      if (d) ChooseLine(dialog, c.settings.pageLine, d->currentLineStyle);
      return;
    case kHeadingStyle:
      if (d) ChooseText(dialog, c.settings.headingStyle, d->currentTextStyle, 4);
      return;
    case kEntryStyle:
      if (d) ChooseText(dialog, c.settings.entryStyle, d->currentTextStyle, 3);
      return;
    default: return;
  }
}

// The host state that command 13010 changes and puts back.
struct SavedHostState {
  double scaleX = 1, scaleY = 1;
  double view[4] = {0, 0, 0, 0};
  LineStyleData line{};
  TextStyleData text{};
};

void SetUnitScale(DrawingSettingsBlock* d) { d->scaleX = d->scaleY = 1.0; }

const ContentsHooks*& ActiveContentsHooks() {
  static const ContentsHooks* hooks = nullptr;
  return hooks;
}

}  // namespace

void SetContentsHooks(const ContentsHooks* hooks) { ActiveContentsHooks() = hooks; }

}  // namespace common

using common::Contents;

void ShowTartalomBox(void) {
  common::ContentsState& c = Contents();
  ApplDllVezMu* host = common::Host();
  if (!host || !host->drawing_settings) return;
  if (!common::MemLock(&c.table, sizeof(ContentsTable))) return;
  PressedToolBar(common::kCommand);
  DrawingSettingsBlock* d = host->drawing_settings;
  common::SavedHostState saved;
  saved.scaleX = d->scaleX;
  saved.scaleY = d->scaleY;
  common::SetUnitScale(d);
  memcpy(saved.view, d->viewValues, sizeof saved.view);
  common::LoadContentsSettings(c.settings);
  saved.line = d->currentLineStyle;
  saved.text = d->currentTextStyle;
  memset(c.heading, 0, sizeof c.heading);
  PlanString(1, c.heading, sizeof c.heading);
  c.changed = false;
  const common::ContentsHooks* hooks = common::ActiveContentsHooks();
  if (hooks && hooks->copyOut) hooks->copyOut();
  DLGPROC proc = hooks && hooks->dialogProc ? hooks->dialogProc : TartalomDlgProc;

  const char* name = hooks && hooks->dialogName ? hooks->dialogName : "TartalomBox";
  const INT_PTR result = DialogBoxParamA(common::Module().resources, name, host->main_window, proc, 0);

  d->currentLineStyle = saved.line;
  d->currentTextStyle = saved.text;
  const bool viewChanged = memcmp(saved.view, d->viewValues, sizeof saved.view) != 0;
  memcpy(d->viewValues, saved.view, sizeof saved.view);
  d->scaleX = saved.scaleX;
  d->scaleY = saved.scaleY;
  if (viewChanged) {
    ViewSet();
    SetSrollButtom();
  }
  if (result <= 0) {
    common::MemFree(&c.table);
    EnabledToolBarAll();
    return;
  }
  // The module's own copies go back first: a difference there is a change of its own.
  if (hooks && hooks->writeBack && hooks->writeBack()) c.changed = true;
  if (c.changed) {
    common::StoreContentsSettings(c.settings);
    if (ProjectSettingsRecord* settings = common::Module().settings) settings->change_marker = 1;
    SaveProjectSettingsRecord();
  }
  // The drawing waits in the paste store; the table is no longer needed.
  common::MemFree(&c.table);
  ProcessClear();
  PressedToolBar(common::kCommand);
  ProcessItem(Point, rubber_paste, common::kPlacePrompt, common::Module().resources, 0);
  ProcessItem(PlaceContentsTableStep, nullptr, 0, nullptr, 0);
  CommandProcessing();
}

INT_PTR CALLBACK TartalomDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      common::OnInitDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      common::OnCommand(dialog, wParam);
      return TRUE;
    case WM_HELP:
      common::OpenRegisterHelp(dialog, common::kHelpContext);
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      const int id = static_cast<int>(item->CtlID);
      if (id == common::kExample) {
        PaintContentsExample(dialog, id);
        return TRUE;
      }
      for (const common::RealEdit& r : common::kReals) {
        if (id == r.up) CheckIncrementButton(item, 1, dialog);
        if (id == r.down) CheckIncrementButton(item, 2, dialog);
      }
      return TRUE;
    }
    case WM_TIMER:
      if (wParam == common::kSpinTimer) IncrementButtonTimer(1, dialog);
      return TRUE;
    case WM_DESTROY:
      KillTimer(dialog, common::kSpinTimer);
      return TRUE;
    default:
      return FALSE;
  }
}

void BuildContentsTable(HWND dialog) {
  common::ContentsState& c = Contents();
  if (!c.table) return;
  HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  const int current = common::CurrentPlanPage();
  SaveCurrentPlanPage(current);
  CollectContentsEntries(dialog);
  LoadPlanPage(current);
  DrawContentsTable();
  SetCursor(previous);
}

void PaintContentsExample(HWND dialog, int controlId) {
  common::ContentsState& c = Contents();
  if (controlId != common::kExample || !c.table) return;
  static char title[64] = {0};
  if (!title[0]) {
    snprintf(title, sizeof title, "%s", "Minta tartalom......");
    LoadStringA(common::Module().resources, 1202, title, sizeof title);
  }
  c.table->count = 0;
  for (int page = 1; page <= 7; ++page) {
    char text[96];
    snprintf(text, sizeof text, "%s %i.", title, page);
    common::AddContentsEntry(*c.table, page, text, -1, 0);
  }
  DrawContentsTable();
  BlokkExamplePaint(dialog, controlId, 1);
}

void PlaceContentsTableStep(void) { PasteAtPointStep(); }

void PasteAtPointStep(void) {
  DrawPoint point{0, 0};
  const int input = GetPoint(&point);
  MessageLine(114);
  ApplDllVezMu* host = common::Host();
  if (input == DC_INPUT_POINT && host && host->drawing_settings) {
    DrawingSettingsBlock* d = host->drawing_settings;
    const double scaleX = d->scaleX, scaleY = d->scaleY;
    common::SetUnitScale(d);
    DrawingDataAdress(1);
    CommandTypeChange();
    DrawingDataAdress(0);
    set_draw_maszk(1);
    const double angle = 0;
    SetTranszform(0, &point.x, &point.y, &angle);
    PastePlaceDraw(1, 0, 0);
    PastePlaceDraw(1, 0, 1);
    SetTranszform(0, nullptr, nullptr, nullptr);
    DrawingDataAdress(1);
    d->scaleX = scaleX;
    d->scaleY = scaleY;
  }
  ProcessClear();
}
