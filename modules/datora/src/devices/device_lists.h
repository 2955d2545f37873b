// The device tree in a dialog's controls: the four list boxes, the nominal list control, the
// label fields, the short code, the texts of the current choice and the preview of the current
// type, kept consistent with the working lists of device_tree; the cascade of a choice down to
// the nominal datum and the enabling of the command buttons. The controls are those of the
// editor "KeszulekBox" and of the selection library's device dialogs, which use the same ids;
// nothing here depends on the editor's dialog procedure.
#pragma once

#include <windows.h>

#include "common/lists/list_control.h"
#include "devices/device_tree.h"

namespace datora {

enum DeviceControl {
  kMainGroupText = 1601, kMainGroupList = 1602, kGroupText = 1611, kGroupList = 1612,
  kNameText = 1621, kNameList = 1622, kTypeText = 1632, kTypeList = 1633,
  kNominalListControl = 1652, kValue1 = 1653, kValue2 = 1654, kValue3 = 1655,
  kLabel1 = 1628, kLabel2 = 1629, kLabel3 = 1630, kShortCode = 1631,
  kTerminalCheck = 1108, kPreviewPlace = 1670, kNominalButton = 1657
};

// The descriptor of the nominal list control ("NominalList", three columns, titles from 20691).
ListControlDesc& NominalListDesc();
// The list window of the nominal list control (set by the dialog that created it).
HWND& NominalListWindow();
// The buffer the preview's drawing is read into (the symbol drawing store while the editor runs).
void SetPreviewBuffer(void* buffer);

// ---- Choosing (each refills its own control and cascades down) ----
void SelectMainGroupEntry(HWND dialog, int index, bool refill);
void SelectGroupEntry(HWND dialog, int index, bool refill);
void SelectDeviceNameEntry(HWND dialog, int index, bool refill);
void SelectDeviceTypeEntry(HWND dialog, int index, bool refillNominals, bool refillTypes);
void SelectNominalEntry(HWND dialog, int index, bool store, bool refill);
// The nominal list control's selection callback.
void NominalListRowSelected(HWND dialog, LPARAM row);
// Loads the tree down the remembered selection (the editor's start): a remembered element of 1
// or above is kept as it is, else the first entry of its list.
void LoadTreeDownSelection();

// ---- Filling ----
void FillMainGroupList(HWND dialog);
void FillGroupList(HWND dialog);
void FillDeviceNameList(HWND dialog);
void FillTypeList(HWND dialog, bool refill);
void FillNominalListControl(HWND list, ListControlDesc* desc);
void UpdateNominalControls(HWND dialog, bool show, bool refill);
void ShowDeviceNameLabels(HWND dialog);
// The typed labels and short code of the current device name written where they changed.
void StoreDeviceNameLabels(HWND dialog);
void ResetNominalTexts();
// Every control of the tree filled from the working state.
void FillAllDeviceControls(HWND dialog);
// The LVN_GETDISPINFOA of a list whose rows take their texts from `text` (row = item data):
// true when the notification was one.
bool AnswerListDisplayInfo(const NMHDR* notification, std::string (*text)(int row, int column));
// The display text of nominal column c (0..2) of a row.
std::string NominalCellText(int row, int column);
// The column titles of the nominal list: the defined labels, "-" for an undefined one.
std::string NominalColumnTitle(int column);

// ---- Enabling ----
// The edit permission of the host record.
bool DeviceEditPermission();
void ApplyDeviceEnabling(HWND dialog);

// ---- Drawing ----
void DrawTypeListItem(const DRAWITEMSTRUCT* item);
void DrawNominalListItem(const DRAWITEMSTRUCT* item);

// ---- Preview ----
void InitPreviewView();
// Drawing store 1 made current and the type's drawing read into buffer (see ReadDeviceTypeDrawing).
int LoadDeviceTypeGraphics(int unit, int deviceType, void* buffer);
void PaintPreviewWindow();
void RefreshPreviewWindow();
void RestorePreviewWindowView();
// The current type's stored drawing read again into the preview and the preview repainted.
void ReloadCurrentTypePreview();
// The preview window switched off (while another window of the editor is open) or on again.
void EnablePreviewWindow(bool enable);
// The symbol stores the current type's circuit symbols come from (none for a type without them)
// opened as the type's mounting picture opens them (a store that does not open is reported by its
// opening) and closed again, and the preview prepared again from the type's stored drawing.
void OpenSymbolDataBasesForDevice(HWND window);

// System-menu item 397 (central string 1536, the default place) and a separator at the top of
// the system menu.
constexpr int kDefaultPlaceCommand = 397;
void AddDefaultPlaceMenuItem(HWND dialog);

}  // namespace datora
