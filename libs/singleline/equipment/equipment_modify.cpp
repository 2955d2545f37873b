// The equipment modify dialog (see equipment_modify.h).
#include "libs/singleline/equipment/equipment_modify.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <memory>

#include <drawcore.h>
#include <htmlhelp.h>

#include "common/base/dialog_tooltips.h"
#include "common/devices/device_model.h"
#include "common/devices/device_status.h"
#include "common/pages/page_manager.h"
#include "common/project/place_designation.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "libs/singleline/drawing/drawing_kit.h"
#include "libs/singleline/drawing/equipment_positions.h"
#include "libs/singleline/equipment/equipment_entry.h"
#include "libs/singleline/equipment/equipment_model.h"
#include "libs/singleline/equipment/label_templates.h"
#include "libs/singleline/equipment/single_line_devices.h"
#include "libs/singleline/frame/linova_state.h"
#include "libs/places/place_dialogs.h"
#include "libs/singleline/places/place_entry.h"
#include "libs/devicedialogs/designation_groups.h"
#include "libs/devicedialogs/designation_picker.h"
#include "libs/devicedialogs/device_identity_texts.h"
#include "libs/devicedialogs/device_questions.h"
#include "libs/devicedialogs/device_record_ops.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/devicedialogs/label_plate_dialog.h"
#include "libs/drawmodule/command_rows.h"
#include "libs/drawmodule/icon_buttons.h"
#include "libs/recordgroups/record_groups.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"
#include "libs/singleline/symbols/symbol_graphics.h"
#include "libs/singleline/symbols/symbol_placement.h"

