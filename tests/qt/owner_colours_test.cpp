// The land in its owners' colours: on by default and remembered, following the game as units take
// land, each power's shade apart from the land, the water and the others, and the plain picture
// one click away (and on paper unless asked for).
#include <QPageLayout>

#include "app/printed_page.h"
#include "game/command_ids.h"
#include "game/land_holders.h"
#include "map_qt/territory_colours.h"
#include "map_qt/visible_map.h"
#include "qt_support.h"

namespace envoy::testing {

namespace {

constexpr int kRussia = 2;
constexpr int kAustria = 7;

int ColourDistance(QColor a, QColor b) {
    const int r = a.red() - b.red();
    const int g = a.green() - b.green();
    const int bl = a.blue() - b.blue();
    return static_cast<int>(std::sqrt(r * r + g * g + bl * bl));
}

// A map point of the province where the plain picture is bare ground of the colour around it (no
// border, label, marker or icon near): the colour there is the province's own.
QPoint BareGroundIn(const CEnvoyView& view, const std::string& abbrev, QRgb ground) {
    const QImage& plain = qt::MapPictures::Get().images[0];
    const auto& r = view.m_provinces[view.FindProvince(abbrev)];
    const QRect icon(r.unitX - 2, r.unitY - 2, kIconWidth + 4, kIconHeight + 4);
    for (int y = 2; y < kMapHeight - 2; ++y) {
        for (int x = 2; x < kMapWidth - 2; ++x) {
            bool bare = view.ProvinceAtPoint(x, y) == abbrev && !icon.contains(x, y);
            for (int dy = -2; bare && dy <= 2; ++dy) {
                for (int dx = -2; bare && dx <= 2; ++dx) {
                    bare = plain.pixel(x + dx, y + dy) == ground;
                }
            }
            if (bare) {
                return {x, y};
            }
        }
    }
    return {-1, -1};
}

QPoint BareLandIn(const CEnvoyView& view, const std::string& abbrev) {
    return BareGroundIn(view, abbrev, qRgb(255, 255, 255));
}

}  // namespace

class OwnerColoursTest : public QObject, MainWindowFixture {
    Q_OBJECT

    QColor ShownAt(const std::string& abbrev, QRgb ground = qRgb(255, 255, 255)) {
        const QPoint at = BareGroundIn(View(), abbrev, ground);
        if (at.x() < 0) {
            qWarning("no bare land in %s", abbrev.c_str());
            return {};
        }
        return ShownMap(Frame()).pixelColor(at);
    }

private slots:
    void initTestCase() { UseTemporarySettings(m_folder); }
    // Each test starts from the default choice, whatever the one before left.
    void init() {
        QSettings().clear();
        QVERIFY(OpenWindow());
    }
    void cleanup() { m_frame.reset(); }

    void theLandShowsItsOwnersAndTheWaterStaysWater() {
        QVERIFY(Frame().Action(qt::kViewOwnerColours)->isChecked());
        QCOMPARE(ShownAt("Mos"), qt::TerritoryShade(kRussia));
        QCOMPARE(ShownAt("Vie"), qt::TerritoryShade(kAustria));
        QCOMPARE(ShownAt("Gal"), QColor(Qt::white));  // nobody's yet
        QCOMPARE(ShownAt("Spa"), QColor(Qt::white));  // a centre nobody owns
        QCOMPARE(ShownAt("Bla", qRgb(0, 255, 255)), QColor(0, 255, 255));
        Frame().OnCommand(qt::kViewOwnerColours);
        QVERIFY(!Frame().Action(qt::kViewOwnerColours)->isChecked());
        for (const char* land : {"Mos", "Vie", "Gal"}) {
            QCOMPARE(ShownAt(land), QColor(Qt::white));
        }
    }

    // Zoomed, the map is drawn from its outlines: the same colours.
    void theZoomedMapHasTheSameColours() {
        Frame().MapView()->Zoom(2.0);
        Idle();
        QVERIFY(Frame().MapView()->Canvas()->Scale() > 1.0);
        const double scale = Frame().MapView()->Canvas()->Scale();
        const QPoint at = BareLandIn(View(), "Mos");
        Frame().MapView()->ensureVisible(static_cast<int>(at.x() * scale),
                                         static_cast<int>(at.y() * scale));
        const QImage again = ShownMap(Frame());
        const QPoint scaled(static_cast<int>((at.x() + 0.5) * scale),
                            static_cast<int>((at.y() + 0.5) * scale));
        QVERIFY(ColourDistance(again.pixelColor(scaled), qt::TerritoryShade(kRussia)) < 8);
    }

