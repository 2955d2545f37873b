// The element tool's attribute sub-dialogs as windows (see attribute_sub_dialogs.h): opening from
// a row's button or a double click, the start of each kind (title, lists, filling, fit, locate
// button, place at the cursor), the common messages and the locating of the chosen item.
#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <string>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>

#include "cables/cable_search_dialog.h"
#include "cables/cable_state.h"
#include "common/devices/device_model.h"
#include "devices/part_symbol_frames.h"
#include "elementtool/attribute_list.h"
#include "elementtool/attribute_rows.h"
#include "elementtool/attribute_sub_dialogs.h"
#include "elementtool/connect_point_lines.h"
#include "elementtool/element_tool_window.h"
#include "elementtool/sub_dialog_descriptors.h"
#include "elementtool/sub_dialog_lists.h"
#include "elementtool/symbol_part_rows.h"
#include "elementtool/terminal_connect_rows.h"
#include "elementtool/terminal_connect_view.h"
#include "libs/elementtool/element_tool_frame.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/sheet_host.h"
#include "libs/places/place_dialogs.h"
#include "potentials/potential_commands.h"
#include "potentials/potential_lists.h"
#include "potentials/potential_search_dialog.h"
#include "records/appl_dll_vez_mu.h"
#include "search/device_element_display.h"
#include "terminals/junction_search.h"
#include "terminals/strip_work.h"

