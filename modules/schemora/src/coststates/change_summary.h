// The change summary box "QuestionForBarBox" of the construction-state dialogs: what an apply
// would change, counted just before the box opens, measured and painted by one painter.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include "state_codes.h"

namespace schemora {

struct CostChangeCounters {
  int total = 0;
  int erroneous = 0;
  int notLoaded = 0;
  int current[kConstructionStates] = {};
  int changed = 0;
  int changedTo[kConstructionStates] = {};
};

// One line of the summary as the painter lays it out.
struct CostSummaryLine {
  std::string text;
  COLORREF colour;
  int font;     // 0 the box's font, 1 the heading font
  int column;   // 0 the whole area; 1 right of the text 641 label, sharing its line with the one before
  int centred;  // 1 centred (counts otherwise stand right-aligned behind the text)
  int icon;     // 0 none, 2 "IconQuest", 3 "IconStop" at x 4 of the box
  int gap;      // pixels added after the line
  std::string count;  // "%i." right-aligned, or empty
};
// The lines in painting order (the 641 label is the first of column 1's lines' companion and is
// returned as its own line with column 0 and gap -1: it does not advance).
std::vector<CostSummaryLine> CostChangeSummaryLines(const CostChangeCounters& c);

// Mode 0 measures, mode 1 paints; both return the height used and disable OK when nothing changes.
int DrawCostChangeSummary(HWND box, HFONT heading, int mode);
INT_PTR CALLBACK CostChangeSummaryDlgProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam);

// Runs the box over the counters with the title text and help topic: 1 OK, 7 back, 2 cancel.
int AskCostChange(HWND owner, const CostChangeCounters& counters, int titleId, int helpTopic);
// The counters and title the box shows now (also for tests).
const CostChangeCounters& CostSummaryCounters();

// A module text of the resource library, or the default when it has none.
std::string CostText(int id, const char* fallback);

}  // namespace schemora
