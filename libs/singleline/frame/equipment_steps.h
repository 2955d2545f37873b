// The equipment commands the command table runs (equipment/ defines them;
// the equipment folder sits above the frame and reads its texts).
#pragma once

namespace linova {

void StartEquipmentPlaceCommand();
void StartEquipmentModifyCommand();
void StartEquipmentDeleteCommand();
void ShowEquipmentListDialog();
// 22029: the designation list (equipment/designation_list.cpp).
int ShowSinglTervListaModBox();

}  // namespace linova
