#include "symbols/cabinet_views.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <new>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/symbol_graphics.h"
#include "framework/framework_builds.h"
#include "libs/masterdialogs/dialog_host.h"
#include "libs/masterdialogs/symbol_draw_buffers.h"
#include "records/appl_dll_vez_mu.h"
#include "shell/store_elements.h"
#include "symbols/current_symbol.h"
#include "symbols/symbol_editor_state.h"

namespace datora {

namespace {

constexpr char kTag[] = "V10.0";
constexpr int kDrawingSegment = 1;
constexpr int kArrangementSegment = 2;
constexpr char kFrontViewText[] = "El\xf5l n\xe9zet";
constexpr char kPlaceholderText[] = "K\xf6vetkez\xf5 n\xe9zet";

int NamedCount(const CabinetViewList& list) { return std::clamp(static_cast<int>(list.viewCount), 0, kMostNamedViews); }

bool IsNamedTab(const CabinetViews& v, int tab) { return tab >= 2 && tab <= NamedCount(v.list) + 1; }

void MarkChanged() {
  Editor().ArrangementChanged = true;
  ApplDllVezMu* host = Host();
  if (host && host->drawing_size) host->drawing_size->changed = 1;
}

// The view names, the current view and the plate plan's view for the title, the menus and the
// redraw callback.
void Publish() {
  CabinetViews& v = Views();
  SymbolEditorState& e = Editor();
  memset(e.viewNames, 0, sizeof e.viewNames);
  for (int i = 0; i < NamedCount(v.list); ++i) memcpy(e.viewNames[i], v.list.views[i].name, kViewNameBytes - 1);
  FrameworkBuilds().currentView = static_cast<int16_t>(v.current);
  FrameworkBuilds().plateView = v.list.plateView;
}

// The view's record slot: the front-view copy for tab 1.
ArrangementRecord& RecordOf(CabinetViews& v, int tab) { return tab <= 1 ? v.front : v.list.views[tab - 2].record; }

bool AllocateStore(ViewStore& s) {
  if (!s.data) {
    s.data.reset(new (std::nothrow) char[kSymbolStoreBytes]);
    if (!s.data) return false;
    memset(s.data.get(), 0, kSymbolStoreBytes);
  }
  s.descriptor = DrawingStoreDescriptor{};
  s.descriptor.data = s.data.get();
  s.descriptor.header = &s.header;
  s.descriptor.fillLimit = s.descriptor.bufferSize = kSymbolStoreBytes;
  s.descriptor.openFlag = 1;
  strcpy(s.descriptor.name, "SymbolViewStore");
  return true;
}

void EmptyStore(ViewStore& s) {
  s.header = DrawStoreHeader{};
  if (s.data) memset(s.data.get(), 0, DC_STORE_PREFIX_BYTES);
}

// Makes the view's drawing the sheet store; false when its store cannot be had.
bool InstallStore(int tab) {
  CabinetViews& v = Views();
  DrawingDataAdress(1);
  if (tab <= 1) {
    if (DrawBuffers().held) DrawingDataAdressExt(&DrawBuffers().sheet, 1);
    return true;
  }
  ViewStore& s = v.stores[tab - 2];
  if (!AllocateStore(s)) return false;
  DrawingDataAdressExt(&s.descriptor, 1);
  return true;
}

// A new view's store: emptied, its layers set up, not changed.
void StartNewStore(int tab) {
  ViewStore& s = Views().stores[tab - 2];
  EmptyStore(s);
  if (InstallStore(tab)) Sort_grafik_layers_clear();
  s.header.changed = 0;
}

// The host's view follows the shown record: an empty window takes the drawing limits.
void ShowCurrentView() {
  ArrangementRecord& r = common::CurrentArrangement();
  ApplDllVezMu* host = Host();
  if (host && host->drawing_settings) {
    DrawingSettingsBlock& ds = *host->drawing_settings;
    if (r.extents[0] == r.extents[1] || r.extents[2] == r.extents[3]) {
      r.extents[0] = static_cast<float>(ds.limitsMin.x);
      r.extents[1] = static_cast<float>(ds.limitsMax.x);
      r.extents[2] = static_cast<float>(ds.limitsMin.y);
      r.extents[3] = static_cast<float>(ds.limitsMax.y);
      ds.extentsMin = ds.limitsMin;
      ds.extentsMax = ds.limitsMax;
    } else {
      const DrawPoint lowest = {r.extents[0], r.extents[2]}, highest = {r.extents[1], r.extents[3]};
      ds.extentsMin = ds.viewWindowMin = lowest;
      ds.extentsMax = ds.viewWindowMax = highest;
    }
  }
  ViewSet();
  WindowRedrawExt();
  ShowSymbolEditorTitle();
  SetEnabledToolBar(0);
}

// The work record handed back to the view it belongs to.
void KeepWorkRecord() {
  CabinetViews& v = Views();
  RecordOf(v, v.current) = common::CurrentArrangement();
}

// The view `tab` shown: its record the work copy, its drawing the sheet store.
void Enter(int tab) {
  CabinetViews& v = Views();
  v.previous = v.current;
  v.current = tab;
  common::CurrentArrangement() = RecordOf(v, tab);
  InstallStore(tab);
  Publish();
}

// The tab a view at `tab` moves to when the view at `from` is put in at `to`.
int MovedTab(int tab, int from, int to) {
  if (tab == from) return to;
  if (from < to && tab > from && tab <= to) return tab - 1;
  if (to < from && tab >= to && tab < from) return tab + 1;
  return tab;
}

void MoveEntry(int fromIndex, int toIndex) {
  CabinetViews& v = Views();
  if (fromIndex == toIndex) return;
  const CabinetViewEntry moved = v.list.views[fromIndex];
  ViewStore store = std::move(v.stores[fromIndex]);
  if (fromIndex < toIndex) {
    for (int i = fromIndex; i < toIndex; ++i) {
      v.list.views[i] = v.list.views[i + 1];
      v.stores[i] = std::move(v.stores[i + 1]);
    }
  } else {
    for (int i = fromIndex; i > toIndex; --i) {
      v.list.views[i] = v.list.views[i - 1];
      v.stores[i] = std::move(v.stores[i - 1]);
    }
  }
  v.list.views[toIndex] = moved;
  v.stores[toIndex] = std::move(store);
  // A moved store's descriptor points into its own object: the one installed is put in again.
  for (ViewStore& s : v.stores)
    if (s.data) s.descriptor.header = &s.header;
}

void NameEntry(CabinetViewEntry& entry, const std::string& name) {
  memset(entry.name, 0, sizeof entry.name);
  memcpy(entry.name, name.data(), std::min(name.size(), sizeof entry.name - 1));
}

}  // namespace

CabinetViews& Views() {
  static CabinetViews views;
  return views;
}

ArrangementRecord& FrontViewRecord() {
  CabinetViews& v = Views();
  return v.current <= 1 ? common::CurrentArrangement() : v.front;
}

int ViewTabCount(const CabinetViews& v) { return 1 + NamedCount(v.list) + (v.placeholder ? 1 : 0); }

std::string ViewTabText(const CabinetViews& v, int tab) {
  if (tab <= 1) return kFrontViewText;
  if (tab <= NamedCount(v.list) + 1) {
    const char* name = v.list.views[tab - 2].name;
    return std::string(name, strnlen(name, kViewNameBytes));
  }
  return kPlaceholderText;
}

bool ViewNameTaken(const CabinetViewList& list, const char* name, int except) {
  for (int i = 0; i < NamedCount(list); ++i)
    if (i + 1 != except && strncmp(list.views[i].name, name, kViewNameBytes) == 0) return true;
  return false;
}

std::string DefaultViewName(const CabinetViewList& list, int index) {
  char text[kViewNameBytes] = {0};
  snprintf(text, sizeof text, "%i. N\xe9zet", index + 2);  // the number of its tab
  std::string name = text;
  while (name.size() < kViewNameBytes - 1 && ViewNameTaken(list, name.c_str(), index + 1)) name += "?";
  return name;
}

bool ChooseViewTab(int tab) {
  CabinetViews& v = Views();
  if (tab < 1 || tab == v.current || tab > ViewTabCount(v)) return false;
  KeepWorkRecord();
  const int named = NamedCount(v.list);
  if (tab == named + 2) {
    // The placeholder: a new view that starts as a copy of the one shown.
    if (!v.placeholder || named >= kMostNamedViews) return false;
    CabinetViewEntry& entry = v.list.views[named];
    memset(&entry, 0, sizeof entry);
    NameEntry(entry, DefaultViewName(v.list, named));
    entry.record = common::CurrentArrangement();
    v.list.viewCount = named + 1;
    Enter(tab);
    StartNewStore(tab);
    if (ViewTabCount(v) > kMostViewTabs) v.placeholder = false;
    MarkChanged();
  } else {
    Enter(tab);
  }
  DesignationWindowClear(0);
  ShowCurrentView();
  return true;
}

bool InsertViewAt(int tab) {
  CabinetViews& v = Views();
  const int named = NamedCount(v.list);
  if (!IsNamedTab(v, tab) || !v.placeholder || named >= kMostNamedViews) return false;
  KeepWorkRecord();
  const ArrangementRecord shown = common::CurrentArrangement();
  // The free store at the end rotated into place.
  MoveEntry(named, tab - 2);
  CabinetViewEntry& entry = v.list.views[tab - 2];
  memset(&entry, 0, sizeof entry);
  v.list.viewCount = named + 1;
  NameEntry(entry, DefaultViewName(v.list, tab - 2));
  entry.record = shown;
  if (v.list.plateView >= tab) ++v.list.plateView;
  StartNewStore(tab);
  Enter(tab);
  if (ViewTabCount(v) > kMostViewTabs) v.placeholder = false;
  MarkChanged();
  return true;
}

bool DeleteViewAt(int tab) {
  CabinetViews& v = Views();
  const int named = NamedCount(v.list);
  if (!IsNamedTab(v, tab)) return false;
  KeepWorkRecord();
  // The later views move left, the deleted one's store goes to the end, emptied.
  MoveEntry(tab - 2, named - 1);
  memset(&v.list.views[named - 1], 0, sizeof v.list.views[named - 1]);
  EmptyStore(v.stores[named - 1]);
  v.list.viewCount = named - 1;
  if (v.list.plateView == tab) v.list.plateView = 0;
  else if (v.list.plateView > tab) --v.list.plateView;
  v.placeholder = SymbolStoreEditable();
  int shown = v.current;
  if (v.current >= tab) shown = v.current - 1;
  v.current = 0;
  Enter(shown);
  MarkChanged();
  return true;
}

bool MoveCurrentViewTo(int tab) {
  CabinetViews& v = Views();
  const int from = v.current;
  if (!IsNamedTab(v, from) || !IsNamedTab(v, tab) || tab == from) return false;
  KeepWorkRecord();
  MoveEntry(from - 2, tab - 2);
  if (v.list.plateView >= 2) v.list.plateView = static_cast<uint8_t>(MovedTab(v.list.plateView, from, tab));
  v.current = 0;
  Enter(tab);
  MarkChanged();
  return true;
}

bool RenameView(int tab, const char* name) {
  CabinetViews& v = Views();
  if (!IsNamedTab(v, tab) || !name || ViewNameTaken(v.list, name, tab - 1)) return false;
  NameEntry(v.list.views[tab - 2], name);
  Publish();
  MarkChanged();
  return true;
}

bool SetPlatePlanView(int tab, const double margins[4]) {
  CabinetViews& v = Views();
  if (!IsNamedTab(v, tab)) return false;
  v.list.plateView = static_cast<uint8_t>(tab);
  memcpy(v.list.margins, margins, sizeof v.list.margins);
  Publish();
  MarkChanged();
  return true;
}

bool DeletePlatePlan(int tab) {
  CabinetViews& v = Views();
  if (!IsNamedTab(v, tab)) return false;
  v.list.plateView = 0;
  Publish();
  MarkChanged();
  return true;
}

const ArrangementRecord& NamedViewRecord(int namedView) {
  static const ArrangementRecord none = {};
  const CabinetViews& v = Views();
  if (namedView < 1 || namedView > kMostNamedViews) return none;
  return v.current == namedView + 1 ? common::CurrentArrangement() : v.list.views[namedView - 1].record;
}

PlateCutOutRecord PlateRecordForView(int namedView) { return PlateRecordOf(NamedViewRecord(namedView), Views().list); }

void ResetViews() {
  CabinetViews& v = Views();
  InstallStore(1);
  memset(&v.list, 0, sizeof v.list);
  memset(&v.stored, 0, sizeof v.stored);
  memset(&v.front, 0, sizeof v.front);
  for (ViewStore& s : v.stores) EmptyStore(s);
  v.current = 1;
  v.previous = 0;
  v.placeholder = SymbolStoreEditable();
  Publish();
}

void ReleaseViews() {
  ResetViews();
  for (ViewStore& s : Views().stores) s = ViewStore();
}

void LoadCabinetViewList(int unit, int level, int element) {
  CabinetViews& v = Views();
  memset(&v.list, 0, sizeof v.list);
  memset(&v.stored, 0, sizeof v.stored);
  if (element < 1) {
    Publish();
    return;
  }
  ReadCabinetViewList(unit, level, element, v.list);
  v.stored = v.list;
  // Each view's drawing into its store.
  CabinetViewPage pages[kCabinetViews];
  for (int i = 0; i < v.list.viewCount; ++i) {
    ViewStore& s = v.stores[i];
    EmptyStore(s);
    if (!AllocateStore(s)) continue;
    pages[i].present = true;
    pages[i].page = &s.descriptor;
  }
  DrawingDataAdress(1);
  ReadCabinetViews(unit, level, element, 1, pages);
  for (int i = 0; i < v.list.viewCount; ++i) {
    v.stores[i].header.usedLength = pages[i].dataLength;
    v.stores[i].header.walkCursor = 0;
    v.stores[i].header.changed = 0;
  }
  InstallStore(1);
  v.placeholder = SymbolStoreEditable() && v.list.viewCount < kMostNamedViews;
  Publish();
}

bool AnyViewChanged() {
  const CabinetViews& v = Views();
  if (memcmp(&v.list, &v.stored, sizeof v.list) != 0) return true;
  for (int i = 0; i < NamedCount(v.list); ++i)
    if (v.stores[i].header.changed) return true;
  return false;
}

// Each record-database call is a transaction of its own. An interrupted save leaves the segments
// written so far new and the others old, each whole: the front drawing and record first, then the
// segment count with the list, then the views' drawings. The list is taken as stored only once it
// is written, and a view's changed mark is cleared only once its drawing is written, so the next
// save writes again what did not reach the store. A failed segment count writes neither the list
// nor the views. The segment count grows before the list is written and shrinks after it, so a
// list never names views whose segments are missing; a shrink that fails leaves unused segments.
void SaveCabinetSymbolData(int unit, int level, int element) {
  SymbolEditorState& e = Editor();
  CabinetViews& v = Views();
  if (e.kind != 5 || element < 1) return;
  const int shown = v.current;
  if (shown >= 2) {
    KeepWorkRecord();
    v.current = 1;
    common::CurrentArrangement() = v.front;
    InstallStore(1);
  }
  SymbolDrawBuffers& b = DrawBuffers();
  if (b.state.changed) e.SymbolGraphicsChanged = true;
  if (e.SymbolGraphicsChanged && b.data) {
    DrawingDataAdress(1);
    grafik_data_order();
    if (DataBaseSegmensWrite(unit, level, element, kDrawingSegment, b.data, b.state.usedLength + DC_STORE_PREFIX_BYTES) >= 0)
      b.state.changed = 0;
  }
  if (e.ArrangementChanged &&
      memcmp(&common::CurrentArrangement(), &common::LastReadArrangement(), sizeof(ArrangementRecord)) != 0) {
    if (WriteArrangementRecord(unit, level, element, kArrangementSegment) >= 0)
      common::LastReadArrangement() = common::CurrentArrangement();
  }
  const int named = NamedCount(v.list);
  for (int i = named; i < kMostNamedViews; ++i) memset(&v.list.views[i], 0, sizeof v.list.views[i]);
  bool writeViews = true;
  if (memcmp(&v.list, &v.stored, sizeof v.list) != 0) {
    int count = 0;
    writeViews = DataBaseGetSegmens(unit, level, element, &count, nullptr, 0) >= 0;
    const int wanted = named + kViewListSegment;
    // More views: the segments first, so that the list never names one the element lacks.
    if (writeViews && count < wanted) writeViews = DataBaseSetSegmens(unit, level, element, wanted) >= 0;
    if (writeViews) {
      if (v.list.plateView == 1) v.list.plateView = 0;
      memcpy(v.list.tag, kTag, sizeof kTag);
      if (DataBaseSegmensWrite(unit, level, element, kViewListSegment, &v.list, sizeof v.list) >= 0) v.stored = v.list;
      // A list newly written needs every view's drawing behind it.
      for (int i = 0; i < named; ++i) v.stores[i].header.changed = 1;
      // Fewer views: the segments the list no longer names emptied and dropped after it.
      if (count > wanted) {
        for (int seg = wanted + 1; seg <= count; ++seg) DataBaseSegmensWrite(unit, level, element, seg, "", 0);
        DataBaseSetSegmens(unit, level, element, wanted);
      }
    }
  }
  if (writeViews) {
    for (int i = 0; i < named; ++i) {
      ViewStore& s = v.stores[i];
      if (!s.header.changed) continue;
      const int tab = i + 2;
      int result = -1;
      if (tab == v.list.plateView) {
        result = DataBaseSegmensWrite(unit, level, element, kViewListSegment + 1 + i, "", 0);
      } else if (InstallStore(tab)) {
        grafik_data_order();
        result = DataBaseSegmensWrite(unit, level, element, kViewListSegment + 1 + i, s.data.get(),
                                      s.header.usedLength + DC_STORE_PREFIX_BYTES);
      }
      if (result >= 0) s.header.changed = 0;
    }
    InstallStore(1);
  }
  if (shown >= 2) {
    v.current = 1;
    Enter(shown);
  }
  Publish();
}

}  // namespace datora
