// The setting of the wire commands' tests: the wire engine's sheet with two mounting places, the
// host's command chain driven by points given at cells and keys, the messages shown (system messages
// on) and the beeps heard.
#pragma once

#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/call_log.h>

#include "common/base/user_ini.h"
#include "records/system_state_block.h"
#include "wire_fixture.h"

namespace schemoratest {

class WireCommandFixture : public WireFixture {
 protected:
  void SetUp() override {
    WireFixture::SetUp();
    system.system_messages = 1;
    settings.wire_line_style = LineStyleData{0, 7, 0};
    GivePlaces(2);
    standin::ClearCallLog();
  }

  // The cell's point on the sheet.
  static double X(int c) { return c * 5.0; }
  static double Y(int r) { return (49 - r) * 5.0; }
  // One point given at the cell: the host's Point item of the grid input takes a click, the
  // command's step the next (as every grid command's chain takes its points).
  void Click(int c, int r) {
    DrawcoreQueueClick(X(c), Y(r));
    DrawcoreQueueClick(X(c), Y(r));
    DrawcoreRunScript();
  }
  void Key(int code) {
    DrawcoreQueueKey(code);
    DrawcoreRunScript();
  }

  // A value of the user's User.ini.
  void SetUserIni(const char* section, const char* key, const char* value) {
    CreateDirectoryA("C:\\ZarvoWin32", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
    ASSERT_TRUE(WritePrivateProfileStringA(section, key, value, common::UserIniPath()));
  }

  // A place area: the cells of the rectangle carry the place number, its edge the area flag.
  void PlaceArea(int place, int c1, int r1, int c2, int r2) {
    for (int r = r1; r <= r2; ++r)
      for (int c = c1; c <= c2; ++c) {
        Halo(c, r) |= static_cast<uint32_t>(place) << 2;
        if (c == c1 || c == c2 || r == r1 || r == r2) Halo(c, r) |= 1u << 1;
      }
  }

  // The ids of the system messages and questions shown, in order.
  std::vector<int> Messages() {
    std::vector<int> out;
    for (const hubrix_double::Call& c : hubrix_double::CallsOf("StrovanBoxQuestion"))
      out.push_back(static_cast<int>(c.numbers[2]));
    return out;
  }
  int Beeps() {
    int n = 0;
    for (const std::string& s : standin::CallLog()) n += s.rfind("MessageBeep", 0) == 0;
    return n;
  }
  // The cells holding a cable mark of code 504.
  std::vector<std::pair<int, int>> CableMarks() {
    std::vector<std::pair<int, int>> out;
    for (int r = 0; r < kGridRows; ++r)
      for (int c = 0; c < kGridColumns; ++c)
        if ((Halo(c, r) & 1u) && (Leir(c, r) & 0x1FEu) == 504) out.push_back({c, r});
    return out;
  }
};

}  // namespace schemoratest
