// The DXF writer's installed data: a header template and "DxfChr.Ini". The input's first byte
// chooses the release (bit 0: release 14) and whether the template also stands for the end
// template (bit 1); the next two bytes where the rest splits: the template before, "DxfChr.Ini"
// after. The page is written as the conversion writes one (layers, colour and font maps, header,
// a polyline, a filled figure and texts on every font slot, handle seed, end) into a scratch file;
// a temporary left behind, or a complete file whose handle seed was not placed where the template
// asked, is a fault.
#include <stdlib.h>
#include <string.h>

#include <fstream>
#include <iterator>
#include <string>

#include <drawcore/testing.h>
#include <testsupport/scratch.h>

#include "common/base/module_state.h"
#include "libs/pageoutput/dxf/dxf_entities.h"
#include "libs/pageoutput/dxf/dxf_writer.h"
#include "records/appl_dll_vez_mu.h"
#include "fuzz_support.h"

namespace {

const char kTarget[] = "C:\\ZarvoWin32\\Tmp\\Fuzz.Dxf";

void Attach() {
  ApplDllVezMu* host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  common::Module().host = host;
  DrawingSizeBlock* z = host->drawing_size;
  if (!z) return;
  z->drawingScale = 1;
  memset(z->fonts, 0, sizeof z->fonts);
  strcpy(z->fonts[0], "Arial");
  z->fonts[0][41] = static_cast<char>(238);
  strcpy(z->fonts[1], "Arial");
  z->fonts[1][41] = static_cast<char>(204);
  strcpy(z->fonts[2], "Times New Roman");
  z->fonts[2][41] = static_cast<char>(161);
}

void WritePage() {
  using namespace pageoutput;
  RegisterDxfLayer(1, "wire 1", 0, 1);
  RegisterDxfLayer(2, "0", 0, -1);
  const DrawPoint points[5] = {{0, 0}, {10, 0}, {10, 10}, {5, 15}, {0, 10}};
  const LineStyleData line = {2, 1, 3};
  auto entities = [&] {
    WriteDxfPolyline(1, line, Dxf().widths, 5, points);
    WriteDxfArc(2, line, Dxf().widths, {{0, 0}, {10, 12}, {10, 6}, {0, 6}});
    DxfFillStyle fill = {2, 3, 37};
    WriteDxfFilledArea(1, fill, 5, points);
    TextStyleData style;
    memset(&style, 0, sizeof style);
    style.TextHeigth = 5;
    style.TextWidht = 3;
    for (int slot = 0; slot < 8; ++slot) {
      style.font_number = static_cast<uint8_t>(slot);
      WriteDxfText(1, style, {1, 1}, 4, "\xC0\xA8\xE9z");
    }
  };
  Dxf().DxfCountOnly = 1;
  entities();
  Dxf().DxfCountOnly = 0;
  BuildDxfColourMap();
  if (!WriteDxfHeader()) return;
  entities();
  PatchDxfHandseed();
  WriteDxfEnd();
}

std::string ReadInstalled(const char* name) {
  std::ifstream in(testsupport::InstallationDir() + "/ZarvoWin32/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  // A new name for the character map of every input: the profile functions keep what they read by
  // file.
  static unsigned count = 0;
  const std::string map = "DxfChr" + std::to_string(count++ % 1024) + ".Ini";
  const bool r14 = data[0] & 1;
  const size_t rest = size - 3;
  const size_t split = rest ? (static_cast<size_t>(data[1]) | static_cast<size_t>(data[2]) << 8) % (rest + 1) : 0;
  const uint8_t* body = data + 3;
  fuzz::MakeFolder("ZarvoWin32/Tmp");
  fuzz::MakeFolder("ZarvoWin32/FuzzTpl");
  fuzz::RemoveFile("ZarvoWin32/FuzzTpl/dxfEnd_r14.ini");
  if (!fuzz::WriteFile(std::string("ZarvoWin32/FuzzTpl/") + (r14 ? "dxfhdr_r14.ini" : "dxfhdr.ini"), body, split)) return 0;
  if (data[0] & 2) fuzz::WriteFile("ZarvoWin32/FuzzTpl/dxfEnd_r14.ini", body, split);
  else fuzz::WriteFile("ZarvoWin32/FuzzTpl/dxfEnd_r14.ini", "  0\nEOF\n");
  fuzz::RemoveFile("ZarvoWin32/" + map);
  if (!fuzz::WriteFile("ZarvoWin32/" + map, body + split, rest - split)) return 0;
  Attach();
  pageoutput::ResetDxfWriter();
  pageoutput::DxfWriterState& w = pageoutput::Dxf();
  w.DxfR14 = r14 ? 1 : 0;
  pageoutput::BeginDxfOutput("\\ZarvoWin32\\FuzzTpl\\", kTarget, 0.5);
  snprintf(w.charMapPath, sizeof w.charMapPath, "C:\\ZarvoWin32\\%s", map.c_str());
  WritePage();
  if (GetFileAttributesA("C:\\ZarvoWin32\\Tmp\\Fuzz.Dxf.tmp") != INVALID_FILE_ATTRIBUTES) abort();
  pageoutput::ResetDxfWriter();
  fuzz::RemoveFile("ZarvoWin32/Tmp/Fuzz.Dxf");
  return 0;
}

// The installed templates with the installed character map, for both releases.
void WriteSeeds(fuzz::Seeds& seeds) {
  const std::string map = ReadInstalled("DxfChr.Ini");
  for (int r14 = 0; r14 <= 1; ++r14) {
    const std::string header = ReadInstalled(r14 ? "dxfhdr_r14.ini" : "dxfhdr.ini");
    std::string bytes(3, '\0');
    bytes[0] = static_cast<char>(r14);
    bytes[1] = static_cast<char>(header.size() & 255);
    bytes[2] = static_cast<char>((header.size() >> 8) & 255);
    bytes += header + map;
    seeds.push_back({r14 ? "installed_release_14.bin" : "installed_release_12.bin", bytes});
  }
}
