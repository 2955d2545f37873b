// The central library's settings in User.ini and the grid slots of the drawing modules.
//
// Readers and writers are the module framework's typed ones: a reader takes the stored copy and the
// live value (the default) and gives both the file's value; a writer writes the live value only
// when it differs from the stored copy.
#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/state_files.h>
#include <hubrix/tooltips.h>
#include <windows.h>

#include "common/base/user_ini.h"
#include "core/core.h"
#include "pages/pending_services.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "stored_settings.h"

namespace hubrix {
namespace {

constexpr int kGridSlots = 12;
constexpr int kContextTexts = 21;
constexpr int kTextWidth = 128;
const char kGridSection[] = "STROVAN-Grids";

// Per drawing module: 0 plan registry, 1 cover pages, 2 circuit diagrams, 3 charts, 6 single-line
// diagrams, 10 database lists, 11 title-block stamps.
struct GridSlot {
  // A step of 5 by 5 is what a slot has until User.ini or SetSTROVAModulGrid gives it another.
  double x = 5.0;
  double y = 5.0;
  int32_t pointMode = 0;
};

// Used for the stored copy and, in ReadToolTipSettings, for the live values; there the initial
// live values are all replaced by the tooltip's current state before the file is read.
struct ToolTipSettings {
  int32_t on = 1;
  int32_t delay = 750;
  // Colours are COLORREF values, so red is the lowest byte: 0xE8FCF8 is red F8, green FC, blue E8,
  // and 0x0000A6 is a dark red.
  int32_t background = 0xE8FCF8;
  int32_t text = 0x0000A6;
};

// The slots in use and what the file held for them; WriteGrids compares the two pair by pair. The
// tooltip needs only a stored copy, because its live values stay with the tooltip functions.
struct Settings {
  GridSlot grids[kGridSlots];
  GridSlot storedGrids[kGridSlots];
  ToolTipSettings storedToolTips;
};

// Built on the first call, so a grid call that comes before ReadStoredSettings finds the 5 by 5
// defaults.
Settings& S() {
  static Settings s;
  return s;
}

// The module-colour keys and their bits of Ond +8309.
struct ColourKey {
  const char* key;
  int32_t bit;
};
const ColourKey kColourKeys[] = {
    {"Logical", 0x1}, {"Singl", 0x2}, {"Aparat", 0x4}, {"Board", 0x8}, {"Dispozition", 0x10},
};

// Zeroes the whole style first, so each field not set below starts at 0.
void DefaultContextStyle(TextStyleData& s) {
  memset(&s, 0, sizeof s);
  s.TextColor = 2;
  s.TextPosition = 3;
  s.TextMeret = 1;
  s.Atfordul = 1;
  s.TextWidht = 1.5;
  s.TextHeigth = 5.0;
}

void ContextSection(int i, char* out, size_t size) { snprintf(out, size, "ContextTextAttrib-(%i)", i); }

int32_t* ColourBits() { return reinterpret_cast<int32_t*>(&TheOnd().module_colour_bits); }

// The tooltip's current state serves as the default for missing keys, and the result is handed
// back to it. The delay is limited to 10..10000 and each colour to 24 bits.
void ReadToolTipSettings() {
  ToolTipSettings live;
  live.on = GetToolTipState();
  ToolTipMode mode;
  GetToolTipMod(&mode);
  live.delay = mode.delay;
  live.background = static_cast<int32_t>(mode.background);
  live.text = static_cast<int32_t>(mode.text);
  ToolTipSettings& stored = S().storedToolTips;
  ReadUserIniInt("ToolTip", "OnOff", &stored.on, &live.on, 0, 1);
  ReadUserIniInt("ToolTip", "Time", &stored.delay, &live.delay, 10, 10000);
  ReadUserIniInt("ToolTip", "BackColor", &stored.background, &live.background, 0, 0xFFFFFF);
  ReadUserIniInt("ToolTip", "TextColor", &stored.text, &live.text, 0, 0xFFFFFF);
  SetToolTipState(live.on);
  mode.delay = live.delay;
  mode.background = static_cast<COLORREF>(live.background);
  mode.text = static_cast<COLORREF>(live.text);
  SetToolTipMod(mode);
}

// Asks the tooltip for its present values, so a change made during the run reaches the file
// without being recorded here.
void WriteToolTipSettings() {
  const ToolTipSettings& stored = S().storedToolTips;
  ToolTipMode mode;
  GetToolTipMod(&mode);
  WriteUserIniInt("ToolTip", "OnOff", stored.on, GetToolTipState());
  WriteUserIniInt("ToolTip", "Time", stored.delay, mode.delay);
  WriteUserIniInt("ToolTip", "BackColor", stored.background, static_cast<int32_t>(mode.background));
  WriteUserIniInt("ToolTip", "TextColor", stored.text, static_cast<int32_t>(mode.text));
}

// The caller supplies three rows of 24 characters. Slot 11 gives the longest key,
// "Point-Mod-[11]", 14 characters and the terminator.
void GridKeys(int i, char (*keys)[24]) {
  snprintf(keys[0], 24, "Grid-X-[%i]", i);
  snprintf(keys[1], 24, "Grid-Y-[%i]", i);
  snprintf(keys[2], 24, "Point-Mod-[%i]", i);
}

void ReadGrids() {
  const ApplDllVezMu* host = Host();
  // The default point mode for all slots comes from the drawing settings, or is 0 while there are
  // none, so these should exist before the read.
  int32_t pointMode = host && host->drawing_settings ? host->drawing_settings->pointMode : 0;
  Settings& s = S();
  for (int i = 0; i < kGridSlots; ++i) {
    char keys[3][24];
    GridKeys(i, keys);
    GridSlot& live = s.grids[i];
    GridSlot& stored = s.storedGrids[i];
    // Back to the defaults before reading, so a repeated read does not take an earlier slot value
    // as the default.
    live = GridSlot();
    live.pointMode = pointMode;
    // The lower limit keeps zero and negative grid steps out of the accepted range.
    ReadUserIniDouble(kGridSection, keys[0], &stored.x, &live.x, 0.0001, 1000000.0);
    ReadUserIniDouble(kGridSection, keys[1], &stored.y, &live.y, 0.0001, 1000000.0);
    ReadUserIniInt(kGridSection, keys[2], &stored.pointMode, &live.pointMode, 0, 11);
  }
}

// Saves the slots, not the drawing settings: a grid changed there counts only after
// SetSTROVAModulGrid has copied it into its slot.
void WriteGrids() {
  const Settings& s = S();
  for (int i = 0; i < kGridSlots; ++i) {
    char keys[3][24];
    GridKeys(i, keys);
    WriteUserIniDouble(kGridSection, keys[0], s.storedGrids[i].x, s.grids[i].x);
    WriteUserIniDouble(kGridSection, keys[1], s.storedGrids[i].y, s.grids[i].y);
    WriteUserIniInt(kGridSection, keys[2], s.storedGrids[i].pointMode, s.grids[i].pointMode);
  }
}

void ReadContextTexts() {
  Ond& ond = TheOnd();
  for (int i = 0; i < kContextTexts; ++i) {
    char section[40];
    ContextSection(i, section, sizeof section);
    // Only the style is reset here; the default of the text is whatever the Ond record holds at
    // this moment.
    DefaultContextStyle(ond.context_text_styles[i]);
    ReadTextStyleSettings(section, &ond.stored_context_text_styles[i], &ond.context_text_styles[i]);
    ReadUserIniString(section, "ConText", ond.stored_context_texts[i], ond.context_texts[i], kTextWidth);
  }
  ReadUserIniString("SinglText-(1)", "SetText", ond.stored_single_line_set_text_1, ond.single_line_set_text_1,
                    kTextWidth);
  ReadUserIniString("SinglText-(0)", "SetText", ond.stored_single_line_set_text_0, ond.single_line_set_text_0,
                    kTextWidth);
}

// Entries whose live text is empty are not written: a text cleared in this run keeps its old
// value in the file.
void WriteContextTexts() {
  Ond& ond = TheOnd();
  for (int i = 0; i < kContextTexts; ++i) {
    // The skip covers the style as well, so a style changed on an entry without text is not saved.
    if (!ond.context_texts[i][0]) continue;
    char section[40];
    ContextSection(i, section, sizeof section);
    // Forces an end within the field before the text is handed on as a string, leaving at most 127
    // characters.
    ond.context_texts[i][kTextWidth - 1] = 0;
    WriteTextStyleSettings(section, &ond.stored_context_text_styles[i], &ond.context_text_styles[i]);
    WriteUserIniString(section, "ConText", ond.stored_context_texts[i], ond.context_texts[i]);
  }
  ond.single_line_set_text_1[kTextWidth - 1] = 0;
  ond.single_line_set_text_0[kTextWidth - 1] = 0;
  // These two have no check for empty, so a cleared text does reach the writer.
  WriteUserIniString("SinglText-(1)", "SetText", ond.stored_single_line_set_text_1, ond.single_line_set_text_1);
  WriteUserIniString("SinglText-(0)", "SetText", ond.stored_single_line_set_text_0, ond.single_line_set_text_0);
}

// One pass for both directions, 0 reading and 1 writing. Each key stands for one bit of the same
// integer, for example "Aparat" for 0x4.
void ExchangeModuleColours(int write) {
  for (const ColourKey& c : kColourKeys) ExchangeUserIniFlag("DataModulColor", c.key, '-', ColourBits(), write, c.bit);
}

}  // namespace

void ReadStoredSettings() {
  ReadToolTipSettings();
  ReadGrids();
  ReadContextTexts();
  ExchangeModuleColours(0);
  ExchangePlanMarkerSettings(false);
}

void WriteStoredSettings() {
  WriteToolTipSettings();
  WriteGrids();
  WriteContextTexts();
  ExchangeModuleColours(1);
  ExchangePlanMarkerSettings(true);
}

}  // namespace hubrix

