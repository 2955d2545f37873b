// The preview of the contact mirror dialog: a fixed sample circuit of the relay "-KS1" (its coil
// with the type and data texts, two contacts with their references, a zone ruler and the mirror
// column) drawn with the dialog's current settings into the paste store and painted into the
// preview control. What the settings switch off, or what delete-only mode would not write, is
// drawn in colour 7; in delete-only mode what the run would take out is crossed out.
#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/base/drawing_records.h"
#include "mirror/contact_mirror.h"

namespace schemora {
namespace {

constexpr int kPreview = 20008;
constexpr int kOffColour = 7;
constexpr int kTypePlanString = 50;
constexpr char kDesignation[] = "-KS1";
constexpr double kContactHeight = 6.0;  // a turned contact of the sample column
constexpr int kMirrorPositions = 4;

struct Sample {
  const ContactMirrorSettings& s;
  bool deleteOnly;
};

LineStyleData Line(int colour) {
  LineStyleData l{};
  l.LineColor = colour;
  return l;
}

void Stroke(int colour, double x1, double y1, double x2, double y2) {
  const DrawPoint points[2] = {{x1, y1}, {x2, y2}};
  const LineStyleData style = Line(colour);
  SetLine(&style, 2, points);
  record_write(DC_REC_LINE);
}

// A text of the sample: in its style, grey when it would not be written, crossed out when
// delete-only mode would take it out.
void Text(const Sample& sample, TextStyleData style, int alignment, double x, double y, double angle,
          const std::string& text, bool enabled) {
  if (!enabled || sample.deleteOnly) style.TextColor = kOffColour;
  style.TextPosition = alignment;
  WriteTextRecord(style, x, y, angle, 0, text.c_str());
  if (enabled && sample.deleteOnly) {
    const double w = text.size() * (style.TextWidht > 0 ? style.TextWidht : 0.6 * style.TextHeigth);
    const double h = style.TextHeigth;
    Stroke(kOffColour, x, y - h / 2, x + w, y + h / 2);
    Stroke(kOffColour, x, y + h / 2, x + w, y - h / 2);
  }
}

TextStyleData Plain(double height) {
  TextStyleData t{};
  t.TextHeigth = height;
  t.TextWidht = height * 0.6;
  t.TextPosition = 3;
  return t;
}

// A contact of the sample circuit standing upright at x from y: two terminals and the blade.
void Contact(int colour, double x, double y) {
  Stroke(colour, x, y, x, y + 3);
  Stroke(colour, x, y + 3, x + 2.5, y + 7);
  Stroke(colour, x, y + 8, x, y + 11);
}

}  // namespace

void DrawContactMirrorSample(const ContactMirrorSettings& s) {
  const ContactMirrorState& m = Mirror();
  const Sample sample{s, s.vegrehajtas != 0};
  const bool mirror = s.tukorMade != 0;
  const TextStyleData label = Plain(2.5);
  char typeText[64] = "Tipus";
  PlanString(kTypePlanString, typeText, sizeof typeText);

  // The zone ruler.
  Stroke(0, 0, 80, 90, 80);
  for (int zone = 0; zone < 3; ++zone) {
    Stroke(0, zone * 30.0, 78, zone * 30.0, 82);
    WriteTextRecord(label, zone * 30.0 + 14, 83, 0, 0, std::to_string(zone + 1).c_str());
  }
  Stroke(0, 90, 78, 90, 82);

  // The coil with its type and data texts.
  const double coilX = 10, coilY = 50;
  const DrawPoint box[5] = {{coilX - 3, coilY - 4}, {coilX - 3, coilY + 4}, {coilX + 3, coilY + 4},
                            {coilX + 3, coilY - 4}, {coilX - 3, coilY - 4}};
  const LineStyleData outline = Line(0);
  SetLine(&outline, 5, box);
  record_write(DC_REC_LINE);
  WriteTextRecord(label, coilX - 2, coilY + 6, 0, 0, "M+");
  WriteTextRecord(label, coilX - 2, coilY - 6, 0, 0, "M-");
  WriteTextRecord(label, coilX - 5, coilY, 90, 0, kDesignation);
  Text(sample, s.typeStyle, 3, coilX + 3 + s.tipusX, coilY + s.tipusY, 0, typeText, s.tipusMade != 0);
  const double middle = coilY + s.adatYM;
  const double lines[3] = {middle + s.adatY, middle, middle - s.adatY};
  for (int i = 0; i < 3; ++i) {
    char data[32];
    snprintf(data, sizeof data, "%s %i", m.dataWord, i + 1);
    Text(sample, s.dataStyle, 3, coilX + 3 + s.adatX, lines[i], 0, data, s.adatMade != 0);
  }

  // Two placed contacts in zones 2 and 3 with the coil's page and zone beside them.
  static const char* const kTerminals[2][2] = {{":1", ":2"}, {":3", ":4"}};
  for (int k = 0; k < 2; ++k) {
    const double x = 40 + 30.0 * k, y = 44;
    Contact(0, x, y);
    WriteTextRecord(label, x + 1, y, 0, 0, kTerminals[k][0]);
    WriteTextRecord(label, x + 1, y + 11, 0, 0, kTerminals[k][1]);
    WriteTextRecord(label, x - 2, y + 5.5, 90, 0, kDesignation);
    char reference[16];
    snprintf(reference, sizeof reference, "%i/1", 1);
    Text(sample, s.contactStyle, 3, x + 2.5 + s.erintkezoX, y + 5.5 + s.erintkezoY, 0, reference, mirror);
  }

  // The mirror column at the coil: four turned contacts from RefPoz, the last one not placed.
  const int colour = mirror && !sample.deleteOnly ? 0 : kOffColour;
  double y = s.refPoz;
  for (int k = 0; k < kMirrorPositions; ++k) {
    const double drawY = y;
    Stroke(colour, coilX - 5, drawY + 3, coilX - 1.5, drawY + 3);
    Stroke(colour, coilX - 1.5, drawY + 3, coilX + 2, drawY + 5);
    Stroke(colour, coilX + 2, drawY + 3, coilX + 5, drawY + 3);
    if (mirror && sample.deleteOnly) Stroke(kOffColour, coilX - 5, drawY, coilX + 5, drawY + kContactHeight);
    TextStyleData terminal = label;
    terminal.TextColor = colour;
    WriteTextRecord(terminal, coilX - 5, drawY + 4, 0, 0, (":" + std::to_string(2 * k + 1)).c_str());
    WriteTextRecord(terminal, coilX + 4, drawY + 4, 0, 0, (":" + std::to_string(2 * k + 2)).c_str());
    char reference[16];
    if (k < kMirrorPositions - 1)
      snprintf(reference, sizeof reference, "%i/4", k + 1);
    else
      snprintf(reference, sizeof reference, " -");
    Text(sample, s.referenceStyle, 3, coilX + 5 + s.refTextX, drawY + 3 + s.refTextY, 0, reference, mirror);
    y = drawY + kContactHeight + s.refDelta;
  }
  if (s.designation) {
    TextStyleData designation = label;
    designation.TextColor = colour;
    WriteTextRecord(designation, coilX, y + 1, 0, 0, kDesignation);
  }
}

void PaintContactMirrorPreview(HWND dialog, const ContactMirrorSettings& settings) {
  const int previous = DrawingDataAdress(0);
  grafik_layers_clear();
  DrawContactMirrorSample(settings);
  BlokkExamplePaint(dialog, kPreview, 1);
  DrawingDataAdress(previous);
}

}  // namespace schemora
