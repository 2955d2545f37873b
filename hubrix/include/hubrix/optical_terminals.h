// Optical data, terminal makers and enclosure protection codes.
#pragma once

#include <windows.h>

#include "hubrix/qualified.h"

WIN32_BEGIN_DECLS

// Converts an old terminal code into the terminal's name, part code and maker from the terminal
// (flag 1) or accessory (flag 2) catalogue; 1 when found.
WIN32_API int GetTerminalManufacturerFrom_V910(int* typeNumber, int* itemNumber, char* typeText, char* articleText,
                                               ManufacturerRef* maker, int flags);
WIN32_API void GetTerminalManufacturerFrom_V910_Close(void);
// Non-zero when the fibre code and wavelength number make a valid optical code.
WIN32_API int IsThisCableOptical(int fibreCode, int waveIndex);
WIN32_API int IsOpticalFiber(int fibreCode, int waveIndex);
WIN32_API int IsOpticalJack(int jackCode);
// Writes an enclosure protection class as text ("IP" and its digits and letters).
WIN32_API void IPTextSet(int code, char* buffer, int size);

WIN32_END_DECLS
