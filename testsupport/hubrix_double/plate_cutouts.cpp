// The recording double of the exports of <hubrix/plate_cutouts.h>.
#include <drawcore/host_blocks.h>
#include <hubrix/plate_cutouts.h>

#include "double_internal.h"
#include "records/appl_dll_vez_mu.h"

using hubrix_double::Ptr;
using hubrix_double::Record;
using hubrix_double::Result;

// Besides its arguments the host's drawing scale at the call (times 1000; -1 without a host record),
// at which the plan is drawn.
void LemezKivagasGraphfic(PlateCutOutRecord* plate, PlateCutOutLayout* layout, int beep, double valueFactor) {
  const ApplDllVezMu* host = hubrix_double::S().host;
  const long long scale = host && host->drawing_size ? static_cast<long long>(host->drawing_size->drawingScale * 1000) : -1;
  Record("LemezKivagasGraphfic", {Ptr(plate), Ptr(layout), beep, static_cast<long long>(valueFactor * 1000), scale});
}

int LineMeretHaloGeneralTransz(DimensionChainCall chain) {
  Record("LineMeretHaloGeneralTransz", {chain.count});
  return static_cast<int>(Result("LineMeretHaloGeneralTransz", 1));
}

void PasteBlockkTranszformacio(double dx, double dy, double angle, int mirror) {
  Record("PasteBlockkTranszformacio", {static_cast<long long>(dx * 1000), static_cast<long long>(dy * 1000),
                                       static_cast<long long>(angle * 1000), mirror});
}

// The user's answer as the test sets it; the record is left as it was.
int SetPlateCutOutWiew(HWND parent, PlateCutOutRecord* plate, PlateCutOutLayout* layout) {
  Record("SetPlateCutOutWiew", {Ptr(parent), Ptr(plate), Ptr(layout)});
  return static_cast<int>(Result("SetPlateCutOutWiew"));
}
