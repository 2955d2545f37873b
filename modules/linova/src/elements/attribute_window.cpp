// The single-line module's attribute window (see attribute_window.h).
#include "elements/attribute_window.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>

#include "aparattable/aparat_table_state.h"
#include "common/base/module_state.h"
#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_records.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "drawing/drawing_kit.h"
#include "drawing/equipment_positions.h"
#include "equipment/equipment_model.h"
#include "libs/elementtool/chart_element_tool.h"
#include "libs/elementtool/element_tool_frame.h"
#include "libs/elementtool/tool_rows.h"
#include "libs/recordgroups/record_groups.h"
#include "records/appl_dll_vez_mu.h"
#include "symbols/symbol_graphics.h"
#include "symbols/symbol_placement.h"

namespace linova {
namespace {

using elementtool::AddToolRow;
using elementtool::SharedToolText;

// Builds the attribute tool window for the record the host has just read: the record type and
// graphic type pick a window kind, and the kind picks the rows of the main list and the descriptor
// of the second, geometry list. ShowElementAttributes stores kind, graphic type and closing
// behaviour in one static state, then creates the window, whose WM_INITDIALOG handling reads them
// back. The fill functions read the host's current record, so it must not change between the kind
// test and the filling. The text-style row opens a sub-window fed from the label style that the
// equipment rows saved.
constexpr int kFirstBusWireLineType = 14001, kLastBusWireLineType = 14255;
constexpr int kContextTextType = 10001;
// Symbol numbers above this are shown less the base: 2050 appears as certified symbol 2, while
// 2048 itself still counts as an ordinary number.
constexpr int kCertifiedSymbolBase = 2048;
constexpr int kSingleLineSymbolKind = 5;
constexpr int kResetDesignationMode = 3;
constexpr int kHostLayerText = 2141, kHostKindText = 2444, kHostNumberText = 3194, kHostTableLetterText = 2099;
// The symbol overlay of a single-line group head beside the landed names of record_groups.h.
constexpr int kAttrHeadMirror = 136, kAttrHeadLineSet = 137, kAttrHeadLineColour = 139;
// Row flags of the painter: a line below, the expandable row's button, the text style row.
constexpr int kRowLineBelow = 2, kRowExpandable = 0x10000;
// Top bit plus the expandable bit, 0x80010000. As an int it is negative, so AttributeRowChosen
// compares it after a cast to uint32_t.
constexpr int kTextStyleRowFlags = static_cast<int>(0x80000000u) | kRowExpandable;

// What the window procedures need between messages. There is one static instance, so it serves a
// single attribute window and a single sub-window at a time.
struct AttributeWindowState {
  int kind = kNoAttributeKind;
  int graphicType = 0;
  // Set for event 9; it takes precedence over resetOnClose in EndAttributeWindow.
  bool redrawOnClose = false;
  // Set when event 10 found mode 3 in the host's element_tool_kind; the designation list is then
  // reset before the redraw.
  bool resetOnClose = false;
  int secondList = -1;  // the descriptor of list 14011, -1 none
  HWND main = nullptr;
  HWND second = nullptr;
  // The equipment's designation style and label offsets, for the text-style row's sub-window.
  TextStyleData labelStyle{};
  double labelOffsetX = 0, labelOffsetY = 0;
  HWND subMain = nullptr;
  HWND subSecond = nullptr;
};
AttributeWindowState& AttributeWindow() {
  static AttributeWindowState state;
  return state;
}

const uint8_t* AttributeHead() {
  const DrawingSettingsBlock* s = Drawing();
  return s ? s->groupHead : nullptr;
}
// Without a head the byte reads as 0, which AddOwnLineColourRow takes as a flag that is off.
int AttributeHeadByte(int at) {
  const uint8_t* head = AttributeHead();
  return head ? head[at] : 0;
}
// strnlen stops at the field's size, so a text that fills its bytes without a terminator is not
// read past its end.
std::string AttributeHeadText(int at, int size) {
  const uint8_t* head = AttributeHead();
  if (!head) return std::string();
  const char* field = reinterpret_cast<const char*>(head + at);
  return std::string(field, strnlen(field, static_cast<size_t>(size)));
}

std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

std::string Numbered(const char* format, int value) {
  char text[64];
  snprintf(text, sizeof text, format, value);
  return text;
}

// The own line colour of a single-line group: a sample row in that colour while its flag is on.
void AddOwnLineColourRow(HWND list, ListControlDesc& desc) {
  // The stored colour index counts from 0 and is shown from 1: a byte of 4 gives "(5.)". Both
  // variants carry the line-below bit, as 6 contains 2.
  if (AttributeHeadByte(kAttrHeadLineSet)) {
    char value[320];
    snprintf(value, sizeof value, " - %s (%i.)", SharedToolText(319).c_str(), AttributeHeadByte(kAttrHeadLineColour) + 1);
    AddToolRow(list, desc, 6, SharedToolText(320), value);
  } else {
    AddToolRow(list, desc, 2, SharedToolText(320), "- " + SharedToolText(318));
  }
}

std::string SymbolNameOfGroup() {
  const std::string name = AttributeHeadText(recordgroups::kSymbolHeadName, 36);
  return name.empty() ? " -" : name;
}

void FillBusWireRows(HWND list, ListControlDesc& desc, int graphicType) {
  const BusWireTable& t = common::PlanData().busWires;
  // The slot is the offset from the first type: 14001 gives 0 and 14255 gives 254. The check
  // against kBusWires keeps another graphic type from indexing outside the table; such a record
  // gets no bus-wire rows.
  const int wire = graphicType - kFirstBusWireLineType;
  if (wire < 0 || wire >= kBusWires) return;
  AddToolRow(list, desc, 0, SharedToolText(350), Field(t.wire_names[wire], sizeof t.wire_names[wire]));
  AddToolRow(list, desc, kRowLineBelow, SharedToolText(381),
             Field(t.wire_descriptions[wire], sizeof t.wire_descriptions[wire]));
}

// The device rows need a positive device number in the group head and a readable device record,
// which CurrentDevice then returns. Without them only the symbol, colour and text-style rows
// appear.
void FillEquipmentRows(HWND list, ListControlDesc& desc) {
  const recordgroups::GroupSymbol symbol = recordgroups::GroupHeadSymbol();
  if (symbol.device > 0 && ReadDeviceWorkRecord(common::Stores().fieldUnit, symbol.device, 0, 0) >= 0) {
    const DeviceWorkRecord& w = common::CurrentDevice();
    AttributeWindowState& t = AttributeWindow();
    // Copied into the window state because the sub-window opens later, when the work record may
    // hold another device. Entries 3 and 4 of the placement are the label's offsets.
    memcpy(&t.labelStyle, w.labelTextStyle, sizeof t.labelStyle);
    t.labelOffsetX = w.equipmentPlacement[3];
    t.labelOffsetY = w.equipmentPlacement[4];
    char designation[128] = {};
    AppendDeviceSign(designation);
    const size_t n = strlen(designation);
    // The precision limits the read to the field, which may lack a terminator, and the space left
    // after the sign bounds the write, so a long designation is cut.
    snprintf(designation + n, sizeof designation - n, "%.*s", static_cast<int>(sizeof w.designation), w.designation);
    AddToolRow(list, desc, 0, SharedToolText(326), designation);
    char place[128] = {};
    // placeNumber counts from 1 while the call gets an index from 0: 3 passes 2, and a number
    // below 1 passes 0.
    AppendPlaceDesignation(place, w.placeNumber >= 1 ? w.placeNumber - 1 : 0, w.panelNumber, 1);
    AddToolRow(list, desc, 0, SharedToolText(387), place);
    // The three nominal values of the record's text, split at its tabs.
    std::string values[3];
    const std::string nominal = Field(w.nominalText, sizeof w.nominalText);
    size_t from = 0;
    // For "230V", a tab and "16A", the first pass takes "230V" and moves from to 5; the second
    // finds no tab, takes "16A" and stops, leaving the third value empty. A text ending in a tab
    // makes from equal to the size, where substr still returns an empty string; a larger from
    // would throw.
    for (int i = 0; i < 3 && from <= nominal.size(); ++i) {
      const size_t tab = nominal.find('\t', from);
      values[i] = nominal.substr(from, tab == std::string::npos ? std::string::npos : tab - from);
      if (tab == std::string::npos) break;
      from = tab + 1;
    }
    // Three rows are added however many values the text held, so the list keeps its layout and
    // missing values show as blank.
    for (int i = 0; i < 3; ++i) AddToolRow(list, desc, 0, SharedToolText(329, Numbered(" %i:", i + 1).c_str()), values[i]);
    ManufacturerRef maker{};
    memcpy(&maker, w.typeSource, sizeof maker);
    char makerName[128] = {};
    GetManufacturerNameText(maker, makerName, sizeof makerName);
    // The first byte of typeSource decides only the caption; the name is whatever
    // GetManufacturerNameText wrote into the zeroed buffer.
    const bool makerSet = w.typeSource[0] != 0;
    AddToolRow(list, desc, 0, makerSet ? "Gy\xE1rt\xF3:" : "Adatb\xE1zis:", makerName);
    AddToolRow(list, desc, 0, SharedToolText(327), Field(w.typeName, sizeof w.typeName));
    AddToolRow(list, desc, 0, SharedToolText(328), Field(w.deviceName, sizeof w.deviceName));
    // Only states 1 to 4 have a list text; 0 or a larger value shows text 254. This row also
    // carries the line that closes the device block.
    const int state = w.flags[3];
    AddToolRow(list, desc, kRowLineBelow, SharedToolText(388),
               state >= 1 && state <= 4 ? EquipmentStateListText(state) : SharedToolText(254));
  }
  const bool certified = symbol.number > kCertifiedSymbolBase;
  AddToolRow(list, desc, 0, certified ? std::string("Min\xF5s\xEDtett szimb\xF3lum") : SharedToolText(375),
             Numbered(" %i.", certified ? symbol.number - kCertifiedSymbolBase : symbol.number));
  AddToolRow(list, desc, 0, SharedToolText(476), SymbolNameOfGroup());
  AddOwnLineColourRow(list, desc);
  // AttributeRowChosen recognises the row by exactly this flag value; with another expandable
  // value it would beep instead of opening the sub-window.
  AddToolRow(list, desc, kTextStyleRowFlags, SharedToolText(477), "...");
}

std::string PlainSymbolKindText(int kind, bool certified) {
  switch (kind) {
    case 4: return certified ? "Min\xF5s\xEDtett \xE1ramutas szimb\xF3lum" : SharedToolText(313);
    case 5: return certified ? "Min\xF5s\xEDtett egyvonalas szimb\xF3lum" : SharedToolText(314);
    case 6: return SharedToolText(315);
    case 7: return SharedToolText(316);
    default: return SharedToolText(317);
  }
}

void FillPlainSymbolRows(HWND list, ListControlDesc& desc) {
  const recordgroups::GroupSymbol symbol = recordgroups::GroupHeadSymbol();
  // Only kinds 4 and 5 have certified captions, so for another kind a number such as 2050 is shown
  // unreduced.
  const bool certified = (symbol.kind == 4 || symbol.kind == 5) && symbol.number > kCertifiedSymbolBase;
  AddToolRow(list, desc, 0, common::HostText(kHostKindText), PlainSymbolKindText(symbol.kind, certified));
  AddToolRow(list, desc, 0, common::HostText(kHostNumberText),
             Numbered(" %i.", certified ? symbol.number - kCertifiedSymbolBase : symbol.number));
  AddToolRow(list, desc, 0, SharedToolText(334), SymbolNameOfGroup());
  if (symbol.kind == kSingleLineSymbolKind) AddOwnLineColourRow(list, desc);
}

void FillTableRows(HWND list, ListControlDesc& desc) {
  // Text 480 stays as the title when the group lacks the item or TakeAparatTableItem refuses its
  // data.
  std::string title = SharedToolText(480);
  uint8_t* data = nullptr;
  const int size = recordgroups::LocateGroupItem(kAparatTableItemName, &data);
  MainAparatTableState state{};
  if (size > 0 && data && TakeAparatTableItem(data, size, &state)) title = Field(state.title, sizeof state.title);
  AddToolRow(list, desc, 0, SharedToolText(479), title);
  char name[recordgroups::kGroupNameBytes] = {}, text2[recordgroups::kGroupTextBytes] = {},
       text3[recordgroups::kGroupTextBytes] = {};
  recordgroups::GetGroupTexts(name, text2, text3);
  char* end = nullptr;
  const long index = strtol(text2, &end, 10);
  // The second group text must be wholly a number below kAparatTableGroups: "0" becomes 'A' and
  // "1" becomes 'B', while an empty text, "1x" or a negative number gives question marks.
  const bool read = text2[0] && end && *end == 0 && index >= 0 && index < kAparatTableGroups;
  char letter[16];
  if (read) snprintf(letter, sizeof letter, " - '%c'", static_cast<char>('A' + index));
  else snprintf(letter, sizeof letter, " - '?" "?" "?'");
  AddToolRow(list, desc, kRowLineBelow, common::HostText(kHostTableLetterText), letter);
}

BOOL StartAttributeWindow(HWND dialog) {
  AttributeWindowState& t = AttributeWindow();
  // Both list controls are ensured before InitListControlColumns sets up their columns from the
  // descriptors.
  elementtool::EnsureToolListControl(dialog, elementtool::kMainListId, 4, 160);
  elementtool::EnsureToolListControl(dialog, elementtool::kSecondListId, 168, 80);
  elementtool::SaveBuiltInWidthsOnce();
  elementtool::CreateToolBrush();
  HINSTANCE resources = HostRecord() ? HostRecord()->resource_instance : nullptr;
  // Stays -1 until the second list really exists; the notify and closing code test it to tell
  // whether there is one.
  t.secondList = -1;
  ListControlDesc& attributes = elementtool::ToolListDescriptor(elementtool::kAttributsTools);
  t.main = InitListControlColumns(dialog, resources, &attributes, elementtool::kUserListIni);
  if (t.main) {
    SendMessageA(t.main, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(elementtool::ToolBackgroundColour()));
    FillSingleLineAttributes(t.main, attributes, t.kind);
  }
  int second = -1;
  std::string caption;
  // Bus-wire lines get the point list, the other three kinds the geometry list. A caption left
  // empty keeps the title the dialog already has.
  if (t.kind == kBusWireAttributes) {
    second = elementtool::kPointsTools;
    caption = SharedToolText(350, ":");
  } else if (t.kind == kTextAttributes) {
    second = elementtool::kGeometriaTools;
    caption = SharedToolText(308, ":");
  } else if (t.kind == kGroupAttributes) {
    second = elementtool::kGeometriaTools;
    caption = SharedToolText(t.graphicType == kEquipmentGraphicType ? 158 : 309, ":");
  } else if (t.kind == kTableAttributes) {
    second = elementtool::kGeometriaTools;
    caption = SharedToolText(478);
  }
  if (!caption.empty()) SetWindowTextA(dialog, caption.c_str());
  if (second >= 0) {
    ListControlDesc& geometry = elementtool::ToolListDescriptor(second);
    t.second = InitListControlColumns(dialog, resources, &geometry, elementtool::kUserListIni);
    if (t.second) {
      t.secondList = second;
      SendMessageA(t.second, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(elementtool::ToolBackgroundColour()));
      if (t.kind == kBusWireAttributes) {
        geometry.item_count = SetLinePointsListItems(t.second);
      } else if (t.kind == kTextAttributes) {
        geometry.item_count = SetTextReferenciaListItems(t.second);
      } else {
        // The reference rows set the count first, since FillAttributsToolsList then continues on
        // the same list and descriptor with the group's mirror byte. A table gets no such row.
        geometry.item_count = SetGroupReferenciaListItems(t.second, 1);
        if (t.kind == kGroupAttributes) elementtool::FillAttributsToolsList(t.second, geometry, AttributeHeadByte(kAttrHeadMirror));
      }
    }
  }
  ToolDialogBoxMeretreIgazit(dialog, t.main, elementtool::ToolListWidth(elementtool::kAttributsTools), t.second,
                             elementtool::ToolListWidth(t.secondList));
  elementtool::ShowToolWindowAtCursor(dialog);
  return TRUE;
}

// ---- The text-style row's sub-window ----

void PushTextStyleRowButton(int push) {
  AttributeWindowState& t = AttributeWindow();
  if (!t.main) return;
  ListControlDesc& desc = elementtool::ToolListDescriptor(elementtool::kAttributsTools);
  // The rows are owner-drawn, so a changed push state shows only after a repaint. Just the current
  // row is redrawn; with no current row (-1) nothing is.
  SetLineButtonPush(t.main, &desc, push);
  if (desc.current_item >= 0) ListView_RedrawItems(t.main, desc.current_item, desc.current_item);
}

std::string OffsetText(double value) {
  char text[64];
  snprintf(text, sizeof text, " %.2f [%s]", value, LoadLengthUnitText());
  return text;
}

// Shows the style and offsets that FillEquipmentRows left in the window state; the device record
// is not read again.
BOOL StartTextStyleSubWindow(HWND dialog) {
  AttributeWindowState& t = AttributeWindow();
  elementtool::EnsureToolListControl(dialog, elementtool::kMainListId, 4, 120);
  elementtool::EnsureToolListControl(dialog, elementtool::kSecondListId, 128, 50);
  SetWindowTextA(dialog, SharedToolText(477).c_str());
  HINSTANCE resources = HostRecord() ? HostRecord()->resource_instance : nullptr;
  ListControlDesc& style = elementtool::ToolListDescriptor(elementtool::kAttributsToolsT);
  ListControlDesc& offsets = elementtool::ToolListDescriptor(elementtool::kGeometriaToolsT);
  t.subMain = InitListControlColumns(dialog, resources, &style, elementtool::kUserListIni);
  if (t.subMain) {
    SendMessageA(t.subMain, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(elementtool::ToolBackgroundColour()));
    SendMessageA(t.subMain, LVM_DELETEALLITEMS, 0, 0);
    style.item_count = SetTextAtribbListItems(t.subMain, &t.labelStyle, nullptr);
  }
  t.subSecond = InitListControlColumns(dialog, resources, &offsets, elementtool::kUserListIni);
  if (t.subSecond) {
    SendMessageA(t.subSecond, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(elementtool::ToolBackgroundColour()));
    SendMessageA(t.subSecond, LVM_DELETEALLITEMS, 0, 0);
    // The descriptor outlives the window, so a count left from an earlier opening would no longer
    // match the emptied list.
    offsets.item_count = 0;
    AddToolRow(t.subSecond, offsets, 0, "X", OffsetText(t.labelOffsetX));
    AddToolRow(t.subSecond, offsets, 0, "Y", OffsetText(t.labelOffsetY));
  }
  ToolDialogBoxMeretreIgazit(dialog, t.subMain, elementtool::ToolListWidth(elementtool::kAttributsToolsT), t.subSecond,
                             elementtool::ToolListWidth(elementtool::kGeometriaToolsT));
  elementtool::ShowToolWindowAtCursor(dialog);
  return TRUE;
}

INT_PTR CALLBACK TextStyleSubWindowProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  AttributeWindowState& t = AttributeWindow();
  INT_PTR result = FALSE;
  // The shared frame handling comes first, and when it takes a message its result is returned
  // unchanged; only the rest reaches the switch.
  if (elementtool::ToolWindowFrameMessage(dialog, message, wParam, lParam, &result)) return result;
  switch (message) {
    case WM_INITDIALOG:
      return StartTextStyleSubWindow(dialog);
    case WM_DRAWITEM:
      elementtool::DrawToolListItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), t.subMain,
                                    elementtool::kAttributsToolsT, t.subSecond, elementtool::kGeometriaToolsT);
      return TRUE;
    case WM_DESTROY:
      CloseListControl(&t.subMain, &elementtool::ToolListDescriptor(elementtool::kAttributsToolsT), elementtool::kUserListIni);
      CloseListControl(&t.subSecond, &elementtool::ToolListDescriptor(elementtool::kGeometriaToolsT),
                       elementtool::kUserListIni);
      // The slot is cleared only while it still names this dialog, so the handle of another
      // sub-window is not wiped out.
      if (elementtool::ElemToolSubDialog() == dialog) elementtool::SetElemToolSubDialog(nullptr);
      // Releases the button that AttributeRowChosen pressed. It works on the main list, so that
      // list must still be open or its handle null.
      PushTextStyleRowButton(0);
      return TRUE;
    default:
      return FALSE;
  }
}

