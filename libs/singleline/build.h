// What tells one build of the single-line sources from the other: the single-line module draws the
// single-line pages (plan kind 6), the cover-page module the cover pages (plan kind 1) with the
// same code. Each module's start fills one description; the shared code reads it and names no path,
// help file, plan kind or slot of its own.
#pragma once

#include <stdint.h>

struct PlanStateRecord;

namespace singleline {

struct Build {
  int moduleCommand;         // the subsystem-menu id that loads the module
  const char* resources;     // the resource library's base path (SetSystemRcName)
  const char* windowHelp;    // F1 (and 103 where helpCommandOpensHelp)
  const char* dialogHelp;    // the dialogs' help topics; null: the window help serves them too
  const char* aboutText;     // the version the About box shows
  int aboutTitleString;      // the About box's title, a string of the resource library
  int gridSlot;              // the host's module grid slot
  int planKind;              // the plan kind of the module's pages
  int menuCheckMode;         // the last argument of the opening's CheckSTROVANMenu
  int ownerDrawIndex;        // the owner-drawn item index of the module popup
  bool menuBeforeData;       // the module popup goes in before the project and field data open
  bool helpCommandOpensHelp; // 103 opens the window help (otherwise it does nothing)
  // The exit saves the current page and then writes the page count (with that page) as the
  // field's page-number offset, before it closes the certified databases.
  bool keepsPageNumberOffset;
  int16_t PlanStateRecord::*rememberedPage;  // the plan state's word of the kind's remembered page
  void (*selectPageSource)();  // makes the kind's pages the current page source
  int logModuleCode;           // the module's code on the log viewer's marks of its pages (2051)
  bool fieldSheetSizeOnly;     // 1007 sets the field page's size even at the facility level
};

// The description of the module this code is built into (each module's start defines it).
const Build& TheBuild();

}  // namespace singleline
