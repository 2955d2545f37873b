// The pictures of a symbol part in the stand-in host, on the typeless device N1 (its part "Coil"
// placed at (300, 125), cell (60, 24) of page 1, with the connections "A1" and "A2", as in
// typeless_device_run_test.cpp): the part's row in the symbol functions list (32101 of the modify
// dialog) and the hover popup of the new-device dialog's part grid.
#include <algorithm>

#include "host_run_fixture.h"

namespace {

using namespace schemora_e2e;

// True when `part` stands in `list` in one piece.
bool HasRun(const std::vector<std::string>& list, const std::vector<std::string>& part) {
  return std::search(list.begin(), list.end(), part.begin(), part.end()) != list.end();
}

class PartPicturesInTheHost : public HostRun {
 protected:
  // The texts of the example popup over the new-device dialog's first grid cell, N1's part, when
  // the dialog is opened again on N1 after the names were given.
  std::vector<std::string> HoverPopup() {
    const int result = Run(kTypelessN1NamedRun +
                           "dialog NewKeszulekMegadBox select 10402 \"N\" select 10408 0 hover 31000 paint 0 "
                           "C:\\ZarvoWin32\\Tmp\\Hover.txt click 2\n"
                           "command 13027\n"
                           "escape\n"
                           "command 31999\n"
                           "dialog StrovanBox answer ok\n");
    EXPECT_EQ(result, host::kExitOk) << err.str() << out.str();
    return Lines(ReadAll(root.Host("ZarvoWin32/Tmp/Hover.txt")));
  }
};

// The row of N1's part in "SetSymbolDeviceFunctionsBox", with the function text just typed for its
// first connection: the values (caption, symbol name, connection count, page with the offset,
// column and row with their millimetres, turn), one line per connection with its name and function
// text, and the part's picture with its designation, caption and connection names.
TEST_F(PartPicturesInTheHost, ThePartsRowShowsItsValuesConnectionsAndPicture) {
  const int result = Run(kTypelessN1NamedRun +
                         "command 10106\n"
                         "click 300 125\n"
                         "dialog KeszulekModositBox click 32101 click 2\n"
                         "dialog SetSymbolDeviceFunctionsBox select 1663 0 text 32105 \"Coil A1/A2\" paint 1663 "
                         "C:\\ZarvoWin32\\Tmp\\Rows.txt click 2\n"
                         "click 300 125\n"
                         "escape\n"
                         "command 31999\n"
                         "dialog StrovanBox answer ok\n");
  ASSERT_EQ(result, host::kExitOk) << err.str() << out.str();
  const std::string text = ReadAll(root.Host("ZarvoWin32/Tmp/Rows.txt"));
  const std::vector<std::string> row = Lines(text);
  ASSERT_FALSE(row.empty()) << text;
  EXPECT_EQ(row[0], "R\xC3\xA9sz elnevez\xC3\xA9s:") << "the caption's label, whole in its column";
  EXPECT_TRUE(HasRun(row, {"Coil", "Coil", "2. db", "2. lap", "--13 (300mm)", "E++ (125mm)", "0 fok"})) << text;
  EXPECT_EQ(Count(row, "A1"), 1u) << text;
  EXPECT_EQ(Count(row, "A2"), 1u) << text;
  EXPECT_EQ(Count(row, "Coil A1/A2"), 1u) << "the first connection's function text\n" << text;
  ASSERT_GE(row.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(row.end() - 4, row.end()), (std::vector<std::string>{"-N1", "Coil", ":A1", ":A2"}))
      << "the picture\n" << text;
}

// The mouse resting on the part's cell of the new-device dialog's grid opens the example popup. By
// default it shows the symbol's frame with the sample texts of the styles; switched to the part's
// texts (User.ini [ExampleWindowZoom] Draw=0, what Insert in the popup toggles) it shows N1's
// designation, caption and connection names.
TEST_F(PartPicturesInTheHost, TheGridsHoverPopupShowsThePartWithItsNames) {
  root.WriteFile("ZarvoWin32/UserSettings/User.ini", "[ExampleWindowZoom]\nDraw=0\n");
  const std::vector<std::string> popup = HoverPopup();
  EXPECT_EQ(popup, (std::vector<std::string>{"-N1", "Coil", ":A1", ":A2"}));
}
TEST_F(PartPicturesInTheHost, TheGridsHoverPopupShowsTheFrameByDefault) {
  const std::vector<std::string> popup = HoverPopup();
  EXPECT_FALSE(popup.empty()) << "the frame's texts";
  EXPECT_EQ(Count(popup, "-N1") + Count(popup, ":A1") + Count(popup, "Coil"), 0u) << "none of the part's";
}

}  // namespace
