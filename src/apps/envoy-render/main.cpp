// Renders a game as the map view shows it (or as it prints) into a PNG file: the start
// position, or a game file named on the command line.
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/file_io.h"
#include "game/game_file.h"
#include "map_qt/map_painter.h"
#include "map_qt/territory_colours.h"
#include "play/envoy_doc.h"
#include "play/envoy_view.h"

namespace {

// Nothing to ask and nothing to show: the render runs without a window.
class SilentPlatform : public envoy::Platform {
public:
    envoy::MessageAnswer MessageBox(const std::string& text, const std::string&, envoy::MessageIcon,
                                    envoy::MessageButtons) override {
        std::cerr << text << '\n';
        return envoy::MessageAnswer::No;
    }
    void ShowTextWindow(const std::string&, const std::string&) override {}
    int AskCoast(int) override { return 1; }
    int TrackContextMenu(bool) override { return 0; }
    void InvalidateAll() override {}
    void InvalidateMapRect(const envoy::MapRect&) override {}
    void PaintCentreMarker(const envoy::MapRect&, envoy::Colour) override {}
    void DrawMoveNumber(int, int, int) override {}
    bool IsBuildBarVisible() const override { return false; }
    void PlaceAndShowBuildBar(bool) override {}
    envoy::MovesDialog* CreateMovesDialog() override { return nullptr; }
    void DestroyMovesDialog(envoy::MovesDialog*) override {}
    envoy::BuildGameDialog* CreateBuildGameDialog(int, int) override { return nullptr; }
    void DestroyBuildGameDialog(envoy::BuildGameDialog*) override {}
};

constexpr int kWrongUsage = 2;

constexpr int kLargestThumbnail = 4096;

void PrintUsage(std::ostream& out) {
    out << "usage: envoy-render [--print] [--size N] [--plain] OUTPUT.png [GAME.stc]\n"
           "  Renders the start position, or the game file, as the map shows it: the land in\n"
           "  its owners' colours.\n"
           "  --print   as printed: without order numbers\n"
           "  --size N  a thumbnail: the map made smaller to fit N by N pixels\n"
           "  --plain   the plain map: white land, cyan water\n";
}

// The N of --size: a whole number of pixels, at most kLargestThumbnail.
std::optional<int> ThumbnailSize(const std::string& text) {
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc() || end != text.data() + text.size() || size < 1 ||
        size > kLargestThumbnail) {
        return std::nullopt;
    }
    return size;
}

struct DrawOptions {
    envoy::qt::PaintTarget target = envoy::qt::PaintTarget::Screen;
    envoy::qt::MapColours colours = envoy::qt::MapColours::Owners;
    std::optional<int> size;
};

// --print, --plain and --size N, taken off the front of the arguments; nothing when --size is
// not followed by a size.
std::optional<DrawOptions> TakeOptions(std::vector<std::string>& args) {
    DrawOptions options;
    while (!args.empty() &&
           (args.front() == "--print" || args.front() == "--plain" || args.front() == "--size")) {
        if (args.front() == "--print" || args.front() == "--plain") {
            if (args.front() == "--print") {
                options.target = envoy::qt::PaintTarget::Printer;
            } else {
                options.colours = envoy::qt::MapColours::Plain;
            }
            args.erase(args.begin());
            continue;
        }
        options.size = args.size() > 1 ? ThumbnailSize(args[1]) : std::nullopt;
        if (!options.size) {
            return std::nullopt;
        }
        args.erase(args.begin(), args.begin() + 2);
    }
    return options;
}

// The map fits into a square of `size` pixels, kept in proportion; it is never made larger.
QImage FitInto(const QImage& image, std::optional<int> size) {
    if (!size || std::max(image.width(), image.height()) <= *size) {
        return image;
    }
    return image.scaled(*size, *size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

int Usage(const std::string& problem = {}) {
    if (!problem.empty()) {
        std::cerr << problem << '\n';
    }
    PrintUsage(std::cerr);
    return kWrongUsage;
}

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

// What the file holds when it is neither empty nor a picture.
std::optional<std::string> NotAPicture(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string start(kPngSignature.size(), '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    if (in.gcount() == 0 || start == kPngSignature) {
        return std::nullopt;
    }
    const auto bytes = envoy::ReadFileBytes(file);
    return bytes && envoy::ReadGameFile(*bytes) ? "holds a game"
                                                : "holds something other than a picture";
}

// The picture goes to a new .png file or over a .png picture (through links: what they end at),
// never over the game it shows, another game, or anything that is not a plain file.
std::optional<std::string> OutputProblem(const std::filesystem::path& output,
                                         const std::optional<std::filesystem::path>& game) {
    const auto target = envoy::FileBehindLinks(output);
    if (!target) {
        return output.string() + ": is a loop of links";
    }
    auto extension = target->extension().string();
    std::ranges::transform(extension, extension.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension != ".png") {
        return output.string() + ": the picture must be a .png file";
    }
    std::error_code ec;
    if (game && std::filesystem::equivalent(output, *game, ec)) {
        return output.string() + ": is the game to draw";
    }
    const auto status = std::filesystem::status(*target, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        return output.string() + ": is not a file a picture can replace";
    }
    if (std::filesystem::exists(status)) {
        if (const auto held = NotAPicture(*target)) {
            return output.string() + ": " + *held + "; a picture never replaces it";
        }
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    envoy::ReserveStandardDescriptors();
    envoy::IgnoreFileSizeSignal();
    std::vector<std::string> args(argv + 1, argv + argc);
    if (std::ranges::find(args, "--help") != args.end()) {
        PrintUsage(std::cout);
        return std::cout.flush() ? 0 : 1;
    }
    const auto options = TakeOptions(args);
    if (!options) {
        return Usage("--size: a number of pixels from 1 to " + std::to_string(kLargestThumbnail) +
                     " must follow");
    }
    if (args.empty() || args.size() > 2) {
        return Usage();
    }
    if (const auto option =
            std::ranges::find_if(args, [](const std::string& a) { return a.starts_with("-"); });
        option != args.end()) {
        return Usage(*option + ": unknown option");
    }
    const std::filesystem::path output = args[0];
    const auto game =
        args.size() == 2 ? std::optional<std::filesystem::path>(args[1]) : std::nullopt;
    // A file put there after the look is not replaced either.
    const auto found = envoy::StampOf(output);
    if (const auto problem = OutputProblem(output, game)) {
        return Usage(*problem);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);

    SilentPlatform platform;
    envoy::CEnvoyDoc doc(envoy::DataFiles::ForRunningProgram(argv[0]));
    if (args.size() == 2) {
        if (doc.OnOpenDocument(*game) != envoy::OpenResult::Ok) {
            std::cerr << args[1] << ": cannot be read as a game\n";
            return 1;
        }
    } else if (!doc.OnNewDocument(platform)) {
        return 1;
    }
    envoy::CEnvoyView view(doc, platform);
    view.OnInitialUpdate();

    QImage image(envoy::kMapWidth, envoy::kMapHeight, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        envoy::qt::OwnerColouredMap coloured;
        envoy::qt::PaintMap(
            painter, view, options->target,
            options->colours == envoy::qt::MapColours::Owners ? &coloured.Picture(view) : nullptr);
    }
    // Through the same careful write as a game: a link is followed, the old picture stays
    // until the new one is complete.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!FitInto(image, options->size).save(&buffer, "PNG") ||
        !envoy::WriteFileAtomically(output, std::vector<std::uint8_t>(png.begin(), png.end()),
                                    found)) {
        std::cerr << args[0] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
