// The stamp field texts from the resource library: the captions, the placeholders the placed
// records carry (the fixed ones of the change marks, the scale and the latest mark), and the
// page-kind names.
#include <string.h>

#include <string>

#include "fields/stamp_field_texts.h"
#include "stampel_fixture.h"

namespace stampeltest {
namespace {

// Opens the module and compares the loaded field texts with the expected ones at chosen indexes,
// then checks the length of each entry in the table. The texts are read only after Enter has
// succeeded, since they come from the module's resource library. The expected strings are bytes in
// the library's code page, so they are compared without conversion.
class StampFieldTextsTest : public StampelFixture {};

// Windows-1250 text as the resource library holds it.
std::string Cp1250(const char* text) { return text; }

TEST_F(StampFieldTextsTest, CaptionsAndPlaceholdersFollowTheirColumns) {
  Enter();
  ASSERT_TRUE(Loaded());
  const stampel::StampFieldTexts& t = stampel::FieldTexts();
  struct Row {
    int index;
    std::string caption, placeholder;
  };
  // Many placeholders are the caption in angle brackets, but not all can be derived so: index 43
  // has a shorter wording, and index 88 lacks the caption's last two letters. The change marks fit
  // six indexes each: the first starts at 42, the eighth at 42 + 7 * 6 = 84, and the latest mark
  // follows at 90.
  const Row rows[] = {
      {0, Cp1250("L\xe9tes\xedtm\xe9nyn\xe9v I.sor......"), Cp1250("<L\xe9tes\xedtm\xe9nyn\xe9v I.sor......>")},
      {27, Cp1250("Lapsz\xe1m..................."), Cp1250("<Lapsz\xe1m...................>")},
      {29, Cp1250("Utols\xf3 terv v\xe1ltoz\xe1si jel."), "<x>"},
      {30, Cp1250("M\xe9retar\xe1ny................"), "<M x:y>"},
      {42, Cp1250("1. V\xe1ltoz\xe1si jel"), "<1>"},
      {43, Cp1250("1. V\xe1ltoz\xe1s d\xe1tuma"), Cp1250("<1. D\xe1tum>")},
      {44, Cp1250("1. Tervez\xf5"), Cp1250("<1. Tervez\xf5>")},
      {47, Cp1250("1. V\xe1ltoz\xe1s tartalma"), Cp1250("<1. V\xe1ltoz\xe1s tartalma>")},
      {84, Cp1250("8. V\xe1ltoz\xe1si jel"), "<8>"},
      {88, Cp1250("8. Ellen\xf5rz\xf5"), Cp1250("<8. Ellen\xf5r>")},
      {90, Cp1250("Utols\xf3 V\xe1ltoz\xe1si jel"), "<x>"},
      {91, Cp1250("Utols\xf3 V\xe1ltoz\xe1s d\xe1tuma"), Cp1250("<x. D\xe1tum>")},
      {96, Cp1250("Vonatkoz\xf3 \xe1ram\xfat tervsz\xe1m..........."), Cp1250("<Vonatkoz\xf3 \xe1ram\xfat tervsz\xe1m...........>")},
      {104, Cp1250("Vonatkoz\xf3 elrendez\xe9s v\xe1ltoz\xe1s d\xe1tum."), Cp1250("<Vonatkoz\xf3 elrendez\xe9s v\xe1ltoz\xe1s d\xe1tum.>")},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(t.caption[row.index], row.caption) << row.index;
    EXPECT_EQ(t.placeholder[row.index], row.placeholder) << row.index;
  }
  for (int i = 0; i < common::kStampFieldCount; ++i) {
    // A bare pair of brackets is 2 long, so more than 2 means that there is text between them.
    EXPECT_GT(strlen(t.placeholder[i]), 2u) << i;
    // strnlen returns the full array size when it finds no terminator, so a smaller result shows
    // that the caption is terminated.
    EXPECT_LT(strnlen(t.caption[i], sizeof t.caption[i]), sizeof t.caption[i]) << i;
  }
  EXPECT_EQ(std::string(t.captionLabel), "Pecs\xe9t felirat:.....");
  EXPECT_EQ(std::string(t.pageKindName[0]), "\xc1ram\xfatterv els\xf5 lap form\xe1tuma.");
  // The index is the page kind less 1, so 19 is kind 20. The literal is split after \xe1 because
  // the letters b and e would otherwise be read as further hex digits.
  EXPECT_EQ(std::string(t.pageKindName[19]), "Tervjegyz\xe9k,k\xe1" "bellista,anyaglista tervlapok 2. lap form\xe1tuma.");
}

}  // namespace
}  // namespace stampeltest
