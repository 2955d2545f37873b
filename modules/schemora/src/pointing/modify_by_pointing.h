// Editing on the sheet by pointing: command 13030 (menu 10101) opens the editor of whatever the
// clicked cell holds; while the pointer moves its cursor tells whether the cell holds a page
// connection or bus-wire reference that can be followed, and the finish answer follows it to its
// target page, also in another field. Command 16007 only follows, command 10107 opens the device
// data of a symbol without device. The device editors hand the command back through
// ResumePointingCommand when they end.
#pragma once

#include <drawcore.h>

#include "grid/connect_targets.h"
#include "pageconnect/pointing_steps.h"

namespace schemora {

constexpr int kModifyByPointingCommand = 13030;
constexpr int kGoToTargetCommand = 16007;
constexpr int kEditSymbolWithoutDeviceCommand = 10107;

// The cursor the pointing commands show over the cell (the point for the search of a drawn wire
// line) and the link it can follow (target.has).
const char* PointingCursorForCell(int column, int row, const DrawPoint& point, CellLinkTarget* target);

void StartModifyByPointing();
void ModifyByPointingStep();
void ConnectCursorFeedback(int flags);
// Follows JumpTarget: to its page in the current field or in another field. Restarts 13030 or
// 16007 when one of them is running. 1 when the target page was made current, else 0.
int GoToPageConnectTarget();
void StartGoToTarget();
void GoToTargetStep();
void StartEditSymbolWithoutDevice();
void EditSymbolWithoutDeviceStep();
// The box device data (box > 0) or the device assignment of a symbol without device, after the
// element data resume selector was set; the editor's result (non-zero: the pick goes on).
int OpenSymbolElementData(int column, int row, int symbol, int box, int resume, int highlight);
// The element data resume selector: 0 restarts 13030, 2 nothing, any other value 10107.
int& ElementDataResume();
void ResumePointingCommand();

}  // namespace schemora