// A row of the attribute list chosen: an expandable row shows its button pressed, the text-style
// row opens the sub-window (only a beep while one is open, and for the other expandable rows);
// a row without the bit closes an open sub-window.
void AttributeRowChosen(HWND dialog, LPARAM itemData) {
  // The item data holds the row's flags; unsigned, so that the top bit of the text-style row
  // compares cleanly.
  const uint32_t flags = static_cast<uint32_t>(itemData);
  if (!(flags & kRowExpandable)) {
    elementtool::CloseElemToolSubDialog();
    return;
  }
  // Tested before the button is pushed, so a second choice beeps without disturbing the open
  // sub-window.
  if (elementtool::ElemToolSubDialog()) {
    MessageBeep(0);
    return;
  }
  PushTextStyleRowButton(1);
  if (flags != static_cast<uint32_t>(kTextStyleRowFlags)) {
    MessageBeep(0);
    return;
  }
  HINSTANCE resources = HostRecord() ? HostRecord()->resource_instance : nullptr;
  // The dialog is modeless: the call returns at once, and the stored handle is what later closes
  // the sub-window or blocks a second one.
  elementtool::SetElemToolSubDialog(
      CreateDialogParamA(resources, elementtool::kTemplate, dialog, TextStyleSubWindowProc, 0));
}

