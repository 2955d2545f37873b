// The main apparatus table dialog and command 13611 (see aparat_box.h).
#include "libs/singleline/aparattable/aparat_box.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>

#include <commctrl.h>
#include <htmlhelp.h>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "libs/singleline/aparattable/aparat_device_list.h"
#include "libs/singleline/aparattable/aparat_dialog.h"
#include "libs/singleline/aparattable/aparat_drawing.h"
#include "libs/singleline/aparattable/aparat_module.h"
#include "libs/singleline/aparattable/aparat_placement.h"
#include "libs/singleline/aparattable/aparat_rows.h"
#include "libs/singleline/aparattable/aparat_table_state.h"
#include "common/base/dialog_tooltips.h"
#include "common/base/dialog_values.h"
#include "common/lists/example_window.h"
#include "common/lists/tab_tree_tools.h"
#include "common/titleblock/dialog_support.h"
#include "libs/recordgroups/record_groups.h"
#include "records/appl_dll_vez_mu.h"

namespace linova {
namespace {

// Runs the modal dialog in which the user sets up the apparatus table of a lettered group,
// previews it and chooses how it is placed. MainAparatTableCommand opens it and, after OK, starts
// the placement. The tab pages edit one shared working block in AparatTables(), and
// RefreshTablePreview draws the table from it again after a change. SelectTableGroup has to run
// when the shown group or the source of its settings changes, before anything is drawn or shown.
// The table rows are built late, by BuildAparatBoxData, at the first paint or the first action
// that needs them.
constexpr int kBoxHelpButton = 2082, kBoxHelpTopic = 211;
constexpr UINT_PTR kBoxSpinTimer = 32000;
constexpr int kBoxOkTipFirst = 380, kBoxCancelTip = 370;
constexpr int kBoxNoDevicesText = 368, kBoxGroupTitleText = 369;
constexpr double kBoxLeastSize = 1, kBoxMostSize = 200;
constexpr double kBoxLeastStep = 0.05, kBoxMostStep = 100, kBoxStepStep = 0.5;

// Page A.
constexpr int kBoxGroupCombo = 1611, kBoxRenameGroup = 1602, kBoxDeviceListButton = 1106;
// Control numbers repeat between pages: 12009 is a radio button for own settings here and one for
// automatic blocks on page C. A command can therefore be understood only together with the index
// of its page.
constexpr int kBoxOwnSettings = 12009, kBoxCommonSettings = 12010, kBoxTakeCommon = 12014, kBoxGiveCommon = 12015;
constexpr int kBoxGroupTitle = 32101, kBoxGroupName = 32102, kBoxGroupCount = 32103, kBoxTableSize = 32104;
constexpr int kBoxGroupPlace = 32105, kBoxPlacedSize = 32106;
// Page B.
constexpr int kBoxFirstModeButton = 32101, kBoxModes = 7;
// Page C.
constexpr int kBoxAutoBlocks = 12009, kBoxFixedBlocks = 12010, kBoxBlockCount = 12011, kBoxBlockUp = 12012, kBoxBlockDown = 12013;
constexpr int kBoxAutoWidths = 12014, kBoxFixedWidths = 12015;
// Page E.
constexpr int kBoxFrameLineButton = 12019, kBoxSeparatorLineButton = 12020;
constexpr int kBoxHeaderTextButton = 12021, kBoxRowTextButton = 12022, kBoxValueTextButton = 1828;
constexpr int kBoxHeaderHeight = 12024, kBoxHeaderUp = 12025, kBoxHeaderDown = 12026;
constexpr int kBoxRowHeight = 12027, kBoxRowUp = 12028, kBoxRowDown = 12029;
// Page F.
constexpr int kBoxDefaultsButton = 32101, kBoxStepEdit = 32102, kBoxStepUp = 32202, kBoxStepDown = 32302;

// Indexed by page number, in the same order as kBoxPageProcs and the cases of BoxFillPage and
// BoxPageCommand; a page that moves has to move in all of them.
const char* const kBoxPageTemplates[kAparatBoxPages] = {"MainAparatBox_A", "MainAparatBox_B", "MainAparatBox_C",
                                                     "MainAparatBox_D", "MainAparatBox_E", "MainAparatBox_F"};

MainAparatTableState& BoxWorking() { return AparatTables().working; }
int BoxCurrentGroup() { return AparatTables().shownGroup; }

// The built-in text stands in when the resource has no such string. The buffer holds 159
// characters, and a longer resource text is cut there.
std::string BoxString(int id, const char* builtIn) {
  char text[160] = {0};
  if (LoadStringA(AparatResources(), static_cast<UINT>(id), text, sizeof text) > 0) return text;
  return builtIn;
}

std::string BoxUnitText() {
  const ApplDllVezMu* host = AparatHost();
  if (!host || !host->drawing_size) return std::string();
  const char* unit = host->drawing_size->unitText;
  // The length is bounded by the field's size, so a unit that fills the whole field without a
  // terminating zero is still read correctly.
  return std::string(unit, strnlen(unit, sizeof host->drawing_size->unitText));
}

// The number is padded to six places and the unit follows it, so 5 becomes "5.00" with two spaces
// and the unit. Setting the text makes the edit send EN_CHANGE, which re-enters the page's command
// handler while this call is still running.
void BoxShowSize(HWND page, int id, double value) {
  char text[48];
  snprintf(text, sizeof text, "%-6.2f%s", value, BoxUnitText().c_str());
  SetDlgItemTextA(page, id, text);
}

// The number typed into an edit, clamped; false when nothing readable was typed.
bool BoxReadNumber(HWND page, int id, double least, double most, double* value) {
  char text[32] = {0};
  GetDlgItemTextA(page, id, text, sizeof text);
  char* end = nullptr;
  const double v = strtod(text, &end);
  // An empty field or one that starts with other text leaves *value as it was. Text after the
  // number is ignored, so a field that still shows its unit reads back as the plain number.
  if (end == text) return false;
  *value = std::min(most, std::max(least, v));
  return true;
}

// A size field (1..200) of its edit and spins: typing takes the clamped number, leaving the field
// shows the stored value again, a spin steps it and shows it.
enum class BoxSizeEdit { None, Taken, Changed };
// None means the control belongs to another field, so the caller's loop tries the next one. Taken
// means the message was for this field but the stored number is unchanged, and Changed tells the
// caller to update its buttons and the preview.
BoxSizeEdit BoxEditSize(HWND page, int id, int code, int edit, int up, int down, double step, double* value) {
  if (id == edit) {
    // Typing 500 stores 200 at once while the edit still reads 500; only here, when the focus
    // leaves, does the text become 200.00. Rewriting it earlier would disturb the typing.
    if (code == EN_KILLFOCUS) BoxShowSize(page, edit, *value);
    double v = *value;
    if (code != EN_CHANGE || !BoxReadNumber(page, edit, kBoxLeastSize, kBoxMostSize, &v) || v == *value)
      return BoxSizeEdit::Taken;
    *value = v;
    return BoxSizeEdit::Changed;
  }
  if (id != up && id != down) return BoxSizeEdit::None;
  *value = std::min(kBoxMostSize, std::max(kBoxLeastSize, *value + (id == up ? step : -step)));
  // The new value is stored before it is shown, so the EN_CHANGE caused by the new text finds an
  // equal number and ends as Taken, without a second repaint.
  BoxShowSize(page, edit, *value);
  return BoxSizeEdit::Changed;
}

void BoxEnable(HWND page, int id, bool on) { EnableWindow(GetDlgItem(page, id), on ? TRUE : FALSE); }
void BoxCheck(HWND page, int id, bool on) { CheckDlgButton(page, id, on ? BST_CHECKED : BST_UNCHECKED); }

// Does nothing while no dialog is registered, as before OpenAparatBox or after CloseAparatBox.
void BoxUpdateOkButton() {
  AparatBoxState& b = AparatBox();
  if (b.dialog) BoxEnable(b.dialog, IDOK, CanRunPlaceMode());
}

void RegisterBoxTips(HWND dialog) {
  // The OK tip depends on the placement mode: mode 2 shows text 382. IDOK has to stay the first
  // entry, because the dialog's WM_TIMER branch rewrites textIds[0].
  const common::ModuleToolTip tips[] = {{IDOK, kBoxOkTipFirst + AparatTables().mod.placeMode}, {IDCANCEL, kBoxCancelTip}};
  common::RegisterModuleToolTips(&AparatBox().tips, dialog, tips);
}

void BoxRepaint(bool resetFrame) {
  if (AparatBox().dialog) RefreshTablePreview(AparatBox().dialog, resetFrame);
}

// The owner-drawn spin buttons of the pages.
bool BoxSpinUp(int id) {
  // The range 32203 to 32232 covers the up spins of the column widths, each numbered 100 above its
  // edit (32103 to 32132). The down spins lie 200 above the edits.
  return id == kBoxBlockUp || id == kBoxHeaderUp || id == kBoxRowUp || id == kBoxStepUp || (id >= 32203 && id <= 32232);
}
bool BoxSpinDown(int id) {
  return id == kBoxBlockDown || id == kBoxHeaderDown || id == kBoxRowDown || id == kBoxStepDown || (id >= 32303 && id <= 32332);
}

// ---- Page A ----

void BoxFillGroupCombo(HWND page) {
  HWND combo = GetDlgItem(page, kBoxGroupCombo);
  if (!combo) return;
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  // Items are added in group order, because BoxPageACommand takes the selected index as the group
  // number. The leading letter is 'A' + g, so group 2 is listed as C.
  for (int g = 0; g < kAparatTableGroups; ++g) {
    char item[96];
    snprintf(item, sizeof item, "%c  %s", 'A' + g, AparatGroupShownName(g).c_str());
    const LRESULT at = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    if (at >= 0) SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(at), g);
  }
  SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(BoxCurrentGroup()), 0);
}

