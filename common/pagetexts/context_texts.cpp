// The context texts of a page (text records of graphic type 10001): command 13008 writes new ones
// with the text dialog "SetTextStringBox" and a rubber band, command 13009 turns the text under
// each pick into a context text or back while every context text of the page is highlighted.
#include "common/pagetexts/context_texts.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/tooltips.h>

#include "common/base/combo_history.h"
#include "common/base/drawing_records.h"
#include "common/base/module_records.h"
#include "common/base/module_state.h"
#include "common/lists/list_control.h"
#include "common/pages/page_titles.h"
#include "common/titleblock/dialog_support.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"

namespace common {
namespace {

constexpr int kTextCommand = 13008;
constexpr int kToggleCommand = 13009;
constexpr int kTextCombo = 305;
constexpr int kAddHistory = 2071, kRemoveHistory = 2072, kTextAttributes = 2100;
constexpr int kTranslationSwitch = 16102, kKeyboard = 16103, kTranslate = 16104;
constexpr int kHelpButton = 2082;
constexpr int kHelpContext = 301;
constexpr int kTextSize = 128;
constexpr char kHistoryFile[] = "Context.ini";
constexpr double kTiny = 1.19e-7;

struct TextDialogState {
  TextStyleData saved{};   // the host's text style before the dialog
  HFONT font = nullptr;    // the combo's font
  ToolTipSet tips{};
  bool translation = false;  // the dialog's translation switch
  TextStringDialogSetup setup;  // what the open dialog edits
};
TextDialogState& T() {
  static TextDialogState state;
  return state;
}


int ModuleIndex() {
  const Ond* ond = Module().ond;
  return ond && ond->module_index < 21 ? ond->module_index : 0;
}

bool TranslationActive() {
  const ApplDllVezMu* host = Host();
  if (!host || !host->display_translation_settings) return false;
  int32_t on = 0;
  memcpy(&on, host->display_translation_settings, sizeof on);
  return on != 0;
}

TextStyleData* HostTextStyle() {
  ApplDllVezMu* host = Host();
  return host && host->drawing_settings ? &host->drawing_settings->currentTextStyle : nullptr;
}

TextStyleData* ContextStyle() {
  Ond* ond = Module().ond;
  return ond ? &ond->context_text_styles[ModuleIndex()] : nullptr;
}

char* ContextText() {
  Ond* ond = Module().ond;
  return ond ? ond->context_texts[ModuleIndex()] : nullptr;
}

bool SameStyle(const TextStyleData& a, const TextStyleData& b) { return memcmp(&a, &b, sizeof a) == 0; }

// The style slot and the text buffer the open dialog edits.
TextStyleData* DialogStyle() { return T().setup.style; }
char* DialogText() { return T().setup.text; }

// The face name and character-set byte of the dialog style's font.
std::string FontName(int* charset) {
  const ApplDllVezMu* host = Host();
  const TextStyleData* style = DialogStyle();
  *charset = 0;
  if (!host || !host->drawing_size || !style) return std::string();
  const char* entry = host->drawing_size->fonts[style->font_number % 8];
  *charset = static_cast<uint8_t>(entry[41]);
  return std::string(entry, strnlen(entry, 41));
}

// The history section: the caller's, or the context texts' of the module and the current font.
std::string HistorySection() {
  if (T().setup.historySection) return T().setup.historySection;
  int charset = 0;
  const std::string font = FontName(&charset);
  char section[128];
  snprintf(section, sizeof section, "Context-%i-%s.%i", ModuleIndex(), font.c_str(), charset);
  return section;
}

void BuildComboFont(HWND dialog) {
  TextDialogState& t = T();
  if (t.font) DeleteObject(t.font);
  int charset = 0;
  const std::string font = FontName(&charset);
  const int kind = font == "Wingdings" || font == "Webdings" ? 14 : 6;
  const TextStyleData* style = DialogStyle();
  t.font = CreateHfontForDlgBoxControl(kind, 16, 300, style ? style->font_number : 0);
  if (t.font) SendDlgItemMessageA(dialog, kTextCombo, WM_SETFONT, reinterpret_cast<WPARAM>(t.font), TRUE);
}

const char* HistoryFile() { return T().setup.historyFile ? T().setup.historyFile : kHistoryFile; }

void LoadHistory(HWND dialog) { LoadComboHistory(dialog, kTextCombo, HistorySection().c_str(), HistoryFile()); }

void OpenDialogHelp(HWND dialog) {
  const TextStringDialogSetup& setup = T().setup;
  if (!setup.helpFile) {
    OpenRegisterHelp(dialog, setup.helpTopic);
    return;
  }
  char file[MAX_PATH] = {0};
  SetSystemHelpName(setup.helpFile, file, sizeof file);
  HtmlHelpA(dialog, file, HH_HELP_CONTEXT, static_cast<DWORD_PTR>(setup.helpTopic));
}

// The translation switch: the dialog's own, or the translation flag of the host's current style.
bool TranslationOn() {
  if (!T().setup.styleTranslation) return T().translation;
  const TextStyleData* host = HostTextStyle();
  return host && host->translation_flag != 0;
}

void ShowTranslation(HWND dialog) {
  const bool active = TranslationActive();
  CheckDlgButton(dialog, kTranslationSwitch, TranslationOn() ? BST_CHECKED : BST_UNCHECKED);
  EnableWindow(GetDlgItem(dialog, kTranslate), active && TranslationOn());
}

void MoveToRememberedPlace(HWND dialog) {
  const ApplDllVezMu* host = Host();
  const Ond* ond = Module().ond;
  if (!host || !ond || !ond->system_state) return;
  MoveDialogToStoredPlace(dialog, host->main_window, ond->system_state->dialog_x, ond->system_state->dialog_y, 80, 80);
}

void RememberPlace(HWND dialog) {
  const ApplDllVezMu* host = Host();
  Ond* ond = Module().ond;
  if (!host || !ond || !ond->system_state) return;
  bool known = false;
  const POINT at = DialogPlaceInOwner(dialog, host->main_window, &known);
  if (!known) return;
  SystemStateBlock* s = ond->system_state;
  if (s->dialog_x == at.x && s->dialog_y == at.y) return;
  s->dialog_x = at.x;
  s->dialog_y = at.y;
  s->change_marker = 1;
}

void OnInitDialog(HWND dialog) {
  TextDialogState& t = T();
  MoveToRememberedPlace(dialog);
  SendDlgItemMessageA(dialog, kTextCombo, CB_LIMITTEXT, kTextSize - 1, 0);
  LoadHistory(dialog);
  const TextStringDialogSetup& setup = t.setup;
  if (setup.titleString > 0) {
    char title[128] = {0};
    if (LoadStringA(Module().resources, static_cast<UINT>(setup.titleString), title, sizeof title) > 0)
      SetWindowTextA(dialog, title);
  }
  if (char* text = DialogText()) {
    char shown[kTextSize] = {0};
    memcpy(shown, text, kTextSize - 1);
    SetDlgItemTextA(dialog, kTextCombo, shown);
  }
  if (TextStyleData* host = HostTextStyle(); host && DialogStyle()) *host = *DialogStyle();
  SetFocus(GetDlgItem(dialog, IDOK));
  if (setup.cursorOnOk) {
    RECT ok;
    if (GetWindowRect(GetDlgItem(dialog, IDOK), &ok)) SetCursorPos((ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2);
  }
  if (const ApplDllVezMu* host = Host()) {
    HBITMAP keyboard = LoadBitmapA(host->resource_instance, "KeyBoard");
    if (keyboard) SendDlgItemMessageA(dialog, kKeyboard, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(keyboard));
  }
  BuildComboFont(dialog);
  memset(&t.tips, 0, sizeof t.tips);
  SetToolTipWindow(&t.tips, dialog, kAddHistory, 15001, TOOLTIP_SOURCE_MODULE);
  SetToolTipWindow(&t.tips, dialog, kRemoveHistory, 15002, TOOLTIP_SOURCE_MODULE);
  SetToolTipWindow(&t.tips, dialog, kKeyboard, 188, TOOLTIP_SOURCE_HUBRIX);
  const bool translation = TranslationActive();
  if (translation) SetToolTipWindow(&t.tips, dialog, kTranslate, 189, TOOLTIP_SOURCE_HUBRIX);
  EnableWindow(GetDlgItem(dialog, kTranslationSwitch), translation);
  ShowTranslation(dialog);
}

void OnOk(HWND dialog) {
  TextDialogState& t = T();
  TextStyleData* host = HostTextStyle();
  TextStyleData* slot = DialogStyle();
  if (host && slot) {
    const bool differs = t.setup.styleTaken ? IsDiffrentTextAttrib(host, slot) != 0 : !SameStyle(*host, *slot);
    if (differs) {
      *slot = *host;
      if (t.setup.styleTaken) t.setup.styleTaken();
    }
  }
  char text[kTextSize] = {0};
  GetDlgItemTextA(dialog, kTextCombo, text, kTextSize);
  if (char* kept = DialogText()) {
    memset(kept, 0, kTextSize);
    memcpy(kept, text, strlen(text));
  }
  if (ApplDllVezMu* h = Host(); h && h->drawing_settings) {
    DrawingSettingsBlock* d = h->drawing_settings;
    memset(d->elementText, 0, sizeof d->elementText);
    memcpy(d->elementText, text, strnlen(text, sizeof d->elementText - 1));
    d->elementTextLength = static_cast<int32_t>(strlen(d->elementText));
  }
  if (host) *host = t.saved;
  EndDialog(dialog, 1);
}

void OnCommand(HWND dialog, WPARAM wParam) {
  TextDialogState& t = T();
  int changed = 0;
  switch (LOWORD(wParam)) {
    case IDOK: OnOk(dialog); return;
    case IDCANCEL:
      if (TextStyleData* host = HostTextStyle()) *host = t.saved;
      EndDialog(dialog, 0);
      return;
    case kHelpButton: OpenDialogHelp(dialog); return;
    case kAddHistory:
      AddComboTextToHistory(dialog, kTextCombo, HistorySection().c_str(), HistoryFile(), kTextSize, &changed);
      return;
    case kRemoveHistory:
      DeleteComboTextFromHistory(dialog, kTextCombo, HistorySection().c_str(), HistoryFile(), kTextSize, &changed);
      return;
    case kTextAttributes: {
      TextStyleData* host = HostTextStyle();
      TextStyleData* slot = DialogStyle();
      if (!host || !slot) return;
      const int font = host->font_number;
      if (SetTextAttrib(dialog) && host->font_number != font) {
        // Another font: the combo in that font (and, for a history kept per font, that font's
        // history), the text kept.
        char text[kTextSize] = {0};
        GetDlgItemTextA(dialog, kTextCombo, text, kTextSize);
        const TextStyleData before = *slot;
        slot->font_number = host->font_number;
        BuildComboFont(dialog);
        if (!t.setup.historySection) LoadHistory(dialog);
        *slot = before;
        SetDlgItemTextA(dialog, kTextCombo, text);
      }
      ShowTranslation(dialog);
      return;
    }
    case kTranslationSwitch:
      if (!TranslationActive()) return;
      if (t.setup.styleTranslation) {
        if (TextStyleData* host = HostTextStyle()) host->translation_flag = host->translation_flag ? 0 : 1;
      } else {
        t.translation = !t.translation;
      }
      ShowTranslation(dialog);
      return;
    case kKeyboard: UsedVirtualKeyBord(dialog, 0, kKeyboard, kTextCombo, 0); return;
    case kTranslate: {
      char text[kTextSize] = {0};
      GetDlgItemTextA(dialog, kTextCombo, text, kTextSize);
      if (TranslationTable(dialog, text, kTextSize)) {
        text[kTextSize - 1] = 0;
        SetDlgItemTextA(dialog, kTextCombo, text);
      }
      if (t.setup.styleTranslation) ShowTranslation(dialog);
      return;
    }
    default: return;
  }
}

void HighlightRedraw() { HighlightContextTexts(1); }

// The context texts' own: the module's context text and style, the history per module and font in
// "Context.ini", help 301 of "Register".
TextStringDialogSetup ContextTextSetup() {
  TextStringDialogSetup setup;
  setup.text = ContextText();
  setup.style = ContextStyle();
  setup.historyFile = kHistoryFile;
  setup.helpTopic = kHelpContext;
  return setup;
}

}  // namespace

int RunTextStringDialog(HWND owner, const TextStringDialogSetup& setup) {
  TextStyleData* style = HostTextStyle();
  if (!style) return 0;
  TextDialogState& t = T();
  t.setup = setup;
  t.saved = *style;
  std::string name = "SetTextStringBox";
  if (TranslationActive()) name += "Translate";
  const INT_PTR result = DialogBoxParamA(Module().resources, name.c_str(), owner, SetTextStringDlgProc, 0);
  return result > 0 ? 1 : 0;
}

}  // namespace common

void StartTextStringCommand(void) {
  ApplDllVezMu* host = common::Host();
  TextStyleData* style = common::HostTextStyle();
  if (!host || !style) return;
  PressedToolBar(common::kTextCommand);
  const int result = common::RunTextStringDialog(host->main_window, common::ContextTextSetup());
  if (result <= 0) {
    *style = common::T().saved;
    MessageLine(114);
    EnabledToolBarAll();
    return;
  }
  if (const TextStyleData* context = common::ContextStyle()) *style = *context;
  ProcessItem(Point, rubber_text, 13, nullptr, 0);
  ProcessItem(PlaceTextStringStep, nullptr, 0, nullptr, 0);
  host->menu_state_bits |= 2;
  CommandProcessing();
}

INT_PTR CALLBACK SetTextStringDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  common::TextDialogState& t = common::T();
  switch (message) {
    case WM_INITDIALOG:
      common::OnInitDialog(dialog);
      return FALSE;  // the focus is on OK already
    case WM_COMMAND:
      common::OnCommand(dialog, wParam);
      return TRUE;
    case WM_HELP:
      common::OpenDialogHelp(dialog);
      return TRUE;
    case WM_MOVE:
      common::RememberPlace(dialog);
      return FALSE;
    case WM_DRAWITEM:
      DrawOwnerDrawComboItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), common::kTextCombo, t.font);
      return TRUE;
    case WM_SETCURSOR:
      CallToolTipWindow(&t.tips, dialog, wParam, lParam);
      return FALSE;
    case WM_TIMER:
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&t.tips, dialog);
      return TRUE;
    case WM_DESTROY:
      DestroyToolTipWindow(&t.tips, dialog);
      if (t.font) DeleteObject(t.font);
      t.font = nullptr;
      return TRUE;
    default:
      return FALSE;
  }
}

