// The read-only element tool of the table sheets (see chart_element_tool.h).
#include "libs/elementtool/chart_element_tool.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/log_viewer.h>
#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "libs/elementtool/element_tool_frame.h"
#include "libs/elementtool/tool_rows.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"

namespace elementtool {

namespace {

constexpr int kModeText = 5;
constexpr int kModeGroup = 248;
constexpr int kModeTerminalRow = 199;
constexpr int kRecordText = 5;
constexpr int kRecordGroup = 248;
constexpr int kCertifiedBase = 2048;
constexpr int kResetDesignationState = 3;
constexpr int kSingleLineKind = 5;

constexpr int kHostLayerText = 2141;
constexpr int kHostKindText = 2444;
constexpr int kHostNumberText = 3194;

struct ChartToolState {
  int mode = 0;
  int graphicType = 0;
  int openedBy9 = 0;
  int resetOnClose = 0;
  int secondList = -1;
  HWND main = nullptr;
  HWND second = nullptr;
};
ChartToolState& ChartTool() {
  static ChartToolState state;
  return state;
}

DrawingSettingsBlock* ChartToolSettings() {
  ApplDllVezMu* host = common::Module().host;
  return host ? host->drawing_settings : nullptr;
}

const uint8_t* ChartToolHead() {
  const DrawingSettingsBlock* s = ChartToolSettings();
  return s ? s->groupHead : nullptr;
}

int ChartHeadByte(int at) {
  const uint8_t* head = ChartToolHead();
  return head ? head[at] : 0;
}

int32_t ChartHeadInt(int at) {
  const uint8_t* head = ChartToolHead();
  int32_t v = 0;
  if (head) memcpy(&v, head + at, sizeof v);
  return v;
}

std::string ChartHeadText(int at, int size) {
  const uint8_t* head = ChartToolHead();
  if (!head) return std::string();
  const char* field = reinterpret_cast<const char*>(head + at);
  return std::string(field, strnlen(field, static_cast<size_t>(size)));
}

std::string ChartNumber(const char* format, int value) {
  char text[48];
  snprintf(text, sizeof text, format, value);
  return text;
}

bool IsChartSymbolType(int type) { return type == 200000 || type == 640000; }
bool IsChartDeviceGroupType(int type) { return type >= 240000 && type <= 270000 && type % 10000 == 0; }

bool IsCertifiedSymbol() {
  const int kind = ChartHeadByte(kHeadSymbolKind);
  return (kind == 4 || kind == 5) && ChartHeadInt(kHeadSymbolNumber) > kCertifiedBase;
}

std::string SymbolKindText() {
  const bool certified = IsCertifiedSymbol();
  switch (ChartHeadByte(kHeadSymbolKind)) {
    case 4: return certified ? "Min\xF5s\xEDtett \xE1ramutas szimb\xF3lum" : SharedToolText(313);
    case 5: return certified ? "Min\xF5s\xEDtett egyvonalas szimb\xF3lum" : SharedToolText(314);
    case 6: return SharedToolText(315);
    case 7: return SharedToolText(316);
    default: return SharedToolText(317);
  }
}

// The manufacturer and view rows of kinds 6 and 7; whether one was added.
bool AddMakerAndViewRows(HWND list, ListControlDesc& desc, int makerParameter) {
  const int kind = ChartHeadByte(kHeadSymbolKind);
  bool added = false;
  if (kind == 6 || kind == 7) {
    char maker[34] = {};
    if (JellOlvAdat_Nev("Manufacturer", maker, 33) > 0 && maker[0]) {
      AddToolRow(list, desc, makerParameter, "Gy\xE1rt\xF3:", maker);
      added = true;
    }
  }
  const int views = ChartHeadByte(kHeadViewCount);
  if (kind == 7 && views > 1) {
    AddToolRow(list, desc, 8192, "N\xE9zet:", ChartNumber("%i.", views - 1));
    added = true;
  }
  return added;
}

void AddFlagRow(HWND list, ListControlDesc& desc) {
  const bool set = ChartHeadInt(kHeadIntFlag) != 0;
  AddToolRow(list, desc, set ? 16386 : 49154, SharedToolText(325, ":"), set ? " - " + SharedToolText(323) : " + " + SharedToolText(324));
}

// The single-line symbol's page row; a placed symbol's page goes into the host's fields.
void AddSingleLinePageRow(HWND list, ListControlDesc& desc) {
  if (ChartHeadByte(kHeadPlaced)) {
    int16_t page = 0;
    if (const uint8_t* head = ChartToolHead()) memcpy(&page, head + kHeadPageIndex, sizeof page);
    char value[320];
    snprintf(value, sizeof value, " - %s (%i.)", SharedToolText(319).c_str(), page + 1);
    if (DrawingSettingsBlock* s = ChartToolSettings()) {
      uint8_t* bytes = reinterpret_cast<uint8_t*>(s);
      const int32_t fields[3] = {0, page, 4};
      memcpy(bytes + 1182, &fields[0], 4);
      memcpy(bytes + 1186, &fields[1], 4);
      memcpy(bytes + 1190, &fields[2], 4);
    }
    AddToolRow(list, desc, 6, SharedToolText(320), value);
  } else {
    AddToolRow(list, desc, 2, SharedToolText(320), "- " + SharedToolText(318));
  }
}

void AddTerminalRow(HWND list, ListControlDesc& desc) {
  const std::string rowText = ChartHeadText(kHeadRowIndex, kHeadIndexBytes);
  const std::string columnText = ChartHeadText(kHeadColumnIndex, kHeadIndexBytes);
  char* end = nullptr;
  const long row = strtol(rowText.c_str(), &end, 10);
  const bool rowRead = !rowText.empty() && end && *end == 0;
  const long column = strtol(columnText.c_str(), &end, 10);
  const bool columnRead = !columnText.empty() && end && *end == 0;
  std::string value = " -???";
  if (rowRead && columnRead && row >= 0 && row <= 61 && column >= 0 && column <= 35) {
    char text[320];
    snprintf(text, sizeof text, "-%i. /%i.%s", static_cast<int>(row) + 1, static_cast<int>(column) + 1,
             SharedToolText(330).c_str());
    value = text;
  }
  AddToolRow(list, desc, 8194, SharedToolText(312), value);
}

// The caption of the window by graphic type.
std::string ChartCaption(int mode, int type) {
  if (mode == kModeText) return SharedToolText(308, ":");
  if (mode == kModeTerminalRow) return SharedToolText(312);
  switch (type) {
    case 200000: return SharedToolText(309, ":");
    case 640000:
    case 250000: return SharedToolText(158, ":");
    case 240000: return SharedToolText(310, ":");
    case 260000: return SharedToolText(310, " (") + SharedToolText(311, "):");
    case 270000: return SharedToolText(158, " (") + SharedToolText(311, "):");
    default: return std::string();
  }
}

BOOL StartChartTool(HWND dialog) {
  ChartToolState& t = ChartTool();
  EnsureToolListControl(dialog, kMainListId, 4, 120);
  EnsureToolListControl(dialog, kSecondListId, 128, 80);
  SaveBuiltInWidthsOnce();
  CreateToolBrush();
  const ApplDllVezMu* host = common::Module().host;
  HINSTANCE resources = host ? host->resource_instance : nullptr;
  t.main = t.second = nullptr;
  t.secondList = -1;
  ListControlDesc& attributes = ToolListDescriptor(kAttributsTools);
  t.main = InitListControlColumns(dialog, resources, &attributes, kUserListIni);
  if (t.main) {
    SendMessageA(t.main, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(ToolBackgroundColour()));
    FillChartElementAttributes(t.main, attributes);
  }
  const std::string caption = ChartCaption(t.mode, t.graphicType);
  if (!caption.empty()) SetWindowTextA(dialog, caption.c_str());
  ListControlDesc& geometry = ToolListDescriptor(kGeometriaTools);
  t.second = InitListControlColumns(dialog, resources, &geometry, kUserListIni);
  if (t.second) {
    t.secondList = kGeometriaTools;
    SendMessageA(t.second, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(ToolBackgroundColour()));
    if (t.mode == kModeText) {
      geometry.item_count = SetTextReferenciaListItems(t.second);
    } else if (t.mode == kModeGroup && IsChartSymbolType(t.graphicType)) {
      geometry.item_count = SetGroupReferenciaListItems(t.second, 1);
      if (ChartHeadByte(kHeadSymbolKind) == kSingleLineKind)
        FillAttributsToolsList(t.second, geometry, ChartHeadByte(kHeadMirror));
    } else {
      geometry.item_count = SetGroupReferenciaListItems(t.second, 0);
    }
  }
  ToolDialogBoxMeretreIgazit(dialog, t.main, ToolListWidth(kAttributsTools), t.second, ToolListWidth(t.secondList));
  ShowToolWindowAtCursor(dialog);
  return TRUE;
}

void EndChartTool(HWND dialog) {
  ChartToolState& t = ChartTool();
  ClearElemToolWindowSlot(dialog);
  DeleteToolBrush();
  CloseListControl(&t.main, &ToolListDescriptor(kAttributsTools), kUserListIni);
  if (t.secondList >= 0) CloseListControl(&t.second, &ToolListDescriptor(t.secondList), kUserListIni);
  t.secondList = -1;
  if (t.openedBy9) {
    RefreshScreenGrafiks();
  } else if (t.resetOnClose) {
    DesignationElemListaReset();
    RefreshScreenGrafiks();
  }
  t.openedBy9 = t.resetOnClose = 0;
}

}  // namespace

int ChartElementToolMode() { return ChartTool().mode; }

void FillAttributsToolsList(HWND list, ListControlDesc& desc, int mirrorFlags) {
  const int flags = mirrorFlags & 3;
  std::string value;
  if (flags == 3) value = "'X', 'Y' " + SharedToolText(336);
  else if (flags == 1) value = "'X' " + SharedToolText(336);
  else if (flags == 2) value = "'Y' " + SharedToolText(336);
  else value = "- " + SharedToolText(318);
  AddToolRow(list, desc, 0, SharedToolText(335, ":"), value);
}

void AddSymbolNumberAndNameRows(HWND list, ListControlDesc& desc, int numberParameter, int nameParameter) {
  int number = ChartHeadInt(kHeadSymbolNumber);
  if (IsCertifiedSymbol()) number -= kCertifiedBase;
  AddToolRow(list, desc, numberParameter, common::HostText(kHostNumberText), ChartNumber("%i.", number));
  const std::string name = ChartHeadText(kHeadSymbolName, kHeadSymbolNameBytes);
  AddToolRow(list, desc, nameParameter, SharedToolText(334, ":"), name.empty() ? " -" : name);
}

void FillChartElementAttributes(HWND list, ListControlDesc& desc) {
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  desc.item_count = 0;
  desc.current_item = -1;
  const ChartToolState& t = ChartTool();
  const int type = t.graphicType;
  if (t.mode == kModeGroup && IsChartSymbolType(type)) {
    const int kind = ChartHeadByte(kHeadSymbolKind);
    AddToolRow(list, desc, IsCertifiedSymbol() ? 8192 : 0, common::HostText(kHostKindText), SymbolKindText());
    const bool before = AddMakerAndViewRows(list, desc, 8192);
    AddSymbolNumberAndNameRows(list, desc, before ? 8192 : 0, kind == kSingleLineKind ? 0 : 2);
    if (kind == kSingleLineKind) AddSingleLinePageRow(list, desc);
  } else if (t.mode == kModeGroup && (type == 240000 || type == 260000)) {
    AddToolRow(list, desc, 4099, SharedToolText(310, ":"), SharedToolText(322));
    const bool before = AddMakerAndViewRows(list, desc, 8193);
    AddSymbolNumberAndNameRows(list, desc, before ? 8192 : 1, 0);
    AddFlagRow(list, desc);
  } else if (t.mode == kModeGroup && (type == 250000 || type == 270000)) {
    AddToolRow(list, desc, 4099, SharedToolText(326), SharedToolText(322));
    AddSymbolNumberAndNameRows(list, desc, 1, 0);
    AddFlagRow(list, desc);
  } else if (t.mode == kModeTerminalRow) {
    AddTerminalRow(list, desc);
  } else if (t.mode == kModeText) {
    AddToolRow(list, desc, 8194, common::HostText(kHostKindText), SharedToolText(308));
  }
  AddToolRow(list, desc, 1, common::HostText(kHostLayerText), CurrentRecordLayerName());
  if (t.mode == kModeText) {
    if (DrawingSettingsBlock* s = ChartToolSettings()) {
      char text[DC_TEXT_FIELD + 1] = {};
      const int length = s->elementTextLength < 0 ? 0 : (s->elementTextLength > DC_TEXT_FIELD ? DC_TEXT_FIELD : s->elementTextLength);
      memcpy(text, s->elementText, static_cast<size_t>(length));
      desc.item_count += SetTextAtribbListItems(list, &s->elementTextStyle, text);
    }
  }
}

int RefuseProtectedTableCommand(int command, int argument) {
  if ((command != 1101 && command != 8008) || argument != 1) return 0;
  int kind = 0, value = 0;
  if (!GetNextDesignationElem(&kind, &value) || kind != kRecordGroup) return 0;
  char* address = reinterpret_cast<char*>(static_cast<intptr_t>(value));
  if (!address || !set_record_adress(address) || get_record_type() != kRecordGroup) return 0;
  if (GetGrafikType() != kProtectedTableType) return 0;
  MessageBeep(MB_ICONWARNING);
  return 1;
}

int ShowChartElementTool(int recordType, int openedByEvent9) {
  ChartToolState& t = ChartTool();
  t.resetOnClose = 0;
  t.openedBy9 = openedByEvent9;
  if (!openedByEvent9) {
    if (ApplDllVezMu* host = common::Module().host) {
      t.resetOnClose = host->element_tool_kind == kResetDesignationState;
      host->element_tool_kind = 0;
    }
  }
  const int type = GetGrafikType();
  int mode = 0;
  if (recordType == kRecordText && type == 10001) {
    mode = kModeText;
  } else if (recordType == kRecordGroup) {
    if (IsChartSymbolType(type) || IsChartDeviceGroupType(type)) mode = kModeGroup;
    else if (ChartHeadText(kHeadGroupName, 50) == kTerminalRowName) mode = kModeTerminalRow;
  }
  if (!mode) {
    t.openedBy9 = t.resetOnClose = 0;
    return 0;
  }
  t.mode = mode;
  t.graphicType = type;
  CreateElemToolWindow(ChartElemToolDlgProc, 0);
  return 1;
}

int32_t ChartElementEventCallback(int32_t event, intptr_t recordType, intptr_t parameters, intptr_t argument) {
  const uint8_t* kind = reinterpret_cast<const uint8_t*>(recordType);
  const int32_t* value = reinterpret_cast<const int32_t*>(parameters);
  switch (event) {
    case 7: return RefuseProtectedTableCommand(value ? *value : 0, static_cast<int>(argument));
    case 9: return ShowChartElementTool(kind ? *kind : 0, 1);
    case 10: return ShowChartElementTool(kind ? *kind : 0, 0);
    case 11: {
      const PlanStateRecord* plan = common::Module().planState;
      if (!plan) return 0;
      return LogViewerErrorToolTip(plan->technical_plan_number, plan->current_page) ? 1 : 0;
    }
    default: return 0;
  }
}

INT_PTR CALLBACK ChartElemToolDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  ChartToolState& t = ChartTool();
  INT_PTR result = FALSE;
  if (ToolWindowFrameMessage(dialog, message, wParam, lParam, &result)) return result;
  switch (message) {
    case WM_INITDIALOG: return StartChartTool(dialog);
    case WM_DRAWITEM:
      DrawToolListItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), t.main, kAttributsTools, t.second, t.secondList);
      return TRUE;
    case WM_DESTROY: EndChartTool(dialog); return TRUE;
    default: return FALSE;
  }
}

}  // namespace elementtool
