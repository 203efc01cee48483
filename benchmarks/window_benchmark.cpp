// Times the commands of the real main window, offscreen, from the command to the end of the
// paints it causes: wall and CPU time of each, their median and 90th percentile. Start-up is
// timed in child processes, paired with a bare window of the same widgets, because loading the
// libraries and the first paint are what a user waits for.
//
//   envoy_window_benchmarks [--repeat N] [--startup-pairs N] [--only TEXT]
//
// --only times the commands whose name contains the text (and no start-up), for a profiler.
//
// A command is a name and a function; Run() times any of them, so Back, Forward and Go to This
// Step on long games (played in-process by the batch code from a fixed seed) fit in the same
// table.
#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/command_table.h"
#include "app/envoy_app.h"
#include "app/main_frame.h"
#include "app/map_widget.h"
#include "full_season.h"
#include "long_game.h"

namespace envoy::bench {
namespace {

double Seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto index =
        static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

// Resident memory of the process, in megabytes.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// Lets the window handle what the command posted, the paints among them.
void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

struct Timing {
    std::vector<double> wall;
    std::vector<double> cpu;
};

void Report(const std::string& name, const Timing& timing) {
    std::printf("%-34s %8.2f %8.2f %8.2f %8.2f   (%zu runs)\n", name.c_str(),
                Percentile(timing.wall, 0.5) * 1e3, Percentile(timing.wall, 0.9) * 1e3,
                Percentile(timing.cpu, 0.5) * 1e3, Percentile(timing.cpu, 0.9) * 1e3,
                timing.wall.size());
}

// Times `command` followed by the paints it causes, `repeat` times; `between` runs untimed
// before each.
struct Options {
    int repeat = 30;
    int pairs = 10;
    std::string only;  // times only the commands whose name contains it
};

void Run(const Options& options, const std::string& name, const std::function<void()>& command,
         const std::function<void()>& between = {}) {
    if (name.find(options.only) == std::string::npos) {
        return;
    }
    Timing timing;
    for (int i = 0; i < options.repeat; ++i) {
        if (between) {
            between();
            Settle();
        }
        const double wall = Seconds(CLOCK_MONOTONIC);
        const double cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        command();
        Settle();
        timing.cpu.push_back(Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu);
        timing.wall.push_back(Seconds(CLOCK_MONOTONIC) - wall);
    }
    Report(name, timing);
}

void TimeWindowCommands(const Options& options) {
    const auto frame = qt::StartEnvoy({}, DataFiles({std::filesystem::path(ENVOY_BUILD_DATA_DIR)}));
    if (!frame) {
        std::fprintf(stderr, "the start position is missing: build the envoy_data target\n");
        std::exit(1);
    }
    SetUpPosition(frame->View());
    EnterFullSeason(frame->View());
    frame->activateWindow();
    Settle();
    qt::CMapView* map = frame->MapView();
    const double atActualSize = ResidentMegabytes();

    std::printf("%-34s %8s %8s %8s %8s   (ms)\n", "command", "wall", "wall p90", "CPU", "CPU p90");
    Run(options, "Show Orders (toggle)", [&] { frame->OnCommand(qt::kViewShowOrders); });
    Run(
        options, "Zoom In 100 % -> 125 %", [&] { map->Zoom(1.25); }, [&] { map->Zoom(1.0); });
    Run(
        options, "Zoom Out 125 % -> 100 %", [&] { map->Zoom(1.0); }, [&] { map->Zoom(1.25); });
    Run(
        options, "Zoom In 300 % -> 400 %", [&] { map->Zoom(4.0); }, [&] { map->Zoom(3.0); });
    Run(
        options, "Zoom Out 400 % -> 300 %", [&] { map->Zoom(3.0); }, [&] { map->Zoom(4.0); });
    Run(
        options, "Zoom Out 100 % -> 50 %", [&] { map->Zoom(0.5); }, [&] { map->Zoom(1.0); });
    map->Zoom(4.0);
    Settle();
    const double atLargest = ResidentMegabytes();
    std::printf("resident memory: %.1f MB at 100 %%, %.1f MB at 400 %% (%.2fx)\n", atActualSize,
                atLargest, atLargest / atActualSize);
    frame->Document().SetModifiedFlag(false);
}

// Closes whatever modal window a command opens (the Results of an adjudication stepped over, a
// question): a benchmark offscreen has nobody to close it, and its nested loop would wait forever.
// Timers fire inside that loop too.
class ModalCloser {
public:
    ModalCloser() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++m_closed;
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    box->done(QMessageBox::No);
                } else {
                    modal->close();
                }
            }
        });
        m_timer.start(5);
    }
    int Closed() const { return m_closed; }

private:
    QTimer m_timer;
    int m_closed = 0;
};

// Counts the paints of a widget, to show which commands of a burst were drawn.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int Take() { return std::exchange(m_paints, 0); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        m_paints += event->type() == QEvent::Paint ? 1 : 0;
        return QObject::eventFilter(watched, event);
    }

private:
    int m_paints = 0;
};

