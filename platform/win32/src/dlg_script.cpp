// The UI script's side of dialogs: a modal dialog's turn (the front Dialog step for its
// template is played, then its answer button is pressed; with nothing fitting queued the
// dialog takes Cancel as Escape gives it), and the action player that drives modal and
// modeless dialogs as a person would: each action goes through the control the way a click or
// typing does, with the messages Windows sends, and messages posted meanwhile are handled
// before the next action.

#include "ctl_internal.h"
#include "dlg_internal.h"
#include "standin/ui_script.h"

namespace standin::dlg {
namespace {

using ui::ControlAction;

const char* KindName(ControlAction::Kind k) {
  switch (k) {
    case ControlAction::SetText: return "SetText";
    case ControlAction::SetCheck: return "SetCheck";
    case ControlAction::SelectIndex: return "SelectIndex";
    case ControlAction::SelectString: return "SelectString";
    case ControlAction::Click: return "Click";
    case ControlAction::Focus: return "Focus";
    case ControlAction::Call: return "Call";
  }
  return "?";
}

bool Usable(HWND control, std::string* why) {
  if (!(GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE)) {
    *why = "the control is hidden";
    return false;
  }
  if (!IsWindowEnabled(control)) {
    *why = "the control is disabled";
    return false;
  }
  return true;
}

// A person clicks a control before typing into it or picking from it.
void ClickInto(HWND control) {
  HWND focus = GetFocus();
  if (focus != control && !IsChild(control, focus)) SetFocus(control);
}

int FindRow(HWND control, const std::string& text) {
  switch (ctl::KindOf(control)) {
    case ctl::Kind::ComboBox: return ctl::ComboFind(control, text);
    case ctl::Kind::ListBox: return ctl::ListBoxFind(control, text);
    case ctl::Kind::ListView: return ctl::ListViewFind(control, text);
    case ctl::Kind::TreeView: return ctl::TreeViewFind(control, text);
    case ctl::Kind::Tab: return ctl::TabFind(control, text);
    default: return -1;
  }
}

// The rows a person sees in a list, drop-down list or tab strip, for a message that names them.
std::vector<std::string> RowTexts(HWND control) {
  std::vector<std::string> rows;
  char text[512];
  const auto add = [&rows, &text](LRESULT got) { rows.push_back(got >= 0 ? std::string(text) : std::string()); };
  switch (ctl::KindOf(control)) {
    case ctl::Kind::ComboBox:
    case ctl::Kind::ListBox: {
      const bool combo = ctl::KindOf(control) == ctl::Kind::ComboBox;
      const LRESULT n = SendMessageA(control, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0);
      for (LRESULT i = 0; i < n; ++i) {
        const LRESULT length = SendMessageA(control, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, i, 0);
        text[0] = 0;
        if (length >= 0 && length < static_cast<LRESULT>(sizeof text))
          add(SendMessageA(control, combo ? CB_GETLBTEXT : LB_GETTEXT, i, reinterpret_cast<LPARAM>(text)));
        else
          rows.push_back(std::string());
      }
      break;
    }
    case ctl::Kind::ListView: {
      const LRESULT n = SendMessageA(control, LVM_GETITEMCOUNT, 0, 0);
      for (LRESULT i = 0; i < n; ++i) {
        LVITEMA item{};
        item.iSubItem = 0;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        text[0] = 0;
        add(SendMessageA(control, LVM_GETITEMTEXTA, i, reinterpret_cast<LPARAM>(&item)));
      }
      break;
    }
    case ctl::Kind::Tab: {
      const LRESULT n = SendMessageA(control, TCM_GETITEMCOUNT, 0, 0);
      for (LRESULT i = 0; i < n; ++i) {
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        text[0] = 0;
        add(SendMessageA(control, TCM_GETITEMA, i, reinterpret_cast<LPARAM>(&item)) ? 0 : -1);
      }
      break;
    }
    default: break;
  }
  return rows;
}

// "its rows: "a", "b", ..." (the first twenty), or that it has none.
std::string NamedRows(HWND control) {
  const std::vector<std::string> rows = RowTexts(control);
  if (rows.empty()) return ctl::KindOf(control) == ctl::Kind::TreeView ? "" : " (the list has no rows)";
  std::string named = " (its rows:";
  for (size_t i = 0; i < rows.size() && i < 20; ++i) named += (i ? ", \"" : " \"") + rows[i] + "\"";
  if (rows.size() > 20) named += ", ... " + std::to_string(rows.size()) + " in all";
  return named + ")";
}

bool Pick(HWND control, int index, std::string* why) {
  switch (ctl::KindOf(control)) {
    case ctl::Kind::ComboBox: return ctl::ComboPick(control, index, why);
    case ctl::Kind::ListBox: return ctl::ListBoxPick(control, index, why);
    case ctl::Kind::ListView: return ctl::ListViewPick(control, index, why);
    case ctl::Kind::TreeView: return ctl::TreeViewPick(control, index, why);
    case ctl::Kind::Tab: return ctl::TabPick(control, index, why);
    case ctl::Kind::TrackBar: {
      // Dragging the thumb to the position.
      ClickInto(control);
      SendMessageA(control, TBM_SETPOS, TRUE, index);
      int pos = static_cast<int>(SendMessageA(control, TBM_GETPOS, 0, 0));
      UINT msg = (GetWindowLongA(control, GWL_STYLE) & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
      HWND parent = GetParent(control);
      SendMessageA(parent, msg, MAKEWPARAM(TB_THUMBPOSITION, pos), reinterpret_cast<LPARAM>(control));
      SendMessageA(parent, msg, MAKEWPARAM(TB_ENDTRACK, pos), reinterpret_cast<LPARAM>(control));
      return true;
    }
    default: *why = "the control has no rows to pick"; return false;
  }
}

bool PlayOne(HWND dialog, const ControlAction& a, std::string* why) {
  if (a.kind == ControlAction::Call) {
    if (a.call) a.call(dialog);
    return true;
  }
  if (a.kind == ControlAction::Click) return Press(dialog, a.control, why);
  HWND control = FindControl(dialog, a.control);
  if (!control) {
    *why = "no such control";
    return false;
  }
  if (!Usable(control, why)) return false;
  ctl::Kind kind = ctl::KindOf(control);
  switch (a.kind) {
    case ControlAction::SetText:
      if (kind == ctl::Kind::Edit) {
        ClickInto(control);
        return ctl::EditTypeText(control, a.text, why);
      }
      if (kind == ctl::Kind::ComboBox) {
        if (ctl::ComboTypeText(control, a.text, nullptr)) return true;
        int row = ctl::ComboFind(control, a.text);
        if (row < 0) {
          *why = "no row \"" + a.text + "\" in the drop-down list";
          return false;
        }
        return ctl::ComboPick(control, row, why);
      }
      if (kind == ctl::Kind::Other) {
        // A control of the program's own class: its text is set as the program would.
        SetWindowTextA(control, a.text.c_str());
        return true;
      }
      *why = "a person cannot type into this control";
      return false;
    case ControlAction::SetCheck: {
      if (kind != ctl::Kind::Button) {
        *why = "not a button";
        return false;
      }
      // Clicked until it shows the state, as a person would (a plain check box changes only
      // when its dialog procedure sets it on BN_CLICKED).
      for (int clicks = 0; clicks < 3; ++clicks) {
        if (static_cast<int>(SendMessageA(control, BM_GETCHECK, 0, 0)) == a.value) return true;
        SendMessageA(control, BM_CLICK, 0, 0);
        if (!IsWindow(control)) return true;
      }
      if (static_cast<int>(SendMessageA(control, BM_GETCHECK, 0, 0)) == a.value) return true;
      *why = "the button does not take the state " + std::to_string(a.value);
      return false;
    }
    case ControlAction::SelectIndex: return Pick(control, a.value, why);
    case ControlAction::SelectString: {
      int row = FindRow(control, a.text);
      if (row < 0) {
        *why = "no row \"" + a.text + "\"" + NamedRows(control);
        return false;
      }
      return Pick(control, row, why);
    }
    case ControlAction::Focus: FocusControl(control); return true;
    default: return false;
  }
}

}  // namespace

bool Press(HWND dialog, int id, std::string* why) {
  HWND control = FindControl(dialog, id);
  if (!control) {
    if (id == IDOK || id == IDCANCEL) {
      // No such button: Enter and Escape still give the dialog these commands.
      SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
      return true;
    }
    *why = "no such control";
    return false;
  }
  if (!Usable(control, why)) return false;
  switch (ctl::KindOf(control)) {
    case ctl::Kind::Button: SendMessageA(control, BM_CLICK, 0, 0); return true;
    case ctl::Kind::Static:
      if (!(GetWindowLongA(control, GWL_STYLE) & SS_NOTIFY)) {
        *why = "the static does not take clicks";
        return false;
      }
      SendMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, 0);
      SendMessageA(control, WM_LBUTTONUP, 0, 0);
      return true;
    default:
      // Other controls take a click in their top-left corner.
      SendMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 1));
      SendMessageA(control, WM_LBUTTONUP, 0, MAKELPARAM(1, 1));
      return true;
  }
}

