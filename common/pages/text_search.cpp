// Text search, replace and translation over every page of the current plan: the page callback and
// the worker that collects the texts of every page for Drawcore's lists, writes back what Drawcore
// marked, and the show callback that loads the page of a picked result.
#include <stdio.h>
#include <string.h>

#include <memory>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/module_records.h"
#include "common/base/module_state.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/pages/text_search.h"
#include "common/titleblock/emblem_pages.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace common {

const char kTextSearchTemplate[] = "AllPageTextResearch";

namespace {

constexpr int kPageRunFlag = 0x10;
constexpr int kLimitMessage = 298;
constexpr int kTranslationTitle = 328;
constexpr int kSearchingText = 1203;
constexpr char kLimitCaption[] = "Brinvexo STROVAN V10.1";
constexpr char kBlockAttributeItem[] = "TextBlokkAttributumV8.20";
constexpr char kBlockPointItem[] = "TextBlokkPointV8.20";
constexpr char kBlockTextItem[] = "TextBlokkTextV8.20";
constexpr int kBlockAttributeBytes = 346;
constexpr int kBlockPointBytes = 48;
constexpr int kBlockLengthAt = 44;
constexpr int kRecordTextField = 128;

DrawingSettingsBlock* DrawingSettings() { return Host() ? Host()->drawing_settings : nullptr; }

bool TextsOn() {
  const Ond* ond = Module().ond;
  return ond && __atomic_load_n(&ond->progress_texts_on, __ATOMIC_ACQUIRE) != 0;
}

void SetPageRunFlag(bool on) {
  if (ApplDllVezMu* host = Host()) {
    if (on)
      host->system_flags |= kPageRunFlag;
    else
      host->system_flags &= ~kPageRunFlag;
  }
}

// "lapon keres....." or the module's string 1203, loaded once.
const char* SearchingText() {
  static char* text = [] {
    static char storage[64] = {};
    char* t = storage;
    snprintf(t, 64, "%s", "lapon keres.....");
    char loaded[64] = {0};
    if (LoadStringA(Module().resources, kSearchingText, loaded, sizeof loaded) > 0) snprintf(t, 64, "%s", loaded);
    return t;
  }();
  return text;
}

// The page number in item 1823 and "%3i. lapon keres....." in the progress line.
void ShowPageProgress(int page) {
  HWND progress = PageRun().progress;
  if (!progress || !TextsOn()) return;
  const int shown = page + Pages().pageOffset;
  char text[96];
  snprintf(text, sizeof text, "%3i.", shown);
  SetDlgItemTextA(progress, kProgressPageItem, text);
  snprintf(text, sizeof text, "%3i. %s", shown, SearchingText());
  SetProgressMessageText(text);
}

// Makes page n the loaded page; the title block follows when the run moves between page 1 and the
// later pages (plan kinds 10 and 12 keep theirs).
void LoadRunPage(int from, int page, bool titleBlock) {
  PlanStateRecord* plan = Module().planState;
  if (!plan) return;
  const int kind = CurrentPlanKind();
  if (titleBlock && ((from == 1 && page > 1) || (from > 1 && page == 1))) LoadEmblemPage(kind, page, 1);
  plan->current_page = static_cast<int16_t>(page);
  LoadPlanPageGraphics();
}

void KeepWorldWindow() {
  if (DrawingSettingsBlock* s = DrawingSettings()) {
    TextSearch().viewMin = s->viewWindowMin;
    TextSearch().viewMax = s->viewWindowMax;
  }
}

void RestoreWorldWindow() {
  if (DrawingSettingsBlock* s = DrawingSettings()) {
    s->viewWindowMin = TextSearch().viewMin;
    s->viewWindowMax = TextSearch().viewMax;
  }
  ViewSet();
  SetSrollButtom();
}

// The host's message 298 under its caption; the collection ends with what it has.

int BoundedLength(int length, int text, int limit) {
  if (length < 0 || length > text) length = text;
  return length > limit ? limit : length;
}

// A text block found by the walk: its attributes are read at its head, its style and position
// come from its first line, and it is handed over at its tail.
struct PendingBlock {
  bool open = false;
  int depth = 0;
  bool styled = false;
  int layer = 0;
  char* address = nullptr;
  int length = 0;
  char text[DC_BLOCK_TEXT + 1] = {0};
  TextStyleData style{};
  DrawPoint position{};
};

bool ReadBlockHead(PendingBlock& b, const DrawingSettingsBlock& s) {
  char attribute[kBlockAttributeBytes + 1];
  if (JellOlvAdat_Nev(kBlockAttributeItem, attribute, sizeof attribute) <= 0) return false;
  char point[kBlockPointBytes + 1] = {0};
  int32_t stored = 0;
  if (JellOlvAdat_Nev(kBlockPointItem, point, sizeof point) >= kBlockLengthAt + 4)
    memcpy(&stored, point + kBlockLengthAt, sizeof stored);
  const int textBytes = JellOlvAdat_Nev(kBlockTextItem, b.text, sizeof b.text);
  b.length = BoundedLength(stored, textBytes, kBlockTextLimit);
  b.text[b.length] = 0;
  b.layer = s.elementLayer;
  b.address = get_record_adress(DC_ADDRESS_CURRENT);
  const GroupHeadRecord* head = reinterpret_cast<const GroupHeadRecord*>(s.groupHead);
  if (head) b.position = head->insertion;
  b.open = true;
  b.depth = 1;
  b.styled = false;
  return true;
}

// One page's walk; false when the element limit was reached.
bool CollectOnePage(int page, int filter, DrawTextsElement* translation) {
  DrawingSettingsBlock* s = DrawingSettings();
  TextSearchRun& run = TextSearch();
  const int kind = CurrentPlanKind();
  const int field = Module().settings ? Module().settings->current_field : 0;
  auto limitReached = [&]() {
    ShowTextElementLimitMessage();
    return false;
  };
  PendingBlock block;
  int skipDepth = 0;  // inside a text block that is not collected
  DrawingDataAdress(1);
  rewind_record();
  for (int type = next_record(filter, 1); type; type = next_record(filter, 1)) {
    if (!PageRunMayGoOn()) return true;
    if (skipDepth > 0 || block.open) {
      // The lines of a text block belong to the block: they are not texts of their own.
      int& depth = block.open ? block.depth : skipDepth;
      if (type == DC_REC_GROUP_HEAD) ++depth;
      if (type == DC_REC_TEXT && block.open && !block.styled && record_data_read(DC_REC_TEXT)) {
        block.style = s->elementTextStyle;
        block.position = s->elementTextPoint;
        block.styled = true;
      }
      if (type == DC_REC_GROUP_TAIL && --depth == 0 && block.open) {
        block.open = false;
        if (run.elements >= kTextElementLimit) return limitReached();
        SetProgressItemText(block.text);
        if (TextsElemListaAdd(2, block.layer, block.address, block.text, block.length, &block.style, &block.position,
                              page, kind, field) < 0)
          return limitReached();
        ++run.elements;
      }
      continue;
    }
    if (type == DC_REC_TEXT) {
      if (!record_data_read(DC_REC_TEXT)) continue;
      char text[kRecordTextField] = {0};
      const int length =
          BoundedLength(s->elementTextLength, static_cast<int>(strnlen(s->elementText, sizeof s->elementText)),
                        kRecordTextLimit);
      memcpy(text, s->elementText, length);
      if (run.elements >= kTextElementLimit) return limitReached();
      SetProgressItemText(text);
      char* address = get_record_adress(DC_ADDRESS_CURRENT);
      int added;
      if (run.mode == 3) {
        memset(translation, 0, sizeof *translation);
        translation->kind = 1;
        translation->layer = s->elementLayer;
        translation->address = address;
        memcpy(translation->text, text, length);
        translation->length = length;
        translation->style = s->elementTextStyle;
        translation->position = s->elementTextPoint;
        translation->page = page;
        translation->planKind = kind;
        translation->field = field;
        added = TranslateElemListaAdd(translation, run.mode);
      } else {
        added = TextsElemListaAdd(1, s->elementLayer, address, text, length, &s->elementTextStyle,
                                  &s->elementTextPoint, page, kind, field);
      }
      if (added < 0) return limitReached();
      ++run.elements;
    } else if (type == DC_REC_GROUP_HEAD && GetGrafikType() == kTextBlockGraphicType) {
      record_data_read(DC_REC_GROUP_HEAD);
      // Mode 3 translates text records only; a block without its attributes is no text block.
      if (run.mode == 3 || !ReadBlockHead(block, *s)) skipDepth = 1;
    }
  }
  return true;
}

// The first line of a text block: where the rebuilt block goes and its angle.
void BlockPlacement(char* address, DrawPoint* at, double* angle) {
  DrawingSettingsBlock* s = DrawingSettings();
  *at = DrawPoint{0, 0};
  *angle = 0;
  if (!set_record_adress(address)) return;
  for (int type = next_record(DC_WALK_GENERAL, 1); type && type != DC_REC_GROUP_TAIL;
       type = next_record(DC_WALK_GENERAL, 1)) {
    if (type == DC_REC_TEXT && record_data_read(DC_REC_TEXT)) {
      *at = s->elementTextPoint;
      *angle = s->elementTextStyle.TextDirection;
      return;
    }
  }
}

// A text record gets a new text in place of its old one, on its own layer and with its own
// graphic type (a context text stays a context text).
bool RewriteTextRecord(char* address, const char* text) {
  DrawingSettingsBlock* s = DrawingSettings();
  DrawingDataAdress(1);
  if (!s || !set_record_adress(address) || !record_data_read(DC_REC_TEXT) || s->elementType != DC_REC_TEXT)
    return false;
  memset(s->elementText, 0, kRecordTextField);
  const int length = static_cast<int>(strnlen(text, kRecordTextLimit));
  memcpy(s->elementText, text, length);
  s->elementTextLength = length;
  return WriteBackTextRecord();
}

// A text block is rebuilt with its new text, turned to its angle and placed back with its layer.
bool RewriteTextBlock(char* address, const char* text) {
  DrawingDataAdress(1);
  if (!SetIndentJel(address) || !ReadTextBlokkData()) return false;
  DrawPoint at;
  double angle;
  BlockPlacement(address, &at, &angle);
  SetIndentJel(address);
  DbEDelFromDraw(DC_WALK_OTHER_LAYERS);
  SetTextBlokkText(text);
  if (!MadeTextBlokkElem()) return false;
  PasteRotate(&at, angle);
  SetTranszform(0, nullptr, nullptr, nullptr);
  SetWriteGrafikType(kTextBlockGraphicType);
  DrawingDataAdress(0);
  DrawingDataAdress(1);
  const int written = PastePlaceDraw_KeepLayer(0, 0, 1);
  SetWriteGrafikType(0);
  return written > 0;
}

// One list element written back on its page; true when the page changed.
using WriteBack = bool (*)(int index, DrawTextsElement* element);

bool ReplaceElement(int index, DrawTextsElement* e) {
  SetNextTextsElem(index);
  GetNextTextsElem(e);
  SetIndentJel(e->address);
  if (ChangeTextBlokkChars() <= 0) return false;
  SetNextTextsElem(index);
  if (!GetNextTextsElem(e)) return false;
  SetProgressItemText(e->replacement);
  return e->kind == 2 ? RewriteTextBlock(e->address, e->replacement) : RewriteTextRecord(e->address, e->replacement);
}

bool TranslateElement(int, DrawTextsElement* e) {
  SetProgressItemText(e->replacement);
  if (!RewriteTextRecord(e->address, e->replacement)) return false;
  TextSearch().result = 1;
  return true;
}

// Walks the list (texts or translations) page by page, the current page first: each element of
// the page that carries the flag is written back, a changed page is saved, the bar steps once per
// page. The starting page is loaded again at the end. True when a page was changed.
bool WriteBackOnPages(bool translations, uint8_t flag, WriteBack write) {
  PlanStateRecord* plan = Module().planState;
  if (!plan) return false;
  const int count = Pages().pageCount;
  const int start = plan->current_page;
  std::unique_ptr<DrawTextsElement> e(new DrawTextsElement);
  int loaded = start;
  bool anyChanged = false;
  SetScreenDrawFlag(0);
  for (int step = 0; step <= count && PageRunMayGoOn(); ++step) {
    const int page = step == 0 ? start : step;
    if (step > 0 && page == start) continue;
    bool shown = false;
    bool changed = false;
    for (int i = 0; PageRunMayGoOn(); ++i) {
      if (translations)
        SetNextTranslateElem(i);
      else
        SetNextTextsElem(i);
      if (!(translations ? GetNextTranslateElem(e.get()) : GetNextTextsElem(e.get()))) break;
      if (e->page != page || !(e->flags & flag)) continue;
      if (!shown) {
        ShowPageProgress(page);
        if (page != loaded) {
          LoadRunPage(loaded, page, true);
          loaded = page;
        }
        shown = true;
      }
      if (write(i, e.get())) changed = true;
    }
    if (changed) {
      SavePlanPageGraphics(page);
      anyChanged = true;
    }
    StepPageProgressBar(1);
  }
  if (loaded != start) LoadRunPage(loaded, start, true);
  SetScreenDrawFlag(1);
  return anyChanged;
}

}  // namespace

