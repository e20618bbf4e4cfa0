/*
 * Fills the character cards from the saved games, and on opening shows them or goes straight to a
 * new game. The cards are refilled on each auth event, and the add button and game count are
 * refreshed with them.
 */
#include "app/menu/ChooseCharacter.h"

#include "app/menu/StartGame.h"

namespace tamzo::Gameplay {

QList<UI::UICharacterInfo*> ChooseCharacter::CharactersInfo() const
{
    QList<UI::UICharacterInfo*> cards;
    for (const auto& card : _charactersInfo)
        cards.append(card.data());
    return cards;
}

void ChooseCharacter::SetCharactersInfo(const QList<UI::UICharacterInfo*>& cards)
{
    _charactersInfo.assign(cards.begin(), cards.end());
}

void ChooseCharacter::Start()
{
    _settings->OnAuth.Subscribe(*this, [this] { Initialize(); });
}

void ChooseCharacter::Initialize()
{
    const auto& games = _saveManager->Games();
    for (int slot = 0; slot < static_cast<int>(_charactersInfo.size()); ++slot) {
        auto* card = _charactersInfo[static_cast<std::size_t>(slot)].data();
        if (card == nullptr)
            continue;
        // Matched by slot number, not by position in the list: with games in slots 0 and 2, card 1
        // gets null and card 2 gets the second game.
        const auto game = std::find_if(
            games.begin(), games.end(), [slot](const auto& save) { return save->Slot() == slot; });
        card->FillInfo(game != games.end() ? std::dynamic_pointer_cast<Save::SlotSave>(*game) : nullptr);
    }
    UpdateAddCharacter();
}

void ChooseCharacter::Open()
{
    // With no games the panel stays shut, as there is nothing to choose from.
    if (_saveManager->Games().empty()) {
        _startGame->SetNewGame();
        return;
    }
    if (_panelAnimator)
        _panelAnimator->Open();
}

void ChooseCharacter::Close()
{
    if (_panelAnimator)
        _panelAnimator->Close();
}

void ChooseCharacter::SetActive(bool state)
{
    if (!state)
        return;
    // A short bar that fills and closes.
    _progressiveLoading->StartLoading(UI::ProgressiveLoading::ProgressiveLoadingType::Progressive);
    _progressiveLoading->SetProgress(1.0F);
}

void ChooseCharacter::UpdateAddCharacter()
{
    // With a limit of 3, two games show the button and three hide it.
    if (_addCharacter)
        _addCharacter->setVisible(static_cast<int>(_saveManager->Games().size()) < _saveManager->MaxGames());
    emit gamesChanged();
}

int ChooseCharacter::GameCount() const
{
    return _saveManager ? static_cast<int>(_saveManager->Games().size()) : 0;
}

} // namespace tamzo::Gameplay
