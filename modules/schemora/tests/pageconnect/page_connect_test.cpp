// Page connection elements: their texts beside the cell, their link in the cell, the element
// dialog's disconnect, and the field's page connection file that a disconnect writes.
#include <string.h>


#include "page_connect_fixture.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::ClickOn;
using standin::ui::RunCode;

// With the fifth argument 1 the call writes the two texts, with 0 it reads them back into the
// buffers. For this turned element the first text goes 3 above the cell's point and the second 3
// below it, so y 145 gives 148 and 142. Writing two empty strings is the way to delete the pair.
TEST_F(PageConnectTest, TheConnectionTextsOfATurnedElementAreWrittenAboveAndBelowAndRemovedWhenEmpty) {
  Element(20, 20, 1);  // point (100, 145)
  Kieg(20, 20) = 0x3;
  char first[kConnectTextBytes], second[kConnectTextBytes];
  DrawCellConnectTexts(20, 20, first, second, 0, 0, 0, 0, 3);
  strcpy(first, "ME002");
  strcpy(second, "-K1:3");
  DrawCellConnectTexts(20, 20, first, second, 1, 0, 1, 0, 3);
  std::vector<TextRecord> t = Texts();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].graphic, 20002);
  EXPECT_DOUBLE_EQ(t[0].at.x, 100);
  EXPECT_DOUBLE_EQ(t[0].at.y, 148);
  EXPECT_DOUBLE_EQ(t[0].style.TextDirection, 0);
  EXPECT_EQ(t[0].style.TextPosition, 5);
  EXPECT_EQ(t[1].graphic, 20003);
  EXPECT_DOUBLE_EQ(t[1].at.y, 142);
  EXPECT_EQ(t[0].layer, 17);
  EXPECT_EQ(t[1].layer, 17);
  EXPECT_EQ(Kieg(20, 20), 0x40000003u) << "bit 30 set, the wire bits kept";
  // The write leaves the page state at 2, the same value the link tests set before they save the
  // page.
  EXPECT_EQ(host->logical_page_state, 2);

  // Found again by the anchors (an older type-20001 text counts for either); written back empty.
  DrawCellConnectTexts(20, 20, first, second, 0, 0, 0, 0, 3);
  EXPECT_STREQ(first, "ME002");
  EXPECT_STREQ(second, "-K1:3");
  // A zero first byte makes each text empty, so the next call removes both records and clears bit
  // 30 again: 0x40000003 goes back to 0x3.
  first[0] = second[0] = 0;
  DrawCellConnectTexts(20, 20, first, second, 1, 0, 1, 0, 3);
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(Kieg(20, 20), 0x3u);
}

// Distance decides first, then order. "near" and "tie" both lie 3 from the point, and the expected
// dx of +3 rather than -3 shows that the earlier record wins. The offsets are the text's position
// minus the cell's point.
TEST_F(PageConnectTest, TheNearestNameTextWithinItsBoxIsFound) {
  // Cell (20, 20) has its point at (100, 145).
  WriteText(20004, 104, 145, "far");
  WriteText(20004, 103, 145, "near");
  WriteText(20004, 97, 145, "tie");  // as near as "near", found later
  // Lying exactly on the point, this text would win if the search did not filter by type 20004.
  WriteText(20001, 100, 145, "other type");
  char name[kConnectNameBytes];
  double dx = 0, dy = 0;
  int layer = 0;
  TextStyleData style{};
  ASSERT_NE(ReadConnectTextAtCell(20, 20, name, &dx, &dy, &layer, &style, 0, 0, 3), nullptr);
  EXPECT_STREQ(name, "near");
  EXPECT_DOUBLE_EQ(dx, 3);

  // Each box check starts without the earlier texts, as any of those left behind would be found in
  // place of the one under test.
  grafik_layers_clear();
  WriteText(20004, 104.75, 140.25, "edge");
  EXPECT_NE(FindConnectTextRecordAtCell(20, 20, 0, 0), nullptr) << "4.75 in both axes is inside";
  grafik_layers_clear();
  WriteText(20004, 104.8, 145, "out");
  EXPECT_EQ(FindConnectTextRecordAtCell(20, 20, 0, 0), nullptr) << "4.8 is outside";
  // The next text has distance 0 from the point, so only this flag can make the search fail.
  ConnectTextsSuppressed() = 1;
  WriteText(20004, 100, 145, "in");
  EXPECT_EQ(FindConnectTextRecordAtCell(20, 20, 0, 0), nullptr) << "suppressed";
}