bool TakeScriptTurn(HWND dialog, const std::string& name) {
  ui::Step step;
  if (ui::TakeNext(ui::StepKind::Dialog, name, step)) {
    PumpPending(dialog);
    if (IsWindow(dialog) && !IsEnded(dialog)) ui::Play(dialog, step.actions);
    if (step.answer && IsWindow(dialog) && !IsEnded(dialog)) {
      std::string why;
      if (!Press(dialog, static_cast<int>(step.answer), &why)) {
        // The answer could not be given (its button disabled, hidden or missing): nothing the
        // script holds can end the dialog now, so it is cancelled at once, as the idle limit
        // would cancel it later.
        ui::Unexpected("dialog " + name + ": answer button " + std::to_string(step.answer) + ": " + why);
        CancelUnanswered(dialog);
        return true;
      }
      PumpPending(dialog);
    }
    return true;
  }
  ui::Unexpected("dialog: " + name);
  CancelUnanswered(dialog);
  return false;
}

void CancelUnanswered(HWND dialog) {
  PumpPending(dialog);
  if (IsWindow(dialog) && !IsEnded(dialog)) CancelAsEscape(dialog);
  PumpPending(dialog);
  if (IsWindow(dialog) && !IsEnded(dialog)) EndDialog(dialog, IDCANCEL);
}

}  // namespace standin::dlg

