// Start-up: a new game, a game named on the command line, and the failures that end it.
#include <QDir>
#include <QFile>
#include <QLabel>

#include "app/build_bar.h"
#include "app/main_frame.h"
#include "app/qt_text.h"
#include "fakes/fake_platform.h"
#include "game/command_ids.h"
#include "qt_support.h"

namespace envoy::testing {

class StartupTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_folder;

private slots:
    // Runs once before the first test, so every test starts with the settings that
    // UseTemporarySettings sets up on m_folder; olderSettingsAreTakenOverOnce calls it again at
    // its end to bring those settings back for the tests after it.
    void initTestCase() { UseTemporarySettings(m_folder); }

    // With an empty argument list, StartEnvoy builds a new game from the data files and returns
    // the shown frame; a null frame would mean start-up ended.
    void withoutArgumentStartsANewGame() {
        const auto frame = qt::StartEnvoy({}, BuildDataFiles());
        QVERIFY(frame);
        QVERIFY(frame->isVisible());
        QCOMPARE(ShownTitle(*frame), QStringLiteral("Untitled - Envoy"));
        // At the top-left of the screen, 680 by 725 where that fits (this screen is 600 high).
        const QRect available = frame->screen()->availableGeometry();
        QCOMPARE(frame->pos(), available.topLeft());
        QCOMPARE(frame->width(), 680);
        QVERIFY(frame->height() <= 725 && frame->height() < available.height());
        // The new game places 22 units; fileArgumentOpensThatGame expects one fewer after it
        // removes a single unit.
        QCOMPARE(frame->View().m_unitTotal, 22);
        QCOMPARE(frame->View().m_mode, std::string("GETMOVE"));
        QCOMPARE(frame->CaptionPane()->text(), QStringLiteral("Spring 1901"));
        QVERIFY(!frame->BuildBar()->isVisible());
        // A fresh game counts as unmodified, so leaving it would not ask whether to save.
        QVERIFY(!frame->Document().IsModified());
    }

    void fileArgumentOpensThatGame() {
        // A game of Fall 1905 with the Austrian army gone from Vienna.
        FakePlatform platform;
        CEnvoyDoc saved(BuildDataFiles());
        // The document is first filled with the new-game state, so the saved file differs from it
        // only by the edits below.
        QVERIFY(saved.OnNewDocument(platform));
        saved.m_season = kFall;
        saved.m_year = 1905;
        const int vienna = saved.FindProvince("Vie");
        // Setting both the owner and the unit type to 0 empties the province of its unit.
        saved.m_provinces[vienna].unitOwner = 0;
        saved.m_provinces[vienna].unitType = 0;
        // The power's own unit count drops with it, so the total read back from the file is 22 - 1
        // = 21, as checked below.
        --saved.m_powers[7].unitCount;
        const QString path = m_folder.filePath(QStringLiteral("autumn.stc"));
        // This path is ASCII only, so toStdString gives the same bytes the disk uses; the next
        // test needs qt::FromQtFileName for a name that is not ASCII.
        QVERIFY(saved.OnSaveDocument(path.toStdString()));

        const auto frame = qt::StartEnvoy({path}, BuildDataFiles());
        QVERIFY(frame);
        QCOMPARE(ShownTitle(*frame), QStringLiteral("autumn.stc - Envoy"));
        QCOMPARE(frame->CaptionPane()->text(), QStringLiteral("Fall 1905"));
        QCOMPARE(frame->View().m_unitTotal, 21);
        QCOMPARE(frame->View().m_provinces[vienna].unitOwner, 0);
        // QList::value returns an empty string when the list is empty, so a missing entry fails
        // the comparison instead of reading out of range.
        QCOMPARE(frame->RecentFiles().value(0), path);
    }

    // A file name outside ASCII (in UTF-8 on the disk, as the system gives it) shows as it is:
    // in the title, the recent files and the question whether to save the game.
    void aGameNamedOutsideAsciiShowsItsName() {
        // The en dash and the umlauts are written as escapes, so the name does not depend on how
        // this source file is encoded.
        const QString name = QString::fromUtf8("Herbst 1901 \u2013 Zug \u00e4\u00f6\u00df.stc");
        const QString path = m_folder.filePath(name);
        FakePlatform platform;
        CEnvoyDoc saved(BuildDataFiles());
        QVERIFY(saved.OnNewDocument(platform));
        QVERIFY(saved.OnSaveDocument(qt::FromQtFileName(path)));
        // The directory listing must hold exactly this name, which shows that FromQtFileName's
        // conversion comes back unchanged.
        QVERIFY(QDir(m_folder.path()).entryList().contains(name));

        const auto frame = qt::StartEnvoy({path}, BuildDataFiles());
        QVERIFY(frame);
        QCOMPARE(ShownTitle(*frame), name + QStringLiteral(" - Envoy"));
        QCOMPARE(frame->RecentFiles().value(0), path);
        frame->View().m_year = 1902;
        // The year change is stored into the document so that it counts as modified; without this,
        // kNew would not ask whether to save.
        frame->View().StoreToDocument();
        // Answering Cancel leaves the game open; the watcher records each message box it answers.
        ModalWatcher watcher(QMessageBox::Cancel);
        frame->OnCommand(Command::kNew);
        QCOMPARE(watcher.seen.size(), 1u);
        QCOMPARE(watcher.seen[0].title, QStringLiteral("Envoy"));
        // The expected text puts the name in through arg, so it must appear in the question
        // exactly as it shows in the title.
        QCOMPARE(watcher.seen[0].text, QStringLiteral("Save changes to %1?").arg(name));
    }