namespace linova {
namespace {

// Control ids of the dialog's template. ModifyCommand switches on them, and EnableModifyIdentity
// and the tip table go by the same values, so an id changed here has to change in the template
// too.
constexpr int kModifyAngleCombo = 10324, kModifyAngleDown = 10325, kModifyAngleUp = 10326, kModifyMeasure = 10327;
constexpr int kModifyBackToAngle = 23001, kModifyDetach = 10411, kModifyDesignation = 10404;
constexpr int kModifyPlaceText = 1656;
constexpr int kModifyPlace = 10209, kModifyNameCombo = 10409, kModifyStateCombo = 10410, kModifyLabelTable = 10505;
constexpr int kModifyHelp = 2082, kModifyHelpTopic = 102;
constexpr int kModifyTypeButton = 1635, kModifyNameAdd = 2071, kModifyNameDelete = 2072;
constexpr int kDetachQuestion = 205;
// The arrow buttons add this to the entry's angle or take it away, and ModifyAngleChanged wraps
// the result: 359.5 + 0.5 gives 0, and 0 - 0.5 gives 359.5.
constexpr double kModifyAngleStep = 0.5;
constexpr int kModifySymbolKind = 5;

constexpr common::ModuleToolTip kModifyTips[] = {
    {kModifyNameDelete, 15002}, {kModifyNameAdd, 15001}, {20010, 4501},         {20011, 4502},
    {20012, 4503},              {20013, 4504},           {kModifyMeasure, 4505}, {10329, 4506},
    {10328, 4507},              {10330, 4507},           {kModifyPlace, 4601},   {kModifyDesignation, 4663},
    {302, 4701},                {kModifyBackToAngle, 4702}, {10332, 4508},      {10333, 4509},
    {kModifyTypeButton, 15011}, {1516, 15012},           {4007, 597},           {4006, 598},
    {4103, 1673}};

// One set for the life of the program, built on first use. InitModifyDialog registers the tips in
// it and the dialog procedure feeds its messages to the same set.
ToolTipSet& ModifyTips() {
  static ToolTipSet tips;
  return tips;
}

// Brings an angle into 0 up to but not including 360: -90 gives 270, 450 gives 90. The last line
// also turns a negative zero into plain zero, and catches a tiny negative value that rounds up to
// 360.0 when 360 is added. TakeChanged compares bytes, so both zeros must look alike.
double ModifyNormalized(double a) {
  a = fmod(a, 360.0);
  if (a < 0) a += 360.0;
  return a == 0 || a == 360.0 ? 0.0 : a;
}

// The turn of the view, or 0 without a drawing block or with its flag off. The entry's angle
// contains this turn and the device record's angle does not: TakePickedEquipment adds it,
// ApplyModifiedFields and DetachEquipment subtract it.
double ViewRotation() {
  const DrawingSettingsBlock* s = Drawing();
  return s && s->rotationFlag ? s->rotationAngle : 0;
}

void ShowModifyAngle(HWND dialog) {
  char text[48];
  snprintf(text, sizeof text, "%.1f%s", ShownAngleOfStored(EquipmentEntry().angle), LoadLengthUnitText());
  SetDlgItemTextA(dialog, kModifyAngleCombo, text);
}

// After every angle change: the orientation buttons, the combo's text and 23001 brought up to
// date, the label sample drawn anew.
void ModifyAngleChanged(HWND dialog, double stored, bool showText) {
  EquipmentModifyState& m = EquipmentModify();
  EquipmentEntry().angle = ModifyNormalized(stored);
  m.orientation = drawmodule::RotationCodeOfAngle(EquipmentEntry().angle);
  // While the user types, showText is false: rewriting the edit field at each keystroke would
  // replace the half-typed number.
  if (showText) ShowModifyAngle(dialog);
  drawmodule::DrawIconButtonRow(dialog, m.orientation);
  // The exact comparison of doubles works because both values have been through ModifyNormalized.
  // Going back to the element's angle gives the very same bits, and the button turns grey again.
  EnableWindow(GetDlgItem(dialog, kModifyBackToAngle), EquipmentEntry().angle != m.elementAngle);
  InvalidateRect(GetDlgItem(dialog, kLabelSampleControl), nullptr, FALSE);
}

// Takes the angle from the chosen row or from the typed text. Text that yields no angle leaves the
// entry as it is, and so does an angle equal to the current one. A chosen row also has its text
// rewritten in the standard form, typed text has not.
void TakeModifyComboAngle(HWND dialog, bool chosenRow) {
  double shown = 0;
  if (!ShownAngleOfCombo(dialog, chosenRow, &shown)) return;
  const double stored = StoredAngleOfShown(shown);
  if (stored == EquipmentEntry().angle) return;
  ModifyAngleChanged(dialog, stored, chosenRow);
}

// The one test for changing who the device is. EnableModifyIdentity greys the controls by it, and
// the designation and place commands ask it again before they open their dialogs.
bool IdentityFree() {
  return !common::IsDevicePlacedInParts() && !common::IsDeviceIdentityLocked(common::CurrentDevice());
}

// Changes the shown text only. A newly chosen place waits in EquipmentModify() until
// TakeChosenPlace runs after OK, so Cancel has nothing to undo in the record.
void ShowModifyPlace(HWND dialog, int place, int panel) {
  char text[64] = {0};
  MakePlaceDesignation(0, place, panel, text);
  SetDlgItemTextA(dialog, kModifyPlaceText, text);
}

// The identity controls: only while no part is placed and the identity is not locked.
void EnableModifyIdentity(HWND dialog) {
  const bool free = IdentityFree();
  for (int id : {kModifyPlace, kModifyTypeButton, kModifyDesignation, kModifyNameCombo, kModifyNameAdd, kModifyNameDelete})
    EnableWindow(GetDlgItem(dialog, id), free ? TRUE : FALSE);
  UpdateTypelessButton(dialog, true);
}

// Fills the controls from the states that TakePickedEquipment has set up, so that must have run
// first. The order at the end counts: the button row and the rows of the angle combo have to exist
// before ModifyAngleChanged draws the one and writes the text of the other.
void InitModifyDialog(HWND dialog) {
  schemora::DeviceDialogState& d = schemora::DeviceDialog();
  const DeviceWorkRecord& w = common::CurrentDevice();
  SetDlgSysMenu(dialog);
  FillEquipmentStateCombo(GetDlgItem(dialog, kModifyStateCombo), d.state);
  InitEquipmentLabelControls(dialog);
  ShowEquipmentOffsets(dialog);
  SetDlgItemTextA(dialog, kModifyNameCombo, d.name);
  SetDlgItemTextA(dialog, 1722, d.typeName);
  schemora::ShowDeviceTypeAndMaker(dialog);
  schemora::SetNominalDataLabels(dialog, w.attributeTexts, 1628, 1629, 1630);
  schemora::ShowNominalDataValues(dialog, w.nominalText);
  EnableWindow(GetDlgItem(dialog, 1516), w.typeReference > 0 ? TRUE : FALSE);
  ShowSinglDeviceHeading(dialog);
  SetDlgItemTextA(dialog, 22053, EquipmentPlacedText(w).c_str());
  ShowModifyPlace(dialog, w.placeNumber, w.panelNumber);
  CheckEquipmentSymbolControls(dialog);
  RECT measure{0, 0, 0, 0};
  // The button row is placed at the height of the measure button. GetWindowRect gives screen
  // coordinates, and mapping the rectangle as two points turns both corners into dialog
  // coordinates. Without that button the top stays 0.
  if (HWND m = GetDlgItem(dialog, kModifyMeasure)) {
    GetWindowRect(m, &measure);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&measure), 2);
  }
  drawmodule::CreateIconButtonRow(dialog, measure.top);
  FillAngleCombo(dialog);
  ModifyAngleChanged(dialog, EquipmentEntry().angle, true);
  common::RegisterModuleToolTips(&ModifyTips(), dialog, kModifyTips);
  EnableModifyIdentity(dialog);
}

