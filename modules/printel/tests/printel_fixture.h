// The setting of the page printing library's unit tests: the module fixture's records, the
// library's resource library as the installation lays it out, and the entry called as the
// drawing modules call it (the page's tables the caller has not got passed as null).
#pragma once

#include <string.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <standin/display_list.h>
#include <standin/ui_script.h>
#include <testsupport/module_fixture.h>

#include "common/fieldfiles/page_printing.h"
#include "common/titleblock/emblem_pages.h"
#include "core/printel_state.h"
#include "libs/pageoutput/print_job.h"
#include "libs/pageoutput/printer_settings.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"
#include "records/project_settings_record.h"

extern "C" void LapNyomtatasMain(ApplDllVezMu* host, Ond* ond, int32_t textStyleMode, DrawingSizeBlock* textStyle,
                                 DrawingSizeBlock* drawingSize, DrawingStoreDescriptor emblem,
                                 const void* titleBlockTexts, ProjectSettingsRecord* settings,
                                 PlanStateRecord* planState, void* halo, void* kieg, void* leir, void* wire,
                                 void* term, MountingPlaceRecord* places, ProjectFieldTable* fieldTable,
                                 const void* fieldGroups, TerminalStripList* strips, BusWireTable* busWires,
                                 void* symbolGraphics, int32_t pageOffset, int32_t placeCount,
                                 const int16_t* fieldPageOffsets, int32_t mode, int32_t printOption,
                                 int32_t reserved);

namespace printeltest {

inline std::string InstalledFile(const char* name) {
  std::ifstream in(testsupport::InstallationDir() + "/ZarvoWin32/Strovan/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class PrintelFixture : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    testsupport::ModuleFixture::SetUp();
    root->WriteFile("ZarvoWin32/Strovan/LapNyomtatHunRc.dll", InstalledFile("LapNyomtatHunRc.dll"));
    hubrix_double::SetSharedString(45, "Nyomtat\xe1si hiba:%s");
    hubrix_double::SetSharedString(9, "A nyomtat\xe1s nem indul!%s");
    plan.plan_kind = 2;
    plan.current_page = 1;
    settings.current_field = 1;
    printel::State() = printel::PrintelState();
  }
  void TearDown() override {
    printel::State() = printel::PrintelState();
    pageoutput::Printer() = pageoutput::PrinterState();
    pageoutput::Output().cancelWindow = nullptr;
    testsupport::ModuleFixture::TearDown();
  }
  // The entry with the fixture's records; mode 1 prints, 0 exports. The title block's store and
  // its text table are the caller's (none unless given). The entry starts its call from a fresh
  // library's state, which in this process is the fixture's too: what the fixture holds is put back.
  void Call(int mode, const DrawingStoreDescriptor* titleBlock = nullptr, const char* const* titleTexts = nullptr) {
    const common::ModuleState kept = common::Module();
    const common::EmblemMemory keptEmblem = common::Emblem();
    DrawingStoreDescriptor emblem = titleBlock ? *titleBlock : DrawingStoreDescriptor{};
    const char* texts[105] = {};
    if (titleTexts) memcpy(texts, titleTexts, sizeof texts);
    int16_t offsets[255] = {};
    LapNyomtatasMain(host, ond, 0, nullptr, host->drawing_size, emblem, texts, &settings, &plan, halo, kieg, leir,
                     wire, term, places, nullptr, nullptr, strips, busWires, nullptr, 0, placeCount, offsets, mode,
                     0, 0);
    common::Module() = kept;
    common::Emblem() = keptEmblem;
  }
  std::vector<standin::ui::Event> Boxes() const {
    std::vector<standin::ui::Event> out;
    for (const standin::ui::Event& e : standin::ui::Events())
      if (e.kind == standin::ui::StepKind::Box) out.push_back(e);
    return out;
  }
  static std::vector<standin::gdi::PrintedDocument> Documents() { return standin::gdi::PrintedDocuments(); }

  void *halo = nullptr, *kieg = nullptr, *leir = nullptr, *wire = nullptr, *term = nullptr;
  MountingPlaceRecord* places = nullptr;
  TerminalStripList* strips = nullptr;
  BusWireTable* busWires = nullptr;
  int placeCount = 0;
};

}  // namespace printeltest
