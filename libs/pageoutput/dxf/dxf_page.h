// The DXF conversion of the page loaded in the host: the writer driven through its order (layers,
// counting pass, maps, header, writing pass, handle seed, end) and every drawing record of the
// page turned into entity records: the sheet's own records, and what the page callback of the
// carrying module hands out (the title block, the circuit page's sheet drawing through the sheet
// output hooks). The counting and the writing pass convert the same records.
#pragma once

#include <drawcore.h>

namespace pageoutput {

// The carrying module's page callback, called in both passes (none: the sheet's records only).
using DxfPageCallback = void (*)();

struct DxfConversion {
  // Records on a layer other than 0 whose state is 0 (hidden) or 2 (background) are left out
  // when set. The documentation module leaves both off: every layer is written.
  int SkipHiddenLayers = 0;
  int SkipBackgroundLayers = 0;
};
DxfConversion& DxfSwitches();

// Writes the current page into `path`; 1 when the file is complete in place, 0 when nothing was
// written (a template or the file refused, a failed write; an older file of that name is kept).
int WriteSheetDxfFile(const char* path, DxfPageCallback pageContent);

void CountDxfSheetRecords();
void WriteDxfSheetRecords();
// One record of the sheet walk or of the emblem walk (a RecordOutputCallback).
void ConvertDxfRecord(int type);
// The store-walk hook: every record of the filter, brought into sheet coordinates first.
void DxfPasteRedraw(int ignored1, int ignored2, int filter);
void ConvertDxfPasteRecord(int type);

// The figure adapters: the element buffer's figure on the writer's current layer.
void WriteDxfLineRecord();
void WriteDxfArcRecord();
void WriteDxfFilledRecord();
void WriteDxfFilledArcRecord();
void WriteDxfSymbolRecord();
void WriteDxfTextRecord();

void RotatePointDegrees(double* x, double* y, double dx, double dy, double angle);

}  // namespace pageoutput
