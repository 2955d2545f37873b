// The cabinet list and its plate cut-out plans.
#include "cabinets/cabinet_views.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <new>
#include <string>

#include <drawcore.h>
#include <hubrix/optical_terminals.h>

#include "base/listora_module.h"
#include "cells/cell_layout.h"
#include "cells/list_page_frame.h"
#include "common/base/drawing_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/pages/page_runs.h"
#include "common/pages/page_titles.h"
#include "graphiclists/graphic_lists.h"
#include "libs/datascope/element_access.h"
#include "libs/masterdialogs/cabinet_view_records.h"
#include "records/appl_dll_vez_mu.h"
#include "store/list_state.h"
#include "symbolsheets/symbol_sheets.h"
#include "textlists/list_texts.h"
#include "walkers/list_walk_state.h"
#include "walkers/list_walkers.h"

namespace listora {
namespace {

// Builds the cabinet list by handing DrawCabinetViews to the sheet builder, which then works on
// one symbol list entry per call. For a cabinet it reads the view list and front record, draws the
// front view, then goes through the further views. Each view's picture is put into the paste store
// first, by loading a segment or drawing the plate plan, and DrawCabinetView then places what lies
// there. The unit comes from the shared walk state and the cell sizes from Cells().
constexpr int kCabinetProgressText = 165;
constexpr int kFirstViewSegment = 11;
const LineStyleData kCabinetLine = {0, 1, 0};
const char kFrontView[] = "[El\xf5l n\xe9zet]";
const char kPlatePlan[] = "Lemez kiv\xe1g\xe1sterv";
const char kPlatePlanLabel[] = "Lemez kiv\xe1g\xe1sterv:";
const char kMarginLabels[4][12] = {"Bal oldal:", "Jobb oldal:", "H\xe1tul:", "El\xf5l:"};
const char kGroupLabel[] = "Csoport:";

// Owns its two strings but borrows record and list, which must outlive the draw call. count leaves
// out the front view, so a cabinet with count 2 has three cells.
struct CabinetView {
  const ArrangementRecord* record;
  int number;
  std::string name;
  std::string title;
  int count;       // further views
  int view;        // 0 the front view
  bool plate;
  const datora::CabinetViewList* list;
};

// Draws a closed arrow pointing right from (x, y): a shaft 1 high, a head 4 high, 8 long in total.
// The line style goes with the first point and the others pass null. Started at x0 + 2 it ends at
// x0 + 10, which leaves 2 before the name at x0 + 12.
void DrawArrow(double x, double y) {
  const double points[8][2] = {{0, 0}, {0, 0.5}, {6, 0.5}, {5, 2}, {8, 0}, {5, -2}, {6, -0.5}, {0, -0.5}};
  AddPolylinePoint(&kCabinetLine, x + points[0][0], y + points[0][1]);
  for (int i = 1; i < 8; ++i) AddPolylinePoint(nullptr, x + points[i][0], y + points[i][1]);
  AddPolylinePoint(nullptr, x, y);
  DrawPolylineAt(0, 0);
}

void DrawCabinetView(const CabinetView& v, bool pictureLoaded) {
  const CellLayout& c = Cells();
  const SzekrenyListSettings& k = c.values.szekrenyCells;
  const ArrangementRecord& r = *v.record;
  // 1. Progress.
  std::string progress = v.name + "-" + v.title;
  if (v.plate) progress += " -" + std::string(kPlatePlan);
  SetProgressItemText(progress.c_str());
  // 2. Scale.
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  const bool outline = OutlineBox(r, &minX, &minY, &maxX, &maxY);
  double scale = 1;
  if (v.plate) {
    // In scaled mode DrawPlateCutOut has already multiplied the plate by the chosen factor, so it
    // is placed at 1.0; another factor here would scale it twice. Otherwise the width and depth,
    // dimensions 0 and 2, are fitted into the fixed picture size.
    scale = k.scaledMode || !outline ? 1.0
                                     : ArrangementScale(false, 1.0, k.picture.fixedWidth, k.picture.fixedHeight,
                                                        r.dimensions[0], r.dimensions[2]);
  } else {
    scale = ArrangementScale(k.scaledMode != 0, k.picture.scale, k.picture.fixedWidth, k.picture.fixedHeight,
                             outline ? maxX : 0, outline ? maxY : 0);
  }
  // 3. The cell and the page title.
  const int placed = PlaceListCell(c.cellHeight, c.cellWidth);
  // The run is asked again once the cell is placed; if it has stopped, this view adds neither
  // titles nor drawing.
  if (!ListRunGoesOn()) return;
  if (v.view == 0 || placed == 2) AppendPageTitleText(v.name.c_str());
  AppendPageTitleText(v.title.c_str());
  if (v.plate) AppendPageTitleText(kPlatePlan);
  const double x0 = CellLeftX(), y0 = CellTopY();
  // 4. Rectangle, arrow and name.
  const ListPageFrame& frame = CurrentListPageFrame();
  if (!CellFillsPage(c.cellHeight, c.cellWidth, frame.height, frame.width))
    DrawListCellFrame(kCabinetLine, c.cellWidth, c.cellHeight);
  if (v.view == 0) {
    DrawListText(1, x0 + 2, y0 - 4, v.name.c_str());
  } else {
    DrawArrow(x0 + 2, y0 - 4);
    DrawListText(1, x0 + 12, y0 - 4, v.name.c_str());
  }
  // 5. The drawing at the scale.
  ArrangementPicture picture;
  picture.unit = -1;  // the paste store holds the view's drawing already
  picture.name = v.name;
  picture.keepLayer2 = k.keepLayer2 != 0;
  picture.ownText = k.ownText != 0 && !v.plate;
  // y falls down the page, so the origin is measured up from the cell's bottom edge: with a cell
  // height of 100 and offsetB 20, oy is y0 - 80.
  const double ox = x0 + c.offsetA, oy = y0 - c.cellHeight + c.offsetB;
  if (pictureLoaded) {
    ApplDllVezMu* host = Host();
    DrawingSettingsBlock* d = host ? host->drawing_settings : nullptr;
    // The scale sits in the host's shared settings just for this placement and goes back to 1.0
    // right after, so that later drawing is not scaled by it.
    if (d) d->scaleX = d->scaleY = scale;
    PlaceSymbolPicture(ox, oy, 0, !picture.keepLayer2);
    if (d) d->scaleX = d->scaleY = 1.0;
  }
  DrawArrangementPicture(picture, r, ox, oy, scale);
  // 6. The text column.
  const double x = x0 + c.pictureWidth + 2;
  // A running cursor: each block that is switched on moves it down by 4 per line, so a block that
  // is off leaves no gap.
  double y = y0 - 8;
  char heading[48];
  // With two further views the front view reads 1./3. and the last one 3./3.
  snprintf(heading, sizeof heading, "N\xe9zet: [%i./%i.]:", v.view + 1, v.count + 1);
  DrawListText(3, x, y, heading);
  DrawListText(1, x + 24, y, v.title.c_str());
  y -= 4;
  if (k.identifierText) {
    DrawListText(3, x, y, ListText(28));
    DrawListText(2, x + 20, y, FormatNumber("%-4i", v.number).c_str());
    y -= 4;
  }
  if (k.sizeTexts) {
    const char* labels[3] = {ListText(37), "Sz\xe9less\xe9g:", "M\xe9ly\xe9g:"};
    // The record's order is width, height, depth; the height is taken first to match the labels
    // above.
    const double sizes[3] = {r.dimensions[1], r.dimensions[0], r.dimensions[2]};
    for (int i = 0; i < 3; ++i, y -= 4) {
      DrawListText(3, x, y, labels[i]);
      DrawListText(2, x + 20, y, FormatReal("%6.1f [mm]", sizes[i]).c_str());
    }
    char ip[32] = {0};
    IPTextSet(r.ipCode, ip, sizeof ip);
    DrawListText(3, x, y, "IP v\xe9" "detts\xe9g:");
    DrawListText(2, x + 20, y, ip);
    y -= 4;
  }
  if (v.plate) {
    DrawListText(1, x, y, kPlatePlanLabel);
    y -= 4;
    for (int i = 0; i < 4; ++i, y -= 4) {
      DrawListText(3, x, y, kMarginLabels[i]);
      // Labels and margins are paired by index, so the label array must keep the order of the
      // list's margins.
      DrawListText(2, x + 20, y, FormatReal("%.1f [mm]", v.list->margins[i]).c_str());
    }
  }
  // 7. The groups of the front view.
  if (v.view == 0 && k.identifierText) WriteSymbolGroupNames(WalkState().unit, v.number, x, y, kGroupLabel);
}

// The plate plan of a view into the paste store: the plate record at the scale, the sample layout.
bool DrawPlateCutOut(const ArrangementRecord& view, const datora::CabinetViewList& list, double s) {
  // A local record is scaled, so the list's margins stay in millimetres for the text column.
  PlateCutOutRecord plate = datora::PlateRecordOf(view, list);
  plate.width *= s;
  plate.depth *= s;
  plate.topMargin *= s;
  plate.bottomMargin *= s;
  plate.rightMargin *= s;
  plate.leftMargin *= s;
  std::unique_ptr<PlateCutOutLayout> layout(new (std::nothrow) PlateCutOutLayout);
  if (!layout) return false;
  FillSamplePlateLayout(layout.get(), s);
  // Drawing goes to store 0 between the two switches. The clear removes the previous view's
  // picture, and a return before the switch back would leave later drawing going to store 0.
  DrawingDataAdress(0);
  grafik_layers_clear();
  // The last argument undoes the scale: s 0.5 gives 2.0, and an s that is not positive gives 1.0.
  LemezKivagasGraphfic(&plate, layout.get(), 0, s > 0 ? 1.0 / s : 1.0);
  DrawingDataAdress(1);
  return true;
}

}  // namespace

void FillSamplePlateLayout(PlateCutOutLayout* layout, double s) {
  memset(layout, 0, sizeof *layout);
  layout->count = 3;
  const double sizes[3][2] = {{40, 66}, {30, 44}, {16, 22}};
  for (int i = 0; i < 3; ++i) {
    layout->items[i].id = i;
    layout->items[i].number = 11 * (i + 1);
    layout->items[i].holeDiameter = sizes[i][0] * s;
    layout->items[i].outerDiameter = sizes[i][1] * s;
  }
}

// Views are numbered from 1 with the front view first, so plateView 3 matches v 1, the second
// further view. A plateView of 0 or 1 matches no further view.
bool IsPlateView(int v, int plateView) { return plateView >= 2 && v + 2 == plateView; }

}  // namespace listora

