// Step 2 after the page loop: the numbering of the field's page connection elements, their
// matching into pairs with the checks and their report, the work lines of the changed elements,
// the list file and the number register (see page_connects.h).
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "common/pages/page_runs.h"
#include "common/report/error_report.h"
#include "connect/link_texts.h"
#include "pagelinks/page_connects.h"
#include "records/project_settings_record.h"
#include "workfiles/page_work_files.h"

namespace analyra {
namespace {

using pageconnect::PageConnectRecord;

constexpr int kHighestNumber = 4095;
constexpr int kNumberRegisterElement = 11;

constexpr int kMessageOutOfRange = 703;
constexpr int kMessageDuplicate = 704;
constexpr int kMessageNoFreeNumber = 705;
constexpr int kMessagePointedAtByOthers = 706;
constexpr int kMessagePartnerPointsElsewhere = 708;
constexpr int kMessageNoPartnerNumber = 710;
constexpr int kMessageNoTarget = 713;
constexpr int kMessageTargetMoved = 714;
constexpr int kMessageNumberNotThere = 715;
constexpr int kMessageNameThrice = 720;
constexpr int kMessageNamePairRetargeted = 721;
constexpr int kMessagePairNamesDiffer = 724;

constexpr int kTextTarget = 458;
constexpr int kTextPointedBy = 459;
constexpr int kTextPartnerTarget = 460;
constexpr int kTextTargetFormat = 465;
constexpr int kTextNumbersFormat = 466;
constexpr int kTextLabel = 468;
constexpr int kTextOldTarget = 469;
constexpr int kTextNewTarget = 470;
constexpr int kTextOtherField = 718;
// An id for SharedString; the kText ids above go to LinkModuleString instead.
constexpr int kSharedTextPosition = 120;

// Without loaded settings the field is 0.
int CurrentField() {
  const ProjectSettingsRecord* s = common::Module().settings;
  return s ? s->current_field : 0;
}


std::string SharedString(int id) {
  char text[128] = {};
  VrSysString(id, text, sizeof text);
  return text;
}



// A name may fill all 64 characters without a terminating zero, so the length is bounded here.
std::string Label(const PageConnectRecord& r) { return std::string(r.connection_name, strnlen(r.connection_name, 64)); }

bool SamePlace(const PageConnectRecord& r, int page, int column, int row) {
  return r.page == page && r.column == column && r.row == row;
}
bool AtTarget(const PageConnectRecord& s, const PageConnectRecord& r) {
  return SamePlace(s, r.target_page, r.target_column, r.target_row);
}
// A target field of 0 counts as this field, so an element that has only a name can still be
// paired. IntoField is stricter: it needs the field written out and a target page.
bool InField(const PageConnectRecord& r, int field) { return r.target_field == 0 || r.target_field == field; }
bool IntoField(const PageConnectRecord& r, int field) { return r.target_field == field && r.target_page != 0; }

void Message(int id, const PageConnectRecord& r) { WriteErrorReportMessage(id, r.page, r.column, r.row); }
void Line(const std::string& text) { WriteErrorReportLine(REPORT_CONTINUATION, text.c_str()); }
void CellLine(const std::string& text, int field, int page, int column, int row) {
  WriteErrorReportCellRef(text.c_str(), 1, field, page, column, row);
}
// A locator line of the element: text 120 and its position.
void ElementLine(const PageConnectRecord& r, int field) {
  CellLine(SharedString(kSharedTextPosition) + " " + LinkPosition(field, r.page, r.column, r.row), field, r.page, r.column,
           r.row);
}
// "%s %s [%i -> %i]" at the record's target, with the text and the target's position.
void TargetLine(int text, const PageConnectRecord& r, int field) {
  char line[320];
  snprintf(line, sizeof line, "%s %s [%i -> %i]", LinkModuleString(text).c_str(),
           LinkPosition(field, r.target_page, r.target_column, r.target_row).c_str(), r.own_number, r.partner_number);
  CellLine(line, field, r.target_page, r.target_column, r.target_row);
}
void LabelLine(const PageConnectRecord& r) {
  if (!Label(r).empty()) Line(LinkModuleString(kTextLabel) + " " + Label(r));
}

// Only A's side is written, so a pair takes two calls. B must already have its own number, because
// it is copied as A's partner number; the changed mark is what gets A a work line later.
void Retarget(PageConnectRecord& a, const PageConnectRecord& b, int field) {
  a.target_field = static_cast<uint8_t>(field);
  a.target_page = b.page;
  a.target_column = b.column;
  a.target_row = b.row;
  a.partner_number = b.own_number;
  a.changed = 1;
}

// A pair by name: message 721 when A pointed at another element, then A points at B.
void PairByName(PageConnectRecord& a, const PageConnectRecord& b, int field) {
  // A target whose number already fits B is replaced silently. If A is 5 -> 7 and the element of
  // the same name has number 9, message 721 shows the old and the new target and A becomes 5 -> 9.
  if (IntoField(a, field) && a.partner_number != b.own_number) {
    Message(kMessageNamePairRetargeted, a);
    LabelLine(a);
    CellLine(LinkModuleString(kTextOldTarget) + " " + LinkPosition(field, a.target_page, a.target_column, a.target_row), field,
             a.target_page, a.target_column, a.target_row);
    CellLine(LinkModuleString(kTextNewTarget) + " " + LinkPosition(field, b.page, b.column, b.row), field, b.page, b.column,
             b.row);
  }
  Retarget(a, b, field);
}

}  // namespace

// Numbers already carried are claimed before any new one is handed out; otherwise a new element
// could be given a number that a later element in the list already has. The register must be empty
// on entry, as FinishPageConnects leaves it, or every carried number in it would be reported as a
// duplicate.
void NumberPageConnects() {
  std::vector<PageConnectRecord>& list = PageConnectList();
  // This has to run before the register is read, since the number is used there as an index. An
  // element set to 0 here gets a new number, and its changed mark, in the last loop.
  for (PageConnectRecord& r : list)
    if (r.own_number > kHighestNumber || r.own_number < 0) {
      Message(kMessageOutOfRange, r);
      r.own_number = 0;
    }
  common::PlanDataState& plan = common::PlanData();
  // Number n is bit n - 1 of the register, so number 10 is bit 1 of byte 1. Zero has no bit and
  // must be skipped before the call.
  auto used = [&plan](int n) { return (plan.numbers.taken[(n - 1) / 8] >> ((n - 1) % 8)) & 1; };
  for (PageConnectRecord& r : list) {
    if (r.own_number == 0) continue;
    // The first element in list order keeps the number; later ones drop to 0 and are numbered
    // afresh below.
    if (used(r.own_number)) {
      Message(kMessageDuplicate, r);
      r.own_number = 0;
      r.changed = 1;
    } else {
      SetDeviceNumberTaken(r.own_number, 1);
    }
  }
  for (PageConnectRecord& r : list) {
    if (r.own_number != 0) continue;
    int number = TakeFreeDeviceNumber();
    // The register has room for 4096 numbers, but a 12-bit grid field holds 0..4095: 4096 is no
    // number an element can carry.
    if (number > kHighestNumber) {
      SetDeviceNumberTaken(number, 0);
      number = 0;
    }
    // An element that gets no number stays in the list with 0, and the message is written for each
    // such element, with page -1 instead of a position.
    if (number == 0) WriteErrorReportMessage(kMessageNoFreeNumber, -1, 0, 0);
    r.own_number = static_cast<int16_t>(number);
    r.changed = 1;
  }
}

// The steps build on each other. Partner numbers are filled in from the positions first, because
// the pairing by name compares them; surplus names are altered before that pairing; and the checks
// run last, so they judge the targets and numbers that the pairing has left. Own numbers must have
// been given before.
void MatchPageConnects() {
  std::vector<PageConnectRecord>& list = PageConnectList();
  const int field = CurrentField();
  const size_t n = list.size();

  // 1. Targets to numbers.
  for (size_t i = 0; i < n; ++i) {
    PageConnectRecord& r = list[i];
    // Only a target position without a partner number is resolved here. Where both are present,
    // step 5 compares them, and the number wins over the position.
    if (r.target_field != field || r.target_page == 0 || r.partner_number != 0) continue;
    for (size_t j = 0; j < n; ++j)
      if (j != i && list[j].own_number != r.own_number && AtTarget(list[j], r)) {
        r.partner_number = list[j].own_number;
        r.changed = 1;
        break;
      }
  }

  // 2. Names used more than twice: the third and every further one gets a "*".
  std::vector<char> done(n, 0);
  // With the name X at entries 0, 3, 5 and 8, entry 3 is remembered, entry 5 triggers message 720
  // with the positions of 0 and 3, and 5 and 8 become X*. All four are then marked done, so the
  // renamed ones are not counted again. A name used only twice changes nothing.
  for (size_t i = 0; i < n; ++i) {
    if (done[i] || !InField(list[i], field) || Label(list[i]).empty()) continue;
    const std::string label = Label(list[i]);
    size_t remembered = n;
    int equal = 0;
    for (size_t j = 0; j < n; ++j) {
      if (j == i || done[j] || !InField(list[j], field) || Label(list[j]) != label) continue;
      ++equal;
      if (equal == 1) {
        remembered = j;
        continue;
      }
      if (equal == 2) {
        WriteErrorReportMessage(kMessageNameThrice, -1, 0, 0);
        Line(LinkModuleString(kTextLabel) + " " + label);
        ElementLine(list[i], field);
        ElementLine(list[remembered], field);
        done[i] = done[remembered] = 1;
      }
      PageConnectRecord& r = list[j];
      const size_t length = strnlen(r.connection_name, 64);
      // A name of 63 or 64 characters has its 63rd replaced by the star, so the text does not
      // outgrow the field; a shorter one gets the star appended.
      if (length >= 63) r.connection_name[62] = '*';
      else r.connection_name[length] = '*';
      ElementLine(r, field);
      done[j] = 1;
    }
  }

  // 3. Pairs by name.
  for (size_t i = 0; i < n; ++i) {
    if (!InField(list[i], field) || Label(list[i]).empty()) continue;
    for (size_t j = 0; j < n; ++j) {
      // The first other element with the same name is taken, and both directions are set. When the
      // outer loop reaches the second element of a plain pair, the two already point at each
      // other, so no further 721 is written.
      if (j == i || !InField(list[j], field) || Label(list[j]) != Label(list[i])) continue;
      PairByName(list[i], list[j], field);
      PairByName(list[j], list[i], field);
      break;
    }
  }

  // 4. Records without any target.
  for (const PageConnectRecord& r : list)
    if (r.target_field == 0 && r.target_page == 0) {
      // Elements paired by name have a target by now, so those reported here had neither a target
      // nor a namesake.
      Message(kMessageNoTarget, r);
      LabelLine(r);
    }

  // 5. Checks of the records that point into the field.
  for (size_t i = 0; i < n; ++i) {
    PageConnectRecord& r = list[i];
    if (!IntoField(r, field)) continue;
    if (r.partner_number != 0) {
      for (size_t j = 0; j < n; ++j) {
        const PageConnectRecord& s = list[j];
        // The number decides when it and the position disagree. If r points at number 7 in column
        // 10 but element 7 stands in column 14 of that row, message 714 is written and r's target
        // column becomes 14.
        if (j == i || s.own_number != r.partner_number || AtTarget(s, r)) continue;
        Message(kMessageTargetMoved, r);
        char line[320];
        // The module text is itself the format and has to take two strings, the old position
        // first.
        snprintf(line, sizeof line, LinkModuleString(kTextTargetFormat).c_str(),
                 LinkPosition(field, r.target_page, r.target_column, r.target_row).c_str(),
                 LinkPosition(field, s.page, s.column, s.row).c_str());
        CellLine(line, field, r.target_page, r.target_column, r.target_row);
        // A report line refers to one cell, so the new position gets a line of its own without
        // text.
        CellLine("", field, s.page, s.column, s.row);
        r.target_page = s.page;
        r.target_column = s.column;
        r.target_row = s.row;
        r.changed = 1;
      }
      bool there = false;
      // After the move above, this fails when no other element carries the partner number.
      for (size_t j = 0; j < n && !there; ++j)
        there = j != i && list[j].own_number == r.partner_number && AtTarget(list[j], r);
      if (!there) {
        Message(kMessageNumberNotThere, r);
        char line[320];
        snprintf(line, sizeof line, LinkModuleString(kTextNumbersFormat).c_str(), r.own_number, r.partner_number);
        Line(line);
        // With the number cleared, the same record also runs into message 710 just below. The
        // later checks are skipped for it, since they compare partner numbers.
        r.partner_number = 0;
        r.changed = 1;
      }
    }
    if (r.partner_number == 0) {
      Message(kMessageNoPartnerNumber, r);
      TargetLine(kTextTarget, r, field);
      continue;
    }
    for (size_t j = 0; j < n; ++j) {
      const PageConnectRecord& s = list[j];
      // The partner has to point back: with r as 5 -> 7 and s as 7 -> 9, message 708 shows both
      // targets.
      if (j == i || s.own_number != r.partner_number || s.partner_number == r.own_number) continue;
      Message(kMessagePartnerPointsElsewhere, r);
      TargetLine(kTextTarget, r, field);
      // TargetLine writes positions of the current field only, so a partner that leads into
      // another field gets its line built here, with that field's number and name.
      if (s.target_field != 0 && s.target_field != field) {
        Line(LinkModuleString(kTextOtherField));
        char line[320];
        snprintf(line, sizeof line, "%s (%3i:=%s) %s [%i -> %i]", LinkModuleString(kTextPartnerTarget).c_str(),
                 static_cast<int>(s.target_field), LinkFieldId(s.target_field).c_str(),
                 LinkPosition(s.target_field, s.target_page, s.target_column, s.target_row).c_str(), s.own_number,
                 s.partner_number);
        CellLine(line, s.target_field, s.target_page, s.target_column, s.target_row);
      } else {
        TargetLine(kTextPartnerTarget, s, field);
      }
    }
    bool first = true;
    for (size_t j = 0; j < n; ++j) {
      const PageConnectRecord& s = list[j];
      // Looks for third elements that claim r: with 5 and 7 paired and 9 -> 5, element 5 gets
      // message 706 and a line for 9. The message and r's own target are written once, before the
      // first such line.
      if (j == i || s.target_field != field || s.partner_number != r.own_number || s.own_number == r.partner_number)
        continue;
      if (first) {
        Message(kMessagePointedAtByOthers, r);
        TargetLine(kTextTarget, r, field);
        first = false;
      }
      char line[320];
      snprintf(line, sizeof line, "%s %s [%i -> %i]", LinkModuleString(kTextPointedBy).c_str(),
               LinkPosition(field, s.page, s.column, s.row).c_str(), s.own_number, s.partner_number);
      CellLine(line, field, s.page, s.column, s.row);
    }
  }

  // 6. Different names in a pair.
  std::fill(done.begin(), done.end(), 0);
  for (size_t i = 0; i < n; ++i) {
    const PageConnectRecord& r = list[i];
    if (done[i] || !IntoField(r, field)) continue;
    for (size_t j = 0; j < n; ++j) {
      const PageConnectRecord& s = list[j];
      // Both number and position must fit before names are compared. A name on one side only also
      // counts as different.
      if (j == i || s.own_number != r.partner_number || !AtTarget(s, r) || Label(s) == Label(r)) continue;
      WriteErrorReportMessage(kMessagePairNamesDiffer, -1, 0, 0);
      for (const PageConnectRecord* e : {&r, &s}) {
        char number[24];
        snprintf(number, sizeof number, " [%i]", e->own_number);
        CellLine(LinkModuleString(kTextLabel) + " " + Label(*e) + "; ---> " + LinkPosition(field, e->page, e->column, e->row) +
                     number,
                 field, e->page, e->column, e->row);
      }
      // Marking both ends keeps the pair from being reported again from the other side.
      done[i] = done[j] = 1;
    }
  }
}

// Pages count from 1. Elements without the changed mark are left out, and a page with none is not
// touched. A stop between pages leaves the lines of the earlier pages written.
void WritePageConnectWorkLines(int pages) {
  const std::vector<PageConnectRecord>& list = PageConnectList();
  for (int page = 1; page <= pages; ++page) {
    if (!common::PageRunMayGoOn()) return;
    std::string lines;
    for (const PageConnectRecord& r : list)
      if (r.page == page && r.changed)
        lines += ConnectWorkLine(r.own_number, r.column, r.row, r.partner_number, r.target_field, r.target_page,
                                 r.target_column, r.target_row);
    if (lines.empty()) continue;
    if (!AppendPageWorkLines(page, lines)) return;
  }
}

// The register is rebuilt from the elements on each run: cleared, filled by the numbering, and
// written last. Matching needs the numbers, and the work lines need the result of the matching.
void FinishPageConnects(int pages) {
  common::PlanDataState& plan = common::PlanData();
  memset(&plan.numbers, 0, sizeof plan.numbers);
  memcpy(plan.numbers.version, "V8.00", 6);
  // Reset after the clearing and before the numbering, so that at the end it reflects only what
  // this run did to the register.
  plan.numbersDirty = false;
  NumberPageConnects();
  MatchPageConnects();
  // A stop up to here leaves the work lines, the list file and the stored register as they were;
  // only the data in memory have changed.
  if (!common::PageRunMayGoOn()) return;
  WritePageConnectWorkLines(pages);
  WritePageWireFile();
  // If the run left the register unmarked, its stored element is deleted, so that numbers of an
  // earlier run do not remain.
  if (plan.numbersDirty) SaveDeviceNumberRegister();
  else DataBaseDeleteElem(common::Stores().fieldUnit, 0, kNumberRegisterElement);
}

}  // namespace analyra
