// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Where the sound worker plays: a device it opens for a while and closes
// again. Used from one thread only.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Opens the current default device, playing silence; false when it
    // fails. May block as long as a sound server takes to answer.
    virtual bool Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // True when the open device has gone away; it stays silent until closed.
    virtual bool IsLost() const = 0;

    // Plays `clip` from its start, cutting short what plays; `clip` must
    // stay alive and unchanged while the device is open. `started` is called
    // (on any thread) as the clip's first samples go to the device.
    virtual void Play(const std::vector<std::int16_t>& clip, std::function<void()> started) = 0;
    // Samples of the playing clip not yet handed to the device; 0 when
    // silent.
    virtual std::size_t SamplesLeft() const = 0;
};
