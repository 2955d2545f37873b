// The circuit module's element tool (see element_tool_window.h).
#include "elementtool/element_tool_window.h"

#include <stdio.h>
#include <string.h>

#include <commctrl.h>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/base/small_routines.h"
#include "common/lists/list_control.h"
#include "elementtool/attribute_list.h"
#include "elementtool/attribute_rows.h"
#include "elementtool/attribute_sub_dialogs.h"
#include "elementtool/designation.h"
#include "elementtool/designation_walkers.h"
#include "elementtool/element_kinds.h"
#include "elementtool/request_callback.h"
#include "grid/cell_pick.h"
#include "grid/grid_point_input.h"
#include "libs/elementtool/element_tool_frame.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/sheet_host.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {

namespace {

using elementtool::ToolListDescriptor;

// Runs the element tool window from opening to cleanup. An opener records the kind, cell, graphic
// type and closing flags in the shared state and then creates the window, whose initialisation
// reads them back to choose a title and a secondary list and to fill both lists. The window
// procedure paints the rows, passes list notifications to the sub-dialog handlers and restores the
// default widths. Destroying the window leads to one cleanup routine, which acts on the closing
// flags. State and window handles are single static objects, so the code serves one tool at a
// time.
constexpr int kResetDesignationKind = 3;
constexpr int kSampleFirst = 0x2000000;
constexpr int kSampleSecond = 0x1000000;

// LinePoints to Symbol are filled by routines that return a row count, LogGeometry and LogPoints
// by the fillers below; None leaves the list without rows.
enum class Fill { None, LinePoints, TextReference, Circle, Ellipse, Symbol, LogGeometry, LogPoints };

// Handles of the open tool, reset to these defaults both when a window starts and when it ends, so
// a null handle or -1 means that list does not exist.
struct ToolWindow {
  HWND main = nullptr;
  HWND second = nullptr;
  int secondList = -1;  // the descriptor of the secondary list, -1 none
};
ToolWindow& Window() {
  static ToolWindow w;
  return w;
}

bool InRange(int v, int low, int high) { return v >= low && v <= high; }

// The three ranges are the ones ChooseView has polyline titles for (339, 340, 341); a range added
// here without a title there would open with the window's title unchanged.
bool AcceptsPolyline(int type) {
  return InRange(type, 800000, 800127) || InRange(type, 28000, 28064) || InRange(type, 30000, 30064);
}
// Type 10010 is titled by the general branch of ChooseView, the others by its text branch.
bool AcceptsText(int type) {
  return type == 10001 || type == 10010 || InRange(type, 20001, 20004) || type == 32001;
}

// Without a host or its drawing settings the type is 0, which no acceptance test matches, so the
// opener refuses the element.
int CurrentGraphicType() {
  const ApplDllVezMu* host = Host();
  return host && host->drawing_settings ? host->drawing_settings->elementGraphicType : 0;
}

// The kind has to be stored before the window is created, because StartTool reads it while
// handling WM_INITDIALOG.
HWND CreateTool(int kind) {
  ElementTool().kind = kind;
  return elementtool::CreateElemToolWindow(ElemToolWindowProc, 0);
}

// The title and the secondary list of the logical kinds.
struct LogicalChoice {
  int kind, title, list;
};
// Looked up by kind in ChooseView. A wire (110), for example, gets title 354 and the point list,
// and from that list follows the LogPoints filler. Kinds whose elements are a single cell position
// use the geometry list.
const LogicalChoice kLogical[] = {
    {kKindPlaceMark, 345, elementtool::kLogGeometriaTools},      {kKindPageConnection, 346, elementtool::kLogGeometriaTools},
    {kKindCableMark, 347, elementtool::kLogGeometriaTools},      {kKindConnectPoint, 349, elementtool::kLogGeometriaTools},
    {kKindSymbol, 352, elementtool::kLogGeometriaTools},         {kKindBoxSymbol, 351, elementtool::kLogGeometriaTools},
    {kKindDeviceSymbol, 158, elementtool::kLogGeometriaTools},   {kKindBusWireRun, 350, elementtool::kLogPointsTools},
    {kKindBusWireName, 353, elementtool::kLogGeometriaTools},    {kKindWire, 354, elementtool::kLogPointsTools},
    {kKindPlaceAreaCell, 355, elementtool::kLogPointsTools},     {kKindFieldCableMark, 348, elementtool::kLogGeometriaTools},
    {kKindPotentialSign, 511, elementtool::kLogGeometriaTools},
};

// What the tool shows besides the attributes: its title and the secondary list with its filler.
struct Choice {
  int title = 0;
  int list = -1;
  Fill fill = Fill::None;
};

// The title stays 0 here and is set by the caller. Kinds without a case, such as 8 and 248, still
// get the geometry list but no filler, so it shows no rows.
Choice GeneralChoice(int kind) {
  Choice c;
  c.list = kind == kKindPolyline || kind == kKindFilledPolygon ? elementtool::kPointsTools : elementtool::kGeometriaTools;
  switch (kind) {
    case kKindPolyline:
    case kKindFilledPolygon: c.fill = Fill::LinePoints; break;
    case kKindText: c.fill = Fill::TextReference; break;
    case kKindArc:
    case kKindFilledCircle: c.fill = Fill::Circle; break;
    case kKindEllipse:
    case kKindFilledEllipse: c.fill = Fill::Ellipse; break;
    case kKindSymbolRecord:
    case kKindSymbolRecord2: c.fill = Fill::Symbol; break;
    default: break;
  }
  return c;
}

// The graphic type is tested first, since types 10000 and 10010 decide the view for whatever kind
// comes with them. Logical elements are opened with type 0, pass that test and are found in the
// table. A kind that matches nothing keeps title 0 and list -1, so only the attribute list is
// created.
Choice ChooseView(int kind, int type) {
  Choice c;
  if (type == 10000 || type == 10010) {
    c = GeneralChoice(kind);
    c.title = type == 10000 ? 337 : 338;
    return c;
  }
  if (kind == kKindPolyline) {
    // Type 28010 falls in the second range and gives 340; a type outside all three gives 0, which
    // SetTitle takes as no change.
    c.title = InRange(type, 800000, 800127) ? 339 : InRange(type, 28000, 28064) ? 340 : InRange(type, 30000, 30064) ? 341 : 0;
    c.list = elementtool::kPointsTools;
    c.fill = Fill::LinePoints;
    return c;
  }
  if (kind == kKindText) {
    c.title = type == 10001 ? 308 : type == 32001 ? 342 : InRange(type, 20001, 20003) ? 343 : type == 20004 ? 344 : 0;
    c.list = elementtool::kGeometriaTools;
    c.fill = Fill::TextReference;
    return c;
  }
  for (const LogicalChoice& l : kLogical)
    if (l.kind == kind) {
      c.title = l.title;
      c.list = l.list;
      // The filler follows from the list, so a table entry cannot pair a point list with the
      // geometry filler.
      c.fill = l.list == elementtool::kLogPointsTools ? Fill::LogPoints : Fill::LogGeometry;
      return c;
    }
  return c;
}

// The first text creates the row and the others become its sub-items 1, 2 and so on, so the list
// must hold at least one text. The list view copies the strings, which lets callers pass local
// buffers.
void AddRow(HWND list, ListControlDesc& desc, std::initializer_list<const char*> texts) {
  LVITEMA item{};
  item.mask = LVIF_TEXT | LVIF_PARAM;
  item.iItem = desc.item_count;
  // The row's data is its index; the paint code clears it for the second list, since the painter
  // would read it as flags.
  item.lParam = desc.item_count;
  item.pszText = const_cast<char*>(*texts.begin());
  const int at = static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
  int sub = 0;
  for (const char* t : texts) {
    if (sub) {
      LVITEMA s{};
      s.iSubItem = sub;
      s.pszText = const_cast<char*>(t);
      SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(&s));
    }
    ++sub;
  }
  ++desc.item_count;
}

