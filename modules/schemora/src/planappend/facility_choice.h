// The choice of the facility and field a plan append takes its pages from: the facilities of the
// projects folder listed with their version's colours, the facility of the current row read into
// the module's project data while the list is open, and everything of the open facility put back
// however the list ends.
#pragma once

#include <windows.h>

namespace schemora {

// The record-database unit a listed facility's project store is read as during the choice.
constexpr int kFacilityChoiceUnit = 12;

// Runs "ProjectSetForPlansAppendBox". On OK the chosen facility (another one: its name, header
// lines, field table, field texts and page-number offsets kept in the append state) and its
// current field become the append's source. The open facility's settings record, name, version
// code, project unit and field tables are as before whatever the dialog's end. Non-zero when a
// facility was chosen (0 also when a copy of the tables cannot be had).
int ChooseSourceFacility(HWND owner);
INT_PTR CALLBACK ProjectSetForPlansAppendDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The state text (resource id) and icon name the dialog shows for a facility of that version code
// whose data were read (`read`) with that current field.
struct FacilityFieldState {
  int text;
  const char* icon;
  bool confirmable;
};
FacilityFieldState FacilityFieldStateOf(bool read, int versionCode, int field, bool fieldExists);

}  // namespace schemora
