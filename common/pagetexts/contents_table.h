// The contents table of a plan (command 13010) and the context texts it is made of. A context
// text is a text record of graphic type 10001 on a page: the title of what the page shows. The
// table collects them from every page, is drawn into the paste store in the layout of the contents
// settings, and the user places it on the page.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <vector>

#include <windows.h>

#include "records/style_records.h"

#pragma pack(push, 1)

// One entry (134 bytes): the page as shown (page + the plan's page offset), the title and the
// page's change flags (with the difference display).
struct ContentsEntry {
  int16_t page;
  char title[128];
  int32_t flags;
};

// Four entries a page: 2048 with the framework's page limit of 512; the table has room for those
// of the largest limit (8192 entries, 1097732 bytes), and ContentsCapacity() gives the current
// module's bound.
constexpr int kContentsEntriesPerPage = 4;
constexpr int kLargestContentsEntries = 8192;

struct ContentsTable {
  int32_t count;
  ContentsEntry entries[kLargestContentsEntries];
};

#pragma pack(pop)

static_assert(sizeof(ContentsEntry) == 134);
static_assert(offsetof(ContentsEntry, title) == 2);
static_assert(offsetof(ContentsEntry, flags) == 130);
static_assert(sizeof(ContentsTable) == 1097732);

WIN32_BEGIN_DECLS

// Command 13010: the layout dialog, then the table is built and the user places it.
void ShowTartalomBox(void);
INT_PTR CALLBACK TartalomDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Saves the current page, collects the entries of every page, loads the current page again and
// draws the table into the paste store.
void BuildContentsTable(HWND dialog);
// Fills the table from the plan's pages (progress in control 12023 of the dialog).
void CollectContentsEntries(HWND dialog);
// The same scan of the current plan's pages (Pages(): count and offset) behind the entries the
// table already holds: a module that lists several plan kinds scans each in turn.
void AppendContentsEntries(HWND dialog);
// Draws the table into the paste store; the result of switching back to the sheet.
int DrawContentsTable(void);
// The example of seven entries in control 1673.
void PaintContentsExample(HWND dialog, int controlId);
void PlaceContentsTableStep(void);
// The placement step of a table drawn into the paste store (the contents table, the single-line
// label tables): a point pastes the store there once, at unit scale, onto the screen and the sheet.
void PasteAtPointStep(void);

WIN32_END_DECLS

namespace common {

// The contents settings as the dialog edits them (copies of the project settings' values).
struct ContentsSettings {
  int autoColumns = 1;
  int fixedColumns = 1;
  int measuredWidth = 1;
  double titleWidth = 60;
  LineStyleData frameLine{};
  LineStyleData pageLine{};
  TextStyleData headingStyle{};
  TextStyleData entryStyle{};
  double headingHeight = 5;
  double rowHeight = 4;
};
// The dialog's copies, the heading text and the changed flag.
struct ContentsState {
  ContentsSettings settings;
  char heading[41] = {0};
  bool changed = false;
  ContentsTable* table = nullptr;  // while command 13010 runs
};
ContentsState& Contents();

// A module whose command 13010 adds settings of its own around the framework's: its dialog
// procedure (the framework's TartalomDlgProc does the rest) and template (null: "TartalomBox"),
// its copies taken before the dialog,
// and after OK its copies written back (true when they differ from the stored ones, which makes
// the project settings saved like a change of the dialog's other values).
struct ContentsHooks {
  DLGPROC dialogProc = nullptr;
  const char* dialogName = nullptr;
  void (*copyOut)() = nullptr;
  bool (*writeBack)() = nullptr;
};
// Null: the framework's command as it stands.
void SetContentsHooks(const ContentsHooks* hooks);

// Copies between the project settings record and the dialog's copies.
void LoadContentsSettings(ContentsSettings& out);
void StoreContentsSettings(const ContentsSettings& in);

// The entries the table takes with the module's page limit.
int ContentsCapacity();
// Appends an entry; false (nothing added) once the table is full.
bool AddContentsEntry(ContentsTable& table, int page, const char* title, int length, int flags);

// How the entries are set out: the number of columns and of rows per column. Available height of
// the automatic mode is the caller's (in drawing units, unscaled).
struct ContentsGrid {
  int columns = 1;
  int rows = 0;
};
ContentsGrid ArrangeContents(const ContentsSettings& s, int entries, double availableHeight);
// The height the automatic mode may fill on the current page.
double ContentsAvailableHeight(const ContentsSettings& s);
// The same rule for any table of the page set out in at most five columns under a heading (the
// single-line label tables use it too): automatic, as many rows a column as the available height
// holds, else the fixed column count (1..5).
ContentsGrid ArrangeTableColumns(bool automatic, int fixedColumns, double rowHeight, int entries,
                                 double availableHeight);
// The height a page offers below a heading of that height: with the host's page frame (bit 0 of
// its stamp-area block) the drawing area less 20, the heading and the title block (the first
// page's or the following pages'); without one 240 less the heading, 27 more from page 2 on.
double SheetRoomBelowHeading(double headingHeight);
// The construction-state text of an entry's change flags (empty without flags).
void ContentsStateText(int flags, char* out, int size);

}  // namespace common
