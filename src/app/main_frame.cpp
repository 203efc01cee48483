/*
 * Builds the main window around the view: actions from the command table, menus, tool bar, Build
 * Bar dock, status panes, powers panel and the restored layout. Each table action calls OnCommand
 * with its id. Widgets are not updated when state changes. Instead, an application-wide event
 * filter schedules one deferred UpdateCommandStates after input. That update pulls enabled and
 * checked states, pane texts, the order overlay, the title and the recovery copy from the view and
 * document. Several inputs handled in one event-loop pass lead to a single update, through
 * m_idleUpdatePending.
 */
#include "app/main_frame.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

#include "app/app_images.h"
#include "app/build_bar.h"
#include "app/dock_room.h"
#include "app/game_record_dialog.h"
#include "app/map_widget.h"
#include "app/moves_dialog.h"
#include "app/powers_panel.h"
#include "app/prompt_answers.h"
#include "app/qt_platform.h"
#include "app/qt_text.h"
#include "app/window_layout.h"
#include "game/command_ids.h"
#include "map/printed_labels.h"
#include "map_qt/map_painter.h"
#include "play/order_overlay.h"

namespace envoy::qt {
namespace {

namespace C = envoy::Command;

// The entry line, followed while a province name is being typed by the letters so far.
QString EntryPaneText(const std::string& entry, const std::string& typed) {
    // With no letters typed, the pane shows only the entry line.
    if (typed.empty()) {
        return ToQt(entry);
    }
    // Entry "F Bre -" with typed "En" gives "F Bre - En_"; an entry that already ends in a blank
    // gets no second one.
    const bool needsBlank = !entry.empty() && entry.back() != ' ';
    return ToQt(entry + (needsBlank ? " " : "") + typed + "_");
}

// Compared first because the idle update sets every pane each time it runs.
void SetTextIfChanged(QLabel* label, const QString& text) {
    if (label->text() != text) {
        label->setText(text);
    }
}

// How long a change may wait for the recovery copy that keeps it.
constexpr int kRecoveryDelayMs = 300;

// The caption pane's least width; the margin is added to the measured text so the text keeps clear
// of the frame.
constexpr int kCaptionPaneWidth = 100;
constexpr int kCaptionPaneMargin = 8;

// Each status pane gets a fixed width and a sunken panel frame; only the caption pane's width
// changes later.
QLabel* MakePane(int width) {
    auto* pane = new QLabel(QStringLiteral(" "));
    pane->setFixedWidth(width);
    pane->setFrameShape(QFrame::Panel);
    pane->setFrameShadow(QFrame::Sunken);
    return pane;
}

}  // namespace

CMainFrame::CMainFrame(DataFiles dataFiles, QWidget* parent)
    : QMainWindow(parent),
      m_doc(std::move(dataFiles)),
      m_platform(std::make_unique<QtPlatform>(*this)),
      m_view(m_doc, *m_platform),
      m_recovery(std::make_unique<RecoveryKeeper>(RecoveryFolder(), NewSessionKey())) {
    m_mapView = new CMapView(m_view, this);
    setCentralWidget(m_mapView);
    // Answers chosen from the prompt go back through OnCommand, the same path as menu and tool bar
    // actions.
    m_promptAnswers = new PromptAnswers(m_mapView->Canvas(), [this](int id) { OnCommand(id); });
    m_recoveryDelay = new QTimer(this);
    // Single-shot, so each start of the timer yields one WriteRecoveryCopy after kRecoveryDelayMs.
    m_recoveryDelay->setSingleShot(true);
    m_recoveryDelay->setInterval(kRecoveryDelayMs);
    connect(m_recoveryDelay, &QTimer::timeout, this, [this] { WriteRecoveryCopy(); });

    CreateActions();
    CreateMenus();
    CreateToolBar();
    // The Build Bar's buttons reuse the actions from kFirstArmyButton onward, so their enabled
    // state follows UpdateCommandStates like any menu item.
    std::array<QAction*, CBuildBar::kButtonCount> buildBarActions{};
    for (int i = 0; i < CBuildBar::kButtonCount; ++i) {
        buildBarActions[static_cast<std::size_t>(i)] = Action(C::kFirstArmyButton + i);
    }
    m_buildBar = new CBuildBar(buildBarActions, this);
    // The dock must be in the window before m_layout->Restore so that a saved window state can
    // place it.
    DockBesideMap(*this, *m_buildBar);
    CreateStatusBar();

    m_layout = std::make_unique<WindowLayout>(*this, *m_mapView);
    m_mapView->Canvas()->SetOrdersShown(m_layout->OrdersShown());
    m_mapView->Canvas()->SetOwnerColours(m_layout->OwnerColours());
    CreatePowersPanel();
    m_recentFiles.Load();
    RefreshRecentFileMenu();
    m_chooseFile = [this](bool save, const QString& suggestion) {
        return DefaultChooseFile(save, suggestion);
    };

    // The default width grows by the panel's width when the panel is shown, e.g. a panel hint of
    // 180 gives kMainWindowWidth + 180, so the map keeps its default size.
    const bool panel = m_layout->PowersPanelShown(m_powersPanel->sizeHint().width());
    const int panelWidth = panel ? m_powersPanel->sizeHint().width() : 0;
    m_layout->Restore(QSize(kMainWindowWidth + panelWidth, kMainWindowHeight));
    m_powersPanel->setVisible(panel);
    // Hidden after Restore, which may have shown it from the saved state.
    m_buildBar->hide();  // the game decides when it shows
    m_mapView->setFocus();
    // Without this first update, commands and panes would show their initial states until the
    // first input.
    ScheduleIdleUpdate();

    // Filtering the whole application catches input to every widget, including docks and dialogs,
    // not just this window.
    QCoreApplication::instance()->installEventFilter(this);
}

// Every change of the game's state starts from some input; once the events it caused are
// handled, the program is idle and the commands, panes and title catch up.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    // Paint and timer events are not in the list, so the update, which can repaint the canvas,
    // does not schedule itself again.
    switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::Leave:
        case QEvent::WindowActivate:
            ScheduleIdleUpdate();
            break;
        default:
            break;
    }
    // The filter never consumes an event; it only observes.
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::ScheduleIdleUpdate() {
    if (!m_idleUpdatePending) {
        m_idleUpdatePending = true;
        // A zero-delay timer runs after the events already queued are handled. The flag is cleared
        // before the update runs, so input arriving during the update schedules another one.
        QTimer::singleShot(0, this, [this] {
            m_idleUpdatePending = false;
            UpdateCommandStates();
        });
    }
}

