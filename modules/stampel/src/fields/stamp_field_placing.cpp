// The stamp field combo and the placing of a stamp field.
#include "fields/stamp_field_placing.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "base/stampel_module.h"
#include "common/titleblock/stamp_fields.h"
#include "fields/stamp_field_texts.h"
#include "records/appl_dll_vez_mu.h"

namespace stampel {
namespace {

constexpr int kPlainFields = 96;           // indexes 0..95 at positions 0..95
constexpr int kRelatedFieldsShown = 6;     // 96..101 of the combo
constexpr int kPlacePromptFormat = 402;
constexpr int kPointPrompt = 32000;
constexpr int kHostReadyPrompt = 114;
constexpr int kPlaceButton = 19003;

bool MountingPlan(int kind) { return kind == 7 || kind == 8; }
bool LayoutPlan(int kind) { return kind == 9 || kind == 10; }

DrawingSettingsBlock* StampSettings() { return Host() ? Host()->drawing_settings : nullptr; }

// The dialog, its place button and its OK button enabled or not while a field is being placed.
void EnableEmblemDialogControls(bool on) {
  HWND dialog = Editor().dialog;
  if (!Editor().dialogOpen || !dialog) return;
  EnableWindow(dialog, on);
  EnableWindow(GetDlgItem(dialog, kPlaceButton), on);
  EnableWindow(GetDlgItem(dialog, IDOK), on);
}

void ShowEmblemDialogWhilePlacing(bool shown) {
  if (Editor().dialogOpen && Editor().dialog && Editor().state.hideWhilePlacing)
    ShowWindow(Editor().dialog, shown ? SW_SHOW : SW_HIDE);
}

int StoredFieldIndex() {
  int& index = Editor().state.fieldIndex;
  if (index < 0) index = 0;
  if (index >= common::kStampFieldCount) index = common::kStampFieldCount - 1;
  return index;
}

}  // namespace

int StampFieldComboCount(int pageKind) {
  return MountingPlan(pageKind) || LayoutPlan(pageKind) ? kPlainFields + kRelatedFieldsShown : kPlainFields;
}

int StampFieldIndexAt(int pageKind, int position) {
  if (position < 0 || position >= StampFieldComboCount(pageKind)) return -1;
  // The mounting plans skip the related mounting plan fields (99..101): their positions 99..101
  // are the related layout plan fields 102..104.
  if (MountingPlan(pageKind) && position >= 99) return position + 3;
  return position;
}

int SettleStoredStampField(int pageKind, int index) {
  if (index < 0) index = 0;
  if (index >= common::kStampFieldCount) index = common::kStampFieldCount - 1;
  if (LayoutPlan(pageKind)) return index >= 102 ? index - 3 : index;
  if (MountingPlan(pageKind)) return index >= 99 && index <= 101 ? index + 3 : index;
  return index >= kPlainFields ? kPlainFields - 1 : index;
}

}  // namespace stampel

void FillStampFieldCombo(HWND dialog) {
  using namespace stampel;
  HWND combo = GetDlgItem(dialog, kStampFieldCombo);
  if (!combo) return;
  const int kind = Editor().choice.reserved_2;
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  for (int position = 0; position < StampFieldComboCount(kind); ++position)
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(FieldTexts().caption[StampFieldIndexAt(kind, position)]));
  int& stored = Editor().state.fieldIndex;
  const int settled = SettleStoredStampField(kind, stored);
  if (settled != stored) {
    stored = settled;
    Editor().state.changed = 1;
  }
  SendMessageA(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(FieldTexts().caption[settled]));
}

void PlaceStampField(void) {
  using namespace stampel;
  const int index = StoredFieldIndex();
  EnableEmblemDialogControls(false);
  DrawingSettingsBlock* s = StampSettings();
  if (s) {
    s->elementTextStyle = s->currentTextStyle;
    memset(s->elementText, 0, sizeof s->elementText);
    snprintf(s->elementText, sizeof s->elementText, "%s", FieldTexts().placeholder[index]);
    s->elementTextLength = static_cast<int32_t>(strlen(s->elementText));
  }
  char prompt[256] = {0};
  snprintf(prompt, sizeof prompt, ModuleText(kPlacePromptFormat, "%s").c_str(), FieldTexts().caption[index]);
  SetMessageText(prompt);
  ProcessClear();
  // One item takes the point and the break-off alike (Escape reaches the step as code 27), so that
  // the dialog is enabled again either way.
  ProcessItem(PlaceStampFieldStep, nullptr, kPointPrompt, Resources(), 0);
  ShowEmblemDialogWhilePlacing(false);
  CommandProcessing();
}

void PlaceStampFieldStep(void) {
  using namespace stampel;
  EnableEmblemDialogControls(true);
  DrawPoint point = {0, 0};
  const int got = GetPoint(&point);
  ProcessClear();
  MessageLine(kHostReadyPrompt);
  DrawingSettingsBlock* s = StampSettings();
  if (got == 1 && s) {
    const int index = StoredFieldIndex();
    s->writeGraphicType = common::kStampFieldGraphicBase + common::StampFieldCode(index);
    const DrawingSizeBlock* size = Host() ? Host()->drawing_size : nullptr;
    SetWriteLayer(size ? size->currentLayer : 1);
    s->elementTextPoint = point;
    set_draw_maszk(1);
    TextDraw(3);
    CommandTypeChange();
    record_write(DC_REC_TEXT);
    s->writeGraphicType = 0;
    EnabledToolBarAll();
  }
  ShowEmblemDialogWhilePlacing(true);
}
