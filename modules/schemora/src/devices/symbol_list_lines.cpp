// The part list lines of the device dialogs (see symbol_list_lines.h).
#include "symbol_list_lines.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "common/lists/list_control.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "device_symbol_grid.h"
#include "libs/devicedialogs/device_work_state.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {

// Paints one row of the owner-drawn part lists in three steps. DrawDeviceSymbolListItem collects
// the facts about the row's part from the device records, the dialog state and the shared
// PartListMarks; PlanSymbolListLine turns those facts and the list kind into colours and text
// pieces with x offsets; the drawing code then fills the row and writes the pieces. The planning
// step reads nothing but its arguments, so the look of a row can be followed without a window.
const char kSymbolPartChoosable[] = "-V\xe1laszthat\xf3.....";

namespace {

constexpr int kUnplacedColourEntry = 6;  // the drawing settings' display colour of unplaced parts
constexpr int kCaptionChars = 35;
constexpr COLORREF kChosenRed = RGB(127, 0, 0), kOtherSelected = RGB(0, 0, 127), kFocus = RGB(0, 120, 215);
constexpr COLORREF kGrey = RGB(192, 192, 192), kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);
const char kMarked[] = "-Kijel\xf6lt!";

// The place number counts from 1 in the record and from 0 in the calls, so 3 is passed as 2. The
// second call writes at the end of what the first one left.
std::string FieldAndPlaceText(const DevicePartRecord& p) {
  char text[520] = {};
  AppendFieldDesignation(text, p.placeNumber - 1, 1);
  AppendPlaceDesignation(text + strlen(text), p.placeNumber - 1, p.panelNumber, 1);
  return text;
}

// A ninth piece is dropped silently. Pieces must be added with rising x, because the drawing code
// ends each one where the next begins.
void Add(SymbolListLine& line, int x, const std::string& text) {
  if (line.pieceCount >= 8) return;
  line.pieces[line.pieceCount].x = x;
  line.pieces[line.pieceCount].text = text;
  ++line.pieceCount;
}

// The kind-4 colour of a part by how its symbol compares with the replaced one.
COLORREF ReplacementColour(const SymbolListLineFacts& f) {
  // Placed parts get the stronger shades, and only for them does the replaced mark win over
  // compatibility. The default cases also cover 255, a part without a compatibility mark.
  if (f.placed) {
    if (f.replaced) return RGB(255, 192, 92);
    switch (f.compatibility) {
      case 1: return RGB(156, 255, 156);
      case 2: return RGB(155, 255, 55);
      case 4: return RGB(200, 255, 174);
      default: return RGB(255, 84, 84);
    }
  }
  if (!f.hasSymbol) return RGB(128, 128, 128);
  switch (f.compatibility) {
    case 1: return RGB(186, 255, 186);
    case 2: return RGB(185, 255, 85);
    case 4: return RGB(230, 255, 204);
    default: return RGB(255, 128, 128);
  }
}

// Compatibility 1 has no text and gives nullptr; the caller still advances x, so later columns
// stay aligned.
const char* ReplacementMark(const SymbolListLineFacts& f) {
  if (f.replaced) return "Csere!";
  if (f.compatibility == 2) return "-Keret-";
  if (f.compatibility == 4) return "-Fel\xfclet-";
  return nullptr;
}

// The first matching branch wins: selection, focus, empty row, then the states of the part. Moving
// a branch changes which state is visible when several hold.
void LineColours(const SymbolListLineFacts& f, int kind, SymbolListLine& line) {
  line.text = kBlack;
  if (f.selected) {
    // In the new device list a selected row is red when its part is placed or has no symbol,
    // otherwise blue. The search list works the other way round: red marks a part not placed.
    const bool chosenRed = (kind == kListNewDevice && (f.placed || !f.hasSymbol)) ||
                           (kind == kListSearchParts && !f.placed) ||
                           (kind == kListDeviceEntry && (f.placed || !f.currentSymbol));
    line.back = chosenRed ? kChosenRed : kOtherSelected;
    line.text = kWhite;
  } else if (f.focusOrDisabled) {
    line.back = kFocus;
  } else if (!f.entry) {
    line.back = f.window;
  } else if (kind == kListAppend && f.subDeviceView) {
    line.back = f.chosen ? kFocus : f.placed ? kGrey : f.window;
    if (f.chosen) line.text = kWhite;
  } else if (f.placed) {
    // A placed part shows the chosen colour in these two kinds only; in other lists, apart from
    // the sub-device view, being placed hides it.
    if ((kind == kListSearchParts || kind == kListDeviceModify) && f.chosen) {
      line.back = kFocus;
      line.text = kWhite;
    } else if (kind == kListDeviceEntry) {
      line.back = f.currentSymbol ? RGB(255, 222, 206) : kGrey;
    } else if (kind == kListReplacement) {
      line.back = ReplacementColour(f);
    } else {
      line.back = kGrey;
    }
  } else if (f.chosen) {
    line.back = kFocus;
    line.text = kWhite;
  } else if (kind == kListNewDevice && f.selectionOrder > 0) {
    line.back = RGB(30, 150, 255);
    line.text = kWhite;
  } else if (kind == kListDeviceEntry) {
    // Parts with the current symbol or with none take the host's colour; a part with a different
    // symbol is greyed.
    line.back = f.currentSymbol || !f.hasSymbol ? f.unplaced : RGB(184, 199, 201);
  } else if (kind == kListReplacement) {
    line.back = ReplacementColour(f);
  } else if (kind == kListNewDevice && !f.hasSymbol) {
    line.back = kGrey;
  } else {
    line.back = f.window;
  }
}

