// The plan registry's shared settings, section [PlansLists] of the user settings file: the registry
// columns, the eight plan type sections, the volume texts and limits and the layout values of the
// drawn registry, with four text styles and a separator line of their own sections. The
// documentation module and the plan registry module read and write the same section with the same
// keys and defaults. Also the registry texts and kind labels, the registry's field selection and
// the dash of an empty cell.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "records/style_records.h"

namespace planregistry {

constexpr int kRegistryColumns = 15;
constexpr int kPlanTypes = 8;
constexpr int kNoColumn = 15;  // "ColumnSort%i" 15 names no column

#pragma pack(push, 1)
struct RegistryColumn {          // 41 bytes
  int32_t ColumnIs;
  char ColumnName[17];
  int32_t ColumnSort;            // the column (0..14) shown at this display position; 15 none
  double ColumnSize;             // units of 4 pixels in HTML
  double ColumnPlace;
};

struct PlanTypeSection {         // 101 bytes
  int32_t PlanTypeIs;
  char shortName[21];
  char PlanTypeName[72];
  int32_t PlanTypeSort;
};

// The live settings and their stored copy have this layout; the defaults are one such block.
struct PlansListsSettings {
  double ValueDelta;
  int32_t PageScape;
  int32_t PageStep;
  char ErrFileName[21];
  int32_t ContextEmblema;
  int32_t ContextRefresh;
  int32_t ContextName;
  int32_t PointX;
  int32_t PointY;
  int32_t StartPage;
  int32_t GenDlgClose;
  int32_t ElrendezSzerel;        // layout and mounting plans in one section (and one run order)
  int32_t TervtipusKulon;
  int32_t MindenValtozas;
  int32_t LeptekLapMeret;
  int32_t MindenLapMeret;
  int32_t MindenLapArany;
  int32_t MindenMezoUjLap;
  double HeaderDist;
  double FieldDist;
  double FieldDistXpl;
  double MainDist;
  double DataDist;
  RegistryColumn columns[kRegistryColumns];
  PlanTypeSection planTypes[kPlanTypes];
  char HeadLine[72];             // up to 71 characters
  char FittingPlans[72];
  char BreakPreText[72];
  char BreakPostText[72];
  char BreakSeparator[21];       // up to 20 characters
  int32_t MaxVolumePages;
  int32_t AutomatikBreak;
  int32_t NexVolumeNewPage;
  TextStyleData headerText;      // [PlanHeaderText]
  TextStyleData fieldText;       // [PlanFieldText]
  TextStyleData mainText;        // [PlanMainText]
  TextStyleData dataText;        // [PlanDataText]
  LineStyleData separatorLine;   // [PlanSeparatorLine]
  char templateName[260];        // the registry template file of the plan registry module
  char templatePath[260];
};
#pragma pack(pop)
static_assert(sizeof(RegistryColumn) == 41);
static_assert(sizeof(PlanTypeSection) == 101);
static_assert(sizeof(PlansListsSettings) == 2617);

// The defaults of the whole section, one block.
const PlansListsSettings& DefaultPlansListsSettings();
// The live settings (what dialogs change and runs use) and the stored copy (as last read or written).
PlansListsSettings& PlansLists();
PlansListsSettings& StoredPlansLists();

// Reads every key from the current settings file (common::UserIniPath()); the first call of a load
// starts from the defaults. With keep 1 a later call returns at once.
void LoadPlansListsSettings(int keep);
// The user's settings, then the project's own "UserSettings.ini" over them (the project folder
// "<projects>\<project>.All\"), read once per load unless `again`.
void LoadPlansListsForProject(bool again);
// Back to the state of a fresh load: the next load starts from the defaults.
void ForgetPlansListsSettings();

// Writes the whole format into the current settings file: each live value whose stored copy
// differs, or every value in the write-all mode (SetUserIniFile); the stored copy follows.
void SavePlansListsSettings();
// Every value of the format set into the file, which is written whole (read, changed in memory,
// written beside and renamed): its other sections stay, and a failure leaves the old file. False
// when the file could not be read or written.
bool SavePlansListsWhole(const char* path);
// The format read from another file (a registry template) over the live settings: a key the file
// lacks keeps its live value; numbers clamped and texts cut as on every read.
void ImportPlansListsSettings(const char* path);

// Two live values without a key of their own, from their defaults at each load of the module: the
// separator of the volume number texts shown, and the line style of the headings' frames.
struct PlansListsExtraValues {
  int separatorOn = 1;
  LineStyleData headingFrame = {0, 1, 4};
};
PlansListsExtraValues& PlansListsExtras();

// The column shown at display position 1..15: its index 0..14, or -1 (a switched-off column, 15, or
// a position outside).
int ShownRegistryColumn(const PlansListsSettings& settings, int position);

// The column number (plan type number) at display position `from` moved to position `to`, the
// numbers between shifting by one position; false, nothing moved, for a position outside 0..14
// (0..7).
bool ReorderRegistryColumn(PlansListsSettings& settings, int from, int to);
bool ReorderRegistryPlanType(PlansListsSettings& settings, int from, int to);

// 1 when field index n (0..254) is in the registry's field selection; 0 outside.
int IsRegistryFieldSelected(int n);
// Sets or clears field index n's bit of the registry's field selection (nothing outside 0..254).
void SetRegistryFieldSelected(int n, int selected);
// The text, or "   -" for an empty one, cut to size - 1.
void TextOrDash(char* out, size_t size, const char* text);

struct RegistryTexts {
  char pagesWord[6];
  char title[21];
  char facilityLabel[21];
  char fieldLabel[21];
  char madeOnLabel[12];
  char kindLabels[kPlanTypes][18];
};
// The registry texts, loaded from the plan texts once per load (the defaults without them).
const RegistryTexts& LoadRegistryTexts();

}  // namespace planregistry
