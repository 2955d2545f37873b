// The plan stamp record: load with its older layouts, save, reset, and the next change mark.
#include "common/titleblock/stamp_data.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/messages.h>
#include <hubrix/page_services.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/base/version_text.h"
#include "common/titleblock/title_block_texts.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace common {
namespace {

const char kCurrentVersion[] = "V8.10";

constexpr int kGostFlag = 0x10000;
constexpr int kGostSegments = 12;

// Until SetPlanStampLocation is called the unit is 0, so loading yields the reset record and
// saving returns 0.
StampLocation& Location() {
  static StampLocation location;
  return location;
}

// Copies at most `limit` characters of a text slot of `width` bytes into a field of `size` bytes,
// always leaving room for the terminating zero.
void CopyField(char* out, size_t size, const char* in, size_t width, size_t limit) {
  memset(out, 0, size);
  size_t n = strnlen(in, width);
  if (n > limit) n = limit;
  // The last byte stays zero from the memset: a full 16-byte date slot copied into a 16-byte field
  // keeps 15 characters.
  if (n > size - 1) n = size - 1;
  memcpy(out, in, n);
}

// Takes the size from the array itself, so the bound cannot differ from the real field.
template <size_t N>
void CopyField(char (&out)[N], const char* in, size_t width, size_t limit) {
  CopyField(out, N, in, width, limit);
}

// The header texts that both older layouts carry, at their own offsets.
struct OldHeader {
  size_t number, code, date, name, kind, type, count, entries;
};

// The fields of one old change entry: offsets within the entry and their widths.
struct OldEntry {
  size_t size;
  size_t date, content, contentWidth, designer;
  bool hasBossAndController;
  size_t boss, controller;
};

// Rebuilds the record from an old layout described by the two offset tables. `old` must be a
// separate copy, because the record is zeroed before any text is read. Whatever the old layout
// does not carry, such as the staff names block, stays zero.
void Upgrade(const uint8_t* old, size_t oldSize, const OldHeader& h, const OldEntry& e) {
  PlanStampData& r = PlanStamp();
  memset(&r, 0, sizeof r);
  SetSlot(r.version, kCurrentVersion);
  r.record_size = kPlanStampBytes;
  auto text = [&](size_t at) { return reinterpret_cast<const char*>(old + at); };
  CopyField(r.drawing_number, text(h.number), 25, 25);
  CopyField(r.drawing_code, text(h.code), 25, 25);
  CopyField(r.date, text(h.date), 16, 16);
  // The width is what remains of the buffer, so an unterminated text cannot be read past its end;
  // the limit of 31 also stops it at the next text in the 1065-byte layout, where names lie 31
  // bytes apart (66, 97, 128).
  CopyField(r.plan_name, text(h.name), oldSize - h.name, 31);
  CopyField(r.plan_kind, text(h.kind), oldSize - h.kind, 31);
  CopyField(r.plan_type, text(h.type), oldSize - h.type, 31);
  int16_t count = 0;
  memcpy(&count, old + h.count, sizeof count);
  if (count < 0) count = 0;
  // Both old layouts end after exactly eight entries: 589 + 8 * 308 = 3053 and 161 + 8 * 113 =
  // 1065. A higher count would read beyond the buffer.
  if (count > 8) count = 8;
  r.change_count = count;
  for (int i = 0; i < count; ++i) {
    const uint8_t* entry = old + h.entries + static_cast<size_t>(i) * e.size;
    PlanChangeEntry& c = r.changes[i];
    // An old mark gives one character; the zeroed bytes behind it terminate the text.
    c.mark[0] = static_cast<char>(entry[0]);
    CopyField(c.date, reinterpret_cast<const char*>(entry + e.date), 16, 16);
    // The whole change text of the old entry, all of its characters.
    CopyField(c.content, reinterpret_cast<const char*>(entry + e.content), e.contentWidth, e.contentWidth);
    CopyField(c.designer, reinterpret_cast<const char*>(entry + e.designer), 31, 31);
    if (e.hasBossAndController) {
      CopyField(c.boss, reinterpret_cast<const char*>(entry + e.boss), 31, 31);
      CopyField(c.controller, reinterpret_cast<const char*>(entry + e.controller), 31, 31);
    }
  }
}

// Keeps the count within the changes array, since a stored record may hold any 16-bit value.
void ClampChangeCount(PlanStampData& r) {
  if (r.change_count < 0) r.change_count = 0;
  if (r.change_count > kPlanChangeEntries) r.change_count = kPlanChangeEntries;
}

int CurrentField() { return Module().settings ? Module().settings->current_field : 0; }

bool& BindsTexts() {
  static bool binds = true;
  return binds;
}

}  // namespace

