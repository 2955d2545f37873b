// The float menu of the designated logical elements and its commands (see designation_menu.h).
#include "elementtool/designation_menu.h"

#include <vector>

#include <drawcore.h>
#include <hubrix/menus_toolbars.h>
#include <hubrix/messages.h>

#include "buswires/bus_wire_connect.h"
#include "buswires/bus_wire_runs.h"
#include "cables/cable_modify.h"
#include "common/base/small_routines.h"
#include "devices/device_modify_dialog.h"
#include "libs/devicedialogs/device_questions.h"
#include "elementtool/element_kinds.h"
#include "elementtool/request_callback.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/logical_page.h"
#include "pageconnect/element_tool_jump.h"
#include "pageconnect/page_connect_element.h"
#include "pointing/modify_by_pointing.h"
#include "pointing/pointed_cells.h"
#include "devicemodify/symbol_exchange.h"
#include "pointing/pointed_editors.h"
#include "potentials/potential_commands.h"
#include "potentials/potential_context.h"
#include "libs/sheet/sheet_host.h"
#include "records/appl_dll_vez_mu.h"
#include "terminals/terminal_modify.h"
#include "wires/cable_marks.h"

namespace schemora {

namespace {

constexpr int kConfirmDelete = 365;
constexpr int kEndItem = 8009;
constexpr int kDifferenceItem = 32704;
constexpr int32_t kDifferenceView = 0x20;
constexpr int kPotentialDeclined = 1;  // SetCellPotencialSign: the dialog ended with 7

// For the logical kinds, value is a cell packed by PackCellPosition, and CellOf turns it back into
// column and row.
struct Element {
  int kind, value;
};

// The designation list in its order.
std::vector<Element> Designated() {
  // The list is copied before anyone acts on it, so callers can take elements out or put them in
  // while looping over the copy. GetDesignationElemNumber is called here only to restart the walk,
  // and its result is not used. The walk position is shared and stands at the end afterwards.
  std::vector<Element> out;
  GetDesignationElemNumber();
  int kind = 0, value = 0;
  while (GetNextDesignationElem(&kind, &value)) out.push_back({kind, value});
  return out;
}

// Keeps the designation order, not the order of the kinds given. A kind named twice in the list
// would return its elements twice.
std::vector<Element> DesignatedOf(std::initializer_list<int> kinds) {
  std::vector<Element> out;
  for (const Element& e : Designated())
    for (int k : kinds)
      if (e.kind == k) out.push_back(e);
  return out;
}

// Counters 0 to 10 hold the drawing records and 11 upwards the logical elements; callers depend on
// that split. Kind 5 gives 4, for example, and kind 248 gives 10. Both cable mark kinds share 13,
// and no kind maps to 20. A potential sign has a counter only while potentials are in use, whereas
// a wire has one in either case.
int CounterOf(int kind, bool potentials) {
  switch (kind) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: return kind - 1;
    case 21: return 8;
    case 22: return 9;
    case 248: return 10;
    case kKindPlaceMark: return 11;
    case kKindPageConnection: return 12;
    case kKindCableMark:
    case kKindFieldCableMark: return 13;
    case kKindConnectPoint: return 14;
    case kKindSymbol: return 15;
    case kKindDeviceSymbol: return 16;
    case kKindBusWireRun: return 17;
    case kKindBusWireName: return 18;
    case kKindWire: return 19;
    case kKindPotentialSign: return potentials ? 21 : -1;
    default: return -1;
  }
}

// Without a host the result is 0, so the menu items that depend on it come out grayed.
int Enabled() {
  const ApplDllVezMu* host = Host();
  return host ? host->plan_writable : 0;
}

void Record(int command) {
  if (ApplDllVezMu* host = Host()) host->last_command = command;
}

// What every command that changed the sheet ends with.
void Done() {
  RefreshScreenGrafiks();
  DesignationWindowRedraw();
  SetEnabledToolBar(0);
}

// The last argument selects the direction: 1 removes the element from the designation, 0 adds it.
void TakeOut(const Element& e) { DesignationElemListaAdd(e.kind, e.value, 1); }
void PutIn(int kind, int value) { DesignationElemListaAdd(kind, value, 0); }

void CellOf(int value, int* c, int* r) { UnpackCellPosition(value, c, r); }

// An empty list also gives true, which is why the callers that care test for emptiness themselves.
bool AllLogical(const std::vector<Element>& all) {
  for (const Element& e : all)
    if (!IsLogicalKind(e.kind)) return false;
  return true;
}

// The first designated element of the kind, after a restart of the walk.
bool FindFirst(int kind, int* value, int beep) {
  // The restart matters because FindDesignatedElement searches on from the current walk position.
  // After Designated has run, that position is the end and nothing would be found. The 0 for found
  // is turned into true here.
  GetDesignationElemNumber();
  return FindDesignatedElement(kind, value, beep) == 0;
}

// The page connection designated anew at its cell: the element, its handle and its reference.
void DesignatePageConnection(int c, int r) {
  // Only adds to the designation. The callers reset the list first, so that the connection ends up
  // as the sole designated element.
  const int32_t value = PackCellPosition(c, r);
  PutIn(kKindPageConnection, value);
  double x = 0, y = 0;
  PageGridCellToPoint(c, r, &x, &y);
  DesignationPointListaAdd(x, y, 0);
  SetDesignationReference(x, y, 0);
}

// The jump to the page connection's target, then the target designated on its page.
int JumpTail() {
  // Works from the target already held in PageConnect().jump, so the caller must have filled it. A
  // failed jump redraws but records no command. Both outcomes return 1, meaning the command was
  // handled.
  if (!GoToPageConnectTarget()) {
    RefreshScreenGrafiks();
    DesignationWindowRedraw();
    return 1;
  }
  const JumpTargetState& j = PageConnect().jump;
  int c = 0, r = 0;
  PointToPageGridCell(j.x, j.y, &c, &r);
  DesignatePageConnection(c, r);
  Done();
  Record(kGoToTargetCommand);
  return 1;
}

void ClearJumpState() { PageConnect().jump = JumpTargetState(); }

// The element's absence: 1 when nothing is designated or everything designated is logical (a
// beep), 0 when drawing records are designated (the host's own command).
int MissingForHostCommand() {
  const std::vector<Element> all = Designated();
  if (all.empty() || AllLogical(all)) {
    MessageBeep(MB_ICONEXCLAMATION);
    return 1;
  }
  return 0;
}

// For each designated element of the kinds: the action, the element taken out; then the record
// and done, or a beep and 0 when there was none.
template <typename Action>
int ForEachThenDone(std::initializer_list<int> kinds, int record, Action action) {
  // The action runs on the cell before its element leaves the designation. The loop goes over a
  // copy, so the removals do not disturb it.
  const std::vector<Element> elements = DesignatedOf(kinds);
  for (const Element& e : elements) {
    int c = 0, r = 0;
    CellOf(e.value, &c, &r);
    action(c, r);
    TakeOut(e);
  }
  if (elements.empty()) {
    MessageBeep(MB_ICONEXCLAMATION);
    return 0;
  }
  Record(record);
  Done();
  return 1;
}

int RotatePlaceMarks() {
  const std::vector<Element> marks = DesignatedOf({kKindPlaceMark});
  if (marks.empty()) {
    MessageBeep(MB_ICONEXCLAMATION);
    return 0;
  }
  // The marks are not taken out, so they stay designated and the same command can turn them again.
  for (const Element& e : marks) {
    int c = 0, r = 0;
    CellOf(e.value, &c, &r);
    RotatePlaceNameMark(c, r);
  }
  Record(10013);
  Done();
  return 1;
}

// The delete of the float menu: place marks, bus-wire names, cable marks and (with potentials)
// potential signs, in the order of the designation. The cable marks and signs are asked for once;
// a declined answer leaves them designated and the walk passes over their kinds.
int DeleteDesignated() {
  const bool potentials = PotencialModelInUse();
  bool asked = false, declined = false;
  int deleted = 0;
  // The designation is read afresh on every pass because TakeOut changes it. Each pass either
  // removes one element or sets declined, and that brings the loop to an end. With a cable mark, a
  // place mark and another cable mark, a declined question leads to a second pass that deletes the
  // place mark, and a third that finds nothing more.
  for (;;) {
    bool found = false;
    Element next{};
    for (const Element& e : Designated()) {
      const bool marks = e.kind == kKindCableMark || (potentials && e.kind == kKindPotentialSign);
      if (e.kind == kKindPlaceMark || e.kind == kKindBusWireName || (marks && !declined)) {
        next = e;
        found = true;
        break;
      }
    }
    if (!found) break;
    int c = 0, r = 0;
    CellOf(next.value, &c, &r);
    if (next.kind == kKindCableMark || next.kind == kKindPotentialSign) {
      if (!asked) {
        asked = true;
        declined = AskConfirmDeclined(MainWindow(), kConfirmDelete) != 0;
        // Starts the search again with declined set. The current mark is then passed over, but
        // place marks and bus-wire names behind it are still deleted.
        if (declined) continue;
      }
    }
    switch (next.kind) {
      case kKindPlaceMark: DeletePlaceIdentifierMark(c, r); break;
      case kKindBusWireName: RemoveBusWireLabel(r * kGridColumns, c, r); break;
      case kKindCableMark: ClearCableMarkCell(c, r); break;
      case kKindPotentialSign: DeleteCellPotencialSign(c, r, 1); break;
      default: break;
    }
    TakeOut(next);
    ++deleted;
  }
  if (!deleted) {
    // The user's refusal counts as a handled command, so there is no beep and the result is 1. The
    // beep and 0 are for a designation with nothing to delete.
    if (declined) return 1;
    MessageBeep(MB_ICONEXCLAMATION);
    return 0;
  }
  Done();
  return 1;
}

// The bus-wire dialog for a designated run or name: 0 from the dialog means changed, and every
// designated run is drawn again.
int EditBusWire(int kind) {
  int value = 0;
  if (!FindFirst(kind, &value, 1)) return 0;
  int c = 0, r = 0;
  CellOf(value, &c, &r);
  if (ReassignBusWireRun(c, r, 1) == 0) {
    for (const Element& e : DesignatedOf({kKindBusWireRun})) {
      int rc = 0, rr = 0, fc = 0, lc = 0, fr = 0, lr = 0;
      CellOf(e.value, &rc, &rr);
      // The designated cell is just one cell of the run, so the full extent has to be looked up
      // before drawing.
      GetBusWireRunExtent(rc, rr, &fc, &lc, &fr, &lr);
      DrawBusWireRun(3, fc, lc, fr, lr);
    }
    Done();
    Record(10108);
  }
  return 1;
}

// Names put on the designated runs: each run becomes its name.
int NameBusWireRuns(int record) {
  const std::vector<Element> runs = DesignatedOf({kKindBusWireRun});
  // The name takes over the run's packed cell, so only the kind changes. Names added during the
  // loop are not visited, since runs is a copy.
  for (const Element& e : runs) {
    int c = 0, r = 0;
    CellOf(e.value, &c, &r);
    PlaceBusWireLabel(r * kGridColumns, c, r);
    TakeOut(e);
    PutIn(kKindBusWireName, e.value);
  }
  Done();
  // A record of 0 means no command is recorded; command 1105 uses this, while 31713 passes 10104.
  if (record) Record(record);
  return 1;
}

// The list must not be empty, because back() is taken from it; the caller checks this first. Only
// the last designated element receives a sign. A declined dialog returns 1 without redraw or
// record.
int PotentialSignAtLast(const std::vector<Element>& all) {
  int c = 0, r = 0;
  CellOf(all.back().value, &c, &r);
  if (SetCellPotencialSign(c, r, 0, 0) == kPotentialDeclined) return 1;
  Done();
  Record(14656);
  return 1;
}

}  // namespace