namespace schemora {

namespace {

constexpr int kSubDialogMainList = 14001, kSubDialogSecondList = 14011;
constexpr int kSubDialogDefaultWidths = 1006;
constexpr UINT kMainWindowFrontFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW;  // 0x43
constexpr int kPlacePanelRows = 62;
constexpr int kKindCount = static_cast<int>(SubDialogKind::kPotentials) + 1;

// What each kind shows: title (string id, with ":" when labelled), its lists, row height (0: the
// list's own) and whether it locates its choice with button 1.
struct SubDialogLook {
  int title;
  bool labelled;
  SubDialogList list, second;
  bool twoLists;
  int rowHeight;
  bool locates;
};
SubDialogLook LookOf(SubDialogKind kind) {
  using L = SubDialogList;
  switch (kind) {
    case SubDialogKind::kCurrentTextStyle: return {356, false, L::kTextStyle, L::kTextStyle, false, 18, false};
    case SubDialogKind::kFirstSampleStyle: return {358, false, L::kTextStyle, L::kTextStyle, false, 36, false};
    case SubDialogKind::kSecondSampleStyle: return {359, false, L::kTextStyle, L::kTextStyle, false, 36, false};
    case SubDialogKind::kCurrentSymbolStyle: return {357, false, L::kTextStyle, L::kTextStyle, false, 18, false};
    case SubDialogKind::kPlacePanels: return {360, false, L::kPlacePanels, L::kPlacePanels, false, 0, false};
    case SubDialogKind::kTerminalText: return {342, true, L::kTextStyle, L::kTextGeometry, true, 18, false};
    case SubDialogKind::kConnectionName: return {363, false, L::kTextStyle, L::kTextGeometry, true, 18, false};
    case SubDialogKind::kConnectionText: return {365, true, L::kTextStyle, L::kTextGeometry, true, 18, false};
    case SubDialogKind::kBoxTerminalPoints: return {368, false, L::kBoxPoints, L::kBoxPoints, false, 0, true};
    case SubDialogKind::kSymbolParts:
      return {367, false, L::kSymbolParts, L::kSymbolParts, false, kSymbolPartRowHeight, true};
    case SubDialogKind::kCableCores:
      return {369, false, CoreNamesShown() ? L::kCableCoresNamed : L::kCableCores, L::kCableCores, false, 0, true};
    case SubDialogKind::kTerminalConnections: return {312, false, L::kTerminalLinks, L::kTerminalLinks, false, 0, true};
    case SubDialogKind::kPotentials: return {511, true, L::kPotentials, L::kPotentials, false, 0, true};
    case SubDialogKind::kNone: break;
  }
  return {0, false, L::kTextStyle, L::kTextStyle, false, 0, false};
}

// The widths each kind found at its first opening since the module was loaded (both lists).
struct SubDialogFirstWidths {
  bool kept = false;
  int32_t widths[2][kListMaxColumns] = {};
};

struct SubDialogWindows {
  HWND list = nullptr, second = nullptr;
  SubDialogKind kind = SubDialogKind::kNone;  // the kind being opened or open
  ListControlDesc* desc = nullptr;
  ListControlDesc* secondDesc = nullptr;
  HBRUSH brush = nullptr;
  HBITMAP pictures = nullptr;  // "SorLec" of the terminal connections
  int potentialMode = 0;
  bool potentialAllPrefixes = false;
  SubDialogFirstWidths first[kKindCount];
};
SubDialogWindows& SubDialogs() {
  static SubDialogWindows w;
  return w;
}

HWND AttributeListWindow() {
  HWND tool = elementtool::ElemToolWindow();
  return tool ? GetDlgItem(tool, elementtool::kMainListId) : nullptr;
}
ListControlDesc& AttributeListDesc() { return elementtool::ToolListDescriptor(elementtool::kAttributsTools); }

void PushRowButton(int push) {
  HWND list = AttributeListWindow();
  if (!list) return;
  SetLineButtonPush(list, &AttributeListDesc(), push);
  const int current = AttributeListDesc().current_item;
  if (current >= 0) ListView_RedrawItems(list, current, current);
}

int ListWidth(const ListControlDesc* desc) {
  if (!desc) return 0;
  int width = 0;
  for (int i = 0; i < desc->column_count && i < kListMaxColumns; ++i) width += desc->saved_widths[i];
  return width;
}

void SetSubDialogTitle(HWND dialog, const SubDialogLook& look, SubDialogKind kind) {
  int title = look.title;
  if (kind == SubDialogKind::kConnectionText) title = AttributeListDesc().current_item == 3 ? 364 : 365;
  const std::string text = look.labelled ? SharedRowLabelString(title) : SharedRowString(title);
  SetWindowTextA(dialog, text.c_str());
}

HWND CreateSubDialogList(HWND dialog, int id, int top, ListControlDesc* desc, bool hostTitles) {
  elementtool::EnsureToolListControl(dialog, id, top, 120);
  const ApplDllVezMu* host = Host();
  HINSTANCE titles = hostTitles ? (host ? host->resource_instance : nullptr) : Resources();
  desc->control_id = id;
  HWND list = InitListControlColumns(dialog, titles, desc, elementtool::kUserListIni);
  if (list) SendMessageA(list, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(elementtool::ToolBackgroundColour()));
  return list;
}

// ---- Filling by kind ----

void FillTextStyleList(HWND list, ListControlDesc& desc, const TextStyleData* style, const char* text) {
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  desc.item_count = SetTextAtribbListItems(list, style, text);
}
void FillSymbolStyleList(HWND list, ListControlDesc& desc, const SymbolStyleData* style) {
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  desc.item_count = SetSymbolAtribbListItems(list, style);
}

void FillPlacePanels(HWND list, ListControlDesc& desc) {
  const AttributeListState& a = AttributeList();
  const MountingPlaceRecord* place = sheet::PlaceRecordOfNumber(a.placeIndex + 1);
  const bool panelled = place && place->panel_kind != 0;
  const std::string title = SharedRowString(panelled ? 362 : 361);
  LVCOLUMNA column{};
  column.mask = LVCF_TEXT;
  column.pszText = const_cast<char*>(title.c_str());
  SendMessageA(list, LVM_SETCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
  ListControlResetItems(list, &desc, kPlacePanelRows, panelled ? a.placePanel - 1 : -1);
}

int SymbolPartRows() {
  const DeviceWorkRecord& work = common::CurrentDevice();
  const int parts = std::clamp<int>(work.symbolPartCount, 0, DEVICE_SYMBOL_PARTS);
  if (work.typeReference > 0) return parts;
  int rows = 0;
  for (int i = 0; i < parts; ++i)
    if (common::CurrentParts().parts[i].symbolNumber > 0) rows = i + 1;
  return rows;
}

void FillTextWithGeometry(SubDialogWindows& w, SubDialogKind kind) {
  int slot = kShownNameText;
  if (kind == SubDialogKind::kConnectionText)
    slot = AttributeListDesc().current_item == 3 ? kShownFirstConnectText : kShownSecondConnectText;
  const SubDialogText& shown = ShownText(slot);
  TextOffsetShown() = {shown.x, shown.y};
  FillTextStyleList(w.list, *w.desc, &shown.style, shown.found ? shown.text.c_str() : nullptr);
  if (w.second) FillTextGeometryList(w.second, *w.secondDesc);
}

// The terminal connections: false when the resources could not all be had.
bool StartTerminalConnections(SubDialogWindows& w) {
  const TerminalConnectSelection& s = TerminalConnectSelected();
  const int count = LoadTerminalConnectView(s.place, s.strip);
  TerminalView().current = TerminalSlot{0, s.slot};
  ListControlResetItems(w.list, w.desc, count, count > 0 ? std::clamp(s.terminal, 0, count - 1) : -1);
  return true;
}

void FillSubDialog(HWND dialog, SubDialogWindows& w, SubDialogKind kind) {
  const ApplDllVezMu* host = Host();
  DrawingSettingsBlock* view = host ? host->drawing_settings : nullptr;
  switch (kind) {
    case SubDialogKind::kCurrentTextStyle:
      if (view) FillTextStyleList(w.list, *w.desc, &view->elementTextStyle, nullptr);
      break;
    case SubDialogKind::kFirstSampleStyle: FillSymbolStyleList(w.list, *w.desc, &ElementTool().samples[0]); break;
    case SubDialogKind::kSecondSampleStyle: FillSymbolStyleList(w.list, *w.desc, &ElementTool().samples[1]); break;
    case SubDialogKind::kCurrentSymbolStyle:
      if (view) FillSymbolStyleList(w.list, *w.desc, &view->elementSymbolStyle);
      break;
    case SubDialogKind::kPlacePanels: FillPlacePanels(w.list, *w.desc); break;
    case SubDialogKind::kTerminalText:
    case SubDialogKind::kConnectionName:
    case SubDialogKind::kConnectionText: FillTextWithGeometry(w, kind); break;
    case SubDialogKind::kBoxTerminalPoints: FillBoxElementList(w.list, *w.desc); break;
    case SubDialogKind::kSymbolParts:
      LoadDevicePartSymbolFrames();
      ListControlResetItems(w.list, w.desc, SymbolPartRows(), AttributeList().currentPart);
      break;
    case SubDialogKind::kCableCores: FillCableCoreList(w.list, *w.desc); break;
    case SubDialogKind::kTerminalConnections: StartTerminalConnections(w); break;
    case SubDialogKind::kPotentials:
      SendMessageA(w.list, LVM_DELETEALLITEMS, 0, 0);
      w.desc->item_count = 0;
      ClearSearchHit();
      if (LoadPotencialsByFilter(dialog, AttributeList().potentialSign, w.potentialMode))
        FillPotencialList(w.list, w.desc, AttributeList().potentialSign, w.potentialAllPrefixes);
      break;
    case SubDialogKind::kNone: break;
  }
}

// ---- Selection handlers ----

void OnSubDialogSelect(HWND dialog, LPARAM) {
  SubDialogWindows& w = SubDialogs();
  if (w.desc) SelectSubDialogItem(dialog, w.list, *w.desc);
}
void OnPotentialSelect(HWND dialog, LPARAM index) { EnablePotentialShowButton(dialog, static_cast<int>(index)); }

// ---- Start and end ----

BOOL StartSubDialog(HWND dialog) {
  SubDialogWindows& w = SubDialogs();
  const SubDialogKind kind = w.kind;
  const SubDialogLook look = LookOf(kind);
  if (kind == SubDialogKind::kNone) {
    DestroyWindow(dialog);
    return TRUE;
  }
  elementtool::SetElemToolSubDialog(dialog);
  if (kind == SubDialogKind::kTerminalConnections && !HoldTerminalConnectResources(elementtool::CloseElemToolSubDialog)) {
    DestroyWindow(dialog);
    return TRUE;
  }
  w.desc = &SubDialogDescriptor(look.list);
  w.secondDesc = look.twoLists ? &SubDialogDescriptor(look.second) : nullptr;
  if (kind == SubDialogKind::kBoxTerminalPoints) {
    const AttributeListState& a = AttributeList();
    w.desc->column_count = a.boxFibres > 0 || a.boxJacks > 0 ? kBoxPointOpticalColumns : kBoxPointColumns;
    SubDialogDescriptor(SubDialogList::kSymbolParts).item_count = 0;
  } else if (kind == SubDialogKind::kSymbolParts) {
    const AttributeListState& a = AttributeList();
    w.desc->column_count = a.partFibres > 0 || a.partJacks > 0 ? kSymbolPartOpticalColumns : kSymbolPartColumns;
    SubDialogDescriptor(SubDialogList::kBoxPoints).item_count = 0;
  }
  // 1. The widths of the first opening kept aside; 2. the default-widths menu item and the brush.
  SubDialogFirstWidths& first = w.first[static_cast<int>(kind)];
  if (!first.kept) {
    memcpy(first.widths[0], w.desc->saved_widths, sizeof first.widths[0]);
    if (w.secondDesc) memcpy(first.widths[1], w.secondDesc->saved_widths, sizeof first.widths[1]);
    first.kept = true;
  }
  SetDlgSysMenu(dialog);
  w.brush = CreateSolidBrush(elementtool::ToolBackgroundColour());
  // 3. The title; 4. the lists; 5. their rows.
  SetSubDialogTitle(dialog, look, kind);
  w.list = CreateSubDialogList(dialog, kSubDialogMainList, 4, w.desc, SubDialogTitlesFromHost(look.list));
  if (w.secondDesc)
    w.second = CreateSubDialogList(dialog, kSubDialogSecondList, 128, w.secondDesc, SubDialogTitlesFromHost(look.second));
  if (w.list) FillSubDialog(dialog, w, kind);
  // 6. The window fitted to its lists, the locate button; 7. placed at the cursor.
  ToolDialogBoxMeretreIgazit(dialog, w.list, ListWidth(w.desc), w.second, ListWidth(w.secondDesc));
  if (look.locates) CreateSubDialogOkButton(dialog, 0);
  elementtool::ShowToolWindowAtCursor(dialog);
  if (kind == SubDialogKind::kTerminalConnections && w.desc) SelectSubDialogItem(dialog, w.list, *w.desc);
  return TRUE;
}

void EndSubDialog(HWND dialog) {
  SubDialogWindows& w = SubDialogs();
  if (w.brush) DeleteObject(w.brush);
  w.brush = nullptr;
  if (w.list && w.desc) CloseListControl(&w.list, w.desc, elementtool::kUserListIni);
  if (w.second && w.secondDesc) CloseListControl(&w.second, w.secondDesc, elementtool::kUserListIni);
  w.list = w.second = nullptr;
  if (elementtool::ElemToolSubDialog() == dialog) elementtool::SetElemToolSubDialog(nullptr);
  PushRowButton(0);
  // The kind's own clean-up.
  if (w.pictures) DeleteObject(w.pictures);
  w.pictures = nullptr;
  ReleaseTerminalConnectResources();
  if (SymbolPreviewDrawing()) {
    if (ApplDllVezMu* host = Host()) host->drawing_dc = nullptr;
    DrawingDataAdress(1);
    SymbolPreviewDrawing() = false;
  }
  w.kind = SubDialogKind::kNone;
  w.desc = w.secondDesc = nullptr;
}

// ---- Locating ----

// The terminal connection's target, taken before the window (and the block) goes.
struct TerminalTarget {
  int page = -1, column = 0, row = 0;
  bool samePage = false;
};
TerminalTarget TerminalLocateTarget() {
  TerminalTarget t;
  const SubDialogSelection& s = SubDialogSelected();
  const TerminalConnectRecord* record = (s.kinds & kPickPoint) ? TerminalViewRecord(s.item) : nullptr;
  if (!record) return t;
  TerminalSlot slot = TerminalView().current;
  if (termrec::EndPage(*record, slot.level, slot.slot) <= 0) {
    // A terminal other than the shown one goes to its first connected point.
    const std::vector<TerminalSlot> slots = ConnectedTerminalSlots(*record);
    if (slots.empty()) return t;
    slot = slots.front();
  }
  t.page = termrec::EndPage(*record, slot.level, slot.slot);
  t.column = termrec::EndColumn(*record, slot.level, slot.slot);
  t.row = termrec::EndRow(*record, slot.level, slot.slot);
  t.samePage = TerminalSlotSharesPage(*record, slot);
  return t;
}

void LocateCableCore() {
  const SubDialogSelection& s = SubDialogSelected();
  const CableRecordBuffer& cable = WorkCable();
  const AttributeListState& a = AttributeList();
  const int index = s.item;
  const bool inRange = index >= 0 && index < cable.record.core_count && index < kCableCores;
  if ((s.kinds & kPickCableCore) && inRange) {
    HighlightCableMarks(cable.cores[index].mark_page, a.cableField, a.currentCable, index + 1);
  } else if ((s.kinds & kPickFieldCableCore) && inRange) {
    const CableCoreRecord& core = cable.cores[index];
    HighlightCableMarks(core.mark_page, a.cableField, a.currentCable, index + 1);
    HighlightFieldConnectMarks(core.mark_page, core.mark_column, core.mark_row, a.fieldMarkIndex + 1, a.cableField,
                               a.currentCable, index + 1);
  } else {
    MessageBeep(MB_OK);
  }
}

void Locate(HWND dialog, SubDialogKind kind) {
  DesignationWindowClear(0);
  const TerminalTarget terminal = kind == SubDialogKind::kTerminalConnections ? TerminalLocateTarget() : TerminalTarget();
  ClearGrafikAreaTools();
  DestroyWindow(dialog);
  BringHostMainWindowToFront();
  const SubDialogSelection s = SubDialogSelected();
  switch (kind) {
    case SubDialogKind::kBoxTerminalPoints:
      if ((s.kinds & kPickPoint) && s.item >= 0 && s.item < common::CurrentDevice().terminalPointCount)
        ShowDeviceElementOnSheet(kShowBoxTerminal, s.item, -1, 1);
      else MessageBeep(MB_OK);
      break;
    case SubDialogKind::kSymbolParts:
      if ((s.kinds & kPickSymbolPart) && s.item >= 0 && s.item < common::CurrentDevice().symbolPartCount)
        ShowDeviceElementOnSheet(kShowSymbolPart, -1, s.item, 1);
      else MessageBeep(MB_OK);
      break;
    case SubDialogKind::kCableCores: LocateCableCore(); break;
    case SubDialogKind::kTerminalConnections:
      if (terminal.page < 0) MessageBeep(MB_OK);
      else ShowConnectCell(terminal.page, terminal.column, terminal.row, terminal.samePage ? 1 : 0);
      break;
    case SubDialogKind::kPotentials:
      if (SearchHit().chosen()) GoToChosenPotencial();
      else MessageBeep(MB_OK);
      break;
    default: break;
  }
}

void SubDialogNotify(HWND dialog, const NMHDR* nm) {
  SubDialogWindows& w = SubDialogs();
  if (!nm || !w.desc) return;
  const int id = static_cast<int>(nm->idFrom);
  if (id == kSubDialogSecondList && w.secondDesc) {
    ListControlNotify(dialog, id, nm, w.secondDesc, nullptr, nullptr, nullptr, nullptr, nullptr, 0);
    return;
  }
  if (id != kSubDialogMainList) return;
  if (w.kind == SubDialogKind::kPotentials)
    ListControlNotify(dialog, id, nm, w.desc, OnPotentialSelect, nullptr, nullptr, OnPotencialListDoubleClick,
                      ShowPotencialListMenu, 0);
  else if (LookOf(w.kind).locates)
    ListControlNotify(dialog, id, nm, w.desc, OnSubDialogSelect, nullptr, nullptr, ConfirmSubDialogItem,
                      ShowConnectionPartnerMenu, 0);
  else
    ListControlNotify(dialog, id, nm, w.desc, nullptr, nullptr, nullptr, nullptr, nullptr, 0);
}

void DrawSubDialogRow(const DRAWITEMSTRUCT* item) {
  SubDialogWindows& w = SubDialogs();
  if (!item || !w.desc) return;
  const bool second = static_cast<int>(item->CtlID) == kSubDialogSecondList;
  ListControlDesc* desc = second ? w.secondDesc : w.desc;
  HWND list = second ? w.second : w.list;
  if (!desc || !list) return;
  switch (second ? SubDialogKind::kCurrentTextStyle : w.kind) {
    case SubDialogKind::kPlacePanels:
      DrawPlaceListItem(item, desc, sheet::PlaceRecordOfNumber(AttributeList().placeIndex + 1), 1);
      return;
    case SubDialogKind::kSymbolParts: DrawSymbolPartRow(item, desc); return;
    case SubDialogKind::kTerminalConnections: DrawTerminalConnectionRow(item, desc, w.pictures); return;
    case SubDialogKind::kPotentials: DrawPotencialListRow(item, list, desc, true); return;
    case SubDialogKind::kFirstSampleStyle:
    case SubDialogKind::kSecondSampleStyle: {
      const ApplDllVezMu* host = Host();
      if (host && host->drawing_settings && (item->itemData & 0x400))
        host->drawing_settings->elementSymbolStyle = ElementTool().samples[w.kind == SubDialogKind::kFirstSampleStyle ? 0 : 1];
      break;
    }
    default: break;
  }
  ReadListColumnWidths(item, desc);
  DrawAttribEntireItem(item, list, desc->column_count, desc->current_widths);
}

void MeasureSubDialogRow(MEASUREITEMSTRUCT* m) {
  SubDialogWindows& w = SubDialogs();
  if (!m) return;
  int height = LookOf(w.kind).rowHeight;
  if (w.kind == SubDialogKind::kTerminalConnections && w.pictures) {
    BITMAP b{};
    if (GetObjectA(w.pictures, sizeof b, &b)) height = b.bmHeight;
  }
  if (height > 0) m->itemHeight = static_cast<UINT>(height);
}

// Context commands 3..19 of the terminal connections: the slot they name becomes current.
void ChooseTerminalSlot(HWND dialog, int command) {
  const SubDialogSelection& s = SubDialogSelected();
  const TerminalConnectRecord* record = TerminalViewRecord(s.item);
  TerminalSlot slot = TerminalView().current;
  if (record && TerminalSlotForCommand(*record, command, &slot)) TerminalView().current = slot;
  Locate(dialog, SubDialogKind::kTerminalConnections);
}

}  // namespace

HWND OpenElemToolSubDialog(uint32_t rowFlags) {
  elementtool::CloseElemToolSubDialog();
  const SubDialogKind kind = ChooseAttributeSubDialog(rowFlags);
  if (kind == SubDialogKind::kNone) {
    MessageBeep(MB_OK);
    return nullptr;
  }
  PushRowButton(1);
  SubDialogWindows& w = SubDialogs();
  w.kind = kind;
  if (kind == SubDialogKind::kTerminalConnections) w.pictures = LoadBitmapA(Resources(), "SorLec");
  if (kind == SubDialogKind::kPotentials) {
    w.potentialMode = PotentialSubDialogQueryMode(rowFlags);
    w.potentialAllPrefixes = (rowFlags & 2) != 0;
  }
  const ApplDllVezMu* host = Host();
  HWND dialog = CreateDialogParamA(host ? host->resource_instance : nullptr, elementtool::kTemplate,
                                   elementtool::ElemToolWindow(), ElemToolSubDialogProc, 0);
  if (!dialog || !IsWindow(dialog)) {
    // The start gave up (a resource it needs could not be had): nothing stays held or pressed.
    if (w.kind != SubDialogKind::kNone) {
      if (w.pictures) DeleteObject(w.pictures);
      w.pictures = nullptr;
      ReleaseTerminalConnectResources();
      w.kind = SubDialogKind::kNone;
      PushRowButton(0);
    }
    elementtool::SetElemToolSubDialog(nullptr);
    return nullptr;
  }
  elementtool::SetElemToolSubDialog(dialog);
  return dialog;
}

void OpenElemToolSubDialogAtCursor(HWND, LPARAM rowFlags) {
  const uint32_t flags = static_cast<uint32_t>(rowFlags);
  if (!(flags & kRowSubDialogButton)) {
    elementtool::CloseElemToolSubDialog();
    return;
  }
  HWND list = AttributeListWindow();
  POINT at{};
  GetCursorPos(&at);
  if (list) ScreenToClient(list, &at);
  RECT row{};
  const ListControlDesc& desc = AttributeListDesc();
  if (!list || desc.current_item < 0 || !ListView_GetItemRect(list, desc.current_item, &row, LVIR_BOUNDS)) row.left = 0;
  if (!IsRowButtonHit(at.x, row.left, desc.current_widths[0], desc.current_widths[1])) {
    elementtool::CloseElemToolSubDialog();
    return;
  }
  OpenElemToolSubDialog(flags);
}

void OpenElemToolSubDialogForRow(HWND) {
  HWND list = AttributeListWindow();
  const ListControlDesc& desc = AttributeListDesc();
  if (!list || desc.current_item < 0) return;
  LVITEMA item{};
  item.mask = LVIF_PARAM;
  item.iItem = desc.current_item;
  if (!SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item))) return;
  const uint32_t flags = static_cast<uint32_t>(item.lParam);
  if (!(flags & kRowSubDialogButton)) {
    elementtool::CloseElemToolSubDialog();
    return;
  }
  OpenElemToolSubDialog(flags);
}

