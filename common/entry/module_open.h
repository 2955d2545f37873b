// Opening and closing the current project and field for a drawing module: the project store and
// its version code, the settings record, the field store and its plan state, the SQLite project
// database, the rights that follow from the version code and the files, the planning-time log of
// the field, the jumps of the log viewer, and the host's redraw callback that draws the module's
// overlay and the title block of the page.
#pragma once

#include <stdint.h>

#include <vector>

#include <windows.h>

#include <drawcore.h>

#include "common/pages/page_format_shift.h"

WIN32_BEGIN_DECLS

// 0: the project and the field are open; 1: the module cannot work (a message was shown, or a
// store failed to open).
int OpenModuleFieldData(void);
// Saves the plan state and the current page, adds the planning time, closes the stores and the
// SQLite project database and saves the title block.
void CloseModuleFieldData(void);
// Brings the field store's signature up to the current one (version code 39, writable store);
// 0 ok, 1 error.
int CheckFieldDataSignature(int unit);

// Planning time (level 0, element 10, segment 1 of the field store, at most 64000 bytes).
void UpdatePlanningTimeLog(void);
void AddPlanningTime(int seconds, uint8_t* log, int* length);
void ConvertPlanningTimeLogV700(uint8_t* log, int length);
// Shifts each character up to the terminating zero (at most length) forward (direction 1) or back
// (any other value); a text shifted forward and back is the text again, and no character becomes
// the terminating zero.
void ScramblePlanningLogText(char* text, int length, int direction);

// The log viewer's jumps (command 2051).
void SwitchToField(int field, int page);
// The host's redraw callback (ApplDllVezMu +6343).
void DrawModuleOverlay(HDC dc);

WIN32_END_DECLS

namespace common {

constexpr int kPlanningLogBytes = 64000;

// The library's open state.
struct ModuleOpenState {
  bool moduleStarted = false;     // the open succeeded; the redraw callback draws from now on
  DWORD planningStart = 0;        // tick count of the open
  bool suppressMissingField = false;  // a missing field ends the open without a message (once)
  char* pasteData = nullptr;      // the paste store, taken at the open
  int masterDataUnit = -1;        // the module's master-data unit and a further unit, closed by
  int furtherUnit = -1;           // the close when open
};
ModuleOpenState& ModuleOpen();

// One item of the planning-time log as read back.
struct PlanningLogItem {
  int tag;           // 254 program version, 253 user, 252 a day's time
  char text[38];     // 254 and 253: the text in the clear
  int year, month, day;
  int32_t seconds;   // 252
};
// The items of a log (version "V8.00", texts unscrambled); empty for a log of another version.
std::vector<PlanningLogItem> ReadPlanningLog(const uint8_t* log, int length);

// The log viewer's operation on its selected line (letter '-' or 'A' to 'J'): for '-' and 'A' to 'F'
// goes to the line's field and page when the viewer gives its position (else beeps), then lets the
// viewer mark the line for the page now shown; the window redraw's result. The marks carry the
// module's code in the log (a module whose code is not its plan kind names it; -1: the current plan
// kind).
int GoToLogPosition(char letter, int moduleCode = -1);
// Command 2051: the command text ("Viewer %c") names the viewer and the letter; 0 when it is not the
// log viewer's.
int OnLogViewerGoTo(const char* commandText, int moduleCode = -1);

// The page output of the module's drawing (the title block): every record is handed to the output
// callback, the system text fields of the title block replaced by their texts.
using PageRecordOutput = void (*)(int recordType);
void OutputPageRecords(int scale, DrawingStoreDescriptor* drawing, const DrawPoint* viewWindow,
                       PageRecordOutput output);

}  // namespace common
