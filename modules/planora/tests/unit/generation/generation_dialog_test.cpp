// The registry generation dialog "RajzGeneralBox" (command 13756) played with the UI script: the
// first page kept within 1..100, the generation options of the project settings, the report's
// items following its switch, and what every close writes: the changed layout values into the
// user's file, the whole format and the volume breaks into the facility's file (its other sections
// kept), the end sound; the scope dialog, the layout settings' pages and the registry templates.
#include <commctrl.h>
#include <drawcore/host_blocks.h>
#include <drawcore/testing.h>
#include <standin/ui_script.h>
#include <tabulon.h>
#include <testsupport/dialog_pages.h>

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "../frame/frame_fixture.h"
#include "common/project/project_store.h"
#include "frame/planora_state.h"
#include "generation/generation_dialog.h"
#include "generation/scope_dialog.h"
#include "generation/settings_dialog.h"
#include "generation/template_exchange.h"
#include "libs/pageselection/page_selections.h"
#include "libs/pageselection/selection_host.h"
#include "libs/planregistry/plans_lists_settings.h"
#include "libs/planregistry/registry_dialog.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace planoratest {
namespace {

using standin::ui::ClickOn;
using standin::ui::ControlAction;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

constexpr char kUserIni[] = "C:\\ZarvoWin32\\UserSettings\\User.ini";
constexpr char kFacilityIni[] = "C:\\Projects\\Proj.All\\UserSettings.ini";

class GenerationDialog : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    ond->project_writable = 1;
    planregistry::ForgetPlansListsSettings();
    planora::GenerationSettings() = planora::GenerationUserSettings();
  }
  void TearDown() override {
    planregistry::ForgetPlansListsSettings();
    planora::GenerationSettings() = planora::GenerationUserSettings();
    FrameFixture::TearDown();
  }
  // "RajzGeneralBox" played, then the dialog it opens (when its actions are given).
  void Play(const std::vector<ControlAction>& actions, INT_PTR button = IDOK,
            const std::vector<ControlAction>* inner = nullptr, INT_PTR innerButton = IDOK,
            const char* innerDialog = "RajzTerjedelemBox") {
    standin::ui::AnswerNextDialog("RajzGeneralBox", button, actions);
    if (inner) standin::ui::AnswerNextDialog(innerDialog, innerButton, *inner);
    EXPECT_EQ(Command(13756), 0);
  }
  static std::string Get(const char* file, const char* section, const char* key) {
    char text[128] = {0};
    GetPrivateProfileStringA(section, key, "<none>", text, sizeof text, file);
    return text;
  }
  static bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }
  // The text of a control on the open page of a tabbed dialog.
  static std::string PageText(HWND dialog, int id) {
    char text[128] = {0};
    if (HWND control = testsupport::PageControl(dialog, id)) GetWindowTextA(control, text, sizeof text);
    return text;
  }
  std::string MessageLine() {
    std::vector<drawcore::MessageLineEntry> log = drawcore::MessageLog();
    return log.empty() ? std::string() : log.back().text;
  }
};

TEST_F(GenerationDialog, TheFirstPageStaysWithinItsRange) {
  struct Case {
    std::vector<ControlAction> actions;
    int page;
    const char* why;
  };
  const Case kCases[] = {
      {{TypeText(1851, "0")}, 1, "0 is stored as 1"},
      {{TypeText(1851, "150")}, 100, "150 is stored as 100"},
      {{TypeText(1851, "7"), ClickOn(1853), ClickOn(1853)}, 9, "the up button"},
      {{TypeText(1851, "2"), ClickOn(1852), ClickOn(1852)}, 1, "the down button stops at 1"},
  };
  for (const Case& c : kCases) {
    Play(c.actions);
    EXPECT_EQ(planregistry::PlansLists().StartPage, c.page) << c.why;
    EXPECT_EQ(Get(kFacilityIni, "PlansLists", "StartPage"), std::to_string(c.page)) << c.why;
  }
}

