#pragma once

#include <QImage>

#include <array>

namespace picgen {

// The sizes the desktop's icon themes look for, in pixels.
inline constexpr std::array IconSizes{16, 22, 24, 32, 48, 64, 128, 256, 512};

// The game's icon, a white die on a transparent ground, drawn at `size` x `size` pixels
// rather than scaled from another size, so that small icons stay sharp.
QImage gameIcon(int size);

} // namespace picgen
