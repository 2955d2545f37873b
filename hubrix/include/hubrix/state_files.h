// Raw state files and the data-system state record.
#pragma once

#include <windows.h>

WIN32_BEGIN_DECLS

// Reads at most size bytes of the file into block and sets its first byte to 255; 1 when the
// file opened, else 0 with the block unchanged.
WIN32_API int LoadDataState(const char* fileName, void* block, int size);
// Writes nothing while the block's first byte is 255; else sets it to 255 and writes size bytes.
WIN32_API int SaveDataState(const char* fileName, void* block, int size);
// Fills the 955-byte data-system state record with its defaults and reads the folder's
// "Tabulon.Ini" over it.
WIN32_API void LoadDataBaseState(const char* folder, void* record);
// Reads the plan-nature settings (728 bytes) from the user-settings XML file of the user-settings
// folder (0) or the project's ".All" folder (1); returns the XML reader's code.
WIN32_API int LoadPlanNatureState(int where, void* state);

WIN32_END_DECLS
