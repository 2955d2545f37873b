// The block move between single-line pages (325).
#include "libs/singleline/drawing/block_move.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "common/pages/page_manager.h"
#include "common/titleblock/emblem_pages.h"
#include "libs/singleline/drawing/drawing_kit.h"
#include "libs/singleline/drawing/equipment_positions.h"
#include "libs/singleline/drawing/marks_and_highlight.h"
#include "libs/recordgroups/record_groups.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"

namespace linova {
namespace {

// Moves the part of a page inside a rectangle, in two stages that share one BlockMoveState.
// StartBlockMoveCommand queues the corner prompts, BlockSelectStep fixes the corners and base
// point and queues the target prompt, and BlockMoveStep deletes the originals and pastes the copy
// at the offset. Data set 0 holds the copy and data set 1 the sheet, and the helpers that select 0
// go back to 1 before they return. The copy has to be taken before the originals are deleted,
// because the paste reads nothing else.
constexpr char kBlockSection[] = "SingleLineBlockSet";
constexpr int kFirstCornerPrompt = 37, kSecondCornerPrompt = 38, kTargetPrompt = 28;
constexpr int kDistanceText = 1559;
constexpr int32_t kPreviewBits = (1 << 1) | (1 << 3) | (1 << 4);
constexpr int32_t kStatusSecondStage = 1 << 4;
constexpr int kTakeFlags = 3;

bool SameStyle(const LineStyleData& a, const LineStyleData& b) {
  return a.LineStyle == b.LineStyle && a.LineColor == b.LineColor && a.LineWidht == b.LineWidht;
}

// The drawing-size block's unit text (three bytes at 56).
std::string UnitText() {
  ApplDllVezMu* host = HostRecord();
  if (!host || !host->drawing_size) return "";
  const char* unit = reinterpret_cast<const char*>(host->drawing_size->reserved_56);
  // The length is bounded because a unit that fills all three bytes has no closing NUL.
  return std::string(unit, strnlen(unit, sizeof host->drawing_size->reserved_56));
}

// Host text n of the host's text block: NUL-separated texts from text 0 on; "" when there is none.
std::string HostText(int n) {
  ApplDllVezMu* host = HostRecord();
  const char* text = host ? static_cast<const char*>(host->text_table) : nullptr;
  if (!text) return "";
  // Each round skips one text and its NUL, so n = 2 lands on the third text; n has to be an index
  // the table holds.
  for (int i = 0; i < n; ++i) text += strlen(text) + 1;
  return text;
}

// The preview's host word with bits 1, 3 and 4 cleared while the block is drawn.
class PreviewWord {
 public:
  PreviewWord() : host_(HostRecord()) {
    if (!host_) return;
    kept_ = host_->drawing_state_word;
    // The mask is 2 + 8 + 16 = 26, so a word of 31 becomes 5 for the scope.
    host_->drawing_state_word &= ~kPreviewBits;
  }
  ~PreviewWord() {
    // The whole word goes back, so a change made to any of its bits inside the scope does not
    // last.
    if (host_) host_->drawing_state_word = kept_;
  }