bool WriteBackTextRecord() {
  DrawingSettingsBlock* s = DrawingSettings();
  if (!s) return false;
  const int writeLayer = GetWriteLayer();
  const int32_t writeType = s->writeGraphicType;
  DeleteNextRecord();
  SetWriteLayer(s->elementLayer);
  SetWriteGrafikType(s->elementGraphicType);
  const bool written = record_write(DC_REC_TEXT) == 1;
  SetWriteLayer(writeLayer);
  SetWriteGrafikType(writeType);
  return written;
}

void ShowTextElementLimitMessage() {
  char text[256] = "";
  if (Host()) LoadStringA(Host()->resource_instance, kLimitMessage, text, sizeof text);
  BaseMessageBox(Host() ? Host()->main_window : nullptr, text, kLimitCaption, 16);
}

TextSearchRun& TextSearch() {
  static TextSearchRun run;
  return run;
}

}  // namespace common

using common::TextSearch;

void RunPageTextCommand(HWND argument, int command) {
  switch (command) {
    case common::kTextSearchCommand:
      TextSearchSTROVAN(OpenAllPageTextSearch, ShowFoundText, common::Pages().pageOffset);
      break;
    case common::kTextReplaceCommand:
      TextReplaceingSTROVAN(OpenAllPageTextSearch, common::Pages().pageOffset, common::Pages().pageCount);
      break;
    case common::kTextTranslateCommand:
      SetSTROVANFunctionPointer(OpenAllPageTextSearch, ShowFoundText);
      DrawTranslation(argument, 1);
      break;
    default:
      break;
  }
}

