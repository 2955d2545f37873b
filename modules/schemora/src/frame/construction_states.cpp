/*
 * Turns a construction state into its word, choice text or icon position by indexing one table,
 * after a range check that gives other values a fallback.
 */
#include "frame/construction_states.h"

#include "frame/module_frame.h"

namespace schemora {

// Row order must match the enum, as the state is the index. Colours are 0xBBGGRR, so 0xDAFAFE has
// red FE.
const ConstructionStateInfo kConstructionStateTable[kConstructionStates] = {
    {"New", 197, 254, 143, 425, 0xDAFAFE, 1, 1, 32101, 32201, 32301},
    {"Old", 140, 140, 144, 250, 0xB6E8EA, 1, 0, 32102, 32202, 32302},
    {"Used", 141, 141, 145, 268, 0xFEFEE6, 1, 1, 32103, 32203, 32303},
    {"Bont", 255, 255, 256, 443, 0x96D2B8, 1, 1, 32120, 32220, 32320},
    {"Repl", 519, 519, 518, 371, 0x96B6FA, 1, 1, 32121, 32221, 32321},
};

// The words are the module's texts, which its start fills from the central library's strings.
const char* ConstructionStateWord(int state, bool deviceList) {
  if (!IsConstructionState(state)) return "";
  const ConstructionStateInfo& s = kConstructionStateTable[state];
  // Only state 0 differs by list: text 197 for devices, 254 otherwise.
  return ModuleText(deviceList ? s.deviceWordId : s.wordId);
}

const char* ConstructionStateChoice(int state) {
  return IsConstructionState(state) ? ModuleText(kConstructionStateTable[state].choiceId) : "";
}

int ConstructionStateIconX(int state) {
  return IsConstructionState(state) ? kConstructionStateTable[state].iconX : kUnknownStateIconX;
}

}  // namespace schemora
