// The printed labels of all 75 provinces against the unit icons: none is covered by an icon of
// its own province where the province has room for it elsewhere.
#include <QtTest>
#include <fstream>
#include <sstream>

#include "fakes/fixtures.h"
#include "map/label_placement.h"
#include "map/map_tables.h"
#include "map_qt/art/map_art.h"

namespace envoy::testing {

// The check ends with a single failure that lists every label which its own icon covers although
// the province has room for it elsewhere.
class MapLabelsTest : public QObject {
    Q_OBJECT

private slots:
    void noLabelUnderItsOwnIconWhereTheProvinceHasRoom() {
        std::ifstream in(std::string(ENVOY_SOURCE_DIR) + "/data/map/europe.txt");
        const auto parse = ParseMapGeometry(in);
        QVERIFY(parse.geometry.has_value());
        const MapGeometry& map = *parse.geometry;
        const ViewFixture fixture;
        const auto& provinces = fixture.view.m_provinces;
        const RegionRaster raster(map);
        // Each map region's index in the geometry becomes a 1-based region number for its
        // province. For example, the first region in the vector gets 1.
        const ProvinceRegions clicks = ClickRegions();
        MapSurface surface{raster, clicks, {}, {}};
        MarkerLayout layout;
        for (int p = 1; p <= kProvinceCount; ++p) {
            const auto* region = map.FindProvince(provinces[p].abbrev);
            QVERIFY(region != nullptr);
            surface.regionOf[p] = static_cast<int>(region - map.regions.data()) + 1;
            surface.labels.emplace_back(p, art::LabelBox(*region));
            // Each province starts with one icon at its usual unit point.
            layout.icons.push_back({p, UnitPoints()[p]});
        }
        // A fleet on the other coast of a two-coast province stands there instead.
        layout.icons.push_back({kSaintPetersburg, {491, 184}});
        layout.icons.push_back({kBulgaria, {441, 486}});
        layout.icons.push_back({kSpain, {83, 418}});
        // The centre squares go into the layout as well, so they count as taken space when room is
        // sought for a label.
        for (const auto& square : CentreSquares()) {
            layout.squares.push_back(square);
        }

        std::ostringstream covered;
        std::ostringstream fixable;
        for (const auto& [p, box] : surface.labels) {
            // Only labels that are covered by an icon of their own province are looked at; cover
            // from a neighbour's icon is not reported.
            if (!OwnIconCovers(layout, p, box)) {
                continue;
            }
            covered << ' ' << provinces[p].abbrev;
            // When RoomForLabel returns a spot, the covered label could move there, so the test
            // records it as a failure along with that spot.
            if (const auto room = RoomForLabel(surface, layout, p)) {
                fixable << ' ' << provinces[p].abbrev << " (room at " << room->x << ", " << room->y
                        << ')';
            }
        }
        // Covered labels with no room elsewhere are only logged; they do not fail the test.
        qInfo("labels under an icon of their own province, in provinces without room:%s",
              covered.str().c_str());
        QVERIFY2(fixable.str().empty(), fixable.str().c_str());
    }
};

}  // namespace envoy::testing

QTEST_MAIN(envoy::testing::MapLabelsTest)
#include "map_labels_test.moc"
