// The printers of the machine the stand-in plays: a table of named printers, each with its page
// in millimetres and its resolution, one of them the default. A fresh process (and every test
// case, testsupport/fresh) has one, "Standard Printer", A4 at 600 dpi; the host script's step
// "printer" sets others, and an empty table is a machine without a printer: PrintDlgA then finds
// no default printer and CreateDCA makes no printer context.
#pragma once

#include <string>
#include <vector>

#include "win32/base_types.h"

namespace standin {

struct PrinterEntry {
  std::string name;
  int widthMm = 210;    // portrait page
  int heightMm = 297;
  int dpi = 600;
  bool isDefault = false;
};

// Replaces the table; with none marked default the first printer is the default.
ZARVO_EXPORT void SetPrinters(const std::vector<PrinterEntry>& printers);
// Adds one printer (marked default: the only default from now on).
ZARVO_EXPORT void AddPrinter(const PrinterEntry& printer);
ZARVO_EXPORT std::vector<PrinterEntry> Printers();
// Back to the one "Standard Printer".
ZARVO_EXPORT void ResetPrinters();

// The printer of that name; a name the table lacks prints on the default printer's page (a driver
// the table does not list still prints), and false only when there is no printer at all.
ZARVO_EXPORT bool FindPrinter(const char* name, PrinterEntry* out);
// The default printer; false when there is none.
ZARVO_EXPORT bool DefaultPrinter(PrinterEntry* out);

}  // namespace standin
