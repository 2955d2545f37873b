// The sub-dialogs' shared lists and handlers (see sub_dialog_lists.h).
#include "elementtool/sub_dialog_lists.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <commctrl.h>
#include <drawcore/host_blocks.h>
#include <hubrix/optical_terminals.h>

#include "cables/cable_state.h"
#include "common/pages/page_manager.h"
#include "elementtool/attribute_list.h"
#include "elementtool/attribute_rows.h"
#include "elementtool/element_kinds.h"
#include "elementtool/element_tool_window.h"
#include "grid/grid_point_input.h"
#include "libs/sheet/sheet_host.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"
#include "common/devices/device_model.h"
#include "common/masterdata/element_records.h"
#include "common/project/designation_tools.h"
#include "elementtool/connect_point_lines.h"
#include "elementtool/sub_dialog_descriptors.h"
#include "elementtool/terminal_connect_view.h"
#include "frame/locate_menu_item.h"
#include "potentials/potential_lists.h"
#include "terminals/strip_work.h"

namespace schemora {

namespace {

constexpr int kCoreDisplayMask = 0x3004;
constexpr int kReserveText = 472;
constexpr int kOkCaptionChars = 64;
constexpr int kHostOffsetText = 3213;

void SetSubDialogListText(HWND list, int row, int column, const std::string& text) {
  LVITEMA item{};
  item.iSubItem = column;
  item.pszText = const_cast<char*>(text.c_str());
  SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

}  // namespace

SubDialogSelection& SubDialogSelected() {
  static SubDialogSelection selection;
  return selection;
}

SubDialogTextOffset& TextOffsetShown() {
  static SubDialogTextOffset offset;
  return offset;
}

SubDialogText& ShownText(int slot) {
  static SubDialogText texts[3];
  return texts[slot >= 0 && slot < 3 ? slot : 0];
}

void FillTextGeometryList(HWND list, ListControlDesc& desc) {
  if (!list) return;
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  desc.item_count = 0;
  const ApplDllVezMu* host = Host();
  const DrawingSizeBlock* size = host ? host->drawing_size : nullptr;
  const std::string unit = size ? RecordFieldText(size->unitText, sizeof size->unitText) : std::string();
  const SubDialogTextOffset& offset = TextOffsetShown();
  const double values[2] = {offset.x, offset.y};
  const char* const axes[2] = {" X:", " Y:"};
  for (int i = 0; i < 2; ++i) {
    char value[64];
    snprintf(value, sizeof value, " %.2f [%s]", values[i], unit.c_str());
    AddAttributeRow(list, desc, 0, (std::string(HostText(kHostOffsetText)) + axes[i]).c_str(), value);
  }
}

bool CoreNamesShown() {
  const ProjectSettingsRecord* s = Settings();
  return s && (s->cable_sign_mode & kCoreDisplayMask) != 0;
}

void FillCableCoreList(HWND list, ListControlDesc& desc) {
  if (!list) return;
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  desc.item_count = 0;
  desc.current_item = -1;
  const CableRecordBuffer& cable = WorkCable();
  const int count = cable.record.core_count <= kCableCores ? cable.record.core_count : kCableCores;
  const int reserveFrom = count - cable.record.core_setting;
  const int current = AttributeList().currentCore;
  const bool names = CoreNamesShown();
  const int offset = common::Pages().pageOffset;
  for (int k = 0; k < count; ++k) {
    const CableCoreRecord& core = cable.cores[k];
    const bool used = static_cast<int8_t>(core.used) > 0;
    uint32_t flags = 0;
    if (k + 1 == current) flags |= kCoreRowCurrent;
    if (used && core.placed >= 1) flags |= kCoreRowPlaced;
    const int row = desc.item_count;
    ListControlAppendItem(list, &desc, static_cast<LPARAM>(flags));
    int column = 0;
    SetSubDialogListText(list, row, column++, RowNumberText("%i.", k + 1));
    if (names) SetSubDialogListText(list, row, column++, RecordFieldText(core.name, sizeof core.name));
    std::string state = used ? (core.placed >= 1 ? "P" : "f") : "";
    if (k >= reserveFrom) state += "-" + SharedRowString(kReserveText);
    SetSubDialogListText(list, row, column++, state);
    if (used) {
      char gridColumn[16] = {}, gridRow[16] = {};
      FormatSheetGridPosition(core.mark_column, core.mark_row, sizeof gridColumn, gridColumn, gridRow);
      SetSubDialogListText(list, row, column++, RowNumberText("%i", core.mark_page + offset));
      SetSubDialogListText(list, row, column++, gridColumn);
      SetSubDialogListText(list, row, column, gridRow);
    }
  }
  if (current >= 1 && current <= count) {
    desc.current_item = current - 1;
    ListControlSetSingleSelection(list, &desc, current - 1, 1);
  }
  ListControlShowSelected(list, &desc);
}

void SelectSubDialogItem(HWND dialog, HWND list, const ListControlDesc& desc) {
  SubDialogSelection& s = SubDialogSelected();
  s = SubDialogSelection();
  const int kind = ElementTool().kind;
  const int item = list ? static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED)) : -1;
  const AttributeListState& attributes = AttributeList();
  if ((kind == kKindCableMark || kind == kKindFieldCableMark) && item >= 0) {
    const CableRecordBuffer& cable = WorkCable();
    if (item >= cable.record.core_count || item >= desc.item_count) {
      MessageBeep(MB_OK);
    } else if (static_cast<int8_t>(cable.cores[item].used) > 0 && item + 1 != attributes.currentCore) {
      s.item = item;
      s.kinds = kind == kKindCableMark ? kPickCableCore : kPickFieldCableCore;
    }
  } else if (kind == kKindConnectPoint && item >= 0) {
    // A terminal with connections; the shown terminal only when it has another connected point.
    if (const TerminalConnectRecord* record = TerminalViewRecord(item)) {
      const std::vector<TerminalSlot> slots = ConnectedTerminalSlots(*record);
      const bool shown = item == TerminalConnectSelected().terminal;
      const bool other = std::any_of(slots.begin(), slots.end(),
                                     [](const TerminalSlot& slot) { return !(slot == TerminalView().current); });
      if (!slots.empty() && (!shown || other)) {
        s.item = item;
        s.kinds = kPickPoint;
      }
    }
  } else if (kind == kKindDeviceSymbol && item >= 0) {
    // The two lists of a device tell themselves apart by their item counts.
    const int parts = SubDialogDescriptor(SubDialogList::kSymbolParts).item_count;
    const int points = SubDialogDescriptor(SubDialogList::kBoxPoints).item_count;
    if (parts > 0) {
      if (item >= parts || item >= DEVICE_SYMBOL_PARTS) {
        MessageBeep(MB_OK);
      } else if (common::CurrentParts().parts[item].state > 0 && item != attributes.currentPart) {
        s.item = item;
        s.kinds = kPickSymbolPart;
      }
    } else if (item >= points || item >= DEVICE_TERMINAL_POINTS) {
      MessageBeep(MB_OK);
    } else {
      const int owner = common::CurrentBoxes().points[item].ownerBox;
      if (owner >= 1 && owner <= DEVICE_BOX_PARTS && owner - 1 != attributes.currentBoxPart) {
        s.item = item;
        s.kinds = kPickPoint;
      }
    }
  }
  if (HWND button = GetDlgItem(dialog, IDOK)) EnableWindow(button, s.kinds != 0);
}

