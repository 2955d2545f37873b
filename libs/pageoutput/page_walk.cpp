// The walks over a page's drawing stores.
#include "libs/pageoutput/page_walk.h"

#include <stdio.h>
#include <string.h>

#include <hubrix/messages.h>

#include "common/base/module_records.h"
#include "common/base/module_state.h"
#include "common/pages/page_format_shift.h"
#include "common/pages/page_manager.h"
#include "common/titleblock/emblem_pages.h"
#include "common/titleblock/title_block_texts.h"
#include "libs/pageoutput/line_labels.h"
#include "libs/pageoutput/packed_bitmaps.h"
#include "libs/pageoutput/print_job.h"
#include "libs/pageoutput/record_output.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace pageoutput {

namespace {

using common::Host;
DrawingSettingsBlock* Settings() { return Host() ? Host()->drawing_settings : nullptr; }

bool Aborted() { return Output().PrintAbortFlag != 0; }
bool Skipped(int type) { return type == DC_REC_GROUP_HEAD || type == DC_REC_GROUP_TAIL; }

// The 32 colours of the drawing-settings colour table, kept and put back.
struct ColourTable {
  int32_t colours[32];
  void Keep(const DrawingSettingsBlock& s) { memcpy(colours, s.colourTable, sizeof colours); }
  void Restore(DrawingSettingsBlock& s) const { memcpy(s.colourTable, colours, sizeof colours); }
};

// The store installed as store 1 for the time of a walk; the previous one put back at the end.
class StoreSwap {
 public:
  explicit StoreSwap(DrawingStoreDescriptor* store) : previousStore_(DrawingDataAdress(1)) {
    if (store) {
      previous_ = DrawingDataAdressExt(store, 1);
      installed_ = true;
    }
  }
  ~StoreSwap() {
    if (installed_) DrawingDataAdressExt(previous_, 1);
    DrawingDataAdress(previousStore_);
  }
  StoreSwap(const StoreSwap&) = delete;
  StoreSwap& operator=(const StoreSwap&) = delete;

 private:
  int previousStore_;
  DrawingStoreDescriptor* previous_ = nullptr;
  bool installed_ = false;
};

// One layer pass of a layered walk: every record of the filter but group heads and tails, each
// read and handed to OutputRecord when `take` accepts it; ends at the store's end or an abort.
template <typename Take>
void LayerPass(int filter, Take take) {
  rewind_record();
  for (int type = next_record(filter, 1); type != 0 && !Aborted(); type = next_record(filter, 1)) {
    if (Skipped(type)) continue;
    if (!record_data_read(type)) continue;
    if (take(type)) OutputRecord(type);
  }
}

bool HasBackgroundLayer() {
  const DrawingSizeBlock* z = Host() ? Host()->drawing_size : nullptr;
  if (!z) return false;
  for (int16_t state : z->layerStates)
    if (state == 2) return true;
  return false;
}

void StartBackgroundPass() {
  const DrawingSettingsBlock* s = Settings();
  if (s && s->backgroundDisplay) SetBackLight();
}

// The one or two layer walks of the current store, each layer pass walked once per entry of
// `passes` (the pass's rule for each record).
template <typename Pass>
void LayeredWalk(std::initializer_list<Pass> passes) {
  set_draw_maszk(1);
  if (HasBackgroundLayer()) {
    StartBackgroundPass();
    for (const Pass& pass : passes) LayerPass(DC_WALK_BACKGROUND, pass);
  }
  SetDrawLight();
  for (const Pass& pass : passes) LayerPass(DC_WALK_OTHER_LAYERS, pass);
}

// The enlarged single-line page format: no field, plan kind 6 and the host's single-line format
// record counting an enlarged format.
bool EnlargedSingleLineFormat() { return common::CurrentPlanKind() == 6 && SingleLinePageFormat().enlarged; }

}  // namespace

ComparedPage& Compared() {
  static ComparedPage page;
  return page;
}

bool IsPatternFill(int type) {
  const DrawingSettingsBlock* s = Settings();
  return s && (type == DC_REC_FILLED || type == DC_REC_FILLED_ARC || type == DC_REC_FILLED_ELLIPSE) &&
         s->elementFillStyle.brush.BrushStyle == 2;
}

namespace {
int FillGroup(int g) {
  if (g == 10102 || g == 10106 || g == 10112 || g == 10116) return -1;  // the main pass only
  if (g >= 10121 && g <= 10274) return (g - 10121) % 5;
  return -2;  // the fill pass only
}
}  // namespace