TEST_F(PageConnectTest, ACellTextIsCutToTheBufferAndAlwaysTerminated) {
  WriteText(3000, 101, 144, "LONGTEXT");
  char text[6];
  // The fill makes stray writes visible: the sixth byte must still be 'Z' after a read limited to
  // five.
  memset(text, 'Z', sizeof text);
  double dx = 0, dy = 0;
  int layer = 0;
  TextStyleData style{};
  ASSERT_NE(ReadCellTextRecord(20, 20, text, 3000, 5, 0, &dx, &dy, &layer, &style, 3), nullptr);
  EXPECT_STREQ(text, "LONG") << "length 5: four characters and the zero";
  EXPECT_EQ(text[5], 'Z') << "nothing written past the length";
  EXPECT_DOUBLE_EQ(dx, 1);
  EXPECT_DOUBLE_EQ(dy, -1);
  EXPECT_EQ(layer, 17);

  // Cell (30, 30) has no text near it, so the read returns null. It still fills its outputs: an
  // empty text, and layer and offset from these settings, which differ from the values the first
  // read left behind.
  settings.designation_layer = 9;
  settings.designation_offset_x = 2.5;
  EXPECT_EQ(ReadCellTextRecord(30, 30, text, 3000, 5, 0, &dx, &dy, &layer, &style, 3), nullptr);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(layer, 9) << "the designation defaults without a record";
  EXPECT_DOUBLE_EQ(dx, 2.5);
}

// The target is packed into the wire word: bits 0-6 the low seven bits of the field, 7-15 the
// page, 16-23 the column, 24-31 the row. Field 200 is 128 + 72, so 72 stays in the word and the
// 128 becomes bit 31 of the Kieg word. Page 12 adds 12 * 128 = 1536, and 1536 + 72 = 0x648.
TEST_F(PageConnectTest, TheTargetIsStoredInTheCellBitsAndAPageAboveTheNineBitsIsRefused) {
  Element(20, 20, 0);
  Kieg(20, 20) = 0x6001ABCDu;  // bits 29 and 30 set, bits 0-16 carry wire data
  ASSERT_EQ(SetCellPageConnectTarget(20, 20, 200, 12, 5, 7), 1);
  EXPECT_EQ(Wire(20, 20), 117769800u);
  EXPECT_EQ(Wire(20, 20), 0x07050648u);
  EXPECT_EQ(Kieg(20, 20), 0x8001ABCDu) << "bit 31 for field 200; 29 and 30 cleared; 0-16 kept";
  EXPECT_EQ(CellTargetField(20, 20), 200);

  // The getter unpacks the cell into PageConnect().jump and turns column and row into a drawing
  // point: x = 5 * 5 = 25 and y = 245 - 5 * 7 = 210, the same scale that puts cell (20, 20) at
  // (100, 145).
  ASSERT_EQ(GetCellPageConnectTarget(20, 20), 1);
  EXPECT_EQ(PageConnect().jump.field, 200);
  EXPECT_EQ(PageConnect().jump.page, 12);
  EXPECT_DOUBLE_EQ(PageConnect().jump.x, 25);
  EXPECT_DOUBLE_EQ(PageConnect().jump.y, 210);

  const int beeps = Beeps();
  // Page 512 needs a tenth bit, which shifted by 7 would land on bit 16 and change the column. The
  // setter refuses it before touching the cell; 511 fills the nine bits exactly.
  EXPECT_EQ(SetCellPageConnectTarget(20, 20, 3, 512, 5, 7), 0);
  EXPECT_EQ(Beeps(), beeps + 1);
  EXPECT_EQ(Wire(20, 20), 0x07050648u) << "the cell is unchanged";
  EXPECT_EQ(SetCellPageConnectTarget(20, 20, 3, 511, 5, 7), 1);
  EXPECT_EQ((Wire(20, 20) >> 7) & 0x1FFu, 511u);

  struct Case { uint32_t wire, kieg, halo; const char* why; };
  // Each row spoils one condition of a valid target. The last three keep a nonzero wire word, so a
  // nonzero word alone does not make a cell linked.
  const Case kNoTarget[] = {
      {0, 0, 0, "not linked"},
      {0x07000648u, 0, 0, "column 0"},
      {0x07050648u, 1u << 29, 0, "a field connection"},
      {0x07050648u, 0, 1u << 16, "an element that is a connection point"},
  };
  for (const Case& c : kNoTarget) {
    Wire(20, 20) = c.wire;
    Kieg(20, 20) = c.kieg;
    // Bits 0 and 17 are the same for each case, and only the last row adds bit 16, so that bit
    // alone causes its refusal.
    Halo(20, 20) = 1u | (1u << 17) | c.halo;
    EXPECT_EQ(GetCellPageConnectTarget(20, 20), 0) << c.why;
    // A failed lookup also resets the jump field, so the 200 from the earlier success does not
    // linger for a caller that reads it.
    EXPECT_EQ(PageConnect().jump.field, -1) << c.why;
  }
}

