// What the terminal-strip code shows of a loaded strip: the target texts of its terminals and the
// link words, levels and conflict marks derived from its wire items.
#include "common/fieldfiles/list_files.h"
#include "fieldfiles_fixture.h"

namespace {

class StripDisplayTest : public commontest::FieldFilesFixture {
 protected:
  void SetUp() override {
    FieldFilesFixture::SetUp();
    memset(&strip(), 0, sizeof strip());
    memset(&wires(), 0, sizeof wires());
    strcpy(common::PlanData().busWires.wire_names[3], "L1");
    strcpy(common::PlanData().busWires.wire_names[4], "L2");
  }
  TerminalStripBuffer& strip() { return common::StripBuffer(); }
  TerminalWireBuffer& wires() { return common::WireBuffer(); }

  // Terminals in use with one connection of the given kind each, and as many wire items.
  void UsedTerminals(int count, int kind) {
    strip().header.count = static_cast<int16_t>(count);
    wires().header.count = static_cast<int16_t>(count);
    for (int i = 0; i < count; ++i) {
      strip().terminals[i].kind = 1;
      strip().terminals[i].connections = 1;
      strip().terminals[i].entries[0].kind = static_cast<int8_t>(kind);
    }
  }
  TerminalConnection& Entry(int terminal) { return strip().terminals[terminal].entries[0]; }
  TerminalWireSubItem& Item(int terminal) { return wires().items[terminal].sub[0]; }
};

TEST_F(StripDisplayTest, TargetTextsJoinBusWiresAndFreeTexts) {
  strip().header.count = 1;
  TerminalConnectRecord& t = strip().terminals[0];
  const COLORREF kBus = 0x0000ff, kText = 0x00ff00, kUnset = 0x123456;
  struct Case {
    int first;             // bus wire of connection 0 (-1: free text)
    const char* firstText;
    int second;
    const char* secondText;
    int connections;
    int append;
    int side;
    const char* given;
    const char* text;
    COLORREF colour;
    int result;
    const char* why;
  };
  const Case kCases[] = {
      {-1, "X1", 3, "", 2, 0, 0, "", "X1,L1", common::kMixedTargetColour, 1, "free text and bus wire: mixed"},
      {3, "", 4, "", 2, 0, 0, "", "L1,L2", kBus, 1, "bus wires only"},
      {-1, "A", -1, "B", 2, 0, 0, "", "A,B", kText, 1, "free texts only"},
      {-1, "", 4, "", 2, 0, 0, "old", "L2", kBus, 1, "an empty free text adds nothing"},
      {-1, "X1", 3, "", 2, 1, 0, "", "L1", common::kMixedTargetColour, 1, "append: entry 0 skipped, bus added"},
      {-1, "X1", 3, "", 2, 1, 0, "T", "T,L1", common::kMixedTargetColour, 1, "append continues the text"},
      {-1, "X1", 3, "", 2, 1, 1, "T", "T,L1", kUnset, 0, "append, side 1: no free text was added"},
      {-1, "X1", 3, "", 1, 0, 0, "keep", "keep", kUnset, 0, "one connection: nothing"},
  };
  for (const Case& c : kCases) {
    memset(&t, 0, sizeof t);
    t.kind = 1;
    t.connections = static_cast<uint8_t>(c.connections);
    t.entries[0].bus_wire = static_cast<int16_t>(c.first);
    strcpy(t.entries[0].target_text, c.firstText);
    t.entries[1].bus_wire = static_cast<int16_t>(c.second);
    strcpy(t.entries[1].target_text, c.secondText);
    char text[256];
    strcpy(text, c.given);
    COLORREF colour = kUnset;
    EXPECT_EQ(BuildTerminalTargetText(1, 0, text, kBus, kText, &colour, c.side, c.append), c.result) << c.why;
    EXPECT_STREQ(text, c.text) << c.why;
    EXPECT_EQ(colour, c.colour) << c.why;
  }
}

TEST_F(StripDisplayTest, LinkedItemsSetTheLinkWordsOfTheTerminalAndTheNext) {
  UsedTerminals(3, 1);
  // Terminal 0: linked on the first word, direction bits 0x20 and 0x40 of byte 4.
  Item(0).flags = 0x10;
  Item(0).links = 0x60;
  // Terminal 1: linked on the second word with group 5 and the 0x40 form.
  Item(1).flags = 0x10 | 0x20 | 0x40;
  Item(1).links = 0x05 | 0x20 | 0x40;
  // Terminal 2: not linked; only its bits 0x8f stay.
  Item(2).flags = 0xef;
  MarkTerminalLinkFlags();
  EXPECT_EQ(Entry(0).link_words[0], 0x100 | 0x200 | 3);
  EXPECT_EQ(Entry(0).link_words[1], 0);
  EXPECT_EQ(Entry(1).link_words[0], 0x400 | 0x800 | 5);
  EXPECT_EQ(Entry(1).link_words[1], (5 << 8) | 0x40 | 24);
  EXPECT_EQ(Entry(2).link_words[1], 0x80 | 40);
  EXPECT_EQ(Item(2).flags & 0xf0, 0x80) << "its link bits cleared (its kind level is limited to 4)";

  // The last terminal links to nothing beyond itself; kinds other than 1 and 2 take no part.
  UsedTerminals(2, 1);
  memset(&wires().items[0], 0, 2 * sizeof(TerminalWireItem));
  Item(1).flags = 0x10;
  Entry(0).kind = 3;
  Item(0).flags = 0x10;
  MarkTerminalLinkFlags();
  EXPECT_EQ(Entry(0).link_words[0], 0);
  EXPECT_EQ(Entry(1).link_words[0], 3);
}

TEST_F(StripDisplayTest, LevelsStyleCopiesAndConflictsFollowTheConnections) {
  UsedTerminals(2, 1);
  // Terminal 0: start side 1 and end side 10 with a wire of bit 0x08: levels 3 and 4.
  Entry(0).start_side = 1;
  Entry(0).end_side = 10;
  Entry(0).wire_state = 0x08;
  Item(0).byte_3 = 0x33;
  // Both continue start group 7 of code 2: the first one's wire (0x08) gives the shared level 0.
  Entry(0).start_code = Entry(1).start_code = 2;
  Entry(0).start_group = Entry(1).start_group = 7;
  Item(0).style = 0x02;
  Item(1).style = 0x04;
  // Terminal 1: start side 4 (neither 1 nor 10) gets level 0; end side 1 without a wire keeps its
  // stored level 3; its kind level is 3.
  Entry(1).start_side = 4;
  Entry(1).end_side = 1;
  Item(1).levels = 0x32;
  Item(1).flags = 0x03;
  MarkTerminalLinkFlags();

  EXPECT_EQ(Item(0).levels, 0x43);
  EXPECT_EQ(Item(0).style, 0x00);
  EXPECT_EQ(Item(1).style, 0x00);
  EXPECT_EQ(Item(1).levels, 0x30);
  EXPECT_EQ(Item(1).flags, 0x03);
  const uint8_t copied[4] = {Item(0).levels, Item(0).style, 0x33, Item(0).flags};
  EXPECT_EQ(memcmp(Entry(0).wire_style, copied, 4), 0) << "item bytes 2, 0, 3, 1";
  // Terminal 0: start 0, sides 3 and 4, kind 0: the value 0 twice.
  EXPECT_EQ(Entry(0).conflict, 0x01);
  // Terminal 1: start 0, sides 0 and 3, kind 3: 0 twice and 3 twice.
  EXPECT_EQ(Entry(1).conflict, 0x01 | 0x02);
}

TEST_F(StripDisplayTest, LinkRunsTurnTheKindLevel) {
  // Each terminal's item keeps 6 in the low nibble of byte 1; a terminal with a kind level gets
  // it limited to 4, one without keeps 6. A linked item (0x10; 0x40 the other form) links the
  // terminal to the next one.
  struct Case {
    std::vector<int> kinds;
    std::vector<uint8_t> flags;
    std::vector<int> nibbles;
    const char* why;
  };
  const Case kCases[] = {
      {{1, 2}, {0x16, 0x06}, {6, 4}, "run start 1 -> 0, run end 2 -> 1"},
      {{2, 3}, {0x16, 0x06}, {4, 6}, "run start 2 -> 3, run end 3 -> none"},
      {{1, 1, 2}, {0x16, 0x16, 0x06}, {6, 6, 4}, "inside a run: no kind level"},
      {{2, 3}, {0x56, 0x06}, {4, 6}, "the 0x40 form: 24 and 40"},
      {{1, 1}, {0x06, 0x06}, {4, 4}, "no links: the own kind"},
  };
  for (const Case& c : kCases) {
    const int n = static_cast<int>(c.kinds.size());
    UsedTerminals(n, 1);
    memset(wires().items, 0, sizeof(TerminalWireItem) * static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
      Entry(i).kind = static_cast<int8_t>(c.kinds[i]);
      Item(i).flags = c.flags[i];
    }
    MarkTerminalLinkFlags();
    for (int i = 0; i < n; ++i) EXPECT_EQ(Item(i).flags & 0x0f, c.nibbles[i]) << c.why << ", terminal " << i;
  }
}

}  // namespace
