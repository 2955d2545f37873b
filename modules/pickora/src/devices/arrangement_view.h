// The arrangement view of the device pickers ("ElrendezesWiewBox"): the mounting-surface picture
// that belongs to a device type or to one of its nominal data, and where it comes from: the type's
// or the nominal datum's own picture in the device store, or an arrangement symbol of the local
// arrangement store "Elrendez" (unit 6) or of the maker's certified arrangement database.
#pragma once

#include <stdint.h>

#include <string>

#include <windows.h>

#include "libs/masterdialogs/device_records.h"

namespace pickora {

constexpr int kArrangementUnit = 6;
constexpr char kArrangementBaseName[] = "Elrendez";
constexpr char kArrangementSignature[] = "PlaceSymbolData for Brinvexo STROVAN V8.4";

// What the view shows of the picker's choice.
struct ArrangementChoice {
  int unit = 12;                // the device store
  int type = -1, nominal = -1;
  const char* typeName = "";
  const char* headers[3] = {"", "", ""};
  const char* values[3] = {"", "", ""};
  const datora::NominalEntry* nominals = nullptr;  // the type's nominal data (32109 lists them)
  int nominalCount = 0;
  bool qualified = false;       // the picker shows a maker's database
  const char* maker = "";
  std::string folder;           // the device store's folder (the local arrangement store lies beside it)
};

// Where the picture of a code is read: 5000 the type's own, 10000 the nominal datum's own,
// 5001..7048 an arrangement symbol of the nominal datum (number = code - 5000), 1..2048 one of the
// type, anything else none.
enum class ArrangementSource { kNone, kTypePicture, kNominalPicture, kTypeSymbol, kNominalSymbol };
ArrangementSource ArrangementSourceOf(int code, int* symbol);

// The view of the code over the owner; the host's drawing state is as before afterwards.
void ShowArrangementView(HWND owner, int16_t code, const char* designation, bool openLocal, const ArrangementChoice& choice);
// The picture 1104 of a face opens: the code of the type and nominal datum and the designation
// "-<sign code>1".
void ShowChoiceArrangement(HWND owner, const ArrangementChoice& choice, const char* signCode);

// Symbol n of the arrangement store on the unit into the buffer (at most 128000 bytes) with its
// arrangement record and name (at least 37 bytes); a number below 1 gives an empty record and the
// name "-". The drawing's byte count.
int LoadLocalArrangementSymbol(int unit, int symbol, char* buffer, char* name);

}  // namespace pickora