TEST_F(GenerationDialog, TheOptionsAreTheProjectSettingsAndTheReportSwitchEnablesItsItems) {
  settings.run_write_report = 0;
  settings.run_show_pages = 0;
  settings.change_marker = 255;
  bool nameBefore = true, nameAfter = false, overwriteAfter = false;
  Play({RunCode([&](HWND dialog) { nameBefore = Enabled(dialog, 1815); }), ClickOn(1813), ClickOn(1810),
        RunCode([&](HWND dialog) {
          nameAfter = Enabled(dialog, 1815);
          overwriteAfter = Enabled(dialog, 1814);
        }),
        TypeText(1815, "RegErrors")});
  EXPECT_FALSE(nameBefore) << "the report's name follows its switch";
  EXPECT_TRUE(nameAfter);
  EXPECT_TRUE(overwriteAfter);
  EXPECT_EQ(settings.run_write_report, 1);
  EXPECT_EQ(settings.run_show_pages, 1);
  EXPECT_EQ(settings.change_marker, 1);
  EXPECT_STREQ(planregistry::PlansLists().ErrFileName, "RegErrors");
}

// The user's file gets what changed; the facility's file every key and the breaks in field order,
// its other sections kept; the sound switch goes to [Sounds].
TEST_F(GenerationDialog, EveryCloseWritesBothFiles) {
  ASSERT_TRUE(WritePrivateProfileStringA("RegistryVolume", "Field0", "3", kFacilityIni));
  ASSERT_TRUE(WritePrivateProfileStringA("RegistryVolume", "Field1", "1", kFacilityIni));
  ASSERT_TRUE(WritePrivateProfileStringA("Other", "Kept", "yes", kFacilityIni));
  Play({TypeText(1851, "5"), ClickOn(32120)}, IDCANCEL);
  EXPECT_EQ(Get(kUserIni, "PlansLists", "StartPage"), "5");
  EXPECT_EQ(Get(kUserIni, "PlansLists", "MaxVolumePages"), "<none>") << "an unchanged value stays out";
  EXPECT_EQ(Get(kFacilityIni, "PlansLists", "StartPage"), "5");
  EXPECT_EQ(Get(kFacilityIni, "PlansLists", "MaxVolumePages"), "400");
  EXPECT_EQ(Get(kFacilityIni, "PlanHeaderText", "TextColor"), "2");
  EXPECT_EQ(Get(kFacilityIni, "RegistryVolume", "Field0"), "1") << "the breaks in field order";
  EXPECT_EQ(Get(kFacilityIni, "RegistryVolume", "Field1"), "3");
  EXPECT_EQ(Get(kFacilityIni, "RegistryVolume", "PlanType0"), "<none>") << "values below 0 are left out";
  EXPECT_EQ(Get(kFacilityIni, "Other", "Kept"), "yes");
  EXPECT_EQ(Get(kUserIni, "Sounds", "Registry"), "0");
  EXPECT_EQ(settings.current_field, 1) << "the current field is put back";
}

// The scope dialog over the project settings' scope and selected-pages flag: OK keeps what it
// shows, and both ways out say whether the registry's settings changed.
TEST_F(GenerationDialog, TheScopeDialogKeepsItsScopeOnOkAndSaysWhetherItChanged) {
  struct Case {
    std::vector<ControlAction> actions;
    INT_PTR button;
    int scope, flag, changed;
    const char* why;
  };
  const Case kCases[] = {
      {{ClickOn(23003), ClickOn(32102)}, IDOK, 2, 1, 1, "every field, selected pages only"},
      {{ClickOn(23003)}, IDCANCEL, 0, 0, 0, "Cancel keeps the scope"},
      {{}, IDOK, 0, 0, 0, "nothing changed"},
      {{ClickOn(23002), ClickOn(32104)}, IDCANCEL, 0, 0, 1,
       "the breaks were worked out for another scope than the stored one"},
  };
  for (const Case& c : kCases) {
    settings.registry_field_scope = 0;
    settings.registry_flags = 0;
    settings.change_marker = 255;
    planora::LastVolumeBreakRun() = planora::RegistryScopeRun();
    planora::State().registryChanged = 0;
    bool differencesBefore = true;
    std::vector<ControlAction> actions = {
        RunCode([&differencesBefore](HWND dialog) { differencesBefore = Enabled(dialog, 32103); })};
    actions.insert(actions.end(), c.actions.begin(), c.actions.end());
    Play({ClickOn(32102)}, IDOK, &actions, c.button);
    EXPECT_FALSE(differencesBefore) << c.why << ": the page differences need selected pages only";
    EXPECT_EQ(settings.registry_field_scope, c.scope) << c.why;
    EXPECT_EQ(settings.registry_flags & 1, c.flag) << c.why;
    EXPECT_EQ(planora::State().registryChanged, c.changed) << c.why;
  }
}

