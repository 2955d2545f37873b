// The terminal search (commands 13041 and 26010, "SorkapocsKeresBox"): a strip of the current
// mounting place, one of its terminals and one of the terminal's connection positions chosen from
// the connection lists the analysis writes, and that sheet shown with the terminal framed; or the
// terminal data search's choice.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include <windows.h>

namespace schemora {

// The search state: the place, the current strip (first run: the plan's), terminal row, level and
// connection, the result kind (-1 none, 1 a connection, 2..11 a data search) and the counts and
// state flags of the place's strips.
struct TerminalSearchState {
  int place = 1, strip = -1, row = 0, level = 0, connection = 0;
  int resultKind = -1;
  int16_t counts[62] = {};
  uint32_t masks[4] = {0, 0, 0, 0};
};
TerminalSearchState& TerminalSearch();

void TerminalSearchCommand();
INT_PTR CALLBACK TerminalSearchDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The strip counts and state masks of the place; the current strip kept when it holds terminals,
// else the first one that does (or strip 0).
void LoadSearchStrips();
// The state marks of a strip: "...." with "!" at k for each set flag k; empty without a flag.
std::string StripStateMarks(int strip);
// Loads the current strip (records, and with positions its wires and link flags); the first placed
// terminal becomes current when the current row is not placed.
void LoadSearchStrip();
// The connection positions (level, connection) of the current terminal in list order.
struct SearchConnection {
  int level, connection;
};
std::vector<SearchConnection> SearchConnections();
// Shows a connection of a terminal of the loaded strip: its page, framed (ShowConnectCell), with
// the same-terminal flag when another of its connections lies on that page.
void ShowTerminalConnection(int row, int connection, int level);

}  // namespace schemora
