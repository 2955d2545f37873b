// The printer the page output prints on: the host's print dialog record (a PRINTDLGA in the host
// record, shared by every module), the printer remembered in the host settings INI ([Printer]
// "Set" and a section named after the printer), the module's printer context with its page
// geometry, and the working copies of the print settings.
#pragma once

#include <stdint.h>

#include <windows.h>

#include <commdlg.h>

namespace pageoutput {

constexpr int kPrinterNameLength = 79;

struct PrinterState {
  HDC dc = nullptr;                             // the module's printer context
  char name[kPrinterNameLength + 1] = {0};      // names the User.ini section of the print settings
  int16_t horzRes = 0, vertRes = 0;             // printable pixels
  int horzSize = 0, vertSize = 0;               // printable millimetres
  // The working copies of the print settings, taken from the drawing settings.
  int copies = 1;
  int paperOffsetX = 0, paperOffsetY = 0;
  double paperRateX = 1, paperRateY = 1;
  int blackText = 0;
  // The paper-size text with two "#" marks that FormatPaperSizeText fills.
  char paperSizeTemplate[128] = "# x # mm";
};

// One per library that carries the page output.
PrinterState& Printer();

// The host's print dialog record, copied out of the packed host record (its size set when the host
// left it zero) and back.
PRINTDLGA LoadHostPrintDialog();
void StoreHostPrintDialog(const PRINTDLGA& record);

// Rebuilds the device-names and device-mode blocks of the record from the remembered printer; a
// remembered printer with a value missing or out of range is ignored as a whole.
void LoadPrinterSettings();
// Writes the record's blocks to the host settings INI (only when both exist).
void SavePrinterSettings();
// With showDialog the print dialog first (cancelled: no context; accepted: the choice saved); then
// the record's context, or one made from its blocks; the printer name taken from the names block.
HDC GetPrinterDC(int showDialog);
// The printer context and the page geometry made ready: 0 ready, 1 no printer (Drawcore message 8
// shown).
int BeginPrinterOutput();
// The printer set-up dialog, its choice the module's printer context.
void PrinterSetup();
// The host's text of the id (at most 71 characters) with the argument in place of its "%s", in a
// box captioned "Brinvexo V10.1" with the stop icon; the focus back to the host main window after.
int ShowPrintMessage(HWND owner, int id, const char* argument, UINT flags);
// The paper-size template with both numbers ("%5.1f") in place of its two "#" marks, at most 127
// characters.
void FormatPaperSizeText(char* destination, double first, double second);
// The same with another text of two "#" marks.
void FormatTwoNumbersText(char* destination, const char* text, double first, double second);

}  // namespace pageoutput
