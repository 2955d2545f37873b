// The sub-device append dialog and its operations (see sub_device_append.h).
#include "sub_device_append.h"

#include <string.h>

#include <algorithm>
#include <memory>
#include <new>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/devices/device_model.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/element_records.h"
#include "device_append_dialog.h"
#include "device_part_bookkeeping.h"
#include "libs/devicedialogs/device_pickers.h"
#include "device_symbol_grid.h"
#include "libs/devicedialogs/device_type_change.h"
#include "devices/type_change_questions.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "sub_device_lists.h"
#include "libs/devicedialogs/sub_device_structure.h"
#include "terminal_list_window.h"
#include "type_change_check.h"

namespace schemora {

namespace {

// Message numbers for StrovanBoxQuestion: the first answers a nominal data request for a slot
// without a type, the second a sub-device that would push the device past its part or point limit.
constexpr int kNoNominalData = 126, kTooManyParts = 290;
// Columns of the types list that take the three nominal values. They must stay the same as columns
// 3 to 5 filled by AppendTypesRowTexts, because PickSubDeviceNominalData writes these cells
// directly.
constexpr int kNominalValues[3] = {3, 4, 5};

// The limit itself is allowed, so callers pass the array size for a count but the last index for a
// position. Clamp(300, 248) gives 248, Clamp(-2, 248) gives 0.
int Clamp(int value, int limit) { return std::min(std::max(value, 0), limit); }

// The device's records as they were when an operation began.
struct Records {
  // The work record and both tables belong together, since the counts in the record say how much
  // of the tables is valid. They are saved and put back as one set, and are allocated on the heap
  // without exceptions so that a failed allocation can end as a plain refusal.
  DeviceWorkRecord work;
  DevicePartTable parts;
  DeviceBoxTable boxes;
};

// The change flags the append dialog reports to its opener and puts back on Cancel.
struct ChangeFlags {
  // Same order as the initialiser in TakeChangeFlags, which fills the members by position; a new
  // flag has to be added in both places and in the three functions below.
  int subDevices, partsEdited, points, parts, boxes, structure;
};
// Reads the flags and clears them in the same step, so that whatever is set afterwards must come
// from the work done since. The caller holds the only copy and has to give it back through
// PutChangeFlags or JoinChangeFlags.
ChangeFlags TakeChangeFlags() {
  DeviceDialogState& d = DeviceDialog();
  const ChangeFlags f = {d.subDevicesChanged, d.symbolPartsEdited, d.terminalPointsChanged,
                         d.symbolPartsChanged, d.boxPartsChanged,  d.structureChanged};
  d.subDevicesChanged = d.symbolPartsEdited = d.terminalPointsChanged = 0;
  d.symbolPartsChanged = d.boxPartsChanged = d.structureChanged = 0;
  return f;
}
bool AnyChange(const ChangeFlags& f) {
  return f.subDevices || f.partsEdited || f.points || f.parts || f.boxes || f.structure;
}
// Overwrites the dialog's flags, dropping what was set in between; Cancel relies on that. To keep
// both, use JoinChangeFlags.
void PutChangeFlags(const ChangeFlags& f) {
  DeviceDialogState& d = DeviceDialog();
  d.subDevicesChanged = f.subDevices, d.symbolPartsEdited = f.partsEdited, d.terminalPointsChanged = f.points;
  d.symbolPartsChanged = f.parts, d.boxPartsChanged = f.boxes, d.structureChanged = f.structure;
}
// Each flag set when it was set before or inside.
void JoinChangeFlags(const ChangeFlags& before) {
  DeviceDialogState& d = DeviceDialog();
  d.subDevicesChanged |= before.subDevices, d.symbolPartsEdited |= before.partsEdited;
  d.terminalPointsChanged |= before.points, d.symbolPartsChanged |= before.parts;
  d.boxPartsChanged |= before.boxes, d.structureChanged |= before.structure;
}

// Clears the whole field first, so no remains of a longer old text get into the stored record,
// then copies at most size - 1 bytes so that the last byte stays zero. The size must be at least
// 1, and source and target must not be the same buffer, because the clearing would wipe the
// source.
void CopyText(char* to, size_t size, const char* from) {
  memset(to, 0, size);
  memcpy(to, from, strnlen(from, size - 1));
}

// The slot's type data from the picked type and the module's lists.
void WriteSlot(DeviceWorkRecord& w, int slot, const ChosenType& t, int parts, int points) {
  w.subTypeReferences[slot] = static_cast<int16_t>(t.type);
  w.subSecondReferences[slot] = static_cast<int16_t>(t.nominal);
  w.subPartCounts[slot] = static_cast<int16_t>(parts);
  w.subPointCounts[slot] = static_cast<int16_t>(points);
  CopyText(w.subTypeNames[slot], sizeof w.subTypeNames[slot], t.typeName);
  CopyText(w.subNominalTexts[slot], sizeof w.subNominalTexts[slot], t.nominal > 0 ? t.nominalText : "");
  memcpy(w.subTypeSources[slot], t.record + 1, sizeof w.subTypeSources[slot]);
  w.subUseModes[slot] = t.useMode == 3 || t.useMode == 5 ? t.useMode : 0;
}

// Reading a type through the device's readers overwrites the dialog's nominal-data names, which
// belong to the device itself, not to a sub-device.
int ReadSubDeviceType(HWND owner, ChosenType& t, int variant, uint8_t useMode) {
  char names[3][21];
  // Saved and put back around the call whatever its result, so a failed read does not leave a
  // sub-device's names on the device either.
  memcpy(names, DeviceDialog().nominalNames, sizeof names);
  const int result = ReadChosenType(owner, t, variant, 0, useMode);
  memcpy(DeviceDialog().nominalNames, names, sizeof names);
  return result;
}

// Tests the device as it would be after the change. For a new slot skip is -1; for a type change
// it is the slot itself, whose old parts no longer count. With 240 parts counted, 8 more fit the
// limit of 248 and 9 do not.
bool Fits(const DeviceWorkRecord& w, int skip, int newParts, int newPoints) {
  int parts = 0, points = 0;
  CountDeviceParts(w, skip, &parts, &points);
  return parts + newParts <= DEVICE_SYMBOL_PARTS && points + newPoints <= DEVICE_TERMINAL_POINTS;
}

}  // namespace

INT_PTR CALLBACK AppendDevicePartsBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return KeszulekHozzafuzBoxProc(dialog, message, wParam, lParam);
}

