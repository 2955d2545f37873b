// The table sheets' element tool: the guard of the generated table elements, the kinds that open
// the read-only window and the attribute rows it shows.
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <drawcore.h>
#include <hubrix_double.h>
#include <standin/call_log.h>

#include "libs/elementtool/chart_element_tool.h"
#include "libs/elementtool/element_tool_frame.h"
#include "records/appl_dll_vez_mu.h"
#include "tool_window_fixture.h"

namespace {

using namespace elementtool;

// Drives the element tool's event callback with hand-written drawing records and checks its return
// value, the window it opens and the rows in its two lists. A test fills the group head buffer in
// the host record, writes it as a record and makes that record current. It then sends an event and
// reads the result back from the real list controls. Buffer, designation list and window slot are
// shared between steps, so loops clear them before each case.
class ChartElementTool : public elementtooltest::ToolWindowFixture {
 protected:
  void SetUp() override {
    elementtooltest::ToolWindowFixture::SetUp();
    // Each shared text answers with its own number, so an expected "S309:" tells which text was
    // asked for.
    for (int id : {308, 309, 310, 311, 312, 313, 314, 318, 320, 322, 334, 335, 336})
      hubrix_double::SetSharedString(id, "S" + std::to_string(id));
    DrawingDataAdress(0);
    grafik_layers_clear();
    DesignationElemListaReset();
  }
  void TearDown() override {
    DesignationElemListaReset();
    elementtooltest::ToolWindowFixture::TearDown();
  }

  // A byte view of the host's group head; the two setters below write into it at an offset, and
  // nothing reaches the drawing data until WriteGroup runs.
  uint8_t* Head() { return host->drawing_settings->groupHead; }
  void HeadInt(int at, int32_t v) { memcpy(Head() + at, &v, sizeof v); }
  void HeadText(int at, const char* text) { strcpy(reinterpret_cast<char*>(Head() + at), text); }

  // A group head of the graphic type with the head bytes as set, written and made current; its
  // address.
  char* WriteGroup(int graphicType) {
    // The lengths are set here after any ClearHead, so a test may clear the buffer freely
    // beforehand. The group has no items: its tail follows the head directly.
    GroupHeadRecord* head = reinterpret_cast<GroupHeadRecord*>(Head());
    head->length = DC_GROUP_HEAD_BYTES + 30;
    head->itemBytes = 0;
    head->itemCount = 0;
    // The end address is taken before writing because that is where the new head will begin; going
    // back to it afterwards makes the head the current record, not the tail.
    char* at = get_record_adress(DC_ADDRESS_END);
    SetWriteGrafikType(graphicType);
    record_write(DC_REC_GROUP_HEAD);
    // The graphic type belongs to the head alone, so it is back at 0 before the tail is written.
    SetWriteGrafikType(0);
    record_write(DC_REC_GROUP_TAIL);
    set_record_adress(at);
    return at;
  }
  void ClearHead() { memset(Head(), 0, DC_GROUP_HEAD_BYTES); }

  // Event 9 gets the record type as a byte and a value, both passed by address; the locals need to
  // live only for the call. The callback's result is 1 when the window opens.
  int Open(int recordType) {
    uint8_t kind = static_cast<uint8_t>(recordType);
    int32_t value = 0;
    return ChartElementEventCallback(9, reinterpret_cast<intptr_t>(&kind), reinterpret_cast<intptr_t>(&value), 0);
  }
  // Event 7 carries the command in the value and its argument in the last parameter.
  int Command(int command, int argument) {
    uint8_t kind = 0;
    int32_t value = command;
    return ChartElementEventCallback(7, reinterpret_cast<intptr_t>(&kind), reinterpret_cast<intptr_t>(&value),
                                     argument);
  }

  // The label and value columns of each row, read from the control itself. Without an open window
  // or a control of that id the result is empty, so a caller using at(0) fails by exception.
  std::vector<std::pair<std::string, std::string>> Rows(int id) {
    std::vector<std::pair<std::string, std::string>> rows;
    HWND list = host->element_tool_window ? GetDlgItem(host->element_tool_window, id) : nullptr;
    if (!list) return rows;
    const int n = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
      char a[300] = {}, b[300] = {};
      ListView_GetItemText(list, i, 0, a, sizeof a);
      ListView_GetItemText(list, i, 1, b, sizeof b);
      rows.emplace_back(a, b);
    }
    return rows;
  }
  // The first row with the label wins. A missing row yields a readable text instead of an empty
  // value, which the mirror check also uses to expect that a row is absent.
  std::string Value(int id, const std::string& label) {
    for (const auto& r : Rows(id))
      if (r.first == label) return r.second;
    return "(no row " + label + ")";
  }
  // rfind with position 0 matches only at the start of an entry, so this counts the log entries
  // that begin with the call's name.
  static int Beeps() {
    int n = 0;
    for (const std::string& e : standin::CallLog()) n += e.rfind("MessageBeep", 0) == 0;
    return n;
  }
};

