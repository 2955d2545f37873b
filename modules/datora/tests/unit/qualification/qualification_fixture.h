// The setting of the symbol qualification tests: the module entered, an own symbol store (unit 4)
// and a certified one (unit 20) of the kind, made with the record database's own calls, frames
// and symbols added to them with their lists, and drawings built as the symbol editor stores
// them (the store's prefix and its records).
#pragma once

#include <string.h>

#include <map>
#include <string>
#include <vector>

#include <drawcore.h>
#include <tabulon.h>
#include <testsupport/hubrix_double/hubrix_double.h>

#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/symbol_graphics.h"
#include "datora_fixture.h"
#include "qualification/assignment_records.h"
#include "qualification/compare_settings.h"
#include "qualification/qualification_state.h"
#include "records/ond.h"

namespace datoratest {

constexpr int kOwnUnit = 4;
constexpr int kCertifiedUnit = 20;

// A drawing made record by record in a store of its own, taken as the editor stores it. One at a
// time: a builder is the sheet store from its making to its image.
class DrawingBuilder {
 public:
  DrawingBuilder() {
    data_.assign(datora::kQualificationDrawingBytes, 0);
    store_.data = data_.data();
    store_.header = &state_;
    store_.bufferSize = store_.fillLimit = static_cast<int32_t>(data_.size());
    previousStore_ = DrawingDataAdress(1);
    previous_ = DrawingDataAdressExt(&store_, 1);
  }
  ~DrawingBuilder() { Release(); }
  DrawingBuilder& Line(std::vector<DrawPoint> points, LineStyleData style = {}) {
    SetLine(&style, static_cast<int>(points.size()), points.data());
    record_write(DC_REC_LINE);
    return *this;
  }
  DrawingBuilder& Text(const char* text, DrawPoint at, TextStyleData style = {}) {
    SetText(&style, static_cast<int>(strlen(text)), &at, text);
    record_write(DC_REC_TEXT);
    return *this;
  }
  DrawingBuilder& Bitmap() {
    DrawingSettingsBlock& e = *datora::Host()->drawing_settings;
    strcpy(e.elementBitmapName, "Pic");
    e.elementBitmapWidth = e.elementBitmapHeight = 5;
    record_write(DC_REC_BITMAP);
    return *this;
  }
  std::vector<uint8_t> Image() {
    Release();
    return std::vector<uint8_t>(data_.begin(), data_.begin() + DC_STORE_PREFIX_BYTES + state_.usedLength);
  }

 private:
  void Release() {
    if (released_) return;
    released_ = true;
    DrawingDataAdress(1);
    DrawingDataAdressExt(previous_, 1);
    DrawingDataAdress(previousStore_);
  }
  std::vector<char> data_;
  DrawStoreHeader state_ = {};
  DrawingStoreDescriptor store_ = {};
  DrawingStoreDescriptor* previous_ = nullptr;
  int previousStore_ = 1;
  bool released_ = false;
};

class QualificationFixture : public DatoraFixture {
 public:
  void SetUp() override {
    DatoraFixture::SetUp();
    Enter();
    const short levels[] = {2, 2048, 1024, 0};
    ASSERT_GE(DataBaseUnitNewOpen(kOwnUnit, "C:\\ZarvoWin32\\Data\\Own.Msf", levels), 0);
    ASSERT_GE(DataBaseUnitNewOpen(kCertifiedUnit, "C:\\ZarvoWin32\\Data\\Certified.Msf", levels), 0);
    ResetQualification(2);
    ond->OperationRunFlag = 1;
  }
  void TearDown() override {
    datora::ClearQualificationLists();
    datora::Qualification().dialog = nullptr;
    datora::CompareSettings() = datora::CompareSettingsState();
    DataBaseUnitClose(kOwnUnit);
    DataBaseUnitClose(kCertifiedUnit);
    DatoraFixture::TearDown();
  }
  static void ResetQualification(int kind) {
    datora::ClearQualificationLists();
    datora::QualificationState& q = datora::Qualification();
    q.kind = kind;
    q.masterUnit = kOwnUnit;
    q.certifiedUnit = kCertifiedUnit;
    q.dialog = nullptr;
    q.busy = 0;
    datora::CompareSettings() = datora::CompareSettingsState();
  }

  // A frame: its record (the default frame with this rectangle and points) as segment 1 of level 2.
  static SymbolFrameRecord Frame(float width, int points) {
    SymbolFrameRecord f;
    common::FillDefaultSymbolFrame(&f);
    for (int v = 0; v < 4; ++v) {
      f.frame.left[v] = 0;
      f.frame.lower[v] = 0;
      f.frame.right[v] = width;
      f.frame.upper[v] = 10;
    }
    f.connectPointCount = static_cast<int16_t>(points);
    return f;
  }
  void AddFrame(int unit, int number, const char* name, const SymbolFrameRecord& frame) {
    ASSERT_GE(DataBaseSegmensWrite(unit, 2, number, 1, &frame, sizeof frame), 0);
    Add(unit, 1, number, name);
  }
  void AddSymbol(int unit, int kind, int number, const char* name, int frameNumber, const std::vector<uint8_t>& drawing) {
    ASSERT_GE(DataBaseSegmensWrite(unit, 1, number, 1, drawing.data(), static_cast<int>(drawing.size())), 0);
    if (frameNumber > 0) {
      const int16_t value = static_cast<int16_t>(frameNumber);
      ASSERT_GE(DataBaseJellemzoWrite(unit, 1, number, &value, 1), 0);
    }
    Add(unit, kind, number, name);
  }
  // The lists written as the editor writes them: the count as the list element's first word and
  // the items as its segment 1.
  void WriteLists() {
    for (auto& [key, items] : lists_) {
      const int unit = key / 10, kind = key % 10;
      const int element = kind == 1 ? 2 : 1;
      const int16_t count = static_cast<int16_t>(items.size());
      ASSERT_GE(DataBaseJellemzoWrite(unit, 0, element, &count, 1), 0);
      ASSERT_GE(DataBaseSegmensWrite(unit, 0, element, 1, items.data(), static_cast<int>(items.size() * sizeof(SymbolListItem))), 0);
    }
  }
  static void Store(int level, int number, int16_t certified, int32_t flags) {
    ASSERT_EQ(WriteSymbolAssignmentRecord(kOwnUnit, level, number, datora::SymbolAssignment{certified, flags}), 0);
  }
  static datora::SymbolAssignment Stored(int level, int number) {
    datora::SymbolAssignment a{-1, -1};
    ReadSymbolAssignmentRecord(kOwnUnit, level, number, &a);
    return a;
  }
  static std::vector<uint8_t> TwoLines(int colour = 0) {
    DrawingBuilder b;
    b.Line({{0, 0}, {10, 0}}).Line({{0, 0}, {0, 10}}, LineStyleData{0, colour, 0});
    return b.Image();
  }

 private:
  void Add(int unit, int kind, int number, const char* name) {
    SymbolListItem item;
    memset(&item, 0, sizeof item);
    item.number = static_cast<int16_t>(number);
    strncpy(item.name, name, sizeof item.name - 1);
    lists_[unit * 10 + kind].push_back(item);
  }
  std::map<int, std::vector<SymbolListItem>> lists_;
};

}  // namespace datoratest
