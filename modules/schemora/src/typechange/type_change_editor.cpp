// The part mapping editor of one listed device (see type_change_editor.h). It fills the device
// dialogs' type change work data (tables, match maps and frame records) from the list entry, runs
// their automatic passes over what the entry left open, and shows the pairing in
// "MultiDeviceTypeChangeBox", whose rows and redirect are the device dialogs' own.
#include "typechange/type_change_editor.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <new>

#include <commctrl.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <hubrix/tooltips.h>
#include <tabulon.h>

#include "common/base/dialog_placement.h"
#include "common/devices/device_model.h"
#include "common/lists/list_control.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/project/project_store.h"
#include "devices/device_modify_dialog.h"
#include "libs/devicedialogs/device_record_ops.h"
#include "libs/devicedialogs/device_type_change.h"
#include "libs/devicedialogs/device_work_state.h"
#include "devices/type_change_check.h"
#include "devices/type_change_matching.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "frame/feature_steps.h"
#include "typechange/type_change_data.h"
#include "typechange/type_change_dialog.h"

namespace schemora {

namespace {

constexpr int kList = 1663, kRedirect = 32122, kOptions = 32123, kHelp = 2082;
constexpr int kSourceProperties = 4103, kSourceLogo = 4104, kTargetProperties = 4108, kTargetLogo = 4109;
constexpr int kTargetMaker = 4107;
constexpr int kHelpTopic = 280, kPropertiesTip = 1673, kResetColumns = 1006;
constexpr int kMakerKind = 5, kMasterDeviceKind = 6, kLocalDeviceUnit = 12;
// IDCANCEL has the same value, 2, so the box must not end with IDCANCEL on a cancel. It ends with
// 0 instead, and 2 remains free to mean "match again and reopen".
constexpr int kOptionsChanged = 2;
constexpr int kSymbolNameLevel = 1;
const char kDeviceBase[] = "Keszulek";
const char kDeviceSignature[] = "AparatDataBase for Brinvexo STROVAN V9.3";
// The escapes are single bytes of code page 1250. A hex escape takes in every hex digit after it,
// so in a changed text a letter a to f or a digit right after an escape needs the literal split
// there.
const char kUnmarkedText[] = "A k\xe9sz\xfcl\xe9k nincs kijel\xf6lve a m\xfbvelet v\xe9grehajt\xe1s\xe1ra!";

// Both ends are inclusive: the result suits a count, while as an index the limit itself is one
// past the last element.
int Clamp(int value, int limit) { return std::min(std::max(value, 0), limit); }

// One descriptor serves every opening of the box. WM_DRAWITEM reads the current column widths into
// it, so it changes while the list is shown. The last four widths repeat the first four for the
// target side; between them, columns 4 and 5 are the narrow pair that DoubleClick reacts to.
ListControlDesc& Desc() {
  static ListControlDesc desc = [] {
    ListControlDesc d;
    memset(&d, 0, sizeof d);
    strcpy(d.section, "DeviceTypeChangeLis");
    d.column_count = 10;
    d.current_item = -1;
    d.first_title_id = 21081;
    d.control_id = kList;
    const int widths[10] = {82, 164, 220, 92, 55, 55, 82, 164, 220, 92};
    for (int i = 0; i < 10; ++i) d.saved_widths[i] = widths[i];
    return d;
  }();
  return desc;
}

// A single static instance, so only one editor can be open at a time. EditDevicePartMapping must
// set sourceMaker and sourceType before the dialog starts, because the logo and properties
// handlers read them from here.
struct EditorState {
  HWND list = nullptr;
  ToolTipSet tips{};
  int32_t defaultWidths[kListMaxColumns] = {};
  bool widthsKept = false;
  ManufacturerRef sourceMaker{};
  int sourceType = 0;
};
EditorState& E() {
  static EditorState state;
  return state;
}

// A number above kQualifiedSymbolOffset means an element of the certified symbol unit, numbered
// from the offset: offset + 12 reads element 12 there. Smaller positive numbers are read from the
// circuit symbol unit. With no symbol or no unit the name stays empty, and at most 36 characters
// are kept.
void ReadSymbolName(int symbol, char out[37]) {
  memset(out, 0, 37);
  if (symbol <= 0) return;
  int unit = common::kCircuitSymbolUnit, element = symbol;
  if (symbol > kQualifiedSymbolOffset) unit = common::CertifiedSymbolUnit(), element = symbol - kQualifiedSymbolOffset;
  if (unit > 0) DataBaseNameRead(unit, kSymbolNameLevel, element, out, 37);
  out[36] = 0;
}

// What the editor borrows of the device dialogs and puts back when it ends: their type data, the
// module's connection point lists and the current device.
struct Borrowed {
  std::unique_ptr<DeviceConnectPointList> symbols{new (std::nothrow) DeviceConnectPointList};
  std::unique_ptr<BoxConnectPointList> boxes{new (std::nothrow) BoxConnectPointList};
  std::unique_ptr<DeviceWorkRecord> work{new (std::nothrow) DeviceWorkRecord};
  std::unique_ptr<DevicePartTable> parts{new (std::nothrow) DevicePartTable};
  std::unique_ptr<DeviceBoxTable> boxTable{new (std::nothrow) DeviceBoxTable};
  int typeNumber = 0, nominalNumber = 0;
  char typeName[37] = {}, nominalText[63] = {}, nominalNames[3][21] = {};
  TypeChangeNewType target;
  // The members are allocated without exceptions, so each may be null. This has to be true before
  // Keep or PutBack, which dereference all of them unchecked.
  bool held() const { return symbols && boxes && work && parts && boxTable; }
  // Keep and PutBack must cover the same data: state the editor overwrites but only one of them
  // handles would leak into the device dialogs after the editor ends.
  void Keep() {
    *symbols = common::DeviceConnectPoints();
    *boxes = common::BoxConnectPoints();
    *work = common::CurrentDevice();
    *parts = common::CurrentParts();
    *boxTable = common::CurrentBoxes();
    const DeviceDialogState& d = DeviceDialog();
    typeNumber = d.typeNumber, nominalNumber = d.nominalNumber;
    memcpy(typeName, d.typeName, sizeof typeName);
    memcpy(nominalText, d.nominalText, sizeof nominalText);
    memcpy(nominalNames, d.nominalNames, sizeof nominalNames);
    target = TypeChangeTarget();
  }
  void PutBack() {
    common::DeviceConnectPoints() = *symbols;
    common::BoxConnectPoints() = *boxes;
    common::CurrentDevice() = *work;
    common::CurrentParts() = *parts;
    common::CurrentBoxes() = *boxTable;
    DeviceDialogState& d = DeviceDialog();
    d.typeNumber = typeNumber, d.nominalNumber = nominalNumber;
    memcpy(d.typeName, typeName, sizeof typeName);
    memcpy(d.nominalText, nominalText, sizeof nominalText);
    memcpy(d.nominalNames, nominalNames, sizeof nominalNames);
    TypeChangeTarget() = target;
  }
};

// A sub-device entry: the sub-device's parts to the front of the part table and its maker into
// the record, so that the device reads as one without sub-devices; a main device with sub-devices
// keeps only its own parts.
void NarrowToEntry(const TypeChangeListEntry& e) {
  DeviceWorkRecord& w = common::CurrentDevice();
  DevicePartTable& table = common::CurrentParts();
  // Without a first sub-device type there is nothing to narrow, and the part table already belongs
  // to the one device.
  if (w.subTypeReferences[0] <= 0) return;
  if (e.subDevice < 0 || e.subDevice >= DEVICE_SUB_DEVICES) {
    w.symbolPartCount = static_cast<int16_t>(Clamp(w.subFirstPart, DEVICE_SYMBOL_PARTS));
    return;
  }
  // The parts lie in one run: the main device's own first, then those of each sub-device in turn.
  // With subFirstPart 4 and part counts 3 and 2, sub-device 1 starts at 4 + 3 = 7; parts 7 and 8
  // move to 0 and 1, and symbolPartCount becomes 2.
  int from = w.subFirstPart;
  for (int i = 0; i < e.subDevice; ++i) from += w.subPartCounts[i];
  from = Clamp(from, DEVICE_SYMBOL_PARTS);
  // The inner limit keeps the block within the table behind its start, and the clamp turns a
  // negative stored count into 0.
  const int count = Clamp(std::min<int>(w.subPartCounts[e.subDevice], DEVICE_SYMBOL_PARTS - from), DEVICE_SYMBOL_PARTS);
  memcpy(w.typeSource, w.subTypeSources[e.subDevice], std::min(sizeof w.typeSource, sizeof w.subTypeSources[0]));
  // Source and destination can overlap when the block is longer than its distance from the front,
  // hence memmove.
  memmove(&table.parts[0], &table.parts[from], sizeof table.parts[0] * count);
  w.symbolPartCount = static_cast<int16_t>(count);
  // Clearing the first reference is what marks the record as having no sub-devices. It also
  // destroys the type number of sub-device 0, so that must be read before this function runs.
  w.subTypeReferences[0] = 0;
}

// The six per-part maps from the entry.
void SeedMaps(const TypeChangeListEntry& e) {
  PartMatchMaps& m = PartMatches();
  for (int i = 0; i < DEVICE_SYMBOL_PARTS; ++i) {
    m.open[i] = e.partState[i];
    m.symbolKey[i] = e.sourceSymbol[i];
    m.taken[i] = e.symbolOfTarget[i];
    m.newToOld[i] = e.sourceOfTarget[i];
    m.oldToNew[i] = e.targetOfSource[i];
    m.matchKind[i] = e.matchKind[i];
  }
}

// The target's parts from its symbol connection point list, the device's parts beside them, both
// at rotation 0 with their symbols' names and frames.
void BuildTables() {
  TypeChangeTables& t = TypeChangeWork();
  memset(t.oldFrames, 0, sizeof(PartFrameRecord) * DEVICE_SYMBOL_PARTS);
  memset(t.newFrames, 0, sizeof(PartFrameRecord) * DEVICE_SYMBOL_PARTS);
  const DeviceConnectPointList& list = common::DeviceConnectPoints();
  t.newCount = Clamp(list.count, std::min(DEVICE_CONNECT_POINTS_MAX, DEVICE_SYMBOL_PARTS));
  for (int j = 0; j < t.newCount; ++j) {
    DevicePartRecord& p = t.newParts[j];
    memset(&p, 0, sizeof p);
    CopyPartFromList(p, list.items[j], 8);
    ReadSymbolName(p.symbolNumber, t.newNames[j]);
  }
  const DeviceWorkRecord& w = common::CurrentDevice();
  t.oldCount = Clamp(w.symbolPartCount, DEVICE_SYMBOL_PARTS);
  // Eight is the floor. Only the device's own parts can raise it: terminal counts of 4, 10 and 6
  // give 10, while 4 and 6 leave it at 8.
  t.largestConnections = 8;
  for (int i = 0; i < t.oldCount; ++i) {
    t.oldParts[i] = common::CurrentParts().parts[i];
    ReadSymbolName(t.oldParts[i].symbolNumber, t.oldNames[i]);
    t.largestConnections = std::max<int>(t.largestConnections, Clamp(t.oldParts[i].terminalCount, DEVICE_PART_TERMINALS));
  }
  LoadTypeChangeSymbolPairs();
  LoadTypeChangePartFrames();
  for (int i = 0; i < t.oldCount; ++i)
    if (t.oldParts[i].symbolNumber > 0) CopyFrameGeometryForTurn(t.oldFrames[i].frame, 0, t.oldParts[i]);
  for (int j = 0; j < t.newCount; ++j)
    if (t.newParts[j].symbolNumber > 0) CopyFrameGeometryForTurn(t.newFrames[j].frame, 0, t.newParts[j]);
}

// The engine's match kinds into the frame records at each pairing's crossing.
void SeedMatrices(const TypeChangeListEntry& e) {
  TypeChangeTables& t = TypeChangeWork();
  for (int i = 0; i < t.oldCount; ++i) {
    const int j = e.targetOfSource[i];
    const int kind = e.matchKind[i];
    if (kind == 0 || j < 0 || j >= DEVICE_SYMBOL_PARTS) continue;
    uint8_t& byte = t.newFrames[j].matchKind;
    if (kind == kMatchByFrame) {
      byte = 1;
      t.newFrames[j].compatibility[i] |= kSameFrame;
      t.oldFrames[i].compatibility[j] |= kSameFrame;
    } else if (kind == kMatchByLayout) {
      byte = 2;
    } else if (kind == 16 || kind == 32) {
      byte = 32;
    } else if (kind == 64 || kind == 128) {
      byte = static_cast<uint8_t>(kind);
    }
  }
}

// The automatic passes over the parts the entry left open, by the type-change options.
void RunAutomaticPasses() {
  const int mode = LoadDeviceTypeChangeMode();
  if (mode & kMatchFrameId) {
    MatchPartsBySymbol();
    if (mode & kMatchFrameSame) {
      MatchPartsByLayout();
      if (mode & kMatchFrameReference) MatchPartsByRotatedLayout();
    }
  }
  BuildNewTypePartTable();
}

// The longer side decides, so that parts without a counterpart get a row too: 3 device parts and 5
// target parts give 5 rows.
int RowCount() { return std::max(TypeChangeWork().oldCount, TypeChangeWork().newCount); }

void ShowTargetMaker(HWND dialog) {
  char maker[128] = {};
  GetManufacturerNameText(TypeChange().target.maker, maker, sizeof maker);
  SetDlgItemTextA(dialog, kTargetMaker, maker);
}

// The row is selected before the button is tested, so the test sees the state after the selection.
// The command is posted, not called, so the redirect starts only after the list's notification has
// returned.
void DoubleClick(HWND dialog) {
  const LVHITTESTINFO hit = ListHitAtCursor(E().list);
  if (hit.iItem < 0 || (hit.iSubItem != 4 && hit.iSubItem != 5)) return;
  TypeChangeListSelect(dialog, hit.iItem);
  if (IsWindowEnabled(GetDlgItem(dialog, kRedirect))) PostMessageA(dialog, WM_COMMAND, kRedirect, 0);
}

// The button is tested again because a posted command can arrive after it was disabled. A redirect
// can complete or break the pairing, so OK is worked out anew afterwards.
void Redirect(HWND dialog) {
  if (!IsWindowEnabled(GetDlgItem(dialog, kRedirect))) {
    MessageBeep(0);
    return;
  }
  RedirectDeviceTypeChange(dialog);
  if (E().list) RedrawListVisibleItems(E().list);
  EnableWindow(GetDlgItem(dialog, IDOK), AllPlacedPartsPaired());
}

// Drawing also decides whether the properties button of that side is usable: it is enabled only if
// the logo call returned something other than 0.
void DrawLogo(HWND dialog, int control) {
  const bool target = control == kTargetLogo;
  const ManufacturerRef maker = target ? TypeChange().target.maker : E().sourceMaker;
  const int type = target ? TypeChange().target.typeNumber : E().sourceType;
  const int shown = DrawManufacturerLogoButton(dialog, control, maker, kMakerKind, type);
  EnableWindow(GetDlgItem(dialog, target ? kTargetProperties : kSourceProperties), shown != 0);
}

}  // namespace

// Returns true when no type was read and false when the target was loaded. The editor ignores the
// result: a target that was not read has a count of 0, so the list shows the device's parts with
// nothing to pair them to.
bool LoadTargetTypeForEditor(HWND dialog) {
  const DeviceTypeImage& t = TypeChange().target;
  // A type that cannot be read offers no items: nothing of the type read before may pass for them.
  common::DeviceConnectPoints().count = 0;
  common::BoxConnectPoints().count = 0;
  if (t.typeNumber <= 0) return true;
  int unit = -1;
  if (t.maker.name[0]) {
    unit = OpenQualifiedDataBase_Manufacturer(dialog, kMakerKind, t.maker.name, 1);
    // A unit outside 17 to 127 counts as not opened.
    if (unit < 17 || unit > 127) return true;
  } else {
    if (OpenMasterDataFile(kLocalDeviceUnit, nullptr, kMasterDeviceKind, kDeviceBase, kDeviceSignature, 0) < 0) return true;
    unit = kLocalDeviceUnit;
  }
  DeviceDialogState& d = DeviceDialog();
  d.typeNumber = t.typeNumber;
  d.nominalNumber = t.nominalNumber;
  snprintf(d.typeName, sizeof d.typeName, "%s", t.typeName);
  memcpy(d.nominalNames, t.nominalNames, sizeof d.nominalNames);
  snprintf(d.nominalText, sizeof d.nominalText, "%s", t.nominalText);
  // Type number, name and nominal data are in the dialog state before this call, and the text is
  // passed on to NoteTypeChangeNewType only after it, so the note gets the text as it stands then.
  FitNominalDataToType(d.nominalText);
  NoteTypeChangeNewType(t.typeNumber, t.typeName, d.nominalText, t.nominalNames);
  ReadDeviceSymbolConnectPoints(unit, t.typeNumber);
  // The box list is not needed here: its count only says whether the type has box elements.
  common::BoxConnectPoints().count = t.alternativeOption;
  if (unit == kLocalDeviceUnit) DataBaseUnitClose(kLocalDeviceUnit);
  return false;
}

// Returns 0 if the editor never started: bad entry, no device, unmarked entry or no memory. Once
// the work data are borrowed it returns 1, even after a cancel or an unreadable device record, so
// 1 does not mean that the pairing changed.
int EditDevicePartMapping(HWND dialog, int entry) {
  TypeChangeSession& s = TypeChange();
  if (entry < 0 || static_cast<size_t>(entry) >= s.list.size() || s.list[entry].deviceNumber < 0) return 0;
  if (!s.list[entry].marked) {
    StrovanBoxQuestion(dialog, Resources(), 0, kUnmarkedText, 16, 0);
    return 0;
  }
  const HWND owner = GetDatabaseHwnd();
  // From here on, every way out has to set the previous owner window again.
  SetNewHwnd(dialog);
  std::unique_ptr<Borrowed> kept(new (std::nothrow) Borrowed);
  if (!kept || !kept->held() || !AllocateTypeChangeTables()) {
    SetNewHwnd(owner);
    return 0;
  }
  kept->Keep();
  bool accepted = false;
  for (;;) {
    // Everything is taken afresh in each round, because the rematch may have changed the entry and
    // NarrowToEntry altered the device record. Redirects made before an option change are dropped,
    // since the maps are seeded from the entry again.
    const TypeChangeListEntry& e = s.list[entry];
    if (ReadDeviceWorkRecord(common::kFieldStoreUnit, e.deviceNumber, 1, 1) < 0) break;
    // Read before NarrowToEntry, which clears the first sub-device reference. The maker below is
    // read after it, because narrowing puts the sub-device's maker into typeSource.
    E().sourceType = e.subDevice >= 0 && e.subDevice < DEVICE_SUB_DEVICES
                         ? common::CurrentDevice().subTypeReferences[e.subDevice]
                         : common::CurrentDevice().typeReference;
    LoadTargetTypeForEditor(dialog);
    NarrowToEntry(e);
    memcpy(&E().sourceMaker, common::CurrentDevice().typeSource,
           std::min(sizeof E().sourceMaker, sizeof common::CurrentDevice().typeSource));
    SeedMaps(e);
    BuildTables();
    SeedMatrices(e);
    RunAutomaticPasses();
    const INT_PTR answer =
        DialogBoxParamA(Resources(), "MultiDeviceTypeChangeBox", dialog, MultiDeviceTypeChangeBoxProc, 0);
    if (answer == IDOK) {
      accepted = true;
      break;
    }
    // A cancel (0) and a box that could not be created (-1) both end here without touching the
    // entry's pairing.
    if (answer != kOptionsChanged) break;
    MatchTypeChangeParts(dialog, 0);
  }
  if (accepted) {
    // Only the pairing in both directions and its kind go back to the entry; its part states and
    // symbol keys stay as the matching left them. This must happen before the tables are freed and
    // the borrowed data return.
    TypeChangeListEntry& e = s.list[entry];
    const PartMatchMaps& m = PartMatches();
    for (int i = 0; i < DEVICE_SYMBOL_PARTS; ++i) {
      e.sourceOfTarget[i] = m.newToOld[i];
      e.targetOfSource[i] = m.oldToNew[i];
      e.matchKind[i] = static_cast<uint8_t>(m.matchKind[i]);
    }
  }
  FreeTypeChangeTables();
  kept->PutBack();
  SetNewHwnd(owner);
  return 1;
}

INT_PTR CALLBACK MultiDeviceTypeChangeBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  EditorState& c = E();
  switch (message) {
    case WM_INITDIALOG:
      // Taken once per program run, before InitListControlColumns gets the descriptor, so that a
      // column reset finds the built-in widths even after the user has moved the columns.
      if (!c.widthsKept) {
        memcpy(c.defaultWidths, Desc().saved_widths, sizeof c.defaultWidths);
        c.widthsKept = true;
      }
      SetDlgSysMenu(dialog);
      c.list = InitListControlColumns(dialog, Resources(), &Desc(), kUserListIni);
      if (c.list) ListControlResetItems(c.list, &Desc(), RowCount(), -1);
      EnableWindow(GetDlgItem(dialog, kRedirect), FALSE);
      EnableWindow(GetDlgItem(dialog, IDOK), AllPlacedPartsPaired());
      ShowDeviceTypeChangeTexts(dialog);
      ShowTargetMaker(dialog);
      memset(&c.tips, 0, sizeof c.tips);
      SetModulRc(Resources());
      SetToolTipWindow(&c.tips, dialog, kSourceProperties, kPropertiesTip, TOOLTIP_SOURCE_MODULE);
      SetToolTipWindow(&c.tips, dialog, kTargetProperties, kPropertiesTip, TOOLTIP_SOURCE_MODULE);
      return TRUE;
    // Windows can send this while the controls are being created, before WM_INITDIALOG, so nothing
    // here may rely on c.list.
    case WM_MEASUREITEM: {
      MEASUREITEMSTRUCT* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (m && m->CtlType == ODT_LISTVIEW) m->itemHeight = static_cast<UINT>(TypeChangeRowHeight());
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      const int id = static_cast<int>(item->CtlID);
      if (id == kList) {
        // The widths are read before the row is drawn, so that the cells follow a column the user
        // has just resized.
        ReadListColumnWidths(item, &Desc());
        DrawTypeChangePartRow(item, Desc());
      } else if (id == kSourceLogo || id == kTargetLogo) {
        DrawLogo(dialog, id);
      }
      return TRUE;
    }
    case WM_NOTIFY: {
      const NMHDR* n = reinterpret_cast<const NMHDR*>(lParam);
      if (!n || n->idFrom != static_cast<UINT_PTR>(kList)) return FALSE;
      ListControlNotify(dialog, kList, n, &Desc(), TypeChangeListSelect, nullptr, nullptr, DoubleClick, nullptr, 0);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK: EndDialog(dialog, IDOK); break;
        case IDCANCEL: EndDialog(dialog, 0); break;
        case kHelp: OpenDeviceHelp(dialog, kHelpTopic); break;
        case kSourceProperties: GetQualifiedDataBase_Property(dialog, c.sourceMaker, kMakerKind, 0); break;
        case kTargetProperties: GetQualifiedDataBase_Property(dialog, TypeChange().target.maker, kMakerKind, 0); break;
        case kRedirect: Redirect(dialog); break;
        case kOptions:
          // The options beside their button; changed options match the entries again.
          SetDialogAnchor(GetDlgItem(dialog, kOptions));
          // The box closes instead of refilling itself, because the rematch and the rebuilding of
          // the tables belong to the loop in EditDevicePartMapping, which then opens it again.
          if (ShowDeviceTypeChangeModeBox(dialog)) EndDialog(dialog, kOptionsChanged);
          break;
        default: return FALSE;
      }
      return TRUE;
    case WM_SYSCOMMAND:
      if ((wParam & 0xfff0) == kResetColumns || wParam == static_cast<WPARAM>(kResetColumns)) {
        SetListControlColumnWidths(c.list, Desc(), c.defaultWidths);
        return TRUE;
      }
      // Other system commands must return FALSE to get their default handling, or moving and
      // closing by the system menu would stop working.
      return FALSE;
    case WM_HELP:
      OpenDeviceHelp(dialog, kHelpTopic);
      return TRUE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&c.tips, dialog);
      return TRUE;
    case WM_SETCURSOR:
    case WM_MOUSEACTIVATE:
      CallToolTipWindow(&c.tips, dialog, wParam, lParam);
      // FALSE leaves the cursor and activation to the default handling; the tooltips only watch
      // these messages.
      return FALSE;
    // The dialog gets this message before its child windows are destroyed, so the list still
    // exists when it is closed here.
    case WM_DESTROY:
      DestroyToolTipWindow(&c.tips, dialog);
      if (c.list) CloseListControl(&c.list, &Desc(), kUserListIni);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace schemora
