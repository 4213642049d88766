#pragma once
// The numbers of the trade: what a batch of mash takes and gives, how long it
// ferments, what distilling turns it into, and what the street and the
// dealers pay. The rules use them, and the help shows them.

namespace rules::recipe {

constexpr int kSugarPerBatch = 60;    // hg of sugar in one batch of mash
constexpr int kYeastPerBatch = 1;     // packs of yeast in one batch
constexpr int kLitersPerBatch = 20;   // liters of mash one batch gives
constexpr int kFermentDays = 14;      // days a batch ferments
constexpr int kMostBatches = 4;       // batches fermenting at once
constexpr int kMashPerLiquor = 4;     // liters of mash for one liter of liquor

constexpr int kStreetPrice = 150;     // kronor a liter on the street
constexpr int kDealerPrice = 100;     // kronor a liter to a dealer
constexpr int kLitersPerDealer = 5;   // liters each dealer takes

}  // namespace rules::recipe
