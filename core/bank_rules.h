#pragma once
// The bank rules: which bank the bank dialog is open on, and moving money
// between the money in hand and that bank's balance.

#include <QString>

struct Bank;

namespace rules {

// Opens the dialog on one of the three banks (0 to 2), or shows which.
void openBank(int index);
const Bank* openBank();

// The moves, as the dialog's four money buttons make them.
void deposit(const QString& typed);
void withdraw(const QString& typed);
void depositAll();
void withdrawAll();

// Whether the withdraw pair and the deposit pair would now succeed.
bool withdrawWouldSucceed();
bool depositWouldSucceed();

}  // namespace rules
