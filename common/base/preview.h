// Previews in dialog controls: line, fill, symbol and text samples and owner-drawn preview
// buttons, drawn through the host's drawing view. Each preview saves the host's view window,
// line-width scale, zoom value, screen rectangle and drawing device context, points the view at a
// small drawing window of its kind mapped onto the control, draws through Drawcore and gives the
// view back. The samples draw only while their control is visible and never change its text.
#pragma once

#include <functional>

#include <windows.h>

#include "records/style_records.h"

// Drawing windows of the preview kinds (drawing units, from (0, 0)).
constexpr double kLinePreviewWidth = 22.5, kLinePreviewHeight = 15.0;  // line sample, line-style button
constexpr double kBrushPreviewWidth = 22.5, kBrushPreviewHeight = 15.0;
constexpr double kFillPreviewWidth = 18.75, kFillPreviewHeight = 15.0;  // fill-and-line sample
constexpr double kTextPreviewWidth = 15.0, kTextPreviewHeight = 7.5;
constexpr double kPastePreviewWidth = 15.0, kPastePreviewHeight = 15.0;  // paste buffer, block, symbol

WIN32_BEGIN_DECLS

// Updates the control, takes its device context and client rectangle and clips the context to
// it. 1 when the control exists and is visible (then EndDialogItemPaint releases both), else 0.
int BeginDialogItemPaint(HWND dialog, int id, HDC* dc, RECT* rect, HRGN* region);
void EndDialogItemPaint(HWND dialog, int id, HDC dc, HRGN region);
// Fills the control with the window colour when flag is set and the control is enabled, else
// with the menu-colour system brush.
void ClearDlgItemBackground(HWND dialog, int id, int flag);
// Invalidates the control's client rectangle, background erased.
void InvalidateDlgItemClient(HWND dialog, int id);

// Samples into a rectangle of any device context; `enabled` chooses the list background colour
// (else the menu colour) as the sample's background.
void DrawLineSample(HDC dc, const RECT* rect, const LineStyleData* style, int enabled);
void DrawFillSample(HDC dc, const RECT* rect, const FillStyleData* fill, const LineStyleData* outline, int enabled);
void DrawSymbolSample(HDC dc, const RECT* rect, const SymbolStyleData* style, int enabled);
// The same turned by the angle (degrees) about the sample's centre.
void DrawTurnedSymbolSample(HDC dc, const RECT* rect, const SymbolStyleData* style, int enabled, double angle);
void DrawTextSample(HDC dc, const RECT* rect, const TextStyleData* style, const char* text, int enabled);
// The same into a dialog control.
void DrawLineSampleInDlgItem(HWND dialog, int id, const LineStyleData* style);
void DrawFillSampleInDlgItem(HWND dialog, int id, const FillStyleData* fill, const LineStyleData* outline);
void DrawSymbolSampleInDlgItem(HWND dialog, int id, const SymbolStyleData* style);
void DrawTextSampleInDlgItem(HWND dialog, int id, const TextStyleData* style, const char* text);

// Owner-drawn preview buttons (WM_DRAWITEM), each inside a three-dimensional border: the host's
// paste buffer, a brush with its outline, a line style, and the block example (the paste store
// as a block).
void DrawPasteBufferButton(const DRAWITEMSTRUCT* item);
void DrawBrushPreviewButton(const DRAWITEMSTRUCT* item, const FillStyleData* fill, const LineStyleData* outline);
void DrawLineStyleButton(const DRAWITEMSTRUCT* item, const LineStyleData* style);
void DrawBlockExampleButton(const DRAWITEMSTRUCT* item);
// The button border: raised, or sunken on a face of RGB(242, 242, 242) when pushed.
void DrawPreviewButtonBorder(HDC dc, const RECT* rect, int pushed);

WIN32_END_DECLS

namespace common {
// The host's view on a visible dialog control, showing (0, 0) .. (width, height) drawing units,
// while draw() runs (the control's background filled first); the view given back after.
void DrawInDlgItemView(HWND dialog, int id, double width, double height, const std::function<void()>& draw);
}  // namespace common