// The window goes only once the game was saved or its changes given up: nothing is left to
// recover.
CMainFrame::~CMainFrame() {
    m_recovery->Forget();
}

// Returns null for an id the command table lacks.
QAction* CMainFrame::Action(int id) const {
    const auto found = m_actions.find(id);
    return found == m_actions.end() ? nullptr : found->second;
}

void CMainFrame::CreateActions() {
    for (const CommandInfo& command : Commands()) {
        auto* action = new QAction(ToQt(command.text), this);
        // An empty string in the table means none; it is tested by its first character.
        if (*command.shortcut != '\0') {
            action->setShortcut(QKeySequence(ToQt(command.shortcut)));
        }
        action->setStatusTip(ToQt(command.prompt));
        if (*command.toolTip != '\0') {
            action->setToolTip(ToQt(command.toolTip));
        }
        if (command.image >= 0) {
            action->setIcon(QIcon(ToolBarImage(command.image)));
        }
        action->setCheckable(command.checkable);
        const int id = command.id;
        // The id is captured by value, since command goes out of scope when the loop ends.
        connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
        m_actions[id] = action;
    }
    // Forward answers both redo keys of the desktops.
    Action(C::kForward)
        ->setShortcuts(
            {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    // The help keys open Envoy's own help.
    for (const char* key : {"F1", "Shift+F1"}) {
        // The application-wide context lets F1 work while a dock or floating window has focus, not
        // only the main window.
        auto* help = new QAction(this);
        help->setShortcut(QKeySequence(ToQt(key)));
        help->setShortcutContext(Qt::ApplicationShortcut);
        connect(help, &QAction::triggered, this, [this] { OnCommand(C::kHelp); });
        addAction(help);
    }
}

void CMainFrame::CreateMenus() {
    m_fileMenu = menuBar()->addMenu(tr("&File"));
    for (int id : {C::kNew, C::kOpen, C::kBuild, C::kModify}) {
        m_fileMenu->addAction(Action(id));
    }
    m_fileMenu->addSeparator();
    for (int id : {C::kSave, C::kSaveAs, C::kPrint, kFilePrintOrders, kFilePrintColours,
                   C::kPrintPreview, kFileExportPicture}) {
        m_fileMenu->addAction(Action(id));
    }
    // The placeholder shows only when there are no recent files; the eight actions below it are
    // filled or hidden by RefreshRecentFileMenu.
    m_recentSeparator = m_fileMenu->addSeparator();
    m_recentPlaceholder = m_fileMenu->addAction(tr("Recent File"));
    m_recentPlaceholder->setEnabled(false);
    for (int i = 0; i < kRecentFileCount; ++i) {
        auto* action = new QAction(this);
        // Only the index is captured; OpenRecentFile looks up the file at click time, so the list
        // may change without rebuilding the menu.
        connect(action, &QAction::triggered, this, [this, i] { OpenRecentFile(i); });
        m_fileMenu->addAction(action);
        m_recentActions[static_cast<std::size_t>(i)] = action;
    }
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(Action(C::kExit));

    menuBar()->addMenu(tr("&Edit"))->addAction(Action(kEditCopyOrders));
    QMenu* view = menuBar()->addMenu(tr("&View"));
    for (int id : {kViewToolBar, kViewStatusBar, C::kBuildBar, kViewPowers, kViewShowOrders,
                   kViewOwnerColours}) {
        view->addAction(Action(id));
    }
    view->addSeparator();
    view->addActions(m_mapView->ZoomActions());

    QMenu* actions = menuBar()->addMenu(tr("&Actions"));
    for (int id : {C::kSupports, C::kConvoys, C::kEnter, C::kReset}) {
        actions->addAction(Action(id));
    }
    actions->addSeparator();
    actions->addAction(Action(C::kBack));
    actions->addAction(Action(C::kForward));
    actions->addSeparator();
    actions->addAction(Action(C::kResults));
    actions->addAction(Action(C::kGameRecord));
    actions->addAction(Action(kOrdersAsText));
    actions->addSeparator();
    actions->addAction(Action(C::kFastEntry));
    actions->addSeparator();
    // The rules menu gets the update as a callback, so a rule change refreshes commands and the
    // caption at once, without waiting for input.
    m_rulesMenu = new RulesMenu(actions, m_doc, [this] { UpdateCommandStates(); });

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(Action(C::kHelp));
    help->addAction(Action(C::kRules));
    help->addSeparator();
    help->addAction(Action(C::kAbout));
}

void CMainFrame::CreateToolBar() {
    m_toolBar = addToolBar(tr("Toolbar"));
    m_toolBar->setObjectName(QStringLiteral("MainToolBar"));
    m_toolBar->setIconSize(QSize(16, 16));
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    // No command in the list has id 0, so 0 marks a separator.
    constexpr int kSeparator = 0;
    for (int id : {C::kNew, C::kOpen, C::kBuild, C::kSave, kSeparator, C::kSupports, C::kConvoys,
                   C::kEnter, C::kReset, kSeparator, C::kBack, C::kForward, kSeparator,
                   C::kFastEntry, kSeparator, C::kAbout}) {
        if (id == kSeparator) {
            m_toolBar->addSeparator();
        } else {
            m_toolBar->addAction(Action(id));
        }
    }
}

void CMainFrame::CreateStatusBar() {
    m_entryPane = MakePane(200);
    m_hoverPane = MakePane(70);  // room for "Kie  Kiel"
    m_captionPane = MakePane(kCaptionPaneWidth);
    for (QLabel* pane : {m_entryPane, m_hoverPane, m_captionPane}) {
        statusBar()->addPermanentWidget(pane);
    }
    m_idleMessage = tr("Ready");
    // Kept so ShowIdleMessage can tell its own message from a menu prompt shown meanwhile.
    statusBar()->showMessage(m_idleMessage);
}

void CMainFrame::RefreshRecentFileMenu() {
    const QStringList& files = m_recentFiles.Files();
    // With 3 recent files, the first three actions read "&1 name", "&2 name" and "&3 name", and
    // the other five are hidden.
    m_recentPlaceholder->setVisible(files.isEmpty());
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* action = m_recentActions[static_cast<std::size_t>(i)];
        const bool used = i < files.size();
        action->setVisible(used);
        if (used) {
            action->setText(
                QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(files[i]).fileName()));
            action->setStatusTip(files[i]);
        }
    }
}

