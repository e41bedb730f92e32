// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;
class QWidget;

// Asks "Egészen biztos vagy benne, hogy kilépsz ?" in a modal box centred on
// the screen. True for "&Igen" (or Enter); "&Nem", Esc and the box's close
// button all mean no.
bool ConfirmExit(QWidget& parent);

// The error box of an answer that is no number, centred on the screen.
void ShowConversionError(QWidget& parent, const QString& caption, const QString& message);