void ConfirmSubDialogItem(HWND dialog) {
  const SubDialogSelection& s = SubDialogSelected();
  if (s.kinds == 0 || s.item < 0) {
    MessageBeep(MB_OK);
    return;
  }
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

int SubDialogOkCaptionId(int kind) {
  switch (kind) {
    case kKindCableMark:
    case kKindFieldCableMark: return 4822;
    case kKindConnectPoint: return 4823;
    case kKindDeviceSymbol: return 4824;
    case kKindPotentialSign: return 1125;
    default: return 0;
  }
}

void CreateSubDialogOkButton(HWND dialog, int enable) {
  if (!dialog) return;
  char caption[kOkCaptionChars + 1] = {};
  const int id = SubDialogOkCaptionId(ElementTool().kind);
  if (id == 0 || !Resources() || LoadStringA(Resources(), static_cast<UINT>(id), caption, sizeof caption) <= 0)
    snprintf(caption, sizeof caption, "???");
  const int captionHeight = GetSystemMetrics(SM_CYCAPTION);
  const int frame = GetSystemMetrics(SM_CYDLGFRAME);
  RECT window{};
  GetWindowRect(dialog, &window);
  SetWindowPos(dialog, nullptr, 0, 0, window.right - window.left, window.bottom - window.top + captionHeight,
               SWP_NOMOVE | SWP_NOZORDER);
  RECT client{};
  GetClientRect(dialog, &client);
  const HFONT font = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
  SIZE text{};
  if (HDC dc = GetDC(dialog)) {
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    GetTextExtentPoint32A(dc, caption, static_cast<int>(strlen(caption)), &text);
    if (old) SelectObject(dc, old);
    ReleaseDC(dialog, dc);
  }
  const int width = text.cx + 2 * captionHeight;
  const int height = captionHeight - frame;
  HWND button = CreateWindowExA(0, "BUTTON", caption, WS_CHILD | WS_VISIBLE | WS_DISABLED | BS_PUSHBUTTON,
                                client.right - width, client.bottom - height, width, height, dialog,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), nullptr, nullptr);
  if (button && font) SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  if (button && enable) EnableWindow(button, TRUE);
}