// The group is selected first, since the OK test and the preview depend on it. The properties come
// last because they print the size of the last table layout, which the repaint renews.
void BoxGroupChanged(HWND page, bool resetFrame) {
  SelectTableGroup(BoxCurrentGroup());
  BoxUpdateOkButton();
  BoxRepaint(resetFrame);
  ShowGroupProperties(page, BoxCurrentGroup());
}

bool BoxPageACommand(HWND page, int id, int code) {
  AparatTablesState& t = AparatTables();
  const int g = BoxCurrentGroup();
  switch (id) {
    case kBoxGroupCombo: {
      if (code != CBN_SELCHANGE) return true;
      const int chosen = static_cast<int>(SendDlgItemMessageA(page, kBoxGroupCombo, CB_GETCURSEL, 0, 0));
      // CB_GETCURSEL answers CB_ERR (-1) when nothing is selected; the shown group then stays as
      // it is.
      if (chosen < 0 || chosen >= kAparatTableGroups) {
        MessageBeep(0);
        return true;
      }
      t.shownGroup = chosen;
      BoxGroupChanged(page, true);
      return true;
    }
    case kBoxRenameGroup:
      // When the rename does not go through, nothing is refreshed. Otherwise the group is selected
      // again before the preview, and the combo is refilled because its items contain the names.
      if (!EditGroupName(page, kBoxRenameGroup, g)) return true;
      SelectTableGroup(g);
      BoxFillGroupCombo(page);
      BoxRepaint(false);
      ShowGroupProperties(page, g);
      return true;
    case kBoxOwnSettings:
    case kBoxCommonSettings:
      t.groups[g].ownSettings = id == kBoxOwnSettings ? 1 : 0;
      SelectTableGroup(g);
      BoxRepaint(false);
      ShowGroupProperties(page, g);
      BoxFillGroupCombo(page);
      return true;
    case kBoxTakeCommon:
      // Both conditions are needed: the group must use its own settings and must already have a
      // block of them.
      if (!t.groups[g].ownSettings || !t.groups[g].ownPresent) return true;
      {
        // The common settings replace the whole working block, but two values belong to the group
        // and are put back: the count noted at placement, and the title, which comes from the
        // group's name.
        const int16_t count = t.working.countAtPlacement;
        t.working = t.common;
        t.working.countAtPlacement = count;
        memcpy(t.working.title, t.names[g], sizeof t.working.title);
        t.working.title[sizeof t.working.title - 1] = 0;
      }
      BoxRepaint(true);
      return true;
    case kBoxGiveCommon:
      if (!t.groups[g].ownSettings || !t.groups[g].ownPresent) return true;
      // No repaint follows, because the preview is drawn from the working block and that block has
      // not changed.
      t.common = t.working;
      return true;
    case kBoxDeviceListButton:
      // After the device list closes, everything derived from the rows is renewed: the counts
      // first, then the selected group and the OK button, and the properties last, once the table
      // has been drawn again.
      OpenMainAparatList(page);
      RecountTableGroups();
      SelectTableGroup(BoxCurrentGroup());
      BoxUpdateOkButton();
      BoxFillGroupCombo(page);
      BoxRepaint(true);
      ShowGroupProperties(page, BoxCurrentGroup());
      return true;
    default:
      return false;
  }
}

// ---- Page B ----