// The field starts without a record for this element. The disconnect must therefore clear the
// cell, delete the two connection texts and also create a record with an empty target, filled from
// the element's own number and its name text.
TEST_F(PageConnectTest, DisconnectingUnlinksTheCellAndCreatesTheFieldsRecord) {
  Element(20, 20, 0, 42);
  ASSERT_EQ(SetCellPageConnectTarget(20, 20, 1, 4, 30, 10), 1);
  // These bits stand for wire data in the low part of the word, which a disconnect must leave
  // alone.
  Kieg(20, 20) |= 0x12;
  char first[kConnectTextBytes] = "a", second[kConnectTextBytes] = "b";
  DrawCellConnectTexts(20, 20, first, second, 0, 0, 0, 0, 3);
  strcpy(first, "left");
  strcpy(second, "right");
  DrawCellConnectTexts(20, 20, first, second, 1, 0, 0, 0, 3);
  // At 3 above the point this type 20004 text lies inside the 4.75 box, so it is found as the
  // element's name and ends up in the new record's connection_name.
  WriteText(20004, 100, 148, "X-NAME", 3);

  // The answer is queued first because the dialog opens and closes inside the edit call; control
  // 10411 is the disconnect button.
  standin::ui::AnswerNextDialog("LapKapcsolatBox", 0, {ClickOn(10411)});
  EXPECT_EQ(EditPageConnectElement(20, 20, 1, 1), 1);
  EXPECT_EQ(Wire(20, 20), 0u);
  EXPECT_EQ(Kieg(20, 20), 0x12u) << "only bits 0-16 stay";
  EXPECT_EQ(Texts().size(), 1u) << "the connection texts are gone, the name stays";
  const std::string file = PageWire();
  // One header of 53 bytes and one record of 240 make 293.
  ASSERT_EQ(file.size(), 293u);
  EXPECT_STREQ(file.c_str(), kPageConnectHeader);
  PageConnectRecord r;
  // The record starts at the odd offset 53, so it is copied out instead of being read through a
  // cast pointer.
  memcpy(&r, file.data() + 53, sizeof r);
  EXPECT_EQ(r.page, 3);
  EXPECT_EQ(r.column, 20);
  EXPECT_EQ(r.row, 20);
  EXPECT_EQ(r.own_number, 42);
  EXPECT_EQ(r.target_field, 0);
  EXPECT_EQ(r.target_page, 0);
  EXPECT_STREQ(r.connection_name, "X-NAME");
  EXPECT_EQ(PageConnect().outcome, 4);
}