// Where sub-devices exist, the own parts are taken from subFirstPart and subFirstPoint, the places
// where the sub-device block begins, and the slot counts are added on top. Negative counts add
// nothing. With subFirstPart 10 and slots of 4 and 6 parts the sum is 20, and 16 when slot 0 is
// skipped.
void CountDeviceParts(const DeviceWorkRecord& w, int skip, int* parts, int* points) {
  const int used = UsedSubDeviceSlots(w);
  int p = used > 0 ? w.subFirstPart : w.symbolPartCount;
  int q = used > 0 ? w.subFirstPoint : w.terminalPointCount;
  for (int s = 0; s < used; ++s)
    if (s != skip) p += std::max<int>(w.subPartCounts[s], 0), q += std::max<int>(w.subPointCounts[s], 0);
  *parts = p;
  *points = q;
}

int ShowKeszulekHozzafuzBox(HWND dialog, int mode) {
  // Nothing has been allocated or closed at this point, so the early return skips the cleanup at
  // the end.
  if (InitDevicePartState()) return 0;
  DeviceDialogState& d = DeviceDialog();
  INT_PTR result = 0;
  std::unique_ptr<Records> kept(new (std::nothrow) Records);
  if (kept) {
    // Noted before the windows are closed, because the end of the function reopens just those that
    // were open.
    const int symbolListWasOpen = d.symbolListOpen, terminalListWasOpen = d.terminalListOpen;
    CloseDobozKapocsListaBox();
    CloseDeviceSymbolListWindow();
    SetTranszform(0, nullptr, nullptr, nullptr);
    DeviceWorkRecord& w = common::CurrentDevice();
    // Without a sub-device the block would begin right behind the device's own parts. This is set
    // before the copies are taken, so the record put back on Cancel carries the same starts.
    if (w.subTypeReferences[0] <= 0) {
      w.subFirstPart = w.symbolPartCount;
      w.subFirstPoint = w.terminalPointCount;
    }
    SetDeviceDlgBoxStepMode(mode);
    kept->work = w;
    kept->parts = common::CurrentParts();
    kept->boxes = common::CurrentBoxes();
    // The flags are emptied for the time of the dialog, so that after OK they tell whether
    // something changed inside. Each way out below has to bring the earlier flags back.
    const ChangeFlags before = TakeChangeFlags();
    // Selecting rows inside the dialog moves the part selection to parts of a sub-device; the
    // opener's selection is set again after it closes, with the one-based part number derived from
    // the index.
    const int entry = d.currentListEntry, part = d.partIndex;
    if (BackupDevicePartRecords() == 0) {
      SetSubDeviceDialogOpen(1);
      result = DialogBoxParamA(Resources(), "KeszulekHozzafuzBox", dialog, AppendDevicePartsBoxProc, 0);
      SetSubDeviceDialogOpen(0);
      d.currentListEntry = entry;
      d.partIndex = part;
      d.part = part + 1;
      if (result) {
        // The tables are rebuilt only when something changed. Otherwise the flags are simply
        // joined with the earlier ones and the records stay as they are.
        if (AnyChange(TakeChangeFlags())) {
          const ChangeFlags inside = {1, 1, 1, 1, 1, 1};
          // The own parts as they were, the sub-devices' parts as edited in the backups.
          RestoreDevicePartRecords(&kept->parts, &kept->boxes);
          PutChangeFlags(inside);
          DeviceDialog().subDevicesChanged = 1;
        }
        JoinChangeFlags(before);
      } else {
        // Inserted slots and picked types were written straight into the work record while the
        // dialog ran, so leaving the images unused would not undo them; the record and tables have
        // to be copied back.
        common::CurrentDevice() = kept->work;
        common::CurrentParts() = kept->parts;
        common::CurrentBoxes() = kept->boxes;
        PutChangeFlags(before);
      }
    } else {
      PutChangeFlags(before);
    }
    if (symbolListWasOpen) ToggleSzimbolListaBox(dialog);
    if (terminalListWasOpen) ShowDobozKapocsListaBox(dialog);
  }
  // Reached on each path after the state was set up, also when the copies or the backups failed.
  // The backups must live until here, as the OK branch rebuilds the tables from them.
  FreeDevicePartState();
  FreeDevicePartBackups();
  return static_cast<int>(result);
}

