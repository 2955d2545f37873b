// The nominal data of a device type: a new datum (1657), a copy of the current one under new
// values (1661), a modification with its life flags (1658), the view of a datum's extended data
// without edit permission, and the deletes of a datum (1660) and of a whole type with its data
// (1637). The entry dialogs "SetAdat1Box".."SetAdat3Box" (values only) and "SetBov1Box"..
// "SetBov3Box" (values and the extended nominal data list), each with a "...Life" twin for the
// life flags, chosen by the number of labels the device name has set. Every datum written gets
// its article code (typed, or generated) and a cost record whose description follows its names.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "common/masterdata/device_name_data.h"
#include "devices/device_tree.h"

namespace datora {

constexpr int kDeviceDataList = 1615;
constexpr int kDeviceDataName = 32101;
constexpr int kDeviceDataText = 32103;
// What a device data value may hold, so that the stored value reads back whole.
constexpr int kDeviceDataTextChars = 63;

// The working state of the entry dialogs.
struct NominalEntryState {
  int labelCount = 0;                                      // 1..3
  char values[3][kDeviceValueBytes] = {};
  char joined[kDeviceNominalTextBytes + 1] = {0};
  char extended[DEVICE_DATA_ROWS][DEVICE_DATA_VALUE_BYTES] = {};
  char backup[DEVICE_DATA_ROWS][DEVICE_DATA_VALUE_BYTES] = {};
  int modifiedRow = -1;                                    // left out of the duplicate test
  int32_t flags = 0;                                       // life flags 4, 2, 1
  bool withData = false;                                   // the "SetBov" family
  bool life = false;                                       // the "...Life" twins
  bool editable = false;
  int rowCount = 0;                                        // rows of the extended data list
  int current = 0;
  HWND anchor = nullptr;                                   // the button that opened the dialog
};
NominalEntryState& NominalEdit();

// The template of n (1..3) set labels.
const char* NominalEntryTemplate(int n, bool withData, bool life);
// The values typed for OK: 210 for an empty first value, 203 when their joined text (into
// joined) equals another entry of the nominal list than the modified one, else 0.
int CheckNominalEntry(NominalEntryState& s);
// Rows of the extended data list: as many as the highest row whose name or text is set.
int CountDeviceDataRows(const char (*names)[DEVICE_DATA_NAME_BYTES], const char (*values)[DEVICE_DATA_VALUE_BYTES]);

// 1657 (create true: new, or view without edit permission) and 1658 (modify).
void EditNominalDatum(HWND editor, bool create, int anchorId);
// 1661: a new datum from the current one, its values first shown with "?" as first character.
void NewNominalDataCommand(HWND editor, int anchorId);
// 1660 and 1637, each after the use check.
void DeleteNominalDataCommand(HWND editor);
void DeleteDeviceTypeCommand(HWND editor);

// The dialog procedures of the four template families; 1 for OK, 0 for Cancel.
INT_PTR CALLBACK NominalDataDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK NominalDataLifeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK NominalDataWithAttributesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK NominalDataWithAttributesLifeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Row handlers of the extended nominal data list.
void SelectDeviceDataRow(HWND dialog, LPARAM row);
void EditDeviceDataRowInPlace(HWND dialog);
// The text (leading blanks removed, at most 63 characters) into the current row: 1 when it changed.
int CommitDeviceDataRowText(HWND dialog, const char* text);

}  // namespace datora
