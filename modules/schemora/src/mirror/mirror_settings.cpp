// The contact mirror's settings in User.ini: one table of keys with their sections and ranges,
// read through the typed settings (a missing key or "*" keeps the default, values are clamped)
// and written back key by key when they changed.
#include <windows.h>

#include "common/base/user_ini.h"
#include "mirror/contact_mirror.h"

namespace schemora {
namespace {

// Moves the contact mirror's settings between User.ini and the shared state object behind
// Mirror(). Three tables pair a section and key with a member pointer, and loading and saving walk
// the same rows, so a new row takes part in both. The dialog position stands outside the tables
// because its limits are known only at run time. Loading has to come before saving: each write
// gets the last stored value next to the current one, and loading is what sets that stored copy.
constexpr char kMain[] = "TukorBeallitas";
constexpr char kType[] = "TipusBeallitas";
constexpr char kData[] = "AdatBeallitas";
constexpr char kContact[] = "ErintkezoBeallitas";
constexpr char kReference[] = "ReferenciaBeallitas";

using S = ContactMirrorSettings;

// The member pointer lets one row address the live settings and the stored copy alike. min and max
// go only to the read; saving passes the value on as it stands.
struct IntKey {
  const char* section;
  const char* key;
  int32_t S::*value;
  int32_t min, max;
};
const IntKey kInts[] = {
    {kMain, "TukorMade", &S::tukorMade, 0, 1},     {kMain, "TipusMade", &S::tipusMade, 0, 1},
    {kMain, "AdatMade", &S::adatMade, 0, 1},       {kMain, "Hatokor", &S::hatokor, 0, 2},
    {kMain, "Vegrehajtas", &S::vegrehajtas, 0, 1}, {kMain, "Grafika", &S::grafika, 0, 1},
    {kMain, "Uzenet", &S::uzenet, 0, 1},
};

// No range columns here: all these values share the limits from -kMirrorOffsetLimit to
// kMirrorOffsetLimit.
struct DoubleKey {
  const char* section;
  const char* key;
  double S::*value;
};
const DoubleKey kDoubles[] = {
    {kType, "Tipus_X", &S::tipusX},           {kType, "Tipus_Y", &S::tipusY},
    {kData, "Adat_X", &S::adatX},             {kData, "Adat_Y", &S::adatY},
    {kData, "Adat_YM", &S::adatYM},           {kContact, "Erintkezo_X", &S::erintkezoX},
    {kContact, "Erintkezo_Y", &S::erintkezoY}, {kReference, "RefText_X", &S::refTextX},
    {kReference, "RefText_Y", &S::refTextY},  {kReference, "RefPoz", &S::refPoz},
    {kReference, "RefDelta", &S::refDelta},
};

struct StyleKey {
  const char* section;
  TextStyleData S::*style;
};
const StyleKey kStyles[] = {
    {kType, &S::typeStyle},
    {kData, &S::dataStyle},
    {kContact, &S::contactStyle},
    {kReference, &S::referenceStyle},
};

// The dialog's corner: from the virtual screen's left and top to the largest window size.
void PositionRange(int32_t* lowX, int32_t* highX, int32_t* lowY, int32_t* highY) {
  *lowX = GetSystemMetrics(SM_XVIRTUALSCREEN);
  *lowY = GetSystemMetrics(SM_YVIRTUALSCREEN);
  *highX = GetSystemMetrics(SM_CXMAXTRACK);
  *highY = GetSystemMetrics(SM_CYMAXTRACK);
  // Keeps the range from turning inside out: when the largest window size lies below the virtual
  // screen's origin, the range shrinks to that one coordinate.
  if (*highX < *lowX) *highX = *lowX;
  if (*highY < *lowY) *highY = *lowY;
}

TextStyleData Style(int colour, int bold, double width, double height) {
  TextStyleData s{};
  s.TextColor = colour;
  s.TextBold = bold;
  s.TextPosition = 3;
  s.TextMeret = 1;
  s.TextWidht = width;
  s.TextHeigth = height;
  return s;
}

}  // namespace

// Created on the first call and kept until the process ends. The dialog command and the page
// worker thread use this same object.
ContactMirrorState& Mirror() {
  static ContactMirrorState state;
  return state;
}

void SetContactMirrorDefaults(ContactMirrorSettings* settings) {
  if (!settings) return;
  *settings = ContactMirrorSettings();
  // The styles come after the assignment above, which replaces the whole structure and would wipe
  // them.
  settings->typeStyle = Style(2, 1, 2.0, 4.0);
  settings->dataStyle = Style(5, 0, 1.75, 3.0);
  settings->contactStyle = settings->dataStyle;
  settings->referenceStyle = settings->dataStyle;
}

void LoadContactMirrorSettings() {
  ContactMirrorState& m = Mirror();
  SetContactMirrorDefaults(&m.settings);
  // Both copies start from the defaults, so the reads below begin with equal values in each.
  m.stored = m.settings;
  ContactMirrorSettings& s = m.settings;
  for (const IntKey& k : kInts) ReadUserIniInt(k.section, k.key, &(s.*k.value), &(m.stored.*k.value), k.min, k.max);
  int32_t lowX, highX, lowY, highY;
  PositionRange(&lowX, &highX, &lowY, &highY);
  ReadUserIniInt(kMain, "MuveletPoint_X", &s.muveletX, &m.stored.muveletX, lowX, highX);
  ReadUserIniInt(kMain, "MuveletPoint_Y", &s.muveletY, &m.stored.muveletY, lowY, highY);
  for (const StyleKey& k : kStyles) ReadTextStyleSettings(k.section, &(s.*k.style), &(m.stored.*k.style));
  for (const DoubleKey& k : kDoubles)
    ReadUserIniDouble(k.section, k.key, &(s.*k.value), &(m.stored.*k.value), -kMirrorOffsetLimit, kMirrorOffsetLimit);
  // The values now in use become the baseline that the next save compares with.
  m.stored = s;
  m.loaded = true;
}

// The stored copy is replaced last, because the writes before it still need the old values.
void SaveContactMirrorSettings() {
  ContactMirrorState& m = Mirror();
  const ContactMirrorSettings& s = m.settings;
  for (const IntKey& k : kInts) WriteUserIniInt(k.section, k.key, m.stored.*k.value, s.*k.value);
  WriteUserIniInt(kMain, "MuveletPoint_X", m.stored.muveletX, s.muveletX);
  WriteUserIniInt(kMain, "MuveletPoint_Y", m.stored.muveletY, s.muveletY);
  for (const StyleKey& k : kStyles) WriteTextStyleSettings(k.section, &(m.stored.*k.style), &(s.*k.style));
  for (const DoubleKey& k : kDoubles) WriteUserIniDouble(k.section, k.key, m.stored.*k.value, s.*k.value);
  m.stored = s;
}

}  // namespace schemora
