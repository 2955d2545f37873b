// The binding of the title-block texts to the records they show.
#include "common/titleblock/title_block_texts.h"

#include <stdio.h>
#include <string.h>

#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/project/project_store.h"
#include "common/titleblock/stamp_data.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"

namespace common {
namespace {

const char kEmpty[] = "";
constexpr int kGostFlag = 0x10000;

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

int PlanKind() { return Module().planState ? Module().planState->plan_kind : 255; }

void Point(int n, const char* text) { TitleBlockSlots().field[n] = text ? text : kEmpty; }

}  // namespace

TitleBlockTexts& TitleBlockSlots() {
  static TitleBlockTexts* table = [] {
    static TitleBlockTexts storage;
    TitleBlockTexts* t = &storage;
    for (const char*& f : t->field) f = kEmpty;
    return t;
  }();
  return *table;
}

const char* TitleBlockText(int n) {
  if (n < 0 || n >= kTitleBlockFields) return kEmpty;
  const char* text = TitleBlockSlots().field[n];
  return text ? text : kEmpty;
}

TitleBlockPageTexts& TitleBlockPageBuffers() { return B().page; }

char* TitleBlockTimeText() { return B().time; }

}  // namespace common

using common::Point;

void BindTitleBlockTexts(void) {
  common::Buffers& b = common::B();
  memset(b.date, 0, sizeof b.date);
  memset(b.time, 0, sizeof b.time);
  const int kind = common::PlanKind();
  const ProjectHeaderRecord& h = common::Stores().header;
  const char* projectTexts[7] = {h.text_84, h.text_126, h.text_157, h.text_188, h.text_219, h.text_250, h.text_281};
  Point(common::kTbProjectName, kind == 3 || kind == 4 ? common::kEmpty : h.name);
  Point(common::kTbProjectSecondName, h.second_name);
  for (int i = 0; i < 7; ++i) Point(common::kTbProjectText + i, projectTexts[i]);
  const FieldHeaderRecord& f = common::Stores().fieldHeader;
  Point(common::kTbFieldId, f.id);
  Point(common::kTbFieldName, f.name);
  Point(common::kTbFieldSecondName, f.second_name);
  SYSTEMTIME now;
  GetLocalTime(&now);
  DateString(b.date, now, 4);
  snprintf(b.time, sizeof b.time, "%ih %i' %i''.", now.wHour, now.wMinute, now.wSecond);
  Point(common::kTbDate, b.date);
  Point(common::kTbTime, b.time);
  const Ond* ond = common::Module().ond;
  Point(common::kTbHostVersion, ond ? ond->installation_code : common::kEmpty);
  common::TitleBlockPageTexts& p = b.page;
  Point(common::kTbPageNumber, p.pageNumber);
  Point(common::kTbPageTotal, p.pageTotal);
  Point(common::kTbFieldText, p.fieldText);
  Point(common::kTbPlacePanel, p.placePanel);
  Point(common::kTbPlaceName, p.placeName);
  Point(common::kTbFieldGroup, p.fieldGroup);
  Point(common::kTbFieldGroupText, p.fieldGroupText);
  BindStampChangeTexts();
}

void BindStampChangeTexts(void) {
  const int kind = common::PlanKind();
  const PlanStampData& r = common::PlanStamp();
  const bool noStamp = kind == 3 || kind == 4;
  const char* header[6] = {r.drawing_number, r.drawing_code, r.date, r.plan_name, r.plan_kind, r.plan_type};
  for (int i = 0; i < 6; ++i) Point(common::kTbDrawingNumber + i, noStamp ? common::kEmpty : header[i]);

  int count = r.change_count;
  if (count < 0) count = 0;
  if (count > kPlanChangeEntries) count = kPlanChangeEntries;
  const ApplDllVezMu* host = common::Module().host;
  const bool gost = host && (host->system_flags & common::kGostFlag);
  // The list shows the latest changes: the last four under GOST, the last eight otherwise; the
  // slots behind the last entry stay empty.
  int first = gost ? count - 4 : count - common::kPageChangeSlots;
  if (first < 0) first = 0;
  for (int i = 0; i < common::kPageChangeSlots; ++i) {
    int e = first + i;
    const PlanChangeEntry* c = e < count ? &r.changes[e] : nullptr;
    int slot = common::kTbChangeList + 4 * i;
    Point(slot, c ? c->mark : common::kEmpty);
    Point(slot + 1, c ? c->date : common::kEmpty);
    Point(slot + 2, c ? c->content : common::kEmpty);
    Point(slot + 3, c ? c->designer : common::kEmpty);
  }
  const PlanChangeEntry* latest = count > 0 ? &r.changes[count - 1] : nullptr;
  const char* latestTexts[6] = {common::kEmpty, common::kEmpty, common::kEmpty,
                                common::kEmpty, common::kEmpty, common::kEmpty};
  if (latest) {
    latestTexts[0] = latest->mark;
    latestTexts[1] = latest->date;
    latestTexts[2] = latest->content;
    latestTexts[3] = latest->designer;
    latestTexts[4] = latest->boss;
    latestTexts[5] = latest->controller;
  }
  for (int i = 0; i < 6; ++i) Point(common::kTbLatestChange + i, latestTexts[i]);
  Point(common::kTbLatestMark, latestTexts[0]);

  // Staff names: the signed-in user and the staff of the application record, or the plan's own
  // names while they are in use and replace the facility's (bit 1) or the field's (bit 2).
  const Ond* ond = common::Module().ond;
  const StampNamesBlock& n = r.names;
  const bool own = (n.flags & 1) && (n.flags & 6);
  const char* staff[5] = {common::kEmpty, common::kEmpty, common::kEmpty, common::kEmpty, common::kEmpty};
  if (own) {
    staff[0] = n.designer;
    staff[1] = n.controller;
    staff[2] = n.first_designer;
    staff[3] = n.editor;
    staff[4] = n.boss;
  } else if (ond) {
    staff[0] = ond->user_name;
    staff[1] = ond->controller;
    staff[2] = ond->first_designer;
    staff[3] = ond->editor;
    staff[4] = ond->boss;
  }
  // Cover pages and the chart tables show no designer and controller.
  if (kind == 1 || kind == 3 || kind == 4) staff[0] = staff[1] = common::kEmpty;
  for (int i = 0; i < 5; ++i) Point(common::kTbStaff + i, staff[i]);
  // The four facility texts that follow its staff texts, or the plan's own four.
  const ProjectHeaderRecord& h = common::Stores().header;
  const char* facility[4] = {h.text_188, h.text_219, h.text_250, h.text_281};
  const bool ownFurther = (n.flags & 1) && (n.flags & 2);
  for (int i = 0; i < 4; ++i) Point(common::kTbProjectText + 3 + i, ownFurther ? n.further[i] : facility[i]);

  common::AssociatedPlanTexts& a = common::AssociatedPlans();
  for (int i = 0; i < 3; ++i) {
    Point(common::kTbAssociated + 3 * i, a.number[i]);
    Point(common::kTbAssociated + 3 * i + 1, a.mark[i]);
    Point(common::kTbAssociated + 3 * i + 2, a.date[i]);
  }
}
