// The maker logo of a qualified or manufacturer database: the input is the bitmap file the user
// chose, read as the identity dialog reads it, once stored whole into the logo segment of a fresh
// store and once loaded as the dialog's pending logo.
#include <string.h>

#include <string>

#include <tabulon.h>

#include "fuzz_support.h"
#include "shell/qualified_identity.h"

namespace {

constexpr int kUnit = 22;
const short kLevelSizes[] = {1, 16, 0};
constexpr char kLogo[] = "C:\\ZarvoWin32\\Tmp\\Logo.Bmp";

// A bitmap file of width x height pixels, 24 bits each.
std::string Bitmap(int width, int height) {
  const int row = (width * 3 + 3) / 4 * 4;
  std::string bytes(54 + static_cast<size_t>(row * height), '\0');
  auto put32 = [&](size_t at, uint32_t v) { memcpy(&bytes[at], &v, 4); };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, static_cast<uint32_t>(bytes.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(width));
  put32(22, static_cast<uint32_t>(height));
  bytes[26] = 1;
  bytes[28] = 24;
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::MakeFolder("ZarvoWin32/Tmp");
  fuzz::WriteFile("ZarvoWin32/Tmp/Logo.Bmp", data, size);
  fuzz::RemoveFile("ZarvoWin32/Tmp/Logo.Msf");
  if (DataBaseUnitNewOpen(kUnit, "C:\\ZarvoWin32\\Tmp\\Logo.Msf", kLevelSizes) != 0) return 0;
  DataBaseSetSegmens(kUnit, 0, 1, datora::kQualifiedHeaderSegments);
  datora::Identity() = datora::IdentityState();
  datora::LoadIdentityLogo(nullptr, kUnit, kLogo, true);
  datora::LoadIdentityLogo(nullptr, kUnit, kLogo, false);
  datora::Identity() = datora::IdentityState();
  DataBaseUnitClose(kUnit);
  return 0;
}

// Logos as makers send them: the uniform 104 x 18 picture, a smaller one and one too wide.
void WriteSeeds(fuzz::Seeds& seeds) {
  seeds.push_back({"logo_104x18.bmp", Bitmap(104, 18)});
  seeds.push_back({"logo_40x12.bmp", Bitmap(40, 12)});
  seeds.push_back({"logo_120x18.bmp", Bitmap(120, 18)});
}
