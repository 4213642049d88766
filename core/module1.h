#pragma once
// The game's procedures that belong to no screen: a new game, the day
// advance and the danger roll at its end.

void ResetGame();
void AdvanceDay();
void RollDanger();  // the aggressive customer (trade/danger.cpp)
