// The item information window of the terminal catalogue (see catalogue_item_info.h).
#include "libs/masterdialogs/catalogue_item_info.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <hubrix/optical_terminals.h>

#include "common/masterdata/masterdata_files.h"
#include "libs/masterdialogs/dialog_host.h"
#include "libs/masterdialogs/terminal_records.h"
#include "records/appl_dll_vez_mu.h"

namespace datora {

namespace {

constexpr int kTerminalItemBytes = 427;  // a terminal code's item record
constexpr int kLineGap = 2;
constexpr int kBlockGap = 4;
constexpr int kColumnGap = 6;
constexpr int kMargin = 4;
constexpr COLORREF kWarningColour = RGB(255, 0, 0);

// A field may fill its whole width without a closing zero, so the scan stops at the first zero or
// at the width, whichever comes first. The caller must keep offset + width inside the record.
std::string FieldText(const uint8_t* record, int offset, size_t width) {
  const char* text = reinterpret_cast<const char*>(record + offset);
  size_t length = 0;
  while (length < width && text[length]) ++length;
  return std::string(text, length);
}
// Copied bytewise because the offsets are not all multiples of four, 135 for one.
int32_t Int32At(const uint8_t* record, int offset) {
  int32_t value = 0;
  memcpy(&value, record + offset, sizeof value);
  return value;
}

void Add(std::vector<ItemInfoLine>* lines, const std::string& label, const std::string& value, bool blockStart = false) {
  ItemInfoLine line;
  line.label = label;
  line.value = value;
  line.blockStart = blockStart;
  lines->push_back(line);
}

// The lines of one block: the first one starts it.
struct Block {
  // The flag falls with the first line added, whichever that is, so optional lines can stand at
  // the head of a block without the caller working out which one needs the separator.
  explicit Block(std::vector<ItemInfoLine>* lines) : lines(lines) {}
  void operator()(const std::string& label, const std::string& value) {
    Add(lines, label, value, first);
    first = false;
  }
  std::vector<ItemInfoLine>* lines;
  bool first = true;
};

std::string Packaging(int32_t quantity) {
  char text[32];
  snprintf(text, sizeof text, "%i darabos", quantity);
  return text;
}

// A value outside 2..4 takes the last text, so the line is never blank.
std::string WiringScheme(int scheme) {
  switch (scheme) {
    case 2: return "2, o <---> o";
    case 3: return "3, o o <---> o";
    case 4: return "4, o o  <---> o o";
    default: return "4, 2 <---> 2";
  }
}

// Without a type record the whole block is left out, separator included.
void TypeLines(const ItemInfoSource& s, std::vector<ItemInfoLine>* lines) {
  const uint8_t* t = s.type;
  if (!t) return;
  Block add(lines);
  // The replacement types: entries with a number and a text, the label on the first only.
  bool labelled = false;
  for (int entry = 0; entry < 5; ++entry) {
    // Five entries of 29 bytes: a 4-byte number, then a 25-byte text. Entry 2 starts at 135 + 58 =
    // 193 with its text at 197; the last one ends at 280, inside the 316-byte record.
    const int offset = 135 + entry * 29;
    const std::string name = FieldText(t, offset + 4, 25);
    if (Int32At(t, offset) == 0 || name.empty()) continue;
    // Later names get an empty label and so line up under the first one in the value column.
    add(labelled ? "" : "Helyettes\xedt\xf5 t\xedpus:", name);
    labelled = true;
  }
  if (s.opticalJack) {
    add("Optikai csatlakoz\xf3 t\xedpusa:", s.jackType);
    add("Optikai csatlakoz\xf3 jellege:", s.jackNature);
  }
  if (t[kTypeTiers] >= 2) {
    char tiers[32];
    snprintf(tiers, sizeof tiers, "%i emelet", t[kTypeTiers]);
    add("Emeletes:", tiers);
  }
  add("Minim\xe1lis bek\xf6thet\xf5 vezet\xe9k:", FieldText(t, 68, 11) + " [mm2]");
  add("Maxim\xe1lis bek\xf6thet\xf5 vezet\xe9k:", FieldText(t, 79, 11) + " [mm2]");
  add("Bek\xf6thet\xf5 vezet\xe9kek sz\xe1ma:", WiringScheme(t[90]));
}

// A null item record still gives a block: the code name comes from the list row, the packaging
// shows a quantity of 0, and the description is dropped.
void CodeLines(const ItemInfoSource& s, std::vector<ItemInfoLine>* lines) {
  const uint8_t* r = s.item;
  Block add(lines);
  if (s.makerIndex == 3) add("Megnevez\xe9s:", r ? FieldText(r, 84, 33) : std::string());
  add("K\xf3""dsz\xe1m:", s.codeName);
  const std::string description = r ? FieldText(r, 299, kTerminalItemBytes - 299) : std::string();
  if (!description.empty()) add("Le\xedr\xe1s:", description);
  add("Csomagol\xe1s:", Packaging(r ? Int32At(r, 80) : 0));
}

// Unlike a code's block, this one keeps the description line and the assigned terminals line even
// when they have no value. The description runs to the record's end, 415 - 287 = 128 characters at
// most.
void ArticleLines(const ItemInfoSource& s, std::vector<ItemInfoLine>* lines) {
  const uint8_t* r = s.item;
  Block add(lines);
  add("Cikksz\xe1m:", s.articleCode);
  add("Le\xedr\xe1s:", r ? FieldText(r, 287, kArticleRecordBytes - 287) : std::string());
  add("Csomagol\xe1s:", Packaging(r ? Int32At(r, 96) : 0));
  const std::vector<std::string> assigned = AssignedTerminalLines(s.assigned);
  for (size_t i = 0; i < assigned.size(); ++i) add(i == 0 ? "Hozz\xe1rendelt sorkapcsok:" : "", assigned[i]);
  if (assigned.empty()) add("Hozz\xe1rendelt sorkapcsok:", "");
}

}  // namespace

namespace {

std::string NameText(const char* text) { return FieldText(reinterpret_cast<const uint8_t*>(text), 0, kTerminalNameSize); }

}  // namespace

// The names come from the row and the position, the rest from the records. The result's type and
// item pointers lead into the caller's buffers and are set only after a successful read, so a null
// pointer means that the record could not be read.
ItemInfoSource TerminalHoverSource(int unit, int makerIndex, const std::string& displayName,
                                   const TerminalSelection& position, const TerminalListItem& row, bool typeList,
                                   uint8_t* type, uint8_t* item) {
  ItemInfoSource s;
  s.makerIndex = makerIndex;
  s.displayName = displayName;
  s.typeList = typeList;
  s.groupName = NameText(position.nameText);
  // In the types list the hovered row is itself the type; in the codes list the row is a code, and
  // its type is the one selected in the position.
  const int typeElement = typeList ? row.element : position.type;
  s.typeName = NameText(typeList ? row.name : position.typeText);
  if (ReadTerminalMakerTypeData(unit, typeElement, type) == 0) s.type = type;
  int32_t jack = 0;
  memcpy(&jack, type + kTypeJackType, sizeof jack);
  // The jack counts only when the type record was read; the test of s.type comes first for that
  // reason.
  s.opticalJack = s.type && IsOpticalJack(jack) != 0;
  if (s.opticalJack) {
    OpticalJackDescription description = {};
    memcpy(&description, type + kTypeJackType, sizeof description);
    char jackType[80] = {0}, jackNature[80] = {0};
    GetOpticalJackTypeText(description, jackType, sizeof jackType, jackNature, sizeof jackNature);
    s.jackType = jackType;
    s.jackNature = jackNature;
  }
  // A type row ends here with the code name empty and the item null; ItemInfoLines adds no code
  // block when typeList is set.
  if (typeList) {
    s.notRecommended = type[kTypeLifecycle] != 0;
    return s;
  }
  s.codeName = NameText(row.name);
  if (ReadTerminalMakerTerminalData(unit, row.element, item) == 0) s.item = item;
  s.notRecommended = item[kItemLifecycle] != 0;
  return s;
}

ItemInfoSource AccessoryHoverSource(int unit, int makerIndex, const std::string& displayName,
                                    const TerminalSelection& position, const TerminalListItem& row, bool typeList,
                                    uint8_t* item) {
  ItemInfoSource s;
  s.makerIndex = makerIndex;
  s.displayName = displayName;
  s.accessory = true;
  s.typeList = typeList;
  s.groupName = NameText(position.nameText);
  if (typeList) {
    s.typeName = NameText(row.name);
    // Only the flag is needed of an accessory type, so its record stays local and the caller's
    // item buffer is not touched. A failed read counts as not flagged.
    uint8_t record[kCatalogueGroupRecordBytes] = {0};
    s.notRecommended = ReadCatalogueGroupRecord(unit, 2, row.element, record) && (record[1] & 1);
    return s;
  }
  s.typeName = NameText(position.typeText);
  s.articleCode = NameText(row.name);
  if (ReadTerminalMakerAccessoryData(unit, row.element, item) == 0) s.item = item;
  s.notRecommended = (item[105] & 1) != 0;
  int32_t count = 0;
  memcpy(&count, item + 100, sizeof count);
  // The record's count, held to the 512 entries of the room; a segment holding fewer entries than
  // the count ends at the first entry it lacks (an empty code text).
  std::vector<uint8_t> entries(TERMINAL_MAKER_ASSIGNED_BYTES, 0);
  if (ReadTerminalMakerCodeList(unit, row.element, count, entries.data()) != 0) count = 0;
  count = std::min(count, TERMINAL_MAKER_ASSIGNED_BYTES / kAssignedTerminalEntryBytes);
  // A zero or negative count adds nothing, and ArticleLines then shows the label with an empty
  // value.
  for (int i = 0; i < count && entries[static_cast<size_t>(i * kAssignedTerminalEntryBytes)] != 0; ++i)
    s.assigned.push_back(AssignedTerminalText(entries.data() + i * kAssignedTerminalEntryBytes, makerIndex));
  return s;
}

std::string ItemInfoTitle(const std::string& displayName, bool accessory, bool typeList) {
  return "'" + displayName + (accessory ? "' tartoz\xe9k" : "' sorkapocs") + (typeList ? " t\xedpus" : "") + ":";
}

// The two rail bits are independent: a value of 3 adds both marks, the 32 one first. Higher bits
// are ignored, so a value of 4 is listed with the question marks.
std::string AssignedTerminalText(const uint8_t* entry, int makerIndex) {
  std::string text = FieldText(entry, 0, kTerminalNameSize);
  const uint8_t rails = entry[kTerminalNameSize];
  if (rails & 1) text += " [TS 32]";
  if (rails & 2) text += makerIndex == 3 ? " [NS 35]" : " [TS 35]";
  if (!(rails & 3)) text += " [???]";
  return text;
}

std::vector<std::string> AssignedTerminalLines(const std::vector<std::string>& entries) {
  std::vector<std::string> lines;
  if (entries.size() < 20) return entries;
  // The division keeps a long list to at most 15 lines: 20 entries give 20 / 15 + 1 = 2 a line and
  // 10 lines, 45 entries give 4 a line and 12 lines, the last holding one.
  const size_t perLine = entries.size() / 15 + 1;
  for (size_t i = 0; i < entries.size(); i += perLine) {
    std::string line;
    for (size_t j = i; j < entries.size() && j < i + perLine; ++j) line += (j > i ? ", " : "") + entries[j];
    lines.push_back(line);
  }
  return lines;
}

// The order is fixed: the warning if there is one, group and type, the type's block for terminals,
// then the code or article block when the row is from the codes list.
std::vector<ItemInfoLine> ItemInfoLines(const ItemInfoSource& s) {
  std::vector<ItemInfoLine> lines;
  if (s.notRecommended) {
    ItemInfoLine warning;
    warning.label = "A '" + s.displayName + "' a tov\xe1""bbiakban m\xe1r nem aj\xe1nlja haszn\xe1latra!";
    warning.warning = true;
    lines.push_back(warning);
  }
  // The group line gets a separator only when the warning stands above it; as the first line it
  // needs none.
  Add(&lines, s.accessory ? "Tartoz\xe9k:" : "Sorkapocs:", s.groupName, !lines.empty());
  Add(&lines, "T\xedpus:", s.typeName);
  if (s.opticalJack) Add(&lines, "Jellege:", "Optikai csatlakoz\xf3");
  if (!s.accessory) TypeLines(s, &lines);
  if (!s.typeList) {
    if (s.accessory)
      ArticleLines(s, &lines);
    else
      CodeLines(s, &lines);
  }
  return lines;
}

// ---- The window ----

namespace {

struct InfoWindow {
  HWND window = nullptr;
  HWND page = nullptr;
  std::vector<ItemInfoLine> lines;
  HFONT labelFont = nullptr;
  HFONT valueFont = nullptr;
  HBRUSH background = nullptr;
  COLORREF backgroundColour = RGB(255, 255, 255);
  SIZE size = {0, 0};
};
// There is one information window at a time, and this is its whole state. OpenItemInfo closes the
// previous window before it fills the state anew; the lines and the size stay behind after
// closing.
InfoWindow g_info;

HFONT MakeFont(int weight) {
  LOGFONTA font = {};
  // A negative height asks for the character height without the internal leading, a positive one
  // would mean the cell height.
  font.lfHeight = -11;
  font.lfWeight = weight;
  font.lfCharSet = DEFAULT_CHARSET;
  strcpy(font.lfFaceName, "MS Sans Serif");
  return CreateFontIndirectA(&font);
}

SIZE Extent(HDC dc, HFONT font, const std::string& text) {
  SIZE size = {0, 0};
  HGDIOBJ old = SelectObject(dc, font);
  // An empty text is measured as one space, because an empty string would give no height and the
  // line would collapse. The old font goes back into the device context, so the measured font is
  // free to be deleted later.
  const std::string measured = text.empty() ? std::string(" ") : text;
  GetTextExtentPoint32A(dc, measured.c_str(), static_cast<int>(measured.size()), &size);
  SelectObject(dc, old);
  return size;
}

// Lays the lines out; with draw the texts and separators are painted, else the window is sized.
void Layout(HWND window, HDC dc, bool draw) {
  // Both passes measure everything again with the same fonts, so the painted positions match the
  // size set earlier. Warnings are measured apart: they run across both columns and must not widen
  // the label column.
  int labelWidth = 0, valueWidth = 0, warningWidth = 0;
  for (const ItemInfoLine& line : g_info.lines) {
    if (line.warning) {
      warningWidth = std::max(warningWidth, static_cast<int>(Extent(dc, g_info.valueFont, line.label).cx));
      continue;
    }
    labelWidth = std::max(labelWidth, static_cast<int>(Extent(dc, g_info.labelFont, line.label).cx));
    valueWidth = std::max(valueWidth, static_cast<int>(Extent(dc, g_info.valueFont, line.value).cx));
  }
  // With labels of 80, values of 50 and a warning of 150 pixels the columns need 80 + 6 + 50 =
  // 136, so the warning decides and the width is 150 + 8 = 158.
  const int width = std::max(labelWidth + kColumnGap + valueWidth, warningWidth) + 2 * kMargin;
  int y = kMargin;
  if (draw) SetBkMode(dc, TRANSPARENT);
  for (const ItemInfoLine& line : g_info.lines) {
    if (line.blockStart) {
      y += kBlockGap;
      if (draw) {
        // The gap has already been added to y, so half of it back puts the separator in the
        // middle, 2 pixels above the text.
        MoveToEx(dc, kMargin, y - kBlockGap / 2, nullptr);
        LineTo(dc, width - kMargin, y - kBlockGap / 2);
      }
    }
    const SIZE label = Extent(dc, line.warning ? g_info.valueFont : g_info.labelFont, line.label);
    const SIZE value = Extent(dc, g_info.valueFont, line.value);
    if (draw) {
      HGDIOBJ old = SelectObject(dc, line.warning ? g_info.valueFont : g_info.labelFont);
      SetTextColor(dc, line.warning ? kWarningColour : RGB(0, 0, 0));
      TextOutA(dc, kMargin, y, line.label.c_str(), static_cast<int>(line.label.size()));
      if (!line.warning) {
        SelectObject(dc, g_info.valueFont);
        TextOutA(dc, kMargin + labelWidth + kColumnGap, y, line.value.c_str(), static_cast<int>(line.value.size()));
      }
      SelectObject(dc, old);
    }
    y += static_cast<int>(std::max(label.cy, value.cy)) + kLineGap;
  }
  const int height = y + kMargin;
  // Painting ends here: sizing the window belongs to the measuring pass, and doing it from
  // WM_PAINT could call for yet more painting.
  if (draw) return;
  g_info.size.cx = width;
  g_info.size.cy = height;
  RECT frame = {0, 0, width, height};
  // Width and height are client pixels; the frame and caption of the window's own styles are added
  // so that the client area comes out at exactly this size.
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)));
  SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top, SWP_NOMOVE | SWP_NOZORDER);
  // The Cancel button is shrunk to one pixel in the bottom right corner, where it covers no text
  // but still exists in the dialog.
  if (HWND child = GetDlgItem(window, IDCANCEL)) MoveWindow(child, width - 1, height - 1, 1, 1, FALSE);
}

