// The contact mirror's settings in the user's "User.ini": the input is the file, read as the
// circuit module reads it at the first mirror command (defaults, then the file's keys, clamped);
// every value must lie in its range, then the settings are written back key by key and read again.
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <drawcore/testing.h>
#include <windows.h>

#include "common/base/module_state.h"
#include "common/base/user_ini.h"
#include "fuzz_support.h"
#include "test_host.h"
#include "mirror/contact_mirror.h"
#include "records/appl_dll_vez_mu.h"

namespace {

const char kRelative[] = "ZarvoWin32/UserSettings/User.ini";

void Module() {
  fuzz::UseTestHostRecord("ZarvoWin32/UserSettings");
}

using fuzz::Expect;

bool Within(double v, double low, double high) { return isfinite(v) && v >= low && v <= high; }

void ExpectStyle(const TextStyleData& s) {
  Expect(s.TextColor >= 0 && s.TextColor <= 32);
  for (int32_t flag : {s.TextItalic, s.TextBold, s.TextUnderline, s.TextMeret}) Expect(flag == 0 || flag == 1);
  Expect(s.TextPosition >= 0 && s.TextPosition <= 8);
  Expect(s.TextAtlatszo <= 1 && s.Atfordul <= 1);
  Expect(Within(s.TextWidht, 0.05, 100.0) && Within(s.TextHeigth, 0.05, 100.0));
  Expect(Within(s.TextDirection, -360.0, 360.0));
}

// What the dialog, the preview and the runs take from the settings without checking again.
void ExpectInRange(const schemora::ContactMirrorSettings& s) {
  for (int32_t flag : {s.tukorMade, s.tipusMade, s.adatMade, s.vegrehajtas, s.grafika, s.uzenet})
    Expect(flag == 0 || flag == 1);
  Expect(s.hatokor >= 0 && s.hatokor <= 2);
  const double limit = schemora::kMirrorOffsetLimit;
  for (double v : {s.tipusX, s.tipusY, s.adatX, s.adatY, s.adatYM, s.erintkezoX, s.erintkezoY, s.refTextX,
                   s.refTextY, s.refPoz, s.refDelta})
    Expect(Within(v, -limit, limit));
  for (const TextStyleData* style : {&s.typeStyle, &s.dataStyle, &s.contactStyle, &s.referenceStyle})
    ExpectStyle(*style);
}

void Load() {
  schemora::Mirror() = schemora::ContactMirrorState();
  schemora::LoadContactMirrorSettings();
  ExpectInRange(schemora::Mirror().settings);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Module();
  if (!fuzz::WriteFile(kRelative, data, size)) return 0;
  Load();
  // A changed value makes the save write the file; what it leaves must read back in range.
  schemora::ContactMirrorSettings& s = schemora::Mirror().settings;
  s.hatokor = (s.hatokor + 1) % 3;
  s.refDelta = s.refDelta > 0 ? 0.0 : 1.5;
  schemora::SaveContactMirrorSettings();
  Load();
  return 0;
}

// Files as the dialog's OK writes them: every key once, with the defaults, and with changed values.
void WriteSeeds(fuzz::Seeds& seeds) {
  Module();
  fuzz::RemoveFile(kRelative);
  SetUserIniFile(common::UserIniPath());  // write-all mode: every key, even those at their default
  schemora::Mirror() = schemora::ContactMirrorState();
  schemora::LoadContactMirrorSettings();
  schemora::SaveContactMirrorSettings();
  seeds.push_back({"defaults.ini", fuzz::ReadFile(kRelative)});
  schemora::ContactMirrorSettings& s = schemora::Mirror().settings;
  s.tipusMade = 0;
  s.hatokor = 2;
  s.vegrehajtas = 1;
  s.muveletX = 412;
  s.muveletY = 97;
  s.typeStyle.TextItalic = 1;
  s.typeStyle.TextDirection = -90.0;
  s.dataStyle.TextHeigth = 2.5;
  s.adatYM = -12.75;
  s.refPoz = 297.0;
  s.refDelta = 0.5;
  schemora::SaveContactMirrorSettings();
  seeds.push_back({"changed.ini", fuzz::ReadFile(kRelative)});
  SetUserIniFile(nullptr);
}
