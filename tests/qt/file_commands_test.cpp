// The File commands as a user meets them: a game file that another program changed since it was
// opened, Save As on any game, the title's mark of unsaved changes, and the folders the file
// dialogs start in.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QSettings>

#include "app/game_record_dialog.h"
#include "game/command_ids.h"
#include "game/game_file.h"
#include "play/guarded_save.h"
#include "qt_support.h"

namespace envoy::testing {
namespace C = envoy::Command;

namespace {

int YearOfFile(const QString& path) {
    const auto bytes = ReadFileBytes(path.toStdString());
    const auto game = bytes ? ReadGameFile(*bytes) : std::nullopt;
    return game ? game->m_year : 0;
}

// What another program (the batch tool) leaves: the game of 1905, renamed over the file.
void WriteTheirGame(const QString& path) {
    GameState theirs = *ReadGameFile(*ReadFileBytes(path.toStdString()));
    theirs.m_year = 1905;
    QVERIFY(WriteFileAtomically(path.toStdString(), WriteGameFile(theirs)));
}

}  // namespace

class FileCommandsTest : public QObject, MainWindowFixture {
    Q_OBJECT

    QTemporaryDir m_home;
    QTemporaryDir m_elsewhere;  // the working folder, where no dialog may start
    QString Path(const QString& name) { return m_folder.filePath(name); }
    void ChangeTheGame(int year) {
        View().m_year = year;
        View().StoreToDocument();
        Frame().UpdateCommandStates();
    }

private slots:
    void initTestCase() {
        UseTemporarySettings(m_folder);
        // The user's folders, in a home of the test's own.
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral(".config")).toUtf8());
        QVERIFY(QDir(m_home.path()).mkdir(QStringLiteral("Documents")));
        QVERIFY(QDir::setCurrent(m_elsewhere.path()));
    }
    void init() { QVERIFY(OpenWindow()); }
    void cleanup() { m_frame.reset(); }

    void aGameChangedOnDiskIsAskedAboutAndNoKeepsBoth() {
        const QString game = Path(QStringLiteral("shared.stc"));
        const QString copy = Path(QStringLiteral("mine.stc"));
        QVERIFY(Frame().SaveGame(game));
        WriteTheirGame(game);  // the batch tool saved the same game meanwhile
        ChangeTheGame(1907);

        int chosen = 0;
        Frame().SetFileChooser([&](bool save, const QString&) {
            ++chosen;
            return save ? copy : QString();
        });
        {
            ModalWatcher watcher(QMessageBox::No);
            Frame().OnCommand(C::kSave);
            QCOMPARE(watcher.seen.size(), 1u);
            QCOMPARE(watcher.seen[0].text, QString::fromLatin1(kChangedOnDisk));
        }
        QCOMPARE(chosen, 1);  // No offers Save As
        QCOMPARE(YearOfFile(game), 1905);
        QCOMPARE(YearOfFile(copy), 1907);
        QCOMPARE(ShownTitle(Frame()), QStringLiteral("mine.stc - Envoy"));

        // Back on the shared game: Yes saves over it, once asked.
        QVERIFY(Frame().OpenGame(game));
        WriteTheirGame(game);
        ChangeTheGame(1909);
        {
            ModalWatcher watcher(QMessageBox::Yes);
            Frame().OnCommand(C::kSave);
            QCOMPARE(watcher.seen.size(), 1u);
        }
        QCOMPARE(YearOfFile(game), 1909);
        QCOMPARE(chosen, 1);
    }

    void saveAsIsOfferedForAnyGameAndTheTitleMarksChanges() {
        QVERIFY(Frame().Action(C::kSaveAs)->isEnabled());
        QVERIFY(!Frame().Action(C::kSave)->isEnabled());
        QVERIFY(!Frame().isWindowModified());
        QCOMPARE(ShownTitle(Frame()), QStringLiteral("Untitled - Envoy"));

        ChangeTheGame(1902);
        QVERIFY(Frame().isWindowModified());
        QCOMPARE(ShownTitle(Frame()), QStringLiteral("Untitled* - Envoy"));

        // A copy of a saved game, unchanged since.
        QVERIFY(Frame().SaveGame(Path(QStringLiteral("first.stc"))));
        Idle();
        QCOMPARE(ShownTitle(Frame()), QStringLiteral("first.stc - Envoy"));
        QVERIFY(Frame().Action(C::kSaveAs)->isEnabled());
        Frame().SetFileChooser(
            [this](bool, const QString&) { return Path(QStringLiteral("copy")); });
        Frame().OnCommand(C::kSaveAs);
        Idle();
        QCOMPARE(YearOfFile(Path(QStringLiteral("copy.stc"))), 1902);
        QCOMPARE(ShownTitle(Frame()), QStringLiteral("copy.stc - Envoy"));
    }

    void messagesNameTheFile() {
        ModalWatcher watcher;
        const QString missing = Path(QStringLiteral("missing.stc"));
        QVERIFY(!Frame().OpenGame(missing));
        const QString readOnly = Path(QStringLiteral("read-only.stc"));
        QVERIFY(Frame().SaveGame(readOnly));
        QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup));
        ChangeTheGame(1903);
        QVERIFY(!Frame().SaveGame(readOnly));
        QCOMPARE(watcher.seen.size(), 2u);
        QCOMPARE(watcher.seen[0].text, QStringLiteral("Failed to open document.\n") + missing);
        QCOMPARE(watcher.seen[1].text, QStringLiteral("Failed to save document.\n") + readOnly +
                                           QStringLiteral(": Permission denied"));
    }

    // Read back from the dialog itself, which the runner looks at instead of showing.
    void dialogsStartInTheGamesFolderElseTheLastElseDocuments() {
        QSettings().clear();
        QStringList started;
        QStringList proposed;
        Frame().SetFileDialogRunner([&](QFileDialog& dialog) {
            started << dialog.directory().absolutePath();
            proposed << dialog.selectedFiles().value(0);
            return QString();
        });
        const QString documents = m_home.filePath(QStringLiteral("Documents"));
        Frame().OnCommand(C::kOpen);
        Frame().OnCommand(C::kSaveAs);
        QCOMPARE(started, QStringList({documents, documents}));
        QCOMPARE(proposed.value(1), documents + QStringLiteral("/Untitled.stc"));

        QVERIFY(QDir(m_folder.path()).mkdir(QStringLiteral("games")));
        const QString games = Path(QStringLiteral("games"));
        QVERIFY(Frame().SaveGame(games + QStringLiteral("/war.stc")));
        Frame().OnCommand(C::kOpen);
        Frame().OnCommand(C::kSaveAs);
        QCOMPARE(started.mid(2), QStringList({games, games}));
        QCOMPARE(proposed.value(3), games + QStringLiteral("/war.stc"));

        // A new game has no folder of its own: the last one used, also after a restart.
        m_frame.reset();
        QVERIFY(OpenWindow());
        QSettings().sync();
        QStringList again;
        Frame().SetFileDialogRunner([&](QFileDialog& dialog) {
            again << dialog.directory().absolutePath();
            return QString();
        });
        Frame().OnCommand(C::kOpen);
        {
            ModalWatcher watcher;  // closes the results
            View().m_entryText = "Vie - Gal";
            View().AddMoveOrder();
            View().Adjudicate();
            Idle();
        }
        qt::CGameRecordDlg record(View(), &Frame());
        record.SetFileDialogRunner([&](QFileDialog& dialog) {
            again << dialog.directory().absolutePath();
            return QString();
        });
        record.SaveButton()->click();
        QCOMPARE(again, QStringList({games, games}));

        // Without a last folder, and without a documents folder: home, not the working folder.
        QSettings().clear();
        QVERIFY(QDir(documents).removeRecursively());
        ModalWatcher dontSave;
        Frame().OnCommand(C::kOpen);
        QCOMPARE(again.value(2), m_home.path());
        QVERIFY(!again.contains(QDir::currentPath()));
        QVERIFY(QDir(m_home.path()).mkdir(QStringLiteral("Documents")));
    }
};

}  // namespace envoy::testing

QTEST_MAIN(envoy::testing::FileCommandsTest)
#include "file_commands_test.moc"
