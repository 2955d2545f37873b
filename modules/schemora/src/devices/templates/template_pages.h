// The preview pages of the terminal template dialogs: one owner-drawn list (1828) per page inside
// tab 1651 of the file dialog's extension, the template's rows beside the device's terminals with
// the comparison or the match drawn in colour.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include "common/devices/device_records.h"
#include "common/lists/list_control.h"

namespace schemora {

// The list descriptors of the pages; the load and the save variant of a page are kept apart so
// that each mode keeps its column widths.
enum class TemplateList {
  kBoxRows,            // "SblConnectsList"
  kBoxPointsLoad,      // "SblFromSablonList"
  kBoxPointsSave,      // "SblConnectedList"
  kFunctionRowsLoad,   // "BoxFunctionsList", titles from 20911
  kFunctionRowsSave,   // "BoxFunctionsList", titles from 20901
  kSymbolPartsLoad,    // "SymbolSablonFromLst"
  kSymbolPartsSave,    // "SymbolSablonToLst"
  kBoxFunctionsLoad,   // "BoxSablonFromLst"
  kBoxFunctionsSave,   // "BoxSablonToLst"
};
ListControlDesc& TemplateListDesc(TemplateList list);

// "BoxDeviceListFromBox" (load) or "BoxDeviceListBox" (save): 0 the template rows, 1 the device's
// box points; another index creates nothing.
HWND CreateBoxTemplatePage(HWND tabs, int index);
// "DeviceFunctionsListBox": 0 the template rows, 1 the symbol parts, 2 the box points.
HWND CreateFunctionTemplatePage(HWND tabs, int index);

INT_PTR CALLBACK BoxTemplateRowsPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK BoxTerminalsPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK FunctionTemplateRowsPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SymbolPartsFunctionPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK BoxTerminalsFunctionPage(HWND page, UINT message, WPARAM wParam, LPARAM lParam);

// What a page's row shows, cell by cell, worked out without a window.
struct TemplateCell {
  std::string text;
  COLORREF colour = RGB(0, 0, 0);
  COLORREF back = 0;
  bool filled = false;
};
struct TemplateRowView {
  std::vector<TemplateCell> cells;
  COLORREF back = 0;
  bool filled = false;
};
// The rows of the box template rows, box points, function rows and box function pages in the mode
// of the current library run.
int TemplatePageRowCount(TemplateList list);
TemplateRowView TemplatePageRow(TemplateList list, int row);
// The placement lines of a symbol part in save mode: "Elhelyezve:" with the page, column and row
// texts, or "Nincs" and "elhelyezve".
std::vector<std::string> SymbolPartPlacementLines(int part);
// The same for any part record (a placed part's page with the project's page offset).
std::vector<std::string> SymbolPartPlacementLines(const DevicePartRecord& part);

}  // namespace schemora
