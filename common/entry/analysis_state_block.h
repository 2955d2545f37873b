// The state block "ElemzesSys.Sta" that the analysis and the chart module share: the position of
// the analysis progress window and two values of the chart module, stored raw (17 bytes) in the
// folder "ZarvoWin32\Strovan\" under the installation root.
#pragma once

#include <stdint.h>

#include <string>

namespace common {

#pragma pack(push, 1)
struct AnalysisStateBlock {
  uint8_t change_marker = 255;  // 255 unchanged (always so in the file); any other value: to be stored
  int32_t progress_x = 100;     // the analysis progress window in client coordinates of the host main window
  int32_t progress_y = 50;
  int32_t chart_x = 100;        // the chart module's values, stored back unchanged by the analysis
  int32_t chart_y = 50;
};
#pragma pack(pop)
static_assert(sizeof(AnalysisStateBlock) == 17, "the file holds 17 bytes");

constexpr uint8_t kStateBlockChanged = 2;

// The file's full path under the installation root of the host record ("" without one).
std::string AnalysisStateFilePath();
// The defaults, then as many bytes as the file holds (at most 17) over them; the marker 255.
void LoadAnalysisStateBlock(AnalysisStateBlock& block);
// Writes the block whole, beside the file and renamed over it, when its marker is not 255; the
// marker is 255 afterwards. 1 written, 0 not.
int SaveAnalysisStateBlock(AnalysisStateBlock& block);

}  // namespace common
