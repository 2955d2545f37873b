// The printer choice: the remembered printer of the host settings INI, the print dialog record,
// the printer context and its page geometry.
#include "libs/pageoutput/printer_settings.h"

#include <stdio.h>
#include <string.h>

#include <initializer_list>
#include <string>
#include <utility>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/base/module_records.h"
#include "common/base/small_routines.h"
#include "records/appl_dll_vez_mu.h"

namespace pageoutput {

// Keeps the chosen printer in the host's print dialog record and in the settings INI, and makes
// the printer context from it. LoadPrinterSettings turns the saved section into the two global
// blocks PrintDlg works with, and SavePrinterSettings writes them back. GetPrinterDC uses both
// around the dialog, and BeginPrinterOutput tries the record's printer, then the remembered one,
// then the system default. Changes to the record follow one pattern: load a copy, change it, store
// the whole copy. This check guards the byte copies between the two layouts.
static_assert(sizeof(PRINTDLGA) == sizeof(ApplDllVezMu::print_dialog), "the host's record holds a PRINTDLGA");

namespace {

constexpr char kPrinterSection[] = "Printer";
constexpr int kDevModeSize = sizeof(DEVMODEA);  // 156
constexpr int kMaxDevNamesSize = 4095;
constexpr int kMaxDriverExtra = 8191;

using common::Host;
const char* HostIni() { return Host() ? Host()->settings_ini_path : ""; }

// The buffer has one byte more than size for the zero, so up to size characters come back. The
// final resize cuts the string at its first zero; a missing key gives an empty string.
std::string ReadText(const char* section, const char* key, int size) {
  std::string text(static_cast<size_t>(size) + 1, '\0');
  GetPrivateProfileStringA(section, key, "", &text[0], static_cast<DWORD>(size + 1), HostIni());
  text.resize(strlen(text.c_str()));
  return text;
}

// A number of the printer's section; false when the key is missing or not a number.
bool ReadNumber(const char* section, const char* key, long* out) {
  const std::string text = ReadText(section, key, 32);
  if (text.empty()) return false;
  char* end = nullptr;
  const long value = strtol(text.c_str(), &end, 10);
  // Trailing text is refused, so "12 mm" is no number; *out is then left as it was.
  if (end == text.c_str() || *end) return false;
  *out = value;
  return true;
}

void WriteNumber(const char* section, const char* key, long value) {
  char text[24];
  snprintf(text, sizeof text, "%li", value);
  WritePrivateProfileStringA(section, key, text, HostIni());
}

// Copies text to block + offset, cut to what fits before the block's end (and its zero).
void PutText(char* block, long size, long offset, const char* text) {
  // The offset must be below size, which ReadSavedPrinter checks. With size 20 and offset 8 the
  // room is 11: text in bytes 8 to 18 and the zero at 19 at the latest.
  const size_t room = static_cast<size_t>(size - offset - 1);
  const size_t length = strnlen(text, room);
  memcpy(block + offset, text, length);
  block[offset + static_cast<long>(length)] = 0;
}

// The remembered values read and checked before anything is built: nothing changes unless every
// one of them is there and in its range.
struct SavedPrinter {
  std::string name, driver, output, formName;
  long namesSize = 0, deviceOffset = 0, driverOffset = 0, outputOffset = 0;
  // modeSize is the size of the whole device-mode block, record and driver part together, although
  // its INI key is "DriverExtra".
  long paperSize = 0, scale = 0, orientation = 0, defaultSource = 0, quality = 0, copies = 0, modeSize = 0;
};

// Two steps: "Set" names the printer, and that name is the section holding the rest. A false
// return may leave p partly filled, so the caller must drop it.
bool ReadSavedPrinter(SavedPrinter& p) {
  p.name = ReadText(kPrinterSection, "Set", 127);
  if (p.name.empty()) return false;
  const char* s = p.name.c_str();
  p.driver = ReadText(s, "Driver", 260);
  p.output = ReadText(s, "Output", 260);
  if (!ReadNumber(s, "DevNamesSize", &p.namesSize) || p.namesSize < 1 || p.namesSize > kMaxDevNamesSize) return false;
  // An offset may be at most namesSize - 1, which leaves a byte for the text's zero: with 100
  // bytes, 1 to 99 pass. A block of one byte has no valid offset and is refused.
  for (auto [key, value] : {std::pair<const char*, long*>{"DeviceOffset", &p.deviceOffset},
                            {"DriverOffset", &p.driverOffset},
                            {"OutputOffset", &p.outputOffset}})
    if (!ReadNumber(s, key, value) || *value < 1 || *value > p.namesSize - 1) return false;
  if (!ReadNumber(s, "DriverExtra", &p.modeSize) || p.modeSize < 1 || p.modeSize > kMaxDriverExtra) return false;
  for (auto [key, value] : {std::pair<const char*, long*>{"PaperSize", &p.paperSize},
                            {"Scale", &p.scale},
                            {"Orientation", &p.orientation},
                            {"DefaultSource", &p.defaultSource}})
    if (!ReadNumber(s, key, value) || *value <= 0) return false;
  // Many drivers give the print quality as a negative constant (-1 .. -4): any value but 0 is
  // one; 0 or none leaves the field out.
  if (!ReadNumber(s, "PrintQuality", &p.quality)) p.quality = 0;
  if (!ReadNumber(s, "Copies", &p.copies) || p.copies <= 0) return false;
  p.formName = ReadText(s, "FormName", CCHFORMNAME - 1);
  return !p.formName.empty();
}

HGLOBAL BuildDevNames(const SavedPrinter& p) {
  // GHND gives a movable block filled with zeros, the kind of handle PRINTDLG expects. The caller
  // owns it until it is stored in the host's record.
  HGLOBAL block = GlobalAlloc(GHND, static_cast<SIZE_T>(p.namesSize));
  char* bytes = static_cast<char*>(GlobalLock(block));
  if (!bytes) {
    if (block) GlobalFree(block);
    return nullptr;
  }
  // The header's three offsets, as far as the block holds them.
  const WORD offsets[3] = {static_cast<WORD>(p.driverOffset), static_cast<WORD>(p.deviceOffset),
                           static_cast<WORD>(p.outputOffset)};
  memcpy(bytes, offsets, static_cast<size_t>(p.namesSize < 6 ? p.namesSize : 6));
  PutText(bytes, p.namesSize, p.deviceOffset, p.name.c_str());
  PutText(bytes, p.namesSize, p.driverOffset, p.driver.c_str());
  PutText(bytes, p.namesSize, p.outputOffset, p.output.c_str());
  GlobalUnlock(block);
  return block;
}

HGLOBAL BuildDevMode(const SavedPrinter& p) {
  // A block of fewer bytes than the record itself would be written past its end: it holds the
  // whole 156-byte record at least, and the driver's part of it is what the saved size adds.
  const long size = p.modeSize < kDevModeSize ? kDevModeSize : p.modeSize;
  HGLOBAL block = GlobalAlloc(GHND, static_cast<SIZE_T>(size));
  DEVMODEA* mode = static_cast<DEVMODEA*>(GlobalLock(block));
  if (!mode) {
    if (block) GlobalFree(block);
    return nullptr;
  }
  // One character less than the field is copied; the zero fill of GlobalAlloc supplies the
  // terminator that strncpy leaves out for a long name.
  strncpy(reinterpret_cast<char*>(mode->dmDeviceName), p.name.c_str(), CCHDEVICENAME - 1);
  mode->dmSize = kDevModeSize;
  // A saved size of 256 gives a block of 256 bytes with 100 for the driver; a saved size of 100
  // gives 156 bytes and 0.
  mode->dmDriverExtra = static_cast<WORD>(size - kDevModeSize);
  mode->dmPaperSize = static_cast<short>(p.paperSize);
  mode->dmScale = static_cast<short>(p.scale);
  mode->dmOrientation = static_cast<short>(p.orientation);
  mode->dmDefaultSource = static_cast<short>(p.defaultSource);
  mode->dmCopies = static_cast<short>(p.copies);
  strncpy(reinterpret_cast<char*>(mode->dmFormName), p.formName.c_str(), CCHFORMNAME - 1);
  // The driver heeds just the members whose bits are set here, so a member filled in above without
  // its bit would have no effect.
  mode->dmFields = DM_PAPERSIZE | DM_SCALE | DM_ORIENTATION | DM_DEFAULTSOURCE | DM_COPIES | DM_FORMNAME;
  if (p.quality != 0) {
    mode->dmPrintQuality = static_cast<short>(p.quality);
    mode->dmFields |= DM_PRINTQUALITY;
  }
  GlobalUnlock(block);
  return block;
}

// The device name of a names block (at most size characters; "" without a block).
std::string DeviceName(HGLOBAL names, size_t size) {
  const char* bytes = names ? static_cast<const char*>(GlobalLock(names)) : nullptr;
  if (!bytes) return std::string();
  DEVNAMES header;
  memcpy(&header, bytes, sizeof header);
  // The name is copied into the string before the block is unlocked, as the pointer must not be
  // used after that.
  std::string name(bytes + header.wDeviceOffset, strnlen(bytes + header.wDeviceOffset, size));
  GlobalUnlock(names);
  return name;
}

}  // namespace

PrinterState& Printer() {
  static PrinterState state;
  return state;
}

// The copy shares the global handles with the host's record: freeing one through the copy leaves
// the host with a dead handle until the copy is stored. Without a host the record is zero apart
// from its size.
PRINTDLGA LoadHostPrintDialog() {
  PRINTDLGA record;
  memset(&record, 0, sizeof record);
  if (const ApplDllVezMu* host = Host()) memcpy(&record, host->print_dialog, sizeof record);
  if (!record.lStructSize) record.lStructSize = sizeof record;
  return record;
}

// Overwrites the whole record, so a copy loaded before someone else's change would undo that
// change; load it afresh before storing.
void StoreHostPrintDialog(const PRINTDLGA& record) {
  if (ApplDllVezMu* host = Host()) memcpy(host->print_dialog, &record, sizeof record);
}

void LoadPrinterSettings() {
  SavedPrinter saved;
  if (!ReadSavedPrinter(saved)) return;
  // Both new blocks are built before the host's old ones are touched, so a failed allocation
  // leaves the present printer in place.
  HGLOBAL names = BuildDevNames(saved);
  HGLOBAL mode = names ? BuildDevMode(saved) : nullptr;
  if (!names || !mode) {
    if (names) GlobalFree(names);
    return;
  }
  PRINTDLGA record = LoadHostPrintDialog();
  // The host's record owns its blocks. They are freed here because the new handles replace them in
  // the store below, which hands over the new ones too.
  if (record.hDevNames) GlobalFree(record.hDevNames);
  if (record.hDevMode) GlobalFree(record.hDevMode);
  record.hDevNames = names;
  record.hDevMode = mode;
  // PrintDlg refuses PD_RETURNDEFAULT when the record has block handles, and it has both from here
  // on.
  record.Flags &= ~PD_RETURNDEFAULT;
  StoreHostPrintDialog(record);
}

void SavePrinterSettings() {
  const PRINTDLGA record = LoadHostPrintDialog();
  if (!record.hDevNames || !record.hDevMode) return;
  const char* names = static_cast<const char*>(GlobalLock(record.hDevNames));
  const DEVMODEA* mode = static_cast<const DEVMODEA*>(GlobalLock(record.hDevMode));
  if (names && mode) {
    DEVNAMES header;
    memcpy(&header, names, sizeof header);
    const size_t namesSize = GlobalSize(record.hDevNames);
    // Cut at 127 characters, the length ReadSavedPrinter reads "Set" with, so the section written
    // and the section looked up have the same name.
    const std::string device(names + header.wDeviceOffset, strnlen(names + header.wDeviceOffset, 127));
    WritePrivateProfileStringA(kPrinterSection, "Set", device.c_str(), HostIni());
    const char* s = device.c_str();
    WritePrivateProfileStringA(s, "Driver", names + header.wDriverOffset, HostIni());
    WritePrivateProfileStringA(s, "Output", names + header.wOutputOffset, HostIni());
    WriteNumber(s, "DevNamesSize", static_cast<long>(namesSize));
    WriteNumber(s, "DeviceOffset", header.wDeviceOffset);
    WriteNumber(s, "DriverOffset", header.wDriverOffset);
    WriteNumber(s, "OutputOffset", header.wOutputOffset);
    WriteNumber(s, "PaperSize", mode->dmPaperSize);
    WriteNumber(s, "Size-X", mode->dmPaperWidth);
    WriteNumber(s, "Size-Y", mode->dmPaperLength);
    WriteNumber(s, "Scale", mode->dmScale);
    WriteNumber(s, "Orientation", mode->dmOrientation);
    WriteNumber(s, "DefaultSource", mode->dmDefaultSource);
    WriteNumber(s, "PrintQuality", mode->dmPrintQuality);
    WriteNumber(s, "Copies", mode->dmCopies);
    char form[CCHFORMNAME + 1] = {0};
    // A form name may fill its field without a zero; the buffer is one byte longer and zeroed, so
    // the text ends in any case.
    memcpy(form, mode->dmFormName, CCHFORMNAME);
    WritePrivateProfileStringA(s, "FormName", form, HostIni());
    // Saved as the sum of both parts, which BuildDevMode splits again: 156 + 100 is written as 256
    // and comes back as 100 driver bytes.
    WriteNumber(s, "DriverExtra", mode->dmSize + mode->dmDriverExtra);
  }
  if (names) GlobalUnlock(record.hDevNames);
  if (mode) GlobalUnlock(record.hDevMode);
}

HDC GetPrinterDC(int showDialog) {
  if (showDialog) {
    // The remembered printer is fetched just when the record has no device mode, so a choice made
    // earlier in the session is what the dialog opens with.
    if (!LoadHostPrintDialog().hDevMode) LoadPrinterSettings();
    PRINTDLGA record = LoadHostPrintDialog();
    const BOOL chosen = PrintDlgA(&record);
    // Stored after a cancel too, since the dialog may have changed the record's handles.
    StoreHostPrintDialog(record);
    if (!chosen) return nullptr;
    SavePrinterSettings();
  }
  PRINTDLGA record = LoadHostPrintDialog();
  // A context that PrintDlg returned under PD_RETURNDC is taken as it is; otherwise one is made
  // from the blocks.
  HDC dc = record.hDC;
  if (!dc && record.hDevNames) {
    const char* names = static_cast<const char*>(GlobalLock(record.hDevNames));
    const DEVMODEA* mode = record.hDevMode ? static_cast<const DEVMODEA*>(GlobalLock(record.hDevMode)) : nullptr;
    if (names) {
      DEVNAMES header;
      memcpy(&header, names, sizeof header);
      // A null mode gives the driver's default settings. The blocks stay locked until after this
      // call because it reads straight from them.
      dc = CreateDCA(names + header.wDriverOffset, names + header.wDeviceOffset, names + header.wOutputOffset, mode);
    }
    if (mode) GlobalUnlock(record.hDevMode);
    if (names) GlobalUnlock(record.hDevNames);
  }
  const std::string device = DeviceName(record.hDevNames, kPrinterNameLength);
  // Follows the names block even when no context came out; without a block the name becomes empty.
  snprintf(Printer().name, sizeof Printer().name, "%s", device.c_str());
  return dc;
}

int BeginPrinterOutput() {
  PrinterState& p = Printer();
  PRINTDLGA record = LoadHostPrintDialog();
  // These flags are for this run alone; they are taken out again once the context has been asked
  // for, so that later dialogs open without them.
  record.Flags |= PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION;
  record.Flags &= ~PD_PRINTTOFILE;
  StoreHostPrintDialog(record);
  // The remembered printer is tried first, and the system default just when that also yields no
  // device mode.
  if (!record.hDevMode) {
    LoadPrinterSettings();
    record = LoadHostPrintDialog();
    if (!record.hDevMode) {
      // The system's default printer, without a dialog: PD_RETURNDEFAULT for this call only.
      record.Flags |= PD_RETURNDEFAULT;
      // With PD_RETURNDEFAULT the call fills in the default printer's blocks and shows no dialog.
      // PD_RETURNDC is set as well, so it can bring a context that GetPrinterDC then picks up.
      const BOOL found = PrintDlgA(&record);
      record.Flags &= ~PD_RETURNDEFAULT;
      StoreHostPrintDialog(record);
      if (!found) {
        BoxMessage(8);
        return 1;
      }
    }
  }
  p.dc = GetPrinterDC(0);
  record = LoadHostPrintDialog();
  record.Flags &= ~(PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION);
  StoreHostPrintDialog(record);
  if (!p.dc) {
    BoxMessage(8);
    return 1;
  }
  if (const ApplDllVezMu* host = Host())
    if (const DrawingSettingsBlock* s = host->drawing_settings) {
      // Working copies for the output routines, taken anew at each start; a setting changed while
      // printing does not reach them. Without drawing settings the former values stay.
      p.copies = s->printCopies;
      p.paperOffsetX = s->paperOffsetX;
      p.paperOffsetY = s->paperOffsetY;
      p.paperRateX = s->paperRateX;
      p.paperRateY = s->paperRateY;
      p.blackText = s->printBlackText;
    }
  // HORZRES and VERTRES count pixels, HORZSIZE and VERTSIZE millimetres; together they give the
  // size of a pixel on paper.
  p.horzRes = static_cast<int16_t>(GetDeviceCaps(p.dc, HORZRES));
  p.vertRes = static_cast<int16_t>(GetDeviceCaps(p.dc, VERTRES));
  p.horzSize = GetDeviceCaps(p.dc, HORZSIZE);
  p.vertSize = GetDeviceCaps(p.dc, VERTSIZE);
  return 0;
}

void PrinterSetup() {
  PRINTDLGA record = LoadHostPrintDialog();
  // PD_PRINTSETUP brings up the set-up dialog in place of the print dialog. Both flags are cleared
  // again below, or the next print dialog would open as set-up.
  record.Flags |= PD_PRINTSETUP | PD_RETURNDC;
  StoreHostPrintDialog(record);
  // A cancelled dialog returns null, and the context in use stays.
  if (HDC dc = GetPrinterDC(1)) Printer().dc = dc;
  record = LoadHostPrintDialog();
  record.Flags &= ~(PD_PRINTSETUP | PD_RETURNDC);
  StoreHostPrintDialog(record);
}

int ShowPrintMessage(HWND owner, int id, const char* argument, UINT flags) {
  char format[72] = {0};
  VrSysString(id, format, sizeof format);
  // The text's "%s" takes the argument; the text is never used as a format of its own, so a "%" of
  // a translated text prints as it stands.
  std::string text = format;
  const size_t at = text.find("%s");
  // Just the first "%s" is replaced; a null argument puts nothing in its place.
  if (at != std::string::npos) text.replace(at, 2, argument ? argument : "");
  const int result = BaseMessageBox(owner, text.c_str(), "Brinvexo V10.1", flags | MB_ICONSTOP);
  if (const ApplDllVezMu* host = Host()) SetFocus(host->main_window);
  return result;
}

void FormatPaperSizeText(char* destination, double first, double second) {
  FormatTwoNumbersText(destination, Printer().paperSizeTemplate, first, second);
}

// "# x # mm" with 210 and 297 becomes "210.0 x 297.0 mm"; 99.5 is padded to " 99.5". With a single
// mark the second number is dropped, and without a mark the text stands alone.
void FormatTwoNumbersText(char* destination, const char* text, double first, double second) {
  if (!destination) return;
  const char* t = text ? text : "";
  std::string out;
  const char* mark = strchr(t, '#');
  out.append(t, mark ? static_cast<size_t>(mark - t) : strlen(t));
  // The part before the first mark is limited to 64 characters, which leaves space for the numbers
  // within the 127 of the result.
  if (out.size() > 64) out.resize(64);
  char number[64];
  if (mark) {
    qm_sprintf(number, "%5.1f", first);
    out += number;
    const char* rest = mark + 1;
    const char* second_mark = strchr(rest, '#');
    out.append(rest, second_mark ? static_cast<size_t>(second_mark - rest) : strlen(rest));
    if (second_mark) {
      qm_sprintf(number, "%5.1f", second);
      out += number;
      out += second_mark + 1;
    }
  }
  if (out.size() > 127) out.resize(127);
  // Writes up to 128 bytes with the zero, so the destination must have room for that many.
  memcpy(destination, out.c_str(), out.size() + 1);
}

}  // namespace pageoutput
