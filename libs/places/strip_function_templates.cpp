// The strip function templates: their file, their codes and the template list's edits.
#include "libs/places/strip_function_templates.h"

#include <stdio.h>
#include <string.h>

#include <windows.h>

#include "common/base/module_state.h"
#include "common/base/whole_file.h"
#include "common/lists/list_control.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace schemora {

// Moves sets of strip function texts between mounting places, a fixed table in memory and a
// section-and-key text file. Loading picks a path, clears the table and fills it from the file;
// saving builds the whole file text from the table. Matching compares a place with the table row
// by row, and its result decides both the codes and whether an insert is refused. The row count is
// clamped before it bounds a loop or an edit, so a count out of range cannot lead outside the
// array. The edits change only memory; a save must follow for them to last.
const char kStripTemplateFileName[] = "TerminalBlockFunction.Sta";

namespace {

// Only 32 of a slot's 38 bytes carry text. Writers that zero the slot first and copy at most 32
// characters therefore always leave a terminator.
constexpr int kTextChars = 32;

const char* PlaceText(const MountingPlaceRecord& place, int k) { return place.rail_descriptions[k]; }

// Stops at the terminator or after 32 characters, so bytes behind a shorter text never make two
// texts differ.
bool SameText(const char* a, const char* b) { return strncmp(a, b, kTextChars) == 0; }

// Does not check t; the caller must keep it below Count(table).
bool EqualsTemplate(const MountingPlaceRecord& place, const StripFunctionTemplates& table, int t) {
  for (int k = 0; k < kMountingPlaceRails; ++k)
    if (!SameText(PlaceText(place, k), table.texts[t][k])) return false;
  return true;
}

// The usable row count: -3 gives 0, 7 gives 7, 40 gives 26.
int Count(const StripFunctionTemplates& table) {
  return table.count < 0 ? 0 : table.count > kStripTemplates ? kStripTemplates : table.count;
}

// Takes a fixed character field that may be full to its last byte, where no terminator would stop
// a plain string constructor.
template <size_t N>
std::string Slot(const char (&slot)[N]) {
  return std::string(slot, strnlen(slot, N));
}

}  // namespace

std::string StripTemplateFilePath(bool project) {
  if (!project) {
    char path[MAX_PATH] = {};
    common::InstallRootPath("ZarvoWin32\\Template\\TerminalBlockFunction.Sta", path, sizeof path);
    return path;
  }
  const Ond* ond = common::Module().ond;
  if (!ond || !ond->system_state) return std::string();
  const SystemStateBlock& s = *ond->system_state;
  // No separator is added after the folder, so it must bring its own: "C:\P\" and "Hall" give
  // "C:\P\Hall.All\TerminalBlockFunction.Sta".
  return Slot(s.projects_folder) + Slot(s.project_name) + ".All\\" + kStripTemplateFileName;
}

// An unknown project folder is no error here: the empty path makes the reader leave a cleared
// table, and `saved` becomes the same.
void LoadStripFunctionTemplates(bool project, StripFunctionTemplates& table, StripFunctionTemplates* saved) {
  ReadStripFunctionTemplateFile(StripTemplateFilePath(project).c_str(), table);
  if (project && saved) memcpy(saved, &table, sizeof table);
}

bool SaveStripFunctionTemplates(bool project, const StripFunctionTemplates& table) {
  const std::string path = StripTemplateFilePath(project);
  return !path.empty() && WriteStripFunctionTemplateFile(path.c_str(), table);
}

void ReadStripFunctionTemplateFile(const char* path, StripFunctionTemplates& table) {
  // Clearing first covers every early return below and leaves zeros in the slots of missing keys.
  memset(&table, 0, sizeof table);
  if (!path) return;
  const DWORD attributes = GetFileAttributesA(path);
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return;
  char number[4] = {};
  GetPrivateProfileStringA("Set", "Numbers", "0", number, sizeof number, path);
  int count = atoi(number);
  if (count < 0) count = 0;
  if (count > kStripTemplates) count = kStripTemplates;
  table.count = count;
  for (int t = 0; t < count; ++t) {
    // Sections and keys count from 1: t = 0 and k = 4 read "Function5" of [Template1].
    const std::string section = "Template" + std::to_string(t + 1);
    for (int k = 0; k < kMountingPlaceRails; ++k) {
      const std::string key = "Function" + std::to_string(k + 1);
      // The size includes the terminator, so a longer value is cut to 32 characters.
      GetPrivateProfileStringA(section.c_str(), key.c_str(), "", table.texts[t][k], kTextChars + 1, path);
    }
  }
}

