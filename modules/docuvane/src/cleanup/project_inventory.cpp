// The project folder inventory and its catalogue (see project_inventory.h).
#include "cleanup/project_inventory.h"

#include <stdio.h>
#include <string.h>

#include <unordered_map>

#include <tabulon.h>

#include "common/devices/device_model.h"
#include "common/fieldfiles/cable_file.h"
#include "common/masterdata/masterdata_files.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_source.h"
#include "common/pages/technical_plan_store.h"
#include "common/project/plan_data_records.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "common/titleblock/stamp_data.h"
#include "core/docuvane_state.h"
#include "libs/planregistry/document_store.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

namespace docuvane {

namespace {

// The first record of each folded full path, for the catalogue's look-ups.
std::unordered_map<std::string, size_t>& InventoryPathIndex() {
  // A function-local static, built at the first call. ResetProjectInventory empties it together
  // with the records, because its values are positions in that vector.
  static std::unordered_map<std::string, size_t> index;
  return index;
}

// Makes the key under which paths are stored and looked up. Just a to z are raised ('a' 97 becomes
// 'A' 65); accented letters keep their bytes, so two spellings that differ in the case of an
// accented letter are different keys.
std::string InventoryFoldedPath(const std::string& path) {
  std::string out = path;
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return out;
}

// Any nonzero stop value counts, whether it also closes the dialog or not. The long loops poll
// this, so a stop takes effect at the next pass.
bool InventoryStopped() { return Cleanup().stop.load() != 0; }

// Writes the grouped number and its unit into one dialog control; without a dialog it does
// nothing, so the counting code can call it freely.
void ShowCleanupCount(int control, int32_t value, const char* unit) {
  CleanupState& c = Cleanup();
  if (!c.dialog) return;
  char number[48];
  FormatGroupedNumber(number, value, sizeof number);
  char text[96];
  snprintf(text, sizeof text, "%s %s", number, unit);
  SetDlgItemTextA(c.dialog, control, text);
}

// ---- Material list files ----

struct MaterialListLayout {
  // Matched against the start of the file with its terminating zero, so a longer text with the
  // same beginning does not match.
  const char* header;
  size_t size;
  size_t names;  // offset of the first of the three 22-byte names
};
// The versions differ in where the names begin: 1574, 638 or 812. The three names take 66 bytes
// from there, so they end at 1640, 704 and 878, inside each layout's size.
constexpr MaterialListLayout kMaterialListLayouts[] = {
    {"Brinvexo STROVAN V9.10 Anyaglista file!", 2302, 1574},
    {"Brinvexo STROVAN V6.00 Anyaglista file!", 858, 638},
    {"Brinvexo STROVAN V7.00 Anyaglista file!", 1048, 812},
};
// The largest of the three layouts: one read of this length reaches the names of each version, and
// whatever follows in a longer file is not looked at.
constexpr size_t kMaterialListBytes = 2302;
// One leading byte that is not part of the name, then at most 58 bytes of text.
constexpr size_t kListStateBytes = 59;

// Copies the 22 bytes whole and forces the last to zero, so a name that fills its slot is cut to
// 21 characters instead of running on into the next one.
void TakeMaterialListName(char (&name)[22], const unsigned char* from) {
  memcpy(name, from, sizeof name);
  name[sizeof name - 1] = 0;
}

// ---- The catalogue ----

// The catalogue entry of a file by its folder and name.
void JudgeProjectFile(const std::string& folder, const std::string& name, uint16_t flags, const std::string& text) {
  // Folder and name are joined as they are, so the folder must bring its trailing backslash. A
  // path that the walk did not list is ignored further down, which lets the catalogue name files
  // that need not exist.
  ClassifyProjectFile((folder + name).c_str(), flags, text.c_str());
}

void JudgeProjectFileText(const std::string& folder, const std::string& name, uint16_t flags, int id, const char* fallback) {
  JudgeProjectFile(folder, name, flags, CleanupText(id, fallback));
}

// The sixteen title-block files: the prefix and stamp number of plan kinds 1..16.
constexpr struct {
  const char* prefix;
  int number;
} kTitleBlockFiles[16] = {{"AramElso_", 1}, {"Aram_", 2},     {"AramKesz_", 2}, {"AramKabel_", 2},
                          {"Egyvonal_", 1}, {"Egyvonal_", 2}, {"Szerel_", 1},   {"Szerel_", 2},
                          {"Elrendez_", 1}, {"Elrendez_", 2}, {"Muszaki_", 1},  {"Muszaki_", 2},
                          {"AdatLista_", 1}, {"AdatLista_", 2}, {"Lista_", 1},   {"Lista_", 2}};

// Serves the project folder and the folders of fields with a title block of their own; the
// caller's text describes all sixteen files alike.
void JudgeTitleBlockFiles(const std::string& folder, int id, const char* fallback) {
  for (const auto& t : kTitleBlockFiles) {
    char name[40];
    // The entry {"AramKesz_", 2} gives "AramKesz_2.Emb".
    snprintf(name, sizeof name, "%s%-1i%s", t.prefix, t.number, ".Emb");
    JudgeProjectFileText(folder, name, kFileNeeded, id, fallback);
  }
}

// Judges the files that lie directly in the project folder p. It must run after the walk of that
// folder, since a judgement lands on a record that is already there.
void InventoryProjectFiles(const std::string& p, const std::string& project) {
  JudgeProjectFileText(p, project + ".Let", kFileNeeded | kFileDataBaseFile, 1143, "L\xe9tes\xedtm\xe9ny t\xe1ra");
  JudgeProjectFileText(p, project + ".sqlite", kFileNeeded | kFileDataBaseFile | kFileCompressed, 1143, "L\xe9tes\xedtm\xe9ny t\xe1ra");
  JudgeProjectFileText(p, project + ".Sta", kFileNeeded, 1144, "L\xe9tes\xedtm\xe9ny \xe1llapota");
  JudgeProjectFileText(p, project + ".Srk", kFileNeeded, 1145, "L\xe9tes\xedtm\xe9ny sorkapcsai");
  // Each master data base name stands for three files: for "Kabelek" these are "Kabelek.Msf",
  // "Kabelek.Sta" and "Kabelek.Ini", and the .Msf alone is flagged as a record store.
  for (const char* base : {"Keretek", "Radadevo", "Egyvonal", "Elrendez", "Szekreny", "Keszulek", "Sorkapoc",
                           "Kabelek", "Anyagok"}) {
    JudgeProjectFileText(p, std::string(base) + ".Msf", kFileNeeded | kFileDataBaseFile, 1146, "T\xf6rzsadatb\xe1zis");
    JudgeProjectFileText(p, std::string(base) + ".Sta", kFileNeeded, 1147, "T\xf6rzsadatb\xe1zis \xe1llapota");
    JudgeProjectFileText(p, std::string(base) + ".Ini", kFileNeeded, 1148, "Be\xe1ll\xedt\xe1sok");
  }
  JudgeProjectFileText(p, "Tabulon.Ini", kFileNeeded, 1148, "Be\xe1ll\xedt\xe1sok");
  JudgeProjectFileText(p, "Cegjel.dat", kFileNeeded, 1149, "C\xe9gjel");
  JudgeProjectFileText(p, "GrfSymbol.Dat", kFileNeeded, 1150, "Grafikus szimb\xf3lumok");
  JudgeTitleBlockFiles(p, 1151, "Rajzpecs\xe9t");
  JudgeProjectFileText(p, "UserSettings.ini", kFileNeeded, 1152, "Felhaszn\xe1l\xf3i be\xe1ll\xedt\xe1sok");
  for (const char* maker : {"Weidmuller", "WAGO", "Phoenix_Contact"})
    JudgeProjectFile(p, std::string(maker) + "-Terminal.Term", kFileNeeded | kFileDataBaseFile,
          "'Gy\xe1rt\xf3i' sorkapocs tartoz\xe9k kiv\xe1laszt\xe1s be\xe1ll\xedt\xe1sok");
}

// Changes the shared plan state, so a caller that sets a kind for a while has to save the old one
// with InventoryPlanKind and put it back.
void SetInventoryPlanKind(int kind) {
  if (PlanStateRecord* plan = PlanState()) plan->plan_kind = static_cast<uint8_t>(kind);
}

// Gives 255 when there is no plan state; handing that back to SetInventoryPlanKind does no harm
// then, as it writes nothing without a record.
int InventoryPlanKind() {
  const PlanStateRecord* plan = PlanState();
  return plan ? plan->plan_kind : 255;
}

// Uses the page file prefix of the kind without one trailing underscore, so "Aram_" would read
// "Aram". A kind whose prefix is empty is shown by its number.
std::string InventoryKindLabel(int kind) {
  std::string label = common::PlanPagePrefix(kind);
  if (!label.empty() && label.back() == '_') label.pop_back();
  return label.empty() ? std::to_string(kind) : label;
}

// Every page file of the current page list, with the flags and the format's label.
void JudgeInventoryPages(int pages, uint16_t flags, const std::string& label) {
  // Fetched once before the loop, as the word is the same for each page.
  const std::string pageWord = CleanupText(1155, "grafikus lap....");
  for (int j = 1; j <= pages && !InventoryStopped(); ++j) {
    char folder[MAX_PATH] = {0}, name[MAX_PATH] = {0};
    // The name is made from the page list that is current at this moment, so the caller must have
    // selected the list before and must not change it during the loop.
    MakePlanPageFileName(j, folder, name);
    char text[200];
    snprintf(text, sizeof text, "%s: '%i.' - %s", label.c_str(), j, pageWord.c_str());
    JudgeProjectFile(folder, name, flags, text);
  }
}

// Expects plan kind 14 to be set by the caller, who also restores it. The two store files are
// judged first, so they get their flags even when the store does not open and the page lists
// cannot be read.
void InventoryDataListFiles(const std::string& p) {
  const std::string list = p + "List\\";
  JudgeProjectFileText(list, "DataList.Sta", kFileNotNeeded | kFileRemakeable, 1153, "Adatlista \xe1llapota");
  JudgeProjectFileText(list, "DataList.Dat", kFileNotNeeded | kFileRemakeable | kFileDataBaseFile, 1154, "Adatlist\xe1k t\xe1ra");
  DataBaseSetNoError(10);
  // Leaves before the unit and the plan number are changed, so there is nothing to put back on
  // this path.
  if (DataBaseUnitOpen(common::kTechnicalPlanUnit, (list + "DataList.Dat").c_str(), 0) != 0) return;
  // The loop below redirects the shared technical plan unit and plan number to the data list
  // store; both are kept here and restored after it, also when a stop ends the loop early.
  const int savedUnit = common::TechnicalPlanUnit();
  PlanStateRecord* plan = PlanState();
  const int16_t savedPlan = plan ? plan->technical_plan_number : 0;
  const std::string word = CleanupText(1131, "Adatlista....");
  for (int i = 1; i <= 6 && !InventoryStopped(); ++i) {
    // A data list keeps its pages as a technical plan does, in the data list store's unit.
    common::SetTechnicalPlanUnit(common::kTechnicalPlanUnit);
    SetPageListKind12(i);
    if (plan) plan->technical_plan_number = static_cast<int16_t>(i);
    // Set after the selector call, so that kind 14 is the one in force when the counts are loaded
    // and the page file names are made.
    SetInventoryPlanKind(14);
    const PageListState info = CurrentPageListState();
    char label[64];
    snprintf(label, sizeof label, "%s %i", word.c_str(), i);
    // No device can refer to a data list, so false is passed and a list titled "?" counts as not
    // in use, just like an untitled one.
    JudgeInventoryPages(info.pages, PageListUnused(info, false) ? (kFileNotNeeded | kFileRemakeable | kFilePlanKindNotInUse)
                                                      : (kFileNotNeeded | kFileRemakeable),
               label);
  }
  if (plan) plan->technical_plan_number = savedPlan;
  common::SetTechnicalPlanUnit(savedUnit);
  CloseDataBaseUnitQuiet(common::kTechnicalPlanUnit);
}

// Follows a chain of names: the state file names the material list, and that file names a cable, a
// device and a further list. A link that cannot be read ends the chain, and the files behind it
// stay unjudged.
void InventoryListFiles(const std::string& p) {
  char material[64] = {0};
  JudgeProjectFileText(p, "AnyagLista.Sta", kFileNeeded, 1136, "Anyaglista \xe1llapota");
  // A readable state file may still hold an empty name; without the second test the catalogue
  // would look for a file called just ".Lis".
  if (ReadListStateName((p + "AnyagLista.Sta").c_str(), material, sizeof material) && material[0]) {
    JudgeProjectFileText(p, std::string(material) + ".Lis", kFileNeeded, 1137, "Anyaglista");
    MaterialListNames names;
    // An unknown header returns 0, so no list names are taken from a file of a foreign format.
    if (ReadMaterialListNames((p + material + ".Lis").c_str(), &names)) {
      // The literal is split after the escape because b and e are hexadecimal digits and would
      // otherwise be read as part of it.
      if (names.cables[0]) JudgeProjectFileText(p, std::string(names.cables) + ".Kab", kFileNeeded, 1138, "K\xe1" "bellista");
      if (names.devices[0]) JudgeProjectFileText(p, std::string(names.devices) + ".Kes", kFileNeeded, 1139, "K\xe9sz\xfcl\xe9klista");
      if (names.others[0]) JudgeProjectFileText(p, std::string(names.others) + ".Mis", kFileNeeded, 1140, "Egy\xe9" "b anyagok");
    }
  }
  char cables[64] = {0};
  JudgeProjectFileText(p, "KabelLists.Sta", kFileNeeded, 1141, "K\xe1" "bellist\xe1k \xe1llapota");
  // The cable list state names a list of its own, which may be the one the material list has
  // already named; judging a file twice is harmless, as its flags are ORed and it is counted once.
  if (ReadListStateName((p + "KabelLists.Sta").c_str(), cables, sizeof cables) && cables[0])
    JudgeProjectFileText(p, std::string(cables) + ".Kab", kFileNeeded, 1138, "K\xe1" "bellista");
  for (const char* state : {"ChanelAnyalyze.Sta", "ChanelSablon.Sta", "ChanelPlaceSablon.Sta", "ChanelCombSablon.Sta",
                            "ChanelTableSablon.Sta", "ChanelGrafik.Sta", "ChanelPlaceGrafik.Sta",
                            "ChanelCombGrafik.Sta", "ChanelTableGrafik.Sta", "ChanelWayGrafik.Sta"})
    JudgeProjectFileText(p, state, kFileNeeded, 1138, "K\xe1" "bellista");
}

// The page lists of the field whose store is open, each page file judged by its list's use. The
// common plans field (255) has no circuit and no places of its own: those lists are kept.
void InventoryFieldPageLists(int field) {
  const uint16_t kept = kFileNeeded, unused = kFileNotNeeded | kFilePlanKindNotInUse;
  // Bit 1 says that devices use circuit pages, bit 2 that they use single-line pages. It is read
  // once here because it goes through the devices of the open field store.
  const int use = FieldDeviceUse();
  SetPageListKind16();
  PageListState info = CurrentPageListState();
  JudgeInventoryPages(info.pages, PageListUnused(info, use & 1) ? unused : kept, InventoryKindLabel(16));
  SetPageListKind1To4(1);
  // Kinds 1 to 4 are judged together by the title of kind 1. If that is empty, the pages of kinds
  // 2, 3 and 4 are unused too, whatever their own titles say.
  const bool circuitUnused = field != 255 && PageListUnused(CurrentPageListState(), use & 1);
  for (int kind = 1; kind <= 4 && !InventoryStopped(); ++kind) {
    SetPageListKind1To4(kind);
    info = CurrentPageListState();
    JudgeInventoryPages(info.pages, circuitUnused ? unused : kept, InventoryKindLabel(kind));
  }
  SetPageListKind6();
  info = CurrentPageListState();
  // This list depends on the single-line bit, unlike the lists above. With the title "?" and a use
  // of 1, its pages are marked as not in use; with 2 or 3 they are kept.
  JudgeInventoryPages(info.pages, PageListUnused(info, use & 2) ? unused : kept, InventoryKindLabel(6));
  if (LoadSzerhelyRecords() == 2) {
    // The index has to be built before the loop, which finds each place by its number through it.
    BuildSzerhelyIndex();
    for (int kind : {10, 8}) {
      for (int number = 1; number <= 255 && !InventoryStopped(); ++number) {
        const MountingPlaceRecord* r = common::PlaceAt(common::PlanData().placeIndex[number]);
        // Numbers without a record and places that are not planned have no page list to judge.
        if (!r || r->place_number < 1 || !r->planned_flag) continue;
        if (!common::SelectPlacePageList(kind, number, r)) continue;
        info = CurrentPageListState();
        // The length is bounded by the size of the field, since a name that fills it may have no
        // terminating zero.
        const std::string label =
            InventoryKindLabel(kind) + " +" + std::string(r->name, strnlen(r->name, sizeof r->name));
        JudgeInventoryPages(info.pages, field != 255 && PageListUnused(info, false) ? unused : kept, label);
      }
    }
    // Stays inside the branch, so the records are freed just when the load succeeded, and after
    // the last use of a place pointer.
    FreeSzerhelyRecords();
  }
  SetPageListKind18();
  info = CurrentPageListState();
  // False is passed because no device use is known for this kind, so "?" is not enough to keep its
  // pages. The same holds for kind 20, and neither makes an exception for field 255.
  JudgeInventoryPages(info.pages, PageListUnused(info, false) ? unused : kept, InventoryKindLabel(18));
  SetPageListKind20();
  info = CurrentPageListState();
  JudgeInventoryPages(info.pages, PageListUnused(info, false) ? unused : kept, InventoryKindLabel(20));
}

// Returns false when a store of the field would not open (the inventory then stops).
bool InventoryTechnicalPlans(const std::string& f) {
  if (OpenTechnicalPlanDataBase(Cleanup().dialog, 0, 0) != 0) return false;
  // The call can succeed without leaving a store open. The count then stays 0 and the store file
  // is judged as not needed.
  const bool open = common::TechnicalPlans().open;
  int used = 0, count = 0;
  if (open) {
    SetPageListKind12(1);
    LoadTechnicalPlanList(0);
    // A copy, so the loop runs over a fixed list while the selectors and loaders work on the
    // shared state.
    const common::TechnicalPlanState plans = common::TechnicalPlans();
    count = plans.count;
    PlanStateRecord* plan = PlanState();
    for (int i = 0; i < plans.count && i < common::kMaxTechnicalPlans && !InventoryStopped(); ++i) {
      const int number = plans.plans[i];
      SetPageListKind12(number);
      if (plan) plan->technical_plan_number = static_cast<int16_t>(number);
      const PageListState info = CurrentPageListState();
      // Stricter than PageListUnused: a plan needs both a real title and at least one page. A plan
      // titled "?" or a titled plan without pages is not in use.
      const bool inUse = info.titled && info.pages > 0;
      used += inUse ? 1 : 0;
      const uint16_t flags = inUse ? kFileNeeded : (kFileNotNeeded | kFilePlanKindNotInUse);
      JudgeInventoryPages(info.pages, flags, InventoryKindLabel(12));
      const std::string listText = InventoryKindLabel(12) + ": " + CleanupText(1172, "a terv list\xe1i");
      // Plan number 7 has the list files "KabelList-7.Kab", "PlaceList-7.Chn" and
      // "ChanelList-7.Chn"; they share the fate of the plan's pages.
      for (const auto& l : {std::make_pair("KabelList", "Kab"), std::make_pair("PlaceList", "Chn"),
                            std::make_pair("ChanelList", "Chn")}) {
        char name[64];
        snprintf(name, sizeof name, "%s-%i.%s", l.first, number, l.second);
        JudgeProjectFile(f, name, flags, listText);
      }
    }
  }
  // Three cases: no plans at all gives not needed; one plan in use among several keeps the store;
  // three plans with none in use gives not needed and plan kind not in use.
  const uint16_t store = count == 0 ? kFileNotNeeded
                         : used > 0 ? (kFileNeeded | kFileDataBaseFile)
                                    : (kFileNotNeeded | kFilePlanKindNotInUse);
  // After a stop in the loop the counts are incomplete, but ClassifyProjectFile ignores judgements
  // once the stop flag is set, so no verdict from half a count is recorded.
  JudgeProjectFileText(f, "Muszaki.Dat", store, 1171, "M\xfbszaki tervek t\xe1ra");
  CloseDataBaseUnitQuiet(common::TechnicalPlanUnit());
  // The flag is shared with the rest of the module and has to follow the close, or the closed unit
  // would still pass for an open store.
  common::TechnicalPlans().open = false;
  return true;
}

// Catalogue part of one field (made current, its folder f with its backslash).
void InventoryFieldFiles(int field, const std::string& f) {
  JudgeProjectFileText(f, "Mezo.Sta", kFileNeeded, 1157, "Mez\xf5 \xe1llapota");
  const common::ProjectStoreState& st = common::Stores();
  int16_t emblemField = 0;
  // Reads the 16-bit entry of the field from raw bytes: field 1 at offset 0, field 2 at offset 2.
  // The copy avoids reading a number at an address that may not be aligned.
  memcpy(&emblemField, st.fieldTable.reserved_5361 + 2 * (field - 1), sizeof emblemField);
  // The entry names the field whose title block applies. Just a field that names itself has its
  // own title block files to judge.
  if (emblemField == field) JudgeTitleBlockFiles(f, 1158, "Mez\xf5 rajzpecs\xe9tje");
  struct Fixed {
    const char* name;
    uint16_t flags;
    int id;
    const char* fallback;
  };
  // Files with these flags may go because they can be made again; they are added to the delete
  // totals when the settings include kDeleteRemade.
  const uint16_t remade = kFileNotNeeded | kFileRemakeable;
  const Fixed fixed[] = {
      {"Selected.Inf", kFileNeeded | kFileDataBaseFile, 1159, "Lapkijel\xf6l\xe9sek"},
      {"Place.Inf", remade, 1160, "Szerel\xe9si helyek list\xe1ja"},
      {"BusWire.Inf", remade, 1161, "Gy\xfbjt\xf5s\xednek list\xe1ja"},
      {"FitConnect.Inf", remade, 1162, "Illeszt\xe9sek list\xe1ja"},
      {"PageWire.Inf", remade, 1163, "Lapkapcsolatok list\xe1ja"},
      {"Aparat.Inf", remade | kFileDataBaseFile, 1164, "K\xe9sz\xfcl\xe9kek list\xe1ja"},
      {"PlaceAparat.Inf", kFileNeeded | kFileDataBaseFile, 1165, "Helyek k\xe9sz\xfcl\xe9kei"},
      {"Conection.Inf", remade | kFileDataBaseFile, 1166, "Kapcsolatok list\xe1ja"},
      {"ConectPoint.Inf", kFileNeeded | kFileDataBaseFile, 1167, "Kapcsol\xe1si pontok"},
      {"ConectPlace.Inf", kFileNeeded | kFileDataBaseFile, 1168, "Kapcsol\xe1si helyek"},
      {"JunctionList.Inf", kFileNeeded | kFileDataBaseFile, 1169, "Sorkapocslista"},
      {"Materials.Lis", kFileNeeded | kFileDataBaseFile, 1137, "Anyaglista"},
      {"Document.Dat", kFileNeeded | kFileDataBaseFile, 1170, "Csatolt dokumentumok"},
  };
  for (const Fixed& x : fixed) JudgeProjectFileText(f, x.name, x.flags, x.id, x.fallback);
  // Shares the string of JunctionList.Inf and adds a suffix, so that the two rows can be told
  // apart in the list.
  JudgeProjectFile(f, "Junction.Inf", kFileNeeded | kFileDataBaseFile, CleanupText(1169, "Sorkapocslista") + " [V7.00]");
  // The field's attached documents that lie in the project folder are the project's own.
  const std::string attached = CleanupText(2301, "'Csatolt dokumentum'......");
  for (const std::string& document : planregistry::AttachedDocumentProjectFiles())
    ClassifyProjectFile(document.c_str(), kFileNeeded, attached.c_str());
  if (InventoryStopped()) return;
  if (!InventoryTechnicalPlans(f)) {
    // A store that does not open stops the whole inventory, not just this field. The worker then
    // leaves inventoryComplete false, so no cleanup can start from files that were judged in part.
    Cleanup().stop = 1;
    return;
  }
  // The page lists, the device use and the place records below are read from this store, so it has
  // to be open before any of them.
  if (OpenFieldData(Cleanup().dialog, field) != 0) {
    Cleanup().stop = 1;
    return;
  }
  JudgeProjectFileText(f, "Mezo.Dat", kFileNeeded | kFileDataBaseFile, 1156, "Mez\xf5 t\xe1ra");
  InventoryFieldPageLists(field);
  // The cable files of the places' letters: every numbered one is kept, the common one re-made.
  const std::string cableText = CleanupText(1173, "K\xe1" "belek");
  // Numbers whose file does not exist cost one look-up each and change nothing.
  for (int n = 1; n <= 254 && !InventoryStopped(); ++n) {
    char path[MAX_PATH] = {0};
    MakeCableFileName(path, n);
    ClassifyProjectFile(path, kFileNeeded, cableText.c_str());
  }
  char common000[MAX_PATH] = {0};
  MakeFieldFilePath("Kabelok", ".000", common000);
  ClassifyProjectFile(common000, kFileNotNeeded | kFileRemakeable, cableText.c_str());
  // The next field opens its own data, so this one is closed before returning.
  CloseFieldStore();
}

// Valid for field numbers 1 to 255, as the table starts with field 1 at position 0.
bool InventoryFieldPlanned(int number) { return common::Stores().descriptions.field_state[number - 1] == 2; }

// The folder of a field (relative name with its backslash), the field made current for the moment.
std::string InventoryFieldFolder(int field) {
  ProjectSettingsRecord* settings = Settings();
  if (!settings) return "";
  const int32_t saved = settings->current_field;
  // The folder name is made for the current field, so the setting is switched for the one call and
  // put back straight after. Without a settings record the result is empty.
  settings->current_field = field;
  char name[MAX_PATH] = {0};
  GetFieldFolderName(name, 0, 1);
  settings->current_field = saved;
  return name;
}

// Runs the inventory and reports its end. The busy flags are cleared before anything is posted, so
// the dialog does not find a worker still marked as running when it handles the message.
DWORD WINAPI ProjectInventoryThread(LPVOID) {
  RunProjectInventory();
  CleanupState& c = Cleanup();
  c.running = 0;
  State().ModuleWorkerBusy = 0;
  // Read once, so that the decisions below rest on the same value even if the dialog sets the flag
  // meanwhile.
  const int stop = c.stop.load();
  // Stop value 1 ends the inventory silently; larger values are themselves the command that closes
  // the dialog.
  if (c.dialog && stop > 1) PostMessageA(c.dialog, WM_COMMAND, static_cast<WPARAM>(stop), 0);
  // Set before the done message is posted, because that message lets the dialog go on with the
  // finished inventory.
  c.inventoryComplete = stop == 0;
  if (c.dialog && stop == 0) PostMessageA(c.dialog, WM_COMMAND, kInventoryDoneCommand, 0);
  return 0;
}

}  // namespace

CleanupState& Cleanup() {
  static CleanupState state;
  return state;
}

// Loads the counts and the stamp data of the selected list into shared state and condenses them. A
// selector has to be called first, and the next load overwrites what was read, which is why the
// result is returned by value.
PageListState CurrentPageListState() {
  LoadPlanPageCounts();
  LoadPlanStampData();
  PageListState info;
  const PlanStampData& stamp = common::PlanStamp();
  const std::string title(stamp.drawing_number, strnlen(stamp.drawing_number, sizeof stamp.drawing_number));
  // The title must be exactly "?"; a longer title that contains one counts as a real title.
  info.questioned = title == "?";
  info.titled = !title.empty() && !info.questioned;
  info.pages = common::Pages().pageCount;
  return info;
}

// A real title keeps a list in every case, and "?" keeps it just when devices use it. An empty
// title makes the list unused even if devices do use its pages.
bool PageListUnused(const PageListState& list, bool devicesUseIt) {
  return !list.titled && !(list.questioned && devicesUseIt);
}

int FieldDeviceUse() {
  // Every device of the field's designation code groups is read: a placed single-line equipment
  // says by its page's kind which pages it uses, a placed box or symbol part uses circuit pages.
  const int unit = common::Stores().fieldUnit;
  // The reads below fill this shared model: first the code groups, then the items of one group,
  // then one device.
  common::DeviceModelState& d = common::Devices();
  int use = 0;
  // An unreadable index gives no use at all, so the lists titled "?" are then treated as unused.
  if (ReadGroupIndexTable(unit) < 0) return use;
  // The count comes from the store, so it is held between 0 and the size of the array before it is
  // used as a loop limit.
  const int codes = d.codeCount < 0 ? 0 : (d.codeCount > DESIGNATION_CODES ? DESIGNATION_CODES : d.codeCount);
  // The group elements, and further down the device numbers, are copied out first, so the loops do
  // not depend on buffers that the nested reads fill.
  std::vector<int16_t> groups;
  for (int k = 0; k < codes; ++k) groups.push_back(d.codes[k].groupElement);
  for (int16_t group : groups) {
    // With both bits set (3) further devices cannot change the result, so the reading ends early.
    if (InventoryStopped() || use == 3) break;
    if (ReadDeviceGroupItems(unit, group) < 0) continue;
    const int items = d.groupCount < 0 ? 0 : (d.groupCount > DESIGNATION_GROUP_ITEMS ? DESIGNATION_GROUP_ITEMS : d.groupCount);
    std::vector<int32_t> devices;
    for (int i = 0; i < items; ++i)
      if (d.group[i].device > 0) devices.push_back(d.group[i].device);
    for (int32_t device : devices) {
      if (InventoryStopped() || use == 3) break;
      if (ReadDeviceWorkRecord(unit, device, 1, 1) < 0) continue;
      const DeviceWorkRecord& w = d.work;
      // The plan kind of the equipment's page decides: 1 sets the circuit bit, any other kind the
      // single-line bit. Equipment without a symbol or a page sets neither.
      if (w.singleLineSymbol > 0 && w.equipmentPage != 0) use |= w.equipmentPlanKind == 1 ? 1 : 2;
      for (const DeviceBoxPart& box : d.boxes.boxes)
        if (box.state > 0) use |= 1;
      const int parts = w.symbolPartCount < 0 ? 0 : (w.symbolPartCount > DEVICE_SYMBOL_PARTS ? DEVICE_SYMBOL_PARTS : w.symbolPartCount);
      for (int i = 0; i < parts; ++i)
        if (d.parts.parts[i].state > 0) use |= 1;
    }
  }
  return use;
}

// Falls back when there is no resource module, no such string or an empty one; a null fallback
// gives empty text. Texts longer than 255 bytes are cut.
std::string CleanupText(int id, const char* fallback) {
  char text[256] = {0};
  if (Resources() && LoadStringA(Resources(), static_cast<UINT>(id), text, sizeof text) > 0 && text[0]) return text;
  return fallback ? fallback : "";
}

// Records, cursor and path index are cleared together, since the other two refer to positions in
// the records. The totals are not touched here; RunProjectInventory resets them.
void ResetProjectInventory() {
  std::lock_guard<std::mutex> hold(Cleanup().lock);
  Cleanup().files.clear();
  Cleanup().cursor = 0;
  InventoryPathIndex().clear();
}

// Returns the new number of records, so the index of the added one is the result minus 1.
int AppendProjectFileRecord(const ProjectFileRecord& record) {
  CleanupState& c = Cleanup();
  std::lock_guard<std::mutex> hold(c.lock);
  c.files.push_back(record);
  // emplace leaves an existing key alone, so if a path were listed twice, judgements would go to
  // its first record.
  InventoryPathIndex().emplace(InventoryFoldedPath(ProjectFilePath(record)), c.files.size() - 1);
  return static_cast<int>(c.files.size());
}

// Writes to out in both cases, so it must not be null; the return value tells a real record from
// the placeholder.
int GetProjectFileRecord(size_t index, ProjectFileRecord* out) {
  const CleanupState& c = Cleanup();
  if (index < c.files.size()) {
    *out = c.files[index];
    return 1;
  }
  *out = ProjectFileRecord();
  SetFileDescription(*out, "<no such file record>");
  return 0;
}

// Starts a pass with NextProjectFile and returns how many records it will give. There is one
// shared cursor, so two passes cannot be nested.
int RewindProjectFiles() {
  Cleanup().cursor = 0;
  return static_cast<int>(Cleanup().files.size());
}

int NextProjectFile(ProjectFileRecord* out) {
  CleanupState& c = Cleanup();
  if (c.cursor >= c.files.size()) return 0;
  *out = c.files[c.cursor++];
  return 1;
}

ProjectFileRecord ProjectFileAt(size_t index) {
  CleanupState& c = Cleanup();
  std::lock_guard<std::mutex> hold(c.lock);
  return index < c.files.size() ? c.files[index] : ProjectFileRecord();
}

// Replaces the flags instead of adding to them; a caller that wants to keep the old ones has to
// merge them first. It takes the lock itself, and the mutex is not recursive, so the caller must
// not hold it.
int SetProjectFileFlags(size_t index, uint16_t flags, const char* description) {
  CleanupState& c = Cleanup();
  std::lock_guard<std::mutex> hold(c.lock);
  if (index >= c.files.size()) return 0;
  c.files[index].Flags = flags;
  SetFileDescription(c.files[index], description);
  return 1;
}

std::string ProjectFilePath(const ProjectFileRecord& r) { return std::string(r.FoundIn) + r.Name; }

void ClassifyProjectFile(const char* path, uint16_t flags, const char* description) {
  if (!path || InventoryStopped()) return;
  const auto& index = InventoryPathIndex();
  const auto found = index.find(InventoryFoldedPath(path));
  // The catalogue names many files that a given project does not have; those end here.
  if (found == index.end()) return;
  CleanupState& c = Cleanup();
  ProjectFileRecord& r = c.files[found->second];
  const int32_t s = c.settings;
  // Counts a file just when it changes from needed to not needed. A 1000-byte file judged not
  // needed twice adds 1000 bytes and one file, not two.
  if (!(r.Flags & kFileNotNeeded) && (flags & kFileNotNeeded)) {
    c.totals.notNeededBytes += r.Size;
    ++c.totals.notNeededCount;
    // Each reason counts only with its own setting. A re-makable file of 5000 bytes adds 5000 to
    // the not-needed total, and to the delete total just with kDeleteRemade set. A file that meets
    // both reasons is still added once.
    if ((!(r.Flags & kFilePlanKindNotInUse) && (flags & kFilePlanKindNotInUse) && (s & kDeleteNoPlan)) ||
        (!(r.Flags & kFileRemakeable) && (flags & kFileRemakeable) && (s & kDeleteRemade))) {
      c.totals.deleteBytes += r.Size;
      ++c.totals.deleteCount;
    }
    ShowCleanupTotals();
  }
  SetProjectFileFlags(found->second, static_cast<uint16_t>(r.Flags | flags), description);
  // Called after SetProjectFileFlags has released the lock. This sends messages to the list, and
  // the dialog thread takes the same lock to draw a row, so holding it here could block both
  // threads.
  RedrawProjectFileRow(found->second);
}

void WalkProjectFolder(const std::string& folder, const std::string& relative, int16_t origin,
                       const std::vector<std::string>& skipped) {
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA((folder + "*.*").c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return;
  // Subfolders are collected and walked after the search handle is closed, so the depth of the
  // tree does not add up open handles.
  std::vector<std::string> folders;
  CleanupState& c = Cleanup();
  do {
    // Leaves the loop rather than the function, so that the search handle is still closed.
    if (InventoryStopped()) break;
    // A link is neither listed nor followed: what it points to may lie outside the project.
    if (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) continue;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      // Leaves out "." and "..", which would send the walk round in circles or up out of the
      // folder, along with any other folder whose name begins with a dot.
      if (data.cFileName[0] != '.') folders.push_back(data.cFileName);
      continue;
    }
    // A name or folder longer than the record holds would be cut into the name of another file:
    // such a file is left out of the inventory, and so is never deleted.
    if (strlen(data.cFileName) >= sizeof(ProjectFileRecord::Name) || relative.size() >= sizeof(ProjectFileRecord::Folder) ||
        folder.size() >= sizeof(ProjectFileRecord::FoundIn))
      continue;
    ProjectFileRecord r;
    // The record starts with what its name alone tells; the catalogue adds its flags to these
    // later.
    r.Flags = ProjectFileKindOf(data.cFileName);
    r.Origin = origin;
    snprintf(r.Folder, sizeof r.Folder, "%s", relative.c_str());
    memcpy(r.Name, data.cFileName, strlen(data.cFileName) + 1);
    snprintf(r.FoundIn, sizeof r.FoundIn, "%s", folder.c_str());
    FILETIME local;
    if (FileTimeToLocalFileTime(&data.ftLastWriteTime, &local)) FileTimeToSystemTime(&local, &r.Modified);
    // Sizes from 2 GB on are counted as the largest size the record holds.
    r.Size = data.nFileSizeHigh || data.nFileSizeLow > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int32_t>(data.nFileSizeLow);
    AppendProjectFileRecord(r);
    // The row carries the index of its record, by which RedrawProjectFileRow finds it again. The
    // record is appended first, so it exists by the time the row is drawn.
    if (c.list && c.desc) ListControlAppendItem(c.list, c.desc, static_cast<LPARAM>(c.files.size() - 1));
    c.totals.allBytes += r.Size;
    ++c.totals.allCount;
    ShowCleanupTotals();
  } while (FindNextFileA(find, &data));
  FindClose(find);
  for (const std::string& name : folders) {
    if (InventoryStopped()) return;
    const std::string sub = folder + name + "\\";
    bool skip = false;
    // Whole folded paths are compared, so an entry of the skipped list needs the same trailing
    // backslash as the folder built here.
    for (const std::string& s : skipped) skip = skip || InventoryFoldedPath(s) == InventoryFoldedPath(sub);
    // The skipped folders are compared with the direct subfolders of the starting folder only;
    // deeper levels get an empty list. From relative "" a subfolder "Abc" is walked as "Abc\" and
    // its own subfolder "Def" as "Abc\Def\".
    if (!skip) WalkProjectFolder(sub, relative + name + "\\", origin, {});
  }
}

// Walks a folder first and judges its files afterwards, for the project, the data lists and then
// each planned field, because a judgement needs the record to exist. The current field, the plan
// kind and the field store are shared with the rest of the module, so they are saved at the start
// and brought back at the end, also after a stop.
void RunProjectInventory() {
  CleanupState& c = Cleanup();
  c.totals = CleanupTotals();
  ResetProjectInventory();
  if (c.list && c.desc) ListView_DeleteAllItems(c.list);
  const std::string project = CurrentProjectName();
  const std::string p = State().ProjectFolderPath;
  c.projectFolder = p;
  ProjectSettingsRecord* settings = Settings();
  const int savedField = settings ? settings->current_field : 0;
  const bool fieldWasOpen = common::Stores().fieldOpen;
  const int savedKind = InventoryPlanKind();
  // The folder path depends on the plan kind: kind 14 is set just for this call to get the data
  // list folder.
  SetInventoryPlanKind(14);
  char dataList[MAX_PATH] = {0};
  GetFieldFolderPath(dataList);
  SetInventoryPlanKind(savedKind);
  c.dataListFolder = std::string(dataList) + "\\";
  // The data list folder and every planned field's folder are walked on their own.
  std::vector<std::string> separate = {c.dataListFolder};
  std::vector<int> fields;
  for (int n = 1; n <= 255; ++n)
    if (InventoryFieldPlanned(n)) {
      fields.push_back(n);
      // Skipping these in the project walk keeps their files from being listed twice and lets each
      // get its own origin.
      separate.push_back(p + InventoryFieldFolder(n));
    }
  // The fields are opened one after another below, so a store left open by the user's work is
  // closed first and reopened at the end.
  if (fieldWasOpen) CloseFieldStore();
  WalkProjectFolder(p, "", kOriginProject, separate);
  if (!InventoryStopped()) InventoryProjectFiles(p, project);
  if (!InventoryStopped()) {
    SetInventoryPlanKind(14);
    WalkProjectFolder(c.dataListFolder, "List\\", kOriginDataList, {});
    SetInventoryPlanKind(savedKind);
  }
  if (!InventoryStopped()) {
    SetInventoryPlanKind(14);
    InventoryDataListFiles(p);
    SetInventoryPlanKind(savedKind);
  }
  if (!InventoryStopped()) InventoryListFiles(p);
  const std::string fieldWord = CleanupText(20621, "Mez\xf5....");
  for (int n : fields) {
    if (InventoryStopped()) break;
    if (c.dialog) {
      char caption[96];
      // The field id is limited to 17 characters, so the output does not depend on a terminating
      // zero in the table.
      snprintf(caption, sizeof caption, "%s: '[%i.] =%.17s'", fieldWord.c_str(), n,
               common::Stores().fieldTable.field_ids[n - 1]);
      SetDlgItemTextA(c.dialog, 32120, caption);
    }
    // Stays set while the field is processed, since folder names, stores and page lists follow the
    // current field.
    if (settings) settings->current_field = n;
    const std::string folder = InventoryFieldFolder(n);
    // The field number serves as the origin of the records, which tells files of different fields
    // apart.
    WalkProjectFolder(p + folder, folder, static_cast<int16_t>(n), {});
    if (!InventoryStopped()) InventoryFieldFiles(n, p + folder);
    // Covers the paths on which InventoryFieldFiles returns before its own close.
    CloseFieldStore();
  }
  if (c.dialog) SetDlgItemTextA(c.dialog, 32120, CleanupText(1142, "Minden t\xf6r\xf6lhet\xf5 kijel\xf6l\xe9se").c_str());
  SetInventoryPlanKind(savedKind);
  if (settings) settings->current_field = savedField;
  // Brings the user's field back if it is a planned one. It is opened even if its store was closed
  // before, so that its plan state can be loaded, and is then closed again.
  if (savedField >= 1 && savedField <= 255 && InventoryFieldPlanned(savedField)) {
    if (OpenFieldData(c.dialog, savedField) == 0) LoadFieldPlanState(0);
    if (!fieldWasOpen) CloseFieldStore();
  }
}

void StartProjectInventory() {
  CleanupState& c = Cleanup();
  // Raised before the thread starts: a worker that ended quickly could otherwise clear the flag
  // first and have it set again afterwards.
  c.running = 1;
  State().ModuleWorkerBusy = 1;
  if (!StartModuleWorkerThread(ProjectInventoryThread)) c.running = 0;
}

void ShowCleanupTotals() {
  CleanupState& c = Cleanup();
  if (!c.dialog) return;
  const std::string pieces = CleanupText(1128, "darab....");
  ShowCleanupCount(32207, c.totals.allCount, pieces.c_str());
  ShowCleanupCount(32307, c.totals.allBytes, "byte ");
  ShowCleanupCount(32208, c.totals.notNeededCount, pieces.c_str());
  ShowCleanupCount(32308, c.totals.notNeededBytes, "byte ");
  ShowCleanupCount(32209, c.totals.deleteCount, pieces.c_str());
  ShowCleanupCount(32309, c.totals.deleteBytes, "byte ");
}

// Searches by the index stored with the row, because a row's position in the list need not equal
// the index of its record. A record that has no row is simply not redrawn.
void RedrawProjectFileRow(size_t index) {
  CleanupState& c = Cleanup();
  if (!c.list) return;
  LVFINDINFOA find{};
  find.flags = LVFI_PARAM;
  find.lParam = static_cast<LPARAM>(index);
  const int row = ListView_FindItem(c.list, -1, &find);
  if (row >= 0) ListView_RedrawItems(c.list, row, row);
}

// Starts from the default names and overwrites those the file holds, in the slots that the version
// in the header determines.
int ParseMaterialListNames(const unsigned char* data, size_t size, MaterialListNames* names) {
  if (!names) return 0;
  *names = MaterialListNames();
  for (const MaterialListLayout& l : kMaterialListLayouts) {
    const size_t headerBytes = strlen(l.header) + 1;
    if (size < headerBytes || memcmp(data, l.header, headerBytes) != 0) continue;
    // A file shorter than its layout keeps the defaults of the names it does not hold.
    if (size >= l.names + 22) TakeMaterialListName(names->cables, data + l.names);
    // For the layout with names at 638 the slots end at 660, 682 and 704. A file of 690 bytes
    // therefore gives its cable and device names, while the third keeps its default.
    if (size >= l.names + 44) TakeMaterialListName(names->devices, data + l.names + 22);
    if (size >= l.names + 66) TakeMaterialListName(names->others, data + l.names + 44);
    return 1;
  }
  // An unknown header clears the defaults too, so no list file is looked for under a name that the
  // file did not give.
  names->cables[0] = names->devices[0] = names->others[0] = 0;
  return 0;
}

int ReadMaterialListNames(const char* path, MaterialListNames* names) {
  if (!names) return 0;
  *names = MaterialListNames();
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  std::vector<unsigned char> data(kMaterialListBytes);
  DWORD read = 0;
  const BOOL ok = ReadFile(file, data.data(), static_cast<DWORD>(data.size()), &read, nullptr);
  CloseHandle(file);
  // A failed read is passed on as 0 bytes, which matches no header: the names come back empty,
  // unlike for a file that could not be opened.
  return ParseMaterialListNames(data.data(), ok ? read : 0, names);
}

// Byte 0 is skipped and the text ends at a zero, at byte 59 or at the end of the data. With
// "Lista1" from byte 1 the text is 6 long; a 4-byte buffer receives "Lis" and the terminating
// zero.
void ParseListStateName(const unsigned char* data, size_t size, char* name, size_t nameSize) {
  if (!name || nameSize == 0) return;
  const size_t n = size > kListStateBytes ? kListStateBytes : size;
  // The test for more than one byte also keeps n - 1 from wrapping round when the data is empty.
  const size_t text = n > 1 ? strnlen(reinterpret_cast<const char*>(data) + 1, n - 1) : 0;
  const size_t take = text < nameSize - 1 ? text : nameSize - 1;
  if (take) memcpy(name, data + 1, take);
  // The result is terminated in every case; empty data or a lone first byte gives an empty name.
  name[take] = 0;
}

// True means just that the file could be opened. A failed read or an empty name also gives true
// with empty text, so callers test the first character as well.
bool ReadListStateName(const char* path, char* name, size_t size) {
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  unsigned char data[kListStateBytes] = {0};
  DWORD read = 0;
  const BOOL ok = ReadFile(file, data, sizeof data, &read, nullptr);
  CloseHandle(file);
  ParseListStateName(data, ok ? read : 0, name, size);
  return true;
}

}  // namespace docuvane