// 32103 of the scope dialog opens the page differences on the dialog's scope: the plans dialog of
// the current field for the current field's scope, the field selection otherwise, each with the
// page scope of the project settings set for it and put back afterwards; the field is opened again,
// the registry settings count as changed, and the registry's walk reads the saved choice from the
// field's selection file.
TEST_F(GenerationDialog, ThePageDifferencesOpenOnTheScopeAndTheRegistryReadsTheirChoice) {
  // Field 1's first circuit plan has two pages.
  const std::string store = FieldFolder(1) + "\\Mezo.Dat";
  ASSERT_GE(DataBaseUnitOpen(9, store.c_str(), 1), 0);
  DataBaseSetSegmens(9, 0, 5, 2);
  const int16_t counts[5] = {2, 0, 0, 0, 0};
  ASSERT_EQ(DataBaseSegmensWrite(9, 0, 5, 2, counts, sizeof counts), 0);
  DataBaseUnitClose(9);
  struct Case {
    int scopeButton;
    const char* editor;
    int pageScope;
    std::vector<ControlAction> editorActions;  // none: the editor is cancelled
    int circuitState;  // what the registry's walk reads for the first circuit list afterwards
    const char* why;
  };
  const Case kCases[] = {
      {23001, "MezoTervBox", 1, {ClickOn(29068)}, 3, "the current field: every list chosen and saved on OK"},
      {23003, "MezoKijelolBox", 2, {}, 3, "every field: the field selection, cancelled, keeps the saved choice"},
  };
  for (const Case& c : kCases) {
    pageselection::Selections() = pageselection::PageSelections();
    settings.DocumentPageScope = 0;
    planora::State().registryChanged = 0;
    int seenScope = -1, seenField = -1;
    std::vector<ControlAction> editor = {RunCode([this, &seenScope, &seenField](HWND) {
      seenScope = settings.DocumentPageScope;
      seenField = pageselection::ShownField();
    })};
    editor.insert(editor.end(), c.editorActions.begin(), c.editorActions.end());
    const std::vector<ControlAction> scope = {
        ClickOn(c.scopeButton), ClickOn(32102),
        RunCode([&c, &editor](HWND) { standin::ui::AnswerNextDialog(c.editor, c.editorActions.empty() ? IDCANCEL : IDOK, editor); }),
        ClickOn(32103)};
    Play({ClickOn(32102)}, IDOK, &scope, IDCANCEL);
    EXPECT_EQ(seenScope, c.pageScope) << c.why;
    EXPECT_EQ(seenField, 1) << c.why << ": the current field";
    EXPECT_EQ(settings.DocumentPageScope, 0) << c.why << ": the page scope put back";
    EXPECT_EQ(planora::State().registryChanged, 1) << c.why;
    EXPECT_EQ(settings.current_field, 1) << c.why;
    EXPECT_TRUE(common::Stores().fieldOpen) << c.why << ": the field opened again";
    const planregistry::RegistryDialogHost& registry = planregistry::RegistryHost();
    ASSERT_TRUE(registry.loadPageSelections && registry.pageChoice) << "the registry's walk reads the page selections";
    pageselection::Selections() = pageselection::PageSelections();
    EXPECT_EQ(registry.loadPageSelections(1), 0) << c.why;
    const planregistry::RegistryPageChoice choice = registry.pageChoice(1, 0);
    EXPECT_EQ(choice.state, c.circuitState) << c.why;
    EXPECT_TRUE(choice.chosen && choice.chosen(2)) << c.why << ": the second page is chosen";
  }
}