void CloseSubWindowOnGeometryRow(HWND, LPARAM) { elementtool::CloseElemToolSubDialog(); }

// The sub-window goes first, because its WM_DESTROY handling still redraws a row of the main list.
// Only then are the brush and both lists released, and the screen is refreshed last.
void EndAttributeWindow(HWND dialog) {
  AttributeWindowState& t = AttributeWindow();
  elementtool::CloseElemToolSubDialog();
  elementtool::ClearElemToolWindowSlot(dialog);
  elementtool::DeleteToolBrush();
  CloseListControl(&t.main, &elementtool::ToolListDescriptor(elementtool::kAttributsTools), elementtool::kUserListIni);
  // Closing needs the descriptor index, so secondList is set back to -1 only afterwards.
  if (t.secondList >= 0)
    CloseListControl(&t.second, &elementtool::ToolListDescriptor(t.secondList), elementtool::kUserListIni);
  t.secondList = -1;
  t.second = nullptr;
  // Both branches redraw, but only the second resets the designation list. With neither flag set
  // the screen stays as it is.
  if (t.redrawOnClose) {
    RefreshScreenGrafiks();
  } else if (t.resetOnClose) {
    DesignationElemListaReset();
    RefreshScreenGrafiks();
  }
  t.redrawOnClose = t.resetOnClose = false;
}

}  // namespace

