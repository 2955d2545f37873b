// Page titles and page marks: collecting them from the pages, storing them, and the pending title of
// a generated page.
#include "common/pages/page_titles.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/page_services.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/base/small_routines.h"
#include "common/base/version_text.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_source.h"
#include "common/project/designation_tools.h"
#include "common/titleblock/emblem_pages.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace common {
namespace {

// Walks the pages of the current plan, builds one title line and one mark word per page in the
// application record, and writes both to the segments of the current marker text source.
// CollectAllPageTitles drives the run: it loads each page, has SheetTitleLine read the records,
// and stores through SavePageTitleTexts, which goes on to SavePageMarks. Generated pages take
// another path, where AppendPageTitleText gathers parts in a static pending title and
// FlushPendingPageTitle adds the first part to the same title buffer. The plan's page source must
// be selected before anything is stored.
constexpr int kPageRunFlag = 0x10;
// Tested in page_state_flags, not in system_flags, where the same bit value means GOST.
constexpr int kMarksInUse = 0x10000;
constexpr int kListPageKind = 14;
constexpr int kListBox = 1652;
constexpr int kProgressItem = 12005;
// Context texts whose y reaches this limit are left out of the title line.
constexpr double kNoContextText = 640000.0;

const char kMarksVersion[] = "V9.10";

// The progress text of the collection: resource string 1203 of the module, loaded once.
const char* SearchingText() {
  static char text[64] = "lapon keres.....";
  static bool loaded = false;
  if (!loaded && Module().resources) {
    char loadedText[64] = {0};
    if (LoadStringA(Module().resources, 1203, loadedText, sizeof loadedText) > 0) SetSlot(text, loadedText);
    // Set even when the string could not be loaded, so the built-in text then stays for good.
    // Without a resource module the flag stays false and a later call tries again.
    loaded = true;
  }
  return text;
}

// List pages keep no page marks: their store holds the print selection where a plan keeps them.
bool MarksInUse() {
  return Module().host && (Module().host->page_state_flags & kMarksInUse) && CurrentPlanKind() != kListPageKind;
}

int CurrentField() { return Module().settings ? Module().settings->current_field : 0; }

struct ContextText {
  double y;
  std::string text;
};

// The title line of the loaded sheet and its mark word, in one walk over its records: the
// context texts in the order of their y (smallest first; equal y in record order).
std::string SheetTitleLine(uint32_t* marks) {
  const ApplDllVezMu* host = Module().host;
  std::string line;
  const int kind = CurrentPlanKind();
  // For these two kinds the line begins with the sheet text, ahead of the context texts. The
  // strnlen allows for a field that is filled without a terminator.
  if ((kind == 10 || kind == 12) && host->drawing_size)
    line = std::string(host->drawing_size->sheetText, strnlen(host->drawing_size->sheetText, sizeof host->drawing_size->sheetText));
  std::vector<ContextText> texts;
  const bool withMarks = MarksInUse();
  DrawingDataAdress(1);
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type != 0; type = next_record(DC_WALK_ALL, 1)) {
    int graphicType = GetGrafikType();
    // Marks come from records of every type, so this step has to precede the filter for context
    // texts.
    if (withMarks && marks) *marks |= PageMarkBitsOfGraphicType(graphicType);
    if (type != DC_REC_TEXT || graphicType != kContextTextType || !record_data_read(DC_REC_TEXT)) continue;
    const DrawingSettingsBlock* s = host->drawing_settings;
    // The negated test also drops a y that is not a number, which would break the ordering the
    // sort depends on.
    if (!(s->elementTextPoint.y < kNoContextText)) continue;
    texts.push_back({s->elementTextPoint.y, std::string(s->elementText, strnlen(s->elementText, sizeof s->elementText))});
  }
  std::stable_sort(texts.begin(), texts.end(), [](const ContextText& a, const ContextText& b) { return a.y < b.y; });
  for (const ContextText& t : texts) AppendContextTextToLine(line, t.text);
  return line;
}

