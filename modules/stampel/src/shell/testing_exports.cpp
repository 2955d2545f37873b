// The control calls of include/stampel/testing.h.
#include <stampel/testing.h>

#include <string.h>

#include <drawcore.h>

#include "base/stampel_module.h"
#include "common/titleblock/emblem_pages.h"
#include "common/titleblock/stamp_fields.h"
#include "pages/emblem_switching.h"
#include "records/appl_dll_vez_mu.h"

WIN32_API int StampelFieldGraphicType(int index) {
  const int code = common::StampFieldCode(index);
  return code < 0 ? -1 : common::kStampFieldGraphicBase + code;
}

WIN32_API int StampelWriteEmptyEmblem(int pageKind) {
  using namespace stampel;
  if (!Editor().started || !Host() || pageKind < kFirstPageKind || pageKind > kLastOfferedPageKind) return 0;
  char name[64] = {0};
  if (!common::MakeEmblemFileName(pageKind, PageKindVariant(pageKind), name, sizeof name)) return 0;
  all_grafik_layers_clear();
  if (SaveStrovanTervlap(common::kEmblemSignature, Editor().dataFolder, name, Host()->drawing_size) != 1) return 0;
  SwitchEmblemPage(pageKind);
  return 1;
}
