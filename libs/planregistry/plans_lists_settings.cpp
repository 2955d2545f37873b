/*
 * Holds the settings of the plan registry in two copies, the live values that the program uses and
 * the stored values that the settings files are known to hold, and moves them to and from ini
 * files. A single walk over the keys, VisitKeys, drives both a reader and a writer. Reading starts
 * from the built-in defaults, then takes User.ini and then the project's file, each pass falling
 * back on the stored copy; saving writes where live and stored differ. Helpers for column order,
 * field selection bits and the registry's fixed texts complete it.
 */
#include "libs/planregistry/plans_lists_settings.h"

#include "libs/planregistry/order_moves.h"
#include "libs/planregistry/plan_type_order.h"

#include <stdio.h>
#include <string.h>

#include <vector>

#include <windows.h>

#include <hubrix/messages.h>

#include "common/base/ini_text.h"
#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "records/project_settings_record.h"

namespace planregistry {

namespace {

constexpr char kSection[] = "PlansLists";

struct ColumnDefault {
  const char* name;
  double size;
};
// The row number is the column's number throughout. A literal is split where a letter from a to f
// or a digit follows a hex escape, because the escape takes in every hex digit after it: \xf3
// followed directly by d would be read as the single value f3d.
const ColumnDefault kColumns[kRegistryColumns] = {
    {"Szerel\xe9sihely", 26}, {"Hely elnevez\xe9s", 44}, {"Tervsz\xe1m", 35}, {"Tervk\xf3" "d", 35},
    {"D\xe1tum", 20},         {"Tervt\xedpus", 25},      {"Tervfajta", 25},   {"Tervelnevez\xe9s", 40},
    {"T\xf6r\xe9s", 5},       {"T\xf6r\xe9s d\xe1tum", 20}, {"V\xe1ltoz\xe1s", 55}, {"Lapok sz\xe1ma", 18},
    {"L\xe9pt\xe9k", 19},     {"Rajzlap", 35},           {"Rajzt\xedpus", 33},
};

// The octal \341 needs no split before the b that follows it: an octal escape ends after three
// digits at most.
const char* const kPlanTypeShortNames[kPlanTypes] = {
    "Tervjegyz\xe9k", "\xc1ramutas", "Elrendez\xe9si", "Szerel\xe9si",
    "Egyvonalas",     "\xc1ltal\xe1nos", "K\341bellista", "Anyaglista"};
const char* const kPlanTypeNames[kPlanTypes] = {
    "Dokument\xe1" "ci\xf3 jegyz\xe9k", "\xc1ramutas tervek", "Elrendez\xe9si tervek", "Szerel\xe9si tervek",
    "Egyvonalas tervek", "\xc1ltal\xe1nos tervek", "K\xe1" "bellista tervek", "Anyaglista tervek"};

// Cuts the text to the field and always ends it with a zero; null gives an empty text. The text
// must not lie in the output buffer, since snprintf does not allow overlapping arguments.
void Copy(char* out, size_t size, const char* text) {
  snprintf(out, size, "%s", text ? text : "");
}

TextStyleData Style(int colour, int bold, int position, double width, double height) {
  TextStyleData s;
  memset(&s, 0, sizeof s);
  s.TextColor = colour;
  s.TextBold = bold;
  s.TextPosition = position;
  s.TextMeret = 1;
  s.Atfordul = 1;
  s.TextWidht = width;
  s.TextHeigth = height;
  return s;
}

PlansListsSettings MakeDefaults() {
  PlansListsSettings d;
  // Zero is the default of each field not set below, such as PageStep and MindenValtozas, so a new
  // setting whose default is not 0 or empty needs its own line here.
  memset(&d, 0, sizeof d);
  d.ValueDelta = 0.5;
  d.PageScape = 1;
  Copy(d.ErrFileName, sizeof d.ErrFileName, "HibaNaplo");
  d.ContextRefresh = d.ContextName = 1;
  d.PointX = d.PointY = 50;
  d.StartPage = 2;
  d.GenDlgClose = 1;
  d.ElrendezSzerel = d.TervtipusKulon = 1;
  d.LeptekLapMeret = d.MindenLapMeret = d.MindenLapArany = 1;
  d.HeaderDist = d.FieldDist = d.MainDist = 6;
  d.FieldDistXpl = 1.5;
  d.DataDist = 5;
  for (int i = 0; i < kRegistryColumns; ++i) {
    RegistryColumn& c = d.columns[i];
    // Each column is shown by default except the last one.
    c.ColumnIs = i == kRegistryColumns - 1 ? 0 : 1;
    Copy(c.ColumnName, sizeof c.ColumnName, kColumns[i].name);
    // ColumnSort is indexed differently from its neighbours: entry p holds the number of the
    // column shown at position p, while ColumnIs, ColumnName and ColumnSize of entry i belong to
    // column i itself. The default order puts column i at position i.
    c.ColumnSort = i;
    c.ColumnSize = kColumns[i].size;
    c.ColumnPlace = i == 0 ? 1 : 0;
  }
  for (int i = 0; i < kPlanTypes; ++i) {
    PlanTypeSection& t = d.planTypes[i];
    t.PlanTypeIs = 1;
    Copy(t.shortName, sizeof t.shortName, kPlanTypeShortNames[i]);
    Copy(t.PlanTypeName, sizeof t.PlanTypeName, kPlanTypeNames[i]);
    t.PlanTypeSort = i;
  }
  Copy(d.HeadLine, sizeof d.HeadLine, kPlanTypeNames[0]);
  Copy(d.FittingPlans, sizeof d.FittingPlans, "Elrendez\xe9si \xe9s szerel\xe9si tervlapok");
  Copy(d.BreakPreText, sizeof d.BreakPreText, "- ");
  Copy(d.BreakPostText, sizeof d.BreakPostText, " -");
  Copy(d.BreakSeparator, sizeof d.BreakSeparator, "./");
  d.MaxVolumePages = 400;
  d.AutomatikBreak = 1;
  d.headerText = Style(2, 1, 4, 2.45, 6.0);
  d.fieldText = Style(1, 1, 3, 2.2, 6.0);
  d.mainText = d.dataText = Style(0, 0, 3, 1.85, 5.0);
  d.separatorLine.LineWidht = 2;
  Copy(d.templateName, sizeof d.templateName, "Tervjegyz\xe9k.Terv");
  return d;
}

// The first flag says that the defaults are in place and a file has been read over them, the
// second that the project's file has had its turn as well.
struct LoadState {
  bool loaded = false;
  bool projectRead = false;
};
LoadState& Loading() {
  static LoadState state;
  return state;
}

// One pass over every key of the format, in the order of the section, for the reader and the
// writer alike: the key, the live value, its stored copy and, for the reader, its range or width.
struct PlansListsKeys {
  virtual ~PlansListsKeys() = default;
  virtual void Int(const char* key, int32_t& live, int32_t& stored, int min, int max) = 0;
  virtual void Double(const char* key, double& live, double& stored, double min, double max) = 0;
  virtual void Text(const char* key, char* live, char* stored, int size) = 0;
  virtual void TextStyle(const char* section, TextStyleData& live, TextStyleData& stored) = 0;
  virtual void LineStyle(const char* section, LineStyleData& live, LineStyleData& stored) = 0;
};

// A new setting is added here once and is then both read and written. The ranges matter to the
// reader only; the writer ignores them. The keys are the file format, so their spelling has to
// stay as it is, odd forms included.
void VisitKeys(PlansListsSettings& l, PlansListsSettings& s, PlansListsKeys& k) {
  k.Double("ValueDelta", l.ValueDelta, s.ValueDelta, 0.05, 100);
  k.Int("PageScape", l.PageScape, s.PageScape, 0, 1);
  k.Int("PageStep", l.PageStep, s.PageStep, 0, 1);
  k.Text("ErrFileName", l.ErrFileName, s.ErrFileName, sizeof l.ErrFileName);
  k.Int("ContextEmblema", l.ContextEmblema, s.ContextEmblema, 0, 1);
  k.Int("ContextRefresh", l.ContextRefresh, s.ContextRefresh, 0, 1);
  k.Int("ContextName", l.ContextName, s.ContextName, 0, 1);
  // The lower bound can be negative: with a 1920 pixel wide monitor to the left of the primary one
  // it is -1920. The bounds are asked for on every pass, so a position saved with a monitor that
  // is now gone is clamped when it is read.
  k.Int("Point.X", l.PointX, s.PointX, GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_CXMAXTRACK) - 50);
  k.Int("Point.Y", l.PointY, s.PointY, GetSystemMetrics(SM_YVIRTUALSCREEN), GetSystemMetrics(SM_CYMAXTRACK) - 50);
  k.Int("StartPage", l.StartPage, s.StartPage, 1, 100);
  k.Int("GenDlgClose", l.GenDlgClose, s.GenDlgClose, 0, 1);
  k.Int("ElrendezSzerel", l.ElrendezSzerel, s.ElrendezSzerel, 0, 1);
  k.Int("TervtipusKulon", l.TervtipusKulon, s.TervtipusKulon, 0, 1);
  k.Int("MindenValtozas", l.MindenValtozas, s.MindenValtozas, 0, 1);
  k.Int("LeptekLapMeret", l.LeptekLapMeret, s.LeptekLapMeret, 0, 1);
  k.Int("MindenLapMeret", l.MindenLapMeret, s.MindenLapMeret, 0, 1);
  k.Int("MindenLapArany", l.MindenLapArany, s.MindenLapArany, 0, 1);
  k.Int("MindenMezoUjLap", l.MindenMezoUjLap, s.MindenMezoUjLap, 0, 1);
  k.Double("HeaderDist", l.HeaderDist, s.HeaderDist, 1, 200);
  k.Double("FieldDist", l.FieldDist, s.FieldDist, 1, 200);
  k.Double("FieldDistXpl", l.FieldDistXpl, s.FieldDistXpl, 0, 200);
  k.Double("MainDist", l.MainDist, s.MainDist, 1, 200);
  k.Double("DataDist", l.DataDist, s.DataDist, 1, 200);
  char key[32];
  for (int i = 0; i < kRegistryColumns; ++i) {
    RegistryColumn &lc = l.columns[i], &sc = s.columns[i];
    // Keys count from 1 and the array from 0, so columns[0] is read from ColumnIs1. The one buffer
    // is overwritten for the next key, so a visitor has to use or copy the key within the call.
    snprintf(key, sizeof key, "ColumnIs%i", i + 1);
    k.Int(key, lc.ColumnIs, sc.ColumnIs, 0, 1);
    snprintf(key, sizeof key, "ColumnName%i", i + 1);
    k.Text(key, lc.ColumnName, sc.ColumnName, sizeof lc.ColumnName);
    snprintf(key, sizeof key, "ColumnSort%i", i + 1);
    // The upper bound is kNoColumn itself, which lets a position be stored as empty;
    // ShownRegistryColumn gives -1 for it.
    k.Int(key, lc.ColumnSort, sc.ColumnSort, 0, kNoColumn);
    snprintf(key, sizeof key, "ColumnSize%i", i + 1);
    k.Double(key, lc.ColumnSize, sc.ColumnSize, 0, 200);
    snprintf(key, sizeof key, "ColumnPlace%i", i + 1);
    k.Double(key, lc.ColumnPlace, sc.ColumnPlace, 0, 200);
  }
  for (int i = 0; i < kPlanTypes; ++i) {
    PlanTypeSection &lt = l.planTypes[i], &st = s.planTypes[i];
    snprintf(key, sizeof key, "PlanTypeIs%i", i + 1);
    k.Int(key, lt.PlanTypeIs, st.PlanTypeIs, 0, 1);
    snprintf(key, sizeof key, "PlanTypeName%i", i + 1);
    k.Text(key, lt.PlanTypeName, st.PlanTypeName, sizeof lt.PlanTypeName);
    snprintf(key, sizeof key, "PlanTypeSort%i", i + 1);
    // PlanTypeSort and ElrendezSzerel are also read and written under the same section and key
    // names by the batch order in plan_type_order.cpp. The two modules keep separate copies in
    // memory, so a change in one is not seen by the other until it loads again.
    k.Int(key, lt.PlanTypeSort, st.PlanTypeSort, 0, kPlanTypes);
  }
  k.Text("HeadLine", l.HeadLine, s.HeadLine, sizeof l.HeadLine);
  k.Text("FittingPlans", l.FittingPlans, s.FittingPlans, sizeof l.FittingPlans);
  k.Text("BreakPreText", l.BreakPreText, s.BreakPreText, sizeof l.BreakPreText);
  k.Text("BreakPostText", l.BreakPostText, s.BreakPostText, sizeof l.BreakPostText);
  k.Text("BreakSeparator", l.BreakSeparator, s.BreakSeparator, sizeof l.BreakSeparator);
  k.Int("MaxVolumePages", l.MaxVolumePages, s.MaxVolumePages, 50, 5000);
  k.Int("AutomatikBreak", l.AutomatikBreak, s.AutomatikBreak, 0, 1);
  k.Int("NexVolumeNewPage", l.NexVolumeNewPage, s.NexVolumeNewPage, 0, 1);
  k.TextStyle("PlanHeaderText", l.headerText, s.headerText);
  k.TextStyle("PlanFieldText", l.fieldText, s.fieldText);
  k.TextStyle("PlanMainText", l.mainText, s.mainText);
  k.TextStyle("PlanDataText", l.dataText, s.dataText);
  k.LineStyle("PlanSeparatorLine", l.separatorLine, s.separatorLine);
}

// The reader: a found value, clamped or cut, into both copies; a missing one (or "*") gives the
// live value the stored copy's.
struct PlansListsReader : PlansListsKeys {
  void Int(const char* key, int32_t& live, int32_t& stored, int min, int max) override {
    ReadUserIniInt(kSection, key, &live, &stored, min, max);
  }
  void Double(const char* key, double& live, double& stored, double min, double max) override {
    ReadUserIniDouble(kSection, key, &live, &stored, min, max);
  }
  void Text(const char* key, char* live, char* stored, int size) override {
    // The reader clears both buffers: the default goes in through the stored copy.
    char fallback[256];
    Copy(fallback, sizeof fallback, stored);
    ReadUserIniString(kSection, key, live, fallback, size);
    // The text found becomes the stored one too, so a later pass over the project's file falls
    // back on the user's text when the project has none.
    Copy(stored, static_cast<size_t>(size), live);
  }
  void TextStyle(const char* section, TextStyleData& live, TextStyleData& stored) override {
    ReadTextStyleSettings(section, &live, &stored);
  }
  void LineStyle(const char* section, LineStyleData& live, LineStyleData& stored) override {
    ReadLineStyleSettings(section, &live, &stored);
  }
};

// The writer: each live value whose stored copy differs (every value in the write-all mode), the
// stored copy taking the written value.
struct PlansListsWriter : PlansListsKeys {
  void Int(const char* key, int32_t& live, int32_t& stored, int, int) override {
    WriteUserIniInt(kSection, key, stored, live);
    // Brings the two copies level, so saving again without a change finds no difference here.
    stored = live;
  }
  void Double(const char* key, double& live, double& stored, double, double) override {
    WriteUserIniDouble(kSection, key, stored, live);
    stored = live;
  }
  void Text(const char* key, char* live, char* stored, int) override { WriteUserIniString(kSection, key, stored, live); }
  void TextStyle(const char* section, TextStyleData& live, TextStyleData& stored) override {
    // The stored copy is passed first and the live one second, the reverse of the reading call.
    WriteTextStyleSettings(section, &stored, &live);
    stored = live;
  }
  void LineStyle(const char* section, LineStyleData& live, LineStyleData& stored) override {
    WriteLineStyleSettings(section, &stored, &live);
    stored = live;
  }
};

void ReadKeys(PlansListsSettings& l, PlansListsSettings& s) {
  PlansListsReader reader;
  VisitKeys(l, s, reader);
}

void WriteKeys(PlansListsSettings& l, PlansListsSettings& s) {
  PlansListsWriter writer;
  VisitKeys(l, s, writer);
}

}  // namespace

