// The page tool inside the central library: the strip of page tabs at the bottom of the host's
// drawing area (page_tool.cpp) and its tooltip (page_tool_tip.cpp).
#pragma once

#include <windows.h>

namespace hubrix {

constexpr int kMaxPageTabs = 2048;
constexpr int kPageToolHeight = 17;
constexpr int kPageToolTipTimer = 32300;
constexpr int kTreeButtonCommand = 8802;

// Hovered item values besides a page 1..n.
constexpr int kHoverTreeButton = -3;
constexpr int kHoverNoPages = -1;

struct PageToolState {
  HWND strip = nullptr;
  HWND buttons[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};  // 8802, 256, 259, 258, 257
  HWND tip = nullptr;
  int count = -2;
  int current = -2;
  int offset = 0;
  int widths[kMaxPageTabs] = {0};
  int positions[kMaxPageTabs] = {0};
  int margin = 18;
  int first = 0;
  int last = 0;
  int scroll = 0;
  int clicked = 0;
  RECT area{51, 0, 0, kPageToolHeight};
  int hovered = 0;
  bool menuOpen = false;
  int pagesProhibited = 0;
  bool classRegistered = false;
  bool tipClassRegistered = false;
  char noKindText[31] = {0};     // 275
  char noPagesText[21] = {0};    // 276
  char pageSuffix[14] = {0};     // 277
  int draws = 0;                 // DrawPageTool runs, for the tests
};

PageToolState& PageTool();

bool PageToolOn();
bool PageToolFrozen();
// The flag SetProjectPagesProhibid stores (the tree button is off while it is set).
bool PagesProhibited();
// Page operations prohibited by the running module (host +8898 bit 0x100).
bool PageOperationsProhibited();
// Frame window of the host: parent of the strip, owner of its popups, target of its commands.
HWND PageToolHostFrame();

// The page under the strip's client point (1..n), -1 without pages, 0 none.
int HitPageTab(int x, int y);
// Puts the page tool's callback into the host's slot (+8962).
void InstallPageToolCallback();
// Destroys the strip and clears the callback slot.
void ClosePageTool();
// The tooltip text of the hovered item (at most 512 characters).
void BuildPageToolTipText(int hovered, char* out, int size);
void OnPageToolSetCursor(HWND window, LPARAM hit);
void ShowPageToolTip();
void ClosePageToolTip();

}  // namespace hubrix