void CMainFrame::UpdateCommandStates() {
    for (const auto& [id, action] : m_actions) {
        // Window commands not handled below stay enabled and unchecked.
        CommandState state{true, false};
        if (IsViewCommand(id)) {
            state = m_view.UpdateCommand(id);
        } else if (id == C::kSave) {
            // Save As stays enabled: a new game, or a copy of an unchanged one, may be saved.
            state.enabled = m_doc.IsModified();
        } else if (id == kViewToolBar) {
            // isVisibleTo(this) keeps the check mark right even while the window itself is hidden.
            state.checked = m_toolBar->isVisibleTo(this);
        } else if (id == kViewStatusBar) {
            state.checked = statusBar()->isVisibleTo(this);
        } else if (id == C::kBuildBar) {
            state.checked = m_buildBar->isVisible();
        } else if (id == kViewPowers) {
            state.checked = m_powersPanel->isVisible();
        } else if (id == kViewShowOrders) {
            state.checked = m_mapView->Canvas()->OrdersShown();
        } else if (id == kViewOwnerColours) {
            state.checked = m_mapView->Canvas()->OwnerColours();
        } else if (id == kFilePrintOrders) {
            state.checked = m_printsOrders;
        } else if (id == kFilePrintColours) {
            state.checked = m_printsColours;
        }
        // Setters run only on a change, since this loop runs after almost every input.
        if (action->isEnabled() != state.enabled) {
            action->setEnabled(state.enabled);
        }
        if (action->isCheckable() && action->isChecked() != state.checked) {
            action->setChecked(state.checked);
        }
    }
    // The moves dialog is held through a base pointer; the cast gives null when there is none or
    // it is of another type.
    if (auto* moves = dynamic_cast<CMovesDlg*>(m_view.m_pMovesDlg)) {
        moves->SetCommandsEnabled(m_view.MovesCommandsEnabled());
    }
    UpdateHistoryTips();
    if (m_recordDialog != nullptr && m_recordDialog->isVisible()) {
        m_recordDialog->RefreshIfChanged();
    }
    SetTextIfChanged(m_entryPane, EntryPaneText(m_view.m_entryText, m_view.m_typedKeys));
    SetTextIfChanged(m_hoverPane, ToQt(HoverText(m_view.m_hoverProvince)));
    SetTextIfChanged(m_captionPane, ToQt(CaptionWithRules(m_view.m_caption, GameRules(m_doc))));
    // The pane keeps its width unless the rules' mark needs more.
    const int captionWidth = std::max(
        kCaptionPaneWidth, m_captionPane->fontMetrics().horizontalAdvance(m_captionPane->text()) +
                               2 * m_captionPane->frameWidth() + kCaptionPaneMargin);
    // setFixedWidth sets both the minimum and the maximum, so the minimum alone tells the current
    // width.
    if (m_captionPane->minimumWidth() != captionWidth) {
        m_captionPane->setFixedWidth(captionWidth);
    }
    if (m_rulesMenu != nullptr) {
        m_rulesMenu->Update();
    }
    ShowIdleMessage();
    // The canvas repaints only when the overlay differs from the one last shown.
    if (auto overlay = BuildOrderOverlay(m_view); overlay != m_shownOverlay) {
        m_shownOverlay = std::move(overlay);
        m_mapView->Canvas()->update();
    }
    m_promptAnswers->Refresh(m_view, m_shownOverlay);
    m_mapView->Canvas()->RefreshOwnerColours();
    if (m_powersPanel->isVisible()) {
        m_powersPanel->Refresh();
    }
    // The title marks unsaved changes as the desktop does ("game.stc* - Envoy").
    QString name = ToQt(m_doc.Title());
    // Qt shows "[*][*]" in a window title as a literal "[*]", so brackets in a file name are not
    // taken for the modified mark.
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));  // a name's own, not the mark
    // For "game.stc" the title is "game.stc[*] - Envoy", shown as "game.stc* - Envoy" once the
    // game is modified.
    const QString title = name + QStringLiteral("[*] - Envoy");
    if (windowTitle() != title) {
        setWindowTitle(title);
    }
    if (isWindowModified() != m_doc.IsModified()) {
        setWindowModified(m_doc.IsModified());
    }
    // Comes last, after the document state for this pass has been read.
    KeepRecoveryCopy();
}

