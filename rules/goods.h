#pragma once
// The three goods of the supply shop: sugar by the hg, yeast by the pack,
// cabbage by the kg. The shop buys every good alike from this table.

#include "rules/game.h"

#include <QString>
#include <array>
#include <cstdint>

namespace rules {

struct Good {
    std::int32_t GameState::*stock;  // the stock the good goes into
    int price;                       // kronor per unit
    QString unitText;                // ends the stock line: "Du har 5 hg socker."
    QString prompt;                  // asked for when the amount box is empty
};

enum GoodIndex { Sugar, Yeast, Cabbage };

const std::array<Good, 3>& goods();

}  // namespace rules
