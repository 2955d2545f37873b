// The parts of the main apparatus table dialog that its device list shares: a group's name edited
// in "GroupNameBox" with the name history "MainAparatTableName" of "MainAparat.ini", the text a
// group shows in the group combos, the owner-drawn group combo items and the state icons.
#pragma once

#include <windows.h>

#include <string>

namespace linova {

constexpr char kGroupNameSection[] = "MainAparatTableName";
constexpr char kGroupNameFile[] = "MainAparat.ini";

// A group's name as the combos show it: "-" for an empty one.
std::string AparatGroupShownName(int group);
// The group's name (or, when it is empty, the working title) edited next to the button; OK makes
// the text the group's name and the working title. 1 after OK, 0 after Cancel.
int EditGroupName(HWND window, int button, int group);
INT_PTR CALLBACK GroupNameBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The central library's texts the tables' dialogs show: 101 after a page number ("lap.."), 206 for
// a group whose table is not placed ("Nincs elhelyezve!...").
constexpr int kAparatPageWordText = 101, kAparatNotPlacedText = 206;
const char* AparatCentralText(int id);

// The state icons: the bitmap "TableState" of the module's resources, a strip of square cells as
// wide as it is high (0 no devices, 1 devices, 2, 3 and 5..9 placement, 3/4 in the device list).
// Loaded by command 13611 for its run.
struct AparatStateIcons {
  HBITMAP strip = nullptr;
  int size = 0;
};
AparatStateIcons& AparatIcons();
void LoadAparatStateIcons();
void FreeAparatStateIcons();
// A cell of the strip at (x, y); nothing without the strip or for a cell outside it.
void DrawTableStateIcon(HDC dc, int cell, int x, int y);
// The placement cell a group's combo item shows, -1 none: with devices placed with own settings 6,
// placed 5, not placed with own settings 7, not placed 3; without devices 9, 2, 8 and none.
int GroupPlacementIcon(int group);
// An item of the owner-drawn group combos 1611 (item i: group i) and 1612 (item 0: every group,
// item i: group i - 1): the device icon, the letter, "[count]" or "-", the placement icon, the page
// and the group's name shortened to fit. False for another control.
bool DrawGroupComboItem(const DRAWITEMSTRUCT* item);

}  // namespace linova
