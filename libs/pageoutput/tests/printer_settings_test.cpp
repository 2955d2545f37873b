// The remembered printer of the host settings INI: what the save writes, what the load rebuilds
// and refuses, the default printer taken for one call, a machine without a printer, the printer
// name that names the print settings, and the texts of the print messages.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <standin/printers.h>
#include <standin/ui_script.h>
#include <testsupport/module_fixture.h>

#include "libs/pageoutput/printer_settings.h"
#include "records/appl_dll_vez_mu.h"

namespace {

using pageoutput::LoadHostPrintDialog;
using pageoutput::StoreHostPrintDialog;

// The printer choice lives in the host's print_dialog bytes. Tests take it out as a PRINTDLGA,
// change that copy and store it back; without the store the host keeps the old values.
class PrinterSettingsTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    CreateDirectoryA("C:\\ZarvoWin32", nullptr);
    strcpy(host->settings_ini_path, "C:\\ZarvoWin32\\Zarvo.ini");
    memset(host->print_dialog, 0, sizeof host->print_dialog);
    pageoutput::Printer() = pageoutput::PrinterState();
    // Each entry gives name, paper width and height in mm, resolution in dots per inch, and
    // whether it is the system's default printer. Test PDF is the default here.
    standin::SetPrinters({{"Office", 210, 297, 600, false}, {"Test PDF", 420, 297, 300, true}});
  }
  void TearDown() override {
    // Comes first because it still needs the host's record, which belongs to the base fixture.
    ForgetChoice();
    standin::ResetPrinters();
    ModuleFixture::TearDown();
  }

  // The record's blocks and context given up, as a host that never printed has them.
  void ForgetChoice() {
    PRINTDLGA r = LoadHostPrintDialog();
    if (r.hDevMode) GlobalFree(r.hDevMode);
    if (r.hDevNames) GlobalFree(r.hDevNames);
    if (r.hDC) DeleteDC(r.hDC);
    // The cleared handles must be stored back. Otherwise the record would still name freed blocks
    // and a deleted context, and the next call would release them a second time.
    r.hDevMode = r.hDevNames = nullptr;
    r.hDC = nullptr;
    StoreHostPrintDialog(r);
  }

  // The default printer chosen without a dialog, then saved.
  void ChooseDefaultAndSave() {
    // With PD_RETURNDEFAULT, PrintDlgA demands that hDevMode and hDevNames are null on entry, so
    // an earlier choice is dropped first.
    ForgetChoice();
    PRINTDLGA r = LoadHostPrintDialog();
    r.Flags = PD_RETURNDEFAULT;
    ASSERT_TRUE(PrintDlgA(&r));
    // The flag served this one call. Stored with the record, it would make later calls return the
    // default printer without showing a dialog.
    r.Flags = 0;
    StoreHostPrintDialog(r);
    pageoutput::SavePrinterSettings();
  }

  // A missing key and an empty value both read as "".
  std::string Ini(const char* section, const char* key) {
    char text[300] = {0};
    GetPrivateProfileStringA(section, key, "", text, sizeof text, host->settings_ini_path);
    return text;
  }
  void SetIni(const char* section, const char* key, const char* value) {
    WritePrivateProfileStringA(section, key, value, host->settings_ini_path);
  }
  // The keys of a section in the file's order.
  std::vector<std::string> KeysOf(const std::string& section) {
    // Reads the file as text, since the order of the keys is what matters. A line counts only
    // while the latest section header is the wanted one.
    std::ifstream in(root->Host("ZarvoWin32/Zarvo.ini"));
    std::vector<std::string> keys;
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
      // INI lines end in CR LF; a CR left in place would make the comparison with the section
      // header fail.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty() && line[0] == '[') {
        inside = line == "[" + section + "]";
        continue;
      }
      const size_t eq = line.find('=');
      if (inside && eq != std::string::npos) keys.push_back(line.substr(0, eq));
    }
    return keys;
  }
};

TEST_F(PrinterSettingsTest, TheSaveWritesTheSixteenKeysInOrder) {
  ChooseDefaultAndSave();
  EXPECT_EQ(Ini("Printer", "Set"), "Test PDF");
  // Comparing whole vectors checks the order and also that no further key was written.
  EXPECT_EQ(KeysOf("Test PDF"),
            (std::vector<std::string>{"Driver", "Output", "DevNamesSize", "DeviceOffset", "DriverOffset", "OutputOffset",
                                      "PaperSize", "Size-X", "Size-Y", "Scale", "Orientation", "DefaultSource",
                                      "PrintQuality", "Copies", "FormName", "DriverExtra"}));
  EXPECT_EQ(Ini("Test PDF", "PrintQuality"), "-4");
  // DriverExtra holds the size of the whole device-mode block, 156 bytes for a plain DEVMODEA, not
  // just the driver's private part.
  EXPECT_EQ(Ini("Test PDF", "DriverExtra"), "156");
  EXPECT_EQ(Ini("Test PDF", "FormName"), "A3");
  // Sizes are in tenths of a millimetre: 2970 is the 297 mm side of A3.
  EXPECT_EQ(Ini("Test PDF", "Size-X"), "2970");
}

