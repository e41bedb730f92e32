// SPDX-License-Identifier: GPL-3.0-or-later

#include "running_mutex.h"

#include <windows.h>

void HoldRunningMutex()
{
    // Never closed: Windows lets go of it when the process ends, however it
    // ends. Without it the program still runs; only the installer cannot
    // tell that it does.
    CreateMutexW(nullptr, FALSE, TERNAVIK_RUNNING_MUTEX);
}
