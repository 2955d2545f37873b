// The panel position dialog: a terminal-type device sits on one of the 62 strips ("panels") of
// its mounting place, at the start, at a numbered position 1..1022 or at the end (9999). The
// radios 500 (start), 501 (end) and 502 (number), edit 503, the arrows 504 (up) and 505 (down) and
// the strip combo 10207 behave the same in every module that shows the dialog; what differs
// (its template, the words shown, the range message, the help, what OK stores, further controls)
// is the carrying module's, given through a PanelPositionBox.
#pragma once

#include <stddef.h>

#include <windows.h>

struct ProjectSettingsRecord;

namespace panelposition {

constexpr int kPanelStart = 0;
constexpr int kPanelEnd = 9999;
constexpr int kPanelLastPosition = 1022;
constexpr int kPanelCount = 62;

constexpr int kPanelCombo = 10207, kStartRadio = 500, kEndRadio = 501, kNumberRadio = 502, kPositionEdit = 503;
constexpr int kUpButton = 504, kDownButton = 505, kHelpButton = 2082;
constexpr int kRepeatTimer = 32000;

// The words of a module: the strip word of the combo rows and the texts edit 503 shows for the
// start and the end.
struct PanelWords {
  const char* strip;
  const char* start;
  const char* end;
};

// The radios, edit 503 and the arrows for a position (0 or less the start, above 1022 the end);
// the number shown is the position plus the offset.
void ShowPanelPositionChoice(HWND dialog, int position, int offset, const PanelWords& words);
// The arrows' steps; *beep set when the step is refused at an end.
int PanelPositionUp(int position, bool* beep);
int PanelPositionDown(int position, bool* beep);
// "%-2i.<strip word>/" and the start word (0 or below), the end word (9999) or "%4i." of the
// position: the project's default position as the main dialogs show it.
void FormatDefaultTerminalPosition(int strip, int position, const PanelWords& words, char* out, size_t size);

// One open dialog: the working values and the carrying module's part. The dialog keeps a pointer
// to its box in its user slot, so a box may open another one from a control of its own.
class PanelPositionBox {
 public:
  virtual ~PanelPositionBox() = default;

  int position = kPanelStart;
  int panel = 0;                     // 0..61
  int offset = 0;                    // added to every position shown or typed
  bool fixedPanel = false;           // the combo is disabled: the device stays on its strip
  PanelWords words{};
  HINSTANCE resources = nullptr;     // of the range message
  int rangeMessage = 0;              // a typed number outside 1..1022, "%i -%i- %i"
  const char* downFormat = "%i";     // edit 503 after a step down
  int showing = 0;                   // the dialog writes 503 itself: its change is not the user's

  // The combo row of strip i ("%-2i.<strip word>").
  virtual void StripRow(int i, char* out, size_t size) const;
  // After the controls are filled and shown.
  virtual void Started(HWND) {}
  // A different strip was chosen.
  virtual void StripChosen(HWND) {}
  // A control of the module's own; true when handled and the choice is to be shown again.
  virtual bool OtherCommand(HWND, int /*id*/, int /*code*/) { return false; }
  // Messages the dialog does not route itself (tool tips and the like).
  virtual void OtherMessage(HWND, UINT, WPARAM, LPARAM) {}
  virtual void Destroyed(HWND) {}
  virtual void Help(HWND dialog) = 0;
  // OK and a double click in the combo: the choice into the module's record.
  virtual void Store(HWND dialog) = 0;
};

// The procedure every template of the dialog runs (lParam of WM_INITDIALOG: the box).
INT_PTR CALLBACK PanelPositionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The dialog `name` of `resources` over the owner, placed right of `anchor` (the owner when
// null); 1 when the user confirmed, else 0.
int RunPanelPositionBox(HWND owner, HINSTANCE resources, const char* name, DLGPROC proc, HWND anchor,
                        PanelPositionBox* box);

// The project's default strip and position of terminals without their own (+225, +221): OK
// stores them and marks the record changed only when the choice differs from what it holds.
class DefaultTerminalPositionBox : public PanelPositionBox {
 public:
  explicit DefaultTerminalPositionBox(ProjectSettingsRecord* settings);
  void Store(HWND dialog) override;
  bool changed = false;  // set by Store when the record took a new choice

 private:
  ProjectSettingsRecord* settings_;
};

}  // namespace panelposition
