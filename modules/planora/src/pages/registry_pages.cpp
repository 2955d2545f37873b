// The registry pages (see registry_pages.h).
#include "pages/registry_pages.h"

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <drawcore/host_blocks.h>
#include <drawcore/records.h>
#include <drawcore/view.h>

#include "common/base/drawing_records.h"
#include "common/base/module_state.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/pages/page_titles.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "libs/planregistry/plans_lists_settings.h"
#include "libs/planregistry/registry_volume_list.h"
#include "libs/planregistry/registry_walk.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace planora {

const char* const kGostHeadings[3] = {"\xce\xe1\xee\xe7\xed\xe0\xf7\xe5\xed\xe8\xe5",
                                      "\xcd\xe0\xe8\xec\xe5\xed\xee\xe2\xe0\xed\xe8\xe5",
                                      "\xcf\xf0\xe8\xec\xe5\xf7\xe0\xed\xe8\xe5"};

namespace {

constexpr int kRegistryPagesLayer = 3;
constexpr int kRegistryTitlePosition = 4;   // centred
constexpr int kRegistryTextPosition = 3;    // left, centred across
constexpr int kRegistryCentredPosition = 4;
constexpr double kGostFirstRow = 255;
constexpr double kGostSecondHalf = 195;  // the second half of a GOST page starts this far left of the right edge
constexpr double kGostDescriptionAt = 61;

double RegistryFrameReal(const uint8_t* frame, size_t offset) {
  double value = 0;
  memcpy(&value, frame + offset, sizeof value);
  return value;
}

std::string RegistryCellText(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// The place's designation for the place column: the field of the place when it is not the
// entry's own field, then the place sign and the place.
std::string RegistryPlaceText(const planregistry::RegistryEntry& e) {
  char text[96] = {0};
  const common::ProjectStoreState& stores = common::Stores();
  if (e.placeField >= 1 && e.placeField <= 255 && e.placeField != e.field) {
    AppendFieldSign(text);
    const char* id = stores.fieldTable.field_ids[e.placeField - 1];
    strncat(text, id, strnlen(id, sizeof stores.fieldTable.field_ids[0]));
  }
  AppendPlaceSign(text);
  strncat(text, e.placeSign, strnlen(e.placeSign, sizeof e.placeSign));
  return text;
}

// The page writing shared by both layouts: the page in hand, the row position across the text
// direction, and the records written to layer 3.
class RegistryPageFlow {
 public:
  explicit RegistryPageFlow(const RegistryPageRun& run) : run_(run), s_(planregistry::PlansLists()) {
    frame_.area = ComputeRegistryPageArea(common::Module().host);
    frame_.gost = run.gost;
    frame_.direction = RegistryTextDirection(s_, run.gost);
    columns_ = LayOutRegistryColumns(s_);
    frame_.tableWidth = run.gost ? 0 : columns_.width;
    frame_.headerDist = s_.HeaderDist;
    frame_.page = run.firstPage;
    // The styles are written at the page's direction, each anchored as the layout places it.
    header_ = s_.headerText;
    field_ = s_.fieldText;
    main_ = s_.mainText;
    data_ = s_.dataText;
    header_.TextPosition = kRegistryTitlePosition;
    field_.TextPosition = main_.TextPosition = data_.TextPosition = kRegistryTextPosition;
    header_.TextDirection = field_.TextDirection = main_.TextDirection = data_.TextDirection = 0;
    result_.lastPage = run.firstPage;
    result_.pages = 1;
    if (run.draw) LoadPlanPageWithProgress(run.firstPage);
  }

  RegistryPagesResult Finish() {
    if (run_.draw && !finished_) {
      SavePlanPageWithProgress(frame_.page, s_.ContextEmblema);
      if (run_.pageSaved) run_.pageSaved(frame_.page);
    }
    finished_ = true;
    result_.stopped = !common::PageRunMayGoOn();
    if (result_.stopped) result_.full = false;
    return result_;
  }

  // No more rows: the page limit was reached, the run was stopped at a page's end, or a page could
  // not be stored.
  bool Full() const { return result_.full || result_.saveFailed; }

 protected:
  bool Fits(double height) const { return across_ + height <= frame_.Room() + 1e-9; }

  // The page is saved and the next one started (the counting pass only counts it); false at the
  // plan's page limit, where the registry ends.
  bool NextPage() {
    if (frame_.page >= common::PlanPageLimit()) {
      result_.full = true;
      return false;
    }
    if (run_.draw) {
      // A page that could not be stored ends the registry there: no later page is written past it.
      if (SavePlanPageWithProgress(frame_.page, s_.ContextEmblema) == common::kPlanPageNotStored) {
        finished_ = true;
        result_.saveFailed = true;
        return false;
      }
      if (run_.pageSaved) run_.pageSaved(frame_.page);
      // Stopped: the pages written stay, and no page of the earlier registry after them is begun.
      if (!common::PageRunMayGoOn()) {
        finished_ = true;
        result_.full = true;
        return false;
      }
    }
    ++frame_.page;
    result_.lastPage = frame_.page;
    ++result_.pages;
    across_ = 0;
    if (run_.draw) LoadPlanPageWithProgress(frame_.page);
    return true;
  }

  // A text at a position along and across the text direction.
  void Text(const TextStyleData& style, double along, double across, const char* text, bool pageTitleText = false) {
    if (!run_.draw || !text || !text[0]) return;
    double x = 0, y = 0;
    RegistryPoint(frame_, along, across, &x, &y);
    SetWriteGrafikType(pageTitleText ? common::kContextTextType : 0);
    SetWriteLayer(kRegistryPagesLayer);
    if (WriteTextRecord(style, x, y, frame_.direction, 0, text) && common::PageRunLiveRedraw()) TextDraw(1);
    SetWriteGrafikType(0);
  }

  // A closed rectangle from the row position, along the whole table (or from..to), height deep.
  void Frame(const LineStyleData& style, double height, double from = 0, double to = -1) {
    if (!run_.draw) return;
    if (to < 0) to = frame_.tableWidth;
    const double corners[5][2] = {{from, across_}, {from, across_ + height}, {to, across_ + height}, {to, across_}, {from, across_}};
    for (int i = 0; i < 5; ++i) {
      double x = 0, y = 0;
      RegistryPoint(frame_, corners[i][0], corners[i][1], &x, &y);
      AddPolylinePoint(i == 0 ? &style : nullptr, x, y);
    }
    SetWriteLayer(kRegistryPagesLayer);
    WritePolylineRecordAt(0, 0);
    if (common::PageRunLiveRedraw()) DrawSharedPolyline();
  }

  void Rule(const LineStyleData& style, double along, double height) {
    if (!run_.draw) return;
    double x = 0, y = 0;
    RegistryPoint(frame_, along, across_, &x, &y);
    AddPolylinePoint(&style, x, y);
    RegistryPoint(frame_, along, across_ + height, &x, &y);
    AddPolylinePoint(nullptr, x, y);
    SetWriteLayer(kRegistryPagesLayer);
    WritePolylineRecordAt(0, 0);
  }

  void PageTitle(const std::string& text) {
    if (run_.draw) AppendPageTitleText(text.c_str());
  }

  std::string FieldHeading(int field) const {
    const auto found = run_.fieldHeadings.find(field);
    return found == run_.fieldHeadings.end() ? std::to_string(field) + "." : found->second;
  }

  const RegistryPageRun& run_;
  const planregistry::PlansListsSettings& s_;
  RegistryFrame frame_;
  RegistryColumnLayout columns_;
  TextStyleData header_{}, field_{}, main_{}, data_{};
  double across_ = 0;
  RegistryPagesResult result_;
  bool finished_ = false;
};

// The standard layout: title, volume numbers, field headings with their frames, plan-type headings,
// column headings at the top of the table and of every page it continues on, one framed row per
// entry.
class StandardRegistryPages : public planregistry::RegistryRowSink, public RegistryPageFlow {
 public:
  explicit StandardRegistryPages(const RegistryPageRun& run) : RegistryPageFlow(run) {}

  // The title at the row position (the first row), the first volume's number one header distance
  // below it; the rows follow one header distance further down.
  void TitleRow() override {
    Text(header_, frame_.tableWidth / 2, across_, s_.HeadLine, s_.ContextName != 0);
    PageTitle(kRegistryPageTitle);
    across_ += s_.HeaderDist;
  }

  // A later volume's number stands at the row position of the page it starts, else half a header
  // distance below the last row.
  void VolumeTitleRow(int code, const char* title) override {
    if (Full()) return;
    bool newPage = false;
    if (code != planregistry::kFirstVolumeRow && !afterTitle_) {
      if (s_.NexVolumeNewPage || !Fits(FieldBlock())) newPage = NewPage();
    }
    if (Full()) return;
    const bool first = code == planregistry::kFirstVolumeRow || afterTitle_;
    Text(header_, frame_.tableWidth / 2, across_ + (first || newPage ? 0 : s_.HeaderDist / 2), title);
    // A volume that always starts a page of its own keeps the row: the field heading below it
    // leaves its gap.
    if (first || !s_.NexVolumeNewPage) across_ += s_.HeaderDist;
    else volumeAbove_ = true;
  }

  void FieldRow(int field) override {
    if (Full()) return;
    bool newPage = false;
    if (fields_ > 0 && (s_.MindenMezoUjLap || !Fits(FieldBlock()))) newPage = NewPage();
    SetProgressItemText(planregistry::RegistryProgressFieldText(field).c_str());
    if (Full()) return;
    // A gap above every field heading but the one at the top of a page.
    if (across_ > 0 || volumeAbove_) across_ += s_.HeaderDist;
    volumeAbove_ = false;
    const std::string heading = FieldHeading(field);
    Text(field_, s_.FieldDistXpl / 2, across_ + s_.FieldDist / 2, heading.c_str(), s_.ContextName != 0);
    PageTitle(heading);
    Frame(planregistry::PlansListsExtras().headingFrame, s_.FieldDist);
    across_ += s_.FieldDist;
    if (fields_ == 0 || newPage || headingsDue_) ColumnHeadings();
    ++fields_;
  }

  void SectionHeaderRow(const char* text, int) override {
    if (Full()) return;
    if (!Fits(s_.MainDist) && NewPage()) ColumnHeadings();
    if (Full()) return;
    Text(field_, s_.FieldDistXpl / 2, across_ + s_.MainDist / 2, text);
    across_ += s_.MainDist;
  }

  void EntryRow(int, const planregistry::RegistryEntry& e, int running) override {
    if (Full()) return;
    afterTitle_ = false;
    if (!Fits(s_.DataDist)) NewPage();
    if (Full()) return;
    if (headingsDue_) ColumnHeadings();
    Frame(s_.separatorLine, s_.DataDist);
    if (run_.draw) {
      std::vector<std::string> cells = planregistry::RegistryEntryCells(e, running);
      if (!cells[0].empty()) cells[0] = RegistryPlaceText(e);
      // The drawing type column: the entry carries no text of its own for it.
      cells[14].clear();
      for (int column = 0; column < planregistry::kRegistryColumns; ++column) {
        if (columns_.offset[column] < 0) continue;
        const double along = columns_.offset[column] + s_.columns[column].ColumnPlace;
        Text(data_, along, across_ + s_.DataDist / 2, cells[column].c_str());
      }
    }
    across_ += s_.DataDist;
  }

 private:
  // What a volume or a field needs below it on the page.
  double FieldBlock() const {
    return s_.FieldDist + s_.HeaderDist + s_.MainDist + s_.DataDist + (s_.TervtipusKulon ? s_.MainDist : 0);
  }

  bool NewPage() {
    if (!NextPage()) return false;
    headingsDue_ = true;
    afterTitle_ = false;
    return true;
  }

  void ColumnHeadings() {
    headingsDue_ = false;
    for (int column = 0; column < planregistry::kRegistryColumns; ++column) {
      if (columns_.offset[column] < 0) continue;
      const double along = columns_.offset[column] + s_.columns[column].ColumnPlace;
      Text(main_, along, across_ + s_.MainDist / 2,
           RegistryCellText(s_.columns[column].ColumnName, sizeof s_.columns[column].ColumnName).c_str());
    }
    Frame(planregistry::PlansListsExtras().headingFrame, s_.MainDist);
    across_ += s_.MainDist;
  }

  int fields_ = 0;
  bool headingsDue_ = false;
  bool afterTitle_ = true;  // no row since the title: volume 1 needs no page of its own
  bool volumeAbove_ = false;  // a volume number at the row position, not yet passed
};

// The GOST layout: three columns, the entries that are not place plans first and the place plans
// after them, two rows per entry, a page in two halves side by side.
class GostRegistryPages : public planregistry::RegistryRowSink, public RegistryPageFlow {
 public:
  explicit GostRegistryPages(const RegistryPageRun& run) : RegistryPageFlow(run) {
    frame_.area.margin = 0;
    halfLeft_ = 0;
  }

  void TitleRow() override {}
  void VolumeTitleRow(int, const char*) override {}
  void FieldRow(int) override {}
  void SectionHeaderRow(const char*, int) override {}
  void EntryRow(int, const planregistry::RegistryEntry& e, int) override {
    // The first page of a series and the last change row of a plan only.
    if (planregistry::IsPerPageRegistryKind(e.kind, e.field) && e.pageNumber > 1) return;
    if (e.changeRow == 1 || e.changeRow == 2) return;
    entries_.push_back(e);
  }

  void WriteAll() {
    Headings();
    for (int pass = 0; pass < 2 && !Full(); ++pass) {
      int lastField = -1, lastKind = -1;
      for (const planregistry::RegistryEntry& e : entries_) {
        if (!common::PageRunMayGoOn() || Full()) return;
        const bool place = e.kind == 2 || e.kind == 3;
        if (place != (pass == 1)) continue;
        const int kind = e.kind == 11 || e.kind == 12 ? 1 : e.kind;
        if (e.field != lastField) {
          const double block = s_.DataDist + s_.FieldDist + s_.DataDist + (s_.TervtipusKulon ? s_.DataDist : 0);
          if (lastField != -1 && (s_.MindenMezoUjLap ? across_ > 0 && !AtHeadingsOnly() : !Fits(block))) NextHalf(true);
          SetProgressItemText(planregistry::RegistryProgressFieldText(e.field).c_str());
          lastField = e.field;
          lastKind = -1;
        }
        if (s_.TervtipusKulon && !SameGroup(kind, lastKind)) {
          if (!Fits(s_.DataDist)) NextHalf(false);
          const bool fitting = s_.ElrendezSzerel && place && s_.planTypes[2].PlanTypeIs && s_.planTypes[3].PlanTypeIs;
          Frame(s_.separatorLine, s_.DataDist, halfLeft_, halfLeft_ + kGostRules[1] + 40);
          Text(field_, halfLeft_ + kGostDescriptionAt, across_ + s_.DataDist / 2, fitting ? s_.FittingPlans : e.title);
          across_ += s_.DataDist;
          lastKind = fitting ? planregistry::kFittingPlansMarker : kind;
        }
        if (!Fits(2 * s_.DataDist)) NextHalf(false);
        if (Full()) return;
        Entry(e);
      }
    }
  }

 private:
  bool SameGroup(int kind, int last) const {
    if (kind == last) return true;
    return last == planregistry::kFittingPlansMarker && (kind == 2 || kind == 3);
  }
  bool AtHeadingsOnly() const { return across_ <= s_.MainDist + 1e-9; }

  double Width() const { return kGostRules[1] + 40; }

  void Headings() {
    TextStyleData centred = data_;
    centred.TextPosition = kRegistryCentredPosition;
    for (int i = 0; i < 3; ++i) Text(centred, halfLeft_ + kGostHeadingAt[i], across_ + s_.MainDist / 2, kGostHeadings[i]);
    Frame(planregistry::PlansListsExtras().headingFrame, s_.MainDist, halfLeft_, halfLeft_ + Width());
    for (double rule : kGostRules) Rule(planregistry::PlansListsExtras().headingFrame, halfLeft_ + rule, s_.MainDist);
    across_ += s_.MainDist;
  }

  // The second half of the page, or a new page once both are full.
  void NextHalf(bool wholePage) {
    const double secondHalf = frame_.area.width - kGostSecondHalf;
    if (!wholePage && halfLeft_ == 0 && secondHalf >= Width()) {
      halfLeft_ = secondHalf;
      across_ = 0;
    } else {
      if (!NextPage()) return;
      halfLeft_ = 0;
    }
    Headings();
  }

  void Row() {
    Frame(s_.separatorLine, s_.DataDist, halfLeft_, halfLeft_ + Width());
    for (double rule : kGostRules) Rule(s_.separatorLine, halfLeft_ + rule, s_.DataDist);
  }

  void Entry(const planregistry::RegistryEntry& e) {
    TextStyleData centred = data_;
    centred.TextPosition = kRegistryCentredPosition;
    const double middle = s_.DataDist / 2;
    Row();
    Text(centred, halfLeft_ + kGostHeadingAt[0], across_ + middle, RegistryCellText(e.names.stamp1, sizeof e.names.stamp1).c_str());
    std::string description;
    if (e.kind == 2 || e.kind == 3) {
      description = RegistryPlaceText(e) + " " + RegistryCellText(e.placeDescription, sizeof e.placeDescription);
    } else {
      description = FieldHeading(e.field);
    }
    Text(data_, halfLeft_ + kGostDescriptionAt, across_ + middle, description.c_str());
    if (static_cast<unsigned char>(e.changeMark[0]) >= 1)
      Text(data_, halfLeft_ + kGostHeadingAt[2], across_ + middle, RegistryCellText(e.changeMark, sizeof e.changeMark).c_str());
    across_ += s_.DataDist;
    Row();
    Text(data_, halfLeft_ + kGostDescriptionAt, across_ + middle, RegistryCellText(e.names.stamp6, sizeof e.names.stamp6).c_str());
    char pages[32];
    snprintf(pages, sizeof pages, "%i %s", e.pageCount, "lap..");
    Text(centred, halfLeft_ + kGostHeadingAt[2], across_ + middle, pages);
    across_ += s_.DataDist;
  }

  std::vector<planregistry::RegistryEntry> entries_;
  double halfLeft_ = 0;
};

}  // namespace

RegistryPageArea ComputeRegistryPageArea(const ApplDllVezMu* host) {
  RegistryPageArea a;
  const DrawingSettingsBlock* d = host ? host->drawing_settings : nullptr;
  const uint8_t* frame = host ? static_cast<const uint8_t*>(host->stamp_area_block) : nullptr;
  if (!frame || !d) return a;
  int32_t bits = 0;
  memcpy(&bits, frame + 6, sizeof bits);
  if (!(bits & 1)) return a;
  const double leftMargin = RegistryFrameReal(frame, 10);
  a.width = d->frameMaxX - d->frameMinX - leftMargin;
  a.firstHeight = d->frameMaxY - d->frameMinY - 5 - RegistryFrameReal(frame, 18);
  a.otherHeight = d->frameMaxY - d->frameMinY - 5 - RegistryFrameReal(frame, 34);
  a.left = d->frameMinX + 5 + leftMargin;
  a.top = d->frameMaxY - 5;
  a.leftMargin = a.margin / 2;
  return a;
}

double RegistryFrame::Room() const {
  if (gost) return kGostFirstRow - (area.top - Height()) - area.margin;
  // Landscape rows run from the top less the header distance down to the bottom margin.
  if (direction == 0) return Height() - headerDist - area.margin;
  return area.width - 2 * area.margin;
}

double RegistryFrame::Centring() const {
  if (gost) return 0;
  const double extent = direction == 0 ? area.width - area.leftMargin - area.margin : Height() - 2 * area.margin;
  return (extent - tableWidth) / 2;
}

void RegistryPoint(const RegistryFrame& frame, double along, double across, double* x, double* y) {
  const RegistryPageArea& a = frame.area;
  const double bottom = a.top - frame.Height();
  along += frame.Centring();
  if (frame.gost) {
    *x = a.left + along;
    *y = kGostFirstRow - across;
  } else if (frame.direction == 0) {
    *x = a.left + a.leftMargin + along;
    *y = a.top - frame.headerDist - across;
  } else if (frame.direction > 0) {
    // Read upwards: the rows advance from the left edge, the line runs up the page.
    *x = a.left + a.leftMargin + across;
    *y = bottom + a.margin + along;
  } else {
    // Read downwards: the rows advance from the right edge, the line runs down the page.
    *x = a.left + a.width - a.margin - across;
    *y = a.top - a.margin - along;
  }
}

RegistryPagesResult LayOutRegistryPages(const RegistryPageRun& run) {
  planregistry::RegistryLayoutOptions options;
  if (const ProjectSettingsRecord* s = common::Module().settings) options.selectionMode = (s->registry_flags & 1) != 0;
  if (run.gost) {
    GostRegistryPages pages(run);
    planregistry::LayOutRegistry(run.volumeCount, &pages, options);
    pages.WriteAll();
    return pages.Finish();
  }
  StandardRegistryPages pages(run);
  planregistry::LayOutRegistry(run.volumeCount, &pages, options);
  return pages.Finish();
}

}  // namespace planora
