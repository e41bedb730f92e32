// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

// Reads what SDL's disk driver writes into a FIFO, on a thread of its own.
// The driver's open waits for a reader, so a test picks when the device opens
// by when this one opens. It never holds a test up: it opens without waiting
// for a writer, ends once stopped and the writer has gone (or at its limit
// in any case), and going stops and joins it.
class FifoReader {
public:
    struct Options {
        std::chrono::milliseconds OpenAfter{0};
        // The pipe's buffer, in bytes; 0 keeps the system's.
        int PipeBytes = 0;
        // Opens, but reads nothing until resumed: a sink that hangs.
        bool Paused = false;
    };
    // However a test goes, the thread ends by then.
    static constexpr std::chrono::seconds kLimit{20};

    FifoReader(QByteArray path, Options options);

    void Resume() { m_paused = false; }
    // Waits until the writer has gone (or the limit) and returns all read.
    QByteArray Finish();
    bool Opened() const { return m_opened; }
    // False when the buffer could not be made the size asked for.
    bool Sized() const { return m_sized; }

private:
    void Read(const std::stop_token& stop);

    QByteArray m_path;
    Options m_options;
    std::atomic<bool> m_paused;
    std::atomic<bool> m_opened = false;
    std::atomic<bool> m_sized = false;
    std::mutex m_mutex;
    QByteArray m_read;
    // Last: started once everything it reads is made.
    std::jthread m_thread;
};