// Cuts the text to the room left, less one byte for the terminator, so text beyond a full buffer
// is dropped without notice. The room is worked out from the string already there, so the buffer
// must be terminated beforehand; zeroing it at the start of a run sees to that.
void AppendToTitles(Ond* ond, const std::string& text) {
  size_t used = strnlen(ond->page_titles, sizeof ond->page_titles);
  size_t room = sizeof ond->page_titles - 1 - used;
  size_t n = text.size() < room ? text.size() : room;
  memcpy(ond->page_titles + used, text.data(), n);
  ond->page_titles[used + n] = 0;
}

void SetItemText(HWND window, int item, const char* text) {
  if (window) SetDlgItemTextA(window, item, text);
}

}  // namespace

void AppendContextTextToLine(std::string& line, const std::string& text) {
  int room = kPageTitleLine - static_cast<int>(line.size());
  // A line of 124 characters or more takes no further text, since 128 - 124 leaves only 4.
  if (room <= 4) return;
  if (!line.empty()) {
    line += "  /";
    room -= 3;
  }
  if (static_cast<int>(text.size()) > room) {
    // With a line of 100 characters the room is 28, and 25 after the separator. A text of 40 is
    // then cut to 22 characters plus the dots, which fills the line to exactly 128.
    int keep = room - 3 > 0 ? room - 3 : 0;
    line += text.substr(0, static_cast<size_t>(keep)) + "...";
  } else {
    line += text;
  }
}

// One pending title serves the whole module. It is reset by assigning a fresh object, which also
// forgets the slot that FindPageTitleSlot found.
PendingPageTitle& PendingTitle() {
  static PendingPageTitle title;
  return title;
}

}  // namespace common

