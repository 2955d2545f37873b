// The picker frame around a scripted pair of faces: outputs cleared first and filled only on a
// choice, the caller's two edit words back on every path, buffers all or none, the view loop, and
// the take-over slot of a maker kind.
#include <gtest/gtest.h>

#include <string.h>

#include <standin/fault.h>

#include "frame/picker_frame.h"
#include "pickora_fixture.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace pickoratest {
namespace {

constexpr int kMaterialKind = 8;

// Faces that answer from a script: each entry is (flip the Select flag, choice).
class ScriptedFaces : public pickora::PickerDialogs {
 public:
  // Both records are borrowed from the fixture, which must outlive the faces. They are kept so
  // that Face can overwrite the two words the frame has to restore.
  explicit ScriptedFaces(Ond* ond, ApplDllVezMu* host) : ond_(ond), host_(host) {}
  void ClearOutputs() override {
    index = -1;
    text[0] = 0;
  }
  int TreeFace(HWND) override { return Face("tree"); }
  int ListFace(HWND) override { return Face("list"); }
  void CopyResults() override {
    index = 42;
    strcpy(text, "chosen");
  }
  struct Step {
    bool flip;
    int choice;
  };
  std::vector<Step> script;
  std::vector<std::string> faces;
  // The starting values differ from both the cleared ones (-1, empty) and the copied ones (42,
  // "chosen"), so a test can tell whether the frame left the outputs alone, cleared them or filled
  // them.
  int index = 7;
  char text[16] = "caller";
  int buffersSeen = 0;

