// The cost data entry of a master-data element: the dialog "KoltsegMegadasBox"
// ("KoltsegMegadasBoxRus" under the GOST standard) over the module's cost record, with the list
// of up to twelve connected items ("MiscAppendeList") and their dialog "KapcsoltMegadasBox". One
// routine that every library offering cost entry carries; what depends on the library (the
// article-code lookup, the material picker, the scope's flags) comes through CostEntryHooks.
#pragma once

#include <stdint.h>

#include <string>

#include <windows.h>

#include "common/masterdata/element_records.h"

struct ManufacturerRef;

namespace common {

constexpr int kConnectedItems = 12;
constexpr int kCostDescriptionChars = 755;

// What the carrying library supplies.
struct CostEntryHooks {
  // The article code looked up: 0 found (the material element set or kept), 1 unknown.
  int (*findMaterial)(const char* code, int* material) = nullptr;
  // The material picker: 1 when a material was chosen (element, name 41, code 15 and maker set).
  int (*pickMaterial)(HWND owner, int flags, int* material, char* name41, char* code15, ManufacturerRef* maker) = nullptr;
  // The picker's scope flags (0x22, 0x28, 0x24 or 0x20).
  int (*pickerFlags)() = nullptr;
  // True in the manufacturer scope.
  bool (*manufacturerScope)() = nullptr;
  // Whether the record may be edited (null: the module's edit permission in Ond); false shows the
  // read-only form whatever the caller asked.
  bool (*editAllowed)() = nullptr;
};
CostEntryHooks& CostEntry();

// ---- The connected items of a cost record (window-free) ----

// The leading slots whose quantity is above 0.
int ConnectedItemCount(const CostDataRecord& cost);
ManufacturerRef& ConnectedItemMaker(CostDataRecord& cost, int slot);
// The item at index taken out, the later ones moved up, the slots after the count zeroed;
// *selection moves up when the last (not the first) item went. False when index is not an item.
bool RemoveConnectedItem(CostDataRecord& cost, int index, int* selection);
// The item at from put at to, the ones between shifted by one towards the gap.
bool MoveConnectedItemTo(CostDataRecord& cost, int from, int to);
// Items without a maker dropped, the later ones moved up.
void DropConnectedItemsWithoutMaker(CostDataRecord& cost);
// The quantity buttons: up gives value + 1 (1 below 1), down value - 1, refusing (a beep) at
// exactly 1 and setting 1 below it.
double StepQuantity(double value, bool up, bool* beep);

// ---- The dialog's fields (window-free) ----

// A number typed into a price, hours, GOST or quantity field, with a comma or a point as the
// decimal separator and optionally the field's unit text after it: false when the text is not a
// complete number, the value then not touched.
bool ParseCostNumber(const char* text, const char* unitText, double* value);
// The price source of the first letter of a source combo text: "B" 1, "A" 2, else 0.
int PriceSourceOfText(const char* text);
// The source combo's entries ("F= ...", "B= ...", "A= ...") and the two unit texts, built from
// the central library's strings on first use.
const char* PriceSourceEntry(int index);
const char* PriceUnitText();
const char* HoursUnitText();

// The typed fields of one OK, to be compared with the record.
struct CostEntryFields {
  std::string description, quantityUnit, manufacturer, source;
  std::string price, hours, gost;
  bool gostShown = false;
};
// Applies the typed fields to the record: true when anything changed. openedLength is the
// description's length when the dialog opened: a longer description forces source 0. A number
// field that does not read whole keeps the record's value and sets *badNumber.
bool ApplyCostEntryFields(CostDataRecord& cost, const CostEntryFields& fields, size_t openedLength, bool* badNumber);

// ---- The dialogs ----

// Reads the cost record of the element, runs the dialog and, after OK of an editable dialog that
// changed the record, writes it back: 1 after OK (with or without a write), 0 after Cancel, the
// negative result of a failed write.
int RunCostEntry(HWND window, int unit, int level, int element, int segment, int editable, int connectedItems);
INT_PTR CALLBACK CostEntryDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void InitCostEntryDialog(HWND dialog);
// The values of the history section ("Modul%i" up to the first missing or empty key) added to the combo.
void AppendComboHistory(HWND dialog, int comboId, const char* section, const char* fileName);
// The list rows: maker, code, name and "%7.2f" of the quantity with "*" for a linked material.
void FillMiscAppendeList(HWND list);
// The item dialog on index (-1 a new item): 0 when an item was added or changed, 1 otherwise.
int EditConnectedItem(HWND dialog, int index);
void DeleteSelectedConnectedItem();
void MoveConnectedItem(HWND dialog, int target);
void InsertConnectedItem(HWND dialog);
INT_PTR CALLBACK ConnectedItemDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void PickConnectedItemMaterial(HWND dialog);

// 1 + the largest identifier of an optical list (an int32 count, then up to 64 entries of an int32
// identifier and a 64-byte name); 1 for an empty list.
int NextOpticalListNumber(const void* list);

}  // namespace common
