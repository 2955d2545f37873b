// The state files: the application state file "ZarvoStrovan.ini", raw state blocks, the
// data-system state record "Tabulon.Ini", and the per-module grid slots.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// Reads at most size bytes of the file into block and sets its first byte to 255; 1 when the
// file opened, else 0 with the block unchanged.
WIN32_API int LoadDataState(const char* fileName, void* block, int size);
// Writes nothing while the block's first byte is 255; else sets it to 255 and writes size bytes.
WIN32_API int SaveDataState(const char* fileName, void* block, int size);
// Fills the 955-byte data-system state record with its defaults and reads the folder's
// "Tabulon.Ini" over it (the folder text followed directly by the file name).
WIN32_API void LoadDataBaseState(const char* folder, void* record);
// Fills the 955-byte data-system state record with its defaults only.
WIN32_API void LoadDataGrafState(void* record);

// The application state file: "SystemState=V8.40", the host's 12256-byte settings block and,
// with the flag, its 15488-byte drawing block. Load: 1 when read; a missing or damaged file leaves
// the host blocks as they are, marks the settings block changed and (without the flag) writes the
// file anew; 0. Save: writes the file whole when the block changed; 0 on success or when nothing
// had to be written, 1 on a failure.
WIN32_API int LoadApplicationState(const char* fileName, int withDrawingBlock);
WIN32_API int SaveApplicationState(const char* fileName, int withDrawingBlock);

// The grid slot of a drawing module (0..11) into the host settings block (Get) or from it (Set);
// both return the point mode, -1 for a slot outside 0..11.
WIN32_API int GetSTROVAModulGrid(int slot);
WIN32_API int SetSTROVAModulGrid(int slot);
// Reads the plan-nature settings (728 bytes, PlanNatureState of hubrix/plan_nature.h) from the
// user-settings XML file "UserSettings.xml" of the user-settings folder (0) or the project's ".All"
// folder (1): 1 when the file cannot be opened (the record unchanged), 0 after reading. The user
// default never sets the nature mode or the compare project names.
WIN32_API int LoadPlanNatureState(int where, void* state);
// Writes the plan-nature settings to that file, whole or not at all.
WIN32_API void SavePlanNatureState(int where, const void* state);

WIN32_END_DECLS
