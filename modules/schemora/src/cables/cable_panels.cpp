// The information panels of the cable dialogs (see cable_panels.h).
#include "cables/cable_panels.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>
#include <hubrix/qualified.h>

#include "cables/cable_data_dialog.h"
#include "cables/cable_edit_list.h"
#include "cables/cable_edit_table.h"
#include "cables/cable_search_lists.h"
#include "cables/cable_state.h"
#include "cables/core_order.h"
#include "common/fieldfiles/cable_file.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "frame/module_frame.h"

namespace schemora {

namespace {

// Writes the text panels of the cable dialogs and the popup that compares a row's stored and
// changed records. Each drawing function is meant to run with draw 0 to measure and with draw set
// to paint, and goes through the same lines both times, so the row position ends at the same
// height. That height is the return value of the two dialog summaries and fits FitDialogToPanel,
// while the popup sizes its own window. SummaryPanel holds the device context and the current row,
// and DrawPanelText is the step that measures, paints and moves on. The popup also keeps its
// column widths from the measuring run for the painting run.
constexpr int kCheckBitmap = 607;
constexpr int kCheckWidth = 13;

// A caption with a built-in text for when loading fails. The bytes value is the buffer size with
// the terminator: label 254's built-in text has 12 characters and its limit is 13. With central
// set, the text comes from the shared library instead of the module's resources.
struct LabelText {
  int id, bytes;
  bool central;
  const char* start;
  char text[40];
};
// The texts are single-byte characters for the ANSI calls. One literal is split after \xe1 because
// the letters b and e that follow are hex digits and would be read as part of the escape.
LabelText gLabels[] = {
    {254, 13, false, "T\xf6r\xe9s:......", {}},
    {255, 14, false, "\xc9rsz\xe1m:......", {}},
    {276, 33, false, "Honnan k\xe9sz\xfcl\xe9khez rendel\xe9s:....", {}},
    {277, 33, false, "Honnan k\xe9sz\xfcl\xe9khez rendel\xe9s:....", {}},
    {280, 28, false, "K\xe1" "bel erek rendez\xe9se:......", {}},
    {171, 12, true, "-Hib\xe1s-....", {}},
};
bool gLabelsLoaded = false;

// A module string of the panels (ids 256, 279, 615, 627, 639, 640, 641), "" when missing.
std::string ModuleString(int id) {
  char text[160] = {0};
  if (Resources()) LoadStringA(Resources(), static_cast<UINT>(id), text, sizeof text);
  return text;
}
// A shared text of the central library, "" when missing.
std::string Shared(int id) {
  char text[160] = {0};
  VrSysString(id, text, sizeof text);
  return text;
}

// States 1 to 4 give module texts 140, 141, 255 and 519; index 0 is a filler. Any other state
// gives shared text 254, which is not the panel label 254, as that one comes from the module.
std::string StateText(int state) {
  static const int kStateTexts[5] = {0, 140, 141, 255, 519};
  if (state >= 1 && state <= 4) return ModuleText(kStateTexts[state]);
  return Shared(254);
}

// The attribute lets the compiler check the arguments against the format string, so pass c_str()
// and not a std::string for %s.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
  // Longer results are cut at 259 characters.
  char text[260];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

// The first call settles the labels for the rest of the run. If the resources are not available
// then, the built-in texts stay.
void LoadLabels() {
  if (gLabelsLoaded) return;
  gLabelsLoaded = true;
  for (LabelText& l : gLabels) {
    snprintf(l.text, sizeof l.text, "%s", l.start);
    // Loading goes into a separate buffer, so a failed load cannot damage the built-in text copied
    // just before.
    char loaded[40] = {0};
    const int n = l.central ? VrSysString(l.id, loaded, l.bytes)
                            : (Resources() ? LoadStringA(Resources(), static_cast<UINT>(l.id), loaded, l.bytes) : 0);
    if (n > 0) snprintf(l.text, sizeof l.text, "%s", loaded);
  }
}

// Counts the positions that take a used core from another position. With map {1, 0, 2} and cores 0
// and 2 used, position 0 takes unused core 1, position 1 takes used core 0 and position 2 keeps
// its own, so the result is 1. A negative entry is skipped, and the others must be valid core
// indices.
int MovedCores(const CableRecordBuffer& cable, const int* map) {
  int moved = 0;
  for (int j = 0; j < cable.record.core_count && j < kCableCores; ++j)
    if (map[j] >= 0 && map[j] != j && static_cast<int8_t>(cable.cores[map[j]].used) > 0) ++moved;
  return moved;
}

int UsedCores(const CableRecordBuffer& cable) {
  int used = 0;
  // The signed cast matters: a byte of 0xFF reads as -1 and is not counted as used.
  for (int k = 0; k < cable.record.core_count && k < kCableCores; ++k) used += static_cast<int8_t>(cable.cores[k].used) > 0;
  return used;
}

}  // namespace

// Takes the window's device context and prepares it for both kinds of pass. The font must be
// selected before the line height is measured, or the height would belong to the context's default
// font.
SummaryPanel::SummaryPanel(HWND panel, HWND iconOwner, HFONT boldFont, int drawFlag)
    : window(panel), owner(iconOwner), bold(boldFont), draw(drawFlag) {
  dc = GetDC(window);
  // The panel control is asked through its parent, so that the text matches the dialog's font; a
  // window without a parent is asked itself.
  HWND fontOwner = GetParent(window) ? GetParent(window) : window;
  font = reinterpret_cast<HFONT>(SendMessageA(fontOwner, WM_GETFONT, 0, 0));
  if (font) old = static_cast<HFONT>(SelectObject(dc, font));
  GetClientRect(window, &client);
  // Keeps long lines inside the panel while painting.
  if (draw) IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
  SetBkMode(dc, TRANSPARENT);
  row = client;
  row.top = 2;
  SIZE size{};
  GetTextExtentPoint32A(dc, " ", 1, &size);
  lineHeight = size.cy + 2;
}

// The font that was in the context goes back before the context is released, as the selected one
// belongs to others.
SummaryPanel::~SummaryPanel() {
  if (old) SelectObject(dc, old);
  ReleaseDC(window, dc);
}

// Without a bold font the normal one is used, and without either the context keeps what it has.
void SummaryPanel::Font(bool boldFont) {
  HFONT f = boldFont && bold ? bold : font;
  if (f) SelectObject(dc, f);
}

int SummaryPanel::Width(const std::string& text) {
  SIZE size{};
  // An empty text is measured as one space, the same replacement that DrawPanelText makes, so both
  // agree.
  const std::string t = text.empty() ? " " : text;
  GetTextExtentPoint32A(dc, t.c_str(), static_cast<int>(t.size()), &size);
  return size.cx;
}

int SummaryPanel::Text(int x, const std::string& text, int* width, int extra, int advance) {
  return DrawPanelText(dc, draw, &row, x, extra, width, advance, text.c_str());
}

// Moves the row down in both passes, but draws just when painting, so the heights match. From top
// 20 with lower 6 the row goes to 32 and the line lies at 28.
void SummaryPanel::Separator(int lower) {
  row.top += 6 + lower;
  if (!draw) return;
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HGDIOBJ previous = SelectObject(dc, pen);
  MoveToEx(dc, row.left, row.top - 4, nullptr);
  LineTo(dc, row.right, row.top - 4);
  // A pen must not be deleted while it is selected, so the earlier one goes back first.
  SelectObject(dc, previous);
  DeleteObject(pen);
}

// Paints at the right edge of the current row without moving on, so it can share the line with a
// caption. It adds nothing to a measured width.
void SummaryPanel::Right(const std::string& text) {
  if (!draw) return;
  RECT r = row;
  r.bottom = r.top + lineHeight;
  char buffer[260];
  snprintf(buffer, sizeof buffer, "%s", text.empty() ? " " : text.c_str());
  // DT_NOPREFIX shows an ampersand as it is instead of underlining the next letter.
  DrawTextA(dc, buffer, -1, &r, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
}

// In a row 200 wide, a text of 60 starts at 70. A text wider than the row gets a negative start
// and runs over on both sides.
void SummaryPanel::Centre(const std::string& text) {
  const int w = Width(text);
  Text((row.right - row.left - w) / 2, text);
}

// Paints into the owner's context, not the panel's. A negative y means "beside the current row",
// whose position is converted from panel to owner coordinates.
void SummaryPanel::Icon(const char* name, int y) {
  if (!draw || !owner) return;
  // An icon from LoadIcon is shared and is not destroyed here.
  HICON icon = LoadIconA(Resources(), name);
  if (!icon) return;
  HDC ownerDc = GetDC(owner);
  POINT at{0, row.top};
  MapWindowPoints(window, owner, &at, 1);
  DrawIcon(ownerDc, 4, y >= 0 ? y : at.y, icon);
  ReleaseDC(owner, ownerDc);
}

// The pointer leads into the static table, so callers need not copy or free it. An unknown id
// gives "".
const char* PanelLabelText(int id) {
  LoadLabels();
  for (const LabelText& l : gLabels)
    if (l.id == id) return l.text;
  return "";
}

// The one step under the panels' left-aligned text. Painting writes at row->left + x, while
// measuring raises *width to x + extra + text width if that is larger: with x 0, extra 8 and a
// text of 50, a width of 40 becomes 58. A null width skips this. The text's own width is returned
// in both passes.
int DrawPanelText(HDC dc, int draw, RECT* row, int x, int extra, int* width, int advance, const char* text) {
  char buffer[260];
  // An empty text becomes a space, so that the line still has a height to move by.
  snprintf(buffer, sizeof buffer, "%s", text && text[0] ? text : " ");
  const int length = static_cast<int>(strlen(buffer));
  SIZE size{};
  GetTextExtentPoint32A(dc, buffer, length, &size);
  if (draw) {
    TextOutA(dc, row->left + x, row->top, buffer, length);
  } else if (width && x + extra + size.cx > *width) {
    *width = x + extra + size.cx;
  }
  // Done in both passes, which keeps measured and painted rows together. Without advance, several
  // texts can share a row.
  if (advance) row->top += size.cy + 2;
  return size.cx;
}

// Gives the panel the measured height plus 4 and shifts what lies below it. A panel from y 10 to
// 110 with height 150 becomes 154 high, so delta is 54 and a control at 120 moves to 174. A
// smaller height gives a negative delta and the dialog shrinks.
void FitDialogToPanel(HWND dialog, int height) {
  HWND panel = GetDlgItem(dialog, kPanelControl);
  if (!panel || height <= 0) return;
  RECT r{};
  GetWindowRect(panel, &r);
  POINT topLeft{r.left, r.top}, bottomRight{r.right, r.bottom};
  ScreenToClient(dialog, &topLeft);
  ScreenToClient(dialog, &bottomRight);
  const int delta = height + 4 - (bottomRight.y - topLeft.y);
  MoveWindow(panel, topLeft.x, topLeft.y, bottomRight.x - topLeft.x, height + 4, FALSE);
  for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    if (c == panel) continue;
    RECT cr{};
    GetWindowRect(c, &cr);
    POINT a{cr.left, cr.top};
    ScreenToClient(dialog, &a);
    // Compared with the panel's old bottom edge, so controls above or beside the panel stay. Moves
    // are made without repainting; the last call resizes the dialog and repaints it.
    if (a.y >= bottomRight.y) MoveWindow(c, a.x, a.y + delta, cr.right - cr.left, cr.bottom - cr.top, FALSE);
  }
  RECT w{};
  GetWindowRect(dialog, &w);
  MoveWindow(dialog, w.left, w.top, w.right - w.left, w.bottom - w.top + delta, TRUE);
}

// Lists the cable's data, then its cores and how many of them the new order moves. Besides
// drawing, it disables OK when no used core moves, and that happens in the measuring pass too. It
// returns the height reached, or 0 without the panel control.
int DrawCoreOrderSummary(HWND dialog, HFONT bold, int draw) {
  HWND control = GetDlgItem(dialog, kPanelControl);
  if (!control) return 0;
  LoadLabels();
  SummaryPanel p(control, dialog, bold, draw);
  const CableEditState& w = CableWork();
  const CableRecordBuffer& cable = WorkCable();
  const CableRecord& r = cable.record;
  if (draw && dialog) {
    HICON hand = LoadIconA(Resources(), "IconHand");
    HDC dc = GetDC(dialog);
    if (hand) DrawIcon(dc, 4, 4, hand);
    ReleaseDC(dialog, dc);
  }
  const int middle = (p.row.right - p.row.left) / 2;
  p.Separator();
  char text[160] = {0};
  std::string sequence;
  int startPlace = 0, startPanel = 0, endPlace = 0, endPanel = 0, swapped = 0;
  // CurrentCable counts from 1. Without a current cable the sequence stays empty and the places
  // stay 0.
  if (w.CurrentCable >= 1) {
    const CableTableEntry& entry = CableEntry(w.CurrentCable - 1);
    if (entry.sequence >= 1) {
      // A stored sequence starts at 1, with 0 for none, while the letter code is asked for from 0.
      NumberToLetterCode(entry.sequence - 1, entry.manual_sequence ? 1 : 0, text, sizeof text);
      sequence = text;
    }
    swapped = GetCableEndPlaces(w.CurrentCable - 1, &startPlace, &startPanel, &endPlace, &endPanel);
  }
  char start[160] = {0}, end[160] = {0};
  BuildCableStartTargetText(&r, 1, CurrentField(), startPlace, startPanel, swapped, start);
  BuildCableEndTargetText(&r, 1, CurrentField(), endPlace, endPanel, swapped, end);
  char designation[18] = {0}, type[26] = {0}, construction[26] = {0}, name[32] = {0};
  CopyText(designation, sizeof designation, r.field_id, sizeof r.field_id);
  CopyText(type, sizeof type, r.type_name, sizeof r.type_name);
  CopyText(construction, sizeof construction, r.construction_name, sizeof r.construction_name);
  CopyText(name, sizeof name, r.cable_name, sizeof r.cable_name);
  // With bit 1 of the length flags set, the computed length is shown and marked with an
  // exclamation mark; otherwise CableLength supplies the value.
  const std::string length = (r.length_flags & 1) ? Format("%.2f m [%s!]", r.computed_length, Shared(426).c_str())
                                                  : Format("%.2f m", CableLength(r));
  const std::pair<std::string, std::string> lines[] = {
      {"K\xe1" "belsz\xe1m:", Format("%i.", w.CurrentCable + w.CableNumberBase)},
      {Shared(380), designation},
      {PanelLabelText(254), sequence},
      {Shared(425), FieldSignText(LoadedCableField())},
      {Shared(412), start},
      {Shared(413), end},
      {Shared(327), type},
      {Shared(415), construction},
      {Shared(416), length},
      {Shared(417), Format("%i.", r.core_setting)},
      {Shared(388) + ":", StateText(r.zero_78)},
      {Shared(328), name},
  };
  p.Colour(RGB(0, 0, 0));
  // Both texts leave the row where it is, and Next moves on once the line is complete.
  for (const auto& line : lines) {
    p.Text(0, line.first);
    p.Text(middle, line.second);
    p.Next();
  }
  p.Separator(6);
  p.Font(true);
  p.Text(0, PanelLabelText(255));
  p.Right(Format("%i.", r.core_count));
  p.Next();
  p.Font(false);
  p.Text(0, ModuleString(641));
  p.Text(middle, std::string(ModuleText(141)) + ":");
  p.Right(Format("%i.", UsedCores(cable)));
  p.Next();
  const int moved = MovedCores(cable, CoreOrder().CoreOrderMap);
  p.Colour(kPanelBlue);
  p.Text(middle, std::string(ModuleText(196)) + ":");
  p.Right(Format("%i.", moved));
  p.Next();
  p.Separator();
  if (moved > 0) {
    p.Colour(kPanelBlue);
    p.Centre(Format("%s %i", ModuleString(627).c_str(), moved));
    p.Next();
    p.Colour(kPanelRed);
    p.Icon("IconQuest");
    p.Centre(ModuleString(256));
    p.Next();
    p.Colour(RGB(0, 0, 0));
    p.Centre(ModuleString(615));
    p.Next();
  } else {
    p.Colour(kPanelRed);
    p.Icon("IconStop");
    p.Text(0, ModuleString(639));
    p.Next();
    // Nothing in this function enables OK again, so a caller that changes the order must do that
    // itself before the panel is drawn anew.
    EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
  }
  return p.row.top;
}

// Lists the kinds of change that have a count, followed by their total. The number of lines
// depends on the counters, so they must not change between the measuring and the painting pass, or
// the height no longer fits.
int DrawCableEditSummary(HWND dialog, HFONT bold, int draw) {
  HWND control = GetDlgItem(dialog, kPanelControl);
  if (!control) return 0;
  LoadLabels();
  SummaryPanel p(control, dialog, bold, draw);
  const int32_t* counters = EditTable().counters;
  if (draw && dialog) {
    HICON hand = LoadIconA(Resources(), "IconHand");
    HDC dc = GetDC(dialog);
    if (hand) DrawIcon(dc, 4, 4, hand);
    ReleaseDC(dialog, dc);
  }
  p.Separator();
  p.Font(true);
  p.Colour(RGB(0, 0, 0));
  p.Text(0, ModuleString(640));
  p.Right(Format("%i.", counters[1]));
  p.Next();
  p.Font(false);
  // The returned width becomes the left edge of the labels below. The row does not move on here,
  // so the first kind is written beside this caption.
  const int caption = p.Text(0, ModuleString(279)) + 4;
  const std::string end412 = Shared(412) + " -" + Shared(1601) + ": -", end413 = Shared(413) + " -" + Shared(1601) + ": -";
  const std::string kind = "Fajta:";
  // Each entry names one counter, or two that are shown as one line; a second of 0 means there is
  // none. Together the entries cover counters 2 to 31.
  const struct {
    int first, second;
    std::string label;
  } kinds[] = {
      {2, 0, Shared(380)},
      {3, 0, Shared(430)},
      {4, 0, PanelLabelText(276)},
      {5, 0, PanelLabelText(277)},
      {31, 0, "Adatb\xe1zis/Gy\xe1rt\xf3:"},
      {6, 0, Shared(327)},
      {7, 0, Shared(415)},
      {8, 0, Shared(417)},
      {9, 0, Shared(416)},
      {10, 0, Shared(388)},
      {11, 0, Shared(328)},
      {12, 0, PanelLabelText(280)},
      {13, 0, Shared(1594)},
      {14, 0, Shared(1602) + ": " + kind},
      {15, 0, Shared(1602) + ": -" + Shared(1579)},
      {16, 0, Shared(1602) + ": -" + Shared(1581) + ":"},
      {17, 0, Shared(1599) + ":"},
      {18, 0, Shared(1600) + ":"},
      {19, 0, end412 + Shared(327)},
      {20, 0, end412 + kind},
      {21, 22, end412 + Shared(162) + ":"},
      {23, 24, Shared(412) + " -" + Shared(328)},
      {25, 0, end413 + Shared(327)},
      {26, 0, end413 + kind},
      {27, 28, end413 + Shared(162) + ":"},
      {29, 30, Shared(413) + " -" + Shared(328)},
  };
  p.Colour(kPanelBlue);
  for (const auto& k : kinds) {
    // With counters 21 and 22 at 2 and 1, the line shows 3.
    const int count = counters[k.first] + (k.second ? counters[k.second] : 0);
    if (count == 0) continue;
    p.Text(caption, k.label);
    p.Right(Format("%i.", count));
    p.Next();
  }
  int total = 0;
  // Runs over the same range as the table above, so the total equals the sum of the lines. A new
  // kind needs both the table and this range changed.
  for (int c = 2; c <= 31; ++c) total += counters[c];
  p.Separator();
  p.Colour(kPanelBlue);
  p.Centre(Format("%s %i", ModuleString(627).c_str(), total));
  p.Next();
  p.Colour(RGB(0, 0, 0));
  p.Icon("IconQuest");
  p.Centre(ModuleString(615));
  p.Next();
  return p.row.top;
}

namespace {

// The three columns of the row popup, kept from the measuring pass for the drawing pass.
struct PopupColumns {
  int widths[3] = {0, 0, 0};
};
PopupColumns& Columns() {
  // Shared by successive calls, so the measuring pass has to come first: with widths of 0 the
  // three columns would start at the same place.
  static PopupColumns columns;
  return columns;
}

// The popup's lines: the label column, the stored value, the changed value in red.
struct PopupPainter {
  SummaryPanel& p;
  uint32_t flags;
  int measured[3] = {0, 0, 0};
  PopupPainter(SummaryPanel& panel, uint32_t modFlags) : p(panel), flags(modFlags) {}

