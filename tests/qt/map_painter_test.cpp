// The map as drawn: the embedded pictures against their sources, and renderings of positions
// checked pixel by pixel.
#include <QPainter>
#include <QtTest>
#include <fstream>
#include <utility>

#include "fakes/fixtures.h"
#include "game/start_position_source.h"
#include "map_qt/art/map_art.h"
#include "map_qt/art/map_pixels.h"
#include "map_qt/map_painter.h"

using envoy::kMapHeight;
using envoy::kMapWidth;

namespace {

const QRgb kGrey = qRgb(128, 128, 128);

// The image is filled with magenta first, so any pixel PaintMap leaves unpainted fails the exact
// colour checks below.
QImage Render(const envoy::CEnvoyView& view, envoy::qt::PaintTarget target) {
    QImage image(kMapWidth, kMapHeight, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    envoy::qt::PaintMap(painter, view, target);
    return image;
}

// A power's colour is split into its red, green and blue parts and rebuilt as a QRgb.
QRgb ColourOf(int power) {
    const auto c = envoy::PowerColour(power);
    return qRgb(envoy::RedOf(c), envoy::GreenOf(c), envoy::BlueOf(c));
}

// Only owned centre markers count here. The test is half-open: left and top are inside, while
// right and bottom are just outside.
bool InsideAnyMarker(const envoy::CEnvoyView& view, int x, int y) {
    for (int p = 1; p <= envoy::kProvinceCount; ++p) {
        const auto& r = view.m_provinces[p];
        if (r.scOwner != 0 && x >= r.scRect.left && x < r.scRect.right && y >= r.scRect.top &&
            y < r.scRect.bottom) {
            return true;
        }
    }
    return false;
}

// Only provinces whose icon slot is non-zero count. The icon's area runs from unitX and unitY over
// kIconWidth by kIconHeight pixels, with the far edges excluded.
bool UnderAnyIcon(const envoy::CEnvoyView& view, int x, int y) {
    for (int p = 1; p <= envoy::kProvinceCount; ++p) {
        const auto& r = view.m_provinces[p];
        if (envoy::qt::IconSlot(r) != 0 && x >= r.unitX && x < r.unitX + envoy::kIconWidth &&
            y >= r.unitY && y < r.unitY + envoy::kIconHeight) {
            return true;
        }
    }
    return false;
}

// Whether the rendering shows the icon at the point, pixel for pixel, apart from markers
// painted over it.
bool ShowsIcon(const QImage& image, const envoy::CEnvoyView& view, int x, int y,
               const QImage& icon) {
    // Returns false at the first icon pixel that differs and lies outside every owned marker, so a
    // partly hidden icon counts as not shown.
    for (int dy = 0; dy < envoy::kIconHeight; ++dy) {
        for (int dx = 0; dx < envoy::kIconWidth; ++dx) {
            if (!InsideAnyMarker(view, x + dx, y + dy) &&
                image.pixel(x + dx, y + dy) != icon.pixel(dx, dy)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

class MapPainterTest : public QObject {
    Q_OBJECT

private slots:
    void embeddedMapIsTheRenderingOfItsSource() {
        std::ifstream mapIn(std::string(ENVOY_SOURCE_DIR) + "/data/map/europe.txt");
        const auto map = envoy::ParseMapGeometry(mapIn);
        QVERIFY(map.geometry.has_value());
        std::ifstream startIn(std::string(ENVOY_SOURCE_DIR) + "/data/start_position.txt");
        const auto start = envoy::ParseStartPosition(startIn);
        QVERIFY(start.state.has_value());
        // A fresh picture is drawn from the map geometry, the start position and the centre
        // squares. The embedded picture 0 must match it exactly.
        const QImage fresh =
            envoy::art::RenderMapPicture(*map.geometry, *start.state, envoy::CentreSquares())
                .convertToFormat(QImage::Format_RGB32);
        const QImage& embedded = envoy::qt::MapPictures::Get().images[0];
        QCOMPARE(embedded.size(), QSize(kMapWidth, kMapHeight));
        QVERIFY(embedded == fresh);
    }

    // The picture's stretches are read at every start: bytes that are not one whole picture give
    // none, never pixels outside it.
    void mapPixelsReadBackOrNotAtAll() {
        // The test picture is 3 x 2 pixels with two colours, so its rows read as short runs.
        QImage small(3, 2, QImage::Format_Indexed8);
        small.setColorTable({qRgb(255, 255, 255), qRgb(0, 160, 255)});
        const uchar pixels[2][3] = {{0, 0, 1}, {1, 1, 0}};
        for (int y = 0; y < 2; ++y) {
            std::copy_n(pixels[y], 3, small.scanLine(y));
        }
        const QByteArray bytes = envoy::art::WriteMapPixels(small);
        const auto read = envoy::art::ReadMapPixels(bytes);
        QVERIFY(read.has_value());
        // The picture read back is compared in RGB32 and must equal the source converted to that
        // format.
        QVERIFY(*read == small.convertToFormat(QImage::Format_RGB32));

        // The first run starts at byte 18: 4 magic bytes, three 2-byte sizes and two 4-byte
        // colours. Each run is 3 bytes, with its colour index first and its length next.
        const qsizetype runs = 4 + 3 * 2 + 2 * 4;  // magic, sizes, colour table
        const auto changed = [&](qsizetype at, char value) {
            QByteArray copy = bytes;
            copy[at] = value;
            return copy;
        };
        // Among these cases, colour index 2 falls outside a table of two colours, and a run of 9
        // goes past the picture's 3 x 2 = 6 pixels.
        const std::pair<const char*, QByteArray> damaged[] = {
            {"nothing", QByteArray()},
            {"another magic", changed(0, 'X')},
            {"no width", changed(4, 0).left(6)},
            {"cut in a run", bytes.left(bytes.size() - 1)},
            {"a run short", bytes.left(bytes.size() - 3)},
            {"a run too many", bytes + bytes.right(3)},
            {"a colour beyond the table", changed(runs, 2)},
            {"a run of nothing", changed(runs + 1, 0)},
            {"a run past the end", changed(runs + 1, 9)},
        };
        for (const auto& [what, data] : damaged) {
            // Each damaged input must give no picture at all, and the failure message names the
            // case.
            QVERIFY2(!envoy::art::ReadMapPixels(data).has_value(), what);
        }
    }

    void everyLabelIsPrintedInsideItsProvince() {
        std::ifstream mapIn(std::string(ENVOY_SOURCE_DIR) + "/data/map/europe.txt");
        const auto map = envoy::ParseMapGeometry(mapIn);
        QVERIFY(map.geometry.has_value());
        const envoy::RegionRaster raster(*map.geometry);
        const QFontMetrics metrics(envoy::art::LabelFont());
        for (std::size_t r = 0; r < map.geometry->regions.size(); ++r) {
            const auto& region = map.geometry->regions[r];
            if (!region.isProvince) {
                continue;
            }
            const QString text = QString::fromStdString(region.label);
            // The label's text is centred in an 80 x 20 box around its label point, and the
            // metrics shrink the box to the text's actual size.
            const QRect box = metrics.boundingRect(
                QRect(region.labelAt.x - 40, region.labelAt.y - 10, 80, 20), Qt::AlignCenter, text);
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    // QRect's right() and bottom() are the last pixels inside the rectangle, so
                    // these loops cover exactly the text box. Region r has raster number r + 1,
                    // and no pixel of the box may fall on a border.
                    QVERIFY2(raster.At(x, y) == static_cast<int>(r) + 1 && !raster.IsBorder(x, y),
                             qPrintable(text));
                }
            }
        }
    }

    void everyCentreSquareIsGreyOnTheMap() {
        const QImage& map = envoy::qt::MapPictures::Get().images[0];
        for (const auto& square : envoy::CentreSquares()) {
            const auto [x, y] = square.topLeft;
            for (int d = 0; d < envoy::kCentreMarkerSize; ++d) {
                // Only the diagonal from the top-left corner is checked, kCentreMarkerSize pixels
                // long.
                QCOMPARE(map.pixel(x + d, y + d), kGrey);
            }
        }
    }

    void iconsHaveFrameColourAndSilhouette() {
        const auto& images = envoy::qt::MapPictures::Get().images;
        for (int slot = 1; slot <= 14; ++slot) {
            const QImage& icon = images[slot];
            QCOMPARE(icon.size(), QSize(envoy::kIconWidth, envoy::kIconHeight));
            // Slots 1 to 7 hold the armies and 8 to 14 the fleets, in power order; for example,
            // slot 11 gives 10 % 7 + 1 = 4.
            const int power = (slot - 1) % 7 + 1;
            for (int x = 0; x < envoy::kIconWidth; ++x) {
                QCOMPARE(icon.pixel(x, 0), qRgb(0, 0, 0));
                QCOMPARE(icon.pixel(x, envoy::kIconHeight - 1), qRgb(0, 0, 0));
            }
            // The pale powers' icons have a dark edge inside the frame, their colour within.
            const bool pale = envoy::art::IsPalePower(power);
            QCOMPARE(icon.pixel(1, 1), pale ? envoy::art::kPaleEdgeColour.rgb() : ColourOf(power));
            QCOMPARE(icon.pixel(2, 2), ColourOf(power));
            // Powers 4 and 6 have white silhouettes and all the others have black ones; more than
            // 60 such pixels inside the frame show a shape is drawn.
            const QRgb silhouette = power == 4 || power == 6 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
            int silhouettePixels = 0;
            for (int y = 1; y < envoy::kIconHeight - 1; ++y) {
                for (int x = 1; x < envoy::kIconWidth - 1; ++x) {
                    silhouettePixels += icon.pixel(x, y) == silhouette ? 1 : 0;
                }
            }
            QVERIFY2(silhouettePixels > 60, qPrintable(QString("slot %1").arg(slot)));
        }
        // Slots 1 and 8 belong to the same power, so only the army and fleet shapes can differ.
        QVERIFY(images[1] != images[8]);  // tank and ship differ
    }

    void buildBarButtonsShowThePieces() {
        const auto& images = envoy::qt::MapPictures::Get().images;
        for (int index = 0; index < 21; ++index) {
            const QImage button = envoy::qt::BuildBarButtonImage(index);
            QCOMPARE(button.size(), QSize(envoy::kIconWidth, envoy::kIconHeight));
            // Buttons 0 to 13 are the icons in slots 1 to 14 themselves. Buttons 14 to 20 are
            // centres, whose pixel at (15, 10) has the power's colour, from power 1 for button 14
            // to power 7 for button 20.
            if (index < 14) {
                QVERIFY(button == images[index + 1]);
            } else {
                QCOMPARE(button.pixel(15, 10), ColourOf(index - 14 + 1));
            }
        }
        // An index past the last button gives a null image.
        QVERIFY(envoy::qt::BuildBarButtonImage(21).isNull());
    }

    void startPositionShowsUnitsAndMarkers() {
        envoy::testing::ViewFixture f;
        const QImage image = Render(f.view, envoy::qt::PaintTarget::Screen);
        const auto& images = envoy::qt::MapPictures::Get().images;
        int units = 0;
        for (int p = 1; p <= envoy::kProvinceCount; ++p) {
            const auto& r = f.view.m_provinces[p];
            if (const int slot = envoy::qt::IconSlot(r); slot != 0) {
                ++units;
                QVERIFY2(ShowsIcon(image, f.view, r.unitX, r.unitY, images[slot]),
                         r.abbrev.c_str());
            }
            // Only provinces with bit 0 of scInfo set have their marker checked; an unowned one
            // must be grey.
            if (r.scInfo & 1) {
                const QRgb expected = r.scOwner != 0 ? ColourOf(r.scOwner) : kGrey;
                // A pale power's marker has a dark edge round its colour.
                const bool edged = envoy::art::IsPalePower(r.scOwner);
                for (int d = 0; d < envoy::kCentreMarkerSize; ++d) {
                    // For a pale power, the first and last pixels of the diagonal are the dark
                    // edge and the ones between are the power's colour.
                    const bool edge = edged && (d == 0 || d == envoy::kCentreMarkerSize - 1);
                    QCOMPARE(image.pixel(r.scRect.left + d, r.scRect.top + d),
                             edge ? envoy::art::kPaleEdgeColour.rgb() : expected);
                }
                // The marker is exactly its 7 x 7 square: the frame around it stays black
                // where no icon covers it (in a province too small to keep them apart).
                for (const auto& [x, y] : {std::pair{r.scRect.left - 1, r.scRect.top - 1},
                                           std::pair{r.scRect.right, r.scRect.bottom}}) {
                    // The two pixels checked lie diagonally just outside the marker's top-left and
                    // bottom-right corners, since scRect's right and bottom are exclusive. A pixel
                    // under any icon is skipped.
                    if (!UnderAnyIcon(f.view, x, y)) {
                        QCOMPARE(image.pixel(x, y), qRgb(0, 0, 0));
                    }
                }
            }
        }
        // The start position holds 22 units, each found whole at its unit point.
        QCOMPARE(units, 22);
        // A German fleet (Kiel) uses the fleet icon of Germany, slot 11.
        QCOMPARE(envoy::qt::IconSlot(f.view.m_provinces[f.P("Kie")]), 11);
    }

    // With a unit in every province each icon shows whole, apart from the markers painted
    // over it: no icon hides another.
    void fullBoardShowsEveryIconWhole() {
        envoy::testing::ViewFixture f;
        f.ClearBoard();
        for (int p = 1; p <= envoy::kProvinceCount; ++p) {
            auto& r = f.view.m_provinces[p];
            // Owners cycle through the powers by province number, so provinces 1 and kPowerCount +
            // 1 get power 1.
            r.unitOwner = (p - 1) % envoy::kPowerCount + 1;
            // Water provinces get a fleet and all others an army, so every province has a non-zero
            // icon slot.
            r.unitType = r.terrain == envoy::kWater ? envoy::kFleet : envoy::kArmy;
        }
        const QImage image = Render(f.view, envoy::qt::PaintTarget::Screen);
        const auto& images = envoy::qt::MapPictures::Get().images;
        for (int p = 1; p <= envoy::kProvinceCount; ++p) {
            const auto& r = f.view.m_provinces[p];
            QVERIFY2(ShowsIcon(image, f.view, r.unitX, r.unitY, images[envoy::qt::IconSlot(r)]),
                     r.abbrev.c_str());
        }
    }

    void emptyProvinceOrPowerZeroDrawsNoIcon() {
        envoy::testing::ViewFixture f;
        const QImage before = Render(f.view, envoy::qt::PaintTarget::Screen);
        auto& r = f.view.m_provinces[f.P("Ruh")];
        // A unit type with no owner gives slot 0, and the picture stays identical to the one drawn
        // before.
        r.unitType = envoy::kArmy;  // no owner: nothing to draw
        QCOMPARE(envoy::qt::IconSlot(r), 0);
        QVERIFY(Render(f.view, envoy::qt::PaintTarget::Screen) == before);
    }

    void fleetOnTheOtherCoastOfSpainIsDrawnThere() {
        envoy::testing::ViewFixture f;
        f.ClearBoard();
        f.Place('F', envoy::kFleet, "Spa");
        // Index 12 lies among the fleet slots 8 to 14 and belongs to power (12 - 1) % 7 + 1 = 5.
        const QImage& fleet = envoy::qt::MapPictures::Get().images[5 + 7];
        f.view.SelectCoast(envoy::kSpain, 25);  // arrived from Gascony: north coast
        QImage image = Render(f.view, envoy::qt::PaintTarget::Screen);
        QVERIFY(ShowsIcon(image, f.view, 83, 418, fleet));
        // Each coast check also asserts that the fleet is not at the other coast's point, so
        // exactly one of the two places shows it.
        QVERIFY(!ShowsIcon(image, f.view, 74, 495, fleet));
        f.view.SelectCoast(envoy::kSpain, 68);  // from the Western Mediterranean: south coast
        image = Render(f.view, envoy::qt::PaintTarget::Screen);
        QVERIFY(ShowsIcon(image, f.view, 74, 495, fleet));
        QVERIFY(!ShowsIcon(image, f.view, 83, 418, fleet));
    }

    void orderNumbersAppearOnScreenButNotInPrint() {
        envoy::testing::ViewFixture f;
        const QImage withoutOrders = Render(f.view, envoy::qt::PaintTarget::Screen);
        // All twelve orders point at Vienna at first; then order 12 is moved to Budapest, so only
        // Budapest shows the two-digit number.
        for (int n = 1; n <= 12; ++n) {
            f.view.m_orders[n].unitProvince = f.P("Vie");
        }
        f.view.m_orders[12].unitProvince = f.P("Bud");
        f.view.m_orderCount = 12;
        const QImage screen = Render(f.view, envoy::qt::PaintTarget::Screen);
        const QImage printed = Render(f.view, envoy::qt::PaintTarget::Printer);
        // The printer drawing leaves order numbers out entirely, so it matches the drawing with no
        // orders.
        QVERIFY(printed == withoutOrders);
        QVERIFY(screen != withoutOrders);
        // Order 12 on Budapest: two digit cells, white with black figures, at unitX+1, unitY+1.
        const auto& bud = f.view.m_provinces[f.P("Bud")];
        int black = 0;
        int white = 0;
        // The two digit cells cover 12 x 9 pixels, from unitX + 1 to unitX + 12 and from unitY + 1
        // to unitY + 9.
        for (int y = bud.unitY + 1; y < bud.unitY + 10; ++y) {
            for (int x = bud.unitX + 1; x < bud.unitX + 13; ++x) {
                black += screen.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
                white += screen.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
            }
        }
        // All 108 pixels are either black or white, and more than 6 black pixels show that figures
        // were drawn.
        QCOMPARE(black + white, 12 * 9);
        QVERIFY(black > 6);
        // Nothing is written beyond the two cells.
        QCOMPARE(screen.pixel(bud.unitX + 14, bud.unitY + 2),
                 withoutOrders.pixel(bud.unitX + 14, bud.unitY + 2));
    }
};

QTEST_MAIN(MapPainterTest)
#include "map_painter_test.moc"
