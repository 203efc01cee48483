/*
 * Draws the tool bar pictures and the province cursor with QPainter on transparent pixmaps, and
 * builds the program icon from the PNG files registered as resources. ToolBarImage picks a drawing
 * by index. ProgramIcon lists the icon files by the size in their names and hands them to
 * IconFilesEngine, which decodes a size only when a pixmap of it is first asked for and scales it
 * down to the size requested.
 */
#include "app/app_images.h"

#include <QDir>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <map>
#include <utility>

// The icon's sizes are rendered by the build from its SVG and compiled into the window layer; a
// static library needs its resources registered by name, outside any namespace.
static void InitIconResources() {
    // The function-local static runs the registration on the first call only; later calls just
    // read the flag.
    static const bool kRegistered = [] {
        Q_INIT_RESOURCE(envoy_icon);
        return true;
    }();
    static_cast<void>(kRegistered);
}

namespace envoy::qt {
namespace {

constexpr int kImageSize = 16;

QPixmap BlankImage(int size = kImageSize) {
    QPixmap pixmap(size, size);
    // A transparent fill lets each drawing sit on any background.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void DrawPage(QPainter& p) {
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawPolygon(
        QPolygon({QPoint(3, 1), QPoint(9, 1), QPoint(12, 4), QPoint(12, 14), QPoint(3, 14)}));
    // The polyline draws the folded corner over the page.
    p.drawPolyline(QPolygon({QPoint(9, 1), QPoint(9, 4), QPoint(12, 4)}));
}

void DrawFolder(QPainter& p) {
    p.setPen(Qt::black);
    p.setBrush(QColor(230, 190, 60));
    p.drawPolygon(QPolygon(
        {QPoint(1, 3), QPoint(6, 3), QPoint(7, 5), QPoint(14, 5), QPoint(14, 13), QPoint(1, 13)}));
    p.setBrush(QColor(250, 220, 110));
    // A lighter front flap is drawn over the back of the folder.
    p.drawPolygon(QPolygon({QPoint(1, 13), QPoint(3, 7), QPoint(15, 7), QPoint(14, 13)}));
}

// A hammer over a brick: putting a position together.
void DrawBuild(QPainter& p) {
    p.setPen(Qt::black);
    p.setBrush(QColor(190, 70, 50));
    p.drawRect(1, 10, 9, 4);
    p.drawLine(5, 10, 5, 14);
    p.setPen(QPen(QColor(140, 90, 40), 2));
    // The handle is a 2-pixel line running up from the brick to the head.
    p.drawLine(6, 9, 13, 2);
    p.setPen(Qt::black);
    p.setBrush(Qt::darkGray);
    p.drawPolygon(QPolygon({QPoint(9, 1), QPoint(12, 0), QPoint(15, 3), QPoint(14, 6)}));
}

void DrawDisk(QPainter& p) {
    p.setPen(Qt::black);
    p.setBrush(QColor(40, 60, 140));
    p.drawRect(1, 1, 13, 13);
    p.setBrush(Qt::white);
    p.drawRect(4, 1, 7, 5);
    p.setBrush(Qt::lightGray);
    p.drawRect(4, 9, 7, 5);
}

void DrawLetter(QPainter& p, const QString& letter, QColor colour) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(14);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRect(0, 0, kImageSize, kImageSize), Qt::AlignCenter, letter);
}

void DrawArrow(QPainter& p, bool left) {
    QPolygon arrow({QPoint(1, 8), QPoint(7, 2), QPoint(7, 5), QPoint(14, 5), QPoint(14, 11),
                    QPoint(7, 11), QPoint(7, 14)});
    // Mirroring maps x to 15 - x, so the tip at (1, 8) becomes (14, 8) for the right arrow.
    if (!left) {
        for (auto& point : arrow) {
            point.setX(kImageSize - 1 - point.x());
        }
    }
    p.setPen(Qt::black);
    p.setBrush(QColor(0, 128, 0));
    p.drawPolygon(arrow);
}

}  // namespace

