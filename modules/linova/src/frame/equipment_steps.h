// The equipment commands the command table runs (equipment/equipment_commands.cpp defines them;
// the equipment folder sits above the frame and reads its texts).
#pragma once

namespace linova {

void StartEquipmentPlaceCommand();
void StartEquipmentModifyCommand();
void StartEquipmentDeleteCommand();
void ShowEquipmentListDialog();

}  // namespace linova
