// The lists of the multi-part placing box (see multi_part_rows.h).
#include "multi_part_rows.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <commctrl.h>
#include <drawcore.h>

#include "common/devices/device_model.h"
#include "common/lists/field_groups.h"
#include "libs/devicedialogs/device_work_state.h"
#include "devices/part_picture.h"
#include "devices/templates/template_pages.h"
#include "multi_part_selection.h"

namespace schemora {

namespace {

constexpr int kPartList = 1828, kSubDeviceList = 1651, kLineHeight = 14;
constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0);
constexpr COLORREF kDarkBlue = RGB(0, 0, 127), kSelectedOff = RGB(102, 102, 102), kFocused = RGB(167, 167, 167);
constexpr COLORREF kPlacedPart = RGB(192, 192, 192), kChosen = RGB(30, 151, 255), kUnused = RGB(167, 167, 167);
constexpr COLORREF kPlaceholder = RGB(192, 192, 192);
constexpr COLORREF kPictureBack = RGB(255, 255, 216), kPictureBackLowColour = RGB(0, 0, 40);

const DevicePartRecord& Part(int part) { return common::CurrentParts().parts[part]; }
bool ValidPart(int part) { return part >= 0 && part < DEVICE_SYMBOL_PARTS; }

// The brush lives only for this one call, so repeated row painting leaves no GDI objects behind.
void Fill(HDC dc, RECT r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

void Text(HDC dc, RECT cell, const std::string& text, COLORREF colour) {
  // The drawing call gets a writable copy together with its size. Text longer than 263 characters
  // is cut here.
  char buffer[264];
  snprintf(buffer, sizeof buffer, "%s", text.c_str());
  cell.left += 2;
  SetTextColor(dc, colour);
  DrawTextEllipsis(dc, buffer, static_cast<int>(strlen(buffer)), sizeof buffer, &cell, DT_SINGLELINE | DT_TOP | DT_LEFT | DT_NOPREFIX);
}

// A terminal's name as the device shows it: with its sub-device's prefix when it has one.
std::string TerminalName(int part, int terminal) {
  // The stored name may fill all 8 bytes without a closing zero. The ninth byte of the buffer
  // stays zero and ends the string.
  char name[9] = "", prefix[8] = "", full[9] = "";
  memcpy(name, Part(part).terminals[terminal].name, 8);
  // Without a prefix the plain name is returned, measured up to 8 characters at most.
  if (!GetSubDevicePrefix(part, 0, prefix)) return std::string(name, strnlen(name, 8));
  ComposeTerminalName(full, prefix, name);
  return std::string(full, strnlen(full, 8));
}

// Bits per pixel times planes gives the colour depth: 8 by 1 counts as low colour, 24 by 1 does
// not. A null device context counts as full colour.
bool LowColour(HDC dc) { return dc && GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES) <= 8; }

}  // namespace

ListControlDesc& PlacingPartListDesc() {
  static const int32_t widths[4] = {81, 168, 70, 302};
  // Built on the first call and kept for the whole run, so callers share one descriptor and the
  // column widths held in it.
  static ListControlDesc desc =
      common::fieldgroups::MakeFieldListDescriptor("DeviceSymbolSetLst", 4, 20921, kPartList, widths);
  return desc;
}

ListControlDesc& PlacingSubDeviceListDesc() {
  static const int32_t widths[6] = {38, 96, 134, 107, 107, 107};
  static ListControlDesc desc =
      common::fieldgroups::MakeFieldListDescriptor("DeviceAppends", 6, 20791, kSubDeviceList, widths);
  return desc;
}

int PlacingPartRowHeight() {
  const int count = std::min(std::max<int>(common::CurrentDevice().symbolPartCount, 0), DEVICE_SYMBOL_PARTS);
  int lines = 8;
  // Counts above the terminal capacity are cut, as the row drawing cuts them. With 12 terminals
  // the height is 14 * 12 + 2 = 170, and with 3 the minimum of 8 lines gives 114.
  for (int i = 0; i < count; ++i) lines = std::max<int>(lines, std::min<int>(Part(i).terminalCount, DEVICE_PART_TERMINALS));
  return kLineHeight * lines + 2;
}

PlacingPartRowColours PlacingPartRowColoursOf(int part, bool selected, bool focused, bool lowColour) {
  // An index outside the device's range borrows the record of part 0, so the array is not read out
  // of bounds.
  const DevicePartRecord& p = Part(ValidPart(part) ? part : 0);
  const bool placed = p.state == 2, used = p.symbolNumber > 0;
  PlacingPartRowColours c{GetSysColor(COLOR_WINDOW), kBlack, GetSysColor(COLOR_WINDOW)};
  if (selected) {
    // A selected row that is placed or has no symbol turns grey instead of dark blue, while its
    // picture keeps the same background as in other selected rows.
    c.back = placed || !used ? kSelectedOff : kDarkBlue;
    c.text = kWhite;
    c.pictureBack = lowColour ? kPictureBackLowColour : kPictureBack;
    return c;
  }
  // The first case that fits decides: focus, placed, current, chosen, then no symbol. A chosen
  // part that is also the current one is therefore dark blue, not the lighter blue of the chosen.
  if (focused) c.back = kFocused;
  else if (placed) c.back = kPlacedPart;
  else if (part == DeviceDialog().partIndex) c.back = kDarkBlue, c.text = kWhite;
  else if (GetSelectionOrder(part) > 0) c.back = kChosen, c.text = kWhite;
  else if (!used) c.back = kUnused;
  c.pictureBack = c.back;
  return c;
}

