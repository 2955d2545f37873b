// The selection editors of button 29003 played through the module's main dialog: the page scope
// decides what opens, the plans dialog saves on OK only (the facility field's keeps its circuit
// lists), the field list fills on its worker with every command off until it has ended, and the
// page list dialogs work on copies.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <commctrl.h>
#include <standin/display_list.h>
#include <standin/threads.h>
#include <tabulon.h>

#include "common/base/sent_message_wait.h"
#include "common/titleblock/stamp_data.h"
#include "fields/fields_fixture.h"
#include "libs/pageselection/page_list_dialogs.h"

namespace docuvanetest {
namespace {

using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

class FieldDialogsTest : public FieldsFixture {};

// The list's worker started by the list's first drawing and awaited, its end delivered.
void FillFieldList(HWND dialog) {
  // UpdateWindow paints at once if something is invalid, without waiting for the message loop, and
  // that painting starts the worker.
  UpdateWindow(GetDlgItem(dialog, 1651));
  pageselection::FieldDialogsState& f = pageselection::FieldDialogs();
  // The wait keeps delivering sent messages, because a worker that sends to a window of this
  // thread would otherwise block while this thread waits for it. Without a thread there is nothing
  // to wait for.
  if (f.fillThread) common::WaitDeliveringSentMessages(f.fillThread, 10000);
  // Posted messages are not delivered by that wait, so they are dispatched here before the caller
  // looks at the dialog.
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
}

// Finds a row by the zero-based field index kept in its lParam, so tests do not depend on the
// order of the rows. Returns -1 when no row carries the index.
int RowOfField(HWND dialog, int fieldIndex) {
  HWND list = GetDlgItem(dialog, 1651);
  const int rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
  for (int row = 0; row < rows; ++row) {
    LVITEMA item;
    memset(&item, 0, sizeof item);
    item.mask = LVIF_PARAM;
    item.iItem = row;
    SendMessageA(list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    if (item.lParam == fieldIndex) return row;
  }
  return -1;
}

TEST_F(FieldDialogsTest, TheCurrentPageScopeShowsItsMessageAndFreesWhatTheCommandTook) {
  size_t objects = 0;
  RunWithScope(0, {RunCode([&](HWND dialog) {
    // Counted just before the press and again after the main dialog has ended. That dialog may
    // free objects of its own, hence "not more than before" and not "equal".
    objects = standin::gdi::LiveObjectCount();
    PressOn(dialog, 29003);
  })});
  const size_t after = standin::gdi::LiveObjectCount();
  Unload();
  EXPECT_EQ(Messages(), std::vector<long long>{901});
  EXPECT_LE(after, objects) << "both bitmaps freed";
  EXPECT_EQ(pageselection::FieldDialogs().summary, nullptr) << "the marker summary block freed";
  // The main dialog is itself recorded as an event, so the check is on the names and not on the
  // absence of dialogs.
  for (const standin::ui::Event& e : standin::ui::Events())
    if (e.kind == standin::ui::StepKind::Dialog) {
      EXPECT_EQ(e.name, "ApplDialogBoxLog") << "nothing else opens";
    }
}

TEST_F(FieldDialogsTest, AllCircuitListsAndOkStoreTheirPageCounts) {
  RunWithScope(1, {RunCode([&](HWND dialog) {
    AnswerNextDialog("MezoTervBox", IDOK, {ClickOn(29031)});
    PressOn(dialog, 29003);
  })});
  Unload();
  const int counts[4] = {1, 3, 2, 1};
  for (int kind = 1; kind <= 4; ++kind) {
    // Segment 1 holds the totals, so the record of a kind lies one further: kind 1 in segment 2,
    // kind 4 in segment 5. The other tests read kind 2 from segment 3 for the same reason.
    const pageoutput::PageSelectionRecord r = StoredRecord(kField1Selection, 0, 1, kind + 1);
    EXPECT_EQ(r.head.state, pageoutput::kSelectionAll) << kind;
    EXPECT_EQ(r.head.pageCount, counts[kind - 1]) << kind;
    EXPECT_EQ(r.head.selectedCount, counts[kind - 1]) << kind;
  }
  const std::string totals = StoredSegment(kField1Selection, 0, 1, 1);
  ASSERT_EQ(totals.size(), 9u);
  // The four circuit lists give 1 + 3 + 2 + 1 = 7 selected pages. The field has 10, so the state
  // is "some" although these lists are complete.
  EXPECT_EQ(totals[0], pageoutput::kSelectionSome) << "7 of the field's 10 pages";
}

TEST_F(FieldDialogsTest, CancelLeavesTheFileAndTheRowsTotalsAsTheyWere) {
  // The first run stores a selection, which gives the cancelled second run a file that it could
  // damage.
  RunWithScope(1, {RunCode([&](HWND dialog) {
    AnswerNextDialog("MezoTervBox", IDOK, {ClickOn(29050)});
    PressOn(dialog, 29003);
  })});
  Unload();
  const std::string before = ReadAll(root->Host("Projects/Doc.All/MEZO_1/Selected.Inf"));
  // Without this check two unreadable files would compare as equal and the test would pass for
  // nothing.
  ASSERT_FALSE(before.empty());
  pageoutput::PageSelectionTotals kept{}, afterCancel{};
  RunWithScope(1, {RunCode([&](HWND dialog) {
    // Copied as the first action, before the clicks, so it shows what the dialog loaded from the
    // file.
    AnswerNextDialog("MezoTervBox", IDCANCEL, {RunCode([&](HWND) { kept = pageselection::Selections().fieldTotals[0]; }),
                                               ClickOn(29031), ClickOn(29042)});
    PressOn(dialog, 29003);
    // Read after the dialog has ended. A total of 0 here means the slot was put back to its state
    // before loading, not left with the loaded field's totals.
    afterCancel = pageselection::Selections().fieldTotals[0];
  })});
  Unload();
  EXPECT_EQ(ReadAll(root->Host("Projects/Doc.All/MEZO_1/Selected.Inf")), before) << "byte-equal";
  EXPECT_EQ(afterCancel.pageTotal, 0) << "the slot as it was before the dialog loaded the field";
  EXPECT_EQ(kept.selectedTotal, 1) << "the single-line page of the first run";
}

TEST_F(FieldDialogsTest, NoneForEveryListDeletesTheFile) {
  RunWithScope(1, {RunCode([&](HWND dialog) {
    AnswerNextDialog("MezoTervBox", IDOK, {ClickOn(29068)});
    PressOn(dialog, 29003);
    // The file must exist between the two dialogs; otherwise its absence at the end would not
    // prove a deletion.
    ASSERT_TRUE(Exists(kField1Selection));
    AnswerNextDialog("MezoTervBox", IDOK, {ClickOn(29069)});
    PressOn(dialog, 29003);
  })});
  Unload();
  EXPECT_FALSE(Exists(kField1Selection));
}

TEST_F(FieldDialogsTest, TheFacilityFieldKeepsItsCircuitListsAsLoaded) {
  AddField(255, "ME000", {1, 3, 0, 0, 0}, 1, false);
  const char* file = "C:\\Projects\\Doc.All\\MEZO255\\Selected.Inf";
  pageoutput::PageSelectionRecord circuit{};
  RunWithScope(1, {RunCode([&](HWND dialog) {
    // The shown field number chooses the field to edit, so it has to be set before the button is
    // pressed; with 255 the editor opens as "MezoRootBox" in place of "MezoTervBox".
    docuvane::State().ShownFieldNumber = 255;
    // A copy, not a pointer, taken before the clicks: the stored state is compared with what was
    // loaded.
    AnswerNextDialog("MezoRootBox", IDOK, {RunCode([&](HWND) { circuit = *pageselection::SelectionOf(2, 0); }),
                                           RunCode([](HWND d) { PressOn(d, 29068); PressOn(d, 29031); })});
    PressOn(dialog, 29003);
  })});
  Unload();
  // Segment 3 is kind 2. The "all" clicks must leave it with no selected page, while the
  // single-line record in segment 6 proves that the same clicks did take effect.
  const pageoutput::PageSelectionRecord stored = StoredRecord(file, 0, 1, 3);
  EXPECT_EQ(stored.head.state, circuit.head.state) << "kind 2 untouched in root mode";
  EXPECT_EQ(stored.head.selectedCount, 0);
  EXPECT_EQ(StoredRecord(file, 0, 1, 6).head.state, pageoutput::kSelectionAll) << "the single-line list did change";
}

// The worker held at its start: nothing works on a selection, and a command changes no file.
TEST_F(FieldDialogsTest, WhileTheFieldListFillsEveryCommandButCancelIsOff) {
  bool offWhileHeld = false, onAfter = false;
  std::string pages, selected;
  pageoutput::PageSelectionTotals first{}, second{};
  RunWithScope(2, {RunCode([&](HWND dialog) {
    AnswerNextDialog("MezoKijelolBox", IDOK, {RunCode([&](HWND d) {
      // The hold must exist before the update, since the first painting starts the worker and a
      // later hold would come too late.
      standin::ThreadStartHold hold;
      UpdateWindow(GetDlgItem(d, 1651));
      offWhileHeld = !IsOn(d, 29068) && !IsOn(d, 29203) && !IsOn(d, 1651) && IsOn(d, IDCANCEL);
      // Pressed although they are off: the check on the files below shows that these two commands
      // do nothing during the fill.
      PressOn(d, 29068);
      PressOn(d, 29203);
      // Released before FillFieldList, which waits for this very thread and would otherwise sit
      // out its whole time limit.
      hold.Release();
      FillFieldList(d);
      onAfter = IsOn(d, 29068);
      char text[32];
      GetDlgItemTextA(d, 29070, text, sizeof text);
      pages = text;
      GetDlgItemTextA(d, 29071, text, sizeof text);
      selected = text;
      first = pageselection::Selections().fieldTotals[0];
      second = pageselection::Selections().fieldTotals[1];
    })});
    PressOn(dialog, 29003);
  })});
  Unload();
  EXPECT_TRUE(offWhileHeld);
  EXPECT_FALSE(Exists(kField1Selection)) << "the clicks while filling changed no file";
  EXPECT_FALSE(Exists(kField2Selection));
  EXPECT_TRUE(onAfter);
  // Field 1 brings 10 pages and field 2 brings 1, which gives the 11 shown in the dialog; nothing
  // is selected because the clicks during the fill had no effect.
  EXPECT_EQ(first.pageTotal, 10);
  EXPECT_EQ(first.selectedTotal, 0);
  EXPECT_EQ(second.pageTotal, 1);
  EXPECT_EQ(pages, "11") << "the sum of the fields' totals";
  EXPECT_EQ(selected, "0");
}

TEST_F(FieldDialogsTest, AllForEveryFieldAndADoubleClickOnAFieldWithoutPages) {
  int beeps = -1;
  bool opened = false;
  RunWithScope(2, {RunCode([&](HWND dialog) {
    AnswerNextDialog("MezoKijelolBox", IDOK, {RunCode([&](HWND d) {
      FillFieldList(d);
      PressOn(d, 29068);
      // Index 2 is the third field, AE.03, whose list of pages is empty. The row is asserted
      // because -1 would otherwise be picked.
      const int row = RowOfField(d, 2);
      ASSERT_GE(row, 0);
      standin::ui::Play(d, {PickRow(1651, row)});
      const int before = Beeps();
      NMITEMACTIVATE click;
      memset(&click, 0, sizeof click);
      click.hdr.hwndFrom = GetDlgItem(d, 1651);
      click.hdr.idFrom = 1651;
      // A double click reaches the dialog as this notification, so it is sent directly. The same
      // structure is used again below with another row.
      click.hdr.code = NM_DBLCLK;
      click.iItem = row;
      SendMessageA(d, WM_NOTIFY, 1651, reinterpret_cast<LPARAM>(&click));
      beeps = Beeps() - before;
      // A field with pages opens its plans dialog.
      const int first = RowOfField(d, 0);
      standin::ui::Play(d, {PickRow(1651, first)});
      click.iItem = first;
      // Queued after the first double click and just before the second, so this answer is meant
      // for the field with pages. opened turns true only if the dialog really comes.
      AnswerNextDialog("MezoTervBox", IDCANCEL, {RunCode([&](HWND) { opened = true; })});
      SendMessageA(d, WM_NOTIFY, 1651, reinterpret_cast<LPARAM>(&click));
    })});
    PressOn(dialog, 29003);
  })});
  Unload();
  EXPECT_EQ(beeps, 1) << "AE.03 has no pages";
  EXPECT_TRUE(opened) << "AE.01's plans";
  // "All" in the field list reaches the stored files of both fields: 3 circuit pages for the
  // first, 1 for the second.
  EXPECT_EQ(StoredRecord(kField1Selection, 0, 1, 3).head.selectedCount, 3);
  EXPECT_EQ(StoredRecord(kField2Selection, 0, 1, 3).head.selectedCount, 1);
  EXPECT_EQ(settings.current_field, 1) << "the module's field after the dialog";
}

// A chosen row makes its field current; the row of field 255, the facility's own, beeps instead.
TEST_F(FieldDialogsTest, AChosenRowMakesItsFieldCurrentExceptField255WhichBeeps) {
  struct Case {
    LPARAM slot;
    int current, beeps;
  };
  // Slots count from 0 and fields from 1: slot 1 selects field 2, slot 253 selects field 254. Slot
  // 254 is field 255, so the current field stays at 1 and one beep comes.
  const Case cases[] = {{1, 2, 0}, {253, 254, 0}, {254, 1, 1}};
  std::vector<std::pair<int, int>> seen;
  RunWithScope(2, {RunCode([&](HWND dialog) {
    AnswerNextDialog("MezoKijelolBox", IDOK, {RunCode([&](HWND d) {
      FillFieldList(d);
      HWND list = GetDlgItem(d, 1651);
      for (const Case& c : cases) {
        // Set back before each case, so that a refused row shows as 1 and not as the field of the
        // case before.
        settings.current_field = 1;
        LVITEMA item;
        memset(&item, 0, sizeof item);
        item.mask = LVIF_PARAM | LVIF_TEXT;
        // Rows are added by hand, so the facility does not need fields with these numbers. The
        // index equal to the row count asks for the end of the list.
        item.iItem = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
        item.pszText = const_cast<char*>("field");
        item.lParam = c.slot;
        // The returned index is used from here on, because a sorted list view may place the row
        // elsewhere than asked.
        const int row = static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
        const int before = Beeps();
        standin::ui::Play(d, {PickRow(1651, row)});
        seen.push_back({settings.current_field, Beeps() - before});
        // Taken out again, so the next case and the closing OK work on the list's own rows.
        SendMessageA(list, LVM_DELETEITEM, row, 0);
      }
    })});
    PressOn(dialog, 29003);
  })});
  Unload();
  // Asserted because the loop below uses the index of seen for cases as well.
  ASSERT_EQ(seen.size(), 3u);
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].first, cases[i].current) << "slot " << cases[i].slot;
    EXPECT_EQ(seen[i].second, cases[i].beeps) << "slot " << cases[i].slot;
  }
}