    // A season that changes a few owners draws only those provinces again, and the zoomed view
    // comes out exactly as a view drawn afresh with the new owners, at any scale and density.
    void aZoomedViewRecolouredIsTheViewDrawnAfresh() {
        const auto before = qt::OwnerFills(View());
        auto after = before;
        for (const char* abbrev : {"Gal", "Ukr", "Mun", "Bur", "Nwy", "Tun"}) {
            after[static_cast<std::size_t>(View().FindProvince(abbrev))] =
                qt::TerritoryShade(kAustria);
        }
        after[static_cast<std::size_t>(View().FindProvince("Vie"))] = QColor();
        struct Case {
            double scale;
            double ratio;
            QRect visible;
        };
        for (const Case& c :
             {Case{4.0, 1.0, {900, 700, 1100, 900}}, Case{1.5, 2.0, {0, 0, 700, 600}},
              Case{3.0, 1.25, {1000, 400, 800, 700}}}) {
            const auto draw = [&c](qt::VisibleMapPicture& picture,
                                   const art::ProvinceFills& fills) {
                QImage out(c.visible.size(), QImage::Format_RGB32);
                QPainter painter(&out);
                painter.translate(-c.visible.topLeft());
                picture.Paint(painter, c.visible, c.visible, c.scale, c.ratio, &fills);
                return out;
            };
            qt::VisibleMapPicture recoloured;
            const QImage first = draw(recoloured, before);
            qt::VisibleMapPicture afresh;
            QVERIFY(draw(recoloured, after) == draw(afresh, after));
            QVERIFY(draw(recoloured, after) != first);
        }
    }

    // At actual size the shades are laid on pixel by pixel: exactly the map's shapes multiplied
    // over the plain picture, and after a change of owners the same as the picture made afresh.
    void theShadedPictureIsThePlainOneWithTheShapesMultipliedOver() {
        GameState later = View();
        for (const char* abbrev : {"Mun", "Par", "War", "Tun", "Nwy"}) {
            later.m_provinces[later.FindProvince(abbrev)].scOwner = kAustria;
        }
        later.m_provinces[later.FindProvince("Vie")].scOwner = 0;
        QVERIFY(qt::OwnerFills(later) != qt::OwnerFills(View()));
        const GameState& now = View();
        for (const GameState* game : {&now, static_cast<const GameState*>(&later)}) {
            QImage painted = qt::MapPictures::Get().images[0].copy();
            QPainter painter(&painted);
            qt::EmbeddedMapDrawing().Tint(painter, qt::OwnerFills(*game));
            painter.end();
            qt::OwnerColouredMap afresh;
            QVERIFY(afresh.Picture(*game) == painted);
        }
        qt::OwnerColouredMap retinted;
        const QImage first = retinted.Picture(View());
        qt::OwnerColouredMap afresh;
        QVERIFY(retinted.Picture(later) == afresh.Picture(later));
        QVERIFY(retinted.Picture(View()) == first);
    }

    // A unit that moves onto land without a centre takes it; the land stays its power's after
    // the unit has left.
    void theLandFollowsTheUnitsThatTakeIt() {
        QVERIFY(ClickProvince(Frame(), "Vie"));
        QVERIFY(ClickProvince(Frame(), "Gal"));
        View().Adjudicate();
        Idle();
        QCOMPARE(ShownAt("Gal"), qt::TerritoryShade(kAustria));
        QVERIFY(ClickProvince(Frame(), "Gal"));
        QVERIFY(ClickProvince(Frame(), "Ukr"));
        View().Adjudicate();
        Idle();
        QCOMPARE(View().m_provinces[View().FindProvince("Gal")].unitOwner, 0);
        QCOMPARE(ShownAt("Gal"), qt::TerritoryShade(kAustria));
        QCOMPARE(ShownAt("Ukr"), qt::TerritoryShade(kAustria));
    }