void EnablePotentialShowButton(HWND dialog, int index) {
  SubDialogWindows& w = SubDialogs();
  const int valid = w.desc ? SelectPotentialOccurrence(index, *w.desc) : 0;
  if (HWND button = GetDlgItem(dialog, IDOK)) EnableWindow(button, valid != 0);
}

SubDialogKind OpenElemToolSubDialogKind() {
  return elementtool::ElemToolSubDialog() ? SubDialogs().kind : SubDialogKind::kNone;
}

void BringHostMainWindowToFront() {
  const ApplDllVezMu* host = Host();
  if (!host || !host->main_window) return;
  SetWindowPos(host->main_window, HWND_TOPMOST, 0, 0, 0, 0, kMainWindowFrontFlags);
  SetWindowPos(host->main_window, HWND_NOTOPMOST, 0, 0, 0, 0, kMainWindowFrontFlags);
}

void ResetElemToolSubDialogs() {
  for (SubDialogFirstWidths& f : SubDialogs().first) f = SubDialogFirstWidths();
}

INT_PTR CALLBACK ElemToolSubDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  SubDialogWindows& w = SubDialogs();
  switch (message) {
    case WM_INITDIALOG: return StartSubDialog(dialog);
    case WM_CTLCOLORDLG:
      SetBkColor(reinterpret_cast<HDC>(wParam), elementtool::ToolBackgroundColour());
      return reinterpret_cast<INT_PTR>(w.brush);
    case WM_MEASUREITEM: {
      auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (m && m->CtlType == ODT_MENU) {
        MeasureMenuBar(m);
        return TRUE;
      }
      MeasureSubDialogRow(m);
      return TRUE;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item && item->CtlType == ODT_MENU) {
        MenuBarOwnerDraw(item);
        return TRUE;
      }
      DrawSubDialogRow(item);
      return TRUE;
    }
    case WM_NOTIFY: SubDialogNotify(dialog, reinterpret_cast<const NMHDR*>(lParam)); return FALSE;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE || wParam == VK_END || wParam == VK_F1 || wParam == VK_F2) DestroyWindow(dialog);
      BringHostMainWindowToFront();
      return TRUE;
    case WM_KILLFOCUS:
      if (!elementtool::ElemToolWindow()) DestroyWindow(dialog);
      return FALSE;
    case WM_SYSCOMMAND:
      if (wParam == static_cast<WPARAM>(kSubDialogDefaultWidths)) {
        const SubDialogFirstWidths& first = w.first[static_cast<int>(w.kind)];
        if (w.list && w.desc) SetListControlColumnWidths(w.list, *w.desc, first.widths[0]);
        if (w.second && w.secondDesc) SetListControlColumnWidths(w.second, *w.secondDesc, first.widths[1]);
        return TRUE;
      }
      return FALSE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id == IDCANCEL) {
        DestroyWindow(dialog);
        BringHostMainWindowToFront();
      } else if (id == IDOK && LookOf(w.kind).locates) {
        Locate(dialog, w.kind);
      } else if (id >= 3 && id <= 19 && w.kind == SubDialogKind::kTerminalConnections) {
        ChooseTerminalSlot(dialog, id);
      }
      return TRUE;
    }
    case WM_DESTROY: EndSubDialog(dialog); return TRUE;
    default: return FALSE;
  }
}

}  // namespace schemora
