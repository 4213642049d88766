#pragma once
// The bank panel of the game screen and its bank buttons.

namespace bank {

void Command21_Click();  // "Bank": opens the bank panel
void Command22_Click();  // "NeutralBanken"
void Command23_Click();  // "SmulleBanken"
void Command24_Click();  // "Buffelns Maffia Bank"

}  // namespace bank
