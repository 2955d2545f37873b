// Arrangement pictures of types and nominal data: the opening state from the stored references,
// what the dialog enables and shows, the button actions, and what OK and a deletion write.
#include <string>

#include <gtest/gtest.h>

#include <tabulon.h>

#include "common/masterdata/masterdata_writers.h"
#include "devices/arrangement_pictures.h"
#include "devices_fixture.h"

namespace datoratest {
namespace {

using datora::ArrangementDialogState;

// Works on a copy, so the state passed in keeps its flags. canEdit opens the editing controls and
// symbolStore the choice of a symbol, so a test that starts from here sees the rules that depend
// on the references alone.
ArrangementDialogState Editable(ArrangementDialogState s) {
  s.canEdit = true;
  s.symbolStore = true;
  return s;
}

// One number carries both the owner and the kind of picture: -1 is none, a small number such as 12
// is the type's symbol, 5000 the type's own picture, 5017 the nominal datum's symbol 17, and 10000
// the nominal datum's own picture. A value above 5000 therefore opens nominal mode, provided there
// is a nominal datum.
TEST(ArrangementStateTest, TheOpeningModeFollowsTheEffectiveReference) {
  struct Case {
    int typeAlone, effective;
    bool hasNominal, nominalMode;
    int nominalReference;
  } cases[] = {
      {12, 12, true, false, -1},          // the type's symbol applies
      {5000, 5000, true, false, -1},      // the type's own picture
      {12, 5017, true, true, 5017},       // a stored 17 in the nominal datum is read + 5000
      {-1, 10000, true, true, 10000},     // the nominal datum's own picture
      {3, 5017, false, false, -1},        // without a nominal datum the effective one is unused
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.typeAlone) + "/" + std::to_string(c.effective));
    const ArrangementDialogState s = datora::StartArrangementState(c.typeAlone, c.effective, c.hasNominal);
    EXPECT_EQ(s.nominalMode, c.nominalMode);
    EXPECT_EQ(s.nominalReference, c.nominalReference);
    EXPECT_EQ(s.typeReference, c.typeAlone);
    // The opening value is held apart from nominalReference, which the later actions overwrite.
    EXPECT_EQ(s.nominalAtOpen, c.nominalReference);
  }
}

// The text depends on the mode as well as on the references: the same state gives the nominal text
// first and the type text after the switch.
TEST(ArrangementStateTest, StatusTextAndShownSymbolByMode) {
  ArrangementDialogState s = datora::StartArrangementState(12, 5017, true);
  // The bracket shows the symbol's own number, so the 5000 of the nominal reference is taken off:
  // 5017 gives [17]. The type's reference 12 below needs no such step.
  EXPECT_EQ(datora::ArrangementStatusText(s, "Plate"), "N\xe9vleges adathoz rendelt szimb\xf3lum: Plate [17]");
  datora::SetArrangementMode(s, false);
  EXPECT_EQ(datora::ArrangementStatusText(s, "Base"), "T\xedpushoz rendelt elrendez\xe9si szimb\xf3lum: Base [12]");
  // Set directly to reach the own-picture text without a button action. Such a text has neither a
  // name nor a number, hence the empty name.
  s.typeReference = 5000;
  EXPECT_EQ(datora::ArrangementStatusText(s, ""), "Az elrendez\xe9si k\xe9p a k\xe9sz\xfcl\xe9k t\xedpushoz szerkesztett k\xe9p");
  s = datora::StartArrangementState(-1, 10000, true);
  EXPECT_EQ(datora::ArrangementStatusText(s, ""), "Az elrendez\xe9si k\xe9p a n\xe9vleges adathoz szerkesztett k\xe9p");
  s = datora::StartArrangementState(-1, -1, true);
  EXPECT_EQ(datora::ArrangementStatusText(s, ""), "Nincs elrendez\xe9si k\xe9p megadva!");
  EXPECT_EQ(datora::ArrangementSizeText(12.5), "12.50[mm]");
}