// A refusal needs all three conditions: command 1101 or 8008, argument 1 and a designated element
// of the protected type. The remaining cases each change one of them and expect 0 and no beep.
TEST_F(ChartElementTool, OnlyTheEditCommandsOnAGeneratedTableElementAreRefusedWithABeep) {
  char* table = WriteGroup(kProtectedTableType);
  // The second group starts from an empty head; otherwise bytes of the first could carry over into
  // it.
  ClearHead();
  char* symbol = WriteGroup(640000);
  struct Case {
    int command, argument;
    char* element;
    int refused;
  } cases[] = {
      {1101, 1, table, 1}, {8008, 1, table, 1}, {1101, 0, table, 0}, {1102, 1, table, 0},
      {1101, 1, symbol, 0}, {8008, 1, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.command) + "/" + std::to_string(c.argument));
    DesignationElemListaReset();
    if (c.element) DesignationElemListaAdd(DC_REC_GROUP_HEAD, static_cast<int>(reinterpret_cast<intptr_t>(c.element)), 0);
    GetDesignationElemNumber();
    // Cleared after the designation is prepared, so the log holds just what the command itself
    // calls and the beep can be expected as its first entry.
    standin::ClearCallLog();
    EXPECT_EQ(Command(c.command, c.argument), c.refused);
    EXPECT_EQ(Beeps(), c.refused);
    static_assert(MB_ICONWARNING == MB_ICONEXCLAMATION, "the warning beep's name in the call log");
    if (c.refused) {
      EXPECT_EQ(standin::CallLog().at(0), "MessageBeep MB_ICONEXCLAMATION");
    }
  }
}

// Type 642000 opens the window only under the exact name: both a longer and a shorter name are
// expected to fail. The text record cases show that the type decides there too, 10001 opening and
// 10010 not.
TEST_F(ChartElementTool, TheKindsThatOpenTheWindowAndTheirCaptions) {
  struct Case {
    int record, type;
    const char* name;
    int opens;
    const char* caption;
  } cases[] = {
      {248, 200000, "", 1, "S309:"},
      {248, 260000, "", 1, "S310 (S311):"},
      {248, 642000, "TerminalRowDraw", 1, "S312"},
      {248, 642000, "TerminalRowDrawX", 0, nullptr},
      {248, 642000, "TerminalRow", 0, nullptr},
      {248, 280000, "", 0, nullptr},
      {5, 10001, "", 1, "S308:"},
      {5, 10010, "", 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.name);
    // A window left from the previous case would make the null check of a case that must not open
    // one fail.
    if (host->element_tool_window) DestroyWindow(host->element_tool_window);
    ClearHead();
    HeadText(kHeadGroupName, c.name);
    if (c.record == 248) {
      WriteGroup(c.type);
    } else {
      char* at = get_record_adress(DC_ADDRESS_END);
      // A text record needs the same order as WriteGroup: type set, record written, type back to
      // 0, address returned to the record's start.
      SetWriteGrafikType(c.type);
      const DrawPoint p{1, 2};
      TextStyleData style{};
      SetText(&style, 3, &p, "abc");
      record_write(DC_REC_TEXT);
      SetWriteGrafikType(0);
      set_record_adress(at);
    }
    EXPECT_EQ(Open(c.record), c.opens);
    if (!c.opens) {
      EXPECT_EQ(host->element_tool_window, nullptr);
      continue;
    }
    ASSERT_NE(host->element_tool_window, nullptr);
    char caption[128] = {};
    GetWindowTextA(host->element_tool_window, caption, sizeof caption);
    EXPECT_STREQ(caption, c.caption);
  }
}