bool BoxPageBCommand(HWND page, int id) {
  if (id < kBoxFirstModeButton || id >= kBoxFirstModeButton + kBoxModes) return false;
  // The buttons are numbered in mode order, so 32101 to 32107 stand for modes 0 to 6; button 32104
  // selects mode 3.
  AparatTables().mod.placeMode = id - kBoxFirstModeButton;
  CheckRadioButton(page, kBoxFirstModeButton, kBoxFirstModeButton + kBoxModes - 1, id);
  BoxUpdateOkButton();
  // The tips are registered again because the text number of the OK tip is computed from the mode
  // just chosen.
  if (AparatBox().dialog) RegisterBoxTips(AparatBox().dialog);
  return true;
}

// ---- Page C ----

void BoxShowBlocks(HWND page) {
  const MainAparatTableState& s = BoxWorking();
  CheckRadioButton(page, kBoxAutoBlocks, kBoxFixedBlocks, s.autoColumns ? kBoxAutoBlocks : kBoxFixedBlocks);
  CheckRadioButton(page, kBoxAutoWidths, kBoxFixedWidths, s.autoWidths ? kBoxAutoWidths : kBoxFixedWidths);
  char text[16];
  // The count is shown with a point after it, such as "3.", which BoxReadNumber still reads back
  // as 3. Values outside 1 to kMostAparatBlocks are limited for display only; the stored count is
  // not touched here.
  snprintf(text, sizeof text, "%-i.", std::max(1, std::min(kMostAparatBlocks, static_cast<int>(s.columnCount))));
  SetDlgItemTextA(page, kBoxBlockCount, text);
  // The count can be edited only while the number of blocks is fixed, and each spin is disabled at
  // its own end of the range.
  const bool fixed = s.autoColumns == 0;
  BoxEnable(page, kBoxBlockCount, fixed);
  BoxEnable(page, kBoxBlockUp, fixed && s.columnCount < kMostAparatBlocks);
  BoxEnable(page, kBoxBlockDown, fixed && s.columnCount > 1);
}

bool BoxPageCCommand(HWND page, int id, int code) {
  MainAparatTableState& s = BoxWorking();
  switch (id) {
    case kBoxAutoBlocks:
    case kBoxFixedBlocks:
      s.autoColumns = id == kBoxAutoBlocks ? 1 : 0;
      break;
    case kBoxAutoWidths:
    case kBoxFixedWidths:
      s.autoWidths = id == kBoxAutoWidths ? 1 : 0;
      break;
    case kBoxBlockUp:
    case kBoxBlockDown:
      // At either limit a further step leaves the count where it is: with 1 block, the down spin
      // gives 0, which is raised to 1 again.
      s.columnCount = std::max(1, std::min(kMostAparatBlocks, static_cast<int>(s.columnCount) + (id == kBoxBlockUp ? 1 : -1)));
      break;
    case kBoxBlockCount: {
      if (code != EN_KILLFOCUS && code != EN_CHANGE) return true;
      double v = 0;
      if (!BoxReadNumber(page, kBoxBlockCount, 1, kMostAparatBlocks, &v)) return true;
      // BoxShowBlocks writes the count into the edit, and the resulting EN_CHANGE arrives here
      // with the number already stored. Returning avoids another repaint for it.
      if (static_cast<int>(v) == s.columnCount && code == EN_CHANGE) return true;
      s.columnCount = static_cast<int>(v);
      // While the user types, only the preview is renewed. BoxShowBlocks would replace the text
      // under the caret, so it waits until the edit loses the focus. Fractions are cut off: 2.7
      // counts as 2.
      if (code == EN_CHANGE) {
        BoxRepaint(true);
        return true;
      }
      break;
    }
    default:
      return false;
  }
  BoxShowBlocks(page);
  BoxRepaint(true);
  return true;
}

// ---- Page D ----

enum class BoxColumnRule { Always, Never, PlaceOn, FieldLine, NameOn, TextOn, DataOn, AttrOn };

// Ties a check box to a switch of the working block through a member pointer, so a single table
// drives both the display in BoxShowColumns and the toggling in BoxPageDCommand.
struct BoxColumnCheck {
  int id;
  int32_t MainAparatTableState::*value;  // null: ticked and disabled
  BoxColumnRule rule;
};
const BoxColumnCheck kBoxColumnChecks[] = {
    {32101, &MainAparatTableState::placeShown, BoxColumnRule::Always},
    {32104, &MainAparatTableState::placeSeparator, BoxColumnRule::PlaceOn},
    {32109, &MainAparatTableState::fieldOwnLine, BoxColumnRule::FieldLine},
    {32110, nullptr, BoxColumnRule::Never},
    {32113, &MainAparatTableState::signSeparator, BoxColumnRule::Always},
    {32114, &MainAparatTableState::nameShown, BoxColumnRule::Always},
    {32117, &MainAparatTableState::nameSeparator, BoxColumnRule::NameOn},
    {32118, nullptr, BoxColumnRule::Never},
    {32121, &MainAparatTableState::typeSeparator, BoxColumnRule::Always},
    {32122, &MainAparatTableState::textShown, BoxColumnRule::Always},
    {32125, &MainAparatTableState::textSeparator, BoxColumnRule::TextOn},
    {32126, &MainAparatTableState::attributesShown, BoxColumnRule::DataOn},
    {32129, &MainAparatTableState::attributeEquals, BoxColumnRule::AttrOn},
    {32130, &MainAparatTableState::valuesShown, BoxColumnRule::Always},
    {32133, &MainAparatTableState::valueSeparators, BoxColumnRule::DataOn},
    {32134, &MainAparatTableState::valuesOneColumn, BoxColumnRule::DataOn},
};

// Like BoxColumnCheck, but for a width in drawing units. The spins have no entries of their own:
// edit 32112 has its up spin at 32212 and its down spin at 32312.
struct BoxColumnWidth {
  int id;  // the edit; its spins are id + 100 (up) and id + 200 (down)
  double MainAparatTableState::*value;
  BoxColumnRule rule;
};
// A new width has to keep its edit within 32103 to 32132, or BoxSpinUp and BoxSpinDown will not
// recognise its buttons when they are to be drawn.
const BoxColumnWidth kBoxColumnWidths[] = {
    {32103, &MainAparatTableState::placeWidth, BoxColumnRule::PlaceOn},
    {32112, &MainAparatTableState::signWidth, BoxColumnRule::Always},
    {32116, &MainAparatTableState::nameWidth, BoxColumnRule::NameOn},
    {32120, &MainAparatTableState::typeWidth, BoxColumnRule::Always},
    {32124, &MainAparatTableState::textWidth, BoxColumnRule::TextOn},
    {32128, &MainAparatTableState::attributeWidth, BoxColumnRule::AttrOn},
    {32132, &MainAparatTableState::valueWidth, BoxColumnRule::DataOn},
};
// Three radio buttons for fieldNameMode values 0, 1 and 2, in this order; the mode is the button's
// distance from the first.
constexpr int kBoxFieldModeFirst = 32106, kBoxFieldModeLast = 32108;

