// Point marks (13614): a symbol record at each click in the project's point-mark settings; the
// rubber band showing the mark at the pointer is the labels' (marks_and_highlight.cpp).
#include <drawcore.h>

#include "drawing_commands.h"
#include "drawing_kit.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace linova {
namespace {

constexpr int kPointMarkCommand = 13614;
constexpr int kPointMarkPrompt = 596;
constexpr int kPointMarkMessageLine = 114;

// The host's point-symbol settings the command found: saved at its start, not at each restart.
SymbolStyleData& SavedPointSymbol() {
  static SymbolStyleData saved;
  return saved;
}

void ContinuePointMarks() {
  DrawingSettingsBlock* s = Drawing();
  ProcessClear();
  PressedToolBar(kPointMarkCommand);
  // The settings' mark kind (0..5) and size (1..36), the first two words of the block.
  SymbolStyleData& mark = s->currentSymbolStyle;
  if (mark.symbol_number < 1 || mark.symbol_number > 36) mark.symbol_number = 1;
  if (mark.symbol_set < 0 || mark.symbol_set > 5) mark.symbol_set = 0;
  ProcessItem(PointMarkStep, PointMarkRubber, kPointMarkPrompt, ModuleResources(), 0);
  if (ApplDllVezMu* host = HostRecord()) host->menu_state_bits |= 1 << 4;
  CommandProcessing();
}

}  // namespace

void StartPointMarkCommand() {
  DrawingSettingsBlock* s = Drawing();
  if (!s) return;
  SavedPointSymbol() = s->currentSymbolStyle;
  if (const ProjectSettingsRecord* settings = ProjectSettings()) s->currentSymbolStyle = settings->point_mark_settings;
  ContinuePointMarks();
}

void PointMarkStep() {
  DrawingSettingsBlock* s = Drawing();
  DrawPoint point = {0, 0};
  const int code = GetPoint(&point);
  if (!s) return;
  if (code != DC_INPUT_POINT) {
    s->currentSymbolStyle = SavedPointSymbol();
    ProcessClear();
    MessageLine(kPointMarkMessageLine, nullptr);
    EnabledToolBarAll();
    return;
  }
  if (ProjectSettingsRecord* settings = ProjectSettings())
    TakeStyleIntoSlot(&settings->point_mark_settings, s->currentSymbolStyle);
  SetSymbol(&s->currentSymbolStyle, &point, 1.0);
  SetWriteLayer(CurrentLayer());
  s->inputPointCount = 0;
  set_draw_maszk(1);
  CommandTypeChange();
  s->writeGraphicType = 0;
  record_write(DC_REC_SYMBOL);
  SetTranszform(0, nullptr, nullptr, nullptr);
  SymDraw(3);
  ContinuePointMarks();
}

}  // namespace linova
