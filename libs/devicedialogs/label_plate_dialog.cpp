/*
 * Runs the modal dialog that edits a device's label plate and its material rows. WM_INITDIALOG
 * copies the saved blocks of the device dialog state into working copies, control notifications
 * reach those copies through OnCommand, and OK writes them back, while Cancel leaves the saved
 * blocks as they were. Controls and record feed each other, so a filling flag marks the times when
 * the code itself fills the controls. LoadLabelPlateBlocks and StoreLabelPlateBlocks carry the
 * saved blocks between that state and a device record; the dialog procedure itself does not touch
 * the record's blocks.
 */
#include "libs/devicedialogs/label_plate_dialog.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <initializer_list>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/tooltips.h>
#include <records/appl_dll_vez_mu.h>
#include <records/ond.h>

#include "common/base/combo_history.h"
#include "common/lists/list_control.h"
#include "common/lists/list_editors.h"
#include "libs/devicedialogs/device_materials.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/devicedialogs/label_plate_drawing.h"
#include "libs/devicedialogs/label_plate_sizes.h"
#include "libs/devicedialogs/dialog_host.h"

namespace schemora {

namespace {

constexpr int kPlate = 32101, kByName = 32103, kByDesignation = 32104, kByText = 32105;
constexpr int kWithField = 32204, kWithPlace = 32304, kFrame = 32212;
constexpr int kFreeText = 10409, kSecondText = 34104, kComment = 1668;
constexpr int kPlateColour = 1656, kFrameColour = 1101, kTextColour1 = 1221, kTextColour2 = 34113;
constexpr int kPreview = 1673, kKeyboard1 = 16103, kKeyboard2 = 34105;
constexpr int kKeyboardText1 = 343, kKeyboardText2 = 34205;
constexpr int kHelpTopic = 231;

constexpr char kHistoryFile[] = "TerminalsName.Ini";

// A history combo with its add and delete buttons; size is the text limit + 1.
struct HistoryPair {
  int combo, add, remove;
  const char* section;
  int size;
};
// The limits agree with the CB_LIMITTEXT values set in WM_INITDIALOG: 31 means 30 characters and a
// terminator, 17 means 16. A size changed here has to be changed there and in the ReadCombo calls
// too.
constexpr HistoryPair kHistories[] = {
    {kFreeText, 2071, 2072, "TablesTexts", 31},          {kPlateColour, 2073, 2074, "TablesColor", 17},
    {kFrameColour, 32317, 32217, "TablesFrameColor", 17}, {kTextColour1, 32323, 32223, "TablesTextColor", 17},
    {kSecondText, 34103, 34102, "TablesTexts2", 31},      {kTextColour2, 34112, 34111, "TablesTextColor2", 17},
    {kComment, 652, 653, "TablesComment", 31}};

// A colour swatch, its button and the colour they choose.
struct ColourPair {
  int swatch, button;
  int32_t LabelPlateRecord::*colour;
};
// OnCommand finds the colour through either control id, so a click on the swatch and a click on
// its button do the same.
constexpr ColourPair kColours[] = {{2001, 2002, &LabelPlateRecord::plateColour},
                                   {2003, 2004, &LabelPlateRecord::frameColour},
                                   {2005, 2006, &LabelPlateRecord::textColour1},
                                   {2007, 2008, &LabelPlateRecord::textColour2}};

// One text line of the plate: its fields and controls.
struct TextLine {
  double LabelPlateRecord::*width;
  double LabelPlateRecord::*height;
  int32_t LabelPlateRecord::*colour;
  uint8_t LabelPlateRecord::*font;
  uint8_t LabelPlateRecord::*style;
  int widthEdit, heightEdit, swatch, combo;
};
// Index 0 is the first line and index 1 the second. PlateDialog::fonts, BuildLineFont and
// EditLineTextAttributes use the same index, so the order must stay.
constexpr TextLine kLines[2] = {
    {&LabelPlateRecord::charWidth1, &LabelPlateRecord::textHeight1, &LabelPlateRecord::textColour1,
     &LabelPlateRecord::font1, &LabelPlateRecord::style1, 32120, 32122, 2005, kFreeText},
    {&LabelPlateRecord::charWidth2, &LabelPlateRecord::textHeight2, &LabelPlateRecord::textColour2,
     &LabelPlateRecord::font2, &LabelPlateRecord::style2, 34107, 34109, 2007, kSecondText}};

// State of the open dialog, held in the single static instance behind P(). It outlives the window,
// so WM_INITDIALOG reloads the plate and WM_DESTROY clears the font and bitmap handles; a font
// handle left behind would be deleted a second time by BuildLineFont at the next opening.
struct PlateDialog {
  LabelPlateRecord plate = {};
  DeviceMaterialTable savedTable = {};
  HWND list = nullptr;
  bool filling = false;  // the controls are being filled: their notifications change nothing
  HFONT fonts[2] = {};   // of the first and the second text combo
  HBITMAP keyboard = nullptr;
  ToolTipSet tips = {};
};
PlateDialog& P() {
  static PlateDialog p;
  return p;
}

// The saved blocks are raw storage in the device dialog state, viewed here as records. The
// returned references are live: an assignment through them, as under IDOK, changes that state at
// once.
LabelPlateRecord& Saved() { return *reinterpret_cast<LabelPlateRecord*>(DeviceDialog().labelTable); }
DeviceMaterialTable& SavedTable() { return *reinterpret_cast<DeviceMaterialTable*>(DeviceDialog().attributes); }

// Bit 0 of plateFlags is the switch for the whole plate. With it off, the plate's settings stay in
// the record but their commands are ignored.
bool On(const LabelPlateRecord& r) { return (r.plateFlags & 1) != 0; }

void Enable(HWND dialog, int id, bool on) {
  if (HWND c = GetDlgItem(dialog, id)) EnableWindow(c, on ? TRUE : FALSE);
}
void EnableAll(HWND dialog, std::initializer_list<int> ids, bool on) {
  for (int id : ids) Enable(dialog, id, on);
}
void Check(HWND dialog, int id, bool on) { CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED); }
void Size(HWND dialog, int id, double value, bool shown) {
  if (shown) SetDlgItemNumber(dialog, id, value, "%.1f", "mm");
  else SetDlgItemTextA(dialog, id, "");
}
void Text(HWND dialog, int id, const char* text, size_t size) {
  char buffer[64] = {};
  // The field need not be terminated: at most size characters are taken, capped at 63, so the
  // zeroed buffer keeps its terminator. A full 30-character text with size 31 passes through
  // uncut.
  memcpy(buffer, text, strnlen(text, size < sizeof buffer ? size : sizeof buffer - 1));
  SetDlgItemTextA(dialog, id, buffer);
}

// An entry of the host's colour-name list (16-byte entries from 5500 of the shared text table).
void ColourName(int entry, char* out17) {
  memset(out17, 0, 17);
  Ond* ond = DialogOnd();
  if (!ond || !ond->common_texts) return;
  // Entry 3 starts at 5500 + 48 = 5548. A name may fill all 16 bytes without a terminator, which
  // is why the output has 17 bytes and is zeroed first; without the host's text table it stays
  // empty.
  const char* names = reinterpret_cast<const char*>(ond->common_texts) + 5500 + 16 * entry;
  memcpy(out17, names, strnlen(names, 16));
}

// For changes that switch other controls on or off: rewrites the controls from the record under
// the filling flag, then does what Changed does. The flag is simply set and cleared, not counted,
// so Refresh must not be called inside another filling section that still needs it.
void Refresh(HWND dialog) {
  PlateDialog& p = P();
  p.filling = true;
  FillLabelPlateControls(dialog, p.plate);
  p.filling = false;
  EnableLabelPlateOk(dialog, p.plate, Saved(), MaterialRows().table, SavedTable());
  InvalidateRect(GetDlgItem(dialog, kPreview), nullptr, FALSE);
}

// For changes whose control already shows the new value. The controls are not rewritten, so the
// text and caret of an edit in use stay undisturbed; OK is re-evaluated and the preview is marked
// for repainting, which arrives as WM_DRAWITEM.
void Changed(HWND dialog) {
  EnableLabelPlateOk(dialog, P().plate, Saved(), MaterialRows().table, SavedTable());
  InvalidateRect(GetDlgItem(dialog, kPreview), nullptr, FALSE);
}

// A text combo read into its field (at most size - 1 characters).
void ReadCombo(HWND dialog, int id, int code, char* field, int size) {
  char text[64] = {};
  // At CBN_SELCHANGE the combo's edit part still holds the previous text, so the chosen row is
  // read from the list instead. Row -1 means no selection and leaves the field alone.
  if (code == CBN_SELCHANGE) {
    const LRESULT row = SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0);
    if (row < 0) return;
    SendDlgItemMessageA(dialog, id, CB_GETLBTEXT, row, reinterpret_cast<LPARAM>(text));
  } else {
    GetDlgItemTextA(dialog, id, text, sizeof text);
  }
  // The whole field is zeroed first, because the records are compared over their full size: the
  // tail of a longer earlier text would otherwise remain behind the terminator and count as a
  // difference.
  memset(field, 0, size);
  memcpy(field, text, strnlen(text, size - 1));
}

