// What the drawing commands share: the host's drawing settings, the current write layer, the
// input codes of the steps and the style slots of the project settings; and the owner-drawn
// preview and spin buttons of their settings dialogs.
#pragma once

#include <string.h>

#include <windows.h>

#include <drawcore.h>

struct ApplDllVezMu;
struct ProjectSettingsRecord;

namespace linova {

// The step input codes besides a point (1) and the finish (2).
constexpr int kBackInput = 101;
constexpr int kRestartInput = 105;
constexpr int kRestartOtherInput = 106;

// The host record, the project settings and the module's resource library as the module entry
// keeps them (null before the entry).
ApplDllVezMu* HostRecord();
ProjectSettingsRecord* ProjectSettings();
HINSTANCE ModuleResources();
// The host main window, owner of the module's dialogs (null before the entry).
HWND HostMainWindow();
// The host's drawing settings (null while the host record has none).
DrawingSettingsBlock* Drawing();
// The write layer of the drawing-size block.
int CurrentLayer();
bool SamePoint(const DrawPoint& a, const DrawPoint& b);
// The project settings marked changed (saved at the module's exit).
void MarkProjectSettingsChanged();
// The current style (line, text or point-mark settings) into the project's slot when they
// differ; the project settings are marked changed then. Only a step that writes a record calls it.
template <class Style>
void TakeStyleIntoSlot(Style* slot, const Style& current) {
  if (!slot || memcmp(slot, &current, sizeof current) == 0) return;
  *slot = current;
  MarkProjectSettingsChanged();
}
// The point-input buffer written as one line record in the current line style on the current
// layer, with the graphic type for this record only; drawn when asked.
void WriteBufferedLine(int graphicType, bool draw);
// The buffered line (two points or more) drawn (mask 1) or erased (mask 0).
void DrawBufferedLine(int mask);
// The rubber segment of a line command from the buffer's last point to the cursor (turned into the
// segment's end by toEnd, null: the cursor itself) in XOR mode, with the offsets at the cursor. The
// host's flags: erase the segment drawn last, draw the new one; a call with neither reports the
// command's error code.
void RubberSegmentFromLastPoint(int flags, const char* errorCode,
                                DrawPoint (*toEnd)(const DrawPoint& from, const DrawPoint& cursor));

// WM_DRAWITEM, WM_TIMER and WM_DESTROY of a settings dialog with an owner-drawn preview and spin
// buttons (isUp and isDown tell them), whose held click repeats on the timer: the preview painted
// or the button drawn, the repeat served, the timer ended with the dialog. The dialog procedure's
// answer.
struct PreviewSpinControls {
  int preview;
  void (*paintPreview)(HWND dialog);
  bool (*isUp)(int id);
  bool (*isDown)(int id);
  UINT_PTR timer;
};
INT_PTR PreviewSpinMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, const PreviewSpinControls& c);

}  // namespace linova
