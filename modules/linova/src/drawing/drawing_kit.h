// What the drawing commands share: the host's drawing settings, the current write layer, the
// input codes of the steps and the style slots of the project settings.
#pragma once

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
// The host's drawing settings (null while the host record has none).
DrawingSettingsBlock* Drawing();
// The write layer of the drawing-size block.
int CurrentLayer();
bool SamePoint(const DrawPoint& a, const DrawPoint& b);
// The current style into the project's slot when they differ; the project settings are marked
// changed then. Only a step that writes a record calls it.
void TakeStyleIntoSlot(LineStyleData* slot, const LineStyleData& current);
// The rubber segment of a line command from the buffer's last point to the cursor (turned into the
// segment's end by toEnd, null: the cursor itself) in XOR mode, with the offsets at the cursor. The
// host's flags: erase the segment drawn last, draw the new one; a call with neither reports the
// command's error code.
void RubberSegmentFromLastPoint(int flags, const char* errorCode,
                                DrawPoint (*toEnd)(const DrawPoint& from, const DrawPoint& cursor));

}  // namespace linova
