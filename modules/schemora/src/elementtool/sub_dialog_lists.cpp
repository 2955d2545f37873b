// The sub-dialogs' shared lists and handlers (see sub_dialog_lists.h).
#include "elementtool/sub_dialog_lists.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include <commctrl.h>
#include <drawcore/host_blocks.h>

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

namespace schemora {

namespace {

constexpr int kCoreDisplayMask = 0x3004;
constexpr int kReserveText = 472;
constexpr int kOkCaptionChars = 64;
constexpr int kHostOffsetText = 3213;

void SetCoreListText(HWND list, int row, int column, const std::string& text) {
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
    SetCoreListText(list, row, column++, RowNumberText("%i.", k + 1));
    if (names) SetCoreListText(list, row, column++, RecordFieldText(core.name, sizeof core.name));
    std::string state = used ? (core.placed >= 1 ? "P" : "f") : "";
    if (k >= reserveFrom) state += "-" + SharedRowString(kReserveText);
    SetCoreListText(list, row, column++, state);
    if (used) {
      char gridColumn[16] = {}, gridRow[16] = {};
      FormatSheetGridPosition(core.mark_column, core.mark_row, sizeof gridColumn, gridColumn, gridRow);
      SetCoreListText(list, row, column++, RowNumberText("%i", core.mark_page + offset));
      SetCoreListText(list, row, column++, gridColumn);
      SetCoreListText(list, row, column, gridRow);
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
  if ((kind == kKindCableMark || kind == kKindFieldCableMark) && item >= 0) {
    const CableRecordBuffer& cable = WorkCable();
    if (item >= cable.record.core_count || item >= desc.item_count) {
      MessageBeep(MB_OK);
    } else if (static_cast<int8_t>(cable.cores[item].used) > 0 && item + 1 != AttributeList().currentCore) {
      s.item = item;
      s.kinds = kind == kKindCableMark ? kPickCableCore : kPickFieldCableCore;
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

}  // namespace schemora
