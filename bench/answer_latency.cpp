// SPDX-License-Identifier: GPL-3.0-or-later

// Enter to the next problem painted, answer after answer, in the real
// window on the real platform (run it on an X server).
#include "driven_window.h"
#include "percentile.h"

#include <QApplication>

#include <cstdint>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int answers = arguments.size() > 1 ? arguments[1].toInt() : 1000;
    DrivenWindow window;
    // Glyph and pixmap caches fill on the first answers; they are not timed.
    for (int i = 0; i < 50; ++i)
        window.Answer();
    std::vector<std::int64_t> latencies;
    latencies.reserve(static_cast<std::size_t>(answers));
    for (int i = 0; i < answers; ++i)
        latencies.push_back(window.Answer());
    std::printf("answers %d p50_us %.1f p99_us %.1f max_us %.1f\n", answers, Percentile(latencies, 0.50) / 1e3,
                Percentile(latencies, 0.99) / 1e3, Percentile(latencies, 1.0) / 1e3);
    return 0;
}
