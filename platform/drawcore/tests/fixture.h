// Small helpers of the Drawcore tests: a test host record and records written the way the system
// writes them (fill the element buffer, then record_write).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawcore.h"
#include "drawcore/testing.h"
#include "records/appl_dll_vez_mu.h"

namespace dctest {

// Every test starts with a fresh test host record (each test runs in its own process).
class DrawcoreTest : public testing::Test {
 protected:
  void SetUp() override { host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord()); }
  DrawingSettingsBlock& settings() { return *host->drawing_settings; }
  DrawingSizeBlock& sizes() { return *host->drawing_size; }
  ApplDllVezMu* host = nullptr;
};

inline bool WriteLine(std::vector<DrawPoint> points, int layer = 1, int graphicType = 0, int colour = 0) {
  LineStyleData style{0, colour, 0};
  SetWriteLayer(layer);
  SetWriteGrafikType(graphicType);
  SetLine(&style, (int)points.size(), points.data());
  return record_write(DC_REC_LINE) == 1;
}

inline bool WriteText(const std::string& text, DrawPoint at, int layer = 1, int graphicType = 0) {
  TextStyleData style{};
  style.TextHeigth = 3.5;
  SetWriteLayer(layer);
  SetWriteGrafikType(graphicType);
  SetText(&style, (int)text.size(), &at, text.c_str());
  return record_write(DC_REC_TEXT) == 1;
}

// Installs a store of the caller's own buffer as the sheet store (the caller keeps the descriptor
// alive while it is installed); returns the descriptor it replaced.
inline DrawingStoreDescriptor* InstallCallerStore(DrawingStoreDescriptor& store, char* data, int size,
                                                  DrawStoreHeader* header) {
  store = DrawingStoreDescriptor{};
  store.data = data;
  store.header = header;
  store.bufferSize = store.fillLimit = size;
  DrawingDataAdress(1);
  return DrawingDataAdressExt(&store, 1);
}

// Types of the records a walk with the filter gives, in order.
inline std::vector<int> Walk(int filter) {
  std::vector<int> types;
  rewind_record();
  for (int t; (t = next_record(filter, 1)) != 0;) types.push_back(t);
  return types;
}

}  // namespace dctest