namespace {

constexpr int kBoxLeftSide = -1, kBoxRightSide = 32000;

// The sheet cell of a box terminal point: its part's origin moved by the point's offset (a fifth
// of it, toward zero; the right side at the part's width; upwards for a positive height).
void BoxPointCell(const DeviceTerminalPoint& point, const DeviceBoxPart& box, int* column, int* row) {
  const int x = point.side == kBoxRightSide ? box.width : point.side == kBoxLeftSide ? 0 : point.side;
  *column = box.column + static_cast<int>(x / 5.0);
  *row = point.position > 0 ? box.row + static_cast<int>(-point.position / 5.0) : box.row;
}

void AddBoxPointOptics(HWND list, int row, const DeviceTerminalPoint& p) {
  OpticalFiberDescription fibre{};
  memcpy(&fibre, &p.fibre, sizeof fibre);
  OpticalJackDescription jack{};
  memcpy(&jack, &p.jack, sizeof jack);
  const bool hasFibre = IsOpticalFiber(p.fibre.fibreCode, p.fibre.wave & 0xFFFF) != 0;
  const bool hasJack = IsOpticalJack(p.jack.jackCode) != 0;
  if (hasFibre) {
    char nature[64] = {}, size[64] = {}, wave[64] = {}, port[3] = {}, name[9] = {};
    GetOpticalFiberText(fibre, nature, sizeof nature, size, sizeof size, wave, sizeof wave);
    memcpy(name, p.name, sizeof name - 1);
    ClassifyRxTxPort(std::max<int>(p.fibre.port, 0), name, port);
    const char* const texts[6] = {nature, size, "\xB5m", wave, "nm", port};
    for (int i = 0; i < 6; ++i) SetSubDialogListText(list, row, kBoxPointColumns + i, texts[i]);
  }
  if (hasJack) {
    char type[64] = {}, nature[64] = {};
    GetOpticalJackTypeText(jack, type, sizeof type, nature, sizeof nature);
    SetSubDialogListText(list, row, kBoxPointColumns + 6, type);
    SetSubDialogListText(list, row, kBoxPointColumns + 7, nature);
  } else if (hasFibre) {
    SetSubDialogListText(list, row, kBoxPointColumns + 6, "-");
    SetSubDialogListText(list, row, kBoxPointColumns + 7, "-");
  }
}

}  // namespace

int BoxElementListRows() {
  const DeviceWorkRecord& work = common::CurrentDevice();
  const int points = std::clamp<int>(work.terminalPointCount, 0, DEVICE_TERMINAL_POINTS);
  if (work.typeReference > 0) return points;
  int rows = 0;
  for (int i = 0; i < points; ++i)
    if (common::CurrentBoxes().points[i].ownerBox > 0) rows = i + 1;
  return rows;
}

