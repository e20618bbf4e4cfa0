#pragma once

#include "app/settings/Settings.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/IInitializable.h"
#include "engine/scene/Inject.h"
#include "framework/save/SaveManager.h"

#include <QPointer>
#include <QQuickItem>

namespace tamzo::Animations {

/// The menu's balance of savings, kept up to date with the settings record (and with the new record
/// after a sign-in).
class MenuInstaller : public Engine::Behaviour, public GameBehaviour::IInitializable
{
    Q_OBJECT
    Q_INTERFACES(tamzo::GameBehaviour::IInitializable)
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* intercurrencyTmp MEMBER _intercurrencyTmp REQUIRED)
    Q_PROPERTY(QString currency MEMBER _currency REQUIRED)

public:
    using Behaviour::Behaviour;

    Engine::Inject<Save::SaveManager> _saveManager {this, "saveManager"};
    Engine::Inject<Gameplay::Settings> _settings {this, "settings"};

    void Initialize() override;

private:
    void Follow();
    void Show();

    QPointer<QQuickItem> _intercurrencyTmp;
    QString _currency;
    Engine::Lifetime _record;
    int _shown = 0;
    Engine::Subscription _localeChanged;
};

} // namespace tamzo::Animations
