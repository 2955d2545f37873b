// The description of the current drawing record in the check report, and the host texts it is
// made of.
#pragma once

#include <stdint.h>

#include <string>

namespace analyra {

// The labels of a description are host texts kDescriptionLabelBase + role.
constexpr int kDescriptionLabelBase = 3600;
// The line widths of the drawing-size block, by width number.
constexpr int kDescriptionLineWidths = 8;
enum DescriptionLabel {
  kLabelKindNames = 0,  // + the record kind, 1..22
  kLabelBlock = 23,
  kLabelBlockUnnamed,
  kLabelBlockDimensionLine,  // then dimension circle, dimension angle, text block
  kLabelLayer = 29,
  kLabelColour,
  kLabelLineWidth,
  kLabelLineType,
  kLabelPosition,
  kLabelCentre,
  kLabelAngle,
  kLabelAngleUnit,
  kLabelSize1,
  kLabelSize2,
  kLabelNumber1,
  kLabelNumber2,
  kLabelSemiAxis,
  kLabelRotation,
  kLabelRatio,
  kLabelWholeCircle,
  kLabelCircleArc,
  kLabelFilledCircleArc,  // + the arc fill mode (0 or 1)
  kLabelWholeEllipse = 48,
  kLabelEllipticArc,
  kLabelFilledEllipticArc,  // + the arc fill mode (0 or 1)
  kLabelStartAngle = 52,
  kLabelEndAngle,
  kLabelSweep,
  kLabelStartPoint,
  kLabelEndPoint,
  kLabelRadius,
  kLabelDiameter,
  kLabelWidth,
  kLabelHeight,
  kLabelFillPatterns,  // + the fill pattern kind 0, 1, 2, and 3 for any other
  kLabelText = 65,
  kLabelTextSize1,
  kLabelTextSize2,
  kLabelTextAngle,
  kLabelTextStyles,  // + the style 0..5
  kLabelTextStylesOn = 75,  // + the style 0..5
  kLabelAnchor = 81,
  kLabelAnchorNames,  // + the anchor 0..8 (0 also the lower-left corner, 8 the upper-right one)
  kDescriptionLabelCount = 91
};

// The name of a graphic type code (empty for 0).
std::string GraphicTypeText(int32_t code);
// The description of the record read last into the element buffer (record_data_read): its
// heading, its layer line and the groups of its kind; kinds without a description write nothing.
void WriteCheckElementDescription(int kind, int layer, int32_t graphicType);

}  // namespace analyra