QPixmap ToolBarImage(int index) {
    QPixmap pixmap = BlankImage();
    QPainter p(&pixmap);
    switch (index) {
        case 0:
            DrawPage(p);
            break;
        case 1:
            DrawFolder(p);
            break;
        case 2:
            DrawBuild(p);
            break;
        case 3:
            DrawDisk(p);
            break;
        case 4:
            DrawLetter(p, QStringLiteral("S"), Qt::black);
            break;
        case 5:
            DrawLetter(p, QStringLiteral("C"), Qt::black);
            break;
        case 6:
            DrawLetter(p, QStringLiteral("E"), Qt::black);
            break;
        case 7:
            DrawLetter(p, QStringLiteral("R"), Qt::black);
            break;
        case 8:
            DrawArrow(p, true);
            break;
        case 9:
            DrawArrow(p, false);
            break;
        case 10:
            DrawLetter(p, QStringLiteral("F"), Qt::black);
            break;
        // Index 11 and any index outside 0..10 get the blue question mark.
        default:
            DrawLetter(p, QStringLiteral("?"), QColor(0, 0, 160));
            break;
    }
    return pixmap;
}

namespace {

// The icon's sizes, each decoded the first time it is asked for: a window system asks only for
// those it shows, and nothing asks before the window is drawn. (A file put in a QIcon is decoded
// at once, every size of it.)
class IconFilesEngine : public QIconEngine {
public:
    explicit IconFilesEngine(std::map<int, QString> files) : m_files(std::move(files)) {}

    QIconEngine* clone() const override { return new IconFilesEngine(*this); }
    QString key() const override { return QStringLiteral("EnvoyIconFiles"); }
    bool isNull() override { return m_files.empty(); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const auto& entry : m_files) {
            sizes.append(QSize(entry.first, entry.first));
        }
        return sizes;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = SideFor(size);
        // Example: with files of 16, 32 and 48, a 20 by 20 request picks 32 and reports 20 by 20.
        return QSize(side, side).boundedTo(size);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        if (m_files.empty()) {
            return {};
        }
        const int side = SideFor(size);
        // operator[] adds a null pixmap the first time a side is asked for; a file that fails to
        // load stays null and is read again on the next request.
        QPixmap& decoded = m_decoded[side];
        if (decoded.isNull()) {
            decoded = QPixmap(m_files.at(side));
        }
        // A decoded size that fits is returned as it is; a larger one, as when 48 serves a 40
        // request, is scaled down keeping its aspect ratio.
        if (decoded.width() <= size.width() && decoded.height() <= size.height()) {
            return decoded;
        }
        return decoded.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

private:
    // The smallest size at least as large as asked, else the largest.
    int SideFor(const QSize& size) const {
        // lower_bound finds the first key not below the larger side: with 16, 32 and 48, a 40 by
        // 24 request gives 48, and a 200 request gives 48 too, through rbegin.
        const auto fits = m_files.lower_bound(std::max(size.width(), size.height()));
        return fits != m_files.end() ? fits->first : m_files.rbegin()->first;
    }

    std::map<int, QString> m_files;
    std::map<int, QPixmap> m_decoded;
};

}  // namespace

// The largest sizes are left out: only a desktop's launcher draws that big, from the installed
// icon, not from the window.
QIcon ProgramIcon() {
    constexpr int kLargestWindowIcon = 128;
    InitIconResources();
    std::map<int, QString> files;
    const QDir folder(QStringLiteral(":/envoy"));
    for (const auto& name : folder.entryList({QStringLiteral("icon*.png")})) {
        // A name such as icon48.png loses its four-letter prefix and suffix, leaving 48; a name
        // without a number gives 0 and is skipped.
        const int size = QStringView(name).mid(4).chopped(4).toInt();
        if (size > 0 && size <= kLargestWindowIcon) {
            files.emplace(size, folder.filePath(name));
        }
    }
    // The QIcon takes ownership of the engine.
    return QIcon(new IconFilesEngine(std::move(files)));
}

QCursor ProvinceCursor() {
    QPixmap pixmap = BlankImage(32);
    QPainter p(&pixmap);
    p.setPen(Qt::white);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygon({QPoint(6, 7), QPoint(6, 24), QPoint(10, 20), QPoint(13, 27),
                            QPoint(16, 26), QPoint(13, 19), QPoint(19, 19)}));
    // The painter must end before the pixmap is handed to the cursor.
    p.end();
    // The hot spot is the arrow's tip, the polygon's first point.
    return QCursor(pixmap, 6, 7);
}

}  // namespace envoy::qt
