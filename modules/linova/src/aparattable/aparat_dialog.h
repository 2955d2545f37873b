// The parts of the main apparatus table dialog that its device list shares: a group's name edited
// in "GroupNameBox" with the name history "MainAparatTableName" of "MainAparat.ini", and the text a
// group shows in the group combos. The dialog "MainAparatBox" itself is not built yet.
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

}  // namespace linova