void FillBoxElementList(HWND list, ListControlDesc& desc) {
  if (!list) return;
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  desc.item_count = 0;
  desc.current_item = -1;
  const AttributeListState& attributes = AttributeList();
  const bool optical = attributes.boxFibres > 0 || attributes.boxJacks > 0;
  const int offset = common::Pages().pageOffset;
  const int rows = BoxElementListRows();
  for (int i = 0; i < rows; ++i) {
    const DeviceTerminalPoint& p = common::CurrentBoxes().points[i];
    const bool owned = p.ownerBox >= 1 && p.ownerBox <= DEVICE_BOX_PARTS;
    uint32_t flags = 0;
    if (!owned) flags |= kBoxRowWithoutPart;
    else if (p.ownerBox - 1 == attributes.currentBoxPart) flags |= kBoxRowCurrentPart;
    ListControlAppendItem(list, &desc, static_cast<LPARAM>(flags));
    char name[9] = {}, prefix[8] = {};
    memcpy(name, p.name, sizeof name - 1);
    if (GetSubDevicePrefix(i, 1, prefix)) {
      char composed[9] = {};
      ComposeTerminalName(composed, prefix, name);
      memcpy(name, composed, sizeof name);
    }
    SetSubDialogListText(list, i, 0, name);
    SetSubDialogListText(list, i, 1, RecordFieldText(p.description, sizeof p.description));
    SetSubDialogListText(list, i, 2, RecordFieldText(p.secondText, sizeof p.secondText));
    if (owned) {
      const DeviceBoxPart& box = common::CurrentBoxes().boxes[p.ownerBox - 1];
      int column = 0, row = 0;
      BoxPointCell(p, box, &column, &row);
      char gridColumn[16] = {}, gridRow[16] = {};
      FormatSheetGridPosition(column, row, sizeof gridColumn, gridColumn, gridRow);
      SetSubDialogListText(list, i, 3, RowNumberText("(%i.)", p.ownerBox));
      SetSubDialogListText(list, i, 4, RowNumberText("%i", box.pageNumber + offset));
      SetSubDialogListText(list, i, 5, gridColumn);
      SetSubDialogListText(list, i, 6, gridRow);
    }
    if (optical) AddBoxPointOptics(list, i, p);
  }
  if (attributes.currentBoxPoint >= 0 && attributes.currentBoxPoint < rows) {
    desc.current_item = attributes.currentBoxPoint;
    ListControlSetSingleSelection(list, &desc, desc.current_item, 1);
  }
  ListControlShowSelected(list, &desc);
}

int SubDialogLocateCommand(int kind) {
  switch (kind) {
    case kKindCableMark: return 13040;
    case kKindFieldCableMark: return 26009;
    case kKindDeviceSymbol: return 13038;
    case kKindConnectPoint: return 13041;
    default: return 0;
  }
}

std::vector<PartnerMenuItem> ConnectionPartnerItems() {
  std::vector<PartnerMenuItem> items;
  const SubDialogSelection& s = SubDialogSelected();
  if (ElementTool().kind != kKindConnectPoint || !(s.kinds & kPickPoint)) return items;
  const TerminalConnectRecord* record = TerminalViewRecord(s.item);
  if (!record) return items;
  const std::vector<TerminalSlot> slots = ConnectedTerminalSlots(*record);
  if (slots.size() < 2) return items;
  const bool levels = IsMultiLevelTerminal(*record);
  const ProjectSettingsRecord* settings = Settings();
  const char first = settings && settings->level_first_letter ? settings->level_first_letter : 'a';
  const bool shownTerminal = s.item == TerminalConnectSelected().terminal;
  int id = levels ? 4 : 3;
  for (const TerminalSlot& slot : slots) {
    char position[64] = {};
    FormatGridPositionText(termrec::EndPage(*record, slot.level, slot.slot) + common::Pages().pageOffset,
                           termrec::EndColumn(*record, slot.level, slot.slot),
                           termrec::EndRow(*record, slot.level, slot.slot), position);
    std::string text = position;
    if (levels) text += std::string(" ") + static_cast<char>(first + slot.level);
    // A one-level terminal's ids follow its slots, a multi-level one's its connected points.
    const int itemId = levels ? id++ : 3 + slot.slot;
    items.push_back({itemId, text, shownTerminal && slot == TerminalView().current});
  }
  return items;
}

void ShowConnectionPartnerMenu(HWND dialog) {
  HMENU menu = CreatePopupMenu();
  if (!menu) return;
  const SubDialogSelection& s = SubDialogSelected();
  AppendLocateMenuItem(menu, dialog, IDOK, SubDialogLocateCommand(ElementTool().kind), nullptr,
                       s.kinds != 0 && s.item >= 0);
  for (const PartnerMenuItem& item : ConnectionPartnerItems())
    AppendMenuA(menu, MF_STRING | (item.shown ? MF_GRAYED : MF_ENABLED), static_cast<UINT_PTR>(item.id),
                item.text.c_str());
  POINT at{};
  GetCursorPos(&at);
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, dialog, nullptr);
  DestroyMenu(menu);
}

int SelectPotentialOccurrence(int index, const ListControlDesc& desc) {
  const std::vector<Potencial>& loaded = LoadedPotencials();
  PotencialSearchHit& hit = SearchHit();
  if (desc.item_count > 0 && index >= 0 && static_cast<size_t>(index) < loaded.size() && loaded[index].page > 0) {
    hit.field = loaded[index].field;
    hit.page = loaded[index].page;
    hit.x = loaded[index].x;
    hit.y = loaded[index].y;
    return 1;
  }
  hit = PotencialSearchHit();
  return 0;
}

}  // namespace schemora
