// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up and memory from outside. On the X server this runs on, spawns a
// program, watches the screen until the frame of interest shows, waits a
// moment, reads the program's resident memory and ends it. The program, the
// bare window and the bare window with a line of text take turns, so all
// see the same machine.
//
// Usage: startup_probe RUNS TERNAVIK BARE_WINDOW
#include "bare_window_color.h"
#include "proc_status.h"

#include "form1/design_colors.h"
#include "form1/form1.h"
#include "sound_cue_player.h"
#include "widgets/click_label.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

class SilentCues final : public SoundCuePlayer {
public:
    void PlaySoundCue(SoundCue) override {}
    CueStart LatestCueStart() const override { return CueStart::Never; }
};

struct Target {
    const char* name;
    std::vector<std::string> command;
    QRect watched; // on screen
    std::function<bool(const QImage&)> shown;
};

bool HasPixel(const QImage& image, const QRect& area, QRgb color)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == color)
                return true;
    return false;
}

bool AllPixels(const QImage& image, QRgb color)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != color)
                return false;
    return true;
}

QImage Grab(const QRect& area)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

pid_t Spawn(const std::vector<std::string>& command)
{
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const Clock::time_point deadline = Clock::now() + limit;
    while (!condition()) {
        if (Clock::now() > deadline)
            return false;
        QThread::usleep(500);
    }
    return true;
}

// One start: milliseconds to the frame and resident KiB a second later.
bool Measure(const Target& target, double& milliseconds, long& residentKiB)
{
    // A window of the last run may take a moment to leave the screen.
    if (!WaitUntil([&] { return !target.shown(Grab(target.watched)); }, std::chrono::seconds(5))) {
        std::fprintf(stderr, "%s: the watched area shows the frame before the start\n", target.name);
        return false;
    }
    const Clock::time_point start = Clock::now();
    const pid_t pid = Spawn(target.command);
    if (pid < 0) {
        std::fprintf(stderr, "%s: cannot start %s\n", target.name, target.command[0].c_str());
        return false;
    }
    bool exited = false;
    const bool shown = WaitUntil(
        [&] {
            exited = waitpid(pid, nullptr, WNOHANG) != 0;
            return exited || target.shown(Grab(target.watched));
        },
        std::chrono::seconds(30));
    milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (!shown || exited) {
        std::fprintf(stderr, "%s: %s\n", target.name, exited ? "ended before its frame showed" : "no frame in 30 s");
        if (!exited) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        return false;
    }
    QThread::sleep(1);
    residentKiB = ResidentKiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: startup_probe RUNS TERNAVIK BARE_WINDOW\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);

    // An unshown window of the same design tells where the program will
    // put itself and its two terms.
    SilentCues silent;
    const TForm1 layout(silent);
    const QRect form = layout.geometry();
    const QRect firstTerm = layout.Ui().ElsoTag->geometry().translated(form.topLeft());
    const QRect secondTerm = layout.Ui().MasodikTag->geometry().translated(form.topLeft());
    const QRect terms = firstTerm.united(secondTerm);
    // White is the terms' colour; both carry at least one digit.
    const Target program{"ternavik", {argv[2]}, terms, [=](const QImage& image) {
                             const QPoint origin = terms.topLeft();
                             return HasPixel(image, firstTerm.translated(-origin), DesignColor::White) &&
                                 HasPixel(image, secondTerm.translated(-origin), DesignColor::White);
                         }};

    const QSize bareSize(form.width(), TForm1::kWindowHeightSmallRange);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect bareCentre(screen.center() - QPoint(8, 8), QSize(16, 16));
    const auto bareShown = [](const QImage& image) { return AllPixels(image, kBareWindowColor); };
    const std::string width = std::to_string(bareSize.width());
    const std::string height = std::to_string(bareSize.height());
    const Target bare{"bare", {argv[3], width, height}, bareCentre, bareShown};
    const Target bareText{"bare_text", {argv[3], width, height, "Ternavik 10-es számkör"}, bareCentre, bareShown};

    for (int run = 0; run < runs; ++run) {
        // Taking turns in every order spreads any drift of the load.
        std::array<const Target*, 3> order = {&program, &bare, &bareText};
        std::rotate(order.begin(), order.begin() + run % 3, order.end());
        for (const Target* target : order) {
            double milliseconds = 0;
            long residentKiB = 0;
            if (!Measure(*target, milliseconds, residentKiB))
                return 1;
            std::printf("%s startup_ms %.1f rss_kib %ld\n", target->name, milliseconds, residentKiB);
            std::fflush(stdout);
        }
    }
    return 0;
}