int CountDesignatedElements(int counters[kDesignationCounters]) {
  for (int i = 0; i < kDesignationCounters; ++i) counters[i] = 0;
  const bool potentials = PotencialModelInUse();
  int logical = 0;
  for (const Element& e : Designated()) {
    const int counter = CounterOf(e.kind, potentials);
    // Kinds without a counter are left out of the result as well. A place mark, a wire and a
    // record of kind 3 set counters 11, 19 and 2 to one each and return 2.
    if (counter < 0) continue;
    ++counters[counter];
    if (counter >= 11) ++logical;
  }
  return logical;
}

// On a match the walk stops just behind the element, so a further call finds the next one of the
// kind. value may be null when only the presence matters.
int FindDesignatedElement(int kind, int* value, int beep) {
  int k = 0, v = 0;
  while (GetNextDesignationElem(&k, &v))
    if (k == kind) {
      if (value) *value = v;
      return 0;
    }
  if (beep) MessageBeep(MB_ICONEXCLAMATION);
  return 1;
}

int HasDesignatedLogicalElements() {
  int counters[kDesignationCounters];
  return CountDesignatedElements(counters) > 0 ? 1 : 0;
}

void BuildDesignationFloatMenu(HMENU menu) {
  if (!menu) return;
  int n[kDesignationCounters];
  CountDesignatedElements(n);
  const bool potentials = PotencialModelInUse();
  // Counts the groups that can offer an edit item. Most need exactly one element, but place marks,
  // bus-wire runs and names need at least one. One symbol and one connection point give 2, so
  // their items are added through AddSTROVANMenuChanged with the command number. Two cable marks
  // give 0 and get only the delete item.
  const int groups = (n[11] > 0) + (n[12] == 1) + (n[13] == 1) + (n[14] == 1) + (n[15] == 1) + (n[16] == 1) +
                     (n[17] > 0) + (n[18] > 0) + (potentials && n[19] == 1) + (potentials && n[21] == 1);
  const int enabled = Enabled();
  auto byCommand = [&](int item, int command) {
    if (groups < 2) AddFloatingMenu(menu, item, enabled ? MF_ENABLED : MF_GRAYED);
    else AddSTROVANMenuChanged(menu, command, item, enabled);
  };
  auto plain = [&](int item) { AddFloatingMenu(menu, item, enabled ? MF_ENABLED : MF_GRAYED); };
  // A group that adds its items clears the pending separator; the end then gets one and 8009.
  bool itemsAdded = false;
  auto group = [&]() { itemsAdded = true; };
  auto separator = [&]() { AppendMenuA(menu, MF_SEPARATOR, 0, nullptr); };

  if (n[11] > 0) {
    byCommand(31701, 10013);
    plain(31702);
    group();
  }
  if (n[12] == 1) {
    int value = 0;
    // Counting has moved the walk to its end, so the search has to restart it.
    if (FindFirst(kKindPageConnection, &value, 1)) {
      int c = 0, r = 0;
      CellOf(value, &c, &r);
      // Fills the shared jump state that is read just below, so building the menu overwrites any
      // target held there. The jump item appears only for a field from 1 to 255 and a page above
      // 0.
      GetCellPageConnectTarget(c, r);
      const JumpTargetState& j = PageConnect().jump;
      if (j.field >= 1 && j.field <= 255 && j.page > 0) plain(31704);
    }
    byCommand(31703, 10111);
    group();
  }
  if (n[13] == 1) {
    byCommand(31705, 10110);
    group();
  }
  if (n[13] >= 1) {
    plain(31706);
    group();
  }
  if (n[14] == 1) {
    byCommand(31707, 10109);
    group();
  }
  if (n[15] == 1) {
    byCommand(31708, 10107);
    AddSTROVANMenuChanged(menu, 16008, 31714, enabled);
    group();
  }
  if (n[16] == 1) {
    byCommand(31709, 10106);
    separator();
    group();
  }
  // Items 31710 and 31711 both lead to EditBusWire, so the name's edit item is added only when no
  // run has already brought one.
  bool runItem = false;
  if (n[17] > 0) {
    byCommand(31710, 10108);
    plain(31713);
    runItem = true;
    group();
  }
  if (n[18] > 0) {
    if (!runItem) byCommand(31711, 10108);
    plain(31712);
    group();
  }
  // Designated wires count as a group even without potentials. A menu for wires alone then
  // consists of the separator and the end item.
  if (n[19] >= 1) {
    if (potentials) AddSTROVANMenuChanged(menu, 14655, 31715, enabled);
    group();
  }
  if (potentials && n[21] >= 1) {
    if (n[21] == 1) byCommand(31715, 14656);
    plain(31716);
    group();
  }

  // Returning here means that a designation mixing such logical elements with drawing records does
  // not get the menu of the records.
  if (itemsAdded) {
    separator();
    plain(kEndItem);
    return;
  }
  bool records = false;
  for (int i = 0; i <= 10; ++i) records = records || n[i] > 0;
  if (records) {
    const ApplDllVezMu* host = Host();
    if (IsDiffrent(4) && host && (host->page_state_flags & kDifferenceView)) {
      AddSTROVANMenu(menu, kDifferenceItem, 1);
      separator();
      DesignationMenu(menu, 66);
    } else {
      DesignationMenu(menu, 2);
    }
    return;
  }
  separator();
  plain(kEndItem);
}

