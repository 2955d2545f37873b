// The symbol databases of a list scope, as the symbol editors store them, for the graphic lists'
// tests and the test facility: "Radadevo.Msf" with two frames on level 2 (one with two connection
// points, one without) and three circuit symbols on level 1 (one in frame 1 with two designations,
// one without a frame, one of a larger number in frame 2), "Egyvonal.Msf" with a single-line symbol
// of 3 phases and one of 0, and "Elrendez.Msf" with an arrangement symbol (outline, two fixing
// points, sizes, protection code and a record on layer 2 of its drawing). Groups are assigned by
// the 64-bit masks of the group links; the circuit symbols' table names 41 groups.
#pragma once

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <drawcore.h>
#include <tabulon.h>
#include <windows.h>
#include <testsupport/single_line_symbols.h>
#include <testsupport/symbol_frames.h>

#include "common/masterdata/symbol_records.h"

namespace listoratest {

struct ListSymbol {
  int number;
  const char* name;
};

class ListSymbolStoreWriter {
 public:
  explicit ListSymbolStoreWriter(int unit) : unit_(unit) {}

  bool NewStore(const std::string& path, const char* signature) {
    DeleteFileA(path.c_str());
    const short levels[] = {256, 2100, 255, 0};
    if (DataBaseUnitNewOpen(unit_, path.c_str(), levels) < 0) return false;
    return DataBaseNameWrite(unit_, 0, 1, signature) >= 0;
  }
  void Close() { DataBaseUnitClose(unit_); }

  // The symbol list of element `element` of level 0 (1 symbols, 2 frames), its group table (the
  // names given, 36 bytes each) and the links of the listed symbols.
  bool List(int element, const std::vector<ListSymbol>& symbols, const std::vector<std::string>& groups) {
    std::vector<unsigned char> list(symbols.size() * 38, 0);
    for (size_t k = 0; k < symbols.size(); ++k) {
      const int16_t number = static_cast<int16_t>(symbols[k].number);
      memcpy(list.data() + 38 * k, &number, sizeof number);
      snprintf(reinterpret_cast<char*>(list.data() + 38 * k + 2), 36, "%s", symbols[k].name);
    }
    std::vector<char> table(groups.size() * 36, 0);
    for (size_t g = 0; g < groups.size(); ++g) memcpy(table.data() + 36 * g, groups[g].data(), std::min<size_t>(36, groups[g].size()));
    const int16_t count = static_cast<int16_t>(symbols.size());
    DataBaseSetSegmens(unit_, 0, element, 4);
    bool ok = DataBaseJellemzoWrite(unit_, 0, element, &count, 1) >= 0 &&
              DataBaseSegmensWrite(unit_, 0, element, 1, list.data(), static_cast<int>(list.size())) >= 0;
    if (ok && !table.empty()) ok = DataBaseSegmensWrite(unit_, 0, element, 3, table.data(), static_cast<int>(table.size())) >= 0;
    return ok;
  }
  // A symbol of `level`: its name, drawing, designation codes, group mask and phase count, frame.
  bool Symbol(int level, int number, const char* name, const std::string& image, uint64_t groups, int16_t phases,
              int16_t frame, const std::vector<const char*>& designations) {
    DataBaseSetSegmens(unit_, level, number, 4);
    bool ok = DataBaseNameWrite(unit_, level, number, name) >= 0;
    if (ok && !image.empty()) ok = DataBaseSegmensWrite(unit_, level, number, 1, image.data(), static_cast<int>(image.size())) >= 0;
    uint8_t codes[SYMBOL_DESIGNATION_BYTES] = {0};
    const int16_t count = static_cast<int16_t>(designations.size());
    memcpy(codes, &count, sizeof count);
    for (size_t i = 0; i < designations.size() && i < 12; ++i)
      memcpy(codes + 2 + 4 * i, designations[i], std::min<size_t>(3, strlen(designations[i])));
    if (ok) ok = DataBaseSegmensWrite(unit_, level, number, 2, codes, sizeof codes) >= 0;
    uint8_t link[10] = {0};
    const uint32_t low = static_cast<uint32_t>(groups), high = static_cast<uint32_t>(groups >> 32);
    memcpy(link, &low, 4);
    memcpy(link + 4, &high, 4);
    memcpy(link + 8, &phases, 2);
    if (ok) ok = DataBaseSegmensWrite(unit_, level, number, 3, link, sizeof link) >= 0;
    if (ok && frame > 0) ok = DataBaseJellemzoWrite(unit_, level, number, &frame, 1) >= 0;
    return ok;
  }
  bool Frame(int number, const char* name, const SymbolFrameRecord& frame, uint64_t groups) {
    return Symbol(2, number, name, "", groups, 0, 0, {}) &&
           DataBaseSegmensWrite(unit_, 2, number, 1, &frame, sizeof frame) >= 0;
  }
  bool Arrangement(int number, const ArrangementRecord& record) {
    return DataBaseSegmensWrite(unit_, 1, number, 2, &record, sizeof record) >= 0;
  }

