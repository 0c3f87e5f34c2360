/*
 * Converts the model's Rgb to QColor and defines the lamp red.
 */
#pragma once

#include <QColor>

#include "model/rgb.h"

namespace korvel {

inline constexpr Rgb kLampRed{255, 0, 0};

inline QColor ToQColor(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

}  // namespace korvel
