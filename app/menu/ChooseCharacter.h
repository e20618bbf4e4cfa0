#pragma once

#include "app/menu/UICharacterInfo.h"
#include "app/settings/Settings.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "framework/save/SaveManager.h"
#include "game/ui/services/PanelAnimator.h"
#include "game/ui/services/ProgressiveLoading.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>

#include <vector>

namespace tamzo::Gameplay {

class StartGame;

/// The menu's slot list: one card per slot holding a game, and a button for a new character while a
/// slot is free. It follows the save list each time it starts, and again after every sign-in.
class ChooseCharacter : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    Q_MOC_INCLUDE("app/menu/StartGame.h")
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    QML_ELEMENT
    Q_PROPERTY(tamzo::Animations::PanelAnimator* panelAnimator MEMBER _panelAnimator REQUIRED)
    Q_PROPERTY(tamzo::Gameplay::StartGame* startGame MEMBER _startGame REQUIRED)
    /// Card i shows slot i.
    Q_PROPERTY(QList<tamzo::UI::UICharacterInfo*> charactersInfo READ CharactersInfo WRITE SetCharactersInfo
            REQUIRED)
    Q_PROPERTY(QQuickItem* addCharacter MEMBER _addCharacter REQUIRED)
    Q_PROPERTY(int gameCount READ GameCount NOTIFY gamesChanged)

public:
    using Behaviour::Behaviour;

    Engine::Inject<Save::SaveManager> _saveManager {this, "saveManager"};
    Engine::Inject<Settings> _settings {this, "settings"};
    Engine::Inject<UI::ProgressiveLoading> _progressiveLoading {this, "progressiveLoading"};

    void Initialize() override;
    /// The slot list, or straight to a new character when there is no game at all.
    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close();
    /// true: a short bar that fills and closes.
    Q_INVOKABLE void SetActive(bool state);
    void UpdateAddCharacter();

    [[nodiscard]] int GameCount() const;
    [[nodiscard]] QList<UI::UICharacterInfo*> CharactersInfo() const;
    void SetCharactersInfo(const QList<UI::UICharacterInfo*>& cards);

signals:
    void gamesChanged();

protected:
    void Start() override;

private:
    QPointer<Animations::PanelAnimator> _panelAnimator;
    QPointer<StartGame> _startGame;
    std::vector<QPointer<UI::UICharacterInfo>> _charactersInfo;
    QPointer<QQuickItem> _addCharacter;
};

} // namespace tamzo::Gameplay