// The first pane says what the game waits for; a menu prompt shown there meanwhile stays
// until the pointer leaves its command.
void CMainFrame::ShowIdleMessage() {
    // When the overlay has nothing to report, the pane falls back to "Ready".
    QString message = ToQt(OverlayStatusLine(m_view));
    if (message.isEmpty()) {
        message = tr("Ready");
    }
    const QString current = statusBar()->currentMessage();
    // Only its own earlier message, or an empty bar, is replaced; a prompt from a hovered menu
    // item stays until the bar clears it.
    if (current != message && (current.isEmpty() || current == m_idleMessage)) {
        statusBar()->showMessage(message);
    }
    // Stored even when not shown, so the next call recognises it as its own.
    m_idleMessage = message;
}

// Back and Forward say what they would undo or redo; with nothing to go to, their own tips.
void CMainFrame::UpdateHistoryTips() {
    for (const int id : {C::kBack, C::kForward}) {
        const std::string prompt = m_view.HistoryPrompt(id);
        const CommandInfo* command = FindCommand(id);
        // With nothing to undo or redo, the table's tool tip and prompt return.
        const QString tip = prompt.empty() ? ToQt(command->toolTip) : ToQt(prompt);
        const QString status = prompt.empty() ? ToQt(command->prompt) : ToQt(prompt);
        QAction* action = Action(id);
        if (action->toolTip() != tip) {
            action->setToolTip(tip);
        }
        if (action->statusTip() != status) {
            action->setStatusTip(status);
        }
    }
}

}  // namespace envoy::qt
