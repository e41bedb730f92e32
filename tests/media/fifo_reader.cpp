// SPDX-License-Identifier: GPL-3.0-or-later

#include "fifo_reader.h"

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

FifoReader::FifoReader(QByteArray path, Options options)
    : m_path(std::move(path))
    , m_options(options)
    , m_paused(options.Paused)
    , m_thread([this](const std::stop_token& stop) { Read(stop); })
{
}

QByteArray FifoReader::Finish()
{
    // Asking the thread to stop does not end it at once: Read keeps draining until read() reports
    // no writer (0) or kLimit passes, so Finish can block for up to the rest of the 20 s.
    m_thread.request_stop();
    if (m_thread.joinable())
        m_thread.join();
    const std::lock_guard lock(m_mutex);
    return m_read;
}

void FifoReader::Read(const std::stop_token& stop)
{
    using Clock = std::chrono::steady_clock;
    // The limit is taken before the OpenAfter sleep, so that delay counts against kLimit as well.
    const Clock::time_point limit = Clock::now() + kLimit;
    std::this_thread::sleep_for(m_options.OpenAfter);
    // O_NONBLOCK makes opening a FIFO for reading return at once, even with no writer yet; this
    // open is also what lets the driver's own open proceed.
    const int fd = open(m_path.constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return;
    m_opened = true;
#ifdef F_SETPIPE_SZ
    // F_SETPIPE_SZ can fail (for example, past the system's pipe limit); Sized() then reports
    // false.
    m_sized = m_options.PipeBytes == 0 || fcntl(fd, F_SETPIPE_SZ, m_options.PipeBytes) >= 0;
#else
    m_sized = m_options.PipeBytes == 0;
#endif
    char buffer[4096];
    while (Clock::now() < limit) {
        const bool stopping = stop.stop_requested();
        // A stop request overrides the pause, so a paused reader that is finishing still drains
        // what the writer left in the pipe.
        const ssize_t got = m_paused && !stopping ? -1 : read(fd, buffer, sizeof buffer);
        if (got > 0) {
            const std::lock_guard lock(m_mutex);
            m_read.append(buffer, got);
            continue;
        }
        // 0: no writer, not yet or no longer; -1 (EAGAIN): one with nothing
        // written yet.
        if (got == 0 && stopping)
            break;
        // The short nap keeps the loop from spinning while there is no writer or nothing has been
        // written.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    close(fd);
}