// Back, Forward, Go to This Step and a held Ctrl+Z on a game played `seasons` seasons, opened in
// the window as a user opens the file.
void TimeLongGame(const Options& options, int seasons) {
    const QTemporaryDir folder;
    const auto file = std::filesystem::path(folder.path().toStdString()) / "long.stc";
    if (!WriteLongGame(file, seasons, RuleSet::kClassic)) {
        std::fprintf(stderr, "the long game could not be written\n");
        std::exit(1);
    }
    const auto frame = qt::StartEnvoy({}, DataFiles({std::filesystem::path(ENVOY_BUILD_DATA_DIR)}));
    const ModalCloser closer;
    const QString path = QString::fromStdString(file.string());
    const std::string games = std::to_string(seasons) + " seasons";
    frame->OpenGame(path);  // whether or not the opening is timed
    Run(options, "Open (" + games + ")", [&] { frame->OpenGame(path); });
    auto& history = frame->Document().History();
    std::printf("  %d history steps, %.2f MB file\n", history.StepCount(),
                static_cast<double>(std::filesystem::file_size(file)) / 1048576.0);
    const auto toEnd = [&] { frame->View().GoToHistoryPosition(history.StepCount()); };
    for (const double scale : {1.0, 4.0}) {
        frame->MapView()->Zoom(scale);
        const std::string at = games + ", " + std::to_string(static_cast<int>(scale * 100)) + " %";
        toEnd();
        Settle();
        Run(options, "Back (" + at + ")", [&] { frame->OnCommand(Command::kBack); });
        Run(options, "Forward (" + at + ")", [&] { frame->OnCommand(Command::kForward); });
        int step = 0;
        Run(options, "Go to This Step (" + at + ")", [&] {
            step = (step + 97) % (history.StepCount() + 1);
            frame->View().GoToHistoryPosition(step);
        });
    }
    frame->MapView()->Zoom(1.0);
    toEnd();
    Settle();
    const int steps = std::min(200, history.StepCount());
    Options once = options;
    once.repeat = 1;
    const std::string over = std::to_string(steps) + " steps (" + games + ")";
    PaintCounter paints(*frame->MapView()->Canvas());
    Run(once, "Back, each drawn, over " + over, [&] {
        for (int i = 0; i < steps; ++i) {
            frame->OnCommand(Command::kBack);
            QCoreApplication::processEvents();
        }
    });
    std::printf("  %d paints of the map\n", paints.Take());
    toEnd();
    frame->activateWindow();  // a shortcut reaches only the active window
    Settle();
    paints.Take();
    // A held key repeats faster than the steps are handled: the presses wait in the queue, as
    // the window system delivers them, and go through the shortcut as a user's would.
    Run(once, "Ctrl+Z held over " + over, [&] {
        for (int i = 0; i < steps; ++i) {
            QCoreApplication::postEvent(
                frame->MapView()->Canvas(),
                new QKeyEvent(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier, QString(), true));
        }
    });
    std::printf("  %d paints of the map, back %d steps\n", paints.Take(),
                history.StepCount() - history.Cursor());
    std::printf("  %d modal windows closed\n", closer.Closed());
    frame->Document().SetModifiedFlag(false);
}

// A child process: the window of the kind named, shown; prints the process's CPU time at its
// first paint.
int StartupChild(const std::string& kind, int argc, char** argv) {
    QApplication application(argc, argv);
    std::unique_ptr<QMainWindow> window;
    if (kind == "envoy") {
        qt::ConfigureApplication(application);
        window = qt::StartEnvoy({}, DataFiles({std::filesystem::path(ENVOY_BUILD_DATA_DIR)}));
    } else {
        // The bare window of the same widgets: a menu, a tool bar, a status bar and a label.
        window = std::make_unique<QMainWindow>();
        window->menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&New"));
        window->addToolBar(QStringLiteral("Toolbar"))->addAction(QStringLiteral("New"));
        window->statusBar()->showMessage(QStringLiteral("Ready"));
        window->setCentralWidget(new QLabel(QStringLiteral("map")));
        window->resize(680, 725);
        window->show();
    }
    Settle();
    window->repaint();
    std::printf("%.6f\n", Seconds(CLOCK_PROCESS_CPUTIME_ID));
    return 0;
}

void TimeStartup(const char* self, int pairs) {
    Timing envoy;
    Timing bare;
    for (int i = 0; i < pairs; ++i) {
        for (const char* kind : {"envoy", "bare"}) {
            QProcess child;
            const double wall = Seconds(CLOCK_MONOTONIC);
            child.start(QString::fromLocal8Bit(self),
                        {QStringLiteral("--startup-child"), QString::fromLatin1(kind)});
            child.waitForFinished(-1);
            const double elapsed = Seconds(CLOCK_MONOTONIC) - wall;
            const double cpu = child.readAllStandardOutput().trimmed().toDouble();
            Timing& timing = *kind == 'e' ? envoy : bare;
            timing.wall.push_back(elapsed);
            timing.cpu.push_back(cpu);
        }
    }
    Report("Start-up to first paint (Envoy)", envoy);
    Report("Start-up to first paint (bare)", bare);
    std::vector<double> ratios;
    for (std::size_t i = 0; i < envoy.cpu.size(); ++i) {
        ratios.push_back(envoy.cpu[i] / bare.cpu[i]);
    }
    std::printf("start-up CPU, Envoy / bare window: median %.2f, p90 %.2f\n",
                Percentile(ratios, 0.5), Percentile(ratios, 0.9));
}

}  // namespace
}  // namespace envoy::bench

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    envoy::bench::Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const std::string value = argv[i + 1];
        if (option == "--startup-child") {
            return envoy::bench::StartupChild(value, argc, argv);
        }
        if (option == "--only") {
            options.only = value;
            options.pairs = 0;
        } else {
            (option == "--repeat" ? options.repeat : options.pairs) =
                std::max(1, std::atoi(value.c_str()));
        }
    }
    // The settings of a run, the children's too, stay out of the user's own.
    const QTemporaryDir settings;
    setenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit().constData(), 1);
    {
        QApplication application(argc, argv);
        envoy::qt::ConfigureApplication(application);
        envoy::bench::TimeWindowCommands(options);
        for (const int seasons : {200, 1000}) {
            envoy::bench::TimeLongGame(options, seasons);
        }
    }
    if (options.pairs > 0) {
        envoy::bench::TimeStartup(argv[0], options.pairs);
    }
    return 0;
}
