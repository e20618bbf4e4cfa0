#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/localization/LocalizedString.h"
#include "game/ui/widgets/UILineDrawer.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>

#include <string_view>

namespace tamzo::UI {

/// A ring or bar that shows how far something has come, with an optional caption: the visits of a job,
/// the days before an exam, the achievements done. Each new fill glides there over a second, in the
/// colour that the fill reaches on its colour array.
///
/// A scene binds `progress`; code may call `SetProgress` itself.
class UIProgress : public Engine::Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tamzo::UI::UILineDrawer* lineDrawer MEMBER _lineDrawer REQUIRED)
    Q_PROPERTY(QObject* textTmp MEMBER _textTmp)
    /// The caption's localized text, when the caption is one.
    Q_PROPERTY(tamzo::Localization::LocalizedString* stringEvent MEMBER _stringEvent)
    Q_PROPERTY(tamzo::UI::UILineDrawer::FillType fillType MEMBER _fillType)
    Q_PROPERTY(QList<QColor> colorArray MEMBER _colorArray REQUIRED)
    Q_PROPERTY(float duration MEMBER _duration)
    /// The fill the scene asks for; every change is `SetProgress(value, true)`.
    Q_PROPERTY(qreal progress READ Progress WRITE SetProgressValue NOTIFY progressChanged)

public:
    static constexpr float FILL_DURATION = 1.0F;

    using Behaviour::Behaviour;

    void SetProgress(float fill, bool refreshText);
    /// Fills, then shows `localizedString` ("Table/key") as the caption.
    void SetProgress(float fill, const QString& localizedString);
    /// Fills, then shows `text` as the caption.
    void SetProgress(float fill, std::string_view text);
    // A literal would otherwise be taken for the flag.
    void SetProgress(float fill, const char* text) = delete;

    [[nodiscard]] qreal Progress() const { return _progress; }
    void SetProgressValue(qreal progress);

signals:
    void progressChanged();

protected:
    void Start() override;

private:
    void Fill(float fill);

    QPointer<UILineDrawer> _lineDrawer;
    QPointer<QObject> _textTmp;
    QPointer<Localization::LocalizedString> _stringEvent;
    UILineDrawer::FillType _fillType = UILineDrawer::FillType::EndFill;
    QList<QColor> _colorArray;
    float _duration = 0.0F; // authored with the ring; the fill always takes FILL_DURATION
    qreal _progress = 0.0;
};

} // namespace tamzo::UI