std::vector<std::string> PlacingPartPlacementLines(int part) {
  if (!ValidPart(part)) return {};
  const DevicePartRecord& p = Part(part);
  std::vector<std::string> lines;
  const int order = GetSelectionOrder(part);
  // A placed part gets no choice lines even if it is the current one. For the others being current
  // is enough for the first line, and the number follows only with an order, such as (-3.-) for
  // the third.
  if (p.state != 2 && (order > 0 || part == DeviceDialog().partIndex)) {
    lines.push_back("Kijel\xf6lt!");
    if (order > 0) {
      char text[24];
      snprintf(text, sizeof text, "(-%i.-)", order);
      lines.push_back(text);
    }
  }
  const std::vector<std::string> placement = SymbolPartPlacementLines(p);
  lines.insert(lines.end(), placement.begin(), placement.end());
  return lines;
}

void DrawPlacingPartRow(const DRAWITEMSTRUCT* item, HWND list, ListControlDesc* desc, int mode) {
  (void)mode;
  if (!item || !desc) return;
  // Must run before the column edges are worked out, as they are summed from the descriptor's
  // current widths.
  ReadListColumnWidths(item, desc);
  HDC dc = item->hDC;
  RECT row = item->rcItem;
  SetBkMode(dc, TRANSPARENT);
  LVITEMA data{};
  data.mask = LVIF_PARAM;
  data.iItem = static_cast<int>(item->itemID);
  // The part index is asked from the list itself. Without a list, or when the request fails, it
  // becomes -1 and the placeholder row is drawn.
  const int part = list && SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&data)) ? static_cast<int>(data.lParam) : -1;
  if (!ValidPart(part)) {
    Fill(dc, row, kPlaceholder);
    Text(dc, row, "A k\xe9sz\xfcl\xe9knek nincs szimb\xf3lum fel\xe9p\xedt\xe9s r\xe9sze!", kRed);
    return;
  }
  const bool selected = (item->itemState & ODS_SELECTED) != 0, focused = (item->itemState & ODS_FOCUS) != 0;
  const PlacingPartRowColours c = PlacingPartRowColoursOf(part, selected, focused, LowColour(dc));
  Fill(dc, row, c.back);
  // Five edges bound the four columns. With the initial widths 81, 168, 70 and 302 and a row
  // starting at 0 they are 0, 81, 249, 319 and 621.
  int left[5] = {row.left};
  for (int k = 0; k < 4; ++k) left[k + 1] = left[k] + desc->current_widths[k];
  auto column = [&](int k, int top, int bottom) { return RECT{left[k], top, left[k + 1], bottom}; };
  const DevicePartRecord& p = Part(part);
  // A part without a symbol leaves the picture column in the row's colour, but its texts are still
  // written.
  if (p.symbolNumber > 0) {
    // The picture is built in the paste store; the sheet store is selected again afterwards.
    DrawingDataAdress(0);
    DrawSymbolPartPreview(dc, c.pictureBack, column(0, row.top + 1, row.bottom - 1), p, part);
    DrawingDataAdress(1);
  }
  const std::vector<std::string> lines = PlacingPartPlacementLines(part);
  for (size_t l = 0; l < lines.size(); ++l) {
    // Text starts one pixel below the row's top, so with the height from PlacingPartRowHeight the
    // last line ends where the dividing rule is drawn.
    const int top = row.top + 1 + kLineHeight * static_cast<int>(l);
    Text(dc, column(1, top, top + kLineHeight), lines[l], c.text);
  }
  // A negative or too large count from the record is brought into range before it is used as an
  // index limit.
  const int terminals = std::min<int>(std::max<int>(p.terminalCount, 0), DEVICE_PART_TERMINALS);
  for (int t = 0; t < terminals; ++t) {
    const int top = row.top + 1 + kLineHeight * t;
    // Name and description of a terminal share one line, so they can be read across the two
    // columns.
    Text(dc, column(2, top, top + kLineHeight), TerminalName(part, t), c.text);
    Text(dc, column(3, top, top + kLineHeight),
         std::string(p.descriptions[t].text, strnlen(p.descriptions[t].text, sizeof p.descriptions[t].text)), c.text);
  }
  HPEN rule = CreatePen(PS_SOLID, 1, RGB(164, 164, 164));
  HGDIOBJ kept = SelectObject(dc, rule);
  MoveToEx(dc, row.left, row.bottom - 1, nullptr);
  LineTo(dc, row.right, row.bottom - 1);
  // The former pen goes back first, because GDI cannot properly delete a pen that is still
  // selected in a device context.
  SelectObject(dc, kept);
  DeleteObject(rule);
}

}  // namespace schemora