    // The settings kept by an older version under its framework's names are taken over when
    // this version has none, once: from then on its own file counts.
    void olderSettingsAreTakenOverOnce() {
        QTemporaryDir home;
        // Both the old and the new settings files are written in the INI format, so this single
        // call sends both into home.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path());
        // Each call makes a new QSettings under the older organisation and application names; the
        // temporary is destroyed at the end of its statement, and QSettings writes its pending
        // values when it is destroyed.
        const auto oldSettings = [] {
            return std::make_unique<QSettings>(
                QSettings::IniFormat, QSettings::UserScope,
                QStringLiteral("Local AppWizard-Generated Applications"),
                QStringLiteral("Envoy Windows Application"));
        };
        oldSettings()->setValue(QStringLiteral("Recent File List/File1"), "/games/old.stc");
        oldSettings()->setValue(QStringLiteral("Settings/Rules"), "standard");

        qt::ConfigureApplication(*qApp);
        // After ConfigureApplication, a default-constructed QSettings must resolve to
        // Envoy/Envoy.ini under home.
        QCOMPARE(QSettings().fileName(), home.filePath(QStringLiteral("Envoy/Envoy.ini")));
        QCOMPARE(QSettings().value(QStringLiteral("Recent File List/File1")),
                 QVariant("/games/old.stc"));
        QCOMPARE(QSettings().value(QStringLiteral("Settings/Rules")), QVariant("standard"));

        // The older file now holds a different rule, but the new file already has values, so a
        // second ConfigureApplication copies nothing and "standard" stays.
        oldSettings()->setValue(QStringLiteral("Settings/Rules"), "classic");
        qt::ConfigureApplication(*qApp);
        QCOMPARE(QSettings().value(QStringLiteral("Settings/Rules")), QVariant("standard"));
        UseTemporarySettings(m_folder);
    }

    void missingStartFileEndsStartUpAfterItsMessage() {
        QTemporaryDir empty;
        ModalWatcher watcher;
        // The only data folder given is empty, so the start file is missing; start-up returns null
        // only after showing the one message checked below.
        const auto frame = qt::StartEnvoy({}, DataFiles({empty.path().toStdString()}));
        QVERIFY(!frame);
        QCOMPARE(watcher.seen.size(), 1u);
        QCOMPARE(watcher.seen[0].title, QStringLiteral("Envoy"));
        QCOMPARE(watcher.seen[0].text,
                 QStringLiteral("The file 'envoy._ps' wasn't found.\nPlease make sure this file "
                                "is located in the same folder as Envoy.exe"));
    }

    void unreadableFileArgumentEndsStartUp() {
        const QString path = m_folder.filePath(QStringLiteral("short.stc"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The four bytes written are not a game file the reader accepts, so opening it reports an
        // unexpected format rather than failing to open.
        file.write("\x03Syr", 4);
        file.close();
        ModalWatcher watcher;
        const QString none = m_folder.filePath(QStringLiteral("none.stc"));
        // Both starts fail, and the watcher records their messages in order: first the malformed
        // file, then the path that does not exist.
        QVERIFY(!qt::StartEnvoy({path}, BuildDataFiles()));
        QVERIFY(!qt::StartEnvoy({none}, BuildDataFiles()));
        QCOMPARE(watcher.seen.size(), 2u);
        QCOMPARE(watcher.seen[0].text, QStringLiteral("Unexpected file format.\n") + path);
        QCOMPARE(watcher.seen[1].text, QStringLiteral("Failed to open document.\n") + none);
    }

    // A folder or a device named as a game once ended the program with an exception.
    void folderOrDeviceGivenAsAGameFailsToOpen() {
        QVERIFY(QDir(m_folder.path()).mkdir(QStringLiteral("folder.stc")));
        const QString folder = m_folder.filePath(QStringLiteral("folder.stc"));
        ModalWatcher watcher;
        // A directory with a game's extension must fail at start-up just as it fails later through
        // OpenGame.
        QVERIFY(!qt::StartEnvoy({folder}, BuildDataFiles()));
        const auto frame = qt::StartEnvoy({}, BuildDataFiles());
        QVERIFY(frame);
        QVERIFY(!frame->OpenGame(folder));
        // A device that opens but never ends must also fail, with the same message as the folder.
        QVERIFY(!frame->OpenGame(QStringLiteral("/dev/zero")));
        QCOMPARE(watcher.seen.size(), 3u);
        // Each pair matches a recorded message to the path that its text must end with, after the
        // newline.
        for (const auto& [seen, file] :
             {std::pair(watcher.seen[0], folder), std::pair(watcher.seen[1], folder),
              std::pair(watcher.seen[2], QStringLiteral("/dev/zero"))}) {
            QCOMPARE(seen.text, QStringLiteral("Failed to open document.\n") + file);
        }
        // The failed opens leave the new game in place, and the folder is not added to the recent
        // files.
        QCOMPARE(ShownTitle(*frame), QStringLiteral("Untitled - Envoy"));
        QVERIFY(frame->RecentFiles().indexOf(folder) < 0);
    }
};

}  // namespace envoy::testing

// QTEST_MAIN creates the application object and runs the private slots in the order they are
// declared, with initTestCase first.
QTEST_MAIN(envoy::testing::StartupTest)
#include "startup_test.moc"
