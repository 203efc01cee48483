#pragma once
// The main window: menus, tool bar, status bar, the Build Bar and the map view, with the
// document and the view of the one game it shows. It routes every command to the view or to
// its own file, print and bar handling, and refreshes command states whenever it is idle.

#include <QMainWindow>
#include <QString>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "app/command_table.h"
#include "app/file_dialogs.h"
#include "app/recent_files.h"
#include "app/rules_menu.h"
#include "play/envoy_doc.h"
#include "play/envoy_view.h"
#include "play/order_overlay.h"
#include "recovery/recovery_keeper.h"

class QLabel;
class QMenu;
class QPrinter;
class QTimer;
class QToolBar;

namespace envoy::qt {

class CBuildBar;
class CGameRecordDlg;
class COrderTextDlg;
class CMapView;
class CPowersPanel;
class PromptAnswers;
class QtPlatform;
class WindowLayout;

// Where the recovery copies are kept: "recovery" in the program's folder of the user's data.
std::filesystem::path RecoveryFolder();

inline constexpr int kMainWindowWidth = 680;
inline constexpr int kMainWindowHeight = 725;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // Asks for the name of a game file to open (save false, the suggestion is the folder to
    // start in) or to save to (save true, a file to propose); an empty result cancels.
    using FileChooser = std::function<QString(bool save, const QString& suggestion)>;

    explicit CMainFrame(DataFiles dataFiles, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CEnvoyDoc& Document() { return m_doc; }
    CEnvoyView& View() { return m_view; }
    CMapView* MapView() const { return m_mapView; }
    CBuildBar* BuildBar() const { return m_buildBar; }
    CPowersPanel* PowersPanel() const { return m_powersPanel; }
    QToolBar* ToolBar() const { return m_toolBar; }
    QLabel* EntryPane() const { return m_entryPane; }
    QLabel* HoverPane() const { return m_hoverPane; }
    QLabel* CaptionPane() const { return m_captionPane; }
    QAction* Action(int id) const;
    const QStringList& RecentFiles() const { return m_recentFiles.Files(); }
    RulesMenu* Rules() const { return m_rulesMenu; }

    // Runs a command of the menus, the tool bar or the Build Bar.
    void OnCommand(int id);

    // Loads the start position into the view; false (game unchanged) when it cannot be read.
    bool NewGame();
    // Opens a game file into the view, reporting a failure; false when it fails.
    bool OpenGame(const QString& path);
    bool SaveGame(const QString& path);

    // The idle-time refresh of command states, status-bar panes and title, and of the game's
    // recovery copy.
    void UpdateCommandStates();
    // At start: the one question about games whose changes were left unsaved when Envoy last
    // stopped. True when one of them was recovered and is now shown.
    bool OfferRecovery();
    const RecoveryKeeper& Recovery() const { return *m_recovery; }
    // Shows the Build Bar docked at its edge of the window, or hides it.
    void ShowBuildBar(bool show);
    void SetFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    // Asks for the name of the picture Export Picture writes (a file dialog when unset).
    void SetPictureFileChooser(std::function<QString(const QString&)> chooser) {
        m_choosePictureFile = std::move(chooser);
    }
    // Runs the file dialogs of Open, Save As and Save Record.
    void SetFileDialogRunner(FileDialogRunner runner) { m_runFileDialog = std::move(runner); }
    // Asks for the name of the file Save Record writes (the Game Record window's own dialog
    // when unset).
    void SetRecordFileChooser(std::function<QString(const QString&)> chooser) {
        m_chooseRecordFile = std::move(chooser);
    }
    // The Game Record window while it is open.
    CGameRecordDlg* RecordDialog() const;
    // The Enter Orders as Text window once it was opened.
    COrderTextDlg* OrderTextDialog() const { return m_orderTextDialog; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ScheduleIdleUpdate();
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void RefreshRecentFileMenu();
    void UpdateHistoryTips();
    void ShowGameRecord();
    // Enter Orders as Text and Copy Orders; nothing for another command.
    void OnOrderTextCommand(int id);
    // The File, View and game commands: false for a command of none of them.
    bool OnFileCommand(int id);
    bool OnViewCommand(int id);
    bool OnGameCommand(int id);

    void FileNew();
    void FileOpen();
    void OpenRecentFile(int index);
    bool FileSave();
    bool FileSaveAs();
    // Asks whether to save a modified game: false when the user cancels or the save fails.
    bool SaveModified();
    // Before another game takes the place of the one shown: the save question when the game or
    // its entered orders changed since the last save.
    bool MayReplaceGame();
    void FilePrint();
    void FilePrintPreview();
    void PrintPage(QPrinter& printer);
    void ExportPicture();
    void ToggleBuildBar();
    // The Powers panel docked at the left of the map, shown as it was last or, the first time,
    // where the screen has room for it beside the map.
    void CreatePowersPanel();
    void TogglePowersPanel();
    // Remembers the window's size, place, docks and zoom for the next run.
    void SaveLayout();
    // A message about a file, its path on the lines after the first (FileMessage).
    void ShowFileMessage(const std::string& text);
    void ShowIdleMessage();
    // Has the recovery copy written shortly when the game changed since the last one.
    void KeepRecoveryCopy();
    // Writes it; says once when none can be kept.
    void WriteRecoveryCopy();
    QString DefaultChooseFile(bool save, const QString& suggestion);

    CEnvoyDoc m_doc;
    std::unique_ptr<QtPlatform> m_platform;
    CEnvoyView m_view;
    CMapView* m_mapView = nullptr;
    QToolBar* m_toolBar = nullptr;
    CBuildBar* m_buildBar = nullptr;
    CPowersPanel* m_powersPanel = nullptr;
    PromptAnswers* m_promptAnswers = nullptr;
    QLabel* m_entryPane = nullptr;
    QLabel* m_hoverPane = nullptr;
    QLabel* m_captionPane = nullptr;
    QMenu* m_fileMenu = nullptr;
    QAction* m_recentSeparator = nullptr;
    QAction* m_recentPlaceholder = nullptr;
    std::array<QAction*, kRecentFileCount> m_recentActions{};
    std::map<int, QAction*> m_actions;
    RecentFileList m_recentFiles{kRecentFileCount};
    FileChooser m_chooseFile;
    FileDialogRunner m_runFileDialog = RunFileDialog;
    std::function<QString(const QString&)> m_chooseRecordFile;
    std::function<QString(const QString&)> m_choosePictureFile;
    CGameRecordDlg* m_recordDialog = nullptr;
    COrderTextDlg* m_orderTextDialog = nullptr;
    std::unique_ptr<WindowLayout> m_layout;
    std::unique_ptr<RecoveryKeeper> m_recovery;
    QTimer* m_recoveryDelay = nullptr;
    RulesMenu* m_rulesMenu = nullptr;
    bool m_idleUpdatePending = false;
    bool m_printsOrders = false;
    bool m_printsColours = false;
    QString m_idleMessage;
    // The overlay as last painted, so that a change repaints the whole map once.
    std::vector<OverlayItem> m_shownOverlay;
};

}  // namespace envoy::qt