void SetPlanStampLocation(const StampLocation& location) { Location() = location; }
const StampLocation& PlanStampLocation() { return Location(); }

void SetStampLoadBindsTexts(bool binds) { BindsTexts() = binds; }
bool StampLoadBindsTexts() { return BindsTexts(); }

PlanStampData& PlanStamp() {
  static PlanStampData* record = [] {
    static PlanStampData storage;
    PlanStampData* r = &storage;
    memset(r, 0, sizeof *r);
    return r;
  }();
  return *record;
}

// The placeholder texts are set once, on first use, and last only until LoadPlanStampData clears
// the whole block.
AssociatedPlanTexts& AssociatedPlans() {
  static AssociatedPlanTexts* texts = [] {
    static AssociatedPlanTexts storage;
    AssociatedPlanTexts* t = &storage;
    memset(t, 0, sizeof *t);
    const char* numbers[3] = {"Log-Plan", "Fitting-Plan", "Disposit-Plan"};
    const char* marks[3] = {"/L", "/F", "/D"};
    const char* dates[3] = {"Log-Date", "Fitting-Date", "Disposit-Date"};
    for (int i = 0; i < 3; ++i) {
      SetSlot(t->number[i], numbers[i]);
      SetSlot(t->mark[i], marks[i]);
      SetSlot(t->date[i], dates[i]);
    }
    return t;
  }();
  return *texts;
}

}  // namespace common

using common::PlanStamp;

void ResetPlanStampData(void) {
  PlanStampData& r = PlanStamp();
  memset(&r, 0, sizeof r);
  // The version stays empty here; SavePlanStampData fills it in before writing.
  r.drawing_number[0] = r.drawing_code[0] = r.date[0] = '?';
  r.plan_name[0] = r.plan_kind[0] = r.plan_type[0] = '?';
}

void UpgradePlanStampFrom3053(void) {
  uint8_t old[3053];
  // The raw segment lies in the record that Upgrade is about to clear, so it is copied out first.
  memcpy(old, &PlanStamp(), sizeof old);
  const common::OldHeader header{10, 35, 60, 76, 149, 222, 587, 589};
  // Entry offsets follow from the widths: content at 18 plus 73 gives designer at 91, then boss at
  // 122 and controller at 153, 31 bytes each.
  const common::OldEntry entry{308, 2, 18, 73, 91, true, 122, 153};
  common::Upgrade(old, sizeof old, header, entry);
}

void UpgradePlanStampFrom1065(void) {
  uint8_t old[1065];
  memcpy(old, &PlanStamp(), sizeof old);
  const common::OldHeader header{0, 25, 50, 66, 97, 128, 159, 161};
  // Here the content is 64 bytes wide, so the designer starts at 82 and the entry ends at 113,
  // with no boss or controller.
  const common::OldEntry entry{113, 2, 18, 64, 82, false, 0, 0};
  common::Upgrade(old, sizeof old, header, entry);
}

void LoadPlanStampData(void) {
  memset(&common::AssociatedPlans(), 0, sizeof(common::AssociatedPlanTexts));
  ResetPlanStampData();
  const common::StampLocation& at = common::Location();
  // Without a usable location the reset record stands, and the texts are still bound at the end.
  if (at.unit >= 1 && at.element >= 1) {
    PlanStampData& r = PlanStamp();
    int length = 0;
    // Reads straight into the record, which is larger than both old layouts, so their raw bytes
    // fit and can be converted in place.
    if (DataBaseSegmensRead(at.unit, at.level, at.element, at.segment, &r, sizeof r, &length) < 0) {
      ResetPlanStampData();
    } else if (common::SlotIs(r.version, common::kCurrentVersion)) {
      common::ClampChangeCount(r);
    } else if (common::SlotIs(r.version, "V7.00") && length == 3053) {
      UpgradePlanStampFrom3053();
    } else if (length == 1065) {
      // Recognised by length alone: this layout begins with the drawing number at offset 0, so the
      // version field holds part of that number.
      UpgradePlanStampFrom1065();
    } else if (common::CompareVersionText(r.version, sizeof r.version, common::kCurrentVersion) ==
               common::VersionOrder::Newer) {
      // A record of a newer program: shown as read, and the store is left alone from now on so
      // that nothing of this program overwrites it.
      NewVersionDetectedError(nullptr);
      SetDataBaseOnlyReadAble(at.unit);
      if (common::Module().ond) common::Module().ond->field_store_writable = 0;
      if (common::Module().host) common::Module().host->plan_writable = 0;
      // A newer record may count more entries than this array holds.
      common::ClampChangeCount(r);
    } else {
      // Any other combination is discarded, for example "V7.00" with a length that matches neither
      // old layout.
      ResetPlanStampData();
    }
  }
  if (common::StampLoadBindsTexts()) BindStampChangeTexts();
}

