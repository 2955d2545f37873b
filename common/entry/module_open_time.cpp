// The planning-time log of a field: who worked on the plan with which program version, and for how
// long on each day. Level 0, element 10, segment 1 of the field store:
//   "V8.00", a zero byte, then items of a tag byte and a body:
//   254  37-byte program version text (scrambled)
//   253  31-byte user name (scrambled)
//   252  int16 year, byte month, byte day, int32 seconds of that day
// Any other tag ends the log.
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/base/version_text.h"
#include "common/entry/module_open.h"
#include "common/project/project_store.h"
#include "records/ond.h"

namespace common {
namespace {

constexpr int kLogElement = 10;
constexpr int kLogHeader = 7;
constexpr int kRestartLength = 63919;
constexpr int kVersionTag = 254, kUserTag = 253, kDayTag = 252;
constexpr int kVersionText = 37, kUserText = 31, kDayBody = 8;

// The shift of each character position; the cycle starts again after 33 positions.
constexpr uint8_t kShift[33] = {7,  19, 3,  41, 11, 29, 5,  53, 17, 2,  37, 23, 13, 47, 31, 43, 9,
                                61, 27, 15, 59, 33, 21, 39, 6,  49, 25, 57, 35, 14, 51, 45, 26};

struct Day {
  int year = 0, month = 0, day = 0;
  bool operator==(const Day& o) const { return year == o.year && month == o.month && day == o.day; }
};

Day Today() {
  SYSTEMTIME now;
  GetSystemTime(&now);
  return Day{now.wYear, now.wMonth, now.wDay};
}

std::string ReadText(const uint8_t* at, int width) {
  char text[40];
  memcpy(text, at, static_cast<size_t>(width));
  text[width] = 0;
  ScramblePlanningLogText(text, width, 255);
  return std::string(text, strnlen(text, static_cast<size_t>(width)));
}

void AppendText(uint8_t* log, int& length, int tag, const std::string& text, int width) {
  log[length] = static_cast<uint8_t>(tag);
  char* body = reinterpret_cast<char*>(log + length + 1);
  SetSlot(body, static_cast<size_t>(width), text.c_str());
  ScramblePlanningLogText(body, width, 1);
  length += 1 + width;
}

void AppendDay(uint8_t* log, int& length, const Day& d, int32_t seconds) {
  uint8_t* at = log + length;
  at[0] = kDayTag;
  int16_t year = static_cast<int16_t>(d.year);
  memcpy(at + 1, &year, 2);
  at[3] = static_cast<uint8_t>(d.month);
  at[4] = static_cast<uint8_t>(d.day);
  memcpy(at + 5, &seconds, 4);
  length += 1 + kDayBody;
}

void StartLog(uint8_t* log, int& length) {
  memset(log, 0, kLogHeader);
  memcpy(log, "V8.00", 6);
  length = kLogHeader;
}

// What the walk over a log finds.
struct LogSummary {
  std::string version, user;
  Day lastDay;
  bool lastIsDay = false;
  long long seconds = 0;
  int end = kLogHeader;  // where the last whole item ends
};

// Walks the items of a "V8.00" log; with scrambled false the texts are taken as they stand (the
// older "V7.00" log kept them in the clear).
template <class Visit>
int WalkItems(const uint8_t* log, int length, Visit visit) {
  int at = kLogHeader;
  while (at < length) {
    const int tag = log[at];
    const int body = tag == kVersionTag ? kVersionText : tag == kUserTag ? kUserText : tag == kDayTag ? kDayBody : -1;
    if (body < 0 || at + 1 + body > length) break;
    visit(tag, log + at + 1);
    at += 1 + body;
  }
  return at;
}

LogSummary Summarise(const uint8_t* log, int length) {
  LogSummary s;
  s.end = WalkItems(log, length, [&](int tag, const uint8_t* body) {
    if (tag == kVersionTag) {
      s.version = ReadText(body, kVersionText);
      s.lastIsDay = false;
    } else if (tag == kUserTag) {
      s.user = ReadText(body, kUserText);
      s.lastIsDay = false;
    } else {
      int16_t year;
      int32_t seconds;
      memcpy(&year, body, 2);
      memcpy(&seconds, body + 4, 4);
      s.lastDay = Day{year, body[2], body[3]};
      s.lastIsDay = true;
      s.seconds += seconds;
    }
  });
  return s;
}

}  // namespace

std::vector<PlanningLogItem> ReadPlanningLog(const uint8_t* log, int length) {
  std::vector<PlanningLogItem> items;
  if (!log || length < kLogHeader || !SlotIs(reinterpret_cast<const char*>(log), 6, "V8.00")) return items;
  WalkItems(log, length, [&](int tag, const uint8_t* body) {
    PlanningLogItem item{};
    item.tag = tag;
    if (tag == kDayTag) {
      int16_t year;
      memcpy(&year, body, 2);
      item.year = year;
      item.month = body[2];
      item.day = body[3];
      memcpy(&item.seconds, body + 4, 4);
    } else {
      SetSlot(item.text, ReadText(body, tag == kVersionTag ? kVersionText : kUserText).c_str());
    }
    items.push_back(item);
  });
  return items;
}

}  // namespace common

