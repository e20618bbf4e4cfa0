/*
 * Connects the player's saved skill points to the skills panel and to the attributes and effects
 * they change. Initialize subscribes to the levelling and storage data and then paints the current
 * state once; after that, AddPoint only writes to the save, and the subscriptions carry the change
 * on to the rows, the loss reductions and the final abilities. The card is a second layer over the
 * panel, tracked by _infoActive. The injected save and the scene rows must be in place before
 * Initialize runs.
 */
#include "game/simulation/character/Skills.h"

#include "engine/core/Log.h"
#include "engine/platform/AnalyticsNames.h"
#include "engine/platform/AnalyticsParameter.h"
#include "engine/scene/FilledImage.h"
#include "framework/addons/Extensions.h"
#include "framework/localization/LocalizationManager.h"
#include "game/simulation/actions/triggers/OpenConfirmActionTrigger.h"
#include "game/ui/analytics/FirebaseAnalyticsSender.h"
#include "game/ui/effects/UIVignetteEffect.h"
#include "game/ui/rows/UISkill.h"
#include "game/ui/services/PanelAnimator.h"
#include "game/ui/services/PausingPanel.h"
#include "game/ui/widgets/Labels.h"
#include "game/ui/widgets/SceneDictionary.h"

#include <QMetaEnum>