// The settings dialog's pages over the live settings: OK keeps what they show, Cancel puts back
// the settings as the dialog found them.
TEST_F(GenerationDialog, TheSettingsPagesKeepTheirValuesOnOkAndCancelPutsThemBack) {
  std::string sample;
  const std::vector<ControlAction> kept = {
      PickRow(1651, 5), TypeText(32103, "10"), ClickOn(32104),
      RunCode([&sample](HWND dialog) { sample = PageText(dialog, 32111); }),
      PickRow(1651, 7), TypeText(32102, "99.8"), ClickOn(32202), PickRow(1651, 0), ClickOn(32104)};
  Play({ClickOn(32101)}, IDOK, &kept, IDOK, "GeneralasBeallitBox");
  EXPECT_EQ(sample, "- x -") << "the separator switched off";
  const planregistry::PlansListsSettings& s = planregistry::PlansLists();
  EXPECT_EQ(s.MaxVolumePages, 50) << "10 is below the range";
  EXPECT_EQ(planregistry::PlansListsExtras().separatorOn, 0);
  EXPECT_EQ(s.ValueDelta, 100) << "+ at 99.8 gives 100";
  EXPECT_EQ(s.PageStep, 1);

  const std::vector<ControlAction> cancelled = {PickRow(1651, 1), ClickOn(32101), TypeText(32110, "Other title"),
                                                PickRow(1651, 5), ClickOn(32104)};
  Play({ClickOn(32101)}, IDOK, &cancelled, IDCANCEL, "GeneralasBeallitBox");
  EXPECT_EQ(s.ElrendezSzerel, 1);
  EXPECT_STREQ(s.HeadLine, planregistry::DefaultPlansListsSettings().HeadLine);
  EXPECT_EQ(planregistry::PlansListsExtras().separatorOn, 0) << "as the dialog found it";
  EXPECT_EQ(s.MaxVolumePages, 50);
}

// The plan type page: the row chosen shows its type, listed or not and its heading; the reorder
// dialog moves the chosen type to the position picked there.
TEST_F(GenerationDialog, ThePlanTypePageEditsTheChosenTypeAndItsReorderDialogMovesIt) {
  std::string heading;
  const std::vector<ControlAction> page = {
      PickRow(1651, 4), PickRow(32120, 6),
      RunCode([&heading](HWND dialog) { heading = PageText(dialog, 32102); }), ClickOn(32101),
      TypeText(32102, "Cable lists"),
      RunCode([](HWND dialog) {
        standin::ui::AnswerNextDialog("TypeRendezesBox", IDOK, {PickRow(32120, 1)});
        SendMessageA(GetParent(testsupport::PageControl(dialog, 32105)), WM_COMMAND, 32105, 0);
      })};
  Play({ClickOn(32101)}, IDOK, &page, IDOK, "GeneralasBeallitBox");
  const planregistry::PlansListsSettings& s = planregistry::PlansLists();
  EXPECT_EQ(heading, "K\xe1" "bellista tervek") << "type 7 at position 7";
  EXPECT_EQ(s.planTypes[6].PlanTypeIs, 0);
  EXPECT_STREQ(s.planTypes[6].PlanTypeName, "Cable lists");
  std::vector<int> order;
  for (const planregistry::PlanTypeSection& t : s.planTypes) order.push_back(t.PlanTypeSort);
  EXPECT_EQ(order, (std::vector<int>{0, 6, 1, 2, 3, 4, 5, 7})) << "the chosen type at position 2";
}

// The distances page: typed values clamped to their ranges, the spin buttons moving by the
// increment step, the styles edited in the host's choosers, whose slots are given back.
TEST_F(GenerationDialog, TheDistancesPageTakesItsValuesAndStyles) {
  TextStyleData chosenText{};
  chosenText.TextColor = 5;
  chosenText.TextHeigth = 7.0;
  LineStyleData chosenLine{2, 3, 6};
  DrawcoreSetChooserAnswer(1);
  DrawcoreSetChooserTextStyle(&chosenText);
  DrawcoreSetChooserLineStyle(&chosenLine);
  host->drawing_settings->currentTextStyle.TextColor = 9;
  host->drawing_settings->currentLineStyle.LineColor = 9;
  const std::vector<ControlAction> page = {PickRow(1651, 3),       TypeText(32110, "7.5"), TypeText(32106, "500"),
                                           ClickOn(32202),         ClickOn(32101),         ClickOn(32112)};
  Play({ClickOn(32101)}, IDOK, &page, IDOK, "GeneralasBeallitBox");
  DrawcoreSetChooserAnswer(0);
  DrawcoreSetChooserTextStyle(nullptr);
  DrawcoreSetChooserLineStyle(nullptr);
  const planregistry::PlansListsSettings& s = planregistry::PlansLists();
  EXPECT_EQ(s.DataDist, 7.5);
  EXPECT_EQ(s.FieldDistXpl, 200) << "500 is above the range";
  EXPECT_EQ(s.HeaderDist, 6.5) << "6.0 and one step of 0.5";
  EXPECT_EQ(s.headerText.TextColor, 5);
  EXPECT_EQ(s.separatorLine.LineWidht, 6);
  EXPECT_EQ(host->drawing_settings->currentTextStyle.TextColor, 9) << "the host's slots given back";
  EXPECT_EQ(host->drawing_settings->currentLineStyle.LineColor, 9);
}