// The handles are cleared after deletion, so a second call does nothing. Closing relies on this:
// WM_DESTROY releases first and CloseItemInfo does so again.
void Release() {
  if (g_info.labelFont) DeleteObject(g_info.labelFont);
  if (g_info.valueFont) DeleteObject(g_info.valueFont);
  if (g_info.background) DeleteObject(g_info.background);
  g_info.labelFont = g_info.valueFont = nullptr;
  g_info.background = nullptr;
}

INT_PTR CALLBACK InfoProc(HWND window, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      Layout(window, dc, true);
      EndPaint(window, &paint);
      return 1;
    }
    case WM_CTLCOLORDLG: return reinterpret_cast<INT_PTR>(g_info.background);
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE || wParam == VK_END || wParam == VK_F1 || wParam == VK_F2) CloseItemInfo();
      return 1;
    // Any mouse movement over the window closes it, so it does not stay in the way of the list
    // beneath.
    case WM_MOUSEMOVE: CloseItemInfo(); return 1;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) CloseItemInfo();
      return 1;
    case WM_DESTROY:
      // This matters when the window is destroyed without CloseItemInfo, for example together with
      // its owner page; otherwise the handle is already null.
      if (g_info.window == window) g_info.window = nullptr;
      Release();
      return 0;
    default: return 0;
  }
}

}  // namespace