// What every kind of line reads of its part: the line's states, the part placed and its symbol,
// and a placed part's position and field and place.
void FillLineFacts(SymbolListLineFacts& f, const DevicePartRecord* parts, int count, int part,
                   const DRAWITEMSTRUCT* item) {
  // An empty list still asks for a row, with itemID -1 and item data that is no part index. Both
  // tests must pass before the part array is read.
  f.entry = item->itemID != static_cast<UINT>(-1) && part >= 0 && part < count;
  f.selected = (item->itemState & ODS_SELECTED) != 0;
  f.focusOrDisabled = (item->itemState & (ODS_FOCUS | ODS_DISABLED)) != 0 && !f.selected;
  f.deviceHasParts = count > 0;
  // The window colour is set before the early return because an empty row is painted too.
  f.window = GetSysColor(COLOR_WINDOW);
  f.unplaced = HostUnplacedColour();
  if (!f.entry) return;
  const DevicePartRecord& p = parts[part];
  f.placed = p.state == 2;
  f.hasSymbol = p.symbolNumber > 0;
  if (f.placed) {
    f.position = SymbolPartPositionText(p);
    f.fieldAndPlace = FieldAndPlaceText(p);
  }
}

// A sub-device part's caption: the sub-device's prefix and the separator when it has one.
std::string SubDevicePartCaption(const char (&prefix)[7], const DevicePartRecord& p) {
  std::string caption;
  // The prefix may fill its array without a zero, so at most 6 characters are read. An empty one
  // adds no separator; "K1" with no separator configured becomes "K1:" before the connection list.
  if (const size_t length = strnlen(prefix, sizeof prefix - 1)) {
    const char separator = common::TerminalSeparator();
    caption.assign(prefix, length);
    caption += separator ? separator : ':';
  }
  caption.append(p.connectionList, strnlen(p.connectionList, sizeof p.connectionList - 1));
  return caption.substr(0, kCaptionChars);
}

}  // namespace

std::string SymbolPartPositionText(const DevicePartRecord& p) {
  char position[32] = {};
  // The page offset turns the stored page into the shown one: page 3 with offset 10 appears as 13.
  FormatGridPositionText(p.pageNumber + common::Pages().pageOffset, p.column, p.row, position);
  return position;
}

// One static set serves all lists, so marks set for one dialog remain until they are overwritten.
SymbolPartListMarks& PartListMarks() {
  static SymbolPartListMarks marks;
  return marks;
}

// Falls back to white while the host or its drawing settings are not available.
COLORREF HostUnplacedColour() {
  const ApplDllVezMu* host = common::Module().host;
  return host && host->drawing_settings
             ? static_cast<COLORREF>(host->drawing_settings->displayColours[kUnplacedColourEntry])
             : RGB(255, 255, 255);
}

// The index is not checked here; the caller must pass a part within the current table.
std::string SymbolPartCaption(int part) {
  const DevicePartRecord& p = common::CurrentParts().parts[part];
  std::string caption;
  char prefix[16] = {};
  if (GetSubDevicePrefix(part, 0, prefix) && prefix[0]) {
    const char separator = common::TerminalSeparator();
    caption = std::string(prefix) + (separator ? separator : ':');
  }
  caption.append(p.connectionList, strnlen(p.connectionList, sizeof p.connectionList - 1));
  return caption.substr(0, kCaptionChars);
}

