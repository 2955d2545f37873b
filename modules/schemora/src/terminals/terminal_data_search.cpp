// The terminal data search (see terminal_data_search.h): the scan, the matches, the highlights and
// the commands. The dialogs live in terminal_search_dialogs.cpp and terminal_type_pages.cpp.
#include "terminals/terminal_data_search.h"

#include <drawcore.h>
#include <hubrix/messages.h>

#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "grid/highlight_markers.h"
#include "libs/sheet/logical_page.h"
#include "terminals/connect_points.h"
#include "terminals/terminal_links.h"

namespace schemora {

// Searches the loaded sheet for terminals with a given property and frames the matches.
// TerminalDataSearchCommand scans the sheet afresh, clears the earlier markers, then highlights at
// once or after a dialog that leaves its choice in SheetScan(). The scan tells just whether a
// property occurs; HighlightTerminalCells walks the grid again and asks TerminalCellMatches about
// each cell. The scan must come first, because it resets the shared state, the choice and result
// of the last dialog included.
TerminalScan& SheetScan() {
  static TerminalScan scan;
  return scan;
}

namespace {

constexpr int kStopIcon = 16;
constexpr int kHighlightMarker = 5, kLinkMarker = 6;

// Connection points of drawing types 0 and 1 are no terminals, so neither the scan nor the search
// counts them.
bool IsTerminalCell(int c, int r) { return sheet::IsConnectPointCell(c, r) && sheet::GetCellConnectDrawType(c, r) >= 2; }

}  // namespace

void ScanSheetTerminals() {
  TerminalScan& s = SheetScan();
  // Puts the choices and the result kind back to -1 as well, so no result of an earlier search is
  // left over.
  s = TerminalScan();
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) {
      if (!IsTerminalCell(c, r)) continue;
      const int type = sheet::GetCellConnectPointType(c, r);
      // Indexed by the raw type, while the search compares type - 2: a cell of type 5 sets
      // typeFound[5] and matches a search for type 3.
      if (type >= 0 && type < 32) s.typeFound[type] = 1;
      const int strip = sheet::GetCellPanelNumber(c, r);
      // Slot 0 stays unset, as panel number 0 or less means no strip here; numbers above 62 would
      // fall outside the array.
      if (strip >= 1 && strip <= 62) s.stripFound[strip] = 1;
      const uint32_t leir = LeirOf(c, r);
      if (leir & 1u) s.numbered = 1;
      if (leir & 2u) s.fixed = 1;
      if (FirstSideJumper(c, r)) s.firstJumper = 1;
      if (FirstSideRail(c, r)) s.firstRail = 1;
      if (SecondSideJumper(c, r)) s.secondJumper = 1;
      if (SecondSideRail(c, r)) s.secondRail = 1;
    }
}

// The type and strip arguments count from 0 and matter just for their own kinds; the other kinds
// ignore them. Strip 0 matches panel number 1. An unknown kind matches nothing.
int TerminalCellMatches(int kind, int type, int strip, int column, int row) {
  if (!IsTerminalCell(column, row)) return 0;
  const uint32_t leir = LeirOf(column, row);
  switch (kind) {
    case kSearchType: return sheet::GetCellConnectPointType(column, row) - 2 == type;
    case kSearchStrip: return sheet::GetCellPanelNumber(column, row) == strip + 1;
    case kSearchNumbered: return (leir & 1u) != 0;
    case kSearchFixed: return (leir & 2u) != 0;
    case kSearchJumper: return FirstSideJumper(column, row) || SecondSideJumper(column, row);
    case kSearchRail: return FirstSideRail(column, row) || SecondSideRail(column, row);
    case kSearchFirstJumper: return FirstSideJumper(column, row) != 0;
    case kSearchFirstRail: return FirstSideRail(column, row) != 0;
    case kSearchSecondJumper: return SecondSideJumper(column, row) != 0;
    case kSearchSecondRail: return SecondSideRail(column, row) != 0;
    default: return 0;
  }
}

