// The program killed after orders were entered at the keyboard, and started again: its game and
// the orders come back when the user says Recover, and a save then keeps them.
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStatusBar>

#include "app/qt_text.h"
#include "game/command_ids.h"
#include "game/game_file.h"
#include "qt_support.h"
#include "recovery/recovery_copy.h"

namespace envoy::testing {
namespace {

// Twenty orders as the keyboard enters them: three letters click a province, "+" is Supports,
// a unit named twice holds.
const QString kTypedOrders = QStringLiteral(
    "viegal"
    "budser"
    "tritri"
    "lonnth"
    "edinrg"
    "livyor"
    "parbur"
    "marspa"
    "bremat"
    "berkie"
    "munruh"
    "kieden"
    "romapu"
    "ven+romapu"
    "napion"
    "mosukr"
    "warsil"
    "sevbla"
    "conbul"
    "ankarm");
const std::vector<std::string> kOrderLines = {
    "Vie - Gal", "Bud - Ser", "Tri H",     "Lon - Nth", "Edi - Nrg", "Liv - Yor", "Par - Bur",
    "Mar - Spa", "Bre - MAt", "Ber - Kie", "Mun - Ruh", "Kie - Den", "Rom - Apu", "Ven S Rom - Apu",
    "Nap - Ion", "Mos - Ukr", "War - Sil", "Sev - Bla", "Con - Bul", "Ank - Arm",
};

// The orders of the recovery copies in the folder that hold a game of the file.
std::size_t OrdersRecovered(const QString& folder) {
    std::size_t most = 0;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.stc")}, QDir::Files)) {
        CEnvoyDoc copy(BuildDataFiles());
        if (RecoverGame(copy, qt::FromQtFileName(folder + QLatin1Char('/') + name)) ==
            OpenResult::Ok) {
            most = std::max(most, copy.EnteredOrders().size());
        }
    }
    return most;
}

}  // namespace

class CrashRecoveryTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    QString Game() const { return m_folder.filePath(QStringLiteral("game.stc")); }
    QString RecoveryFolder() const {
        return m_folder.filePath(QStringLiteral("data/Envoy/Envoy/recovery"));
    }

private slots:
    void initTestCase() {
        UseTemporarySettings(m_folder);
        qputenv("HOME", QFile::encodeName(m_folder.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.filePath(QStringLiteral("config"))));
        const auto start = ReadFileBytes(*BuildDataFiles().Find(kStartPositionFile));
        QVERIFY(start && WriteFileAtomically(qt::FromQtFileName(Game()), *start));
    }

    void killedAfterEnteringOrdersTheOrdersAreRecovered() {
        // The program as a user starts it, the orders typed into its map, then killed.
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("ENVOY_TYPED_KEYS"), kTypedOrders);
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ENVOY_PROGRAM), {Game()});
        QVERIFY(program.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(OrdersRecovered(RecoveryFolder()), kOrderLines.size(), 30000);
        ::kill(static_cast<pid_t>(program.processId()), SIGKILL);
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);
        QCOMPARE(QDir(RecoveryFolder()).entryList(QDir::Files).size(), 1);

        // Started again: the question, answered Recover as a user does.
        auto frame = qt::StartEnvoy({}, BuildDataFiles());
        QVERIFY(frame);
        QString listing;
        QTimer answer;
        connect(&answer, &QTimer::timeout, [&listing] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) {
                return;
            }
            listing = box->text();
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == QStringLiteral("Recover")) {
                    QTest::mouseClick(button, Qt::LeftButton);
                }
            }
        });
        answer.start(5);
        QVERIFY(frame->OfferRecovery());
        answer.stop();
        QVERIFY2(listing.contains(QStringLiteral("game.stc, Spring 1901, 20 orders entered")),
                 qPrintable(listing));

        auto& view = frame->View();
        QCOMPARE(frame->Document().PathName(), qt::FromQtFileName(Game()));
        QVERIFY(frame->isWindowModified());
        QVERIFY(frame->Action(Command::kSave)->isEnabled());
        QCOMPARE(std::vector<std::string>(view.m_orderLines.begin() + 1,
                                          view.m_orderLines.begin() + 1 + view.m_orderCount),
                 kOrderLines);

        // Saved, the copies are gone and the file holds the orders.
        QVERIFY(frame->SaveGame(Game()));
        Idle();
        QCOMPARE(QDir(RecoveryFolder()).entryList(QDir::Files), QStringList());
        CEnvoyDoc reopened(BuildDataFiles());
        QCOMPARE(reopened.OnOpenDocument(qt::FromQtFileName(Game())), OpenResult::Ok);
        QCOMPARE(reopened.EnteredOrders().size(), kOrderLines.size());
    }
};

}  // namespace envoy::testing

QTEST_MAIN(envoy::testing::CrashRecoveryTest)
#include "crash_recovery_test.moc"
