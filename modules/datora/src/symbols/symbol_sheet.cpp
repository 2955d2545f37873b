/*
 * Prepares the host's drawing blocks for the kind of symbol being edited and builds the child
 * controls of the editor window. The sheet, layer, view and colour functions work directly on two
 * blocks owned by the host, fetched anew on each call; without its block a function changes
 * nothing. For kinds 4 and 5 SetUpSymbolSheet has to run before CreateEditorControls, because the
 * layer combo is filled once from the names and states it finds. The view buttons carry their
 * number in the control id, by which PlaceViewButtons finds them and DrawViewButton picks the
 * icon.
 */
#include "symbols/symbol_sheet.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <drawcore.h>

#include "records/appl_dll_vez_mu.h"
#include "shell/datora_state.h"
#include "symbols/symbol_editor_state.h"

namespace datora {

namespace {

constexpr int kLayerFormatText = 103;
constexpr int kDrawingLayerText = 144;
constexpr int kTextLayerText = 145;
constexpr int kPointLayerText = 149;
constexpr int kNumberedLayers = 16;
constexpr int kViewButtons = 4;
// The view buttons' icons: normal and selected state of views 1..4.
const char* const kViewIcons[kViewButtons][2] = {
    {"SzView1", "SzView1S"}, {"SzView2", "SzView2S"}, {"SzView3", "SzView3S"}, {"SzView4", "SzView4S"}};

DrawingSizeBlock* SizeBlock() {
  ApplDllVezMu* host = Host();
  return host ? host->drawing_size : nullptr;
}

DrawingSettingsBlock* SettingsBlock() {
  ApplDllVezMu* host = Host();
  return host ? host->drawing_settings : nullptr;
}

// Layers count from 1 here while the arrays start at 0, so layer must be at least 1; a text that
// is too long is cut and still terminated.
void NameLayer(DrawingSizeBlock& z, int layer, const char* text) {
  snprintf(z.layerNames[layer - 1], sizeof z.layerNames[layer - 1], "%s", text);
}

// Emptied first, so that a string missing from the resources reads as "".
void StringText(int id, char* text, int size) {
  text[0] = 0;
  LoadStringA(Resources(), static_cast<UINT>(id), text, size);
}

// The row of the children: one icon height plus 4 pixels above the client top.
int ControlRowTop(HWND window, int kind, bool maker) {
  RECT client = {0, 0, 0, 0};
  GetClientRect(window, &client);
  int top = client.top - (GetSystemMetrics(SM_CYICON) + 4);
  if (maker && (kind == 4 || kind == 5)) top -= 2 * GetSystemMetrics(SM_CYCAPTION);
  return top < 0 ? 0 : top;
}

// For a child window the menu argument of CreateWindowEx is the control id, which GetDlgItem looks
// up later.
HWND Child(HWND window, const char* cls, const char* text, DWORD style, int x, int y, int w, int h, int id) {
  return CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, window,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), Resources(), nullptr);
}

HWND BitmapButton(HWND window, const char* bitmap, int x, int y, int id) {
  HWND button = Child(window, "BUTTON", bitmap, BS_PUSHBUTTON | BS_BITMAP, x, y, 50, 24, id);
  if (button) SendMessageA(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(LoadBitmapA(Resources(), bitmap)));
  return button;
}

// The layer combo of arrangement and cabinet symbols: the named layers in use, the current one selected.
void FillLayerCombo(HWND combo) {
  const DrawingSizeBlock* z = SizeBlock();
  if (!combo || !z) return;
  const int current = GetWriteLayer();
  for (int layer = 1; layer <= DC_LAYER_COUNT - 1; ++layer) {
    if (!z->layerNames[layer - 1][0] || z->layerStates[layer - 1] == 0) continue;
    // One byte more than is copied, so a name that fills 32 bytes is still terminated.
    char name[33];
    memcpy(name, z->layerNames[layer - 1], 32);
    name[32] = 0;
    const LRESULT at = SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    if (at < 0) continue;
    // Skipped layers make the position in the combo differ from the layer, so the layer travels as
    // item data, counted from 0: layer 3 is stored as 2.
    SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(at), layer - 1);  // the layer index
    if (layer == current) SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(at), 0);
  }
}

}  // namespace

