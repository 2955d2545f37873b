// The picture of a terminal code or catalogue article: the JPEG stored whole in segment 6 of its
// level-3 element, written to "Terminal-Picture.Jpg" in the host's work folder, shown in the
// picture viewer and deleted again. The store is never changed.
#pragma once

#include <string>

#include <windows.h>

namespace datora {

constexpr char kTerminalPictureFile[] = "Terminal-Picture.Jpg";

// True when the element has at least six segments and segment 6 is not empty.
bool HasTerminalPicture(int unit, int element);
// The temporary file: the host's work folder and the fixed name ("" without a work folder).
std::string TerminalPicturePath();
// Shows the picture of the element; the type text is "-" for a caller without a type. Failures
// are told in message boxes over the owner.
void ShowTerminalPicture(HWND owner, const char* typeText, const char* codeText, int unit, int element);

}  // namespace datora