// Returns true when the command was dealt with here. False lets the dialog procedure pass the
// message on to EquipmentDialogMessage, which the label and symbol controls shared with other
// equipment dialogs need. The orientation buttons are tried first, because their ids come from a
// function and cannot be case labels.
bool ModifyCommand(HWND dialog, int id, int code) {
  EquipmentEntryState& e = EquipmentEntry();
  EquipmentModifyState& m = EquipmentModify();
  schemora::DeviceDialogState& d = schemora::DeviceDialog();
  for (int i = 0; i < drawmodule::kRotationButtonCount; ++i)
    if (id == drawmodule::RotationButtonId(i)) {
      ModifyAngleChanged(dialog, drawmodule::RotationButtonAngle(i), true);
      return true;
    }
  switch (id) {
    case IDOK:
      // With a locked identity the name stays the one read from the record. Otherwise the buffer
      // is cleared before the text is fetched: ApplyModifiedFields copies and compares whole
      // bytes, so remains of a longer old name behind the terminator would count as a change.
      if (!common::IsDeviceIdentityLocked(common::CurrentDevice())) {
        memset(d.name, 0, sizeof d.name);
        GetDlgItemTextA(dialog, kModifyNameCombo, d.name, sizeof d.name);
      }
      EndDialog(dialog, 1);
      return true;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return true;
    case kModifyDetach:
      // A true answer means the user declined, and the dialog stays open. Otherwise the dialog
      // ends with 1 just as on OK, and only m.detach tells ModifyEquipmentDialog to take the other
      // path.
      if (schemora::AskConfirmDeclined(dialog, kDetachQuestion)) return true;
      m.detach = true;
      EndDialog(dialog, 1);
      return true;
    case kModifyAngleCombo:
      // At CBN_SELCHANGE the edit field still holds the old text, so the angle has to come from
      // the chosen row. At CBN_EDITCHANGE the typed text itself is read. Leaving the combo writes
      // the angle in force back, which also replaces text that was no angle.
      if (code == CBN_SELCHANGE) TakeModifyComboAngle(dialog, true);
      if (code == CBN_EDITCHANGE) TakeModifyComboAngle(dialog, false);
      if (code == CBN_KILLFOCUS) ShowModifyAngle(dialog);
      return true;
    case kModifyAngleDown:
    case kModifyAngleUp:
      if (code != BN_CLICKED) return true;
      ModifyAngleChanged(dialog, e.angle + (id == kModifyAngleUp ? kModifyAngleStep : -kModifyAngleStep), true);
      return true;
    case kModifyMeasure: {
      double measured = 0;
      // The measured angle is in the shown sense and is converted before use. A value that is not
      // finite is dropped here, because fmod would turn it into a NaN that ends up in the entry's
      // angle.
      if (MeresBufferLekerdezes(dialog, 0, &measured, kModifyMeasure) && isfinite(measured))
        ModifyAngleChanged(dialog, StoredAngleOfShown(measured), true);
      return true;
    }
    case kModifyBackToAngle:
      ModifyAngleChanged(dialog, m.elementAngle, true);
      return true;
    case kModifyLabelTable:
      // The plate's first line may show the name being typed.
      memset(d.name, 0, sizeof d.name);
      GetDlgItemTextA(dialog, kModifyNameCombo, d.name, sizeof d.name);
      // Once set, the mark stays until the next TakePickedEquipment. Opening the label table again
      // and cancelling it does not take back an earlier OK.
      if (schemora::ShowFeliratiTablaBox(dialog) == 1) m.labelPlateEdited = true;
      return true;
    case kModifyDesignation:
      if (!IdentityFree()) return true;
      // The picker works on the dialog state; the device is filed under it on OK.
      if (schemora::ShowKeszulekTervBox(dialog) == 1) {
        ShowSinglDeviceHeading(dialog);
        InvalidateRect(GetDlgItem(dialog, kLabelSampleControl), nullptr, FALSE);
      }
      return true;
    case kModifyPlace: {
      if (!IdentityFree()) return true;
      schemora::PlaceAndPanel chosen;
      if (!ChooseSinglMountingPlace(dialog, &chosen)) return true;
      // Only noted here. The flag is needed beside the numbers because place and panel start at 0,
      // which alone would not tell an untouched place from a chosen one.
      m.placeChosen = true;
      m.place = chosen.place;
      m.panel = chosen.panel;
      ShowModifyPlace(dialog, m.place, m.panel);
      return true;
    }
    case kModifyHelp: {
      char path[MAX_PATH] = {0};
      SetSystemHelpName("CoverPage", path, sizeof path);
      HtmlHelpA(dialog, path, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(kModifyHelpTopic));
      return true;
    }
    default:
      return false;
  }
}