void SetUpSymbolSheet(int kind) {
  DrawingSizeBlock* z = SizeBlock();
  if (!z) return;
  // Read before the arrangement branch sets drawingScale to 0.1, so the sheet size follows the
  // scale found on entry. At 0.1 kind 4 gets 60 by 120 and kind 5 gets 240 by 240. The products
  // must fit int16_t.
  const double s = z->drawingScale;
  const bool arrangement = kind == 4 || kind == 5;
  double origin = -15;
  if (kind == 4) {
    z->sheetWidth = static_cast<int16_t>(floor(600 * s));
    z->sheetHeight = static_cast<int16_t>(floor(1200 * s));
    origin = -25;
  } else if (kind == 5) {
    z->sheetWidth = z->sheetHeight = static_cast<int16_t>(floor(2400 * s));
    origin = -50;
  } else {
    z->sheetWidth = z->sheetHeight = 30;
  }
  z->originX = z->originY = origin;
  memset(z->layerNames, 0, sizeof z->layerNames);
  char text[64];
  // First layer that takes a numbered name: 2 after the single point layer, 3 after the drawing
  // and text layers, so the sixteen names fill layers 2..17 or 3..18.
  int next = 2;
  if (arrangement) {
    StringText(kDrawingLayerText, text, sizeof text);
    NameLayer(*z, 1, text);
    StringText(kTextLayerText, text, sizeof text);
    NameLayer(*z, 2, text);
    // Nine bytes are the eight characters and the terminating null.
    memcpy(z->scaleText, "M=1:10  ", 9);
    z->scaleValue59 = 1.0;
    z->gridSpacing76 = 0.1;
    z->drawingScale = 0.1;
    next = 3;
  } else {
    StringText(kPointLayerText, text, sizeof text);
    NameLayer(*z, 1, text);
    // Layer 2 is the first numbered one here; state 0 is what FillLayerCombo takes as not in use.
    z->layerStates[1] = 0;
  }
  char format[64];
  StringText(kLayerFormatText, format, sizeof format);
  // Stands in for a missing resource string; the doubled percent sign leaves "%i" for the loop
  // below, which passes exactly one int.
  if (!format[0]) snprintf(format, sizeof format, "%%i");
  for (int n = 1; n <= kNumberedLayers; ++n) {
    snprintf(text, sizeof text, format, n);
    NameLayer(*z, next + n - 1, text);
  }
  z->textModeWord = 2;
}

void SetArrangementLayers() {
  DrawingSizeBlock* z = SizeBlock();
  const DrawingSettingsBlock* s = SettingsBlock();
  if (!z || !s) return;
  // With this colour entry set, the layer being written to gets state 1 and the other state 2:
  // write layer 1 gives 1 and 2, write layer 2 or higher gives 2 and 1. With the entry 0 both get
  // 1.
  if (s->displayColours[2] != 0) {
    const bool first = GetWriteLayer() < 2;
    z->layerStates[0] = first ? 1 : 2;
    z->layerStates[1] = first ? 2 : 1;
  } else {
    z->layerStates[0] = z->layerStates[1] = 1;
  }
}

bool FitViewToDrawing(double a, double b) {
  DrawingSettingsBlock* s = SettingsBlock();
  if (!s) return false;
  DrawPoint low = {1, 1}, high = {0, 0};  // not well-formed: the store's own extent only
  if (!RajzHatarKeres(&low, &high, 0, 0)) return false;
  low.x -= a;
  high.x += a;
  low.y -= b;
  high.y += b;
  const double pixelsX = static_cast<double>(s->viewRect[2]) - s->viewRect[0];
  const double pixelsY = static_cast<double>(s->viewRect[3]) - s->viewRect[1];
  const double w = high.x - low.x;
  const double h = high.y - low.y;
  // The window is only ever widened, in the one direction that is too short, so the drawing stays
  // wholly inside. A 10 by 10 extent on a 200 by 100 pixel view has aspect 2 and grows by 5 on the
  // left and right to 20 by 10. An empty rectangle or extent skips this step, which would divide
  // by zero, and the window is set unadjusted.
  if (pixelsX > 0 && pixelsY > 0 && w > 0 && h > 0) {
    const double aspect = pixelsX / pixelsY;
    if (w / h < aspect) {
      const double grow = (h * aspect - w) / 2;
      low.x -= grow;
      high.x += grow;
    } else {
      const double grow = (w / aspect - h) / 2;
      low.y -= grow;
      high.y += grow;
    }
  }
  // Both corners have to be stored before ViewSet, which takes no arguments.
  s->viewWindowMin = low;
  s->viewWindowMax = high;
  ViewSet();
  return true;
}

void SaveEditorDrawingColours() {
  // Saving and restoring both take the byte count from the editor's array, so the host's array
  // must be at least as large.
  if (const DrawingSettingsBlock* s = SettingsBlock())
    memcpy(Editor().editorColours, s->displayColours, sizeof Editor().editorColours);
}

void RestoreEditorDrawingColours() {
  if (DrawingSettingsBlock* s = SettingsBlock())
    memcpy(s->displayColours, Editor().editorColours, sizeof Editor().editorColours);
}

