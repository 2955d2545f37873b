// Previews through the host's drawing view: the view is pointed at the preview's drawing window
// mapped onto the control, Drawcore draws, and the saved view is given back.
#include "common/base/preview.h"

#include <string.h>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "records/appl_dll_vez_mu.h"

namespace {

constexpr COLORREF kPushedFace = RGB(242, 242, 242);
constexpr double kMargin = 1.5;  // drawing units between a sample and the edge of its window

// The host's view state while a preview draws (module-wide: one preview at a time).
struct PreviewSave {
  DrawPoint viewMin;
  DrawPoint viewMax;
  double lineScale;
  double zoom;
  int32_t screen[4];
  HDC hostDc;
};

PreviewSave& Saved() {
  static PreviewSave save;
  return save;
}

// What a preview's rectangle is filled with first: a colour, or the menu-colour system brush.
struct Background {
  bool colour;
  COLORREF value;
};

Background SampleBackground(bool enabled) {
  const ApplDllVezMu* host = common::Module().host;
  if (enabled && host) return Background{true, host->list_background_colour};
  return Background{false, 0};
}

void FillBackground(HDC dc, const RECT& rect, const Background& background) {
  if (background.colour) {
    HBRUSH brush = CreateSolidBrush(background.value);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
  } else {
    FillRect(dc, &rect, GetSysColorBrush(COLOR_MENU));
  }
}

// Runs draw() with the host's view on the rectangle of dc, showing (0, 0) .. (width, height).
template <class Draw>
void WithPreview(HDC dc, const RECT& rect, double width, double height, const Background& background, Draw draw) {
  ApplDllVezMu* host = common::Module().host;
  if (!dc || !host || !host->drawing_settings || !host->drawing_size) return;
  DrawingSettingsBlock& settings = *host->drawing_settings;
  DrawingSizeBlock& sizes = *host->drawing_size;
  PreviewSave& save = Saved();
  save.lineScale = sizes.drawingScale;
  sizes.drawingScale = 0;
  save.zoom = settings.magnification;
  settings.magnification = 1.0;
  save.viewMin = settings.viewWindowMin;
  save.viewMax = settings.viewWindowMax;
  settings.viewWindowMin = DrawPoint{0, 0};
  settings.viewWindowMax = DrawPoint{width, height};
  memcpy(save.screen, settings.viewRect, sizeof save.screen);
  settings.viewRect[0] = rect.left + 2;
  settings.viewRect[1] = rect.top;
  settings.viewRect[2] = rect.right - 1;
  settings.viewRect[3] = rect.bottom;
  save.hostDc = host->drawing_dc;
  host->drawing_dc = dc;
  ViewSet();
  FillBackground(dc, rect, background);
  set_draw_maszk(1);
  WindowScreenON();

  draw();

  // The screen rectangle and the device context go back too, so that the host's own view is
  // not left pointing at the control.
  settings.viewWindowMin = save.viewMin;
  settings.viewWindowMax = save.viewMax;
  sizes.drawingScale = save.lineScale;
  settings.magnification = save.zoom;
  memcpy(settings.viewRect, save.screen, sizeof save.screen);
  host->drawing_dc = save.hostDc;
  ViewSet();
}

void DrawLineAcross(const LineStyleData* style, double width, double height) {
  DrawPoint line[2] = {{kMargin, height / 2}, {width - kMargin, height / 2}};
  SetLine(style, 2, line);
  LineDraw(0);
}

void DrawFilledBox(const FillStyleData* fill, const LineStyleData* outline, double width, double height) {
  DrawPoint box[5] = {{kMargin, kMargin},
                      {width - kMargin, kMargin},
                      {width - kMargin, height - kMargin},
                      {kMargin, height - kMargin},
                      {kMargin, kMargin}};
  LineStyleData none;
  memset(&none, 0, sizeof none);
  SetLine(outline ? outline : &none, 5, box);
  if (fill) {
    SetBrush(fill);
    FillLineDraw(0);
  }
  if (outline) LineDraw(0);
}

// A sample into a visible dialog control.
template <class Draw>
void InDialogItem(HWND dialog, int id, Draw draw) {
  HDC dc = nullptr;
  RECT rect;
  HRGN region = nullptr;
  if (!BeginDialogItemPaint(dialog, id, &dc, &rect, &region)) return;
  draw(dc, &rect, IsWindowEnabled(GetDlgItem(dialog, id)) ? 1 : 0);
  EndDialogItemPaint(dialog, id, dc, region);
}

// A preview button: the border (and the pushed face), then the preview inside it.
template <class Draw>
void PreviewButton(const DRAWITEMSTRUCT* item, double width, double height, Draw draw) {
  if (!item || !item->hDC) return;
  bool pushed = (SendMessageA(item->hwndItem, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
  DrawPreviewButtonBorder(item->hDC, &item->rcItem, pushed);
  RECT inside = item->rcItem;
  InflateRect(&inside, -2, -2);
  Background background = pushed ? Background{true, kPushedFace} : SampleBackground(IsWindowEnabled(item->hwndItem));
  WithPreview(item->hDC, inside, width, height, background, draw);
}

void Strip(HDC dc, int left, int top, int right, int bottom, COLORREF colour) {
  RECT rect = {left, top, right, bottom};
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

// One-pixel lines along the top and left (light) and the bottom and right (dark) of r.
void Edge(HDC dc, const RECT& r, COLORREF light, COLORREF dark) {
  Strip(dc, r.left, r.top, r.right, r.top + 1, light);
  Strip(dc, r.left, r.top, r.left + 1, r.bottom, light);
  Strip(dc, r.left, r.bottom - 1, r.right, r.bottom, dark);
  Strip(dc, r.right - 1, r.top, r.right, r.bottom, dark);
}

}  // namespace

int BeginDialogItemPaint(HWND dialog, int id, HDC* dc, RECT* rect, HRGN* region) {
  HWND control = GetDlgItem(dialog, id);
  if (!control || !IsWindowVisible(control) || !dc || !rect || !region) return 0;
  UpdateWindow(control);
  *dc = GetDC(control);
  if (!*dc) return 0;
  GetClientRect(control, rect);
  *region = CreateRectRgnIndirect(rect);
  SelectClipRgn(*dc, *region);
  return 1;
}

void EndDialogItemPaint(HWND dialog, int id, HDC dc, HRGN region) {
  HWND control = GetDlgItem(dialog, id);
  if (dc) {
    SelectClipRgn(dc, nullptr);
    ReleaseDC(control, dc);
  }
  if (region) DeleteObject(region);
}

void ClearDlgItemBackground(HWND dialog, int id, int flag) {
  InDialogItem(dialog, id, [&](HDC dc, const RECT* rect, int enabled) {
    FillRect(dc, rect, GetSysColorBrush(flag && enabled ? COLOR_WINDOW : COLOR_MENU));
  });
}

void InvalidateDlgItemClient(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  RECT rect;
  if (control && GetClientRect(control, &rect)) InvalidateRect(control, &rect, TRUE);
}

void DrawLineSample(HDC dc, const RECT* rect, const LineStyleData* style, int enabled) {
  if (!rect || !style) return;
  WithPreview(dc, *rect, kLinePreviewWidth, kLinePreviewHeight, SampleBackground(enabled != 0),
              [&] { DrawLineAcross(style, kLinePreviewWidth, kLinePreviewHeight); });
}

void DrawFillSample(HDC dc, const RECT* rect, const FillStyleData* fill, const LineStyleData* outline, int enabled) {
  if (!rect) return;
  WithPreview(dc, *rect, kFillPreviewWidth, kFillPreviewHeight, SampleBackground(enabled != 0),
              [&] { DrawFilledBox(fill, outline, kFillPreviewWidth, kFillPreviewHeight); });
}

void DrawSymbolSample(HDC dc, const RECT* rect, const SymbolStyleData* style, int enabled) {
  DrawTurnedSymbolSample(dc, rect, style, enabled, 0.0);
}

void DrawTurnedSymbolSample(HDC dc, const RECT* rect, const SymbolStyleData* style, int enabled, double angle) {
  if (!rect || !style) return;
  WithPreview(dc, *rect, kPastePreviewWidth, kPastePreviewHeight, SampleBackground(enabled != 0), [&] {
    DrawPoint centre = {kPastePreviewWidth / 2, kPastePreviewHeight / 2};
    SetTranszform(0, nullptr, nullptr, nullptr);
    SetSymbol(style, &centre, 1.0);
    common::Module().host->drawing_settings->elementSymbolAngle = angle;
    SymDraw(0);
  });
}

void DrawTextSample(HDC dc, const RECT* rect, const TextStyleData* style, const char* text, int enabled) {
  if (!rect || !style || !text) return;
  WithPreview(dc, *rect, kTextPreviewWidth, kTextPreviewHeight, SampleBackground(enabled != 0), [&] {
    // The sample stands centred in its window whatever anchor the style has.
    TextStyleData centred = *style;
    centred.TextPosition = 4;
    DrawPoint middle = {kTextPreviewWidth / 2, kTextPreviewHeight / 2};
    SetText(&centred, static_cast<int>(strlen(text)), &middle, text);
    TextDraw(0);
  });
}

void DrawLineSampleInDlgItem(HWND dialog, int id, const LineStyleData* style) {
  InDialogItem(dialog, id, [&](HDC dc, const RECT* rect, int enabled) { DrawLineSample(dc, rect, style, enabled); });
}

void DrawFillSampleInDlgItem(HWND dialog, int id, const FillStyleData* fill, const LineStyleData* outline) {
  InDialogItem(dialog, id,
               [&](HDC dc, const RECT* rect, int enabled) { DrawFillSample(dc, rect, fill, outline, enabled); });
}

void DrawSymbolSampleInDlgItem(HWND dialog, int id, const SymbolStyleData* style) {
  InDialogItem(dialog, id,
               [&](HDC dc, const RECT* rect, int enabled) { DrawSymbolSample(dc, rect, style, enabled); });
}

void DrawTextSampleInDlgItem(HWND dialog, int id, const TextStyleData* style, const char* text) {
  InDialogItem(dialog, id,
               [&](HDC dc, const RECT* rect, int enabled) { DrawTextSample(dc, rect, style, text, enabled); });
}

void DrawPasteBufferButton(const DRAWITEMSTRUCT* item) {
  PreviewButton(item, kPastePreviewWidth, kPastePreviewHeight, [] {
    int previous = DrawingDataAdress(0);
    PasteRedraw(0, 0, 0);
    DrawingDataAdress(previous);
  });
}

void DrawBrushPreviewButton(const DRAWITEMSTRUCT* item, const FillStyleData* fill, const LineStyleData* outline) {
  PreviewButton(item, kBrushPreviewWidth, kBrushPreviewHeight,
                [&] { DrawFilledBox(fill, outline, kBrushPreviewWidth, kBrushPreviewHeight); });
}

void DrawLineStyleButton(const DRAWITEMSTRUCT* item, const LineStyleData* style) {
  if (!style) return;
  PreviewButton(item, kLinePreviewWidth, kLinePreviewHeight,
                [&] { DrawLineAcross(style, kLinePreviewWidth, kLinePreviewHeight); });
}

void DrawBlockExampleButton(const DRAWITEMSTRUCT* item) {
  if (!item) return;
  PreviewButton(item, kPastePreviewWidth, kPastePreviewHeight, [&] {
    BlokkExamplePaint(GetParent(item->hwndItem), static_cast<int>(item->CtlID), 0);
  });
}

namespace common {
void DrawInDlgItemView(HWND dialog, int id, double width, double height, const std::function<void()>& draw) {
  InDialogItem(dialog, id, [&](HDC dc, const RECT* rect, int enabled) {
    WithPreview(dc, *rect, width, height, SampleBackground(enabled), draw);
  });
}
}  // namespace common

void DrawPreviewButtonBorder(HDC dc, const RECT* rect, int pushed) {
  if (!dc || !rect) return;
  const COLORREF outerLight = RGB(255, 255, 255), outerDark = RGB(64, 64, 64);
  const COLORREF innerLight = RGB(212, 212, 212), innerDark = RGB(128, 128, 128);
  RECT inner = *rect;
  InflateRect(&inner, -1, -1);
  if (pushed) {
    Strip(dc, rect->left, rect->top, rect->right, rect->bottom, kPushedFace);
    Edge(dc, *rect, outerDark, outerLight);
    Edge(dc, inner, innerDark, innerLight);
  } else {
    Edge(dc, *rect, outerLight, outerDark);
    Edge(dc, inner, innerLight, innerDark);
  }
}
