// A Qt image of 32 bits a pixel as the drawing calls see it.
#pragma once

#include <QImage>

#include "toolkit/raster.h"

namespace tk::qt {

inline raster::View ViewOf(QImage& image) {
  return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
          static_cast<int>(image.bytesPerLine() / 4)};
}

}  // namespace tk::qt
