// The DXF export of the page: the resource library Gatrix with the settings dialog "DxfNevBeall",
// the progress window "DxfKeszulBox" around the writer, and the [DxfExport] settings.
#pragma once

#include <windows.h>

namespace printel {

constexpr int kDxfFileItem = 2001, kDxfFolderItem = 2002, kDxfBrowseButton = 2004;
constexpr int kDxfVersionCombo = 1006;
constexpr int kDxfLineWidthCheck = 1004, kDxfInvisibleCheck = 2011, kDxfBackgroundCheck = 2012;
constexpr int kDxfHelpButton = 21005, kDxfAboutButton = 21006;
constexpr int kDxfExportButton = 128001;  // the toolbar button shown pressed while the dialog is up
constexpr int kDxfHelpTopic = 334;
constexpr char kDxfVersionText[] = "V10.1.220410";

// The whole export: Gatrix loaded ("LoadLibrary ERROR" with its path and nothing written when it
// is missing), the settings read, the dialog, the library freed.
void DxfExportPage();

INT_PTR CALLBACK DxfNevBeallDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The version that OK takes: the selected entry's item data, 2000 when none is selected or its
// data is no version id.
int ChosenDxfVersion(HWND combo);
// The entry the dialog opens on: the one whose data equals the stored id, else the last.
int OpeningDxfVersionIndex(const int* ids, int count, int storedId);

}  // namespace printel