// The order matters: the old window goes first because closing frees the shared fonts and brush,
// and the new ones must exist before the dialog is created and measured. A failed creation frees
// them again and returns null.
HWND OpenItemInfo(HWND page, const std::string& title, const std::vector<ItemInfoLine>& lines, POINT at) {
  CloseItemInfo();
  g_info.page = page;
  g_info.lines = lines;
  const ApplDllVezMu* host = Host();
  g_info.backgroundColour = host ? host->list_background_colour : GetSysColor(COLOR_WINDOW);
  g_info.background = CreateSolidBrush(g_info.backgroundColour);
  g_info.labelFont = MakeFont(FW_NORMAL);
  g_info.valueFont = MakeFont(600);
  HWND window = CreateDialogParamA(Resources(), "EmptyDlg", page, InfoProc, 0);
  if (!window) {
    Release();
    return nullptr;
  }
  g_info.window = window;
  SetWindowTextA(window, title.c_str());
  SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(g_info.valueFont), 0);
  // The measuring pass must come before the placing below, which reads the window's final size.
  HDC dc = GetDC(window);
  Layout(window, dc, false);
  ReleaseDC(window, dc);
  // Beside the point, kept within the page.
  RECT frame = {0, 0, 0, 0}, area = {0, 0, 0, 0};
  GetWindowRect(window, &frame);
  GetWindowRect(page, &area);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  int x = at.x + 16, y = at.y + 8;
  // Too wide for the right side, the window flips to the left of the point: with the point at 700,
  // a width of 200 and the page ending at 800, 716 + 200 passes the edge and x becomes 700 - 16 -
  // 200 = 484. Vertically it only slides up until its bottom meets the page's. The page's left and
  // top edges win if it still does not fit.
  if (x + width > area.right) x = std::max(static_cast<int>(area.left), static_cast<int>(at.x) - 16 - width);
  if (y + height > area.bottom) y = std::max(static_cast<int>(area.top), static_cast<int>(area.bottom) - height);
  SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  // Shown without activation, so the keyboard focus stays where it was.
  ShowWindow(window, SW_SHOWNOACTIVATE);
  InvalidateRect(window, nullptr, TRUE);
  return window;
}

void CloseItemInfo() {
  if (g_info.window) {
    HWND window = g_info.window;
    // The handle is cleared before DestroyWindow because WM_DESTROY arrives inside that call; a
    // nested close then finds no window to destroy a second time.
    g_info.window = nullptr;
    DestroyWindow(window);
  }
  Release();
}

HWND ItemInfoWindow() { return g_info.window; }
// The stored lines outlive the window, hence the test of the handle.
std::vector<ItemInfoLine> ItemInfoShownLines() { return g_info.window ? g_info.lines : std::vector<ItemInfoLine>(); }
SIZE ItemInfoSize() { return g_info.size; }

}  // namespace datora