// The face name of a host font (empty without the host's table).
void FontFaceName(int font, char* out42) {
  memset(out42, 0, 42);
  const ApplDllVezMu* host = DialogHost();
  if (!host || !host->drawing_size) return;
  // The font number is wrapped to the eight table entries, so 10 reads entry 2. Copying 41 of the
  // 42 zeroed bytes keeps a terminator.
  memcpy(out42, host->drawing_size->fonts[font % 8], 41);
}

// The font of a line's text combo: symbol fonts get their own kind.
void BuildLineFont(HWND dialog, int line, int font) {
  PlateDialog& p = P();
  // The dialog owns the font handles: the previous one is released here when the line changes
  // font, the last one in WM_DESTROY.
  if (p.fonts[line]) DeleteObject(p.fonts[line]);
  char face[42];
  FontFaceName(font, face);
  const int kind = strcmp(face, "Wingdings") == 0 || strcmp(face, "Webdings") == 0 ? 14 : 6;
  p.fonts[line] = CreateHfontForDlgBoxControl(kind, 16, 300, font);
  if (p.fonts[line])
    SendDlgItemMessageA(dialog, kLines[line].combo, WM_SETFONT, reinterpret_cast<WPARAM>(p.fonts[line]), TRUE);
}

// Which history pairs work now: the free text's with the free text source, the frame colour's with
// the frame on, the second line's with a second text.
bool HistoryAllowed(const LabelPlateRecord& r, int combo) {
  if (combo == kFreeText) return (r.options & kLabelFreeText) != 0;
  if (combo == kFrameColour) return (r.options & kLabelFrame) != 0;
  if (combo == kSecondText || combo == kTextColour2) return r.secondText[0] != 0;
  // The plate colour, the first line's colour and the comment need no more than the plate being
  // on, which OnCommand has tested before it asks.
  return true;
}

