// The identity of a certified (qualified) database and its data versions as the identity dialogs
// of the master-data modules show them: the 1161-byte identity record, the 252-byte version
// entries read into a buffer with room for one more, the texts of the version list, the rule of a
// new version (a description of at least 12 characters, one version a day), and the version list
// dialog "QualifiedDataBaseVersionsBox" (list 1651, "DataVersionsLists").
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include <windows.h>

namespace datascope {

#pragma pack(push, 1)
// Segment 8 of the header element (1161 bytes). The maker name, the title and the company are
// stored scrambled; texts end with a zero within their width.
struct IdentityRecord {
  char tag[6];              // "V10.0"
  char makerName[24];       // 1617
  char title[128];          // 1668
  char company[128];        // 32101
  char postalCode[20];      // 32102
  char city[72];            // 32103
  char street[72];          // 32104
  char webSite[72];         // 32105
  char contact[72];         // 32106
  char mail[72];            // 32107
  char phone[20];           // 32108
  char service[72];         // 32109: who issues the versions
  char mail2[72];           // 32110
  char phone2[20];          // 32111
  int32_t versionCount;     // entries of the version list (segment 11); 32112 shows "V-%04i"
  SYSTEMTIME latestRelease; // UTC time of the latest released version
  char dateText[20];        // 32115: date of the current version
  char description[72];     // 32117: description of the current version
  char costMaker[33];       // 32118: maker name for the cost data of new elements
  char articlePrefix[6];    // 32119: prefix of the article codes "X-%s-%05i"
  int32_t logoSize;         // bytes of the logo in segment 9, 0 without logo
  int32_t logoHandle;       // the loaded logo in memory; the stored record repeats the size here
  int32_t logoWidth;        // pixels
  int32_t logoHeight;       // pixels
  uint8_t reserved[144];
};
// One entry of the version list (segment 11, 252 bytes); entry i is version "V-%04i".
struct VersionEntry {
  SYSTEMTIME released;      // UTC
  char dateText[20];
  char description[72];
  char service[72];
  uint8_t reserved[72];
};
#pragma pack(pop)
static_assert(sizeof(IdentityRecord) == 1161, "identity record");
static_assert(offsetof(IdentityRecord, postalCode) == 286, "postal code");
static_assert(offsetof(IdentityRecord, service) == 686, "service");
static_assert(offsetof(IdentityRecord, versionCount) == 850, "version count");
static_assert(offsetof(IdentityRecord, dateText) == 870, "date text");
static_assert(offsetof(IdentityRecord, description) == 890, "description");
static_assert(offsetof(IdentityRecord, costMaker) == 962, "cost maker");
static_assert(offsetof(IdentityRecord, articlePrefix) == 995, "article prefix");
static_assert(offsetof(IdentityRecord, logoSize) == 1001, "logo size");
static_assert(offsetof(IdentityRecord, logoWidth) == 1009, "logo width");
static_assert(sizeof(VersionEntry) == 252, "version entry");
static_assert(offsetof(VersionEntry, description) == 36 && offsetof(VersionEntry, service) == 108, "entry texts");

constexpr int kMinVersionDescription = 12;
constexpr int kVersionListControl = 1651;

// A fixed-width text of a record as a string (no terminator needed within the width).
std::string FieldText(const char* field, size_t width);
// "V-%04i".
std::string VersionNumberText(int number);

// The version list of the database on the unit: `count` entries (a count below 0 is 0) read into
// a buffer of count * 252 + 504 bytes, so that room for a new entry exists. False when the list
// could not be read (then there is no list: the dialog shows its placeholders).
bool LoadIdentityVersions(int unit, int count, std::vector<VersionEntry>* versions);

// The text of a cell of the version list: the number, the date, the description and the service;
// without a list "<Date>", "<Context>" and "<Service>".
std::string VersionCellText(const std::vector<VersionEntry>* versions, int row, int column);

// Why a new version is refused, or kNewVersionAccepted: a description shorter than 12 characters;
// a release today, the last recorded version's date text or the dialog's date text being today's
// (compared over the length of today's text).
enum NewVersionCheck { kNewVersionAccepted = 0, kDescriptionTooShort = 1, kReleasedToday = 2 };
NewVersionCheck CheckNewVersion(const char* description, size_t descriptionWidth, const std::string& today,
                                const char* lastDate, size_t lastDateWidth, const char* shownDate, size_t shownWidth);
// The message of a refusal.
const char* NewVersionRefusalText(NewVersionCheck check);

// The version list dialog over the versions (null: no list), placed right of the anchor control;
// its template and column titles (strings 20801..20804) from the resources. The selected row is
// the remembered one while it lies below the count, else the first. 0.
int ShowIdentityVersionsBox(HWND parent, int anchorControl, HINSTANCE resources, const std::vector<VersionEntry>* versions);

}  // namespace datascope