// The count has to go back to 0 with the rows, because AddRow takes its insert position from it.
void EmptyList(HWND list, ListControlDesc& desc) {
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  desc.item_count = 0;
  desc.current_item = -1;
}

const char* UnitText() {
  const ApplDllVezMu* host = Host();
  return host && host->drawing_size ? host->drawing_size->unitText : "";
}

// Shows the anchor cell as a point in page units plus its grid names. A packed cell of 773 unpacks
// to column 5 (773 & 255) and row 3 (773 >> 8).
void FillLogGeometryList(HWND list, ListControlDesc& desc) {
  EmptyList(list, desc);
  int c = 0, r = 0;
  UnpackCellPosition(ElementTool().cell, &c, &r);
  double x = 0, y = 0;
  PageGridCellToPoint(c, r, &x, &y);
  char columnText[16] = {}, rowText[16] = {};
  FormatSheetGridPosition(c, r, sizeof columnText, columnText, rowText);
  constexpr int kPointText = 3213;
  char label[96], value[64];
  // The precision limits keep label and unit within the local buffers whatever length the host's
  // texts have.
  snprintf(label, sizeof label, "%.80s X:", HostText(kPointText));
  snprintf(value, sizeof value, " %.2f [%.8s]", x, UnitText());
  AddRow(list, desc, {label, value, columnText});
  snprintf(label, sizeof label, "%.80s Y:", HostText(kPointText));
  snprintf(value, sizeof value, " %.2f [%.8s]", y, UnitText());
  AddRow(list, desc, {label, value, rowText});
}

