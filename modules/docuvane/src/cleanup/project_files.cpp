// The records, the rule and the number format of the project folder cleanup (see project_files.h).
#include "cleanup/project_files.h"

#include <stdio.h>
#include <string.h>

namespace docuvane {

namespace {

// Extensions stand in capitals because ProjectFileKindOf derives the small letter by adding 32.
constexpr struct {
  const char* extension;
  uint16_t bit;
} kProjectFileKinds[] = {{"TXT", kFileKindTxt}, {"KAB", kFileKindKab}, {"LIS", kFileKindLis},
                         {"MIS", kFileKindMis}, {"KES", kFileKindKes}, {"DBF", kFileKindDbf}};

}  // namespace

// The order of the tests is the rule: a needed file stays even when marked, and a user's mark wins
// over the settings. An unclassified KAB file has 0x0200, which shifted right by 5 gives 0x010,
// the setting bit after kDeleteTxt.
bool WillDeleteProjectFile(const ProjectFileRecord& r, int32_t settings) {
  if (r.Flags & kFileNeeded) return false;
  if (r.Flags & kFileMarkedForDelete) return true;
  // This branch always returns, so the kind bits of a record flagged not needed are never
  // consulted.
  if (r.Flags & kFileNotNeeded)
    return ((r.Flags & kFilePlanKindNotInUse) && (settings & kDeleteNoPlan)) ||
           ((r.Flags & kFileRemakeable) && (settings & kDeleteRemade));
  // Unclassified: the kind bits 0x100..0x2000 line up with their settings 0x008..0x100.
  return (((r.Flags & kFileKinds) >> 5) & settings) != 0;
}

bool IsFreelyMarkable(const ProjectFileRecord& r) {
  if (r.Flags & kFileNeeded) return false;
  if (r.Flags & kFileNotNeeded) return !(r.Flags & (kFilePlanKindNotInUse | kFileRemakeable));
  return !(r.Flags & kFileKinds);
}

// A raised stop ends the loop early and leaves partial sums; a null stop counts the whole
// inventory.
CleanupCount CountCleanup(const std::vector<ProjectFileRecord>& files, int32_t settings, bool storeWritable,
                          const std::atomic<int>* stop) {
  CleanupCount c;
  for (const ProjectFileRecord& r : files) {
    if (stop && *stop) break;
    if (r.Flags & kFileNeeded) continue;
    // Unclassified records count here too, since only kFileNeeded excludes a record.
    c.notNeededBytes += r.Size;
    ++c.notNeededCount;
    const bool marked = (r.Flags & kFileMarkedForDelete) != 0;
    if (marked) c.anyMarked = true;
    if (WillDeleteProjectFile(r, settings)) {
      c.willDelete = true;
      c.deleteBytes += r.Size;
      ++c.deleteCount;
    } else if (!marked && IsFreelyMarkable(r)) {
      c.canMark = true;
    }
  }
  // Only the answer is withdrawn; deleteBytes and deleteCount keep what the settings would remove.
  if (!storeWritable) c.willDelete = false;
  return c;
}

void FormatGroupedNumber(char* text, long long value, size_t size) {
  if (!text || size == 0) return;
  char out[48] = {0};
  size_t at = 0;
  // Negating in unsigned arithmetic keeps the lowest long long value defined.
  unsigned long long v = value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  if (value < 0) out[at++] = '-';
  // Groups of three, highest first; a group above the millions is written as it stands and
  // followed by a blank, every later one in three places with its leading zeros once a higher
  // group stands before it.
  const unsigned long long billions = v / 1000000000ULL;
  const unsigned groups[3] = {static_cast<unsigned>(v / 1000000ULL % 1000), static_cast<unsigned>(v / 1000ULL % 1000),
                              static_cast<unsigned>(v % 1000)};
  bool before = false;
  // 1234567890 gives billions 1 and groups 234, 567, 890, written as "1 234 567 890".
  if (billions) {
    at += static_cast<size_t>(snprintf(out + at, sizeof out - at, "%llu ", billions));
    before = true;
  }
  for (int g = 0; g < 3; ++g) {
    // The last group is never skipped, so 0 still prints as "  0".
    if (!before && groups[g] == 0 && g < 2) continue;
    // 1000 skips the millions, then prints "  1 000"; -5 becomes "-  5", the sign standing before
    // the padding.
    at += static_cast<size_t>(snprintf(out + at, sizeof out - at, before ? "%03u" : "%3u", groups[g]));
    if (g < 2) out[at++] = ' ';
    before = true;
  }
  snprintf(text, size, "%s", out);
}

uint16_t ProjectFileKindOf(const char* name) {
  const size_t n = name ? strlen(name) : 0;
  // At least four characters are needed before name[n - 4] may be read; a null name has length 0
  // and returns here.
  if (n <= 3 || name[n - 4] != '.') return 0;
  const char* ext = name + n - 3;
  for (const auto& k : kProjectFileKinds) {
    bool same = true;
    // Each letter is compared on its own, so mixed case such as "Txt" matches as well.
    for (int i = 0; i < 3 && same; ++i) same = ext[i] == k.extension[i] || ext[i] == k.extension[i] + 32;
    if (same) return k.bit;
  }
  return 0;
}

void SetFileDescription(ProjectFileRecord& r, const char* text) {
  snprintf(r.Description, sizeof r.Description, "%s", text ? text : "");
}

void AppendFileDescription(ProjectFileRecord& r, const char* text) {
  // The bound keeps used at 63 or less, so the size passed on is at least 1 and a full description
  // stays unchanged.
  const size_t used = strnlen(r.Description, sizeof r.Description - 1);
  snprintf(r.Description + used, sizeof r.Description - used, "%s", text ? text : "");
}

void FoldAsciiUpper(char* text) {
  for (; text && *text; ++text)
    if (*text >= 'a' && *text <= 'z') *text = static_cast<char>(*text - 32);
}

}  // namespace docuvane
