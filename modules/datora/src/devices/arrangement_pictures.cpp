#include "devices/arrangement_pictures.h"

#include <stdio.h>

#include <tabulon.h>

#include "common/masterdata/masterdata_writers.h"

namespace datora {

bool IsArrangementSymbol(int r) { return r >= 1 && r <= kArrangementSymbolsMax; }
bool IsNominalArrangementSymbol(int r) {
  return r > kOwnTypePicture && r <= kOwnTypePicture + kArrangementSymbolsMax;
}

ArrangementDialogState StartArrangementState(int typeAlone, int effective, bool hasNominal) {
  ArrangementDialogState s;
  s.hasNominal = hasNominal;
  s.typeReference = typeAlone;
  if (hasNominal && effective > kOwnTypePicture) {
    s.nominalMode = true;
    s.nominalReference = effective;
  }
  s.typeAtOpen = s.typeReference;
  s.nominalAtOpen = s.nominalReference;
  return s;
}

ArrangementControls ArrangementControlsOf(const ArrangementDialogState& s) {
  ArrangementControls c;
  const bool typeMode = !s.nominalMode, nominal = s.nominalMode && s.hasNominal, edit = s.canEdit;
  c.view = s.hasNominal;
  c.typeModeRadio = edit;
  c.nominalModeRadio = s.hasNominal && edit;
  c.nominalValues = nominal && edit &&
                    (s.nominalReference == kOwnNominalPicture || IsNominalArrangementSymbol(s.nominalReference));
  c.typeOwnChecked = s.typeReference == kOwnTypePicture;
  c.typeSymbolChecked = IsArrangementSymbol(s.typeReference);
  if (s.hasNominal) {
    c.nominalOwnChecked = s.nominalReference == kOwnNominalPicture;
    c.nominalSymbolChecked = IsNominalArrangementSymbol(s.nominalReference);
  }
  c.typeOwnRadio = typeMode && edit;
  c.typeSymbolRadio = typeMode && edit && s.symbolStore;
  c.nominalOwnRadio = nominal && edit;
  c.nominalSymbolRadio = nominal && edit && s.symbolStore;
  if (edit) {
    c.chooseType = typeMode && s.typeReference != kOwnTypePicture && s.symbolStore;
    c.releaseType = typeMode && s.typeReference >= 1 && s.typeReference <= 4999;
    c.editType = typeMode && (s.typeReference == kOwnTypePicture || s.typeReference < 1);
    c.deleteType = s.typeStored;
    c.editNominal = nominal && (s.nominalReference == kOwnNominalPicture || s.nominalReference <= kOwnTypePicture);
    c.deleteNominal = s.hasNominal && (s.nominalStored || (s.nominalMode && s.nominalReference == kOwnNominalPicture));
    c.chooseNominal = nominal && s.nominalReference != kOwnNominalPicture && s.symbolStore;
    c.releaseNominal = nominal && IsNominalArrangementSymbol(s.nominalReference);
    c.ok = true;
  }
  return c;
}

ArrangementShown ArrangementShownOf(const ArrangementDialogState& s) {
  ArrangementShown shown;
  if (s.nominalMode) {
    if (s.nominalReference == kOwnNominalPicture) shown.kind = 2;
    else if (IsNominalArrangementSymbol(s.nominalReference)) shown = {3, s.nominalReference - kOwnTypePicture};
  } else {
    if (s.typeReference == kOwnTypePicture) shown.kind = 1;
    else if (IsArrangementSymbol(s.typeReference)) shown = {3, s.typeReference};
  }
  return shown;
}

std::string ArrangementStatusText(const ArrangementDialogState& s, const std::string& symbolName) {
  const ArrangementShown shown = ArrangementShownOf(s);
  char text[160];
  switch (shown.kind) {
    case 1: return "Az elrendez\xe9si k\xe9p a k\xe9sz\xfcl\xe9k t\xedpushoz szerkesztett k\xe9p";
    case 2: return "Az elrendez\xe9si k\xe9p a n\xe9vleges adathoz szerkesztett k\xe9p";
    case 3:
      snprintf(text, sizeof text,
               s.nominalMode ? "N\xe9vleges adathoz rendelt szimb\xf3lum: %s [%i]" : "T\xedpushoz rendelt elrendez\xe9si szimb\xf3lum: %s [%i]",
               symbolName.c_str(), shown.symbol);
      return text;
    default: return "Nincs elrendez\xe9si k\xe9p megadva!";
  }
}

std::string ArrangementSizeText(double millimetres) {
  char text[48];
  snprintf(text, sizeof text, "%.2f[mm]", millimetres);
  return text;
}

void SetArrangementMode(ArrangementDialogState& s, bool nominal) {
  if (!nominal) {
    s.nominalMode = false;
    s.nominalReference = -1;
  } else if (s.hasNominal) {
    s.nominalMode = true;
  }
}

bool SetOwnArrangementPicture(ArrangementDialogState& s, bool forType) {
  bool reset;
  if (forType) {
    reset = s.typeReference <= kArrangementSymbolsMax;
    s.typeReference = kOwnTypePicture;
  } else {
    reset = s.nominalReference < kOwnNominalPicture;
    s.nominalReference = kOwnNominalPicture;
  }
  return reset;
}

void MakeEmptyArrangementRecord(ArrangementRecord& r, double scale) {
  const int16_t sizeCode = r.textSizeCode;
  r = ArrangementRecord{};
  r.textSizeCode = sizeCode;
  r.extents[0] = static_cast<float>(-50 * scale);
  r.extents[1] = static_cast<float>(550 * scale);
  r.extents[2] = static_cast<float>(-50 * scale);
  r.extents[3] = static_cast<float>(1150 * scale);
}

void ApplyChosenArrangementSymbol(ArrangementDialogState& s, bool forType, int symbol) {
  if (!IsArrangementSymbol(symbol)) return;
  if (forType) s.typeReference = symbol;
  else s.nominalReference = symbol + kOwnTypePicture;
}

void ApplyReleasedArrangementSymbol(ArrangementDialogState& s, bool forType) {
  if (forType) {
    s.typeReference = s.canEdit && s.typeStored ? kOwnTypePicture : -1;
  } else if (s.canEdit && s.nominalStored) {
    s.nominalReference = kOwnNominalPicture;
  } else {
    s.nominalReference = -1;
    s.nominalMode = false;
  }
}

void ApplyDeletedArrangementPicture(ArrangementDialogState& s, bool forType) {
  if (forType) {
    s.typeReference = -1;
    s.typeStored = false;
  } else {
    s.nominalReference = -1;
    s.nominalStored = false;
    s.nominalMode = false;
  }
}

int ArrangementSymbolOf(int reference, bool forType) {
  if (forType) return IsArrangementSymbol(reference) ? reference : 0;
  return IsNominalArrangementSymbol(reference) ? reference - kOwnTypePicture : 0;
}

std::string ReleaseArrangementQuestion(bool forType, const std::string& name, int symbol) {
  char text[200];
  snprintf(text, sizeof text,
           forType ? "A k\xe9sz\xfcl\xe9k t\xedpushoz rendelt elrendez\xe9si szimb\xf3lum: %s [%i]"
                   : "A n\xe9vleges adathoz rendelt elrendez\xe9si szimb\xf3lum: %s [%i]",
           name.c_str(), symbol);
  return std::string(text) + "\nVal\xf3" "ban meg akarod sz\xfcntetni a hozz\xe1rendel\xe9st?";
}

const char* DeleteArrangementQuestion(bool forType) {
  return forType ? "Val\xf3" "ban t\xf6rl\xf6" "d a k\xe9sz\xfcl\xe9k t\xedpushoz rendelt elrendez\xe9si szimb\xf3lum adatait?"
                 : "Val\xf3" "ban t\xf6rl\xf6" "d a n\xe9vleges adathoz rendelt elrendez\xe9si szimb\xf3lum adatait?";
}

int HasStoredPicture(int unit, int level, int element, int segmentA, int segmentB) {
  if (element < 1 || element > 16000 || segmentA < 1 || segmentA > 512 || segmentB < 1 || segmentB > 512) return 0;
  int count = 0;
  static int sizes[512];
  if (DataBaseGetSegmens(unit, level, element, &count, sizes, 512) < 0 || segmentB > count) return 0;
  if (segmentA > count) return 0;
  return sizes[segmentA - 1] > 0 || sizes[segmentB - 1] > 0 ? 1 : 0;
}

int StoreArrangementReferences(int unit, int deviceType, int nominal, const ArrangementDialogState& s) {
  if (s.typeReference != s.typeAtOpen) {
    const int r = WriteSegmentShortValue(unit, 3, deviceType, 6, static_cast<int16_t>(s.typeReference));
    if (r < 0) return r;
  }
  if (nominal > 0 && s.nominalReference != s.nominalAtOpen) {
    if (EnsureElementSegments(unit, 4, nominal, 8)) return -1;
    const int r = WriteSegmentShortValue(unit, 4, nominal, 6, static_cast<int16_t>(s.nominalReference));
    if (r < 0) return r;
  }
  return 0;
}

int EraseOwnArrangementPicture(int unit, int level, int element) {
  if (element < 1) return -1;
  const int picture = level == 3 ? 10 : 8, record = level == 3 ? 9 : 7;
  if (EnsureElementSegments(unit, level, element, picture)) return -1;
  int r = DataBaseSegmensWrite(unit, level, element, picture, "", 0);
  if (r >= 0) r = DataBaseSegmensWrite(unit, level, element, record, "", 0);
  if (r >= 0) r = WriteSegmentShortValue(unit, level, element, 6, -1);
  if (r < 0) return r;
  return DataBaseUnitCloseOpen(unit);
}

}  // namespace datora
