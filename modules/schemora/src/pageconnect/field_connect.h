// Field connections: an element that leads out of its field. In "LapMezoElhagyBox" the user names
// the field it leads to (the cell then keeps only that field and the field-connection flag), or
// goes over to that field - its store opened in place of the current one, and always the source
// field opened again afterwards - and chooses the partner there from the field's connection list
// or by pointing. Then both cells target each other across the fields, both fields' page
// connection files get their element's record, and each element's connection texts name the
// other side (the other field's title name and the partner's designation).
#pragma once

#include <windows.h>

namespace schemora {

// 1 when the pointing in the other field was started (the caller must not restart its command).
int EditFieldConnection(char* text1, char* text2);
INT_PTR CALLBACK FieldConnectDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void SelectFieldRow(HWND dialog, LPARAM row);
void ConfirmFieldRow(HWND dialog);
// Goes over to the field and lets the user choose the partner there: the list dialog's result
// (0 cancelled or refused; the source field is open again then).
int OpenPartnerField(HWND dialog, int field);
int PickPartnerInFieldDialog(HWND owner);
INT_PTR CALLBACK PartnerFieldLinkDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void StartPickPartnerInField();
void PickPartnerInFieldStep();
void LinkFieldPartnerFromList();
void ReturnToSourceField(HWND owner, int failed);
void SaveHostViewParameters();
void RestoreHostViewParameters();

// Opens field n as the current field: 0 opened writeable (its data loaded), 1 opened but not
// writeable, -1 not opened.
int SwitchToField(HWND owner, int field);
// Opens field n again after a switch that failed, its data loaded: 0, or -1 when it cannot be
// opened either.
int ReopenField(HWND owner, int field);
// One side of a link across fields: what the other side's connection texts are made of.
struct FieldLinkSide {
  char title[25] = {};        // the plan stamp's name, 24 characters
  char designation[72] = {};  // of the element, as its record gives it
  char place[64] = {};
  int placeField = 0;
};
struct FieldConnectState {
  int chosenField = 0;
  int sourceField = 0, targetField = 0;
  int sourceStampVariant = 0, savedPlanKind = 0;
  char text1[128] = {}, text2[128] = {};
  char remembered1[128] = {}, remembered2[128] = {};
  FieldLinkSide source, target;
  int dash = 0, designation = 0, wireText = 0;  // the link options, copies of the project settings
  int outcome = 2;                              // 2 field connection, 3 go on pointing in the other field
};
FieldConnectState& FieldConnect();
// The link options from the project settings and back (the settings marked changed when they differ).
void LoadLinkOptions();
void StoreLinkOptions();
// The plan stamp's name of the open field (24 characters).
void ReadStampTitle(char* out);
// The element's connection texts replaced (deleted without drawing, written) with the title and
// the designation built for the other side.
void WriteSideTexts(int column, int row, const char* title, const FieldLinkSide& other, int draw);
// The start of a link across fields: source and target field, the link options, the source's
// title and what its record says of it.
void BeginCrossFieldLink(int field);
// The partner in the target field (its page current) linked to the source: cell, record, texts
// (drawn with the flag); the page saved. The record's result.
int LinkPartnerInTargetField(int draw);
// Back in the source field: the source linked to the partner on the page, its texts naming the
// other side, its record written, the link options stored.
void LinkSourceAfterReturn(int partnerPage);
// Message 139 with the project name, " - :" and the field's id.
void ReportFieldNotWriteable(HWND owner, int field);

}  // namespace schemora
