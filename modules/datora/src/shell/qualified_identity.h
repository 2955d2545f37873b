// Qualified and manufacturer databases: the identity record (maker data, logo, owner code,
// version list) in the header element of their stores, the identity dialog and its new version,
// the creation of a new database, the logo and the sources of a take-over.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include <windows.h>

#include "libs/datascope/qualified_versions.h"

namespace datora {

// The identity record and the version entries are the data-scope library's, shared with the
// other modules' identity dialogs.
using datascope::IdentityRecord;
using datascope::VersionEntry;

// Header segments of a qualified or manufacturer store.
constexpr int kQualifiedHeaderSegments = 15;
constexpr int kMarkerSegment = 6;
constexpr int kOwnerCodeSegment = 7;
constexpr int kIdentitySegment = 8;
constexpr int kLogoSegment = 9;
constexpr int kVersionSegment = 11;
constexpr int kMakerNameChars = 23;
// A logo file above this size is not read (the central library believes no larger logo).
constexpr long kMaxLogoBytes = 4L * 1024 * 1024;

// Identity dialog controls.
enum IdentityControl {
  kMakerNameItem = 1617, kTitleItem = 1668, kFirstAddressItem = 32101, kLastAddressItem = 32111,
  kServiceItem = 32109, kVersionNumberItem = 32112, kNewVersionButton = 32113, kVersionListButton = 32114,
  kDateItem = 32115, kTodayButton = 32116, kDescriptionItem = 32117, kCostMakerItem = 32118,
  kArticlePrefixItem = 32119, kOwnerCodeItem = 3200, kLogoButton = 2076, kLogoBox = 4104, kFileNameItem = 1846,
  kStoreDataButton = 1237, kNewDataBaseButton = 1614
};

// Rights of this installation on the database shown.
enum IdentityRight { kViewer = 0, kEditor = 1, kOwner = 2 };

// The state of the identity dialog (one at a time).
struct IdentityState {
  IdentityRecord record = {};
  char makerName[25] = {0};
  char ownerCode[12] = {0};   // six characters; scrambled over 11 bytes when written
  int rights = kViewer;
  bool creating = false;      // a new database is being made
  bool logoPending = false;   // a logo was chosen in the dialog and is written on save
  char logoPath[MAX_PATH] = {0};
  HBITMAP logo = nullptr;
  std::vector<VersionEntry> versions;
  bool versionList = false;   // the version list could be read (else the list shows placeholders)
  bool versionAdded = false;
  int kind = 0;               // master-data kind of the database
  int unit = 0;               // its open unit (not in creation mode)
  std::string createdFile;    // the file the last creation wrote
};
IdentityState& Identity();

// True for the standard databases of the system's maker (kinds 1 to 3 and 12).
bool IsStandardKind(int kind);
// The database name the store data button (1237) shows: "Zarvo-Standard-" and the kind's store base
// name for kinds 1..3 and 10, "Zarvo-Standard-Optical" for kind 12, else the maker, "-" and the base.
std::string IdentityStoreName(int kind, const char* makerName);
// The kind's database file: manufacturers folder + maker name + "-" + kind word + ".Msf".
std::string QualifiedFileName(HWND owner, int kind, const char* makerName);
// The default identity of a new database of the kind.
void FillDefaultIdentity(int kind, IdentityRecord* record);

// The maker name of a new manufacturer database: 1 to 23 characters, none of "\"?*\\/:|-", "<",
// ">" or control characters. False after the forbidden-character text.
bool CheckMakerName(HWND owner, const char* name);

// Shows the identity of the open qualified or manufacturer database of the current kind; the
// dialog's result, 0 when the identity could not be read.
int QualifiedDataBaseIdentityDlg(HWND owner);
// Creates a new qualified or manufacturer database of the kind through the identity dialog: 1
// when the dialog created it.
int CreateQualifiedDataBase(HWND owner, int kind);
// Writes the store of a new database from the identity state under the name the central library
// gives it: 1 when every step succeeded.
int WriteNewQualifiedDataBase(HWND owner, int kind);
// The same into the file: the store is written beside it and renamed when whole; an existing
// file is never replaced. 1 when written.
int WriteQualifiedStore(HWND owner, int kind, const std::string& file);
// Saves the identity state into the open unit: 1 when every write succeeded.
int SaveQualifiedIdentity(int unit);
// The new version of the identity dialog: 1 when added.
int AddQualifiedVersion(HWND dialog);
// Loads a logo file: with store set the file goes whole into segment 9 of the unit and its size
// into the identity record, else it becomes the dialog's pending logo. 0 done, 1 refused.
int LoadIdentityLogo(HWND owner, int unit, const char* file, bool store);
// The databases that can be the source of a take-over into the current store.
int GetTakeOverSourceFlags(HWND owner, int manufacturerIndex);

}  // namespace datora