// A line's text attributes chosen in the host's text chooser, which works on the host's pending
// text style and its colour table; both are given back as they were.
void EditLineTextAttributes(HWND dialog, int line) {
  LabelPlateRecord& r = P().plate;
  const TextLine& l = kLines[line];
  ApplDllVezMu* owner = DialogHost();
  DrawingSettingsBlock* host = owner ? owner->drawing_settings : nullptr;
  if (!host) return;
  // The chooser reports through shared host settings, so the pending style and colour entry 0 are
  // kept aside and restored on both the cancelled and the accepted path.
  const TextStyleData kept = host->currentTextStyle;
  const int32_t keptEntry = host->colourTable[0];
  TextStyleData& s = host->currentTextStyle;
  memset(&s, 0, sizeof s);
  const uint8_t style = r.*l.style;
  // The style byte packs three switches: bit 0 italic, bit 1 bold, bit 2 underline. A value of 5
  // means italic and underlined; the same packing is rebuilt from the choice below.
  s.TextItalic = style & 1;
  s.TextBold = (style >> 1) & 1;
  s.TextUnderline = (style >> 2) & 1;
  s.TextPosition = 4;
  s.font_number = r.*l.font;
  s.TextWidht = r.*l.width;
  s.TextHeigth = r.*l.height;
  int slot = -1;
  // The chooser takes a table index, not an RGB value, so the line's colour is looked for in the
  // first eight entries. If none matches, entry 0 is borrowed for it and given back afterwards.
  for (int i = 0; i < 8 && slot < 0; ++i)
    if (host->colourTable[i] == r.*l.colour) slot = i;
  const bool replaced = slot < 0;
  if (replaced) {
    host->colourTable[0] = r.*l.colour;
    slot = 0;
  }
  s.TextColor = slot;
  auto GiveBack = [&] {
    host->currentTextStyle = kept;
    if (replaced) host->colourTable[0] = keptEntry;
  };
  if (!SetTextAttrib(dialog)) {
    GiveBack();
    return;
  }
  // A copy is needed because GiveBack overwrites currentTextStyle before the sizes are used.
  TextStyleData chosen = host->currentTextStyle;
  // Must come before the font field is updated below, since the comparison needs the old number;
  // the combo font is rebuilt just for a real change.
  if (chosen.font_number != r.*l.font) BuildLineFont(dialog, line, chosen.font_number);
  r.*l.style = static_cast<uint8_t>((chosen.TextItalic ? 1 : 0) | (chosen.TextBold ? 2 : 0) |
                                    (chosen.TextUnderline ? 4 : 0));
  // The index is resolved while entry 0 may still hold the borrowed colour; after GiveBack the
  // same index could give another colour. An index outside 0 to 31 keeps the line's old colour.
  if (chosen.TextColor >= 0 && chosen.TextColor < 32) r.*l.colour = host->colourTable[chosen.TextColor];
  r.*l.font = chosen.font_number;
  // The height left for this line after the frame and the other line. With a height of 20, a band
  // of 0 and a first line of 13, the second line may take 7, so a chosen 9 beeps and becomes 7.
  const double bound =
      r.height - LabelPlateFrameBand(r) - (line == 0 ? LabelPlateSecondHeight(r) : r.textHeight1);
  if (chosen.TextHeigth > bound) {
    MessageBeep(0);
    chosen.TextHeigth = bound;
  }
  GiveBack();
  // The edits' own change handling stores the two sizes into the line.
  SetDlgItemNumber(dialog, l.widthEdit, chosen.TextWidht, "%.1f", "mm");
  SetDlgItemNumber(dialog, l.heightEdit, chosen.TextHeigth, "%.1f", "mm");
  DrawLabelPlateColourButton(dialog, l.swatch, r);
  Refresh(dialog);
}

