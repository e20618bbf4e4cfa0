#include "framework/ui/LabelSizeGroup.h"

#include "engine/core/Log.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tamzo::UI {

LabelSizeGroup::LabelSizeGroup(QObject* parent)
    : Behaviour(parent)
{ }

LabelSizeGroup::~LabelSizeGroup() = default;

void LabelSizeGroup::Start()
{
    SubscribeAll();
    if (_forceResizeOnStart)
        Resize();
}

void LabelSizeGroup::SubscribeAll()
{
    if (_labels.isEmpty())
        return;
    _disposables.Clear();
    for (auto* label : _labels) {
        if (label == nullptr) {
            Engine::Log::Error((objectName() + QStringLiteral(": one of labels is null!")).toStdString());
            continue;
        }
        // The subscription ends with the group or with the label, whichever goes first.
        auto subscription = std::make_shared<Engine::Subscription>(
            label->OnTextChanged.Connect([this](const QString&) { Resize(); }));
        QObject::connect(label, &QObject::destroyed, this, [subscription] { subscription->Dispose(); });
        _disposables.Add(Engine::Subscription([subscription] { subscription->Dispose(); }));
    }
}

void LabelSizeGroup::SetLabels(const QList<EventableTextLabel*>& labels)
{
    if (std::any_of(labels.begin(), labels.end(), [](const auto* label) { return label == nullptr; }))
        return;
    _disposables.Clear();
    _labels = labels;
    SubscribeAll();
}

void LabelSizeGroup::Resize()
{
    Engine::Spawn(this, ResizeSoon());
}

Engine::Task<void> LabelSizeGroup::ResizeSoon()
{
    const int smallest = static_cast<int>(std::lround(_size.x()));
    const int largest = static_cast<int>(std::lround(_size.y()));
    QList<QPointer<EventableTextLabel>> labels;
    for (auto* label : _labels) {
        if (label == nullptr)
            continue;
        labels << label;
        label->SetMinimumPixelSize(smallest);
        label->SetFontPixelSize(largest);
        label->SetFit(true);
        label->ForceLayout();
    }
    co_await Engine::EndOfFrame();
    int size = std::numeric_limits<int>::max();
    for (const auto& label : labels) {
        if (label)
            size = std::min(size, label->FittedPixelSize());
    }
    if (size == std::numeric_limits<int>::max())
        co_return;
    for (const auto& label : labels) {
        if (!label)
            continue;
        label->SetFit(false);
        label->SetFontPixelSize(size);
    }
}

} // namespace tamzo::UI
