// The machine's printer table: the default printer that PD_RETURNDEFAULT takes, the page a printer
// context gets from its printer, the orientation of a device mode, and a machine without a
// printer.
#include <windows.h>

#include <commdlg.h>
#include <gtest/gtest.h>

#include <string>

#include "standin/printers.h"

namespace {

class Printers : public ::testing::Test {
 protected:
  void SetUp() override { standin::ResetPrinters(); }
  void TearDown() override { standin::ResetPrinters(); }

  static std::string DefaultDevice(PRINTDLGA& pd) {
    auto* names = static_cast<DEVNAMES*>(GlobalLock(pd.hDevNames));
    std::string device = reinterpret_cast<char*>(names) + names->wDeviceOffset;
    GlobalUnlock(pd.hDevNames);
    return device;
  }
};

TEST_F(Printers, TheDefaultPrinterAndItsPage) {
  standin::SetPrinters({{"Office", 210, 297, 600, false}, {"Test PDF", 420, 297, 300, true}});
  PRINTDLGA pd{};
  pd.lStructSize = sizeof pd;
  pd.Flags = PD_RETURNDEFAULT | PD_RETURNDC;
  ASSERT_TRUE(PrintDlgA(&pd));
  EXPECT_EQ(DefaultDevice(pd), "Test PDF");
  auto* mode = static_cast<DEVMODEA*>(GlobalLock(pd.hDevMode));
  EXPECT_EQ(mode->dmSize, 156);
  EXPECT_EQ(mode->dmPaperSize, DMPAPER_A3);
  EXPECT_EQ(mode->dmOrientation, DMORIENT_LANDSCAPE);
  GlobalUnlock(pd.hDevMode);
  ASSERT_NE(pd.hDC, nullptr);
  struct Cap { int index, value; const char* why; };
  const Cap kCaps[] = {
      {HORZSIZE, 420, "the page's width"},    {VERTSIZE, 297, "its height"},
      {HORZRES, 4961, "420 mm at 300 dpi"},   {VERTRES, 3508, "297 mm at 300 dpi"},
      {LOGPIXELSX, 300, "the resolution"},
  };
  for (const Cap& c : kCaps) EXPECT_EQ(GetDeviceCaps(pd.hDC, c.index), c.value) << c.why;
  DeleteDC(pd.hDC);
  GlobalFree(pd.hDevMode);
  GlobalFree(pd.hDevNames);

  HDC office = CreateDCA("winspool", "office", nullptr, nullptr);
  EXPECT_EQ(GetDeviceCaps(office, HORZRES), 4961) << "A4 at 600 dpi, the name in any case";
  DeleteDC(office);
  DEVMODEA portrait{};
  portrait.dmSize = sizeof portrait;
  portrait.dmFields = DM_ORIENTATION;
  portrait.dmOrientation = DMORIENT_PORTRAIT;
  HDC turned = CreateDCA("winspool", "Test PDF", nullptr, &portrait);
  EXPECT_EQ(GetDeviceCaps(turned, HORZSIZE), 297) << "the landscape page turned upright";
  DeleteDC(turned);
}

TEST_F(Printers, AMachineWithoutAPrinter) {
  standin::SetPrinters({});
  PRINTDLGA pd{};
  pd.lStructSize = sizeof pd;
  pd.Flags = PD_RETURNDEFAULT;
  EXPECT_FALSE(PrintDlgA(&pd));
  EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(PDERR_NODEFAULTPRN));
  EXPECT_EQ(pd.hDevNames, nullptr);
  EXPECT_EQ(CreateDCA("winspool", "Standard Printer", nullptr, nullptr), nullptr);
  HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
  EXPECT_NE(screen, nullptr) << "the screen is still there";
  DeleteDC(screen);
}

TEST_F(Printers, AddingADefaultPrinterTakesTheMarkFromTheOthers) {
  standin::AddPrinter({"Plotter", 841, 594, 200, true});
  standin::AddPrinter({"Standard Printer", 210, 297, 1200, false});
  const std::vector<standin::PrinterEntry> table = standin::Printers();
  ASSERT_EQ(table.size(), 2u);
  EXPECT_FALSE(table[0].isDefault);
  EXPECT_EQ(table[0].dpi, 1200) << "the same name replaces its entry";
  standin::PrinterEntry chosen;
  ASSERT_TRUE(standin::DefaultPrinter(&chosen));
  EXPECT_EQ(chosen.name, "Plotter");
}

}  // namespace