bool PatternFillInFillPass(int g) {
  const int group = FillGroup(g);
  return group == -2 || group == 0 || group == 1 || group == 3 || group == 4;
}

bool PatternFillInMainPass(int g) {
  const int group = FillGroup(g);
  return group == -1 || group == 0 || group == 2 || group == 3 || group == 4;
}

void OutputEmblemRecords(int separateFormat, DrawingSizeBlock* emblem, DrawingSizeBlock* page,
                         RecordOutputCallback output) {
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* s = Settings();
  if (!host || !s || !emblem || !output) return;
  if (separateFormat && !page) return;
  ColourTable colours;
  const bool oneColour = s->singleColourSwitch != 0;
  if (oneColour) {
    colours.Keep(*s);
    for (int32_t& c : s->colourTable) c = s->singleColour;
  }
  common::PageFormatShift& shift = common::PageFormat();
  const common::PageFormatShift keptShift = shift;
  if (page) {
    shift.active = true;
    shift.horizontal = page->sheetWidth - emblem->sheetWidth;
    shift.vertical = page->sheetHeight - emblem->sheetHeight;
    shift.offsetX = page->drawingScale * page->originX - emblem->originX;
    shift.offsetY = page->drawingScale * page->originY - emblem->originY;
  }
  DrawingSizeBlock* const current = host->drawing_size;
  double pageScale = 0;
  if (separateFormat) {
    pageScale = page->drawingScale;
    common::ScalePageViewWindow(1);
    host->drawing_size = emblem;
    page->drawingScale = emblem->drawingScale;
  }
  {
    StoreSwap store(&common::Emblem().descriptor);
    DrawingSizeBlock* z = host->drawing_size;
    const double originX = z->originX, originY = z->originY;
    if (page) {
      z->originX += shift.offsetX;
      z->originY += shift.offsetY;
    }
    const bool singleLine = !separateFormat && EnlargedSingleLineFormat();
    if (singleLine) {
      shift.active = true;
      shift.horizontal = z->sheetWidth - 420;
      shift.vertical = z->sheetHeight - 297;
      shift.offsetX = z->drawingScale * z->originX + 13.0;
      shift.offsetY = z->drawingScale * z->originY + 37.0;
      common::ScalePageViewWindow(1);
    }
    SYSTEMTIME now;
    GetLocalTime(&now);
    snprintf(common::TitleBlockTimeText(), 32, "%ih %i' %i''.", now.wHour, now.wMinute, now.wSecond);
    const bool shifted = (page && common::CurrentPlanKind() == 12) || singleLine;
    // One walk, or with fills first a walk of the pattern fills and then one of everything else.
    const bool fillsFirst = Output().fillsFirst != 0;
    for (int pass = fillsFirst ? 0 : 1; pass < 2; ++pass) {
      rewind_record();
      for (int type = next_record(DC_WALK_GENERAL, 1); type != 0; type = next_record(DC_WALK_GENERAL, 1)) {
        if (CheckMouseState()) break;
        if (!record_data_read(type)) continue;
        const int graphicType = GetGrafikType();
        const bool pattern = IsPatternFill(type);
        if (fillsFirst && pattern != (pass == 0)) continue;
        if (shifted) common::ShiftRecordForPageFormat(type);
        if (type == DC_REC_TEXT) {
          const int slot = graphicType - common::kTitleBlockGraphicType;
          if (slot >= 0 && slot < common::kTitleBlockFields) {
            const char* text = common::TitleBlockText(slot);
            if (!text || !text[0]) continue;
            strncpy(s->elementText, text, DC_MAX_TEXT_LENGTH);
            s->elementText[DC_MAX_TEXT_LENGTH] = 0;
            s->elementTextLength = static_cast<int32_t>(strlen(s->elementText));
          }
        }
        output(type);
      }
    }
    z->originX = originX;
    z->originY = originY;
    if (singleLine) common::ScalePageViewWindow(0);
  }
  if (separateFormat) {
    host->drawing_size = current;
    page->drawingScale = pageScale;
    common::ScalePageViewWindow(0);
  }
  shift = keptShift;
  if (oneColour && s->singleColourSwitch) colours.Restore(*s);
}

void OutputLayeredRecords() {
  LayeredWalk({+[](int) { return true; }});
}

