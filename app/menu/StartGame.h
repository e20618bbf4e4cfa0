/*
 * Declares the panel's QML face and the state behind it. QML hands in the items and texts as
 * properties, the services and dictionaries are injected by name, and the invokable methods are
 * called from the controls. SetNewGame or SetContinueGame comes first, as it decides the mode and
 * the active slot; the switches and the slider then change the choices, and LoadGame or
 * DeleteCharacter acts on them. The item pointers are mostly QPointer, which turns null when its
 * item is destroyed, so the code tests many of them before use.
 */
#pragma once

#include "app/menu/UICharacterInfo.h"
#include "engine/core/Color.h"
#include "engine/platform/audio/AudioManager.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "framework/ads/AdManager.h"
#include "framework/save/SaveManager.h"
#include "framework/scenes/ScenesLoader.h"
#include "framework/ui/ImageGradient.h"
#include "game/model/config/ContentLibrary.h"
#include "game/model/config/DifficultysDictSO.h"
#include "game/model/config/PlayModesDictSO.h"
#include "game/model/config/PlayerStarterSO.h"
#include "game/model/config/SeasonsDictSO.h"
#include "game/ui/effects/CircleTransition.h"
#include "game/ui/effects/CircleTransitionConfigSO.h"
#include "game/ui/services/AdaptiveMessage.h"
#include "game/ui/services/ConfirmAction.h"
#include "game/ui/services/PanelAnimator.h"
#include "game/ui/services/UILoadingTrigger.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QVariantMap>

#include <vector>

namespace tamzo::Gameplay {

// A forward declaration is enough for the pointer held here. The moc output needs the full type
// for the property, which Q_MOC_INCLUDE brings in without adding the header for everyone who
// includes this one.
class ChooseCharacter;

/// The panel where a new character is made (name, story, difficulty, play mode, colour) or a saved one
/// is continued or deleted, and from which the game scene is loaded.
class StartGame : public Engine::Behaviour
{
    Q_OBJECT
    Q_MOC_INCLUDE("app/menu/ChooseCharacter.h")
    QML_ELEMENT
    Q_PROPERTY(tamzo::Animations::PanelAnimator* animator MEMBER _animator REQUIRED)
    Q_PROPERTY(QList<tamzo::UI::UICharacterInfo*> charactersInfo READ CharactersInfo WRITE SetCharactersInfo
            REQUIRED)
    /// The name and story fields: items with a `text` and an `editable` switch.
    Q_PROPERTY(QQuickItem* inpCharName MEMBER _inpCharName REQUIRED)
    Q_PROPERTY(QQuickItem* inpCharStory MEMBER _inpCharStory REQUIRED)
    Q_PROPERTY(QQuickItem* characterInfoTmp MEMBER _characterInfoTmp REQUIRED)
    Q_PROPERTY(QQuickItem* startNewGameTmp MEMBER _startNewGameTmp REQUIRED)
    Q_PROPERTY(QQuickItem* playModeTmp MEMBER _playModeTmp REQUIRED)
    Q_PROPERTY(QQuickItem* difficultyTmp MEMBER _difficultyTmp REQUIRED)
    Q_PROPERTY(QQuickItem* seasonTmp MEMBER _seasonTmp REQUIRED)
    Q_PROPERTY(QQuickItem* moneyTmp MEMBER _moneyTmp REQUIRED)
    Q_PROPERTY(QQuickItem* weather MEMBER _weather REQUIRED)
    Q_PROPERTY(QQuickItem* characterPortrait MEMBER _characterPortrait REQUIRED)
    Q_PROPERTY(QQuickItem* deleteCharacter MEMBER _deleteCharacter REQUIRED)
    Q_PROPERTY(QQuickItem* randomizeStory MEMBER _randomizeStory REQUIRED)
    Q_PROPERTY(QQuickItem* pickImage MEMBER _pickImage)
    /// What only a new character shows: the difficulty and play-mode switches.
    Q_PROPERTY(QList<QQuickItem*> switchModes MEMBER _switchModes REQUIRED)
    /// A slider from 0 to 1 (`value`, `to`).
    Q_PROPERTY(QQuickItem* sliderSetColor MEMBER _sliderSetColor REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::ChooseCharacter* chooseCharacter MEMBER _chooseCharacter REQUIRED)
    Q_PROPERTY(ImageGradient* playModeGradient MEMBER _playModeGradient REQUIRED)
    Q_PROPERTY(ImageGradient* difficultyGradient MEMBER _difficultyGradient REQUIRED)
    Q_PROPERTY(QQuickItem* colorImage MEMBER _colorImage REQUIRED)
    Q_PROPERTY(QQuickItem* colorDarkerImage MEMBER _colorDarkerImage REQUIRED)
    Q_PROPERTY(QList<QColor> characterColors READ CharacterColors WRITE SetCharacterColors REQUIRED)
    Q_PROPERTY(float colorsDarker MEMBER _colorsDarker REQUIRED)
    Q_PROPERTY(tamzo::UI::CircleTransitionConfigSO* transitionToGame MEMBER _transitionToGame REQUIRED)
    Q_PROPERTY(QString difficultyString MEMBER _difficultyString REQUIRED)
    /// Nine names, each a first and a last name split by "|", and their nine stories, in the same order.
    Q_PROPERTY(QStringList charNamesString MEMBER _charNamesString REQUIRED)
    Q_PROPERTY(QStringList charStorysString MEMBER _charStorysString REQUIRED)
    /// The name of each play mode, by the mode's name ("Casual", "Story").
    Q_PROPERTY(QVariantMap playModesString MEMBER _playModesString REQUIRED)
    Q_PROPERTY(QString newGameString MEMBER _newGameString REQUIRED)
    Q_PROPERTY(QString continueGameString MEMBER _continueGameString REQUIRED)
    Q_PROPERTY(QString currencyString MEMBER _currencyString REQUIRED)
    Q_PROPERTY(tamzo::UI::UILoadingTrigger* loadingTrigger MEMBER _loadingTrigger REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::StartGame::StartGameType type READ Type NOTIFY typeChanged)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY loadingChanged)

public:
    // Decides which button text is shown and whether LoadGame makes a game or checks the stored
    // one.
    enum class StartGameType
    {
        NewGame = 0,
        Continue = 1
    };
    Q_ENUM(StartGameType)
    using Difficulty = GameData::DifficultySO::Difficulty;
    using PlayMode = GameData::PlayModeSO::PlayMode;