// A rule decides only whether a control can be used. A switch disabled by its rule keeps its
// stored value and its tick, so it returns unchanged when the column it depends on is shown again.
// FieldLine, for instance, needs the place column, the values and the single value column all
// switched on.
bool BoxRuleHolds(const MainAparatTableState& s, BoxColumnRule rule) {
  switch (rule) {
    case BoxColumnRule::Always: return true;
    case BoxColumnRule::Never: return false;
    case BoxColumnRule::PlaceOn: return s.placeShown != 0;
    case BoxColumnRule::FieldLine: return s.placeShown && s.valuesShown && s.valuesOneColumn;
    case BoxColumnRule::NameOn: return s.nameShown != 0;
    case BoxColumnRule::TextOn: return s.textShown != 0;
    case BoxColumnRule::DataOn: return s.valuesShown != 0;
    case BoxColumnRule::AttrOn: return s.attributesShown && s.valuesShown;
  }
  return false;
}

// Pass values as false while handling a command: writing the widths again would replace the text
// of the edit in which the user is typing. Ticks and enabled states are renewed in both cases.
void BoxShowColumns(HWND page, bool values) {
  const MainAparatTableState& s = BoxWorking();
  for (const BoxColumnCheck& c : kBoxColumnChecks) {
    BoxCheck(page, c.id, c.value ? s.*c.value != 0 : true);
    BoxEnable(page, c.id, BoxRuleHolds(s, c.rule));
  }
  CheckRadioButton(page, kBoxFieldModeFirst, kBoxFieldModeLast, kBoxFieldModeFirst + std::max(0, std::min(2, static_cast<int>(s.fieldNameMode))));
  for (int id = kBoxFieldModeFirst; id <= kBoxFieldModeLast; ++id) BoxEnable(page, id, s.placeShown != 0);
  for (const BoxColumnWidth& w : kBoxColumnWidths) {
    // Widths can be edited only when they are not automatic. At 200 the up spin is disabled and at
    // 1 the down spin, even though the edit itself stays usable.
    const bool on = BoxRuleHolds(s, w.rule) && s.autoWidths == 0;
    if (values) BoxShowSize(page, w.id, s.*w.value);
    BoxEnable(page, w.id, on);
    BoxEnable(page, w.id + 100, on && s.*w.value < kBoxMostSize);
    BoxEnable(page, w.id + 200, on && s.*w.value > kBoxLeastSize);
  }
}

bool BoxPageDCommand(HWND page, int id, int code) {
  MainAparatTableState& s = BoxWorking();
  for (const BoxColumnCheck& c : kBoxColumnChecks) {
    if (id != c.id || !c.value) continue;
    // The stored switch is inverted and the tick is then set from it, so the block and not the
    // control decides what is shown. A nonzero value becomes 0, and 0 becomes 1.
    s.*c.value = s.*c.value ? 0 : 1;
    // All controls are renewed and not just the one clicked, because one switch can enable or
    // disable others through their rules.
    BoxShowColumns(page, false);
    BoxRepaint(false);
    return true;
  }
  if (id >= kBoxFieldModeFirst && id <= kBoxFieldModeLast) {
    s.fieldNameMode = id - kBoxFieldModeFirst;
    BoxShowColumns(page, false);
    BoxRepaint(false);
    return true;
  }
  for (const BoxColumnWidth& w : kBoxColumnWidths) {
    // Widths step by a fixed 1.0, unlike the heights of page E, which use the step set on page F.
    const BoxSizeEdit edit = BoxEditSize(page, id, code, w.id, w.id + 100, w.id + 200, 1.0, &(s.*w.value));
    if (edit == BoxSizeEdit::None) continue;
    if (edit == BoxSizeEdit::Changed) {
      BoxShowColumns(page, false);
      BoxRepaint(false);
    }
    return true;
  }
  return false;
}

// ---- Page E ----

struct BoxSizeField {
  // The height spins follow no numbering rule that would give them from their edit, so they are
  // listed explicitly.
  int id, up, down;
  double MainAparatTableState::*value;
};
const BoxSizeField kBoxSizeFields[] = {{kBoxHeaderHeight, kBoxHeaderUp, kBoxHeaderDown, &MainAparatTableState::headerHeight},
                                 {kBoxRowHeight, kBoxRowUp, kBoxRowDown, &MainAparatTableState::rowHeight}};

void BoxShowSizes(HWND page) {
  const MainAparatTableState& s = BoxWorking();
  for (const BoxSizeField& f : kBoxSizeFields) {
    BoxShowSize(page, f.id, s.*f.value);
    EnableSpinButtonsByRange(page, f.up, f.down, kBoxLeastSize, kBoxMostSize, s.*f.value);
  }
}

// SetLineAttrib works on the host's current line style, so the table's style is copied in, edited
// there and copied back only on success. The host's own style is overwritten on the way;
// MainAparatTableCommand saves it beforehand and restores it after the dialog.
void BoxEditLineStyle(HWND page, LineStyleData* style) {
  ApplDllVezMu* host = AparatHost();
  if (!host || !host->drawing_settings) return;
  host->drawing_settings->currentLineStyle = *style;
  if (!SetLineAttrib(page)) return;
  *style = host->drawing_settings->currentLineStyle;
  BoxRepaint(false);
}

void BoxEditTextStyle(HWND page, TextStyleData* style, int position) {
  ApplDllVezMu* host = AparatHost();
  if (!host || !host->drawing_settings) return;
  host->drawing_settings->currentTextStyle = *style;
  if (!SetTextAttrib(page)) return;
  *style = host->drawing_settings->currentTextStyle;
  // The text position is fixed by the table and not by the user: whatever SetTextAttrib left in
  // the style is replaced by the caller's value, 4 for the header and 3 for rows and values.
  style->TextPosition = position;
  BoxRepaint(false);
}