// With plan markers on, the marked pages of the circuit kinds are chosen; a list without markers
// offers no marked pages.
TEST_F(FieldDialogsTest, TheMarkedPagesOfTheCircuitPlanAreChosen) {
  host->page_state_flags |= 0x10000;
  // One entry per circuit page: the second of three is marked, which is page 2 or index 1.
  MarkCircuitPages({0, 1, 0});
  // Both start opposite to the expected result, so an action that does not run fails the test.
  bool circuitOffered = false, singleLineOffered = true;
  RunWithScope(1, {RunCode([&](HWND dialog) {
    AnswerNextDialog("MezoTervBox", IDOK, {RunCode([&](HWND d) {
      circuitOffered = IsOn(d, 29501);
      singleLineOffered = IsOn(d, 29509);
    }), ClickOn(29501)});
    PressOn(dialog, 29003);
  })});
  Unload();
  host->page_state_flags &= ~0x10000;
  EXPECT_TRUE(circuitOffered);
  EXPECT_FALSE(singleLineOffered);
  const pageoutput::PageSelectionRecord stored = StoredRecord(kField1Selection, 0, 1, 3);
  EXPECT_EQ(stored.head.selectedCount, 1);
  // IsPageSelected counts pages from 0, so index 1 is page 2. Together with the count of 1 this
  // shows that the marked page and no other was chosen.
  EXPECT_EQ(pageoutput::IsPageSelected(1, stored), 1) << "page 2 carries the marker";
}