using namespace hubrix;

// Copies the slot into the shared drawing settings and returns its point mode, or -1 with nothing
// changed when the slot is outside 0..11 or there are no drawing settings.
int GetSTROVAModulGrid(int slot) {
  ApplDllVezMu* host = Host();
  if (slot < 0 || slot >= kGridSlots || !host || !host->drawing_settings) return -1;
  const GridSlot& g = S().grids[slot];
  host->drawing_settings->gridStepX = g.x;
  host->drawing_settings->gridStepY = g.y;
  // The file's range of 0..11 and the byte taken by SetSTROVAModulGrid both fit, so the cast loses
  // nothing.
  host->drawing_settings->pointMode = static_cast<uint8_t>(g.pointMode);
  return g.pointMode;
}

// The opposite direction: keeps the current drawing settings in the slot. This changes memory
// only; the file follows at WriteStoredSettings.
int SetSTROVAModulGrid(int slot) {
  const ApplDllVezMu* host = Host();
  if (slot < 0 || slot >= kGridSlots || !host || !host->drawing_settings) return -1;
  GridSlot& g = S().grids[slot];
  g.x = host->drawing_settings->gridStepX;
  g.y = host->drawing_settings->gridStepY;
  g.pointMode = host->drawing_settings->pointMode;
  return g.pointMode;
}
