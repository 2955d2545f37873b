#include "common_rows.h"

#include "module_window.h"
#include "page_rows.h"

namespace drawmodule {
namespace {

using P = PreSteps;

CommandResult CloseCommand(const Command& c) {
  if (c.binding && CloseOnRequest(*c.binding)) SetPlansWiewCommand(c.id);
  return Consumed();
}

CommandResult HelpCommand(const Command& c) {
  if (c.binding) OpenModuleHelp(*c.binding);
  return Consumed();
}

const CommandEntry kModuleRows[] = {
    {101, 101, P::Own, 0, 0, CloseCommand, "close the module"},
    {21002, 21002, P::Own, 0, 0, CloseCommand, "close the module"},
    {21004, 21004, P::Own, 0, 0, CloseCommand, "close the module"},
    {103, 103, P::D, 0, 0, HelpCommand, "module help"},
};

const CommandEntry kPageServiceRows[] = {
    {655, 657, P::T, kStepPressButton, 0, PageTextCommand, "page text replace, search and translation"},
    {658, 658, P::D, 0, 0, SearchResultCommand, "page text search result"},
    {1001, 1001, P::T, 0, 0, NewPageCommand, "new page"},
    {1003, 1003, P::B, 0, 0, SavePageCommand, "save the page"},
    {1010, 1010, P::B, 0, 0, PrintPagesCmd, "print the page"},
    {8801, 8801, P::Own, 0, 0, GoToPageCommand, "go to page"},
    {8805, 8805, P::Own, 0, 0, TreePageCommand, "go to page of the page tree"},
    {13003, 13003, P::T, kStepPressButton, 0, PageSelectCommand, "page selection \"LapKijelolBox\""},
    {13004, 13005, P::T, kStepPressButton, 0, AdjacentPageCommand, "previous and next page"},
    {13007, 13007, P::B, 0, 0, StampDialogCommand, "stamp dialog \"PecsetDialogBox\""},
    {13008, 13008, P::A, 0, 0, TextStringCommand, "text dialog \"SetTextStringBox\""},
    {13009, 13009, P::Own, 0, 0, ContextTextSelectCommand, "context text selection"},
    {13010, 13010, P::A, 0, 0, ContentsTableCommand, "contents dialog \"TartalomBox\""},
    {13801, 13801, P::C, 0, 0, ExportDxfCommand, "DXF export of the page"},
};

const CommandEntry kPlanMarkerRows[] = {
    {31724, 31729, P::D, 0, 0, PlanMarkerCommand, "plan marker commands"},
    {31730, 31730, P::Own, 0, 0, MarkerRefreshCommand, "plan marker refresh \"MarkerGeneralRefreshBox\""},
    {31731, 31736, P::D, 0, 0, PlanMarkerCommand, "plan marker commands"},
};

}  // namespace

const CommandRows& ModuleRows() {
  static const CommandRows rows = {kModuleRows, sizeof kModuleRows / sizeof kModuleRows[0], nullptr, 0};
  return rows;
}

const CommandRows& PageServiceRows() {
  static const CommandRows rows = {kPageServiceRows, sizeof kPageServiceRows / sizeof kPageServiceRows[0], nullptr, 0,
                                   &ModuleRows()};
  return rows;
}

const CommandRows& PageAndMarkerRows() {
  static const CommandRows rows = {kPlanMarkerRows, sizeof kPlanMarkerRows / sizeof kPlanMarkerRows[0], nullptr, 0,
                                   &PageServiceRows()};
  return rows;
}

}  // namespace drawmodule