TEST_F(PageConnectTest, AnUnlinkedElementsDialogCannotDisconnectOrFollow) {
  Element(20, 20, 0);
  // Both flags start true, so the false results can only come from the code run inside the open
  // dialog.
  bool disconnect = true, follow = true;
  standin::ui::AnswerNextDialog("LapKapcsolatBox", IDCANCEL, {RunCode([&](HWND dialog) {
                                  disconnect = IsWindowEnabled(GetDlgItem(dialog, 10411)) != 0;
                                  follow = IsWindowEnabled(GetDlgItem(dialog, 1828)) != 0;
                                })});
  EXPECT_EQ(EditPageConnectElement(20, 20, 1, 1), 0) << "cancel ends the pick";
  EXPECT_FALSE(disconnect);
  EXPECT_FALSE(follow);
  const int beeps = Beeps();
  EXPECT_EQ(EditPageConnectElement(21, 20, 1, 1), 1) << "not an element: a beep and the next pick";
  EXPECT_EQ(Beeps(), beeps + 1);
}

// Adds a short way to call the record writer straight on a prepared file, without cells or
// dialogs. The tests store raw bytes, call Write and compare the bytes that come back.
class PageConnectFile : public PageConnectTest {
 protected:
  // The target page 5, column 6 and row 7, the own number 11 and the name "NAME" are fixed here.
  // Checks for those values below rely on this call, and own number and name reach the file only
  // when a new record is made.
  int Write(int page, int column, int row, int targetField, int partner, int messages = 1) {
    char designation[72], place[64];
    int placeField = 0;
    return WritePageConnectRecord(mainWindow, 1, messages, 1, designation, place, &placeField, page, column, row,
                                  targetField, 5, 6, 7, 11, "NAME", partner);
  }
  // The header takes 53 bytes in the file whatever its text, so the rest is filled with zeros;
  // records start right after it.
  std::string Header(const char* text) {
    std::string h(text);
    h.resize(53, '\0');
    return h;
  }
};

TEST_F(PageConnectFile, AnOlderVersionIsNeverWritten) {
  const std::string old = Header("Brinvexo_STROVAN Windows'NT/XP V8.00 Lap conectings:") + std::string(240, '\0');
  StorePageWire(old);
  EXPECT_EQ(Write(3, 20, 20, 2, 8), 0);
  EXPECT_EQ(Messages(), (std::vector<int>{142}));
  // With messages off the refusal of an old version is reported by a beep in place of message 142,
  // and the file is again left as it was.
  system.system_messages = 0;
  const int beeps = Beeps();
  EXPECT_EQ(Write(3, 20, 20, 2, 8), 0);
  EXPECT_EQ(Beeps(), beeps + 1) << "messages off: a beep";
  EXPECT_EQ(PageWire(), old);
  // system_messages is still 0 here, yet an unknown header is reported with message 132 and not
  // just a beep.
  StorePageWire(Header("Something else"));
  EXPECT_EQ(Write(3, 20, 20, 2, 8), 0);
  EXPECT_EQ(Messages().back(), 132);
}

