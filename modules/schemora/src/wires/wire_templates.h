// Wire template files (".Wls"): the wire types of a plan exported into a flat file and imported
// into another plan. The file is the 53-byte header (the 52 characters of kWireTemplateHeader and
// a zero) followed by 177-byte wire type records, as they lie in the plan wire table, up to the
// end of the file; a final piece shorter than a record is ignored. The last file's name and folder
// are kept in "WireUserList" of User.ini ("WireName", "WirePath").
#pragma once

#include <string>

#include <windows.h>

namespace schemora {

constexpr char kWireTemplateHeader[] = "Brinvexo_STROVAN Windows'95/'98/NT V7.00 Wire Stamp:";
constexpr int kWireTemplateHeaderBytes = 53;
constexpr int kWireTemplateNameBytes = 257;

struct WireTemplateSettings {
  bool read = false;
  char name[kWireTemplateNameBytes] = {};    // WireName
  char folder[kWireTemplateNameBytes] = {};  // WirePath
  char storedName[kWireTemplateNameBytes] = {};
  char storedFolder[kWireTemplateNameBytes] = {};
};
WireTemplateSettings& WireTemplates();

// Reads "WireName" (default "WireList.Wls") and "WirePath" once per module run; an empty folder
// is the installation root + "ZarvoWin32\Template\".
void ReadWireTemplateSettings();
void StoreWireTemplateSettings();
// The file dialog (button text: 1830 load, 1831 save); non-zero when a file was chosen, whose
// name and folder then replace the remembered ones.
int ChooseWireTemplateFile(HWND owner, int buttonTextId);
// 0 when a file was read (also when a full table cut it short), 1 when cancelled or refused.
int LoadWireTemplate(HWND owner);
void SaveWireTemplate(HWND owner);

// The two halves after the file dialog, on a path: the import (0 read, 1 refused, with the
// messages of a refusal or a full table) and the export (true when the file is in place).
int ImportWireTemplateFile(HWND owner, const std::string& path);
bool ExportWireTemplateFile(const std::string& path);
// The file's bytes for an export of the current table: the header and the records in number order.
std::string WireTemplateBytes();

}  // namespace schemora
