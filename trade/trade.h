#pragma once
// The sales panel of the game screen: street sales, dealer sales and the
// double chance. The aggressive customer is RollDanger (core/module1.h) and
// its dialog fara11 (trade/fara11.h).

namespace trade {

void Command9_Click();   // "Sälja sprit": opens the sales panel
void Command18_Click();  // street sale
void Command19_Click();  // dealer sale
void Command20_Click();  // double chance

}  // namespace trade
