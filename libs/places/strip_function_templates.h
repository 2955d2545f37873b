// The strip function templates: up to 26 sets of the 62 strip function texts of a mounting place,
// named A to Z, kept per project and in the global template folder in "TerminalBlockFunction.Sta",
// with the codes that tell which template (or which group of equal sets) a place's texts are.
#pragma once

#include <stdint.h>

#include <string>

#include "common/project/plan_data_records.h"

namespace schemora {

constexpr int kStripTemplates = 26;
constexpr int kStripTemplateText = 38;  // a text slot; 32 characters and the terminator used

#pragma pack(push, 1)
struct StripFunctionTemplates {
  int32_t count;  // 0..26
  char texts[kStripTemplates][kMountingPlaceRails][kStripTemplateText];
};
#pragma pack(pop)
static_assert(sizeof(StripFunctionTemplates) == 61260);

extern const char kStripTemplateFileName[];  // "TerminalBlockFunction.Sta"

// Reads the file into the table: [Set] Numbers clamped to 0..26, the texts of [Template1] ..
// (missing keys empty). A missing file gives no templates. The table is cleared first.
void ReadStripFunctionTemplateFile(const char* path, StripFunctionTemplates& table);
// Writes the table whole beside the old file and puts it in its place; a table without templates
// removes the file. False when the file could not be written (the old one is then kept).
bool WriteStripFunctionTemplateFile(const char* path, const StripFunctionTemplates& table);

// The project's file (projects folder, project name, ".All\") or the global library (installation
// root + "ZarvoWin32\Template\"); "" when the project's folder is not known.
std::string StripTemplateFilePath(bool project);
// Reads the project's file or the global library into the table; the project's also into `saved`.
void LoadStripFunctionTemplates(bool project, StripFunctionTemplates& table, StripFunctionTemplates* saved);
bool SaveStripFunctionTemplates(bool project, const StripFunctionTemplates& table);

// The place template codes: 0 none, 1 no function texts, 65 + t equal to template t, 97 and on a
// group of places with equal texts that match no template.
constexpr int kNoStripTexts = 1;
constexpr int kFirstTemplateCode = 65;
constexpr int kFirstGroupCode = 97;

bool StripTextsEmpty(const MountingPlaceRecord& place);
bool StripTextsEqual(const MountingPlaceRecord& a, const MountingPlaceRecord& b);
// The index of the first template equal to the place's texts, -1 when none.
int MatchingStripTemplate(const MountingPlaceRecord& place, const StripFunctionTemplates& table);
// Not all empty and equal to no template.
bool IsNewStripFunctionSet(const MountingPlaceRecord& place, const StripFunctionTemplates& table);
// codes[position] for every table position of `order` (list order); places numbered below 1 keep 0.
void AssignStripTemplateCodes(const MountingPlaceRecord* places, int count, const int* order, int rows,
                              const StripFunctionTemplates& table, int* codes);
// The code as the place list shows it: " -", "Sablon: C", "Egyedi: a", "Egyedi: ab".
std::string StripTemplateCodeText(int code);

// The template list's edits. Inserting the place's set at `at` (clamped) is refused when 26
// templates exist or when the set equals a template, whose index is then given in *existing.
bool InsertStripTemplate(StripFunctionTemplates& table, int at, const MountingPlaceRecord& place, int* existing);
bool DeleteStripTemplate(StripFunctionTemplates& table, int at);
bool MoveStripTemplate(StripFunctionTemplates& table, int from, int to);
// The place list's edits over the selected places (selected[position] non-zero): Delete clears
// their texts, Insert copies the current place's texts to every other selected place. Each is
// offered (not greyed) only when it would change something: Insert while the current place has
// texts and another place is selected, Delete while a selected place has texts.
bool CanCopyStripTexts(const MountingPlaceRecord* places, int count, const bool* selected, int current);
bool CanClearStripTexts(const MountingPlaceRecord* places, int count, const bool* selected);
void CopyStripTexts(MountingPlaceRecord* places, int count, const bool* selected, int current);
void ClearStripTexts(MountingPlaceRecord* places, int count, const bool* selected);

// The template's texts into the place.
void ApplyStripTemplate(const StripFunctionTemplates& table, int t, MountingPlaceRecord& place);

}  // namespace schemora