// Relies on the host having read the record already: recordType is taken on trust, and the graphic
// type and group texts come from the current record. An unknown combination gives
// kNoAttributeKind, which opens no window.
int AttributeKindOfCurrentRecord(int recordType) {
  const int graphicType = GetGrafikType();
  switch (recordType) {
    case DC_REC_LINE:
      return graphicType >= kFirstBusWireLineType && graphicType <= kLastBusWireLineType ? kBusWireAttributes
                                                                                           : kNoAttributeKind;
    case DC_REC_TEXT:
      return graphicType == kContextTextType ? kTextAttributes : kNoAttributeKind;
    case DC_REC_GROUP_HEAD: {
      // The two symbol types are settled by graphic type alone; the apparatus table is then
      // recognised by its group name.
      if (graphicType == kEquipmentGraphicType || graphicType == kPlainSymbolGraphicType) return kGroupAttributes;
      char name[recordgroups::kGroupNameBytes] = {}, text2[recordgroups::kGroupTextBytes] = {},
           text3[recordgroups::kGroupTextBytes] = {};
      recordgroups::GetGroupTexts(name, text2, text3);
      return strcmp(name, kAparatTableGroupName) == 0 ? kTableAttributes : kNoAttributeKind;
    }
    default:
      return kNoAttributeKind;
  }
}