// All and none for the current field: the file comes and goes, and the field keeps its pages in
// its row (its all button stays on).
TEST_F(FieldDialogsTest, AllAndNoneForTheCurrentField) {
  bool written = false, deleted = false, allStaysOn = false;
  RunWithScope(2, {RunCode([&](HWND dialog) {
    AnswerNextDialog("MezoKijelolBox", IDOK, {RunCode([&](HWND d) {
      FillFieldList(d);
      standin::ui::Play(d, {PickRow(1651, RowOfField(d, 0))});
      PressOn(d, 29203);
      // Looked up while the dialog is still open: the buttons for the current field write and
      // delete the file at once, without waiting for OK.
      written = Exists(kField1Selection);
      PressOn(d, 29201);
      deleted = !Exists(kField1Selection);
      allStaysOn = IsOn(d, 29203);
    })});
    PressOn(dialog, 29003);
  })});
  Unload();
  EXPECT_TRUE(written);
  EXPECT_TRUE(deleted);
  EXPECT_TRUE(allStaysOn);
}

// ---- The page list dialogs ----

TEST_F(FieldDialogsTest, TheCircuitDialogKeepsAKindsEditsAcrossASwitchAndCopiesBackOnOk) {
  bool kept = false;
  std::string before, afterCancel;
  RunWithScope(1, {RunCode([&](HWND dialog) {
    AnswerNextDialog("MezoTervBox", IDOK, {RunCode([&](HWND d) {
      before = Bytes(*pageselection::SelectionOf(2, 0));
      AnswerNextDialog("AramLapKijelolBox", IDCANCEL, {PickRow(1652, 1)});
      PressOn(d, 29030);
      afterCancel = Bytes(*pageselection::SelectionOf(2, 0));
      // Sets the kind the page dialog opens with, so that the first pick below falls on kind 2.
      pageselection::CurrentCircuitKindButton() = 29095;
      // Toggles page 2 of kind 2, switches to kind 3 and back, then looks at the working copy: the
      // edit has to survive both switches.
      AnswerNextDialog("AramLapKijelolBox", IDOK,
                       {PickRow(1652, 1), ClickOn(29096), ClickOn(29095),
                        RunCode([&](HWND) { kept = pageoutput::IsPageSelected(1, pageselection::Selections().work) != 0; })});
      PressOn(d, 29030);
    })});
    PressOn(dialog, 29003);
  })});
  Unload();
  EXPECT_EQ(afterCancel, before) << "Cancel leaves the record byte-equal";
  EXPECT_TRUE(kept) << "page 2 of kind 2 still toggled after kind 3";
  const pageoutput::PageSelectionRecord stored = StoredRecord(kField1Selection, 0, 1, 3);
  // One page also confirms the earlier Cancel: had its toggle stayed, the second toggle of the
  // same row would have cleared the page and the count would be 0.
  EXPECT_EQ(stored.head.selectedCount, 1);
  EXPECT_EQ(pageoutput::IsPageSelected(1, stored), 1);
}

