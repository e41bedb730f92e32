// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;
struct Form1Controls;

// The names screen readers give the window's controls where their own text
// or hint says too little: each read-out with its caption, the journal, the
// time controls.
void NameForAssistiveTools(QWidget& form, const Form1Controls& controls);
