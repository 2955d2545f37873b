// Elements of the master stores and the cabinet views read (see store_elements.h).
#include "shell/store_elements.h"

#include <string.h>

#include <hubrix/messages.h>
#include <tabulon.h>

namespace datora {

int CreateMasterElement(int unit, int level, int segments, int parent, const char* name) {
  int element = -1;
  int result = DataBaseFirstEmpty(unit, level, 1, &element);
  if (result < 0) return result;
  char cut[kElementNameChars + 1] = {0};
  if (name) memcpy(cut, name, strnlen(name, kElementNameChars));
  // The name first: it makes the element, whose segments follow.
  if ((result = DataBaseNameWrite(unit, level, element, cut)) < 0) return result;
  if (segments > 0 && (result = DataBaseSetSegmens(unit, level, element, segments)) < 0) return result;
  if (parent > 0) {
    const int16_t number = static_cast<int16_t>(parent);
    if ((result = DataBaseSegmensWrite(unit, level, element, 2, &number, sizeof number)) < 0) return result;
  }
  return element;
}

int ReadCabinetViews(int unit, int level, int element, int store, CabinetViewPage (&views)[kCabinetViews]) {
  if (element < 1) return 1;
  for (int i = 0; i < kCabinetViews; ++i) {
    CabinetViewPage& view = views[i];
    if (!view.present || !view.page || !view.page->data) continue;
    DrawingDataAdressExt(view.page, store);
    Sort_grafik_layers_clear();
    const int room = view.page->bufferSize > 0 && view.page->bufferSize < kDrawingBytes ? view.page->bufferSize : kDrawingBytes;
    int length = 0;
    if (DataBaseSegmensRead(unit, level, element, i + 1 + kViewSegmentOffset, view.page->data, room, &length) >= 0 &&
        length > kDrawingHeaderBytes)
      view.dataLength = length - kDrawingHeaderBytes;
    all_command_arrow_clear();
  }
  return 0;
}

}  // namespace datora
