#include "bank/banken.h"

#include "core/banks.h"
#include "core/game_state.h"
#include "ui/form2.h"
#include "ui/services.h"

#include <cmath>
#include <limits>

using namespace ui;
using core::numberToText;

namespace {

const QString kOnlyDigits = QStringLiteral("Skriv Bara siffror!!");
const QString kNotMoreThanYouHave = QStringLiteral("Du kan inte ta ut mer pengar en du har.");

QFrame* addFrame(QWidget* form, const char* name, QRect where)
{
    auto* frame = new QFrame(form);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(2);
    frame->setGeometry(where);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    return frame;
}

// The amount typed into the box: a plain number of kronor, never below 0.
// Anything else, a number too long to hold included, goes to the caller's
// error trap.
double typedAmount(const QLineEdit& box)
{
    const double amount = core::textToNumber(box.text());
    if (amount < 0) throw core::TypeMismatch();
    if (!std::isfinite(amount)) throw core::Overflow();
    return amount;
}

}  // namespace

Banken& banken()
{
    static Banken* instance = new Banken;
    return *instance;
}

Banken::Banken() : Form("Banken", QStringLiteral("Banken"), 6840, 3870, TitleBar::None)
{
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignTop;
    const Font bold = msSans(8.25, true);
    const Font plain = msSans(8.25);  // the form's own font
    // The frames first, so every other control lies above them.
    Shape2 = addFrame(this, "Shape2", place(120, 120, 6615, 3615));
    Shape1 = addFrame(this, "Shape1", place(120, 120, 2295, 3615));
    Image1 = addPicture(this, "Image1", place(240, 240, 2055, 3375));
    Label1 = addLabel(this, "Label1", QStringLiteral("NeutralBanken"), place(2640, 240, 3855, 495), msSans(24, true), centre);
    Label2 = addLabel(this, "Label2", QStringLiteral("Du har 0 kr in satt i NeutralBanken."), place(2640, 840, 3795, 435), bold, centre);
    Label3 = addLabel(this, "Label3", QStringLiteral("Du kan sätta in Max 3456kr hur mycket vill du sätta in."), place(2640, 1320, 3855, 375), bold, centre);
    Text1 = addTextBox(this, "Text1", place(2640, 1800, 3855, 285), plain);
    Command1 = addButton(this, "Command1", QStringLiteral("Sätt in Pengar"), place(2640, 2160, 1815, 375), plain);
    Command4 = addButton(this, "Command4", QStringLiteral("Ta ut pengar"), place(4680, 2160, 1815, 375), plain);
    Command5 = addButton(this, "Command5", QStringLiteral("Sätt in alla pengar"), place(2640, 2640, 1815, 375), plain);
    Command3 = addButton(this, "Command3", QStringLiteral("Ta ut alla pengar"), place(4680, 2640, 1815, 375), plain);
    Command2 = addButton(this, "Command2", QStringLiteral("Avbryt"), place(3600, 3120, 1935, 375), plain);
    Label2->setWordWrap(true);
    Label3->setWordWrap(true);

    // After every money operation, whatever it did, no button that would
    // now succeed is left disabled.
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); enableWhatWouldSucceed(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); enableWhatWouldSucceed(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); enableWhatWouldSucceed(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); enableWhatWouldSucceed(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

const Bank* Banken::openBank() const { return bankNamed(Label1->text()); }

void Banken::setWithdrawPair(bool on)
{
    Command3->setEnabled(on);
    Command4->setEnabled(on);
}

void Banken::setDepositPair(bool on)
{
    Command1->setEnabled(on);
    Command5->setEnabled(on);
}

void Banken::enableWhatWouldSucceed()
{
    if (const Bank* bank = openBank(); bank && bank->balanceOf(game) != 0) setWithdrawPair(true);
    if (game.money > 0) setDepositPair(true);
}

void Banken::refreshLimitAndMoney()
{
    Label3->setText(limitLine(game.money));
    form2().Label7->setText(numberToText(game.money));
}

// "Sätt in Pengar": moves the typed amount from the money in hand into the bank.
void Banken::Command1_Click()
{
    if (Text1->text().isEmpty()) {
        services::messageBox(QStringLiteral("Skriv in hur mycket pengar du vill sätta in."));
        return;
    }
    try {
        const double amount = typedAmount(*Text1);
        if (amount > game.money) {
            services::messageBox(QStringLiteral("Du kan inte sätta in mer pengar en du har."));
            return;  // the amount stays in the box
        }
        if (const Bank* bank = openBank()) {
            std::int32_t& balance = bank->balanceOf(game);
            // Both results are formed before anything changes, so a balance
            // that cannot hold the amount leaves the game as it was.
            const std::int32_t newBalance = core::storeI32(balance + amount);
            const std::int32_t newMoney = core::storeI32(game.money - amount);
            balance = newBalance;
            Label2->setText(bank->balanceLine(balance, !bank->shortLineAfterAmount));
            if (balance >= 1) setWithdrawPair(true);
            if (game.money <= 0) setWithdrawPair(false);
            game.money = newMoney;
            refreshLimitAndMoney();
        }
        Text1->clear();
    } catch (const core::Failure&) {
        services::messageBox(kOnlyDigits);
        Text1->clear();
    }
}

// "Ta ut pengar": moves the typed amount from the bank into the money in hand.
void Banken::Command4_Click()
{
    if (Text1->text().isEmpty()) {
        services::messageBox(QStringLiteral("Skriv in hur mycket pengar du vill ta ut."));
        Text1->clear();
        return;
    }
    try {
        const double amount = typedAmount(*Text1);
        if (const Bank* bank = openBank()) {
            std::int32_t& balance = bank->balanceOf(game);
            const auto newMoney = core::tryStoreI32(amount + game.money);
            // More than the bank holds, or more than a purse can hold.
            if (amount > balance || !newMoney) {
                services::messageBox(kNotMoreThanYouHave);
            } else {
                const std::int32_t newBalance = core::storeI32(balance - amount);
                game.money = *newMoney;
                balance = newBalance;
                Label3->setText(limitLine(game.money));
                Label2->setText(bank->balanceLine(balance, !bank->shortLineAfterAmount));
                form2().Label7->setText(numberToText(game.money));
                if (balance == 0) setWithdrawPair(false);
            }
        }
    } catch (const core::Failure&) {
        services::messageBox(kOnlyDigits);
    }
    Text1->clear();
}

// "Sätt in alla pengar": puts the money in hand into the bank, on top of
// what it already holds. A balance that cannot take it all takes what fits;
// the rest stays in hand.
void Banken::Command5_Click()
{
    if (const Bank* bank = openBank()) {
        std::int32_t& balance = bank->balanceOf(game);
        const std::int32_t newBalance = core::clampI32(static_cast<long long>(balance) + game.money);
        game.money = static_cast<std::int32_t>(game.money - (static_cast<long long>(newBalance) - balance));
        balance = newBalance;
        setDepositPair(false);
        setWithdrawPair(true);
        Label2->setText(bank->balanceLine(balance, false));
    }
    refreshLimitAndMoney();
    Text1->clear();
}

// "Ta ut alla pengar": takes the whole balance into the money in hand. A
// balance the purse cannot hold is not taken out at all.
void Banken::Command3_Click()
{
    if (const Bank* bank = openBank()) {
        std::int32_t& balance = bank->balanceOf(game);
        const long long sum = static_cast<long long>(game.money) + balance;
        if (sum > std::numeric_limits<std::int32_t>::max()) {
            services::messageBox(kNotMoreThanYouHave);
            return;
        }
        // A debt in the bank cannot take the purse below its range either.
        const std::int32_t newMoney = core::clampI32(sum);
        balance = static_cast<std::int32_t>(balance - (static_cast<long long>(newMoney) - game.money));
        game.money = newMoney;
        setWithdrawPair(false);
        setDepositPair(true);
        Label2->setText(bank->balanceLine(balance, false));
    }
    refreshLimitAndMoney();
    Text1->clear();
}

// "Avbryt": hides the dialog; the amount stays in the box for next time.
void Banken::Command2_Click() { Hide(); }