// A record is matched by page, column and row, not by own number: Write passes 11 while record a
// holds 5. Record b differs from a in its column, so it must be left alone.
TEST_F(PageConnectFile, TheElementsRecordIsFoundByPlaceAndOnlyItsLinkChanges) {
  PageConnectRecord a{}, b{};
  a.page = 3; a.column = 20; a.row = 20; a.own_number = 5; a.kind = 4; a.end_name[0] = 0x5A;
  strcpy(a.connection_name, "A");
  b.page = 3; b.column = 21; b.row = 20; b.own_number = 6;
  std::string file = Header(kPageConnectHeader);
  file.append(reinterpret_cast<const char*>(&a), sizeof a);
  file.append(reinterpret_cast<const char*>(&b), sizeof b);
  // Four bytes of an incomplete record follow the two whole ones. A rewrite in place keeps them;
  // an append starts at 53 + 2 * 240 = 533 and overwrites them, giving 773 bytes.
  file.append("torn", 4);
  StorePageWire(file);
  ASSERT_EQ(Write(3, 20, 20, 2, 8), 1);
  std::string now = PageWire();
  ASSERT_EQ(now.size(), file.size()) << "rewritten in place";
  PageConnectRecord r;
  memcpy(&r, now.data() + 53, sizeof r);
  EXPECT_EQ(r.target_field, 2);
  EXPECT_EQ(r.target_page, 5);
  EXPECT_EQ(r.target_column, 6);
  EXPECT_EQ(r.target_row, 7);
  EXPECT_EQ(r.partner_number, 8);
  EXPECT_EQ(r.own_number, 5) << "own number and name stay";
  EXPECT_STREQ(r.connection_name, "A");
  EXPECT_EQ(r.end_name[0], 0x5A) << "the analysis' bytes are kept";
  EXPECT_EQ(now.substr(53 + 240), file.substr(53 + 240));

  ASSERT_EQ(Write(3, 40, 20, 0, 0), 1);
  now = PageWire();
  ASSERT_EQ(now.size(), 53u + 3 * 240u) << "a new element is appended after the last whole record";
  memcpy(&r, now.data() + 53 + 2 * 240, sizeof r);
  EXPECT_EQ(r.column, 40);
  EXPECT_EQ(r.own_number, 11);
  EXPECT_STREQ(r.connection_name, "NAME");
}

// An old record is converted within its 240-byte buffer. The fields move: the old target begins at
// byte 6, the present one at byte 9, so zeroing the tail alone would not be enough.
TEST_F(PageConnectFile, OlderRecordsAreUpgradedWhenRead) {
  uint8_t record[240] = {};
  uint8_t old[111] = {};
  old[0] = 3; old[2] = 20; old[4] = 21; old[6] = 2; old[8] = 9; old[10] = 30; old[12] = 40;
  old[14] = 4;     // kind
  old[72] = 'T';   // point text
  memcpy(record, old, sizeof old);
  // Bytes past the 111 that were read hold leftovers in this buffer; the upgrade must not let them
  // show up as a name or number.
  memset(record + 111, 0x77, sizeof record - 111);
  UpgradePageConnectRecord(record, 111);
  PageConnectRecord r;
  memcpy(&r, record, sizeof r);
  EXPECT_EQ(r.page, 3);
  EXPECT_EQ(r.column, 20);
  EXPECT_EQ(r.row, 21);
  EXPECT_EQ(r.target_field, 2);
  EXPECT_EQ(r.target_page, 9);
  EXPECT_EQ(r.target_column, 30);
  EXPECT_EQ(r.target_row, 40);
  EXPECT_EQ(r.kind, 4);
  EXPECT_EQ(r.detail_text[0], 'T');
  EXPECT_EQ(r.own_number, 0);
  EXPECT_EQ(r.partner_number, 0);
  EXPECT_EQ(r.connection_name[0], 0) << "bytes past the old size read as zero";
  EXPECT_EQ(PageConnectRecordSize("Brinvexo_STROVAN Windows'95/NT V6.30 Lap conectings:"), 111);
  // Without the final colon the header is not recognised, and size 0 marks it as unknown.
  EXPECT_EQ(PageConnectRecordSize("Brinvexo_STROVAN Windows'95/NT V6.30 Lap conectings"), 0);
}

}  // namespace
}  // namespace schemoratest
