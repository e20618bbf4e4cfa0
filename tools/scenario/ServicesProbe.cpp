/*
 * Forwards each call from the scene to an injected service and records the answer that comes back.
 * The answer callbacks all end in `Write`, which appends to one journal shared by the living
 * probes and then signals each of them, so a scene may show the journal through any probe.
 * Messages, progress and loading calls leave no entry.
 */
#include "tools/scenario/ServicesProbe.h"

#include <QColor>

#include <algorithm>
#include <vector>

namespace tamzo::Scenario {

namespace {
QStringList& Entries()
{
    // Built on first use and never cleared here, so entries remain after the probe that wrote them
    // is gone.
    static QStringList entries;
    return entries;
}
std::vector<ServicesProbe*>& Probes()
{
    static std::vector<ServicesProbe*> probes;
    return probes;
}
const QColor Rust(0xA8, 0x5A, 0x24);
} // namespace

ServicesProbe::ServicesProbe(QObject* parent)
    : Behaviour(parent)
{
    // `Write` calls through these raw pointers, so the destructor must take the probe out again.
    Probes().push_back(this);
}

ServicesProbe::~ServicesProbe()
{
    std::erase(Probes(), this);
}

QString ServicesProbe::Journal() const
{
    return Entries().isEmpty() ? QStringLiteral("-") : Entries().join(QStringLiteral(", "));
}

void ServicesProbe::Write(const QString& answer)
{
    // The entry is added before the signals go out, since a binding reads `Journal` again once it
    // is notified. A probe with the object name `a` that is answered yes adds `a: yes`.
    Entries() << objectName() + QStringLiteral(": ") + answer;
    for (auto* probe : Probes())
        emit probe->journalChanged();
}

void ServicesProbe::AskYesNo(const QString& header, const QString& content)
{
    _confirmAction->Open(header, content, UI::ConfirmAction::Type::YesOrNo, Rust,
        Engine::Callback<bool>(
            this, [this](bool yes) { Write(yes ? QStringLiteral("yes") : QStringLiteral("no")); }));
}

void ServicesProbe::AskOk(const QString& header, const QString& content)
{
    _confirmAction->Open(header, content, UI::ConfirmAction::Type::Ok, QColor(0x3A, 0x67, 0x95),
        Engine::Callback<bool>(
            this, [this](bool yes) { Write(yes ? QStringLiteral("ok") : QStringLiteral("not ok")); }));
}

void ServicesProbe::AskText(const QString& header, const QString& placeholder)
{
    UI::ConfirmAction::InputFieldSettings settings;
    settings.Placeholder = placeholder;
    settings.CharacterLimit = 16;
    settings.Type = UI::ConfirmAction::ContentType::Name;
    settings.OnAnswer = Engine::Callback<QString>(
        this, [this](const QString& text) { Write(QStringLiteral("text ") + text); });
    // Text and button are answered through separate callbacks, and each writes its own entry.
    // `settings` is moved from here, so it must be complete by now.
    _confirmAction->Open(header, std::move(settings), UI::ConfirmAction::Type::YesOrNo,
        QColor(0x73, 0x56, 0x99), Engine::Callback<bool>(this, [this](bool yes) {
            Write(yes ? QStringLiteral("yes") : QStringLiteral("no"));
        }));
}

void ServicesProbe::ShowMessage(const QString& text)
{
    _adaptiveMessage->Show(text);
}

void ServicesProbe::ShowCaption(int type, const QString& text, bool block)
{
    _centerText->Play(static_cast<UI::CenterText::AnimationType>(type), text, block,
        Engine::Callback<>(this, [this] { Write(QStringLiteral("caption closed")); }));
}

void ServicesProbe::StartTimeout(double seconds)
{
    _progressiveLoading->SetTimeout(static_cast<float>(seconds), Engine::Callback<>(this, [this, seconds] {
        Write(QStringLiteral("timed out after %1").arg(seconds));
    }));
}

void ServicesProbe::StartProgress()
{
    _progressiveLoading->SetProgressive();
}

void ServicesProbe::SetProgress(double progress)
{
    _progressiveLoading->SetProgress(static_cast<float>(progress));
}

void ServicesProbe::ShowLoading(bool shown, bool instant)
{
    _loading->SetLoading(shown, instant);
}

} // namespace tamzo::Scenario