int ShowSearchResult(char* element) { return ShowSearcedText(element ? element : TextSearch().foundAddress, 0); }

int OpenAllPageTextSearch(HWND owner, int mode) {
  common::TextSearchRun& run = TextSearch();
  if (__atomic_load_n(&run.running, __ATOMIC_ACQUIRE) || common::PageRunBusy()) {
    MessageBeep(0);
    return 0;
  }
  ApplDllVezMu* host = common::Module().host;
  Ond* ond = common::Module().ond;
  ProjectSettingsRecord* settings = common::Module().settings;
  run.mode = mode;
  run.result = 0;
  run.found = DrawPoint{-16384, -16384};
  // The two search options of the project settings go to the dialog's switches 1811 and 1812.
  const int32_t texts = settings ? settings->run_show_progress_texts : 1;
  const int32_t option = settings ? settings->run_message_line_echo : 0;
  if (ond) __atomic_store_n(&ond->progress_texts_on, texts, __ATOMIC_RELEASE);
  common::SetSearchProgressOption(option);
  common::PageRunState& r = common::PageRun();
  r.worker = AllPageTextSearchThread;
  r.owner = owner;
  r.hideOwner = 0;
  SetNewHwnd(owner);
  DialogBoxParamA(common::Module().resources, common::kTextSearchTemplate, owner, PageSearchProgressDlgProc, 0);
  SetNewHwnd(host ? host->main_window : nullptr);
  if (settings && ond) {
    if (ond->progress_texts_on != texts) {
      settings->run_show_progress_texts = ond->progress_texts_on;
      settings->change_marker = 0;
    }
    if (common::SearchProgressOption() != option) {
      settings->run_message_line_echo = common::SearchProgressOption();
      settings->change_marker = 0;
    }
  }
  return run.result;
}