// The record before the dialog, to tell what the dialog changed.
DeviceWorkRecord& RecordAsRead() {
  static std::unique_ptr<DeviceWorkRecord> record(new DeviceWorkRecord());
  return *record;
}

// The device is taken off its drawing: the group goes, the device is unplaced and the same symbol
// stands there as a plain single-line symbol on the element's layer. Nothing else is stored.
void DetachEquipment() {
  const EquipmentEntryState& e = EquipmentEntry();
  const EquipmentModifyState& m = EquipmentModify();
  DrawingDataAdress(1);
  // The group is deleted only if the address still leads to a group head of the equipment type, so
  // a record of another kind standing there is not removed.
  if (recordgroups::ReadGroupHeadAt(m.group) && GetGrafikType() == kEquipmentGraphicType) {
    CommandTypeChange();
    recordgroups::DeleteGroupAt(m.group);
  }
  schemora::UnplaceDeviceSymbolPart(m.device, -1, -1);
  SetCommandTypeBefore();
  CurrentSymbolState& c = CurrentSymbol();
  // The symbol is about to be drawn as a plain one, so the two settings that tie it to a device
  // are cleared before its graphics are loaded and its paste block is built.
  c.apparatus = 0;
  c.designationOn = false;
  LoadCurrentSymbolGraphics();
  BuildSymbolPasteBlock(c.mirror);
  // The entry's angle contains the view's turn, which is taken off here: 120 in the entry with the
  // view turned by 30 places the symbol at 90. An angle changed in the dialog before the detach
  // takes effect, since it is the entry that is read.
  PlaceSymbolGroup(kPlainSymbolGraphicType, {e.x, e.y}, e.angle - ViewRotation(), m.layer);
}

// Copies the value only when its bytes differ and tells whether it did. The callers join the
// results with |=, which runs each call; a chain with || would stop at the first change and leave
// the later fields uncopied.
template <typename T>
bool TakeChanged(T* field, const T& value) {
  if (memcmp(field, &value, sizeof value) == 0) return false;
  memcpy(field, &value, sizeof value);
  return true;
}

