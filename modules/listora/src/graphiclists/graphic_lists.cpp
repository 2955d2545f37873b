// The page machinery of the graphic lists: placement of cells, pages started and saved, texts and
// polylines of the cells.
#include "graphiclists/graphic_lists.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <drawcore/view.h>

#include "base/listora_module.h"
#include "cells/list_page_frame.h"
#include "common/base/drawing_records.h"
#include "common/base/module_state.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/pages/page_titles.h"
#include "common/report/error_report.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "store/list_page_store.h"
#include "textlists/list_texts.h"
#include "walkers/list_walk_state.h"

namespace listora {
namespace {

constexpr int kPageLimitMessage = 502;
constexpr int kIncompleteText = 505;
constexpr double kSheetMargin = 5;
constexpr double kDefaultSheetTop = 297 - kSheetMargin;
constexpr int kScreenDrawMode = 3;
const char kIncompleteList[] = "A lista nem teljes: a fut\xe1s le\xe1llt, a kor\xe1" "bbi lapok megmaradtak.";

// Without an Ond block this does nothing, so callers return on their own after it.
void StopListRun() {
  if (Ond* ond = common::Module().ond) ond->OperationRunFlag = 0;
}

// The page files of the list kind above `count`, and the stored page count brought to it.
void RemovePagesAbove(int count) {
  // The last page to keep goes through the plan's current_page, set before DeleteSurplusPageFiles
  // because that call takes no argument. A count of 0 takes the other path, which deletes the
  // files one by one.
  common::PageNumbering& n = common::Pages();
  if (count >= 1) {
    if (PlanStateRecord* plan = common::Module().planState) plan->current_page = static_cast<int16_t>(count);
    DeleteSurplusPageFiles();
    return;
  }
  // No page at all: every page file of the kind goes.
  LoadPlanPageCounts_Listora();
  for (int page = 1; page <= n.pageCount; ++page) {
    char path[MAX_PATH];
    MakePlanPageFilePath(page, path);
    DeleteFileA(path);
  }
  // Zeroed only after the loop, whose bound it is, and then stored with the full page limit free
  // again.
  n.pageCount = 0;
  n.freePages = common::PlanPageLimit();
  SavePlanPageCounts();
}

}  // namespace

// One placement shared by the whole run: BeginGraphicList resets it, PlaceListCell moves it, and
// the cell coordinates are read from it.
CellPlacement& Placement() {
  static CellPlacement placement;
  return placement;
}

// Decides only, changes nothing. cellLeft is the left edge of the cell placed last, so its width
// is added before the new one: at 110 with width 40, another 40 ends at 190 and stays in the row
// if 190 is available. Height is not tested within a row. A cell wider than the page still gets a
// row, and one higher than the page a new page.
CellStep NextCellStep(const CellPlacement& p, double h, double w) {
  if (p.pageCount <= 0) return CellStep::NewPage;
  if (p.cellLeft + p.lastWidth + w <= p.availableWidth + kCellFitTolerance) return CellStep::SameRow;
  if (p.rowTop + p.rowHeight + h <= p.availableHeight) return CellStep::NewRow;
  return CellStep::NewPage;
}

double AvailableHeight(const ListPageFrame& frame, int page) {
  return page == 1 ? frame.height - frame.titleBand : frame.height;
}

bool FrameHoldsPage(const ListPageFrame& frame, double minX, double minY, double maxX, double maxY) {
  return maxX - minX >= frame.width + kSheetMargin && maxY - minY >= frame.height + frame.titleBand;
}

// The sheet's lower-left corner and height from the drawing-size block, false without one.
bool SheetOfHost(double* x, double* y, double* height) {
  // The outputs are written only on success; on false the caller's values stay.
  const ApplDllVezMu* host = Host();
  const DrawingSizeBlock* z = host ? host->drawing_size : nullptr;
  if (!z || z->sheetWidth <= 0 || z->sheetHeight <= 0) return false;
  *x = z->originX;
  *y = z->originY;
  *height = z->sheetHeight;
  return true;
}

// Measures against the current list page frame, so that must be computed first. A missing host or
// settings block counts as no page.
bool HostFrameHoldsPage() {
  const ApplDllVezMu* host = Host();
  const DrawingSettingsBlock* d = host ? host->drawing_settings : nullptr;
  return d && FrameHoldsPage(CurrentListPageFrame(), d->frameMinX, d->frameMinY, d->frameMaxX, d->frameMaxY);
}

double ListPageTop() {
  // Host and settings block are known to exist here, since HostFrameHoldsPage is false without
  // them.
  if (HostFrameHoldsPage()) return Host()->drawing_settings->frameMaxY - kSheetMargin;
  double x = 0, y = 0, height = 0;
  if (SheetOfHost(&x, &y, &height)) return y + height - kSheetMargin;
  return kDefaultSheetTop;
}

double CellLeftX() { return CurrentListPageFrame().left + Placement().cellLeft; }
// Rows are counted downwards while drawing y grows upwards, hence the subtraction: top 292 and
// rowTop 30 give 262.
double CellTopY() { return ListPageTop() - Placement().rowTop; }

// Any code outside 1..11 falls back to style 1. Code 2 has f 2 and g 1.2: width 0.7 x 2 = 1.4,
// height 1.3 x 2 x 1.2 = 3.12.
TextStyleData ListTextStyle(int code) {
  struct Style {
    int colour, position;
    double f, g, angle;
  };
  // Codes 1..9: width 0.7 f, height 1.3 f g; 10 and 11 their own sizes.
  static const Style kStyles[] = {
      {1, 3, 3, 1.0, 0},  {0, 3, 2, 1.2, 0}, {7, 3, 2, 1.2, 0}, {7, 5, 2, 1.2, 0},  {7, 1, 2, 1.2, 0},
      {7, 7, 2, 1.2, 90}, {1, 4, 4, 1.2, 0}, {7, 3, 2, 1.2, 90}, {7, 4, 2, 1.2, 0},
  };
  TextStyleData s;
  // Fields not set below stay 0, among them the direction of codes 10 and 11.
  memset(&s, 0, sizeof s);
  if (code == 10 || code == 11) {
    s.TextColor = code == 10 ? 0 : 7;
    s.TextPosition = 3;
    s.TextWidht = 1.2;
    s.TextHeigth = 3.6;
    return s;
  }
  const Style& t = kStyles[code >= 1 && code <= 9 ? code - 1 : 0];
  s.TextColor = t.colour;
  s.TextPosition = t.position;
  s.TextWidht = 0.7 * t.f;
  s.TextHeigth = 1.3 * t.f * t.g;
  s.TextDirection = t.angle;
  return s;
}

bool IsBitSet64(int bit, uint32_t low, uint32_t high) {
  // Keeps the shifts below within 0..31; bit 35 reads bit 3 of the high word.
  if (bit < 0 || bit > 63) return false;
  return bit < 32 ? (low >> bit) & 1u : (high >> (bit - 32)) & 1u;
}

std::string FieldText(const char* text, size_t size, int length) {
  // The field may fill its whole size without a terminating zero, so the search stops at size. A
  // length of 0 or less means no further cut.
  std::string s(text, strnlen(text, size));
  if (length > 0 && s.size() > static_cast<size_t>(length)) s.resize(static_cast<size_t>(length));
  return s;
}

std::string FormatNumber(const char* format, int value) {
  // Results longer than 63 characters are cut; the format must take exactly one int.
  char text[64];
  snprintf(text, sizeof text, format, value);
  return text;
}

std::string FormatReal(const char* format, double value) {
  char text[64];
  snprintf(text, sizeof text, format, value);
  return text;
}

// The result is itself a format for one int, left-aligned to three places, with list text 30 after
// the number.
std::string RotationFormat() { return std::string("%-3i") + ListText(30); }

}  // namespace listora

