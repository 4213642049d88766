#pragma once
// A game code the tests play, from its text: a code that does not read
// fails the test.

#include "rules/game_code.h"

#include <QString>
#include <gtest/gtest.h>

inline rules::GameCode codeOf(const char* text)
{
    const rules::CodeReading reading = rules::readCode(QString::fromLatin1(text));
    EXPECT_EQ(reading.problem, rules::CodeProblem::None) << text;
    return reading.code.value_or(rules::GameCode{});
}