// The type has symbol 5 here, so its side has something to release and must stay usable while the
// nominal side is off.
TEST(ArrangementStateTest, WithoutANominalDatumItsControlsAreDisabled) {
  const datora::ArrangementControls c = datora::ArrangementControlsOf(Editable(datora::StartArrangementState(5, 5, false)));
  // The next test has view on with a nominal datum and no edit permission, so view follows the
  // datum and not the permission.
  EXPECT_FALSE(c.view);
  EXPECT_FALSE(c.nominalModeRadio);
  EXPECT_FALSE(c.nominalOwnRadio);       // 32103
  EXPECT_FALSE(c.nominalSymbolRadio);    // 32104
  EXPECT_FALSE(c.editNominal);           // 32107
  EXPECT_FALSE(c.deleteNominal);         // 32108
  EXPECT_FALSE(c.chooseNominal);         // 32110
  EXPECT_FALSE(c.releaseNominal);        // 32111
  EXPECT_TRUE(c.typeModeRadio);
  EXPECT_TRUE(c.releaseType);
  EXPECT_TRUE(c.typeSymbolChecked);
}

// The symbol store and both stored pictures are set as present, which leaves the missing canEdit
// as the one reason for a disabled button. A new editing control has to be added to anyEdit, or
// this test will not notice it.
TEST(ArrangementStateTest, WithoutEditPermissionOnlyTheViewsStayEnabled) {
  ArrangementDialogState s = datora::StartArrangementState(5000, 5017, true);
  s.symbolStore = true;
  s.typeStored = s.nominalStored = true;
  for (bool nominal : {false, true}) {
    datora::SetArrangementMode(s, nominal);
    const datora::ArrangementControls c = datora::ArrangementControlsOf(s);
    EXPECT_TRUE(c.view);
    const bool anyEdit = c.typeModeRadio || c.nominalModeRadio || c.typeOwnRadio || c.typeSymbolRadio ||
                         c.nominalOwnRadio || c.nominalSymbolRadio || c.nominalValues || c.chooseType ||
                         c.releaseType || c.editType || c.deleteType || c.editNominal || c.deleteNominal ||
                         c.chooseNominal || c.releaseNominal || c.ok;
    EXPECT_FALSE(anyEdit) << "nominal mode " << nominal;
  }
}