void PlaceTextStringStep(void) {
  DrawPoint point{0, 0};
  const int input = GetPoint(&point);
  ProcessClear();
  MessageLine(114);
  ApplDllVezMu* host = common::Host();
  TextStyleData* hostStyle = common::HostTextStyle();
  TextStyleData* context = common::ContextStyle();
  const char* text = common::ContextText();
  if (input != DC_INPUT_POINT || !host || !hostStyle || !context || !text) return;
  // A style the user changed meanwhile is the module's context style from now on.
  if (!common::SameStyle(*hostStyle, *context)) *context = *hostStyle;
  const TextStyleData saved = *hostStyle;
  DrawingSettingsBlock* d = host->drawing_settings;
  memset(d->elementText, 0, sizeof d->elementText);
  memcpy(d->elementText, text, strnlen(text, sizeof d->elementText - 1));
  d->elementTextLength = static_cast<int32_t>(strlen(d->elementText));
  d->elementTextPoint = point;
  d->elementTextStyle = *context;
  DrawingDataAdress(1);
  if (host->drawing_size) SetWriteLayer(host->drawing_size->currentLayer);
  SetWriteGrafikType(common::kContextTextType);
  set_draw_maszk(1);
  TextDraw(1);
  CommandTypeChange();
  record_write(DC_REC_TEXT);
  SetWriteGrafikType(0);
  *hostStyle = saved;
  StartTextStringCommand();
}