 private:
  ApplDllVezMu* host_;
  int32_t kept_ = 0;
};

int CurrentPage() {
  const PlanStateRecord* plan = common::Module().planState;
  return plan ? plan->current_page : 0;
}

// The title block of page 1 is its own: a move across page 1 switches it.
void SwitchTitleBlock(int from, int to) {
  const PlanStateRecord* plan = common::Module().planState;
  if (plan && CrossesFirstPage(from, to)) LoadEmblemPage(plan->plan_kind, to, 1);
}

void TakeBlockFromSheet() {
  BlockMoveState& b = BlockMove();
  DrawingDataAdress(0);
  // Emptied before each take, so that the store holds the latest rectangle alone and not the sum
  // of several takes.
  grafik_layers_clear();
  DrawingDataAdress(1);
  MadePaste(b.corners, kTakeFlags, 0);
}

// Every record the block was taken from deleted on the sheet: a group whole.
void DeleteTakenRecords() {
  DrawingDataAdress(1);
  for (int i = ModificationListaCount() - 1; i >= 0; --i) {
    char* at = ModificationListaAdress(i);
    if (!at || !SetIndentJel(at)) continue;
    if (get_record_type() == DC_REC_GROUP_HEAD)
      DbEDelFromDraw(DC_WALK_OTHER_LAYERS);
    else
      DeleteNextRecord();
  }
  if (ApplDllVezMu* host = HostRecord()) host->rubber_redraw_callback = nullptr;
  // The entries point at records that are now gone, so the list must not outlive the loop.
  ModificationListaReset();
}

// The paste store placed on the sheet moved by (dx, dy); every record keeps its layer.
void PasteBlock(double dx, double dy) {
  const double none = 0;
  SetTranszform(0, &dx, &dy, &none);
  DrawingDataAdress(0);
  recordgroups::PastePlaceOnScreenAndSheet(3, true);
  DrawingDataAdress(1);
  // Null pointers take the offset off again; left in place it would shift what is drawn next.
  SetTranszform(0, nullptr, nullptr, nullptr);
}

// True when the page's graphic file is there but was not read: the page did not load.
bool PageLoadFailed(int page) {
  char path[MAX_PATH] = {0};
  MakePlanPageFilePath(page, path);
  // A page without a graphic file counts as loaded, since it may simply be empty. The load result
  // is that of the latest load, so ask right after LoadPlanPage.
  return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES && LastPlanPageGraphicsLoad() == 0;
}

// `from` is the page open now; it only decides whether the title block changes, which happens
// before the page is loaded.
void ShowPage(int from, int page) {
  SwitchTitleBlock(from, page);
  LoadPlanPage(page);
  ViewSet();
  SetSrollButtom();
  WindowRedraw();
  UpdatePageNavigationButtons();
}

void EndCommand() {
  ModificationListaReset();
  EnabledToolBarAll();
}

}  // namespace

// The host calls the steps and rubbers without any context, so what one stage finds reaches the
// next through this single object.
BlockMoveState& BlockMove() {
  static BlockMoveState state;
  return state;
}

// True for 1 to 4 and 4 to 1, false for 2 to 5 and 1 to 1.
bool CrossesFirstPage(int from, int to) { return (from == 1) != (to == 1); }

void BlockMovedText(int sourcePage, int targetPage, char* out, int size) {
  // The hex escapes end at the letters t and l; a following letter from a to f would be read as
  // part of the escape.
  snprintf(out, static_cast<size_t>(size), "A blokk \xe1thelyezve a %i. lapr\xf3l a %i. lapra!!!", sourcePage,
           targetPage);
}

void StartBlockMoveCommand() {
  BlockMoveState& b = BlockMove();
  // The settings are read on the first start only; later starts go on with the style held in the
  // state.
  if (!b.styleRead) {
    LineStyleData defaults{1, 0, 4};
    b.style = defaults;
    ReadLineStyleSettings(kBlockSection, &b.style, &defaults);
    b.styleAsRead = b.style;
    b.styleRead = true;
  }
  ProcessClear();
  PressedToolBar(kBlockMoveCommand);
  ProcessItem(Point, nullptr, kFirstCornerPrompt, nullptr, 0);
  ProcessItem(EscapeCommandProcessing, nullptr, 0, nullptr, 0);
  ProcessItem(BlockSelectStep, BlockSelectRubber, kSecondCornerPrompt, nullptr, 0);
  if (DrawingSettingsBlock* s = Drawing()) {
    // Saved before it is overwritten. BlockMoveStep restarts the command, so the selection step
    // must have put the host's style back by then, or the rectangle's style would be saved here as
    // the host's.
    b.savedCurrent = s->currentLineStyle;
    s->currentLineStyle = b.style;
    s->inputPointCount = 0;  // the two corners gather here
  }
  if (ApplDllVezMu* host = HostRecord()) host->menu_state_bits |= 1;
  CommandProcessing();
}

void BlockSelectRubber(int flags) {
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) {
    GumiModHiba("SingleBlock.001");
    return;
  }
  if (flags & DC_RUBBER_ERASE) {
    RefreshScreenGrafiks();
    // An erase alone ends here; only a redraw needs the cursor back and a new rectangle.
    if (!(flags & DC_RUBBER_DRAW)) return;
    DrawPreviousCursor();
  }
  DrawingSettingsBlock* s = Drawing();
  if (!s) return;
  BlockMoveState& b = BlockMove();
  rubber_no(0);
  GetPoint(&b.first);
  GetRubPoint(&b.base);
  // Orders the corners whichever way the user drags: first (50, 10) and cursor (20, 45) give (20,
  // 10) and (50, 45), shown as dX=30.00 and dY=35.00.
  b.corners[0] = {fmin(b.first.x, b.base.x), fmin(b.first.y, b.base.y)};
  b.corners[1] = {fmax(b.first.x, b.base.x), fmax(b.first.y, b.base.y)};
  const DrawPoint rectangle[5] = {b.corners[0], {b.corners[1].x, b.corners[0].y}, b.corners[1],
                                  {b.corners[0].x, b.corners[1].y}, b.corners[0]};
  {
    const PreviewWord word;
    SetLine(&s->currentLineStyle, 5, rectangle);
    LineDraw(0);
  }
  const std::string unit = UnitText();
  char text[96];
  snprintf(text, sizeof text, "dX=%.2f%s\ndY=%.2f%s", b.corners[1].x - b.corners[0].x, unit.c_str(),
           b.corners[1].y - b.corners[0].y, unit.c_str());
  SetPointRubberToolText(text);
  if (ApplDllVezMu* host = HostRecord()) SetNewHighLightColor(host->highlight_colour);
  // Taken anew on every draw, so the highlight shows the records the present rectangle would move.
  TakeBlockFromSheet();
  HighlightModifiedElements();
  ScreenOFF();
  SetDrawLight();
}

