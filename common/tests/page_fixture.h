// The setting of the page tests: the module fixture's project "Proj" with field 1, its field store
// open as the field store unit and writable, the circuit plan (kind 2, count slot 1 in level 0,
// element 5), the trivial logical page of the test module, and helpers that put context texts and
// page connections on pages with the system's own page manager.
#pragma once

#include <string>
#include <vector>

#include <standin/call_log.h>

#include <testsupport/module_fixture.h>

#include "common/pages/page_manager.h"
#include "common/pages/page_titles.h"
#include "common/project/project_store.h"
#include "common/tests/testmodule/src/test_pages.h"
#include "common/titleblock/stamp_data.h"

namespace commontest {

class PageFixture : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    MakeProject("ProjectData for Brinvexo STROVAN V100L");
    settings.current_field = 1;
    plan.plan_kind = 2;
    plan.current_page = 1;
    ASSERT_GE(DataBaseUnitOpen(common::kFieldStoreUnit, (FieldFolder(1) + "\\Mezo.Dat").c_str(), 1), 0);
    common::Stores().fieldOpen = true;
    // One logical page per page, the scratch page 513 included.
    ASSERT_GE(SetDataNewHiearc(common::kFieldStoreUnit, 4, common::kScratchPage), 0);
    ond->field_store_writable = 1;
    ond->project_version_code = 39;
    host->plan_writable = 1;
    host->logical_page_state = -1;
    common::PageCountLocation at;
    at.unit = common::kFieldStoreUnit;
    common::SetPlanPageCountLocation(1, at);
    testpages::S() = testpages::State();
    testpages::Install();
    standin::ClearCallLog();
  }

  void TearDown() override {
    if (common::Stores().fieldOpen) DataBaseUnitClose(common::kFieldStoreUnit);
    if (common::Stores().projectOpen) DataBaseUnitClose(common::kProjectStoreUnit);
    ModuleFixture::TearDown();
  }

  // Stores the five page counts.
  void StoreCounts(std::vector<int16_t> counts) {
    counts.resize(5, 0);
    ASSERT_GE(DataBaseSegmensWrite(common::kFieldStoreUnit, 0, 5, 2, counts.data(), 10), 0);
    LoadPlanPageCounts();
  }

  // A text record of the given graphic type at (x, y) on the loaded sheet.
  void PutText(const std::string& text, double x, double y, int graphicType = common::kContextTextType) {
    DrawingSettingsBlock* s = host->drawing_settings;
    DrawingDataAdress(1);
    memset(s->elementText, 0, sizeof s->elementText);
    strncpy(s->elementText, text.c_str(), sizeof s->elementText - 1);
    s->elementTextLength = static_cast<int32_t>(strlen(s->elementText));
    s->elementTextPoint.x = x;
    s->elementTextPoint.y = y;
    s->elementTextStyle.TextHeigth = 3.0;
    SetWriteGrafikType(graphicType);
    ASSERT_EQ(record_write(DC_REC_TEXT), 1);
    SetWriteGrafikType(0);
  }

  // A plan of pages, each with one context text ("page 1", "page 2" ...) and the page connections
  // given for it (column, row, target page), saved with the page manager.
  struct Link {
    int page, column, row, target, field = 1;
  };
  void MakePages(int count, const std::vector<Link>& links = {}) {
    for (int page = 1; page <= count; ++page) {
      LoadPlanPage(page);
      PutText("page " + std::to_string(page), 10, 100);
      for (const Link& l : links)
        if (l.page == page) testpages::PutPageConnection(l.column, l.row, l.target, l.field);
      host->logical_page_state = 2;
      ASSERT_EQ(SaveCurrentPlanPage(page), 1);
    }
    LoadPlanPage(1);
  }

  // The context text of a stored page ("" when the page has none).
  std::string PageText(int page) {
    LoadPlanPage(page);
    std::string found;
    DrawingDataAdress(1);
    rewind_record();
    for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1))
      if (type == DC_REC_TEXT && record_data_read(DC_REC_TEXT)) found = host->drawing_settings->elementText;
    return found;
  }

  // The target of a stored page's page connection in a cell.
  int StoredTarget(int page, int column, int row) {
    testpages::Load(page);
    return testpages::PageConnectionTarget(column, row);
  }

  bool PageFileExists(int page) {
    char path[MAX_PATH];
    MakePlanPageFilePath(page, path);
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
  }

  int Beeps() {
    int n = 0;
    for (const std::string& e : standin::CallLog())
      if (e.rfind("MessageBeep", 0) == 0) ++n;
    return n;
  }

  std::vector<std::string> TitleLines() {
    std::vector<std::string> lines;
    std::string all(ond->page_titles, strnlen(ond->page_titles, sizeof ond->page_titles));
    size_t at = 0;
    for (size_t nl = all.find('\n'); nl != std::string::npos; nl = all.find('\n', at)) {
      lines.push_back(all.substr(at, nl - at));
      at = nl + 1;
    }
    return lines;
  }
};

}  // namespace commontest
