// The rows of the terminal-connection sub-dialog ("AttributsTerminal"): one owner-drawn row per
// terminal of the strip the view holds, with its number, link picture, connection marks, targets,
// position, first wire end, connection count and construction state.
#pragma once

#include <string>

#include <windows.h>

#include "common/lists/list_control.h"

namespace schemora {

// The texts of the row's columns (the picture and mark columns empty).
constexpr int kTerminalConnectColumns = 9;
std::string TerminalConnectRowText(int terminal, int column);
// WM_DRAWITEM of the list: the row of the terminal (its item index) from the view's block, the
// pictures cut from the bitmap.
void DrawTerminalConnectionRow(const DRAWITEMSTRUCT* item, ListControlDesc* desc, HBITMAP pictures);

}  // namespace schemora
