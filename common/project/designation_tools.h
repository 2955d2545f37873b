// Small services around the project settings and stores: the designation signs, letter codes,
// grid position texts, system messages that follow the user's message switch, the mode switches
// of the settings record, symbol styles, the symbol-or-box switch of the settings files, the page
// titles and marks of the current plan, and the host window title.
#pragma once

#include <windows.h>

#include "records/style_records.h"

WIN32_BEGIN_DECLS

// Append the project's sign to the text: the field sign (none when unset), the place sign ("+"
// when unset), the device sign ("-"), the terminal sign ("-"); the field-group sign only when a
// field sign is set.
void AppendFieldSign(char* text);
void AppendPlaceSign(char* text);
void AppendDeviceSign(char* text);
void AppendTerminalSign(char* text);
void AppendFieldGroupSign(char* text);

// 0..25 one letter, larger numbers two (number / 26 and number % 26); 62 gives "-" (small) or a
// blank (capitals). letterCase above 0 gives capitals. Returns the number of characters written.
int NumberToLetterCode(int number, int letterCase, char* out, int size);
// "%3i/  %2i  /  .  " with the page, the column block and the row letter and the cell's offset
// marks inside its block; " ??/??" for a page of 0 or below. out holds at least 20 bytes.
void FormatGridPositionText(int page, int column, int row, char* out);

// With the user's message switch on: the module's message (stop icon, one button); else a beep.
void ShowSystemMessageOrBeep(int messageId);
// The same with the question icon and the given buttons; the button pressed, or 1 after a beep.
int AskSystemQuestionOrBeep(int messageId, int buttons);
// Forwards to the central library's message box.
int ShowQuestionBox(HWND owner, HINSTANCE instance, int messageId, const char* text, int icon, int buttons);

// The mode switches of the settings record (mode word at 8988), see the definition.
int TestProjectModeFlags(int request);
// Fills the symbol style and returns 1; 0 with a cleared style when set is outside 0..5, number
// outside 0..35, or width or height below 5.
int MakeSymbolStyle(int set, int number, int value1, int value2, int value3, double width, double height,
                    SymbolStyleData* out);

// Section "SymbolOrBox" of a settings file (null: the current project's "UserSettings.ini", only
// under version code 39): "Switch" "On" is bit 0x1; "Part" "Box" is bit 0x4, anything else 0x2.
int ReadSymbolOrBoxSetting(const char* file);
// Writes the keys of the bits that differ from the stored ones.
void WriteSymbolOrBoxSetting(const char* file, int flags);
// The "SymbolOrBox" setting 0 (the project's; symbol parts, not fixed, outside a current project)
// or 1 (the user's): bit 0 fixed, bit 1 symbol parts, bit 2 box parts.
int ReadSymbolOrBoxChoice(int which);

// The page titles of the current plan into the application record: the text, its length, the
// page marks (when the host's page flags ask for them) and the index of the line starts.
void LoadPlanMarkerText(void);
// The 512 line starts of the page-title text, from its current length (all -1 for an empty text).
void RebuildPlanMarkerLineStarts(void);
// 0 rewinds and returns 0; otherwise the offset of the current line (-1 at the end) and moves past
// the next line break, taking at most maxLength characters.
int NextPlanMarkerLine(int maxLength);

// Sets the host main window's title from the project and the current field.
void UpdateHostWindowTitle(void);
// Copies the fonts (system flag 0x80), colours (0x100) and line widths (0x200) of the project
// display settings into the host's drawing-size block.
void ApplyProjectSegment6ToHost(void);

WIN32_END_DECLS

namespace common {
// Where LoadPlanMarkerText reads: the unit, level and element and the segments of the title
// length, the title text and the page marks. The plan's marker code sets it; the default is the
// circuit plans of the field store.
struct PlanMarkerTextSource {
  int unit = 1;
  int level = 0;
  int element = 5;
  int lengthSegment = 5;
  int textSegment = 6;
  int marksSegment = 14;
};
void SetPlanMarkerTextSource(const PlanMarkerTextSource& source);
const PlanMarkerTextSource& CurrentPlanMarkerTextSource();
// Back to the default source and the first marker, as a freshly loaded library has them.
void ResetPlanMarkerTextSource();
}  // namespace common
