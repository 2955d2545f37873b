// The print dialog on the machine's printer table (standin/printers.h), every printer on port
// "ZARVO:". PD_RETURNDEFAULT answers at once with the default printer and shows nothing (and fails
// with PDERR_NODEFAULTPRN on a machine without a printer); otherwise the dialog is answered by the
// script, whose step may name the printer chosen in its text. On success the dialog fills DEVNAMES
// and DEVMODE blocks (global memory the caller frees; the page of the printer as its paper size,
// A4 unless the page is A3) and, with PD_RETURNDC / PD_RETURNIC, a device context of the printer
// from the painting side.

#include <cstring>
#include <string>

#include "cdlg_internal.h"
#include "ctl_links.h"
#include "standin/printers.h"

namespace standin::cdlg {
namespace {

constexpr const char* kPort = "ZARVO:";
constexpr const char* kDriver = "winspool";

HGLOBAL DevNames(const std::string& device, bool isDefault) {
  size_t driverAt = sizeof(DEVNAMES);
  size_t deviceAt = driverAt + strlen(kDriver) + 1;
  size_t portAt = deviceAt + device.size() + 1;
  size_t total = portAt + strlen(kPort) + 1;
  HGLOBAL block = links::GlobalAlloc(GHND, total);
  char* p = static_cast<char*>(links::GlobalLock(block));
  if (!p) return nullptr;
  DEVNAMES dn{static_cast<WORD>(driverAt), static_cast<WORD>(deviceAt), static_cast<WORD>(portAt),
              static_cast<WORD>(isDefault ? DN_DEFAULTPRN : 0)};
  memcpy(p, &dn, sizeof dn);
  strcpy(p + driverAt, kDriver);
  strcpy(p + deviceAt, device.c_str());
  strcpy(p + portAt, kPort);
  links::GlobalUnlock(block);
  return block;
}

short PaperOf(const PrinterEntry& page) {
  const int shorter = page.widthMm < page.heightMm ? page.widthMm : page.heightMm;
  const int longer = page.widthMm < page.heightMm ? page.heightMm : page.widthMm;
  return shorter == 297 && longer == 420 ? DMPAPER_A3 : DMPAPER_A4;
}

HGLOBAL DevMode(const PrinterEntry& page, WORD copies) {
  const std::string& device = page.name;
  HGLOBAL block = links::GlobalAlloc(GHND, sizeof(DEVMODEA));
  DEVMODEA* dm = static_cast<DEVMODEA*>(links::GlobalLock(block));
  if (!dm) return nullptr;
  strncpy(reinterpret_cast<char*>(dm->dmDeviceName), device.c_str(), sizeof dm->dmDeviceName - 1);
  dm->dmSpecVersion = 0x0401;
  dm->dmSize = sizeof(DEVMODEA);
  // What a driver fills: the paper by its code, size (tenths of a millimetre) and form name, the
  // scale, the paper source and the print quality (a negative quality constant, as many drivers
  // give).
  dm->dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_SCALE | DM_COPIES |
                 DM_DEFAULTSOURCE | DM_PRINTQUALITY | DM_FORMNAME;
  dm->dmOrientation = page.widthMm > page.heightMm ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
  dm->dmPaperSize = PaperOf(page);
  const bool wide = page.widthMm > page.heightMm;
  dm->dmPaperWidth = static_cast<short>((wide ? page.heightMm : page.widthMm) * 10);
  dm->dmPaperLength = static_cast<short>((wide ? page.widthMm : page.heightMm) * 10);
  dm->dmScale = 100;
  dm->dmCopies = static_cast<short>(copies ? copies : 1);
  dm->dmDefaultSource = DMBIN_AUTO;
  dm->dmPrintQuality = DMRES_HIGH;
  strncpy(reinterpret_cast<char*>(dm->dmFormName), dm->dmPaperSize == DMPAPER_A3 ? "A3" : "A4",
          sizeof dm->dmFormName - 1);
  links::GlobalUnlock(block);
  return block;
}

bool Fill(LPPRINTDLGA pd, const PrinterEntry& printer) {
  const std::string& device = printer.name;
  PrinterEntry fallback;
  const bool isDefault = DefaultPrinter(&fallback) && fallback.name == device;
  if (!pd->hDevNames) pd->hDevNames = DevNames(device, isDefault);
  if (!pd->hDevMode) pd->hDevMode = DevMode(printer, pd->nCopies);
  if (!pd->hDevNames || !pd->hDevMode) {
    SetError(CDERR_MEMALLOCFAILURE);
    return false;
  }
  if (!pd->nCopies) pd->nCopies = 1;
  if (pd->Flags & (PD_RETURNDC | PD_RETURNIC)) pd->hDC = links::CreatePrinterDC(device.c_str());
  return true;
}

}  // namespace
}  // namespace standin::cdlg

using namespace standin;

BOOL PrintDlgA(LPPRINTDLGA pd) {
  cdlg::SetError(0);
  if (!pd || pd->lStructSize != sizeof(PRINTDLGA)) {
    cdlg::SetError(CDERR_STRUCTSIZE);
    return FALSE;
  }
  if (pd->Flags & PD_RETURNDEFAULT) {
    // The default printer without a dialog; the caller must not pass blocks of its own.
    if (pd->hDevMode || pd->hDevNames) {
      cdlg::SetError(PDERR_RETDEFFAILURE);
      return FALSE;
    }
    PrinterEntry printer;
    if (!DefaultPrinter(&printer)) {
      cdlg::SetError(PDERR_NODEFAULTPRN);
      return FALSE;
    }
    return cdlg::Fill(pd, printer);
  }
  if ((pd->Flags & PD_PAGENUMS) && (pd->nFromPage > pd->nToPage || pd->nMinPage > pd->nMaxPage)) {
    cdlg::SetError(PDERR_INITFAILURE);
    return FALSE;
  }
  ui::Step step;
  bool scripted = cdlg::TakeStep("PrintDlg", &step);
  BOOL ok = scripted && step.answer;
  PrinterEntry printer;
  if (ok && !(step.text.empty() ? DefaultPrinter(&printer) : FindPrinter(step.text.c_str(), &printer))) {
    cdlg::SetError(PDERR_NODEVICES);
    ok = FALSE;
  }
  if (ok) ok = cdlg::Fill(pd, printer);
  cdlg::Log("PrintDlg", step.text, pd->Flags, ok, scripted);
  return ok;
}
