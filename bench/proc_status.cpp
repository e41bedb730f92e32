// SPDX-License-Identifier: GPL-3.0-or-later

#include "proc_status.h"

#include <fstream>
#include <string>

long ResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string field;
    // Each line's first token is its field name; ignore skips the rest of that line, up to 4096
    // characters, before the next token is read.
    while (status >> field) {
        if (field == "VmRSS:") {
            long kib = -1;
            status >> kib;
            return kib;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}
