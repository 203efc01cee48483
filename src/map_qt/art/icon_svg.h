#pragma once
// Draws the program icon from its SVG source at any pixel size, so that the PNG sizes the build
// installs and embeds are the SVG itself. The source keeps to plain shapes (rect, circle,
// polygon, polyline) with flat fill and stroke; anything else is refused by name rather than
// left out, so a PNG never silently differs from the SVG it was rendered from.

#include <QByteArray>
#include <QImage>
#include <optional>
#include <string>

namespace envoy::art {

struct IconRender {
    std::optional<QImage> image;  // size x size, transparent where the SVG draws nothing
    std::string error;            // the first thing the SVG holds that cannot be drawn
};

IconRender RenderIconSvg(const QByteArray& svg, int size);

}  // namespace envoy::art
