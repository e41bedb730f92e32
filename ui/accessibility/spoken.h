// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Why a screen reader is told something where the child is. A platform that
// can tell them apart delivers each kind in a way of its own.
enum class SpokenKind {
    Problem, // a new problem, posed
    Verdict, // what became of an answer, then the next problem
    TimeOut, // the allowance ran out, then the problem again
    Reset,   // the counters were reset, the problem again
    Range,   // the range of numbers switched
};

struct Spoken {
    SpokenKind Kind = SpokenKind::Problem;
    QString Words;

    bool operator==(const Spoken&) const = default;
};
