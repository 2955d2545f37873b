// A stand-in of the page printing library for the tests of the printing binding: its entry writes
// the arguments it was called with into "C:\PrintelCall.bin" (the scratch drive root of the test),
// since the caller frees the library right after the call.
#include <stdint.h>

#include <windows.h>

#include "common/fieldfiles/page_printing.h"
#include "printel_call.h"

extern "C" ZARVO_EXPORT void LapNyomtatasMain(ApplDllVezMu* host, Ond* ond, int32_t textStyleMode,
                                              DrawingSizeBlock* textStyle, DrawingSizeBlock* drawingSize,
                                              DrawingStoreDescriptor emblem, const void* titleBlockTexts,
                                              ProjectSettingsRecord* settings, PlanStateRecord* planState, void* halo,
                                              void* kieg, void* leir, void* wire, void* term,
                                              MountingPlaceRecord* places, ProjectFieldTable* fieldTable,
                                              const void* fieldGroups, TerminalStripList* strips,
                                              BusWireTable* busWires, void* symbolGraphics, int32_t pageOffset,
                                              int32_t placeCount, const int16_t* fieldPageOffsets, int32_t mode,
                                              int32_t printOption, int32_t reserved) {
  // The declaration the callers use and this definition stay one signature.
  LapNyomtatasMainProc sameSignature = &LapNyomtatasMain;
  (void)sameSignature;
  PrintelCall call = {};
  const void* pointers[] = {host,     ond,        textStyle, drawingSize, titleBlockTexts, settings,
                            planState, halo,      kieg,      leir,        wire,            term,
                            places,   fieldTable, fieldGroups, strips,    busWires,        symbolGraphics,
                            fieldPageOffsets};
  for (size_t i = 0; i < sizeof pointers / sizeof pointers[0]; ++i)
    call.pointers[i] = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pointers[i]));
  call.textStyleMode = textStyleMode;
  call.emblem = emblem;
  call.pageOffset = pageOffset;
  call.placeCount = placeCount;
  call.mode = mode;
  call.printOption = printOption;
  call.reserved = reserved;
  HANDLE file = CreateFileA("C:\\PrintelCall.bin", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, &call, sizeof call, &written, nullptr);
  CloseHandle(file);
}