void FillSingleLineAttributes(HWND list, ListControlDesc& desc, int kind) {
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  // Emptying the control does not touch the descriptor, so its count and current row are reset
  // beside it; -1 also keeps PushTextStyleRowButton from redrawing a row.
  desc.item_count = 0;
  desc.current_item = -1;
  const int graphicType = GetGrafikType();
  if (kind == kBusWireAttributes) {
    FillBusWireRows(list, desc, graphicType);
  } else if (kind == kGroupAttributes && graphicType == kEquipmentGraphicType) {
    FillEquipmentRows(list, desc);
  } else if (kind == kGroupAttributes) {
    FillPlainSymbolRows(list, desc);
  } else if (kind == kTextAttributes) {
    AddToolRow(list, desc, 0, common::HostText(kHostKindText), SharedToolText(308));
  } else if (kind == kTableAttributes) {
    FillTableRows(list, desc);
  }
  // The layer row follows the rows of whichever kind was chosen, and the style rows of a line or
  // text come after it.
  AddToolRow(list, desc, 1, common::HostText(kHostLayerText), elementtool::CurrentRecordLayerName());
  DrawingSettingsBlock* s = Drawing();
  if (!s) return;
  if (kind == kBusWireAttributes) {
    // Added to the count, not assigned, because the style rows are appended to rows already in the
    // list.
    desc.item_count += SetLineAtribbListItems(list, &s->elementLineStyle);
  } else if (kind == kTextAttributes) {
    char text[DC_TEXT_FIELD + 1] = {};
    // The length is held within 0 to DC_TEXT_FIELD: -3 copies nothing, and a full field still
    // leaves the extra zero byte as terminator.
    const int length = s->elementTextLength < 0 ? 0 : (s->elementTextLength > DC_TEXT_FIELD ? DC_TEXT_FIELD : s->elementTextLength);
    memcpy(text, s->elementText, static_cast<size_t>(length));
    desc.item_count += SetTextAtribbListItems(list, &s->elementTextStyle, text);
  }
}

