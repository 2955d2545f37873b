// The cable sign writing mode dialog and its preview (see cable_sign_mode.h).
#include "libs/analysissettings/cable_sign_mode.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/project/project_settings.h"
#include "libs/analysissettings/analysis_settings.h"
#include "records/appl_dll_vez_mu.h"

namespace analysissettings {

namespace {

// Edits the cable sign word, text style and line style on working copies in one static run state,
// and touches the project record after OK. CableSignWriteModDlg fills the copies and the start
// values, runs the dialog, then stores what differs. A click passes through CableSignClick, which
// works out the new word, and Refresh then sets the controls and has the preview redrawn from the
// run state. The text and line choosers work on the host's current attributes, so those are
// remembered before the dialog and put back after it.
constexpr int32_t kTextBits = kDesignation | kCoreColours | kTypeAndSection;
constexpr int kFirstColourString = 2003;
const LineStyleData kDefaultLine = {0, 7, 1};

// The sample frame of the preview in drawing units.
constexpr double kFrameLeft = -45, kFrameRight = 46, kFrameBottom = -14, kFrameTop = 14;
const double kCoreX[3] = {-20, 0, 20};

struct ColourTexts {
  bool loaded = false;
  char texts[3][24] = {"Z\xf6ld.....", "Piros.....", "S\xe1rga....."};
};
ColourTexts& Colours() {
  static ColourTexts colours;
  return colours;
}

void LoadColourTexts() {
  ColourTexts& c = Colours();
  if (c.loaded) return;
  // As the flag is set first, loading is tried once; without a module handle the built-in texts
  // stay.
  c.loaded = true;
  HINSTANCE resources = common::Module().resources;
  if (!resources) return;
  for (int i = 0; i < 3; ++i) {
    char text[24] = {0};
    // The buffer starts zeroed and has the size of a row, so copying it whole replaces the old
    // text and its tail. A missing string keeps its built-in text.
    if (LoadStringA(resources, static_cast<UINT>(kFirstColourString + i), text, sizeof text) > 0) memcpy(c.texts[i], text, sizeof text);
  }
}

// Compares raw bytes, so the styles must also agree in bytes that carry no setting.
bool Same(const void* a, const void* b, size_t size) { return memcmp(a, b, size) == 0; }

TextStyleData DefaultText() {
  TextStyleData style;
  // Zeroed before the initialisation so that bytes InitTextStyle leaves alone are equal in each
  // default style; Same would otherwise report a difference by chance.
  memset(&style, 0, sizeof style);
  InitTextStyle(&style);
  return style;
}

DrawingSettingsBlock* HostStyles() {
  const ApplDllVezMu* host = common::Module().host;
  return host ? host->drawing_settings : nullptr;
}

void Check(HWND dialog, int control, bool on) { CheckDlgButton(dialog, control, on ? BST_CHECKED : BST_UNCHECKED); }

// Pairs each check box with its bit in the word. Clicking, showing and enabling all go through
// this table, so a new check box needs a row here.
const int kChecks[][2] = {{kDesignationCheck, kDesignation}, {kShortNumberCheck, kShortNumberToo},
                          {kColoursCheck, kCoreColours},     {kCoreNumbersCheck, kCoreNumbersToo},
                          {kTypeCheck, kTypeAndSection},     {kShiftACheck, kShiftA},
                          {kShiftBCheck, kShiftB},           {kLeaderCheck, kLeaderLines},
                          {kNoTextsCheck, kNoTexts}};
// In the order of the controls from kPositionNone on; the first entry is 0 because no position bit
// is set for it.
const int32_t kPositions[4] = {0, kPositionA, kPositionB, kPositionC};

int BitOf(int control) {
  for (const auto& c : kChecks)
    if (c[0] == control) return c[1];
  return 0;
}

// A chooser of the host (text or line attribute) on the working copy: the copy goes into the
// host's current attribute, and the chosen one comes back when it was accepted.
template <typename Style>
void Choose(HWND dialog, int button, Style& working, Style DrawingSettingsBlock::*slot, int (*chooser)(HWND)) {
  CableSignRun& s = CableSign();
  DrawingSettingsBlock* host = HostStyles();
  // The chooser is run while this dialog's button is still being handled, so the flag keeps a
  // second click from starting another one on the same copy.
  if (!host || s.choosing) return;
  s.choosing = true;
  SendDlgItemMessageA(dialog, button, BM_SETSTATE, TRUE, 0);
  // The host's attribute keeps this value after the chooser closes, accepted or not.
  // CableSignWriteModDlg restores the host's own one at the end.
  host->*slot = working;
  if (chooser(dialog)) working = host->*slot;
  SendDlgItemMessageA(dialog, button, BM_SETSTATE, FALSE, 0);
  s.choosing = false;
}

void Refresh(HWND dialog) {
  ShowCableSignControls(dialog);
  if (HWND preview = GetDlgItem(dialog, kPreviewItem)) InvalidateRect(preview, nullptr, TRUE);
}

bool OnCommand(HWND dialog, int id, int code) {
  if (code != BN_CLICKED) return false;
  CableSignRun& s = CableSign();
  switch (id) {
    case IDOK: EndDialog(dialog, 1); return true;
    case IDCANCEL: EndDialog(dialog, 0); return true;
    case kDefaults:
      // The word is passed in because the bits outside kCableSignOwnBits must survive the reset.
      s.word = CableSignDefaults(s.word);
      s.text = DefaultText();
      s.line = kDefaultLine;
      Refresh(dialog);
      return true;
    case kTextStyleButton:
      Choose(dialog, id, s.text, &DrawingSettingsBlock::currentTextStyle, SetTextAttrib);
      Refresh(dialog);
      return true;
    case kLineStyleButton:
      Choose(dialog, id, s.line, &DrawingSettingsBlock::currentLineStyle, SetLineAttrib);
      Refresh(dialog);
      return true;
    case kHelpButton: OpenSettingsHelp(dialog, kCableSignHelpTopic); return true;
    default: break;
  }
  const int32_t next = CableSignClick(s.word, id);
  // An unchanged word alone does not mean a foreign control: clicking the position or side already
  // chosen changes nothing either, yet it is handled here. Any other id that is in no table is
  // passed on.
  if (next == s.word && !BitOf(id) && !(id >= kPositionNone && id <= kPositionLast) && id != kSideSet && id != kSideClear)
    return false;
  s.word = next;
  Refresh(dialog);
  return true;
}

}  // namespace

// Works out the new word from the old one and the clicked control, and stores nothing. An unknown
// control gives the word back unchanged.
int32_t CableSignClick(int32_t word, int control) {
  if (control >= kPositionNone && control <= kPositionLast)
    return (word & ~(kPositionA | kPositionB | kPositionC)) | kPositions[control - kPositionNone];
  if (control == kSideSet) return word | kSideMark;
  if (control == kSideClear) return word & ~kSideMark;
  const int bit = BitOf(control);
  if (!bit) return word;
  word ^= bit;
  // The text bits and kNoTexts exclude each other. Switching one side on clears the other: with
  // kNoTexts set, a click on kDesignationCheck sets kDesignation and drops kNoTexts. Switching a
  // bit off changes nothing else.
  if ((word & bit) && (bit & kTextBits)) word &= ~kNoTexts;
  if ((word & bit) && bit == kNoTexts) word &= ~kTextBits;
  return word;
}

// A control is enabled when the choice it refines is on. The short number needs the designation,
// the core numbers need the colours, and the position, side, shift and leader controls need at
// least one of the three text bits. Disabling a control leaves its bit in the word, so the choice
// returns with it.
bool CableSignControlEnabled(int32_t word, int control) {
  const bool texts = (word & kTextBits) != 0;
  switch (control) {
    case kShortNumberCheck: return (word & kDesignation) != 0;
    case kCoreNumbersCheck: return (word & kCoreColours) != 0;
    case kTextStyleButton: return (word & kTypeAndSection) != 0;
    case kShiftACheck:
    case kShiftBCheck:
    case kLeaderCheck:
    case kSideSet:
    case kSideClear: return texts;
    default: return control >= kPositionNone && control <= kPositionLast ? texts : true;
  }
}

// Replaces the dialog's own bits with the defaults and keeps the rest of the word.
int32_t CableSignDefaults(int32_t word) { return (word & ~kCableSignOwnBits) | kCableSignDefaultBits; }

std::vector<PreviewText> CableSignPreviewTexts(int32_t word) {
  LoadColourTexts();
  std::vector<PreviewText> out;
  // The position bits move the cable's own texts (designation, type) the way the sheet places
  // them: above the bracket, over it, below it or beside the first core; the shifts move them on.
  double dx = 0, dy = 0;
  // The first match wins, so a word holding several position bits is drawn by one of them. With
  // kPositionA and both shifts, dx is 4 and dy is 6 + 2 = 8, which puts the designation at (-34,
  // 10).
  if (word & kPositionA) dy = 6;
  else if (word & kPositionB) dy = -6;
  else if (word & kPositionC) dx = -20;
  if (word & kShiftA) dx += 4;
  if (word & kShiftB) dy += 2;
  const bool designation = (word & kDesignation) != 0;
  for (int i = 0; i < 3; ++i) {
    // The short number stands at each core unless the designation replaces it; kShortNumberToo
    // shows both. The core numbers and colours below follow the same pattern. These texts do not
    // take part in the dx and dy move.
    if (!designation || (word & kShortNumberToo)) out.push_back({kCoreX[i] + 1, 6, "28"});
  }
  if (designation) out.push_back({-38 + dx, 2 + dy, "E120V028"});
  const bool colours = (word & kCoreColours) != 0;
  for (int i = 0; i < 3; ++i) {
    if (!colours || (word & kCoreNumbersToo)) out.push_back({kCoreX[i] + 1, -5, std::to_string(i + 1)});
    if (colours) out.push_back({kCoreX[i] + 1, -9, Colours().texts[i]});
  }
  if (word & kTypeAndSection) {
    out.push_back({22 + dx, 2 + dy, "SZAMKAtVM"});
    out.push_back({22 + dx, 6 + dy, "3x16/16mm2"});
  }
  return out;
}

void DrawCableSignPreview(const DRAWITEMSTRUCT* item) {
  if (!item || !item->hDC) return;
  const CableSignRun& s = CableSign();
  const RECT r = item->rcItem;
  // The sample frame fitted into the item with its proportions kept, centred.
  const double width = r.right - r.left, height = r.bottom - r.top;
  // The smaller ratio wins so that the frame fits both ways. An item of 182 by 100 pixels gives
  // min(2, 3.57) = 2; the drawing is 56 high and starts 22 from the top, which puts the point (0,
  // 0) at pixel (90, 50).
  const double scale = std::min(width / (kFrameRight - kFrameLeft), height / (kFrameTop - kFrameBottom));
  const double left = r.left + (width - scale * (kFrameRight - kFrameLeft)) / 2;
  const double top = r.top + (height - scale * (kFrameTop - kFrameBottom)) / 2;
  auto px = [&](double x) { return static_cast<int>(left + (x - kFrameLeft) * scale); };
  // Subtracting from kFrameTop turns the upward y of the drawing into the downward y of the
  // screen.
  auto py = [&](double y) { return static_cast<int>(top + (kFrameTop - y) * scale); };
  HDC dc = item->hDC;
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // The pen found in the device context is kept and selected again at the end, as the context
  // belongs to the caller.
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  // A text drawn with its lower left corner at the point (texts are placed by their top left).
  auto textOn = [&](int x, int y, const std::string& text) {
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    TextOutA(dc, x, y - size.cy, text.c_str(), static_cast<int>(text.size()));
  };
  // The devices the cable joins: "+S1" at the top, "+NE" at the bottom, inside the bracket's
  // first field.
  TextOutA(dc, px(-38), py(kFrameTop), "+S1", 3);
  textOn(px(-38), py(kFrameBottom), "+NE");
  // The cable bracket and the three cores.
  MoveToEx(dc, px(-40), py(-14), nullptr);
  LineTo(dc, px(-40), py(0));
  LineTo(dc, px(40), py(0));
  LineTo(dc, px(40), py(-14));
  for (double x : kCoreX) {
    MoveToEx(dc, px(x), py(-14), nullptr);
    LineTo(dc, px(x), py(14));
  }
  // The sign's texts stand on their points.
  const COLORREF colour = RGB(0, 0, 160);
  SetTextColor(dc, colour);
  for (const PreviewText& t : CableSignPreviewTexts(s.word)) textOn(px(t.x), py(t.y), t.text);
  // Needs a text bit as well, which matches the leader check box being disabled without one.
  if ((s.word & kLeaderLines) && (s.word & kTextBits)) {
    HPEN leader = CreatePen(PS_DOT, 1, colour);
    SelectObject(dc, leader);
    for (double x : kCoreX) {
      MoveToEx(dc, px(x), py(0), nullptr);
      LineTo(dc, px(x + 6), py(4));
    }
    // The dotted pen must be out of the device context before it is deleted.
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(leader);
  }
  SelectObject(dc, oldPen);
}

// One state shared by the dialog procedure, the preview and the chooser. It holds the values of
// the latest run until CableSignWriteModDlg resets it.
CableSignRun& CableSign() {
  static CableSignRun run;
  return run;
}

// Compares with the start values and not with a changed flag, so setting everything back by hand
// makes OK grey again.
bool CableSignDiffers() {
  const CableSignRun& s = CableSign();
  return s.word != s.startWord || !Same(&s.text, &s.startText, sizeof s.text) || !Same(&s.line, &s.startLine, sizeof s.line);
}

bool CableSignDefaultsUseful() {
  const CableSignRun& s = CableSign();
  const TextStyleData text = DefaultText();
  // Bits outside kCableSignOwnBits are masked off, since the defaults would not change them.
  return (s.word & kCableSignOwnBits) != kCableSignDefaultBits || !Same(&s.text, &text, sizeof text) ||
         !Same(&s.line, &kDefaultLine, sizeof s.line);
}

void ShowCableSignControls(HWND dialog) {
  const CableSignRun& s = CableSign();
  for (const auto& c : kChecks) {
    Check(dialog, c[0], (s.word & c[1]) != 0);
    EnableWindow(GetDlgItem(dialog, c[0]), CableSignControlEnabled(s.word, c[0]) ? TRUE : FALSE);
  }
  const int32_t position = s.word & (kPositionA | kPositionB | kPositionC);
  for (int i = 0; i < 4; ++i) {
    const int control = kPositionNone + i;
    // Compared as a whole, so a word with two position bits set checks none of the four buttons.
    Check(dialog, control, position == kPositions[i]);
    EnableWindow(GetDlgItem(dialog, control), CableSignControlEnabled(s.word, control) ? TRUE : FALSE);
  }
  Check(dialog, kSideSet, (s.word & kSideMark) != 0);
  Check(dialog, kSideClear, (s.word & kSideMark) == 0);
  for (int control : {static_cast<int>(kSideSet), static_cast<int>(kSideClear), static_cast<int>(kTextStyleButton)})
    EnableWindow(GetDlgItem(dialog, control), CableSignControlEnabled(s.word, control) ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, kDefaults), CableSignDefaultsUseful() ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, IDOK), CableSignDiffers() ? TRUE : FALSE);
}