// Built on the first call, so it is ready for whichever static is set up first; the two copies
// below and the names of the batch order start from it.
const PlansListsSettings& DefaultPlansListsSettings() {
  static const PlansListsSettings defaults = MakeDefaults();
  return defaults;
}

PlansListsSettings& PlansLists() {
  static PlansListsSettings live = DefaultPlansListsSettings();
  return live;
}

PlansListsSettings& StoredPlansLists() {
  static PlansListsSettings stored = DefaultPlansListsSettings();
  return stored;
}

// With keep equal to 1 a second call does nothing; any other value reads again over what is there.
// Since a missing key gives the live value its stored copy, reading again drops unsaved changes.
// The defaults are put in only before the first read.
void LoadPlansListsSettings(int keep) {
  LoadState& state = Loading();
  if (state.loaded && keep == 1) return;
  if (!state.loaded) {
    PlansLists() = DefaultPlansListsSettings();
    StoredPlansLists() = DefaultPlansListsSettings();
  }
  state.loaded = true;
  ReadKeys(PlansLists(), StoredPlansLists());
}

void LoadPlansListsForProject(bool again) {
  LoadState& state = Loading();
  if (state.projectRead && !again) return;
  // The user's file is read first, so the project's wins. With ValueDelta 0.5 by default and 0.8
  // in User.ini, the first pass leaves 0.8 in both copies; a project file with 1.2 makes both 1.2,
  // and one without the key leaves 0.8.
  LoadPlansListsSettings(0);
  char path[MAX_PATH];
  ProjectSettingsFilePath(path, sizeof path);
  if (path[0] && GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES) {
    SetUserIniFile(path);
    // The 0 is needed: the settings already count as loaded, and a 1 would return before the
    // project's file is read.
    LoadPlansListsSettings(0);
    SetUserIniFile(nullptr);
  }
  state.projectRead = true;
}

