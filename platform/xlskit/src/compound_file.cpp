// The compound file around the workbook stream, written by libgsf (kept apart from the Windows
// headers, whose names clash with glib's).
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

#include "xlskit/workbook.h"

namespace xlskit {

std::vector<uint8_t> CompoundFileOf(const std::vector<uint8_t>& workbook) {
  static const bool initialised = [] {
    gsf_init();
    return true;
  }();
  (void)initialised;
  std::vector<uint8_t> out;
  GsfOutput* memory = gsf_output_memory_new();
  if (!memory) return out;
  GsfOutfile* ole = gsf_outfile_msole_new(memory);
  bool ok = ole != nullptr;
  if (ok) {
    GsfOutput* stream = gsf_outfile_new_child(ole, "Workbook", FALSE);
    ok = stream && gsf_output_write(stream, workbook.size(), workbook.data());
    if (stream) {
      ok = gsf_output_close(stream) && ok;
      g_object_unref(stream);
    }
    ok = gsf_output_close(GSF_OUTPUT(ole)) && ok;
    g_object_unref(ole);
  }
  if (ok) {
    const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory));
    const gsf_off_t size = gsf_output_size(memory);
    if (bytes && size > 0) out.assign(bytes, bytes + size);
  }
  if (!gsf_output_is_closed(memory)) gsf_output_close(memory);
  g_object_unref(memory);
  return out;
}

}  // namespace xlskit
