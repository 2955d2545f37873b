// Page marker order and context line. Every pass walks the whole sheet; a record is moved by
// reading it, writing it again at the end (its own layer and graphic code) and giving the old one
// its delete mark, so a walk stops at the end address noted at its start and never visits the
// records it appended.
#include "page_marker_order.h"

#include <string.h>

#include <string>

#include <drawcore.h>
#include <windows.h>

#include "common/pages/marker_codes.h"
#include "common/pages/page_titles.h"
#include "common/project/designation_tools.h"
#include "core/core.h"
#include "menus/menu_items.h"
#include "plan_markers.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"

namespace hubrix {
namespace {

constexpr int kMaskPages = 512;       // pages whose mark word this library stores
constexpr int kLinePages = 510;       // pages whose context line it refreshes
constexpr int kLineBytes = 256;
constexpr int kEarlierMarker0Code = 10103;
constexpr double kNoContextText = 640000.0;

int CurrentPage() {
  const Ond& ond = TheOnd();
  return ond.plan_state ? ond.plan_state->current_page : 0;
}

int CurrentKind() {
  const Ond& ond = TheOnd();
  return ond.plan_state ? ond.plan_state->plan_kind : 0;
}

// Stores the mark word of the current page when it is one of 1..512 and the word differs.
bool StorePageMask(int32_t mask) {
  Ond& ond = TheOnd();
  const int page = CurrentPage();
  if (page < 1 || page > kMaskPages || ond.page_marks[page - 1] == mask) return false;
  ond.page_marks[page - 1] = mask;
  return true;
}

// The current record written again at the end with its layer and code; the old one deleted.
void MoveCurrentRecordToEnd(int type) {
  char* at = get_record_adress(DC_ADDRESS_CURRENT);
  const int layer = get_record_layer();
  const int code = GetGrafikType();
  if (!record_data_read(type)) return;
  SetWriteLayer(layer);
  SetWriteGrafikType(code);
  if (record_write(type)) set_record_sign(0, at);
  set_record_adress(at);
}

bool Before(char* end) {
  char* at = get_record_adress(DC_ADDRESS_CURRENT);
  return at && at < end;
}

}  // namespace

MarkeredResultCallback& MarkerResultCallback() {
  static MarkeredResultCallback callback = nullptr;
  return callback;
}

void ReportMarkerResult(int flags) {
  if (flags && MarkerResultCallback()) MarkerResultCallback()(flags);
}

void MoveMarkerRecordsToEnd(int code, int32_t* mask, char* end) {
  bool moved = false;
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type && Before(end); type = next_record(DC_WALK_ALL, 1)) {
    if (GetGrafikType() != code) continue;
    MoveCurrentRecordToEnd(type);
    moved = true;
  }
  if (moved && mask) *mask |= static_cast<int32_t>(common::PageMarkBitsOfGraphicType(code));
}

int32_t ComputePageMarkerMask(int store) {
  const int32_t mask = static_cast<int32_t>(SheetMarkerMask());
  if (!store) return mask;
  const bool changed = StorePageMask(mask);
  const int refreshed = RefreshContextListOnePage();
  ReportMarkerResult(2 * (changed ? 1 : 0) + (refreshed ? 1 : 0));
  return mask;
}

void CopyContextTextsToPasteStore() {
  DrawingDataAdress(1);
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1)) {
    if (type != DC_REC_TEXT || GetGrafikType() != common::kContextTextType) continue;
    char* at = get_record_adress(DC_ADDRESS_CURRENT);
    if (!record_data_read(DC_REC_TEXT)) continue;
    DrawingDataAdress(0);
    SetWriteGrafikType(common::kContextTextType);
    record_write(DC_REC_TEXT);
    DrawingDataAdress(1);
    set_record_adress(at);
  }
  SetWriteGrafikType(0);
}

}  // namespace hubrix

using namespace hubrix;

