// The device rows of the main apparatus tables: every device of the open field read once into a
// row with all the texts a table or the device list shows (field, place, designation, the type's
// name and attribute texts from the device master database, the type text, the device's text and
// its three nominal values). The device list edits two fields of a row, its table group and its
// text; the changed rows are written back into the device records, nothing else of them.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <windows.h>

#include <vector>

namespace linova {

constexpr int kMostAparatRows = 4090;   // the field store's bound on devices
constexpr uint8_t kUnreadAparatRow = 255;
constexpr int kAparatTextBytes = 31;

#pragma pack(push, 1)
struct MainAparatRow {
  int16_t device;            // element on level 3 of the field store
  int16_t signGroup;         // level-2 element of the device's sign group
  uint8_t field;             // field number of the device's mounting place
  uint8_t place;             // mounting place number, 1-based
  uint8_t placeSub;          // the place's sub-number (panel)
  uint8_t tableGroup;        // 0 none, 1..26 = A..Z; 255 when the record could not be read
  uint8_t storedTableGroup;  // as in the device record
  int16_t typeNumber;        // the type element of the device master database
  int16_t secondNumber;      // the record's int16 at 43
  char fieldText[18];        // "=" + field, "=?" unread
  char placeText[18];        // "+" + place, "+?" unread
  char designation[18];      // "-" + designation, "-?" unread
  char name[37];             // the type's name in the master database; "-" without type; "?" unread
  char type[37];             // the record's type text; "?" unread
  char text[kAparatTextBytes];        // the device's text, editable; "?" unread
  char storedText[kAparatTextBytes];  // as read
  char attributes[3][21];    // attribute texts 1..3 of the type
  char nominal[3][21];       // the nominal text's three values (only where the type has the attribute)
};
#pragma pack(pop)
static_assert(sizeof(MainAparatRow) == 329, "main apparatus row layout");
static_assert(offsetof(MainAparatRow, tableGroup) == 7, "main apparatus row layout");
static_assert(offsetof(MainAparatRow, typeNumber) == 9, "main apparatus row layout");
static_assert(offsetof(MainAparatRow, fieldText) == 13, "main apparatus row layout");
static_assert(offsetof(MainAparatRow, name) == 67, "main apparatus row layout");
static_assert(offsetof(MainAparatRow, text) == 141, "main apparatus row layout");
static_assert(offsetof(MainAparatRow, attributes) == 203, "main apparatus row layout");
static_assert(offsetof(MainAparatRow, nominal) == 266, "main apparatus row layout");

struct MainAparatRows {
  std::vector<MainAparatRow> rows;
  int leftOut = 0;  // devices of the field past the bound
};
MainAparatRows& AparatRows();

// The rows of the field's devices in the order of their sign groups, at most 4090; the devices
// past that are counted in leftOut and named on the message line. Control 1670 of the dialog (when
// given) shows each designation while it is read. 0, or 1 when the rows could not be allocated.
int CollectMainAparatRows(HWND dialog);
// Every row whose table group or text differs from the stored one written into its device record
// (the record read again; the group byte 39 and the 31-byte text at 140 set, nothing else), and its
// stored values brought up to date. Unread rows are never written. The count of records written.
int SaveMainAparatRows();

}  // namespace linova
