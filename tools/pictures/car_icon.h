// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Writes the 32x32 16-colour car as a 4-bit .ico with a transparency mask.
// False, with a message on stderr, when the file cannot be written.
bool WriteCarIcon(const QString& path);
