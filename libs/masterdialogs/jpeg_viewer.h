// The JPEG picture viewer: a modal window "PictureJPEGBox" exactly as large as the picture of a
// file on disk, with the OK button under the picture's right edge. The imaging library is started
// for each showing and shut down when the window closes. The caller owns the file.
#pragma once

#include <stdint.h>

#include <windows.h>

namespace datora {

constexpr int kViewerTextChars = 255;

// The viewer's state between showings: the picture's size as last loaded and the measure flag
// (set when the window starts, cleared by every load), the path and the caption of the showing.
struct JpegViewerState {
  WCHAR path[kViewerTextChars + 1] = {0};
  char caption[kViewerTextChars + 1] = {0};
  int32_t width = 0;
  int32_t height = 0;
  int32_t measure = 0;
  ULONG_PTR token = 0;
};
JpegViewerState& JpegViewer();

// Shows the picture modally. The path is converted from the code page of the system's texts to
// 16-bit characters; a path or caption longer than 255 characters is refused (nothing shown, 0).
// A file the imaging library cannot load shows a window of frame, caption and OK only, with no
// message. 1 when the window was shown.
int ShowJpegPicture(HINSTANCE resources, HWND owner, const char* path, const char* caption);

// The outer size of the window for a picture, from the system metrics and the OK button's height.
SIZE JpegViewerWindowSize(int pictureWidth, int pictureHeight, int buttonHeight);

}  // namespace datora