using namespace listora;

void LoadListLabels(void) { LoadListTexts(); }

void BeginGraphicList(int kind) {
  if (PlanStateRecord* plan = common::Module().planState) plan->plan_kind = kListPlanKind;
  LoadGraphicListPageState(kind);
  // A reference to the shared frame: the left edge corrected below is the one CellLeftX uses.
  ListPageFrame& frame = CurrentListPageFrame();
  frame = ComputeListPageFrame(Host());
  // A drawing frame that is no page (a picture's extents left in place) gives no left edge either:
  // the sheet's own then.
  if (!HostFrameHoldsPage()) {
    double x = 0, y = 0, height = 0;
    // Without a sheet size either, the left edge is 0 + 5.
    frame.left = (SheetOfHost(&x, &y, &height) ? x : 0) + kSheetMargin;
  }
  CellPlacement& p = Placement();
  // Drops the page count and the failed-save mark of an earlier run, so its pages are not saved or
  // counted here.
  p = CellPlacement();
  p.availableWidth = frame.width;
  p.availableHeight = AvailableHeight(frame, 1);
  FillListTitleBlock(kind);
}

// Returns -1 while the cell stays on the current page, 2 when a new page was started and also when
// the list stopped; 2 alone does not tell these apart. On a stop the position stays at the
// previous cell.
int PlaceListCell(double h, double w) {
  CellPlacement& p = Placement();
  switch (NextCellStep(p, h, w)) {
    case CellStep::SameRow:
      p.cellLeft += p.lastWidth;
      p.lastWidth = w;
      // The row takes the height of the cell placed last, and the next row starts below that
      // height.
      p.rowHeight = h;
      return -1;
    case CellStep::NewRow:
      p.rowTop += p.rowHeight;
      p.cellLeft = 0;
      p.rowHeight = h;
      p.lastWidth = w;
      return -1;
    case CellStep::NewPage: break;
  }
  // A page that could not be stored stops the list there: no later page is written past it.
  if (p.pageCount > 0 && SavePlanPageWithProgress(p.pageCount, 1) == common::kPlanPageNotStored) {
    p.saveFailed = true;
    StopListRun();
    return 2;
  }
  if (p.pageCount >= common::PlanPageLimit()) {
    WriteErrorReportMessage(kPageLimitMessage, -1, -1, -1);
    StopListRun();
    return 2;
  }
  ++p.pageCount;
  LoadPlanPageWithProgress(p.pageCount);
  p.rowTop = p.cellLeft = 0;
  p.rowHeight = h;
  p.lastWidth = w;
  const ListPageFrame& frame = CurrentListPageFrame();
  p.availableWidth = frame.width;
  // The first page has less room, by its title band, so the height is taken anew for each page.
  p.availableHeight = AvailableHeight(frame, common::CurrentPlanPage());
  return 2;
}

