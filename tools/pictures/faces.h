// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Writes the four 200x100 oval faces as baseline JPEGs into `directory`.
// False, with a message on stderr, when one cannot be written.
bool WriteFaces(const QString& directory);
