// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill_state.h"

#include <gtest/gtest.h>

#include <string>

// Names a parameterised test after its row's `name` field.
struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        return info.param.name;
    }
};

// "upTo10", "upTo20", "upTo100".
struct RangeName {
    std::string operator()(const ::testing::TestParamInfo<NumberRange>& info) const
    {
        return "upTo" + std::to_string(static_cast<int>(info.param));
    }
};
