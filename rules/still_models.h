#pragma once
// The four still models: what the still shop shows and charges, what a
// purchase says, and what one distilling run takes and gives.

#include <QString>
#include <array>
#include <cstdint>

namespace rules {

struct StillModel {
    std::uint8_t number;      // model number, 1 to 4
    QString shopTitle;        // Label12 while the model is on show in the shop
    QString capacityText;     // Label13 in the shop
    QString usesText;         // Label14 in the shop
    QString priceText;        // Label15 in the shop
    std::int32_t price;       // kronor charged
    std::int16_t uses;        // runs the still is rated for
    QString picture;          // Image2, shop and distilling panel
    QString purchaseMessage;  // shown when bought
    QString statusText;       // Label10 once owned
    QString loadedStatusText; // Label10 after a saved game with the still is loaded
    std::int32_t fullLoad;    // liters of mash a full run takes
    std::int32_t fullOutput;  // liters of liquor a full run gives
    std::int32_t cabbage;     // kg of cabbage every run uses
    QString distillingTitle;  // Label12 on the distilling panel
    QString capacityLine;     // Label24 on the distilling panel
};

const std::array<StillModel, 4>& stillModels();
// The row of a model number, or nullptr for anything outside 1 to 4.
const StillModel* stillModelRow(int number);

// The still line (Label10) for an owned model: 0 is no still, and a number
// beyond the four models (only a saved file holds one) reads as the biggest.
QString stillStatusText(int model);
// The still line a load writes: no text for a number that is no model.
QString loadedStillText(int model);

}  // namespace rules
