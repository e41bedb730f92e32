// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

// Resident set size of a process in KiB, from /proc/<pid>/status; -1 when
// the process or the field is gone.
long ResidentKiB(pid_t pid);
