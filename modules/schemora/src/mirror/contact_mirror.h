// The contact mirror (command 10124): at the first part (the coil) of every multi-part device the
// symbols of its other parts (the contacts), turned by 90 degrees and stacked upwards from a fixed
// page height, each labelled with its terminal names and the page and zone where it is placed;
// beside every placed contact the page and zone of its coil; beside every coil the device's type
// text and its three nominal values. Everything is written to the sheet as ordinary records on
// layer 13: graphic type 10000 for the mirrors and the references at contacts, 10010 for the type
// and data texts. A run first takes out what an earlier run wrote, so running again replaces it.
//
// The settings come from the User.ini sections TukorBeallitas, TipusBeallitas, AdatBeallitas,
// ErintkezoBeallitas and ReferenciaBeallitas; they are read once per module run and written back
// key by key after OK.
#pragma once

#include <stdint.h>

#include <windows.h>

#include "records/style_records.h"

namespace schemora {

constexpr int kContactMirrorCommand = 10124;
constexpr int kMirrorLayer = 13;
constexpr int kMirrorGraphicType = 10000;      // mirrors and the references at contacts
constexpr int kMirrorTextGraphicType = 10010;  // type and data texts
constexpr double kMirrorOffsetLimit = 420.0;   // every offset lies in -420..420

struct ContactMirrorSettings {
  // TukorBeallitas
  int32_t tukorMade = 1;    // mirrors and references at contacts
  int32_t tipusMade = 1;    // type texts
  int32_t adatMade = 1;     // data texts
  int32_t hatokor = 0;      // 0 all pages, 1 the current page, 2 a rectangle
  int32_t vegrehajtas = 0;  // 0 delete and generate, 1 delete only
  int32_t grafika = 1;      // the all-pages run shows each page
  int32_t uzenet = 1;
  int32_t muveletX = 180;   // the all-pages progress dialog's top-left corner
  int32_t muveletY = 40;
  // TipusBeallitas
  TextStyleData typeStyle{};
  double tipusX = 2.0, tipusY = 6.5;
  // AdatBeallitas
  TextStyleData dataStyle{};
  double adatX = 2.0, adatY = 3.0, adatYM = 0.0;
  // ErintkezoBeallitas
  TextStyleData contactStyle{};
  double erintkezoX = 2.0, erintkezoY = 0.0;
  // ReferenciaBeallitas
  TextStyleData referenceStyle{};
  double refTextX = 4.0, refTextY = 0.0;
  double refPoz = 0.0;    // page height at which the mirror column starts
  double refDelta = 0.0;  // extra gap between stacked contacts
  // Not stored: the device designation on top of each mirror.
  int32_t designation = 1;

  bool AnythingToMake() const { return tukorMade || tipusMade || adatMade; }
};

// The module's settings and the copy of them as last stored (or read).
struct ContactMirrorState {
  ContactMirrorSettings settings;
  ContactMirrorSettings stored;
  bool loaded = false;
  // The run in hand: drawn on screen, limited to the rectangle (lower and upper corner).
  bool onScreen = false;
  bool area = false;
  double lowX = 0, lowY = 0, highX = 0, highY = 0;
  // Shared string 194 ("Adat..."), the word of the preview's data texts. (The all-pages run's
  // "lap..." is the page run's own copy of shared string 101.)
  char dataWord[8] = "Adat...";
};
ContactMirrorState& Mirror();

// Settings: the defaults of the table; read once (defaults first, then User.ini, clamped); write
// the keys whose value differs from the stored copy, which then follows.
void SetContactMirrorDefaults(ContactMirrorSettings* settings);
void LoadContactMirrorSettings();
void SaveContactMirrorSettings();

// The handler of command 10124.
void ContactMirrorCommand(HWND owner);
INT_PTR CALLBACK ContactMirrorDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The three scopes.
void RunContactMirrorOnPage();
void ContactMirrorAreaStep();
void RunContactMirrorOnAllPages(HWND owner);
DWORD WINAPI ContactMirrorPageWorker(LPVOID);

// The passes over the current sheet (in the rectangle of Mirror() with the area flag).
void DeleteContactMirrorRecords(int area);
void GenerateContactMirrorPass(int area, int pass);
void DrawContactMirror(int column, int row);
void WriteContactReferenceText(int column, int row, int part);
void WriteMirrorTypeText(int column, int row);
void WriteMirrorDataTexts(int column, int row);

// The reference of a placed part: "page/zone" with the plan's page-number offset and the
// project's zone width, " -" for a part that is not placed.
void FormatMirrorReference(int16_t state, int16_t page, int16_t column, char* out, int size);

// The dialog preview: the sample drawn into the paste store and painted into control 20008.
void DrawContactMirrorSample(const ContactMirrorSettings& settings);
void PaintContactMirrorPreview(HWND dialog, const ContactMirrorSettings& settings);

}  // namespace schemora