// Lists whatever the logical polyline holds at this moment, so the walk for the element must have
// run before the window is created. The numbers shown start at 1 while the point index starts at
// 0.
void FillLogPointsList(HWND list, ListControlDesc& desc) {
  EmptyList(list, desc);
  for (int i = 0; i < LogicalPointCount(); ++i) {
    const DrawPoint p = LogicalPoint(i);
    int c = 0, r = 0;
    // The polyline stores only page coordinates, so the cell is worked out again from each point.
    PointToPageGridCell(p.x, p.y, &c, &r);
    char number[16], x[32], y[32], columnText[16] = {}, rowText[16] = {};
    snprintf(number, sizeof number, "%i.", i + 1);
    snprintf(x, sizeof x, "%.2f", p.x);
    snprintf(y, sizeof y, "%.2f", p.y);
    FormatSheetGridPosition(c, r, sizeof columnText, columnText, rowText);
    AddRow(list, desc, {number, x, y, columnText, rowText});
  }
}

// The external fillers return their row count, which must be stored in the descriptor; the two
// local ones count through AddRow and need no assignment.
void FillSecondList(HWND list, ListControlDesc& desc, Fill fill) {
  switch (fill) {
    case Fill::LinePoints: desc.item_count = SetLinePointsListItems(list); break;
    case Fill::TextReference: desc.item_count = SetTextReferenciaListItems(list); break;
    case Fill::Circle: desc.item_count = SetCircGeometriaListItems(list); break;
    case Fill::Ellipse: desc.item_count = SetEllipseGeometriaListItems(list); break;
    case Fill::Symbol: desc.item_count = SetSymbolReferenciaListItems(list); break;
    case Fill::LogGeometry: FillLogGeometryList(list, desc); break;
    case Fill::LogPoints: FillLogPointsList(list, desc); break;
    case Fill::None: break;
  }
}

// Serves either list: the sum of the saved column widths, or 0 for the index -1 of a list that
// does not exist.
int SecondWidth(int which) {
  if (which < 0) return 0;
  const ListControlDesc& d = ToolListDescriptor(which);
  int w = 0;
  for (int i = 0; i < d.column_count; ++i) w += d.saved_widths[i];
  return w;
}

// Finds the dialog as the parent of the main list, so it can run only after that control has been
// created.
void FitToLists() {
  const ToolWindow& w = Window();
  HWND dialog = GetParent(w.main);
  ToolDialogBoxMeretreIgazit(dialog, w.main, SecondWidth(elementtool::kAttributsTools), w.second,
                             SecondWidth(w.secondList));
}

void SetTitle(HWND dialog, int title) {
  if (!title) return;
  char text[128] = {};
  // The two bytes held back leave room for the colon that strcat adds and the terminator.
  VrSysString(title, text, sizeof text - 2);
  strcat(text, ":");
  SetWindowTextA(dialog, text);
}

// The host's template serves the cabinet views window of the symbol selection too, with a plain
// item at 14011; the tool makes both of its controls owner-drawn report lists.
BOOL StartTool(HWND dialog) {
  // Both controls must be list views before their columns are set up below.
  elementtool::EnsureToolListControl(dialog, elementtool::kMainListId, 4, 120);
  elementtool::EnsureToolListControl(dialog, elementtool::kSecondListId, 128, 80);
  elementtool::SaveBuiltInWidthsOnce();
  SetDlgSysMenu(dialog);
  ElementToolState& t = ElementTool();
  elementtool::SetElemToolSubDialog(nullptr);
  elementtool::CreateToolBrush();
  const ApplDllVezMu* host = Host();
  HINSTANCE hostResources = host ? host->resource_instance : nullptr;
  ToolWindow& w = Window();
  // Drops handles and the list index of an earlier window, so that nothing painted or notified
  // during the set-up uses them.
  w = ToolWindow();
  t.secondList = -1;
  ListControlDesc& attributes = ToolListDescriptor(elementtool::kAttributsTools);
  w.main = InitListControlColumns(dialog, hostResources, &attributes, elementtool::kUserListIni);
  if (w.main) {
    SendMessageA(w.main, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(elementtool::ToolBackgroundColour()));
    FillElemAttributeList(w.main, attributes);
  }
  const Choice choice = ChooseView(t.kind, t.graphicType);
  SetTitle(dialog, choice.title);
  if (choice.list >= 0) {
    ListControlDesc& desc = ToolListDescriptor(choice.list);
    // The empty place-area cell's point list is titled from the module's own resources.
    HINSTANCE titles = t.kind == kKindPlaceAreaCell ? Resources() : hostResources;
    w.second = InitListControlColumns(dialog, titles, &desc, elementtool::kUserListIni);
    if (w.second) {
      // The index is stored only once the control exists, because painting, notifications and
      // EndTool take it as proof that the second list is there.
      w.secondList = t.secondList = choice.list;
      SendMessageA(w.second, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(elementtool::ToolBackgroundColour()));
      FillSecondList(w.second, desc, choice.fill);
    }
  }
  FitToLists();
  elementtool::ShowToolWindowAtCursor(dialog);
  return TRUE;
}

