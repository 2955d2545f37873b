// Terminal templates: the box terminal names with their explanations ("Box.Csv") and the function
// descriptions of a device's terminals ("Functions.Csv") kept in semicolon-separated files, so that
// a device of the same kind gets them in one step. Windows-1250, CR LF line ends:
//   Kapocspont;Magyarázat        (box)    or    Kapocspont;Funkcióleírás   (functions)
//   Tartalom;<line>              zero to ten lines of the free content text, before the first row
//   <name>;<text>                one row per terminal
// A box template is compared with the device and applied by position, a function template by the
// terminal's displayed name (its sub-device prefix in front). Every operation works on the current
// device's counts and on the calling dialog's working copies of its parts and terminal points.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include <windows.h>

#include "common/devices/device_records.h"

namespace schemora {

constexpr int kTemplateNameChars = 8;
constexpr int kTemplateTextChars = 72;
constexpr int kTemplateContentLines = 10;
constexpr int kTemplateContentChars = 718;  // the content text stays under 719 characters
constexpr int kTemplateLineChars = 259;     // a header field or a content line read

// Row flags. Box: the name / the explanation differs from the device's point at the same position.
// Functions: matched to (or taken from) a symbol terminal / a box terminal point; after matching
// the device's description differs from the row's, is the same, or would be erased by the row.
enum : int32_t {
  kTemplateNameDiffers = 1,
  kTemplateTextDiffers = 2,
  kTemplateSymbolRow = 1,
  kTemplateBoxRow = 2,
  kTemplateOtherText = 4,
  kTemplateSameText = 8,
  kTemplateErases = 16,
};

struct TerminalTemplateRow {
  int32_t flags = 0;
  char name[kTemplateNameChars + 1] = {};
  char text[kTemplateTextChars + 1] = {};
};

struct TerminalTemplateSet {
  std::vector<TerminalTemplateRow> rows;
  std::string content;         // lines joined by CR LF
  char folder[MAX_PATH] = {};  // with its trailing backslash
  char file[MAX_PATH] = {};
};
TerminalTemplateSet& BoxTemplate();
TerminalTemplateSet& FunctionTemplate();

// The row (1-based, 0 none) of the function template matched to each symbol terminal and box point.
struct FunctionMatchTables {
  std::vector<int32_t> symbol;  // DEVICE_SYMBOL_PARTS x DEVICE_PART_TERMINALS
  std::vector<int32_t> box;     // DEVICE_TERMINAL_POINTS
};
// Empty outside a function library operation.
FunctionMatchTables& FunctionMatches();

// What the templates read and change: the calling dialog's working copies of the current device's
// symbol parts (DEVICE_SYMBOL_PARTS records) and box terminal points (DEVICE_TERMINAL_POINTS).
// Null: the current device's own tables.
struct TemplateTargets {
  DevicePartRecord* parts = nullptr;
  DeviceTerminalPoint* points = nullptr;
};
void SetTemplateTargets(const TemplateTargets& targets);
DevicePartRecord* TemplateParts();
DeviceTerminalPoint* TemplatePoints();

// The template dialogs' marks: the content text shows an error; the comparison text is red.
struct TemplateMarks {
  bool contentError = false;
  bool comparisonRed = false;
};
TemplateMarks& TemplateTextMarks();

// The switches of the function library: a row with an empty description may erase one; terminals
// without a description are written too.
struct FunctionTemplateSwitches {
  bool emptyRead = false;
  bool emptyWrite = false;
};
FunctionTemplateSwitches& FunctionSwitches();

// The device's counts: every box point for a typed device, else up to the last one on a box part;
// the symbol parts and the box points, clamped to their tables.
int OfferedBoxPoints();
int TemplateSymbolParts();
int TemplateBoxPoints();
int TemplatePartTerminals(int part);
// The displayed names: the sub-device prefix and separator in front, at most 8 characters.
std::string DisplayedPointName(int point);
std::string DisplayedTerminalName(int part, int terminal);

void ClearBoxTemplate();
void ClearFunctionTemplate();  // the match tables too, when they exist
void CollectBoxTemplateRows();
void CollectFunctionTemplateRows();

// The files. Load reads the set's folder and file, shows the content (or the red error text) in
// 10204 of owner, compares or matches and shows the summary; messages only when interactive. The
// answer of the last message shown, 0 none. Save writes the content of 10204 and the rows, the old
// file kept whole until the new one is complete: 0 written, 1 not (message 984).
int LoadBoxTemplateFile(HWND owner, int interactive);
int LoadFunctionTemplateFile(HWND owner, int interactive);
int SaveBoxTemplateFile(HWND owner);
int SaveFunctionTemplateFile(HWND owner);

// The set's file read into it (cleared first): 0 read, 1 not opened, 2 not of the kind.
enum class TemplateKind { kBox, kFunctions };
int ReadTemplateFile(TemplateKind kind, const char* path, TerminalTemplateSet& set);
// The header, the content lines and the rows; false when not all of it was written (the old file
// then stays).
bool WriteTemplateFile(TemplateKind kind, const char* path, const TerminalTemplateSet& set);

// The comparison (box, by position) and the matching (functions, by name) with their summaries in
// 32106..32109 of owner; status or the answer of the message shown.
int CompareBoxTemplate(HWND owner, int status, int interactive);
int MatchFunctionTemplate(HWND owner, int status, int interactive);
// The template onto the working copies: box 1 when a name or explanation was replaced; functions
// bit 0 a symbol terminal's description changed, bit 1 a box point's.
int ApplyBoxTemplate();
int ApplyFunctionTemplate();

void ShowBoxTerminalCounts(HWND owner);
void ShowFunctionTerminalCounts(HWND owner);

// The full path of a set's file.
std::string TemplatePath(const TerminalTemplateSet& set);

}  // namespace schemora
