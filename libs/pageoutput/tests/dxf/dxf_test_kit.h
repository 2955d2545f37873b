// What the DXF tests share: a page set up in the host blocks, a file written through the writer's
// order with both passes, the file's group lines, and the DXF reader's check of a file.
#pragma once

#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include <drawcore.h>
#include <testsupport/check_script.h>
#include <testsupport/module_fixture.h>
#include <testsupport/outside_readers.h>
#include <testsupport/scratch.h>

#include "libs/pageoutput/dxf/dxf_entities.h"
#include "libs/pageoutput/dxf/dxf_writer.h"
#include "records/appl_dll_vez_mu.h"

namespace dxftest {

constexpr char kTarget[] = "C:\\ZarvoWin32\\Tmp\\Test.Dxf";

// The file's lines (CR LF split) as pairs of group code and value.
struct Group {
  std::string code, value;
};
inline std::vector<Group> Groups(const std::string& file) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < file.size()) {
    size_t end = file.find("\r\n", at);
    if (end == std::string::npos) end = file.size();
    lines.push_back(file.substr(at, end - at));
    at = end + 2;
  }
  std::vector<Group> groups;
  for (size_t i = 0; i + 1 < lines.size(); i += 2) groups.push_back({lines[i], lines[i + 1]});
  return groups;
}
inline int CountOf(const std::string& file, const std::string& text) {
  int n = 0;
  for (size_t at = file.find(text); at != std::string::npos; at = file.find(text, at + 1)) ++n;
  return n;
}
// The entities section alone: from the header template's end to the end of the entities.
inline std::string Entities(const std::string& file) {
  const size_t from = file.find("ENTITIES\r\n");
  const size_t to = from == std::string::npos ? from : file.find("  0\r\nENDSEC\r\n", from);
  if (from == std::string::npos || to == std::string::npos || to < from) return "";
  return file.substr(from + 10, to - from - 10);
}

// scripts/dxf_check.py over a file: its exit code and what it printed (a reader missing or broken
// on the machine: 1, with the set-up's message, testsupport/outside_readers.h).
inline int CheckWithReader(const std::string& hostPath, const std::string& counts, const std::string& options,
                           std::string* output) {
  const std::string python = testsupport::ReaderPython(output);
  if (python.empty()) return 1;
  const int rc = testsupport::RunCheckScript(
      python + " '" + testsupport::SourceDir() + "/scripts/dxf_check.py' '" + hostPath + "' '" + counts + "' " + options,
      output);
  return rc == 2 ? 1 : rc;
}

inline std::string CountsJson(const pageoutput::DxfEntityCounts& c) {
  char text[256];
  snprintf(text, sizeof text,
           "{\"POLYLINE\": %d, \"CIRCLE\": %d, \"ARC\": %d, \"SOLID\": %d, \"HATCH\": %d, \"POINT\": %d, \"TEXT\": %d}",
           c.polyline, c.circle, c.arc, c.solid, c.hatch, c.point, c.text);
  return text;
}

class DxfFixture : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    root->CopyInstallation();
    CreateDirectoryA("C:\\ZarvoWin32\\Tmp", nullptr);
    pageoutput::ResetDxfWriter();
    DrawingSizeBlock* z = host->drawing_size;
    z->drawingScale = 1;
    z->sheetWidth = 420;
    z->sheetHeight = 297;
    z->originX = z->originY = 0;
    memset(z->fonts, 0, sizeof z->fonts);
    strcpy(z->fonts[0], "Arial");
    z->fonts[0][41] = static_cast<char>(238);
    memset(z->layerNames, 0, sizeof z->layerNames);
    DrawingSettingsBlock* s = host->drawing_settings;
    for (int i = 0; i < 32; ++i) s->colourTable[i] = 0;
    s->colourTable[1] = 0x0000FF;  // red (Windows colours: red in the lowest byte)
    s->colourTable[2] = 0x00FF00;
    s->extentsMin = {0, 0};
    s->extentsMax = {420, 297};
    s->viewRect[0] = 0, s->viewRect[1] = 0, s->viewRect[2] = 800, s->viewRect[3] = 600;
    s->unitsPerPixel = 0.5;
  }
  void TearDown() override {
    pageoutput::ResetDxfWriter();
    ModuleFixture::TearDown();
  }

  // A file written as the page conversion writes one: layers, the counting pass, maps, header,
  // the writing pass, handle seed and end. The file's bytes ("" when none was written).
  std::string Write(const std::function<void()>& entities, bool r14 = true,
                    const std::function<void()>& layers = nullptr, int* written = nullptr) {
    pageoutput::DxfWriterState& w = pageoutput::Dxf();
    w.DxfR14 = r14 ? 1 : 0;
    pageoutput::BeginDxfOutput("\\ZarvoWin32\\", kTarget, 1.0);
    if (layers) layers();
    w.DxfCountedObjects = 0;
    w.DxfCountOnly = 1;
    entities();
    w.DxfCountOnly = 0;
    pageoutput::BuildDxfColourMap();
    int result = 0;
    if (pageoutput::WriteDxfHeader()) {
      entities();
      pageoutput::PatchDxfHandseed();
      result = pageoutput::WriteDxfEnd();
    }
    if (written) *written = result;
    return root->ReadFile("ZarvoWin32/Tmp/Test.Dxf");
  }
  std::string TargetHostPath() const { return root->Host("ZarvoWin32/Tmp/Test.Dxf"); }

  static LineStyleData Line(int type = 0, int pen = 1, int width = 0) { return LineStyleData{type, pen, width}; }
};

}  // namespace dxftest