using namespace listora;

void DrawCabinetViews(int index) {
  const common::MasterDataState& md = common::MasterData();
  if (!md.symbolList || index < 0 || index >= md.symbolCount || md.symbolList[index].number < 1) return;
  const SymbolListItem& item = md.symbolList[index];
  const int unit = WalkState().unit;
  const SzekrenyListSettings& k = Cells().values.szekrenyCells;
  std::unique_ptr<datora::CabinetViewList> list(new datora::CabinetViewList);
  datora::ReadCabinetViewList(unit, 1, item.number, *list);
  ReadArrangementRecord(unit, 1, item.number, 2);
  // A copy, because the loop below overwrites the shared current record with each further view
  // while v points to this one.
  const ArrangementRecord front = common::CurrentArrangement();
  const std::string name = FieldText(item.name, sizeof item.name, std::min<int>(k.nameLength, kMaxNameLength));
  // The stored count is held between 0 and the named-view limit before it is used to index the
  // views.
  const int count = std::max(0, std::min(list->viewCount, datora::kMostNamedViews));
  CabinetView v{&front, item.number, name, kFrontView, count, 0, false, list.get()};
  DrawCabinetView(v, LoadSymbolPictureSegment(unit, item.number, 1));
  // The plate data at the chosen scale factor; the placing scale of the plate view follows it.
  const double factor = k.picture.scale;
  for (int view = 0; view < count && ListRunGoesOn(); ++view) {
    const ArrangementRecord& record = list->views[view].record;
    const bool plate = IsPlateView(view, list->plateView);
    // A factor that is not finite or not positive falls back to 1.0. Other views are loaded from
    // segment 11 on, so view 2 comes from segment 13, while the front view uses segment 1.
    const bool loaded = plate ? DrawPlateCutOut(record, *list, isfinite(factor) && factor > 0 ? factor : 1.0)
                              : LoadSymbolPictureSegment(unit, item.number, kFirstViewSegment + view);
    common::CurrentArrangement() = record;
    CabinetView further{&record, item.number, name,
                        "[" + FieldText(list->views[view].name, sizeof list->views[view].name, 67) + "]", count,
                        view + 1, plate, list.get()};
    DrawCabinetView(further, loaded);
  }
  // One step per cabinet, however many views it had.
  StepPageProgressBar(1);
}

void MakeCabinetList(void) {
  BuildSymbolSheet({kCellCabinets, kCabinetProgressText, "Szekr\xe9ny lista k\xe9sz\xedt\xe9s", &kCabinetDatabase, 1,
                    DrawCabinetViews});
}
