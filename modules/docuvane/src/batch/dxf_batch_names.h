// Where a batch DXF run writes its files and how it names them: section [DXF_Files] of User.ini
// (the folder, the project folder switch, the field, plan and place parts), and the path of a page:
//   <folder>[<project>\]<field part>\<plan part>[GOST letter][place or plan part]-<page>.Dxf
// Every generated part is made a plain file name (no separators, drive letters, wildcards, control
// bytes, leading or trailing dots and blanks), and a path that would still leave the chosen folder
// is refused.
#pragma once

#include <stddef.h>

#include <string>

namespace docuvane {

struct DxfBatchSettings {
  char sDXFPath[256] = {0};   // the output folder; the parts are appended to it directly
  int bProjetName = 1;        // a folder named after the project
  char sDXFField[17] = {0};   // the user's field word
  int bFieldMod = 0;          // 0 the field word, 1 the user's word, 2 the field's designation
  int bPlanMod = 0;           // 0 the standard plan names, 1 the page's own, 2 the user's
  int bPlaceMod = 0;          // 0 "=" field "+" place, 1 "-" field "-" place, 2 the list entry number
  char sDXFPlan[8][17] = {};  // the user's plan names by plan name index
};

struct DxfBatchNames {
  DxfBatchSettings settings;  // as the dialog changes them
  DxfBatchSettings stored;    // as last read or written: only changed keys are written
  char fieldWord[18] = "Mezo";
  char planNames[8][18] = {};  // the standard plan names (plan strings 190..197)
};
DxfBatchNames& DxfNames();

// The defaults (the field word and plan names from the plan strings, the folder when empty), then
// the keys of [DXF_Files].
void LoadDxfBatchSettings();
// Every key whose value differs from the stored copy.
void SaveDxfBatchSettings();

// The plan name index of a plan kind: 1..4 -> 1, 10 -> 2, 8 -> 3, 6 -> 4, 12 -> 5, 18 -> 6,
// 20 -> 7, others 0.
int PlanNameIndex(int planKind);

// What a page's name is made of.
struct DxfPageNaming {
  const char* project = "";
  int field = 1;
  const char* fieldDesignation = "";  // the field's id ("AE.01")
  int planKind = 2;
  const char* ownPlanName = "";       // the page's plan name of its stamp data
  const char* placeName = "";         // the current mounting place's designation
  int placeEntry = 0;                 // the page list entry number of a place page
  int technicalPlan = 0;
  int page = 1;
  int pageOffset = 0;
  bool gost = false;
};

// A generated part as a plain file name: "\", "/", ":", "*", "?", """, "<", ">", "|" and control
// bytes become "_", and so do leading and trailing dots and blanks.
std::string PlainNamePart(const std::string& part);
// True when `path` lies inside `folder` once its "." and ".." steps are resolved.
bool IsInsideFolder(const std::string& folder, const std::string& path);

// "<folder>[<project>\]<field part>\", or "" when it would leave the folder.
std::string BatchFieldFolder(const DxfBatchSettings& s, const DxfBatchNames& names, const DxfPageNaming& page);
// The page's full path, or "" when it would leave the folder.
std::string BatchDxfPath(const DxfBatchSettings& s, const DxfBatchNames& names, const DxfPageNaming& page);

// The naming of the current field's page `page` of the current page list, from the module state
// (project, field id, plan kind, stamp data, mounting place, page offset, GOST switch).
DxfPageNaming CurrentPageNaming(int page);
// The current field's folder of a run, made when missing. 1, or 0 after message 80 with the folder
// (a folder that cannot be made, or a name that would leave the chosen folder).
int MakeBatchFieldFolder(void* owner);
// The full path of the current list's page `page` into out; false (nothing written) when the name
// would leave the chosen folder.
bool MakeBatchDxfFileName(int page, char* out, size_t size);

}  // namespace docuvane
