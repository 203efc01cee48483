#pragma once
// The Powers panel beside the map: for each power its centres, units, the builds or disbands
// the year's end brings, and while orders are entered how many of its units still wait for one;
// under each power the orders of the season, or their outcome once adjudicated. A click on a
// power makes its unordered units blink on the map.

#include <QDockWidget>
#include <vector>

#include "play/power_summary.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace envoy {
class CEnvoyView;
}

namespace envoy::qt {

class CPowersPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit CPowersPanel(const CEnvoyView& view, QWidget* parent = nullptr);

    QTreeWidget* Tree() const { return m_tree; }
    QSize sizeHint() const override;
    // Lists the powers again when anything they show has changed.
    void Refresh();

signals:
    // The provinces of the units a power still has to order, to be pointed out on the map.
    void UnorderedUnitsAsked(const std::vector<int>& provinces);

private:
    void Fill();
    void AskUnordered(QTreeWidgetItem* item);

    const CEnvoyView& m_view;
    QTreeWidget* m_tree;
    std::vector<PowerSummary> m_shown;
};

}  // namespace envoy::qt