 private:
  int unit_;
};

// A frame of 2 x halfWidth by 2 x halfHeight upright, lying in its turned variants, with a
// connection point at its top and one at its bottom (turned with it), each named beside it.
inline SymbolFrameRecord TurningTwoPointFrame(float halfWidth, float halfHeight) {
  SymbolFrameRecord frame = testsupport::UprightTwoPointFrame(halfWidth, halfHeight);
  for (int v = 0; v < 4; ++v) {
    const bool lying = v % 2 == 1;
    const float w = lying ? halfHeight : halfWidth, h = lying ? halfWidth : halfHeight;
    frame.frame.left[v] = -w;
    frame.frame.lower[v] = -h;
    frame.frame.right[v] = w;
    frame.frame.upper[v] = h;
    // The top point turned counter-clockwise by 90 degrees per variant.
    const float top[4][2] = {{0, halfHeight}, {-halfHeight, 0}, {0, -halfHeight}, {halfHeight, 0}};
    for (int j = 0; j < 2; ++j) {
      const float sign = j == 0 ? 1.0f : -1.0f;
      frame.connectPoints[j].position[v][0] = sign * top[v][0];
      frame.connectPoints[j].position[v][1] = sign * top[v][1];
      frame.connectPoints[j].name[v].x = sign * top[v][0] + 1.5f;
      frame.connectPoints[j].name[v].y = sign * top[v][1] + (j == 0 ? -3.0f : 1.0f);
    }
  }
  return frame;
}

// 41 group names "Csoport 1" .. "Csoport 41"; a mask with bit 40 names the last.
inline std::vector<std::string> ListGroupNames(int count) {
  std::vector<std::string> names;
  for (int g = 1; g <= count; ++g) names.push_back("Csoport " + std::to_string(g));
  return names;
}

// A drawing with a record on layer 2 (the symbol's own parts) beside one on layer 0.
inline std::string LayeredArrangementImage() {
  return testsupport::PasteImage([] {
    const LineStyleData style = {0, 1, 1};
    const DrawPoint outline[5] = {{0, 0}, {40, 0}, {40, 30}, {0, 30}, {0, 0}};
    SetWriteLayer(0);
    SetLine(&style, 5, outline);
    record_write(DC_REC_LINE);
    SetWriteLayer(2);
    const DrawPoint part[2] = {{5, 5}, {35, 25}};
    SetLine(&style, 2, part);
    record_write(DC_REC_LINE);
    SetWriteLayer(0);
  });
}

inline ArrangementRecord BoxArrangement() {
  ArrangementRecord r;
  memset(&r, 0, sizeof r);
  r.dimensions[0] = 40;
  r.dimensions[1] = 30;
  r.dimensions[2] = 20;
  r.textX = 2;
  r.textY = 32;
  r.symbolCount = 2;
  r.symbolX[0] = 5;
  r.symbolY[0] = 5;
  r.symbolX[1] = 35;
  r.symbolY[1] = 25;
  const double points[5][2] = {{0, 0}, {40, 0}, {40, 30}, {0, 30}, {0, 0}};
  r.outlineCount = 5;
  for (int i = 0; i < 5; ++i) r.outline[i] = {points[i][0], points[i][1]};
  r.ipCode = 54;
  return r;
}

// The three symbol databases in the folder (ending in a separator); false when one failed.
inline bool MakeListSymbolStores(int unit, const std::string& folder) {
  ListSymbolStoreWriter w(unit);
  const uint64_t bit40 = uint64_t(1) << 40;
  SymbolFrameRecord plain = testsupport::UprightTwoPointFrame(10, 10);
  plain.connectPointCount = 0;
  bool ok = w.NewStore(folder + "Radadevo.Msf", "LogikalSymbolData for Brinvexo STROVAN V8.4") &&
            w.Frame(1, "Keret ketto", TurningTwoPointFrame(5, 10), 1) &&
            w.Frame(2, "Keret ures", plain, bit40) &&
            w.List(2, {{1, "Keret ketto"}, {2, "Keret ures"}}, {"Keretek"}) &&
            w.Symbol(1, 1, "Kapcsolo", testsupport::BreakerSymbolImage(), 1 | bit40, 0, 1, {"K", "Q"}) &&
            w.Symbol(1, 2, "Lampa", testsupport::TransformerSymbolImage(), 2, 0, 0, {"H"}) &&
            w.Symbol(1, 7, "Rele", testsupport::BreakerSymbolImage(), 0, 0, 2, {}) &&
            w.List(1, {{1, "Kapcsolo"}, {2, "Lampa"}, {7, "Rele"}}, ListGroupNames(41));
  w.Close();
  ok = ok && w.NewStore(folder + "Egyvonal.Msf", "SingleSymbolData for Brinvexo STROVAN V8.4") &&
       w.Symbol(1, 1, "Megszakito", testsupport::BreakerSymbolImage(), 1, 3, 0, {}) &&
       w.Symbol(1, 2, "Trafo", testsupport::TransformerSymbolImage(), 2, 0, 0, {}) &&
       w.List(1, {{1, "Megszakito"}, {2, "Trafo"}}, {"Vedelem", "Atalakitok"});
  w.Close();
  ok = ok && w.NewStore(folder + "Elrendez.Msf", "PlaceSymbolData for Brinvexo STROVAN V8.4") &&
       w.Symbol(1, 1, "Doboz", LayeredArrangementImage(), 0, 0, 0, {}) && w.Arrangement(1, BoxArrangement()) &&
       w.List(1, {{1, "Doboz"}}, {});
  w.Close();
  return ok;
}

}  // namespace listoratest
