// The strip function template dialogs: "TerminalPatternBox", in which the strip function texts of
// several mounting places are compared, copied, cleared and filled from templates, and its
// template list "TerminalStandardBox". They work on the module's place table (the definition
// dialog's working copy) and on the template tables of strip_function_templates.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "libs/places/strip_function_templates.h"

namespace schemora {

// Button 32120 of the definition dialog: "TerminalPatternBox" below the dialog's button 32220. The
// current place and slot are kept and put back. 1 when OK left the table changed; Cancel puts the
// table back as it was.
int EditStripFunctions(HWND definitionDialog);
// "TerminalStandardBox" right of the pressed button of "TerminalPatternBox": store mode (1, the
// current place's set may become a template) or choose mode (0, a template for the selected
// places of the pattern dialog). 1 on OK, 0 on Cancel.
int ChooseStripFunctionTemplate(HWND patternDialog, int store);

// The working table and its saved copy, allocated on first use; nullptr when there is no memory
// for them (the dialogs then offer no templates).
StripFunctionTemplates* StripTemplateWorkTable();
StripFunctionTemplates* StripTemplateSavedTable();
// Both freed (the definition dialog closes).
void FreeStripFunctionTemplateTables();

// The text lines of template t's row: "%2i.léc" + ":" + text for every slot that has a text.
std::vector<std::string> StripTemplateRowLines(const StripFunctionTemplates& table, int t);
// The pattern dialog's right-click menu over its current selection (1515 copy, 1513 clear, each
// greyed when it would change nothing).
HMENU BuildStripPatternMenu(HWND patternDialog);

}  // namespace schemora
