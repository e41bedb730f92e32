// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill_state.h"

class RandomSource;

// The sum is drawn first and then split, so every sum in 1..N is equally
// likely; one term may be 0, never both.
Problem GenerateAdditionProblem(RandomSource& random, NumberRange range);

// Both terms in 1..N, redrawn until the first is not smaller than the second.
Problem GenerateSubtractionProblem(RandomSource& random, NumberRange range);

// Counts the problem, draws it with the generator of `mode` and makes it the
// current one. Returns it for the window to show.
Problem GenerateProblem(DrillState& state, RandomSource& random, DrillMode mode, NumberRange range);
