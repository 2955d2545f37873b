// The setting of the device tests: a field store open as unit 1, the current device cleared, the
// report double's lines collected, and readers of stored segments and drawings.
#pragma once

#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>

#include <testsupport/module_fixture.h>

#include "common/devices/device_model.h"
#include "common/project/project_store.h"

namespace devicetest {

constexpr int kFieldUnit = 1;

// One drawing record as the element buffer holds it after record_data_read.
struct Drawn {
  int type = 0;
  int layer = 0;
  // What the points hold depends on the record type: the whole polyline of a line, four points of
  // an arc or filled arc, the single anchor point of a text. Other types leave it empty.
  std::vector<DrawPoint> points;
  std::string text;
  double angle = 0;
  int justification = 0;
};

// A static inside an inline function is one object for the whole program, so each source that
// includes this header sees the same lines. They outlive a test, which is why SetUp clears them.
inline std::vector<std::string>& ReportedLines() {
  static std::vector<std::string> lines;
  return lines;
}
inline void CollectLine(int code, const char* text) { ReportedLines().push_back(std::to_string(code) + "|" + text); }

class DeviceFixture : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    common::Devices() = common::DeviceModelState();
    ReportedLines().clear();
    MakeProject(nullptr);
    ond->project_version_code = 39;
    settings.current_field = 1;
    settings.sub_device_terminal_separator = '/';
    ASSERT_EQ(OpenFieldDataFile(nullptr, 0), 0);
  }

  // An empty vector stands for a failed read as well as for a segment of length zero. Otherwise
  // the buffer is cut to the length the store reports.
  std::vector<uint8_t> Segment(int level, int element, int segment) {
    std::vector<uint8_t> bytes(700000);
    int length = 0;
    if (DataBaseSegmensRead(kFieldUnit, level, element, segment, bytes.data(), static_cast<int>(bytes.size()), &length) < 0)
      return {};
    bytes.resize(static_cast<size_t>(length));
    return bytes;
  }
  void Put(int level, int element, int segment, const void* data, size_t size) {
    ASSERT_EQ(DataBaseSegmensWrite(kFieldUnit, level, element, segment, data, static_cast<int>(size)), 0);
  }
  int Segments(int element) {
    int count = 0;
    DataBaseGetSegmens(kFieldUnit, DEVICE_LEVEL, element, &count, nullptr, 0);
    return count;
  }

  // The records of a stored drawing (a store image), read through the paste store.
  std::vector<Drawn> Records(const std::vector<uint8_t>& image) {
    std::vector<Drawn> out;
    if (image.size() < DC_STORE_PREFIX_BYTES) return out;
    DrawingDataAdress(0);
    grafik_layers_clear();
    char* data = GetPasteDataAdress();
    memcpy(data + DC_STORE_PREFIX_BYTES, image.data() + DC_STORE_PREFIX_BYTES, image.size() - DC_STORE_PREFIX_BYTES);
    // The image's own header is not taken over: a zeroed one gets its length from the image size,
    // so it matches the bytes just copied.
    DrawStoreHeader h = {};
    h.usedLength = static_cast<int32_t>(image.size() - DC_STORE_PREFIX_BYTES);
    memcpy(data, &h, sizeof h);
    out = Walk();
    // Switching back has to wait until Walk has copied the records out, because Walk reads
    // whichever store is current.
    DrawingDataAdress(1);
    return out;
  }
  // The records of the current store.
  std::vector<Drawn> Walk() {
    std::vector<Drawn> out;
    const DrawingSettingsBlock& s = *host->drawing_settings;
    rewind_record();
    while (int type = next_record(DC_WALK_ALL, 1)) {
      if (type == DC_REC_LAYER_ORDER) continue;
      // record_data_read puts the record into the shared settings block and the next pass
      // overwrites it, so what the tests need is copied into d first.
      record_data_read(type);
      Drawn d;
      d.type = type;
      d.layer = get_record_layer();
      if (type == DC_REC_LINE) d.points.assign(s.elementPoints, s.elementPoints + s.elementPointCount);
      if (type == DC_REC_ARC || type == DC_REC_FILLED_ARC) d.points.assign(s.elementArc, s.elementArc + 4);
      if (type == DC_REC_TEXT) {
        d.text = s.elementText;
        d.points.push_back(s.elementTextPoint);
        d.angle = s.elementTextStyle.TextDirection;
        d.justification = s.elementTextStyle.TextPosition;
      }
      out.push_back(d);
    }
    return out;
  }
  // The result points into the given vector and is valid as long as that vector is alive and
  // unchanged. The text must match exactly, and the first match wins.
  static const Drawn* FindText(const std::vector<Drawn>& records, const std::string& text) {
    for (const Drawn& d : records)
      if (d.type == DC_REC_TEXT && d.text == text) return &d;
    return nullptr;
  }
  static int CountOf(const std::vector<Drawn>& records, int type, int layer) {
    int n = 0;
    for (const Drawn& d : records)
      if (d.type == type && d.layer == layer) ++n;
    return n;
  }
};

}  // namespace devicetest