void HighlightTerminalCells(int kind, int type, int strip) {
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) {
      if (!TerminalCellMatches(kind, type, strip, c, r)) continue;
      DrawCellRangeHighlight(c, r, c, r, -2.5, -2.5, 2.5, 2.5, 1, 1, 1);
      int pc = c, pr = r;
      // The other cell of a two-cell terminal is framed along with the match, but gets a cell
      // marker just when it matches by itself.
      if (sheet::GetCellPairPartner(c, r, &pc, &pr)) DrawCellRangeHighlight(pc, pr, pc, pr, -2.5, -2.5, 2.5, 2.5, 1, 1, 1);
      AddCellHighlightMarker(kHighlightMarker, c, r);
      int link = 0;
      switch (kind) {
        case kSearchJumper: {
          // With links at both sides the first side's number wins, and the second side's line gets
          // no marker from this cell. First side 0 and second side 4 give the base plus 4.
          const int first = FirstSideJumper(c, r);
          link = kJumperGraphicBase + (first ? first : SecondSideJumper(c, r));
          break;
        }
        case kSearchRail: {
          const int first = FirstSideRail(c, r);
          link = kRailGraphicBase + (first ? first : SecondSideRail(c, r));
          break;
        }
        case kSearchFirstJumper: link = kJumperGraphicBase + FirstSideJumper(c, r); break;
        case kSearchSecondJumper: link = kJumperGraphicBase + SecondSideJumper(c, r); break;
        case kSearchFirstRail: link = kRailGraphicBase + FirstSideRail(c, r); break;
        case kSearchSecondRail: link = kRailGraphicBase + SecondSideRail(c, r); break;
        default: break;
      }
      // A link marker carries the link's graphic type where a cell marker has its column.
      if (link) AddCellHighlightMarker(kLinkMarker, link, 0);
    }
  WindowRedraw();
}

int DrawLinkLineOfType(int graphicType, int mode) {
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1)) {
    if (type != DC_REC_LINE || GetGrafikType() != graphicType) continue;
    // LineDraw is given no record, so the data must be read before it; a line that cannot be read
    // is passed over and the walk goes on.
    if (!record_data_read(DC_REC_LINE)) continue;
    LineDraw(mode);
    return 1;
  }
  return 0;
}

void TerminalDataSearchCommand(int command) {
  TerminalScan& s = SheetScan();
  ScanSheetTerminals();
  // Must follow the scan, which sets both to -1.
  s.chosenType = s.chosenStrip = 0;
  ClearHighlightMarkers(0);
  struct Direct {
    int command, kind, message;
    bool found;
  };
  // The found flags are copied into the table here, so it has to be built after the scan.
  const Direct direct[] = {{22103, kSearchNumbered, 809, s.numbered != 0},
                           {22104, kSearchJumper, 811, s.firstJumper || s.secondJumper},
                           {22105, kSearchRail, 812, s.firstRail || s.secondRail},
                           {26014, kSearchFixed, 810, s.fixed != 0}};
  for (const Direct& d : direct) {
    if (d.command != command) continue;
    if (d.found) HighlightTerminalCells(d.kind, 0, 0);
    else StrovanBoxQuestion(MainWindow(), Resources(), d.message, "", kStopIcon, 0);
    return;
  }
  // The search dialogs by strip, by type and by all properties.
  const struct {
    int command;
    const char* name;
    int help;
  } dialogs[] = {{22101, "SorkapLecKeresesBox", 130}, {22102, "SorkapTipusKeresesBox", 131},
                 {22106, "SorkapAdatKeresesBox", 129}};
  for (const auto& d : dialogs) {
    if (d.command != command) continue;
    // OK alone is not enough: the result kind is still -1 from the scan unless the dialog has set
    // it.
    if (ShowTerminalSearchDialog(MainWindow(), d.name, d.help) == 1 && s.resultKind >= 0)
      HighlightTerminalCells(s.resultKind, s.chosenType, s.chosenStrip);
    return;
  }
}

}  // namespace schemora