int AddSubDeviceOfType(HWND dialog, int insert) {
  DeviceWorkRecord& w = common::CurrentDevice();
  DeviceDialogState& d = DeviceDialog();
  const int used = UsedSubDeviceSlots(w);
  // The images exist only between BackupDevicePartRecords and FreeDevicePartBackups, so this
  // function works only while the append dialog runs and beeps otherwise.
  SubDevicePartBackup* partImages = PartBackup();
  SubDeviceBoxBackup* boxImages = BoxBackup();
  if (used >= DEVICE_SUB_DEVICES || !partImages || !boxImages) {
    MessageBeep(0);
    return 0;
  }
  ChosenType t;
  char code[4] = {}, noMaker[33] = {};
  // Three characters of the designation code; the fourth byte stays zero as the terminator.
  memcpy(code, w.designationCode, sizeof code - 1);
  if (!PickDeviceType(dialog, code, noMaker, t)) return 0;
  // Adding goes behind the last slot, inserting takes the selected slot's place. Inserting into an
  // empty device falls back to slot 0. Since fewer than 48 slots are in use here, the target is a
  // valid slot in both cases.
  const int target = insert && used > 0 ? Clamp(d.selectedSubDevice, used - 1) : used;
  const uint8_t slotMode = w.subUseModes[target];
  if (ReadSubDeviceType(dialog, t, kFirstChoice, (slotMode & 1) ? slotMode : w.useMode)) return 0;
  const ::DeviceConnectPointList& symbols = common::DeviceConnectPoints();
  const BoxConnectPointList& boxes = common::BoxConnectPoints();
  const int parts = Clamp(symbols.count, DEVICE_SYMBOL_PARTS), points = Clamp(boxes.count, DEVICE_TERMINAL_POINTS);
  // Checked before the first write to the record or the images, so a refusal here leaves nothing
  // to undo.
  if (!Fits(w, -1, parts, points)) {
    StrovanBoxQuestion(dialog, Resources(), kTooManyParts, "", 16, 0);
    return 0;
  }
  if (used == 0) {
    w.subFirstPart = w.symbolPartCount;
    w.subFirstPoint = w.terminalPointCount;
  }
  // Runs from the last slot down, so each slot is copied before its place is overwritten. With 3
  // slots and target 1, slot 2 goes to 3, then slot 1 to 2, and slot 1 is free.
  if (target < used)
    for (int s = used - 1; s >= target; --s) CopyDeviceSubPartSlot(s, s + 1);
  WriteSlot(w, target, t, parts, points);
  // After a shift the target still holds the data of the slot that moved up, so the fields
  // WriteSlot does not touch are cleared here.
  memset(w.subPrefixes[target], 0, sizeof w.subPrefixes[target]);
  memset(w.subTexts[target], 0, sizeof w.subTexts[target]);
  w.subBytes[target] = 0;
  partImages->counts[target] = parts;
  // The whole image is cleared, not just the new count, so that no records of the former occupant
  // remain behind the new ones.
  memset(&partImages->images[target], 0, sizeof partImages->images[target]);
  for (int i = 0; i < parts; ++i) CopyPartFromList(partImages->images[target].parts[i], symbols.items[i], 8);
  boxImages->counts[target] = points;
  memset(&boxImages->images[target], 0, sizeof boxImages->images[target]);
  for (int j = 0; j < points; ++j) CopyPointWithValuesFromList(boxImages->images[target].points[j], boxes.items[j]);
  if (parts > 0) d.symbolPartsEdited = 1;
  if (points > 0) d.terminalPointsChanged = 1;
  d.subDevicesChanged = 1;
  d.unchanged = 0;
  // Inserting renumbers the slots behind the target, which adding at the end does not.
  if (insert) d.structureChanged = 1;
  d.selectedSubDevice = target;
  FillAppendTypesList(dialog, target);
  return 1;
}

