// The master-data pruning's options (User.ini, section "DataAmputation") and what the options
// dialog shows of them: which databases take part in a run.
#pragma once

#include <stdint.h>

namespace projexa {

struct AmputationOptions {
  int32_t devices = 1;    // "Aparats"
  int32_t circuit = 1;    // "Circuit" (with devices)
  int32_t single = 1;     // "Single" (with devices)
  int32_t place = 1;      // "Dispozit" (with devices)
  int32_t cabinets = 1;   // "Units"
  int32_t cables = 1;     // "Kabels"
  int32_t terminals = 1;  // "Terminals"
  int32_t materials = 1;  // "Materilas" (with devices, cables and terminals)
  int32_t message = 1;    // "Message"
  int32_t error = 1;      // "Error"

  bool On(int32_t v) const { return v > 0; }
  bool Circuit() const { return On(devices) && On(circuit); }
  bool Single() const { return On(devices) && On(single); }
  bool Place() const { return On(devices) && On(place); }
  // Materials take part only together with devices, cables and terminals.
  bool Materials() const { return On(devices) && On(cables) && On(terminals) && On(materials); }
  // Something to prune: devices, terminals, cables or cabinets.
  bool AnyDatabase() const { return On(devices) || On(terminals) || On(cables) || On(cabinets); }
};

// The options as read (every default 1, each 0 or 1), kept beside the working copy so that only
// changed values are written back.
struct AmputationSettings {
  AmputationOptions read;
  AmputationOptions now;
};
AmputationSettings& Amputation();

void LoadAmputationOptions();
void SaveAmputationOptions();

// A check box of the options dialog: shown checked, enabled.
struct OptionBox {
  int id;
  bool checked;
  bool enabled;
};
// The boxes 1102 to 1109 as the options show them.
void ShowAmputationBoxes(const AmputationOptions& o, OptionBox (&boxes)[8]);
// The toggle of box 1102..1109: a value of 0 or below becomes 1, else 0. False for another id.
bool ToggleAmputationOption(AmputationOptions& o, int id);

// The steps of a run over `plannedFields` fields with a store (state 2): the marking steps of each
// field, the cable files, and the databases' pruning and compression steps. 0 when no database
// among devices, terminals, cables and cabinets is chosen.
int CountAmputationSteps(const AmputationOptions& o, int plannedFields);

}  // namespace projexa