int RunDesignationCommand(int command, int extra) {
  (void)extra;
  int value = 0, c = 0, r = 0;
  switch (command) {
    case 1101:
    case 8008: return DeleteDesignated();
    case 1105:
      // The search is made without a beep, since these numbers may also concern the host's drawing
      // records. MissingForHostCommand then decides between the beep and passing the command on
      // with 0.
      if (!FindFirst(kKindBusWireRun, &value, 0)) return MissingForHostCommand();
      return NameBusWireRuns(0);
    case 1107:
      if (!FindFirst(kKindPageConnection, &value, 0)) return MissingForHostCommand();
      CellOf(value, &c, &r);
      GetCellPageConnectTarget(c, r);
      {
        // The target is copied before the reset and written back after it, so JumpTail gets the
        // target read from this cell whatever the reset does to the shared state.
        const JumpTargetState target = PageConnect().jump;
        DesignationElemListaReset();
        PageConnect().jump = target;
      }
      return JumpTail();
    case 8006: {
      const std::vector<Element> all = Designated();
      if (all.empty() || AllLogical(all)) {
        MessageBeep(MB_ICONEXCLAMATION);
        return 1;
      }
      return 0;
    }
    case 31701: return RotatePlaceMarks();
    case 31702: {
      // Place marks are deleted without a question, unlike the cable marks of 31706 and the
      // potential signs of 31716.
      const std::vector<Element> marks = DesignatedOf({kKindPlaceMark});
      for (const Element& e : marks) {
        CellOf(e.value, &c, &r);
        DeletePlaceIdentifierMark(c, r);
        TakeOut(e);
      }
      if (marks.empty()) {
        MessageBeep(MB_ICONEXCLAMATION);
        return 0;
      }
      Record(10012);
      Done();
      return 1;
    }
    case 31703: {
      if (!FindFirst(kKindPageConnection, &value, 1)) return 0;
      CellOf(value, &c, &r);
      GetCellPageConnectTarget(c, r);
      // Cleared before the edit, so that a cell found set afterwards comes from this edit and not
      // from an earlier one.
      ElementToolJumpCell() = ElementToolJumpCellState();
      const int answer = EditPageConnectElement(c, r, 2, 1);
      DesignationElemListaReset();
      if (answer) {
        const ElementToolJumpCellState& moved = ElementToolJumpCell();
        // If the edit moved the connection, it is designated at the new cell, otherwise at the old
        // one. The list was reset, so without this nothing would remain designated.
        DesignatePageConnection(moved.set ? moved.column : c, moved.set ? moved.row : r);
        Done();
        Record(10111);
      } else {
        DesignatePageConnection(c, r);
      }
      return 1;
    }
    case 31704: {
      if (!FindFirst(kKindPageConnection, &value, 1)) return 0;
      CellOf(value, &c, &r);
      GetCellPageConnectTarget(c, r);
      ClearJumpState();
      DesignationElemListaReset();
      // The target is read again because the state was cleared and the designation reset. The
      // column and row are local copies and survive both.
      GetCellPageConnectTarget(c, r);
      return JumpTail();
    }
    case 31705:
      if (!FindFirst(kKindCableMark, &value, 1)) return 0;
      CellOf(value, &c, &r);
      if (ModifyCableMarkAtCell(c, r, 1)) {
        Done();
        Record(10110);
      }
      return 1;
    case 31706:
      if (!FindFirst(kKindCableMark, &value, 1)) return 0;
      // One question covers all the marks and comes before the first deletion, so a refusal leaves
      // sheet and designation as they were.
      if (AskConfirmDeclined(MainWindow(), kConfirmDelete)) return 0;
      return ForEachThenDone({kKindCableMark, kKindFieldCableMark}, 10105, ClearCableMarkCell);
    case 31707:
      if (!FindFirst(kKindConnectPoint, &value, 1)) return 0;
      CellOf(value, &c, &r);
      if (ModifyCellTerminal(c, r, 1)) {
        Done();
        Record(10109);
      }
      return 1;
    case 31708: {
      if (!FindFirst(kKindSymbol, &value, 1)) return 0;
      CellOf(value, &c, &r);
      // The lookup returns the symbol's own column, row, number and box, which the dialog needs in
      // place of the designated cell. A part of 0 marks a symbol without device, a part above 0
      // one belonging to a device.
      const PointedSymbol s = FindPointedSymbol(c, r);
      if (s.found && s.part == 0 && OpenSymbolElementData(s.column, s.row, s.number, s.box, 2, 1)) {
        Done();
        Record(10107);
        // With its data accepted, the symbol is designated as a device symbol under the same cell
        // value, so the next menu offers the device items.
        DesignationElemListaAdd(kKindSymbol, value, 1);
        PutIn(kKindDeviceSymbol, value);
      }
      return 1;
    }
    case 31709: {
      if (!FindFirst(kKindDeviceSymbol, &value, 1)) return 0;
      CellOf(value, &c, &r);
      const PointedSymbol s = FindPointedSymbol(c, r);
      if (s.found && s.part > 0 && ModifyDeviceAtCell(s.column, s.row, s.number, s.part, s.box, 1)) {
        Done();
        Record(10106);
        // The part taken off its device leaves a symbol without device at the cell.
        const PointedSymbol after = FindPointedSymbol(c, r);
        if (after.found && after.part == 0) {
          DesignationElemListaAdd(kKindDeviceSymbol, value, 1);
          PutIn(kKindSymbol, value);
        }
      }
      return 1;
    }
    case 31710:
    case 31711: return EditBusWire(command == 31710 ? kKindBusWireRun : kKindBusWireName);
    case 31712:
      // This check gives the beep for a missing name, so the loop below has at least one name to
      // work on and its result can be ignored.
      if (!FindFirst(kKindBusWireName, &value, 1)) return 0;
      ForEachThenDone({kKindBusWireName}, 10104, [](int bc, int br) { RemoveBusWireLabel(br * kGridColumns, bc, br); });
      return 1;
    case 31713:
      if (!FindFirst(kKindBusWireRun, &value, 1)) return 0;
      return NameBusWireRuns(10104);
    case 31714: {
      if (!FindFirst(kKindSymbol, &value, 1)) return 0;
      CellOf(value, &c, &r);
      const PointedSymbol s = FindPointedSymbol(c, r);
      // The symbol exchange of command 16008, started at the designated symbol's origin.
      if (s.found && s.part == 0 && !(LeirOf(s.column, s.row) & kLeirBox) &&
          ExchangeSymbolAtCell(s.column, s.row, s.number, 0)) {
        SetEnabledToolBar(0);
        Record(16008);
      }
      return 1;
    }
    case 31715: {
      if (!PotencialModelInUse()) return 0;
      const std::vector<Element> all = Designated();
      if (all.empty()) return 0;
      // A single element of another kind refuses the whole command with 0, even when signs or
      // wires are designated beside it.
      for (const Element& e : all)
        if (e.kind != kKindPotentialSign && e.kind != kKindWire) return 0;
      return PotentialSignAtLast(all);
    }
    case 31716:
      if (!FindFirst(kKindPotentialSign, &value, 1)) return 0;
      if (AskConfirmDeclined(MainWindow(), kConfirmDelete)) return 0;
      return ForEachThenDone({kKindPotentialSign}, 14657, [](int pc, int pr) { DeleteCellPotencialSign(pc, pr, 1); });
    default: return 0;
  }
}

