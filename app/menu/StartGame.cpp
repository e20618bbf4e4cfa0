/*
 * Fills the panel for either a new or a saved character, then starts the chosen game. SetNewGame
 * and SetContinueGame set the mode and the save manager's ActiveGameIndex, which the portrait,
 * deletion and loading all read afterwards. The setters keep the shown choice in fields and write
 * its label, so RefreshTexts can run them again when the language changes. LoadGame checks that
 * the game may start, plays the transition and, for a new character, builds and stores the save
 * from those fields; the transition's callback then changes scene.
 */
#include "app/menu/StartGame.h"

#include "app/ads/AdNames.h"
#include "app/bootstrap/Scenes.h"
#include "app/menu/ChooseCharacter.h"
#include "app/menu/PlayerName.h"
#include "app/menu/SlotContentCheck.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/RichText.h"
#include "framework/addons/Extensions.h"
#include "framework/localization/LocalizationManager.h"
#include "game/ui/widgets/Labels.h"
#include "game/ui/widgets/Texts.h"

#include <stdexcept>

namespace tamzo::Gameplay {

namespace {
using Extensions = Addons::Extensions;

// Gives an empty string for a missing field, so AddNewGame needs no check of its own.
QString FieldText(const QQuickItem* field)
{
    return field != nullptr ? field->property("text").toString() : QString();
}
void SetShown(QQuickItem* item, bool shown)
{
    if (item != nullptr)
        item->setVisible(shown);
}
} // namespace

QList<UI::UICharacterInfo*> StartGame::CharactersInfo() const
{
    QList<UI::UICharacterInfo*> cards;
    // A card that has been destroyed stays in the list as null, so the others keep their places: a
    // card's index is its slot.
    for (const auto& card : _charactersInfo)
        cards.append(card.data());
    return cards;
}

void StartGame::SetCharactersInfo(const QList<UI::UICharacterInfo*>& cards)
{
    _charactersInfo.assign(cards.begin(), cards.end());
}

QList<QColor> StartGame::CharacterColors() const
{
    QList<QColor> colors;
    for (const auto& color : _characterColors)
        colors.append(Extensions::ToQColor(color));
    return colors;
}

void StartGame::SetCharacterColors(const QList<QColor>& colors)
{
    _characterColors.clear();
    for (const auto& color : colors)
        _characterColors.push_back(Extensions::FromQColor(color));
}

void StartGame::Start()
{
    // The darker list pairs with _characterColors by index, and OnColorSlider blends both at the
    // same value. It is built once, here, so the colours and _colorsDarker have to be set before
    // Start runs.
    _characterColorsDarker.clear();
    for (const auto& color : _characterColors)
        _characterColorsDarker.push_back(Extensions::MakeDarker(color, _colorsDarker));
    _localeChanged = Localization::LocalizationManager::SubscribeOnLocaleChanged(
        [this](Localization::LocalizationManager::Locales) { RefreshTexts(); });
}

// Runs the setters again with the values they already hold, because each of them also writes its
// label. The name and story fields are left alone, so what the player has typed survives a change
// of language.
void StartGame::RefreshTexts()
{
    UI::SetText(_startNewGameTmp,
        UI::Localized(_type == StartGameType::NewGame ? _newGameString : _continueGameString));
    SetPlayMode(_playMode);
    SetDifficulty(_difficulty);
    ShowSeason(_season);
    ShowMoney(_money);
    // The level and day line belongs to a saved game only; a new character has no card filled for
    // its slot.
    if (_type == StartGameType::Continue) {
        if (auto* card = Card(_saveManager->ActiveGameIndex))
            UI::SetText(_characterInfoTmp, card->CharacterInfo());
    }
}

void StartGame::ShowSeason(GameData::SeasonSO::Season season)
{
    // Kept even when the dictionary has no entry for the season; the label then keeps its former
    // text.
    _season = season;
    const auto& seasons = _seasonsDict->Seasons;
    if (const auto found = seasons.find(season); found != seasons.end())
        UI::SetText(_seasonTmp, UI::Text(found->second.Name));
}

// Null for a slot outside the list and also for a card that has been destroyed, so callers test
// the result.
UI::UICharacterInfo* StartGame::Card(int slot) const
{
    return slot >= 0 && slot < static_cast<int>(_charactersInfo.size())
        ? _charactersInfo[static_cast<std::size_t>(slot)].data()
        : nullptr;
}

// The result points into the dictionary's own table and is null when the current difficulty has no
// entry there. Callers then fall back to a default or leave the panel as it is.
const GameData::DifficultySO* StartGame::DifficultyConfig() const
{
    const auto& table = _difficultysDict->Difficultys;
    const auto found = table.find(_difficulty);
    return found != table.end() ? &found->second : nullptr;
}

void StartGame::OpenPanel()
{
    if (_animator)
        _animator->Open();
    // While the player makes up their mind, the game scene compiles, and loads the quicker for it.
    _scenesLoader->PrepareScene(SceneManagment::Scenes::CodeOf(SceneManagment::Scenes::Scene::Game));
}

void StartGame::Close()
{
    if (_animator)
        _animator->Close();
}

void StartGame::SetNewGame()
{
    _type = StartGameType::NewGame;
    emit typeChanged();
    OpenPanel();
    // Takes the lowest free slot: with games in slots 0 and 2, slot 1 becomes active. When every
    // slot is taken the active index stays as it was, and LoadGame refuses to make the game.
    for (int slot = 0; slot < _saveManager->MaxGames(); ++slot) {
        const auto& games = _saveManager->Games();
        const bool taken = std::any_of(
            games.begin(), games.end(), [slot](const auto& game) { return game->Slot() == slot; });
        if (!taken) {
            _saveManager->ActiveGameIndex = slot;
            break;
        }
    }
    // Comes after the slot is picked, since the portrait shown is the one of the active slot.
    SetIsNewGame(true);
    RandomizeStory();
    SetPlayMode(PlayMode::Casual);
    SetDifficulty(Difficulty::Normal);
    const float color = Engine::Random::Shared().Value();
    if (_sliderSetColor)
        _sliderSetColor->setProperty("value", color);
    // Called directly as well as moving the slider, so the colours are set even when there is no
    // slider.
    OnColorSlider(color);
    // Sunny is also the first weather that AddNewGame stores, so the picture agrees with the game
    // that will be made.
    SetWeather(GameData::SeasonSO::Season::Summer, GameData::WeatherSO::WeatherType::Sunny);
    if (const auto* difficulty = DifficultyConfig())
        ShowSeason(difficulty->StartSeasonType);
    // The setters above write only the names of the choices; these two calls bring the money,
    // season and gradients in line with them.
    OnDifficultySwitch();
    OnPlayModeSwitch();
}

void StartGame::SetContinueGame(int slot)
{
    auto* card = Card(slot);
    // Checked before anything is changed: a slot without a game leaves the type, the active index
    // and the panel untouched.
    if (card == nullptr || card->Save == nullptr) {
        Engine::Log::Error("StartGame: slot " + std::to_string(slot) + " holds no game to continue");
        return;
    }
    _type = StartGameType::Continue;
    emit typeChanged();
    OpenPanel();
    // Set before SetIsNewGame, which reads it for the portrait, and used later by LoadGame and
    // DeleteCharacter.
    _saveManager->ActiveGameIndex = slot;
    const auto& save = *card->Save;
    const auto& player = *save.Player;
    UI::SetText(_inpCharName, player.Name.Value());
    UI::SetText(_inpCharStory, player.Destiny.Value());
    UI::SetText(_characterInfoTmp, card->CharacterInfo());
    SetIsNewGame(false);
    SetPlayMode(player.PlayMode);
    SetDifficulty(player.Difficulty);
    const auto color = player.Color;
    // The saved colour need not be one the slider can give, so its darker shade is worked out here
    // and not blended from the list.
    SetColors(color, Extensions::MakeDarker(color, _colorsDarker));
    // front() must not be called on an empty list; without a stored weather the picture stays as
    // it was.
    if (!save.World->Weathers.Items().empty())
        SetWeather(save.World->Season.Value(), save.World->Weathers.Items().front());
    OnDifficultySwitch();
    OnPlayModeSwitch();
    // Has to come after OnDifficultySwitch, which writes the difficulty's starting money into the
    // same label.
    ShowMoney(player.Money.Value());
}

void StartGame::SetIsNewGame(bool isNew)
{
    for (auto* item : _switchModes)
        SetShown(item, isNew);
    SetShown(_deleteCharacter, !isNew);
    SetShown(_randomizeStory, isNew);
    // A saved character's name and story can be read but not edited.
    for (auto* field : {_inpCharName.data(), _inpCharStory.data()}) {
        if (field != nullptr)
            field->setProperty("editable", isNew);
    }
    // Hidden in both modes.
    SetShown(_pickImage, false);
    SetShown(_characterInfoTmp, !isNew);
    SetShown(_sliderSetColor, isNew);
    const int slot = _saveManager->ActiveGameIndex;
    if (auto* card = Card(slot))
        UI::SetSprite(_characterPortrait, card->PortraitOf(slot));
    UI::SetText(_startNewGameTmp, UI::Localized(isNew ? _newGameString : _continueGameString));
}

void StartGame::RandomizeStory()
{
    // A name and its story share an index, so only indexes found in both lists may be drawn: nine
    // names with eight stories give a count of 8, hence indexes 0 to 7. With either list empty the
    // fields stay as they are.
    const int count = static_cast<int>(std::min(_charNamesString.size(), _charStorysString.size()));
    if (count == 0)
        return;
    const int k = Engine::Random::Shared().Range(0, count);
    const auto parts
        = Localization::LocalizationManager::GetStringsBySpliting(_charNamesString[k].toStdString());
    // A string that splits into "Ann" and "Lee" gives "Ann Lee"; one with a single part is used
    // alone.
    const std::string name = parts.size() >= 2 ? parts[0] + " " + parts[1] : parts.front();
    UI::SetText(_inpCharName, name);
    UI::SetText(_inpCharStory, UI::Localized(_charStorysString[k]));
}

void StartGame::SetPlayMode(PlayMode value)
{
    _playMode = value;
    // The enumerator's name is the key into the map: PlayMode::Casual looks up "Casual". Renaming
    // an enumerator therefore means renaming its key in the QML map too.
    const auto key = QString::fromLatin1(QMetaEnum::fromType<PlayMode>().valueToKey(static_cast<int>(value)));
    UI::SetText(_playModeTmp, UI::Localized(_playModesString.value(key).toString()));
}

// Changes the choice and its label only. Money, season and gradient follow in OnDifficultySwitch,
// which lets a saved game set its difficulty first and show its own money afterwards.
void StartGame::SetDifficulty(Difficulty value)
{
    _difficulty = value;
    const auto* difficulty = DifficultyConfig();
    // The bold tag stays open to the end of the label.
    UI::SetText(_difficultyTmp,
        UI::Text(_difficultyString) + QStringLiteral(": <b>")
            + (difficulty != nullptr ? UI::Text(difficulty->Name) : QString()));
}

void StartGame::SwitchDifficulty(int step)
{
    // The difficulty is stepped as a number over the size of the table, so its values have to run
    // from 0 without gaps, with an entry for each.
    const int count = static_cast<int>(_difficultysDict->Difficultys.size());
    SetDifficulty(static_cast<Difficulty>(
        Extensions::SwitchValueByCarousel(static_cast<int>(_difficulty), step, count)));
    OnDifficultySwitch();
}

void StartGame::SwitchPlayMode(int step)
{
    // The number of modes is written out here, so a further PlayMode would need this 2 changed as
    // well.
    SetPlayMode(
        static_cast<PlayMode>(Extensions::SwitchValueByCarousel(static_cast<int>(_playMode), step, 2)));
    OnPlayModeSwitch();
}

void StartGame::OnDifficultySwitch()
{
    const auto* difficulty = DifficultyConfig();
    // Without an entry, the money, season and gradient of the previous choice stay on the panel.
    if (difficulty == nullptr)
        return;
    ShowMoney(difficulty->StartMoney);
    ShowSeason(difficulty->StartSeasonType);
    if (_difficultyGradient) {
        const auto color = difficulty->Color;
        _difficultyGradient->UpdateColors(
            Extensions::ToQColor(color), Extensions::ToQColor(Extensions::MakeDarker(color, _colorsDarker)));
    }
}

void StartGame::OnPlayModeSwitch()
{
    const auto& modes = _playModesDict->PlayModes;
    const auto mode = modes.find(_playMode);
    if (mode == modes.end() || !_playModeGradient)
        return;
    const auto color = mode->second.Color;
    _playModeGradient->UpdateColors(
        Extensions::ToQColor(color), Extensions::ToQColor(Extensions::MakeDarker(color, _colorsDarker)));
}

void StartGame::OnColorSlider(float value)
{
    const float maximum = _sliderSetColor ? _sliderSetColor->property("to").toFloat() : 1.0F;
    // Written as a negated comparison so that NaN is turned away too. At the slider's very end the
    // last colour set stays in place.
    if (!(value < maximum) || _characterColors.empty())
        return;
    SetColors(Extensions::Blend(_characterColors, value), Extensions::Blend(_characterColorsDarker, value));
}

void StartGame::SetColors(Engine::Color color, Engine::Color darker)
{
    // Kept for AddNewGame, which gives it to the new player; the darker colour is for display only
    // and is not stored.
    _color = color;
    if (_colorImage)
        _colorImage->setProperty("color", Extensions::ToQColor(color));
    if (_colorDarkerImage)
        _colorDarkerImage->setProperty("color", Extensions::ToQColor(darker));
}

void StartGame::SetWeather(GameData::SeasonSO::Season season, GameData::WeatherSO::WeatherType weather)
{
    const auto& seasons = _seasonsDict->Seasons;
    const auto found = seasons.find(season);
    if (found == seasons.end())
        return;
    const auto sprite = found->second.Weathers.find(weather);
    if (sprite != found->second.Weathers.end())
        UI::SetSprite(_weather, UI::ArtUrl(sprite->second.Sprite));
}

void StartGame::ShowMoney(int money)
{
    // Kept so that RefreshTexts can write the amount again with the currency's name in the new
    // language.
    _money = money;
    UI::SetText(_moneyTmp, Extensions::FormatAsMoney(money) + " " + UI::Localized(_currencyString));
}

void StartGame::DeleteCharacter()
{
    const int slot = _saveManager->ActiveGameIndex;
    // Deletion can throw. The card is cleared and the panel closed only after it has succeeded, so
    // on failure the character is still shown and can be deleted again.
    try {
        _saveManager->DeleteSlot(slot);
    } catch (const std::exception& error) {
        Engine::Log::Error("StartGame: cannot delete slot " + std::to_string(slot) + ": " + error.what());
        return;
    }
    // An empty save hides the card.
    if (auto* card = Card(slot))
        card->FillInfo(nullptr);
    Close();
    // Comes last, when the slot is free again and its card is hidden.
    if (_chooseCharacter)
        _chooseCharacter->UpdateAddCharacter();
}

void StartGame::AskDeleteCharacter()
{
    auto* card = Card(_saveManager->ActiveGameIndex);
    const auto name = card != nullptr && card->Save != nullptr
        ? App::PlayerName::Shown(card->Save->Player->Name.Value())
        : QString();
    _confirmAction->Open(UI::Text(QStringLiteral("Menu/deleteTitle")),
        // The name is shown as typed: the dialog's text reads tags, so they are escaped.
        Engine::RichText::Escape(name) + QStringLiteral("\n") + UI::Text(QStringLiteral("Menu/deleteText")),
        UI::ConfirmAction::Type::YesOrNo, QColor(0xC2, 0x45, 0x3A),
        Engine::Callback<bool>(*this, [this](bool yes) {
            // DeleteCharacter reads the active slot when the answer arrives, not when the question
            // was asked, so the slot must not change while the dialog is open.
            if (yes)
                DeleteCharacter();
        }));
}

void StartGame::SetLoading(bool loading)
{
    if (_loading == loading)
        return;
    _loading = loading;
    emit loadingChanged();
}

void StartGame::LoadGame()
{
    // The transition is already taking the player to the game.
    if (_loading)
        return;
    if (_type == StartGameType::Continue) {
        // The cast gives null when there is no active game or it is of another type. Both cases
        // become a problem below, so past that check save is not null.
        const auto save = std::dynamic_pointer_cast<Save::SlotSave>(_saveManager->ActiveGame());
        const auto problem = save != nullptr ? App::SlotContentCheck::Problem(*save, *_content)
                                             : std::optional<std::string>("no game in the slot");
        if (problem) {
            Engine::Log::Warning("StartGame: slot " + std::to_string(_saveManager->ActiveGameIndex)
                + " cannot be continued: it refers to " + *problem + ", which this game does not have");
            _message->Show(UI::Text(QStringLiteral("Menu/cannotContinue")));
            return;
        }
        for (const auto& stack : App::SlotContentCheck::OddStacks(*save, *_content))
            Engine::Log::Warning("StartGame: slot " + std::to_string(_saveManager->ActiveGameIndex)
                + " holds " + stack + "; it plays as stored");
    } else if (static_cast<int>(_saveManager->Games().size()) >= _saveManager->MaxGames()) {
        Engine::Log::Error("StartGame: every slot holds a game; no new one is made");
        return;
    }
    // Set only after all the refusals, so a refused start can be tried again. Nothing in this
    // class sets it back to false.
    SetLoading(true);
    // Read before AddNewGame adds to the list; otherwise the very first game would count as played
    // before and bring up the advert.
    const bool playedBefore = !_saveManager->Games().empty();
    _circleTransition->PlayTransition(
        _transitionToGame, Engine::Callback<>(*this, [this] { SwitchScene(); }), false);
    if (playedBefore)
        _adManager->Service->ShowInterstitial(GetLifetime(),
            Ads::AdNames::NameOf(Ads::AdNames::AdName::GameUponLoad), nullptr, nullptr, nullptr, nullptr);
    // The game is made in this same call and not in the transition's callback, so SwitchScene has
    // only the scenes to deal with.
    if (_type == StartGameType::NewGame)
        AddNewGame();
}

void StartGame::AddNewGame()
{
    const auto* difficulty = DifficultyConfig();
    auto player = std::make_shared<Player>();
    player->Name.Set(FieldText(_inpCharName).toStdString());
    player->Destiny.Set(FieldText(_inpCharStory).toStdString());
    // A difficulty without an entry still gives a playable start: no money, the world's default
    // season and sunny days.
    player->Money.Set(difficulty != nullptr ? difficulty->StartMoney : 0);
    player->PlayMode = _playMode;
    player->Difficulty = _difficulty;
    player->Color = {_color.r, _color.g, _color.b, _color.a};
    using Slot = GameData::ClothKeys::ClothSlot;
    // The starter set may give nothing for a slot; that slot is then left unset instead of holding
    // a null item.
    const auto wear = [&](Slot slot, std::shared_ptr<ItemData> item) {
        if (item != nullptr)
            player->Inventory->Clothes.Set(slot, std::move(item));
    };
    wear(Slot::Head, _playerStarterSO->GetRandromHeaddress(_difficulty));
    wear(Slot::Body, _playerStarterSO->GetRandromOuterwear(_difficulty));
    wear(Slot::Leg, _playerStarterSO->GetRandromUndergarments(_difficulty));
    wear(Slot::Feet, _playerStarterSO->GetRandromShoes(_difficulty));
    if (auto accessory = _playerStarterSO->GetRandromAccessory(_difficulty))
        player->Inventory->Accessories.Add(std::move(accessory));

    auto world = std::make_shared<World>();
    if (difficulty != nullptr)
        world->Season.Set(difficulty->StartSeasonType);
    // Four weathers are added in all: a sunny one first, then three drawn from the difficulty. The
    // first is the one SetContinueGame shows.
    world->Weathers.Add(GameData::WeatherSO::WeatherType::Sunny);
    for (int day = 0; day < 3; ++day)
        world->Weathers.Add(
            difficulty != nullptr ? difficulty->GetRandomWeather() : GameData::WeatherSO::WeatherType::Sunny);

    // Stored at once: the game scene saves it from then on, but the game may be closed before that
    // scene has started, and a character made is not to be lost.
    auto save = std::make_shared<Save::SlotSave>(_saveManager->ActiveGameIndex, player, world);
    _saveManager->AddGame(save);
    _saveManager->SaveSlot(save);
}

void StartGame::SwitchScene()
{
    if (_loadingTrigger)
        _loadingTrigger->Trigger(true);
    _audio->StopEverything();
    // Both codes are copied into locals, and the loader into a plain pointer, so that the callback
    // uses nothing of this panel, which goes away with the menu scene.
    const auto game = SceneManagment::Scenes::CodeOf(SceneManagment::Scenes::Scene::Game);
    const auto menu = SceneManagment::Scenes::CodeOf(SceneManagment::Scenes::Scene::Menu);
    // The loader outlives the menu, which it unloads.
    auto* loader = _scenesLoader.get();
    loader->LoadScene(
        game, [loader, menu] { loader->UnloadScene(menu, std::function<void()> {}); }, true);
}

} // namespace tamzo::Gameplay