int ShowElementAttributes(int recordType, bool event9) {
  AttributeWindowState& t = AttributeWindow();
  t.redrawOnClose = event9;
  t.resetOnClose = false;
  if (!event9) {
    if (ApplDllVezMu* host = HostRecord()) {
      // Read before it is cleared. The clearing happens even when the element then turns out to
      // have no kind, so a mode serves one event.
      t.resetOnClose = host->element_tool_kind == kResetDesignationMode;
      host->element_tool_kind = 0;
    }
  }
  const int kind = AttributeKindOfCurrentRecord(recordType);
  if (kind == kNoAttributeKind) {
    // No window opens, so EndAttributeWindow will not run to drop these flags.
    t.redrawOnClose = t.resetOnClose = false;
    return 0;
  }
  // Kind and graphic type must be stored before the window is created, because
  // StartAttributeWindow reads them while handling WM_INITDIALOG.
  t.kind = kind;
  t.graphicType = GetGrafikType();
  elementtool::CreateElemToolWindow(AttributeToolWindowProc, 0);
  return 1;
}

INT_PTR CALLBACK AttributeToolWindowProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  AttributeWindowState& t = AttributeWindow();
  INT_PTR result = FALSE;
  if (elementtool::ToolWindowFrameMessage(dialog, message, wParam, lParam, &result)) return result;
  switch (message) {
    case WM_INITDIALOG:
      return StartAttributeWindow(dialog);
    case WM_DRAWITEM:
      // One call draws the items of both lists and gets each handle with its descriptor index; the
      // second index is -1 while there is no second list.
      elementtool::DrawToolListItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), t.main, elementtool::kAttributsTools,
                                    t.second, t.secondList);
      return TRUE;
    case WM_NOTIFY: {
      const auto* nm = reinterpret_cast<const NMHDR*>(lParam);
      if (!nm) return FALSE;
      // The sender's id picks the list: a chosen attribute row goes to AttributeRowChosen, a
      // geometry row to CloseSubWindowOnGeometryRow. Notifications of the second list are ignored
      // until its descriptor index is set.
      if (static_cast<int>(nm->idFrom) == elementtool::kMainListId)
        ListControlNotify(dialog, elementtool::kMainListId, nm, &elementtool::ToolListDescriptor(elementtool::kAttributsTools),
                          AttributeRowChosen, nullptr, nullptr, nullptr, nullptr, 0);
      else if (static_cast<int>(nm->idFrom) == elementtool::kSecondListId && t.secondList >= 0)
        ListControlNotifySimple(dialog, elementtool::kSecondListId, nm, &elementtool::ToolListDescriptor(t.secondList),
                                CloseSubWindowOnGeometryRow, 0);
      return FALSE;
    }
    case WM_DESTROY:
      EndAttributeWindow(dialog);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace linova
