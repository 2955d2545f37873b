// The setting of the new-facility tests: the project manager's fixture with a data folder
// "C:\Data\" holding a source set of the files a new facility copies, the common symbol table on
// the installation drive, and the dialogs of command 2011 queued as a user answers them.
#pragma once

#include <string>
#include <vector>

#include <tabulon.h>

#include "projexa_fixture.h"

namespace projexatest {

// The 44 files of a new facility in their copy order, and whether a missing one is asked about.
struct SourceFile {
  std::string name;
  bool asked;
};
inline std::vector<SourceFile> CopyOrder() {
  std::vector<SourceFile> out = {{"Keretek.Sta", false}};
  for (const char* m : {"Radadevo", "Egyvonal", "Elrendez", "Szekreny", "Keszulek", "Sorkapoc", "Kabelek", "Anyagok"}) {
    out.push_back({std::string(m) + ".Sta", false});
    out.push_back({std::string(m) + ".Ini", false});
    out.push_back({std::string(m) + ".Msf", true});
  }
  for (const char* stamp : {"AramElso_1", "Aram_2", "AramKesz_2", "AramKabel_2", "Egyvonal_1", "Egyvonal_2",
                            "Szerel_1", "Szerel_2", "Elrendez_1", "Elrendez_2", "Muszaki_1", "Muszaki_2",
                            "AdatLista_1", "AdatLista_2"})
    out.push_back({std::string(stamp) + ".Emb", true});
  out.push_back({"Lista_1.Emb", false});
  out.push_back({"Lista_2.Emb", false});
  out.push_back({"Cegjel.dat", true});
  out.push_back({"GrfSymbol.Dat", false});
  out.push_back({"Tabulon.Ini", false});
  return out;
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(f);
}

inline std::string ReadBytes(const std::string& path) {
  HANDLE f = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return "<missing>";
  std::string out;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(f, buffer, sizeof buffer, &got, nullptr) && got > 0) out.append(buffer, got);
  CloseHandle(f);
  return out;
}

inline bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

class NewFacilityFixture : public ProjexaFixture {
 public:
  void SetUp() override {
    ProjexaFixture::SetUp();
    strcpy(system.data_folder, "C:\\Data\\");
    strcpy(system.centre_folder, "C:\\Central\\");
    CreateDirectoryA("C:\\Data", nullptr);
    CreateDirectoryA("C:\\Central", nullptr);
    for (const SourceFile& f : CopyOrder()) WriteBytes("C:\\Data\\" + f.name, "data of " + f.name);
    CreateDirectoryA("C:\\ZarvoWin32", nullptr);
    WriteBytes("C:\\ZarvoWin32\\QmSymbl.dat", "common symbols");
    strcpy(ond->user_name, "Kiss Anna");
    strcpy(ond->boss, "Boss B");
    strcpy(ond->first_designer, "Designer D");
    strcpy(ond->controller, "Controller C");
    strcpy(ond->editor, "Editor E");
  }

  static std::string Projects(const std::string& tail) { return "C:\\Projects\\" + tail; }

  // The name dialog with the name typed and OK, then the creation dialog, which runs by itself.
  static void QueueNameAndCreation(const std::string& name) {
    standin::ui::AnswerNextDialog("LetesitmenyNameBox", IDOK, {standin::ui::TypeText(2002, name)});
    standin::ui::AnswerNextDialog("MadeLetesitmenyBox", 0, {});
  }

  // The main dialog clicking 2011 with the later dialogs queued behind it.
  void RunNewFacility(const std::function<void()>& queueLater,
                      std::vector<standin::ui::ControlAction> after = {}) {
    std::vector<standin::ui::ControlAction> actions = {standin::ui::ClickOn(2011)};
    for (auto& a : after) actions.push_back(a);
    standin::ui::AnswerNextDialog("ApplDialogBox", IDOK, actions);
    queueLater();
    Command(21001);
  }

  // The message boxes of the module's library shown, by string id, in order.
  std::vector<int> Messages() {
    std::vector<int> out;
    for (const hubrix_double::Call& c : hubrix_double::Calls())
      if (c.name == "StrovanBoxQuestion") out.push_back(static_cast<int>(c.numbers[2]));
    return out;
  }
};

}  // namespace projexatest
