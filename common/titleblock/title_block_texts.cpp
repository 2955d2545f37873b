// The binding of the title-block texts to the records they show.
#include "common/titleblock/title_block_texts.h"

#include <stdio.h>
#include <string.h>

#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/project/project_store.h"
#include "common/titleblock/stamp_data.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"

namespace common {
namespace {

// Keeps one table of text pointers for the title block and decides which record or buffer each
// stamp field points at. BindTitleBlockTexts sets the names, date, time and page texts and ends
// with BindStampChangeTexts, which can also run alone when only the stamp data changed. The slots
// hold addresses, not copies, so new text in a bound buffer shows without another binding. The
// choice between sources is made while binding, however: a new plan kind, change count or names
// flag takes effect only after the next one.
const char kEmpty[] = "";
constexpr int kGostFlag = 0x10000;

// These must outlive the binding call because slots keep pointing into them; hence the static
// storage in B().
struct Buffers {
  char date[32];
  char time[32];
  TitleBlockPageTexts page;
};

Buffers& B() {
  static Buffers* b = [] {
    static Buffers storage;
    Buffers* x = &storage;
    memset(x, 0, sizeof *x);
    return x;
  }();
  return *b;
}

// 255 stands for no plan state; it matches none of the kinds tested below (1, 3 and 4), so such a
// plan is bound like an ordinary one.
int PlanKind() { return Module().planState ? Module().planState->plan_kind : 255; }

// Points the slot of the stamp field at a list index.
void BindStampFieldSlot(int index, const char* text) { TitleBlockSlots().field[StampFieldCode(index)] = text ? text : kEmpty; }

}  // namespace

TitleBlockTexts& TitleBlockSlots() {
  static TitleBlockTexts* table = [] {
    static TitleBlockTexts storage;
    TitleBlockTexts* t = &storage;
    // Filled on the first call, before a caller can see the table, so an unbound slot is never
    // null.
    for (const char*& f : t->field) f = kEmpty;
    return t;
  }();
  return *table;
}

const char* TitleBlockText(int n) {
  if (n < 0 || n >= kTitleBlockFields) return kEmpty;
  const char* text = TitleBlockSlots().field[n];
  // TitleBlockSlots hands out a writable table, so a null stored from elsewhere is caught here.
  return text ? text : kEmpty;
}

const char* TitleBlockFieldText(int index) { return TitleBlockText(StampFieldCode(index)); }

TitleBlockPageTexts& TitleBlockPageBuffers() { return B().page; }

char* TitleBlockTimeText() { return B().time; }

}  // namespace common

using common::BindStampFieldSlot;

void BindTitleBlockTexts(void) {
  common::Buffers& b = common::B();
  memset(b.date, 0, sizeof b.date);
  memset(b.time, 0, sizeof b.time);
  const int kind = common::PlanKind();
  const ProjectHeaderRecord& h = common::Stores().header;
  // Kinds 3 and 4 lose only the first facility name; the second one is bound for them too.
  BindStampFieldSlot(common::kSfFacilityName1, kind == 3 || kind == 4 ? common::kEmpty : h.name);
  BindStampFieldSlot(common::kSfFacilityName2, h.second_name);
  const FieldHeaderRecord& f = common::Stores().fieldHeader;
  BindStampFieldSlot(common::kSfFieldName1, f.name);
  BindStampFieldSlot(common::kSfFieldName2, f.second_name);
  SYSTEMTIME now;
  GetLocalTime(&now);
  DateString(b.date, now, 4);
  // The numbers are not padded: five past nine and seven seconds gives 9h 5' 7''.
  snprintf(b.time, sizeof b.time, "%ih %i' %i''.", now.wHour, now.wMinute, now.wSecond);
  BindStampFieldSlot(common::kSfPrintDate, b.date);
  BindStampFieldSlot(common::kSfPrintTime, b.time);
  // The texts of the page the page manager prepares before each output (PrepareStampTexts).
  common::TitleBlockPageTexts& p = b.page;
  // Only the addresses are taken here, so the page buffers may be filled or refilled afterwards.
  BindStampFieldSlot(common::kSfFieldSign, p.fieldText);
  BindStampFieldSlot(common::kSfPlaceSign, p.placePanel);
  BindStampFieldSlot(common::kSfPlaceName, p.placeName);
  BindStampFieldSlot(common::kSfPageNumber, p.pageNumber);
  BindStampFieldSlot(common::kSfPageTotal, p.pageTotal);
  BindStampFieldSlot(common::kSfFieldGroupSign, p.fieldGroup);
  BindStampFieldSlot(common::kSfFieldGroupName, p.fieldGroupText);
  BindStampChangeTexts();
}

