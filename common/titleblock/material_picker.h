// The common call into the material picker of the selection library Pickora, which is loaded by
// name for one choice and freed right after it.
#pragma once

#include <stdint.h>

#include <windows.h>

WIN32_BEGIN_DECLS

// Shows the picker: 1 when a material was chosen (group above 0), the outputs then filled; 0 when
// cancelled or when the library or an entry is missing (message 11). costCode (11 bytes) and
// manufacturer (33 bytes) are cleared; with codeFlag the material's 11-byte cost code is copied
// into costCode, with propertyFlag its property record is read into MaterialProperties(), both
// from the module's material data (unit 12) or, while certified maker databases of materials are in
// use, from the selected one, whose name and number then go into manufacturer.
// Loads the selection library, prepares it (SetTorzsMain with the module's records) and calls
// its material picker SetAnyag with the sub-group and material numbers (in/out), the two names
// (41 bytes each), the article code (15 bytes) and the choice flags; frees it again. 1 when a
// material was chosen (a sub-group above 0), 0 when cancelled or when the library or an entry is
// missing (message 11).
// maker (24 bytes, may be null) and mode are passed on as the picker's maker name and mode.
int PickMaterialFromSelectionLibrary(HWND owner, int* group, int* material, char* groupName, char* name, char* code15,
                                     int flags, char* maker = nullptr, int mode = 0);
int SelectMaterialFromMasterData(HWND owner, int* group, int* material, char* groupName, char* name, char* costCode,
                                 void* data, int codeFlag, char* manufacturer, int a, int propertyFlag);

WIN32_END_DECLS

namespace common {
// The module's material property record (270 bytes), filled by the picker's property read.
struct MaterialPropertyRecord {
  uint8_t bytes[270];
};
MaterialPropertyRecord& MaterialProperties();
// The material database the last choice was made in: the module's own (unit 12, maker name empty,
// version 0) unless certified maker databases of materials are in use; then the selected one (its
// name into makerName, 24 bytes, and its version). The unit, or -1 after a stop box when the
// selection or its unit is unusable.
int ChosenMaterialSource(HWND owner, char* makerName, int32_t* version);
}  // namespace common