bool WriteStripFunctionTemplateFile(const char* path, const StripFunctionTemplates& table) {
  if (!path || !path[0]) return false;
  const int count = Count(table);
  // An absent file reads back as zero templates, so deleting it stores an empty table. Success is
  // judged by the file being gone, which also holds when there was none.
  if (count == 0) {
    DeleteFileA(path);
    return GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES;
  }
  std::string text = "[Set]\r\nNumbers=" + std::to_string(count) + "\r\n";
  for (int t = 0; t < count; ++t) {
    text += "[Template" + std::to_string(t + 1) + "]\r\n";
    for (int k = 0; k < kMountingPlaceRails; ++k) {
      // One byte longer than the text and zeroed, so even a full 32 characters end in a
      // terminator.
      char slot[kTextChars + 1] = {};
      memcpy(slot, table.texts[t][k], kTextChars);
      // Empty texts are left out; the reader's default for a missing key restores them.
      if (slot[0]) text += "Function" + std::to_string(k + 1) + "=" + slot + "\r\n";
    }
  }
  return common::WriteFileWhole(path, text.data(), text.size());
}

bool StripTextsEmpty(const MountingPlaceRecord& place) {
  for (int k = 0; k < kMountingPlaceRails; ++k)
    if (PlaceText(place, k)[0]) return false;
  return true;
}

bool StripTextsEqual(const MountingPlaceRecord& a, const MountingPlaceRecord& b) {
  for (int k = 0; k < kMountingPlaceRails; ++k)
    if (!SameText(PlaceText(a, k), PlaceText(b, k))) return false;
  return true;
}

int MatchingStripTemplate(const MountingPlaceRecord& place, const StripFunctionTemplates& table) {
  for (int t = 0; t < Count(table); ++t)
    if (EqualsTemplate(place, table, t)) return t;
  return -1;
}

bool IsNewStripFunctionSet(const MountingPlaceRecord& place, const StripFunctionTemplates& table) {
  return !StripTextsEmpty(place) && MatchingStripTemplate(place, table) < 0;
}

// Works in two passes over the rows. The first gives template and no-text codes; the second gives
// each remaining set the next group code and hands it to all later rows with equal texts. With
// texts X, Y, X and no templates the codes become 97, 98, 97, so group letters follow list order,
// not table order.
void AssignStripTemplateCodes(const MountingPlaceRecord* places, int count, const int* order, int rows,
                              const StripFunctionTemplates& table, int* codes) {
  if (!places || !codes) return;
  // Zero also means "not coded yet" to the second pass, so old codes must go first.
  for (int i = 0; i < count; ++i) codes[i] = 0;
  auto numbered = [&](int row) {
    const int at = order ? order[row] : row;
    return at >= 0 && at < count && places[at].place_number > 0 ? at : -1;
  };
  if (!order) rows = count;
  for (int row = 0; row < rows; ++row) {
    const int at = numbered(row);
    if (at < 0) continue;
    const int t = MatchingStripTemplate(places[at], table);
    if (t >= 0) codes[at] = kFirstTemplateCode + t;
    // Tested after the match so that an empty place gets this code even if an empty template
    // equals it.
    if (StripTextsEmpty(places[at])) codes[at] = kNoStripTexts;
  }
  int group = kFirstGroupCode;
  for (int row = 0; row < rows; ++row) {
    const int at = numbered(row);
    if (at < 0 || codes[at] != 0) continue;
    // Starts at the row itself, which gives the first place of a group its code too.
    for (int later = row; later < rows; ++later) {
      const int other = numbered(later);
      if (other >= 0 && codes[other] == 0 && StripTextsEqual(places[at], places[other])) codes[other] = group;
    }
    ++group;
  }
}

std::string StripTemplateCodeText(int code) {
  char text[16] = " -";
  if (code >= kFirstTemplateCode && code < kFirstTemplateCode + kStripTemplates) {
    snprintf(text, sizeof text, "Sablon: %c", code);
  } else if (code >= kFirstGroupCode && code < kFirstGroupCode + 26) {
    snprintf(text, sizeof text, "Egyedi: %c", code);
  } else if (code >= kFirstGroupCode + 26) {
    // From the 27th group on there are two letters: 123 gives "aa", 148 "az", 149 "ba". When the
    // first letter would pass 'z' the text stays " -".
    const int tens = (code - kFirstGroupCode) / 26;
    const int first = 'a' - 1 + tens;
    const int second = code - 26 * tens;
    if (first <= 'z') snprintf(text, sizeof text, "Egyedi: %c%c", first, second);
  }
  return text;
}