// The numbers 2050 and 2060 appear as 2 and 12, 2048 less, together with a different kind text; 12
// and 7 appear unchanged. Kind 5 has a mirror row even for mirror 0, while kind 4 has none.
TEST_F(ChartElementTool, ASymbolShowsItsKindNumberAndMirror) {
  struct Case {
    int kind, number, mirror;
    // The accented letters are byte escapes, so the comparison does not depend on the encoding of
    // the source.
    const char* kindText;
    const char* numberText;
    const char* mirrorText;  // null: no mirror row
  } cases[] = {
      {4, 2050, 0, "Min\xF5s\xEDtett \xE1ramutas szimb\xF3lum", "2.", nullptr},
      {4, 12, 0, "S313", "12.", nullptr},
      {5, 2060, 1, "Min\xF5s\xEDtett egyvonalas szimb\xF3lum", "12.", "'X' S336"},
      {5, 7, 2, "S314", "7.", "'Y' S336"},
      {5, 7, 3, "S314", "7.", "'X', 'Y' S336"},
      {5, 7, 0, "S314", "7.", "- S318"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    if (host->element_tool_window) DestroyWindow(host->element_tool_window);
    ClearHead();
    HeadInt(kHeadSymbolNumber, c.number);
    Head()[kHeadSymbolKind] = static_cast<uint8_t>(c.kind);
    Head()[kHeadMirror] = static_cast<uint8_t>(c.mirror);
    HeadText(kHeadSymbolName, "Q1");
    WriteGroup(640000);
    ASSERT_EQ(Open(248), 1);
    EXPECT_EQ(Rows(kMainListId).at(0).second, c.kindText);
    EXPECT_EQ(Value(kMainListId, "S334:"), "Q1");
    // The number is searched by value in the whole list, so the test does not fix its label or
    // row.
    bool numberSeen = false;
    for (const auto& r : Rows(kMainListId)) numberSeen |= r.second == c.numberText;
    EXPECT_TRUE(numberSeen);
    EXPECT_EQ(Value(kSecondListId, "S335:"), c.mirrorText ? c.mirrorText : "(no row S335:)");
  }
}

// Row and column are stored as text counted from 0 and shown one higher: "61" and "35" become 62
// and 36. These are the last values accepted; 62, 36, a negative row or a non-number turn the
// whole place into question marks.
TEST_F(ChartElementTool, ATerminalRowShowsItsPlaceOrQuestionMarks) {
  struct Case {
    const char* row;
    const char* column;
    const char* shown;
  } cases[] = {
      {"0", "0", "-1. /1.S330"}, {"61", "35", "-62. /36.S330"}, {"62", "0", " -???"},
      {"3", "36", " -???"},     {"-1", "2", " -???"},          {"x", "2", " -???"},
  };
  // SetUp does not provide this text, so it is set before the first window opens.
  hubrix_double::SetSharedString(330, "S330");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row) + "/" + c.column);
    if (host->element_tool_window) DestroyWindow(host->element_tool_window);
    ClearHead();
    HeadText(kHeadGroupName, kTerminalRowName);
    HeadText(kHeadRowIndex, c.row);
    HeadText(kHeadColumnIndex, c.column);
    WriteGroup(642000);
    ASSERT_EQ(Open(248), 1);
    EXPECT_EQ(Value(kMainListId, "S312"), c.shown);
  }
}

// Event 10 puts the tool kind back to 0 at once, but the designation must last as long as the
// window: it is still 1 after the call and 0 only once the window is destroyed.
TEST_F(ChartElementTool, ClosingByEvent10InToolState3ResetsTheDesignation) {
  ClearHead();
  WriteGroup(200000);
  DesignationElemListaAdd(DC_REC_GROUP_HEAD, 7, 0);
  host->element_tool_kind = 3;
  uint8_t kind = 248;
  int32_t value = 0;
  ASSERT_EQ(ChartElementEventCallback(10, reinterpret_cast<intptr_t>(&kind), reinterpret_cast<intptr_t>(&value), 0), 1);
  EXPECT_EQ(host->element_tool_kind, 0);
  EXPECT_EQ(GetDesignationElemNumber(), 1);
  DestroyWindow(host->element_tool_window);
  EXPECT_EQ(host->element_tool_window, nullptr);
  EXPECT_EQ(GetDesignationElemNumber(), 0);
}

// The double's answer 1 is expected back as the event's result, with the plan number passed before
// the page. Event 12 is expected to return 0.
TEST_F(ChartElementTool, Event11AsksTheLogTipOfThePlanAndPage) {
  plan.technical_plan_number = 4;
  plan.current_page = 9;
  hubrix_double::SetResult("LogViewerErrorToolTip", 1);
  EXPECT_EQ(ChartElementEventCallback(11, 0, 0, 0), 1);
  const auto calls = hubrix_double::CallsOf("LogViewerErrorToolTip");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].numbers, (std::vector<long long>{4, 9}));
  EXPECT_EQ(ChartElementEventCallback(12, 0, 0, 0), 0);
}

}  // namespace
