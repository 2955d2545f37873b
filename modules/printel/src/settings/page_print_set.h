// The preview settings of the one-page print settings, section "PagePrintSet" of the host's
// settings INI: the preview's mouse mode, its start view and whether one scale serves both
// directions.
#pragma once

#include "settings/print_rules.h"

namespace printel {

struct PagePrintSet {
  int setMod = 1;    // "SetMod": 1 the paper frame is dragged, 0 the host zooms and pans
  int oldSize = 1;   // "OldSize": start with the remembered view
  int workSize = 0;  // "WorkSize": start with the host's view and the scales from it
  int xyRate = 0;    // "XYRate": one scale for both directions
  DrawingView view;  // "View.Xmin" .. "View.Ymax"
};

// The keys read over their defaults and the current view: a switch out of 0..1 reads as 1; a value
// that is no number, and a view that is no finite box of the drawing, is refused (a line in the
// system log) and the default or the current view kept; "*" or a missing key keeps them too.
// "SetMod" reads as 1 while the host's alternative mouse mode is on.
PagePrintSet ReadPagePrintSet(const char* iniPath, const DrawingView& currentView, bool alternativeMouseMode);
// The switches as "%i", the view as "%f"; false when the file could not be written.
bool WritePagePrintSet(const char* iniPath, const PagePrintSet& set);

}  // namespace printel