// A result of 0 means the element was not handled here. The other two values depend on the kind:
// for connections, cable marks, terminals, symbols and bus wires a completed change gives -1,
// while for potential signs -1 stands for the declined dialog and 1 for the rest.
int EditDesignatedElement(int kind, int value) {
  Circuit().currentModuleCommand = 0;
  int c = 0, r = 0;
  CellOf(value, &c, &r);
  const bool potentials = PotencialModelInUse();
  switch (kind) {
    case kKindPolyline: {
      const ApplDllVezMu* host = Host();
      const DrawingSettingsBlock* s = host ? host->drawing_settings : nullptr;
      // Both ends of the range are included: a type of 800127 goes on, 800128 returns 0.
      if (!potentials || !s || s->elementGraphicType < 800000 || s->elementGraphicType > 800127) return 0;
      uint8_t k = 0;
      int32_t at = 0;
      // For a polyline the cell comes from the logical element at the point, and replaces the one
      // unpacked from value above.
      if (!GetLogicalElementAtPoint(&k, &at)) return 0;
      CellOf(at, &c, &r);
      const int declined = SetCellPotencialSign(c, r, 0, 0) == kPotentialDeclined;
      DesignationWindowRedraw();
      return declined ? -1 : 1;
    }
    case kKindPlaceMark: RotatePlaceNameMark(c, r); return -1;
    case kKindPageConnection:
      GetCellPageConnectTarget(c, r);
      return EditPageConnectElement(c, r, 2, 1) ? -1 : 1;
    case kKindCableMark: return ModifyCableMarkAtCell(c, r, 1) ? -1 : 1;
    case kKindConnectPoint: return ModifyCellTerminal(c, r, 1) ? -1 : 1;
    case kKindSymbol: {
      const PointedSymbol s = FindPointedSymbol(c, r);
      // When the sheet no longer shows a symbol without device at this cell, no dialog opens and
      // the result is -1.
      if (!s.found || s.part != 0) return -1;
      return OpenSymbolElementData(s.column, s.row, s.number, s.box, 2, 1) ? -1 : 1;
    }
    case kKindDeviceSymbol: {
      const PointedSymbol s = FindPointedSymbol(c, r);
      if (!s.found || s.part <= 0) return -1;
      return ModifyDeviceAtCell(s.column, s.row, s.number, s.part, s.box, 1) ? -1 : 1;
    }
    case kKindBusWireRun:
    // ReassignBusWireRun answers 0 for a change, so the two results are swapped compared with the
    // editors above.
    case kKindBusWireName: return ReassignBusWireRun(c, r, 1) ? 1 : -1;
    case kKindWire:
    case kKindPotentialSign: {
      if (!potentials) return kind == kKindWire ? -1 : 0;
      const int declined = SetCellPotencialSign(c, r, 0, 0) == kPotentialDeclined;
      DesignationWindowRedraw();
      return declined ? -1 : 1;
    }
    default: return 0;
  }
}

}  // namespace schemora
