// The project's uniform display settings: the switches and tables of fonts, colours and line
// widths of the project's display block, edited in the dialog "SetUniformBox" with the choosers of
// the outside settings library Confix, and stored in segment 6 of the project store.
#pragma once

#include <windows.h>

namespace stampel {

constexpr int kUniformFontsCheck = 19501;
constexpr int kUniformColoursCheck = 19502;
constexpr int kUniformWidthsCheck = 19503;
constexpr int kUniformFontsButton = 32101;
constexpr int kUniformColoursButton = 32102;
constexpr int kUniformWidthsButton = 32103;
constexpr int kUniformHelpButton = 2082;
// The message naming a project store that could not be written.
constexpr int kUniformStoreFailedMessage = 407;

}  // namespace stampel

// In the project scope the modal dialog "SetUniformBox" (1: OK and the block stored or nothing to
// store; 0: Cancel, or a store that could not be written, reported, the block unchanged); in any
// other scope a beep and 0.
INT_PTR ShowUniformBox(HWND owner);
INT_PTR CALLBACK UniformDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