namespace standin::ui {

bool Play(HWND dialog, const std::vector<ControlAction>& actions) {
  bool all = true;
  std::string name = dlg::TemplateName(dialog);
  for (size_t i = 0; i < actions.size(); ++i) {
    const ControlAction& a = actions[i];
    std::string what = "dialog " + name + ": action " + std::to_string(i + 1) + " (" + dlg::KindName(a.kind) + " " +
                       std::to_string(a.control) + ")";
    if (!IsWindow(dialog) || (dlg::IsDialog(dialog) && dlg::IsEnded(dialog))) {
      Unexpected(what + ": the dialog has closed");
      return false;
    }
    std::string why;
    if (!dlg::PlayOne(dialog, a, &why)) {
      // The script asked for it in so many words: a step that cannot be played fails the run
      // whether or not unexpected UI does.
      StepFailed(what + ": " + why);
      all = false;
    }
    // A modal dialog that an action has ended dispatches nothing more, as on Windows: what the
    // action posted goes to the loop that runs after the dialog has returned (a module that ends
    // its main dialog and posts another module's command is unloaded by that command only then).
    if (IsWindow(dialog) && !(dlg::IsDialog(dialog) && dlg::IsEnded(dialog))) dlg::PumpPending(dialog);
  }
  return all;
}

}  // namespace standin::ui
