// The mounting-place template file (".Pls"): a field's places written as an INI file and read into
// the place table of another field or project. One "Place%i" section per place in list order after
// the [HeadLine] signature; keys are left out where the place holds its default, "#" stands for an
// emptied text and a missing key ("*" on reading) keeps the new place's placeholder.
//
// Both work on a table the caller hands in (the definition dialog's working copy), so a load is
// only kept when the caller keeps that copy. The writer puts the file in place whole or not at all.
#pragma once

#include <string>

#include "common/project/plan_data_records.h"

namespace schemora {

// What the file needs of the project: the current field, the field ids (1..255) and the text of
// an unnamed place.
struct PlaceTemplateProject {
  int currentField = 1;
  std::string (*fieldId)(int field) = nullptr;  // "" for a field without an id
  const char* unnamedName = "Nincs elnevezve...";
};

extern const char kPlaceTemplateSignature[];

// A place as the definition dialog creates one: the placeholders "./A" .. "./BJ" and "X%i", first
// numbers 1 (stored 0), empty functions, the unnamed name, element -1, planned, the given field
// and place number. The kind is left 0.
void FillNewPlace(MountingPlaceRecord& place, int field, int placeNumber, const char* unnamedName);

// The stored code of an IP text: byte 0 the first digit + 1 (0 for "X", clamped to 6), byte 1 the
// second + 1 (0 for "X", clamped to 9), byte 2 the additional letter A, B, C, D or F and byte 3
// the supplementary letter H, M, S, W or K, which may follow the digits directly. 0 when the text
// does not begin with "IP".
int ParsePlaceIpText(const char* text);

// The file's text for the places of `order` (table positions, in list order; positions past 255
// and places without a designation are left out, and the sections are numbered without gaps).
std::string PlaceTemplateText(const MountingPlaceRecord* table, int count, const int* order, int rows,
                              const PlaceTemplateProject& project);

// Writes the file whole beside the old one and puts it in its place; false leaves the old file.
bool WritePlaceTemplateFile(const char* path, const MountingPlaceRecord* table, int count, const int* order,
                            int rows, const PlaceTemplateProject& project);

enum class PlaceTemplateRead { Read, NotOpened, ForeignHeader };

struct PlaceTemplateLoad {
  PlaceTemplateRead result = PlaceTemplateRead::Read;
  int added = 0;      // places taken into free or appended records
  int renamed = 0;    // places that matched a place of the same designation and field
  bool tableFull = false;  // a place was skipped because the table holds more than 126 records
};

// Reads the file into the table (capacity records, *count in use). A place of the same designation
// and field (numbered above 0) only gets its designation and name; any other place takes the first
// record numbered 0 or a new record, but not while the table holds more than 126 records.
PlaceTemplateLoad ReadPlaceTemplateFile(const char* path, MountingPlaceRecord* table, int* count, int capacity,
                                        const PlaceTemplateProject& project);

// Where the template file was last chosen: User.ini [PlaceUserList] PlaceName (default
// "PlaceList.Pls") and PlacePath (default: the installation root + "ZarvoWin32\Template\"), read
// the first time it is asked for in a run.
struct PlaceTemplateLocation {
  char name[256] = {};
  char folder[256] = {};
};
const PlaceTemplateLocation& CurrentPlaceTemplateLocation();
// A successful choice: kept for the run and written to User.ini.
void StorePlaceTemplateLocation(const char* name, const char* folder);
// Forgets what was read, so that the next request reads User.ini again (a new run).
void ResetPlaceTemplateLocation();

}  // namespace schemora