TEST_F(FieldDialogsTest, AnEmptyListShowsItsRowAndOffersNothing) {
  bool off = false;
  std::string before, after;
  RunWithScope(1, {RunCode([&](HWND dialog) {
    AnswerNextDialog("MezoTervBox", IDCANCEL, {RunCode([&](HWND d) {
      pageoutput::PageSelectionRecord& record = *pageselection::SelectionOf(16, 0);
      before = Bytes(record);
      AnswerNextDialog("LapListKijelolBox", IDCANCEL, {RunCode([&](HWND list) {
        off = !IsOn(list, 2061) && !IsOn(list, 2063) && !IsOn(list, 1614);
      })});
      // The editor is called directly on the empty record, not through a button of the plans
      // dialog.
      pageselection::EditPageListSelection(d, 16, record);
      after = Bytes(record);
    })});
    PressOn(dialog, 29003);
  })});
  Unload();
  EXPECT_TRUE(off);
  EXPECT_EQ(after, before);
  // A record without pages, asked for item 32000, gives red text on grey, even though markers are
  // in use.
  const pageselection::SelectionRowLook look = pageselection::PageRowLook(pageoutput::PageSelectionRecord{}, 32000, true, 0);
  EXPECT_EQ(look.text, RGB(255, 0, 0));
  EXPECT_EQ(look.background, RGB(192, 192, 192));
}

