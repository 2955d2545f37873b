// An init that fails at any step leaves nothing behind once the close that follows has run: no
// work block, no paste store, no plane, no mounting-place block, no open store, the host's
// side-bar slots and window procedure back as they were. Run under AddressSanitizer (a build with
// -DZARVO_SANITIZE=ON), the leak check at the end of each test process covers what these checks
// cannot see.
#include <standin/fault.h>
#include <tabulon.h>

#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "frame_fixture.h"
#include "libs/sheet/logical_page.h"

namespace schemoratest {
namespace {

class InitFailure : public FrameFixture {
 protected:
  // Starts the module, runs the close its failed init asked for and checks what is left.
  void StartAndClose(const std::string& why, bool expectFailure = true) {
    PostedCommands();
    Enter();
    const std::vector<WPARAM> posted = PostedCommands();
    if (expectFailure) {
      EXPECT_EQ(posted, std::vector<WPARAM>{21002}) << why;
      EXPECT_EQ(schemora::Circuit().moduleReady, 0) << why;
    }
    Close();
    ExpectNothingHeld(why);
  }

  void ExpectNothingHeld(const std::string& why) {
    for (int b = 0; b < schemora::kModuleBlockCount; ++b)
      EXPECT_EQ(schemora::ModuleBlockData(b), nullptr) << why << ": " << schemora::ModuleBlockInfo(b).name;
    const LogicalGridPlanes& p = sheet::Planes();
    EXPECT_TRUE(!p.halo && !p.leir && !p.wire && !p.kieg && !p.term) << why;
    EXPECT_EQ(schemora::Frame().pasteBlock, nullptr) << why;
    EXPECT_EQ(schemora::Frame().undoBuffer, nullptr) << why;
    EXPECT_EQ(common::PlanData().places, nullptr) << why;
    EXPECT_FALSE(common::Stores().fieldOpen) << why;
    EXPECT_FALSE(common::Stores().projectOpen) << why;
    EXPECT_EQ(DataBaseCheck(4, 0, 1), -TABULON_ERROR_NOT_OPEN) << why << ": the circuit symbol store";
    EXPECT_EQ(schemora::Frame().popup, nullptr) << why;
    EXPECT_EQ(common::Module().resources, nullptr) << why;
    EXPECT_EQ(host->window_proc_slot, HostMainProc) << why;
    for (int slot = 27; slot <= 35; ++slot) {
      int32_t command;
      memcpy(&command, &schemora::HostSideBar(host, slot)->command, sizeof command);
      EXPECT_EQ(command, 500 + slot) << why;
    }
  }
};

// Every allocation the start makes, failed in turn.
TEST_F(InitFailure, EachAllocationFailingLeavesNothing) {
  standin::ResetAllocationFaults();
  Enter();
  ASSERT_EQ(schemora::Circuit().moduleReady, 1);
  const unsigned allocations = standin::AllocationCount();
  Close();
  ExpectNothingHeld("after a good start");
  ASSERT_GT(allocations, 12u) << "the work blocks alone are 11 allocations";
  for (unsigned n = 1; n <= allocations; ++n) {
    standin::ResetAllocationFaults();
    standin::FailNthAllocation(n);
    // Some allocations (an icon, a menu) are not fatal to the init: then it simply succeeds.
    StartAndClose("allocation " + std::to_string(n), false);
  }
}

// The steps that fail without an allocation failing.
TEST_F(InitFailure, EachFailingStepLeavesNothing) {
  struct Case {
    const char* why;
    void (*arrange)(InitFailure&);
  };
  const Case kCases[] = {
      {"the field is not stored (message 54)", [](InitFailure& t) { t.WriteFieldState(0); }},
      {"no certified symbol database", [](InitFailure&) { hubrix_double::SetResult("OpenQualifiedDataBase_Symbol", -1); }},
      {"no circuit symbol store", [](InitFailure&) { DeleteFileA("C:\\Projects\\Proj.All\\Radadevo.Msf"); }},
      {"a foreign circuit symbol store (message 70)",
       [](InitFailure& t) { t.MakeSymbolStore("LogikalSymbolData for Brinvexo STROVAN V8.5"); }},
      {"no optical data", [](InitFailure&) { hubrix_double::SetResult("LoadOpticalDataBase", 0); }},
  };
  for (const Case& c : kCases) {
    hubrix_double::Reset();
    hubrix_double::SetHostRecord(host);
    hubrix_double::SetResult("LoadOpticalDataBase", 1);
    hubrix_double::SetResult("OpenQualifiedDataBase_Symbol", 0);
    standin::ui::ClearQueue();
    MakeSymbolStore(kSymbolSignature);
    WriteFieldState(2);
    c.arrange(*this);
    StartAndClose(c.why);
  }
}

}  // namespace
}  // namespace schemoratest