  // With widths 100 and 80 the columns start at 2, 102 and 182.
  int X(int column) const {
    const PopupColumns& c = Columns();
    return column == 0 ? 2 : column == 1 ? 2 + c.widths[0] : 2 + c.widths[0] + c.widths[1];
  }
  // Writes one cell without leaving the row. Measuring keeps the widest cell per column, with 8
  // pixels of gap and, for a picture, 15 more: a text of 50 counts 58 alone and 73 with a picture.
  // A picture of -1 means none.
  void Cell(int column, const std::string& text, int picture = -1) {
    int x = X(column), extra = 8;
    if (picture >= 0) {
      if (p.draw) {
        RECT box{p.row.left + x, p.row.top, p.row.left + x + kCheckWidth, p.row.top + kCheckWidth};
        DrawTextPozitionBMP(p.dc, &box, kCheckBitmap, kCheckWidth, picture);
      }
      x += kCheckWidth + 2;
      extra += kCheckWidth + 2;
      if (!p.draw) {
        // The measured width counts from the column's start.
        int w = 0;
        DrawPanelText(p.dc, 0, &p.row, 0, extra, &w, 0, text.c_str());
        if (w > measured[column]) measured[column] = w;
        return;
      }
    }
    if (p.draw) {
      DrawPanelText(p.dc, 1, &p.row, x, 0, nullptr, 0, text.c_str());
    } else {
      int w = 0;
      DrawPanelText(p.dc, 0, &p.row, 0, extra, &w, 0, text.c_str());
      if (w > measured[column]) measured[column] = w;
    }
  }
  // A line: label, stored value, and with the bit set the new value in red.
  void Line(const std::string& label, const std::string& stored, uint32_t bits, const std::string& fresh,
            int storedPicture = -1, int freshPicture = -1) {
    // Set for each line, because the line before may have ended in red.
    p.Colour(RGB(0, 0, 0));
    Cell(0, label);
    Cell(1, stored, storedPicture);
    // A bits value of 0 never matches, so lines without a changed value pass 0 and leave the third
    // column empty.
    if (flags & bits) {
      p.Colour(kPanelRed);
      Cell(2, fresh, freshPicture);
    }
    p.Next();
  }
  // Two lines close together: taking back 4 pixels puts the second one 2 + lower pixels under the
  // first.
  void Double() {
    p.Separator();
    p.row.top -= 4;
    p.Separator();
  }
};

std::string Text(const char* field, size_t size) {
  char text[64] = {0};
  CopyText(text, sizeof text, field, static_cast<int>(size));
  return text;
}


// Reads the jack code from the start of an end group; group 1 begins at byte 274. The group is the
// record's own, not the order of display.
std::string JackTexts(const CableRecord& r, int group, int which) {
  OpticalJackDescription jack{};
  memcpy(&jack, r.end_points + group * 274, sizeof jack);
  char type[64] = {}, nature[64] = {};
  GetOpticalJackTypeText(jack, type, sizeof type, nature, sizeof nature);
  return which == 0 ? type : nature;
}

const AccessoryEntry& Fibre(const CableRecord& r, int group, int fibre) {
  // The same 274-byte step as in JackTexts, which has to match the size of CableEndAccessories.
  // The reference points into the record and must not outlive it.
  return reinterpret_cast<const CableEndAccessories*>(r.end_points + group * 274)->fibres[fibre];
}

}  // namespace

// Picks one of the three fibre texts: 0 the nature, 1 the size in micrometres, any other value the
// wavelengths in nanometres. The unit is added even when the text is empty.
std::string FibreTexts(const CableTypeData& typeData, int which) {
  OpticalFiberDescription fibre{};
  const uint8_t* data = reinterpret_cast<const uint8_t*>(&typeData);
  memcpy(&fibre.fibre_code, data, sizeof fibre.fibre_code);
  int16_t wave = 0;
  memcpy(&wave, data + 4, sizeof wave);
  fibre.wave = wave;
  char nature[64] = {}, size[64] = {}, waves[64] = {};
  GetOpticalFiberText(fibre, nature, sizeof nature, size, sizeof size, waves, sizeof waves);
  return which == 0 ? nature : which == 1 ? std::string(size) + "[\xb5m]" : std::string(waves) + "[nm]";
}

// Shows the stored image of a row against its work image, with changed values in red where the
// matching ModFlags bit is set. Call it with draw 0 first: that pass sets the column widths and
// the size of the window, and the painting pass relies on both. Rows that are not cables are
// ignored.
void DrawCableRowPopup(HWND popup, HFONT bold, int draw) {
  CableEditTable& t = EditTable();
  // The row chosen for the popup goes first; a negative one means the table's current row.
  const int row = CableRowPopupRow() >= 0 ? CableRowPopupRow() : t.current;
  if (!popup || row < 0 || row >= t.count || t.Row(row).RowKind != kRowCable) return;
  LoadLabels();
  const CableEditEntry& e = t.Row(row);
  const CableRecord& s = e.StoredImage.record;
  const CableRecord& n = e.WorkImage.record;
  SummaryPanel p(popup, nullptr, bold, draw);
  PopupPainter l(p, e.ModFlags);
  // The end shown first: the row's own order, exchanged once more for a one-place list whose far
  // end lies at that place.
  const bool first = (e.EndsSwapped != 0) != DisplayEndsExchanged(e);
  const int startPlace = DisplayEndsExchanged(e) ? e.EndPlace : e.StartPlace;
  const int startPanel = DisplayEndsExchanged(e) ? e.EndPanel : e.StartPanel;
  const int endPlace = DisplayEndsExchanged(e) ? e.StartPlace : e.EndPlace;
  const int endPanel = DisplayEndsExchanged(e) ? e.StartPanel : e.EndPanel;
  const int swap = first ? 1 : 0;
  char start[160] = {0}, end[160] = {0};
  // The targets are built from the work image, so these two lines show the edited state and have
  // no red column.
  BuildCableStartTargetText(&n, 1, CurrentField(), startPlace, startPanel, swap, start);
  BuildCableEndTargetText(&n, 1, CurrentField(), endPlace, endPanel, swap, end);
  p.Font(true);
  l.Line("K\xe1" "belsz\xe1m:", Format("%i.", e.CableIndex + FirstCableNumber(e.FieldIndex + 1)), 0, "");
  p.Font(false);
  l.Line(Shared(412), start, 0, "");
  l.Line(Shared(413), end, 0, "");
  char sequence[16] = {0};
  if (e.Sequence >= 1) NumberToLetterCode(e.Sequence - 1, e.ManualSequence ? 1 : 0, sequence, sizeof sequence);
  l.Line(PanelLabelText(254), sequence, 0, "");
  l.Line(Shared(425), FieldSignText(e.FieldIndex + 1), 0, "");
  l.Double();
  l.Line(Shared(380), Text(s.field_id, sizeof s.field_id), 1u << 0, Text(n.field_id, sizeof n.field_id));
  l.Line(Shared(430), s.mark == '*' ? " " : "-", 1u << 1, n.mark == '*' ? "!" : Shared(323), s.mark == '*' ? 1 : -1,
         n.mark == '*' ? 1 : -1);
  // The target switches of the two ends in the order shown.
  for (int side = 0; side < 2; ++side) {
    // Which end of the record this side shows. When first is set, side 0 shows the record's end,
    // and the change bit follows the record's end and not the side.
    const bool recordStart = (side == 0) != first;
    const uint8_t on = recordStart ? s.start_common : s.end_common, newOn = recordStart ? n.start_common : n.end_common;
    const uint8_t state = recordStart ? s.start_state : s.end_state, newState = recordStart ? n.start_state : n.end_state;
    const uint32_t bit = recordStart ? 1u << 2 : 1u << 3;
    const std::string label = PanelLabelText(side == 0 ? 276 : 277);
    p.Colour(RGB(0, 0, 0));
    l.Cell(0, label);
    if (!on) {
      l.Cell(1, "-");
    } else if (state != 1) {
      p.Colour(kPanelRed);
      l.Cell(1, PanelLabelText(171), 1);
    } else {
      l.Cell(1, " ", 1);
    }
    if (e.ModFlags & bit) {
      p.Colour(kPanelRed);
      if (!newOn) l.Cell(2, "-");
      else l.Cell(2, newState != 1 ? PanelLabelText(171) : " ", 1);
    }
    p.Next();
  }
  char maker[64] = {0}, newMaker[64] = {0};
  GetManufacturerNameText(s.manufacturer, s.type_index, maker, sizeof maker);
  GetManufacturerNameText(n.manufacturer, n.type_index, newMaker, sizeof newMaker);
  l.Line("Adatb\xe1zis/Gy\xe1rt\xf3:", maker, 1u << 30, newMaker);
  l.Line(Shared(327), Text(s.type_name, sizeof s.type_name), 1u << 4, Text(n.type_name, sizeof n.type_name));
  l.Line(Shared(415), Text(s.construction_name, sizeof s.construction_name), 1u << 5,
         Text(n.construction_name, sizeof n.construction_name));
  l.Line(PanelLabelText(255),
         Format("%i. %s= %i.", s.core_count, Shared(431).c_str(), UsedCores(e.StoredImage)), 1u << 6,
         Format("%i.", n.core_count));
  l.Line(Shared(417), Format("%i.", s.core_setting), 1u << 10, Format("%i.", n.core_setting));
  const std::string length = (s.length_flags & 1) ? Format("%.2f m [%.2f m %s!]", CableLength(s), s.computed_length,
                                                           Shared(426).c_str())
                                                    : Format("%.2f m", CableLength(s));
  l.Line(Shared(416), length, 1u << 9, Format("%.2f m", CableLength(n)));
  l.Line(Shared(388), StateText(s.zero_78), 1u << 8, StateText(n.zero_78));
  l.Line(Shared(328), Text(s.cable_name, sizeof s.cable_name), 1u << 7, Text(n.cable_name, sizeof n.cable_name));
  if (e.ModFlags & (1u << 11)) {
    l.Line(PanelLabelText(280), " ", 1u << 11, " !!!", 1, -1);
    // Keeps room for the marks in the third column. It affects the measuring pass, since painting
    // uses the stored widths.
    if (l.measured[2] < 50) l.measured[2] = 50;
  }
  const bool storedOptical = s.flags & 1, newOptical = n.flags & 1;
  if (storedOptical || newOptical) {
    l.Double();
    p.Font(true);
    l.Line(Shared(1594) + ":", " ", 1u << 12, " ", storedOptical ? 1 : 0, newOptical ? 1 : 0);
    p.Font(false);
    // When the changed record is not optical, its type data is not to be read out as fibre data in
    // red, so the mask drops the three change bits.
    const uint32_t live = newOptical ? ~0u : 0u;
    l.Line("Fajta:", FibreTexts(s.type_data, 0), (1u << 13) & live, FibreTexts(n.type_data, 0));
    l.Line(Shared(1579), FibreTexts(s.type_data, 1), (1u << 14) & live, FibreTexts(n.type_data, 1));
    l.Line(Shared(1581), FibreTexts(s.type_data, 2), (1u << 15) & live, FibreTexts(n.type_data, 2));
  }
  const bool storedPatch = s.flags & 2, newPatch = n.flags & 2;
  // A patch that was removed shows just the switch line; the details below need the changed record
  // to be a patch.
  if (newOptical && (storedPatch || newPatch)) {
    l.Double();
    l.Line(Shared(1599), " ", 1u << 16, " ", storedPatch ? 1 : 0, newPatch ? 1 : 0);
    if (newPatch) {
      const bool twoCores = s.core_count == 2;
      for (int group = 0; group < 2; ++group) {
        // Each end has six bits: jack type, jack nature, two for material and two for labels.
        // Group 0 takes 18 to 23 and group 1 takes 24 to 29, so fibre 2 of group 1 has material
        // bit 27 and label bit 29. Bit 30 is already used for the maker.
        const int base = group == 0 ? 18 : 24;
        p.Separator();
        const std::string heading = Shared(group == 0 ? 412 : 413) + " -" + Shared(1601) + ": -" + Shared(327);
        l.Line(heading, JackTexts(s, group, 0), 1u << base, JackTexts(n, group, 0));
        l.Line(" -" + Shared(1578) + ":", JackTexts(s, group, 1), 1u << (base + 1), JackTexts(n, group, 1));
        for (int fibre = 0; fibre < (twoCores ? 2 : 1); ++fibre) {
          const std::string prefix = fibre == 0 ? (twoCores ? std::string(" 1. ") + kCoreWord + ": -" : "")
                                                : std::string("- 2. ") + kCoreWord + " ";
          const AccessoryEntry& a = Fibre(s, group, fibre);
          const AccessoryEntry& b = Fibre(n, group, fibre);
          // Code and description share the material bit, so both get their red value together.
          const uint32_t material = 1u << (base + 2 + fibre), label = 1u << (base + 4 + fibre);
          l.Line(prefix + Shared(165) + ":", Text(a.MaterialCode, sizeof a.MaterialCode), material,
                 Text(b.MaterialCode, sizeof b.MaterialCode));
          l.Line(prefix + Shared(162) + ":", Text(a.MaterialText, sizeof a.MaterialText), material,
                 Text(b.MaterialText, sizeof b.MaterialText));
          l.Line(prefix + Shared(328), Text(a.PatchLabel, sizeof a.PatchLabel), label,
                 Text(b.PatchLabel, sizeof b.PatchLabel));
        }
      }
      l.Line(Shared(1600) + ":", " ", 1u << 17, " ", (s.flags & 8) ? 1 : 0, (n.flags & 8) ? 1 : 0);
    }
  }
  if (draw) return;
  // The measuring pass: the three widths, and the popup sized to hold every line.
  PopupColumns& c = Columns();
  // Stored after the last line, when the widest cell of each column is known.
  for (int i = 0; i < 3; ++i) c.widths[i] = l.measured[i];
  // The 4 pixels are a margin of 2 on each side, matching the left start in X. The frame sizes are
  // added because SetWindowPos takes the outer size.
  const int width = c.widths[0] + c.widths[1] + c.widths[2] + 4 + 2 * GetSystemMetrics(SM_CXDLGFRAME) +
                    2 * GetSystemMetrics(SM_CXBORDER);
  const int height = p.row.top + 4 + GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYDLGFRAME) +
                     2 * GetSystemMetrics(SM_CYBORDER);
  SetWindowPos(popup, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
  RECT client{};
  // Asked after the resize, so that the child window fills the new client area.
  GetClientRect(popup, &client);
  if (HWND child = GetDlgItem(popup, 2)) MoveWindow(child, 0, 0, client.right, client.bottom, FALSE);
}

}  // namespace schemora
