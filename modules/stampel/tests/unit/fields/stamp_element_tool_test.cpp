// The element tool of a stamp field: the host's show and hide events open it only on a text record
// of a stamp field's graphic type (660000..660104), with the field's caption under the stamp
// caption label, the layer and the text's attributes; the keys and the module's exit close it.
#include <stdint.h>
#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include <commctrl.h>
#include <drawcore.h>

#include "base/stampel_module.h"
#include "common/base/module_state.h"
#include "fields/stamp_element_tool.h"
#include "fields/stamp_field_texts.h"
#include "records/appl_dll_vez_mu.h"
#include "stampel_fixture.h"

namespace stampeltest {
namespace {

// Writes text records of chosen graphic types into the drawing, raises the host's element events
// on them and reads back the window that opens. CurrentText prepares the record, Event calls the
// module through the host's callback slot, and Rows reads the list inside the tool window. They
// share the host record, whose element_tool_window slot tells whether a tool is open. A test has
// to call CurrentText before Event, and to close the tool before it expects the slot to be empty.
class StampElementTool : public StampelFixture {
 protected:
  void SetUp() override {
    StampelFixture::SetUp();
    hostResources = LoadLibraryA("C:\\ZarvoWin32\\HostHunRc.dll");
    // Set before Enter, so that the module already finds the library handle in the host record
    // when it opens.
    host->resource_instance = hostResources;
    WriteScopeChoice(0, 1);
    Enter();
    ASSERT_TRUE(Loaded());
    DrawingDataAdress(1);
  }
  void TearDown() override {
    // A test that stopped at a failed assertion can leave the tool open. It is destroyed while the
    // module is still loaded, because its window procedure lies in the module's library.
    if (host->element_tool_window) DestroyWindow(host->element_tool_window);
    StampelFixture::TearDown();
    // The slot is emptied before the library is freed, so that the host record is not left with a
    // handle to an unloaded library.
    host->resource_instance = nullptr;
    if (hostResources) FreeLibrary(hostResources);
  }
  // A text record of the graphic type, written and made the current record as the host makes the
  // element under the pointer current.
  void CurrentText(int graphicType, const char* text) {
    DrawingSettingsBlock* s = host->drawing_settings;
    // The whole buffer is cleared, so that no tail of a longer earlier text stays behind the new
    // terminator.
    memset(s->elementText, 0, sizeof s->elementText);
    strcpy(s->elementText, text);
    s->elementTextLength = static_cast<int32_t>(strlen(text));
    s->elementTextStyle.TextHeigth = 2.5;
    // The end address is taken before the write, because that is where the new record will begin;
    // afterwards the end has moved past it.
    char* at = get_record_adress(DC_ADDRESS_END);
    SetWriteGrafikType(graphicType);
    record_write(DC_REC_TEXT);
    // Back to 0, so that records written later do not carry the field's graphic type.
    SetWriteGrafikType(0);
    set_record_adress(at);
    record_data_read(DC_REC_TEXT);
  }
  int32_t Event(int event, uint8_t kind) {
    // The kind byte is handed over by its address, which is good only until this call returns.
    return host->element_callback(event, reinterpret_cast<intptr_t>(&kind), 0, 0);
  }
  std::vector<std::pair<std::string, std::string>> Rows() {
    std::vector<std::pair<std::string, std::string>> rows;
    // Without an open tool the list is null, the count stays 0 and the caller gets an empty
    // vector.
    HWND list = host->element_tool_window ? GetDlgItem(host->element_tool_window, 14001) : nullptr;
    const int n = list ? static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)) : 0;
    for (int i = 0; i < n; ++i) {
      char a[300] = {}, b[300] = {};
      ListView_GetItemText(list, i, 0, a, sizeof a);
      ListView_GetItemText(list, i, 1, b, sizeof b);
      rows.emplace_back(a, b);
    }
    return rows;
  }
  HMODULE hostResources = nullptr;
};

TEST_F(StampElementTool, OnlyAStampFieldsTextOpensTheTool) {
  // Event calls through this slot without a check, so an empty slot has to stop the test here.
  ASSERT_NE(host->element_callback, nullptr) << "the module's slot is filled at the opening";
  struct Case {
    int event;
    int kind;
    int graphicType;
    int opened;
    const char* why;
  };
  // The tool needs event 9 or 10, record kind 5 and a type within the range together. The refused
  // rows each break just one of these.
  const Case cases[] = {
      {9, 5, 660012, 1, "the page number field, shown"},
      {10, 5, 660104, 1, "the last code, hidden"},
      {9, 5, 660000, 1, "the first code"},
      {9, 5, 660105, 0, "one past the last code is no field"},
      {9, 5, 10001, 0, "an ordinary text"},
      {9, 2, 660012, 0, "not a text record"},
      {7, 5, 660012, 0, "not an element-information event"},
  };
  for (const Case& c : cases) {
    CurrentText(c.graphicType, "<x>");
    EXPECT_EQ(Event(c.event, static_cast<uint8_t>(c.kind)), c.opened) << c.why;
    EXPECT_EQ(host->element_tool_window != nullptr, c.opened == 1) << c.why;
    // An opened tool has to go before the next case, or a refused case would find the old window
    // in the slot.
    if (host->element_tool_window) DestroyWindow(host->element_tool_window);
    EXPECT_EQ(host->element_tool_window, nullptr) << c.why << ": the close clears the slot";
  }
}

TEST_F(StampElementTool, TheToolShowsTheFieldsCaptionTheLayerAndTheTextAttributes) {
  struct Case {
    int graphicType;
    int index;
  };
  // The index in the text table is not the graphic type less 660000: type 660012 has index 27, and
  // 660104 has index 3.
  for (const Case& c : {Case{660012, 27}, Case{660104, 3}, Case{660093, 95}}) {
    CurrentText(c.graphicType, stampel::FieldTexts().placeholder[c.index]);
    ASSERT_EQ(Event(9, 5), 1) << c.graphicType;
    char title[64] = {};
    GetWindowTextA(host->element_tool_window, title, sizeof title);
    EXPECT_STREQ(title, stampel::FieldTexts().captionLabel);
    const auto rows = Rows();
    ASSERT_GE(rows.size(), 3u) << c.graphicType;
    EXPECT_EQ(rows[0].first, stampel::FieldTexts().captionLabel);
    EXPECT_EQ(rows[0].second, stampel::FieldTexts().caption[c.index]) << c.graphicType;
    EXPECT_EQ(rows[1].first, common::HostText(2141)) << "the layer row";
    bool textShown = false;
    // The row that shows the text is not fixed here, so a match in any second column counts.
    for (const auto& r : rows) textShown = textShown || r.second.find(stampel::FieldTexts().placeholder[c.index]) != std::string::npos;
    EXPECT_TRUE(textShown) << "the text's attribute rows";
    DestroyWindow(host->element_tool_window);
  }
}

TEST_F(StampElementTool, EscapeAndTheModulesExitCloseTheTool) {
  CurrentText(660012, "<Lap>");
  ASSERT_EQ(Event(9, 5), 1);
  SendMessageA(host->element_tool_window, WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(host->element_tool_window, nullptr);
  ASSERT_EQ(Event(10, 5), 1);
  // The handle is kept because the exit clears the slot, and IsWindow has to ask about the window
  // itself.
  HWND tool = host->element_tool_window;
  Command(21002);
  EXPECT_FALSE(IsWindow(tool)) << "its procedure goes with the library";
  EXPECT_EQ(host->element_tool_window, nullptr);
  EXPECT_EQ(host->element_callback, nullptr);
}

}  // namespace
}  // namespace stampeltest