bool BoxPageECommand(HWND page, int id, int code) {
  MainAparatTableState& s = BoxWorking();
  switch (id) {
    case kBoxFrameLineButton: BoxEditLineStyle(page, &s.frameLine); return true;
    case kBoxSeparatorLineButton: BoxEditLineStyle(page, &s.separatorLine); return true;
    case kBoxHeaderTextButton: BoxEditTextStyle(page, &s.headerText, 4); return true;
    case kBoxRowTextButton: BoxEditTextStyle(page, &s.rowText, 3); return true;
    case kBoxValueTextButton: BoxEditTextStyle(page, &s.valueText, 3); return true;
    default: break;
  }
  // Taken anew for each command, so a step changed on page F applies here without further steps.
  const double step = AparatTables().mod.valueDelta;
  for (const BoxSizeField& f : kBoxSizeFields) {
    const BoxSizeEdit edit = BoxEditSize(page, id, code, f.id, f.up, f.down, step, &(s.*f.value));
    if (edit == BoxSizeEdit::None) continue;
    if (edit == BoxSizeEdit::Changed) {
      EnableSpinButtonsByRange(page, f.up, f.down, kBoxLeastSize, kBoxMostSize, s.*f.value);
      BoxRepaint(false);
    }
    return true;
  }
  return false;
}

// ---- Page F ----

void BoxShowStep(HWND page) {
  char text[16];
  snprintf(text, sizeof text, "%-5.2f", AparatTables().mod.valueDelta);
  SetDlgItemTextA(page, kBoxStepEdit, text);
}

// Unreadable text leaves the step unchanged; a readable number is limited to 0.05 to 100.
void BoxTakeStep(HWND page) {
  double v = AparatTables().mod.valueDelta;
  if (BoxReadNumber(page, kBoxStepEdit, kBoxLeastStep, kBoxMostStep, &v)) AparatTables().mod.valueDelta = v;
}

void BoxRestoreDefaults(HWND page) {
  AparatTablesState& t = AparatTables();
  AparatTableModSettings& m = t.mod;
  // The step is the one module setting that survives; the others, the placement mode and the
  // dialog position among them, return to their initial values.
  const double step = m.valueDelta;
  m = AparatTableModSettings();
  m.valueDelta = step;
  AparatList().filterGroup = 0;
  t.common = DefaultAparatTableState();
  char title[kAparatTitleBytes] = {0};
  // The plan's own text 198 is used as the title only when it exists and is not empty; otherwise
  // the default title stays. A text that is too long is cut to fit.
  if (PlanString(198, title, sizeof title) > 0 && title[0]) snprintf(t.common.title, sizeof t.common.title, "%s", title);
  t.working = t.common;
  // A workingOwner of 0 or more means that the working block belongs to that group, so the group's
  // stored state has to be reset as well. Otherwise the old settings would remain in the group's
  // record.
  if (t.workingOwner >= 0) t.groups[t.workingOwner].state = t.working;
  if (!t.groups[0].ownSettings) memcpy(t.names[0], t.common.title, sizeof t.names[0]);
  // This comes after the copies above, so the common block and the owner's state keep the default
  // title while the working block carries the name of the current group.
  memcpy(t.working.title, t.names[BoxCurrentGroup()], sizeof t.working.title);
  t.working.title[sizeof t.working.title - 1] = 0;
  BoxShowStep(page);
  // The mode was reset too, so the OK button and its tip have to follow it.
  BoxUpdateOkButton();
  if (AparatBox().dialog) RegisterBoxTips(AparatBox().dialog);
  BoxRepaint(true);
}

bool BoxPageFCommand(HWND page, int id, int code) {
  AparatTableModSettings& m = AparatTables().mod;
  switch (id) {
    case kBoxStepEdit:
      // The step is taken when the edit loses the focus and not while typing, so a half-typed
      // number never becomes the step.
      if (code == EN_KILLFOCUS) {
        BoxTakeStep(page);
        BoxShowStep(page);
      }
      return true;
    case kBoxStepUp:
    case kBoxStepDown:
      // Takes the typed number first, so the spin continues from what the edit shows and not from
      // an older step.
      BoxTakeStep(page);
      // The limits apply after the addition: from 0.50 a step down gives 0, which becomes 0.05,
      // and the next step up then gives 0.55.
      m.valueDelta = std::min(kBoxMostStep, std::max(kBoxLeastStep, m.valueDelta + (id == kBoxStepUp ? kBoxStepStep : -kBoxStepStep)));
      BoxShowStep(page);
      return true;
    case kBoxDefaultsButton:
      BoxRestoreDefaults(page);
      return true;
    default:
      return false;
  }
}

// ---- The pages' common procedure ----

void BoxFillPage(HWND page, int index) {
  switch (index) {
    case 0: {
      SendMessageA(GetDlgItem(page, kBoxRenameGroup), BM_SETIMAGE, IMAGE_ICON,
                   reinterpret_cast<LPARAM>(LoadIconA(AparatResources(), "ArrowsIco")));
      // Two of the icons come from the host's resources, so without a host these buttons stay
      // without a picture while the rest of the page is still filled.
      if (const ApplDllVezMu* host = AparatHost()) {
        SendMessageA(GetDlgItem(page, kBoxTakeCommon), BM_SETIMAGE, IMAGE_ICON,
                     reinterpret_cast<LPARAM>(LoadIconA(host->resource_instance, "SaveSablonIco")));
        SendMessageA(GetDlgItem(page, kBoxGiveCommon), BM_SETIMAGE, IMAGE_ICON,
                     reinterpret_cast<LPARAM>(LoadIconA(host->resource_instance, "LoadSablonIco")));
      }
      BoxFillGroupCombo(page);
      ShowGroupProperties(page, BoxCurrentGroup());
      const common::ModuleToolTip tips[] = {{kBoxDeviceListButton, 363}, {kBoxRenameGroup, 364}, {kBoxTakeCommon, 366}, {kBoxGiveCommon, 367}};
      common::RegisterModuleToolTips(&AparatBox().pageTips, page, tips);
      return;
    }
    case 1:
      // A stored mode outside 0 to 6 ticks the nearest button; the stored mode itself is not
      // corrected here.
      CheckRadioButton(page, kBoxFirstModeButton, kBoxFirstModeButton + kBoxModes - 1,
                       kBoxFirstModeButton + std::max(0, std::min(kBoxModes - 1, static_cast<int>(AparatTables().mod.placeMode))));
      EnablePlaceModeButtons(page);
      return;
    case 2:
      // EM_LIMITTEXT restricts typing only. Text set by the program, such as a padded number with
      // its unit, may be longer.
      SendDlgItemMessageA(page, kBoxBlockCount, EM_LIMITTEXT, 3, 0);
      BoxShowBlocks(page);
      return;
    case 3:
      for (const BoxColumnWidth& w : kBoxColumnWidths) SendDlgItemMessageA(page, w.id, EM_LIMITTEXT, 10, 0);
      BoxShowColumns(page, true);
      return;
    case 4:
      for (const BoxSizeField& f : kBoxSizeFields) SendDlgItemMessageA(page, f.id, EM_LIMITTEXT, 10, 0);
      BoxShowSizes(page);
      return;
    case 5:
      SendDlgItemMessageA(page, kBoxStepEdit, EM_LIMITTEXT, 6, 0);
      BoxShowStep(page);
      return;
    default:
      return;
  }
}