DWORD WINAPI AllPageTextSearchThread(LPVOID) {
  common::TextSearchRun& run = TextSearch();
  common::PageRunState& r = common::PageRun();
  r.total = common::Pages().pageCount;
  r.counter = 0;
  __atomic_store_n(&run.running, 1, __ATOMIC_RELEASE);
  run.elements = 0;
  switch (run.mode) {
    case 0:
      CollectPageTexts(DC_WALK_GENERAL);
      break;
    case 1:
    case 3:
      CollectPageTexts(DC_WALK_OTHER_LAYERS);
      break;
    case 2:
      ReplaceTextsOnPages();
      break;
    case 4:
      ApplyTranslationsOnPages();
      break;
    default:
      break;
  }
  if (common::PageRunMayGoOn()) run.result = 1;
  __atomic_store_n(&run.running, 0, __ATOMIC_RELEASE);
  HWND progress = r.progress;
  common::SetPageRunBusy(false);
  if (progress) PostMessageA(progress, WM_COMMAND, common::kRunEndedCommand, 0);
  return 0;
}

void CollectPageTexts(int recordFilter) {
  PlanStateRecord* plan = common::Module().planState;
  if (!plan) return;
  const int kind = common::CurrentPlanKind();
  const bool titleBlocks = kind != 10 && kind != 12;
  const int start = plan->current_page;
  const int count = common::Pages().pageCount;
  common::KeepWorldWindow();
  SavePlanPageGraphics(start);
  common::SetPageRunFlag(true);
  std::unique_ptr<DrawTextsElement> translation(new DrawTextsElement);
  int loaded = start;
  for (int page = 1; page <= count && common::PageRunMayGoOn(); ++page) {
    common::ShowPageProgress(page);
    common::LoadRunPage(loaded, page, titleBlocks);
    loaded = page;
    const bool goOn = common::CollectOnePage(page, recordFilter, translation.get());
    StepPageProgressBar(1);
    if (!goOn) break;
  }
  common::LoadRunPage(loaded, start, titleBlocks);
  common::RestoreWorldWindow();
  common::SetPageRunFlag(false);
}

