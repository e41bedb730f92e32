// SPDX-License-Identifier: GPL-3.0-or-later

// One long practice run in-process: does answering slow down or memory
// grow as the journal fills? Run it on the offscreen platform.
#include "driven_window.h"
#include "percentile.h"
#include "proc_status.h"

#include <QApplication>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

// Prints a block's mean and median in microseconds; main allows no fewer than 2000 answers, so
// neither block it passes is empty and the division never meets zero.
void PrintBlock(const char* name, const std::vector<std::int64_t>& nanoseconds)
{
    const double total = static_cast<double>(std::accumulate(nanoseconds.begin(), nanoseconds.end(), std::int64_t{0}));
    std::printf("%s_mean_us %.1f %s_p50_us %.1f\n", name, total / static_cast<double>(nanoseconds.size()) / 1e3, name,
                static_cast<double>(Percentile(nanoseconds, 0.5)) / 1e3);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int answers = arguments.size() > 1 ? arguments[1].toInt() : 100000;
    const int block = 1000;
    // With fewer than 2000 answers the first and last blocks would overlap or come up short, and
    // comparing them would say nothing.
    if (answers < 2 * block) {
        std::fprintf(stderr, "at least %d answers\n", 2 * block);
        return 2;
    }
    DrivenWindow window;
    // Read once the window is built and active, so the start figure already holds Qt and the form,
    // and growth shows only what answering adds.
    const long startKiB = ResidentKiB(getpid());
    std::vector<std::int64_t> first;
    std::vector<std::int64_t> last;
    for (int i = 0; i < answers; ++i) {
        const std::int64_t elapsed = window.Answer();
        // With the default 100000 answers, answers 0 to 999 go to first and 99000 to 99999 go to
        // last; the rest are timed but not kept.
        if (i < block)
            first.push_back(elapsed);
        else if (i >= answers - block)
            last.push_back(elapsed);
        // Progress goes to stderr every 10000 answers, which leaves stdout to the final figures
        // alone.
        if ((i + 1) % 10000 == 0)
            std::fprintf(stderr, "%d answers, %ld KiB resident\n", i + 1, ResidentKiB(getpid()));
    }
    const long endKiB = ResidentKiB(getpid());
    std::printf("answers %d\n", answers);
    PrintBlock("first", first);
    PrintBlock("last", last);
    std::printf("rss_start_kib %ld rss_end_kib %ld\n", startKiB, endKiB);
    return 0;
}
