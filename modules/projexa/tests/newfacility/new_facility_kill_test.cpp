// The new facility's writers killed (SIGKILL) in the middle of their work: a child creates
// facility after facility as the command does (folder, project store, copies, field 1's store
// with its header) and reports each one done. Whenever the kill lands, every facility reported
// done is whole, and the one being made leaves no store that does not open.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>

#include <tabulon.h>

#include "common/project/project_store.h"
#include "facility/fields.h"
#include "facility/open_facility.h"
#include "newfacility/new_facility.h"
#include "newfacility/new_facility_fixture.h"

namespace projexatest {
namespace {

std::string NameOf(int round) {
  char name[16];
  snprintf(name, sizeof name, "K%04d", round);
  return name;
}

class NewFacilityKillTest : public NewFacilityFixture {
 protected:
  // One facility as 2011 makes it, without the dialogs: false when anything failed.
  bool MakeOne(int round) {
    const std::string name = NameOf(round);
    if (projexa::CreateLetesitFiles(nullptr, name.c_str()) != 1) return false;
    projexa::SetText(system.project_name, name.c_str());
    if (projexa::OpenCurrentFieldStore(nullptr) < 0) return false;
    common::ProjectStoreState& s = common::Stores();
    ResetCurrentFieldHeader();
    s.fieldHeader.state = 2;
    projexa::WriteFieldHeaderToFieldStore(s.fieldUnit);
    projexa::CloseCurrentField(nullptr, 0);
    return true;
  }

  // Rounds from `first` on in a child, killed `pause` microseconds after `killAfter` of them were
  // done; the rounds done, or -1 when it was not the kill that ended the child.
  int KillWhileCreating(int first, int killAfter, useconds_t pause) {
    int progress[2];
    if (pipe(progress) != 0) return -1;
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
      close(progress[0]);
      for (int round = first;; ++round) {
        const char done = 1;
        if (!MakeOne(round) || write(progress[1], &done, 1) != 1) _exit(2);
      }
    }
    close(progress[1]);
    int done = 0;
    char byte;
    while (done < killAfter && read(progress[0], &byte, 1) == 1) ++done;
    usleep(pause);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    while (read(progress[0], &byte, 1) == 1) ++done;
    close(progress[0]);
    return WIFSIGNALED(status) ? done : -1;
  }

  void CheckWhole(const std::string& name) {
    SCOPED_TRACE(name);
    const std::string folder = Projects(name + ".All\\");
    ASSERT_GE(DataBaseUnitOpen(9, (folder + name + ".Let").c_str(), 0), 0);
    char signature[64] = {0};
    DataBaseNameRead(9, 0, 1, signature, sizeof signature);
    EXPECT_STREQ(signature, kCurrentSignature);
    int length = 0, segments = 0;
    ProjectHeaderRecord h;
    DataBaseSegmensRead(9, 1, 1, 1, &h, sizeof h, &length);
    DataBaseGetSegmens(9, 2, 1, &segments, nullptr, 0);
    DataBaseUnitClose(9);
    EXPECT_EQ(length, 436);
    EXPECT_EQ(segments, 5);
    for (const SourceFile& f : CopyOrder()) EXPECT_EQ(ReadBytes(folder + f.name), "data of " + f.name) << f.name;
    ASSERT_GE(DataBaseUnitOpen(9, (folder + "MEZO_1\\Mezo.Dat").c_str(), 0), 0);
    memset(signature, 0, sizeof signature);
    DataBaseNameRead(9, 0, 1, signature, sizeof signature);
    FieldHeaderRecord f;
    memset(&f, 0, sizeof f);
    DataBaseSegmensRead(9, 0, 1, 1, &f, sizeof f, &length);
    DataBaseUnitClose(9);
    EXPECT_STREQ(signature, kFieldSignature);
    EXPECT_EQ(length, 454);
    EXPECT_EQ(f.state, 2);
  }

  // The facility the kill interrupted: whatever store it left opens.
  void CheckInterrupted(const std::string& name) {
    SCOPED_TRACE(name);
    for (const std::string& store : {Projects(name + ".All\\" + name + ".Let"), Projects(name + ".All\\MEZO_1\\Mezo.Dat")}) {
      if (!Exists(store)) continue;
      EXPECT_GE(DataBaseUnitOpen(9, store.c_str(), 0), 0) << store;
      DataBaseUnitClose(9);
    }
  }
};

TEST_F(NewFacilityKillTest, AKilledCreationLeavesEveryFinishedFacilityWhole) {
  Enter();
  int next = 1;
  for (int i = 0; i < 8; ++i) {
    const useconds_t pause = static_cast<useconds_t>((i * 37013) % 300000);
    SCOPED_TRACE("killed " + std::to_string(pause) + " us after a facility was done");
    const int done = KillWhileCreating(next, 1, pause);
    ASSERT_GE(done, 1) << "the child ended before the kill";
    for (int r = next; r < next + done; ++r) CheckWhole(NameOf(r));
    CheckInterrupted(NameOf(next + done));
    next += done + 1;
  }
  PostedCommands();
  Command(21004);
}

}  // namespace
}  // namespace projexatest