TEST_F(FieldDialogsTest, TheRowsLookFollowsTheSelectionAndTheMarkers) {
  pageoutput::PageSelectionRecord r{};
  pageoutput::SetSelectionPageCount(r, 4);
  pageoutput::SetPageSelected(0, true, r);
  struct Case {
    LPARAM item;
    bool markers;
    int mask;
    COLORREF background;
    bool window;
    const char* why;
  };
  // A selected page wins over its markers, as the first case shows with mask 1. For the others the
  // mask decides: 4 is bit 2, 8 is bit 3, 16 is bit 4. The last case carries mask 1 as well, but
  // with markers off it keeps the window colour.
  const Case kCases[] = {
      {0, true, 1, RGB(0, 0, 127), false, "a selected page, whatever its markers"},
      {1, true, 4, RGB(255, 220, 220), false, "marker bits 0 and 2"},
      {1, true, 8, RGB(220, 255, 220), false, "marker bits 1 and 3"},
      {1, true, 16, RGB(255, 255, 168), false, "another marker"},
      {1, true, 0, 0, true, "no marker"},
      {1, false, 1, 0, true, "markers not in use"},
  };
  for (const Case& c : kCases) {
    const pageselection::SelectionRowLook look = pageselection::PageRowLook(r, c.item, c.markers, c.mask);
    EXPECT_EQ(look.windowColour, c.window) << c.why;
    // With the window colour in use the table's background of 0 is a filler and is not compared.
    if (!c.window) {
      EXPECT_EQ(look.background, c.background) << c.why;
    }
  }
}

