// The registry written as drawing pages of plan kind 16: the collected registry laid out page after
// page from "StartPage" with its title, volume numbers, field and plan-type headings, column
// headings and one framed row per plan, in the standard layout (texts at 0, 90 or -90 degrees) or
// in the three-column layout of the GOST drawing standard. The layout pass of the registry engine
// (libs/planregistry/registry_layout) decides which entries show and where volumes break; the
// writers here place what it hands them and start a new page where a block no longer fits.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "libs/planregistry/registry_layout.h"
#include "pages/registry_columns.h"

struct ApplDllVezMu;

namespace planora {

// The usable area of a registry page in drawing millimetres: from the host's page frame when its
// record says it is set (bit 0 of its int32 at +6), else the fixed area.
struct RegistryPageArea {
  double left = -8;          // the area's left edge
  double top = 250;          // its top edge
  double width = 410;
  double firstHeight = 247;  // the first page's height (its title block is larger)
  double otherHeight = 274;
  double leftMargin = 10;    // the margins inside the area (half at the left edge of a known frame)
  double margin = 10;
};
RegistryPageArea ComputeRegistryPageArea(const ApplDllVezMu* host);

// A position along the text direction (x along the line, y across it, downwards from the top of
// the table) turned into page coordinates for the page's text direction (0, 90 or -90).
struct RegistryFrame {
  RegistryPageArea area;
  int direction = 0;
  bool gost = false;
  double tableWidth = 0;
  double headerDist = 0;  // landscape: the first row lies this far below the area's top
  int page = 1;  // the page number, for the first page's height
  double Height() const { return page <= 1 ? area.firstHeight : area.otherHeight; }
  // How far the rows may go across the text direction.
  double Room() const;
  // The along offset that centres the table between the margins, negative for a table wider than
  // the room, which then overhangs on both sides alike (0 under GOST: the table starts at the left
  // edge).
  double Centring() const;
};
void RegistryPoint(const RegistryFrame& frame, double along, double across, double* x, double* y);

// One generation's page writing: counting only (draw off: the page numbers advance, nothing is
// loaded, written or saved) or drawing (each page loaded, written and saved).
struct RegistryPageRun {
  bool draw = false;
  int firstPage = 1;
  int volumeCount = 0;        // the volumes the count pass found (the titles show it)
  bool gost = false;
  // The field heading texts by field number, as the collection read them.
  std::map<int, std::string> fieldHeadings;
  // Called after each page was saved (draw on), with its number: the progress bar's step.
  std::function<void(int page)> pageSaved;
};

struct RegistryPagesResult {
  int lastPage = 0;    // the last page written (or counted)
  int pages = 0;       // pages written (or counted)
  bool stopped = false;  // the run flag was cleared before the registry ended
  bool full = false;     // the plan's page limit was reached
  bool saveFailed = false;  // a page could not be stored (reported): the registry ended on it
};

// One pass of the collected registry (the entry list of libs/planregistry) onto pages with the live
// [PlansLists] settings and the break list. With draw on, the last page is saved too, also after a
// stop: the pages written stay whole.
RegistryPagesResult LayOutRegistryPages(const RegistryPageRun& run);

// The three GOST column headings (Windows-1251 texts, the code page of the host's Cyrillic text
// records) and the rules between the columns, in millimetres from the table's left edge.
extern const char* const kGostHeadings[3];
constexpr double kGostHeadingAt[3] = {30, 107.5, 170};
constexpr double kGostRules[2] = {60, 155};

// The page title of the registry's first page.
constexpr char kRegistryPageTitle[] = "Tervjegyz\xe9k.........";

}  // namespace planora
