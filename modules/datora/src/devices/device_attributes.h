// The attributes of a device name: its three labels and its 64 extended attribute names, edited
// in "BovitettJellemzoBox" ("IEC_BovitettJellemzoBox" in IEC mode, with the name's IEC type),
// protected while nominal data of the name use them; the usage count behind the protection, the
// row drawing of the attribute list, and the description a nominal datum's cost record gets from
// the labels.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include <windows.h>

#include "devices/device_tree.h"
#include "libs/masterdialogs/device_attribute_use.h"

namespace datora {

constexpr char kInsertRowName[] = "<Insert>";
constexpr int kAttributeList = 1615;
constexpr int kAttributeNameField = 1614;
constexpr int kIecTypeCombo = 32110;

// The dialog's working state (window-free, so its rules can be tested on their own).
struct AttributeEditState {
  char labels[3][kDeviceLabelBytes] = {};
  char names[DEVICE_DATA_ROWS][DEVICE_DATA_NAME_BYTES] = {};
  char backup[DEVICE_DATA_ROWS][DEVICE_DATA_NAME_BYTES] = {};
  uint8_t labelUse[3] = {0, 0, 0};
  int16_t rowUse[DEVICE_DATA_ROWS] = {};
  int rowCount = 0;
  int current = 0;
  bool editable = false;
  int iecChoice = 0;        // 0 none, 1..29 the code
  int iecStored = 0;
  bool historyChanged[3] = {false, false, false};
};
AttributeEditState& AttributeEdit();

// The row count: the last named row + 1, and the new-entry row while editable and below 64.
int CountAttributeRows(const char (*names)[DEVICE_DATA_NAME_BYTES], bool newRow);
// The last row in use (-1 none): it and the rows before it stay where they are.
int AttributeProtectionLimit(const AttributeEditState& s);
bool IsNewEntryRow(const AttributeEditState& s, int row);
bool CanEditAttributes();
bool CanMoveAttributeRow(const AttributeEditState& s);
// Row operations; false (a beep) when refused.
bool InsertAttributeRow(AttributeEditState& s);
bool DeleteSelectedAttributeRows(AttributeEditState& s, const std::vector<int>& selected);
bool MoveAttributeRow(AttributeEditState& s, int to);
// The name typed for the current row (leading blanks removed): stored when it differs; on the
// new-entry row a fresh new-entry row follows. False when refused (an empty new-entry row).
bool TypeAttributeName(AttributeEditState& s, const char* text);
// The commit of the current row's name: 0 nothing or unchanged, 1 changed, 2 cancelled; a
// duplicate gives message 203, an empty ordinary row 210 (with OK and Cancel when asking).
int CommitExtendedAttributeName(HWND dialog, AttributeEditState& s, const char* text, bool asking);

// Owner-draw of a row of the attribute list (and of an extended data list with the value column).
void DrawAttributeListRow(const DRAWITEMSTRUCT* item, const char* name, bool newRow, bool marked, bool valueColumn,
                          const char* value);

// The use counts and the IEC class of a device name are shared with the selection library.
// Button 1819: the dialog run and its results stored.
void ExtendedAttributesCommand(HWND editor);
INT_PTR CALLBACK ExtendedAttributesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The cost record description of a nominal datum: the device name, ":" and the type name, the
// label lines and the extended rows while the text stays below 753 characters.
std::string BuildNominalCostDescription(const char* deviceName, const char* typeName,
                                        const char (*labels)[kDeviceLabelBytes], const char (*values)[kDeviceValueBytes],
                                        const char (*names)[DEVICE_DATA_NAME_BYTES],
                                        const char (*extended)[DEVICE_DATA_VALUE_BYTES], bool qualified);

}  // namespace datora