void DrawListText(int style, double x, double y, const char* text) {
  // Empty texts and those starting with '?' leave no record.
  if (!text || !text[0] || text[0] == '?') return;
  const TextStyleData s = ListTextStyle(style);
  if (WriteTextRecord(s, x, y, s.TextDirection, 0, text) && common::PageRunLiveRedraw()) TextDraw(kScreenDrawMode);
}

void DrawPolylineAt(double x, double y) {
  WritePolylineRecordAt(x, y);
  if (common::PageRunLiveRedraw()) LineDraw(kScreenDrawMode);
}

void DrawListCellFrame(const LineStyleData& style, double w, double h) {
  // Points are relative to the cell's top-left corner, with y negative downwards; the first
  // carries the line style and the fifth closes the frame. The cell must have been placed before.
  AddPolylinePoint(&style, 0, 0);
  AddPolylinePoint(nullptr, 0, -h);
  AddPolylinePoint(nullptr, w, -h);
  AddPolylinePoint(nullptr, w, 0);
  AddPolylinePoint(nullptr, 0, 0);
  DrawPolylineAt(CellLeftX(), CellTopY());
}

void FinishGraphicListPages(void) {
  const CellPlacement& p = Placement();
  // Read before FinishGraphicList, so the answer is that of the run itself.
  const bool stopped = !ListRunGoesOn();
  // The last page has no following cell to trigger its save, so it is stored here, unless its save
  // has already failed.
  if (p.pageCount > 0 && !p.saveFailed) SavePlanPageWithProgress(p.pageCount, 1);
  FinishGraphicList();
  if (stopped) {
    // A stopped list (by the user or at the page limit) keeps every page it did not reach.
    WriteErrorReportLine(REPORT_CONTINUATION, ModuleText(kIncompleteText, kIncompleteList).c_str());
    return;
  }
  // Only a complete list removes surplus pages; one that placed no cell has a count of 0 and loses
  // all its stored pages.
  RemovePagesAbove(p.pageCount);
}
