// An owner-drawn list row painted into a memory bitmap of the stand-in, and what it drew.
#pragma once

#include <windows.h>

#include <functional>

#include <standin/display_list.h>

namespace schemoratest {

// The draw request gets a device context of a bitmap as large as its item rectangle; the painter
// draws the row into it.
inline standin::gdi::DisplayList PaintOwnerDrawnRow(DRAWITEMSTRUCT item,
                                                    const std::function<void(DRAWITEMSTRUCT*)>& paint) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, item.rcItem.right, item.rcItem.bottom);
  HGDIOBJ old = SelectObject(dc, bitmap);
  item.hDC = dc;
  paint(&item);
  standin::gdi::DisplayList list = standin::gdi::BitmapPainting(bitmap);
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return list;
}

}  // namespace schemoratest
