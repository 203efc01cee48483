/*
 * Asks modally which of a province's two coasts holds a fleet and reports the answer as 0 or 1.
 */
#include "app/coast_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "app/qt_text.h"
#include "app/window_placement.h"

namespace envoy::qt {

CCoastDlg::CCoastDlg(int kind, QWidget* parent)
    : QDialog(parent),
      m_secondCoast(new QPushButton(tr("&South"), this)),
      m_firstCoast(new QPushButton(kind == 0 ? tr("East") : tr("North"), this)) {
    static constexpr std::array<const char*, 3> kNames = {"Bulgaria", "Saint Petersburg", "Spain"};
    // A kind outside 0..2 is clamped, so 5 names Spain and -1 Bulgaria.
    const char* name = kNames[static_cast<std::size_t>(std::clamp(kind, 0, 2))];
    setWindowTitle(tr("Which Coast ?"));

    auto* text =
        new QLabel(QStringLiteral("On which coast of %1 is the fleet on ?").arg(ToQt(name)), this);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);

    // Neither answer is the default: Enter must not pick a coast by accident.
    for (QPushButton* button : {m_secondCoast, m_firstCoast}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_secondCoast);
    buttons->addWidget(m_firstCoast);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(buttons);

    connect(m_secondCoast, &QPushButton::clicked, this, [this] {
        m_secondChosen = true;
        accept();
    });
    connect(m_firstCoast, &QPushButton::clicked, this, &QDialog::accept);

    resize(DialogSize(122, 82));
    PlaceOnScreen(*this, DialogUnits(100, 75));
}

int CCoastDlg::Ask() {
    // Cleared on each call so a dialog asked twice does not keep the earlier answer.
    m_secondChosen = false;
    exec();
    // Escape or the close box leaves the flag false, giving 1, the same as the first coast.
    return m_secondChosen ? 0 : 1;
}

}  // namespace envoy::qt
