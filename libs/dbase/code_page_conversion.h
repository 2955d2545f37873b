// The code-page conversion of the dBase tables' texts: the switch and the table name of section
// [DbaseTxtKonvert] of the user settings file, the dialog "DbaseTextBox" that changes them, and
// the binding of the outside library Confix ("\ZarvoWin32\Confix.dll") for one run: its
// IniStringEkezetKonv loads the table, its StringEkezetKonv converts a text in place (Windows-1250
// to code page 852 with the default table "1250_852.klp"). Only dBase tables are converted.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "libs/dbase/dbase_table.h"

namespace dbase {

// The settings: "KonvertIs" (0..1, default 1), "FileName" (20 characters, default "1250_852.klp").
struct DbaseTxtKonvert {
  int32_t KonvertIs = 1;
  char FileName[21] = "1250_852.klp";
};
constexpr char kDefaultTableName[] = "1250_852.klp";

// The live settings of the carrying module (the dialog's result, what a run uses).
DbaseTxtKonvert& DbaseConversion();
// Back to the defaults, the stored copy with them (a module load, the tests).
void ForgetDbaseTxtKonvert();
// An empty table name becomes "1250_852.klp"; then both keys are read (a missing key keeps the
// value, a number is clamped to 0..1, the name cut to 20 characters).
void LoadDbaseTxtKonvert();
// Writes the keys whose values changed since they were read or written.
void SaveDbaseTxtKonvert();

// Opens "DbaseTextBox" (template in `resources`) to the right of the parent's anchor control on
// an edit copy of the settings; OK takes the copy and sets *changed to 1, Cancel changes nothing.
// The dialog's result (1 OK, 0 Cancel).
int ChooseDbaseCodePageDlg(HWND parent, HINSTANCE resources, int* changed, int anchorControl);
// The table's name in the text control, or " - - -" while the switch is off; the check box set to
// the switch.
void ShowDbaseCodePageChoice(HWND dialog, int textControl, int checkBox);
INT_PTR CALLBACK DbaseCodePageDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The conversion of one dBase run. Bind with the switch on loads Confix and its two entry points
// (a missing library or entry: Drawcore message 52 naming it, and the run writes unconverted) and
// loads the table; converter() is then StringEkezetKonv, else null. The library is freed by
// Release or when the binding goes.
class ConfixBinding {
 public:
  ConfixBinding() = default;
  ~ConfixBinding() { Release(); }
  ConfixBinding(const ConfixBinding&) = delete;
  ConfixBinding& operator=(const ConfixBinding&) = delete;

  // dbaseOutput: the run writes dBase tables (nothing is bound otherwise). True when the run
  // converts.
  bool Bind(bool dbaseOutput);
  void Release();
  bool converts() const { return converter_ != nullptr; }
  TextConverter converter() const { return converter_; }

 private:
  HMODULE library_ = nullptr;
  TextConverter converter_ = nullptr;
};

}  // namespace dbase