void ReplaceTextsOnPages(void) {
  common::KeepWorldWindow();
  common::WriteBackOnPages(false, DC_TEXT_REPLACE, common::ReplaceElement);
  common::RestoreWorldWindow();
  WindowRedraw();
}

void ApplyTranslationsOnPages(void) {
  static char* title = [] {
    static char storage[128] = {};
    char* t = storage;
    snprintf(t, 128, "%s", "Sz\xf6veg ford\xedt\xe1s be\xe1ll\xedt\xe1sok m\xf3" "dos\xedt\xe1s\xe1nak v\xe9grehajt\xe1sa:.........");
    char loaded[128] = {0};
    const ApplDllVezMu* host = common::Module().host;
    if (host && LoadStringA(host->resource_instance, common::kTranslationTitle, loaded, sizeof loaded) > 0)
      snprintf(t, 128, "%s", loaded);
    return t;
  }();
  if (HWND progress = common::PageRun().progress) SetWindowTextA(progress, title);
  common::SetPageRunFlag(true);
  common::KeepWorldWindow();
  const bool written = common::WriteBackOnPages(true, DC_TEXT_CHANGED, common::TranslateElement);
  common::RestoreWorldWindow();
  if (written) WindowRedraw();
  common::SetPageRunFlag(false);
}

int ShowFoundText(DrawTextsElement* element, int isText) {
  if (!element) return 0;
  // The element is Drawcore's copy of the list entry the dialog picked.
  const DrawTextsElement* e = element;
  const int page = e->page;
  const int current = common::CurrentPlanPage();
  if (page >= 1 && page <= common::Pages().pageCount && page != current) {
    SaveCurrentPlanPage(current);
    if ((current == 1 && page > 1) || (current > 1 && page == 1)) LoadEmblemPage(common::CurrentPlanKind(), page, 1);
    LoadPlanPage(page);
    SetDrawingSize();
    ViewSet();
    SetSrollButtom();
    UpdatePageNavigationButtons();
  }
  (void)isText;
  TextSearch().found = e->position;
  TextSearch().foundAddress = e->address;
  DrawingDataAdress(1);
  return ShowSearcedText(e->address, 0);
}
