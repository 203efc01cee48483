#pragma once
// The map picture as the window reads it at every start: its few colours, then the stretches of
// each colour in reading order. A compressed picture took most of the start's own work to decode;
// these stretches are laid down as fast as memory is written.

#include <QByteArray>
#include <QImage>
#include <optional>

namespace envoy::art {

// The picture must have a palette (at most 256 colours).
QByteArray WriteMapPixels(const QImage& picture);

// The picture in 32-bit colour; nothing when the bytes are not one whole picture as
// WriteMapPixels writes it.
std::optional<QImage> ReadMapPixels(const QByteArray& bytes);

}  // namespace envoy::art