    // Told apart at a glance: far from the land, the water and each other, and light enough for
    // the black labels on them.
    void everyShadeStandsApart() {
        std::vector<std::pair<QString, QColor>> colours = {{"land", QColor(255, 255, 255)},
                                                           {"water", QColor(0, 255, 255)}};
        for (int power = 1; power <= kPowerCount; ++power) {
            colours.emplace_back(QString::fromStdString(View().m_powers[power].name),
                                 qt::TerritoryShade(power));
            QVERIFY2(qt::TerritoryShade(power).lightness() >= 140,
                     qPrintable(colours.back().first));
        }
        for (std::size_t i = 0; i < colours.size(); ++i) {
            for (std::size_t j = i + 1; j < colours.size(); ++j) {
                QVERIFY2(ColourDistance(colours[i].second, colours[j].second) >= 45,
                         qPrintable(colours[i].first + " / " + colours[j].first));
            }
        }
    }

    // Paper is plain unless the owners' colours are asked for; an exported picture is what the
    // window shows.
    void printedPlainUnlessAskedExportedAsShown() {
        const QPoint at = BareLandIn(View(), "Mos");
        const auto onPage = [this](qt::MapColours colours) {
            QImage page(kMapWidth, kMapHeight + 100, QImage::Format_RGB32);
            page.fill(Qt::white);
            QPainter painter(&page);
            qt::PaintPage(painter, QRectF(page.rect()), View(), QStringLiteral("Spring 1901"),
                          false, colours);
            painter.end();
            // Anywhere on the page: the title takes the top, the map is fitted below it.
            for (int y = 0; y < page.height(); ++y) {
                for (int x = 0; x < page.width(); ++x) {
                    if (page.pixelColor(x, y) == qt::TerritoryShade(kRussia)) {
                        return true;
                    }
                }
            }
            return false;
        };
        QVERIFY(!onPage(qt::MapColours::Plain));
        QVERIFY(onPage(qt::MapColours::Owners));
        QVERIFY(!Frame().Action(qt::kFilePrintColours)->isChecked());

        const QImage exported = qt::RenderMapPicture(View(), 1.0, false, qt::MapColours::Owners);
        QCOMPARE(exported.pixelColor(at), qt::TerritoryShade(kRussia));
        QCOMPARE(qt::RenderMapPicture(View(), 1.0, false).pixelColor(at), QColor(Qt::white));
    }

    // White, yellow and cyan pieces get a dark edge inside them, their own colour kept within.
    void palePowersPiecesHaveADarkEdge() {
        const QColor edge = art::kPaleEdgeColour;
        for (int power = 1; power <= kPowerCount; ++power) {
            const Colour c = PowerColour(power);
            const QColor own(RedOf(c), GreenOf(c), BlueOf(c));
            const bool pale = power == 1 || power == kRussia || power == 5;  // Turkey, France
            QCOMPARE(art::IsPalePower(power), pale);
            for (const QImage& icon : {qt::MapPictures::Get().images[power],
                                       qt::MapPictures::Get().images[power + kPowerCount]}) {
                QCOMPARE(icon.pixelColor(0, 0), QColor(Qt::black));
                QCOMPARE(icon.pixelColor(1, 10), pale ? edge : own);
                QCOMPARE(icon.pixelColor(2, 2), own);
            }
        }
        const QImage map = ShownMap(Frame());
        for (const char* centre : {"Mos", "Vie", "Ank"}) {
            const auto& r = View().m_provinces[View().FindProvince(centre)];
            const Colour c = PowerColour(r.scOwner);
            const QColor own(RedOf(c), GreenOf(c), BlueOf(c));
            QCOMPARE(map.pixelColor(r.scRect.left, r.scRect.top),
                     art::IsPalePower(r.scOwner) ? edge : own);
            QCOMPARE(map.pixelColor(r.scRect.left + 3, r.scRect.top + 3), own);
        }
    }

    // The choice outlives the window.
    void theChoiceIsRemembered() {
        Frame().OnCommand(qt::kViewOwnerColours);
        m_frame.reset();
        QVERIFY(OpenWindow());
        QVERIFY(!Frame().Action(qt::kViewOwnerColours)->isChecked());
        QCOMPARE(ShownAt("Mos"), QColor(Qt::white));
        Frame().OnCommand(qt::kViewOwnerColours);
        m_frame.reset();
        QVERIFY(OpenWindow());
        QVERIFY(Frame().Action(qt::kViewOwnerColours)->isChecked());
    }
};

}  // namespace envoy::testing

QTEST_MAIN(envoy::testing::OwnerColoursTest)
#include "owner_colours_test.moc"
