// Every test case starts from the state of a fresh process, also when several cases run one after
// another in the same process (the test command runs each test executable in a few processes,
// scripts/run_tests.py): before each case this listener puts the stand-ins back the way they are
// when a process starts. It is linked into every test executable (zarvo_tests); a stand-in the
// executable does not link is left out (the references to the resets are weak).
//
// What is reset here is the platform's stand-ins and the central library's recording double. A
// library's own globals (a module's state, the central library's records) are its tests'
// fixtures' to put back: see "Tests in one process" in docs/STYLE.md.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "standin/call_log.h"
#include "standin/clock.h"
#include "standin/debug_output.h"
#include "standin/display_list.h"
#include "standin/fault.h"
#include "standin/printers.h"
#include "standin/path_map.h"
#include "standin/ui_script.h"
#include "gdiplus_flat.h"

extern "C" __attribute__((weak)) void DrawcoreTestReset(void);
namespace tabulon::testing {
__attribute__((weak)) void Reset();
}
namespace knobset::testing {
__attribute__((weak)) void Reset();
}
namespace hubrix_double {
__attribute__((weak)) void Reset();
}

namespace {

class FreshStandIns : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    // A case that makes no drive root of its own (testsupport::ScratchRoot) still writes only into
    // a folder of its own: the process's working folder is shared by the shards of an executable
    // that run at the same time, and by a developer's source tree when a test is run from there.
    std::string tmpl = (std::filesystem::temp_directory_path() / "zarvo-case-XXXXXX").string();
    if (mkdtemp(tmpl.data())) {
      caseRoot_ = tmpl;
      processRoot_ = ZarvoGetDriveRoot();
      ZarvoSetDriveRoot(caseRoot_.c_str());
    }
    // The toolbar library's windows and resource library first: it frees them through the
    // window core.
    if (knobset::testing::Reset) knobset::testing::Reset();
    if (tabulon::testing::Reset) tabulon::testing::Reset();
    if (DrawcoreTestReset) DrawcoreTestReset();
    if (hubrix_double::Reset) hubrix_double::Reset();
    standin::ui::ClearQueue();
    standin::ui::ClearEvents();
    standin::ui::ClearFailures();
    standin::ui::SetStrict(false);
    standin::ui::SetDialogIdleLimit(3000);
    standin::ClearCallLog();
    standin::TakeDebugOutput();
    standin::gdi::ClearPaintings();
    standin::gdi::ClearPrintedDocuments();
    standin::ResetAllocationFaults();
    standin::ResetFileFaults();
    standin::ResetPrintFaults();
    standin::ResetImaging();
    standin::ResetPrinters();
    ZarvoClockRun();
    ZarvoClockSetLocalOffset(0);
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    if (caseRoot_.empty()) return;
    ZarvoSetDriveRoot(processRoot_.c_str());
    std::error_code ec;
    std::filesystem::remove_all(caseRoot_, ec);
    caseRoot_.clear();
  }

  std::string caseRoot_;     // the case's own drive root, removed when it ends
  std::string processRoot_;  // the drive root the process started with
};

const bool registered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStandIns);
  return true;
}();

}  // namespace
