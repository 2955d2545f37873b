// The master-data pruning's options (see pruning_options.h).
#include "pruning/pruning_options.h"

#include "common/base/user_ini.h"

namespace projexa {

namespace {

const char kSection[] = "DataAmputation";

// One row ties an ini key to the option it sets and to its check box; loading, saving and toggling
// all walk this table.
struct OptionKey {
  const char* key;
  int32_t AmputationOptions::*value;
  int box;  // 0: set in the progress dialog
};

// The key spellings, "Materilas" included, are the names looked up in User.ini, so respelling one
// would orphan the values already stored under it.
const OptionKey kKeys[] = {
    {"Aparats", &AmputationOptions::devices, 1106},  {"Circuit", &AmputationOptions::circuit, 1102},
    {"Single", &AmputationOptions::single, 1103},    {"Dispozit", &AmputationOptions::place, 1104},
    {"Units", &AmputationOptions::cabinets, 1105},   {"Kabels", &AmputationOptions::cables, 1107},
    {"Terminals", &AmputationOptions::terminals, 1108}, {"Materilas", &AmputationOptions::materials, 1109},
    {"Message", &AmputationOptions::message, 0},     {"Error", &AmputationOptions::error, 0},
};

}  // namespace

AmputationSettings& Amputation() {
  static AmputationSettings settings;
  return settings;
}

void LoadAmputationOptions() {
  AmputationSettings& s = Amputation();
  for (const OptionKey& k : kKeys) {
    int32_t value = 1, fallback = 1;
    ReadUserIniInt(kSection, k.key, &value, &fallback, 0, 1);
    s.read.*k.value = value;
    s.now.*k.value = value;
  }
}

void SaveAmputationOptions() {
  AmputationSettings& s = Amputation();
  // Both the value read and the current one are passed, so `read` may only be brought up to date
  // after the loop; a second save then compares with what was just stored.
  for (const OptionKey& k : kKeys) WriteUserIniInt(kSection, k.key, s.read.*k.value, s.now.*k.value);
  s.read = s.now;
}

// Circuit(), Single() and Place() include the devices option: with devices off their boxes show
// unchecked and disabled, while the stored values stay untouched and show again once devices is
// back on.
void ShowAmputationBoxes(const AmputationOptions& o, OptionBox (&boxes)[8]) {
  bool devices = o.On(o.devices);
  bool withDevicesCablesTerminals = devices && o.On(o.cables) && o.On(o.terminals);
  boxes[0] = {1102, o.Circuit(), devices};
  boxes[1] = {1103, o.Single(), devices};
  boxes[2] = {1104, o.Place(), devices};
  boxes[3] = {1105, o.On(o.cabinets), true};
  boxes[4] = {1106, devices, true};
  boxes[5] = {1107, o.On(o.cables), true};
  boxes[6] = {1108, o.On(o.terminals), true};
  boxes[7] = {1109, o.Materials(), withDevicesCablesTerminals};
}

bool ToggleAmputationOption(AmputationOptions& o, int id) {
  for (const OptionKey& k : kKeys)
    if (k.box != 0 && k.box == id) {
      int32_t& v = o.*k.value;
      v = v <= 0 ? 1 : 0;
      return true;
    }
  return false;
}

// With every option on and 3 fields, a field costs 2 + 1 + 1 + 1 + 1 + 1 = 7 steps, so 21; the
// cable files add 1, devices 3 + 2 + 2 + 2 = 9 and the other four databases 2 each, giving 39.
int CountAmputationSteps(const AmputationOptions& o, int plannedFields) {
  if (!o.AnyDatabase()) return 0;
  bool devices = o.On(o.devices), cables = o.On(o.cables), terminals = o.On(o.terminals);
  bool cabinets = o.On(o.cabinets);
  int perField = (devices ? (o.Circuit() ? 2 : 1) : 0) + (o.Single() ? 1 : 0) + (cables ? 1 : 0) + (terminals ? 1 : 0) +
                 (o.Place() || cabinets ? 1 : 0) + (devices || terminals ? 1 : 0);
  int total = perField * (plannedFields > 0 ? plannedFields : 0);
  if (cables) total += 1;
  if (devices) total += 3 + (o.Circuit() ? 2 : 0) + (o.Single() ? 2 : 0) + (o.Place() ? 2 : 0);
  total += (cabinets ? 2 : 0) + (cables ? 2 : 0) + (terminals ? 2 : 0) + (o.Materials() ? 2 : 0);
  return total;
}

}  // namespace projexa
