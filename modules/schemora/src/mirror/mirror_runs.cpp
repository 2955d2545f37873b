// Command 10124 and the three scopes of the contact mirror: the current page, a rectangle picked
// on the sheet, and all pages of the plan in a worker thread behind the page progress dialog.
#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/pages/page_runs.h"
#include "frame/circuit_state.h"
#include "mirror/contact_mirror.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"

namespace schemora {
namespace {

constexpr int kCornerPrompt = 37;
constexpr int kSecondCornerPrompt = 38;
constexpr int kCommandMessage = 114;
constexpr int kRunDoneString = 151;
constexpr int kDataString = 194;

HINSTANCE HostResources() {
  ApplDllVezMu* host = Host();
  return host ? host->resource_instance : nullptr;
}

// The delete pass and the generation passes the settings ask for, on the loaded sheet.
void RunPasses(int area) {
  const ContactMirrorSettings& s = Mirror().settings;
  DeleteContactMirrorRecords(area);
  if (s.vegrehajtas != 0) return;
  if (s.tukorMade) GenerateContactMirrorPass(area, 0);
  GenerateContactMirrorPass(area, 1);
}

// The worker's own steps on a loaded page. The page run steps the bar three times a page (loaded,
// worked, saved); the passes add one step each when they run.
int MirrorPage(int, void*) {
  const ContactMirrorSettings& s = Mirror().settings;
  Mirror().onScreen = common::PageRunLiveRedraw();
  Mirror().area = false;
  DeleteContactMirrorRecords(0);
  if (s.vegrehajtas == 0) {
    if (s.tukorMade) {
      GenerateContactMirrorPass(0, 0);
      StepPageProgressBar(1);
    }
    GenerateContactMirrorPass(0, 1);
    if (s.tipusMade || s.adatMade) StepPageProgressBar(1);
  }
  return 1;  // the page is saved whatever the passes found
}

}  // namespace

void ContactMirrorCommand(HWND owner) {
  ContactMirrorState& m = Mirror();
  VrSysString(kDataString, m.dataWord, sizeof m.dataWord);
  if (!m.loaded) LoadContactMirrorSettings();
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* drawing = host ? host->drawing_settings : nullptr;
  TextStyleData attributes{};
  if (drawing) memcpy(&attributes, &drawing->currentTextStyle, sizeof attributes);
  const INT_PTR answer = DialogBoxParamA(Resources(), "ErintkezoTukorBox", owner, ContactMirrorDlgProc, 0);
  if (drawing) memcpy(&drawing->currentTextStyle, &attributes, sizeof attributes);
  const ContactMirrorSettings& s = m.settings;
  if (answer == 1 && s.hatokor == 2) {
    SaveContactMirrorSettings();
    if (s.AnythingToMake()) {
      ProcessClear();
      PressedToolBar(kContactMirrorCommand);
      ProcessItem(Point, nullptr, kCornerPrompt, nullptr, 0);
      ProcessItem(EscapeCommandProcessing, nullptr, 0, nullptr, 0);
      ProcessItem(Point, rubber_rect, kSecondCornerPrompt, nullptr, 0);
      ProcessItem(EscapeCommandProcessing, nullptr, 0, nullptr, 0);
      ProcessItem(ContactMirrorAreaStep, nullptr, 0, nullptr, 0);
      CommandProcessing();
      return;
    }
  } else if (answer == 1 && s.hatokor == 1) {
    SaveContactMirrorSettings();
    if (s.AnythingToMake()) RunContactMirrorOnPage();
  } else if (answer == 1) {
    RunContactMirrorOnAllPages(owner);
  }
  EnabledToolBarAll();
}

void RunContactMirrorOnPage() {
  ContactMirrorState& m = Mirror();
  m.onScreen = true;
  m.area = false;
  RunPasses(0);
}

void ContactMirrorAreaStep() {
  DrawPoint point{};
  const int input = GetPoint(&point);
  ProcessClear();
  EnabledToolBarAll();  // the command ends here, its button comes up
  MessageLine(kCommandMessage, HostResources());
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* s = host ? host->drawing_settings : nullptr;
  // The two corners are the command's first two points; anything but a point ends the command.
  if (input != DC_INPUT_POINT || !s || s->inputPointCount < 2) return;
  DrawPoint a{}, b{};
  memcpy(&a, &s->inputPoints[0], sizeof a);
  memcpy(&b, &s->inputPoints[1], sizeof b);
  ContactMirrorState& m = Mirror();
  m.lowX = std::min(a.x, b.x);
  m.highX = std::max(a.x, b.x);
  m.lowY = std::min(a.y, b.y);
  m.highY = std::max(a.y, b.y);
  m.onScreen = true;
  m.area = true;
  RunPasses(1);
  m.area = false;
}

void RunContactMirrorOnAllPages(HWND owner) {
  ContactMirrorState& m = Mirror();
  ContactMirrorSettings& s = m.settings;
  if (!s.AnythingToMake()) return;
  if (common::PageRunBusy()) {
    MessageBeep(0);
    return;
  }
  Ond* ond = TheOnd();
  if (ond) ond->ProgressShowPages = s.grafika;
  common::PageRunState& run = common::PageRun();
  run.position = {s.muveletX, s.muveletY};
  common::RunPagesWithProgress(owner, "TukorGeneralasBox", ContactMirrorPageWorker);
  s.muveletX = run.position.x;
  s.muveletY = run.position.y;
  if (ond) s.grafika = ond->ProgressShowPages ? 1 : 0;
  SaveContactMirrorSettings();
}

DWORD WINAPI ContactMirrorPageWorker(LPVOID) {
  const ContactMirrorSettings& s = Mirror().settings;
  int extra = 0;
  if (s.vegrehajtas == 0 && s.tukorMade) ++extra;
  if (s.vegrehajtas == 0 && (s.tipusMade || s.adatMade)) ++extra;
  char done[128] = "";
  LoadStringA(Resources(), kRunDoneString, done, sizeof done);
  common::RunPagesInWorker(MirrorPage, nullptr, extra, done);
  Mirror().onScreen = false;
  return 0;
}

}  // namespace schemora