int PickSubDeviceNominalData(HWND dialog) {
  DeviceWorkRecord& w = common::CurrentDevice();
  DeviceDialogState& d = DeviceDialog();
  const int slot = d.selectedSubDevice;
  if (slot < 0 || slot >= DEVICE_SUB_DEVICES) {
    MessageBeep(0);
    return 0;
  }
  if (w.subTypeReferences[slot] <= 0) {
    StrovanBoxQuestion(dialog, Resources(), kNoNominalData, "", 16, 0);
    return 0;
  }
  // Passed in as the present choice and read back as the new one. The record is written only after
  // the call reports success with a positive number, so a cancelled choice changes nothing.
  int32_t nominal = w.subSecondReferences[slot];
  char text[64] = {}, maker[33] = {};
  memcpy(maker, w.subTypeSources[slot], sizeof maker);
  if (!CallPickoraKeszulekAdatKivalaszt(dialog, w.subTypeReferences[slot], &nominal, maker, text) || nominal <= 0)
    return 0;
  CopyText(w.subNominalTexts[slot], sizeof w.subNominalTexts[slot], text);
  w.subSecondReferences[slot] = static_cast<int16_t>(nominal);
  if (HWND list = GetDlgItem(dialog, kAppendTypesList)) {
    char values[3][21] = {};
    SplitNominalValues(text, values[0], values[1], values[2]);
    for (int k = 0; k < 3; ++k) {
      LVITEMA item{};
      item.iSubItem = kNominalValues[k];
      // A value that begins with a question mark is shown as an empty cell.
      item.pszText = values[k][0] == '?' ? const_cast<char*>("") : values[k];
      SendMessageA(list, LVM_SETITEMTEXTA, slot, reinterpret_cast<LPARAM>(&item));
    }
    ListView_RedrawItems(list, slot, slot);
  }
  d.subDevicesChanged = 1;
  d.unchanged = 0;
  return 1;
}

