// Chooses the unit points and supply-centre marker squares of the map picture and prints them
// as the rows of the tables in src/map/map_tables.cpp, where they are checked in, then the label
// points of the labels an icon covered, moved where their province has room, as the lines of
// data/map/europe.txt to change. Run by hand after the map source changes:
//   place_map_markers data/map/europe.txt data/start_position.txt
// The points the game's rules fix (the telling rows and the coast points) stay where they are.
#include <QFontMetrics>
#include <QGuiApplication>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "game/start_position_source.h"
#include "map/label_placement.h"
#include "map/marker_placement.h"
#include "map_qt/art/map_art.h"

namespace {

using namespace envoy;

// Province numbers whose unit icons are entered into the layout marked as fixed.
constexpr int kFixedIcons[] = {1, 11, 43, 53, 57, 75};
// Centre squares whose province is in this list are entered into the layout marked as fixed.
constexpr int kFixedSquares[] = {3, 11, 53, 54, 56};
// The other coast of each two-coast province, where a fleet there may stand.
constexpr PlacedIcon kOtherCoasts[] = {
    {kSaintPetersburg, {491, 184}}, {kBulgaria, {441, 486}}, {kSpain, {83, 418}}};

// A linear search, which is enough for lists this short.
bool IsIn(std::span<const int> list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Writes to stderr one line for each icon that lies less than 80% on its own province, covers any
// label pixels, or sits nearest another province's label, then one summary line; main calls it
// before and after placement so the two can be compared.
void Report(const char* when, const MapSurface& surface, const MarkerLayout& layout,
            const GameState& names) {
    double worst = 1.0;
    int worstProvince = 0;
    int labelPixels = 0;
    int nearerOther = 0;
    for (const auto& icon : layout.icons) {
        // regionOf turns the province number into the map region that the share is measured
        // against.
        const double share =
            ShareOnRegion(surface.raster, surface.regionOf[icon.province], IconRect(icon.topLeft));
        if (share < worst) {
            worst = share;
            worstProvince = icon.province;
        }
        int covered = 0;
        int ownCovered = 0;
        for (const auto& label : surface.labels) {
            const int pixels = OverlapArea(IconRect(icon.topLeft), label.second);
            covered += pixels;
            // ownCovered counts only the pixels of the icon's own province's label, while covered
            // counts every label's pixels.
            ownCovered += label.first == icon.province ? pixels : 0;
        }
        labelPixels += covered;
        const int nearest = NearestLabel(surface.labels, icon.topLeft);
        nearerOther += nearest != icon.province ? 1 : 0;
        if (share < 0.8 || covered > 0 || nearest != icon.province) {
            // The share is printed as a truncated percent: 0.799 shows as 79.
            std::cerr << "  " << names.m_provinces[icon.province].abbrev << " (" << icon.topLeft.x
                      << ", " << icon.topLeft.y << ") " << static_cast<int>(share * 100)
                      << "% on its province, label pixels " << covered << " (own " << ownCovered
                      << ")"
                      << ", nearest label " << names.m_provinces[nearest].abbrev << '\n';
        }
    }
    const auto pairs = OverlappingIcons(layout.icons);
    int squaresUnderIcons = 0;
    for (const auto& square : layout.squares) {
        for (const auto& icon : layout.icons) {
            // Each square is checked against every icon, so a square under two icons adds 2 to the
            // count.
            if (OverlapArea(FramedSquareRect(square.topLeft), IconRect(icon.topLeft)) > 0) {
                ++squaresUnderIcons;
                std::cerr << "  marker of " << names.m_provinces[square.province].abbrev
                          << " under the icon of " << names.m_provinces[icon.province].abbrev
                          << '\n';
            }
        }
    }
    std::cerr << when << ": worst share on own province " << static_cast<int>(worst * 100) << "% ("
              << names.m_provinces[worstProvince].abbrev << "), overlapping pairs " << pairs.size()
              << ",";
    for (const auto& [a, b] : pairs) {
        std::cerr << ' ' << names.m_provinces[a].abbrev << '/' << names.m_provinces[b].abbrev;
    }
    std::cerr << "; label pixels under icons " << labelPixels << "; icons nearer another label "
              << nearerOther << "; marker/icon overlaps " << squaresUnderIcons << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: place_map_markers MAP.txt START_POSITION.txt\n";
        return 2;
    }
    // The offscreen platform is set before QGuiApplication exists, so the tool runs without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::ifstream mapIn(argv[1]);
    const auto map = ParseMapGeometry(mapIn);
    std::ifstream startIn(argv[2]);
    const auto start = ParseStartPosition(startIn);
    if (!map.geometry || !start.state) {
        // When only the start position fails, argv[2] is named; when the map fails, argv[1] is
        // named even if both failed.
        std::cerr << "cannot read " << (map.geometry ? argv[2] : argv[1]) << '\n';
        return 1;
    }
    const GameState& state = *start.state;
    const RegionRaster raster(*map.geometry);
    const ProvinceRegions clicks = ClickRegions();
    MapSurface surface{raster, clicks, {}, {}};
    for (int p = 1; p <= kProvinceCount; ++p) {
        const auto* region = map.geometry->FindProvince(state.m_provinces[p].abbrev);
        if (region == nullptr) {
            std::cerr << state.m_provinces[p].abbrev << " is not on the map\n";
            return 1;
        }
        // The pointer difference is the region's index in regions, and +1 makes the numbers start
        // at 1: the third region becomes 2 + 1 = 3.
        surface.regionOf[p] = static_cast<int>(region - map.geometry->regions.data()) + 1;
        // Labels are added in province order, so surface.labels[i] belongs to province i + 1.
        surface.labels.emplace_back(p, art::LabelBox(*region));
    }

    MarkerLayout layout;
    for (int p = 1; p <= kProvinceCount; ++p) {
        // Province p's icon goes to index p - 1, and the other coasts are appended after all
        // provinces, so the first kProvinceCount icons are the provinces' own, as the printing
        // loop below relies on.
        layout.icons.push_back({p, UnitPoints()[p]});
        layout.iconFixed.push_back(IsIn(kFixedIcons, p));
    }
    for (const auto& coast : kOtherCoasts) {
        layout.icons.push_back(coast);
        layout.iconFixed.push_back(true);
    }
    for (const auto& square : CentreSquares()) {
        layout.squares.push_back(square);
        layout.squareFixed.push_back(IsIn(kFixedSquares, square.province));
    }
    Report("before", surface, layout, state);
    PlaceIcons(surface, layout);
    PlaceCentreSquares(surface, layout);
    Report("after", surface, layout, state);

    for (int p = 1; p <= kProvinceCount; ++p) {
        const auto [x, y] = layout.icons[static_cast<std::size_t>(p - 1)].topLeft;
        // Each row is written in the form of a table row, with its province number and
        // abbreviation in a trailing comment.
        std::printf("        {%d, %d},  // %d %s\n", x, y, p, state.m_provinces[p].abbrev.c_str());
    }
    for (const auto& square : layout.squares) {
        std::printf("        {%d, {%d, %d}},  // %s\n", square.province, square.topLeft.x,
                    square.topLeft.y, state.m_provinces[square.province].abbrev.c_str());
    }
    const auto labels = PlaceLabels(surface, layout);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const auto& [p, box] = labels[i];
        // Each placed label is compared with the one at the same index in surface.labels, and
        // unchanged labels print nothing.
        if (box == surface.labels[i].second) {
            continue;
        }
        // The box is the text's: its centre moves by as much as the label point.
        const auto* region = map.geometry->FindProvince(state.m_provinces[p].abbrev);
        // The label point moves by the box's shift: a box whose left goes from 100 to 112 moves
        // labelAt.x by 12.
        const int dx = box.left - surface.labels[i].second.left;
        const int dy = box.top - surface.labels[i].second.top;
        std::printf("province %s %s %d %d\n", region->name.c_str(), region->label.c_str(),
                    region->labelAt.x + dx, region->labelAt.y + dy);
    }
    int covered = 0;
    for (const auto& [p, box] : labels) {
        // Counts the labels that an icon of their own province still covers after placement.
        covered += OwnIconCovers(layout, p, box) ? 1 : 0;
    }
    std::cerr << "labels under an icon of their own province: " << covered << '\n';
    return 0;
}