bool BoxPageCommand(HWND page, int index, int id, int code) {
  switch (index) {
    case 0: return BoxPageACommand(page, id, code);
    case 1: return BoxPageBCommand(page, id);
    case 2: return BoxPageCCommand(page, id, code);
    case 3: return BoxPageDCommand(page, id, code);
    case 4: return BoxPageECommand(page, id, code);
    case 5: return BoxPageFCommand(page, id, code);
    default: return false;
  }
}

// Shared by all six pages, with index telling them apart. Messages that no branch finishes are
// handed to the page's tooltips.
INT_PTR AparatPageProc(int index, HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      BoxFillPage(page, index);
      return TRUE;
    case WM_COMMAND:
      return BoxPageCommand(page, index, LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      // The group combo is tried first; only then is the control number compared with the spins,
      // where 1 stands for up and 2 for down.
      if (DrawGroupComboItem(item)) return TRUE;
      const int id = static_cast<int>(item->CtlID);
      if (BoxSpinUp(id)) CheckIncrementButton(item, 1, page);
      else if (BoxSpinDown(id)) CheckIncrementButton(item, 2, page);
      else return FALSE;
      return TRUE;
    }
    case WM_TIMER:
      if (wParam == kBoxSpinTimer) {
        IncrementButtonTimer(1, page);
        return TRUE;
      }
      break;
    case WM_DESTROY:
      KillTimer(page, kBoxSpinTimer);
      // A step typed on page F without leaving the edit would be lost when the tab changes or the
      // dialog closes, so it is read while the edit still exists.
      if (index == 5) BoxTakeStep(page);
      DestroyToolTipWindow(&AparatBox().pageTips, page);
      // The tip set is shared by whichever page is open, so it is emptied to keep no reference to
      // the destroyed window.
      AparatBox().pageTips = ToolTipSet{};
      return FALSE;
    default:
      break;
  }
  return common::FeedToolTips(&AparatBox().pageTips, page, message, wParam, lParam) ? TRUE : FALSE;
}

// Windows passes no page number to a dialog procedure, so each page has a small one of its own
// that adds its index.
INT_PTR CALLBACK MainAparatPageAProc(HWND p, UINT m, WPARAM w, LPARAM l) { return AparatPageProc(0, p, m, w, l); }
INT_PTR CALLBACK MainAparatPageBProc(HWND p, UINT m, WPARAM w, LPARAM l) { return AparatPageProc(1, p, m, w, l); }
INT_PTR CALLBACK MainAparatPageCProc(HWND p, UINT m, WPARAM w, LPARAM l) { return AparatPageProc(2, p, m, w, l); }
INT_PTR CALLBACK MainAparatPageDProc(HWND p, UINT m, WPARAM w, LPARAM l) { return AparatPageProc(3, p, m, w, l); }
INT_PTR CALLBACK MainAparatPageEProc(HWND p, UINT m, WPARAM w, LPARAM l) { return AparatPageProc(4, p, m, w, l); }
INT_PTR CALLBACK MainAparatPageFProc(HWND p, UINT m, WPARAM w, LPARAM l) { return AparatPageProc(5, p, m, w, l); }

const DLGPROC kBoxPageProcs[kAparatBoxPages] = {MainAparatPageAProc, MainAparatPageBProc, MainAparatPageCProc,
                                             MainAparatPageDProc, MainAparatPageEProc, MainAparatPageFProc};

// The preview window's painter: the paste store drawn into the host's view, which the example
// window holds while the dialog is open.
void BoxPreviewDraw() {
  // The result of DrawingDataAdress is kept and passed back afterwards, so painting the preview
  // does not change which store the rest of the program is using.
  const int selected = DrawingDataAdress(0);
  set_draw_maszk(1);
  aktual_layer_redraw(1);
  DrawingDataAdress(selected);
}

// The preview's frame: the table's extent (0, H) - (W, 0) with a margin, at least 10 each way.
void BoxPreviewFit() {
  const AparatBoxState& b = AparatBox();
  // Heights are negative because the table grows downwards from 0. A table of 180 by -60 gets a
  // margin of 9 and the view (-9, -69) to (189, 9); an empty one is treated as 10 by -10.
  const double w = std::max(b.shown[0], 10.0), h = std::min(b.shown[1], -10.0);
  const double m = 0.05 * std::max(w, -h);
  double* view = common::example::BoxExample().view;
  view[0] = -m;
  view[1] = h - m;
  view[2] = w + m;
  view[3] = m;
  FitExampleViewToSize(view[0], view[1], view[2], view[3]);
}

// ---- The dialog ----

// At the first paint of the preview (or the first action that needs them): the placed tables
// scanned and the rows built; then the current group selected and shown. False when the rows
// cannot be built: the dialog ends as cancelled.
bool BuildAparatBoxData(HWND dialog) {
  AparatBoxState& b = AparatBox();
  if (b.built) return true;
  // Set before the work starts, so a paint that arrives during the scan does not begin a second
  // build. It also lets RefreshTablePreview draw a table when there are no rows.
  b.built = true;
  ScanPlacedTables(dialog);
  if (CollectMainAparatRows(dialog) != 0) {
    EndDialog(dialog, 0);
    return false;
  }
  RecountTableGroups();
  // The page was filled before the scan, when the dialog opened, so its selection is set again
  // now.
  if (b.page && b.pageIndex == 0) SendDlgItemMessageA(b.page, kBoxGroupCombo, CB_SETCURSEL, static_cast<WPARAM>(BoxCurrentGroup()), 0);
  SelectTableGroup(BoxCurrentGroup());
  // Drawn before the properties are shown, since they print the size of the layout.
  RefreshTablePreview(dialog, true);
  if (b.page && b.pageIndex == 0) ShowGroupProperties(b.page, BoxCurrentGroup());
  if (b.page && b.pageIndex == 1) EnablePlaceModeButtons(b.page);
  BoxUpdateOkButton();
  return true;
}

HWND BoxMakePage(HWND tabControl, int index) { return CreateMainAparatPage(tabControl, index); }