// Drops unsaved changes along with everything read, so that the next load starts from the defaults
// again. The objects themselves stay in place, and references to them remain valid.
void ForgetPlansListsSettings() {
  Loading() = LoadState();
  PlansLists() = DefaultPlansListsSettings();
  StoredPlansLists() = DefaultPlansListsSettings();
  PlansListsExtras() = PlansListsExtraValues();
}

PlansListsExtraValues& PlansListsExtras() {
  static PlansListsExtraValues extras;
  return extras;
}

void SavePlansListsSettings() { WriteKeys(PlansLists(), StoredPlansLists()); }

// Runs the normal save with the write-all mode on and collects its values, then writes the file
// from them in one go. Both the capture and the file choice are undone before that write; the
// capture points at a local vector and must not outlast this function.
bool SavePlansListsWhole(const char* path) {
  if (!path || !path[0]) return false;
  std::vector<common::IniValue> values;
  SetUserIniFile(path);  // the write-all mode
  common::CaptureUserIniWrites(&values);
  SavePlansListsSettings();
  common::CaptureUserIniWrites(nullptr);
  SetUserIniFile(nullptr);
  return common::WriteIniValuesWhole(path, values);
}

void ImportPlansListsSettings(const char* path) {
  if (!path || !path[0]) return;
  // A key the file lacks keeps the live value; the stored copy stays what the settings files hold.
  PlansListsSettings live = PlansLists();
  // Only local copies are read into, and the stored copy of the settings is left out, so the next
  // save sees the imported values as changes. With StartPage 2 in both copies and 5 in the file,
  // live becomes 5, stored stays 2, and saving writes 5.
  PlansListsSettings fallback = PlansLists();
  SetUserIniFile(path);
  ReadKeys(live, fallback);
  SetUserIniFile(nullptr);
  PlansLists() = live;
}

