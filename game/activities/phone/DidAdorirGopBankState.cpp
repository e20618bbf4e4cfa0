/*
 * Moves money between the player's cash and the phone account. Both buttons end in Move, which
 * parses the typed text, checks the paying side, then the receiving side, and only then changes
 * the two balances.
 */
#include "game/activities/phone/DidAdorirGopBankState.h"

#include "game/activities/phone/DidAdorirMachine.h"

#include <limits>

namespace tamzo::Gameplay {

// Parsing in 64 bits lets a number such as 3000000000 be read and then refused by the range check,
// so the final cast to int cannot lose digits. Text such as "12.5" fails the parse itself.
int DidAdorirGopBankState::ParseCheck(const QString& text)
{
    bool ok = false;
    const qlonglong amount = text.trimmed().toLongLong(&ok);
    if (!ok || amount <= 0 || amount > std::numeric_limits<int>::max()) {
        Machine().ShowMessage(Machine().MoneyEnterError(), false);
        return -1;
    }
    return static_cast<int>(amount);
}

void DidAdorirGopBankState::TryEnterMoney()
{
    Move(Direction::Deposit);
}

void DidAdorirGopBankState::TryWithdrawMoney()
{
    Move(Direction::Withdraw);
}

void DidAdorirGopBankState::Move(Direction direction)
{
    auto& machine = Machine();
    const int amount = ParseCheck(machine.InputText());
    if (amount <= 0)
        return;
    auto& player = machine.GetPlayer();
    auto& phone = *player.DidAdorir;
    const bool deposit = direction == Direction::Deposit;
    const int from = deposit ? player.Money.Value() : phone.Money().Value();
    const int to = deposit ? phone.Money().Value() : player.Money.Value();
    if (from < amount) {
        machine.ShowMessage(machine.NoMoney(), true);
        return;
    }
    // The receiving side must hold the sum; money that would not fit is never taken.
    if (static_cast<long long>(to) + amount > std::numeric_limits<int>::max()) {
        machine.ShowMessage(machine.MoneyEnterError(), false);
        return;
    }
    // The field is cleared only once every check has passed, so a refused amount stays there to be
    // corrected.
    machine.ClearInput();
    // With 100 in cash and 50 in the account, a deposit of 30 leaves 70 and 80.
    if (deposit) {
        player.Money.Set(player.Money.Value() - amount);
        phone.AddMoney(amount);
    } else {
        player.Money.Set(player.Money.Value() + amount);
        phone.AddMoney(-amount);
    }
    machine.ShowMessage(machine.OperationSuccessful(), false);
}

} // namespace tamzo::Gameplay
