// Start-up: a new game, a game named on the command line, and the failures that end it.
#include <QDir>
#include <QFile>
#include <QLabel>

#include "app/build_bar.h"
#include "app/main_frame.h"
#include "fakes/fake_platform.h"
#include "qt_support.h"

namespace envoy::testing {

class StartupTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_folder;

private slots:
    void initTestCase() { UseTemporarySettings(m_folder); }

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
        QCOMPARE(frame->View().m_unitTotal, 22);
        QCOMPARE(frame->View().m_mode, std::string("GETMOVE"));
        QCOMPARE(frame->CaptionPane()->text(), QStringLiteral("Spring 1901"));
        QVERIFY(!frame->BuildBar()->isVisible());
        QVERIFY(!frame->Document().IsModified());
    }

    void fileArgumentOpensThatGame() {
        // A game of Fall 1905 with the Austrian army gone from Vienna.
        FakePlatform platform;
        CEnvoyDoc saved(BuildDataFiles());
        QVERIFY(saved.OnNewDocument(platform));
        saved.m_season = kFall;
        saved.m_year = 1905;
        const int vienna = saved.FindProvince("Vie");
        saved.m_provinces[vienna].unitOwner = 0;
        saved.m_provinces[vienna].unitType = 0;
        --saved.m_powers[7].unitCount;
        const QString path = m_folder.filePath(QStringLiteral("autumn.stc"));
        QVERIFY(saved.OnSaveDocument(path.toStdString()));

        const auto frame = qt::StartEnvoy({path}, BuildDataFiles());
        QVERIFY(frame);
        QCOMPARE(ShownTitle(*frame), QStringLiteral("autumn.stc - Envoy"));
        QCOMPARE(frame->CaptionPane()->text(), QStringLiteral("Fall 1905"));
        QCOMPARE(frame->View().m_unitTotal, 21);
        QCOMPARE(frame->View().m_provinces[vienna].unitOwner, 0);
        QCOMPARE(frame->RecentFiles().value(0), path);
    }

    void missingStartFileEndsStartUpAfterItsMessage() {
        QTemporaryDir empty;
        ModalWatcher watcher;
        const auto frame = qt::StartEnvoy({}, DataFiles({empty.path().toStdString()}));
        QVERIFY(!frame);
        QCOMPARE(watcher.seen.size(), 1u);
        QCOMPARE(watcher.seen[0].title, QStringLiteral("Envoy Windows Application"));
        QCOMPARE(watcher.seen[0].text,
                 QStringLiteral("The file 'envoy._ps' wasn't found.\nPlease make sure this file "
                                "is located in the same folder as Envoy.exe"));
    }

    void unreadableFileArgumentEndsStartUp() {
        const QString path = m_folder.filePath(QStringLiteral("short.stc"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\x03Syr", 4);
        file.close();
        ModalWatcher watcher;
        const QString none = m_folder.filePath(QStringLiteral("none.stc"));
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
        QVERIFY(!qt::StartEnvoy({folder}, BuildDataFiles()));
        const auto frame = qt::StartEnvoy({}, BuildDataFiles());
        QVERIFY(frame);
        QVERIFY(!frame->OpenGame(folder));
        QVERIFY(!frame->OpenGame(QStringLiteral("/dev/zero")));
        QCOMPARE(watcher.seen.size(), 3u);
        for (const auto& [seen, file] :
             {std::pair(watcher.seen[0], folder), std::pair(watcher.seen[1], folder),
              std::pair(watcher.seen[2], QStringLiteral("/dev/zero"))}) {
            QCOMPARE(seen.text, QStringLiteral("Failed to open document.\n") + file);
        }
        QCOMPARE(ShownTitle(*frame), QStringLiteral("Untitled - Envoy"));
        QVERIFY(frame->RecentFiles().indexOf(folder) < 0);
    }
};

}  // namespace envoy::testing

QTEST_MAIN(envoy::testing::StartupTest)
#include "startup_test.moc"