void CreateEditorControls(HWND window, int kind, bool maker) {
  if (!window) return;
  RECT client = {0, 0, 0, 0};
  GetClientRect(window, &client);
  const int width = client.right - client.left;
  const int top = ControlRowTop(window, kind, maker);
  const int icon = GetSystemMetrics(SM_CXICON);
  if (kind == 1 || kind == 2) {
    for (int v = 0; v < kViewButtons; ++v)
      Child(window, "BUTTON", "", BS_OWNERDRAW, v * (icon + 2), top, icon, GetSystemMetrics(SM_CYICON), kViewButtonFirst + v);
    if (!maker) BitmapButton(window, "Set_To_Qualified", width - 50, top, kQualifyButton);
    // The combo leaves room for the 50 pixel qualify button and a 4 pixel gap unless maker drops
    // that button: at width 400 it starts at 286 and ends at 346, the button starts at 350.
    if (kind == 2)
      Child(window, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL, width - (maker ? 60 : 114), top, 60, 200, kLayerCombo);
  } else if (kind == 3) {
    if (!maker) BitmapButton(window, "Set_To_Qualified", width - 50, top, kQualifyButton);
  } else if (kind == 4 || kind == 5) {
    HWND combo = Child(window, "COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL, 0, top, width / 4, 200, kLayerCombo);
    FillLayerCombo(combo);
    // Buttons are 50 wide with gaps of 4: at width 400 the combo ends at 100, this one covers 104
    // to 154 and the cost button starts at 158.
    BitmapButton(window, "SizeXYZb", width / 4 + 4, top, kSizeButton);
    if (kind == 5) BitmapButton(window, "CostButton", width / 4 + 58, top, kCostButton);
  }
  if (maker && (kind == 4 || kind == 5)) {
    Child(window, "STATIC", "", SS_SUNKEN, 0, 0, width, top > 0 ? top : 24, kMakerFrame);
    Child(window, "STATIC", "Adatb\xe1zis kijel\xf6l\xe9s:", SS_LEFT, 4, 4, 120, 16, kMakerLabel);
    // CBS_HASSTRINGS makes the combo keep the item texts although its owner paints them.
    HWND list = Child(window, "COMBOBOX", "", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL, 128, 2,
                      200, 200, kMakerList);
    if (list) EnableWindow(list, FALSE);  // enabled when the window fills it with more than one entry
  }
  // This takes kind and scope from Editor(), not from the parameters here, so the editor state
  // must already hold the same values.
  PlaceViewButtons(window, 0);
}

void PlaceViewButtons(HWND window, int current) {
  const int icon = GetSystemMetrics(SM_CXICON);
  const int top = ControlRowTop(window, Editor().kind, (Editor().scopeFlags & kScopeFlagManufacturer) != 0);
  for (int v = 0; v < kViewButtons; ++v) {
    HWND button = GetDlgItem(window, kViewButtonFirst + v);
    // Kinds 3 to 5 have no view buttons, so a missing one is normal.
    if (!button) continue;
    SetWindowPos(button, nullptr, v * (icon + 2), top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // The selected mark is kept in the button's user data, and invalidating brings a new
    // WM_DRAWITEM. DrawViewButton does not read the mark; its caller passes it as an argument. A
    // current outside 0..3 leaves no button selected.
    SetWindowLongA(button, GWL_USERDATA, v == current ? 1 : 0);
    InvalidateRect(button, nullptr, TRUE);
  }
}

void DrawViewButton(const DRAWITEMSTRUCT& item, bool selected) {
  const int v = static_cast<int>(item.CtlID) - kViewButtonFirst;
  if (v < 0 || v >= kViewButtons || !item.hDC) return;
  HICON icon = LoadIconA(Resources(), kViewIcons[v][selected ? 1 : 0]);
  // ODS_SELECTED means the button is held down, unlike selected, which picks the icon of the
  // current view. The pressed look is a grey edge at the left and top with the icon moved 2 pixels
  // right and down.
  if (item.itemState & ODS_SELECTED) {
    HPEN pen = CreatePen(PS_SOLID, 2, RGB(128, 128, 128));
    HGDIOBJ old = SelectObject(item.hDC, pen);
    MoveToEx(item.hDC, item.rcItem.left, item.rcItem.bottom, nullptr);
    LineTo(item.hDC, item.rcItem.left, item.rcItem.top);
    LineTo(item.hDC, item.rcItem.right, item.rcItem.top);
    // The old pen goes back first, since a pen must not be deleted while it is selected into a
    // device context.
    SelectObject(item.hDC, old);
    DeleteObject(pen);
    DrawIcon(item.hDC, item.rcItem.left + 2, item.rcItem.top + 2, icon);
  } else {
    DrawIcon(item.hDC, item.rcItem.left, item.rcItem.top, icon);
  }
}

void ValidateWindowPaint(HWND window) {
  PAINTSTRUCT paint;
  // BeginPaint clears the update region; without it Windows would keep sending WM_PAINT.
  BeginPaint(window, &paint);
  EndPaint(window, &paint);
}

}  // namespace datora
