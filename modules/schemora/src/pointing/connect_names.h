// Connection names: the free text (up to 63 characters, graphic type 20004) beside a page
// connection element that pairs elements by name. "ConnectNameBox" (button 1656 of the element
// dialog, or command 16006 on a picked element) edits the name, its offset from the element, its
// text attributes and its layer, with a live preview of the element and its neighbours, a history
// of used names ("PageConnectName.Ini") and the project's defaults, which are kept for the
// unrotated element and turned to each element's rotation.
#pragma once

#include <windows.h>

#include <vector>

#include "pageconnect/connect_texts.h"
#include "pageconnect/pointing_steps.h"
#include "records/style_records.h"
#include "terminals/example_pictures.h"

namespace schemora {

constexpr int kEditConnectNamesCommand = 16006;
constexpr int kPageConnectNames = 32101, kFieldConnectNames = 32102;
constexpr double kNameOffsetLimit = 4.75;
constexpr int kMostPreviewNeighbours = 6;

// A page connection element near the edited one, drawn in grey in the preview.
struct PreviewNeighbour {
  int column = 0, row = 0;
  double dx = 0, dy = 0;  // its cell point from the edited element's
  char name[kConnectNameBytes] = {};
  double nameDx = 0, nameDy = 0;
  TextStyleData nameStyle{};
  PlacedConnectText texts[2];           // its connection texts, offsets from its own cell point
  std::vector<CollectedLine> wireLines;  // drawn wire lines ending at it, relative to the edited element
};

struct ConnectNameWork {
  int column = -1, row = -1;
  int rotation = 0, number = 0, targetField = 0;
  char name[kConnectNameBytes] = {};
  double dx = 0, dy = 0;
  TextStyleData attributes{};
  int layer = 0;
  int kind = kPageConnectNames;
  int beside = 0;  // opened beside an element: placed at the element dialog's anchors
  bool painting = false, collected = false;
  int previewPaints = 0;  // how often the preview was painted since the dialog opened
  std::vector<PreviewNeighbour> neighbours;
  PlacedConnectText texts[2];           // the element's own connection texts
  std::vector<CollectedLine> wireLines;  // and the drawn wire lines ending at it
};
ConnectNameWork& ConnectNames();

void StartEditConnectNames();
void EditConnectNamesStep();
// The dialog for the element of the cell (the element dialog's button 1656): 1 after OK.
int EditConnectNameOfElement(int column, int row, int beside);
INT_PTR CALLBACK ConnectNameDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

void PlaceConnectNameText(int column, int row, const char* name, int layer, double dx, double dy,
                          const TextStyleData* attributes);
void WriteConnectNameText(const char* name, int layer, double x, double y, const TextStyleData* attributes);
// The offset and the alignment (byte 16) turned to the rotation 0..3, or back from it with -1..-3;
// the angle (byte 44) 90 degrees for rotations 0 and 2, else 0.
void RotateTextPlacement(int rotation, double* x, double* y, TextStyleData* attributes);
// The kind's project defaults into the work state (turned to the element's rotation) and back
// (stored unrotated).
void LoadConnectNameDefaults(ConnectNameWork& w);
void StoreConnectNameDefaults(ConnectNameWork& w);

// The connection name layer: the host layer named by module string 191.
void EnsureConnectNameLayer(int* layer);
int FindConnectNameLayer(int* layer);
void CreateConnectNameLayer(int* layer);
void FillNameLayerModeCombo(HWND dialog, int layer);
void StoreLayerMode(HWND dialog, int layer);

void PaintNamePreview(HWND dialog, int control, int full);
void DrawNamePreview(HDC dc);
void DrawEmptyPreview(HDC dc);
void DrawPreviewSurroundings(int column, int row);
void CollectPreviewNeighbours(int column, int row);

}  // namespace schemora
