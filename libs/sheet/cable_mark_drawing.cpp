// Cable marks and their numbers.
#include "libs/sheet/cable_mark_drawing.h"

#include <stdio.h>
#include <string.h>

#include "libs/sheet/cell_bits.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "libs/sheet/sheet_host.h"
#include "records/project_settings_record.h"
#include "libs/sheet/sheet_drawing.h"

namespace schemora {

using namespace sheet;

namespace {

// Any one of the bits 0x1, 0x4 and 0x10 is enough, since the masked value is compared with zero
// and not with the whole mask.
constexpr int kOptionFixedLeader = 0x15;
constexpr int kOptionTick = 0x400;
constexpr int kOptionShowFixed = 0x4000;
constexpr double kTick = 0.75;

// The line and the two text styles of a mark's set.
struct MarkStyles {
  LineStyleData* line;
  TextStyleData* cable;
  TextStyleData* core;
};

// The pointers lead into the settings record itself, so a write through them changes the style for
// later marks that use the same pair.
MarkStyles StylesOf(ProjectSettingsRecord& s, int variant, int field) {
  if (variant == 1 && field == s.current_field)
    return {&s.own_field_cable_mark_line_style, &s.own_field_cable_text_style, &s.own_field_core_text_style};
  return {&s.other_field_cable_mark_line_style, &s.other_field_cable_text_style, &s.other_field_core_text_style};
}

// The field's first cable number (the project's field table; 1 when the field is unknown).
int CableNumberBase(int field) {
  if (field < 1 || field > 255) return 1;
  return common::Stores().fieldTable.field_numbers[field - 1];
}

double TextWidth(const char* text, const TextStyleData& style) { return strlen(text) * style.TextWidht; }

}  // namespace

void DrawCellCableMark(int mode, int rowTimes80, int column, int row, int variant) {
  (void)rowTimes80;
  if (!DrawSwitches().cableMarks || !OnGrid(column, row) || !IsElementCell(column, row)) return;
  DrawCableMarkNumbers(mode, column, row, variant);
}

void DrawCableMarkNumbers(int mode, int column, int row, int variant) {
  ProjectSettingsRecord* settings = Settings();
  if (!settings) return;
  ProjectSettingsRecord& s = *settings;
  const uint32_t wire = WireOf(column, row), kieg = KiegOf(column, row);
  const int cable = GetCableNumberBits(wire);
  const int core = GetCellCableCore(column, row);
  const int field = GetCellCableField(column, row);
  const bool letter = cable == 0 && (wire & 2);
  const int letterIndex = static_cast<int>((wire >> 3) & 0x3F);
  const int options = s.cable_sign_mode;
  const bool fixedLeader = (options & kOptionFixedLeader) != 0;
  // Bits 18-28 hold the leader length in whole units (0 to 2047) and bit 17 its side, as
  // DrawCableMarkTexts stores them; a length of 0 means none is stored.
  const int leaderLength = fixedLeader ? static_cast<int>((kieg >> 18) & 0x7FF) : 0;
  const bool leaderFar = fixedLeader && (kieg & (1u << 17));
  const bool hidden = fixedLeader && (HaloOf(column, row) & kHaloCableMarkHidden);
  const int rotation = CellRotation(column, row);
  // DrawCableMarkTexts finds its orientation by the same rule; the two must agree, or the sign
  // texts would not run along the leader drawn here.
  const bool turned = rotation == 2 ? !(kieg & kWireDown) : rotation != 0;

  MarkStyles set = StylesOf(s, variant, field);
  // These are copies, so the italics of variant 0 do not reach the settings.
  TextStyleData cableStyle = *set.cable, coreStyle = *set.core;
  if (variant == 0) cableStyle.TextItalic = coreStyle.TextItalic = 1;

  // The cable text; a mark with nothing to say about its cable is not drawn at all.
  char cableText[16] = {0};
  const bool showFixed = (options & kOptionShowFixed) && !hidden;
  if (cable > 0) {
    // With the low option bits at 01 the number stays off and the text empty, but the core text
    // and the leader are still drawn.
    if ((options & 3) != 1 || showFixed) {
      // Cable 3 in a field that starts at 101 gives 3 + 101 - 1 = 103, padded to four places and
      // cut at the first blank. A longer number keeps its first four characters.
      snprintf(cableText, sizeof cableText, "%-4i", cable + CableNumberBase(field) - 1);
      char* blank = strchr(cableText, ' ');
      if (blank) *blank = 0;
      cableText[4] = 0;
    }
  } else if (letter) {
    NumberToLetterCode(letterIndex - 1, 1, cableText, sizeof cableText);
  } else if (DrawSwitches().cableDefaultTexts) {
    AppendLimited(cableText, sizeof cableText, s.default_cable_text, 3);
  } else {
    return;
  }
  char coreText[8] = {0};
  if (core > 0) {
    // At most the last three digits are shown, without leading zeros: core 1005 reads 5.
    if ((options & 0xC) != 4 || cable == 0 || showFixed) snprintf(coreText, sizeof coreText, "%-i", core % 1000);
  } else {
    AppendLimited(coreText, sizeof coreText, s.default_core_text, 2);
  }

  // The turn: turned texts read upwards (90) unless either style is turned over (270); the choice
  // is written back into both styles of the set.
  double angle = 0;
  if (turned) {
    const bool over = set.cable->Atfordul || set.core->Atfordul;
    set.cable->Atfordul = set.core->Atfordul = over ? 1 : 0;
    angle = over ? 270 : 90;
  }
  const double x = CellX(column), y = CellY(row);
  const double c1 = s.cable_text_offset_across, c2 = s.cable_text_offset_along;
  const double k1 = s.core_text_offset_across, k2 = s.core_text_offset_along;
  // Turned marks use the cable offset c1 for both texts, so k1 counts only at angle 0. With c1 =
  // 2, c2 = 1 and k2 = -3 at angle 90, the cable text lands at (x - 1, y + 2) and the core text at
  // (x + 3, y + 2).
  auto place = [&](double a, double b, double* px, double* py) {
    if (angle == 0) {
      *px = x + a;
      *py = y + b;
    } else if (angle == 90) {
      *px = x - b;
      *py = y + c1;
    } else {
      *px = x + b;
      *py = y - c1;
    }
  };
  double px, py;
  place(c1, c2, &px, &py);
  DrawStyledText(mode, cableStyle, px, py, angle, kAlignFromPoint, cableText);
  place(k1, k2, &px, &py);
  DrawStyledText(mode, coreStyle, px, py, angle, kAlignFromPoint, coreText);

  // The leader along the wire.
  double start = s.cable_mark_leader_start;
  // Without a stored length the leader spans the wider text plus the cable offset: widths 6 and 4
  // with c1 = 1 give an end of 7.
  const double fromTexts = (TextWidth(cableText, cableStyle) > TextWidth(coreText, coreStyle)
                                ? TextWidth(cableText, cableStyle)
                                : TextWidth(coreText, coreStyle)) +
                           c1;
  double end = fromTexts;
  // A stored length replaces only the end on its own side; the opposite end keeps the value found
  // above.
  if (leaderLength > 0) {
    if (leaderFar)
      start = -leaderLength;
    else
      end = leaderLength;
  }
  // Start and end are measured in the reading direction, so at 270 both are subtracted from y.
  if (angle == 0)
    DrawStyledLine(mode, set.line, x + start, y, x + end, y);
  else if (angle == 90)
    DrawStyledLine(mode, set.line, x, y + start, x, y + end);
  else
    DrawStyledLine(mode, set.line, x, y - start, x, y - end);

  // The tick is a diagonal through the cell's point, mirrored on turned marks, and needs one of
  // the fixed leader bits as well as its own.
  if (fixedLeader && (options & kOptionTick)) {
    if (turned)
      DrawStyledLine(mode, &s.cable_sign_line_style, x + kTick, y - kTick, x - kTick, y + kTick);
    else
      DrawStyledLine(mode, &s.cable_sign_line_style, x - kTick, y - kTick, x + kTick, y + kTick);
  }
}

}  // namespace schemora
