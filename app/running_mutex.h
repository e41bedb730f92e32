// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Windows only: marks the process as a running Ternavik for as long as it
// lives, by a named mutex the installer and uninstaller look for, so that
// they never replace the files of a program in use.
void HoldRunningMutex();