// Undoes StartTool. Both lists are closed before the window record is reset, since the record
// holds their handles and the index of the second descriptor.
void EndTool(HWND dialog) {
  ElementToolState& t = ElementTool();
  ToolWindow& w = Window();
  elementtool::ClearElemToolWindowSlot(dialog);
  elementtool::DeleteToolBrush();
  CloseListControl(&w.main, &ToolListDescriptor(elementtool::kAttributsTools), elementtool::kUserListIni);
  if (w.secondList >= 0) CloseListControl(&w.second, &ToolListDescriptor(w.secondList), elementtool::kUserListIni);
  w = ToolWindow();
  // A refresh takes precedence over a designation reset, and the reset branch refreshes the screen
  // as well. Each flag is cleared when used, so it acts for one closing only.
  if (t.refreshOnClose) {
    RefreshScreenGrafiks();
    t.refreshOnClose = 0;
  } else if (t.resetDesignationOnClose) {
    t.resetDesignationOnClose = 0;
    DesignationElemListaReset();
    RefreshScreenGrafiks();
  }
  elementtool::CloseElemToolSubDialog();
}

// A main-list row that shows a sample symbol is painted with its style in the host's symbol
// fields (0x2000000 is tested first).
void CopySampleStyle(const DRAWITEMSTRUCT* item) {
  const ApplDllVezMu* host = Host();
  if (!item || !host || !host->drawing_settings) return;
  const ElementToolState& t = ElementTool();
  // Bits are tested, not equality, so other flags in the row data do not matter; a row with both
  // bits takes the first sample. The style must be in place before the row is painted.
  if (item->itemData & kSampleFirst) host->drawing_settings->elementSymbolStyle = t.samples[0];
  else if (item->itemData & kSampleSecond) host->drawing_settings->elementSymbolStyle = t.samples[1];
}

// Every handler place of the second list closes the open sub-dialog.
void CloseSubDialogOnSecondList(HWND, LPARAM) { elementtool::CloseElemToolSubDialog(); }
void CloseSubDialogForSecondList(HWND) { elementtool::CloseElemToolSubDialog(); }

}  // namespace

// Outlives the window: the openers write it before creation, and StartTool and EndTool read it.
ElementToolState& ElementTool() {
  static ElementToolState state;
  return state;
}

// For a logical kind the value is the packed anchor cell; for a drawing record it is not used and
// the graphic type comes from the host's settings. Returns 0 when the type does not suit the kind
// or no window was created.
int OpenElemToolForElement(int kind, int value, int refresh) {
  ElementToolState& t = ElementTool();
  t.resetDesignationOnClose = 0;
  t.refreshOnClose = refresh;
  t.graphicType = 0;
  if (!refresh) {
    if (ApplDllVezMu* host = Host()) {
      // The host's request is read once and cleared, so it counts for this opening alone. With
      // refresh set it is neither read nor cleared.
      t.resetDesignationOnClose = host->element_tool_kind == kResetDesignationKind;
      host->element_tool_kind = 0;
    }
  }
  if (IsLogicalKind(kind)) {
    t.cell = value;
    return CreateTool(kind) ? 1 : 0;
  }
  t.graphicType = CurrentGraphicType();
  // Type 10000 admits every kind; other types admit only polylines and texts. A polyline of type
  // 28010 opens the tool, an arc of the same type does not.
  if (t.graphicType == 10000) return CreateTool(kind) ? 1 : 0;
  if (kind == kKindPolyline && AcceptsPolyline(t.graphicType)) return CreateTool(kind) ? 1 : 0;
  if (kind == kKindText && AcceptsText(t.graphicType)) return CreateTool(kind) ? 1 : 0;
  return 0;
}

