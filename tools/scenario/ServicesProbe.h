#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Inject.h"
#include "game/ui/services/AdaptiveMessage.h"
#include "game/ui/services/CenterText.h"
#include "game/ui/services/ConfirmAction.h"
#include "game/ui/services/ProgressiveLoading.h"
#include "game/ui/services/UILoading.h"

#include <QString>
#include <QStringList>

namespace tamzo::Scenario {

/// A test scene's way to the global services, as a game component would use them: it asks, shows and
/// waits through them, and writes down every answer it gets in a journal that the scene shows.
class ServicesProbe : public Engine::Behaviour
{
    Q_OBJECT
    Q_PROPERTY(QString journal READ Journal NOTIFY journalChanged)

public:
    explicit ServicesProbe(QObject* parent = nullptr);
    ~ServicesProbe() override;

    Q_INVOKABLE void AskYesNo(const QString& header, const QString& content);
    Q_INVOKABLE void AskOk(const QString& header, const QString& content);
    Q_INVOKABLE void AskText(const QString& header, const QString& placeholder);
    Q_INVOKABLE void ShowMessage(const QString& text);
    Q_INVOKABLE void ShowCaption(int type, const QString& text, bool block);
    Q_INVOKABLE void StartTimeout(double seconds);
    Q_INVOKABLE void StartProgress();
    Q_INVOKABLE void SetProgress(double progress);
    Q_INVOKABLE void ShowLoading(bool shown, bool instant);

    /// Every answer any probe got, oldest first, each as "name: answer".
    [[nodiscard]] QString Journal() const;

    Engine::Inject<UI::ConfirmAction> _confirmAction {this, "confirmAction"};
    Engine::Inject<UI::AdaptiveMessage> _adaptiveMessage {this, "adaptiveMessage"};
    Engine::Inject<UI::CenterText> _centerText {this, "centerText"};
    Engine::Inject<UI::ProgressiveLoading> _progressiveLoading {this, "progressiveLoading"};
    Engine::Inject<UI::UILoading> _loading {this, "loading"};

signals:
    void journalChanged();

private:
    void Write(const QString& answer);
};

} // namespace tamzo::Scenario
