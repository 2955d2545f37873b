// The optical data dialog of one cable ("SetOpticalCableABox", "SetOpticalCableBBox",
// "SetOpticalPatchBox"): the fibre data the cable took from its type and, for a patch cable (an
// optical cable of at most two fibres whose ends lie in one mounting place, or made a patch by
// hand), the jack of each end, the connector material and a label per fibre and end. Opened for
// the cable of the edited mark (the cable mark modify dialog) or for the current row of the cable
// edit dialog, both on the module's work cable record; a change that needs another template ends
// the dialog with 2 and it is opened again, the undo copy kept.
#pragma once

#include <windows.h>

struct CableRecord;

namespace schemora {

constexpr int kUnknownConnectorMessage = 386;

// The template for the record's optical flags and fibres; *patch set for the patch template.
const char* OpticsTemplate(const CableRecord& record, bool* patch);

// For CurrentCable of the cable work state: 1 confirmed, 0 cancelled or refused (a beep without a
// current cable whose ends match the mark).
int EditCableOptics(HWND owner);
// For the current row of the cable edit table: 1 when the row took the edited record.
int EditListedCableOptics(HWND owner);
INT_PTR CALLBACK CableOpticsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void ShowCableOpticsData(HWND dialog);
// OK only while the work record differs from the copy taken at open.
void UpdateCableOpticsOk(HWND dialog);
// The owner's check boxes 2105 (optical), 2106 (patch), 2107 (patch option).
void ShowCableOpticalChecks(HWND dialog);
// The jack of one end through the master-database module's jack dialog: 1 when the code changed.
int ChooseOpticalJackNature(HWND owner, HWND button, void* jackCode);

}  // namespace schemora
