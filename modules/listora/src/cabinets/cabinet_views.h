// The cabinet list: for every cabinet of the cabinet database one cell per view (its front view and
// its further views) with its drawing, sizes and protection class; the view that holds the mounting
// plate shows a plate cut-out plan of three sample cut-outs with the plate's margins.
#pragma once

#include <hubrix/plate_cutouts.h>

namespace listora {

// The sample layout of a plate plan at the scale s: count 3, the cut-outs (0, 11, 40 s, 66 s),
// (1, 22, 30 s, 44 s) and (2, 33, 16 s, 22 s).
void FillSamplePlateLayout(PlateCutOutLayout* layout, double s);
// Whether further view v (0-based) holds the plate: v + 2 is the plate view's number.
bool IsPlateView(int v, int plateView);

}  // namespace listora

// The builder of the run (graphic list 5).
void MakeCabinetList(void);
// The cells of a cabinet (the index into the symbol list).
void DrawCabinetViews(int index);