bool InsertStripTemplate(StripFunctionTemplates& table, int at, const MountingPlaceRecord& place, int* existing) {
  const int count = Count(table);
  const int same = MatchingStripTemplate(place, table);
  // Set before the refusal, so a full table still reports an equal template, or -1.
  if (existing) *existing = same;
  if (count >= kStripTemplates || same >= 0) return false;
  if (at < 0 || at > count) at = at < 0 ? 0 : count;
  // Opens a gap by shifting count - at rows up; the check for a full table guarantees the extra
  // row.
  memmove(table.texts[at + 1], table.texts[at], sizeof table.texts[0] * static_cast<size_t>(count - at));
  memset(table.texts[at], 0, sizeof table.texts[at]);
  for (int k = 0; k < kMountingPlaceRails; ++k) strncpy(table.texts[at][k], PlaceText(place, k), kTextChars);
  table.count = count + 1;
  return true;
}

bool DeleteStripTemplate(StripFunctionTemplates& table, int at) {
  const int count = Count(table);
  if (at < 0 || at >= count) return false;
  memmove(table.texts[at], table.texts[at + 1], sizeof table.texts[0] * static_cast<size_t>(count - at - 1));
  // The last row is now a duplicate of its neighbour or the deleted set, so it is cleared.
  memset(table.texts[count - 1], 0, sizeof table.texts[0]);
  table.count = count - 1;
  return true;
}

// `to` is the index the row has afterwards: moving 0 to 2 in A B C D gives B C A D. The row is
// saved first because the shift overwrites it.
bool MoveStripTemplate(StripFunctionTemplates& table, int from, int to) {
  const int count = Count(table);
  if (from < 0 || from >= count || to < 0 || to >= count) return false;
  if (from == to) return true;
  char moved[kMountingPlaceRails][kStripTemplateText];
  memcpy(moved, table.texts[from], sizeof moved);
  if (from < to) memmove(table.texts[from], table.texts[from + 1], sizeof moved * static_cast<size_t>(to - from));
  else memmove(table.texts[to + 1], table.texts[to], sizeof moved * static_cast<size_t>(from - to));
  memcpy(table.texts[to], moved, sizeof moved);
  return true;
}

void ApplyStripTemplate(const StripFunctionTemplates& table, int t, MountingPlaceRecord& place) {
  if (t < 0 || t >= Count(table)) return;
  for (int k = 0; k < kMountingPlaceRails; ++k) {
    // Zeroed to the full field size, since strncpy writes no terminator after 32 characters.
    memset(place.rail_descriptions[k], 0, sizeof place.rail_descriptions[k]);
    strncpy(place.rail_descriptions[k], table.texts[t][k], kTextChars);
  }
}

bool CanCopyStripTexts(const MountingPlaceRecord* places, int count, const bool* selected, int current) {
  if (!places || !selected || current < 0 || current >= count || StripTextsEmpty(places[current])) return false;
  for (int i = 0; i < count; ++i)
    if (i != current && selected[i]) return true;
  return false;
}

bool CanClearStripTexts(const MountingPlaceRecord* places, int count, const bool* selected) {
  for (int i = 0; places && selected && i < count; ++i)
    if (selected[i] && !StripTextsEmpty(places[i])) return true;
  return false;
}

// The current place is skipped as it is the source; the whole field is copied, bytes behind the
// terminators included.
void CopyStripTexts(MountingPlaceRecord* places, int count, const bool* selected, int current) {
  if (!places || !selected || current < 0 || current >= count) return;
  for (int i = 0; i < count; ++i)
    if (i != current && selected[i])
      memcpy(places[i].rail_descriptions, places[current].rail_descriptions, sizeof places[i].rail_descriptions);
}

void ClearStripTexts(MountingPlaceRecord* places, int count, const bool* selected) {
  for (int i = 0; places && selected && i < count; ++i)
    if (selected[i]) memset(places[i].rail_descriptions, 0, sizeof places[i].rail_descriptions);
}

}  // namespace schemora
