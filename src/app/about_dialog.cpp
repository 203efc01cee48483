/*
 * Builds the About box: the program icon at 32 pixels beside two lines of text, over an OK button
 * that accepts the dialog.
 */
#include "app/about_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "app/window_placement.h"

namespace envoy::qt {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About Envoy"));
    auto* icon = new QLabel;
    icon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    auto* ok = new QPushButton(tr("OK"));
    // As the default button, OK also answers Enter.
    ok->setDefault(true);

    auto* layout = new QGridLayout(this);
    // The icon spans both text rows, aligned to the top.
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(new QLabel(tr("Envoy Version 2.7")), 0, 1);
    layout->addWidget(new QLabel(tr("Book-keeper and adjudicator for games of Statecraft.\n"
                                    "Free software under the GNU GPL, version 3 or later.")),
                      1, 1);
    layout->addWidget(ok, 2, 0, 1, 2, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    setMinimumSize(DialogSize(194, 67));
}

}  // namespace envoy::qt
