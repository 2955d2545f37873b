// What the library keeps from SetTorzsMain to its unload: the shared texts, the help name, the
// tooltip resource to give back and the data kind of the running picker. The host record, the
// application record, the library instance and the resource library are the module framework's
// (common::Module()), so that the carried framework code sees them as in any module.
#pragma once

#include <windows.h>

struct ApplDllVezMu;
struct Ond;

namespace pickora {

// The texts every picker shows; each holds its default until SetTorzsMain reads its resource.
struct SharedTexts {
  char none[11] = "Nincs...  ";
  char unnamed[19] = "Nincs elnevezve...";
  char newNominal[21] = "\xdaj n\xe9vleges adat....";
  char extended[21] = "B\xf5v\xedtett adatok?....";
  char project[36] = "Project...";
  char workspace[36] = "WorkSpace...";
  char central[36] = "Central...";
  char qualified[36] = "Qualified...";
  char qualifiedManufacturer[36] = "Qualified/Manufacturer...";
  char manufacturer[36] = "Manufacturer...";
};

struct LibraryState {
  SharedTexts texts;
  char helpName[260] = {0};
  HINSTANCE savedTooltipResource = nullptr;
  bool tooltipResourceSaved = false;
  int masterDataKind = 0;
};
LibraryState& Library();

ApplDllVezMu* Host();
Ond* Application();
HINSTANCE Resources();
HWND MainWindow();

// The resource library freed and forgotten (the pickers' last step, and the unload's).
void FreeResourceLibrary();

// "V10.1.231123" under title string 1 of the resource library (command 21006 of every picker
// dialog).
void ShowSelectionAbout(HWND owner);

}  // namespace pickora