void OutputLayeredRecordsFillsFirst() {
  using Pass = bool (*)(int);
  const Pass fillPass = [](int type) { return IsPatternFill(type) && PatternFillInFillPass(GetGrafikType()); };
  const Pass mainPass = [](int type) { return !IsPatternFill(type) || PatternFillInMainPass(GetGrafikType()); };
  LayeredWalk({fillPass, mainPass});
}

void OutputDifferenceOverlay() {
  DrawingSettingsBlock* s = Settings();
  ApplDllVezMu* host = Host();
  ComparedPage& compared = Compared();
  if (!s || !host || !host->drawing_size || !compared.store || !IsDiffrent(4)) return;
  DrawingSizeBlock* z = host->drawing_size;
  const int flags = host->page_state_flags;
  const bool marked = (flags & 0x08) || (flags & 0x10);
  if (marked) memcpy(compared.savedColours, z->colours, sizeof compared.savedColours);
  int32_t mark = 0;
  bool recolour = false;
  if (!(flags & 0x20) && (flags & 0x08)) {
    mark = common::Module().ond ? common::Module().ond->difference_colour_first : 0;
    recolour = true;
  } else if ((flags & 0x20) && (flags & 0x10)) {
    mark = common::Module().ond ? common::Module().ond->difference_colour_second : 0;
    recolour = true;
  }
  if (recolour)
    for (int i = 0; i < 32; ++i) z->colours[i] = s->colourTable[i] = mark;
  {
    StoreSwap store(compared.store);
    if (flags & 0x20) {
      if (Output().fillsFirst) OutputLayeredRecordsFillsFirst();
      else OutputLayeredRecords();
    } else {
      rewind_record();
      for (int type = next_record(DC_WALK_ALL, 1); type != 0; type = next_record(DC_WALK_ALL, 1)) {
        if (CheckMouseState()) break;
        if (Skipped(type) || !record_data_read(type)) continue;
        OutputRecord(type);
      }
    }
  }
  if (marked)
    for (int i = 0; i < 32; ++i) z->colours[i] = s->colourTable[i] = compared.savedColours[i];
}

void OutputRecord(int type) {
  switch (type) {
    case DC_REC_POINT:
    case DC_REC_SYMBOL:
      SetTranszform(0, nullptr, nullptr, nullptr);
      OutputSymbol();
      break;
    case DC_REC_LINE: OutputLine(); break;
    case DC_REC_ARC: OutputArc(); break;
    case DC_REC_TEXT: OutputText(); break;
    case DC_REC_FILLED: OutputFilledPolygon(); break;
    case DC_REC_FILLED_ARC: OutputFilledArc(); break;
    case DC_REC_BITMAP: OutputBitmap(); break;
    case DC_REC_ELLIPSE: OutputEllipse(); break;
    case DC_REC_FILLED_ELLIPSE: OutputFilledEllipse(); break;
    default: break;
  }
}

void OutputStoreRecords(int, int, int filter) {
  rewind_record();
  for (int type = next_record(filter, 1); type != 0 && !Aborted(); type = next_record(filter, 1)) {
    if (!record_data_read(type)) continue;
    OutputTransformedRecord(type);
  }
}

bool TransformFigure(int type) {
  switch (type) {
    case DC_REC_LINE:
    case DC_REC_FILLED: LineTranszformacio(); return true;
    case DC_REC_ARC:
    case DC_REC_FILLED_ARC: ArcTranszformacio(); return true;
    case DC_REC_TEXT: TextTranszformacio(); return true;
    case DC_REC_ELLIPSE:
    case DC_REC_FILLED_ELLIPSE: EllipseTranszformacio(); return true;
    default: return false;
  }
}

void OutputTransformedRecord(int type) {
  DrawingSettingsBlock* s = Settings();
  if (!s) return;
  if (TransformFigure(type)) {
    OutputRecord(type);
    return;
  }
  switch (type) {
    case DC_REC_POINT:
    case DC_REC_SYMBOL: {
      const int level = s->transformLevel;
      double kept[DC_TRANSFORM_LEVELS][3];
      memcpy(kept, s->transform, sizeof kept);
      OutputSymbol();
      s->transformLevel = level;
      memcpy(s->transform, kept, sizeof kept);
      return;
    }
    default: return;  // no bitmaps inside symbols
  }
}

}  // namespace pageoutput
