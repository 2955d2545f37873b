// The stamp field texts from the module's resource library.
#include "fields/stamp_field_texts.h"

#include <stdio.h>
#include <string.h>

#include "base/stampel_module.h"

namespace stampel {
namespace {

constexpr int kFirstCaptionString = 501;
constexpr int kLatestWordString = 640;
constexpr int kFirstColumnString = 543;
constexpr int kRelatedPlanString = 641;
constexpr int kCaptionLabelString = 405;
constexpr int kFirstPageKindString = 611;
// The column texts of the change placeholders: date, designer, department head, checker, content.
constexpr int kChangePlaceholderString[common::kStampChangeColumns] = {0, 600, 601, 602, 603, 548};

// A string of the resource library cut to at most limit - 1 characters ("" when missing).
std::string StampString(int id, int limit) {
  char text[256] = {0};
  if (Resources()) LoadStringA(Resources(), static_cast<UINT>(id), text, limit < 256 ? limit : 256);
  return text;
}

void PutStampText(char (&out)[kStampTextBytes], const std::string& text) {
  memset(out, 0, sizeof out);
  snprintf(out, sizeof out, "%s", text.c_str());
}

std::string Formatted(const char* format, const std::string& a, const std::string& b = "") {
  char text[256] = {0};
  snprintf(text, sizeof text, format, a.c_str(), b.c_str());
  return text;
}

std::string Numbered(const char* format, int n, const std::string& text) {
  char out[256] = {0};
  snprintf(out, sizeof out, format, n, text.c_str());
  return out;
}

}  // namespace

StampFieldTexts& FieldTexts() {
  static StampFieldTexts texts;
  return texts;
}

}  // namespace stampel

void LoadStampFieldTexts(void) {
  using namespace stampel;
  StampFieldTexts& t = FieldTexts();
  memset(&t, 0, sizeof t);
  const std::string latest = StampString(kLatestWordString, 256);
  for (int i = 0; i < common::kStampFirstChangeIndex; ++i)
    PutStampText(t.caption[i], StampString(kFirstCaptionString + i, kStampTextBytes));
  for (int k = 0; k < common::kStampChangeColumns; ++k) {
    const std::string column = StampString(kFirstColumnString + k, 41);
    for (int r = 1; r <= common::kStampChangeRows; ++r)
      PutStampText(t.caption[common::StampChangeFieldIndex(r - 1, k)], Numbered("%i. %s", r, column));
    PutStampText(t.caption[common::StampLatestChangeFieldIndex(k)], Formatted("%s %s", latest, column));
  }
  for (int i = 0; i < common::kStampFirstChangeIndex; ++i) {
    if (i == common::kSfLatestMark) PutStampText(t.placeholder[i], "<x>");
    else if (i == common::kSfScale) PutStampText(t.placeholder[i], "<M x:y>");
    else PutStampText(t.placeholder[i], Formatted("<%s>", StampString(kFirstCaptionString + i, 42)));
  }
  for (int r = 1; r <= common::kStampChangeRows; ++r)
    PutStampText(t.placeholder[common::StampChangeFieldIndex(r - 1, common::kScMark)], Numbered("<%i>", r, ""));
  PutStampText(t.placeholder[common::StampLatestChangeFieldIndex(common::kScMark)], "<x>");
  for (int k = 1; k < common::kStampChangeColumns; ++k) {
    const std::string column = StampString(kChangePlaceholderString[k], 39);
    for (int r = 1; r <= common::kStampChangeRows; ++r)
      PutStampText(t.placeholder[common::StampChangeFieldIndex(r - 1, k)], Numbered("<%i. %s>", r, column));
    PutStampText(t.placeholder[common::StampLatestChangeFieldIndex(k)], Formatted("<x. %s>", column));
  }
  for (int i = common::kStampRelatedPlanIndex; i < common::kStampFieldCount; ++i) {
    const std::string caption = StampString(kRelatedPlanString + (i - common::kStampRelatedPlanIndex), kStampTextBytes);
    PutStampText(t.caption[i], caption);
    PutStampText(t.placeholder[i], Formatted("<%s>", caption));
  }
  snprintf(t.captionLabel, sizeof t.captionLabel, "%s", StampString(kCaptionLabelString, sizeof t.captionLabel).c_str());
  for (int kind = 0; kind < kPageKindNames; ++kind)
    snprintf(t.pageKindName[kind], sizeof t.pageKindName[kind], "%s",
             StampString(kFirstPageKindString + kind, kPageKindNameBytes).c_str());
}
