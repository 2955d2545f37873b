// The device text block: the device's own text, or its type name with up to three attribute lines
// (attribute name, "=" and value, or the value alone) taken from the device record or from the
// device master data, at one of 24 places around the part's rectangle.
#include <string.h>

#include <algorithm>
#include <string>

#include <drawcore.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/base/plane_geometry.h"
#include "common/devices/device_checks.h"
#include "common/devices/device_graphics.h"
#include "common/devices/device_graphics_internal.h"
#include "common/devices/device_model.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "records/project_settings_record.h"

namespace {

using namespace common;
using namespace common::device_graphics;

constexpr int kDeviceMasterUnit = 12;
constexpr int kOpenDeviceUnit = 2;  // the project's device master, held open by the caller
constexpr int kCertifiedDevices = 5;
const char kDeviceDataFolder[] = "ZarvoWin32\\Data\\";

std::string Field(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }
bool Set(const std::string& text) { return !text.empty() && text != "?"; }

// The attribute names of the device's type from its master data into the device record; false when
// the master data could not be reached (then the lines show values alone).
bool FetchAttributeNames(DeviceWorkRecord& w, bool* certifiedMissing) {
  *certifiedMissing = false;
  const std::string source = Field(w.typeSource, sizeof w.typeSource - 1);
  int unit;
  bool own = false;
  if (!source.empty()) {
    unit = OpenQualifiedDataBase_Manufacturer(nullptr, kCertifiedDevices, source.c_str(), 0);
    if (unit < 17 || unit > 127) {
      *certifiedMissing = true;
      return false;
    }
  } else if (DeviceRoutines().attributesFromOpenDeviceUnit) {
    unit = kOpenDeviceUnit;
  } else {
    DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
    if (OpenMasterDataFile(kDeviceMasterUnit, kDeviceDataFolder, MASTERDATA_DEVICES, "Keszulek", kDeviceSignature, 0) < 0)
      return false;
    unit = kDeviceMasterUnit;
    own = true;
  }
  ClearAttributeTexts();
  int16_t group = 0;
  int length = 0;
  if (DataBaseSegmensRead(unit, 3, w.typeReference, 2, &group, sizeof group, &length) >= 0 && length == 2 && group > 0)
    ReadAttributeTexts(unit, group);
  for (int i = 0; i < 3; ++i) CopyFieldText(w.attributeTexts[i], sizeof w.attributeTexts[i], ElementRecords().attributes.texts[i], 20);
  if (own) CloseDataBaseUnitQuiet(kDeviceMasterUnit);
  return true;
}

// The place of the main line: anchor = (ax W + bx, ay H + ey E + by) from the rectangle's lower
// left corner, its justification, and the kind of step to the attribute lines.
struct Place {
  double ax, bx, ay, ey, by;
  int justification;
  int step;  // 0: h + 0.1, 1: (h + a) / 2, 2: a - 0.1; -1 none
};

// Rotation 0 or 90, codes 0..20.
const Place kUpright[21] = {
    {0, 0.5, 1, 0, 0, 6, 0},      {0.5, 0, 1, 0, 0, 7, 0},     {1, -0.5, 1, 0, 0, 8, 0},
    {0, 0.5, 0.5, 0, 0, 3, 1},    {0.5, 0, 0.5, 0, 0, 4, 1},   {1, -0.5, 0.5, 0, 0, 5, 1},
    {0, 0.5, 0, 1, 0, 0, 2},      {0.5, 0.5, 0, 1, 0, 1, 2},   {1, -0.5, 0, 1, 0, 2, 2},
    {0, 0, 1, 1, 0.5, 0, 2},      {0.5, 0, 1, 1, 0.5, 1, 2},   {1, 0, 1, 1, 0.5, 2, 2},
    {0, -0.5, 1, 0, 0, 8, 0},     {0, -0.5, 0.5, 0, 0, 5, 1},  {0, -0.5, 0, 1, 0, 2, 2},
    {1, 0.5, 1, 0, 0, 6, 0},      {1, 0.5, 0.5, 0, 0, 3, 1},   {1, 0.5, 0, 1, 0, 0, 2},
    {0, 0, 0, 0, -0.5, 6, 0},     {0.5, 0, 0, 0, -0.5, 7, 0},  {1, 0, 0, 0, -0.5, 8, 0},
};
// Rotation 180 or 270, codes 0..20.
const Place kTurned[21] = {
    {1, -0.5, 0, 0, 0, 2, 0},     {0.5, 0.5, 0, 0, 0, 1, 0},   {0, 0.5, 0, 0, 0, 0, 0},
    {1, -0.5, 0.5, 0, 0, 5, 1},   {0.5, 0, 0.5, 0, 0, 4, 1},   {0, 0.5, 0.5, 0, 0, 3, 1},
    {1, -0.5, 1, -1, 0, 8, 2},    {0.5, 0, 1, -1, 0, 7, 2},    {0, 0.5, 1, -1, 0, 6, 2},
    {1, 0, 0, -1, -0.5, 8, 2},    {0.5, 0, 0, -1, -0.5, 7, 2}, {0, 0, 0, -1, -0.5, 6, 2},
    {1, 0.5, 0, 0, 0, 0, 0},      {1, 0.5, 0.5, 0, 0, 3, 1},   {1, 0.5, 1, -1, 0, 6, 2},
    {0, -0.5, 0, 0, 0, 2, 0},     {0, -0.5, 0.5, 0, 0, 5, 1},  {0, -0.5, 1, -1, 0, 8, 2},
    {1, 0, 1, 0, 0.5, 2, 0},      {0.5, 0, 1, 0, 0.5, 1, 0},   {0, 0, 1, 0, 0.5, 0, 0},
};
// Codes 21..23 beside the part, by rotation 0, 90, 180, 270.
const Place kBeside[3][4] = {
    {{1, 4.5, 1, 0, 0, 6, 0}, {0, -4.5, 1, 0, 0, 8, 0}, {0, -4.5, 0, 0, 0, 2, 0}, {1, 4.5, 0, 0, 0, 0, 0}},
    {{1, 4.5, 0.5, 0, 0, 3, 1}, {0, -4.5, 0.5, 0, 0, 5, 1}, {0, -4.5, 0.5, 0, 0, 5, 1}, {1, 4.5, 0.5, 0, 0, 3, 1}},
    {{1, 4.5, 0, 1, 0, 0, 2}, {0, -4.5, 0, 1, 0, 2, 2}, {0, -4.5, 1, -1, 0, 8, 2}, {1, 4.5, 1, -1, 0, 6, 2}},
};

Place PlaceFor(int code, int rotation) {
  if (code >= 0 && code <= 20) return rotation >= 2 ? kTurned[code] : kUpright[code];
  if (code >= 21 && code <= 23) return kBeside[code - 21][rotation];
  return {0, 0, 0, 0, 0, 0, -1};
}

}  // namespace