void SetFirstLine(HWND dialog, uint8_t option) {
  LabelPlateRecord& r = P().plate;
  // Choosing the source that is already set does nothing, so the three buttons act as a radio
  // group in which one stays chosen.
  if (r.options & option) return;
  // The three source bits exclude one another, so all are cleared before the new one is set. The
  // frame bit and the field and place bits are kept, so a return to the designation finds its
  // additions as they were.
  r.options = static_cast<uint8_t>((r.options & ~(kLabelDeviceName | kLabelDesignation | kLabelFreeText)) | option);
  Refresh(dialog);
}

// A size edit changed or left, or a step button pressed.
void SizeCommand(HWND dialog, int id, int code) {
  LabelPlateRecord& r = P().plate;
  const int field = LabelPlateSizeOfControl(id);
  const LabelPlateSizeField& f = LabelPlateSizeOf(field);
  // Sizes are ignored while their part of the plate is off: all of them without the plate, the
  // frame's without a frame, the second line's without a second text. That also keeps
  // notifications from blanked edits out of the record.
  if (!On(r)) return;
  if ((field == kFrameDistance || field == kFrameWidth) && !(r.options & kLabelFrame)) return;
  if ((field == kCharWidth2 || field == kTextHeight2) && !r.secondText[0]) return;
  if (id == f.edit) {
    if (code == EN_CHANGE && !P().filling) {
      char text[30] = {};
      GetDlgItemTextA(dialog, id, text, sizeof text);
      // Each typed value is stored as it stands, without a range check, because half-typed numbers
      // must be possible: on the way to 25 the edit holds 2. An empty edit reads as 0. The range
      // is applied when the edit loses the focus.
      const double v = atof(text);
      // Without this test, text written by the code with an unchanged value would trigger a
      // needless repaint.
      if (v != r.*f.value) {
        r.*f.value = v;
        EnableLabelPlateSpinButtons(dialog, r);
        Changed(dialog);
      }
    } else if (code == EN_KILLFOCUS) {
      bool corrected = false;
      const double v = CorrectLabelPlateSize(r, field, r.*f.value, &corrected);
      if (corrected) {
        MessageBeep(0);
        // Stored before the edit is rewritten, so the EN_CHANGE which that raises normally finds
        // the value already there.
        r.*f.value = v;
        SetDlgItemNumber(dialog, id, v, "%.1f", "mm");
        EnableLabelPlateSpinButtons(dialog, r);
        Changed(dialog);
      }
    }
    return;
  }
  double stepped = 0;
  if (!StepLabelPlateSize(r, field, id == f.up, &stepped)) {
    MessageBeep(0);
    return;
  }
  // The stepped value is not stored here: writing the edit raises EN_CHANGE, which comes back
  // through the branch above and updates record, buttons and preview.
  SetDlgItemNumber(dialog, f.edit, stepped, "%.1f", "mm");
}

