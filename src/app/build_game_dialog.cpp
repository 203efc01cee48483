#include "app/build_game_dialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>

#include "app/dock_room.h"
#include "play/envoy_view.h"

namespace envoy::qt {

CBuildGameDlg::CBuildGameDlg(CEnvoyView& view, int seasonIndex, int yearIndex, QWidget* parent)
    : QDockWidget(parent),
      m_view(view),
      m_fall(new QRadioButton(tr("&Fall"))),
      m_spring(new QRadioButton(tr("&Spring"))),
      m_years(new QComboBox),
      m_ok(new QPushButton(tr("OK"))),
      m_cancel(new QPushButton(tr("Cancel"))) {
    setWindowTitle(tr("Building Game"));
    setObjectName(QStringLiteral("BuildingGame"));
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);

    auto* season = new QGroupBox(tr("Season:"));
    auto* seasonLayout = new QHBoxLayout(season);
    seasonLayout->addWidget(m_spring);
    seasonLayout->addWidget(m_fall);
    (seasonIndex == 0 ? m_fall : m_spring)->setChecked(true);

    // The list stays in year order; a year of a modified game outside it joins it in place.
    const int year = kFirstYear + yearIndex;
    for (int listed = kFirstYear; listed <= kLastListedYear; ++listed) {
        m_years->addItem(QString::number(listed), listed);
    }
    if (year < kFirstYear) {
        m_years->insertItem(0, QString::number(year), year);
    } else if (year > kLastListedYear) {
        m_years->addItem(QString::number(year), year);
    }
    m_years->setCurrentIndex(m_years->findData(year));
    m_years->setMaxVisibleItems(8);

    auto* content = new QWidget(this);
    auto* layout = new QGridLayout(content);
    layout->addWidget(season, 0, 0, 1, 2);
    layout->addWidget(new QLabel(tr("Year:")), 1, 0, 1, 2);
    layout->addWidget(m_years, 2, 0);
    layout->addWidget(m_cancel, 3, 0);
    layout->addWidget(m_ok, 3, 1);
    m_ok->setAutoDefault(false);
    m_cancel->setAutoDefault(false);
    layout->setRowStretch(4, 1);
    setWidget(content);

    connect(m_ok, &QPushButton::clicked, this, &CBuildGameDlg::Commit);
    // Cancel closes this very dialog; CloseWindow only schedules the deletion.
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_view.CancelBuilding(); });
}

void CBuildGameDlg::CloseWindow() {
    if (m_closing) {
        return;
    }
    m_closing = true;
    if (auto* window = qobject_cast<QMainWindow*>(parentWidget())) {
        HideDockBesideMap(*window, *this);
        window->removeDockWidget(this);
    } else {
        hide();
    }
    deleteLater();
}

// A close the user forces anyway on the floating dock is refused; the program's own ending
// closes it like every other window.
void CBuildGameDlg::closeEvent(QCloseEvent* event) {
    if (event->spontaneous() && !m_closing) {
        event->ignore();
    }
}

int CBuildGameDlg::SeasonIndex() const {
    return m_fall->isChecked() ? 0 : 1;
}

int CBuildGameDlg::YearIndex() const {
    return m_years->currentData().toInt() - kFirstYear;
}

void CBuildGameDlg::Commit() {
    m_view.CommitBuiltGame();
    // The commit hands the dialog back; it closes itself if nobody else has.
    if (m_view.m_pBuildGameDlg != this) {
        CloseWindow();
    }
}

}  // namespace envoy::qt