// The records are put back whole on every refusal, silently: the type-change check and the
// question have spoken already.
int AssignSubDeviceType(HWND owner) {
  common::DeviceModelState& s = common::Devices();
  DeviceWorkRecord& w = s.work;
  DeviceDialogState& d = DeviceDialog();
  const int u = d.selectedSubDevice;
  SubDevicePartBackup* partImages = PartBackup();
  SubDeviceBoxBackup* boxImages = BoxBackup();
  if (u < 0 || u >= UsedSubDeviceSlots(w) || !partImages || !boxImages) {
    MessageBeep(0);
    return 0;
  }
  ChosenType t;
  t.type = w.subTypeReferences[u];
  t.nominal = w.subSecondReferences[u];
  char code[4] = {}, maker[33] = {};
  memcpy(code, w.designationCode, sizeof code - 1);
  memcpy(maker, w.subTypeSources[u], sizeof maker);
  if (!PickDeviceType(owner, code, maker, t)) return 0;
  // Two separate copies: kept holds the device's records while its tables are borrowed, old will
  // hold the slot's parts while their image is rebuilt.
  std::unique_ptr<Records> kept(new (std::nothrow) Records);
  std::unique_ptr<DevicePartTable> old(new (std::nothrow) DevicePartTable);
  if (!kept || !old) return 0;
  kept->work = s.work, kept->parts = s.parts, kept->boxes = s.boxes;
  const int keptTypeNumber = d.typeNumber;
  // Returns 0 so that each refusal can put back and leave in one statement. It does not touch the
  // images.
  auto restore = [&]() {
    s.work = kept->work, s.parts = kept->parts, s.boxes = kept->boxes;
    d.typeNumber = keptTypeNumber;
    return 0;
  };
  // The comparison and the question look at the sub-device's parts alone.
  const int oldParts = Clamp(partImages->counts[u], DEVICE_SYMBOL_PARTS);
  const int oldPoints = Clamp(boxImages->counts[u], DEVICE_TERMINAL_POINTS);
  s.parts = partImages->images[u];
  s.boxes = boxImages->images[u];
  // The counts must match the borrowed tables. As w refers to the same record, w no longer
  // describes the device until the records are put back.
  w.symbolPartCount = static_cast<int16_t>(oldParts);
  w.terminalPointCount = static_cast<int16_t>(oldPoints);
  if (ReadSubDeviceType(owner, t, kChange, w.useMode)) return restore();
  d.typeNumber = t.type;
  NoteTypeChangeNewType(t.type, t.typeName, t.nominalText, t.labels);
  if (MatchDeviceSymbolsToNewType(owner) > 0) return restore();
  const ::DeviceConnectPointList& symbols = common::DeviceConnectPoints();
  const BoxConnectPointList& boxes = common::BoxConnectPoints();
  const int parts = Clamp(symbols.count, DEVICE_SYMBOL_PARTS), points = Clamp(boxes.count, DEVICE_TERMINAL_POINTS);
  // Counts from the saved record, since the one in w holds the slot's counts at this moment.
  if (!Fits(kept->work, u, parts, points)) {
    StrovanBoxQuestion(owner, Resources(), kTooManyParts, "", 16, 0);
    return restore();
  }
  std::unique_ptr<DeviceBoxConnectPointList> list(points > 0 ? new (std::nothrow) DeviceBoxConnectPointList : nullptr);
  if (points > 0 && !list) return restore();
  // The terminal points first: the only step that can still fail, and it changes nothing then.
  DeviceBoxTable& pointImage = boxImages->images[u];
  // Gives the added places empty records before the matching, so leftovers behind the old count
  // are not taken for points.
  for (int j = oldPoints; j < points; ++j) memset(&pointImage.points[j], 0, sizeof pointImage.points[j]);
  if (points > 0) {
    memcpy(list.get(), &boxes, sizeof *list);
    if (MatchBoxTerminalsByName(oldPoints, &pointImage, list.get())) return restore();
  }
  boxImages->counts[u] = points;
  // The image of the new parts: the old parts at their own places, those that find a partner
  // given up, then each new part takes its partner's record and the type's data.
  *old = partImages->images[u];
  DevicePartTable& image = partImages->images[u];
  const PartMatchMaps& m = PartMatches();
  // A partner outside the old parts counts as none, which keeps the indexing of old and image
  // within the slot's real parts.
  auto partner = [&](int j) {
    const int o = m.newToOld[j];
    return o >= 0 && o < oldParts ? o : -1;
  };
  int current = d.partIndex;
  // A matched old part gives up its placement at its old place, or it would appear twice. If old
  // part 0 becomes new part 1, image part 0 loses its placement here and part 1 receives it from
  // old in the next loop. An old part without a partner keeps its placement where it stands.
  for (int l = 0; l < parts; ++l) {
    image.parts[l].value_2517 = 0;
    const int o = partner(l);
    if (o < 0) continue;
    DevicePartRecord& p = image.parts[o];
    p.state = 0, p.placeNumber = 0, p.panelNumber = 0, p.pageNumber = 0, p.column = 0, p.row = 0;
  }
  for (int j = 0; j < parts; ++j) {
    const int o = partner(j);
    if (o >= 0) {
      if ((m.matchKind[o] & 0xff) > 15) old->parts[o].value_2517 = static_cast<uint8_t>(m.matchKind[o]);
      // Read from old, not from image, because image places are overwritten as the loop goes on
      // and their placements were just cleared.
      image.parts[j] = old->parts[o];
      // Keeps the selection on the same placed part when the matching moves it to another number.
      if (o == d.partIndex) current = j;
    }
    CopyPartFromList(image.parts[j], symbols.items[j], 8);
  }
  for (int j = parts; j < oldParts; ++j) memset(&image.parts[j], 0, sizeof image.parts[j]);
  partImages->counts[u] = parts;
  RefreshPartSymbolGeometry(&image, parts);
  // The device's records return before WriteSlot, which writes through w. In the other order the
  // new slot data would be overwritten by the saved record.
  s.work = kept->work, s.parts = kept->parts, s.boxes = kept->boxes;
  d.typeNumber = keptTypeNumber;
  WriteSlot(w, u, t, parts, points);
  d.partIndex = current;
  d.part = current + 1;
  d.subDevicesChanged = d.terminalPointsChanged = d.symbolPartsEdited = d.structureChanged = 1;
  d.unchanged = 0;
  ShowAppendTypesRow(owner, u);
  return 1;
}

}  // namespace schemora