    using Behaviour::Behaviour;

    // Its ActiveGameIndex is shared state: this panel sets it and later reads it back for the
    // portrait, the deletion, the load and the slot of a new save.
    Engine::Inject<Save::SaveManager> _saveManager {this, "saveManager"};
    Engine::Inject<UI::CircleTransition> _circleTransition {this, "circleTransition"};
    // Has to outlive this panel, as it unloads the menu scene from a callback after loading the
    // game.
    Engine::Inject<SceneManagment::ScenesLoader> _scenesLoader {this, "scenesLoader"};
    Engine::Inject<Ads::AdManager> _adManager {this, "adManager"};
    Engine::Inject<Engine::AudioManager> _audio {this, "audio"};
    Engine::Inject<const GameData::SeasonsDictSO> _seasonsDict {this, "seasonsDict"};
    // Both the source of each difficulty's settings and, by its size, the number of difficulties
    // the switch steps through.
    Engine::Inject<const GameData::DifficultysDictSO> _difficultysDict {this, "difficultysDict"};
    Engine::Inject<const GameData::PlayModesDictSO> _playModesDict {this, "playModesDict"};
    Engine::Inject<const GameData::PlayerStarterSO> _playerStarterSO {this, "playerStarterSO"};
    // What a saved game's keys are checked against before it may be continued.
    Engine::Inject<const GameData::ContentLibrary> _content {this, "content"};
    Engine::Inject<UI::AdaptiveMessage> _message {this, "message"};
    Engine::Inject<UI::ConfirmAction> _confirmAction {this, "confirmAction"};

    // Opens the panel on the lowest free slot with a random story and colour, and resets the mode
    // to Casual and the difficulty to Normal.
    Q_INVOKABLE void SetNewGame();
    // Needs a card at that index with a save in it; otherwise it logs an error and the panel does
    // not open. All that it shows of the player comes from the card's save.
    Q_INVOKABLE void SetContinueGame(int slot);
    // The step is added to the current choice by the carousel helper, and the effects of the new
    // difficulty are shown at once.
    Q_INVOKABLE void SwitchDifficulty(int step);
    Q_INVOKABLE void SwitchPlayMode(int step);
    // This and SetPlayMode store the choice and write its name, without touching what depends on
    // it. Call the matching On...Switch method afterwards to update the rest.
    void SetDifficulty(Difficulty value);
    void SetPlayMode(PlayMode value);
    // Overwrites the shown money with the difficulty's starting sum, so a saved game's own money
    // has to be written after it.
    void OnDifficultySwitch();
    void OnPlayModeSwitch();
    // Replaces whatever is in the name and story fields, including text the player has typed.
    Q_INVOKABLE void RandomizeStory();
    // Takes the slider's own value, which should be below its `to`; a value at or above that
    // changes nothing.
    Q_INVOKABLE void OnColorSlider(float value);
    /// Deletes the game of the active slot (after the player has confirmed it).
    Q_INVOKABLE void DeleteCharacter();
    /// Asks first, naming the character: a deleted one cannot come back.
    Q_INVOKABLE void AskDeleteCharacter();
    /// Starts the game: a new one is made first; a saved one is refused, with a message, when it refers to
    /// content this game does not have. A second call while the first is under way does nothing.
    Q_INVOKABLE void LoadGame();
    // Only plays the closing animation. The type, the choices and the active slot stay as they
    // are.
    Q_INVOKABLE void Close();