INT_PTR CALLBACK CableSignDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      ShowCableSignControls(dialog);
      return TRUE;
    case WM_COMMAND:
      return OnCommand(dialog, LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // Other owner-drawn items are left unhandled.
      if (!item || item->CtlID != static_cast<UINT>(kPreviewItem)) return FALSE;
      DrawCableSignPreview(item);
      return TRUE;
    }
    case WM_HELP:
      OpenSettingsHelp(dialog, kCableSignHelpTopic);
      return TRUE;
    default:
      return FALSE;
  }
}

int CableSignWriteModDlg(HWND parent) {
  ProjectSettingsRecord* r = common::Settings();
  if (!r) return 0;
  CableSignRun& s = CableSign();
  // The state is reset and filled before the dialog opens, because WM_INITDIALOG already shows the
  // controls from it. The reset also gives the choosing flag its starting value.
  s = CableSignRun();
  s.word = s.startWord = r->cable_sign_mode;
  s.text = s.startText = r->cable_sign_text_style;
  s.line = s.startLine = r->cable_sign_line_style;
  DrawingSettingsBlock* host = HostStyles();
  TextStyleData hostText = {};
  LineStyleData hostLine = {};
  // Both attributes are copied now, as a chooser may overwrite them during the run.
  if (host) {
    hostText = host->currentTextStyle;
    hostLine = host->currentLineStyle;
  }
  const INT_PTR result = DialogBoxParamA(common::Module().resources, "CableSignWriteModBox", parent, CableSignDlgProc, 0);
  // Comes before the result is looked at, so the host gets its attributes back after Cancel as
  // well.
  if (host) {
    if (!Same(&host->currentTextStyle, &hostText, sizeof hostText)) host->currentTextStyle = hostText;
    if (!Same(&host->currentLineStyle, &hostLine, sizeof hostLine)) host->currentLineStyle = hostLine;
  }
  // 0 is Cancel and -1 a dialog that could not be created; in both cases the record has not been
  // touched.
  if (result == 0 || result == -1) return 0;
  // Each part is compared with the record and stored and marked by itself, so a part that is equal
  // does not mark the record as changed.
  if (!Same(&s.text, &r->cable_sign_text_style, sizeof s.text)) {
    r->cable_sign_text_style = s.text;
    MarkSettingsChanged();
  }
  if (!Same(&s.line, &r->cable_sign_line_style, sizeof s.line)) {
    r->cable_sign_line_style = s.line;
    MarkSettingsChanged();
  }
  if (s.word != r->cable_sign_mode) {
    r->cable_sign_mode = s.word;
    MarkSettingsChanged();
  }
  return static_cast<int>(result);
}


}  // namespace analysissettings
