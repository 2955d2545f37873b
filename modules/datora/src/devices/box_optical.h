// The optical properties of box terminal points ("BoxOpticalDataSetBox", button 2101 of the box
// terminal-point editor): the fibre (14 bytes at +89 of a point), the jack (12 bytes at +103) and
// the Rx/Tx role byte (+85: 0 none, 1 Rx, 2 Tx) of one or many selected points at once.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include <windows.h>

#include "common/masterdata/connect_points.h"

namespace datora {

constexpr int kBoxRoleAt = 85;
constexpr int kBoxFibreAt = 89;
constexpr int kBoxFibreBytes = 14;
constexpr int kBoxJackAt = 103;
constexpr int kBoxJackBytes = 12;

// ---- The rules without a window, on the points of common::BoxConnectPoints() ----
bool BoxPointHasFibre(int index);
bool BoxPointHasJack(int index);
// The role the point's name gives it (1 Rx, 2 Tx), 0 when the name leaves it open.
int BoxPointNameRole(int index);
// The role shown: the name's, else the stored one.
int BoxPointRole(int index);
// The fibre given to every point; a point whose new code is no fibre loses its role.
void SetBoxPointsFibre(const std::vector<int>& points, const uint8_t* fibre14);
void SetBoxPointsJack(const std::vector<int>& points, const uint8_t* jack12);
// Rx and Tx exchanged on the points with a fibre whose name leaves the role open; a point without
// a fibre loses its role. The number of points whose role turned.
int ToggleBoxPointsRole(const std::vector<int>& points);
// Fibre and role of the points with a fibre, and the jack of the points with one, cleared.
void DeleteBoxPointsOptical(const std::vector<int>& points);
// The host's double-click hint of the context menus: string 208 of the host's resource instance,
// the fallback when the host has none.
std::string HostDoubleClickHint(const char* fallback);
// The four menu texts (central strings 1590 to 1593 or their defaults) and the host's double-click
// hint (string 208, "Dupla..."), loaded once.
const std::vector<std::string>& LoadOpticalMenuTexts();

// The optical dialogs' layout: the list over the client area, under it the four command buttons
// (at most 200 pixels each), at the bottom Help at the left, OK and Cancel at the right.
void LayOutOpticalDialog(HWND dialog, const int commands[4]);
// A cell of the dialog's rows: a value changed since opening light red with the red corner; the
// role of a fibre point whose name leaves it open light green when set, light red when not.
struct BoxPointCell;
BoxPointCell BoxOpticalCell(int row, int column, bool selected);
// The dialog's place and size ([OpticalBox] of User.ini) are read again at its next opening.
void ForgetBoxOpticalPlace();

// The dialog on the box editor's working record; non-zero after OK. Nothing opens without the
// optical name lists.
int EditBoxOpticalProperties(HWND boxEditor, int currentPoint);

INT_PTR CALLBACK BoxOpticalDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace datora
