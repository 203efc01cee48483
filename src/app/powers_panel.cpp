/*
 * Shows a dock with one row per power, giving its swatch, name, supply centres, units, the
 * year-end change and the count of units still to order, with that power's orders listed under it
 * and failed ones struck out. Refresh asks SummarizePowers for the current figures and rebuilds
 * the tree only when they differ from what is shown. A click on a power or on one of its orders
 * looks up that power's unordered units and emits UnorderedUnitsAsked with them.
 */
#include "app/powers_panel.h"

#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>

#include "app/qt_text.h"
#include "map_qt/territory_colours.h"
#include "play/envoy_view.h"

namespace envoy::qt {
namespace {

// kColumnCount doubles as the number of columns. The loops treat every column from kCentres up to
// it as numeric, so new numeric columns belong after kCentres.
enum Column { kName, kCentres, kUnits, kChange, kToOrder, kColumnCount };

// The power's marker colour on its territory's shade, as the map shows both.
QIcon PowerSwatch(int power) {
    QPixmap swatch(14, 14);
    swatch.fill(TerritoryShade(power));
    QPainter painter(&swatch);
    const Colour c = PowerColour(power);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(RedOf(c), GreenOf(c), BlueOf(c)));
    painter.drawRect(3, 3, 7, 7);
    return QIcon(swatch);
}

QString Signed(int change) {
    if (change == 0) {
        return QStringLiteral("0");
    }
    // Uses U+2212, the minus sign, not a hyphen, to match the header tooltip: 3 gives "+3", -2
    // gives "−2", and 0 stays unsigned.
    return (change > 0 ? QStringLiteral("+") : QString(QChar(0x2212))) +
           QString::number(std::abs(change));
}

QTreeWidgetItem* PowerItem(const PowerSummary& summary) {
    auto* item = new QTreeWidgetItem;
    item->setText(kName, ToQt(summary.name));
    item->setIcon(kName, PowerSwatch(summary.power));
    item->setText(kCentres, QString::number(summary.centres));
    item->setText(kUnits, QString::number(summary.units));
    item->setText(kChange, Signed(summary.change));
    // A power with nothing to order shows an empty cell rather than 0.
    item->setText(kToOrder, summary.unordered > 0 ? QString::number(summary.unordered) : QString());
    for (int column = kCentres; column < kColumnCount; ++column) {
        item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (summary.unordered > 0) {
        item->setToolTip(kToOrder, QStringLiteral("Click to point out the units without orders"));
    }
    // The power number rides on the name cell so that AskUnordered can read it back from the row.
    item->setData(kName, Qt::UserRole, summary.power);
    QFont bold = item->font(kName);
    bold.setBold(true);
    item->setFont(kName, bold);
    return item;
}

QTreeWidgetItem* OrderItem(const SummaryOrder& order) {
    auto* item = new QTreeWidgetItem;
    item->setText(kName, ToQt(order.text));
    item->setFirstColumnSpanned(true);
    if (order.result == SummaryOrder::Result::Failed) {
        QFont struck = item->font(kName);
        struck.setStrikeOut(true);
        item->setFont(kName, struck);
        item->setForeground(kName, QColor(150, 0, 0));
        item->setToolTip(kName, QStringLiteral("Failed"));
    }
    return item;
}

}  // namespace

CPowersPanel::CPowersPanel(const CEnvoyView& view, QWidget* parent)
    : QDockWidget(tr("Powers"), parent), m_view(view), m_tree(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("PowersPanel"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    m_tree->setColumnCount(kColumnCount);
    m_tree->setHeaderLabels(
        {tr("Power"), tr("SC"), tr("Units"), QString(QChar(0x00B1)), tr("To order")});
    m_tree->headerItem()->setToolTip(kCentres, tr("Supply centres"));
    m_tree->headerItem()->setToolTip(
        kChange, tr("Builds (+) or disbands (\u2212) at the year's end, as the centres stand now"));
    m_tree->headerItem()->setToolTip(kToOrder, tr("Units still without an order this season"));
    m_tree->setRootIsDecorated(false);
    m_tree->setUniformRowHeights(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    // The name column takes the spare width and the numeric ones shrink to their contents.
    m_tree->header()->setStretchLastSection(false);
    m_tree->header()->setSectionResizeMode(kName, QHeaderView::Stretch);
    for (int column = kCentres; column < kColumnCount; ++column) {
        m_tree->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    setWidget(m_tree);
    // Order rows are clickable too; AskUnordered climbs from them to their power's row.
    connect(m_tree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { AskUnordered(item); });
    Refresh();
}

QSize CPowersPanel::sizeHint() const {
    return QSize(250, QDockWidget::sizeHint().height());
}

void CPowersPanel::Refresh() {
    auto summary = SummarizePowers(m_view);
    // The empty-tree test forces the first fill even when the new summary equals the default
    // m_shown. Skipping an unchanged rebuild keeps the selection that clear() would drop.
    if (summary == m_shown && m_tree->topLevelItemCount() != 0) {
        return;
    }
    m_shown = std::move(summary);
    Fill();
}

void CPowersPanel::Fill() {
    // Painting stops during the rebuild so the tree draws once, not once per row.
    m_tree->setUpdatesEnabled(false);
    m_tree->clear();
    for (const PowerSummary& summary : m_shown) {
        QTreeWidgetItem* power = PowerItem(summary);
        for (const SummaryOrder& order : summary.orders) {
            power->addChild(OrderItem(order));
        }
        m_tree->addTopLevelItem(power);
        // Expanding comes after adding, since a row outside a tree cannot be expanded.
        power->setExpanded(true);
    }
    m_tree->setUpdatesEnabled(true);
}

void CPowersPanel::AskUnordered(QTreeWidgetItem* item) {
    while (item->parent() != nullptr) {
        item = item->parent();
    }
    const auto units = UnorderedUnits(m_view, item->data(kName, Qt::UserRole).toInt());
    // A power whose units all have orders emits nothing.
    if (!units.empty()) {
        emit UnorderedUnitsAsked(units);
    }
}

}  // namespace envoy::qt
