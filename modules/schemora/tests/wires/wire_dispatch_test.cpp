// The wire commands from the module's window procedure: each id starts its command on the host's
// chain with its prompt and button, none says "not built yet".
#include <drawcore/testing.h>

#include "../frame/frame_fixture.h"
#include "frame/circuit_state.h"

namespace schemoratest {
namespace {

class WireDispatch : public FrameFixture {};

TEST_F(WireDispatch, TheWireIdsStartTheirCommands) {
  host->module_command_id = 32106;
  Enter();
  ASSERT_EQ(schemora::Circuit().moduleReady, 1);
  struct Case {
    int id, prompt, button;
  };
  const Case cases[] = {{13022, 597, 13022}, {10030, 597, 13022}, {10105, 363, 10105},
                        {10119, 363, 10119}, {10117, 367, 10117}};
  for (const Case& c : cases) {
    Command(c.id);
    EXPECT_EQ(DrawcoreIsCommandRunning(), 1) << c.id;
    EXPECT_EQ(DrawcoreToolbarPressed(c.button), 1) << c.id;
    ASSERT_FALSE(drawcore::MessageLog().empty());
    EXPECT_EQ(drawcore::MessageLog().back().id, c.prompt) << c.id;
    EXPECT_EQ(drawcore::MessageLog().back().text.find("not built yet"), std::string::npos) << c.id;
    DrawcoreQueueEscape();
    DrawcoreRunScript();
  }
}

}  // namespace
}  // namespace schemoratest