void CollectAllPageTitles(HWND window, int fill) {
  ApplDllVezMu* host = common::Module().host;
  Ond* ond = common::Module().ond;
  if (!host || !ond) return;
  const common::PageStateTexts& t = common::PageStates();
  const bool keepView = common::PageSettingsDefaults() != nullptr && host->drawing_settings;
  double view[4] = {0, 0, 0, 0};
  // The view values are put aside across the page loads and written back after the run, before
  // ViewSet is called.
  if (keepView) memcpy(view, host->drawing_settings->viewValues, sizeof view);
  ond->page_title_length = 0;
  // Both buffers must start from zero: AppendToTitles adds behind what is already there, and old
  // marks of pages beyond the present count would be stored again.
  memset(ond->page_titles, 0, sizeof ond->page_titles);
  memset(ond->page_marks, 0, sizeof ond->page_marks);
  const int remembered = common::CurrentPlanPage();
  BeginWaitCursor();
  // The flag and the wait cursor cover the whole run and are both ended at the bottom, so an early
  // return added in between would leave them on.
  host->system_flags |= common::kPageRunFlag;
  if (fill) {
    // The page being worked on is stored before others are loaded, and loaded again after the
    // loop. Without fill neither is done here.
    SaveCurrentPlanPage(remembered);
    if (window) SendDlgItemMessageA(window, common::kListBox, LB_RESETCONTENT, 0, 0);
  }
  const common::PageNumbering& n = common::Pages();
  const int count = n.pageCount < common::PlanPageLimit() ? n.pageCount : common::PlanPageLimit();
  for (int page = 1; page <= count; ++page) {
    char progress[96];
    snprintf(progress, sizeof progress, "%3i. %s", page + n.pageOffset, common::SearchingText());
    common::SetItemText(window, common::kProgressItem, progress);
    common::LoadPlanPageForRun(page);
    uint32_t marks = 0;
    std::string line = common::SheetTitleLine(&marks);
    ond->page_marks[page - 1] = static_cast<int32_t>(marks);
    if (fill && window) {
      char head[64];
      snprintf(head, sizeof head, "%3i. ", page + n.pageOffset);
      const char* state = page > n.pageCount ? t.newPage : (page == remembered ? t.activePage : t.page);
      std::string row = std::string(head) + state + "\t:" + line;
      SendDlgItemMessageA(window, common::kListBox, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
    }
    // Each page adds a line break even when its title is empty, which keeps the lines in step with
    // the page numbers.
    common::AppendToTitles(ond, line + "\n");
  }
  if (fill) {
    LoadPlanPage(remembered);
    // List rows count from 0, so page 3 selects row 2.
    if (window && remembered >= 1 && remembered <= common::PlanPageLimit())
      SendDlgItemMessageA(window, common::kListBox, LB_SETCURSEL, static_cast<WPARAM>(remembered - 1), 0);
  }
  // Saving comes first because the load reads the same segments; the other way round it would
  // bring back the old titles.
  SavePageTitleTexts();
  LoadPlanMarkerText();
  if (window && common::Module().resources) {
    char done[128] = {0};
    if (LoadStringA(common::Module().resources, 1204, done, sizeof done) > 0) SetDlgItemTextA(window, common::kProgressItem, done);
  }
  if (keepView) {
    memcpy(host->drawing_settings->viewValues, view, sizeof view);
    ViewSet();
    SetSrollButtom();
  }
  host->system_flags &= ~common::kPageRunFlag;
  EndWaitCursor();
}

// The titles and the marks are stored where LoadPlanMarkerText reads them: the current plan's
// marker text source, which each plan's page source sets (the circuit pages' segments 5, 6 and 14
// of element 5, the cover pages' 3, 4 and 13 of the same element, the single-line pages' 3, 4 and 5
// of element 6). A fixed place would write one plan's titles over another's.
void SavePageTitleTexts(void) {
  Ond* ond = common::Module().ond;
  if (!ond) return;
  int length = static_cast<int>(strnlen(ond->page_titles, sizeof ond->page_titles));
  // A text that reaches the limit is not cut but counts as no text, and length 0 is stored.
  if (length >= common::kPageTitleBytes) length = 0;
  ond->page_title_length = length;
  const common::PlanMarkerTextSource& at = common::CurrentPlanMarkerTextSource();
  // List pages (plan kind 14) keep their print selection where a plan keeps its page marks: no
  // marks are stored for them.
  const PlanStateRecord* plan = common::Module().planState;
  const bool listPages = plan && plan->plan_kind == 14;
  if (at.unit > 0) {
    int32_t stored = length;
    // The length goes first. If that write fails, the text is written with length 0 and the line
    // index below stays at -1, so memory does not point to titles whose length was not stored.
    if (DataBaseSegmensWrite(at.unit, at.level, at.element, at.lengthSegment, &stored, sizeof stored) < 0) {
      length = 0;
      ond->page_title_length = 0;
    }
    DataBaseSegmensWrite(at.unit, at.level, at.element, at.textSegment, ond->page_titles, length);
  }
  // The line index (the application record is packed: its words are set one by one).
  const int pages = static_cast<int>(sizeof ond->page_title_line_starts / sizeof ond->page_title_line_starts[0]);
  for (int i = 0; i < pages; ++i) ond->page_title_line_starts[i] = -1;
  if (ond->page_title_length > 0) {
    // The call with 0 comes before the series of calls with 256, whose results are taken in order:
    // entry 0 belongs to page 1.
    NextPlanMarkerLine(0);
    for (int i = 0; i < pages; ++i) ond->page_title_line_starts[i] = NextPlanMarkerLine(256);
  }
  ClearProjectTreePagesState(common::CurrentField());
  if (!listPages) SavePageMarks();
}

void SavePageMarks(void) {
  Ond* ond = common::Module().ond;
  const common::PlanMarkerTextSource& at = common::CurrentPlanMarkerTextSource();
  if (!ond || !common::MarksInUse() || at.unit <= 0) return;
  int last = 0;
  // The search runs from the end so that unmarked pages between marked ones keep their words.
  // Marks on pages 2 and 5 give last = 5, and the words of pages 1 to 5 are stored.
  for (int page = common::kMaxPlanPages; page >= 1; --page)
    if (ond->page_marks[page - 1] != 0) {
      last = page;
      break;
    }
  int segments = 0;
  DataBaseGetSegmens(at.unit, at.level, at.element, &segments, nullptr, 0);
  // The element is given more segments only when there is a mark to store.
  if (segments < at.marksSegment && last > 0) DataBaseSetSegmens(at.unit, at.level, at.element, at.marksSegment);
  common::SetSlot(ond->page_marks_version, common::kMarksVersion);
  // One write covers the version text and the mark words, so page_marks must directly follow
  // page_marks_version in the record. For last = 5 the size is the version field plus 20 bytes.
  DataBaseSegmensWrite(at.unit, at.level, at.element, at.marksSegment, ond->page_marks_version,
                       static_cast<int>(sizeof ond->page_marks_version) + 4 * last);
}

void ClearPageTitleTexts(void) {
  Ond* ond = common::Module().ond;
  // The pending title is reset even when there is no application record.
  common::PendingTitle() = common::PendingPageTitle();
  if (!ond) return;
  ond->page_title_length = 0;
  memset(ond->page_titles, 0, sizeof ond->page_titles);
  memset(ond->page_marks, 0, sizeof ond->page_marks);
}

void AppendPageTitleText(const char* part) {
  if (!part) return;
  common::PendingPageTitle& p = common::PendingTitle();
  const size_t partLength = strlen(part);
  // Once a part has not fitted, overflow stays set and later parts go to the continuation however
  // short they are, which keeps the parts in order.
  if (!p.overflow) {
    size_t firstLength = strlen(p.first);
    // A first part of 60 and a new one of 50 give 60 + 3 + 50 = 113, so they are joined. With 100
    // and 30 the sum is 133, and the new part starts the continuation.
    if (firstLength + 3 + partLength < static_cast<size_t>(common::kPageTitleLine)) {
      if (firstLength > 0) AppendStringLimited(p.first, " /", sizeof p.first);
      AppendStringLimited(p.first, part, sizeof p.first);
      return;
    }
    p.overflow = true;
  }
  // The work is done on a copy, so the return below leaves no trailing separator in the stored
  // text. A continuation of 121 characters grows to 123 with the separator, the room is 4, and the
  // part is dropped.
  std::string c = p.continuation;
  const char* separator = c.empty() ? "/" : " /";
  if (c.size() + strlen(separator) + 3 < static_cast<size_t>(common::kPageTitleLine)) c += separator;
  int room = common::kPageTitleLine - 1 - static_cast<int>(c.size());
  if (room <= 4) return;
  if (static_cast<int>(partLength) > room) {
    // In an empty continuation the slash leaves a room of 126, so a longer part keeps 123
    // characters and ends in the dots.
    c += std::string(part, static_cast<size_t>(room - 3)) + "...";
  } else {
    c += part;
  }
  common::SetSlot(p.continuation, c.c_str());
}

int FindPageTitleSlot(void) {
  common::PendingPageTitle& p = common::PendingTitle();
  // Cleared first, so that a failing return cannot leave an earlier find standing. Style and
  // position keep their old values and count only while found is true.
  p.found = false;
  const ApplDllVezMu* host = common::Module().host;
  if (!host || !host->drawing_settings) return 0;
  // The scope object lives until the function returns, so the whole walk runs inside it.
  common::EmblemStoreScope scope;
  if (!scope.Begin(true)) return 0;
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type != 0; type = next_record(DC_WALK_ALL, 1)) {
    if (type != DC_REC_TEXT || GetGrafikType() != common::kTitleSlotGraphicType || !record_data_read(DC_REC_TEXT))
      continue;
    const DrawingSettingsBlock* s = host->drawing_settings;
    p.style = s->elementTextStyle;
    p.x = s->elementTextPoint.x;
    p.y = s->elementTextPoint.y;
    p.found = true;
    // The first matching text wins; later ones are not read.
    break;
  }
  return p.found ? 1 : 0;
}

void FlushPendingPageTitle(void) {
  Ond* ond = common::Module().ond;
  common::PendingPageTitle& p = common::PendingTitle();
  // Only the first part goes into the titles, as one line even when it is empty. The reset then
  // drops the continuation, the style and the slot position, so code that needs them must read
  // them before this call.
  if (ond) common::AppendToTitles(ond, std::string(p.first) + "\n");
  p = common::PendingPageTitle();
}
