// What the template tests share: files read and written whole through the Windows stand-in, and
// the message ids the central library's double was asked.
#pragma once

#include <string>
#include <vector>

#include <windows.h>

#include "devices/templates/template_library.h"
#include "devices/templates/terminal_templates.h"
#include "testsupport/hubrix_double/hubrix_double.h"
#include "whole_files.h"

namespace schemoratest {

// Each question as "<message id> <text>".
inline std::vector<std::string> AskedMessages() {
  std::vector<std::string> asked;
  for (const auto& call : hubrix_double::CallsOf("StrovanBoxQuestion"))
    asked.push_back(std::to_string(call.numbers[2]) + " " + (call.texts.empty() ? "" : call.texts[0]));
  return asked;
}

// The template sets, switches, marks and library settings as a fresh module load has them.
inline void ResetTemplateState() {
  schemora::BoxTemplate() = schemora::TerminalTemplateSet();
  schemora::FunctionTemplate() = schemora::TerminalTemplateSet();
  schemora::FunctionMatches() = schemora::FunctionMatchTables();
  schemora::FunctionSwitches() = schemora::FunctionTemplateSwitches();
  schemora::TemplateTextMarks() = schemora::TemplateMarks();
  schemora::TemplateLibrary() = schemora::TemplateLibraryState();
  schemora::SetTemplateTargets(schemora::TemplateTargets());
}

}  // namespace schemoratest
