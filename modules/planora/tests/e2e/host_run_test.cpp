// The plan registry module in the stand-in host with the real central library, on the facility the
// facility library makes: the user picks the plan registry (32104), the module shows the field's
// registry pages and its About box, and the circuit module's command (32106) closes it, after
// which the launcher loads the circuit module. The field's plan state keeps what each module left.
#include <gtest/gtest.h>

#include <string.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "host_program.h"
#include "runner.h"
#include "testsupport/host_script.h"
#include "testsupport/scratch.h"

namespace {

bool Exists(const std::string& path) { return std::ifstream(path, std::ios::binary).good(); }

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int16_t ShortAt(const std::string& bytes, size_t at) {
  int16_t v = 0;
  if (bytes.size() >= at + 2) memcpy(&v, bytes.data() + at, 2);
  return v;
}

class PlanoraInTheHost : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string missing =
        testsupport::MissingHostLibrary({"Hubrix.Dll", "Planora.Dll", "Schemora.Dll", "SchemoraFacility.Dll"});
    if (!missing.empty()) GTEST_SKIP() << missing << " is not built";
    testsupport::PrepareHostInstallation(root);
  }
  int Run(const std::string& script) {
    root.WriteFile("test.script", script);
    host::HostOptions options;
    options.root = root.path();
    options.scriptPath = root.Host("test.script");
    return host::RunHost(options, out, err);
  }
  std::string PlanState() { return ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/Mezo.Sta")); }
  testsupport::ScratchRoot root;
  std::ostringstream out, err;
};

TEST_F(PlanoraInTheHost, TheLauncherLoadsTheModuleOnTheRegistryPages) {
  ASSERT_EQ(Run("clock 2024-02-12 10:00:00\n"
                "strict on\n"
                "start\n"
                "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
                "call SchemoraFacility.Dll SchemoraMakeDocumentFiles = 0\n"
                "stop\n"
                "start\n"
                "command 32104\n"
                "dialog AboutBox answer ok\n"
                "command 32121\n"
                "dialog CsatoltDokumentumBox answer cancel\n"
                "command 13761\n"
                "expect-file C:\\ZarvoWin32\\Projects\\Demo.All\\Doc\\Sheet.dsh\n"
                "command 31999\n"
                "dialog StrovanBox answer ok\n"),
            host::kExitOk)
      << err.str() << out.str();
  const std::string state = PlanState();
  ASSERT_GE(state.size(), 55u) << out.str();
  EXPECT_EQ(static_cast<uint8_t>(state[7]), 16) << "the registry pages were the current plan";
  EXPECT_EQ(ShortAt(state, 11), 1);
  EXPECT_EQ(ShortAt(state, 32), 1) << "the registry page remembered at the close";
  // The documents' dialog opened on a new store and was cancelled without a document: no store
  // stays.
  EXPECT_FALSE(Exists(root.Host("ZarvoWin32/Projects/Demo.All/MEZO_1/Document.Dat")));
  EXPECT_EQ(ReadAll(root.Host("ZarvoWin32/Projects/Demo.All/Doc/Empty.dsh")).size(), 0u);
}

TEST_F(PlanoraInTheHost, TheCircuitModulesCommandClosesItAndLoadsTheCircuitModule) {
  ASSERT_EQ(Run("clock 2024-02-12 10:00:00\n"
                "strict on\n"
                "start\n"
                "call SchemoraFacility.Dll SchemoraMakeFacility = 0\n"
                "stop\n"
                "start\n"
                "command 32104\n"
                "command 32106\n"
                "command 31999\n"
                "dialog StrovanBox answer ok\n"),
            host::kExitOk)
      << err.str() << out.str();
  const std::string state = PlanState();
  ASSERT_GE(state.size(), 55u) << out.str();
  EXPECT_EQ(static_cast<uint8_t>(state[7]), 2) << "the circuit pages are current after the switch";
  EXPECT_EQ(ShortAt(state, 32), 1) << "the registry page the plan registry module remembered";
}

}  // namespace
