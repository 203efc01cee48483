#include "app/prompt_answers.h"

#include <QHBoxLayout>
#include <algorithm>

#include "app/map_widget.h"
#include "game/command_ids.h"
#include "map_qt/overlay_painter.h"
#include "play/envoy_view.h"

namespace envoy::qt {
namespace {

constexpr int kGap = 6;

}  // namespace

PromptAnswers::PromptAnswers(MapCanvas* map, std::function<void(int)> run)
    : QWidget(map->parentWidget()),
      m_map(map),
      m_disband(new QPushButton(QStringLiteral("Disband"), this)),
      m_noBuild(new QPushButton(QStringLiteral("No Build"), this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kGap);
    for (auto [button, id] :
         {std::pair{m_disband, Command::kDisbandUnit}, std::pair{m_noBuild, Command::kNoBuild}}) {
        // The map keeps the keyboard: its letters and Escape go on naming provinces.
        button->setFocusPolicy(Qt::NoFocus);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, [run, id = id] { run(id); });
    }
    hide();
}

void PromptAnswers::Refresh(const CEnvoyView& view, std::span<const OverlayItem> overlay) {
    const bool disband = view.UpdateCommand(Command::kDisbandUnit).enabled;
    const bool noBuild = view.UpdateCommand(Command::kNoBuild).enabled;
    m_disband->setVisible(disband);
    m_noBuild->setVisible(noBuild);
    if (!disband && !noBuild) {
        hide();
        return;
    }
    adjustSize();
    const auto shown = std::find_if(overlay.begin(), overlay.end(), [](const OverlayItem& item) {
        return item.shape == OverlayShape::Banner;
    });
    const QRectF box =
        shown == overlay.end() || !m_map->OrdersShown() ? QRectF() : BannerBox(*shown);
    const double scale = m_map->Scale();
    const QRect banner(QPointF(box.topLeft() * scale).toPoint(),
                       QPointF(box.bottomRight() * scale).toPoint());
    const QPoint place = m_map->mapTo(
        parentWidget(), banner.isEmpty()
                            ? QPoint(kGap, kGap)
                            : QPoint(banner.right() + kGap, banner.center().y() - height() / 2));
    // Beside the banner while it is in sight; kept in the view's corner when the map is
    // zoomed or scrolled away from it, so that the answer stays at hand.
    const int right = std::max(kGap, parentWidget()->width() - width() - kGap);
    move(std::clamp(place.x(), kGap, right), std::max(kGap, place.y()));
    show();
    raise();
}

}  // namespace envoy::qt