// Symbol buttons and picture buttons exclude each other: with a symbol set, choose and release are
// on and edit is off; with an own picture, edit is on and choose and release are off. With no
// reference, choose (if there is a store) and edit are both on, but there is nothing to release.
// The buttons of the other mode stay off whatever its reference, as type symbol 7 shows in the
// nominal rows.
TEST(ArrangementStateTest, ButtonRulesInEachMode) {
  struct Case {
    const char* why;
    int typeRef, nominalRef;
    bool nominalMode, store, typeStored;
    bool chooseType, releaseType, editType, deleteType, chooseNominal, releaseNominal, editNominal;
  } cases[] = {
      {"type symbol", 7, -1, false, true, false, true, true, false, false, false, false, false},
      {"type own picture", 5000, -1, false, true, true, false, false, true, true, false, false, false},
      {"type none, no store", -1, -1, false, false, false, false, false, true, false, false, false, false},
      {"nominal symbol", 7, 5040, true, true, false, false, false, false, false, true, true, false},
      {"nominal own", 7, 10000, true, true, false, false, false, false, false, false, false, true},
      {"nominal none", 7, -1, true, true, false, false, false, false, false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Opened with no effective reference and then overwritten field by field, so that a row can
    // combine mode and reference freely. The nominal datum is present in each row.
    ArrangementDialogState s = Editable(datora::StartArrangementState(c.typeRef, -1, true));
    s.nominalReference = c.nominalRef;
    s.nominalMode = c.nominalMode;
    s.symbolStore = c.store;
    s.typeStored = c.typeStored;
    const datora::ArrangementControls k = datora::ArrangementControlsOf(s);
    EXPECT_EQ(k.chooseType, c.chooseType);
    EXPECT_EQ(k.releaseType, c.releaseType);
    EXPECT_EQ(k.editType, c.editType);
    // Deleting follows the stored picture, typeStored, while editing is also offered for a type
    // that has no picture yet.
    EXPECT_EQ(k.deleteType, c.deleteType);
    EXPECT_EQ(k.chooseNominal, c.chooseNominal);
    EXPECT_EQ(k.releaseNominal, c.releaseNominal);
    EXPECT_EQ(k.editNominal, c.editNominal);
    EXPECT_TRUE(k.ok);
  }
}

// The steps build on one another: the state is carried from action to action, so a step moved or
// removed changes what the later ones start from.
TEST(ArrangementStateTest, ActionsChangeOnlyTheirReference) {
  ArrangementDialogState s = Editable(datora::StartArrangementState(12, -1, true));
  datora::SetArrangementMode(s, true);
  // The false selects the nominal datum, so symbol 40 is kept as 5000 + 40 = 5040. For the type
  // the number would carry no offset.
  datora::ApplyChosenArrangementSymbol(s, false, 40);
  EXPECT_EQ(s.nominalReference, 5040);
  EXPECT_EQ(s.typeReference, 12);
  // A choice of 0 leaves the earlier 5040 in place and does not turn it into 5000, which would
  // name the type's own picture.
  datora::ApplyChosenArrangementSymbol(s, false, 0);  // nothing chosen
  EXPECT_EQ(s.nominalReference, 5040);

  // Releasing the type's symbol falls back to a stored own picture, else to none.
  s.typeStored = true;
  datora::ApplyReleasedArrangementSymbol(s, true);
  EXPECT_EQ(s.typeReference, 5000);
  s.typeStored = false;
  // The release above left 5000, so the symbol is put back to try the same action without a stored
  // picture.
  s.typeReference = 12;
  datora::ApplyReleasedArrangementSymbol(s, true);
  EXPECT_EQ(s.typeReference, -1);
  // A nominal datum without an own picture leaves nominal mode.
  datora::ApplyReleasedArrangementSymbol(s, false);
  EXPECT_EQ(s.nominalReference, -1);
  EXPECT_FALSE(s.nominalMode);

  // Own picture: the record is reset only when coming from a symbol or none.
  EXPECT_TRUE(datora::SetOwnArrangementPicture(s, true));
  EXPECT_EQ(s.typeReference, 5000);
  // The reference is already 5000, so the second call answers false and the record of the existing
  // picture is kept.
  EXPECT_FALSE(datora::SetOwnArrangementPicture(s, true));
  // The release above left type mode, so nominal mode is entered again before the nominal datum
  // gets its own picture, 10000.
  datora::SetArrangementMode(s, true);
  EXPECT_TRUE(datora::SetOwnArrangementPicture(s, false));
  EXPECT_EQ(s.nominalReference, 10000);
  datora::ApplyDeletedArrangementPicture(s, false);
  EXPECT_EQ(s.nominalReference, -1);
  EXPECT_FALSE(s.nominalMode);

  // Switching to type mode drops the nominal reference.
  s = datora::StartArrangementState(3, 5017, true);
  datora::SetArrangementMode(s, false);
  EXPECT_EQ(s.nominalReference, -1);
}

TEST(ArrangementStateTest, QuestionTexts) {
  // The literal is split after \xf3 because b and a are hexadecimal digits and would otherwise be
  // read as part of the escape. The question about the deletion is split before its d for the same
  // reason.
  EXPECT_EQ(datora::ReleaseArrangementQuestion(true, "Base", 12),
            "A k\xe9sz\xfcl\xe9k t\xedpushoz rendelt elrendez\xe9si szimb\xf3lum: Base [12]\nVal\xf3" "ban meg akarod sz\xfcntetni a hozz\xe1rendel\xe9st?");
  EXPECT_EQ(datora::ReleaseArrangementQuestion(false, "P", 4),
            "A n\xe9vleges adathoz rendelt elrendez\xe9si szimb\xf3lum: P [4]\nVal\xf3" "ban meg akarod sz\xfcntetni a hozz\xe1rendel\xe9st?");
  EXPECT_STREQ(datora::DeleteArrangementQuestion(false),
               "Val\xf3" "ban t\xf6rl\xf6" "d a n\xe9vleges adathoz rendelt elrendez\xe9si szimb\xf3lum adatait?");
}

// The two elements differ on purpose. The type, level 3 element 1, has 12 segments and so room for
// its reference in segment 6 and its picture in 9 and 10. The nominal datum, level 4 element 2,
// has just 3, so the code under test must enlarge it before it can write a reference. The unit
// stays open for writing after SetUp, and the tests read back through it.
class ArrangementStoreTest : public DevicesFixture {
 protected:
  void SetUp() override {
    DevicesFixture::SetUp();
    BuildTree({{1}});
    OpenDevicesForWriting();
    ASSERT_GE(DataBaseSetSegmens(kDeviceUnit, 3, 1, 12), 0);
    ASSERT_GE(DataBaseSetSegmens(kDeviceUnit, 4, 2, 3), 0);
  }
  // Reads the reference from segment 6. A segment that does not hold exactly two bytes gives -99,
  // which keeps a reference that was not written apart from a stored -1.
  static int16_t Reference(int level, int element) {
    int16_t value = 0;
    int length = 0;
    DataBaseSegmensRead(kDeviceUnit, level, element, 6, &value, sizeof value, &length);
    return length == 2 ? value : static_cast<int16_t>(-99);
  }
};

TEST_F(ArrangementStoreTest, OkWritesOnlyChangedReferencesAndGivesTheNominalDatumItsSegments) {
  ArrangementDialogState s = Editable(datora::StartArrangementState(12, -1, true));
  datora::SetArrangementMode(s, true);
  datora::ApplyChosenArrangementSymbol(s, false, 40);
  ASSERT_EQ(datora::StoreArrangementReferences(kDeviceUnit, 1, 2, s), 0);
  EXPECT_EQ(Reference(4, 2), 5040);
  EXPECT_EQ(Reference(3, 1), -99) << "the unchanged type reference is not written";
  int count = 0;
  // Called without a buffer, for the count alone. It was 3 in SetUp, too few for segment 6.
  DataBaseGetSegmens(kDeviceUnit, 4, 2, &count, nullptr, 0);
  EXPECT_GE(count, 8);

  // Type mode again: the nominal datum's reference becomes -1 on OK.
  s = datora::StartArrangementState(12, 5040, true);
  datora::SetArrangementMode(s, false);
  ASSERT_EQ(datora::StoreArrangementReferences(kDeviceUnit, 1, 2, s), 0);
  EXPECT_EQ(Reference(4, 2), -1);
}

TEST_F(ArrangementStoreTest, StoredPicturesAndTheirDeletion) {
  // The segments exist but are empty, and that does not count as a picture.
  EXPECT_EQ(datora::HasStoredPicture(kDeviceUnit, 3, 1, 9, 10), 0);
  ASSERT_GE(DataBaseSegmensWrite(kDeviceUnit, 3, 1, 10, "drawing", 7), 0);
  // Content in segment 10 is enough; segment 9 is still empty here.
  EXPECT_EQ(datora::HasStoredPicture(kDeviceUnit, 3, 1, 9, 10), 1);
  EXPECT_EQ(datora::HasStoredPicture(kDeviceUnit, 3, 1, 9, 13), 0) << "segment b beyond the element's count";
  // Element 0 and segment 0 are answered with 0, as no picture, and not with an error.
  EXPECT_EQ(datora::HasStoredPicture(kDeviceUnit, 3, 0, 9, 10), 0);
  EXPECT_EQ(datora::HasStoredPicture(kDeviceUnit, 3, 1, 0, 10), 0);

  // Makes the type refer to its own picture, so that the deletion has a reference to take back as
  // well as segments to empty.
  ASSERT_GE(WriteSegmentShortValue(kDeviceUnit, 3, 1, 6, 5000), 0);
  ASSERT_GE(datora::EraseOwnArrangementPicture(kDeviceUnit, 3, 1), 0);
  EXPECT_EQ(datora::HasStoredPicture(kDeviceUnit, 3, 1, 9, 10), 0);
  EXPECT_EQ(Reference(3, 1), -1) << "the reference never points at the emptied segments";

  // The nominal datum (3 segments) is given its picture segments on deletion.
  ASSERT_GE(datora::EraseOwnArrangementPicture(kDeviceUnit, 4, 2), 0);
  // Segment 6 lay beyond the 3 segments of this element, so reading -1 also shows that it was
  // enlarged.
  EXPECT_EQ(Reference(4, 2), -1);
}

}  // namespace
}  // namespace datoratest
