// The graphic lists' tests: the module entered on the data folder with its symbol databases, the
// run flag up, the run's report open, and the records of a written list page read back.
#pragma once

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <tabulon.h>

#include "common/pages/page_manager.h"
#include "listora_fixture.h"
#include "records/ond.h"
#include "symbol_stores.h"

namespace listoratest {

// The records of one list page.
struct ListPageRecords {
  std::vector<std::string> texts;
  std::vector<DrawPoint> textPoints;
  std::vector<double> arcRadii;
  std::vector<std::vector<DrawPoint>> polylines;  // the points of each line record
  int lines = 0;
  int symbols = 0;
  bool Has(const std::string& text) const {
    for (const std::string& t : texts)
      if (t == text) return true;
    return false;
  }
  bool HasPrefix(const std::string& prefix) const {
    for (const std::string& t : texts)
      if (t.rfind(prefix, 0) == 0) return true;
    return false;
  }
};

class GraphicListFixture : public ListoraFixture {
 protected:
  void SetUp() override {
    ListoraFixture::SetUp();
    ASSERT_TRUE(MakeListSymbolStores(GetFirstFreeUnit(), "C:\\ZarvoWin32\\Data\\"));
    WriteScopeChoice(0);
    Enter();
    ond->OperationRunFlag = 1;
    OpenListReport();
  }
  void TearDown() override {
    CloseErrorReport();
    common::SetPlanPageLimit(2048);
    ListoraFixture::TearDown();
  }
  // Page `page` of the current list kind loaded into the sheet and its records read.
  ListPageRecords PageRecords(int page) {
    ListPageRecords r;
    LoadPlanPage(page);
    DrawingSettingsBlock* s = host->drawing_settings;
    DrawingDataAdress(1);
    rewind_record();
    int type = 0;
    while ((type = next_record(DC_WALK_GENERAL, 1)) != 0) {
      record_data_read(type);
      if (type == DC_REC_TEXT) {
        r.texts.push_back(std::string(s->elementText, strnlen(s->elementText, s->elementTextLength)));
        r.textPoints.push_back(s->elementTextPoint);
      } else if (type == DC_REC_ARC) {
        r.arcRadii.push_back((s->elementArc[1].x - s->elementArc[0].x) / 2);
      } else if (type == DC_REC_LINE) {
        ++r.lines;
        const int count = std::max(0, std::min<int>(s->elementPointCount, DC_MAX_LINE_POINTS));
        r.polylines.emplace_back(s->elementPoints, s->elementPoints + count);
      } else if (type == DC_REC_SYMBOL) {
        ++r.symbols;
      }
    }
    return r;
  }
  // The records of every page of the list, in page order.
  ListPageRecords AllPageRecords() {
    ListPageRecords all;
    const int pages = common::Pages().pageCount;
    for (int page = 1; page <= pages; ++page) {
      const ListPageRecords r = PageRecords(page);
      all.texts.insert(all.texts.end(), r.texts.begin(), r.texts.end());
      all.textPoints.insert(all.textPoints.end(), r.textPoints.begin(), r.textPoints.end());
      all.arcRadii.insert(all.arcRadii.end(), r.arcRadii.begin(), r.arcRadii.end());
      all.lines += r.lines;
      all.symbols += r.symbols;
    }
    return all;
  }
  // The first page that holds the text, 0 for none.
  int PageOf(const std::string& text) {
    const int pages = common::Pages().pageCount;
    for (int page = 1; page <= pages; ++page)
      if (PageRecords(page).Has(text)) return page;
    return 0;
  }
  std::string Report() {
    CloseErrorReport();
    return FileBytes(kListReport);
  }
};

}  // namespace listoratest
