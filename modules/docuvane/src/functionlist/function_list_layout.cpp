// The function list's layout dialogs (see function_list_layout.h).
#include "functionlist/function_list_layout.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <commdlg.h>
#include <hubrix/messages.h>

#include "common/base/dialog_placement.h"
#include "common/base/dialog_values.h"
#include "core/docuvane_state.h"
#include "libs/dialogmodule/dialog_module.h"

namespace docuvane {

// Edits the layouts of the function list's HTML page and workbook in modal dialogs that work on a
// copy held in one static state. ShowListLayoutDialog runs the template of the format; its
// procedure leads to LayoutDialog, which loads the copy from the live settings at the start, hands
// commands to LayoutCommand and paints the colour buttons. Commands change the copy first and then
// refresh the controls from it; only OK writes it back to the live settings. Filling the controls
// raises change notes, so that is done under the filling flag. The font and palette choosers open
// on top, each with a small static state that carries its starting value.
const uint32_t kExcelListPalette[56] = {
    0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0x000080, 0x008000,
    0x800000, 0x008080, 0x800080, 0x808000, 0xC0C0C0, 0x808080, 0xFF9999, 0x663399, 0xCCFFFF, 0xFFFFCC,
    0x660066, 0x8080FF, 0xCC6600, 0xFFCCCC, 0x800000, 0xFF00FF, 0x00FFFF, 0xFFFF00, 0x800080, 0x000080,
    0x808000, 0xFF0000, 0xFFCC00, 0xFFFFCC, 0xCCFFCC, 0x99FFFF, 0xFFCC99, 0xCC99FF, 0xFF99CC, 0x99CCFF,
    0xFF6633, 0xCCCC33, 0x00CC99, 0x00CCFF, 0x0099FF, 0x0066FF, 0x996666, 0x969696, 0x663300, 0x669933,
    0x003300, 0x003333, 0x003399, 0x663399, 0x993333, 0x333333};

namespace {

constexpr int kDefaultsButton = 1614, kFontButton = 1616;
constexpr int kFontName = 29559, kFontSize = 29560, kGrid = 29561;
constexpr int kFirstColour = 29562, kSecondColour = 32231, kThirdColour = 32232;
constexpr int kProjectData = 32133, kMergedCells = 32134;
constexpr int kHeadLineEdit = 1656, kHeadLineBox = 1658;
constexpr int kPlaceNameBox = 32102, kPlaceNameBox2 = 32112, kCardBox = 32104;
// From here on the ids are bases: the control of column i is base + i, so 32403 is the width edit
// of device column 2. Each run of ids must stay free for as many controls as the table has
// columns, because LayoutCommand finds the column by comparing the id with base + i.
constexpr int kDeviceWidths = 32401, kTerminalWidths = 32411;
constexpr int kDeviceUp = 32201, kTerminalUp = 32211, kDeviceDown = 32301, kTerminalDown = 32311;
constexpr int kDeviceNames = 32321, kTerminalNames = 32421;

// The working copy behind both layout dialogs. Both blocks are loaded, but html tells which one is
// shown, compared and stored. The two switches lie outside the blocks because both formats share
// them.
struct LayoutDialogState {
  bool html = true;
  HtmlListLayout htmlBlock{};
  XlsListLayout xlsBlock{};
  int32_t placeName = 1, card = 1;
  bool filling = false;  // the controls are being set: their change notes are not edits
};
// One static instance serves both dialogs, so only one layout dialog can be open at a time;
// InitLayoutDialog overwrites the copy at each opening, so nothing from a cancelled dialog carries
// over.
LayoutDialogState& Layout() {
  static LayoutDialogState state;
  return state;
}

void Enable(HWND d, int id, bool on) { EnableWindow(GetDlgItem(d, id), on ? TRUE : FALSE); }
void Tick(HWND d, int id, bool on) { CheckDlgButton(d, id, on ? BST_CHECKED : BST_UNCHECKED); }

// The columns the dialog edits: the device (or Excel) columns, and the HTML terminal columns.
ListColumn* Columns(bool terminals) {
  // The pointer leads into the working copy, so writing through it is the edit itself. The
  // workbook has a single table, and terminals is ignored for it.
  LayoutDialogState& l = Layout();
  if (!l.html) return l.xlsBlock.columns;
  return terminals ? l.htmlBlock.terminals : l.htmlBlock.devices;
}
const ListColumn* DefaultColumns(bool terminals) {
  if (!Layout().html) return DefaultXlsListLayout().columns;
  return terminals ? DefaultHtmlListLayout().terminals : DefaultHtmlListLayout().devices;
}
int Lowest() { return Layout().html ? 20 : 10; }
int Highest() { return Layout().html ? 600 : 200; }

// A column is editable unless it is an optional one switched off.
bool ColumnOn(bool terminals, int i) {
  const LayoutDialogState& l = Layout();
  // Column 1 is the place name in both tables, column 3 the card in the device and workbook table
  // only. Terminal column 3 is therefore always editable.
  if (i == 1) return l.placeName != 0;
  if (!terminals && i == 3) return l.card != 0;
  return true;
}

// Sets the edits' texts, which sends EN_CHANGE back to LayoutCommand; callers hold filling while
// it runs. A column switched off still shows its width and name, which stay in the copy and return
// when it is switched on again.
void ShowColumn(HWND d, bool terminals, int i) {
  const ListColumn& c = Columns(terminals)[i];
  const bool on = ColumnOn(terminals, i);
  const int edit = (terminals ? kTerminalWidths : kDeviceWidths) + i;
  const int up = (terminals ? kTerminalUp : kDeviceUp) + i, down = (terminals ? kTerminalDown : kDeviceDown) + i;
  Enable(d, edit, on);
  char text[16];
  snprintf(text, sizeof text, "%i", c.width);
  SetDlgItemTextA(d, edit, text);
  // The range helper decides which of the two spin buttons is usable at this width; it is called
  // only for a column that is on, as otherwise it could enable buttons of a disabled column.
  if (on) EnableSpinButtonsByRange(d, up, down, Lowest(), Highest(), c.width);
  else {
    Enable(d, up, false);
    Enable(d, down, false);
  }
  const int name = (terminals ? kTerminalNames : kDeviceNames) + i;
  SetDlgItemTextA(d, name, c.name);
  Enable(d, name, on);
}

// The blocks are compared byte for byte, including what follows the end of a text in its array.
// Texts must therefore go in through CopyName, which clears the tail; a leftover there would count
// as a change.
bool HtmlBlockChanged() { return memcmp(&Layout().htmlBlock, &FunctionList().live.html, sizeof(HtmlListLayout)) != 0; }
bool XlsBlockChanged() { return memcmp(&Layout().xlsBlock, &FunctionList().live.xls, sizeof(XlsListLayout)) != 0; }

// OK while the working copy differs from the settings; the defaults while it differs from them.
void EnableLayoutButtons(HWND d) {
  const LayoutDialogState& l = Layout();
  const FunctionListSettings& s = FunctionList().live;
  const bool switches = l.placeName != s.IsPlaceName || l.card != s.IsSubDevice;
  const bool changed = switches || (l.html ? HtmlBlockChanged() : XlsBlockChanged());
  Enable(d, IDOK, changed);
  const bool defaults = l.html ? memcmp(&l.htmlBlock, &DefaultHtmlListLayout(), sizeof l.htmlBlock) == 0
                               : memcmp(&l.xlsBlock, &DefaultXlsListLayout(), sizeof l.xlsBlock) == 0;
  // The defaults include both switches on, so with an untouched default block the button still
  // becomes available once the place name or the card is off.
  Enable(d, kDefaultsButton, !(defaults && l.placeName && l.card));
}

void ShowHeadLine(HWND d) {
  const HtmlListLayout& h = Layout().htmlBlock;
  Tick(d, kHeadLineBox, h.HTMHeadLine);
  Enable(d, kHeadLineEdit, h.HTMHeadLine);
  std::string title(h.HTMHeadLineName, strnlen(h.HTMHeadLineName, sizeof h.HTMHeadLineName));
  FunctionListSettings s = FunctionList().live;
  // An empty stored headline stands for the default title, which is shown in its place but not
  // written into the copy. LayoutCommand does the reverse and stores the default title as empty
  // text.
  if (title.empty()) title = DefaultFunctionListTitle(s);
  SetDlgItemTextA(d, kHeadLineEdit, title.c_str());
}

void ShowAll(HWND d) {
  LayoutDialogState& l = Layout();
  // Held until the last control is set, so that the notes raised meanwhile do not come back as
  // edits. It is released before EnableLayoutButtons, which only compares and sets no text.
  l.filling = true;
  if (l.html) {
    const HtmlListLayout& h = l.htmlBlock;
    SetDlgItemTextA(d, kFontName, h.HTMFontName);
    SetDlgItemInt(d, kFontSize, h.HTMFontSize, FALSE);
    Tick(d, kGrid, h.HTMGrid);
    Tick(d, kProjectData, h.HTMMerge);
    Tick(d, kMergedCells, h.HTMDeviceSum);
    ShowHeadLine(d);
    for (int i = 0; i < kTerminalColumns; ++i) ShowColumn(d, true, i);
    Tick(d, kPlaceNameBox2, l.placeName);
  } else {
    SetDlgItemTextA(d, kFontName, l.xlsBlock.XLSFontName);
    SetDlgItemInt(d, kFontSize, l.xlsBlock.XLSFontSize, FALSE);
    Tick(d, kGrid, l.xlsBlock.XLSGrid);
  }
  for (int i = 0; i < kDeviceColumns; ++i) ShowColumn(d, false, i);
  Tick(d, kPlaceNameBox, l.placeName);
  Tick(d, kCardBox, l.card);
  // Column i has its tick box at 32101 + i. Boxes 32102 and 32104 belong to the optional columns 1
  // and 3 and follow the switches; the rest have no switch behind them and are ticked each time.
  for (int id : {32101, 32103, 32105, 32106}) Tick(d, id, true);
  if (l.html)
    for (int id : {32111, 32113, 32114, 32115}) Tick(d, id, true);
  // The colour buttons are owner-drawn, so they take up new colours only when repainted;
  // invalidating them brings WM_DRAWITEM, which reads the working copy through ButtonColour.
  for (int id : {kFirstColour, kSecondColour, kThirdColour}) InvalidateRect(GetDlgItem(d, id), nullptr, TRUE);
  l.filling = false;
  EnableLayoutButtons(d);
}

// The working copy must be complete before ShowAll, which reads nothing but it for the blocks and
// switches. The headline edit is limited to 127 characters before its first text is set.
void InitLayoutDialog(HWND d, bool html) {
  LayoutDialogState& l = Layout();
  const FunctionListSettings& s = FunctionList().live;
  l.html = html;
  l.htmlBlock = s.html;
  l.xlsBlock = s.xls;
  l.placeName = s.IsPlaceName;
  l.card = s.IsSubDevice;
  PlaceDialogRightOfAnchor(d);
  if (html) SendDlgItemMessageA(d, kHeadLineEdit, EM_LIMITTEXT, 127, 0);
  ShowAll(d);
}

// Clears the whole field first, then copies at most size - 1 bytes, so the text is terminated and
// its tail is zero, as the byte comparisons of the blocks need. An 8-byte field given "Terminals"
// holds "Termina".
void CopyName(char* out, size_t size, const std::string& text) {
  memset(out, 0, size);
  memcpy(out, text.data(), text.size() < size - 1 ? text.size() : size - 1);
}

std::string Text(HWND d, int id) {
  char text[256] = {0};
  GetDlgItemTextA(d, id, text, sizeof text);
  return text;
}

// The three colours of the dialog's layout, by button.
void ChooseLayoutColour(HWND d, int id) {
  LayoutDialogState& l = Layout();
  const int which = id == kFirstColour ? 0 : id == kSecondColour ? 1 : 2;
  SetDialogAnchor(GetDlgItem(d, id));
  bool chosen;
  if (l.html) {
    uint32_t* colours[3] = {&l.htmlBlock.HTMFieldColor, &l.htmlBlock.HTMHeaderColor, &l.htmlBlock.HTMDataColor};
    // The chooser works on a local colour, and the copy is changed only when something was chosen,
    // so a cancelled choice leaves no difference that would enable OK.
    COLORREF c = *colours[which];
    chosen = SetColor(d, &c, 0) != 0;
    if (chosen) *colours[which] = c;
  } else {
    // For the workbook the stored value is a palette position, with -1 for no colour, not an RGB
    // value; ChooseExcelColor writes it straight into the working copy.
    int32_t* colours[3] = {&l.xlsBlock.XLSHeaderColor, &l.xlsBlock.XLSDeviceColor, &l.xlsBlock.XLSTerminalColor};
    chosen = ChooseExcelColor(d, Resources(), colours[which]) != 0;
  }
  SetDialogAnchor(nullptr);
  if (chosen) InvalidateRect(GetDlgItem(d, id), nullptr, TRUE);
}

// The colour of a colour button: an HTML colour as it is, a palette position through the palette
// (none: white).
COLORREF ButtonColour(int id) {
  const LayoutDialogState& l = Layout();
  const int which = id == kFirstColour ? 0 : id == kSecondColour ? 1 : 2;
  if (l.html) {
    const uint32_t colours[3] = {l.htmlBlock.HTMFieldColor, l.htmlBlock.HTMHeaderColor, l.htmlBlock.HTMDataColor};
    return colours[which];
  }
  const int32_t colours[3] = {l.xlsBlock.XLSHeaderColor, l.xlsBlock.XLSDeviceColor, l.xlsBlock.XLSTerminalColor};
  // The range is checked before indexing, since -1 is a regular value here. Palette entries have
  // COLORREF's byte order, red lowest: position 2, 0x0000FF, is red.
  return colours[which] >= 0 && colours[which] < 56 ? kExcelListPalette[colours[which]] : 0xFFFFFF;
}

// A colour button: its frame (pressed while selected) and its face; a disabled one grey and
// crossed by a dotted line.
void DrawListColorButton(const DRAWITEMSTRUCT* item, COLORREF colour) {
  RECT r = item->rcItem;
  // BF_ADJUST shrinks r to the inside of the edge, so the fill and the dotted line below leave the
  // frame intact.
  DrawEdge(item->hDC, &r, (item->itemState & ODS_SELECTED) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);
  const bool disabled = (item->itemState & ODS_DISABLED) != 0;
  HBRUSH brush = CreateSolidBrush(disabled ? RGB(127, 127, 127) : colour);
  FillRect(item->hDC, &r, brush);
  DeleteObject(brush);
  if (disabled) {
    HPEN pen = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(item->hDC, pen);
    const int y = (r.top + r.bottom) / 2;
    MoveToEx(item->hDC, r.left, y, nullptr);
    LineTo(item->hDC, r.right, y);
    // The old pen must be back in the device context before the new one is deleted, as GDI does
    // not delete a selected pen.
    SelectObject(item->hDC, old);
    DeleteObject(pen);
  }
}

// Cases that only change the copy break to the end, where the buttons are enabled anew; those that
// return early have called ShowAll or EnableLayoutButtons themselves, or changed nothing. FALSE
// means the command was not handled.
INT_PTR LayoutCommand(HWND d, int id, int note) {
  LayoutDialogState& l = Layout();
  FunctionListSettings& s = FunctionList().live;
  // Notes caused by the dialog's own filling end here. Without this, setting one control would
  // write its text back into the copy while the others still show old values.
  if (l.filling) return TRUE;
  switch (id) {
    case IDOK:
      // Only the block of the open format is stored, so the other format's layout stays as it was.
      // The two switches are stored either way and so take effect for both formats.
      if (l.html) s.html = l.htmlBlock;
      else s.xls = l.xlsBlock;
      s.IsPlaceName = l.placeName;
      s.IsSubDevice = l.card;
      EndDialog(d, 1);
      return TRUE;
    case IDCANCEL:
      EndDialog(d, 0);
      return TRUE;
    case kDefaultsButton:
      // Resets the working copy only; the live settings keep their values until OK, and Cancel
      // still undoes the defaults.
      l.placeName = l.card = 1;
      if (l.html) l.htmlBlock = DefaultHtmlListLayout();
      else l.xlsBlock = DefaultXlsListLayout();
      ShowAll(d);
      return TRUE;
    case 2082:
      dialogmodule::OpenModuleHelpTopic(l.html ? 217 : 216);
      return TRUE;
    case kFontButton: {
      // The face and size are passed as pointers into the working copy, which ChooseListFont
      // changes only on OK. ShowAll then shows them and enables the buttons, so the case returns
      // at once.
      char* face = l.html ? l.htmlBlock.HTMFontName : l.xlsBlock.XLSFontName;
      uint8_t* size = l.html ? &l.htmlBlock.HTMFontSize : &l.xlsBlock.XLSFontSize;
      SetDialogAnchor(GetDlgItem(d, id));
      if (ChooseListFont(d, face, size)) ShowAll(d);
      SetDialogAnchor(nullptr);
      return TRUE;
    }
    case kGrid:
      // The flag in the copy is flipped and the box ticked from it, so the copy decides what is
      // shown, not the state of the control.
      if (l.html) l.htmlBlock.HTMGrid = !l.htmlBlock.HTMGrid;
      else l.xlsBlock.XLSGrid = !l.xlsBlock.XLSGrid;
      Tick(d, id, l.html ? l.htmlBlock.HTMGrid : l.xlsBlock.XLSGrid);
      break;
    case kProjectData:
    case kMergedCells: {
      if (!l.html) return FALSE;
      int32_t& flag = id == kProjectData ? l.htmlBlock.HTMMerge : l.htmlBlock.HTMDeviceSum;
      flag = !flag;
      Tick(d, id, flag);
      break;
    }
    case kHeadLineBox:
      if (!l.html) return FALSE;
      l.htmlBlock.HTMHeadLine = !l.htmlBlock.HTMHeadLine;
      // ShowHeadLine sets the edit's text, whose EN_CHANGE would otherwise arrive as typing now
      // that the headline is on.
      l.filling = true;
      ShowHeadLine(d);
      l.filling = false;
      break;
    case kHeadLineEdit: {
      if (!l.html || note != EN_CHANGE || !l.htmlBlock.HTMHeadLine) return TRUE;
      std::string text = Text(d, id);
      FunctionListSettings titled = s;
      // The default title is kept as an empty headline.
      if (text == DefaultFunctionListTitle(titled)) text.clear();
      CopyName(l.htmlBlock.HTMHeadLineName, sizeof l.htmlBlock.HTMHeadLineName, text);
      break;
    }
    case kFirstColour:
    case kSecondColour:
    case kThirdColour:
      ChooseLayoutColour(d, id);
      break;
    case kPlaceNameBox:
    case kPlaceNameBox2:
      // Both place name boxes, one in each table, flip the same switch. ShowAll ticks them alike
      // and enables or disables column 1 of both tables.
      l.placeName = !l.placeName;
      ShowAll(d);
      return TRUE;
    case kCardBox:
      l.card = !l.card;
      ShowAll(d);
      return TRUE;
    default: {
      // Spin buttons, width edits and name edits of the device and terminal columns.
      const bool html = l.html;
      const int terminalsCount = html ? kTerminalColumns : 0;
      // Pass 0 tries the device or workbook columns, pass 1 the HTML terminal columns, with a
      // count of 0 for the workbook. For id 32413, pass 0 finds nothing and pass 1 matches 32411 +
      // 2, the width edit of terminal column 2.
      for (int pass = 0; pass < 2; ++pass) {
        const bool terminals = pass == 1;
        const int count = terminals ? terminalsCount : kDeviceColumns;
        const int widths = terminals ? kTerminalWidths : kDeviceWidths;
        const int ups = terminals ? kTerminalUp : kDeviceUp, downs = terminals ? kTerminalDown : kDeviceDown;
        const int names = terminals ? kTerminalNames : kDeviceNames;
        for (int i = 0; i < count; ++i) {
          ListColumn& c = Columns(terminals)[i];
          if (id == ups + i || id == downs + i) {
            int width = c.width;
            SpinDlgItemInt(d, widths + i, id == ups + i ? 1 : -1, Lowest(), Highest(), &width);
            c.width = width;
            EnableSpinButtonsByRange(d, ups + i, downs + i, Lowest(), Highest(), c.width);
            EnableLayoutButtons(d);
            return TRUE;
          }
          if (id == widths + i) {
            // While typing, the width is taken as it stands, even outside the range: on the way to
            // 150 the edit passes through 1 and 15. Holding it to the range here would replace the
            // digits under the user's hands; text without a number gives 0.
            if (note == EN_CHANGE) c.width = atoi(Text(d, id).c_str());
            if (note == EN_KILLFOCUS) {
              bool beep = false;
              // Once the focus leaves, the width is held to the range and the column shown again,
              // which also puts the spin buttons right for the new value. On the HTML page 15
              // becomes 20 with a beep.
              c.width = ClampListColumnWidth(c.width, Lowest(), Highest(), &beep);
              if (beep) MessageBeep(MB_OK);
              l.filling = true;
              ShowColumn(d, terminals, i);
              l.filling = false;
            }
            EnableLayoutButtons(d);
            return TRUE;
          }
          if (id == names + i) {
            const std::string text = Text(d, id);
            if (note == EN_CHANGE) CopyName(c.name, sizeof c.name, text);
            // An empty name is allowed while typing, so the old one can be deleted first. If it is
            // still empty when the focus leaves, the column's default name returns and the width
            // is kept.
            if (note == EN_KILLFOCUS && text.empty()) {
              MessageBeep(MB_OK);
              c = ListColumn{{0}, c.width};
              CopyName(c.name, sizeof c.name, DefaultColumns(terminals)[i].name);
              l.filling = true;
              SetDlgItemTextA(d, id, c.name);
              l.filling = false;
            }
            EnableLayoutButtons(d);
            return TRUE;
          }
        }
      }
      return FALSE;
    }
  }
  EnableLayoutButtons(d);
  return TRUE;
}

// Common to both formats; html matters only at WM_INITDIALOG, which stores it in the state for all
// later messages.
INT_PTR LayoutDialog(HWND d, UINT message, WPARAM wParam, LPARAM lParam, bool html) {
  switch (message) {
    case WM_INITDIALOG:
      InitLayoutDialog(d, html);
      return TRUE;
    case WM_COMMAND:
      return LayoutCommand(d, LOWORD(wParam), HIWORD(wParam));
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      const int id = item ? static_cast<int>(item->CtlID) : 0;
      if (id != kFirstColour && id != kSecondColour && id != kThirdColour) return FALSE;
      DrawListColorButton(item, ButtonColour(id));
      return TRUE;
    }
    default:
      return FALSE;
  }
}

// ---- The font dialog ----

constexpr int kFontTemplate = 1543;
constexpr int kSizeList = 1138;

// Carries the starting size from ChooseListFont to FontDialogHook, which sets it in the dialog's
// size list.
struct FontDialogState {
  int size = 10;
};
FontDialogState& FontChoice() {
  static FontDialogState state;
  return state;
}

// ---- The colour chooser ----

constexpr int kNoColour = 1000, kFirstSquare = 1001, kColourFrame = 2000;

struct ColourChoice {
  int32_t choice = -1;
};
ColourChoice& Chosen() {
  static ColourChoice c;
  return c;
}

}  // namespace

