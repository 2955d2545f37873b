// The options of the plan registry ("RajzjegyzekBox"), kept in the project settings and edited in
// a copy while the dialog is open, and the registry file they name.
#pragma once

#include <stdint.h>

#include <string>

struct ProjectSettingsRecord;

namespace planregistry {

enum RegistryOutputKind { kRegistryText = 1, kRegistryDbase = 2, kRegistryHtml = 3 };

struct RegistryOptions {
  int scope = 0;               // 0 current field, 1 selected fields, 2 all fields
  int newPagePerField = 0;
  int outputKind = kRegistryText;
  char fileName[21] = {0};     // without extension, at most 20 characters
  int inFieldFolder = 0;       // 1 the field folder, 0 the project folder
  int linesPerPage = 60;       // 10..256
  int formFeed = 0;
  uint8_t flags = 0;           // bit 0: selected pages only
};

// The options as stored: a stored output kind outside 1..3 (0 of a new project) is text; the lines
// per page kept within 10..256; the file name cut to 20 characters.
RegistryOptions LoadRegistryOptions(const ProjectSettingsRecord& settings);
// The options into the settings record.
void StoreRegistryOptions(const RegistryOptions& options, ProjectSettingsRecord& settings);
// The output kind's extension: ".Txt", ".Dbf", ".Html".
const char* RegistryExtension(int outputKind);
// The registry file: the name and extension in the field folder (MakeFieldFilePath), else
// "<projects><project>.All\<name><extension>".
std::string MakeRegistryFileName(const RegistryOptions& options);

}  // namespace planregistry