// A place or panel chosen in the dialog that differs from the record's: the record takes it, the
// panel gets its default name when it has none, and the device's item in its code's group is
// moved there too.
void TakeChosenPlace(DeviceWorkRecord& w) {
  const EquipmentModifyState& m = EquipmentModify();
  // Nothing to do without a choice, or when the choice equals the record's place. Comparing first
  // keeps a mere look into the place dialog from rewriting the group.
  if (!m.placeChosen || (w.placeNumber == m.place && w.panelNumber == m.panel)) return;
  w.placeNumber = static_cast<int16_t>(m.place);
  w.panelNumber = static_cast<int16_t>(m.panel);
  common::SetDefaultPanelName(common::PlaceAt(m.place), m.panel);
  const int unit = common::Stores().fieldUnit;
  if (ReadGroupIndexTable(unit) < 0) return;
  int index = -1;
  // The code field may be filled to its last byte, so it is copied into a buffer one byte longer
  // that keeps a terminating zero.
  char code[sizeof w.designationCode + 1] = {0};
  memcpy(code, w.designationCode, sizeof w.designationCode);
  const int element = schemora::FindPlanSignCode(code, &index);
  if (element <= 0 || ReadDeviceGroupItems(unit, element) < 0) return;
  // Returns an index into the group items just loaded, so it must come after ReadDeviceGroupItems.
  // The changed item is then written back to the same group element.
  const int item = schemora::FindDeviceInTypeList(m.device);
  if (item < 0) return;
  DesignationGroupItem& entry = common::Devices().group[item];
  entry.place = static_cast<int16_t>(m.place);
  entry.panel = static_cast<int16_t>(m.panel);
  WriteDeviceGroupItems(unit, element);
}

// What the dialog changed copied into the device record; true when anything did.
bool ApplyModifiedFields(bool labelChanged) {
  const EquipmentEntryState& e = EquipmentEntry();
  const schemora::DeviceDialogState& d = schemora::DeviceDialog();
  DeviceWorkRecord& w = common::CurrentDevice();
  // The label table dialog works on the dialog state's blocks; they go into the record only after
  // that dialog's OK (a type choice may have given the record another attribute block meanwhile).
  if (EquipmentModify().labelPlateEdited) schemora::StoreLabelPlateBlocks(w);
  // A designation picked in the dialog: the record and its code's group take it.
  schemora::RefileDeviceDesignation();
  // Must follow the refiling of the designation: the group is found through the record's
  // designation code, and that has to be the newly picked code by now.
  TakeChosenPlace(w);
  // The type choice and the typeless settings work on the record itself.
  bool changed = d.recordChanged != 0 || memcmp(&w, &RecordAsRead(), sizeof w) != 0;
  // Offsets and text style go into the record only when the user touched the label. The entry's
  // block is copied into an array of exactly the field's size, so that TakeChanged compares equal
  // lengths.
  if (labelChanged) {
    changed |= TakeChanged(&w.equipmentPlacement[3], e.offsetX);
    changed |= TakeChanged(&w.equipmentPlacement[4], e.offsetY);
    uint8_t block[sizeof w.labelTextStyle];
    memcpy(block, e.labelBlock, sizeof block);
    changed |= TakeChanged(&w.labelTextStyle, *reinterpret_cast<const decltype(w.labelTextStyle)*>(block));
  }
  changed |= TakeChanged(&w.equipmentPlacement[0], e.x);
  changed |= TakeChanged(&w.equipmentPlacement[1], e.y);
  // Back to the record's own angle without the view's turn: 10 in the entry under a view turned by
  // 30 gives -20, stored as 340.
  changed |= TakeChanged(&w.equipmentPlacement[2], ModifyNormalized(e.angle - ViewRotation()));
  changed |= TakeChanged(&w.singleLineSymbol, static_cast<int16_t>(e.symbol));
  // Kept within 0 to 4, the same upper limit LoadModifiedDevice applies on reading. A state below
  // zero becomes 0, and 7 would become 4.
  changed |= TakeChanged(&w.flags[3], static_cast<uint8_t>(std::min(std::max(d.state, 0), 4)));
  char name[sizeof w.deviceName] = {0};
  memcpy(name, d.name, std::min(sizeof name - 1, sizeof d.name));
  changed |= TakeChanged(&w.deviceName, *reinterpret_cast<const decltype(w.deviceName)*>(name));
  const SymbolLineState& l = SymbolLines();
  const int mirror = CurrentSymbol().mirror;
  uint8_t own[4] = {w.ownLineAttributes[0], w.ownLineAttributes[1], w.ownLineAttributes[2], w.ownLineAttributes[3]};
  // Three bits of the first byte are cleared and set anew from the dialog's state; its other bits
  // stay as the record had them. This is the reverse of the unpacking in TakePickedEquipment.
  own[0] = static_cast<uint8_t>((own[0] & ~(kOwnLineFlag | kMirrorXFlag | kMirrorYFlag)) |
                                (l.workingLineSet ? kOwnLineFlag : 0) | ((mirror & kMirrorX) ? kMirrorXFlag : 0) |
                                ((mirror & kMirrorY) ? kMirrorYFlag : 0));
  // Without an own line the remaining bytes are left alone. The cleared flag is what switches the
  // colour off, and unchanged bytes do not count as a change.
  if (l.workingLineSet) {
    own[1] = static_cast<uint8_t>(l.workingStyle.LineColor);
    own[2] = 4;
    own[3] = 0;
  }
  changed |= TakeChanged(&w.ownLineAttributes, *reinterpret_cast<const decltype(w.ownLineAttributes)*>(own));
  // The equipment is drawn on the page now open, so the record follows that page even if it named
  // another one before.
  changed |= TakeChanged(&w.equipmentPage, static_cast<int16_t>(common::CurrentPlanPage()));
  changed |= TakeChanged(&w.labelTemplate, static_cast<uint8_t>(e.templateNumber));
  return changed;
}

