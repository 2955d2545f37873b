/*
 * Builds the opening lines of the analysis report from the settings and the step code of the run.
 * AnalysisSummaryLines asks StepSelected, the same test the driver uses, so the report names what
 * will really run. WriteAnalysisSummary takes its counts from AnalysisRun(), which the worker has
 * to fill first.
 */
#include "run/analysis_report.h"

#include <stdio.h>
#include <string.h>

#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/report/error_report.h"
#include "run/analysis_run.h"

namespace analyra {

namespace {

std::string CentralText(int id) {
  char text[256] = {0};
  VrSysString(id, text, sizeof text);
  return text;
}

std::string ModuleText(int id) {
  char text[256] = {0};
  // Without a resource module the buffer stays zeroed and the text is empty.
  if (common::Module().resources) LoadStringA(common::Module().resources, static_cast<UINT>(id), text, sizeof text);
  return text;
}

}  // namespace

std::vector<std::string> AnalysisSummaryLines(const ProjectSettingsRecord& s, int stepCode, int pages) {
  char count[32];
  snprintf(count, sizeof count, " %6i.", pages);
  std::vector<std::string> lines = {std::string(7, ' ') + CentralText(112) + " " + count,
                                    std::string(4, ' ') + CentralText(114) + " "};
  const std::string indent(24, ' ');
  auto add = [&](bool on, const std::string& text) {
    if (on) lines.push_back(indent + text);
  };
  // The check codes 201 to 203 match no step, so such a run gets the two head lines and just one
  // line below them.
  auto step = [&](int k) { return StepSelected(s, stepCode, k); };
  add(step(1), CentralText(207));
  add(step(2), CentralText(208));
  add(step(3), CentralText(209));
  add(step(6), CentralText(210));
  add(step(5), CentralText(211));
  add(step(4), ModuleText(200));
  add(step(7), CentralText(212));
  add(step(8), CentralText(213));
  add(step(9), CentralText(214));
  add(step(10), CentralText(215));
  add(step(12), CentralText(216));
  add(stepCode == 201, CentralText(223));
  add(stepCode == kCheckRun, CentralText(224));
  add(stepCode == 203, CentralText(225));
  add(step(13), CentralText(514));
  // The accented letters are single bytes of the Central European code page, written as escapes.
  add(step(22), "T\xf6mszelence \xe9s szekr\xe9ny kigy\xfbjt\xe9s.");
  add(step(11), CentralText(503));
  return lines;
}

void WriteAnalysisSummary() {
  const ProjectSettingsRecord* s = common::Module().settings;
  if (!s || !common::ErrorReportIsOpen()) return;
  common::WriteErrorReportText(AnalysisSummaryLines(*s, AnalysisRun().stepCode, AnalysisRun().pageCount));
}

}  // namespace analyra