void OnCommand(HWND dialog, int id, int code) {
  LabelPlateRecord& r = P().plate;
  // The order of the tests matters. Size controls and material rows are tried first, then the
  // commands that must work with the plate off; what follows the On test below needs the plate on.
  // Material rows can therefore be edited for a device without a plate.
  if (LabelPlateSizeOfControl(id) >= 0) {
    SizeCommand(dialog, id, code);
    return;
  }
  if (MaterialRowCommand(dialog, id)) {
    Changed(dialog);
    return;
  }
  switch (id) {
    case IDOK:
      // Both working copies are published before the dialog ends. ShowFeliratiTablaBox turns the
      // result 1 into its own 1 and any other value into 0.
      Saved() = r;
      SavedTable() = MaterialRows().table;
      EndDialog(dialog, 1);
      return;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return;
    case 2082:
      SendMessageA(dialog, WM_HELP, 0, 0);
      return;
    case kPlate:
      r.plateFlags ^= 1;
      // Defaults are given to a plate that has no options yet. One that is switched off and on
      // again has a text source set and so keeps its earlier settings.
      if (On(r) && r.options == 0) SetLabelPlateDefaults(r);
      Refresh(dialog);
      FillMaterialRowList(dialog, MaterialRows().current);
      return;
  }
  if (!On(r)) return;
  for (const HistoryPair& h : kHistories) {
    if (id != h.add && id != h.remove) continue;
    if (!HistoryAllowed(r, h.combo)) return;
    int changed = 0;
    // Changing a history can make the combo send notifications; with the flag set they do not
    // write into the record.
    P().filling = true;
    if (id == h.add) AddComboTextToHistory(dialog, h.combo, h.section, kHistoryFile, h.size, &changed);
    else DeleteComboTextFromHistory(dialog, h.combo, h.section, kHistoryFile, h.size, &changed);
    P().filling = false;
    return;
  }
  for (const ColourPair& c : kColours) {
    if (id != c.swatch && id != c.button) continue;
    if (c.swatch == 2007 && !r.secondText[0]) return;
    COLORREF colour = static_cast<COLORREF>(r.*c.colour);
    // A nonzero result is taken as no choice and leaves the record as it was.
    if (SetColor(dialog, &colour, colour) != 0) return;
    r.*c.colour = static_cast<int32_t>(colour);
    DrawLabelPlateColourButton(dialog, c.swatch, r);
    Changed(dialog);
    return;
  }
  switch (id) {
    case 2100:
      EditLineTextAttributes(dialog, 0);
      return;
    case 34116:
      if (r.secondText[0]) EditLineTextAttributes(dialog, 1);
      return;
    case kByName:
      SetFirstLine(dialog, kLabelDeviceName);
      return;
    case kByDesignation:
      SetFirstLine(dialog, kLabelDesignation);
      return;
    case kByText:
      SetFirstLine(dialog, kLabelFreeText);
      return;
    case kWithField:
    case kWithPlace:
      if (!(r.options & kLabelDesignation)) return;
      // A toggle, so the check mark is set from the record afterwards instead of being trusted to
      // follow the click.
      r.options ^= id == kWithField ? kLabelWithField : kLabelWithPlace;
      Check(dialog, id, (r.options & (id == kWithField ? kLabelWithField : kLabelWithPlace)) != 0);
      Changed(dialog);
      return;
    case kFrame:
      r.options ^= kLabelFrame;
      Refresh(dialog);
      return;
    case kFreeText:
    case kKeyboardText1:
      if (!(r.options & kLabelFreeText) || P().filling) return;
      if (id == kFreeText && code != CBN_EDITCHANGE && code != CBN_SELCHANGE) return;
      // The on-screen keyboard's command has no combo notification code, so it is passed on as an
      // edit change and the combo's full text is read.
      ReadCombo(dialog, kFreeText, id == kFreeText ? code : CBN_EDITCHANGE, r.freeText, sizeof r.freeText);
      Changed(dialog);
      return;
    case kKeyboard1:
      if (r.options & kLabelFreeText) UsedVirtualKeyBord(dialog, r.font1, kKeyboard1, kFreeText, kKeyboardText1);
      return;
    case kKeyboard2:
      UsedVirtualKeyBord(dialog, r.font2, kKeyboard2, kSecondText, kKeyboardText2);
      return;
    case kSecondText:
    case kKeyboardText2:
      if (P().filling) return;
      if (id == kSecondText && code != CBN_EDITCHANGE && code != CBN_SELCHANGE) return;
      ReadCombo(dialog, kSecondText, id == kSecondText ? code : CBN_EDITCHANGE, r.secondText, sizeof r.secondText);
      Changed(dialog);
      // Whether the second text is empty decides if its size, colour and font controls work, so
      // they are refilled after a change. The partial fill leaves the text combo itself alone,
      // where Refresh would rewrite it while the user is typing.
      P().filling = true;
      FillLabelPlateText2Controls(dialog, r);
      P().filling = false;
      EnableLabelPlateSpinButtons(dialog, r);
      return;
    case kPlateColour:
    case kFrameColour:
    case kTextColour1:
    case kTextColour2:
    case kComment: {
      if (P().filling || (code != CBN_EDITCHANGE && code != CBN_SELCHANGE)) return;
      if (id == kFrameColour && !(r.options & kLabelFrame)) return;
      if (id == kTextColour2 && !r.secondText[0]) return;
      char* field = id == kPlateColour   ? r.plateColourName
                    : id == kFrameColour ? r.frameColourName
                    : id == kTextColour1 ? r.textColourName1
                    : id == kTextColour2 ? r.textColourName2
                                         : r.comment;
      ReadCombo(dialog, id, code, field, id == kComment ? 31 : 17);
      Changed(dialog);
      return;
    }
  }
}

ListControlDesc& ListDesc() { return MaterialListDescriptor(); }
int32_t* DefaultWidths() {
  static int32_t widths[kListMaxColumns] = {};
  static bool taken = false;
  // Takes the widths the descriptor holds at the first call and returns that copy from then on.
  // WM_INITDIALOG calls it before InitListControlColumns receives the descriptor, so widths
  // changed later do not become the defaults.
  if (!taken) {
    taken = true;
    memcpy(widths, ListDesc().saved_widths, sizeof widths);
  }
  return widths;
}

}  // namespace

LabelPlateRecord& WorkingLabelPlate() { return P().plate; }

// Fills the saved blocks that the dialog reads at WM_INITDIALOG, so a record has to be loaded
// before the dialog is shown. Working copies of a dialog already open are not changed.
void LoadLabelPlateBlocks(const DeviceWorkRecord& w) {
  DeviceDialogState& d = DeviceDialog();
  memcpy(d.labelTable, w.block_13498, sizeof d.labelTable);
  memcpy(d.attributes, w.costAmounts, sizeof d.attributes);
}

// Compares block by block and copies just what differs, so the result tells the caller what
// changed in the record: 0 for nothing, 1 or 2 for one block, 3 for both.
int StoreLabelPlateBlocks(DeviceWorkRecord& w) {
  const DeviceDialogState& d = DeviceDialog();
  int written = 0;
  if (memcmp(w.block_13498, d.labelTable, sizeof d.labelTable) != 0) {
    memcpy(w.block_13498, d.labelTable, sizeof d.labelTable);
    written |= kLabelTableWritten;
  }
  uint8_t* attributes = reinterpret_cast<uint8_t*>(w.costAmounts);
  if (memcmp(attributes, d.attributes, sizeof d.attributes) != 0) {
    memcpy(attributes, d.attributes, sizeof d.attributes);
    written |= kAttributeBlockWritten;
  }
  return written;
}

