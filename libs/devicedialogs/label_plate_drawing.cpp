/*
 * Composes the plate's first text line and draws the plate into the graphics store, centred on the
 * origin, for the dialog's preview. PaintLabelPlatePreview wraps DrawLabelPlate: it saves the
 * host's view and colour entries, switches to the preview store, draws and shows the plate, then
 * restores what it replaced. The store comes from LabelPlateTableStore, which the owner of the
 * dialog sets beforehand; with none set, the current store is used.
 */
#include "libs/devicedialogs/label_plate_drawing.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/base/drawing_records.h"
#include "common/base/module_state.h"
#include "records/appl_dll_vez_mu.h"

#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "common/project/designation_tools.h"
#include "libs/devicedialogs/device_work_state.h"

namespace schemora {

void BuildLabelPlateText(LabelPlateRecord r, char text[260]) {
  // Must be empty first, because the designation parts are appended to it and the final test looks
  // for an empty text.
  text[0] = 0;
  const DeviceDialogState& d = DeviceDialog();
  if (r.options & kLabelDeviceName) {
    snprintf(text, 260, "%.*s", 30, d.name);
  } else if (r.options & kLabelDesignation) {
    const DeviceWorkRecord& w = common::CurrentDevice();
    // Place numbers count from 1 and the append functions get an index from 0: place 3 passes 2,
    // and a device without a place passes 0.
    const int place = w.placeNumber >= 1 ? w.placeNumber - 1 : 0;
    if (r.options & kLabelWithField) AppendFieldDesignation(text, place, 1);
    if (r.options & kLabelWithPlace) AppendPlaceDesignation(text, place, w.panelNumber, 1);
    AppendDeviceSign(text);
    const size_t n = strlen(text);
    snprintf(text + n, 260 - n, "%.*s", 16, d.designation);
  } else if (r.options & kLabelFreeText) {
    snprintf(text, 260, "%.*s", 30, r.freeText);
  }
  // A plate whose source is empty still gets visible text.
  if (!text[0]) snprintf(text, 260, "???");
}

namespace {

constexpr int kPreview = 1673;
// The four entries must stay adjacent with kSecondColour the lowest, as the preview saves and
// restores them as one block of four starting there.
constexpr int kPlateColour = 31, kFrameColour = 30, kFirstColour = 29, kSecondColour = 28;
constexpr double kSmallHalf = 5.0;

DrawingSettingsBlock* Settings() {
  ApplDllVezMu* host = common::Module().host;
  return host ? host->drawing_settings : nullptr;
}

// The text attributes of a line: its colour entry, style switches, font, width and 1.5 x its height,
// centred on the insertion point.
TextStyleData LineStyle(int colour, uint8_t style, uint8_t font, double width, double height) {
  TextStyleData t{};
  t.TextColor = colour;
  t.TextItalic = style & 1;
  t.TextBold = (style >> 1) & 1;
  t.TextUnderline = (style >> 2) & 1;
  t.TextPosition = 4;
  t.font_number = font;
  t.TextWidht = width;
  t.TextHeigth = 1.5 * height;
  return t;
}

// The polyline of the shared buffer as a line record and again as a figure filled with the brush.
void WriteOutlineAndFill() {
  WritePolylineRecordAt(0, 0);
  record_write(DC_REC_FILLED);
}

int& PaintsRunning() {
  static int running = 0;
  return running;
}

}  // namespace

DrawingStoreDescriptor*& LabelPlateTableStore() {
  static DrawingStoreDescriptor* store = nullptr;
  return store;
}

void DrawLabelPlate(LabelPlateRecord r) {
  Sort_grafik_layers_clear();
  // A size of 5 mm or less is drawn with the half size 5.
  const double hw = r.width <= kSmallHalf ? kSmallHalf : r.width / 2;
  const double hh = r.height <= kSmallHalf ? kSmallHalf : r.height / 2;
  DrawingSettingsBlock* s = Settings();
  if (s) {
    // The window is a tenth larger than the plate. A plate of 100 x 20 has halves 50 and 10, so
    // the view runs from -55 to 55 and from -11 to 11. It is set before the test for the plate, so
    // it also applies to an empty preview.
    s->viewWindowMin = DrawPoint{-1.1 * hw, -1.1 * hh};
    s->viewWindowMax = DrawPoint{1.1 * hw, 1.1 * hh};
  }
  if (!(r.plateFlags & 1)) return;
  ApplDllVezMu* host = common::Module().host;
  if (host && host->drawing_size) SetWriteLayer(host->drawing_size->currentLayer);

  // The plate.
  if (s) s->colourTable[kPlateColour] = r.plateColour;
  const LineStyleData plateLine = {0, 7, 0};
  SetRectanglePolyline(&plateLine, -hw, -hh, 2 * hw, 2 * hh);
  FillStyleData plateFill{};
  plateFill.brush.BrushColor = kPlateColour;
  SetBrush(&plateFill);
  WriteOutlineAndFill();

  // The frame: four bands between the frame distance and the frame width inside the edge.
  if (r.options & kLabelFrame) {
    if (s) s->colourTable[kFrameColour] = r.frameColour;
    // For 100 x 20 with distance 2 and width 1.5, the outer edge lies at 48 and 8, the inner at
    // 46.5 and 6.5.
    const double ho = hw - r.frameDistance, vo = hh - r.frameDistance;
    const double hi = ho - r.frameWidth, vi = vo - r.frameWidth;
    const LineStyleData frameLine = {0, kFrameColour, 0};
    FillStyleData frameFill{};
    frameFill.brush.BrushColor = kFrameColour;
    SetBrush(&frameFill);
    const DrawPoint bands[4][4] = {{{-ho, -vo}, {-ho, vo}, {-hi, vo}, {-hi, -vo}},
                                   {{ho, -vo}, {ho, vo}, {hi, vo}, {hi, -vo}},
                                   {{-ho, -vo}, {ho, -vo}, {ho, -vi}, {-ho, -vi}},
                                   {{-ho, vo}, {ho, vo}, {ho, vi}, {-ho, vi}}};
    for (const auto& band : bands) {
      AddPolylinePoint(&frameLine, band[0].x, band[0].y);
      for (int k = 1; k < 4; ++k) AddPolylinePoint(nullptr, band[k].x, band[k].y);
      WriteOutlineAndFill();
    }
  }

  // The lines: the first above the centre and the second below it when there is one.
  const bool second = r.secondText[0] != 0;
  if (s) s->colourTable[kFirstColour] = r.textColour1;
  char text[260];
  BuildLabelPlateText(r, text);
  // Each line is moved by half the other's height, which centres the pair. With heights 13 and 5
  // the first sits at 2.5 and covers -4 to 9, the second at -6.5 and covers -9 to -4.
  WriteTextRecord(LineStyle(kFirstColour, r.style1, r.font1, r.charWidth1, r.textHeight1), 0,
                  second ? r.textHeight2 / 2 : 0, 0, 0, text);
  if (second) {
    if (s) s->colourTable[kSecondColour] = r.textColour2;
    char line[32] = {};
    memcpy(line, r.secondText, strnlen(r.secondText, sizeof r.secondText - 1));
    WriteTextRecord(LineStyle(kSecondColour, r.style2, r.font2, r.charWidth2, r.textHeight2), 0, -r.textHeight1 / 2, 0,
                    0, line);
  }
}

void PaintLabelPlatePreview(HWND dialog, int controlId, LabelPlateRecord r) {
  // The count blocks a paint that starts while another is running; a nested one would save the
  // already replaced view and colours as the originals.
  if (controlId != kPreview || PaintsRunning() > 0) return;
  ++PaintsRunning();
  DrawingSettingsBlock* s = Settings();
  ApplDllVezMu* host = common::Module().host;
  int32_t colours[4] = {};
  if (s) memcpy(colours, &s->colourTable[kSecondColour], sizeof colours);
  DrawingStoreDescriptor* table = LabelPlateTableStore();
  DrawingStoreDescriptor* previous = nullptr;
  const bool installed = table && table->data;
  // The former store is remembered so it can be put back at the end; a descriptor without data is
  // not installed.
  if (installed) previous = PasteDataAdressExt(table, 1);
  DrawingDataAdress(0);
  // Every paint starts from an empty store: the plate is drawn once, not over the last one.
  grafik_layers_clear();
  const double zero = 0;
  SetTranszform(0, &zero, &zero, &zero);
  double values[4] = {};
  DrawPoint window[2] = {};
  if (s) {
    memcpy(values, s->viewValues, sizeof values);
    window[0] = s->viewWindowMin;
    window[1] = s->viewWindowMax;
  }
  DrawLabelPlate(r);
  set_draw_maszk(1);
  ExamplePaint(dialog, controlId, GetSysColor(COLOR_BTNFACE));
  if (s) {
    // DrawLabelPlate changed the view window and the colour entries, so they are restored after
    // ExamplePaint has used them and before ViewSet runs on the host's own values.
    memcpy(s->viewValues, values, sizeof values);
    s->viewWindowMin = window[0];
    s->viewWindowMax = window[1];
    if (host) memcpy(s->viewRect, &host->view_rect, sizeof s->viewRect);
    memcpy(&s->colourTable[kSecondColour], colours, sizeof colours);
  }
  ViewSet();
  if (installed) PasteDataAdressExt(previous, 1);
  DrawingDataAdress(1);
  --PaintsRunning();
}

}  // namespace schemora