 private:
  // The name is recorded before the script is read, so the number of faces opened so far is also
  // the one-based number of the current step.
  int Face(const char* name) {
    faces.push_back(name);
    // The count adds up over all faces of a run, so one face with three allocated buffers gives 3.
    for (void* b : buffers) buffersSeen += b ? 1 : 0;
    // A dialog may change the caller's words while it runs.
    ond_->edit_permission = 99;
    host_->plan_writable = 98;
    // A script that has run out answers with a cancel and no flip, which ends the view loop
    // instead of letting it run on.
    if (faces.size() > script.size()) return 0;
    const Step s = script[faces.size() - 1];
    if (s.flip) {
      // The flip goes into the shared kind state, where the frame finds it once the face has
      // returned; that is how a face asks for the other view.
      QualifiedKindState* k = pickora::KindState(kMaterialKind);
      k->select = k->select == 1 ? 0 : 1;
    }
    return s.choice;
  }
  Ond* ond_;
  ApplDllVezMu* host_;
};

// The words start as 3 and 5, while every scripted face writes 99 and 98. An unchanged 3 and 5
// after a run that opened a face therefore means the frame put them back.
class PickerFrameTest : public PickoraFixture {
 protected:
  void SetUp() override {
    PickoraFixture::SetUp();
    ond->edit_permission = 3;
    host->plan_writable = 5;
    setup.masterDataKind = 9;
    setup.qualifiedKind = kMaterialKind;
    // Three sizes mean three work buffers, which is why the allocation test below lets the first,
    // second and third fail in turn.
    setup.bufferBytes = {3070, 3070, 3070};
    common::Module().resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\PickoraHunRc.dll");
  }
  void TearDown() override {
    // An armed allocation fault is cleared even when a test stops early, so it cannot hit the
    // fixture's own clean-up or the next test.
    standin::ResetAllocationFaults();
    PickoraFixture::TearDown();
  }
  pickora::PickerFrameSetup setup;
};

TEST_F(PickerFrameTest, ACancelledPickerLeavesClearedOutputsAndTheCallersWords) {
  ScriptedFaces faces(ond, host);
  faces.script = {{false, 0}};
  EXPECT_EQ(pickora::RunPickerFrame(mainWindow, setup, faces), 0);
  EXPECT_EQ(faces.index, -1);
  EXPECT_STREQ(faces.text, "");
  EXPECT_EQ(ond->edit_permission, 3);
  EXPECT_EQ(host->plan_writable, 5);
  EXPECT_EQ(faces.buffersSeen, 3);
  EXPECT_TRUE(faces.buffers.empty()) << "the work buffers are freed";
  EXPECT_EQ(pickora::Library().masterDataKind, 9);
  EXPECT_EQ(common::Module().resources, nullptr) << "the resource library freed and forgotten";
}

// After each face the frame looks whether Select has changed. Starting at 1, the last row goes
// list, flip to 0, tree, flip to 1, list; there nothing flips, so the loop ends with that face's
// choice 0.
TEST_F(PickerFrameTest, TheViewLoopOpensTheOtherFaceWhileAFaceFlipsTheSelectFlag) {
  struct Case {
    int select;
    std::vector<ScriptedFaces::Step> script;
    std::vector<std::string> faces;
    int result;
    const char* why;
  };
  const Case cases[] = {
      {0, {{false, 3}}, {"tree"}, 3, "the tree face by the Select flag"},
      {1, {{false, 0}}, {"list"}, 0, "the list face, cancelled without a flip"},
      {0, {{true, 0}, {false, 1}}, {"tree", "list"}, 1, "tree switched to list, chosen there"},
      {1, {{true, 0}, {true, 0}, {false, 0}}, {"list", "tree", "list"}, 0, "switched twice, then cancelled"},
  };
  for (const Case& c : cases) {
    // The flag is set anew for every row because the scripted faces of the row before may have
    // flipped it.
    table->kinds[kMaterialKind].select = c.select;
    ScriptedFaces faces(ond, host);
    faces.script = c.script;
    EXPECT_EQ(pickora::RunPickerFrame(mainWindow, setup, faces), c.result) << c.why;
    EXPECT_EQ(faces.faces, c.faces) << c.why;
    // CopyResults runs only for a choice other than 0; after a cancel the index stays at the
    // cleared -1.
    EXPECT_EQ(faces.index, c.result ? 42 : -1) << c.why;
    EXPECT_EQ(ond->edit_permission, 3) << c.why;
    EXPECT_EQ(host->plan_writable, 5) << c.why;
  }
}

TEST_F(PickerFrameTest, AFailedWorkBufferReturnsBeforeTouchingOutputsOrWords) {
  for (unsigned failing = 1; failing <= 3; ++failing) {
    ScriptedFaces faces(ond, host);
    // The script would choose 1, so a result of 0 can only mean that the frame gave up before
    // opening a face.
    faces.script = {{false, 1}};
    // The fault is armed after the script has been built and is cleared right after the run, so
    // the test's own allocations and checks do not fall under it.
    standin::FailNthAllocation(failing);
    EXPECT_EQ(pickora::RunPickerFrame(mainWindow, setup, faces), 0) << failing;
    standin::ResetAllocationFaults();
    EXPECT_TRUE(faces.faces.empty()) << failing;
    // The index is still 7, not -1: the buffers are obtained before ClearOutputs is called, so a
    // failure leaves the caller's values as they were.
    EXPECT_EQ(faces.index, 7) << failing;
    EXPECT_STREQ(faces.text, "caller") << failing;
    EXPECT_TRUE(faces.buffers.empty()) << failing;
    EXPECT_EQ(ond->edit_permission, 3);
    EXPECT_EQ(host->plan_writable, 5);
  }
}

TEST_F(PickerFrameTest, TheTakeOverSlotLeavesTheExcludedDatabaseOut) {
  const int kind = 7;
  auto slot = [&](int s) -> QualifiedDataBaseSlot& {
    // Maker slots lie behind the symbol kinds, one block per kind from kind 3 on. For kind 7 and
    // slot 5 the index is QUALIFIED_SYMBOL_KINDS + 4 * QUALIFIED_MAKER_SLOTS + 5.
    return table->slots[QUALIFIED_SYMBOL_KINDS + (kind - 3) * QUALIFIED_MAKER_SLOTS + s];
  };
  struct Case {
    int liftData, selected, excluded, flags;
    std::vector<int> used;
    int result, slotAfter;
    const char* why;
  };
  // With 0x80 the database in current is left out. In the third row slot 5 is both remembered and
  // excluded, so the search takes slot 1, the lowest used one. In the fourth nothing else is in
  // use: the result is 0, yet selected still becomes 5.
  const Case cases[] = {
      {5, 0, 5, 0, {5}, 32, 5, "without 0x80 the remembered slot is taken as it is"},
      {5, 0, 2, 0x80, {5}, 32, 5, "the remembered slot is not the excluded one"},
      {5, 0, 5, 0x80, {1, 5, 9}, 32, 1, "excluded: the first other used slot"},
      {5, 0, 5, 0x80, {5}, 0, 5, "excluded and no other slot in use"},
      {-1, 3, 4, 0x80, {3}, 32, 3, "no remembered slot: the selected one stays"},
  };
  for (const Case& c : cases) {
    memset(table.get(), 0, sizeof *table);
    for (int u : c.used) {
      slot(u).used = 1;
      snprintf(slot(u).name, sizeof slot(u).name, "Maker%i", u);
    }
    QualifiedKindState& k = table->kinds[kind];
    k.lift_data = c.liftData;
    k.selected = c.selected;
    k.current = c.excluded;
    EXPECT_EQ(pickora::PickRememberedQualifiedSlot(kind, c.flags), c.result) << c.why;
    EXPECT_EQ(k.selected, c.slotAfter) << c.why;
    // The name is expected to follow the slot when one was remembered. With lift_data -1 the name
    // is not checked, since the selection merely stays as it was.
    if (c.liftData >= 0) {
      EXPECT_EQ(std::string(k.name), "Maker" + std::to_string(c.slotAfter)) << c.why;
    }
  }
}

}  // namespace
}  // namespace pickoratest