// The column page: the row chosen shows its column's fields, which edit it (the width clamped and
// moved by the increment step); "ListaRendezesBox" moves the chosen column to the position picked.
TEST_F(GenerationDialog, TheColumnPageEditsTheChosenColumnAndItsReorderDialogMovesIt) {
  std::string heading, width;
  std::vector<ControlAction> page = {
      PickRow(1651, 2), PickRow(32120, 2),
      RunCode([&](HWND dialog) {
        heading = PageText(dialog, 32102);
        width = PageText(dialog, 32103);
      }),
      ClickOn(32101), TypeText(32102, "Plan no."), TypeText(32103, "300"), ClickOn(32303),
      RunCode([](HWND dialog) {
        standin::ui::AnswerNextDialog("ListaRendezesBox", IDOK, {PickRow(32120, 0)});
        SendMessageA(GetParent(testsupport::PageControl(dialog, 32105)), WM_COMMAND, 32105, 0);
      })};
  int widthAfterReset = 0;
  page.push_back(RunCode([&widthAfterReset](HWND dialog) {
    HWND list = testsupport::PageControl(dialog, 32120);
    ListView_SetColumnWidth(list, 1, 222);
    SendMessageA(dialog, WM_SYSCOMMAND, 1006, 0);
    widthAfterReset = ListView_GetColumnWidth(list, 1);
  }));
  Play({ClickOn(32101)}, IDOK, &page, IDOK, "GeneralasBeallitBox");
  const planregistry::PlansListsSettings& s = planregistry::PlansLists();
  EXPECT_EQ(widthAfterReset, 150) << "the system menu's default widths";
  EXPECT_EQ(heading, "Tervsz\xe1m") << "column 3 at position 3";
  EXPECT_EQ(width, "35.00");
  EXPECT_EQ(s.columns[2].ColumnIs, 0);
  EXPECT_STREQ(s.columns[2].ColumnName, "Plan no.");
  EXPECT_EQ(s.columns[2].ColumnSize, 199.5) << "300 is 200, one step down 199.5";
  std::vector<int> order;
  for (const planregistry::RegistryColumn& c : s.columns) order.push_back(c.ColumnSort);
  EXPECT_EQ(order, (std::vector<int>{2, 0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})) << "column 3 first";
}

// Every spin pair of the settings pages: the 322xx button adds, the 323xx button takes away (the
// distances and the column's width and offset by "ValueDelta", 0.5 as the settings come).
TEST_F(GenerationDialog, TheSpinButtonsOfTheSettingsPagesAddWith322AndTakeAwayWith323) {
  using Settings = planregistry::PlansListsSettings;
  struct Case {
    int page, box, button;
    double (*value)(const Settings&);
    double expected;
  };
  const Case cases[] = {
      {2, 32103, 32203, [](const Settings& s) { return s.columns[2].ColumnSize; }, 20.5},
      {2, 32103, 32303, [](const Settings& s) { return s.columns[2].ColumnSize; }, 19.5},
      {2, 32104, 32204, [](const Settings& s) { return s.columns[2].ColumnPlace; }, 20.5},
      {2, 32104, 32304, [](const Settings& s) { return s.columns[2].ColumnPlace; }, 19.5},
      {3, 32102, 32202, [](const Settings& s) { return s.HeaderDist; }, 20.5},
      {3, 32102, 32302, [](const Settings& s) { return s.HeaderDist; }, 19.5},
      {3, 32110, 32210, [](const Settings& s) { return s.DataDist; }, 20.5},
      {3, 32110, 32310, [](const Settings& s) { return s.DataDist; }, 19.5},
      {5, 32103, 32203, [](const Settings& s) { return double(s.MaxVolumePages); }, 101},
      {5, 32103, 32303, [](const Settings& s) { return double(s.MaxVolumePages); }, 99},
      {7, 32102, 32202, [](const Settings& s) { return s.ValueDelta; }, 2.5},
      {7, 32102, 32302, [](const Settings& s) { return s.ValueDelta; }, 1.5},
  };
  for (const Case& c : cases) {
    const char* typed = c.page == 5 ? "100" : c.page == 7 ? "2" : "20";
    const std::vector<ControlAction> page = {PickRow(1651, c.page), PickRow(32120, 2), TypeText(c.box, typed),
                                             ClickOn(c.button)};
    Play({ClickOn(32101)}, IDOK, &page, IDOK, "GeneralasBeallitBox");
    EXPECT_DOUBLE_EQ(c.value(planregistry::PlansLists()), c.expected) << "button " << c.button;
  }
}