void StartContextTextSelect(void) {
  ApplDllVezMu* host = common::Host();
  ProcessClear();
  PressedToolBar(common::kToggleCommand);
  ProcessItem(Point, nullptr, 13, nullptr, 11);
  ProcessItem(ToggleContextTextStep, nullptr, 0, nullptr, 0);
  if (host) host->rubber_redraw_callback = common::HighlightRedraw;
  CommandProcessing();
}

void ToggleContextTextStep(void) {
  DrawPoint point{0, 0};
  const int input = GetPoint(&point);
  ProcessClear();
  MessageLine(114);
  ApplDllVezMu* host = common::Host();
  if (input != DC_INPUT_POINT || !host || !host->drawing_settings) {
    RajzFrissitVirtKeprol();
    if (host && host->rubber_redraw_callback == common::HighlightRedraw) host->rubber_redraw_callback = nullptr;
    return;
  }
  DrawingDataAdress(1);
  if (SearchExistItem(DC_REC_TEXT) == DC_REC_TEXT) {
    DrawingSettingsBlock* d = host->drawing_settings;
    const int type = d->elementGraphicType == common::kContextTextType ? 0 : common::kContextTextType;
    CommandTypeChange();
    DeleteNextRecord();
    SetWriteLayer(GetWriteLayer());
    SetWriteGrafikType(type);
    record_write(DC_REC_TEXT);
    SetWriteGrafikType(0);
    set_draw_maszk(1);
    TextDraw(1);
    FastWindowRedraw();
    HighlightContextTexts(1);
  } else {
    MessageBeep(0);
  }
  StartContextTextSelect();
}