namespace tamzo::Gameplay {

namespace {
using AttributeType = GameData::AttributeKeys::AttributeType;
using EffectType = GameData::PlayerEffectSO::EffectType;
using Localization::LocalizationManager;

// Gives the enumerator's own identifier, such as "Survival". AddPoint sends it to analytics in
// lower case, so renaming an enumerator also changes the reported value.
std::string SkillName(GameData::SkillSO::Skill skill)
{
    return QMetaEnum::fromType<GameData::SkillSO::Skill>().valueToKey(static_cast<int>(skill));
}
} // namespace

// The result points into the injected dictionary and is null for a skill without an asset. Both
// callers return on null before they touch the screen.
const GameData::SkillSO* Skills::FindSkill(Skill skill) const
{
    const auto found = _skillsDict->Skills.find(skill);
    if (found != _skillsDict->Skills.end())
        return &found->second;
    Engine::Log::Error("Skills: no skill asset for " + SkillName(skill));
    return nullptr;
}

Skills::Skills(QObject* parent)
    : Behaviour(parent)
{ }

Skills::~Skills() = default;

// Keeps the map as authored for the property's getter and a typed copy for use here. Types and
// click callbacks are given to the rows in Initialize, so rows assigned later don't receive them
// from this setter.
void Skills::SetSkillRows(const QVariantMap& rows)
{
    _authoredSkills = rows;
    _skills = UI::ReadSceneDictionary<Skill, UI::UISkill>(rows, this, "skills");
}

void Skills::Initialize()
{
    auto& level = *GetPlayer().Leveling;
    level.SkillPoints.Subscribe(this, &Skills::SkillPointsUpdated);
    level.Level().Subscribe(this, &Skills::SendLevel);
    level.Skills.Added.Subscribe(
        this, [this](const auto& change) { OnSkillsChanged(change.Key, change.Value); });
    level.Skills.Replaced.Subscribe(
        this, [this](const auto& change) { OnSkillsChanged(change.Key, change.NewValue); });
    // Tenacity depends on how many places are taken, so each of these storage signals works its
    // share out again. Below Tenacity's top the handler returns without touching the attribute.
    const auto& storage = GetPlayer().Inventory->Storage;
    storage.CountChanged.Subscribe(this, [this] { ApplyTenacitySkill(); });
    storage.Replaced.Subscribe(this, [this] { ApplyTenacitySkill(); });
    storage.Moved.Subscribe(this, [this] { ApplyTenacitySkill(); });
    storage.Reset.Subscribe(this, [this] { ApplyTenacitySkill(); });

    for (const auto& [skill, row] : _skills) {
        if (row.isNull())
            continue;
        row->Type = skill;
        row->OnInfoClick = Engine::Callback<Skill>(this, [this](Skill s) { OpenInfo(s); });
        row->OnAddPointClick = Engine::Callback<Skill>(this, [this](Skill s) { AddPoint(s); });
    }
    // Calls UpdateSkill and not OnSkillsChanged: a skill that was already full when the game was
    // saved must not show its confirmation and vignette again on loading.
    for (const auto& [skill, points] : level.Skills)
        UpdateSkill(skill, points);
    // The share is kept nowhere, so a game loaded with Tenacity at its top needs it set now.
    ApplyTenacitySkill();
    SkillPointsUpdated(level.SkillPoints.Value());
}

// Passes on the whole share for the current points, not the difference from before, so running it
// twice for the same count does no harm. Skills other than Survival and Tempering only get their
// row's text here.
void Skills::UpdateSkill(Skill skill, int points)
{
    if (const auto row = _skills.find(skill); row != _skills.end() && row->second)
        row->second->UpdateText(points);
    // Four points give 4 * 0.03 = 0.12, a 12% smaller loss.
    const float share = static_cast<float>(points) * REDUCTION_PER_POINT;
    if (skill == Skill::Survival)
        GetPlayer().Attributes.at(AttributeType::Satiety)->SetReductionModificator(share);
    else if (skill == Skill::Tempering)
        GetPlayer().Attributes.at(AttributeType::Health)->SetReductionModificator(share);
}

void Skills::SkillPointsUpdated(int points)
{
    UI::SetText(_skillPointsTmp, QString::number(points));
    const auto& level = *GetPlayer().Leveling;
    for (const auto& [skill, row] : _skills) {
        if (row.isNull() || row->AddPointButton.isNull())
            continue;
        // A skill that never got a point has no entry, which counts as 0 points.
        const int have = level.Skills.TryGet(skill).value_or(0);
        row->AddPointButton->setVisible(points > 0 && have < LevelData::MAX_SKILLPOINTS);
    }
}

void Skills::AddPoint(Skill skill)
{
    auto& level = *GetPlayer().Leveling;
    // The buttons show only when a point can be spent; a call from elsewhere is held to the same rule.
    const int have = level.Skills.TryGet(skill).value_or(0);
    if (level.SkillPoints.Value() <= 0 || have >= LevelData::MAX_SKILLPOINTS)
        return;
    // The skill is raised before the point is taken. The change of SkillPoints makes
    // SkillPointsUpdated read the skill counts, so in the other order a skill that has just become
    // full would be judged by its old count and keep its button.
    level.Skills.Set(skill, have + 1);
    level.SkillPoints.Set(level.SkillPoints.Value() - 1);
    if (_analyticsSender) {
        _analyticsSender->Send("skill_upgraded",
            Engine::AnalyticsParameter(Engine::AnalyticsNames::ParameterItemName,
                QString::fromStdString(SkillName(skill)).toLower().toStdString()));
    }
}

void Skills::OnSkillsChanged(Skill skill, int points)
{
    UpdateSkill(skill, points);
    if (points >= LevelData::MAX_SKILLPOINTS)
        SkillMaxLevelUnlocked(skill);
}

// Reached through OnSkillsChanged only, when a change leaves a skill at its top or above. The
// asset is needed for the text and the colour, and the lookup comes first, so without it nothing
// further happens here.
void Skills::SkillMaxLevelUnlocked(Skill skill)
{
    const auto* info = FindSkill(skill);
    if (info == nullptr)
        return;
    _confirmActionMaxLevel->ChangeString(
        QString::fromStdString(info->MaxLevelAchievedConfirmAction.ToText()));
    _confirmActionMaxLevel->Trigger();
    _vignetteEffect->Play(Addons::Extensions::ToQColor(info->Color));
    auto& effects = *GetPlayer().Effects;
    switch (skill) {
    case Skill::Survival:
        effects.TryAdd(EffectType::Reborn, std::make_shared<EffectsData::EffectData>(0, 1));
        break;
    case Skill::Tempering:
        effects.TryAdd(EffectType::Adrenaline, std::make_shared<EffectsData::EffectData>(0, 1));
        break;
    case Skill::Tenacity:
        ApplyTenacitySkill();
        break;
    // These two have no effect to add here; reaching their top shows the confirmation and the
    // vignette.
    case Skill::IQ:
    case Skill::Charisma:
        break;
    }
}

// Does nothing until Tenacity is full. From then on the share follows the free places: three free
// give 3 * 0.1 = 0.3, and a full storage gives 0.
void Skills::ApplyTenacitySkill()
{
    auto& player = GetPlayer();
    if (!player.Leveling->IsMax(Skill::Tenacity))
        return;
    const auto used = static_cast<int>(player.Inventory->Storage.Count());
    const float share = static_cast<float>(InventoryData::STORAGE_MAX - used) * TENACITY_PER_FREE_PLACE;
    player.Attributes.at(AttributeType::Cheerfulness)->SetReductionModificator(share);
}

void Skills::SendLevel(int level)
{
    if (_analyticsSender) {
        _analyticsSender->Send(Engine::AnalyticsNames::EventLevelUp,
            Engine::AnalyticsParameter(Engine::AnalyticsNames::ParameterLevel, level));
    }
}

void Skills::Open()
{
    UI::OpenPausing(_skillsAnimator, _timeHandler.get());
}

void Skills::Close()
{
    if (_infoActive) {
        _infoAnimator->Close();
        if (_infoBlur)
            _infoBlur->setVisible(false);
        SetInfoActive(false);
        // The panel is still open under the card, so ClosePausing has to wait for the next call.
        return;
    }
    UI::ClosePausing(_skillsAnimator, _timeHandler.get(), *this);
}

void Skills::StopVignetteEffect()
{
    _vignetteEffect->Stop();
}

void Skills::OpenInfo(Skill skill)
{
    const auto* info = FindSkill(skill);
    if (info == nullptr)
        return;
    SetInfoActive(true);
    _infoAnimator->Open();
    if (_infoBlur)
        _infoBlur->setVisible(true);
    UI::SetText(_skillNameTmp, LocalizationManager::GetString(info->Name.ToText()));
    UI::SetText(_descriptionTmp, LocalizationManager::GetString(info->Info.ToText()));
    // One localized text holds both the ability's name and its description. A part that is missing
    // after the split is shown as empty text, so nothing from the skill viewed before stays on the
    // card.
    const auto ult = LocalizationManager::GetStringsBySpliting(info->UltInfo.ToText());
    UI::SetText(_ultNameTmp, ult.empty() ? std::string() : ult[0]);
    UI::SetText(_ultDescriptionTmp, ult.size() > 1 ? ult[1] : std::string());
    const QColor color = Addons::Extensions::ToQColor(info->Color);
    for (auto* picture : _skillToColor) {
        if (picture != nullptr)
            picture->setProperty("color", color);
    }
    const int points = GetPlayer().Leveling->Skills.TryGet(skill).value_or(0);
    if (_skillFill) {
        _skillFill->setProperty("color",
            Addons::Extensions::ToQColor(Addons::Extensions::MakeBrighter(info->Color, FILL_BRIGHTER)));
        // The cast makes the division fractional; dividing whole numbers would show an empty gauge
        // for every skill below its top.
        _skillFill->SetFillAmount(static_cast<qreal>(points) / LevelData::MAX_SKILLPOINTS);
    }
    UI::SetText(_skillProgressTmp, QStringLiteral("%1 / %2").arg(points).arg(LevelData::MAX_SKILLPOINTS));
}

// The only place that writes the flag after construction, so infoActiveChanged is emitted exactly
// when the value changes.
void Skills::SetInfoActive(bool active)
{
    if (_infoActive == active)
        return;
    _infoActive = active;
    emit infoActiveChanged();
}

} // namespace tamzo::Gameplay
