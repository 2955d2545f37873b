// The materials that belong to a device: the module-wide working table the label plate dialog
// and the device append dialog edit, its list 1906 "ApparetMaterialTab", the row dialog
// "KapcsoltMegadasBox", the row operations (new, insert, modify, delete, move) and the list's
// callbacks and context menu. The rows stay packed at the front of the table.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "common/devices/device_records.h"
#include "common/lists/list_control.h"

namespace schemora {

constexpr int kMaterialRows = DEVICE_COST_ENTRIES;
constexpr int kMaterialListControl = 1906;

// The row under edit; the material chooser reads and writes it while the row dialog is open.
struct MaterialRowBuffer {
  double quantity = 1.0;
  int32_t number = 0;
  char code[15] = {};
  char name[41] = {};
  ManufacturerRef maker = {};
};

struct MaterialRowsState {
  DeviceMaterialTable table = {};
  int count = 0;    // 0..12
  int current = 0;  // 0..11
  MaterialRowBuffer buffer;
};
MaterialRowsState& MaterialRows();
// The descriptor of list 1906 (widths kept under "ApparetMaterialTab").
ListControlDesc& MaterialListDescriptor();

// The number of leading rows with a quantity above 0.
int CountMaterialRows(const DeviceMaterialTable& table);
// The working table taken from a saved copy; count and current row set up (row 0).
void LoadMaterialRows(const DeviceMaterialTable& saved);

// The texts of row i: the maker's display text, the article code, the name and the quantity
// ("%.2f" and " *" with a material number, two blanks without).
void MaterialRowText(int row, int column, char* out, int size);
// Refills list 1906 of the dialog with the current row `select` and sets 1315, 1316 and 1318.
void FillMaterialRowList(HWND dialog, int select);
// -1 append, -2 insert at the current row, 0..11 modify that row: 0 when a row was stored.
int EditMaterialRow(HWND dialog, int mode);
// The current row moved to `target`; the list refilled.
void MoveMaterialRow(HWND dialog, int target);
// The current row taken out; the rows behind it move up.
void DeleteMaterialRow();
INT_PTR CALLBACK MaterialRowDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The commands 1315, 1316, 1318 and 1319 of an owning dialog: 1 when the table changed (the
// owner then runs its change check), 0 otherwise (also for other ids).
int MaterialRowCommand(HWND dialog, int id);
// A dragged row released over `item` (-1: outside every item, which deletes the current row).
void MaterialRowDropped(HWND dialog, int item);

void MaterialListSelect(HWND dialog, LPARAM item);
void MaterialListDeleteKey(HWND dialog);
void MaterialListInsertKey(HWND dialog);
void MaterialListDoubleClick(HWND dialog);
void MaterialListContextMenu(HWND dialog);
// The captions of the context menu: new, insert, modify, delete (each with its key hint).
void MaterialMenuCaptions(char captions[4][64]);
// The New / Insert / Modify / Delete popup menu of a list at the cursor, posting the four commands
// to the dialog: New and Insert greyed on a full list, Delete unless allowed.
void ShowListEditMenu(HWND dialog, const int commands[4], int full, int canDelete);

}  // namespace schemora
