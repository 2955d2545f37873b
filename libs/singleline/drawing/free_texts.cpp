// The free texts (13607, 13608): the text dialog (the one of the context texts, on the kind's own
// buffer, style slot, history and title) leaves the text in the kind's buffer of the application
// record; each click writes it as a text record in the kind's style, and the dialog
// opens again for the next text.
#include <string.h>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "common/pagetexts/context_texts.h"
#include "drawing_commands.h"
#include "drawing_kit.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace linova {
namespace {

constexpr int kFirstFreeTextCommand = 13607;
constexpr int kFreeTextPrompt = 13;  // of the host's resources
constexpr int kFreeTextMessageLine = 114;

int& FreeTextKind() {
  static int kind = 1;
  return kind;
}

// The pending text style the command found, put back when it ends or a text was written.
TextStyleData& SavedPendingTextStyle() {
  static TextStyleData style;
  return style;
}

int FreeTextCommandOf(int kind) { return kFirstFreeTextCommand + (kind == 2 ? 1 : 0); }

// The kind's 128-character text of the application record.
char* FreeTextBuffer(int kind) {
  Ond* ond = common::Module().ond;
  if (!ond) return nullptr;
  return kind == 2 ? ond->single_line_set_text_0 : ond->single_line_set_text_1;
}

TextStyleData* FreeTextSlot(int kind) {
  ProjectSettingsRecord* settings = ProjectSettings();
  if (!settings) return nullptr;
  return kind == 2 ? &settings->free_text_style_2 : &settings->free_text_style_1;
}

constexpr int kFirstKindTitle = 589, kSecondKindTitle = 588;
constexpr int kFirstKindHelp = 106, kSecondKindHelp = 107;

void MarkFreeTextStyleTaken() { MarkProjectSettingsChanged(); }

// The text dialog on the kind's buffer and style slot, with the kind's history in User.ini, its
// title and help topic; the translation switch is the style's own flag.
int RunSingleLineTextDialog(int kind) {
  common::TextStringDialogSetup setup;
  setup.text = FreeTextBuffer(kind);
  setup.style = FreeTextSlot(kind);
  if (!setup.text || !setup.style) return 0;
  setup.historyFile = "User.ini";
  setup.historySection = kind == 2 ? "SinglText-(0)" : "SinglText-(1)";
  setup.titleString = kind == 2 ? kSecondKindTitle : kFirstKindTitle;
  setup.helpTopic = kind == 2 ? kSecondKindHelp : kFirstKindHelp;
  setup.helpFile = "CoverPage";
  setup.styleTranslation = true;
  setup.cursorOnOk = true;
  setup.styleTaken = MarkFreeTextStyleTaken;
  return common::RunTextStringDialog(HostRecord() ? HostRecord()->main_window : nullptr, setup);
}

}  // namespace

void StartFreeTextCommand(int kind) {
  DrawingSettingsBlock* s = Drawing();
  if (!s) return;
  FreeTextKind() = kind == 2 ? 2 : 1;
  PressedToolBar(FreeTextCommandOf(FreeTextKind()));
  SavedPendingTextStyle() = s->currentTextStyle;
  if (!RunSingleLineTextDialog(FreeTextKind())) {
    s->currentTextStyle = SavedPendingTextStyle();
    MessageLine(kFreeTextMessageLine, nullptr);
    EnabledToolBarAll();
    return;
  }
  ContinueFreeTextCommand(FreeTextKind());
}

void ContinueFreeTextCommand(int kind) {
  DrawingSettingsBlock* s = Drawing();
  if (!s) return;
  FreeTextKind() = kind == 2 ? 2 : 1;
  if (const TextStyleData* slot = FreeTextSlot(FreeTextKind())) {
    s->elementTextStyle = *slot;
    s->currentTextStyle = *slot;
  }
  ProcessClear();
  ProcessItem(FreeTextStep, rubber_text, kFreeTextPrompt, nullptr, 0);
  PressedToolBar(FreeTextCommandOf(FreeTextKind()));
  if (ApplDllVezMu* host = HostRecord()) host->menu_state_bits |= 2;
  CommandProcessing();
}

void FreeTextStep() {
  DrawingSettingsBlock* s = Drawing();
  DrawPoint point = {0, 0};
  const int code = GetPoint(&point);
  ProcessClear();
  MessageLine(kFreeTextMessageLine, nullptr);
  if (!s) return;
  const int kind = FreeTextKind();
  if (code != DC_INPUT_POINT) {
    s->currentTextStyle = SavedPendingTextStyle();
    EnabledToolBarAll();
    return;
  }
  s->elementTextStyle = s->currentTextStyle;
  const char* text = FreeTextBuffer(kind);
  const size_t length = text ? strnlen(text, sizeof s->elementText - 1) : 0;
  memset(s->elementText, 0, sizeof s->elementText);
  if (length) memcpy(s->elementText, text, length);
  s->elementTextLength = static_cast<int32_t>(length);
  s->elementTextPoint = s->currentPoint;
  if (TextStyleData* slot = FreeTextSlot(kind)) {
    TakeStyleIntoSlot(slot, s->currentTextStyle);
    s->elementTextStyle = *slot;
  }
  SetWriteLayer(CurrentLayer());
  s->writeGraphicType = 0;
  set_draw_maszk(1);
  TextDraw(3);
  CommandTypeChange();
  record_write(DC_REC_TEXT);
  s->currentTextStyle = SavedPendingTextStyle();
  StartFreeTextCommand(kind);
}

}  // namespace linova
