// What the one-page print settings dialog and its preview share while the dialog runs: the
// printer's page, the preview settings, the values of the dialog's start, the drag state, and the
// host's state lent to the preview, given back on every way out.
#pragma once

#include <windows.h>

#include "core/printel_state.h"
#include "settings/page_print_set.h"

struct ApplDllVezMu;

namespace printel {

// The host's state the preview borrows: its drawing window, DC, rectangles and draw hook, its
// view, colour tables and three display fields. Taken when made, given back when destroyed.
class HostLoan {
 public:
  HostLoan();
  ~HostLoan();
  HostLoan(const HostLoan&) = delete;
  HostLoan& operator=(const HostLoan&) = delete;
  // The saved colour tables and display fields put back (the view stays as it is).
  void GiveBackColours() const;
  // The saved view put back and set.
  void GiveBackView() const;
  const int32_t* displayColours() const { return displayColours_; }
  // The preview drew into the host's screen: the host's window is drawn again when all is back.
  void MarkScreenLent() { screenLent_ = true; }

 private:
  ApplDllVezMu* host_ = nullptr;
  HWND* drawingWindow_ = nullptr;
  HDC dc_ = nullptr;
  RECT windowRectCopy_{}, windowRect_{}, viewRectCopy_{}, viewRect_{};
  void (*redrawHook_)(HDC) = nullptr;
  double viewValues_[4] = {};
  DrawPoint viewMin_{}, viewMax_{};
  int32_t viewPixels_[4] = {};
  int32_t settingsColours_[32] = {};
  int32_t sizeColours_[32] = {};
  int32_t displayColours_[9] = {};
  bool screenLent_ = false;
};

struct PrintDialogData {
  HWND dialog = nullptr;
  HostLoan* loan = nullptr;
  int paperWidth = 0, paperHeight = 0;       // millimetres
  int paperPixelsX = 0, paperPixelsY = 0;    // pixels
  PagePrintSet set;
  PagePrintSet startSet;                     // the preview settings as read
  OnePrintValues startValues;                // for the old-size button
  DrawingView startView;                     // the view of the dialog's start
  DrawingView shownView;                     // the view the preview shows
  bool newViewDue = true;
  int dragState = 0;                         // 0 none, 1..9 the frame dragged, 100 fields being shown
  OnePrintValues dragStart;
  POINT frameCorners[2] = {};                // the paper frame's corners in window pixels
  HWND example = nullptr;                    // the preview window
  int fill = 1;                              // the fill switch of the preview
};
PrintDialogData& PrintDialog();

// The working values of the dialog (the one-page settings' working copy).
OnePrintValues& Working();

}  // namespace printel