// The bounds themselves count as inside. With 20..600, 15 gives 20 and 700 gives 600, both with
// beep set; 600 stays without it. beep may be null.
int ClampListColumnWidth(int width, int lowest, int highest, bool* beep) {
  const bool outside = width < lowest || width > highest;
  if (beep) *beep = outside;
  return width < lowest ? lowest : width > highest ? highest : width;
}

int ShowListLayoutDialog(HWND owner, int buttonId, int format) {
  // The anchor has to be set before the dialog starts, because InitLayoutDialog places the dialog
  // by it during WM_INITDIALOG; it is cleared after the modal dialog has ended.
  SetDialogAnchor(GetDlgItem(owner, buttonId));
  const bool html = format == kFormatHtml;
  const INT_PTR result = DialogBoxParamA(Resources(), html ? "SetTextListTableHTMBox" : "SetTextListTableXLSBox", owner,
                                         html ? HtmlLayoutDlgProc : XlsLayoutDlgProc, 0);
  SetDialogAnchor(nullptr);
  // Cancel ends with 0 and a dialog that could not be created gives -1; both are reported as 0.
  return result == 1 ? 1 : 0;
}

// Each format has its own procedure, so the format comes with the procedure and the dialog's start
// parameter stays 0.
INT_PTR CALLBACK HtmlLayoutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return LayoutDialog(dialog, message, wParam, lParam, true);
}