// Overwrites the options as a whole, which leaves the frame off although its sizes are prepared.
// The texts, fonts and styles are not touched and keep what the record holds.
void SetLabelPlateDefaults(LabelPlateRecord& r) {
  r.width = 100.0;
  r.height = 20.0;
  r.options = kLabelDesignation;
  r.frameDistance = 2.0;
  r.frameWidth = 1.5;
  r.plateColour = RGB(255, 255, 255);
  ColourName(0, r.plateColourName);
  ColourName(1, r.frameColourName);
  r.charWidth1 = 4.0;
  r.textHeight1 = 13.0;
  ColourName(1, r.textColourName1);
  r.charWidth2 = 4.0;
  r.textHeight2 = 13.0;
  ColourName(3, r.textColourName2);
  r.textColour2 = RGB(255, 0, 0);
}

// Callers set the filling flag around this, or the edits and combos would report the written
// values as user input. Values of parts that are off are shown blank while the record keeps them,
// so switching a part on again brings them back.
void FillLabelPlateControls(HWND dialog, LabelPlateRecord r) {
  const bool p = On(r);
  const bool designation = p && (r.options & kLabelDesignation);
  const bool text = p && (r.options & kLabelFreeText);
  const bool frame = p && (r.options & kLabelFrame);
  Check(dialog, kPlate, p);
  Check(dialog, kByName, p && (r.options & kLabelDeviceName));
  Check(dialog, kByDesignation, designation);
  Check(dialog, kByText, text);
  EnableAll(dialog, {32102, kByName, kByDesignation, kByText}, p);
  EnableAll(dialog, {kWithField, kWithPlace}, designation);
  Check(dialog, kWithField, designation && (r.options & kLabelWithField));
  Check(dialog, kWithPlace, designation && (r.options & kLabelWithPlace));
  EnableAll(dialog, {kFreeText, kKeyboard1, 2071, 2072}, text);
  Text(dialog, kFreeText, text ? r.freeText : "", sizeof r.freeText);
  EnableAll(dialog, {32106, 32107, 32108, 32109, 32110, 32111, 2001, 2002, 2073, 2074, kPlateColour}, p);
  Size(dialog, 32108, r.width, p);
  Size(dialog, 32110, r.height, p);
  Text(dialog, kPlateColour, p ? r.plateColourName : "", 17);
  EnableAll(dialog, {32112, kFrame}, p);
  Check(dialog, kFrame, frame);
  EnableAll(dialog, {32113, 32114, 32115, 32116, 2003, 2004, 32217, 32317, kFrameColour}, frame);
  Size(dialog, 32114, r.frameDistance, frame);
  Size(dialog, 32116, r.frameWidth, frame);
  Text(dialog, kFrameColour, frame ? r.frameColourName : "", 17);
  EnableAll(dialog, {32118, 32119, 32120, 32121, 32122, 32123, 2005, 2006, 32223, 32323, kTextColour1, 2039, 2100}, p);
  Size(dialog, 32120, r.charWidth1, p);
  Size(dialog, 32122, r.textHeight1, p);
  Text(dialog, kTextColour1, p ? r.textColourName1 : "", 17);
  char face[42] = {};
  if (p) FontFaceName(r.font1, face);
  SetDlgItemTextA(dialog, 2066, face);
  Text(dialog, kSecondText, r.secondText, sizeof r.secondText);
  FillLabelPlateText2Controls(dialog, r);
  EnableAll(dialog, {32124, 652, 653, kComment}, p);
  Text(dialog, kComment, p ? r.comment : "", sizeof r.comment);
  EnableLabelPlateSpinButtons(dialog, r);
}

void FillLabelPlateText2Controls(HWND dialog, const LabelPlateRecord& r) {
  const bool p = On(r);
  // The second line has no switch of its own: it exists while the plate is on and its text is not
  // empty.
  const bool s = p && r.secondText[0];
  EnableAll(dialog, {34101, 34102, 34103, 34106, 34107, 34108, 34109, 34110, 34111, 34112, 34113, 34114, 34115, 34116,
                     2007, 2008},
            s);
  EnableAll(dialog, {kSecondText, kKeyboard2}, p);
  Size(dialog, 34107, r.charWidth2, s);
  Size(dialog, 34109, r.textHeight2, s);
  Text(dialog, kTextColour2, s ? r.textColourName2 : "", 17);
  char face[42] = {};
  if (s) FontFaceName(r.font2, face);
  SetDlgItemTextA(dialog, 34115, face);
}