int SavePlanStampData(void) {
  PlanStampData& r = PlanStamp();
  // Version, size and count are set before the location is checked, so the record in memory
  // carries them even when 0 is returned.
  common::SetSlot(r.version, common::kCurrentVersion);
  r.record_size = kPlanStampBytes;
  common::ClampChangeCount(r);
  const common::StampLocation& at = common::Location();
  if (at.unit < 1) return 0;
  const ApplDllVezMu* host = common::Module().host;
  if (host && (host->system_flags & common::kGostFlag)) {
    // Under GOST the central library keeps two more stamp records in segments 11 and 12.
    int count = 0;
    int got = DataBaseGetSegmens(at.unit, at.level, at.element, &count, nullptr, 0);
    // An element that does not exist yet (no segments) is created with its segments below.
    if (got < 0 && got != -TABULON_ERROR_NO_ELEMENT) return 0;
    // The segment count is only ever raised. For an element that does not exist yet, count is
    // still 0, so it gets all 12 segments.
    if (count < common::kGostSegments &&
        DataBaseSetSegmens(at.unit, at.level, at.element, common::kGostSegments) < 0)
      return 0;
  }
  int result = DataBaseSegmensWrite(at.unit, at.level, at.element, at.segment, &r, sizeof r);
  if (result < 0) {
    char code[32];
    snprintf(code, sizeof code, "[%i]", result);
    SystemLogMap("PlanStampData write error", code);
    return 0;
  }
  // These follow-up steps run only after a successful write; a failure has already returned.
  DataBaseUnitCloseOpen(at.unit);
  ClearProjectTreePagesState(common::CurrentField());
  if (common::Module().ond) common::Module().ond->plan_changed = 1;
  return 1;
}

namespace common {
namespace {

// The mark of candidate number k in a style: 'a' lower case, 'A' upper case, '1' digits.
std::string CandidateMark(char style, int k) {
  if (style == '1') return std::to_string(k);
  auto letter = [&](int n) { return static_cast<char>(style + n - 1); };
  std::string mark;
  if (k <= 24) {
    mark += letter(k);
  } else if (k <= 49) {
    mark += style;
    // The first number of the block has no letter of its own: it takes the letter after the
    // last single-letter mark.
    mark += k == 25 ? letter(25) : letter(k - 25);
  } else {
    mark += letter(2);
    mark += k == 50 ? letter(25) : letter(k - 50);
  }
  return mark;
}

}  // namespace
}  // namespace common

// Continues the style prevailing in the existing marks. A null mark returns 1 untouched; a null
// record returns 1 with the mark emptied.
int MakeNextChangeMark(const PlanStampData* record, char* mark) {
  if (!mark) return 1;
  memset(mark, 0, 4);
  if (!record) return 1;
  // The record is const, so the count is clamped in a local copy.
  int count = record->change_count;
  if (count < 0) count = 0;
  if (count > kPlanChangeEntries) count = kPlanChangeEntries;
  int lower = 0, digits = 0, upper = 0;
  for (int i = 0; i < count; ++i) {
    const char* m = record->changes[i].mark;
    // Characters are counted, not marks, so "10" adds two digits.
    for (int c = 0; c < 3 && m[c]; ++c) {
      if (m[c] >= 'a' && m[c] <= 'z') ++lower;
      if (m[c] >= '0' && m[c] <= '9') ++digits;
      if (m[c] >= 'A' && m[c] <= 'Z') ++upper;
    }
  }
  // The extra point makes an empty record start with "A"; otherwise 0 >= 0 would choose lower
  // case. With entries present, ties go to lower case first, then to digits.
  int upperWeight = upper + (count == 0 ? 1 : 0);
  char style = 'A';
  if (lower >= upperWeight && lower >= digits) {
    style = 'a';
  } else if (digits >= upperWeight && digits >= lower) {
    style = '1';
  }
  std::string candidate;
  // Starts behind the entry count, so gaps are not refilled: marks A, B, D give count 3, candidate
  // "D" is taken and "E" is returned.
  for (int k = count + 1; k <= 63; ++k) {
    candidate = common::CandidateMark(style, k);
    bool taken = false;
    for (int i = 0; i < count && !taken; ++i) {
      const char* m = record->changes[i].mark;
      // Whole marks are compared, case included, so "A" does not block "AY" or "a".
      taken = std::string(m, strnlen(m, 3)) == candidate;
    }
    if (!taken) {
      common::SetSlot(mark, 4, candidate.c_str());
      return 0;
    }
  }
  // Reached when all candidates up to 63 are taken; the mark then repeats an existing one, which
  // the result 1 tells the caller.
  common::SetSlot(mark, 4, candidate.c_str());
  return 1;
}
