// Several chosen parts placed together as one group: laid out in a row in the placing direction
// with the settings' gap, moved over the sheet with a marker for every cell each part would
// cover, turned in the position box, and stored at once (each part's cells, graphic and
// placement, the frame around the row and the mechanical link line as tagged line records).
#pragma once

#include <functional>
#include <vector>

#include <windows.h>

#include "common/devices/device_records.h"

namespace schemora {

// Graphic types of the group's frame and link line records.
constexpr int kGroupFrameTag = 10501, kGroupLinkTag = 10502;

struct PartExtent {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
};
// One part of the group: its index, its origin and its place in the group (1 first, 2 middle,
// 3 last).
struct GroupSlot {
  int part = -1;
  double x = 0, y = 0;
  int position = 1;
};
// The row of parts (given in their order of choosing) in direction 0 right, 1 up, 2 left or
// 3 down from the point, each further part `gap` units beyond the end of the one before.
std::vector<GroupSlot> LayOutGroupRow(const std::vector<int>& parts, int rotation, double x, double y, double gap,
                                      const std::function<PartExtent(int part)>& extent);
// The chosen parts' row at the point for the rotation, from their symbol frames and the gap.
std::vector<GroupSlot> CurrentGroupLayout(int rotation, double x, double y);
// 1 when every part of the layout is a symbol part of the current device.
int GroupLayoutInsideDevice(const std::vector<GroupSlot>& slots);

// The label position (0..23) of a first or last part turned for the direction.
int MirrorLabelPosition(int direction, int position);
// The label of a group part from the settings' label record of its place (1 first, 2 middle,
// 3 last): the option and no-label bytes from Set-i, the label switches, position (mirrored for
// the first and last part), angle and text from From-i, Poz-i, Rotate-i and PartName-i.
void ApplyGroupLabel(int position, int rotation, DevicePartRecord& part);

// The frame rectangle around the row (x, y, width, height) with the settings' margins turned
// with the row, and the link line (its start point and length along the row).
void GroupFrameRectangle(int rotation, const std::vector<GroupSlot>& slots, double out[4]);
void GroupLinkLine(int rotation, const std::vector<GroupSlot>& slots, double* startX, double* startY, double* length);

// The layer of the frame and link line: by name the last defined layer of that name; else the
// kept number, an undefined one giving the host's write layer.
int ResolveMultiLayer(int byName);

void PrepareGroupRubberImage();
void StartGroupPlacement();
void PlaceGroupStep();
void GroupRubber(int flags);
void RedrawGroupPreview();
INT_PTR CALLBACK GroupPositionDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void DrawGroupPreview(double x, double y, double angle);
void DrawGroupCellMarkers(int rotation, double x, double y);
// 0 when every part of the group fits at the point, else the first failing result.
int CheckGroupPlacementFree(int rotation, double x, double y, HWND owner);
// The group stored at the cell: 1 done; 0 when a part of the layout lies outside the device, and
// then nothing was marked, stored or drawn.
int StoreGroupParts(int rotation, int column, int row);

}  // namespace schemora