TEST_F(FieldDialogsTest, WithPlanMarkersTheListHasThreeColumnsAtEveryOpening) {
  host->page_state_flags |= 0x10000;
  std::vector<int> columns;
  RunWithScope(1, {RunCode([&](HWND dialog) {
    AnswerNextDialog("MezoTervBox", IDCANCEL, {RunCode([&](HWND d) {
      // Opened twice within one plans dialog: columns that depended on leftovers of the first
      // opening would show as a different second count.
      for (int i = 0; i < 2; ++i) {
        AnswerNextDialog("LapListKijelolBox", IDCANCEL, {RunCode([&](HWND list) {
          HWND header = reinterpret_cast<HWND>(SendDlgItemMessageA(list, 1652, LVM_GETHEADER, 0, 0));
          columns.push_back(static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)));
        })});
        PressOn(d, 29049);
      }
    })});
    PressOn(dialog, 29003);
  })});
  Unload();
  host->page_state_flags &= ~0x10000;
  EXPECT_EQ(columns, (std::vector<int>{3, 3}));
}

TEST_F(FieldDialogsTest, ATechnicalPlanWithoutPagesShowsADashAndCannotBeOpened) {
  std::string withPages, withoutPages, before, after;
  int beeps = -1;
  RunWithScope(1, {RunCode([&](HWND dialog) {
    AnswerNextDialog("MezoTervBox", IDCANCEL, {RunCode([&](HWND d) {
      before = Bytes(pageselection::Selections().kind12[0]);
      AnswerNextDialog("MuszakiTervBox", IDCANCEL, {RunCode([&](HWND t) {
        char text[80];
        standin::ui::Play(t, {PickRow(1651, 0)});
        GetDlgItemTextA(t, 29036, text, sizeof text);
        withPages = text;
        // Pressed while plan 1 is chosen, ahead of the Cancel, so the byte comparison at the end
        // also covers a command given in this dialog.
        PressOn(t, 29042);
        standin::ui::Play(t, {PickRow(1651, 1)});
        GetDlgItemTextA(t, 29036, text, sizeof text);
        withoutPages = text;
        const int was = Beeps();
        // In the plans dialog 29041 opens this dialog; pressed in here, with the plan without
        // pages chosen, it answers with one beep.
        PressOn(t, 29041);
        beeps = Beeps() - was;
      })});
      PressOn(d, 29041);
      after = Bytes(pageselection::Selections().kind12[0]);
    })});
    PressOn(dialog, 29003);
  })});
  Unload();
  EXPECT_NE(withPages, " -");
  EXPECT_EQ(withoutPages, " -");
  EXPECT_EQ(beeps, 1);
  EXPECT_EQ(after, before) << "Cancel puts the plan's record back";
}