void HighlightContextTexts(int flag) {
  ApplDllVezMu* host = common::Host();
  if (!flag || !host || !host->drawing_settings) return;
  DrawingDataAdress(1);
  rewind_record();
  for (int type = next_record(DC_WALK_GENERAL, 1); type; type = next_record(DC_WALK_GENERAL, 1)) {
    if (type != DC_REC_TEXT || GetGrafikType() != common::kContextTextType || !record_data_read(DC_REC_TEXT)) continue;
    DrawContextTextFrame();
    SetHighLight();
    set_draw_maszk(2);
    TextDraw(0);
  }
  SetDrawLight();
}

void DrawContextTextFrame(void) {
  ApplDllVezMu* host = common::Host();
  if (!host || !host->drawing_settings) return;
  DrawingSettingsBlock* d = host->drawing_settings;
  const TextStyleData style = d->elementTextStyle;
  double width = 0, height = 0;
  TxtBefMeretKiszamol(d->elementText, &style, &width, &height);
  if (width < common::kTiny) width = 0;
  if (height < common::kTiny) height = 0;
  if (width < 0.001) width = 0.001;
  if (height < 0.001) height = 0.001;
  if (style.TextMeret == 1 && host->drawing_size && host->drawing_size->drawingScale > 0) {
    width /= host->drawing_size->drawingScale;
    height /= host->drawing_size->drawingScale;
  }
  // The corner of the text's extent relative to its anchor, by the alignment code.
  double dx = 0, dy = 0;
  switch (style.TextPosition) {
    case 1: dx = -width / 2; break;
    case 2: dx = -width; break;
    case 3: dy = -height / 2; break;
    case 4: dx = -width / 2; dy = -height / 2; break;
    case 5: dx = -width; dy = -height / 2; break;
    case 6: dy = -height; break;
    case 7: dx = -width / 2; dy = -height; break;
    case 8: dx = -width; dy = -height; break;
    default: break;
  }
  const double corners[5][2] = {{dx, dy}, {dx, dy + height}, {dx + width, dy + height}, {dx + width, dy}, {dx, dy}};
  const double a = style.TextDirection * M_PI / 180.0;
  DrawPoint points[5];
  for (int i = 0; i < 5; ++i) {
    const double x = corners[i][0], y = corners[i][1];
    points[i].x = d->elementTextPoint.x + x * cos(a) + y * sin(a);
    points[i].y = d->elementTextPoint.y + y * cos(a) - x * sin(a);
  }
  const ProjectSettingsRecord* settings = common::Module().settings;
  const TextStyleData keptStyle = d->elementTextStyle;
  LineStyleData line{};
  line.LineColor = 1;
  SetLine(&line, 5, points);
  if (settings) SetBrush(&settings->marker_fill_style_a);
  // The fill is drawn in the highlight colour alone; the output colours are put back afterwards
  // so that what is drawn next keeps its own colours.
  int32_t colours[32];
  memcpy(colours, d->colourTable, sizeof colours);
  const int32_t colourMode = d->colourMode;
  const int32_t hostFlags = host->host_flags;
  SetUniformDrawColor(static_cast<int>(host->highlight_colour));
  set_draw_maszk(2);
  FillLineDraw(1);
  memcpy(d->colourTable, colours, sizeof colours);
  d->colourMode = colourMode;
  host->host_flags = hostFlags;
  d->elementTextStyle = keptStyle;
}