SymbolListLine PlanSymbolListLine(const SymbolListLineFacts& f, int kind) {
  SymbolListLine line;
  LineColours(f, kind, line);
  // An empty row carries a single sentence whose middle word depends on the list kind and on
  // whether the device has parts at all.
  if (!f.entry) {
    const char* what = kind == kListSearchParts   ? "elhelyezett "
                       : kind == kListDeviceEntry ? "kijel\xf6lt "
                       : f.deviceHasParts         ? "v\xe1laszthat\xf3 "
                                                  : "";
    Add(line, 0, std::string("Nincs ") + what + "szimb\xf3luma a k\xe9sz\xfcl\xe9knek!");
    return line;
  }
  Add(line, 0, f.caption);
  int x = 0;
  if (f.placed) {
    // Placed parts have the position at 190. In the replacement list the mark, the choosable text
    // and the chosen text follow at 280, 320 and 390; other kinds put field and place at 270.
    x += 190;
    Add(line, x, f.position);
    if (kind == kListReplacement) {
      x += 90;
      if (const char* mark = ReplacementMark(f)) Add(line, x, mark);
      x += 40;
      if (f.currentSymbol || f.compatibility != 255) Add(line, x, kSymbolPartChoosable);
      x += 70;
      if (f.chosen) Add(line, x, kMarked);
    } else {
      Add(line, x + 80, f.fieldAndPlace);
    }
    return line;
  }
  // In the remaining kinds an unplaced part shows its caption only.
  if (kind != kListNewDevice && kind != kListDeviceEntry && kind != kListReplacement) return line;
  if (kind == kListReplacement) {
    x += 280;
    if (const char* mark = ReplacementMark(f)) Add(line, x, mark);
    x += 40;
  } else {
    // Choosable, chosen and order texts start at 260, 330 and 380 here, and at 320, 390 and 440
    // for a replacement. x advances even when a text is absent, which keeps the columns fixed.
    x += 260;
  }
  const bool choosable = f.currentSymbol || (kind == kListNewDevice && f.hasSymbol) ||
                         (kind == kListReplacement && f.compatibility != 255);
  if (choosable) Add(line, x, kSymbolPartChoosable);
  x += 70;
  if (f.chosen || f.selectionOrder > 0) Add(line, x, kMarked);
  x += 50;
  if (f.selectionOrder > 0) {
    char order[16];
    snprintf(order, sizeof order, "(-%i.-)", f.selectionOrder);
    Add(line, x, order);
  }
  return line;
}

void DrawDeviceSymbolListItem(const DRAWITEMSTRUCT* item, int kind) {
  if (!item || !item->hDC) return;
  const DeviceDialogState& d = DeviceDialog();
  const DeviceWorkRecord& w = common::CurrentDevice();
  const SymbolPartListMarks& marks = PartListMarks();
  SymbolListLineFacts f;
  const int part = static_cast<int>(item->itemData);
  // The sub-device dialogs list the selected sub-device's parts, from its image.
  const SubDevicePartBackup* backup = PartBackup();
  const int slot = d.selectedSubDevice;
  // Comparing the loader function tells whether the append dialog shows a sub-device's parts; the
  // slot is range-checked because it indexes the backup arrays below.
  f.subDeviceView = kind == kListAppend && ExampleSymbolLoader() == LoadSubDevicePartSymbol && backup && slot >= 0 &&
                    slot < DEVICE_SUB_DEVICES;
  const int count = f.subDeviceView ? backup->counts[slot] : w.symbolPartCount;
  FillLineFacts(f, f.subDeviceView ? backup->images[slot].parts : common::CurrentParts().parts,
                std::min(std::max<int>(count, 0), DEVICE_SYMBOL_PARTS), part, item);
  // In this view the parts come from the backup image and the chosen one is d.partIndex; the marks
  // are left out because they are indexed by the device's own parts.
  if (f.entry && f.subDeviceView) {
    f.chosen = part == d.partIndex;
    f.caption = SubDevicePartCaption(w.subPrefixes[slot], backup->images[slot].parts[part]);
  } else if (f.entry) {
    const DevicePartRecord& p = common::CurrentParts().parts[part];
    // Without the hasSymbol test a part with no symbol would match while d.symbol is 0.
    f.currentSymbol = f.hasSymbol && p.symbolNumber == d.symbol;
    f.chosen = part == d.entry.selectedPart;
    f.selectionOrder = marks.selectionOrder[part];
    f.replaced = part == marks.replacedPart;
    // A mark of 0 means none was set and is turned into 255, the value the planning code tests
    // for.
    f.compatibility = marks.compatibility[part] ? marks.compatibility[part] : 255;
    f.caption = SymbolPartCaption(part);
  }
  const SymbolListLine line = PlanSymbolListLine(f, kind);
  HDC dc = item->hDC;
  HBRUSH brush = CreateSolidBrush(line.back);
  FillRect(dc, &item->rcItem, brush);
  DeleteObject(brush);
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  const COLORREF oldColour = SetTextColor(dc, line.text);
  for (int i = 0; i < line.pieceCount; ++i) {
    const SymbolListLinePiece& piece = line.pieces[i];
    RECT r = item->rcItem;
    r.left += 2 + piece.x;
    const int next = i + 1 < line.pieceCount ? item->rcItem.left + 2 + line.pieces[i + 1].x : item->rcItem.right;
    // Each piece ends 2 pixels before the next. In a row from 0 to 300 with pieces at 0 and 190,
    // the first gets 2..190 and the second 192..298. The maximum keeps the width from going
    // negative in a narrow list.
    r.right = std::max(static_cast<int>(r.left), std::min(static_cast<int>(item->rcItem.right), next - 2));
    char text[520] = {};
    snprintf(text, sizeof text, "%s", piece.text.c_str());
    DrawTextEllipsis(dc, text, static_cast<int>(strlen(text)), sizeof text, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  }
  // The device context belongs to the list, so its text colour and background mode are put back
  // before returning.
  SetTextColor(dc, oldColour);
  SetBkMode(dc, oldMode);
}

}  // namespace schemora
