// The label template dialog "EgyvonalStandardBox" of the equipment dialogs: saving the current
// label settings as a template (button 4006) or choosing a template for them (4007). The list 1651
// shows the templates A to Z with their previews; in saving mode a last row offers a new template
// while the current settings are none yet. Delete, Insert, dragging a row onto another and
// dropping it outside the list edit the dialog copy of the table; the file is written only when
// the copy differs from the working copy.
#pragma once

#include <windows.h>

#include "libs/singleline/equipment/label_templates.h"

namespace linova {

constexpr int kTemplateSaving = 0, kTemplateChoosing = 1;
constexpr int kTemplateListControl = 1651;

// What an edit of the dialog copy did: beep (refused, nothing changed), nothing, or changed.
enum TemplateEditResult { kTemplateEditRefused = -1, kTemplateEditNone = 0, kTemplateEditChanged = 1 };

// The editing rules on a table, with the current settings as their comparison item.
// The placeholder row: saving mode, fewer than 26 templates, the settings none of them yet.
bool TemplatePlaceholderShown(const LabelTemplateTable& table, const LabelTemplateItem& current, int mode);
// A list row chosen. Choosing mode: a template row becomes current, any other row is refused.
// Saving mode: while the settings already are a template, only that template's row may be
// current (another row is refused and the selection goes back); otherwise a template row becomes
// current, and the placeholder as the last row appends the settings as a new template.
int SelectTemplateRow(LabelTemplateTable* table, const LabelTemplateItem& current, int mode, int row);
// The current template deleted: later ones move down, the freed last item is zeroed, the current
// index stays but not past the new last one. Refused when the current row is no template.
int DeleteCurrentTemplate(LabelTemplateTable* table);
// Saving mode only: the settings inserted before the current row (at 0 with none), which they
// become. Refused for a full table, and for settings that already are a template (which then
// becomes current).
int InsertCurrentSettings(LabelTemplateTable* table, const LabelTemplateItem& current, int mode);
// The current template taken out and put in at the row (at most the last one), which becomes
// current. Refused when the current row is no template.
int MoveCurrentTemplate(LabelTemplateTable* table, int row);

// The dialog over an equipment dialog: the label settings of the equipment entry state saved as a
// template (mode 0) or a template applied to them (mode 1). The current template index, -1 none;
// 0 after Cancel (nothing changed); 1 when the file could not be written.
int OpenLabelTemplateDialog(HWND dialog, int mode);
INT_PTR CALLBACK LabelTemplateDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace linova