void EnableLabelPlateOk(HWND dialog, const LabelPlateRecord& plate, const LabelPlateRecord& savedPlate,
                        const DeviceMaterialTable& table, const DeviceMaterialTable& savedTable) {
  // IsDifferenceInThis gives 0 when the two blocks differ, hence the comparisons with 0. Undoing a
  // change by hand makes the copies equal again and disables OK.
  const bool differs = IsDifferenceInThis(&plate, &savedPlate, sizeof plate) == 0 ||
                       IsDifferenceInThis(&table, &savedTable, sizeof table) == 0;
  Enable(dialog, IDOK, differs);
}

INT_PTR CALLBACK LabelPlateDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      // Must precede InitListControlColumns below, while the descriptor still holds its initial
      // widths.
      DefaultWidths();
      SetDlgSysMenu(dialog);
      PlateDialog& p = P();
      // The fonts, the control values and the OK state below are taken from this copy, so it is
      // loaded first.
      p.plate = Saved();
      LoadMaterialRows(SavedTable());
      for (int id : {kFreeText, kComment, kSecondText}) SendDlgItemMessageA(dialog, id, CB_LIMITTEXT, 30, 0);
      for (int id : {kPlateColour, kFrameColour, kTextColour1, kTextColour2})
        SendDlgItemMessageA(dialog, id, CB_LIMITTEXT, 16, 0);
      if (const ApplDllVezMu* host = DialogHost()) p.keyboard = LoadBitmapA(host->resource_instance, "KeyBoard");
      if (p.keyboard)
        for (int id : {kKeyboard1, kKeyboard2})
          SendDlgItemMessageA(dialog, id, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(p.keyboard));
      BuildLineFont(dialog, 0, p.plate.font1);
      BuildLineFont(dialog, 1, p.plate.font2);
      // The history lists are loaded before the controls are filled, so the texts of the record
      // are the last to be written into the combos.
      for (const HistoryPair& h : kHistories) LoadComboHistory(dialog, h.combo, h.section, kHistoryFile);
      p.filling = true;
      FillLabelPlateControls(dialog, p.plate);
      p.filling = false;
      EnableLabelPlateOk(dialog, p.plate, Saved(), MaterialRows().table, SavedTable());
      if (const Ond* ond = DialogOnd()) SetListDragCursors(ond->cursor_sort, ond->cursor_not, ond->cursor_delete);
      p.list = InitListControlColumns(dialog, DialogResources(), &ListDesc(), kUserListIni);
      FillMaterialRowList(dialog, 0);
      memset(&p.tips, 0, sizeof p.tips);
      SetModulRc(DialogResources());
      SetToolTipWindow(&p.tips, dialog, kKeyboard1, 188, 2);
      for (const HistoryPair& h : kHistories) {
        if (h.combo == kSecondText || h.combo == kTextColour2) continue;
        SetToolTipWindow(&p.tips, dialog, h.add, 15001, 1);
        SetToolTipWindow(&p.tips, dialog, h.remove, 15002, 1);
      }
      return TRUE;
    }
    case WM_COMMAND:
      OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      const int field = LabelPlateSizeOfControl(static_cast<int>(item->CtlID));
      // A size field owns an edit and two step buttons; an id that belongs to a field but is not
      // its edit is one of the buttons, drawn as 1 for up and 2 for down.
      if (field >= 0 && static_cast<int>(item->CtlID) != LabelPlateSizeOf(field).edit) {
        CheckIncrementButton(item, static_cast<int>(item->CtlID) == LabelPlateSizeOf(field).up ? 1 : 2, dialog);
        return TRUE;
      }
      if (item->CtlID == 2001 || item->CtlID == 2003 || item->CtlID == 2005 || item->CtlID == 2007) {
        DrawLabelPlateColourButton(dialog, static_cast<int>(item->CtlID), P().plate);
        return TRUE;
      }
      if (static_cast<int>(item->CtlID) == kPreview) {
        PaintLabelPlatePreview(dialog, kPreview, P().plate);
        return TRUE;
      }
      if (item->CtlID == kMaterialListControl) {
        DrawListControlItem(item, P().list, &ListDesc(), 1);
        return TRUE;
      }
      return FALSE;
    }
    case WM_NOTIFY:
      return ListControlNotify(dialog, kMaterialListControl, reinterpret_cast<const NMHDR*>(lParam), &ListDesc(),
                               MaterialListSelect, MaterialListDeleteKey, MaterialListInsertKey, MaterialListDoubleClick,
                               MaterialListContextMenu, 1);
    case WM_MOUSEMOVE:
      if (IsListControlDragActive()) ListControlDragMove(wParam, lParam, 0);
      return FALSE;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      // A material row dropped on a row moves there; dropped outside every row it is deleted.
      if (!IsListControlDragActive()) return FALSE;
      // A drop can move or delete a row of the working table, so OK is evaluated again. The plate
      // is unchanged and the preview needs no repaint.
      MaterialRowDropped(dialog, ListControlDragEnd());
      EnableLabelPlateOk(dialog, P().plate, Saved(), MaterialRows().table, SavedTable());
      return TRUE;
    case WM_SYSCOMMAND:
      if (LOWORD(wParam) == 1006) {
        // Puts the list's columns back to the widths that DefaultWidths kept.
        SetListControlColumnWidths(P().list, ListDesc(), DefaultWidths());
        return TRUE;
      }
      return FALSE;
    case WM_TIMER:
      if (wParam == 32000) IncrementButtonTimer(0, dialog);
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&P().tips, dialog);
      return TRUE;
    case WM_SETCURSOR:
      CallToolTipWindow(&P().tips, dialog, wParam, lParam);
      return FALSE;
    case WM_MOUSEACTIVATE:
      CloseToolTipWindow(&P().tips, dialog);
      // Timer 32000 drives the step buttons through IncrementButtonTimer, so a new mouse press in
      // the dialog ends a running repeat.
      KillTimer(dialog, 32000);
      return FALSE;
    case WM_HELP: {
      char path[MAX_PATH] = {};
      SetSystemHelpName("Logical", path, sizeof path);
      HtmlHelpA(GetDesktopWindow(), path, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(kHelpTopic));
      return TRUE;
    }
    case WM_DESTROY: {
      PlateDialog& p = P();
      KillTimer(dialog, 32000);
      DestroyToolTipWindow(&p.tips, dialog);
      if (p.keyboard) DeleteObject(p.keyboard);
      p.keyboard = nullptr;
      for (HFONT& font : p.fonts) {
        if (font) DeleteObject(font);
        font = nullptr;
      }
      CloseListControl(&p.list, &ListDesc(), kUserListIni);
      return FALSE;
    }
  }
  return FALSE;
}

