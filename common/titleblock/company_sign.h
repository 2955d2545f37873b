// The company sign: the three lines that identify the design office (company name, town line with
// the postal code, street address) in the footers of the lists and the plan registry. It lives per
// project in "Cegjel.dat" of the project folder, which the title-block editor writes too.
//
// "Cegjel.dat" is exactly 63 bytes, no head: three Windows-1250 texts of 21 bytes at 0, 21 and 42,
// each zero-terminated and zero-filled; a text of 21 characters fills its field without a
// terminator. In memory each text has 22 bytes, so that it stays terminated.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>

namespace common {

#pragma pack(push, 1)
struct CompanySignRecord {  // 63 bytes, "Cegjel.dat" as stored
  char company[21];
  char town[21];
  char street[21];
};
#pragma pack(pop)
static_assert(sizeof(CompanySignRecord) == 63, "Cegjel.dat is 63 bytes");
constexpr char kCompanySignFile[] = "Cegjel.dat";

// The texts held by this library (the defaults until a file was read: empty unless set).
struct CompanySignTexts {
  char company[22] = {0};
  char town[22] = {0};
  char street[22] = {0};
};
CompanySignTexts& CompanySign();
// The texts put back to the defaults (a module load, the tests).
void ResetCompanySign();
// Sets the defaults that ResetCompanySign puts back (each cut to 20 characters).
void SetCompanySignDefaults(const char* company, const char* town, const char* street);

// The file's path in that folder (a project, list or scope folder; with or without the closing
// backslash).
std::string CompanySignPath(const char* folder);

// Makes the held texts current from "Cegjel.dat" of the folder (opened for shared reading). A
// missing file is created with the held texts; a short file overlays only the bytes it has; a file
// that cannot be read leaves the texts as they were.
void LoadCompanySignFile(const char* folder);
// Writes the held texts into "Cegjel.dat" of the folder, whole or not at all (beside it, then
// renamed); false when it could not be written (the older file stays).
bool SaveCompanySignFile(const char* folder);

}  // namespace common
