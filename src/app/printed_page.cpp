/*
 * Draws the map for printing and for saving as a picture, with a title line built from the
 * caption, the rule-set name and the document title. PaintPage puts the title at the top of the
 * page rectangle, then scales the map to fit the room left below it. RenderMapPicture draws into a
 * white image sized to the requested scale. Both use owner fills only when MapColours::Owners is
 * asked for, through FillsFor, and paint the order overlay last so that it lies over the map.
 * PaintPage saves and restores the painter, so its font, pen and transform stay inside the call.
 */
#include "app/printed_page.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/qt_text.h"
#include "game/rule_set.h"
#include "map_qt/map_painter.h"
#include "map_qt/overlay_painter.h"
#include "map_qt/territory_colours.h"
#include "map_qt/visible_map.h"
#include "play/envoy_doc.h"
#include "play/envoy_view.h"

namespace envoy::qt {

QString PageTitle(const CEnvoyView& view, const CEnvoyDoc& document) {
    // Only the first letter is raised, so "classic" becomes "Classic rules". The empty check
    // avoids indexing into an empty name.
    QString rules = ToQt(std::string(RuleSetName(GameRules(document))));
    if (!rules.isEmpty()) {
        rules[0] = rules[0].toUpper();
    }
    QStringList parts;
    // An empty caption is left out entirely, so the title does not begin with a stray " - ".
    if (!view.m_caption.empty()) {
        parts << ToQt(view.m_caption);
    }
    parts << rules + QStringLiteral(" rules") << ToQt(document.Title());
    return parts.join(QStringLiteral(" - "));
}

QPageLayout::Orientation MapOrientation() {
    return kMapWidth > kMapHeight ? QPageLayout::Landscape : QPageLayout::Portrait;
}

namespace {

std::optional<art::ProvinceFills> FillsFor(const CEnvoyView& view, MapColours colours) {
    // Callers turn nullopt into a null pointer, which means plain paper.
    return colours == MapColours::Owners ? std::optional(OwnerFills(view)) : std::nullopt;
}

}  // namespace

void PaintPage(QPainter& painter, const QRectF& page, const CEnvoyView& view, const QString& title,
               bool withOrders, MapColours colours) {
    painter.save();
    // The title's letters are a fixed share of the page, whatever the printer's resolution.
    QFont font(QStringLiteral("DejaVu Sans"));
    // The letters are a fortieth of the page height, with a floor of 8 pixels. A 4000-pixel page
    // gives 100-pixel letters; a 200-pixel page would give 5, which is raised to 8.
    font.setPixelSize(std::max(8, qRound(page.height() / 40)));
    painter.setFont(font);
    painter.setPen(Qt::black);
    const double titleHeight = QFontMetricsF(font).height() * 1.5;
    painter.drawText(QRectF(page.left(), page.top(), page.width(), titleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, title);
    const QRectF room(page.left(), page.top() + titleHeight, page.width(),
                      page.height() - titleHeight);
    // The smaller ratio keeps the whole map inside the room. The map is centred across the page
    // but sits right under the title. For a room of 1000 by 600 and a map of 500 by 400, scale is
    // min(2, 1.5) = 1.5: the map is 750 wide and is shifted right by 125.
    const double scale = std::min(room.width() / kMapWidth, room.height() / kMapHeight);
    painter.translate(room.left() + (room.width() - kMapWidth * scale) / 2, room.top());
    painter.scale(scale, scale);
    const auto fills = FillsFor(view, colours);
    // The pointer into `fills` stays valid because `fills` lives until the end of the function.
    PaintMapShapes(painter, view, PaintTarget::Printer, EmbeddedMapDrawing(), scale,
                   fills ? &*fills : nullptr);
    if (withOrders) {
        PaintOrderOverlay(painter, view, PaintTarget::Printer);
    }
    painter.restore();
}

QImage RenderMapPicture(const CEnvoyView& view, double scale, bool withOrders, MapColours colours) {
    // Rounding up keeps the last fractional row and column of the scaled map inside the image.
    QImage image(static_cast<int>(std::ceil(kMapWidth * scale)),
                 static_cast<int>(std::ceil(kMapHeight * scale)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    // At exactly actual size the embedded picture is painted as it is. Any other scale redraws
    // from the shapes so the result stays sharp.
    if (scale == 1.0) {
        OwnerColouredMap coloured;
        PaintMap(painter, view, PaintTarget::Screen,
                 colours == MapColours::Owners ? &coloured.Picture(view) : nullptr);
    } else {
        const auto fills = FillsFor(view, colours);
        PaintMapShapes(painter, view, PaintTarget::Screen, EmbeddedMapDrawing(), scale,
                       fills ? &*fills : nullptr);
    }
    if (withOrders) {
        PaintOrderOverlay(painter, view, PaintTarget::Screen);
    }
    return image;
}

}  // namespace envoy::qt
