// The construction states of the plan's devices, cables and terminals (their cost codes): the
// five codes with their words, drop-down texts, icons in "SorLec" and default colours. Every
// reader of a state (the state dialogs, the cable dialogs) takes its words from here.
#pragma once

#include <stdint.h>

#include <windows.h>

namespace schemora {

// One unsigned byte per element: 0 new, 1 existing, 2 used, 3 demolish, 4 replace.
enum ConstructionState : uint8_t {
  kStateNew = 0,
  kStateExisting = 1,
  kStateUsed = 2,
  kStateDemolish = 3,
  kStateReplace = 4,
};
constexpr int kConstructionStates = 5;

struct ConstructionStateInfo {
  const char* keyPrefix;     // "New", "Old", "Used", "Bont", "Repl"
  int deviceWordId;          // central text of the device list's word
  int wordId;                // central text of the cable and terminal lists' word
  int choiceId;              // central text of the drop-down choice
  int iconX;                 // x of the state's icon in "SorLec"
  COLORREF colour;           // default row colour
  int32_t show;              // default show flag
  int32_t paint;             // default paint flag
  int showControl;           // the check boxes and the colour button of the state
  int paintControl;
  int colourControl;
};
extern const ConstructionStateInfo kConstructionStateTable[kConstructionStates];
constexpr int kCostIconWidth = 18;
constexpr int kUnknownStateIconX = 3;

// True for a value 0..4.
inline bool IsConstructionState(int value) { return value >= 0 && value < kConstructionStates; }
// The list word of a state ("" for state 0 in the current-state column is the caller's rule);
// devices use their own word for state 0. A value outside 0..4 has no word.
const char* ConstructionStateWord(int state, bool deviceList);
// The drop-down text of a state.
const char* ConstructionStateChoice(int state);
// The icon's x in "SorLec"; 3 for a value outside 0..4.
int ConstructionStateIconX(int state);

}  // namespace schemora
