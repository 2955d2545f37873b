// The drawing-record checks of the check run over a stored page: the input's records are loaded as
// a page's drawing through Drawcore's sheet reader, then every record check and repair runs on
// them with each finding described in the report. Records of any kind, layer, graphic type and
// content (group heads with names that do not end, counts and numbers at their limits, values
// that are not numbers) must be described and moved without a fault.
//
// Input: eight bytes (the expected layers 1 to 4, the repair targets 1 and 2, the host's record
// flag, and which of the layers 1..255 are named: none, the even ones or all), then the records
// as a sheet file holds them (each a 13-byte header and its data).
#include <string.h>

#include <string>

#include <drawcore.h>
#include <drawcore/host_blocks.h>
#include <drawcore/testing.h>

#include "checks/check_run.h"
#include "circuit_sheet.h"
#include "common/report/error_report.h"
#include "fuzz_support.h"
#include "libs/sheet/plan_wire_table.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace {

constexpr int kUnit = 1;
const char kPageSignature[] = "Brinvexo STROVAN Grafikai Tervlap: V 8.00.----";
const char kSheetMagic[8] = {'D', 'C', 'S', 'H', 'E', 'E', 'T', 1};
constexpr size_t kControlBytes = 8;

void PutSheetU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A sheet file of the records, without a settings block, with its checksum.
std::string SheetOfRecords(const std::string& records) {
  std::string out(kPageSignature);
  out.push_back('\0');
  out.append(kSheetMagic, sizeof kSheetMagic);
  PutSheetU32(out, 0);
  PutSheetU32(out, static_cast<uint32_t>(records.size()));
  uint32_t h = 2166136261u;
  for (unsigned char c : records) h = (h ^ c) * 16777619u;
  PutSheetU32(out, h);
  return out + records;
}

fuzz::CircuitSheetRecords& Records() {
  static fuzz::CircuitSheetRecords& r = [&]() -> fuzz::CircuitSheetRecords& {
    fuzz::CircuitSheetRecords& records = fuzz::CircuitSheet(kUnit);
    fuzz::MakeFolder("ZarvoWin32/Mezo");
    // A plan wire table whose odd positions are defined.
    static uint8_t table[sheet::kPlanWireTableBytes] = {};
    sheet::WireTypes().buffer = table;
    for (int t = 1; t <= sheet::kMaxWireTypes; t += 2) sheet::InitWireTypeRecord(t);
    sheet::SetWireTableCount(sheet::kMaxWireTypes);
    return records;
  }();
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::CircuitSheetRecords& r = Records();
  if (size < kControlBytes) return 0;
  analyra::CheckRunState& run = analyra::CheckRun();
  run = analyra::CheckRunState();
  for (int k = 0; k < 4; ++k) run.expectedLayers[k] = data[k];
  run.repairTargets[0] = data[4];
  run.repairTargets[1] = data[5];
  r.host->record_flag = data[6] & 1;
  DrawingSizeBlock& sizes = *r.host->drawing_size;
  for (int l = 1; l <= DC_LAYER_COUNT; ++l)
    strcpy(sizes.layerNames[l - 1], (data[7] % 3 == 2 || (data[7] % 3 == 1 && l % 2 == 0)) ? "L" : "");
  r.ond->OperationRunFlag = 1;
  const std::string records(reinterpret_cast<const char*>(data) + kControlBytes, size - kControlBytes);
  if (!fuzz::WriteFile("ZarvoWin32/Mezo/records.Grf", SheetOfRecords(records))) return 0;
  DrawingDataAdress(1);
  LoadStrovanTervlap(0, kPageSignature, "C:\\ZarvoWin32\\Mezo", "records.Grf", nullptr, 0, 0);
  analyra::CheckMask() = -1;
  analyra::CheckPageRecords();
  grafik_layers_clear();
  return 0;
}

// Pages as the system writes them: records of every kind through the element buffer and
// record_write, on layer 3, on a named and an unnamed layer, with the graphic types the layer
// check knows.
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzz::CircuitSheetRecords& r = Records();
  fuzz::MakeFolder("ZarvoWin32/Mezo");
  DrawingSettingsBlock& s = *r.host->drawing_settings;
  const std::string control = std::string("\x06\x07\x09\x0c\x09\x0b\x00\x01", kControlBytes);
  const auto save = [&](const char* name) {
    SaveStrovanTervlap(kPageSignature, "C:\\ZarvoWin32\\Mezo", "seed.Grf", nullptr);
    const std::string file = fuzz::ReadFile("ZarvoWin32/Mezo/seed.Grf");
    const size_t body = strlen(kPageSignature) + 1 + sizeof kSheetMagic + 12;
    seeds.push_back({name, control + (file.size() > body ? file.substr(body) : std::string())});
    grafik_layers_clear();
  };
  DrawingDataAdress(1);
  grafik_layers_clear();
  const LineStyleData line{0, 3, 1};
  const DrawPoint points[3] = {{10, 10}, {60, 10}, {60, 40}};
  const struct {
    int layer;
    int32_t graphicType;
  } kLines[] = {{5, 800003}, {5, 800002}, {5, 28000}, {16, 30010}, {3, 0}, {40, 0}};
  for (const auto& l : kLines) {
    SetWriteLayer(l.layer);
    SetWriteGrafikType(l.graphicType);
    SetLine(&line, 3, points);
    record_write(DC_REC_LINE);
  }
  save("lines_on_their_layers.rec");

  SetWriteLayer(5);
  SetWriteGrafikType(20004);
  TextStyleData text{};
  text.TextHeigth = 3.5;
  const DrawPoint at{5, 35};
  SetText(&text, 3, &at, "-K1");
  record_write(DC_REC_TEXT);
  SetWriteGrafikType(32001);
  const DrawPoint arc[4] = {{10, 10}, {30, 20}, {30, 15}, {20, 20}};
  SetArc(&line, arc);
  record_write(DC_REC_ARC);
  record_write(DC_REC_FILLED_ARC);
  SetWriteLayer(3);
  SetWriteGrafikType(10000);
  const DrawPoint centre{40, 20}, radii{8, 4};
  SetEllipse(&line, &centre, &radii, 30);
  s.elementEllipseFlags = 1;
  s.elementEllipseArcStart = -1;
  s.elementEllipseArcEnd = 2;
  record_write(DC_REC_ELLIPSE);
  record_write(DC_REC_FILLED_ELLIPSE);
  SetWriteLayer(41);
  SetWriteGrafikType(0);
  SymbolStyleData symbol{};
  symbol.width = symbol.height = 5;
  s.elementSymbolStyle = symbol;
  s.elementSymbolPoint = {25, 25};
  record_write(DC_REC_SYMBOL);
  GroupHeadRecord& head = *reinterpret_cast<GroupHeadRecord*>(s.groupHead);
  memset(&head, 0, DC_GROUP_HEAD_BYTES);
  head.length = DC_GROUP_HEAD_BYTES + 4;
  memcpy(head.callerData, "TextBlokk", 9);
  head.angle = 56.25;
  record_write(DC_REC_GROUP_HEAD);
  record_write(DC_REC_GROUP_TAIL);
  SetWriteLayer(0);
  save("every_kind_on_chosen_layers.rec");
}
