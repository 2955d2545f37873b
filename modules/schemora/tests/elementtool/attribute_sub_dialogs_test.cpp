// Which sub-dialog a row of the element tool's attribute list opens, as its flag word says, and
// where its button lies.
#include <gtest/gtest.h>

#include <stdint.h>

#include <ios>

#include "elementtool/attribute_sub_dialogs.h"

namespace schemoratest {
namespace {

using schemora::SubDialogKind;

// Several bits can be set at once, so the order of the checks decides. 0x2010400 also has the
// 0x400 of a symbol style, yet the sample wins. 0x800000 alone gives the connection's name and
// 0x400000 alone its text, while both together give the potentials.
TEST(AttributeSubDialogs, TheRowFlagsChooseTheSubDialogInTheirOrder) {
  struct Case {
    uint32_t flags;
    SubDialogKind kind;
  } cases[] = {
      {0x10000, SubDialogKind::kNone},
      {0x10440, SubDialogKind::kCurrentTextStyle},
      {0x10400, SubDialogKind::kCurrentSymbolStyle},
      {0x2010400, SubDialogKind::kFirstSampleStyle},
      {0x1010400, SubDialogKind::kSecondSampleStyle},
      {0x80010000u, SubDialogKind::kPlacePanels},
      {0x8012003, SubDialogKind::kTerminalText},
      {0x20010000, SubDialogKind::kBoxTerminalPoints},
      {0x40010000, SubDialogKind::kSymbolParts},
      {0x10010001, SubDialogKind::kCableCores},
      {0x4010001, SubDialogKind::kTerminalConnections},
      {0x812001, SubDialogKind::kConnectionName},
      {0x410001, SubDialogKind::kConnectionText},
      {0x410002, SubDialogKind::kConnectionText},
      {0xC12002, SubDialogKind::kPotentials},
      {0xC10000, SubDialogKind::kPotentials},
      {0x8012003 & ~0x10000u, SubDialogKind::kNone},  // no button, no sub-dialog
      {0x2000, SubDialogKind::kNone},
  };
  // The flags are printed in hex to match the table.
  for (const Case& k : cases)
    EXPECT_EQ(static_cast<int>(schemora::ChooseAttributeSubDialog(k.flags)), static_cast<int>(k.kind)) << std::hex << k.flags;
  // Both words open the same sub-dialog, so the table above can't tell them apart; the bits 0x2002
  // make the query mode 512 instead of 0.
  EXPECT_EQ(schemora::PotentialSubDialogQueryMode(0xC12002), 512);
  EXPECT_EQ(schemora::PotentialSubDialogQueryMode(0xC10000), 0);
}

TEST(AttributeSubDialogs, TheButtonIsTheLast24PixelsOfTheTwoColumns) {
  // Columns of 80 and 174 from the left edge 2: right = 256.
  struct Case {
    int x;
    bool hit;
  } cases[] = {{255, true}, {233, true}, {232, false}, {256, false}, {231, false}, {10, false}};
  // Both limits are exclusive: with the right edge at 256, x must be above 232 and below 256, so
  // 233 and 255 hit.
  for (const Case& k : cases) EXPECT_EQ(schemora::IsRowButtonHit(k.x, 2, 80, 174), k.hit) << k.x;
}

}  // namespace
}  // namespace schemoratest
