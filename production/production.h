#pragma once
// Production panels of the game screen: still shop, supply shop, mash room
// and distilling. Each function is the click handler of the named button.

namespace production {

void Command5_Click();   // "Köpa brännare": opens the still shop
void Command11_Click();  // still shop "Nästa"
void Command12_Click();  // still shop "Köp"
void Command6_Click();   // "Affär": opens the supply shop
void Command13_Click();  // "Köp socker"
void Command14_Click();  // " Köp Jäst"
void Command15_Click();  // " Köp kål"
void Command7_Click();   // "Mäsk": opens the mash room
void Command16_Click();  // "Starta jäsning"
void Command8_Click();   // "Bränna": opens the distilling panel
void Command17_Click();  // "Bränn sprit"

}  // namespace production