// Resets what belongs to a single opening, but keeps pageIndex, so the dialog opens again on the
// tab last used. The dialog handle is stored before the first page is created, because the page's
// helpers look it up. No rows exist yet at this point.
void OpenAparatBox(HWND dialog) {
  AparatBoxState& b = AparatBox();
  b.dialog = dialog;
  b.page = nullptr;
  b.built = false;
  // With the shown and the table extent both zero they count as equal, so the frame follows the
  // first table that is drawn.
  b.shown[0] = b.shown[1] = 0;
  b.table[0] = b.table[1] = 0;
  if (b.pageIndex < 0 || b.pageIndex >= kAparatBoxPages) b.pageIndex = 0;
  HWND tabs = FillTabControl(dialog, AparatResources(), kAparatBoxTabs, kAparatBoxPages, kAparatBoxTabTitles);
  if (tabs) {
    TabCtrl_SetCurSel(tabs, b.pageIndex);
    b.page = CreateMainAparatPage(tabs, b.pageIndex);
  }
  const AparatTableModSettings& m = AparatTables().mod;
  common::MoveDialogToStoredPlace(dialog, AparatMainWindow(), m.pointX, m.pointY, 76, 82);
  RegisterBoxTips(dialog);
  CreateBoxExampleWindow(dialog, kAparatBoxPreview, BoxPreviewDraw, BoxPreviewFit);
  BoxUpdateOkButton();
}

// The state outlives the dialog, so every handle in it is cleared. The page is destroyed first,
// which lets its WM_DESTROY store a typed step and release its tips while the dialog still exists.
// A result of 1 means OK, and only that leads to a placement.
void CloseAparatBox(HWND dialog, int result) {
  AparatBoxState& b = AparatBox();
  if (b.page) DestroyWindow(b.page);
  b.page = nullptr;
  DestroyToolTipWindow(&b.tips, dialog);
  b.tips = ToolTipSet{};
  DestroyBoxExampleWindow();
  b.dialog = nullptr;
  EndDialog(dialog, result);
}

void BoxPaintTablePreview(HWND dialog) {
  if (!AparatBox().built) BuildAparatBoxData(dialog);
}

void BoxOpenHelp(HWND dialog) {
  char path[MAX_PATH] = {0};
  SetSystemHelpName("CoverPage", path, sizeof path);
  // Each tab has its own topic, counted from 211: the third page, with index 2, opens topic 213.
  HtmlHelpA(dialog, path, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(kBoxHelpTopic + AparatBox().pageIndex));
}

}  // namespace

// One state for the whole module, created at first use and shared by the dialog, its pages and the
// preview; it therefore serves one open dialog at a time.
AparatBoxState& AparatBox() {
  static AparatBoxState state;
  return state;
}

HWND CreateMainAparatPage(HWND tabControl, int page) {
  if (page < 0 || page >= kAparatBoxPages) return nullptr;
  HWND window = CreateTabPageDialog(tabControl, AparatResources(), kBoxPageTemplates[page], kBoxPageProcs[page]);
  // Stored even when the creation failed, so users of AparatBox().page test it for null. A page
  // number out of range leaves the stored page alone.
  AparatBox().page = window;
  return window;
}

// The window must be page A, which callers ensure by checking for pageIndex 0. The same control
// numbers mean other things elsewhere: 32102 is the group name here but the step edit on page F.
void ShowGroupProperties(HWND pageA, int group) {
  if (!pageA || group < 0 || group >= kAparatTableGroups) return;
  const AparatTablesState& t = AparatTables();
  const TableGroupRecord& g = t.groups[group];
  BoxEnable(pageA, kBoxTakeCommon, g.ownSettings != 0);
  BoxEnable(pageA, kBoxGiveCommon, g.ownSettings != 0);
  CheckRadioButton(pageA, kBoxOwnSettings, kBoxCommonSettings, g.ownSettings ? kBoxOwnSettings : kBoxCommonSettings);
  static std::string noDevices, groupTitle;
  // The texts are loaded once and kept for the rest of the run.
  if (groupTitle.empty()) {
    groupTitle = BoxString(kBoxGroupTitleText, "A(z) '%c' k\xE9" "sz\xFC" "l\xE9" "k csoport t\xE1" "bl\xE1" "zat tulajdons\xE1" "gai: ....");
    noDevices = BoxString(kBoxNoDevicesText, "Nincs k\xE9" "sz\xFC" "l\xE9" "k....");
  }
  char text[200];
  // The loaded text is itself the format string, so string 369 must contain exactly one
  // conversion, the %c for the group letter.
  snprintf(text, sizeof text, groupTitle.c_str(), 'A' + group);
  SetDlgItemTextA(pageA, kBoxGroupTitle, text);
  SetDlgItemTextA(pageA, kBoxGroupName, AparatGroupShownName(group).c_str());
  if (g.deviceCount <= 0) {
    SetDlgItemTextA(pageA, kBoxGroupCount, noDevices.c_str());
  } else {
    int n = snprintf(text, sizeof text, " %i.", g.deviceCount);
    // A placed group also shows its count at placement: 12 devices now and 10 then give " 12.
    // (10.)". The test of n keeps the second write inside the buffer, because snprintf returns the
    // full length even when it had to cut the text.
    if (g.page > 0 && n > 0 && n < static_cast<int>(sizeof text))
      snprintf(text + n, sizeof text - static_cast<size_t>(n), "  (%i.)", g.state.countAtPlacement);
    SetDlgItemTextA(pageA, kBoxGroupCount, text);
  }
  const AparatTableLayout& l = LastAparatTableLayout();
  // The layout's height is negative, so its sign is turned for display. The placed size below is
  // shown as positive whichever sign it was stored with.
  snprintf(text, sizeof text, "(%7.2f - %7.2f)", l.width, -l.height);
  SetDlgItemTextA(pageA, kBoxTableSize, text);
  // A page number above 0 marks the group's table as placed; position and size are shown only
  // then.
  if (g.page > 0) {
    snprintf(text, sizeof text, " %i.%s, X=%7.2f, Y=%7.2f", g.page, AparatCentralText(kAparatPageWordText),
             g.position[0], g.position[1]);
    SetDlgItemTextA(pageA, kBoxGroupPlace, text);
    snprintf(text, sizeof text, "(%7.2f - %7.2f)", g.size[0], g.size[1] < 0 ? -g.size[1] : g.size[1]);
    SetDlgItemTextA(pageA, kBoxPlacedSize, text);
  } else {
    SetDlgItemTextA(pageA, kBoxGroupPlace, AparatCentralText(kAparatNotPlacedText));
    SetDlgItemTextA(pageA, kBoxPlacedSize, "-");
  }
}

void EnablePlaceModeButtons(HWND pageB) {
  if (!pageB) return;
  // The counts are renewed first, because whether a mode is possible is judged for the current
  // group after they are up to date.
  RecountTableGroups();
  for (int mode = 0; mode < kBoxModes; ++mode)
    BoxEnable(pageB, kBoxFirstModeButton + mode, TablePlacementPossible(mode, BoxCurrentGroup()));
}

