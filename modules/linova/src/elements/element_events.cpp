// The single-line module's element events (see element_events.h).
#include "elements/element_events.h"

#include <string.h>

#include <drawcore.h>
#include <hubrix/log_viewer.h>
#include <hubrix/menus_toolbars.h>
#include <hubrix/messages.h>

#include "common/pages/page_manager.h"
#include "drawing/drawing_commands.h"
#include "drawing/drawing_kit.h"
#include "drawing/equipment_positions.h"
#include "elements/attribute_window.h"
#include "equipment/equipment_commands.h"
#include "equipment/equipment_list.h"
#include "equipment/equipment_modify.h"
#include "libs/buswires/bus_wire_dialogs.h"
#include "libs/recordgroups/record_groups.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"
#include "symbols/symbol_placement.h"

namespace linova {
namespace {

// Answers the host's events, commands and context menu for single-line elements. A record is first
// classed by ClassifySingleLineRecord, which also makes it the host's current record, and the
// dialogs and rewrites that follow work on that record. Context commands take the first designated
// element with its reference and placement and run the change; after a successful modification
// Reselect designates the rewritten element again, while a deletion resets the designation.
constexpr int kModifyToolButton = 13602, kDeleteToolButton = 13603, kBusWireToolButton = 10108;
constexpr int kFirstBusWireType = 14001, kLastBusWireType = 14255;
constexpr int kSingleLineKind = 5;
constexpr int kDifferenceCommand = 32704;
constexpr int kDifferenceShown = 4, kPageDifferenceBit = 0x20;
constexpr int kCommandAboutToRun = 32001;

// The designated element the context commands work on, with what the reselect puts back.
struct DesignatedElement {
  int type = 0;
  char* record = nullptr;
  SingleLineElementClass what = kOtherElement;
  // False when the host gives no reference; the symbol and bus-wire context commands then change
  // nothing.
  bool hasReference = false;
  double referenceX = 0, referenceY = 0;
  int referenceFlag = 0;
  // Filled for groups only. Reselect finds the redrawn group by this point, as the old record
  // address need not hold any more.
  DrawPoint insertion = {0, 0};
  double angle = 0;
};

// GetKeyState is negative while the key is down, because its high bit is set.
bool ShiftHeld() { return GetKeyState(VK_SHIFT) < 0; }
bool SpaceHeld() { return GetKeyState(VK_SPACE) < 0; }

HWND EventOwner() {
  const ApplDllVezMu* host = HostRecord();
  return host ? host->main_window : nullptr;
}

// The first element of the host's designation list, classed, with its reference and (for a
// group) its insertion point and angle.
bool TakeDesignatedElement(DesignatedElement* e) {
  int kind = 0, value = 0;
  GetDesignationElemNumber();
  if (!GetNextDesignationElem(&kind, &value)) return false;
  e->type = kind;
  e->record = reinterpret_cast<char*>(static_cast<intptr_t>(value));
  e->hasReference = GetDesignationReference(&e->referenceX, &e->referenceY, &e->referenceFlag) != 0;
  // Classing reads the record and makes it current, so it must come before GroupHead is asked for
  // the placement.
  e->what = ClassifySingleLineRecord(kind, e->record);
  if (kind == DC_REC_GROUP_HEAD) {
    if (const GroupHeadRecord* head = recordgroups::GroupHead()) {
      memcpy(&e->insertion, &head->insertion, sizeof e->insertion);
      memcpy(&e->angle, &head->angle, sizeof e->angle);
    }
  }
  return true;
}

// The element put back into the designation after a command rewrote it: a group is the one now
// standing at the kept insertion point (its drawing was placed anew), a line the record written last.
int Reselect(const DesignatedElement& e) {
  DesignationElemListaAdd(e.type, static_cast<int>(reinterpret_cast<intptr_t>(e.record)), 1);
  // For a line this is the record RewriteBusWireLine has just made current; for a group it is the
  // fallback when the search below finds nothing.
  char* current = get_record_adress(DC_ADDRESS_CURRENT);
  if (e.type == DC_REC_GROUP_HEAD) {
    DrawingSettingsBlock* s = Drawing();
    DrawingDataAdress(1);
    // The search works from the current point, so the kept insertion point is set first. The found
    // address is taken only after its data was read.
    if (s) s->currentPoint = e.insertion;
    if (SearchExistItem(DC_REC_GROUP_HEAD) == DC_REC_GROUP_HEAD && record_data_read(DC_REC_GROUP_HEAD))
      current = get_record_adress(DC_ADDRESS_CURRENT);
  }
  DesignationElemListaAdd(e.type, static_cast<int>(reinterpret_cast<intptr_t>(current)), 0);
  if (e.type == DC_REC_GROUP_HEAD) {
    // The head takes back the kept insertion point and angle before the designation points are
    // made.
    if (GroupHeadRecord* head = recordgroups::GroupHead()) {
      memcpy(&head->insertion, &e.insertion, sizeof e.insertion);
      memcpy(&head->angle, &e.angle, sizeof e.angle);
    }
  }
  MadeDesignationElemPoints(e.type);
  if (e.hasReference) SetDesignationReference(e.referenceX, e.referenceY, e.referenceFlag);
  RefreshScreenGrafiks();
  DesignationWindowRedraw();
  EnabledToolBarAll();
  return 1;
}

// The bus wire chosen for a line in "KorvezetekValasztBox" (the line's own bus wire first): true
// after OK, the choice then the current bus wire.
bool ChooseBusWireForLine(int graphicType) {
  // Type 14010 gives slot 9. It is written before the dialog opens, so the choice starts on the
  // line's own bus wire.
  ChosenBusWireIndex() = graphicType - kFirstBusWireType;
  PressedToolBar(kBusWireToolButton);
  if (buswires::ShowKorvezetekValasztBox(EventOwner(), &ChosenBusWireIndex())) return true;
  // On cancel the toolbars are enabled here; after OK the caller does it, directly or through
  // Reselect.
  EnabledToolBarAll();
  return false;
}

int DoubleClickBusWireLine(char* record) {
  DrawingSettingsBlock* s = Drawing();
  ProjectSettingsRecord* settings = ProjectSettings();
  // Belongs to the line ElementDoubleClick has just classed, so it lies within 14001 to 14255 and
  // the slot within 0 to 254.
  const int graphicType = GetGrafikType();
  if (ShiftHeld()) {
    // The line's bus wire and style become the ones the next lines take.
    ChosenBusWireIndex() = graphicType - kFirstBusWireType;
    if (settings && s) {
      settings->single_line_bus_wire_line_style = s->elementLineStyle;
      MarkProjectSettingsChanged();
    }
    return -1;
  }
  if (SpaceHeld()) {
    // The line takes the current bus wire in the project's bus-wire style, on its own layer.
    if (settings) {
      // A local copy, so the style passed on does not point into the settings record during the
      // rewrite.
      const LineStyleData style = settings->single_line_bus_wire_line_style;
      RewriteBusWireLine(record, ChosenBusWireIndex(), &style);
    } else {
      RewriteBusWireLine(record, ChosenBusWireIndex(), nullptr);
    }
    return -1;
  }
  // A cancelled choice returns 1 and skips the rewrite; the Shift, Space and OK paths return -1.
  if (!ChooseBusWireForLine(graphicType)) return 1;
  RewriteBusWireLine(record, ChosenBusWireIndex(), nullptr);
  EnabledToolBarAll();
  return -1;
}

int ContextDeleteEquipment(const DesignatedElement& e) {
  if (e.what != kEquipmentGroup) return 1;
  PressedToolBar(kDeleteToolButton);
  SetIndentJel(e.record);
  // The record is read again after SetIndentJel, so that DeleteSingleLineElement starts with this
  // group as the current one.
  ClassifySingleLineRecord(e.type, e.record);
  if (DeleteSingleLineElement(kEquipmentElement, 4)) {
    // The list would otherwise still name the deleted group when the screen is drawn again.
    DesignationElemListaReset();
    RefreshScreenGrafiks();
    DesignationWindowRedraw();
  }
  EnabledToolBarAll();
  return 1;
}

int ContextModifyPlainSymbol(const DesignatedElement& e) {
  // Another element gives -1 here, whereas the equipment commands return 1 for it.
  if (e.what != kPlainSymbolGroup) return -1;
  PressedToolBar(kModifyToolButton);
  SetIndentJel(e.record);
  ClassifySingleLineRecord(e.type, e.record);
  // With 0 there is no changed symbol to designate again, so Reselect is skipped, but the screen
  // and the designation are still redrawn.
  if (ModifyPlainSymbol() == 0) {
    RefreshScreenGrafiks();
    DesignationWindowRedraw();
    EnabledToolBarAll();
    return 1;
  }
  return Reselect(e);
}

int ContextModifyEquipment(const DesignatedElement& e) {
  if (e.what != kEquipmentGroup) return 1;
  PressedToolBar(kModifyToolButton);
  SetIndentJel(e.record);
  ClassifySingleLineRecord(e.type, e.record);
  if (ModifyEquipmentDialog(0) == 0) {
    EnabledToolBarAll();
    return 1;
  }
  return Reselect(e);
}

int ContextRedrawEquipment(const DesignatedElement& e) {
  if (e.what != kEquipmentGroup) return 1;
  PressedToolBar(kModifyToolButton);
  SetIndentJel(e.record);
  ClassifySingleLineRecord(e.type, e.record);
  if (RedrawPickedEquipmentFromStore() == 0) {
    EnabledToolBarAll();
    return 1;
  }
  return Reselect(e);
}

int ContextChangeBusWire(const DesignatedElement& e) {
  if (e.what != kBusWireLine || !e.hasReference) return 0;
  // The graphic type is still that of the picked line, since classing made it current. Cancel
  // returns 1; after the rewrite the new line is current, which is the record Reselect designates.
  if (!ChooseBusWireForLine(GetGrafikType())) return 1;
  RewriteBusWireLine(e.record, ChosenBusWireIndex(), nullptr);
  return Reselect(e);
}

// The module's empty owner-drawn item that separates its items.
void AddMenuSeparator(HMENU menu) {
  // Static because an owner-drawn item keeps this pointer as its item data, so the buffer must
  // outlive the call.
  static char item[101];
  memset(item, 0, sizeof item);
  InsertMenuA(menu, static_cast<UINT>(-1), MF_BYPOSITION | MF_OWNERDRAW, 0, item);
}

}  // namespace

SingleLineElementClass ClassifySingleLineRecord(int recordType, char* record) {
  DrawingDataAdress(1);
  // The tests run in order: a null record is refused before its address is set, and the graphic
  // type is asked only after the data was read.
  if (!record || !set_record_adress(record) || !record_data_read(recordType)) return kOtherElement;
  const int graphicType = GetGrafikType();
  if (recordType == DC_REC_LINE)
    return graphicType >= kFirstBusWireType && graphicType <= kLastBusWireType ? kBusWireLine : kOtherElement;
  if (recordType != DC_REC_GROUP_HEAD) return kOtherElement;
  if (graphicType == kEquipmentGraphicType) return kEquipmentGroup;
  if (graphicType == kPlainSymbolGraphicType && recordgroups::GroupHeadSymbol().kind == kSingleLineKind)
    return kPlainSymbolGroup;
  return kOtherElement;
}

bool CommandKeepsFoundEquipmentFrame(int command) {
  // Starting a command clears the found-equipment marker unless its number is listed here.
  switch (command) {
    case 622:
    case 8801:
    case 13003:
    case 13004:
    case 13005:
    case 13038:
      return true;
    default:
      return false;
  }
}

int ElementDoubleClick(int recordType, char* record) {
  const SingleLineElementClass what = ClassifySingleLineRecord(recordType, record);
  double x = 0, y = 0;
  int flag = 0;
  // Tested before the toolbar button is pressed, so an element that is not taken, or has no
  // reference, returns 0 with nothing to undo.
  if (what == kOtherElement || !GetDesignationReference(&x, &y, &flag)) return 0;
  if (what == kBusWireLine) return DoubleClickBusWireLine(record);
  PressedToolBar(kModifyToolButton);
  const int changed = what == kEquipmentGroup ? ModifyEquipmentDialog(0) : ModifyPlainSymbol();
  if (changed) {
    EnabledToolBarAll();
    return -1;
  }
  // An unchanged plain symbol still gets the screen drawn again; the equipment path does not ask
  // for it.
  if (what == kPlainSymbolGroup) {
    RefreshScreenGrafiks();
    DesignationWindowRedraw();
  }
  EnabledToolBarAll();
  return 1;
}

int ElementContextCommand(int command, int flag) {
  if (flag != 1) return 0;
  DesignatedElement e;
  if (!TakeDesignatedElement(&e)) return 0;
  const bool symbolGroup = (e.what == kEquipmentGroup || e.what == kPlainSymbolGroup) && e.hasReference;
  switch (command) {
    case 1101:
    case 8008:
      // For a plain symbol or a bus-wire line these two commands return 0, as unknown commands do,
      // while 14603 returns 1.
      if (!symbolGroup || e.what == kPlainSymbolGroup) return 0;
      return ContextDeleteEquipment(e);
    case 14603:
      return symbolGroup ? ContextDeleteEquipment(e) : 1;
    case 14601:
      return symbolGroup ? ContextModifyPlainSymbol(e) : -1;
    case 14602:
      return symbolGroup ? ContextModifyEquipment(e) : 1;
    case 14604:
      return symbolGroup ? ContextRedrawEquipment(e) : 1;
    case 14605:
      return ContextChangeBusWire(e);
    default:
      return 0;
  }
}

int32_t SingleLineElementEvent(int32_t event, intptr_t recordType, intptr_t value, intptr_t argument) {
  // Both are addresses: recordType of a type byte, value of a 32-bit integer holding a record
  // address (event 6) or a command number (7 and 32001). A null address is read as 0 or as a null
  // record.
  const uint8_t* kind = reinterpret_cast<const uint8_t*>(recordType);
  const int32_t* v = reinterpret_cast<const int32_t*>(value);
  switch (event) {
    case 6:
      return ElementDoubleClick(kind ? *kind : 0, v ? reinterpret_cast<char*>(static_cast<intptr_t>(*v)) : nullptr);
    case 7:
      return ElementContextCommand(v ? *v : 0, static_cast<int>(argument));
    case 9:
    case 10:
      return ShowElementAttributes(kind ? *kind : 0, event == 9);
    case 11:
      return LogViewerErrorToolTip(0, common::CurrentPlanPage()) ? 1 : 0;
    case kCommandAboutToRun:
      if (!CommandKeepsFoundEquipmentFrame(v ? *v : 0)) ClearFoundEquipmentMarker();
      return 0;
    default:
      return 0;
  }
}

int32_t SingleLineElementCommand(int32_t command, int32_t recordType) {
  if ((command != 367 && command != 643) || recordType != DC_REC_GROUP_HEAD) return 0;
  DesignatedElement e;
  if (!TakeDesignatedElement(&e) || e.type != DC_REC_GROUP_HEAD || e.what != kEquipmentGroup) return 0;
  PressedToolBar(kDeleteToolButton);
  ClassifySingleLineRecord(e.type, e.record);
  // Returns 1 after the deletion; otherwise ProcessClear runs and the result is 2. The 0 above
  // means the command or element is not handled here.
  if (DeleteSingleLineElement(kEquipmentElement, 3)) return 1;
  ProcessClear();
  return 2;
}

int32_t SingleLineContextMenu(HMENU menu) {
  // The result is 0 with nothing designated, 1 when no element items are added, and 2 after the
  // menu got its own items.
  const int designated = GetDesignationElemNumber();
  if (designated < 1) {
    StrovanModulFloatMemu(menu);
    return 0;
  }
  const ApplDllVezMu* host = HostRecord();
  // A page with the difference bit gets the difference command in place of element items, whatever
  // is designated.
  if (IsDiffrent(kDifferenceShown) && host && (host->page_state_flags & kPageDifferenceBit)) {
    CheckCommandRepeat(menu, 0);
    AddMenuSeparator(menu);
    AddSTROVANMenu(menu, kDifferenceCommand, 1);
    AddMenuSeparator(menu);
    return 2;
  }
  if (designated != 1) return 1;
  DesignatedElement e;
  if (!TakeDesignatedElement(&e) || e.what == kOtherElement) return 1;
  if (CheckCommandRepeat(menu, 0)) AddMenuSeparator(menu);
  switch (e.what) {
    case kEquipmentGroup:
      for (int id : {14602, 14603, 14604}) AddFloatingMenu(menu, id, MF_ENABLED);
      break;
    case kBusWireLine:
      AddFloatingMenu(menu, 14605, MF_ENABLED);
      break;
    // Only the plain symbol group reaches this, as kOtherElement has returned above.
    default:
      AddFloatingMenu(menu, 14601, MF_ENABLED);
      break;
  }
  AddMenuSeparator(menu);
  return 2;
}

}  // namespace linova
