// The setting of the drawing-record check tests: the database check setting with a host text
// table whose description labels read "@<role>", the shared graphic-type names, no named layers,
// and writers of records on chosen layers of the sheet.
#pragma once

#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include <drawcore.h>
#include <drawcore/host_blocks.h>
#include "testsupport/hubrix_double/hubrix_double.h"

#include "checks/check_run.h"
#include "checks/element_descriptions.h"
#include "common/base/module_state.h"
#include "database_check_fixture.h"
#include "records/appl_dll_vez_mu.h"

namespace analyratest {

// Prepares the host state a check reads and writes the records it runs over. SetUp fills the text
// and layer tables before it addresses the page. TextRecord and LineRecord put one element into
// the drawing buffer and store it through Write, and Records walks the sheet again to show what a
// check left there. The host keeps bare pointers into the strings held here, so TearDown takes the
// table pointer back before those strings go.
class RecordCheckFixture : public DatabaseCheckFixture {
 protected:
  void SetUp() override {
    SetUpChecks({1});
    texts.assign(common::kHostTextCount, "");
    for (int role = 0; role < analyra::kDescriptionLabelCount; ++role) labels.push_back("@" + std::to_string(role));
    // A second loop, because labels may move its strings while it grows; c_str() is taken only
    // once the list is complete. Text ids without a label keep the "" from assign, so a lookup
    // finds an empty string and no null.
    for (int role = 0; role < analyra::kDescriptionLabelCount; ++role)
      texts[static_cast<size_t>(analyra::kDescriptionLabelBase + role)] = labels[static_cast<size_t>(role)].c_str();
    host->text_table = texts.data();
    for (const auto& [id, text] : kSharedNames) hubrix_double::SetSharedString(id, text);
    DrawingSizeBlock& z = *host->drawing_size;
    memset(z.layerNames, 0, sizeof z.layerNames);
    memset(z.layerStates, 0, sizeof z.layerStates);
    strcpy(z.unitText, "mm");
    analyra::CheckRun() = analyra::CheckRunState();
    DrawingDataAdress(1);
  }
  void TearDown() override {
    host->text_table = nullptr;
    analyra::CheckMask() = 0;
    analyra::CheckRun() = analyra::CheckRunState();
    DatabaseCheckFixture::TearDown();
  }
  static std::string L(int role) { return "@" + std::to_string(role); }
  DrawingSettingsBlock& Buffer() { return *host->drawing_settings; }
  void NameLayer(int layer, const char* name, int16_t state = 1) {
    // Layers count from 1: layer 3 fills index 2.
    strcpy(host->drawing_size->layerNames[layer - 1], name);
    host->drawing_size->layerStates[layer - 1] = state;
  }
  // A text record at (x, y) on the layer with the graphic type.
  void TextRecord(int layer, int32_t graphicType, double x = 20, double y = 30, const char* text = "K1") {
    DrawingSettingsBlock& s = Buffer();
    memset(&s.elementTextStyle, 0, sizeof s.elementTextStyle);
    s.elementTextStyle.TextHeigth = 2.5;
    s.elementTextPoint = {x, y};
    memset(s.elementText, 0, sizeof s.elementText);
    strcpy(s.elementText, text);
    s.elementTextLength = static_cast<int32_t>(strlen(text));
    Write(DC_REC_TEXT, layer, graphicType);
  }
  void LineRecord(int layer, int32_t graphicType, std::vector<DrawPoint> points) {
    LineStyleData style{0, 1, 0};
    SetLine(&style, static_cast<int>(points.size()), points.data());
    Write(DC_REC_LINE, layer, graphicType);
  }
  static void Write(int kind, int layer, int32_t graphicType) {
    // Layer and graphic type are settings of the writer, not arguments of record_write, so they go
    // in first and back to 0 afterwards. Otherwise the next record would inherit them.
    SetWriteLayer(layer);
    SetWriteGrafikType(graphicType);
    ASSERT_EQ(record_write(kind), 1);
    SetWriteLayer(0);
    SetWriteGrafikType(0);
  }
  struct Stored {
    int kind, layer;
    int32_t graphicType;
  };
  // The sheet's records as the walk gives them (deleted ones left out).
  static std::vector<Stored> Records() {
    std::vector<Stored> out;
    DrawingDataAdress(1);
    // The walk starts from the first record whatever was read or written before; kind 0 ends it.
    rewind_record();
    for (int kind = next_record(DC_WALK_ALL, 1); kind != 0; kind = next_record(DC_WALK_ALL, 1))
      out.push_back({kind, get_record_layer(), GetGrafikType()});
    return out;
  }
  static constexpr std::pair<int, const char*> kSharedNames[] = {
      {308, "T308"}, {337, "T337"}, {338, "T338"}, {339, "T339"}, {340, "T340"}, {341, "T341"},
      {342, "T342"}, {344, "T344"}, {364, "T364"}, {365, "T365"}, {366, "T366"}};
  std::vector<std::string> labels;
  std::vector<const char*> texts;
};

}  // namespace analyratest
