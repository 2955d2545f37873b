// Free texts (13607, 13608) and point marks (13614): the text dialog of each kind; after its OK
// each click writes the kind's text in the kind's style;
// point marks are symbol records in the project's point-mark settings, brought into their ranges,
// and the host's own settings come back when the command ends.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <standin/ui_script.h>

#include "libs/singleline/drawing/drawing_commands.h"
#include "libs/singleline/drawing/page_records.h"
#include "common/base/user_ini.h"
#include "frame/frame_fixture.h"
#include "libs/singleline/drawing/marks_and_highlight.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"

namespace linovatest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;
using standin::ui::TypeText;

class TextsAndMarks : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    EnterForCommands();
    host->drawing_size->currentLayer = 2;
  }
  static bool Logged(const std::string& line) {
    for (const drawcore::MessageLineEntry& e : drawcore::MessageLog())
      if (e.text == line) return true;
    return false;
  }
};

// The text dialog of each kind: its own history section in User.ini and title, a 127-character
// text taken whole into the kind's buffer and the host's text buffer, a changed style into the
// kind's slot with the project settings marked changed; the text then follows the pointer.
TEST_F(TextsAndMarks, EachKindsTextDialogKeepsItsHistoryTitleAndText) {
  struct Case {
    int kind;
    char* buffer;
    TextStyleData* slot;
    const char* section;
    const char* title;
  };
  const Case cases[] = {
      {1, ond->single_line_set_text_1, &settings.free_text_style_1, "SinglText-(1)", "Szabad sz\xF6" "veg"},
      {2, ond->single_line_set_text_0, &settings.free_text_style_2, "SinglText-(0)", "Szabad sz\xF6" "veg (2)"},
  };
  const std::string longText(127, static_cast<char>('a'));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    settings.change_marker = 255;
    TextStyleData chosen = *c.slot;
    chosen.TextHeigth = 4.5;
    DrawcoreSetChooserTextStyle(&chosen);
    DrawcoreSetChooserAnswer(1);
    std::string title;
    standin::ui::AnswerNextDialog("SetTextStringBox", IDOK,
                                  {TypeText(305, "Main busbar"), ClickOn(2071), ClickOn(2100), TypeText(305, longText),
                                   RunCode([&](HWND d) {
                                     char t[128] = {0};
                                     GetWindowTextA(d, t, sizeof t);
                                     title = t;
                                   })});
    EXPECT_EQ(Command(13606 + c.kind), 0);
    EXPECT_EQ(title, c.title);
    char history[160] = {0};
    GetPrivateProfileStringA(c.section, "Modul0", "", history, sizeof history, common::UserIniPath());
    EXPECT_STREQ(history, "Main busbar");
    EXPECT_EQ(std::string(c.buffer), longText) << "127 characters taken whole";
    EXPECT_EQ(std::string(host->drawing_settings->elementText), longText);
    EXPECT_DOUBLE_EQ(c.slot->TextHeigth, 4.5);
    EXPECT_EQ(settings.change_marker, 1);
    ASSERT_TRUE(DrawcoreIsCommandRunning()) << "the text follows the pointer";
    DrawcoreQueueEscape();
    DrawcoreRunScript();
  }
}

// Cancel leaves the kind's buffer, its slot and the host's style as they were, though the style
// was changed in the dialog.
TEST_F(TextsAndMarks, CancelLeavesBufferSlotAndHostStyle) {
  snprintf(ond->single_line_set_text_1, 128, "%s", "Kept");
  const TextStyleData slot = settings.free_text_style_1;
  const TextStyleData pending = host->drawing_settings->currentTextStyle;
  TextStyleData chosen = slot;
  chosen.TextColor = 9;
  DrawcoreSetChooserTextStyle(&chosen);
  DrawcoreSetChooserAnswer(1);
  standin::ui::AnswerNextDialog("SetTextStringBox", IDCANCEL, {ClickOn(2100), TypeText(305, "Other")});
  EXPECT_EQ(Command(13607), 0);
  EXPECT_STREQ(ond->single_line_set_text_1, "Kept");
  EXPECT_EQ(memcmp(&settings.free_text_style_1, &slot, sizeof slot), 0);
  EXPECT_EQ(memcmp(&host->drawing_settings->currentTextStyle, &pending, sizeof pending), 0);
  EXPECT_FALSE(DrawcoreIsCommandRunning());
  EXPECT_TRUE(linova::ReadPageRecords().empty());
}

