// The setting of the attached documents' tests: the module entered on project "Proj" (its
// folder "C:\Projects\Proj.All\"), the entry block of the list taken, the texts and icons of the
// first dialog loaded, the file types ".dsh" (an icon file of its own) and ".note" (its files
// their own icons) in the file-type registry, and document files in the project's "Doc\" folder.
#pragma once

#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>

#include "../frame/frame_fixture.h"
#include "documents/document_list.h"

namespace planoratest {

class DocumentsFixture : public FrameFixture {
 public:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    planora::Documents() = planora::DocumentList();
    entries.assign(planora::kMaxDocuments + 1, planora::DocumentEntry{});
    planora::DocumentList& d = planora::Documents();
    d.entries = entries.data();
    planora::LoadDocumentTexts();
    planora::LoadDocumentIcons();
    strcpy(d.projectFolder, planora::MakeProjectFolderText().c_str());
    planora::EmptyDocumentRecord(d.record);
    SetClassValue(".dsh", "Zarvo.Datasheet");
    SetClassValue("Zarvo.Datasheet", "Datasheet file");
    SetClassValue("Zarvo.Datasheet\\DefaultIcon", "C:\\ZarvoWin32\\Icons\\sheet.ico,2");
    SetClassValue(".note", "Zarvo.Note");
    SetClassValue("Zarvo.Note", "Note");
    SetClassValue("Zarvo.Note\\DefaultIcon", "%1");
    CreateDirectoryA("C:\\ZarvoWin32\\Icons", nullptr);
    WriteHostFile("C:\\ZarvoWin32\\Icons\\sheet.ico", "icon");
    CreateDirectoryA("C:\\Projects\\Proj.All\\Doc", nullptr);
  }
  void TearDown() override {
    planora::DestroyDocumentIcons();
    planora::Documents().entries = nullptr;
    if (planora::Documents().storeOpen) DataBaseUnitClose(planora::kDocumentUnit);
    planora::Documents() = planora::DocumentList();
    FrameFixture::TearDown();
  }

  // The default value of "Software\Classes\<key>" under HKEY_LOCAL_MACHINE.
  static void SetClassValue(const std::string& key, const std::string& value) {
    HKEY opened = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, ("Software\\Classes\\" + key).c_str(), 0, nullptr,
                              REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &opened, &disposition),
              ERROR_SUCCESS);
    RegSetValueExA(opened, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
    RegCloseKey(opened);
  }
  static void WriteHostFile(const std::string& path, const std::string& bytes) {
    HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    if (!bytes.empty()) WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(f);
  }
  // A document of the list at the index (the order list's element given), filled from its file.
  void AddEntry(int index, int element, const char* name, int position, const char* file, const char* folder = "Doc\\",
                int relative = 1, int page = 1) {
    planora::DocumentList& d = planora::Documents();
    planora::DocumentEntry& e = d.entries[index];
    memset(&e, 0, sizeof e);
    strcpy(e.name, name);
    e.position = static_cast<int16_t>(position);
    e.page = static_cast<int16_t>(page);
    strcpy(e.stamp1, "?");
    planora::FillDocumentEntry(file, folder, relative, index);
    d.order[index] = static_cast<int16_t>(element);
    if (index >= d.count) d.count = index + 1;
  }
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (int i = 0; i < planora::Documents().count; ++i) out.push_back(planora::Documents().entries[i].name);
    return out;
  }
  std::vector<int> Order() {
    const planora::DocumentList& d = planora::Documents();
    return std::vector<int>(d.order, d.order + d.count);
  }
  // The store "Document.Dat" of field 1 made and opened for writing as unit 15, as the registry
  // engine opens it.
  void OpenStore() {
    const short levels[] = {1, 128, 0};
    ASSERT_EQ(DataBaseUnitNewOpen(planora::kDocumentUnit, kStorePath, levels), 0);
    DataBaseNameWrite(planora::kDocumentUnit, 0, 1, "Document data for Brinvexo STROVAN V7.10");
    planora::DocumentList& d = planora::Documents();
    d.storeOpen = 1;
    d.editable[0] = d.editable[1] = 1;
  }
  static constexpr const char* kStorePath = "C:\\Projects\\Proj.All\\MEZO_1\\Document.Dat";

  std::vector<planora::DocumentEntry> entries;
};

}  // namespace planoratest