void BlockSelectStep() {
  BlockMoveState& b = BlockMove();
  DrawPoint at{0, 0};
  const int input = GetPoint(&at);
  DrawingSettingsBlock* s = Drawing();
  // Any input but a point cancels: the host's style returns and nothing on the sheet has changed.
  if (input != 1) {
    if (s) s->currentLineStyle = b.savedCurrent;
    EndCommand();
    return;
  }
  // A style changed during the selection is kept for the next start. This has to come before the
  // host's own style is put back below.
  if (s && !SameStyle(s->currentLineStyle, b.style)) {
    b.style = s->currentLineStyle;
    WriteLineStyleSettings(kBlockSection, &b.styleAsRead, &b.style);
    b.styleAsRead = b.style;
  }
  if (s) s->currentLineStyle = b.savedCurrent;
  // The corners as clicked: the block and the base point of the move.
  if (s && s->inputPointCount >= 2) b.first = s->inputPoints[s->inputPointCount - 2];
  b.base = at;
  b.corners[0] = {fmin(b.first.x, at.x), fmin(b.first.y, at.y)};
  b.corners[1] = {fmax(b.first.x, at.x), fmax(b.first.y, at.y)};
  // Taken once more with the clicked corners, which may differ from those of the last preview.
  TakeBlockFromSheet();
  // Noted now, because the user may change pages before the target click.
  b.sourcePage = CurrentPage();
  ProcessClear();
  PressedToolBar(kBlockMoveCommand);
  ProcessItem(BlockMoveStep, BlockMoveRubber, kTargetPrompt, nullptr, 0);
  ProcessParam(3);
  if (ApplDllVezMu* host = HostRecord()) host->status_word |= kStatusSecondStage;
  CommandProcessing();
}

