/*
 * Implements the game's Platform interface with the main frame's Qt widgets. Message boxes and the
 * context menu run modally and hand back the user's choice as the game's own answers or command
 * ids. Repaint requests are turned from map rectangles into updates of the map canvas. The moves,
 * build-game and text windows are modeless children of the frame. Text windows are kept per title
 * through QPointer, so a window that has been deleted reads as null and is created again on the
 * next request.
 */
#include "app/qt_platform.h"

#include <QCursor>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include "app/build_bar.h"
#include "app/build_game_dialog.h"
#include "app/coast_dialog.h"
#include "app/dock_room.h"
#include "app/main_frame.h"
#include "app/map_widget.h"
#include "app/moves_dialog.h"
#include "app/qt_text.h"
#include "app/situation_dialog.h"
#include "app/window_placement.h"
#include "game/command_ids.h"

namespace envoy::qt {
namespace {

QRect ToQRect(const MapRect& rect) {
    // MapRect holds edges with right and bottom exclusive, while QRect wants a size. For example,
    // left 10 and right 30 give a width of 20.
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

}  // namespace

MessageAnswer QtPlatform::MessageBox(const std::string& text, const std::string& caption,
                                     MessageIcon icon, MessageButtons buttons) {
    QMessageBox box(
        icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::Warning,
        ToQt(caption), ToQt(text),
        buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
        &m_frame);
    const int answer = box.exec();
    // An Ok-only box always answers Ok, however it was closed.
    if (buttons == MessageButtons::Ok) {
        return MessageAnswer::Ok;
    }
    // Any result other than Yes, including closing the box, counts as No.
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

RecoveryAnswer QtPlatform::AskRecovery(const std::string& listing) {
    QMessageBox box(QMessageBox::Question, ToQt(kApplicationTitle), ToQt(listing),
                    QMessageBox::NoButton, &m_frame);
    box.setTextFormat(Qt::PlainText);  // names of files and games are shown as they are
    QPushButton* recover = box.addButton(QObject::tr("Recover"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QObject::tr("Discard"), QMessageBox::DestructiveRole);
    QPushButton* later = box.addButton(QObject::tr("Later"), QMessageBox::RejectRole);
    box.setDefaultButton(recover);
    // Escape and the window's close button both count as Later.
    box.setEscapeButton(later);
    box.exec();
    if (box.clickedButton() == recover) {
        return RecoveryAnswer::Recover;
    }
    // Anything but Recover or Discard, including a box closed without a click, comes back as
    // Later.
    return box.clickedButton() == discard ? RecoveryAnswer::Discard : RecoveryAnswer::Later;
}

void QtPlatform::ShowTextWindow(const std::string& title, const std::string& text) {
    // operator[] inserts an empty pointer for a title not seen before, so the first request for a
    // title takes the creating branch.
    QPointer<CSituationDlg>& window = m_textWindows[ToQt(title)];
    if (window == nullptr) {
        window = new CSituationDlg(ToQt(title), ToQt(text), &m_frame);
        // The window appears without taking focus, so the map keeps the keyboard.
        window->setAttribute(Qt::WA_ShowWithoutActivating);
        // Beside the main window where the screen has room, else as far right as it has.
        PlaceOnScreen(*window, QPoint(m_frame.frameGeometry().right() + 1, m_frame.y()));
    } else {
        window->SetText(ToQt(text));
    }
    window->show();
    window->raise();
}

// Only the shown text is used; each new report replaces the text in the one Results window.
void QtPlatform::ShowResults(const std::string&, const std::string& shown) {
    ShowTextWindow("Results", shown);
}

int QtPlatform::AskCoast(int kind) {
    CCoastDlg dialog(kind, &m_frame);
    return dialog.Ask();
}

int QtPlatform::TrackContextMenu(bool unitHasOrder) {
    // The menu is parented to the map canvas and opened at the mouse position.
    QMenu menu(QStringLiteral(" "), m_frame.MapView()->Canvas());
    menu.addAction(QStringLiteral("Hold"))->setData(Command::kHoldOrder);
    menu.addAction(QStringLiteral("Move..."))->setData(Command::kMoveOrder);
    menu.addAction(QStringLiteral("Supports"))->setData(Command::kSupports);
    menu.addAction(QStringLiteral("Convoys"))->setData(Command::kConvoys);
    menu.addSeparator();
    QAction* remove = menu.addAction(QStringLiteral("Delete Order"));
    remove->setData(Command::kDeleteOrder);
    remove->setEnabled(unitHasOrder);
    const QAction* chosen = menu.exec(QCursor::pos());
    // Escape or a click outside the menu gives no action, which is returned as 0.
    return chosen == nullptr ? 0 : chosen->data().toInt();
}

void QtPlatform::InvalidateAll() {
    m_frame.MapView()->Canvas()->RepaintAll();
}

void QtPlatform::InvalidateMapRect(const MapRect& rect) {
    m_frame.MapView()->Canvas()->UpdateMapRect(ToQRect(rect));
}

void QtPlatform::PaintCentreMarker(const MapRect& rect, Colour colour) {
    const QColor fill(RedOf(colour), GreenOf(colour), BlueOf(colour));
    m_frame.MapView()->Canvas()->PaintCentreMarker(ToQRect(rect), fill);
}

// The number lies on the icon at (x, y) - 1 and is drawn by the paint of that icon.
void QtPlatform::DrawMoveNumber(int x, int y, int) {
    m_frame.MapView()->Canvas()->UpdateMapRect(QRect(x - 1, y - 1, kIconWidth, kIconHeight));
}

bool QtPlatform::IsBuildBarVisible() const {
    return m_frame.BuildBar()->isVisible();
}

void QtPlatform::PlaceAndShowBuildBar(bool show) {
    m_frame.ShowBuildBar(show);
}

MovesDialog* QtPlatform::CreateMovesDialog() {
    // When the dialog calls this callback, it gives the keyboard back to the map by activating the
    // main window and focusing the map view.
    auto* dialog = new CMovesDlg(m_frame.View(), &m_frame, [frame = &m_frame] {
        frame->activateWindow();
        frame->MapView()->setFocus();
    });
    dialog->show();
    return dialog;
}

void QtPlatform::DestroyMovesDialog(MovesDialog* dialog) {
    // A null dialog, or one not created by this class, is ignored.
    if (auto* moves = dynamic_cast<CMovesDlg*>(dialog)) {
        moves->CloseWindow();
    }
}

BuildGameDialog* QtPlatform::CreateBuildGameDialog(int seasonIndex, int yearIndex) {
    auto* dialog = new CBuildGameDlg(m_frame.View(), seasonIndex, yearIndex, &m_frame);
    // The dialog is docked first and shown afterwards, so it appears already in its place beside
    // the map.
    DockBesideMap(m_frame, *dialog);
    ShowDockBesideMap(m_frame, *dialog);
    return dialog;
}

void QtPlatform::DestroyBuildGameDialog(BuildGameDialog* dialog) {
    if (auto* building = dynamic_cast<CBuildGameDlg*>(dialog)) {
        building->CloseWindow();
    }
}

}  // namespace envoy::qt