TEST_F(PrinterSettingsTest, TheLoadRebuildsTheBlocksAndKeepsANegativeQuality) {
  ChooseDefaultAndSave();
  // Once the record is emptied, the blocks checked below can only have been rebuilt from the INI.
  ForgetChoice();
  PRINTDLGA r = LoadHostPrintDialog();
  // Left set on purpose, to show that the load clears it.
  r.Flags = PD_RETURNDEFAULT;
  StoreHostPrintDialog(r);
  pageoutput::LoadPrinterSettings();
  r = LoadHostPrintDialog();
  EXPECT_EQ(r.Flags & PD_RETURNDEFAULT, 0u);
  ASSERT_NE(r.hDevNames, nullptr);
  ASSERT_NE(r.hDevMode, nullptr);
  const char* names = static_cast<const char*>(GlobalLock(r.hDevNames));
  // The offsets in DEVNAMES count characters from the start of the block, so each name is found by
  // adding its offset to the block's address.
  DEVNAMES header;
  memcpy(&header, names, sizeof header);
  EXPECT_STREQ(names + header.wDeviceOffset, "Test PDF");
  EXPECT_STREQ(names + header.wOutputOffset, "ZARVO:");
  GlobalUnlock(r.hDevNames);
  const DEVMODEA* mode = static_cast<const DEVMODEA*>(GlobalLock(r.hDevMode));
  EXPECT_EQ(mode->dmSize, 156);
  EXPECT_EQ(mode->dmDriverExtra, 0);
  // Negative qualities are valid device-mode constants, so the range check must let them through,
  // unlike a negative orientation.
  EXPECT_EQ(mode->dmPrintQuality, -4) << "a quality constant of the driver";
  EXPECT_TRUE(mode->dmFields & DM_PRINTQUALITY);
  EXPECT_EQ(mode->dmPaperSize, DMPAPER_A3);
  EXPECT_EQ(mode->dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_STREQ(reinterpret_cast<const char*>(mode->dmFormName), "A3");
  EXPECT_STREQ(reinterpret_cast<const char*>(mode->dmDeviceName), "Test PDF");
  GlobalUnlock(r.hDevMode);
  // A quality of 0 leaves the field out and keeps the printer.
  ForgetChoice();
  // Unlike the values that make the load refuse a printer, a 0 here only drops DM_PRINTQUALITY
  // from dmFields; the block itself is still built.
  SetIni("Test PDF", "PrintQuality", "0");
  pageoutput::LoadPrinterSettings();
  r = LoadHostPrintDialog();
  ASSERT_NE(r.hDevMode, nullptr);
  mode = static_cast<const DEVMODEA*>(GlobalLock(r.hDevMode));
  EXPECT_FALSE(mode->dmFields & DM_PRINTQUALITY);
  GlobalUnlock(r.hDevMode);
}

TEST_F(PrinterSettingsTest, ASavedPrinterWithAValueOutOfRangeIsIgnoredWhole) {
  struct Case { const char* key; const char* value; const char* why; };
  // Each row spoils one key of an otherwise valid printer. One bad value must leave both handles
  // null, so that no half-rebuilt choice reaches the print dialog.
  const Case kCases[] = {
      {"DevNamesSize", "4096", "a names block above 4095 bytes"},
      {"DevNamesSize", "0", "an empty names block"},
      {"DeviceOffset", "0", "an offset inside the header's first byte"},
      {"OutputOffset", "200", "an offset past the names block"},
      {"DriverExtra", "8192", "a device-mode block above 8191 bytes"},
      {"Scale", "0", "a scale of 0"},
      {"Orientation", "-1", "a negative orientation"},
      {"Copies", "", "no copies"},
      {"PaperSize", "A4", "a paper size that is no number"},
      {"FormName", "", "no form name"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    // Saving again in each round overwrites the value spoiled in the round before, so only the
    // current row's key is wrong.
    ChooseDefaultAndSave();
    ForgetChoice();
    SetIni("Test PDF", c.key, c.value);
    pageoutput::LoadPrinterSettings();
    const PRINTDLGA r = LoadHostPrintDialog();
    EXPECT_EQ(r.hDevNames, nullptr);
    EXPECT_EQ(r.hDevMode, nullptr);
  }
}

TEST_F(PrinterSettingsTest, ASmallDeviceModeSizeStillHoldsTheWholeRecord) {
  ChooseDefaultAndSave();
  ForgetChoice();
  // A block of 20 bytes could not take the DEVMODEA fields written into it, so at least 156 bytes
  // are allocated whatever smaller size is stored. No driver data follows, hence dmDriverExtra 0.
  SetIni("Test PDF", "DriverExtra", "20");
  pageoutput::LoadPrinterSettings();
  const PRINTDLGA r = LoadHostPrintDialog();
  ASSERT_NE(r.hDevMode, nullptr);
  EXPECT_GE(GlobalSize(r.hDevMode), 156u);
  const DEVMODEA* mode = static_cast<const DEVMODEA*>(GlobalLock(r.hDevMode));
  EXPECT_EQ(mode->dmDriverExtra, 0);
  GlobalUnlock(r.hDevMode);
}

TEST_F(PrinterSettingsTest, BeginTakesTheDefaultPrinterForThatCallOnly) {
  // A remembered printer that is refused: the system's default printer, the flag cleared after.
  SetIni("Printer", "Set", "Office");
  // Office is the remembered printer, but its names block is above the limit, so it is refused and
  // the default, Test PDF, is used instead.
  SetIni("Office", "DevNamesSize", "4096");
  // The copies and the rate come from the host's drawing settings, not from the printer's INI
  // section.
  host->drawing_settings->printCopies = 3;
  host->drawing_settings->paperRateX = 0.5;
  // A return of 0 means the printer is ready; 1 means there is none.
  ASSERT_EQ(pageoutput::BeginPrinterOutput(), 0);
  const PRINTDLGA r = LoadHostPrintDialog();
  EXPECT_EQ(r.Flags & (PD_RETURNDEFAULT | PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION), 0u);
  const pageoutput::PrinterState& p = pageoutput::Printer();
  EXPECT_STREQ(p.name, "Test PDF");
  EXPECT_EQ(p.horzSize, 420);
  EXPECT_EQ(p.vertSize, 297);
  // 420 mm / 25.4 * 300 dpi = 4960.6, rounded to 4961; 297 mm gives 3507.9, rounded to 3508.
  EXPECT_EQ(p.horzRes, 4961);
  EXPECT_EQ(p.vertRes, 3508);
  EXPECT_EQ(p.copies, 3);
  EXPECT_DOUBLE_EQ(p.paperRateX, 0.5);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(PrinterSettingsTest, WithoutAPrinterBeginShowsMessage8) {
  standin::SetPrinters({});
  EXPECT_EQ(pageoutput::BeginPrinterOutput(), 1);
  const std::vector<standin::ui::Event> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  // The flag must go on the failing path as well, or the next call would inherit it.
  EXPECT_EQ(LoadHostPrintDialog().Flags & PD_RETURNDEFAULT, 0u);
  EXPECT_EQ(pageoutput::Printer().dc, nullptr);
}

TEST_F(PrinterSettingsTest, TheSetupDialogRemembersTheChoice) {
  // Answers a single dialog. The second PrinterSetup below finds no answer waiting and ends as
  // cancelled.
  standin::ui::AnswerNextCommonDialog(TRUE, "Office", "PrintDlg");
  pageoutput::PrinterSetup();
  EXPECT_NE(pageoutput::Printer().dc, nullptr);
  EXPECT_STREQ(pageoutput::Printer().name, "Office");
  EXPECT_EQ(Ini("Printer", "Set"), "Office");
  // The flags meant for the setup call must not stay in the stored record, where they would change
  // what a later dialog does.
  EXPECT_EQ(LoadHostPrintDialog().Flags & (PD_PRINTSETUP | PD_RETURNDC), 0u);
  // Cancelled: the choice stays.
  pageoutput::PrinterSetup();
  EXPECT_EQ(Ini("Printer", "Set"), "Office");
}

TEST_F(PrinterSettingsTest, ALongPrinterNameKeepsItsFirst79Characters) {
  // 100 characters are more than the name field takes: 79 are kept, followed by the terminating
  // zero. Being added as the default, this printer is the one Begin picks.
  const std::string name(100, 'P');
  standin::AddPrinter({name, 210, 297, 600, true});
  ASSERT_EQ(pageoutput::BeginPrinterOutput(), 0);
  EXPECT_EQ(std::string(pageoutput::Printer().name), name.substr(0, 79));
}

TEST_F(PrinterSettingsTest, MessageAndPaperSizeTexts) {
  // The lone percent sign in "(100%)" must come out unchanged, while %s is replaced by the given
  // text.
  hubrix_double::SetSharedString(9, "Nem nyomtathat\xf3: %s (100%)");
  pageoutput::ShowPrintMessage(mainWindow, 9, "Plan 1", MB_OK);
  const std::vector<standin::ui::Event> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].name, "Nem nyomtathat\xf3: Plan 1 (100%)");
  EXPECT_EQ(boxes[0].caption, "Brinvexo V10.1");
  // The caller passed only MB_OK, so the stop icon is added by ShowPrintMessage.
  EXPECT_EQ(boxes[0].flags & MB_ICONSTOP, static_cast<UINT>(MB_ICONSTOP));

  char text[160];
  // One decimal each. 297.25 is exactly representable in binary, and the tie goes to the even
  // digit, giving 297.2.
  pageoutput::FormatPaperSizeText(text, 420, 297.25);
  EXPECT_STREQ(text, "420.0 x 297.2 mm");
  // A template without number marks is copied as it stands and the sizes are dropped.
  strcpy(pageoutput::Printer().paperSizeTemplate, "no marks");
  pageoutput::FormatPaperSizeText(text, 1, 2);
  EXPECT_STREQ(text, "no marks");
}

}  // namespace