// Counts anew on each call, so the answer fits the present rows even if a device has changed its
// group since the last one.
bool CanRunPlaceMode() {
  RecountTableGroups();
  return TablePlacementPossible(AparatTables().mod.placeMode, BoxCurrentGroup());
}

void RefreshTablePreview(HWND dialog, bool resetFrame) {
  AparatBoxState& b = AparatBox();
  // The dialog draws into the paste store (the scan and the device list may have left the sheet).
  DrawingDataAdress(0);
  // The preview store is emptied and the table drawn afresh each time; nothing of the previous
  // table is reused.
  grafik_layers_clear();
  double w = b.table[0], h = b.table[1];
  // Before the rows exist nothing is drawn and the old extent is kept. Once they have been built,
  // an empty list is drawn too.
  if (!AparatRows().rows.empty() || b.built) {
    SetWriteLayer(recordgroups::GetRememberedWriteLayer());
    const AparatTableLayout l = DrawMainAparatTable();
    w = l.width;
    h = l.height;
  }
  // The frame follows the table when asked, or while it still was the previous table's extent.
  const bool frameWasTable = b.shown[0] == b.table[0] && b.shown[1] == b.table[1];
  // The comparison above has to come before this assignment, as it needs the previous table's
  // extent. If frame and table were both 180 by -60 and the table grows to 200, the frame grows
  // with it; a frame that differed stays unless a reset is asked for.
  b.table[0] = w;
  b.table[1] = h;
  if (resetFrame || frameWasTable) {
    b.shown[0] = w;
    b.shown[1] = h;
    if (common::example::BoxExample().window) BoxPreviewFit();
  }
  // Until the example window exists, the placeholder control is repainted instead; its WM_DRAWITEM
  // is what starts the building of the rows.
  if (HWND preview = common::example::BoxExample().window) InvalidateRect(preview, nullptr, FALSE);
  else if (HWND placeholder = dialog ? GetDlgItem(dialog, kAparatBoxPreview) : nullptr)
    InvalidateRect(placeholder, nullptr, FALSE);
}

INT_PTR CALLBACK MainAparatBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  AparatBoxState& b = AparatBox();
  switch (message) {
    case WM_INITDIALOG:
      OpenAparatBox(dialog);
      return TRUE;
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || static_cast<int>(n->idFrom) != kAparatBoxTabs) break;
      // The rows are needed before the tab changes, because a new page may show counts and
      // possible modes. When they cannot be built the dialog is already ending, so the change is
      // dropped.
      if (!BuildAparatBoxData(dialog)) return TRUE;
      // The old index is handed over together with the notification, and pageIndex is replaced
      // only after the call has returned.
      int selected = b.pageIndex;
      TabControlNotify(&b.page, AparatResources(), b.pageIndex, n, &selected, BoxMakePage, kAparatBoxTabTips);
      b.pageIndex = selected;
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || static_cast<int>(item->CtlID) != kAparatBoxPreview) break;
      BoxPaintTablePreview(dialog);
      return TRUE;
    }
    case WM_MOVE: {
      bool known = false;
      const POINT at = common::DialogPlaceInOwner(dialog, AparatMainWindow(), &known);
      // The position is kept only when it could be determined, and it is written with the module
      // settings whether the dialog ends by OK or by cancel.
      if (known) {
        AparatTables().mod.pointX = at.x;
        AparatTables().mod.pointY = at.y;
      }
      return FALSE;
    }
    case WM_HELP:
      BoxOpenHelp(dialog);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          // OK can arrive before the first paint, so the rows are made sure of here. The mode is
          // then tested again, and an impossible one leaves the dialog open.
          if (!BuildAparatBoxData(dialog)) return TRUE;
          if (!CanRunPlaceMode()) return TRUE;
          CloseAparatBox(dialog, 1);
          return TRUE;
        case IDCANCEL:
          CloseAparatBox(dialog, 0);
          return TRUE;
        case kBoxHelpButton:
          BoxOpenHelp(dialog);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_TIMER:
      // The OK tooltip follows the placement mode.
      if (b.tips.count > 0) b.tips.textIds[0] = kBoxOkTipFirst + AparatTables().mod.placeMode;
      break;
    case WM_MOUSEMOVE:
      // An edit that had the focus loses it when the mouse moves over the dialog, and its
      // EN_KILLFOCUS makes the page show the stored value or, on page F, take the typed step.
      SetFocus(dialog);
      break;
    default:
      break;
  }
  return common::FeedToolTips(&b.tips, dialog, message, wParam, lParam) ? TRUE : FALSE;
}

// The order matters: groups and settings are reset and read before the dialog opens, the drawing
// store and the host's styles are put back after it, and only then are settings written and the
// placement started.
void MainAparatTableCommand() {
  AparatTablesState& t = AparatTables();
  ProcessClear();
  ResetTableGroups();
  PressedToolBar(kAparatTableCommand);
  // -1 means that the working block belongs to no group and stands for the common settings.
  t.workingOwner = -1;
  ReadAparatTableSettings();
  ApplDllVezMu* host = AparatHost();
  DrawingSettingsBlock* d = host ? host->drawing_settings : nullptr;
  // The style buttons overwrite the host's current line and text style, so both are saved here and
  // written back once the dialog has closed.
  LineStyleData line{};
  TextStyleData text{};
  if (d) {
    line = d->currentLineStyle;
    text = d->currentTextStyle;
  }
  LoadAparatStateIcons();
  DrawingDataAdress(0);
  const INT_PTR result = DialogBoxParamA(AparatResources(), "MainAparatBox", AparatMainWindow(), MainAparatBoxProc, 0);
  // The dialog draws its preview in store 0; store 1 has to be selected again before tables are
  // refreshed or placed.
  DrawingDataAdress(1);
  FreeAparatStateIcons();
  if (d) {
    d->currentLineStyle = line;
    d->currentTextStyle = text;
  }
  // Written after a cancel as well, so the dialog position, the step and the chosen mode are kept.
  // The table settings themselves are stored only after OK.
  WriteAparatTableModSettings();
  // Cancel gives 0 and a dialog that could not be created gives -1; both drop the rows and groups
  // and enable the toolbars again.
  if (result != 1) {
    AparatRows().rows.clear();
    ResetTableGroups();
    EnabledToolBarAll();
    return;
  }
  // The working block back where it came from; the common settings stored.
  SelectTableGroup(t.shownGroup);
  // With no owning group the working block holds the edited common settings, which must be copied
  // back before WriteAparatTableSettings stores them.
  if (t.workingOwner < 0) t.common = t.working;
  WriteAparatTableSettings();
  RecountTableGroups();
  const int mode = t.mod.placeMode;
  RefreshPlacedTables(mode);
  RunTablePlacement(mode);
}

}  // namespace linova