int ShowFeliratiTablaBox(HWND owner) {
  DrawingStoreDescriptor store{};
  // The preview draws into this store. It is taken before the dialog opens, and without it the
  // dialog is not shown at all.
  if (LockPageMemoryAll(&store, "ApparatTable", 0, 128000, 0) != 0) return 0;
  LabelPlateTableStore() = &store;
  const INT_PTR result = DialogBoxParamA(DialogResources(), "Felirati_Tabla_Box", owner, LabelPlateDlgProc, 0);
  // The pointer refers to a local variable, so it is cleared before the store is released and the
  // function returns.
  LabelPlateTableStore() = nullptr;
  UnLockPageMemoryAll(&store);
  return result == 1 ? 1 : 0;
}

void RotateVectorByQuarterTurns(int turn, double x, double y, double* outX, double* outY) {
  // Both results are computed before either is written, and a null output is skipped. For (3, 1),
  // turn 1 gives (-1, 3), turn 2 (-3, -1) and turn 3 (1, -3).
  double rx = x, ry = y;
  switch (turn) {
    case 1:
      rx = -y, ry = x;
      break;
    case 2:
      rx = -x, ry = -y;
      break;
    case 3:
      rx = y, ry = -x;
      break;
  }
  if (outX) *outX = rx;
  if (outY) *outY = ry;
}

void DrawLabelPlateColourButton(HWND dialog, int id, LabelPlateRecord r) {
  if (id != 2001 && id != 2003 && id != 2005 && id != 2007) return;
  HWND control = GetDlgItem(dialog, id);
  if (!control) return;
  RECT rect{};
  GetClientRect(control, &rect);
  // One pixel is left free on each side, so the control's edge is not painted over.
  InflateRect(&rect, -1, -1);
  HDC dc = GetDC(control);
  auto Fill = [&](const RECT& area, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &area, brush);
    DeleteObject(brush);
  };
  // A disabled swatch is plain grey and does not show the colour still kept in the record.
  if (!IsWindowEnabled(control)) {
    Fill(rect, RGB(128, 128, 128));
  } else {
    Fill(rect, id == 2001 ? static_cast<COLORREF>(r.plateColour) : RGB(255, 255, 255));
    const int height = rect.bottom - rect.top;
    if (id == 2003) {
      // A sixth of the height, but at least one pixel so that a very low swatch still shows its
      // frame: a height of 20 gives bars of 3.
      const int bar = height / 6 > 0 ? height / 6 : 1;
      const COLORREF c = static_cast<COLORREF>(r.frameColour);
      Fill(RECT{rect.left, rect.top, rect.right, rect.top + bar}, c);
      Fill(RECT{rect.left, rect.bottom - bar, rect.right, rect.bottom}, c);
      Fill(RECT{rect.left, rect.top, rect.left + bar, rect.bottom}, c);
      Fill(RECT{rect.right - bar, rect.top, rect.right, rect.bottom}, c);
    } else if (id != 2001) {
      // The square takes the middle half of the height and is centred across the width. For a 40 x
      // 20 area the inset is 5, the side 10 and the left edge 15 from the area's left.
      const int inset = height / 4;
      const int side = height - 2 * inset;
      const int left = rect.left + ((rect.right - rect.left) - side) / 2;
      Fill(RECT{left, rect.top + inset, left + side, rect.top + inset + side},
           static_cast<COLORREF>(id == 2005 ? r.textColour1 : r.textColour2));
    }
  }
  ReleaseDC(control, dc);
}

}  // namespace schemora