// Positions count from 0 and only ColumnSort moves; names, sizes and switches stay with their
// column. From the order 0 1 2 3, moving 3 to 1 gives 0 3 1 2. False means a position lay outside
// and nothing changed.
bool ReorderRegistryColumn(PlansListsSettings& settings, int from, int to) {
  return MoveInOrder(kRegistryColumns, from, to,
                     [&settings](int p) -> int32_t& { return settings.columns[p].ColumnSort; });
}

bool ReorderRegistryPlanType(PlansListsSettings& settings, int from, int to) {
  return MoveInOrder(kPlanTypes, from, to, [&settings](int p) -> int32_t& { return settings.planTypes[p].PlanTypeSort; });
}

// Positions count from 1 here, unlike in the reorder functions, while the column returned counts
// from 0. A position outside the range, an empty one and one whose column is switched off all give
// -1. If columns[1].ColumnSort is 3, position 2 returns 3 as long as column 3 is on.
int ShownRegistryColumn(const PlansListsSettings& settings, int position) {
  if (position < 1 || position > kRegistryColumns) return -1;
  const int column = settings.columns[position - 1].ColumnSort;
  if (column < 0 || column >= kNoColumn) return -1;
  return settings.columns[column].ColumnIs ? column : -1;
}

int IsRegistryFieldSelected(int n) {
  const ProjectSettingsRecord* settings = common::Module().settings;
  if (!settings || n < 0 || n > 254) return 0;
  // One bit per field, lowest bit first: field 10 is bit 2 of byte 1, and the last allowed field,
  // 254, is bit 6 of byte 31.
  return (settings->registry_field_selection[n / 8] >> (n % 8)) & 1;
}