// A symbol font shows the combo in symbols; a text font chosen in the style dialog shows the typed
// characters as letters again, the text kept.
TEST_F(TextsAndMarks, TheComboShowsTheTextInItsFont) {
  snprintf(host->drawing_size->fonts[3], 41, "%s", "Webdings");
  snprintf(host->drawing_size->fonts[0], 41, "%s", "Arial");
  settings.free_text_style_1.font_number = 3;
  TextStyleData chosen = settings.free_text_style_1;
  chosen.font_number = 0;
  DrawcoreSetChooserTextStyle(&chosen);
  DrawcoreSetChooserAnswer(1);
  auto charset = [](HWND d) {
    LOGFONTA font;
    memset(&font, 0, sizeof font);
    HFONT h = reinterpret_cast<HFONT>(SendDlgItemMessageA(d, 305, WM_GETFONT, 0, 0));
    if (h) GetObjectA(h, sizeof font, &font);
    return static_cast<int>(font.lfCharSet);
  };
  int before = -1, after = -1;
  std::string kept;
  standin::ui::AnswerNextDialog("SetTextStringBox", IDCANCEL,
                                {TypeText(305, "abc"), RunCode([&](HWND d) { before = charset(d); }), ClickOn(2100),
                                 RunCode([&](HWND d) {
                                   after = charset(d);
                                   char t[32] = {0};
                                   GetDlgItemTextA(d, 305, t, sizeof t);
                                   kept = t;
                                 })});
  EXPECT_EQ(Command(13607), 0);
  EXPECT_EQ(before, SYMBOL_CHARSET);
  EXPECT_EQ(after, DEFAULT_CHARSET);
  EXPECT_EQ(kept, "abc");
}

// Each kind writes its own buffer's text in its own slot's style at the click; a style changed
// while the text follows the pointer reaches the kind's slot with the record, and the host's
// pending style is given back.
TEST_F(TextsAndMarks, EachKindPlacesItsTextInItsStyle) {
  struct Case {
    int kind;
    char* buffer;
    TextStyleData* slot;
    const char* text;
  };
  const Case cases[] = {
      {1, ond->single_line_set_text_1, &settings.free_text_style_1, "Feeder A"},
      {2, ond->single_line_set_text_0, &settings.free_text_style_2, "Reserve"},
  };
  host->drawing_settings->currentTextStyle.TextHeigth = 7;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    snprintf(c.buffer, 128, "%s", c.text);
    c.slot->TextHeigth = 2.5 * c.kind;
    settings.change_marker = 255;
    // The start keeps the pending style and opens the dialog; the chain after its OK follows.
    EXPECT_EQ(Command(13606 + c.kind), 0);
    linova::ContinueFreeTextCommand(c.kind);
    ASSERT_TRUE(DrawcoreIsCommandRunning());
    EXPECT_DOUBLE_EQ(host->drawing_settings->currentTextStyle.TextHeigth, 2.5 * c.kind) << "the kind's style";
    host->drawing_settings->currentTextStyle.TextColor = 6;
    DrawcoreQueueClick(30, 40 + 10 * c.kind);
    DrawcoreRunScript();
    const std::vector<linova::PageRecord> records = linova::ReadPageRecords();
    ASSERT_EQ(records.size(), static_cast<size_t>(c.kind));
    const linova::PageRecord& r = records.back();
    EXPECT_EQ(r.type, DC_REC_TEXT);
    EXPECT_EQ(r.graphicType, 0);
    EXPECT_EQ(r.layer, 2);
    EXPECT_EQ(r.text, c.text);
    ASSERT_EQ(r.points.size(), 1u);
    EXPECT_EQ(r.points[0].y, 40 + 10 * c.kind);
    EXPECT_EQ(host->drawing_settings->elementTextStyle.TextColor, 6);
    EXPECT_EQ(c.slot->TextColor, 6) << "the changed style in the slot";
    EXPECT_EQ(settings.change_marker, 1);
    EXPECT_FALSE(DrawcoreIsCommandRunning()) << "the dialog for the next text answered Cancel";
    host->drawing_settings->currentTextStyle.TextColor = 0;
  }
  EXPECT_DOUBLE_EQ(host->drawing_settings->currentTextStyle.TextHeigth, 7) << "the pending style back";
}

