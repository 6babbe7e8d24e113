// Logical fonts to installed fonts: face names to Liberation and DejaVu families, sizes in device pixels,
// and the byte-to-Unicode conversion of texts by face (the symbol face "Ruruver" shows Greek letters).
#pragma once

#include "platform/canvas/types.h"

#include <QFont>
#include <QString>

#include <string>
#include <string_view>

namespace platform::canvas {

// True for the program's symbol face "Ruruver" (case-insensitive).
bool isSymbolFace(std::string_view faceName);

// The installed family that stands in for a face name; an unknown or missing face falls back by the
// pitch-and-family bits (roman: serif, modern or fixed pitch: monospace, otherwise sans serif).
QString installedFamily(std::string_view faceName, std::uint8_t pitchAndFamily);

// The Qt font of a logical font whose logical units are `scaleX` x `scaleY` device pixels. Its height follows
// `scaleY`, its width `scaleX`: under unequal scales a text takes as many logical units across as under equal
// ones (never more), so what fits a screen page fits the printed sheet.
QFont toQFont(const LogFont& font, double scaleX, double scaleY);

// Texts in Windows-1252 bytes to Unicode and back, by the face they are drawn in.
QString decodeText(const LogFont& font, std::string_view bytes);
std::string encodeText(const LogFont& font, const QString& text);

} // namespace platform::canvas
