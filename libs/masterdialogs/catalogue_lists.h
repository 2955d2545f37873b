// The three report lists of a page of the manufacturer terminal catalogue "WeidmullerDataBox", as
// both libraries show it: their descriptors by page kind ("WeidTypeList" ... "WeidCikkList" and
// the function pages' lists) with the column widths kept in "Terminal.ini", system menu 1006
// putting a page's lists back at the widths they start with, the field rows under the columns
// (from 10411 and 10421) moved with the columns, and the rows' texts, colours and drawing.
#pragma once

#include <stdint.h>

#include <functional>
#include <string>

#include <windows.h>

#include "common/lists/list_control.h"
#include "common/lists/list_editors.h"
#include "libs/masterdialogs/terminal_records.h"

namespace datora {

enum CataloguePageKind {
  kCatalogueTerminalPage = 0,
  kCatalogueAccessoryPage = 1,
  kCatalogueErrorPage = 2,
  kCatalogueTerminalFunctionPage = 3,
  kCatalogueAccessoryFunctionPage = 4,
  kCataloguePageKinds = 5
};
enum CatalogueListControl { kCatalogueFirstList = 1402, kCatalogueSecondList = 1408, kCatalogueThirdList = 1421 };
constexpr int kCatalogueTypeFields = 10411;  // the type's name and its seven column fields
constexpr int kCatalogueCodeFields = 10421;  // the code's name and its three column fields
constexpr int kCatalogueCodeBytes = 427;
constexpr int kCatalogueSystemResetColumns = 1006;
constexpr char kCatalogueListIni[] = "ZarvoWin32\\UserSettings\\Terminal.ini";
constexpr char kCatalogueResetColumnsText[] = "Alap oszlopsz\xe9less\xe9gek";

constexpr int kCatalogueRowHeight = 13;  // the lists' rows, as every list of the pickers

// A list's descriptor as a freshly loaded library has it: the first column 110 pixels, the others
// 60; texts to the left, on the terminal page's type list the rail centred and the sizes to the right.
ListControlDesc MakeCatalogueListDesc(const char* section, int columns, int firstTitle, int control);
// The descriptor of a page kind's list (position 0 to 2), kept for the library's lifetime.
ListControlDesc& CatalogueListDesc(int kind, int position);
// Every descriptor back at its starting widths.
void ResetCatalogueListDescs();
// 0 to 2 for 1402, 1408 and 1421, else -1.
int CatalogueListPosition(int control);

// The lists of the page shown and their field rows.
struct CatalogueLists {
  int kind = kCatalogueTerminalPage;
  HWND lists[3] = {nullptr, nullptr, nullptr};
  ListHeaderButtons fieldRows[3] = {};
  // While a list is filled its own selection notifications are not the user's.
  bool filling = false;
};
// The page's lists set up with their titles and the widths kept in "Terminal.ini".
void OpenCatalogueLists(CatalogueLists& lists, HWND page, HINSTANCE resources, int kind);
// The widths written back to "Terminal.ini" (from the page's WM_DESTROY).
void CloseCatalogueLists(CatalogueLists& lists);
// System menu 1006: the page's lists back at the widths their descriptors start with.
void ResetCatalogueListWidths(const CatalogueLists& lists);
// A list refilled with count rows (row numbers as item data) and the current row selected.
void FillCatalogueList(CatalogueLists& lists, int position, int count, int current);
// The first control of a list's field row: 10411 under the types of the terminal page, under the
// third list 10412 on a terminal function page, 10421 elsewhere but the error page; 0 for none.
int CatalogueFieldRowStart(int kind, int position);
void MeasureCatalogueFieldRows(CatalogueLists& lists, HWND page);
// True when a row moved (a column changed its width or the list scrolled sideways).
bool MoveCatalogueFieldRows(CatalogueLists& lists);

// What the rows of the shown page are drawn from: on the terminal and accessory pages the three
// lists of the store's positions; elsewhere the counts with the page's own texts and flags.
struct CatalogueRowSource {
  int unit = 0;
  int makerIndex = -1;
  int kind = kCatalogueTerminalPage;
  const TerminalListItem* items[3] = {nullptr, nullptr, nullptr};
  int counts[3] = {0, 0, 0};
  std::function<std::string(int position, int row, int column)> otherCell;
  std::function<bool(int position, int row)> otherFlagged;
};
// The row of the list that holds element, else the first row (-1 for an empty list).
int CatalogueRowOf(const TerminalListItem* items, int count, int element);
// The rail text of a type: makers other than the third "TS 32" (1) and "TS 35" (2), the third
// "NS 35" (2), else "_"; "-" added for a breakable type.
std::string CatalogueRailText(const uint8_t* type, int makerIndex);
// A cell's text: on the terminal page the types' rail, current, voltage, conductor and X, Y, Z
// ("%6.2f") columns and the codes' three texts; on the accessory page the articles' three texts;
// "?" where the record cannot be read.
std::string CatalogueCellText(const CatalogueRowSource& source, int position, int row, int column);
// Whether a row stands for items no longer recommended (terminal names by byte 1 of their name
// record, types and codes by their lifecycle bytes; accessory names, types and articles by bit 0).
bool CatalogueRowFlagged(const CatalogueRowSource& source, int position, int row);
// The colours of a row: white text on blue when selected (light orange text when flagged), dark
// blue on grey when selected in a disabled list; else black on grey for the focus row, on silver
// in a disabled list, on light orange when flagged, else on the window colour.
void CatalogueRowColours(bool selected, bool enabled, bool focused, bool flagged, COLORREF* text, COLORREF* back);
// A row of a page's list: its colours, then each column's text in the column's alignment.
void DrawCatalogueListRow(const DRAWITEMSTRUCT* item, const CatalogueRowSource& source);
// LVN_GETDISPINFO of a page's list answered from the source; false for other notifications.
bool CatalogueListDispInfo(const NMHDR* notification, const CatalogueRowSource& source);

}  // namespace datora
