// The information panels of the cable dialogs, painted line by line into a static control (or the
// popup's client area) instead of many controls: the core order question, the closing question of
// the cable edit dialog and the hover popup of a cable edit row. Each painter runs twice with the
// same code: a measuring pass that only computes sizes (so the window can be laid out to fit) and
// a drawing pass.
#pragma once

#include <string>

#include <windows.h>

#include "common/fieldfiles/cable_records.h"

namespace schemora {

constexpr int kPanelControl = 32102;
constexpr COLORREF kPanelBlue = RGB(0, 0, 255);
constexpr COLORREF kPanelRed = RGB(255, 0, 0);

// The label texts of the panels: module strings 254 "Törés:......", 255 "Érszám:......", 276 and
// 277 (the start and the far end's target switch), 280 (the core order) and the central library's
// 171 "-Hibás-....", each filled once with its starting contents kept when the string is missing.
const char* PanelLabelText(int id);

// A cable's fibre texts (from the fibre code and wavelength index at the start of its type data):
// 0 the nature, 1 the size followed by "[µm]", 2 the wavelength followed by "[nm]"; "-" for each
// while unset.
std::string FibreTexts(const CableTypeData& typeData, int which);

// One text of a panel line at the row rectangle's left edge plus x: drawn with draw set, otherwise
// the column width is raised to x + extra + the text's width where that is larger; with advance the
// row's top moves down by the text's height + 2. An empty text counts as one blank. Returns the
// text's width.
int DrawPanelText(HDC dc, int draw, RECT* row, int x, int extra, int* width, int advance, const char* text);

// One panel being measured or drawn (draw 0: only measured): the device context of the panel
// control (or a popup) in its owner's font, the row rectangle whose top is the current line.
struct SummaryPanel {
  HWND window = nullptr;  // the panel control or the popup
  HWND owner = nullptr;   // the window the icons go to
  HDC dc = nullptr;
  HFONT font = nullptr, bold = nullptr, old = nullptr;
  int draw = 0;
  RECT client{}, row{};
  int lineHeight = 0;

  SummaryPanel(HWND panel, HWND iconOwner, HFONT boldFont, int drawFlag);
  ~SummaryPanel();
  SummaryPanel(const SummaryPanel&) = delete;
  SummaryPanel& operator=(const SummaryPanel&) = delete;

  // The owner's font, or the bold one.
  void Font(bool boldFont);
  void Colour(COLORREF c) { SetTextColor(dc, c); }
  int Width(const std::string& text);
  // The text at x from the row's left edge (DrawPanelText).
  int Text(int x, const std::string& text, int* width = nullptr, int extra = 0, int advance = 0);
  void Next() { row.top += lineHeight; }
  // A black line 4 pixels above the current line, the line moved down by 6 + lower.
  void Separator(int lower = 0);
  // The text right-aligned in the row.
  void Right(const std::string& text);
  void Centre(const std::string& text);
  // An icon of the module's resource library in the owner's left margin at the current line (or
  // at y).
  void Icon(const char* name, int y = -1);
};

// The panel control 32102 of a dialog takes the height a measuring pass returned (and 4 pixels
// more); the controls below it move and the dialog grows or shrinks by the difference.
void FitDialogToPanel(HWND dialog, int height);

// The core order question "QuestionForKabelErBox": the work cable, its core counts and the verdict
// (OK disabled when no core moves). The bottom of the last line.
int DrawCoreOrderSummary(HWND dialog, HFONT bold, int draw);
// The closing question of the cable edit dialog: one line per kind of change counted, the total of
// the changes. The height used.
int DrawCableEditSummary(HWND dialog, HFONT bold, int draw);
// The hover popup of a cable edit row: every field as stored, each changed one's new value in red
// beside it. The measuring pass sizes the popup to fit.
void DrawCableRowPopup(HWND popup, HFONT bold, int draw);

}  // namespace schemora