int OpenElemToolAtCursor() {
  double x = 0, y = 0;
  int c = 0, r = 0;
  CursorPageCell(&x, &y, &c, &r);
  LogicalElement e = GetLogicalElementAtCell(c, r, x, y);
  if (!e.kind) {
    // With no element in the cell, the cell itself is shown if it belongs to a mounting place;
    // place number 0 means there is nothing to show.
    int area = 0;
    sheet::GetCellPlaceNumber(r * kGridColumns, c, &area, nullptr);
    if (!area) return 0;
    e = {kKindPlaceAreaCell, PackCellPosition(c, r)};
  }
  // The highlight and screen modes enclose just this drawing and are ended before the window
  // opens.
  SetHighLight();
  ScreenON();
  DrawElementDesignation(e.kind, e.anchor);
  ScreenOFF();
  SetDrawLight();
  ElementToolState& t = ElementTool();
  t.resetDesignationOnClose = 0;
  // The element was drawn highlighted above, so closing the tool has to refresh the screen.
  t.refreshOnClose = 1;
  t.graphicType = 0;
  t.cell = e.anchor;
  return CreateTool(e.kind) ? 1 : 0;
}

// TRUE marks a message as handled; FALSE leaves it to the dialog's default handling.
INT_PTR CALLBACK ElemToolWindowProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  ToolWindow& w = Window();
  switch (message) {
    case WM_INITDIALOG: return StartTool(dialog);
    case WM_MEASUREITEM: {
      auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (m) m->itemHeight = elementtool::kRowHeight;
      return TRUE;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || w.secondList < 0) return TRUE;
      const bool main = static_cast<int>(item->CtlID) == elementtool::kMainListId;
      if (main) CopySampleStyle(item);
      const ListControlDesc& d = ToolListDescriptor(main ? elementtool::kAttributsTools : w.secondList);
      // A main list without rows is painted by the general list painter, as there are no attribute
      // rows to draw.
      if (main && d.item_count == 0) {
        DrawListControlItem(item, w.main, &ToolListDescriptor(elementtool::kAttributsTools), 1);
        return TRUE;
      }
      // The geometry rows carry their index, not painter flags.
      DRAWITEMSTRUCT row = *item;
      if (!main) row.itemData = 0;
      DrawAttribEntireItem(&row, main ? w.main : w.second, d.column_count, d.saved_widths);
      return TRUE;
    }
    case WM_NOTIFY: {
      // A row of the attribute list opens its sub-dialog from its button or a double click; any
      // choice in the second list closes the open one.
      const auto* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm) return FALSE;
      if (static_cast<int>(nm->idFrom) == elementtool::kMainListId)
        ListControlNotify(dialog, elementtool::kMainListId, nm, &ToolListDescriptor(elementtool::kAttributsTools),
                          OpenElemToolSubDialogAtCursor, nullptr, nullptr, OpenElemToolSubDialogForRow, nullptr, 0);
      else if (static_cast<int>(nm->idFrom) == elementtool::kSecondListId && w.secondList >= 0)
        ListControlNotify(dialog, elementtool::kSecondListId, nm, &ToolListDescriptor(w.secondList),
                          CloseSubDialogOnSecondList, CloseSubDialogForSecondList, CloseSubDialogForSecondList,
                          CloseSubDialogForSecondList, CloseSubDialogForSecondList, 0);
      return FALSE;
    }
    case WM_SYSCOMMAND:
      // Puts back the built-in widths of the lists that exist and then refits the window. Other
      // system commands, such as move and close, return FALSE and keep their default effect.
      if (wParam == static_cast<WPARAM>(elementtool::kDefaultWidthsItem)) {
        if (w.main)
          SetListControlColumnWidths(w.main, ToolListDescriptor(elementtool::kAttributsTools),
                                     elementtool::BuiltInWidths(elementtool::kAttributsTools));
        if (w.second && w.secondList >= 0)
          SetListControlColumnWidths(w.second, ToolListDescriptor(w.secondList), elementtool::BuiltInWidths(w.secondList));
        FitToLists();
        return TRUE;
      }
      return FALSE;
    // For this message the dialog manager takes the procedure's return value itself as the
    // background brush.
    case WM_CTLCOLORDLG: return elementtool::ToolBackground(reinterpret_cast<HDC>(wParam));
    case WM_KEYDOWN:
      // The key and IDCANCEL both only destroy the window; the cleanup follows from WM_DESTROY, so
      // it is the same for every way of closing.
      if (elementtool::IsCloseKey(wParam)) DestroyWindow(dialog);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDCANCEL) DestroyWindow(dialog);
      return TRUE;
    case WM_DESTROY: EndTool(dialog); return TRUE;
    default: return FALSE;
  }
}

}  // namespace schemora
