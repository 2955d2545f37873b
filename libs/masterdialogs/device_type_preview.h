// The picture of a device type in an example window, as the device editor and the selection
// library's device picker both show it: the start view, the paint callback, the type's stored
// drawing (segment 7) read into a drawing store, the window switched off while another dialog is
// open over it and the host's view redirected into it again afterwards.
#pragma once

namespace datora {

// The example window's view callback: the host's view values set to the start view it then fits.
void FitDeviceTypePreview();
// The example window's draw callback: drawing store 1 redrawn.
void PaintDeviceTypePreview();
// Drawing store 1 made current with its layer sort cleared, then the type's drawing read into
// buffer (bytes long): the length read, 0 for a type below 1, no buffer or a failed read.
int ReadDeviceTypeDrawing(int unit, int type, void* buffer, int bytes);
// The window (when there is one) enabled or switched off; and after another dialog the host's
// view redirected into it again and the window repainted.
void EnableDeviceTypePreview(bool enable);
void RestoreDeviceTypePreviewView();

}  // namespace datora
