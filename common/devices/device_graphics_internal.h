// What the part drawings share: settings, texts, marks and the paste-store handling.
#pragma once

#include <string>

#include "common/devices/device_records.h"
#include "records/style_records.h"

namespace common::device_graphics {

enum Layer { kOutlineLayer = 1, kConnectionLayer = 4, kOpticalLayer = 5, kNameLayer = 6, kTextLayer = 7 };
// The side of a part a point lies on, for marks that point away from it.
enum class Side { Left, Right, Bottom, Top };

// Writes the text (cut to maxLength characters) with the justification, in a copy of the style.
void Text(TextStyleData style, double x, double y, double angle, int justification, const std::string& text,
          int maxLength);
// The style with its justification set.
TextStyleData Justified(TextStyleData style, int justification);

// Sign prefix (when set) + the designation of the current device; empty when none.
std::string SignText();
// "%s%i%s": prefix, the page-reference number plus the pages of the first two page kinds, suffix.
std::string PageReferenceText();
// True when the project draws page references and the device has one.
bool PageReferenceWanted();
// The terminal prefix (when set) and the name as shown (with its sub-device prefix).
std::string TerminalNameText(int index, int kind, const char* stored);

// A filled circle about the point with the connection mark's radius and line style.
void ConnectionMark(double x, double y);
// The optical marks of a terminal at (x, y) on the side, turned by the angle.
void OpticalMark(double x, double y, Side side, double angle, const TerminalOpticalJack& jack,
                 const TerminalOpticalFibre& fibre, const char* name);
// A two-point line on the current layer.
void Stroke(double x1, double y1, double x2, double y2);

// Keeps the write layer and restores it when it goes out of scope.
class KeepDrawingAttribute {
 public:
  KeepDrawingAttribute();
  ~KeepDrawingAttribute();

 private:
  int layer_;
};

// Switches to the paste store and empties it; the destructor switches back to the sheet.
class PasteStoreScope {
 public:
  PasteStoreScope();
  ~PasteStoreScope();
};
// Writes the paste store's image (its used length + 13 bytes) as the segment of the device element.
void StorePasteStore(int device, int segment);

}  // namespace common::device_graphics
