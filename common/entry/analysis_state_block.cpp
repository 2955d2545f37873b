/*
 * Locates, loads and saves the shared state block as raw bytes. Both directions build the path
 * anew from the host record, and the change marker decides whether a save writes at all.
 */
#include "common/entry/analysis_state_block.h"

#include <string.h>

#include <hubrix/state_files.h>

#include "common/base/module_state.h"
#include "records/appl_dll_vez_mu.h"

namespace common {

std::string AnalysisStateFilePath() {
  const ApplDllVezMu* host = Module().host;
  if (!host) return std::string();
  std::string path(host->install_root, strnlen(host->install_root, sizeof host->install_root));
  if (path.empty()) return path;
  return path + "ZarvoWin32\\Strovan\\ElemzesSys.Sta";
}

void LoadAnalysisStateBlock(AnalysisStateBlock& block) {
  block = AnalysisStateBlock();
  const std::string path = AnalysisStateFilePath();
  if (!path.empty()) LoadDataState(path.c_str(), &block, sizeof block);
  // Overrides whatever marker byte the file supplied, so a save straight after a load returns 0
  // until a caller sets another marker.
  block.change_marker = 255;
}

int SaveAnalysisStateBlock(AnalysisStateBlock& block) {
  const std::string path = AnalysisStateFilePath();
  if (path.empty() || block.change_marker == 255) return 0;
  return SaveDataState(path.c_str(), &block, sizeof block);
}

}  // namespace common
