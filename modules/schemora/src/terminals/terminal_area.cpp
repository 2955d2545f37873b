// The terminal area modification (see terminal_area.h).
#include "terminals/terminal_area.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <initializer_list>

#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>

#include "common/base/small_routines.h"
#include "common/base/user_ini.h"
#include "common/project/plan_data_records.h"
#include "common/lists/list_editors.h"
#include "frame/circuit_state.h"
#include "frame/dispatch.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/connect_point_drawing.h"
#include "grid/grid_point_input.h"
#include "libs/sheet/sheet_drawing.h"
#include "host/drawing_host.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "terminals/strip_lists.h"
#include "terminals/terminal_state.h"
#include "terminals/wire_line_steps.h"

namespace schemora {

using sheet::Plane;

// Changes the connection points inside a rectangle of the sheet and can number them in sequence.
// StartTerminalAreaCommand sets up the input of two corners, TerminalAreaStep turns them into grid
// cells, and ModifyTerminalArea collects the cells, runs the modal dialog and writes the result.
// The dialog edits TerminalArea(), a working copy of the values remembered in Kept(), which are
// taken over on OK and stored in the user ini. AreaRun() holds the rectangle, the common strip and
// the numbers of the current run. The numbering must be built before the dialog opens, because the
// check of the start number uses its counts.
TerminalAreaRun& AreaRun() {
  static TerminalAreaRun run;
  return run;
}

namespace {

constexpr int kAreaCommand = 13034, kFirstPrompt = 369, kSecondPrompt = 400, kCommandMessage = 114;
// kMostNumber limits the number within the strip, before the strip's offset is added for display.
// It fits the ten bits that ModifyTerminalArea writes into the cell.
constexpr int kHelpTopic = 186, kMostNumber = 1022, kStrips = 62, kStopIcon = 16;
constexpr int kNumbering = 10211, kRows = 10327, kRowsRadio = 32110, kColumns = 10329, kColumnsRadio = 32111;
constexpr int kStartEdit = 10308, kStartUp = 10309, kStartDown = 10310, kFocusLabel = 10208;
const char* const kSection = "TerminalArea";

// The choices kept between runs; read tells that the ini values are already in, so later runs
// don't overwrite newer choices with them.
struct Remembered {
  bool read = false;
  TerminalAreaState values;
};
Remembered& Kept() {
  static Remembered r;
  return r;
}

struct AreaDialog {
  HWND list = nullptr;
  ToolTipSet tips{};
  HBITMAP bitmaps[6] = {};
  // Above 0 while the code itself fills controls, so that the EN_CHANGE this causes is not taken
  // for typing.
  int refreshing = 0;
};
AreaDialog& D() {
  static AreaDialog d;
  return d;
}


// The difference between a number within the strip and the one shown: with offset 100, start 1
// appears as 101. The newly chosen block counts once its change is switched on, otherwise the
// common strip. Without a common strip the index is -1 and the offset 0.
int StripOffset() {
  const TerminalAreaState& a = TerminalArea();
  const int strip = a.blockChange ? a.block : AreaRun().commonStrip - 1;
  const MountingPlaceRecord* place = sheet::PlaceRecordOfNumber(a.placeIndex + 1);
  return place && strip >= 0 && strip < kStrips ? place->strip_number_offsets[strip] : 0;
}

void DrawAreaCells(bool highlight) {
  const TerminalAreaRun& run = AreaRun();
  if (highlight) SetHighLight();
  for (int r = run.firstRow; r <= run.lastRow; ++r)
    for (int c = run.firstColumn; c <= run.lastColumn; ++c) {
      if (!sheet::IsConnectPointCell(c, r)) continue;
      DrawCellConnectPoint(3, c, r, 1);
      // A pair partner outside the rectangle is drawn too, because the settings are applied to it
      // as well. A partner inside gets its own turn in the loop.
      int pc = c, pr = r;
      if (sheet::GetCellPairPartner(c, r, &pc, &pr) &&
          (pc < run.firstColumn || pc > run.lastColumn || pr < run.firstRow || pr > run.lastRow))
        DrawCellConnectPoint(3, pc, pr, 0);
    }
  if (highlight) SetDrawLight();
}

// Returns exactly 0 or 1 whatever the bit's place in the mask. WriteTerminalAreaSettings relies on
// this when it shifts the fields back into one word.
int Flag(const char* key, int32_t* flags, int write, int32_t mask) {
  ExchangeUserIniFlag(kSection, key, '-', flags, write, mask);
  return (*flags & mask) ? 1 : 0;
}

}  // namespace

void ReadTerminalAreaSettings() {
  Remembered& k = Kept();
  if (k.read) return;
  k.read = true;
  TerminalAreaState& v = k.values;
  int32_t flags = 0;
  v.numbering = Flag("Numbering", &flags, 0, 1 << 0);
  v.numberingHorizontal = Flag("NumberingHorizontal", &flags, 0, 1 << 1);
  v.shown = Flag("PlanSign", &flags, 0, 1 << 2);
  v.typeChange = Flag("TypeChange", &flags, 0, 1 << 3);
  v.signChange = Flag("PlanSignChange", &flags, 0, 1 << 4);
  v.priorityReset = Flag("PrioritChange", &flags, 0, 1 << 5);
  v.blockChange = Flag("BlockChange", &flags, 0, 1 << 6);
  v.directionChange = Flag("PlanSignDirection", &flags, 0, 1 << 7);
  v.constructionChange = Flag("CostCodeChange", &flags, 0, 1 << 8);
  v.levelChange = Flag("FloorChange", &flags, 0, 1 << 9);
  // Key and field names do not match everywhere: "Direction" goes to side and "PlanSignMode" to
  // direction. The writer uses the same pairs, so change them together.
  const struct {
    const char* key;
    int* value;
    int fallback, low, high;
  } ints[] = {{"NumberingStart", &v.numberingStart, 1, 1, kMostNumber},
              {"Type", &v.type, 2, 0, 2},
              {"Block", &v.block, 0, 0, kStrips - 1},
              {"Direction", &v.side, 0, 0, 2},
              {"PlanSignMode", &v.direction, 0, 0, 3},
              {"CostCode", &v.construction, 0, 0, 4},
              {"Floor", &v.level, 0, 0, 4}};
  for (const auto& i : ints) {
    int32_t value = i.fallback, fallback = i.fallback;
    ReadUserIniInt(kSection, i.key, &value, &fallback, i.low, i.high);
    *i.value = value;
  }
  // The ini range lets 1 through, but side takes just 0 or 2 here, so 1 falls back to 0.
  if (v.side != 2) v.side = 0;
}

// Stores the remembered values, not the dialog's working copy, so accepted choices must be in
// Kept() first.
void WriteTerminalAreaSettings() {
  TerminalAreaState& v = Kept().values;
  int32_t flags = (v.numbering << 0) | (v.numberingHorizontal << 1) | (v.shown << 2) | (v.typeChange << 3) |
                  (v.signChange << 4) | (v.priorityReset << 5) | (v.blockChange << 6) | (v.directionChange << 7) |
                  (v.constructionChange << 8) | (v.levelChange << 9);
  // Key i belongs to bit i of the packed word above; a new switch needs the same position in both.
  const char* keys[10] = {"Numbering",     "NumberingHorizontal", "PlanSign",          "TypeChange",     "PlanSignChange",
                          "PrioritChange", "BlockChange",         "PlanSignDirection", "CostCodeChange", "FloorChange"};
  for (int i = 0; i < 10; ++i) {
    // The exchange writes only a sign that differs from the stored one: read it first.
    int32_t stored = 0;
    ExchangeUserIniFlag(kSection, keys[i], '-', &stored, 0, 1 << i);
    if (((stored ^ flags) & (1 << i)) != 0) {
      int32_t f = flags;
      // The exchange gets a copy, so the packed word stays intact for the remaining keys.
      ExchangeUserIniFlag(kSection, keys[i], '-', &f, 1, 1 << i);
    }
  }
  // A type above 2 names a particular strip list entry and is stored as plain 2. Type 7, entry 5,
  // thus lasts for the session but comes back from the ini as entry 0.
  const struct {
    const char* key;
    int value;
  } ints[] = {{"NumberingStart", v.numberingStart}, {"Type", v.type > 2 ? 2 : v.type}, {"Block", v.block},
              {"Direction", v.side},              {"PlanSignMode", v.direction},      {"CostCode", v.construction},
              {"Floor", v.level}};
  // Flipping the lowest bit makes the third argument differ from the value being written, whatever
  // that value is: 5 is passed with 4.
  for (const auto& i : ints) WriteUserIniInt(kSection, i.key, i.value ^ 1, i.value);
}

// Clears the read mark as well, so the next run takes its values from the ini again.
void ResetTerminalAreaSettings() { Kept() = Remembered(); }

// Also called again by TerminalAreaStep, so the user can take one area after another until the
// input or the dialog is cancelled.
void StartTerminalAreaCommand() {
  ProcessClear();
  HINSTANCE res = Resources();
  StartGridPointInput(nullptr, kFirstPrompt, res, 0, 1);
  ProcessItem(EscapeCommandProcessing, nullptr, 0, nullptr, 0);
  AramutRePoint();
  // The second corner is the step's own point: the rubber rectangle runs from the first one.
  ProcessItem(TerminalAreaStep, TerminalAreaRubber, kSecondPrompt, res, 0);
  PressedToolBar(kAreaCommand);
  CommandProcessing();
}

void TerminalAreaStep() {
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* settings = host ? host->drawing_settings : nullptr;
  DrawPoint second{};
  const int answer = GetPoint(&second);
  ProcessClear();
  MessageLine(kCommandMessage, host ? host->resource_instance : nullptr);
  // Both corners must be among the stored input points, since the first one is read at count - 2;
  // with two points that is index 0.
  if (answer != DC_INPUT_POINT || !settings || settings->inputPointCount < 2) {
    EnabledToolBarAll();
    return;
  }
  int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
  const DrawPoint first = settings->inputPoints[settings->inputPointCount - 2];
  PointToPageGridCell(first.x, first.y, &c1, &r1);
  PointToPageGridCell(second.x, second.y, &c2, &r2);
  // The corners may be picked in any order: columns 9 and 4 become 4 to 9.
  const int result = ModifyTerminalArea(c1 < c2 ? c1 : c2, r1 < r2 ? r1 : r2, c1 < c2 ? c2 : c1, r1 < r2 ? r2 : r1);
  // A non-zero result starts the next area. That includes a rectangle without connection points,
  // which just beeps.
  if (result) StartTerminalAreaCommand();
  else EnabledToolBarAll();
}

void TerminalAreaRubber(int flags) { GridRectangleRubber(flags, "030.014"); }

// Fills two tables over the same cells: way 0 runs along the rows, way 1 down the columns. Both
// are ready before the dialog opens, so the user can switch direction without a new scan.
void BuildAreaNumbering() {
  TerminalAreaRun& run = AreaRun();
  memset(run.order, 0, sizeof run.order);
  run.count[0] = run.count[1] = 0;
  const auto inside = [&](int c, int r) {
    return c >= run.firstColumn && c <= run.lastColumn && r >= run.firstRow && r <= run.lastRow;
  };
  for (int way = 0; way < 2; ++way) {
    const int outerFirst = way == 0 ? run.firstRow : run.firstColumn, outerLast = way == 0 ? run.lastRow : run.lastColumn;
    const int innerFirst = way == 0 ? run.firstColumn : run.firstRow, innerLast = way == 0 ? run.lastColumn : run.lastRow;
    for (int o = outerFirst; o <= outerLast; ++o)
      for (int i = innerFirst; i <= innerLast; ++i) {
        const int c = way == 0 ? i : o, r = way == 0 ? o : i;
        // A number already set means the cell was reached as a pair partner or as a further level,
        // so it must not take a new one.
        if (run.order[way][r][c] || !sheet::IsConnectPointCell(c, r)) continue;
        const int type = sheet::GetCellConnectPointType(c, r);
        if (type < 2) continue;
        const int number = ++run.count[way];
        run.order[way][r][c] = static_cast<int16_t>(number);
        int pc = c, pr = r;
        const bool partner = sheet::GetCellPairPartner(c, r, &pc, &pr) && inside(pc, pr);
        // Both cells of a pair share one number. If the first two cells of a row are a pair and a
        // single one follows, they get 1, 1, 2.
        if (partner) run.order[way][pr][pc] = static_cast<int16_t>(number);
        if (StripLevelCount(type - 2) <= 1) continue;
        // The other levels of a multi-level terminal that follow take the same number.
        unsigned levels = 1u << ((HaloOf(c, r) >> 20) & 7u);
        // Looks ahead along the same row or column. Cells without a connection point are passed
        // over, while another type ends the terminal. Levels 0, 1, 0, 1 of one type give 1, 1, 2,
        // 2, because the repeated level 0 starts the next terminal.
        for (int k = i + 1; k <= innerLast; ++k) {
          const int kc = way == 0 ? k : o, kr = way == 0 ? o : k;
          if (!sheet::IsConnectPointCell(kc, kr)) continue;
          if (sheet::GetCellConnectPointType(kc, kr) != type) break;
          // The partner already has the number, and its level must not end the group as a
          // repetition.
          if (partner && kc == pc && kr == pr) continue;
          const unsigned level = 1u << ((HaloOf(kc, kr) >> 20) & 7u);
          if (levels & level) break;
          levels |= level;
          run.order[way][kr][kc] = static_cast<int16_t>(number);
        }
      }
  }
}

// Returns 0 when the dialog was cancelled or could not open, and 1 when the command should go on.
// The rectangle is clipped to the sheet grid because its bounds index the order tables.
int ModifyTerminalArea(int firstColumn, int firstRow, int lastColumn, int lastRow) {
  TerminalAreaRun& run = AreaRun();
  run = TerminalAreaRun();
  run.firstColumn = firstColumn < 0 ? 0 : firstColumn;
  run.firstRow = firstRow < 0 ? 0 : firstRow;
  run.lastColumn = lastColumn >= kTerminalAreaColumns ? kTerminalAreaColumns - 1 : lastColumn;
  run.lastRow = lastRow >= kTerminalAreaRows ? kTerminalAreaRows - 1 : lastRow;
  bool any = false;
  for (int r = run.firstRow; r <= run.lastRow; ++r)
    for (int c = run.firstColumn; c <= run.lastColumn; ++c) {
      if (!sheet::IsConnectPointCell(c, r)) continue;
      int border = 0, panel = 0;
      const int place = sheet::GetCellPlaceNumber(r * kTerminalAreaColumns, c, &border, &panel);
      const int strip = sheet::GetCellPanelNumber(c, r);
      // The first connection point sets the common place and strip, and a differing one turns the
      // value to 0. Later cells cannot bring it back: strips 4, 5, 4 end at 0.
      if (!any) {
        run.commonPlace = place;
        run.commonStrip = strip;
        any = true;
      } else {
        if (place != run.commonPlace) run.commonPlace = 0;
        if (strip != run.commonStrip) run.commonStrip = 0;
      }
    }
  if (!any) {
    MessageBeep(0);
    return 1;
  }
  DrawAreaCells(true);
  ReadTerminalAreaSettings();
  // With mixed strips the counts stay 0 from the fresh run, and numbering is refused further on.
  if (run.commonStrip > 0) BuildAreaNumbering();
  TerminalAreaState& a = TerminalArea();
  // The dialog works on this copy, so cancelling loses the edits and leaves the remembered values
  // for the next run.
  a = Kept().values;
  a.entry = a.type >= 2 ? a.type - 2 : 0;
  a.commonStrip = run.commonStrip;
  // Without a common place the dialog falls back to place number 1, index 0.
  a.placeIndex = (run.commonPlace > 0 ? run.commonPlace : 1) - 1;
  PickCurrentTerminalStripEntry(-1);
  static const char* const kNames[6] = {"TerminalAreaHorN", "TerminalAreaHorR", "TerminalAreaHorNh",
                                        "TerminalAreaVerN", "TerminalAreaVerR", "TerminalAreaVerNh"};
  for (int i = 0; i < 6; ++i) D().bitmaps[i] = LoadBitmapA(Resources(), kNames[i]);
  const INT_PTR answer = DialogBoxParamA(Resources(), "SorkapocsTerModBox", MainWindow(), TerminalAreaModifyDlg, 0);
  for (HBITMAP& b : D().bitmaps) {
    if (b) DeleteObject(b);
    b = nullptr;
  }
  // Takes the highlight off again before the early return, so a cancelled dialog leaves no marked
  // cells behind.
  DrawAreaCells(false);
  if (answer != 1) return 0;
  Kept().values = a;
  // Numbering: the chosen table's order numbers from the start, with the priority bit.
  const int way = a.numberingHorizontal ? 1 : 0;
  if (run.commonStrip > 0 && a.numbering && (!a.typeChange || a.type >= 2)) {
    int highest = 0;
    for (int r = run.firstRow; r <= run.lastRow; ++r)
      for (int c = 0; c < kTerminalAreaColumns; ++c) {
        const int m = run.order[way][r][c];
        if (m <= 0) continue;
        // The table counts from 1, so its third terminal gets 12 when the start is 10.
        const int number = m + a.numberingStart - 1;
        set_draw_maszk(0);
        DrawCellConnectPoint(3, c, r, 1);
        set_draw_maszk(1);
        // The number takes bits 8 to 17 and bit 0 is set with it: 12 is written as 0xC01. The
        // other bits of the cell stay. The change stands between two draws, so the first still
        // shows the old content.
        sheet::SetCellBits(Plane::Leir, c, r, (0x3FFu << 8) | 1u, ((static_cast<uint32_t>(number) & 0x3FFu) << 8) | 1u);
        DrawCellConnectPoint(3, c, r, 1);
        if (number > highest) highest = number;
      }
    sheet::MarkLogicalPageChanged();
    // The next area continues where this one ended: after 12 it starts at 13. Both copies are set
    // because Kept() was filled earlier, and the ini is written below.
    if (highest > 0) a.numberingStart = Kept().values.numberingStart = highest + 1;
  }
  WriteTerminalAreaSettings();
  for (int r = run.firstRow; r <= run.lastRow; ++r)
    for (int c = run.firstColumn; c <= run.lastColumn; ++c) {
      if (!sheet::IsConnectPointCell(c, r)) continue;
      int pc = c, pr = r;
      // The partner is looked up before the cell is changed. One outside the rectangle gets the
      // same settings here, since the loop never reaches it; one inside is left to its own turn.
      const bool outside = sheet::GetCellPairPartner(c, r, &pc, &pr) &&
                           (pc < run.firstColumn || pc > run.lastColumn || pr < run.firstRow || pr > run.lastRow);
      ApplyAreaSettingsToCell(c, r);
      if (outside) ApplyAreaSettingsToCell(pc, pr);
    }
  return 1;
}

// Run when OK is pressed. A start out of range is corrected, explained and shown again, and the
// result 0 keeps the dialog open so the user can see the new value. The messages and the field use
// numbers with the strip offset added.
int CheckAreaStart(HWND dialog) {
  TerminalAreaState& a = TerminalArea();
  const TerminalAreaRun& run = AreaRun();
  const int o = StripOffset();
  const int c = run.count[a.numberingHorizontal ? 1 : 0];
  char text[512] = {};
  int ok = 1;
  if (a.numberingStart < 1) {
    snprintf(text, sizeof text, "Az induló sorkapocsszám [%i] nem lehet kisebb, mint a sorkapocsléc kezdő sorszáma: %i!",
             o + a.numberingStart, o + 1);
    a.numberingStart = 1;
    ok = 0;
  } else if (a.numberingStart > kMostNumber) {
    snprintf(text, sizeof text,
             "Az induló sorkapocsszám [%i] nem lehet nagyobb mint a sorkapocsléc lehetséges legnagyobb sorszáma: %i!",
             o + a.numberingStart, o + kMostNumber);
    a.numberingStart = kMostNumber;
    ok = 0;
  } else if (a.numbering && c > 0 && a.numberingStart + c - 1 > kMostNumber) {
    // The last number written is start + c - 1: the start that still fits is 1023 - c.
    snprintf(text, sizeof text,
             "A számozandó sorkapcsok száma: [%i.]\nAz utolsó számozandó sorkapocsszáma nagyobb lesz, mint a "
             "sorkapocsléc lehetséges legnagyobb sorszáma: %i !\nCsökkentsd az induló sorkapocsszámot, vagy válasz más "
             "megoldást!",
             c, o + kMostNumber);
    // With 23 terminals and a start of 1010 the last number would be 1032; the start becomes 1000
    // and the last exactly 1022. More terminals than numbers would give a start below 1, which is
    // raised to 1.
    a.numberingStart = kMostNumber + 1 - c;
    if (a.numberingStart < 1) a.numberingStart = 1;
    ok = 0;
  }
  if (!ok) {
    StrovanBoxQuestion(dialog, Resources(), -1, text, kStopIcon, 0);
    char shown[32];
    snprintf(shown, sizeof shown, "%i", o + a.numberingStart);
    ++D().refreshing;
    SetDlgItemTextA(dialog, kStartEdit, shown);
    --D().refreshing;
  }
  return ok;
}

namespace {

// Hands the area's settings to the list state that other dialogs share. In return OnCommand takes
// currentEntry from there.
void SyncList() {
  const TerminalAreaState& a = TerminalArea();
  TerminalListState& t = TerminalList();
  t.kind = a.type;
  t.stripNumber = a.block;
  t.designationShown = a.shown;
  t.designationSide = a.side;
  t.designationDirection = a.direction;
}

// Brings all controls in line with the state. Commands change the state first and then come here,
// so no control has to be updated on its own.
void Refresh(HWND dialog) {
  AreaDialog& d = D();
  TerminalAreaState& a = TerminalArea();
  ++d.refreshing;
  SyncList();
  FillTerminalStripInfoText(dialog, d.list, 0, a.placeIndex, StripListDesc(kStripListArea));
  CheckRadioButton(dialog, 10301, 10303, a.type == 0 ? 10301 : a.type == 1 ? 10302 : 10303);
  SendDlgItemMessageA(dialog, 10410, CB_SETCURSEL, static_cast<WPARAM>(a.construction), 0);
  SendDlgItemMessageA(dialog, 2104, CB_SETCURSEL, static_cast<WPARAM>(a.level), 0);
  ShowAreaSwitchState(dialog);
  EnableAreaOk(dialog);
  ShowAreaNumbering(dialog);
  char text[32];
  // The start is kept without the offset, so choosing another strip changes the number shown:
  // start 5 appears as 105 with offset 100 and as 205 with offset 200.
  snprintf(text, sizeof text, "%i", StripOffset() + a.numberingStart);
  SetDlgItemTextA(dialog, kStartEdit, text);
  snprintf(text, sizeof text, "%i", StripOffset() + 1);
  SetDlgItemTextA(dialog, 10215, text);
  --d.refreshing;
}

// The combo boxes and the list are filled before the closing Refresh, which selects rows in them.
void InitDialog(HWND dialog) {
  AreaDialog& d = D();
  PlaceDialogBesideCursor(dialog);
  SetDlgSysMenu(dialog);
  FillConstructionStateCombo(dialog, 10410);
  const std::string word = StripLevelsWord();
  // The rows are labelled 1 to 4, but the stored level is the row index, 0 to 3.
  for (int i = 1; i <= 4; ++i) {
    char text[64];
    snprintf(text, sizeof text, "%i - %s", i, word.c_str());
    SendDlgItemMessageA(dialog, 2104, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  }
  RebuildTerminalStripOrder();
  ListControlDesc* desc = StripListDesc(kStripListArea);
  d.list = InitListControlColumns(dialog, Resources(), desc, kUserListIni);
  FillTerminalStripListView(d.list, desc, 0);
  SendDlgItemMessageA(dialog, kStartEdit, EM_LIMITTEXT, 4, 0);
  memset(&d.tips, 0, sizeof d.tips);
  SetModulRc(Resources());
  if (GetDlgItem(dialog, 1616)) SetToolTipWindow(&d.tips, dialog, 1616, 4612, TOOLTIP_SOURCE_MODULE);
  Refresh(dialog);
}

// Types below 2 take no number, and an area of several strips has no common numbering to continue.
bool NumberingRefused() {
  const TerminalAreaState& a = TerminalArea();
  return (a.typeChange && a.type < 2) || AreaRun().commonStrip <= 0;
}

// A case that breaks goes on to Refresh at the end; a case that returns leaves the controls as
// they are. Choosing a value also switches on its change mark, so it takes effect without a second
// click.
void OnCommand(HWND dialog, int id, int code) {
  AreaDialog& d = D();
  TerminalAreaState& a = TerminalArea();
  if (TerminalSignPositionClick(id, &a.side, &a.direction)) {
    a.directionChange = 1;
    Refresh(dialog);
    return;
  }
  switch (id) {
    case kNumbering:
      a.numbering = !a.numbering;
      break;
    case kRows:
    case kRowsRadio:
    case kColumns:
    case kColumnsRadio:
      if (NumberingRefused()) {
        // The direction stays as it was, and the focus leaves the button that was clicked.
        SetFocus(GetDlgItem(dialog, kFocusLabel));
        return;
      }
      a.numberingHorizontal = id == kColumns || id == kColumnsRadio;
      break;
    case kStartEdit:
      if (code != EN_CHANGE || d.refreshing) return;
      {
        char text[16] = {};
        GetDlgItemTextA(dialog, kStartEdit, text, sizeof text);
        // The user types the number as shown, so 105 with offset 100 becomes 5. An empty field
        // reads as 0 and gives a start that is too low, which CheckAreaStart corrects on OK.
        // Returning without Refresh keeps the text from being rewritten during typing.
        a.numberingStart = atoi(text) - StripOffset();
        EnableWindow(GetDlgItem(dialog, kStartUp), a.numberingStart < kMostNumber);
        EnableWindow(GetDlgItem(dialog, kStartDown), a.numberingStart >= 2);
      }
      return;
    case kStartUp:
    case kStartDown:
      if ((id == kStartUp && a.numberingStart >= kMostNumber) || (id == kStartDown && a.numberingStart <= 1)) {
        MessageBeep(0);
        return;
      }
      a.numberingStart += id == kStartUp ? 1 : -1;
      break;
    case 10301:
    case 10302:
      a.type = id - 10301;
      a.typeChange = 1;
      break;
    case 10303:
      // The list entry becomes a type code by adding 2, since 0 and 1 belong to the first two
      // buttons: entry 3 is type 5.
      a.type = TerminalList().currentEntry + 2;
      a.entry = TerminalList().currentEntry;
      a.typeChange = 1;
      break;
    case 10312:
      a.typeChange = !a.typeChange;
      break;
    case 10307:
      a.priorityReset = !a.priorityReset;
      break;
    case 10311:
      a.blockChange = !a.blockChange;
      break;
    case 10313:
      a.signChange = !a.signChange;
      break;
    case 1511:
      a.shown = !a.shown;
      a.signChange = 1;
      break;
    case 10207:
    case 10410:
    case 2104: {
      if (code != CBN_SELCHANGE) return;
      const int most = id == 10207 ? kStrips - 1 : id == 10410 ? 4 : 3;
      const int i = static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0));
      // CB_GETCURSEL gives -1 when no row is selected, which is refused here along with indexes
      // beyond the field's range.
      if (i < 0 || i > most) {
        MessageBeep(0);
        return;
      }
      if (id == 10207) a.block = i, a.blockChange = 1;
      else if (id == 10410) a.construction = i, a.constructionChange = 1;
      else a.level = i, a.levelChange = 1;
      break;
    }
    case 32107:
      a.directionChange = !a.directionChange;
      break;
    case 32108:
      a.constructionChange = !a.constructionChange;
      break;
    case 32109:
      a.levelChange = !a.levelChange;
      break;
    case 1616:
      TerminalListModifyCommand(dialog, 1);
      // The list may have changed in the editor, so the order is rebuilt before the view is filled
      // from it.
      RebuildTerminalStripOrder();
      FillTerminalStripListView(d.list, StripListDesc(kStripListArea), 0);
      break;
    case IDOK:
      if (!CheckAreaStart(dialog)) return;
      EndDialog(dialog, 1);
      return;
    case IDCANCEL:
      // Cancelling with these marks off is remembered: the next run starts with the change
      // switches off as well. The ini keeps its old values until an OK writes it.
      if (!a.typeChange && !a.priorityReset && !a.blockChange && !a.signChange && !a.directionChange) {
        TerminalAreaState& k = Kept().values;
        k.typeChange = k.priorityReset = k.blockChange = k.signChange = k.directionChange = 0;
        k.constructionChange = k.levelChange = 0;
      }
      EndDialog(dialog, 0);
      return;
    default:
      return;
  }
  Refresh(dialog);
}

void SelectRow(HWND dialog, LPARAM row) { AreaModListSelect(dialog, static_cast<int>(row)); }

}  // namespace

INT_PTR CALLBACK TerminalAreaModifyDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  AreaDialog& d = D();
  // The handling common to the strip lists sees each message first, and what it answers never
  // reaches the switch below. SelectRow is how it reports a chosen row back to this dialog.
  const StripListDialog parts = {kStripListArea, &d.list, &d.tips, false, kHelpTopic, SelectRow};
  INT_PTR answer = FALSE;
  if (StripListDialogMessage(dialog, message, wParam, lParam, parts, &answer)) return answer;
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == 1006) {
        SetListControlColumnWidths(d.list, *StripListDesc(kStripListArea), kStripListWidths);
        return TRUE;
      }
      // FALSE leaves the other system commands, such as moving or closing the window, to the
      // standard dialog handling.
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace schemora
