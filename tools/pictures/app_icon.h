// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Writes the application icon as ternavik-<size>.png for each usual size
// into `directory`, and as ternavik.ico for Windows. False, with a message on stderr, on a write error.
bool WriteAppIcons(const QString& directory);