void BindStampChangeTexts(void) {
  const char* const empty = common::kEmpty;
  const int kind = common::PlanKind();
  const PlanStampData& r = common::PlanStamp();
  const bool noStamp = kind == 3 || kind == 4;
  BindStampFieldSlot(common::kSfDrawingNumber, noStamp ? empty : r.drawing_number);
  BindStampFieldSlot(common::kSfDrawingCode, noStamp ? empty : r.drawing_code);
  BindStampFieldSlot(common::kSfDate, noStamp ? empty : r.date);
  BindStampFieldSlot(common::kSfPlanType, noStamp ? empty : r.plan_type);
  BindStampFieldSlot(common::kSfPlanKind, noStamp ? empty : r.plan_kind);
  BindStampFieldSlot(common::kSfPlanName, noStamp ? empty : r.plan_name);

  // The six columns of a change entry in list order (no entry: all empty).
  auto columns = [&](const PlanChangeEntry* c, const char* (&out)[common::kStampChangeColumns]) {
    out[common::kScMark] = c ? c->mark : empty;
    out[common::kScDate] = c ? c->date : empty;
    out[common::kScDesigner] = c ? c->designer : empty;
    out[common::kScHead] = c ? c->boss : empty;
    out[common::kScChecker] = c ? c->controller : empty;
    out[common::kScContent] = c ? c->content : empty;
  };
  int count = r.change_count;
  // The count comes from the record; limiting it to 0..kPlanChangeEntries keeps the indexes below
  // inside r.changes.
  if (count < 0) count = 0;
  if (count > kPlanChangeEntries) count = kPlanChangeEntries;
  const ApplDllVezMu* host = common::Module().host;
  // Without a host record the longer, non-GOST list applies.
  const bool gost = host && (host->system_flags & common::kGostFlag);
  // The list shows the latest changes: the last four under GOST, the last eight otherwise; the
  // rows behind the last entry stay empty.
  int first = gost ? count - 4 : count - common::kPageChangeSlots;
  if (first < 0) first = 0;
  for (int row = 0; row < common::kPageChangeSlots; ++row) {
    const int e = first + row;
    const char* texts[common::kStampChangeColumns];
    columns(e < count ? &r.changes[e] : nullptr, texts);
    for (int k = 0; k < common::kStampChangeColumns; ++k) BindStampFieldSlot(common::StampChangeFieldIndex(row, k), texts[k]);
  }
  const char* latest[common::kStampChangeColumns];
  // The latest change has slots of its own, apart from the list, and its mark goes into a second
  // slot as well.
  columns(count > 0 ? &r.changes[count - 1] : nullptr, latest);
  for (int k = 0; k < common::kStampChangeColumns; ++k) BindStampFieldSlot(common::StampLatestChangeFieldIndex(k), latest[k]);
  BindStampFieldSlot(common::kSfLatestMark, latest[common::kScMark]);

  // The staff and the four texts that follow them: the facility's from the project header, or the
  // plan's own names while they are in use and replace the facility's (bit 1); the field's only
  // from the plan's own names (bit 2), since the field header holds none.
  const StampNamesBlock& n = r.names;
  // Bit 1 alone or a replace bit alone changes nothing: flags 3 select the plan's names for the
  // facility only, flags 5 for the field only, and flags 6 for neither.
  const bool ownFacility = (n.flags & 1) && (n.flags & 2);
  const bool ownField = (n.flags & 1) && (n.flags & 4);
  const ProjectHeaderRecord& h = common::Stores().header;
  struct Staff {
    const char *head, *leadDesigner, *designer, *checker, *editor;
    const char* further[4];
  };
  const Staff own = {n.boss, n.first_designer, n.designer, n.controller, n.editor,
                     {n.further[0], n.further[1], n.further[2], n.further[3]}};
  // The initialisers go by position, so their order must follow the members of Staff and match
  // that of own; the numbers in the header's member names do not rise in that order.
  const Staff header = {h.text_219, h.text_157, h.text_84, h.text_126, h.text_188,
                        {h.text_250, h.text_281, h.text_312, h.text_343}};
  const Staff none = {empty, empty, empty, empty, empty, {empty, empty, empty, empty}};
  // A copy, because the designer and checker may be blanked next without touching own or header.
  Staff facility = ownFacility ? own : header;
  const Staff& field = ownField ? own : none;
  // Cover pages and the chart tables show no designer and checker of the facility.
  if (kind == 1 || kind == 3 || kind == 4) facility.designer = facility.checker = empty;
  auto bindStaff = [](const Staff& s, int headIndex) {
    const char* texts[9] = {s.head,       s.leadDesigner, s.designer,   s.checker,   s.editor,
                            s.further[0], s.further[1],   s.further[2], s.further[3]};
    // Relies on nine consecutive list indexes: i = 0 is the head, i = 4 the editor and i = 8 the
    // last further text. The assertion below checks only the distance between the two ends, so the
    // order in between must be kept by hand.
    for (int i = 0; i < 9; ++i) BindStampFieldSlot(headIndex + i, texts[i]);
  };
  static_assert(common::kSfFacilityCaption2 == common::kSfFacilityHead + 8 &&
                    common::kSfFieldCaption2 == common::kSfFieldHead + 8,
                "nine staff texts in list order");
  bindStaff(facility, common::kSfFacilityHead);
  bindStaff(field, common::kSfFieldHead);

  common::AssociatedPlanTexts& a = common::AssociatedPlans();
  // The plan constant serves both as the array index and as the field selector, so the constants
  // between the two bounds must be consecutive.
  for (int plan = common::kSrCircuitPlan; plan <= common::kSrLayoutPlan; ++plan) {
    BindStampFieldSlot(common::StampRelatedPlanFieldIndex(plan, common::kSrNumber), a.number[plan]);
    BindStampFieldSlot(common::StampRelatedPlanFieldIndex(plan, common::kSrMark), a.mark[plan]);
    BindStampFieldSlot(common::StampRelatedPlanFieldIndex(plan, common::kSrDate), a.date[plan]);
  }
}
