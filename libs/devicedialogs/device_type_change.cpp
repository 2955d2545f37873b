// A device made typeless (see device_type_change.h).
#include "libs/devicedialogs/device_type_change.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <new>

#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/base/user_ini.h"
#include "common/devices/device_model.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/project/designation_tools.h"
#include "libs/devicedialogs/device_identity_texts.h"
#include "libs/devicedialogs/device_pickers.h"
#include "libs/devicedialogs/device_record_ops.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/devicedialogs/dialog_host.h"
#include "libs/devicedialogs/sub_device_structure.h"

namespace schemora {

// Turns the current device typeless, gives it a type picked from the master data, exchanges its
// type while carrying matched parts over, or rebuilds its records from a type number. A type is
// read by ReadTypeFromUnit into a ChosenType and the two shared connect point lists, where an
// unwanted kind of parts is dropped by setting its count to 0. StoreType and the copy functions
// then move the result into the work record, part table and box table, so reading has to come
// first. Refusals by message box or cancelled pickers end an operation early, and ChangeDeviceType
// then puts its snapshot back.
const char kTypelessName[] = "T\xedpus n\xe9lk\xfcl";

namespace {

constexpr int kKeepPartsQuestion = 407;
const char kKeepNominalQuestion[] = "A t\xedpus n\xe9lk\xfcli k\xe9sz\xfcl\xe9k megtartsa a n\xe9vleges adatokat?";

// Keeps a count read from a record or list inside its array: -1 becomes 0, and a value over the
// limit becomes the limit.
int Clamp(int value, int limit) { return std::min(std::max(value, 0), limit); }

// Part state 2 counts as placed here. Box parts are searched over the whole table, since no count
// limits them.
bool AnyPartPlaced() {
  const DeviceWorkRecord& w = common::CurrentDevice();
  for (int i = 0; i < Clamp(w.symbolPartCount, DEVICE_SYMBOL_PARTS); ++i)
    if (common::CurrentParts().parts[i].state == 2) return true;
  for (const DeviceBoxPart& b : common::CurrentBoxes().boxes)
    if (b.state == 2) return true;
  return false;
}

// A snapshot of the three record blocks that make up a device. Whole-struct assignment moves it in
// both directions, and it is allocated on the heap.
struct Records {
  DeviceWorkRecord work;
  DevicePartTable parts;
  DeviceBoxTable boxes;
};

}  // namespace

// The maps are shared between operations and keep their values until they are overwritten, so they
// have to be filled before newToOld or matchKind is read.
PartMatchMaps& PartMatches() {
  static PartMatchMaps maps;
  return maps;
}

// The typeless defaults are made by the model's reset on the current records, which are kept
// aside meanwhile; then the kept parts go back over the defaults as the answer says.
int MakeDeviceTypeless(HWND dialog) {
  DeviceWorkRecord& w = common::CurrentDevice();
  DeviceDialogState& d = DeviceDialog();
  if (w.typeReference <= 0) return 1;  // already typeless: its settings are the dialog's 10304
  const int oldParts = Clamp(w.symbolPartCount, DEVICE_SYMBOL_PARTS);
  const int oldPoints = Clamp(w.terminalPointCount, DEVICE_TERMINAL_POINTS);
  // A device with neither parts nor points gets no question and takes the "no" path, which also
  // clears its nominal data.
  int answer = IDNO;
  if (oldParts > 0 || oldPoints > 0) {
    // The question about nominal data is asked when nothing is placed and the device has a nominal
    // reference; otherwise the one about the parts is asked.
    if (!AnyPartPlaced() && w.nominalReference > 0)
      answer = StrovanBoxQuestion(dialog, DialogResources(), 0, kKeepNominalQuestion, 16, 3);
    else
      answer = StrovanBoxQuestion(dialog, DialogResources(), kKeepPartsQuestion, "", 16, 3);
    if (answer == IDCANCEL || answer == 0) return 1;
  }
  // Both snapshots are allocated before anything is changed, so running out of memory returns 1
  // with the device untouched.
  std::unique_ptr<Records> kept(new (std::nothrow) Records);
  std::unique_ptr<Records> defaults(new (std::nothrow) Records);
  if (!kept || !defaults) return 1;
  common::DeviceModelState& s = common::Devices();
  // The order matters: the records are saved, reset in place, copied as defaults, and put back. A
  // step left out would lose either the device or the defaults.
  kept->work = s.work, kept->parts = s.parts, kept->boxes = s.boxes;
  ResetDeviceWorkRecords(1, 1, 1);
  defaults->work = s.work, defaults->parts = s.parts, defaults->boxes = s.boxes;
  s.work = kept->work, s.parts = kept->parts, s.boxes = kept->boxes;

  PartMatchMaps& maps = PartMatches();
  // -1 means no match. A placed part is mapped to itself: with part 3 placed, newToOld[3] is 3,
  // and symbolKey[3] and taken[3] hold its symbol number.
  for (int i = 0; i < DEVICE_SYMBOL_PARTS; ++i) maps.taken[i] = maps.newToOld[i] = maps.symbolKey[i] = -1;
  DevicePartRecord* parts = s.parts.parts;
  for (int i = 0; i < oldParts; ++i)
    if (parts[i].state == 2) {
      maps.symbolKey[i] = maps.taken[i] = parts[i].symbolNumber;
      maps.newToOld[i] = static_cast<int16_t>(i);
    }
  if (answer != IDYES) {
    for (int i = 0; i < oldParts; ++i) {
      DevicePartRecord& p = parts[i];
      const DevicePartRecord& def = defaults->parts.parts[i];
      // After "no", an unplaced part is replaced whole. A placed one keeps its symbol, state and
      // position, and loses its connection list, free text and terminal names to the defaults.
      if (p.state != 2) {
        p = def;
        continue;
      }
      memcpy(p.connectionList, def.connectionList, sizeof p.connectionList);
      memcpy(p.freeText, def.freeText, sizeof p.freeText);
      for (int k = 0; k < DEVICE_PART_TERMINALS; ++k)
        memcpy(p.terminals[k].name, def.terminals[k].name, sizeof p.terminals[k].name);
    }
    // Terminal points lose name and description only, so a point that belongs to a box part keeps
    // its ownerBox.
    for (int j = 0; j < oldPoints; ++j) {
      DeviceTerminalPoint& t = s.boxes.points[j];
      const DeviceTerminalPoint& def = defaults->boxes.points[j];
      memcpy(t.name, def.name, sizeof t.name);
      memcpy(t.description, def.description, sizeof t.description);
    }
  }
  // The counts are set to the full table sizes below, so the entries past the old ones must hold
  // valid defaults. With 3 old parts, entries 3 and up are filled here, whatever the answer was.
  for (int i = oldParts; i < DEVICE_SYMBOL_PARTS; ++i) parts[i] = defaults->parts.parts[i];
  for (int j = oldPoints; j < DEVICE_TERMINAL_POINTS; ++j) s.boxes.points[j] = defaults->boxes.points[j];

  ClearSubDeviceStructure(&w);
  // After "yes" the nominal and attribute texts stay, although the nominal reference itself is
  // given up below.
  if (answer != IDYES) {
    memset(w.nominalText, 0, sizeof w.nominalText);
    memset(d.nominalText, 0, sizeof d.nominalText);
    memset(w.attributeTexts, 0, sizeof w.attributeTexts);
    memset(d.nominalNames, 0, sizeof d.nominalNames);
  }
  memset(w.typeSource, 0, sizeof w.typeSource);
  memset(w.typeName, 0, sizeof w.typeName);
  snprintf(w.typeName, sizeof w.typeName, "%s", kTypelessName);
  snprintf(d.typeName, sizeof d.typeName, "%s", kTypelessName);
  w.symbolPartCount = DEVICE_SYMBOL_PARTS;
  w.terminalPointCount = DEVICE_TERMINAL_POINTS;
  // A reference of -1 marks the device typeless; a second call meets the test at the top and
  // returns 1 without asking.
  w.typeReference = -1;
  w.nominalReference = -1;
  d.typeNumber = -1;
  d.nominalNumber = -1;
  d.structureChanged = 1;
  d.recordChanged = d.symbolPartsChanged = d.boxPartsChanged = 1;

  if (dialog) {
    ShowDeviceTypeAndMaker(dialog);
    SetNominalDataLabels(dialog, w.attributeTexts, 1628, 1629, 1630);
    ShowNominalDataValues(dialog, d.nominalText);
  }
  return 0;
}

namespace {

constexpr int kTypeLevel = 3, kNominalLevel = 4, kTypeGroupSegment = 2, kTypeOptionsSegment = 12;
constexpr int kTypeOptionsFlags = 6;  // byte of the option record: bit 0 the type offers both kinds
constexpr int kMakerDeviceKind = 5;
constexpr int kLowestTypeUnit = 12;  // the local store the picker leaves open; lower: none
constexpr int kFirstCertifiedUnit = 17;
constexpr int kLocalStoreUnit = 2;
constexpr int kPlacedLocked = 104, kSymbolMissing = 105, kTooManyParts = 290;
constexpr int kAnswerSymbol = 6, kAnswerBox = 7, kAnswerCancel = 2;
const char kNoType[] = "Nincs tipusa";

// Unlike AnyPartPlaced this looks at symbol parts alone, so that Representation can tell the two
// kinds apart.
bool AnySymbolPartPlaced() {
  const DeviceWorkRecord& w = common::CurrentDevice();
  for (int i = 0; i < Clamp(w.symbolPartCount, DEVICE_SYMBOL_PARTS); ++i)
    if (common::CurrentParts().parts[i].state == 2) return true;
  return false;
}

// Box use is judged by the points: one with an ownerBox above 0 is enough, and the state of the
// box part is not looked at.
bool AnyPointOnBox() {
  const DeviceWorkRecord& w = common::CurrentDevice();
  for (int j = 0; j < Clamp(w.terminalPointCount, DEVICE_TERMINAL_POINTS); ++j)
    if (common::CurrentBoxes().points[j].ownerBox > 0) return true;
  return false;
}

// Which kind of parts a type of both kinds is used with: 6 symbol parts, 7 box parts, 0 neither,
// 2 cancelled.
int Representation(HWND owner, int variant, uint8_t forced, uint8_t current) {
  // Bit 0 of the stored mode says that the choice was already made, and it goes before all
  // variants: 3 (bits 0 and 1) gives symbol parts, 5 (bits 0 and 2) box parts, and 1 alone
  // neither.
  if (current & 1) return (current & 2) ? kAnswerSymbol : (current & 4) ? kAnswerBox : 0;
  if (variant == kFirstChoice) {
    if (forced & 2) return kAnswerSymbol;
    if (forced & 4) return kAnswerBox;
    return ChooseSymbolOrBoxParts(owner);
  }
  if (variant == kRebuild) {
    // A rebuild takes the stored user choice first and asks when that names neither kind. An
    // answer other than symbol parts or cancel then counts as box parts.
    const int user = ReadSymbolOrBoxChoice(1);
    if (user & 2) return kAnswerSymbol;
    if (user & 4) return kAnswerBox;
    const int answer = ChooseSymbolOrBoxParts(owner);
    return answer == kAnswerSymbol || answer == kAnswerCancel ? answer : kAnswerBox;
  }
  // For a type change the parts in use decide. The user is asked when both kinds are in use or
  // none is.
  const bool symbols = AnySymbolPartPlaced(), boxes = AnyPointOnBox();
  if (symbols && !boxes) return kAnswerSymbol;
  if (boxes && !symbols) return kAnswerBox;
  return ChooseSymbolOrBoxParts(owner);
}

// The type's names, texts and lists read from the unit, and one kind of parts kept for a type of
// both kinds. 0 read, 1 the operation ends (cancelled).
int ReadTypeFromUnit(HWND owner, int unit, ChosenType& t, int variant, uint8_t forced, uint8_t current) {
  DataBaseNameRead(unit, kTypeLevel, t.type, t.typeName, sizeof t.typeName);
  t.typeName[sizeof t.typeName - 1] = 0;
  // At most 63 characters are read, and the last byte is set to zero below, so the text is
  // terminated even when no nominal is read.
  if (t.nominal > 0) DataBaseNameRead(unit, kNominalLevel, t.nominal, t.nominalText, 63);
  t.nominalText[63] = 0;
  ClearAttributeTexts();
  // When the group segment cannot be read or names no group, the labels taken below are what
  // ClearAttributeTexts left.
  int16_t group = 0;
  int length = 0;
  if (DataBaseSegmensRead(unit, kTypeLevel, t.type, kTypeGroupSegment, &group, sizeof group, &length) >= 0 &&
      group > 0)
    ReadAttributeTexts(unit, group);
  memcpy(t.labels, common::ElementRecords().attributes.texts, sizeof t.labels);
  memcpy(DeviceDialog().nominalNames, t.labels, sizeof t.labels);
  FitNominalDataToType(t.nominalText);
  ReadDeviceSymbolConnectPoints(unit, t.type);
  ReadDeviceBoxConnectPoints(unit, t.type);
  t.terminalProperty = GetDeviceTerminalProperty(unit, t.type);
  ::DeviceConnectPointList& symbols = common::DeviceConnectPoints();
  BoxConnectPointList& boxes = common::BoxConnectPoints();
  // The counts come from stored data and later bound the loops over the items, so they are limited
  // right after reading.
  symbols.count = static_cast<int16_t>(Clamp(symbols.count, DEVICE_CONNECT_POINTS_MAX));
  boxes.count = static_cast<int16_t>(Clamp(boxes.count, BOX_CONNECT_POINTS_MAX));
  t.useMode = variant == kFirstChoice ? current : 0;
  // A type with one kind of parts, or none, leaves nothing to choose: no question is asked and no
  // mode is kept.
  if (symbols.count == 0 || boxes.count == 0) {
    t.useMode = 0;
    return 0;
  }
  uint8_t options[DEVICE_TYPE_OPTIONS_BYTES] = {};
  ReadDeviceTypeOptions(unit, kTypeLevel, t.type, kTypeOptionsSegment, options);
  // Without this bit both lists stay filled, and the device gets symbol parts and terminal points
  // together.
  if (!(options[kTypeOptionsFlags] & 1)) return 0;
  const int keep = Representation(owner, variant, forced, current);
  if (keep == kAnswerCancel) return 1;
  // A kind is dropped by its count alone; the items stay in the list but are no longer copied. The
  // modes 3 and 5 set here are what Representation recognises as a choice already made.
  if (keep == kAnswerSymbol) {
    boxes.count = 0;
    t.useMode = 3;
  } else if (keep == kAnswerBox) {
    symbols.count = 0;
    t.useMode = 5;
  } else {
    symbols.count = boxes.count = 0;
  }
  return 0;
}

}  // namespace

// The chosen type read from the store the picker chose it in: the unit of its maker (the local
// store the picker left open as unit 12 otherwise), closed afterwards unless it is a certified
// maker's database, which the central library keeps open.
int ReadChosenType(HWND owner, ChosenType& t, int variant, uint8_t forced, uint8_t useMode) {
  ManufacturerRef maker{};
  // Byte 0 of the record is not part of the maker: it goes to the device's flags. The maker's
  // identity starts at byte 1, and the local store is recognised by all those bytes being zero.
  memcpy(&maker, t.record + 1, sizeof maker);
  bool local = true;
  for (int i = 1; i < static_cast<int>(sizeof t.record); ++i) local = local && t.record[i] == 0;
  // A type of the local store is read where the picker left that store open, whichever maker's
  // database is selected meanwhile.
  const int unit =
      local ? kLowestTypeUnit : GetSelectedQualifiedDataBase_ManufacturerUnit(owner, kMakerDeviceKind, &maker);
  // A unit below 12 means that no store is open, so the operation ends before anything is read.
  if (unit < kLowestTypeUnit) return 1;
  // The result is held until the unit has been dealt with, so a cancelled choice closes units 12
  // to 16 as well.
  const int result = ReadTypeFromUnit(owner, unit, t, variant, forced, useMode);
  if (unit < kFirstCertifiedUnit) DataBaseUnitClose(unit);
  return result;
}

// Each field is cleared before copying and its last byte is left free, so a longer text is cut,
// the result is terminated, and nothing of a former longer name remains.
void CopyPointFromList(DeviceTerminalPoint& p, const BoxConnectPoint& item) {
  memset(p.name, 0, sizeof p.name);
  memcpy(p.name, item.name, strnlen(item.name, sizeof p.name - 1));
  memset(p.description, 0, sizeof p.description);
  memcpy(p.description, item.text, strnlen(item.text, sizeof p.description - 1));
}

// A symbol part's type data from a list item: symbol, connection count, caption, second text,
// the 16 connection names and the item's 98-byte block.
void CopyPartFromList(DevicePartRecord& p, const DeviceConnectPoint& item, int nameChars) {
  // Only data that comes from the type is written. State, place, panel, page, column and row are
  // left alone, and so ChangeDeviceType can call this on a part whose placement was just carried
  // over.
  p.symbolNumber = item.symbol_number;
  p.terminalCount = static_cast<int16_t>(Clamp(item.pointCount, DEVICE_PART_TERMINALS));
  memset(p.connectionList, 0, sizeof p.connectionList);
  memcpy(p.connectionList, item.name, strnlen(item.name, sizeof p.connectionList - 1));
  memset(p.freeText, 0, sizeof p.freeText);
  memcpy(p.freeText, item.text, strnlen(item.text, sizeof p.freeText - 1));
  for (int k = 0; k < DEVICE_PART_TERMINALS; ++k) {
    memset(p.terminals[k].name, 0, sizeof p.terminals[k].name);
    // nameChars limits how much of a name is taken; the callers here pass 8. The field is cleared
    // first, so a shorter name leaves no old characters behind it.
    memcpy(p.terminals[k].name, item.points[k].name, strnlen(item.points[k].name, nameChars));
  }
  static_assert(sizeof p.block_642 + sizeof p.value_738 == sizeof item.reserved_248, "98-byte block");
  // The item's block lies in two fields of the part, so the second copy starts where the first one
  // stopped.
  memcpy(p.block_642, item.reserved_248, sizeof p.block_642);
  memcpy(&p.value_738, item.reserved_248 + sizeof p.block_642, sizeof p.value_738);
}

// Used when a type is first selected. LoadDeviceTypeIntoWorkRecord copies names and descriptions
// alone, so there these four fields stay zero.
void CopyPointWithValuesFromList(DeviceTerminalPoint& p, const BoxConnectPoint& item) {
  CopyPointFromList(p, item);
  memcpy(&p.fibre, item.bytes85, sizeof p.fibre);
  memcpy(&p.jack, item.bytes101, sizeof p.jack);
  p.value_123 = item.value117;
  p.value_127 = item.value121;
}

// The maker must point to at least 33 readable bytes, since the identity is copied whole and not
// as a string. Type and nominal are handed over with their present values and overwritten by the
// picker; true needs both a successful call and a type number above 0.
int PickDeviceType(HWND owner, const char* code, const char* maker, ChosenType& t) {
  char sign[4] = {}, identity[33] = {};
  memcpy(sign, code, strnlen(code, sizeof sign - 1));
  memcpy(identity, maker, sizeof identity);
  return CallPickoraSetKeszulekTipus(owner, sign, -1, &t.type, &t.nominal, t.record, kDevicePickerScope, identity) &&
         t.type > 0;
}

namespace {

void ShowTypeTexts(HWND dialog) {
  if (!dialog) return;
  const DeviceWorkRecord& w = common::CurrentDevice();
  ShowDeviceTypeAndMaker(dialog);
  SetNominalDataLabels(dialog, w.attributeTexts, 1628, 1629, 1630);
  ShowNominalDataValues(dialog, DeviceDialog().nominalText);
}

// The type's names and numbers into the record and the working values.
void StoreType(const ChosenType& t, int parts, int points) {
  // The counts are passed in by the caller after ReadTypeFromUnit has dropped an unwanted kind, so
  // they fit the lists that are copied next.
  DeviceWorkRecord& w = common::CurrentDevice();
  DeviceDialogState& d = DeviceDialog();
  w.typeReference = static_cast<int16_t>(t.type);
  w.nominalReference = static_cast<int16_t>(t.nominal);
  w.symbolPartCount = static_cast<int16_t>(parts);
  w.terminalPointCount = static_cast<int16_t>(points);
  memcpy(w.typeName, t.typeName, sizeof w.typeName);
  // Clearing first and copying one byte less than the field leaves a terminating zero. The
  // dialog's copy is made from this field further down, so it has to be filled before that.
  memset(w.nominalText, 0, sizeof w.nominalText);
  memcpy(w.nominalText, t.nominalText, sizeof w.nominalText - 1);
  memcpy(w.attributeTexts, t.labels, sizeof w.attributeTexts);
  memcpy(w.typeSource, t.record + 1, sizeof w.typeSource);
  // Keeps the choice between symbol and box parts with the device, so that a later read can find
  // it already made.
  w.useMode = t.useMode;
  d.typeNumber = t.type;
  d.nominalNumber = t.nominal;
  memcpy(d.typeName, t.typeName, sizeof d.typeName);
  memcpy(d.nominalText, w.nominalText, sizeof d.nominalText);
  memcpy(d.maker, t.record + 1, sizeof d.maker);
}

// The designation code and the stored maker tell the picker where to start. False means that no
// type was chosen, and the callers then stop without changes.
int ChooseType(HWND dialog, ChosenType& t) {
  const DeviceWorkRecord& w = common::CurrentDevice();
  char code[4] = {};
  memcpy(code, w.designationCode, sizeof code - 1);
  char maker[33] = {};
  memcpy(maker, w.typeSource, sizeof maker);
  return PickDeviceType(dialog, code, maker, t);
}

}  // namespace

int SelectDeviceTypeFromMaster(HWND dialog, int requireCurrentSymbol, int unused, int checkPlaced) {
  (void)unused;
  DeviceDialogState& d = DeviceDialog();
  DeviceWorkRecord& w = common::CurrentDevice();
  // The forced kind is taken and cleared at once, so it counts for this call alone, even when the
  // call is refused or cancelled.
  const uint8_t forced = d.forcedRepresentation;
  d.forcedRepresentation = 0;
  // A stored device with a part in use is refused with a message; a device still being entered
  // passes.
  if (checkPlaced && d.device != kDeviceBeingEntered && (AnySymbolPartPlaced() || AnyPointOnBox())) {
    StrovanBoxQuestion(dialog, DialogResources(), kPlacedLocked, "", 16, 0);
    return 0;
  }
  ChosenType t;
  t.type = w.typeReference;
  t.nominal = w.nominalReference;
  if (!ChooseType(dialog, t)) return 0;
  if (ReadChosenType(dialog, t, kFirstChoice, forced, w.useMode)) return 0;
  const ::DeviceConnectPointList& symbols = common::DeviceConnectPoints();
  const BoxConnectPointList& boxes = common::BoxConnectPoints();
  // The new type must offer the symbol already chosen in the dialog. When it does not, including
  // when the type has no symbol parts, the dialog's type text and nominal text change but the
  // device's records do not.
  if (requireCurrentSymbol) {
    bool found = false;
    for (int i = 0; i < symbols.count && !found; ++i) found = symbols.items[i].symbol_number == d.symbol;
    if (!found) {
      StrovanBoxQuestion(dialog, DialogResources(), kSymbolMissing, "", 16, 0);
      snprintf(d.typeName, sizeof d.typeName, "%s", kNoType);
      memset(d.nominalText, 0, sizeof d.nominalText);
      return 1;
    }
  }
  StoreType(t, symbols.count, boxes.count);
  w.flags[1] = t.record[0];
  d.terminalType = t.record[0];
  ShowTypeTexts(dialog);
  // Both tables are cleared whole, so entries past the new counts are empty and no former
  // placement survives. The lists being copied from are separate and stay intact.
  memset(&common::CurrentParts(), 0, sizeof(DevicePartTable));
  memset(&common::CurrentBoxes(), 0, sizeof(DeviceBoxTable));
  for (int i = 0; i < boxes.count; ++i) {
    CopyPointWithValuesFromList(common::CurrentBoxes().points[i], boxes.items[i]);
  }
  for (int i = 0; i < symbols.count; ++i) CopyPartFromList(common::CurrentParts().parts[i], symbols.items[i], 8);
  return 1;
}

// Everything the change touches is kept whole first, so that every refusal (the comparison, the
// limits, a copy that cannot be made) puts the device back as it was.
int ChangeDeviceType(HWND dialog) {
  DeviceDialogState& d = DeviceDialog();
  common::DeviceModelState& s = common::Devices();
  DeviceWorkRecord& w = s.work;
  ChosenType t;
  // Choosing and reading come before the snapshot: a cancel in either returns 0 while the device's
  // records are still untouched.
  if (!ChooseType(dialog, t)) return 0;
  if (ReadChosenType(dialog, t, kChange, 0, w.useMode)) return 0;
  std::unique_ptr<Records> kept(new (std::nothrow) Records);
  std::unique_ptr<DevicePartTable> aside(new (std::nothrow) DevicePartTable);
  if (!kept || !aside) return 0;
  kept->work = s.work, kept->parts = s.parts, kept->boxes = s.boxes;
  const int keptPartIndex = d.partIndex, keptTypeNumber = d.typeNumber;
  // After the snapshot, a failure has to leave through here, because the backups made below must
  // be released as well as the records put back.
  auto refuse = [&](int result) {
    s.work = kept->work, s.parts = kept->parts, s.boxes = kept->boxes;
    d.partIndex = keptPartIndex, d.typeNumber = keptTypeNumber;
    FreeDevicePartBackups();
    return result;
  };
  // Without sub-devices the whole device is its own part: with 4 symbol parts subFirstPart becomes
  // 4, so the ranges below cover them all.
  if (UsedSubDeviceSlots(w) == 0) {
    w.subFirstPart = w.symbolPartCount;
    w.subFirstPoint = w.terminalPointCount;
  }
  const int ownParts = Clamp(w.subFirstPart, DEVICE_SYMBOL_PARTS);
  const int ownPoints = Clamp(w.subFirstPoint, DEVICE_TERMINAL_POINTS);
  // The backup is made while the counts still include the sub-devices. They are then narrowed to
  // the device's own, so with 6 parts and subFirstPart 4 the matching sees 4.
  if (BackupDevicePartRecords()) return refuse(0);
  w.symbolPartCount = static_cast<int16_t>(ownParts);
  w.terminalPointCount = static_cast<int16_t>(ownPoints);
  d.typeNumber = t.type;
  NoteNewDeviceType(t.type, t.typeName, t.nominalText, t.labels);
  if (MatchPartsToNewDeviceType(dialog) > 0) return refuse(0);
  const ::DeviceConnectPointList& symbols = common::DeviceConnectPoints();
  const BoxConnectPointList& boxes = common::BoxConnectPoints();
  const int newParts = symbols.count, newPoints = boxes.count;
  // The sub-devices' parts and points have to fit behind the new type's own. This is tested before
  // the tables are rewritten.
  int subParts = 0, subPoints = 0;
  for (int i = 0; i < UsedSubDeviceSlots(w); ++i) subParts += w.subPartCounts[i], subPoints += w.subPointCounts[i];
  if (subParts + newParts > DEVICE_SYMBOL_PARTS || subPoints + newPoints > DEVICE_TERMINAL_POINTS) {
    StrovanBoxQuestion(dialog, DialogResources(), kTooManyParts, "", 16, 0);
    return refuse(0);
  }
  *aside = s.parts;
  // A type with more parts than before grows into entries that held something else. With 2 own
  // parts and 4 new ones, entries 2 and 3 are cleared; the copy set aside above still holds the
  // old content.
  for (int i = ownParts; i < newParts; ++i) memset(&s.parts.parts[i], 0, sizeof(DevicePartRecord));
  for (int j = ownPoints; j < newPoints; ++j) memset(&s.boxes.points[j], 0, sizeof(DeviceTerminalPoint));
  StoreType(t, newParts, newPoints);
  const PartMatchMaps& m = PartMatches();
  DevicePartRecord* parts = s.parts.parts;
  // The old places of the matched parts are given up; the new parts take them below.
  for (int j = 0; j < newParts; ++j) {
    const int o = m.newToOld[j];
    if (o < 0 || o >= DEVICE_SYMBOL_PARTS) continue;
    DevicePartRecord& p = parts[o];
    p.state = 0, p.placeNumber = 0, p.panelNumber = 0, p.pageNumber = 0, p.column = 0, p.row = 0;
  }
  // The selection follows its part to the new position; without a match it stays at the old index.
  int current = d.partIndex;
  for (int j = 0; j < newParts; ++j) {
    parts[j].value_2517 = 0;
    // Matched parts are taken from the copy, since the table is overwritten as the loop runs. With
    // newToOld = {2, 0}, entry 0 receives old part 2 first, and entry 1 still needs old part 0. If
    // old part 2 was selected, the selection becomes 0 and d.part 1.
    const int o = m.newToOld[j];
    if (o >= 0 && o < DEVICE_SYMBOL_PARTS) {
      parts[j] = aside->parts[o];
      parts[j].value_2517 = 0;
      // The match kind is noted on the part when one of its upper four bits is set: 0x12 is stored
      // as it is, while 0x02 leaves 0.
      if (m.matchKind[o] & 0xf0) parts[j].value_2517 = static_cast<uint8_t>(m.matchKind[o]);
      if (o == keptPartIndex) current = j;
    }
    // Comes after the carried-over record so that the new type's symbol, texts and terminal names
    // win, while the placement stays.
    CopyPartFromList(parts[j], symbols.items[j], 8);
  }
  d.partIndex = current;
  d.part = current + 1;
  // Has to follow the loop above, which gives the parts their new symbol numbers.
  RefreshPartSymbolGeometry(&s.parts, newParts);
  if (newPoints > 0) {
    // The matching takes the same list under another type name. The bytes are copied across, which
    // relies on equal layouts; the assertion checks their sizes. A failed allocation or match
    // still puts the old records back.
    std::unique_ptr<DeviceBoxConnectPointList> list(new (std::nothrow) DeviceBoxConnectPointList);
    static_assert(sizeof(DeviceBoxConnectPointList) == sizeof(BoxConnectPointList), "box list layouts");
    if (!list) return refuse(0);
    memcpy(list.get(), &boxes, sizeof *list);
    if (MatchBoxTerminalsByName(ownPoints, &s.boxes, list.get())) return refuse(0);
  }
  // The sub-devices now begin right behind the new type's own parts and points. These starts are
  // set before the restore is called.
  w.subFirstPart = static_cast<int16_t>(newParts);
  w.subFirstPoint = static_cast<int16_t>(newPoints);
  RestoreDevicePartRecords(nullptr, nullptr);
  d.structureChanged = 1;
  d.subDevicesChanged = 1;
  d.symbolPartsEdited = 1;
  d.terminalPointsChanged = 1;
  d.recordChanged = d.symbolPartsChanged = d.boxPartsChanged = 1;
  d.unchanged = 0;
  ShowTypeTexts(dialog);
  FreeDevicePartBackups();
  return 1;
}

void LoadDeviceTypeIntoWorkRecord(HWND dialog) {
  DeviceDialogState& d = DeviceDialog();
  common::DeviceModelState& s = common::Devices();
  // The old record is wiped before the reset, and nothing of the former device is kept. When one
  // of the exits below is taken before StoreType, the device stays with these defaults.
  memset(&s.work, 0, sizeof s.work);
  s.work.panelPosition = -1;
  ResetDeviceWorkRecords(1, 1, 1);
  if (d.typeNumber < 1) return;
  ChosenType t;
  t.type = d.typeNumber;
  t.nominal = d.nominalNumber;
  // StoreType takes the maker from the record, so the dialog's maker is put there; otherwise the
  // stored source would be lost.
  memcpy(t.record + 1, d.maker, sizeof d.maker);
  bool certified = false;
  // One nonzero byte in the maker is enough to mean a maker's own database; otherwise the local
  // store is opened as unit 2.
  for (char c : d.maker) certified = certified || c != 0;
  int unit = kLocalStoreUnit;
  if (certified) {
    unit = OpenQualifiedDataBase_Manufacturer(dialog, kMakerDeviceKind, d.maker, 1);
    // Units 17 to 127 are accepted. Anything else means that the maker's database could not be
    // used, and the device keeps the defaults.
    if (unit < kFirstCertifiedUnit || unit > 127) return;
  } else if (OpenMasterDataFile(kLocalStoreUnit, nullptr, MASTERDATA_DEVICES, "Keszulek", common::kDeviceSignature,
                                0) < 0) {
    return;  // a missing store, or a file of another kind (named in message 70): nothing read
  }
  const int stop = ReadTypeFromUnit(dialog, unit, t, kRebuild, 0, common::CurrentDevice().useMode);
  // The local store is closed before the cancel is acted on, so it does not stay open; a maker's
  // database is left open.
  if (!certified) DataBaseUnitClose(kLocalStoreUnit);
  if (stop) return;
  const ::DeviceConnectPointList& symbols = common::DeviceConnectPoints();
  const BoxConnectPointList& boxes = common::BoxConnectPoints();
  StoreType(t, symbols.count, boxes.count);
  // The terminal type comes from the property read with the type, as no picker has filled byte 0
  // of the record here.
  s.work.flags[1] = static_cast<uint8_t>(t.terminalProperty);
  d.terminalType = t.terminalProperty;
  // StoreType has written the work record but not these tables, so they can be cleared after it.
  // The copies below rely on the zeros to terminate their texts.
  memset(&s.parts, 0, sizeof s.parts);
  memset(&s.boxes, 0, sizeof s.boxes);
  for (int i = 0; i < boxes.count; ++i) CopyPointFromList(s.boxes.points[i], boxes.items[i]);
  // Fills the same fields as CopyPartFromList except the 98-byte block, which stays zero in a
  // rebuilt device.
  for (int i = 0; i < symbols.count; ++i) {
    DevicePartRecord& p = s.parts.parts[i];
    const DeviceConnectPoint& item = symbols.items[i];
    p.symbolNumber = item.symbol_number;
    p.terminalCount = static_cast<int16_t>(Clamp(item.pointCount, DEVICE_PART_TERMINALS));
    memcpy(p.connectionList, item.name, strnlen(item.name, sizeof p.connectionList - 1));
    memcpy(p.freeText, item.text, strnlen(item.text, sizeof p.freeText - 1));
    for (int k = 0; k < DEVICE_PART_TERMINALS; ++k)
      memcpy(p.terminals[k].name, item.points[k].name, strnlen(item.points[k].name, 8));
  }
}

}  // namespace schemora
