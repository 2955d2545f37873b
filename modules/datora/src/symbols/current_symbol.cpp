/*
 * Carries one symbol between the data store and the editor's working state. LoadCurrentSymbol
 * clears the drawing store and records, refills them according to the editor's kind and drops the
 * change flags; SaveCurrentSymbol uses those flags to decide what goes back. StepCurrentSymbol
 * puts the save question, the choice from the symbol list and the load in that order. The symbol
 * list is shared global data that a function loads, uses and frees again, so an index or count
 * needed later is copied out before the list is freed.
 */
#include "symbols/current_symbol.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/symbol_graphics.h"
#include "editors/editor_pattern.h"
#include "framework/framework_builds.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "shell/datora_state.h"
#include "libs/masterdialogs/symbol_draw_buffers.h"
#include "symbols/cabinet_views.h"
#include "symbols/designation_codes.h"
#include "symbols/symbol_editor_state.h"
#include "symbols/symbol_list_ops.h"
#include "symbols/view_strip.h"
#include "libs/masterdialogs/cabinet_views_window.h"
#include "libs/masterdialogs/symbol_select.h"

namespace datora {

namespace {

constexpr int kDrawingSegment = 1;
constexpr int kDesignationSegment = 2;
// Segment 2 depends on the kind: a circuit symbol (kind 2) keeps its designation codes there,
// kinds 4 and 5 their arrangement record. The kind has to be known before the segment is read or
// written.
constexpr int kArrangementSegment = 2;
constexpr int kElementRecord = 248;
constexpr int kGroupRecord = 249;

std::string ResourceText(int id) {
  char text[512] = {0};
  LoadStringA(Resources(), static_cast<UINT>(id), text, sizeof text);
  return text;
}

// The comparison is exact, without tolerance. For a frame from (0, 0) to (10, 20) the point (10,
// 5) passes, since x is the right side and y lies between the ends; (5, 5) inside and (10, 25)
// beyond the corner fail. The corners themselves count as border.
bool OnBorder(float x, float y, float left, float lower, float right, float upper) {
  const bool betweenX = x >= left && x <= right;
  const bool betweenY = y >= lower && y <= upper;
  return ((y == lower || y == upper) && betweenX) || ((x == left || x == right) && betweenY);
}

}  // namespace

// The symbol's drawing segment into the editor's store; a segment of 13 bytes or less, or one
// that does not read, is an empty drawing.
void ReadSymbolDrawing(int element) {
  SymbolDrawBuffers& b = DrawBuffers();
  if (!b.data) return;
  int length = 0;
  const int result = DataBaseSegmensRead(Editor().unit, Editor().level, element, kDrawingSegment, b.data,
                                         kSymbolStoreBytes, &length);
  b.state.walkCursor = 0;
  // The segment's length includes the store prefix of 13 bytes, while usedLength counts what
  // follows it: 113 bytes read give 100. SaveCurrentSymbol adds the prefix again. A negative
  // result gives 0, so bytes left in the buffer by the previous symbol do not count as its
  // drawing.
  b.state.usedLength = result >= 0 && length > DC_STORE_PREFIX_BYTES ? length - DC_STORE_PREFIX_BYTES : 0;
  b.state.changed = 0;
}

// Needs the list loaded. An absent symbol gives the same 0 as the first entry, which is why
// StepCurrentSymbol, which must tell the two apart, searches the list itself.
int CurrentListIndex() {
  const common::MasterDataState& md = common::MasterData();
  for (int i = 0; i < md.symbolCount; ++i)
    if (md.symbolList[i].number == Editor().choice.number) return i;
  return 0;
}

void LoadCurrentSymbol(int redraw) {
  SymbolEditorState& e = Editor();
  const int n = e.choice.number;
  if (e.kind == 5) ResetViews();
  // A symbol without a number reads nothing below, so the record has to be emptied here or it
  // would keep the values of the symbol shown before.
  if (e.kind == 4 || e.kind == 5) memset(&common::CurrentArrangement(), 0, sizeof(ArrangementRecord));
  if (n < 1) ViewSet();
  DrawingDataAdress(1);
  grafik_layers_clear();
  if (e.kind == 1 || e.kind == 2) InitDefaultSymbolFrame();
  memset(e.designation, 0, sizeof e.designation);
  e.frameNumber = -1;
  strcpy(e.frameName, kUnnamedText);
  DrawBuffers().state.usedLength = 0;

  if (n > 0) {
    if (e.kind == 1) {
      ReadSymbolFrameRecord(e.unit, n, &common::FrameWorkRecord());
    } else {
      ReadSymbolDrawing(n);
      all_command_arrow_clear();
      if (e.kind == 2) {
        int frame = -1;
        // When the lookup fails or gives no positive number, the default frame, the number -1 and
        // the unnamed text set above stay in force.
        if (GetSymbolFrameNumber(e.unit, n, &frame) == 0 && frame > 0) {
          e.frameNumber = frame;
          ReadSymbolFrameRecord(e.unit, frame, &common::FrameWorkRecord());
          DataBaseNameRead(e.unit, 2, frame, e.frameName, sizeof e.frameName);
        }
        ReadSymbolDesignation(e.unit, e.level, n, e.designation);
      }
      if (e.kind == 4 || e.kind == 5) ReadArrangementRecordSyncView(e.unit, e.level, n, kArrangementSegment);
      if (e.kind == 5) {
        LoadCabinetViewList(e.unit, e.level, n);
        // The record just read is the front view's. This copy stands for it while a named view
        // occupies the editor's work record.
        Views().front = common::CurrentArrangement();
        DrawingDataAdress(1);
      }
      ViewSet();
    }
  }
  if (e.kind == 2) FillDesignationCombo(-1);
  if (redraw && e.window) InvalidateRect(e.window, nullptr, TRUE);
  if (n < 1) {
    memset(e.choice.name, 0, sizeof e.choice.name);
    strcpy(e.choice.name, kUnnamedText);
  } else {
    DataBaseNameRead(e.unit, e.level, n, e.choice.name, sizeof e.choice.name);
  }
  // The flags fall after everything is read, so the load itself does not count as a change.
  // CheckSymbolDrawingLayers must stay below this point: what it takes out has to be left marked
  // as unsaved.
  e.SymbolGraphicsChanged = e.SymbolDataChanged = e.ArrangementChanged = false;
  if (ApplDllVezMu* host = Host())
    if (host->drawing_size) host->drawing_size->changed = 0;
  DrawBuffers().state.changed = 0;
  e.loaded = true;
  if (redraw && e.kind >= 2) CheckSymbolDrawingLayers();
  if (e.kind == 5) ShowViews();
  ShowSymbolEditorTitle();
}

void CheckSymbolDrawingLayers() {
  SymbolEditorState& e = Editor();
  DrawingDataAdress(1);
  // The first pass only looks. Element or group records choose texts 177 and 178 and end the
  // search at once; a layer above 2 chooses 179 and 180 but lets the search go on, so the element
  // text wins when both occur.
  int first = 0;
  rewind_record();
  for (int type; (type = next_record(DC_WALK_ALL, 1)) != DC_REC_END;) {
    if (type == kElementRecord || type == kGroupRecord) {
      first = 177;
      break;
    }
    if (!first && get_record_layer() > 2) first = 179;
  }
  if (!first) return;
  const std::string text = ResourceText(first) + "\n" + ResourceText(first + 1);
  if (StrovanBoxQuestion(e.window, nullptr, 0, text.c_str(), 32, 4) != IDYES) return;
  // Taken before the pass writes anything: the walk stops at this address, so copies that
  // record_write puts beyond it are not visited in their turn.
  char* end = get_record_adress(DC_ADDRESS_END);
  rewind_record();
  for (int type; (type = next_record(DC_WALK_ALL, 1)) != DC_REC_END;) {
    char* at = get_record_adress(DC_ADDRESS_CURRENT);
    if (!at || at >= end) break;
    if (type == kElementRecord || type == kGroupRecord) {
      set_record_sign(0, at);
      e.SymbolGraphicsChanged = true;
    } else if (get_record_layer() > 2) {
      // The data is read before the record is signed out, because the copy on layer 1 is written
      // from it. Afterwards the position goes back to the old record, so that next_record
      // continues from there and not from the copy.
      record_data_read(type);
      set_record_sign(0, at);
      SetWriteLayer_KeepGType(1);
      const bool written = record_write(type) == 1;
      set_record_adress(at);
      e.SymbolGraphicsChanged = true;
      if (!written) break;
    }
  }
}

int CheckFrameConnectionPoints() {
  const SymbolFrameRecord& f = common::FrameWorkRecord();
  const int count = f.connectPointCount < 0 ? 0 : (f.connectPointCount > FRAME_CONNECT_POINTS ? FRAME_CONNECT_POINTS : f.connectPointCount);
  for (int view = 0; view < 4; ++view)
    for (int p = 0; p < count; ++p) {
      const float x = f.connectPoints[p].position[view][0];
      const float y = f.connectPoints[p].position[view][1];
      if (!OnBorder(x, y, f.frame.left[view], f.frame.lower[view], f.frame.right[view], f.frame.upper[view])) {
        StrovanBoxQuestion(Editor().window, Resources(), 206, nullptr, 16, 0);
        return 0;
      }
    }
  return 1;
}

// Writes by flag and kind, and clears none of the change flags itself. It returns without writing
// when nothing changed, when the store is not editable, or when a symbol without a number is not
// given one by NewSymbol.
void SaveCurrentSymbol() {
  SymbolEditorState& e = Editor();
  if (!AnySymbolChange() || !SymbolStoreEditable()) return;
  if (e.choice.number < 0) {
    if (!NewSymbol(e.window, 0)) return;
  }
  const int n = e.choice.number;
  if (n == 0) return;
  if (e.kind == 1) {
    if (e.SymbolDataChanged || e.SymbolGraphicsChanged) {
      // One point off its frame's border stops the whole save before the record or the version
      // mark is written.
      if (!CheckFrameConnectionPoints()) return;
      DataBaseSegmensWrite(e.unit, e.level, n, kDrawingSegment, &common::FrameWorkRecord(), SYMBOL_FRAME_BYTES);
      // The signature goes into the name of element 1 on level 0, once: with titleVersion set to 2
      // later saves skip it, and the title shows 'V8.40'.
      if (e.titleVersion != 2) {
        DataBaseNameWrite(e.unit, 0, 1, common::kCircuitSymbolSignature);
        e.titleVersion = e.versionCode = 2;
        ShowSymbolEditorTitle();
      }
    }
  } else if (e.kind == 5) {
    SaveCabinetSymbolData(e.unit, e.level, n);
  } else {
    if (e.SymbolGraphicsChanged) {
      DrawingDataAdress(1);
      grafik_data_order();
      SymbolDrawBuffers& b = DrawBuffers();
      // The length is taken after grafik_data_order, so it is the one the ordering left.
      if (b.data) DataBaseSegmensWrite(e.unit, e.level, n, kDrawingSegment, b.data, b.state.usedLength + DC_STORE_PREFIX_BYTES);
    }
    if (e.kind == 2) {
      // For a circuit symbol the flags have special meanings: SymbolDataChanged stands for the
      // choice of frame, ArrangementChanged for the designation codes, which set it in
      // designation_codes.cpp.
      if (e.SymbolDataChanged) WriteSymbolFrameNumber(e.unit, n, e.frameNumber);
      if (e.ArrangementChanged) {
        // The codes in use only: the count and four bytes per code.
        ElementIntList& list = common::ElementRecords().intList;
        memcpy(&list, e.designation, sizeof list);
        WriteElementIntList(e.unit, e.level, n);
      }
    }
    if (e.kind == 4 && e.ArrangementChanged) WriteArrangementRecord(e.unit, e.level, n, kArrangementSegment);
  }
  DataBaseUnitCloseOpen(e.unit);
}

void StepCurrentSymbol(HWND window, int step) {
  SymbolEditorState& e = Editor();
  if (AskSaveChanges(3) == IDCANCEL) return;
  if (LoadSymbolList(e.unit, e.kind) < 0) return;
  common::MasterDataState& md = common::MasterData();
  int number = -1;
  if (step != 0) {
    int index = -1;
    for (int i = 0; i < md.symbolCount; ++i)
      if (md.symbolList[i].number == e.choice.number) index = i;
    // A current symbol missing from the list steps to the first entry in either direction.
    // Otherwise the ends do not wrap: with 5 symbols and index 4, a step of +1 gives 5, which
    // beeps, frees the list and keeps the symbol. An empty list leaves the number at -1 and ends
    // the step below.
    if (index < 0) {
      index = 0;
    } else if (index + step < 0 || index + step >= md.symbolCount) {
      MessageBeep(0);
      FreeSymbolList();
      return;
    } else {
      index += step;
    }
    if (md.symbolCount > 0) number = md.symbolList[index].number;
  } else {
    number = ChooseSymbolInEditor(window, 104);
  }
  e.listCount = md.symbolCount;
  FreeSymbolList();
  if (number < 0) return;
  e.choice.number = static_cast<int16_t>(number);
  e.choice.changed = kChoiceChanged;
  LoadCurrentSymbol(1);
  // A cabinet chosen with one of its named views opens on it.
  if (e.kind == 5 && step == 0 && ViewsWindow().chosen > 1 && ChooseViewTab(ViewsWindow().chosen)) ShowViews();
  // The list was freed before the load, so it is fetched again to find the new symbol's index.
  if (LoadSymbolList(e.unit, e.kind) >= 0) {
    e.listIndex = CurrentListIndex();
    e.listCount = md.symbolCount;
    FreeSymbolList();
  }
  UpdateSymbolEditorToolbar();
}

// The format comes from titleText, so its placeholders must match the arguments of the kind: name
// and number, and for kind 2 the frame's name and number as well. The name is the current symbol's
// even when another number is passed.
std::string SymbolTitleText(int number) {
  const SymbolEditorState& e = Editor();
  char body[300] = {0};
  if (e.kind == 2)
    snprintf(body, sizeof body, e.titleText, e.choice.name, number, e.frameName, e.frameNumber);
  else
    snprintf(body, sizeof body, e.titleText, e.choice.name, number);
  return body;
}

void ShowSymbolEditorTitle() {
  SymbolEditorState& e = Editor();
  if (!e.window) return;
  char body[261] = {0};
  snprintf(body, sizeof body, "%s", SymbolTitleText(e.choice.number).c_str());
  std::string title;
  switch (e.scope) {
    case 0: title = "WorkSpace..."; break;
    case 1: title = "Central..."; break;
    case 2: title = "Project..."; break;
    default:
      title = e.kind <= 3 ? "Qualified..." : std::string("Manufacturer...: [") + NameOf(e.maker, sizeof e.maker) + "]";
  }
  title += ": ";
  title += body;
  if (e.titleVersion == 1) title += " 'V8.00'";
  else if (e.titleVersion == 2) title += " 'V8.40'";
  else if (e.titleVersion == 5) title += " 'V10.0'";
  if (e.kind == 5) title += " [" + CabinetViewName(FrameworkBuilds().currentView) + "]";
  SetWindowTextA(e.window, title.c_str());
}

void RefreshSymbolListNames() {
  SymbolEditorState& e = Editor();
  if (LoadSymbolList(e.unit, e.kind) < 0) return;
  common::MasterDataState& md = common::MasterData();
  for (int i = 0; i < md.symbolCount; ++i) {
    SymbolListItem& item = md.symbolList[i];
    // Cleared first, so no rest of the old name stays behind a shorter one.
    memset(item.name, 0, sizeof item.name);
    if (item.number > 0) DataBaseNameRead(e.unit, e.level, item.number, item.name, sizeof item.name);
    else strcpy(item.name, kUnnamedText);
  }
  WriteSymbolGroupList(e.unit, e.kind, 1);
  FreeSymbolList();
}

}  // namespace datora
