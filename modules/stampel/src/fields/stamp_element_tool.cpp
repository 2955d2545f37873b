// The element tool of a stamp field (see stamp_element_tool.h).
#include "fields/stamp_element_tool.h"

#include <string.h>

#include <string>

#include <commctrl.h>
#include <drawcore.h>

#include "base/stampel_module.h"
#include "common/base/module_state.h"
#include "common/titleblock/stamp_fields.h"
#include "fields/stamp_field_texts.h"
#include "libs/elementtool/element_tool_frame.h"
#include "libs/elementtool/tool_rows.h"
#include "records/appl_dll_vez_mu.h"

namespace stampel {
namespace {

constexpr int kShowEvent = 9;
constexpr int kHideEvent = 10;
constexpr int kTextRecordKind = 5;
constexpr int kHostLayerText = 2141;

struct StampToolState {
  bool shown = false;  // opened by a show event: the screen graphics are refreshed at the close
  int graphicType = 0;
  HWND attributes = nullptr;
  HWND geometry = nullptr;
};
StampToolState& StampTool() {
  static StampToolState state;
  return state;
}

// The index of the field whose code the graphic type carries; the last index when none has it.
int StampFieldOfGraphicType(int graphicType) {
  const int index = common::StampFieldIndexOfCode(graphicType - common::kStampFieldGraphicBase);
  return index >= 0 ? index : common::kStampFieldCount - 1;
}

BOOL StartStampTool(HWND dialog) {
  StampToolState& t = StampTool();
  elementtool::EnsureToolListControl(dialog, elementtool::kMainListId, 4, 120);
  elementtool::EnsureToolListControl(dialog, elementtool::kSecondListId, 128, 80);
  elementtool::SaveBuiltInWidthsOnce();
  elementtool::CreateToolBrush();
  const ApplDllVezMu* host = Host();
  HINSTANCE resources = host ? host->resource_instance : nullptr;
  ListControlDesc& attributes = elementtool::ToolListDescriptor(elementtool::kAttributsTools);
  t.attributes = InitListControlColumns(dialog, resources, &attributes, elementtool::kUserListIni);
  if (t.attributes) {
    SendMessageA(t.attributes, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(elementtool::ToolBackgroundColour()));
    FillStampFieldAttributeList(t.attributes, &attributes);
  }
  SetWindowTextA(dialog, FieldTexts().captionLabel);
  ListControlDesc& geometry = elementtool::ToolListDescriptor(elementtool::kGeometriaTools);
  t.geometry = InitListControlColumns(dialog, resources, &geometry, elementtool::kUserListIni);
  if (t.geometry) {
    SendMessageA(t.geometry, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(elementtool::ToolBackgroundColour()));
    geometry.item_count = SetTextReferenciaListItems(t.geometry);
  }
  ToolDialogBoxMeretreIgazit(dialog, t.attributes, elementtool::ToolListWidth(elementtool::kAttributsTools), t.geometry,
                             elementtool::ToolListWidth(elementtool::kGeometriaTools));
  elementtool::ShowToolWindowAtCursor(dialog);
  return TRUE;
}

void EndStampTool(HWND dialog) {
  StampToolState& t = StampTool();
  elementtool::ClearElemToolWindowSlot(dialog);
  elementtool::DeleteToolBrush();
  CloseListControl(&t.attributes, &elementtool::ToolListDescriptor(elementtool::kAttributsTools), elementtool::kUserListIni);
  CloseListControl(&t.geometry, &elementtool::ToolListDescriptor(elementtool::kGeometriaTools), elementtool::kUserListIni);
  if (t.shown) RefreshScreenGrafiks();
  t.shown = false;
}

}  // namespace

int32_t StampElementInfoCallback(int32_t event, intptr_t element, intptr_t, intptr_t) {
  if (event != kShowEvent && event != kHideEvent) return 0;
  const uint8_t* kind = reinterpret_cast<const uint8_t*>(element);
  return ShowStampFieldElementTool(kind ? *kind : 0, event == kShowEvent ? 1 : 0);
}

}  // namespace stampel

int ShowStampFieldElementTool(int elementKind, int shown) {
  using namespace stampel;
  StampToolState& t = StampTool();
  t.shown = shown != 0;
  if (!shown && Host()) Host()->element_tool_kind = 0;
  if (elementKind != kTextRecordKind) return 0;
  const int type = GetGrafikType();
  if (!common::IsStampFieldGraphicType(type)) {
    t.shown = false;
    return 0;
  }
  t.graphicType = type;
  elementtool::CreateElemToolWindow(StampElementToolDlgProc, 0);
  return 1;
}

void FillStampFieldAttributeList(HWND list, ListControlDesc* desc) {
  using namespace stampel;
  if (!list || !desc) return;
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  desc->item_count = 0;
  desc->current_item = -1;
  const int index = StampFieldOfGraphicType(StampTool().graphicType);
  elementtool::AddToolRow(list, *desc, 0, FieldTexts().captionLabel, FieldTexts().caption[index]);
  elementtool::AddToolRow(list, *desc, 1, common::HostText(kHostLayerText), elementtool::CurrentRecordLayerName());
  DrawingSettingsBlock* s = Host() ? Host()->drawing_settings : nullptr;
  if (!s) return;
  // The text buffer ends at its length for the attribute rows.
  char text[DC_TEXT_FIELD + 1] = {};
  const int length = s->elementTextLength < 0 ? 0 : (s->elementTextLength > DC_TEXT_FIELD ? DC_TEXT_FIELD : s->elementTextLength);
  memcpy(text, s->elementText, static_cast<size_t>(length));
  desc->item_count += SetTextAtribbListItems(list, &s->elementTextStyle, text);
}

INT_PTR CALLBACK StampElementToolDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  using namespace stampel;
  StampToolState& t = StampTool();
  INT_PTR result = FALSE;
  if (elementtool::ToolWindowFrameMessage(dialog, message, wParam, lParam, &result)) return result;
  switch (message) {
    case WM_INITDIALOG: return StartStampTool(dialog);
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return TRUE;
      const bool main = static_cast<int>(item->CtlID) == elementtool::kMainListId;
      const ListControlDesc& d =
          elementtool::ToolListDescriptor(main ? elementtool::kAttributsTools : elementtool::kGeometriaTools);
      DrawAttribEntireItem(item, main ? t.attributes : t.geometry, d.column_count, d.saved_widths);
      return TRUE;
    }
    case WM_DESTROY: EndStampTool(dialog); return TRUE;
    default: return FALSE;
  }
}
