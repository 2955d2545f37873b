// The plate cut-out plan of a cabinet's named view: the dialog "Lemez_KivagasTerv_Box" on the plate
// record of the view with the default cut-out layout, and the plan taken off a view.
#pragma once

#include <windows.h>

#include <hubrix/plate_cutouts.h>

namespace datora {

// The smallest and largest margin of a pair: at least 1, at most the plate size less the other
// margin, both edge distances and 1.
double LargestPlateMargin(double plateSize, double otherMargin, double edge);
// The dialog on the view (a tab of 2 and up; false for the front view). OK puts the plan on the
// view with the dialog's margins and redraws.
bool EditPlatePlan(HWND window, int tab);
// The plan taken off (a tab of 2 and up) and the drawing redrawn.
bool DeletePlatePlanOfView(int tab);

}  // namespace datora
