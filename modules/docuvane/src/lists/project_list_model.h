// What the project lists list: the facility, its fields with their states and the mounting
// places of the planned fields with the dates and latest changes of their plans, as a source
// that the text list and the dBase tables walk. The module's source reads the project and field
// stores (project_list_source.h); the tests give their own.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

namespace docuvane {

constexpr int kCommonPlansField = 255;

// The stamp of one page list as the lists take it.
struct ListPlanInfo {
  bool hasPages = false;
  std::string date;         // the plan date
  int latest = 0;           // index of the latest change entry: 1..32, 0 none
  std::string letters;      // that entry's letters (at most 4)
  std::string changeDate;   // and its date
};

struct ListFacility {
  std::string projectName;
  std::string name1, name2;
  std::string designer;
};

struct ListField {
  int number = 0;        // 1..255
  uint8_t state = 0;     // 0 no field, 1 displayed, 2 planned
  std::string signName;  // the project's field sign and the field's name
  std::string name1, name2;
  std::string designer;
  int32_t cableStart = 0;
  int16_t emblemField = 0;  // the field whose title block this one uses, 0 its own
};

struct ListPlace {
  int owner = 1;               // the owning field (a place of field 0 counts as field 1)
  bool planned = false;
  uint8_t panelKind = 0;       // 2, 3 panelled; 4, 5 small-panelled
  std::string designation;     // without the place sign
  std::string signDesignation; // with it
  std::string name;
  ListPlanInfo arrangement, mounting;  // the place's arrangement and mounting drawings
};

class ProjectListSource {
 public:
  virtual ~ProjectListSource() = default;
  // Before a walk: the field the user works on remembered (its store closed when it is planned);
  // after it: that field current again.
  virtual void BeginWalk() = 0;
  virtual void EndWalk() = 0;
  virtual ListFacility Facility() = 0;
  // A field as the project store has it (no store opened).
  virtual ListField Field(int number) = 0;
  // Makes a planned field current with its store open; false leaves the field out.
  virtual bool OpenField(int number) = 0;
  // The open field's logical plans (kinds 1-4).
  virtual ListPlanInfo LogicalPlans() = 0;
  // The open field's mounting places in index order, with their drawings.
  virtual std::vector<ListPlace> Places() = 0;
  virtual void CloseField() = 0;
};

// The texts the lists write (plan and module strings with their built-in defaults).
struct ProjectListTexts {
  std::string fieldListTitle = "L\xE9tes\xEDtm\xE9ny mez\xF5 lista:......";                          // plan 212
  std::string placeListTitle = "Mez\xF5 szerel\xE9shely lista:......";                               // plan 213
  std::string unusedPlannedTitle =
      "Azon 'Tervezett' mez\xF5k, amelyek egyik szerel\xE9shelyhez sem rendeltek:..........";        // plan 214
  std::string usedUnlistedTitle = "Azon mez\xF5k, amelyek valamely szerel\xE9shelyhez rendeltek, de nincsenek a "
                                  "mez\xF5 list\xE1n megadva:..........";                             // plan 215
  std::string unusedDisplayedTitle =
      "Azon 'Megjelen\xEDtett' mez\xF5k, amelyek egyik szerel\xE9shelyhez sem rendeltek:..........";  // plan 217
  std::string facilityLabel = "L\xE9tes\xEDtm\xE9ny:......";  // plan 88
  std::string designerLabel = "Tervez\xF5:....";              // plan 216
  std::string emblemFormat = "(Pecs\xE9t a %i. mez\xF5" "ben)......";  // plan 224
  std::string fieldKinds[3] = {"Szabad", "Nyilv\xE1ntartott", "Tervezett"};
  std::string placePlanned = "Tervezett...";
  std::string placeDisplayed = "Megjelen\xEDtett.";
  std::string panel = "Paneles..";
  std::string smallPanel = "Kispaneles....";
};

// The six characters and the date of a plan's change: "  -   " and the plan date without a change
// entry, " /" and the entry's letters in four characters and its date with one, "  -   " alone for
// an index outside 0..32.
std::string PlanChangeText(const ListPlanInfo& plan);

}  // namespace docuvane
