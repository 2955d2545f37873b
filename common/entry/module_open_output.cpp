// The page output of the module's drawing (its title block): each record goes to an output
// callback, the system text fields of the title block (text records of graphic type 660000 + n)
// replaced by their texts, and on an enlarged page format every record moved to the format.
#include <stdio.h>
#include <string.h>

#include <drawcore.h>

#include "common/base/module_state.h"
#include "common/base/version_text.h"
#include "common/entry/module_open.h"
#include "common/pages/page_manager.h"
#include "common/titleblock/title_block_texts.h"
#include "records/appl_dll_vez_mu.h"

namespace common {

namespace {

DrawingSettingsBlock* Settings() { return Module().host ? Module().host->drawing_settings : nullptr; }

}  // namespace

void OutputPageRecords(int scale, DrawingStoreDescriptor* drawing, const DrawPoint* viewWindow,
                       PageRecordOutput output) {
  DrawingSettingsBlock* s = Settings();
  if (!s || !output) return;
  int32_t colours[32];
  const bool oneColour = s->singleColourSwitch != 0;
  if (oneColour) {
    memcpy(colours, s->colourTable, sizeof colours);
    for (int32_t& c : s->colourTable) c = s->singleColour;
  }
  const DrawPoint view[2] = {s->viewWindowMin, s->viewWindowMax};
  if (viewWindow) {
    s->viewWindowMin = viewWindow[0];
    s->viewWindowMax = viewWindow[1];
  }
  if (scale) {
    ScalePageViewWindow(1);
  } else if (CurrentPlanKind() == 6) {
    SetPageFormatShift();
  }
  const bool shifted = !scale && PageFormat().active;
  // System field 69: the time of the output.
  SYSTEMTIME now;
  GetLocalTime(&now);
  snprintf(TitleBlockTimeText(), 32, "%ih %i' %i''.", now.wHour, now.wMinute, now.wSecond);

  const int previousStore = DrawingDataAdress(1);
  DrawingStoreDescriptor* previous = drawing ? DrawingDataAdressExt(drawing, 1) : nullptr;
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type != 0; type = next_record(DC_WALK_ALL, 1)) {
    if (CheckMouseState()) break;
    if (!record_data_read(type)) continue;
    if (shifted) ShiftRecordForPageFormat(type);
    if (type == DC_REC_TEXT) {
      const int graphicType = GetGrafikType();
      const int field = graphicType - kTitleBlockGraphicType;
      if (field >= 0 && field < kTitleBlockFields) {
        const char* text = TitleBlockText(field);
        if (!text[0]) continue;
        SetSlot(s->elementText, text);
        s->elementTextLength = static_cast<int32_t>(strlen(s->elementText));
      }
    }
    output(type);
  }
  if (drawing) DrawingDataAdressExt(previous, 1);
  DrawingDataAdress(previousStore);
  if (scale) ScalePageViewWindow(0);
  s->viewWindowMin = view[0];
  s->viewWindowMax = view[1];
  if (oneColour) memcpy(s->colourTable, colours, sizeof colours);
}

}  // namespace common