TEST_F(TextsAndMarks, PointMarksAreSymbolsInTheProjectsSettingsWithinTheirRanges) {
  SymbolStyleData hostMark{};
  hostMark.symbol_set = 3;
  hostMark.symbol_number = 12;
  host->drawing_settings->currentSymbolStyle = hostMark;
  settings.point_mark_settings = SymbolStyleData{};
  settings.point_mark_settings.symbol_set = 9;      // no mark kind: 0
  settings.point_mark_settings.symbol_number = 40;  // no size: 1
  settings.change_marker = 255;
  EXPECT_EQ(Command(13614), 0);
  EXPECT_EQ(host->drawing_settings->currentSymbolStyle.symbol_set, 0);
  EXPECT_EQ(host->drawing_settings->currentSymbolStyle.symbol_number, 1);
  linova::PointMarkRubber(0);
  EXPECT_EQ(drawcore::RubberErrors(), std::vector<std::string>{"P01.001"}) << "a call in no mode";
  DrawcoreQueueClick(5, 5);
  DrawcoreQueueClick(15, 5);
  DrawcoreRunScript();
  const std::vector<linova::PageRecord> records = linova::ReadPageRecords();
  ASSERT_EQ(records.size(), 2u);
  for (const linova::PageRecord& r : records) {
    EXPECT_EQ(r.type, DC_REC_SYMBOL);
    EXPECT_EQ(r.layer, 2);
  }
  EXPECT_EQ(records[1].points[0].x, 15);
  EXPECT_EQ(settings.point_mark_settings.symbol_set, 0) << "the settings as used, in the slot";
  EXPECT_EQ(settings.point_mark_settings.symbol_number, 1);
  EXPECT_EQ(settings.change_marker, 1);
  EXPECT_TRUE(DrawcoreIsCommandRunning());
  DrawcoreQueueEscape();
  DrawcoreRunScript();
  EXPECT_FALSE(DrawcoreIsCommandRunning());
  EXPECT_EQ(host->drawing_settings->currentSymbolStyle.symbol_set, 3) << "the host's settings back";
  EXPECT_EQ(host->drawing_settings->currentSymbolStyle.symbol_number, 12);
}

// The point mark's rubber: a call without draw or erase is reported as "P01.001"; a draw shows the
// mark in the command's point-mark settings at the pointer, highlighted.
TEST_F(TextsAndMarks, ThePointMarkRubberShowsTheMarkAtThePointer) {
  linova::PointMarkRubber(0);
  const std::vector<std::string> errors = drawcore::RubberErrors();
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.back(), "P01.001");
  settings.point_mark_settings.symbol_number = 3;
  EXPECT_EQ(Command(13614), 0);
  ASSERT_TRUE(DrawcoreIsCommandRunning());
  drawcore::ClearDisplayList();
  DrawcoreQueueMove(25, 35);
  DrawcoreRunScript();
  bool shown = false;
  for (const drawcore::DisplayItem& d : drawcore::DisplayList())
    if (d.op == drawcore::DisplayOp::Symbol && !d.points.empty())
      shown = shown || (d.points[0].x == 25 && d.points[0].y == 35 && d.light == 1);
  EXPECT_TRUE(shown) << "the mark at the pointer, highlighted";
  DrawcoreQueueEscape();
  DrawcoreRunScript();
}

// Every record of the host's modification list is drawn highlighted, and the rubber-redraw slot is
// cleared.
TEST_F(TextsAndMarks, TheModificationListIsDrawnHighlighted) {
  DrawingSettingsBlock* d = host->drawing_settings;
  for (int i = 0; i < 2; ++i) {
    const DrawPoint line[2] = {{10.0 + 10 * i, 10}, {15.0 + 10 * i, 10}};
    SetLine(&d->currentLineStyle, 2, line);
    record_write(DC_REC_LINE);
  }
  const DrawPoint corners[2] = {{0, 0}, {100, 100}};
  MadePaste(corners, 3, 0);
  ASSERT_EQ(ModificationListaCount(), 2);
  host->rubber_redraw_callback = &linova::HighlightModifiedElements;
  drawcore::ClearDisplayList();
  linova::HighlightModifiedElements();
  int highlighted = 0;
  for (const drawcore::DisplayItem& item : drawcore::DisplayList()) highlighted += item.light == 1;
  EXPECT_EQ(highlighted, 2);
  EXPECT_EQ(host->rubber_redraw_callback, nullptr);
  ModificationListaReset();
}

}  // namespace
}  // namespace linovatest