// The record of the picked equipment read into the dialog state.
bool LoadModifiedDevice(int device) {
  if (ReadDeviceWorkRecord(common::Stores().fieldUnit, device, 1, 1) < 0) return false;
  const DeviceWorkRecord& w = common::CurrentDevice();
  // Taken straight after reading, before the dialog can touch the work record. Type choices made
  // in the dialog change that record itself, and only this copy lets ApplyModifiedFields and
  // ModifyEquipmentDialog see them.
  RecordAsRead() = w;
  schemora::DeviceDialogState& d = schemora::DeviceDialog();
  d.device = device;
  // Each text buffer is cleared and filled to one byte short of its size, so it stays terminated
  // even when the record's field is full.
  memset(d.name, 0, sizeof d.name);
  memcpy(d.name, w.deviceName, sizeof d.name - 1);
  d.state = std::min<int>(w.flags[3], 4);
  d.typeNumber = w.typeReference;
  d.nominalNumber = w.nominalReference;
  memset(d.typeName, 0, sizeof d.typeName);
  memcpy(d.typeName, w.typeName, sizeof d.typeName - 1);
  memset(d.nominalText, 0, sizeof d.nominalText);
  memcpy(d.nominalText, w.nominalText, sizeof d.nominalText - 1);
  schemora::TakeRecordDesignation(w);
  // The device's group item keeps the device's place and panel when it is filed anew.
  d.cellPlace = w.placeNumber;
  d.cellPanel = w.panelNumber;
  schemora::LoadLabelPlateBlocks(w);
  // Reset last, so that filling the dialog state does not itself count as a change by the user.
  d.recordChanged = d.symbolPartsChanged = d.boxPartsChanged = 0;
  return true;
}

// Draws the group once more, in the highlight when on and plainly when off. The drawing mode is
// set back right after the highlighted drawing, so nothing drawn later inherits it. A group that
// is no longer found is passed over.
void HighlightPickedGroup(bool on) {
  const EquipmentModifyState& m = EquipmentModify();
  DrawingDataAdress(1);
  if (!recordgroups::ReadGroupHeadAt(m.group)) return;
  set_draw_maszk(1);
  if (on) SetHighLight();
  record_wiew(DC_REC_GROUP_HEAD);
  if (on) SetDrawLight();
}

}  // namespace

EquipmentModifyState& EquipmentModify() {
  static EquipmentModifyState state;
  return state;
}

