// The setting of the plan-append tests that copy whole pages of the open field into itself: the
// append tests' module with no places of its own and an empty designation-code index, pages made
// with a context text each (and page connections where asked), and readers of what the stored
// pages hold.
#pragma once

#include <stdint.h>
#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include <drawcore.h>
#include <gtest/gtest.h>

#include "append_fixture.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/project/project_store.h"
#include "planappend/append_settings.h"
#include "planappend/append_state.h"
#include "planappend/append_worker.h"
#include "records/logical_grid.h"

namespace schemoratest {

class AppendPagesFixture : public AppendFixture {
 protected:
  static constexpr int kPageConnectionCode = 253;
  static constexpr int kLinkColumn = 30;
  static constexpr int kLinkRow = 20;
  // The cell whose wire word carries the page's number, as its drawing's text does.
  static constexpr int kMarkColumn = 70;
  static constexpr int kMarkRow = 45;

  void SetUp() override {
    AppendFixture::SetUp();
    schemora::SavedPlanAppend() = schemora::PlanAppendState();
    schemora::PlanAppend().sourceField = 1;  // the open field is its own source
    common::Devices().codeCount = 0;
    ASSERT_GE(WriteGroupIndexTable(common::kFieldStoreUnit), 0);
  }
  void TearDown() override {
    schemora::SetAppendPageSavedHook(nullptr);
    AppendFixture::TearDown();
    schemora::SavedPlanAppend() = schemora::PlanAppendState();
  }
  // Pages 1..count, each in place 1 with the context text "page n", the page's number in the
  // marked cell and, where links names one, a page connection to another page of the field.
  void MakePages(int count, const std::vector<std::pair<int, int>>& links = {}) {
    for (int page = 1; page <= count; ++page) {
      LoadPlanPage(page);
      DrawingDataAdress(1);
      grafik_layers_clear();
      for (auto& p : planes) p.assign(kGridCells, 0);
      PlaceArea(1, 0, 0, 10, 10);
      planes[2][static_cast<size_t>(kMarkRow * kGridColumns + kMarkColumn)] = static_cast<uint32_t>(page);
      PutText("page " + std::to_string(page));
      for (const auto& l : links)
        if (l.first == page) {
          Halo(kLinkColumn, kLinkRow) = 1u | (1u << 17);
          Leir(kLinkColumn, kLinkRow) = static_cast<uint32_t>(kPageConnectionCode) << 1;
          Wire(kLinkColumn, kLinkRow) = (static_cast<uint32_t>(l.second) << 7) | 1u;
        }
      host->logical_page_state = 2;
      common::SetDrawingChanged(true);
      ASSERT_EQ(SaveCurrentPlanPage(page), 1);
    }
  }
  void PutText(const std::string& text, int graphicType = 0) {
    DrawingSettingsBlock* s = host->drawing_settings;
    DrawingDataAdress(1);
    memset(s->elementText, 0, sizeof s->elementText);
    strncpy(s->elementText, text.c_str(), sizeof s->elementText - 1);
    s->elementTextLength = static_cast<int32_t>(strlen(s->elementText));
    s->elementTextPoint.x = 10;
    s->elementTextPoint.y = 100;
    s->elementTextStyle.TextHeigth = 3.0;
    SetWriteGrafikType(graphicType);
    ASSERT_EQ(record_write(DC_REC_TEXT), 1);
    SetWriteGrafikType(0);
  }
  // The texts of the loaded sheet, in order.
  std::vector<std::string> SheetTexts() {
    std::vector<std::string> found;
    DrawingDataAdress(1);
    rewind_record();
    for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1))
      if (type == DC_REC_TEXT && record_data_read(DC_REC_TEXT)) found.push_back(host->drawing_settings->elementText);
    return found;
  }
  std::string PageText(int page) {
    LoadPlanPage(page);
    const std::vector<std::string> texts = SheetTexts();
    return texts.empty() ? "" : texts.front();
  }
  // The page number the stored page's marked cell carries (its logical page).
  int PageMark(int page) {
    LoadPlanPage(page);
    return static_cast<int>(planes[2][static_cast<size_t>(kMarkRow * kGridColumns + kMarkColumn)]);
  }
  // The target of the stored page's page connection, -1 without one.
  int LinkTarget(int page) {
    LoadPlanPage(page);
    if (((Leir(kLinkColumn, kLinkRow) >> 1) & 0xFF) != kPageConnectionCode) return -1;
    return static_cast<int>((Wire(kLinkColumn, kLinkRow) >> 7) & 0x1FF);
  }
  static void Select(const std::vector<int>& pages) {
    memset(schemora::PlanAppend().pageSelected, 0, sizeof schemora::PlanAppend().pageSelected);
    for (int p : pages) schemora::PlanAppend().pageSelected[p - 1] = 1;
  }
  // The worker run as the progress box runs it, here on this thread.
  void RunWorker(int insertMode, int currentPage) {
    schemora::AppendSettings().values.insertMode = insertMode;
    plan.current_page = static_cast<int16_t>(currentPage);
    LoadPlanPage(currentPage);
    schemora::TheOnd()->OperationRunFlag = 1;
    schemora::AppendCopyWorker(nullptr);
  }
};

}  // namespace schemoratest