    [[nodiscard]] StartGameType Type() const { return _type; }
    [[nodiscard]] bool IsLoading() const { return _loading; }
    [[nodiscard]] Difficulty CurrentDifficulty() const { return _difficulty; }

    // The order matters: the card at index n stands for save slot n.
    [[nodiscard]] QList<UI::UICharacterInfo*> CharactersInfo() const;
    void SetCharactersInfo(const QList<UI::UICharacterInfo*>& cards);
    [[nodiscard]] QList<QColor> CharacterColors() const;
    void SetCharacterColors(const QList<QColor>& colors);

signals:
    void typeChanged();
    void loadingChanged();

protected:
    // Needs the colour properties to be set already, since the darker shades are worked out from
    // them here.
    void Start() override;

private:
    // Shows or hides the controls that differ between the two modes. The active slot must be set
    // first, because the portrait is taken from it.
    void SetIsNewGame(bool isNew);
    // Takes both shades, as a new character's are blended from two lists while a saved one's
    // darker shade is derived from the stored colour.
    void SetColors(Engine::Color color, Engine::Color darker);
    void SetWeather(GameData::SeasonSO::Season season, GameData::WeatherSO::WeatherType weather);
    void ShowMoney(int money);
    void ShowSeason(GameData::SeasonSO::Season season);
    /// Writes the panel's words again, in the language of now.
    void RefreshTexts();
    void OpenPanel();
    // Expects the active slot to be free; LoadGame calls it only when the number of games is below
    // the maximum.
    void AddNewGame();
    void SwitchScene();
    void SetLoading(bool loading);
    // Null when the table has no entry for the current difficulty.
    [[nodiscard]] const GameData::DifficultySO* DifficultyConfig() const;
    // Null for an index out of range or a card that is gone.
    [[nodiscard]] UI::UICharacterInfo* Card(int slot) const;

    StartGameType _type = StartGameType::NewGame;
    // One darker shade for each entry of _characterColors, in the same order; filled in Start.
    std::vector<Engine::Color> _characterColorsDarker;
    Difficulty _difficulty = Difficulty::Normal;
    PlayMode _playMode = PlayMode::Casual;
    QPointer<Animations::PanelAnimator> _animator;
    std::vector<QPointer<UI::UICharacterInfo>> _charactersInfo;
    // The name and story are kept in the fields themselves and read from them only when the new
    // game is made.
    QPointer<QQuickItem> _inpCharName;
    QPointer<QQuickItem> _inpCharStory;
    QPointer<QQuickItem> _characterInfoTmp;
    QPointer<QQuickItem> _startNewGameTmp;
    QPointer<QQuickItem> _playModeTmp;
    QPointer<QQuickItem> _difficultyTmp;
    QPointer<QQuickItem> _seasonTmp;
    QPointer<QQuickItem> _moneyTmp;
    QPointer<QQuickItem> _weather;
    QPointer<QQuickItem> _characterPortrait;
    QPointer<QQuickItem> _deleteCharacter;
    QPointer<QQuickItem> _randomizeStory;
    QPointer<QQuickItem> _pickImage;
    // Plain pointers, unlike the other items: they do not turn null, so these items have to live
    // as long as the panel uses them.
    QList<QQuickItem*> _switchModes;
    QPointer<QQuickItem> _sliderSetColor;
    QPointer<ChooseCharacter> _chooseCharacter;
    QPointer<ImageGradient> _playModeGradient;
    QPointer<ImageGradient> _difficultyGradient;
    QPointer<QQuickItem> _colorImage;
    QPointer<QQuickItem> _colorDarkerImage;
    std::vector<Engine::Color> _characterColors;
    // The factor handed to MakeDarker for every darker shade on the panel: character, difficulty
    // and play mode.
    float _colorsDarker = 0.7F;
    QPointer<UI::CircleTransitionConfigSO> _transitionToGame;
    QString _difficultyString;
    QStringList _charNamesString;
    QStringList _charStorysString;
    QVariantMap _playModesString;
    QString _newGameString;
    QString _continueGameString;
    QString _currencyString;
    QPointer<UI::UILoadingTrigger> _loadingTrigger;
    // The main colour last shown, which a new player is given.
    Engine::Color _color;
    // The money and season last shown, kept so that their labels can be written again in another
    // language. A new game takes its own from the difficulty instead.
    int _money = 0;
    GameData::SeasonSO::Season _season = GameData::SeasonSO::Season::Summer;
    // The callback captures this panel, so the subscription is held as its member.
    Engine::Subscription _localeChanged;
    // True from the moment a start is accepted; it makes further calls to LoadGame return at once.
    bool _loading = false;
};

} // namespace tamzo::Gameplay