namespace {

// The picked equipment group (the current record) and its device record taken into the dialog
// state: false, with a beep for a group without a device, when there is nothing to edit.
bool TakePickedEquipment() {
  EquipmentModifyState& m = EquipmentModify();
  // The whole state is set back first, so a detach mark or a chosen place of an earlier call
  // cannot reach this one.
  m = EquipmentModifyState();
  const recordgroups::GroupSymbol symbol = recordgroups::GroupHeadSymbol();
  GroupHeadRecord* head = recordgroups::GroupHead();
  if (symbol.device <= 0 || !head) {
    MessageBeep(0);
    return false;
  }
  m.device = symbol.device;
  // Address and layer belong to the current record, so they are fetched while the picked head is
  // still current. The deletion and the new drawing rely on both later.
  m.group = get_record_adress(DC_ADDRESS_CURRENT);
  m.layer = get_record_layer();
  schemora::ResetDeviceDialogState();
  if (!LoadModifiedDevice(m.device)) return false;
  const DeviceWorkRecord& w = common::CurrentDevice();

  EquipmentEntryState& e = EquipmentEntry();
  e = EquipmentEntryState();
  e.modifying = true;
  e.symbol = w.singleLineSymbol;
  // The point comes from the drawing and not from the device record. If the group was moved on the
  // sheet, the dialog works on its real place, and OK writes that place into the record.
  memcpy(&e.x, &head->insertion.x, sizeof e.x);
  memcpy(&e.y, &head->insertion.y, sizeof e.y);
  // The head holds the angle the transform turned by: the stored angle's negative.
  double turned = 0;
  memcpy(&turned, &head->angle, sizeof turned);
  // With a stored angle of 90 the head holds -90, and under a view turned by 30 the entry gets 90
  // + 30 = 120. ApplyModifiedFields takes the 30 off again.
  e.angle = ModifyNormalized(-turned + ViewRotation());
  m.elementAngle = e.angle;
  e.offsetX = w.equipmentPlacement[3];
  e.offsetY = w.equipmentPlacement[4];
  memcpy(e.labelBlock, w.labelTextStyle, sizeof e.labelBlock);
  // A template number beyond the known templates is taken as 0.
  e.templateNumber = w.labelTemplate <= kLabelTemplateCount ? w.labelTemplate : 0;

  CurrentSymbolState& c = CurrentSymbol();
  c.kind = kModifySymbolKind;
  c.number = e.symbol;
  c.mirror = ((w.ownLineAttributes[0] & kMirrorXFlag) ? kMirrorX : 0) | ((w.ownLineAttributes[0] & kMirrorYFlag) ? kMirrorY : 0);
  c.apparatus = 0;
  c.designationOn = false;
  memset(c.name, 0, sizeof c.name);
  memcpy(c.name, w.symbolName, sizeof c.name - 1);
  SymbolLineState& l = SymbolLines();
  l.workingLineSet = (w.ownLineAttributes[0] & kOwnLineFlag) ? 1 : 0;
  if (l.workingLineSet) l.workingStyle.LineColor = w.ownLineAttributes[1];
  return true;
}

// The old group of the picked equipment deleted and the equipment drawn anew on its layer.
void DrawPickedEquipmentAnew() {
  const EquipmentModifyState& m = EquipmentModify();
  DrawingDataAdress(1);
  if (recordgroups::ReadGroupHeadAt(m.group) && GetGrafikType() == kEquipmentGraphicType) {
    CommandTypeChange();
    recordgroups::DeleteGroupAt(m.group);
  }
  PlaceEquipmentDrawing(m.layer);
}

}  // namespace

int RedrawPickedEquipmentFromStore() {
  if (!TakePickedEquipment()) return 0;
  EquipmentEntryState& e = EquipmentEntry();
  e.modifying = false;
  // The symbol is loaded before the old group is deleted. A device without a symbol, or a symbol
  // that cannot be loaded, therefore leaves the existing drawing standing.
  if (e.symbol <= 0 || !LoadCurrentSymbolGraphics()) {
    MessageBeep(0);
    DrawingDataAdress(1);
    return 0;
  }
  BuildSymbolPasteBlock(CurrentSymbol().mirror);
  DrawPickedEquipmentAnew();
  return 1;
}