INT_PTR CALLBACK XlsLayoutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return LayoutDialog(dialog, message, wParam, lParam, false);
}

// face32 must have room for 32 bytes, as the chosen face is written back with that limit. Neither
// it nor size is touched when the dialog is cancelled or fails.
int ChooseListFont(HWND owner, char* face32, uint8_t* size) {
  if (!face32 || !size) return 0;
  LOGFONTA font;
  memset(&font, 0, sizeof font);
  // Height and width are fixed starting values and do not carry the list's size; the hook selects
  // that through FontChoice, which therefore must be set before ChooseFontA.
  font.lfHeight = 30;
  font.lfWidth = 20;
  font.lfWeight = 400;
  snprintf(font.lfFaceName, sizeof font.lfFaceName, "%s", face32);
  CHOOSEFONTA cf;
  memset(&cf, 0, sizeof cf);
  cf.lStructSize = sizeof cf;
  cf.hwndOwner = owner;
  cf.lpLogFont = &font;
  cf.iPointSize = *size * 10;
  cf.Flags = CF_SCREENFONTS | CF_ENABLEHOOK | CF_ENABLETEMPLATE | CF_EFFECTS | CF_APPLY | CF_INITTOLOGFONTSTRUCT;
  cf.lpfnHook = FontDialogHook;
  cf.lpTemplateName = MAKEINTRESOURCEA(kFontTemplate);
  cf.hInstance = Resources();
  FontChoice().size = *size;
  if (!ChooseFontA(&cf)) return 0;
  snprintf(face32, 32, "%s", font.lfFaceName);
  // iPointSize counts tenths of a point, so 125 gives 12. The result is held to 4..255, which fits
  // the one-byte size field.
  const int points = cf.iPointSize / 10;
  *size = static_cast<uint8_t>(points < 4 ? 4 : points > 255 ? 255 : points);
  return 1;
}