int Order_Markered_Elems(void) {
  const int oldLayer = GetWriteLayer();
  DrawingDataAdress(1);
  char* end = get_record_adress(DC_ADDRESS_END);
  int32_t mask = 0;
  // Codes counted in the first walk (only those that occur are walked for again); 10103 moves at
  // once.
  int counts[common::kMarkerCodeLast - common::kMarkerCodeFirst + 1] = {0};
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type && Before(end); type = next_record(DC_WALK_ALL, 1)) {
    const int code = GetGrafikType();
    if (code == kEarlierMarker0Code) {
      MoveCurrentRecordToEnd(type);
      mask |= static_cast<int32_t>(common::PageMarkBitsOfGraphicType(code));
    } else if (code >= common::kMarkerCodeFirst && code <= common::kMarkerCodeLast &&
               common::PageMarkBitsOfGraphicType(code) != 0) {
      ++counts[code - common::kMarkerCodeFirst];
    }
  }
  auto move = [&](int code) {
    if (code >= common::kMarkerCodeFirst && code <= common::kMarkerCodeLast && counts[code - common::kMarkerCodeFirst])
      MoveMarkerRecordsToEnd(code, &mask, end);
  };
  // Markers 0 and 1 (earlier codes first), then the others in list order, each as outline,
  // background fill, marker fill, text.
  for (int code : {10101, 10102, 10107, 10105, 10106, 10108, 10113, 10111, 10112, 10117, 10115, 10116, 10118})
    move(code);
  PlanMarkerSet set = OpenMarkerSet();
  MarkerDisplayOrder order{};
  RebuildMarkerOrderOf(&set, &order, false);
  for (int position = 2; position < order.count; ++position) {
    const int k = order.index[position];
    if (k < 2 || k >= kMarkerCount) continue;
    for (int part = 0; part < 4; ++part) move(10111 + 5 * k + part);
  }
  // Every record still before the end, in its former order, goes behind the marks. The walk takes
  // the attribute records too, so that a group keeps its records together; the store's layer-order
  // record is the store's own and stays where it is.
  rewind_record();
  for (int type = next_record(DC_WALK_GENERAL, 1); type && Before(end); type = next_record(DC_WALK_GENERAL, 1))
    if (type != DC_REC_LAYER_ORDER) MoveCurrentRecordToEnd(type);
  SetWriteGrafikType(0);
  SetWriteLayer(oldLayer);
  return StorePageMask(mask) ? 1 : 0;
}

void GetContextListFromOnePage(char* out, int size) {
  if (!out || size <= 0) return;
  memset(out, 0, static_cast<size_t>(size));
  const ApplDllVezMu* host = Host();
  std::string line;
  const int kind = CurrentKind();
  if ((kind == 10 || kind == 12) && host && host->drawing_size)
    line.assign(host->drawing_size->sheetText, strnlen(host->drawing_size->sheetText, sizeof host->drawing_size->sheetText));
  const DrawingSettingsBlock* s = host ? host->drawing_settings : nullptr;
  // The texts from left to right: each time the one with the smallest x (the first found of equal
  // ones) is taken and marked deleted, so that the next search finds the next.
  while (s) {
    char* best = nullptr;
    double bestX = kNoContextText;
    rewind_record();
    for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1)) {
      if (type != DC_REC_TEXT || GetGrafikType() != common::kContextTextType || !record_data_read(DC_REC_TEXT)) continue;
      if (s->elementTextPoint.x < bestX) {
        bestX = s->elementTextPoint.x;
        best = get_record_adress(DC_ADDRESS_CURRENT);
      }
    }
    if (!best) break;
    set_record_adress(best);
    record_data_read(DC_REC_TEXT);
    common::AppendContextTextToLine(line, std::string(s->elementText, strnlen(s->elementText, sizeof s->elementText)));
    set_record_sign(0, best);
  }
  line += "\n";
  const size_t n = line.size() < static_cast<size_t>(size) ? line.size() : static_cast<size_t>(size) - 1;
  memcpy(out, line.data(), n);
}

int RefreshContextListOnePage(void) {
  Ond& ond = TheOnd();
  const int page = CurrentPage();
  if (page < 1 || page > kLinePages) return 0;
  const int start = ond.page_title_line_starts[page - 1];
  int length = ond.page_title_length;
  if (length < 0 || length > static_cast<int>(sizeof ond.page_titles)) length = 0;
  if (start < 0 || start > length) return 0;

  char line[kLineBytes + 1] = {0};
  DrawingDataAdress(0);
  grafik_layers_clear();
  DrawingDataAdress(1);
  CopyContextTextsToPasteStore();
  DrawingDataAdress(0);
  GetContextListFromOnePage(line, kLineBytes);
  grafik_layers_clear();
  DrawingDataAdress(1);

  // Page p's old line: from its start through its line break (or to the end of the text, at most
  // 255 characters); the text after it is kept whole.
  int oldEnd = start;
  while (oldEnd < length && oldEnd - start < kLineBytes - 1 && ond.page_titles[oldEnd] != '\n') ++oldEnd;
  std::string oldLine(ond.page_titles + start, ond.page_titles + oldEnd);
  oldLine += "\n";
  if (oldEnd < length && ond.page_titles[oldEnd] == '\n') ++oldEnd;
  const std::string newLine(line);
  if (newLine == oldLine) return 0;
  std::string text(ond.page_titles, ond.page_titles + start);
  text += newLine;
  text.append(ond.page_titles + oldEnd, ond.page_titles + length);
  // A text that would fill the buffer is not taken: every other page keeps its line.
  if (text.size() >= sizeof ond.page_titles) return 0;
  memset(ond.page_titles, 0, sizeof ond.page_titles);
  memcpy(ond.page_titles, text.data(), text.size());
  ond.page_title_length = static_cast<int32_t>(text.size());
  RebuildPlanMarkerLineStarts();
  return 1;
}