// Runs the whole edit: take the picked element into the states, show the modal dialog, then detach
// or store and redraw. The dialog procedure itself writes neither record nor drawing; this happens
// here after it has closed, and only for the result 1.
int ModifyEquipmentDialog(int highlight) {
  if (!TakePickedEquipment()) return 0;
  // A place chosen in the dialog is the device's; the module's current place and panel are put
  // back when the dialog is done.
  struct KeptPlace {
    // The members copy the current values when kept is built, and the destructor puts them back on
    // each return below, whether after Cancel, detach or OK.
    common::PlanDataState& p = common::PlanData();
    int position = p.currentPlacePosition, slot = p.panelMode, number = p.currentPlaceNumber;
    PlanStateRecord* state = PlanState();
    int16_t statePlace = state ? state->place_number : 0;
    uint8_t statePanel = state ? state->place_panel : 0;
    ~KeptPlace() {
      p.currentPlacePosition = position, p.panelMode = slot, p.currentPlaceNumber = number;
      schemora::SetCurrentPlaceSlot(slot);
      if (state) state->place_number = statePlace, state->place_panel = statePanel;
    }
  } kept;
  EquipmentModifyState& m = EquipmentModify();
  EquipmentEntryState& e = EquipmentEntry();
  CurrentSymbolState& c = CurrentSymbol();
  if (e.symbol > 0 && LoadCurrentSymbolGraphics()) BuildSymbolPasteBlock(c.mirror);

  if (highlight) HighlightPickedGroup(true);
  const INT_PTR result = DialogBoxParamA(Resources(), "EgyvonalasModositBox", MainWindow(), EgyvonalasModositDlg, 0);
  DrawingDataAdress(1);
  // After OK the highlighted group is deleted and drawn anew or replaced by a plain symbol, so the
  // plain redraw is needed only when it stays. Any result but 1, a dialog that could not be
  // created included, counts as Cancel.
  if (highlight && result != 1) HighlightPickedGroup(false);
  e.modifying = false;
  if (result != 1) return 0;

  if (m.detach) {
    DetachEquipment();
    return 1;
  }
  ProjectSettingsRecord* settings = ProjectSettings();
  // A changed label also goes into the project settings, with change_marker set to note the
  // change. This happens before the record is compared, so it does not depend on the device record
  // having changed.
  if (e.labelChanged && settings) {
    memcpy(&settings->free_text_style_1, e.labelBlock, sizeof e.labelBlock);
    memcpy(&settings->equipment_label_offset_x, &e.offsetX, sizeof e.offsetX);
    memcpy(&settings->equipment_label_offset_y, &e.offsetY, sizeof e.offsetY);
    settings->change_marker = 1;
  }
  // With no difference neither the record is written nor the equipment redrawn, yet the answer is
  // 1 because the user did press OK.
  if (!ApplyModifiedFields(e.labelChanged)) return 1;
  const schemora::DeviceDialogState& d = schemora::DeviceDialog();
  // Number and name are both compared, so a type that differs by name alone is noticed. A changed
  // type sets both last arguments of the write, whatever the dialog's own change marks say.
  const bool typeChanged = common::CurrentDevice().typeReference != RecordAsRead().typeReference ||
                           memcmp(common::CurrentDevice().typeName, RecordAsRead().typeName, sizeof RecordAsRead().typeName) != 0;
  WriteDeviceWorkRecord(common::Stores().fieldUnit, m.device, 1, typeChanged || d.symbolPartsChanged,
                        typeChanged || d.boxPartsChanged);
  // The equipment drawn anew in place of its old group, on the element's layer.
  DrawPickedEquipmentAnew();
  return 1;
}

INT_PTR CALLBACK EgyvonalasModositDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      InitModifyDialog(dialog);
      return TRUE;
    case WM_COMMAND:
      if (ModifyCommand(dialog, LOWORD(wParam), HIWORD(wParam))) return TRUE;
      break;
    case WM_HELP:
      ModifyCommand(dialog, kModifyHelp, 0);
      return TRUE;
    case WM_DRAWITEM:
      // For WM_DRAWITEM wParam is the control's id. The four orientation buttons draw themselves
      // from the orientation code that ModifyAngleChanged keeps, so the code has to be set before
      // they are repainted.
      if (static_cast<int>(wParam) >= 20010 && static_cast<int>(wParam) <= 20013) {
        drawmodule::DrawIconButtonItem(dialog, static_cast<int>(wParam),
                                       reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), EquipmentModify().orientation);
        return TRUE;
      }
      break;
    default:
      break;
  }
  // Whatever was not answered above goes first to the handling of the label and symbol controls
  // and then to the tooltips. A command handled in ModifyCommand does not come this far.
  if (EquipmentDialogMessage(dialog, message, wParam, lParam)) return TRUE;
  return common::FeedToolTips(&ModifyTips(), dialog, message, wParam, lParam) ? TRUE : FALSE;
}

}  // namespace linova