// Changes the settings record in memory and nothing else. For field 10 the mask is 4: a byte of 1
// becomes 5 when the field is selected and 1 again when it is cleared, its neighbours untouched.
// Without a record, or for a number outside 0..254, nothing happens.
void SetRegistryFieldSelected(int n, int selected) {
  ProjectSettingsRecord* settings = common::Module().settings;
  if (!settings || n < 0 || n > 254) return;
  const uint8_t bit = static_cast<uint8_t>(1u << (n % 8));
  uint8_t& byte = settings->registry_field_selection[n / 8];
  byte = static_cast<uint8_t>(selected ? (byte | bit) : (byte & ~bit));
}

void TextOrDash(char* out, size_t size, const char* text) {
  if (!out || size == 0) return;
  Copy(out, size, text && text[0] ? text : "   -");
}

// The texts are put together on the first call and kept from then on, so strings that change later
// are not picked up. The built-in texts go in first, and a module string replaces one only when it
// is found and not empty.
const RegistryTexts& LoadRegistryTexts() {
  static RegistryTexts texts = [] {
    RegistryTexts t;
    memset(&t, 0, sizeof t);
    Copy(t.pagesWord, sizeof t.pagesWord, "lap..");
    Copy(t.title, sizeof t.title, "Tervjegyz\xe9k.........");
    Copy(t.facilityLabel, sizeof t.facilityLabel, "L\xe9tes\xedtm\xe9ny neve:...");
    Copy(t.fieldLabel, sizeof t.fieldLabel, "Mez\xf5 neve       :...");
    Copy(t.madeOnLabel, sizeof t.madeOnLabel, "K\xe9sz\xfclt:...");
    const char* const labels[kPlanTypes] = {"Tervjegyz\xe9k:     ", "\xc1ramutas rajz:   ", "Elrendez\xe9si rajz:",
                                            "Szerel\xe9si rajz:  ",  "Egyvonalas rajz: ",  "\xc1ltal\xe1nos rajz:  ",
                                            "K\341belterv rajz:  ", "Anyaglista rajz: "};
    // Each built-in label is padded to 17 characters, which together with the closing zero fills
    // its 18 byte field, so the labels have equal length.
    for (int i = 0; i < kPlanTypes; ++i) Copy(t.kindLabels[i], sizeof t.kindLabels[i], labels[i]);
    struct Slot { char* text; int id, size; };
    // The slots point into the local t, so they serve only until it is returned. Each size counts
    // the closing zero and has to match its field: "lap.." has 5 characters and takes 6.
    const Slot slots[] = {{t.pagesWord, 5, 6},        {t.title, 125, 21}, {t.facilityLabel, 126, 21},
                          {t.fieldLabel, 127, 21},    {t.madeOnLabel, 27, 12}};
    char buffer[64];
    for (const Slot& s : slots) {
      buffer[0] = 0;
      if (PlanString(s.id, buffer, s.size) > 0 && buffer[0]) Copy(s.text, static_cast<size_t>(s.size), buffer);
    }
    for (int i = 0; i < kPlanTypes; ++i) {
      buffer[0] = 0;
      // The label of kind i is string 128 + i, so these strings must stay consecutive and in the
      // order of the plan types.
      if (PlanString(128 + i, buffer, 18) > 0 && buffer[0]) Copy(t.kindLabels[i], 18, buffer);
    }
    return t;
  }();
  return texts;
}

}  // namespace planregistry
