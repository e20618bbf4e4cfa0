/*
 * Keeps one pooled button for each listed note in step with the character's notes, and shows those
 * of the current sort. Initialize builds the first buttons and then follows additions and
 * removals. Clicking a button swaps the list for the full note and marks a new one as read, which
 * picks the sort again. SetSort is where rows are shown or hidden by their note's state.
 */
#include "game/activities/story/Diary.h"

#include "engine/core/Log.h"
#include "engine/scene/ObjectPool.h"
#include "framework/addons/Extensions.h"
#include "game/simulation/actions/triggers/ShowMessageTrigger.h"
#include "game/ui/widgets/Labels.h"
#include "game/ui/widgets/UITextButton.h"

#include <QMetaEnum>

#include <algorithm>

namespace tamzo::Gameplay {

namespace {
/// A note button's height; its width is the list's.
constexpr qreal BUTTON_HEIGHT = 80.0;
} // namespace

Diary::Diary(QObject* parent)
    : ScrollPanelBase(parent)
{
    _type = ScrollPanelType::Diary;
}

Diary::~Diary() = default;

void Diary::SetSorts(const QVariantMap& sorts)
{
    // The map is kept as given for the getter, while the parsed labels are rebuilt from nothing,
    // so setting it again leaves no old entries.
    _authoredSorts = sorts;
    _sorts.clear();
    const QMetaEnum meta = QMetaEnum::fromType<SortType>();
    for (auto it = sorts.begin(); it != sorts.end(); ++it) {
        bool ok = false;
        // Names must match the enum's keys exactly. A wrong one is logged and skipped, and so does
        // not count towards the number of sorts in SwitchSort.
        const int value = meta.keyToValue(it.key().toLatin1().constData(), &ok);
        if (!ok) {
            Engine::Log::Error("Diary: '" + it.key().toStdString() + "' of 'sorts' is no sort");
            continue;
        }
        _sorts[static_cast<SortType>(value)] = it.value().toString();
    }
}

const GameData::WriteSO* Diary::FindWrite(WriteType type) const
{
    // The result points into the dictionary itself, so it must not be kept past a change to it.
    const auto found = _writesDict->Writes.find(type);
    return found == _writesDict->Writes.end() ? nullptr : &found->second;
}

UI::UITextButton* Diary::WriteButton(WriteType type) const
{
    const auto found = _uiWrites.find(type);
    return found == _uiWrites.end() ? nullptr : found->second.Button.data();
}

int Diary::ShownCount() const
{
    // A row destroyed elsewhere leaves a null pointer behind and is not counted.
    return static_cast<int>(std::count_if(_uiWrites.begin(), _uiWrites.end(),
        [](const auto& entry) { return entry.second.Row && entry.second.Row->isVisible(); }));
}

void Diary::Initialize()
{
    auto& writes = _save->Player->Writes;
    // The notes a character starts with arrive quietly: they are there before anyone listens.
    for (const auto& [type, write] : _writesDict->Writes) {
        // A starting note is added when the character lacks it, so a loaded note keeps its read
        // state. The walk goes through the content, which gives the first buttons its order.
        if (write.UnlockedByDefault && !writes.ContainsKey(type)) {
            writes.Add(type, std::make_shared<WriteData>());
            AddButton(type);
        } else if (writes.ContainsKey(type)) {
            AddButton(type);
        }
    }
    writes.Added.Subscribe(this, [this](const auto& change) {
        AddButton(change.Key);
        Announce(_writeUnlocked);
    });
    writes.Removed.Subscribe(this, [this](const auto& change) {
        RemoveButton(change.Key);
        Announce(_writeLost);
    });
}

void Diary::Announce(const QString& reference)
{
    if (_messageTrigger)
        _messageTrigger->Trigger(ShowMessageTrigger::MessageType::Adaptive, UI::Localized(reference));
}

void Diary::AddButton(WriteType type)
{
    const auto* write = FindWrite(type);
    if (write == nullptr) {
        Engine::Log::Error("Diary: no note '"
            + std::string(QMetaEnum::fromType<WriteType>().valueToKey(static_cast<int>(type)))
            + "' in the diary's content");
        return;
    }
    // One button per note: a second would overwrite the entry and lose the first one's row and
    // click connection.
    if (_uiWrites.contains(type) || !_pool || !_list)
        return;
    auto* row = _pool->Spawn(_list);
    auto* button = row ? row->findChild<UI::UITextButton*>() : nullptr;
    // The spawned row goes back to the pool, since no entry will be there to return it later.
    if (button == nullptr) {
        Engine::Log::Error("Diary: the note template has no text button");
        if (row)
            _pool->Despawn(row);
        return;
    }
    if (button->TextTmp) {
        button->TextTmp->SetCaption(QString::fromStdString(write->Name.ToText()));
        button->TextTmp->SetColor(QColor::fromRgba(BUTTON_TEXT));
        // A pooled button may come back from a screen that styled it otherwise.
        QFont font = button->TextTmp->Font();
        font.setItalic(false);
        font.setUnderline(false);
        font.setStrikeOut(false);
        button->TextTmp->SetFont(font);
    }
    if (button->Image)
        button->Image->setProperty("color", Addons::Extensions::ToQColor(write->Color));
    row->setHeight(BUTTON_HEIGHT);
    // Named after its note, so that a player (and a test) can tell the buttons apart.
    row->setObjectName(QStringLiteral("diary.note.")
        + QString::fromLatin1(QMetaEnum::fromType<WriteType>().valueToKey(static_cast<int>(type))));
    // The connection is kept with the row because the pooled button may outlive its entry here,
    // and RemoveButton has to cut it.
    NoteButton entry {row, button, {}};
    if (button->EventTrigger)
        entry.Click = connect(button->EventTrigger, &UI::ButtonEventTrigger::pointerClickEvent, this,
            [this, type] { OpenWrite(type); });
    _uiWrites[type] = std::move(entry);
    emit shownCountChanged();
}

void Diary::RemoveButton(WriteType type)
{
    const auto found = _uiWrites.find(type);
    if (found == _uiWrites.end())
        return;
    // Cut before the row returns to the pool; otherwise a reused button would still open this
    // note.
    disconnect(found->second.Click);
    if (found->second.Row && _pool)
        _pool->Despawn(found->second.Row);
    _uiWrites.erase(found);
    emit shownCountChanged();
}

void Diary::OpenWrite(WriteType type)
{
    const auto* write = FindWrite(type);
    if (write == nullptr)
        return;
    if (_list)
        _list->setVisible(false);
    if (_info)
        _info->setVisible(true);
    if (_writeImage)
        _writeImage->setProperty("color", Addons::Extensions::ToQColor(write->Color));
    if (_writeName)
        _writeName->SetCaption(QString::fromStdString(write->Name.ToText()));
    // The colour tag is left open, so it covers the whole description.
    UI::SetText(_writeDescription,
        std::string("<color=") + DESCRIPTION_COLOR + ">"
            + UI::Localized(QString::fromStdString(write->Description.ToText())));
    // The panel's close button closes the note first.
    if (_controller)
        _controller->OnCloseOverrideAction = Engine::Callback<>(_life, [this] { HideWrite(); });
    // The state is shared with the character's notes, so the change lands there. With two new
    // notes, opening the first keeps the New sort for the other one; opening the second leaves
    // none, and the list turns to Old. Opening a note already read leaves the sort alone.
    if (const auto state = _save->Player->Writes.TryGet(type);
        state && *state && (*state)->Sort == SortType::New) {
        (*state)->Sort = SortType::Old;
        SetSortDefault();
    }
}

// Undoes what OpenWrite did to the panel. Dropping the override gives the close button back its
// usual action.
void Diary::HideWrite()
{
    if (_info)
        _info->setVisible(false);
    if (_list)
        _list->setVisible(true);
    if (_controller)
        _controller->OnCloseOverrideAction.Reset();
}

void Diary::SetSortDefault()
{
    // One unread note is enough to choose New; with none, or with no notes at all, it is Old.
    const auto& writes = _save->Player->Writes;
    const bool anyNew = std::any_of(writes.begin(), writes.end(),
        [](const auto& entry) { return entry.second && entry.second->Sort == SortType::New; });
    SetSort(static_cast<int>(anyNew ? SortType::New : SortType::Old));
}

void Diary::SetSort(int sort)
{
    // The number is cast unchecked, so callers must pass a value of SortType. A sort without a
    // label still filters the rows but leaves the switch's caption as it was.
    _sort = static_cast<SortType>(sort);
    emit sortChanged();
    if (_controller && _controller->SortTmp) {
        const auto label = _sorts.find(_sort);
        if (label != _sorts.end())
            _controller->SortTmp->SetCaption(label->second);
    }
    const auto& writes = _save->Player->Writes;
    for (const auto& [type, entry] : _uiWrites) {
        if (!entry.Row)
            continue;
        // The character's own record decides first. A starting note without a record counts as
        // read and shows under Old; another note without one keeps its row as it is.
        if (const auto state = writes.TryGet(type); state && *state) {
            entry.Row->setVisible((*state)->Sort == _sort);
        } else if (const auto* write = FindWrite(type); write && write->UnlockedByDefault) {
            entry.Row->setVisible(_sort == SortType::Old);
        }
    }
    emit shownCountChanged();
}

void Diary::SwitchSort()
{
    // The number of accepted labels bounds the carousel, so with New and Old it is given 2 and a
    // step of 1.
    SetSort(Addons::Extensions::SwitchValueByCarousel(
        static_cast<int>(_sort), 1, static_cast<int>(_sorts.size())));
}

} // namespace tamzo::Gameplay
