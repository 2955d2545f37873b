// The host's output tables and the device font of a text record.
#include "drawcore/output_tables.h"

#include <math.h>
#include <string.h>

#include "internal.h"

namespace {

// Line styles 0..31: solid, then the Windows dash kinds in turn (5 the host's dash-dot-dot).
const int kPenStyles[DC_PEN_STYLES] = {
    PS_SOLID, PS_DASH,       PS_DOT,   PS_DASHDOT, PS_DASHDOTDOT, PS_DASHDOTDOT, PS_DASH, PS_DOT,
    PS_SOLID, PS_DASH,       PS_DOT,   PS_DASHDOT, PS_DASHDOTDOT, PS_SOLID,      PS_DASH, PS_DOT,
    PS_SOLID, PS_DASHDOT,    PS_DOT,   PS_DASH,    PS_DASHDOTDOT, PS_SOLID,      PS_DASH, PS_DOT,
    PS_SOLID, PS_DASHDOTDOT, PS_DASH,  PS_DOT,     PS_DASHDOT,    PS_SOLID,      PS_DASH, PS_DOT};

// Hatch numbers 0..63 walk the six Windows hatches.
const int kHatches[6] = {HS_HORIZONTAL, HS_VERTICAL, HS_FDIAGONAL, HS_BDIAGONAL, HS_CROSS, HS_DIAGCROSS};

}  // namespace

WIN32_API int GetLineStylePen(int lineStyle) {
  return lineStyle >= 0 && lineStyle < DC_PEN_STYLES ? kPenStyles[lineStyle] : PS_SOLID;
}

WIN32_API int GetHatchStyle(int hatch) {
  return hatch >= 0 && hatch < DC_HATCH_STYLES ? kHatches[hatch % 6] : HS_BDIAGONAL;
}

WIN32_API void TxtPixMeretKiszamolEsBeallit(LOGFONTA* font, const TextStyleData* style, int pixelHeight, int pixelWidth,
                                           double angle, int fontNumber) {
  if (!font) return;
  memset(font, 0, sizeof *font);
  font->lfHeight = pixelHeight;
  font->lfWidth = pixelWidth;
  double a = fmod(angle, 360.0);
  if (a < 0) a += 360.0;
  font->lfEscapement = static_cast<LONG>(floor(a * 10 + 0.5)) % 3600;
  font->lfOrientation = font->lfEscapement;
  font->lfWeight = style && style->TextBold ? FW_BOLD : FW_NORMAL;
  font->lfItalic = style && style->TextItalic ? 1 : 0;
  font->lfUnderline = style && style->TextUnderline ? 1 : 0;
  font->lfCharSet = DEFAULT_CHARSET;
  const DrawingSizeBlock& z = drawcore::Sizes();
  const char* face = "Arial";
  if (fontNumber >= 0 && fontNumber < 8 && z.fonts[fontNumber][0]) face = z.fonts[fontNumber];
  strncpy(font->lfFaceName, face, sizeof font->lfFaceName - 1);
}