void DrawDeviceFromMasterData(const DeviceTextBlock* block, double x1, double y1, double x2, double y2, int rotation) {
  if (!block || !(block->flags & DEVICE_TEXT_BLOCK_DRAW)) return;
  const bool typeTexts = block->flags & DEVICE_TEXT_BLOCK_TYPE_TEXTS;
  const std::string ownText = Field(block->text, 72);
  if (!typeTexts && ownText.empty()) return;
  ProjectSettingsRecord* settings = Module().settings;
  if (!settings) return;
  DeviceWorkRecord& w = CurrentDevice();

  // The texts.
  std::string main = typeTexts ? Field(w.typeName, 36) : ownText;
  std::string names[3], values[3];
  bool attributeLines = false, withNames = false;
  if (typeTexts && (block->flags & DEVICE_TEXT_BLOCK_ATTRIBUTES)) {
    char v[3][NOMINAL_VALUE_BYTES];
    SplitNominalValues(w.nominalText, v[0], v[1], v[2]);
    for (int i = 0; i < 3; ++i) values[i] = Set(v[i]) ? v[i] : "";
    if (w.typeReference > 0 && w.nominalReference > 0) {
      attributeLines = true;
      withNames = true;
      if (!Set(Field(w.attributeTexts[0], 20))) {
        bool certifiedMissing = false;
        withNames = FetchAttributeNames(w, &certifiedMissing);
        attributeLines = !certifiedMissing;
      }
    } else if (w.typeReference <= 0) {
      attributeLines = Set(Field(w.nominalText, 62));
      withNames = Set(Field(w.attributeTexts[0], 20));
    }
    if (withNames)
      for (int i = 0; i < 3; ++i) names[i] = Field(w.attributeTexts[i], 20);
  }

  // Which lines are drawn: each needs the one before it.
  std::string lines[3];
  int drawn = 0;
  if (attributeLines) {
    for (int i = 0; i < 3; ++i) {
      const bool shown = withNames ? Set(names[i]) : !values[i].empty();
      if (!shown) break;
      lines[i] = withNames ? names[i].substr(0, 21) + "=" + values[i].substr(0, 21) : values[i].substr(0, 21);
      ++drawn;
    }
  }

  // Heights; an attribute style of no size falls back to the defaults.
  if (settings->attribute_line_width < 0.5 || settings->attribute_line_height < 0.5) {
    settings->attribute_line_kind = 1;
    memset(settings->attribute_line_values, 0, sizeof settings->attribute_line_values);
    settings->attribute_line_width = 0.75;
    settings->attribute_line_height = 3;
    settings->change_marker = 1;
  }
  const double h = settings->text_block_main_style.TextHeigth;
  const double a = settings->attribute_line_height;
  int setValues = 0;
  for (int i = 0; i < 3; ++i)
    if (!values[i].empty() && (i == 0 || drawn >= i)) ++setValues;
  const double extra = (a - 0.1) * setValues;

  // The rectangle turned with the part.
  double cx[2] = {x1, x2}, cy[2] = {y1, y2};
  const int r = rotation >= 0 && rotation <= 3 ? rotation : 0;
  for (int i = 0; i < 2; ++i) RotateAndOffsetPoint(&cx[i], &cy[i], 0, 0, 90.0 * r);
  const double left = std::min(cx[0], cx[1]), bottom = std::min(cy[0], cy[1]);
  const double width = std::max(cx[0], cx[1]) - left, height = std::max(cy[0], cy[1]) - bottom;

  const Place place = PlaceFor(block->positionCode, r);
  const double ax = left + place.ax * width + place.bx;
  const double ay = bottom + place.ay * height + place.ey * extra + place.by;
  const double sign = r >= 2 ? 1 : -1;
  double step = 0;
  if (place.step == 0) step = h + 0.1;
  if (place.step == 1) step = (h + a) / 2;
  if (place.step == 2) step = a - 0.1;
  step *= sign;
  // A vertical block reads upwards: its lines follow each other along x.
  const bool vertical = block->angle > 0;
  const double angle = vertical ? 90 : 0;
  const double sx = vertical ? -step : 0, sy = vertical ? 0 : step;

  SetWriteLayer(kTextLayer);
  Text(settings->text_block_main_style, ax, ay, angle, place.justification, main, 72);
  if (place.step < 0) return;
  TextStyleData attribute = {};
  attribute.TextColor = settings->attribute_line_kind;
  attribute.TextItalic = settings->attribute_line_values[0];
  attribute.TextBold = settings->attribute_line_values[1];
  attribute.TextUnderline = settings->attribute_line_values[2];
  attribute.TextWidht = settings->attribute_line_width;
  attribute.TextHeigth = a;
  const double further = 0.8 * a;
  const double fx = vertical ? (sx < 0 ? -further : further) : 0;
  const double fy = vertical ? 0 : (sy < 0 ? -further : further);
  for (int i = 0; i < drawn; ++i)
    Text(attribute, ax + sx + fx * i, ay + sy + fy * i, angle, place.justification, lines[i], 0);
}