void BlockMoveRubber(int flags) {
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) {
    GumiModHiba("SingleBlock.002");
    return;
  }
  if (flags & DC_RUBBER_ERASE) {
    RefreshScreenGrafiks();
    if (!(flags & DC_RUBBER_DRAW)) return;
    DrawPreviousCursor();
  }
  const BlockMoveState& b = BlockMove();
  rubber_no(0);
  DrawPoint at{0, 0};
  GetRubPoint(&at);
  const int page = CurrentPage();
  char text[160];
  // The offsets are shown without sign: base x 50 and cursor x 20 give dX=30.00, though the block
  // moves by -30. On another page they would mean little, so the page text stands instead.
  if (page == b.sourcePage) {
    const std::string unit = UnitText();
    snprintf(text, sizeof text, "%s=%.2f%s\ndX=%.2f%s\ndY=%.2f%s", HostText(kDistanceText).c_str(),
             KetPontTav_2D(&b.base, &at), unit.c_str(), fabs(at.x - b.base.x), unit.c_str(), fabs(at.y - b.base.y),
             unit.c_str());
  } else {
    BlockMovedText(b.sourcePage, page, text, sizeof text);
  }
  SetPointRubberToolText(text);
  const PreviewWord word;
  DrawingDataAdress(0);
  // On the source page the copy is first drawn unshifted, to mark where the block comes from.
  if (page == b.sourcePage) {
    SetHighLight();
    PasteRedraw(1, 0, DC_WALK_ALL);
  }
  const double dx = at.x - b.base.x, dy = at.y - b.base.y, none = 0;
  SetTranszform(0, &dx, &dy, &none);
  if (ApplDllVezMu* host = HostRecord()) SetNewHighLightColor(host->highlight_colour);
  PasteRedraw(1, 0, DC_WALK_ALL);
  SetTranszform(0, nullptr, nullptr, nullptr);
  DrawingDataAdress(1);
  SetDrawLight();
}

void BlockMoveStep() {
  BlockMoveState& b = BlockMove();
  DrawPoint at{0, 0};
  const int input = GetPoint(&at);
  // The target is whichever page is open at the click.
  const int source = b.sourcePage, target = CurrentPage();
  if (input != 1) {
    // Emptied before another page replaces the sheet its entries point into.
    ModificationListaReset();
    if (target != source) ShowPage(target, source);
    EndCommand();
    return;
  }
  // On the same page the list from the selection step still matches the sheet; otherwise the
  // source is reloaded and the block retaken, so that the list points into the reloaded page.
  if (target == source) {
    CommandTypeChange();
  } else {
    // The block is taken again from the source page as it is stored.
    SwitchTitleBlock(target, source);
    LoadPlanPage(source);
    TakeBlockFromSheet();
  }
  DeleteTakenRecords();
  if (target != source) {
    // The source is saved without the block before the target replaces it on the sheet.
    SaveCurrentPlanPage(source);
    SwitchTitleBlock(source, target);
    LoadPlanPage(target);
    if (PageLoadFailed(target)) {
      // The block lives in the paste store alone now: it goes back to its place on the source page.
      SwitchTitleBlock(target, source);
      LoadPlanPage(source);
      // A zero offset restores the old coordinates; the save after it is needed because the stored
      // page has already lost the block.
      PasteBlock(0, 0);
      SaveCurrentPlanPage(source);
      SetMessageText("The target page could not be loaded: the block stays on its page");
      MessageLine(32000, common::Module().resources);
      EndCommand();
      return;
    }
  }
  // Base (50, 40) and target (20, 100) move the block by (-30, 60).
  PasteBlock(at.x - b.base.x, at.y - b.base.y);
  // Runs after the paste, since it reads the groups from the sheet as it now stands.
  UpdateMovedEquipmentPositions();
  StartBlockMoveCommand();
}

}  // namespace linova
