// The plan-marker commands (plan_marker_commands.cpp) and the dialogs they open, as the list
// dialog and the page upkeep share them.
#pragma once

#include <string>

#include <windows.h>

namespace hubrix {

// 1 when the current record (of that type) is a mark that the running command counts: of the
// current marker, or of any with the all-markers flag; the earlier codes only with the widened
// flag. *marker gets its marker.
bool IsCurrentMarkerRecord(int type, int* marker);
// The element buffer's record (of that type) has a point outside the rectangle.
bool IsRecordOutsideArea(int type, double x1, double y1, double x2, double y2);
// Deletes the current record and the further parts of the same mark under the point; page upkeep.
void DeleteMarkerRecordAtPoint(int type, int marker);
// Deletes every counted mark of the sheet (one undo step); 1 when something was deleted.
int DeletePageMarkersNow();
void SetMarkerDeleteMode(bool allMarkers, bool widened);
// The host's hooks (+9929, +9933), put in at installation.
void InstallMarkerHooks();
// The label of the rounded-rectangle rubbers.
std::string RoundedRubberLabel(double dx, double dy, double radius);

// The dialogs: the list dialog (31724), the radius dialog (1 OK, 2 measure, 0 Cancel; `measured`
// starts from the host's measured distance) and the text dialog (1 OK, 0 Cancel).
void ShowMarkerSetBox();
int ShowMarkerRadiusBox(HWND owner, bool measured);
int ShowMarkerTextBox(HWND owner);

}  // namespace hubrix
