// The equipment commands (see equipment_commands.h).
#include "equipment/equipment_commands.h"

#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "drawing/drawing_kit.h"
#include "drawing/equipment_positions.h"
#include "equipment/equipment_entry.h"
#include "equipment/equipment_modify.h"
#include "frame/linova_state.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/drawmodule/command_rows.h"
#include "libs/recordgroups/record_groups.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "symbols/symbol_graphics.h"
#include "symbols/symbol_placement.h"

namespace linova {
namespace {

constexpr int kModifyCommand = 13602, kDeleteCommand = 13603;
constexpr int kModifyPrompt = 586, kDeletePrompt = 585, kPickMessage = 114;
constexpr int kNothingFoundMessage = 402, kDeleteQuestion = 587;
constexpr int kSingleLineSymbolKind = 5;
constexpr int kHeadMirrorFlags = 136;

// The plain symbol group the last pick found (its address on the sheet), null when none.
char*& PickedPlainGroup() {
  static char* group = nullptr;
  return group;
}

const SystemStateBlock* SystemState() {
  const Ond* ond = common::Module().ond;
  return ond ? ond->system_state : nullptr;
}

// The chain of a one-point command: the point, then the step.
void StartPickCommand(int command, int prompt, DrawStepProc step) {
  ProcessClear();
  PressedToolBar(command);
  ProcessItem(step, nullptr, prompt, ModuleResources(), 0);
  CommandProcessing();
}

// The point of a pick step; false when the user gave anything but a point (the command ends).
bool PickedPoint(int command, DrawPoint* at) {
  const int input = GetPoint(at);
  ProcessClear();
  MessageLine(kPickMessage, nullptr);
  if (input != 1) {
    EnabledToolBarAll();
    return false;
  }
  PressedToolBar(command);
  return true;
}

// Nothing under the point: message 402 while system messages are on (its second button ends the
// command), else a beep. True when the command goes on.
bool NothingFound() {
  const SystemStateBlock* system = SystemState();
  if (!system || system->system_messages == 0) {
    MessageBeep(0);
    return true;
  }
  return StrovanBoxQuestion(MainWindow(), Resources(), kNothingFoundMessage, "", 64, 1) != IDCANCEL;
}

void EquipmentModifyStep() {
  DrawPoint at{0, 0};
  if (!PickedPoint(kModifyCommand, &at)) return;
  bool goOn = true;
  switch (IdentifySingleLineElement(at.x, at.y)) {
    case kEquipmentElement:
      ModifyEquipmentDialog(1);
      break;
    case kPlainSymbolElement:
      ModifyPlainSymbol();
      break;
    default:
      goOn = NothingFound();
      break;
  }
  if (goOn)
    StartEquipmentModifyCommand();
  else
    EnabledToolBarAll();
}

void EquipmentDeleteStep() {
  DrawPoint at{0, 0};
  if (!PickedPoint(kDeleteCommand, &at)) return;
  const int kind = IdentifySingleLineElement(at.x, at.y);
  const bool goOn = kind == kNoSingleLineElement ? NothingFound() : DeleteSingleLineElement(kind, 3) != 0;
  if (goOn)
    StartEquipmentDeleteCommand();
  else
    EnabledToolBarAll();
}

}  // namespace

// A plain symbol made equipment: its number, name and mirror from the group head, its drawing
// read into the paste store, and the entry opened at its point with its angle. True when stored.
int ModifyPlainSymbol() {
  GroupHeadRecord* head = recordgroups::GroupHead();
  if (!head) return 0;
  const recordgroups::GroupSymbol symbol = recordgroups::GroupHeadSymbol();
  DrawPoint at{0, 0};
  double angle = 0;
  memcpy(&at, &head->insertion, sizeof at);
  memcpy(&angle, &head->angle, sizeof angle);
  // The head holds the angle the transform turned by, the stored angle's negative.
  angle = StoredAngleOfShown(angle);
  CurrentSymbolState& c = CurrentSymbol();
  c.kind = kSingleLineSymbolKind;
  c.number = symbol.number;
  c.mirror = reinterpret_cast<const uint8_t*>(head)[kHeadMirrorFlags] & 3;
  c.apparatus = 0;
  c.designationOn = false;
  memset(c.name, 0, sizeof c.name);
  memcpy(c.name, reinterpret_cast<const uint8_t*>(head) + recordgroups::kSymbolHeadName, sizeof c.name - 1);
  if (!LoadCurrentSymbolGraphics()) return 0;
  BuildSymbolPasteBlock(c.mirror);
  const DrawingSettingsBlock* s = Drawing();
  if (s && s->rotationFlag) angle += s->rotationAngle;
  return OpenEquipmentEntryDialog(1, 1, symbol.number, angle, at.x, at.y) == 0 ? 1 : 0;
}

int IdentifySingleLineElement(double x, double y) {
  DrawingSettingsBlock* s = Drawing();
  if (!s) return kNoSingleLineElement;
  DrawingDataAdress(1);
  PickedPlainGroup() = nullptr;
  s->currentPoint = {x, y};
  if (SearchExistItem(DC_REC_GROUP_HEAD) != DC_REC_GROUP_HEAD || !record_data_read(DC_REC_GROUP_HEAD))
    return kNoSingleLineElement;
  const int graphicType = GetGrafikType();
  if (graphicType == kEquipmentGraphicType) return kEquipmentElement;
  if (graphicType == kPlainSymbolGraphicType && recordgroups::GroupHeadSymbol().kind == kSingleLineSymbolKind) {
    PickedPlainGroup() = get_record_adress(DC_ADDRESS_CURRENT);
    return kPlainSymbolElement;
  }
  return kNoSingleLineElement;
}

int DeleteSingleLineElement(int kind, int buttons) {
  const SystemStateBlock* system = SystemState();
  if (system && system->confirm_questions) {
    const int answer = StrovanBoxQuestion(MainWindow(), Resources(), kDeleteQuestion, "", 32, buttons);
    if (answer == IDNO) return 1;
    if (answer != IDYES) return 0;
  }
  const int device = kind == kEquipmentElement ? recordgroups::GroupHeadSymbol().device : 0;
  CommandTypeChange();
  DbEDelFromDraw(251);
  if (device > 0) schemora::UnplaceDeviceSymbolPart(device, -1, -1);
  return 1;
}

void DeletePickedPlainSymbol() {
  char* group = PickedPlainGroup();
  PickedPlainGroup() = nullptr;
  DrawingDataAdress(1);
  if (!recordgroups::ReadGroupHeadAt(group) || GetGrafikType() != kPlainSymbolGraphicType) return;
  CommandTypeChange();
  recordgroups::DeleteGroupAt(group);
}

void StartEquipmentPlaceCommand() { PlaceEquipmentSymbolCommand(); }
void StartEquipmentModifyCommand() { StartPickCommand(kModifyCommand, kModifyPrompt, EquipmentModifyStep); }
void StartEquipmentDeleteCommand() { StartPickCommand(kDeleteCommand, kDeletePrompt, EquipmentDeleteStep); }

}  // namespace linova