void ScramblePlanningLogText(char* text, int length, int direction) {
  if (!text) return;
  for (int i = 0; i < length && text[i]; ++i) {
    // The shift runs over the 255 non-zero byte values, so no character becomes the terminator.
    int c = static_cast<uint8_t>(text[i]) - 1;
    int k = common::kShift[i % 33];
    c = direction == 1 ? (c + k) % 255 : (c - k + 255) % 255;
    text[i] = static_cast<char>(c + 1);
  }
}

void ConvertPlanningTimeLogV700(uint8_t* log, int length) {
  if (!log || length < common::kLogHeader) return;
  memcpy(log, "V8.00", 6);
  common::WalkItems(log, length, [&](int tag, const uint8_t* body) {
    if (tag == common::kVersionTag || tag == common::kUserTag)
      ScramblePlanningLogText(reinterpret_cast<char*>(const_cast<uint8_t*>(body)),
                              tag == common::kVersionTag ? common::kVersionText : common::kUserText, 1);
  });
}

void AddPlanningTime(int seconds, uint8_t* log, int* length) {
  if (!log || !length) return;
  int len = *length;
  if (len > common::kPlanningLogBytes) len = common::kPlanningLogBytes;
  const bool current = len >= common::kLogHeader && common::SlotIs(reinterpret_cast<const char*>(log), 6, "V8.00");
  const bool older = len >= common::kLogHeader && common::SlotIs(reinterpret_cast<const char*>(log), 6, "V7.00");
  if (older) {
    ConvertPlanningTimeLogV700(log, len);
  } else if (!current) {
    common::StartLog(log, len);
  }
  common::LogSummary s = common::Summarise(log, len);
  len = s.end;
  const common::Day today = common::Today();
  if (len > common::kRestartLength) {
    // A full log starts again with the sum of all its time.
    long long total = s.seconds > 0x7FFFFFFF ? 0x7FFFFFFF : s.seconds;
    common::StartLog(log, len);
    common::AppendText(log, len, common::kVersionTag, "Total planing time:", common::kVersionText);
    common::AppendText(log, len, common::kUserTag, "- - -", common::kUserText);
    common::AppendDay(log, len, today, static_cast<int32_t>(total));
    s.version = "Total planing time:";
    s.user = "- - -";
    s.lastDay = today;
    s.lastIsDay = true;
  }
  const Ond* ond = common::Module().ond;
  if (ond) {
    std::string version(ond->installation_code, strnlen(ond->installation_code, sizeof ond->installation_code));
    if (!version.empty() && version != s.version) {
      common::AppendText(log, len, common::kVersionTag, version, common::kVersionText);
      s.lastIsDay = false;
    }
    std::string user(ond->user_name, strnlen(ond->user_name, sizeof ond->user_name));
    if (user != s.user) {
      common::AppendText(log, len, common::kUserTag, user, common::kUserText);
      s.lastIsDay = false;
    }
  }
  if (s.lastIsDay && s.lastDay == today) {
    int32_t sum;
    memcpy(&sum, log + len - 4, 4);
    sum += seconds;
    memcpy(log + len - 4, &sum, 4);
  } else {
    common::AppendDay(log, len, today, seconds);
  }
  *length = len;
}

void UpdatePlanningTimeLog(void) {
  const DWORD elapsed = GetTickCount() - common::ModuleOpen().planningStart;
  if (elapsed < 1000 || !common::Stores().fieldOpen) return;
  const int unit = common::Stores().fieldUnit;
  std::vector<uint8_t> log(common::kPlanningLogBytes, 0);
  int segments = 0;
  DataBaseGetSegmens(unit, 0, common::kLogElement, &segments, nullptr, 0);
  if (segments < 1) DataBaseSetSegmens(unit, 0, common::kLogElement, 1);
  int length = 0;
  if (DataBaseSegmensRead(unit, 0, common::kLogElement, 1, log.data(), common::kPlanningLogBytes, &length) < 0)
    length = 0;
  AddPlanningTime(static_cast<int>(elapsed / 1000), log.data(), &length);
  if (length > 0) DataBaseSegmensWrite(unit, 0, common::kLogElement, 1, log.data(), length);
}