TEST(RegistrySettingsValues, TheVolumeSampleAndTheIncrementStep) {
  EXPECT_EQ(planora::BreakTextSample("- ", "./", " -", true), "- x./y -");
  EXPECT_EQ(planora::BreakTextSample("- ", "./", " -", false), "- x -");
  struct Case {
    double value;
    int step;
    double expected;
  };
  for (const Case& c : {Case{99.8, 1, 100}, Case{0.5, -1, 0.05}, Case{2.0, 1, 2.5}, Case{2.0, -1, 1.5}})
    EXPECT_DOUBLE_EQ(planora::StepValueDelta(c.value, c.step), c.expected) << c.value << " " << c.step;
}

// A template exported into the chosen file and imported again: the folder and name kept for the
// next dialog, the whole format written, a key the template lacks keeping its live value.
TEST_F(GenerationDialog, ATemplateIsExportedWholeAndImportedOverTheLiveSettings) {
  CreateDirectoryA("C:\\ZarvoWin32\\Template", nullptr);
  constexpr char kTemplate[] = "C:\\ZarvoWin32\\Template\\Mine.Terv";
  planregistry::LoadPlansListsSettings(1);
  strcpy(planregistry::PlansLists().HeadLine, "Exported");
  standin::ui::AnswerNextCommonDialog(TRUE, kTemplate, "GetOpenFileName");
  ASSERT_TRUE(planora::ExchangeRegistryTemplateFile(mainWindow, planora::kExportRegistryTemplate));
  EXPECT_STREQ(planora::GenerationSettings().templateName, "Mine.Terv");
  EXPECT_STREQ(planora::GenerationSettings().templatePath, "C:\\ZarvoWin32\\Template\\");
  EXPECT_EQ(Get(kTemplate, "PlansLists", "HeadLine"), "Exported");
  EXPECT_EQ(Get(kTemplate, "PlansLists", "DataDist"), "5.000000");
  EXPECT_EQ(Get(kTemplate, "PlanSeparatorLine", "LineWidht"), "2");

  ASSERT_TRUE(WritePrivateProfileStringA("PlansLists", "DataDist", nullptr, kTemplate));
  ASSERT_TRUE(WritePrivateProfileStringA("PlansLists", "StartPage", "4", kTemplate));
  planregistry::PlansLists().DataDist = 7.5;
  standin::ui::AnswerNextCommonDialog(TRUE, kTemplate, "GetOpenFileName");
  ASSERT_TRUE(planora::ExchangeRegistryTemplateFile(mainWindow, planora::kImportRegistryTemplate));
  EXPECT_EQ(planregistry::PlansLists().StartPage, 4);
  EXPECT_EQ(planregistry::PlansLists().DataDist, 7.5) << "the template has no DataDist";

  standin::ui::AnswerNextCommonDialog(FALSE, "C:\\ZarvoWin32\\Other.Terv", "GetOpenFileName");
  EXPECT_FALSE(planora::ExchangeRegistryTemplateFile(mainWindow, planora::kExportRegistryTemplate));
  EXPECT_STREQ(planora::GenerationSettings().templateName, "Mine.Terv") << "a cancelled dialog changes nothing";
  EXPECT_EQ(GetFileAttributesA("C:\\ZarvoWin32\\Other.Terv"), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace planoratest