// Numbering from the plans dialog: the circuit plan gets the common and the unique part.
TEST_F(FieldDialogsTest, NumberingFromThePlansDialogWritesTheCircuitPlansNumber) {
  RunWithScope(1, {RunCode([&](HWND dialog) {
    AnswerNextDialog("MezoTervBox", IDOK, {RunCode([&](HWND d) {
      // The common part ends with a blank and the two parts are joined as they stand: "MINTA S "
      // and "E 101" give "MINTA S E 101".
      AnswerNextDialog("PlanNumberBox", IDOK, {TypeText(12001, "MINTA S "), TypeText(32312, "E 101")});
      AnswerNextDialog("PlanNumberGenBox", 0);
      PressOn(d, 29401);
    })});
    PressOn(dialog, 29003);
  })});
  Unload();
  // The store is opened after Unload, so the number is read back from the file and not from the
  // module's memory.
  ASSERT_GE(DataBaseUnitOpen(9, "C:\\Projects\\Doc.All\\MEZO_1\\Mezo.Dat", 0), 0);
  PlanStampData stamp;
  memset(&stamp, 0, sizeof stamp);
  int length = 0;
  DataBaseSegmensRead(9, 0, 5, 1, &stamp, sizeof stamp, &length);
  DataBaseUnitClose(9);
  EXPECT_STREQ(stamp.drawing_number, "MINTA S E 101");
  EXPECT_EQ(plannumbering::Numbering().RegistryWorkerBusy.load(), 0);
  EXPECT_EQ(plannumbering::Numbering().numberedPlans.load(), 3) << "single-line, circuit and technical plan 1";
}

// The facility field numbers in "PlanRootBox"; a kind text added to its history stays in
// "TervNevLista.ini" though the dialog is cancelled, and the settings stay as they were.
TEST_F(FieldDialogsTest, TheFacilityFieldsNumberingDialogKeepsItsHistory) {
  AddField(255, "ME000", {1, 3, 0, 0, 0}, 1, false);
  bool rootShown = false;
  RunWithScope(1, {RunCode([&](HWND dialog) {
    // As with the plans dialog, the shown field must be 255 before the press for the root dialogs
    // to open.
    docuvane::State().ShownFieldNumber = 255;
    AnswerNextDialog("MezoRootBox", IDCANCEL, {RunCode([&](HWND d) {
      AnswerNextDialog("PlanRootBox", IDCANCEL,
                       {RunCode([&](HWND) { rootShown = true; }), TypeText(12005, "Kapcsolo terv"), ClickOn(32104),
                        TypeText(12001, "CHANGED")});
      PressOn(d, 29401);
    })});
    PressOn(dialog, 29003);
  })});
  Unload();
  EXPECT_TRUE(rootShown);
  char text[80] = {0};
  // The default is empty, so a missing key fails the comparison below.
  GetPrivateProfileStringA("TervFajta", "Modul0", "", text, sizeof text,
                           "C:\\ZarvoWin32\\UserSettings\\TervNevLista.ini");
  EXPECT_STREQ(text, "Kapcsolo terv");
  // "CHANGED" was typed into the dialog's copy. The live settings still hold the old common
  // number, while the history entry was written despite the Cancel.
  EXPECT_STREQ(plannumbering::Numbering().live.CommonNumber, "MINTA S ") << "Cancel drops the edit copy";
}

}  // namespace
}  // namespace docuvanetest