UINT_PTR CALLBACK FontDialogHook(HWND dialog, UINT message, WPARAM, LPARAM) {
  // Returning 0 leaves all other messages to the common dialog's own handling.
  if (message != WM_INITDIALOG) return 0;
  // ChooseListFont takes only the face and the size back, so controls for other properties are
  // disabled, and choices that would be lost cannot be made.
  for (int id : {1040, 1041, 1139, 1137, 1089, 1091, 1072}) EnableWindow(GetDlgItem(dialog, id), FALSE);
  char text[16];
  snprintf(text, sizeof text, "%i", FontChoice().size);
  SendDlgItemMessageA(dialog, kSizeList, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
  // At the anchor's top left, pulled back onto the screen.
  if (HWND anchor = GetDialogAnchor()) {
    RECT a, w;
    GetWindowRect(anchor, &a);
    GetWindowRect(dialog, &w);
    // The dialog starts at the anchor's corner and is moved back by what sticks out: with a limit
    // of 1900, a width of 500 and x = 1600 it goes to 1400. Negative positions become 0.
    int x = a.left, y = a.top;
    const int width = w.right - w.left, height = w.bottom - w.top;
    const int maxX = GetSystemMetrics(SM_CXMAXTRACK), maxY = GetSystemMetrics(SM_CYMAXTRACK);
    if (x + width > maxX) x = maxX - width;
    if (y + height > maxY) y = maxY - height;
    SetWindowPos(dialog, nullptr, x < 0 ? 0 : x, y < 0 ? 0 : y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
  return 1;
}

void LayoutExcelColorButtons(HWND dialog) {
  const int fx = GetSystemMetrics(SM_CXDLGFRAME), fy = GetSystemMetrics(SM_CYDLGFRAME);
  HWND none = GetDlgItem(dialog, kNoColour);
  if (!none) return;
  RECT r;
  GetWindowRect(none, &r);
  // Everything is derived from this height. With side 20 and fx = fy = 3, the no-colour button is
  // 160 wide at 12,12, the squares start at y = 38, and square 9 (column 1, row 1) lies at 32,58.
  const int side = r.bottom - r.top;
  const int left = 4 * fx, top = 4 * fy;  // client coordinates: below the caption
  MoveWindow(none, left, top, 8 * side, side, FALSE);
  const int squaresTop = top + side + 2 * fy;
  for (int i = 0; i < 56; ++i)
    if (HWND square = GetDlgItem(dialog, kFirstSquare + i))
      MoveWindow(square, left + (i % 8) * side, squaresTop + (i / 8) * side, side, side, FALSE);
  const RECT frame = {left - fx, squaresTop - fy, left + 8 * side + fx, squaresTop + 7 * side + fy};
  if (HWND box = GetDlgItem(dialog, kColourFrame))
    MoveWindow(box, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, FALSE);
  // OK and Cancel below the frame, right-aligned with it, Cancel on the left.
  int right = frame.right, bottom = frame.bottom;
  const int buttonsTop = frame.bottom + 2 * fy;
  // OK is placed first at the right edge, and right then moves by its width and a gap for Cancel.
  // A missing button is skipped and takes no room; bottom keeps the lowest edge for the dialog's
  // height.
  for (int id : {IDOK, IDCANCEL}) {
    HWND button = GetDlgItem(dialog, id);
    if (!button) continue;
    GetWindowRect(button, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    MoveWindow(button, right - width, buttonsTop, width, height, FALSE);
    right -= width + fx;
    if (buttonsTop + height > bottom) bottom = buttonsTop + height;
  }
  RECT outer = {0, 0, frame.right + 3 * fx, bottom + 3 * fy};
  // outer is the wanted client area; the call adds the borders and caption of the dialog's own
  // styles, since SetWindowPos takes the size of the whole window.
  AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongA(dialog, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongA(dialog, GWL_EXSTYLE)));
  SetWindowPos(dialog, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER);
  InvalidateRect(dialog, nullptr, TRUE);
}

int ChooseExcelColor(HWND owner, HINSTANCE instance, int32_t* colour) {
  if (!colour) return 0;
  // A position outside 0..55 starts as no colour, so the procedure can index the palette and
  // squares with any choice that is not negative. Clicks change only this state; the caller's
  // colour is written after OK.
  Chosen().choice = *colour >= 0 && *colour < 56 ? *colour : -1;
  if (DialogBoxParamA(instance, "GetExcelColorBox", owner, ExcelColorDlgProc, 0) != 1) return 0;
  *colour = Chosen().choice;
  return 1;
}

INT_PTR CALLBACK ExcelColorDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      // The layout changes the dialog's size, so it comes before the placement beside the anchor.
      LayoutExcelColorButtons(dialog);
      PlaceDialogRightOfAnchor(dialog);
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id == IDOK || id == IDCANCEL) {
        EndDialog(dialog, id == IDOK ? 1 : 0);
        return TRUE;
      }
      if (id < kNoColour || id >= kFirstSquare + 56) return FALSE;
      // The previous choice is kept so that its square is repainted as well; otherwise its focus
      // frame would stay beside the new one.
      const int before = Chosen().choice;
      Chosen().choice = id == kNoColour ? -1 : id - kFirstSquare;
      InvalidateRect(GetDlgItem(dialog, before < 0 ? kNoColour : kFirstSquare + before), nullptr, TRUE);
      InvalidateRect(GetDlgItem(dialog, id), nullptr, TRUE);
      // A double click both chooses and confirms: the choice is already set above when the dialog
      // ends with 1, as with OK.
      if (HIWORD(wParam) == BN_DOUBLECLICKED) EndDialog(dialog, 1);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      const int id = item ? static_cast<int>(item->CtlID) : 0;
      if (id < kNoColour || id >= kFirstSquare + 56) return FALSE;
      DrawListColorButton(item, id == kNoColour ? 0xFFFFFF : kExcelListPalette[id - kFirstSquare]);
      const int choice = Chosen().choice;
      // The focus frame marks the current choice, drawn 3 pixels inside the button. With choice 10
      // it is on id 1011, with -1 on the no-colour button.
      if ((choice < 0 && id == kNoColour) || id == kFirstSquare + choice) {
        RECT r = item->rcItem;
        InflateRect(&r, -3, -3);
        DrawFocusRect(item->hDC, &r);
      }
      if (id == kNoColour) {
        RECT r = item->rcItem;
        SetBkMode(item->hDC, TRANSPARENT);
        // The short text is for a narrow button. The button is eight sides wide, so a side of 7
        // (56 pixels) takes the long text and a side of 6 (48) the short one.
        DrawTextA(item->hDC, r.right - r.left > 51 ? "Nincs sz\xedn" : "Nincs...", -1, &r,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      }
      return TRUE;
    }
    default:
      return FALSE;
  }
}

}  // namespace docuvane
