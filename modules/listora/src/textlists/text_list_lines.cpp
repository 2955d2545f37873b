// The line writers of the master-data text lists.
#include "textlists/text_list_lines.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/pages/page_runs.h"
#include "textlists/text_list_pages.h"

namespace listora {
namespace {

// The fields of one line: each copied from its column on, later ones over earlier ones; the end
// of the furthest field written.
class LineFields {
 public:
  LineFields() { ClearListLine(); }
  // The text of a field of that width (up to its zero).
  void Put(int column, const char* text, size_t width = kLineBytes) {
    TextListRun& r = TextList();
    if (!text || column >= kLineBytes - 1) return;
    const std::string field(text, strnlen(text, width < static_cast<size_t>(r.lineWidth) ? width : r.lineWidth));
    const size_t n = column + field.size() > kLineBytes - 1 ? kLineBytes - 1 - static_cast<size_t>(column) : field.size();
    memcpy(r.line + column, field.data(), n);
    if (column + static_cast<int>(n) > end_) end_ = column + static_cast<int>(n);
  }
  void PutNumber(int column, const char* format, int value) {
    char text[32];
    snprintf(text, sizeof text, format, value);
    Put(column, text);
  }
  // Zeros before the furthest field become spaces; the line is written with the page head and foot.
  void Write() {
    TextListRun& r = TextList();
    for (int i = 0; i < end_; ++i)
      if (r.line[i] == 0) r.line[i] = ' ';
    WriteListLine(0, WriteListPageHead, WriteListPageFoot);
  }

 private:
  int end_ = 0;
};

// A line that opens a new page repeats every level.
void RepeatLevelsOnANewPage(ListLineInput& in) {
  const TextListRun& r = TextList();
  if (r.pageLength < kNoPaging && r.lineCounter + 1 > r.pageLength - 3)
    for (bool& n : in.isNew) n = true;
}

void PutDatePair(LineFields& f, int column, int level, int element, const char* format) {
  char created[64], modified[64];
  ElementDatePair(LineInput().unit, level, element, format, created, modified, sizeof created);
  f.Put(column, created);
  f.Put(column + 20, modified);
}

bool Present(const ListLineInput& in, int level) { return in.numbers[level] != -1; }

void EndLine(ListLineInput& in) {
  for (bool& n : in.isNew) n = false;
  StepPageProgressBar(1);
}

}  // namespace

ListLineInput& LineInput() {
  static ListLineInput input;
  return input;
}

void ElementDatePair(int unit, int level, int element, const char* format, char* created, char* modified, int size) {
  SYSTEMTIME made, changed;
  if (DataBaseGetElemTime(unit, level, element, &made, &changed) < 0) {
    snprintf(created, static_cast<size_t>(size), "?");
    snprintf(modified, static_cast<size_t>(size), "?");
    return;
  }
  char text[64] = {0};
  DateString(text, made, 8);
  snprintf(created, static_cast<size_t>(size), format, text);
  if (made.wYear == changed.wYear && made.wMonth == changed.wMonth && made.wDay == changed.wDay &&
      made.wHour == changed.wHour && made.wMinute == changed.wMinute) {
    snprintf(modified, static_cast<size_t>(size), "         -");
    return;
  }
  text[0] = 0;
  DateString(text, changed, 8);
  snprintf(modified, static_cast<size_t>(size), format, text);
}

}  // namespace listora

using namespace listora;

void WriteMaterialListLine(int) {
  ListLineInput& in = LineInput();
  RepeatLevelsOnANewPage(in);
  LineFields f;
  if (in.isNew[1]) f.Put(1, in.names[1], sizeof in.names[1]);
  if (in.isNew[2]) f.Put(42, in.names[2], sizeof in.names[2]);
  if (Present(in, 3)) {
    f.Put(83, in.names[3], sizeof in.names[3]);
    f.Put(124, in.articleCode, sizeof in.articleCode);
  }
  if (in.isNew[2] && in.numbers[2] > 0) PutDatePair(f, 139, 2, in.numbers[2], " (%s)");
  if (Present(in, 3) && in.numbers[3] > 0) PutDatePair(f, 179, 3, in.numbers[3], " (%s)");
  if (in.isNew[2] && in.numbers[2] > 0) f.PutNumber(219, " [%5i]", in.numbers[2]);
  if (Present(in, 3) && in.numbers[3] > 0) f.PutNumber(227, "-[%5i]", in.numbers[3]);
  f.Write();
  EndLine(in);
}
