/*
 * Turns a set of change counters into text lines, lays them out and asks the user in a modal box
 * whether to go ahead. AskCostChange puts the counters, title and help topic into one static
 * SummaryBox, and the dialog procedure reads them from there. CostChangeSummaryLines decides which
 * lines appear. DrawCostChangeSummary walks those lines the same way in both modes: at
 * WM_INITDIALOG to measure the height the box needs, at WM_PAINT to draw. Both passes need the
 * same lines and fonts, or the painted text would not match the height the box was given.
 */
#include "change_summary.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <htmlhelp.h>
#include <hubrix/messages.h>

#include "cables/cable_state.h"
#include "common/project/project_store.h"
#include "frame/circuit_state.h"
#include "frame/list_dialog_layout.h"
#include "terminals/strip_lists.h"

namespace schemora {
namespace {

// COLORREF keeps its bytes as 0x00BBGGRR, so 0x0000FF is red and 0xFF0000 is blue.
constexpr COLORREF kBlack = 0x000000, kRed = 0x0000FF, kBlue = 0xFF0000;

struct SummaryBox {
  CostChangeCounters counters;
  int titleId = 638;
  int helpTopic = 212;
  HFONT heading = nullptr;
};
SummaryBox& Box() {
  static SummaryBox box;
  return box;
}

std::string Counted(int n) {
  char text[24];
  snprintf(text, sizeof text, "%i.", n);
  return text;
}

// Both tables are indexed by construction state. If kConstructionStates grows without new entries
// here, the added ones become id 0 and a null default, from which CostText cannot build a string.
const int kStateTextIds[kConstructionStates] = {644, 645, 646, 678, 682};
const char* const kStateTextDefaults[kConstructionStates] = {"\xdaj", "Megl\xe9v\xf5", "Felhaszn\xe1lt",
                                                              "Bontand\xf3", "Cser\xe9lend\xf5"};

}  // namespace

std::string CostText(int id, const char* fallback) {
  char text[256] = {0};
  if (Resources()) LoadStringA(Resources(), static_cast<UINT>(id), text, sizeof text);
  return text[0] ? text : fallback;
}

const CostChangeCounters& CostSummaryCounters() { return Box().counters; }

std::vector<CostSummaryLine> CostChangeSummaryLines(const CostChangeCounters& c) {
  std::vector<CostSummaryLine> lines;
  lines.push_back({CostText(640, "Elemek:"), kBlack, 1, 0, 0, 0, 2, Counted(c.total)});
  lines.push_back({CostText(641, "\xc1llapot:"), kBlack, 0, 0, 0, 0, -1, ""});
  if (c.erroneous > 0)
    lines.push_back({CostText(642, "Hib\xe1s:"), kRed, 0, 1, 0, 0, 2, Counted(c.erroneous)});
  if (c.notLoaded > 0)
    lines.push_back({CostText(643, "Nincs bet\xf6ltve:"), kRed, 0, 1, 0, 0, 2, Counted(c.notLoaded)});
  for (int i = 0; i < kConstructionStates; ++i)
    if (c.current[i] > 0)
      lines.push_back({CostText(kStateTextIds[i], kStateTextDefaults[i]) + " :", kBlack, 0, 1, 0, 0, 2,
                       Counted(c.current[i])});
  // Current states and new states are counted apart: two rows going from state 0 to state 2 give
  // "2." on the line of state 0 and a blue "2." on the line for changes to state 2.
  for (int i = 0; i < kConstructionStates; ++i)
    if (c.changedTo[i] > 0) {
      char text[256];
      const std::string format = CostText(647, "\xdaj \xe1llapot: %s");
      snprintf(text, sizeof text, strstr(format.c_str(), "%s") ? format.c_str() : "%s",
               CostText(kStateTextIds[i], kStateTextDefaults[i]).c_str());
      lines.push_back({text, kBlue, 0, 1, 0, 0, 2, Counted(c.changedTo[i])});
    }
  if (c.changed > 0) {
    char text[256];
    // The literal is split after \xf3 because the following d is a hex digit and would otherwise
    // be read as part of the escape.
    snprintf(text, sizeof text, "%s %i", CostText(627, "M\xf3" "dos\xedt\xe1sok sz\xe1ma:").c_str(), c.changed);
    lines.push_back({text, kBlue, 0, 0, 1, 0, 4, ""});
    lines.push_back({CostText(615, "Menti a m\xf3" "dos\xedt\xe1sokat?"), kBlack, 1, 0, 1, 2, 4, ""});
  } else {
    lines.push_back({CostText(639, "Nincs m\xf3" "dos\xedt\xe1s!"), kRed, 1, 0, 1, 3, 8, ""});
  }
  return lines;
}

// The area 32102 holds the lines; icons go on the box at x 4, level with their line. The label
// 641 stands at the left of the first per-state line and the lines of its block start right of
// it. Before the closing lines y advances 2 more and a separator is drawn 4 pixels above.
int DrawCostChangeSummary(HWND box, HFONT heading, int mode) {
  const CostChangeCounters& c = Box().counters;
  if (c.changed <= 0) EnableWindow(GetDlgItem(box, IDOK), FALSE);
  HWND area = GetDlgItem(box, 32102);
  if (!area) return 0;
  // Makes the area do its own pending painting now; done later, it would cover the lines drawn
  // below.
  if (mode == 1) UpdateWindow(area);
  HDC dc = GetDC(area);
  HDC boxDc = GetDC(box);
  HFONT boxFont = reinterpret_cast<HFONT>(SendMessageA(box, WM_GETFONT, 0, 0));
  RECT client{};
  GetClientRect(area, &client);
  POINT origin{0, 0};
  // The lines are drawn in the area's coordinates but the icons in the box's, so the area's origin
  // is needed to bring the two level.
  MapWindowPoints(area, box, &origin, 1);
  DrawIcon(boxDc, 4, 4, LoadIconA(Resources(), "IconHand"));
  MoveToEx(dc, client.left, client.top, nullptr);
  LineTo(dc, client.right, client.top);
  SetBkMode(dc, TRANSPARENT);
  IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
  const std::vector<CostSummaryLine> lines = CostChangeSummaryLines(c);
  int y = client.top, labelWidth = 0, labelHeight = 0;
  bool separated = false;
  static const char* const kIcons[4] = {nullptr, nullptr, "IconQuest", "IconStop"};
  for (const CostSummaryLine& line : lines) {
    // The first centred line opens the closing block. The line before left a gap of 2, so with 2
    // more the separator at y - 4 falls exactly on that line's bottom edge.
    if (!separated && line.column == 0 && line.centred) {
      y += 2;
      MoveToEx(dc, client.left, y - 4, nullptr);
      LineTo(dc, client.right, y - 4);
      separated = true;
    }
    HGDIOBJ old = SelectObject(dc, line.font == 1 && heading ? heading : boxFont);
    SIZE size{};
    GetTextExtentPoint32A(dc, line.text.c_str(), static_cast<int>(line.text.size()), &size);
    int height = std::max<int>(1, size.cy);
    RECT r{client.left, y, client.right, y + height};
    // Lines beside the label take its height, not their own. With a label 40 wide and 13 high they
    // start 44 pixels in and are 13 high each.
    if (line.column == 1) {
      r.left += labelWidth + 4;
      height = std::max(1, labelHeight);
      r.bottom = y + height;
    }
    if (mode == 1) {
      SetTextColor(dc, line.colour);
      DrawTextA(dc, line.text.c_str(), -1, &r,
                (line.centred ? DT_CENTER : DT_LEFT) | DT_SINGLELINE | DT_NOPREFIX);
      if (!line.count.empty()) DrawTextA(dc, line.count.c_str(), -1, &r, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
      if (line.icon) {
        HICON icon = LoadIconA(Resources(), kIcons[line.icon]);
        // Centres a 32 pixel icon on the line: with the area 50 below the box's top, y 64 and
        // height 13, it is drawn at 50 + 64 + 6 - 16 = 104.
        DrawIcon(boxDc, 4, origin.y + y + height / 2 - 16, icon);
      }
    }
    SelectObject(dc, old);
    if (line.gap < 0) {  // the label: the next lines share its line
      labelWidth = size.cx;
      labelHeight = height;
      continue;
    }
    y += height + line.gap;
  }
  ReleaseDC(box, boxDc);
  ReleaseDC(area, dc);
  return y - client.top;
}

INT_PTR CALLBACK CostChangeSummaryDlgProc(HWND box, UINT message, WPARAM wParam, LPARAM) {
  SummaryBox& s = Box();
  switch (message) {
    case WM_INITDIALOG: {
      const int current = CurrentField();
      char id[18] = {0}, field[64], text[400];
      const int slot = current >= 1 && current <= 255 ? current - 1 : 0;
      CopyText(id, sizeof id, common::Stores().fieldTable.field_ids[slot], 17);
      snprintf(field, sizeof field, "(%i.) =%s", current, id);
      const std::string format = CostText(s.titleId, "%s");
      snprintf(text, sizeof text, strstr(format.c_str(), "%s") ? format.c_str() : "%s", field);
      SetDlgItemTextA(box, 32101, text);
      // The font must exist before the measuring call that follows, since the heading lines are
      // measured with it. WM_DESTROY deletes it.
      s.heading = CreateFontA(6, 6, 0, 0, 600, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
      LayoutListDialogHeight(box, DrawCostChangeSummary(box, s.heading, 0), 0);
      return TRUE;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      // This pair marks the box as painted, without which Windows would go on sending WM_PAINT.
      // The drawing itself goes through GetDC, because it covers both the box and its child area.
      BeginPaint(box, &paint);
      EndPaint(box, &paint);
      DrawCostChangeSummary(box, s.heading, 1);
      return TRUE;
    }
    case WM_HELP: OpenLogicalHelp(box, s.helpTopic); return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case 1:
        case 2:
        case 7: EndDialog(box, LOWORD(wParam)); return TRUE;
        case 2082: OpenLogicalHelp(box, s.helpTopic); return TRUE;
        default: return FALSE;
      }
    case WM_DESTROY:
      if (s.heading) DeleteObject(s.heading);
      s.heading = nullptr;
      return FALSE;
    default: return FALSE;
  }
}

int AskCostChange(HWND owner, const CostChangeCounters& counters, int titleId, int helpTopic) {
  SummaryBox& s = Box();
  // The box must be filled before DialogBoxParamA, which sends WM_INITDIALOG, and so measures the
  // lines, before it returns.
  s.counters = counters;
  s.titleId = titleId;
  s.helpTopic = helpTopic;
  return static_cast<int>(DialogBoxParamA(Resources(), "QuestionForBarBox", owner, CostChangeSummaryDlgProc, 0));
}

}  // namespace schemora
