// The recording double of the exports of <hubrix/plate_cutouts.h>.
#include <hubrix/plate_cutouts.h>

#include "double_internal.h"

using hubrix_double::Ptr;
using hubrix_double::Record;
using hubrix_double::Result;

void LemezKivagasGraphfic(PlateCutOutRecord* plate, PlateCutOutLayout* layout, int beep, double valueFactor) {
  Record("LemezKivagasGraphfic", {Ptr(plate), Ptr(layout), beep, static_cast<long long>(valueFactor * 1000)});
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
