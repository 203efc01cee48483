/*
 * Renders an SVG limited to a short list of elements and attributes into a transparent,
 * antialiased image, reading it with a streaming XML reader. The first start element must be
 * `svg`, with only known attributes and a viewBox of positive size; that viewBox sets the
 * painter's scale and offset. Each later element must be a listed shape carrying only its geometry
 * and paint attributes, and its paint is applied just before it is drawn. Title elements are
 * skipped whole. The first problem stops reading, and any error means no image is returned.
 */
#include "map_qt/art/icon_svg.h"

#include <QPainter>
#include <QPolygonF>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>

namespace envoy::art {
namespace {

constexpr std::array kPaintAttributes = {"fill", "stroke", "stroke-width", "stroke-linejoin"};
constexpr std::array kRootAttributes = {"xmlns", "version", "width", "height", "viewBox"};

struct ShapeKind {
    const char* element;
    // Empty strings pad the array, and Contains skips them, so an empty name never matches.
    std::array<const char*, 6> geometry;  // its own attributes, unused slots empty
};
constexpr std::array kShapes = {
    ShapeKind{"rect", {"x", "y", "width", "height", "rx", "ry"}},
    ShapeKind{"circle", {"cx", "cy", "r", "", "", ""}},
    ShapeKind{"polygon", {"points", "", "", "", "", ""}},
    ShapeKind{"polyline", {"points", "", "", "", "", ""}},
};

template <std::size_t N>
bool Contains(const std::array<const char*, N>& names, QStringView name) {
    return std::any_of(names.begin(), names.end(), [&](const char* known) {
        return *known != '\0' && name == QLatin1String(known);
    });
}

std::string Text(QStringView text) {
    return text.toString().toStdString();
}

// An absent attribute or "none" gives nullopt, meaning no paint. An unparseable colour sets the
// error and still returns the invalid colour; the error then makes RenderIconSvg return no image.
std::optional<QColor> Paint(const QXmlStreamAttributes& attributes, const char* name,
                            std::string& error) {
    const auto value = attributes.value(QLatin1String(name));
    if (value.isEmpty() || value == QLatin1String("none")) {
        return std::nullopt;
    }
    QColor colour = QColor::fromString(value);
    if (!colour.isValid()) {
        error = "the colour '" + Text(value) + "' is not a colour";
    }
    return colour;
}

// A missing or unparseable value reads as 0.0.
double Number(const QXmlStreamAttributes& attributes, const char* name) {
    return attributes.value(QLatin1String(name)).toDouble();
}

// Splits on any run of whitespace and commas and pairs the numbers up, dropping an odd last
// number: "1,2 3" gives the single point (1,2). The viewBox "0 0 32 32" gives two points, read as
// origin and size.
QPolygonF Points(QStringView text) {
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    const auto numbers = text.toString().split(separators, Qt::SkipEmptyParts);
    QPolygonF polygon;
    for (qsizetype i = 0; i + 1 < numbers.size(); i += 2) {
        polygon << QPointF(numbers[i].toDouble(), numbers[i + 1].toDouble());
    }
    return polygon;
}

// A missing stroke-width defaults to 1, and any join other than round or bevel becomes a miter
// join.
void SetPaint(QPainter& painter, const QXmlStreamAttributes& attributes, std::string& error) {
    const auto fill = Paint(attributes, "fill", error);
    const auto stroke = Paint(attributes, "stroke", error);
    painter.setBrush(fill ? QBrush(*fill) : QBrush(Qt::NoBrush));
    if (!stroke) {
        painter.setPen(Qt::NoPen);
        return;
    }
    QPen pen(*stroke);
    const auto width = attributes.value(QLatin1String("stroke-width"));
    pen.setWidthF(width.isEmpty() ? 1.0 : width.toDouble());
    const auto join = attributes.value(QLatin1String("stroke-linejoin"));
    pen.setJoinStyle(join == QLatin1String("round")   ? Qt::RoundJoin
                     : join == QLatin1String("bevel") ? Qt::BevelJoin
                                                      : Qt::MiterJoin);
    painter.setPen(pen);
}

// The element has already been matched against kShapes, so the last branch only ever sees
// polyline. A missing ry takes rx, and a missing rx gives square corners.
void DrawShape(QPainter& painter, QStringView element, const QXmlStreamAttributes& attributes) {
    if (element == QLatin1String("rect")) {
        const QRectF rect(Number(attributes, "x"), Number(attributes, "y"),
                          Number(attributes, "width"), Number(attributes, "height"));
        const double rx = Number(attributes, "rx");
        const double ry =
            attributes.hasAttribute(QLatin1String("ry")) ? Number(attributes, "ry") : rx;
        painter.drawRoundedRect(rect, rx, ry);
    } else if (element == QLatin1String("circle")) {
        const double r = Number(attributes, "r");
        painter.drawEllipse(QPointF(Number(attributes, "cx"), Number(attributes, "cy")), r, r);
    } else if (element == QLatin1String("polygon")) {
        painter.drawPolygon(Points(attributes.value(QLatin1String("points"))));
    } else {
        painter.drawPolyline(Points(attributes.value(QLatin1String("points"))));
    }
}

// The first attribute the element may not carry, if any.
std::optional<std::string> UnknownAttribute(const QXmlStreamAttributes& attributes,
                                            const ShapeKind* shape) {
    // A null shape means the root element, which is checked against the root list. A shape is
    // checked against its own geometry names plus the paint names. Names are compared qualified,
    // so a prefixed name is unknown.
    for (const auto& attribute : attributes) {
        const auto name = attribute.qualifiedName();
        const bool known = shape
                               ? Contains(shape->geometry, name) || Contains(kPaintAttributes, name)
                               : Contains(kRootAttributes, name);
        if (!known) {
            return Text(name);
        }
    }
    return std::nullopt;
}

}  // namespace

// For example, size 48 with a 24-unit viewBox draws at scale 2.
IconRender RenderIconSvg(const QByteArray& svg, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QXmlStreamReader reader(svg);
    std::string error;
    bool sawRoot = false;
    // Tokens other than start elements are passed over, including text, end tags and comments; the
    // loop ends at the first error.
    while (error.empty() && !reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto element = reader.name();
        const auto attributes = reader.attributes();
        if (!sawRoot) {
            if (element != QLatin1String("svg")) {
                error = "the document is not an SVG";
                break;
            }
            sawRoot = true;
            if (const auto unknown = UnknownAttribute(attributes, nullptr)) {
                error = "the attribute '" + *unknown + "' of <svg> cannot be drawn";
                break;
            }
            const auto box = Points(attributes.value(QLatin1String("viewBox")));
            // Fewer than four numbers, or a zero or negative width or height, is refused.
            if (box.size() != 2 || box[1].x() <= 0 || box[1].y() <= 0) {
                error = "the viewBox is missing or empty";
                break;
            }
            // Scaling comes before the translation, so the offset is in viewBox units. For
            // example, viewBox "8 8 16 16" at size 64 gives scale 4 and shift (-8,-8), putting
            // (8,8) at pixel 0.
            painter.scale(size / box[1].x(), size / box[1].y());
            painter.translate(-box[0]);
            continue;
        }
        if (element == QLatin1String("title")) {
            // Skips the title's text and any children along with it.
            reader.skipCurrentElement();
            continue;
        }
        const auto shape = std::find_if(kShapes.begin(), kShapes.end(), [&](const ShapeKind& kind) {
            return element == QLatin1String(kind.element);
        });
        if (shape == kShapes.end()) {
            error = "the element <" + Text(element) + "> cannot be drawn";
        } else if (const auto unknown = UnknownAttribute(attributes, &*shape)) {
            error = "the attribute '" + *unknown + "' of <" + Text(element) + "> cannot be drawn";
        } else {
            SetPaint(painter, attributes, error);
            DrawShape(painter, element, attributes);
        }
    }
    // A parse error is reported with its line, but only when no earlier error was found.
    if (error.empty() && reader.hasError()) {
        error = "line " + std::to_string(reader.lineNumber()) + ": " +
                reader.errorString().toStdString();
    }
    // This catches a document with no elements at all.
    if (error.empty() && !sawRoot) {
        error = "the document is not an SVG";
    }
    // Painting ends before the image is handed out.
    painter.end();
    if (!error.empty()) {
        return {std::nullopt, error};
    }
    return {image, {}};
}

}  // namespace envoy::art
