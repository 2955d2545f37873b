// The views of a cabinet symbol: the front view (the symbol's drawing and arrangement record) and
// up to twelve named views, each with a drawing store and an arrangement record of its own, one of
// which may carry the plate cut-out plan. The view list is segment 10 of the cabinet element, a
// named view's drawing segment view number + 10. This file holds the list, the view operations of
// the editor's tab strip and the plate plan's default cut-out layout; they stand on the editor
// state only, so that the tests drive them without a window.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <memory>
#include <string>

#include <drawcore.h>
#include <hubrix/plate_cutouts.h>

#include "common/masterdata/symbol_records.h"
#include "libs/masterdialogs/cabinet_view_records.h"

namespace datora {

constexpr int kMostViewTabs = kMostNamedViews + 1;

// A view's drawing store (the front view's is the editor's own store).
struct ViewStore {
  std::unique_ptr<char[]> data;
  DrawStoreHeader header = {};
  DrawingStoreDescriptor descriptor = {};
};

struct CabinetViews {
  CabinetViewList list = {};
  CabinetViewList stored = {};
  ArrangementRecord front = {};        // the front view's record while a named view is shown
  ViewStore stores[kMostNamedViews];   // the named views' drawings, in view order
  int current = 1;                     // 1 the front view, 2..13 named view current - 1
  int previous = 0;
  bool placeholder = false;            // the "next view" tab is shown
};
CabinetViews& Views();

// The tab count: the front view, the named views and the placeholder.
int ViewTabCount(const CabinetViews& v);
// The text of a tab: "Elől nézet", "Következő nézet" for the placeholder, else the view's name.
std::string ViewTabText(const CabinetViews& v, int tab);
// The default name of a new named view at list index `index` (0-based): "%i. Nézet" with the number
// of its tab (index + 2),
// "?" appended while another named view has that name (up to 63 characters).
std::string DefaultViewName(const CabinetViewList& list, int index);
// Another named view than `except` (1-based) has exactly this name.
bool ViewNameTaken(const CabinetViewList& list, const char* name, int except);

// The view operations of the strip; false (a beep) where they do not apply. Each keeps the plate
// plan on the view that carries it, gives the editor's work record to the view it leaves, and sets
// the change flags.
bool ChooseViewTab(int tab);
bool InsertViewAt(int tab);
bool DeleteViewAt(int tab);
bool MoveCurrentViewTo(int tab);
bool RenameView(int tab, const char* name);
// The plate plan put on a view (margins in the plate record's order) or taken off.
bool SetPlatePlanView(int tab, const double margins[4]);
bool DeletePlatePlan(int tab);

// The arrangement record of a named view (1-based index among the named views): the editor's
// work record while the view is shown, else its entry in the list; an empty record for an index
// outside 1..12.
const ArrangementRecord& NamedViewRecord(int namedView);
// The plate record of a named view's plan (1-based view index among the named views): the data
// folder's plate defaults with the view's width and depth and the list's margins.
PlateCutOutRecord PlateRecordForView(int namedView);

// Every view but the front one dropped, the front view current, the placeholder shown while the
// store is editable; the names and the current view published for the title and the menus.
void ResetViews();
// The views reset and their drawing stores freed (the editor closes).
void ReleaseViews();
// Segment 10 of the element into the list and its stored copy (cleared unless tagged "V10.0"
// and whole); the views' drawings from their segments.
void LoadCabinetViewList(int unit, int level, int element);
// What changed of a cabinet symbol written: the front view's drawing and record, the view list
// (the element's segment count cut to the views it has) and the changed views' drawings.
void SaveCabinetSymbolData(int unit, int level, int element);
// A named view's drawing store changed since it was loaded or written.
bool AnyViewChanged();
// The editor's work record of the front view (the front-view copy while a named view is shown).
ArrangementRecord& FrontViewRecord();

}  // namespace datora
