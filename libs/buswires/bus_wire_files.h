// The bus-wire group template (".BusWireGroup": the groups) and the bus-wire stamp (".Bus": the
// groups and the bus wires), INI files written and read key by key through the profile functions,
// and the last folder and file name of each in "User.ini". Reading merges by name into the plan's
// table in memory; the dialog's Cancel undoes it.
#pragma once

#include <windows.h>

namespace buswires {

extern const char kBusWireGroupTemplateHead[];  // [HeadLine] BusWireGroupHead
extern const char kBusWireStampHead[];          // [HeadLine] BusHead

// The settings of one file kind: the folder (with its closing backslash) and the file name, as
// read from "User.ini" and as last stored there.
struct BusWireFileSetting {
  char folder[256] = {};
  char file[256] = {};
  char storedFolder[256] = {};
  char storedFile[256] = {};
  bool loaded = false;
};
BusWireFileSetting& BusWireGroupTemplateSetting();
BusWireFileSetting& BusUserListSetting();
// Read once per module load; an empty folder is the installation root + "ZarvoWin32\Template\".
void LoadBusWireGroupTemplateSettings();
void SaveBusWireGroupTemplateSettings();
void LoadBusUserListSettings();
void SaveBusUserListSettings();
// The full path of a setting: folder + file name.
void BusWireFilePath(const BusWireFileSetting& setting, char* out, int size);

// The common file dialog on the setting's folder and name; non-zero when a file was chosen (it
// then replaces the setting in memory). okTextId: the central library's 1830 read, 1831 write.
int ChooseBusWireGroupTemplateFile(HWND owner, int okTextId);
int ChooseBusWireStampFile(HWND owner, int okTextId);

// The group sections "GroupID%i" of the groups in group order.
void WriteBusWireGroupSections(const char* path);
// The group sections of a file merged into the table: a group of a used name takes the flags and
// the line style, another one a free slot (the no-room message once per file when none is left).
void ReadBusWireGroupSections(HWND owner, const char* path);

// Whole files: the old one deleted, the head line and the sections written. 1 written.
int WriteBusWireGroupTemplateFile(const char* path);
int WriteBusWireStampFile(const char* path);
// The files read with their messages (984 cannot be opened, the foreign-template text, 23003 a
// foreign stamp, 61 no slot left). 1 read, 0 refused with the table unchanged.
int ReadBusWireGroupTemplateFile(HWND owner, const char* path);
int ReadBusWireStampFile(HWND owner, const char* path);

// The buttons: 32125 / 32124 of the groups dialog, 32101 / 32102 of the list dialog (the file
// chosen, the overwrite question 983, the file and the dialog's lists refreshed).
void ExportBusWireGroupTemplate(HWND groupsDialog);
void ImportBusWireGroupTemplate(HWND groupsDialog);
void ExportBusWireStamp(HWND listDialog);
void ImportBusWireStamp(HWND listDialog);

}  // namespace buswires
