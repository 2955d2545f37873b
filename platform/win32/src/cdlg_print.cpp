// The print dialog. The stand-in has one printer, "Standard Printer" on port "ZARVO:", or the
// printer the UI script's step names in its text. PD_RETURNDEFAULT answers at once with that
// printer and shows nothing; otherwise the dialog is answered by the script. On success the
// dialog fills DEVNAMES and DEVMODE blocks (global memory the caller frees) and, with
// PD_RETURNDC / PD_RETURNIC, a device context of the printer from the painting side.

#include <cstring>
#include <string>

#include "cdlg_internal.h"
#include "ctl_links.h"

namespace standin::cdlg {
namespace {

constexpr const char* kDefaultPrinter = "Standard Printer";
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

HGLOBAL DevMode(const std::string& device, WORD copies) {
  HGLOBAL block = links::GlobalAlloc(GHND, sizeof(DEVMODEA));
  DEVMODEA* dm = static_cast<DEVMODEA*>(links::GlobalLock(block));
  if (!dm) return nullptr;
  strncpy(reinterpret_cast<char*>(dm->dmDeviceName), device.c_str(), sizeof dm->dmDeviceName - 1);
  dm->dmSpecVersion = 0x0401;
  dm->dmSize = sizeof(DEVMODEA);
  dm->dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES;
  dm->dmOrientation = DMORIENT_PORTRAIT;
  dm->dmPaperSize = DMPAPER_A4;
  dm->dmCopies = static_cast<short>(copies ? copies : 1);
  links::GlobalUnlock(block);
  return block;
}

bool Fill(LPPRINTDLGA pd, const std::string& device) {
  bool isDefault = device == kDefaultPrinter;
  if (!pd->hDevNames) pd->hDevNames = DevNames(device, isDefault);
  if (!pd->hDevMode) pd->hDevMode = DevMode(device, pd->nCopies);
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
    return cdlg::Fill(pd, cdlg::kDefaultPrinter);
  }
  if ((pd->Flags & PD_PAGENUMS) && (pd->nFromPage > pd->nToPage || pd->nMinPage > pd->nMaxPage)) {
    cdlg::SetError(PDERR_INITFAILURE);
    return FALSE;
  }
  ui::Step step;
  bool scripted = cdlg::TakeStep("PrintDlg", &step);
  BOOL ok = scripted && step.answer;
  if (ok) ok = cdlg::Fill(pd, step.text.empty() ? std::string(cdlg::kDefaultPrinter) : step.text);
  cdlg::Log("PrintDlg", step.text, pd->Flags, ok, scripted);
  return ok;
}
