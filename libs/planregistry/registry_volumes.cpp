// The registry's volume breaks and volume titles.
#include "registry_volumes.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include <windows.h>

#include "plans_lists_settings.h"

namespace planregistry {

namespace {

// The marker of a section written with the document groups at 20..147.
constexpr char kVolumeKindsKey[] = "Kinds";
// Compared as text on loading and written on every save. With any other value in the file, the
// kinds are read in the older numbering and shifted.
constexpr char kVolumeKindsValue[] = "2";

// The word and number are joined without a separator: "Field" and 3 give "Field3".
std::string VolumeKey(const char* word, int i) { return std::string(word) + std::to_string(i); }

// A value of the section; false when the key is absent, empty or ".".
bool VolumeValue(const char* file, const std::string& key, int* value) {
  char text[260] = {0};
  // The default "." makes an absent key look like one that holds ".", so one test covers both.
  GetPrivateProfileStringA(kRegistryVolumeSection, key.c_str(), ".", text, sizeof text, file);
  if (!text[0] || strcmp(text, ".") == 0) return false;
  *value = atoi(text);
  // Text that is no number still counts as present, with the value 0; for a field key the range
  // check in LoadVolumeBreaks then drops it.
  return true;
}

// A kind as the section holds it, in the numbering of now.
int CurrentVolumeKind(int stored, bool currentNumbering) {
  if (currentNumbering) return stored;
  // Stored 10 becomes 20 and 137 becomes 147, while 11, 12 and the kinds below 10 stay as they
  // are.
  if (stored == 10 || (stored >= 13 && stored <= 137)) return stored + 10;
  return stored;
}

}  // namespace

std::vector<VolumeBreak>& VolumeBreaks() {
  // One list for all callers, made on the first call; changes through the reference are seen by
  // the search, the editor and the save alike.
  static std::vector<VolumeBreak> breaks;
  return breaks;
}

int LoadVolumeBreaks(const char* settingsFile) {
  std::vector<VolumeBreak>& list = VolumeBreaks();
  // Emptied before the file name is checked, so a null name leaves no breaks from an earlier
  // project.
  list.clear();
  if (!settingsFile) return 0;
  char marker[16] = {0};
  GetPrivateProfileStringA(kRegistryVolumeSection, kVolumeKindsKey, "", marker, sizeof marker, settingsFile);
  const bool currentNumbering = strcmp(marker, kVolumeKindsValue) == 0;
  for (int i = 0;; ++i) {
    int field = 0;
    if (!VolumeValue(settingsFile, VolumeKey("Field", i), &field)) break;
    // A field out of range skips just this number and reading goes on, whereas a missing field key
    // ends the loop.
    if (field < 1 || field > 255) continue;
    VolumeBreak b;
    b.field = field;
    int kind = 0;
    if (VolumeValue(settingsFile, VolumeKey("PlanType", i), &kind)) {
      // The limit applies to the number as stored, before conversion: 137 in the older numbering,
      // 147 in the current one. The sequence is read only under a valid kind.
      if (kind >= 0 && kind <= 137 + (currentNumbering ? 10 : 0)) {
        b.planType = CurrentVolumeKind(kind, currentNumbering);
        int sequence = 0;
        if (VolumeValue(settingsFile, VolumeKey("Sequence", i), &sequence) && sequence >= 0 &&
            sequence <= kMaxBreakSequence)
          b.sequence = sequence;
      }
    }
    list.push_back(b);
  }
  return 0;
}

std::string VolumeBreakSectionText(const std::vector<VolumeBreak>& breaks) {
  std::vector<VolumeBreak> sorted = breaks;
  // The sort works on a copy and is stable, so breaks of the same field keep their order, which
  // decides which one FindVolumeBreak meets first.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const VolumeBreak& a, const VolumeBreak& b) { return a.field < b.field; });
  // The zero is added as a character, because one inside a string literal would end the text
  // there. A single break on kind 2 of field 5 gives "Kinds=2", "Field0=5" and "PlanType0=2".
  std::string text = std::string(kVolumeKindsKey) + "=" + kVolumeKindsValue + '\0';
  for (size_t i = 0; i < sorted.size(); ++i) {
    const int n = static_cast<int>(i);
    text += VolumeKey("Field", n) + "=" + std::to_string(sorted[i].field) + '\0';
    // A field break writes no sequence either, as loading ignores a sequence without a kind.
    if (sorted[i].planType < 0) continue;
    text += VolumeKey("PlanType", n) + "=" + std::to_string(sorted[i].planType) + '\0';
    if (sorted[i].sequence >= 0) text += VolumeKey("Sequence", n) + "=" + std::to_string(sorted[i].sequence) + '\0';
  }
  return text;
}

bool SaveVolumeBreaks(const char* settingsFile) {
  std::vector<VolumeBreak>& list = VolumeBreaks();
  bool written = false;
  if (settingsFile) {
    // The section call expects a second zero after the last line as the end of the list.
    const std::string text = VolumeBreakSectionText(list) + '\0';
    // The whole section is replaced, so higher-numbered keys of a formerly longer list don't
    // remain.
    written = WritePrivateProfileSectionA(kRegistryVolumeSection, text.data(), settingsFile) != FALSE;
  }
  // The list is emptied even when nothing was written; LoadVolumeBreaks has to run before the
  // breaks can be used again.
  list.clear();
  return written;
}

int FindVolumeBreak(int* index, int field, int* lastField, int planType, int* lastPlanType, int sortKey) {
  const std::vector<VolumeBreak>& list = VolumeBreaks();
  for (size_t i = 0; i < list.size(); ++i) {
    const VolumeBreak& b = list[i];
    if (b.field != field) continue;
    bool applies = false;
    if (b.planType < 0) {
      // A field break applies once: with lastField at -1 the first entry of field 5 matches and
      // stores 5, and the next entry of field 5 passes this break by.
      if (field != *lastField) {
        *lastField = field;
        *lastPlanType = -1;
        applies = true;
      }
    } else if (b.planType == planType) {
      if (b.sequence < 0) {
        if (planType != *lastPlanType) {
          *lastPlanType = planType;
          applies = true;
        }
      } else {
        // A break on a single plan compares the sort key directly and leaves both last values
        // alone.
        applies = b.sequence == sortKey;
      }
    }
    if (applies) {
      // The caller may pass null when it needs just the answer and not the position.
      if (index) *index = static_cast<int>(i);
      return 1;
    }
  }
  return 0;
}

bool& VolumeCountShown() {
  static bool shown = true;
  return shown;
}

void MakeVolumeTitle(int number, int count, char* buffer, size_t size) {
  // A size of 0 must be turned away here, as size - 1 below would wrap to a huge length.
  if (!buffer || size == 0) return;
  const PlansListsSettings& s = PlansLists();
  // With the texts "Volume ", "/" and ".", number 2 and count 3 give "Volume 2/3.", or "Volume 2."
  // while the count is not shown.
  std::string title = std::string(s.BreakPreText, strnlen(s.BreakPreText, sizeof s.BreakPreText)) +
                      std::to_string(number);
  if (VolumeCountShown())
    title += std::string(s.BreakSeparator, strnlen(s.BreakSeparator, sizeof s.BreakSeparator)) + std::to_string(count);
  title += std::string(s.BreakPostText, strnlen(s.BreakPostText, sizeof s.BreakPostText));
  const size_t n = std::min(title.size(), size - 1);
  memcpy(buffer, title.data(), n);
  buffer[n] = 0;
}

}  // namespace planregistry
