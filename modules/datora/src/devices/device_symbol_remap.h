// The symbol lists of a device type taken over from another device store, translated into the
// target scope's symbol stores: symbol numbers differ from store to store, so every local symbol
// (1..2048) is found again by its name; a circuit symbol must also have an identical frame there,
// and its connection-point names follow the target frame's point order. Certified symbols
// (2049..4096) are common to all scopes and keep their numbers.
#pragma once

#include <string>

#include <windows.h>

#include "common/masterdata/connect_points.h"
#include "common/masterdata/symbol_records.h"

namespace datora {

// The module-wide ask-again answers (a No silences the message until the module closes).
struct SymbolRemapAsking {
  bool missingCircuit = true;     // message 814
  bool frameMismatch = true;      // messages 803 to 811
  bool missingSingleLine = true;  // message 813
};
SymbolRemapAsking& SymbolRemapAsk();

// Where the symbols come from and go to.
struct SymbolRemapRun {
  int sourceUnit = -1;        // the source device store
  int sourceType = 0;         // its device type
  std::string sourceFolder;   // the source scope's folder ("Radadevo", "Egyvonal")
  std::string targetFolder;   // the editor's scope folder
  bool certifiedTarget = false;
};

// The source frame against the target frame (also the symbol editor's take-over check): 0 with mapping[k] the source point whose first
// pair equals target point k's, else the message of the first difference: 803 the point count,
// 804 to 807 an outline value of views 0 to 3, 808 to 811 a point's pair of views 0 to 3.
int CompareTakeOverFrames(const SymbolFrameRecord& source, const SymbolFrameRecord& target, int mapping[16]);
// The k-th point name becomes the name of source point mapping[k] (k below the item's count).
void ReorderPointNames(DeviceConnectPoint& item, const int mapping[16]);
// The entry name of a rebuilt single-line entry: the name cut to 28 characters and " - (%2i)".
std::string SingleLineEntryText(const char* name, int position);

// The source type's circuit symbol list into the module's connection-point buffer, re-mapped: 0
// when every symbol maps (also without symbols), 1 when the take-over must stop (nothing written;
// the failed symbols were shown).
int TakeOverCircuitSymbols(HWND window, const SymbolRemapRun& run);
// The source type's single-line list written to the new type, copied or re-mapped; what cannot
// be mapped is left out after its message.
void TakeOverSingleLineSymbols(HWND window, const SymbolRemapRun& run, int targetUnit, int newType);

}  // namespace datora
