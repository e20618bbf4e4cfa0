#pragma once

#include "engine/scene/State.h"
#include "game/activities/phone/DidAdorirKeys.h"

#include <QString>

namespace tamzo::Gameplay {

class DidAdorirMachine;

/// The phone's bank (`DidAdorirMachine::GopBankState`): it moves a typed amount from cash to the account
/// or back. An amount that is not a whole number above 0, or that would take a balance beyond what it
/// can hold, is refused with the amount error; a short balance with the no-money message. Either way
/// nothing moves.
class DidAdorirGopBankState : public Engine::State<DidAdorirMachine, DidAdorirKeys::DidAdorirState>
{
public:
    using State::State;

    void TryEnterMoney();
    void TryWithdrawMoney();
    /// The typed amount, or -1 (after the amount error) when it is no whole number above 0.
    int ParseCheck(const QString& text);

private:
    enum class Direction
    {
        Deposit,
        Withdraw
    };
    void Move(Direction direction);
};

} // namespace tamzo::Gameplay
